/*
 * Keeps the course models and, for each one, a list of the groups and users attached to it as
 * protection entries. Plain fields go through ModifierArticle with a small function that fills in
 * the new value, while the protection and the limited-access flag go through ModifierSiChange,
 * which skips the write when nothing changes. The array operations call the single ones for each
 * number, so both follow the same rules. Operations that touch several articles, such as adding a
 * person or deleting a model, run in a transaction, and refusals travel as exceptions.
 */
#include "services/ImplServiceZV_ModeleCours.h"

#include "data/xi/TXi.h"
#include "model/types/GenresZV.h"

// Tells the proxy which parameters are article numbers and of which table. The declarations go by
// method and parameter name, so renaming either in the interface means changing it here too.
void TServiceModeleCours::DefinirProxies() {
  TBaseXiZV* b = BaseXiZV();
  TXiModeleCours* t = Table();
  std::vector<TDeclarationParametreService> d{
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"ModifierProprietaireModeleTableau", u"ATableauModelesCours.Elements", t),
      Numeros(u"SupprimerTableau", u"ATableauModelesCours.Elements", t),
      Numeros(u"ModifierProprietaireModele", u"ANumeroProprietaire", b->XiCopieUtilisateur()),
      Numeros(u"ModifierProprietaireModeleTableau", u"ANumeroProprietaire", b->XiCopieUtilisateur()),
      Numeros(u"ModifierTypologieCours", u"ANumeroTypologie", b->XiTypologieCours()),
      Numeros(u"ModifierPonderation", u"ANumeroPonderation", b->XiPonderation()),
      Numeros(u"ModifierSiteCours", u"ANumeroSite", b->XiSite()),
  };
  // These methods name the model's number alike and share one declaration; a new method that takes
  // ANumeroModeleCours belongs in this list.
  for (const char16_t* m : {u"ModifierNom", u"ModifierProprietaireModele", u"ModifierTypologieCours",
                            u"ModifierPonderation", u"ModifierSiteCours", u"ModifierEffectif", u"ModifierMemoCours",
                            u"ModifierProtectionCours", u"AjouterAdministre", u"EnleverAdministre",
                            u"ModifierAccesLimiteUtilProfil", u"ModifierPlacement", u"Supprimer"})
    d.push_back(Numeros(m, u"ANumeroModeleCours", t));
  // The person is a group copy or a user copy, as the genre says.
  for (const char16_t* m : {u"AjouterAdministre", u"EnleverAdministre"})
    d.push_back(NumeroEtGenre(m, u"ANumeroAdministre", u"AGenreAdministre",
                              b->InfoParGenre()->TablesDeGenre(TypeInfo<TypeGenreAdministre>())));
  DeclarerProxyService<IServiceModeleCours>(d);
}

TRef<IResultat> TServiceModeleCours::Creer(Chaine ANomModele, uint32_t& ANumeroCree) {
  // ANumeroCree is set once the creation has succeeded; an exception leaves the caller's value as
  // it was.
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeModeleCours& m) { m.Nom = ANomModele; });
  return nullptr;
}

TRef<IResultat> TServiceModeleCours::ModifierNom(uint32_t ANumeroModeleCours, Chaine ANomModele) {
  ModifierArticle(Table(), ANumeroModeleCours, [&](TypeModeleCours& m) { m.Nom = ANomModele; });
  return nullptr;
}

TRef<IResultat> TServiceModeleCours::ModifierProprietaireModele(uint32_t ANumeroModeleCours,
                                                                uint32_t ANumeroProprietaire) {
  ModifierArticle(Table(), ANumeroModeleCours,
                  [&](TypeModeleCours& m) { m.ProprietaireModele = ANumeroProprietaire; });
  return nullptr;
}

TRef<IResultat> TServiceModeleCours::ModifierProprietaireModeleTableau(const TCardinalDynArray& ATableauModelesCours,
                                                                       uint32_t ANumeroProprietaire,
                                                                       TypeOptionOperationTableau AOption) {
  // Each model goes through the single operation, so its checks apply here as well; AOption
  // settles what a failure means for the others.
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Table(), ATableauModelesCours, AOption,
      [&](uint32_t n) { return ModifierProprietaireModele(n, ANumeroProprietaire); });
}

TRef<IResultat> TServiceModeleCours::ModifierTypologieCours(uint32_t ANumeroModeleCours, uint32_t ANumeroTypologie) {
  ModifierArticle(Table(), ANumeroModeleCours, [&](TypeModeleCours& m) { m.NumeroTypologie = ANumeroTypologie; });
  return nullptr;
}

TRef<IResultat> TServiceModeleCours::ModifierPonderation(uint32_t ANumeroModeleCours, uint32_t ANumeroPonderation) {
  ModifierArticle(Table(), ANumeroModeleCours,
                  [&](TypeModeleCours& m) { m.NumeroPonderation = ANumeroPonderation; });
  return nullptr;
}

TRef<IResultat> TServiceModeleCours::ModifierSiteCours(uint32_t ANumeroModeleCours, uint32_t ANumeroSite) {
  ModifierArticle(Table(), ANumeroModeleCours, [&](TypeModeleCours& m) { m.NumeroSite = ANumeroSite; });
  return nullptr;
}

TRef<IResultat> TServiceModeleCours::ModifierEffectif(uint32_t ANumeroModeleCours, uint32_t AEffectif) {
  ModifierArticle(Table(), ANumeroModeleCours, [&](TypeModeleCours& m) { m.Effectif = AEffectif; });
  return nullptr;
}

TRef<IResultat> TServiceModeleCours::ModifierMemoCours(uint32_t ANumeroModeleCours, Chaine AMemo) {
  ModifierArticle(Table(), ANumeroModeleCours, [&](TypeModeleCours& m) { m.Memo = AMemo; });
  return nullptr;
}

TRef<IResultat> TServiceModeleCours::ModifierPlacement(uint32_t ANumeroModeleCours, bool ACoursMobile,
                                                       TypeGenreFractionnement AFractionnement) {
  // Both fields change in one write, so no reader finds the new mobility with the old split.
  ModifierArticle(Table(), ANumeroModeleCours, [&](TypeModeleCours& m) {
    m.CoursMobile = ACoursMobile;
    m.Fractionnement = AFractionnement;
  });
  return nullptr;
}

// AChanger edits a local copy and says whether it changed anything; on false the copy is dropped
// and the table is not written. It may also act on other tables, as ModifierAccesLimiteUtilProfil
// does.
void TServiceModeleCours::ModifierSiChange(uint32_t ANumeroModeleCours,
                                           const std::function<bool(TypeModeleCours&)>& AChanger) {
  // Checked before the values are compared, so a call that would change nothing still has to pass.
  VerifierModifiable(Table(), ANumeroModeleCours);
  TypeModeleCours m{};
  Table()->Get(ANumeroModeleCours, m);
  if (AChanger(m)) Table()->ModifierCS(ANumeroModeleCours, m);
}

TRef<IResultat> TServiceModeleCours::ModifierProtectionCours(uint32_t ANumeroModeleCours,
                                                             TypeProtectionAcces AProtection) {
  ModifierSiChange(ANumeroModeleCours, [&](TypeModeleCours& m) {
    if (m.ProtectionCours == AProtection) return false;
    m.ProtectionCours = AProtection;
    // A protected model is limited to its list.
    if (AProtection == AccesProtege) m.AccesLimiteUtilProfil = true;
    return true;
  });
  return nullptr;
}

TRef<IResultat> TServiceModeleCours::ModifierAccesLimiteUtilProfil(uint32_t ANumeroModeleCours,
                                                                   bool AAccesLimiteUtilProfil) {
  ModifierSiChange(ANumeroModeleCours, [&](TypeModeleCours& m) {
    if (m.AccesLimiteUtilProfil == AAccesLimiteUtilProfil) return false;
    m.AccesLimiteUtilProfil = AAccesLimiteUtilProfil;
    // Reached when the flag goes from false to true, since a repeated true has returned above;
    // turning it off leaves the entries alone.
    if (AAccesLimiteUtilProfil) DetruireProtections(ANumeroModeleCours);
    return true;
  });
  return nullptr;
}

// Checks nothing itself. ModifierAccesLimiteUtilProfil gets here after VerifierModifiable, and
// Supprimer inside a transaction that its later check can still undo.
void TServiceModeleCours::DetruireProtections(uint32_t ANumeroModeleCours) {
  for (uint32_t p : Protections()->NumerosArticlesDeModeleCoursNumero(ANumeroModeleCours)) Protections()->DetruireCS(p);
}

TRef<IResultat> TServiceModeleCours::AjouterAdministre(uint32_t ANumeroModeleCours,
                                                       TypeGenreAdministre AGenreAdministre,
                                                       uint32_t ANumeroAdministre) {
  // The genre goes with the number because users and groups are numbered in separate tables: user
  // 7 and group 7 are two different entries.
  const TypeAdministre ajoute{AGenreAdministre, ANumeroAdministre};
  // A person already listed stops the addition: success, nothing changed
  // (the members' entries a group would have replaced are kept).
  bool dejaListe = false;
  // The try stands outside the transaction, so the exception first undoes the work and is turned
  // into success afterwards. Caught inside, it would let removals already made be kept.
  try {
    return DansTransaction([&]() -> TRef<IResultat> {
      VerifierModifiable(Table(), ANumeroModeleCours);
      // Nothing of the record read is used afterwards; the Get matters for failing, if it does,
      // before the list is touched.
      if (AGenreAdministre == TypeGenreAdministre::User) {
        TypeCopieUtilisateur u{};
        BaseXiZV()->XiCopieUtilisateur()->Get(ANumeroAdministre, u);
      } else {
        TypeCopieGroupeUtilisateur g{};
        BaseXiZV()->XiCopieGroupeUtilisateur()->Get(ANumeroAdministre, g);
      }
      TXiCopieUtilisateur* copies = BaseXiZV()->XiCopieUtilisateur();
      for (uint32_t p : Protections()->NumerosArticlesDeModeleCoursNumero(ANumeroModeleCours)) {
        TypeProtectionModeleCours x{};
        Protections()->Get(p, x);
        if (x.Administre == ajoute) {
          // Set before the raise, which leaves at once. Suppose the list holds user 4, a member of
          // group 2, and then group 2 itself: adding group 2 again removes user 4, meets the group
          // and stops here, and the rollback brings user 4 back.
          dejaListe = true;
          DeclencherResultat<TResultatBaseAnnulationTraitementSansErreur>();
        }
        // A group replaces its members' own entries.
        if (AGenreAdministre == TypeGenreAdministre::Grp && x.Administre.Genre == TypeGenreAdministre::User &&
            copies->Existe(x.Administre.NumeroAdministre)) {
          // An entry whose user copy no longer exists has been passed over by the condition above
          // and stays in the list.
          TypeCopieUtilisateur u{};
          copies->Get(x.Administre.NumeroAdministre, u);
          if (u.NoCopieGroupe == ANumeroAdministre)
            EnleverAdministre(ANumeroModeleCours, TypeGenreAdministre::User, x.Administre.NumeroAdministre);
        }
      }
      // Created after the whole list has been gone through, so no equal entry remains possible.
      // The replacement works in one direction: adding a user whose group is already listed
      // compares no groups and adds a second entry.
      TypeProtectionModeleCours nouvelle{};
      nouvelle.NumeroModeleCours = ANumeroModeleCours;
      nouvelle.Administre = ajoute;
      Protections()->CreerCS(nouvelle);
      return nullptr;
    });
  } catch (const EResultat&) {
    // Other refusals raise EResultat too; the flag is what tells the duplicate from them, and they
    // go on to the caller unchanged.
    if (dejaListe) return nullptr;
    throw;
  }
}

TRef<IResultat> TServiceModeleCours::EnleverAdministre(uint32_t ANumeroModeleCours,
                                                       TypeGenreAdministre AGenreAdministre,
                                                       uint32_t ANumeroAdministre) {
  VerifierModifiable(Table(), ANumeroModeleCours);
  // A person not listed: number 0, the table's missing article.
  const uint32_t n = Protections()->NumeroArticleDeModeleCoursGenreEtNomAdministre(
      ANumeroModeleCours, {AGenreAdministre, ANumeroAdministre});
  // With false as last argument 0 is refused, so removing a person who is not listed fails,
  // whereas adding one who is already listed succeeds. It has to come before the destruction,
  // which needs a real article number.
  TXi::VerifierReference(Protections(), n, false);
  Protections()->DetruireCS(n);
  return nullptr;
}

TRef<IResultat> TServiceModeleCours::Supprimer(uint32_t ANumeroModeleCours) {
  // A model that does not exist is already gone: success.
  if (!Table()->Existe(ANumeroModeleCours)) return nullptr;
  return DansTransaction([&]() -> TRef<IResultat> {
    // The entries carry the model's number, so they go before the model is checked and destroyed.
    // If VerifierSupprimable refuses, the transaction is rolled back and the list is whole again.
    DetruireProtections(ANumeroModeleCours);
    VerifierSupprimable(Table(), ANumeroModeleCours);
    Table()->DetruireCS(ANumeroModeleCours);
    return nullptr;
  });
}

TRef<IResultat> TServiceModeleCours::SupprimerTableau(const TCardinalDynArray& ATableauModelesCours,
                                                      TypeOptionOperationTableau AOption) {
  // Supprimer is used for each number, so every deleted model takes its list of persons with it
  // here too.
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Table(), ATableauModelesCours, AOption, [this](uint32_t n) { return Supprimer(n); });
}
