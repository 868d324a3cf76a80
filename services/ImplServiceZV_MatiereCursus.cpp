/*
 * Manages the subjects attached to a curriculum or a module, the labels that group optional
 * subjects, and the contributions that hold a duration per course type. An element is designated
 * by a number and a genre, which TableDuGenre turns into a table; for a module, the duplicate
 * tests look at the curricula that contain it. Additions go through CreerPourLElementDuGenre and
 * deletions through Supprimer, so the array forms keep the same rules. Supprimer and
 * SupprimerLibelle call each other: the last subject takes its label with it, and a label takes
 * its subjects, so their order of steps must be kept.
 */
#include "services/ImplServiceZV_MatiereCursus.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/xi/TXi.h"
#include "rules/requetes/Requetes_Cursus.h"
#include "services/DroitsServiceZV.h"

namespace {

using D = TypeDroitsFonctionnels;
using GA = TypeGenreApport;

// The one right used in this file, put in a function so that the methods and lambdas test it in
// the same way.
void ExigerModificationDeCursus() { ExigerDroitFonctionnel(&D::ModificationDeCursus); }

// The working copy hands back a base type; the cast gives access to the queries on curricula,
// modules and labels.
const TRequetesCursus* Requetes(TBaseXiZV* ABase) {
  return static_cast<const TRequetesCursus*>(ABase->RequetesCursus());
}

}  // namespace

void TServiceMatiereCursus::DefinirProxies() {
  TBaseXiZV* b = BaseXiZV();
  std::vector<TDeclarationParametreService> d;
  // (table, path, the methods whose parameter of that path it numbers).
  auto declarer = [&](TXiClientServeur_* ATable, const char16_t* AChemin,
                      std::initializer_list<const char16_t*> AMethodes) {
    // One declaration per method, all with the same table and path. The list has to follow the
    // interface by hand, since the names are strings.
    for (const char16_t* m : AMethodes) d.push_back(Numeros(m, AChemin, ATable));
  };
  TXiClientServeur_* l = Libelles();
  declarer(l, u"ANumeroCree", {u"CreerLibelleMatiereCursus"});
  declarer(l, u"ANumeroLibelle", {u"CreerPourLElementDuGenre"});
  // These numbers are labels although the methods are about subjects: the three act on the label
  // table or start from it.
  declarer(l, u"ANumerosLibelles.Elements", {u"AjouterMatieresAuxLibelles", u"ModifierLibelles", u"ModifierECTSLibelle"});
  declarer(l, u"ATableauNumLibelles.Elements", {u"SupprimerMatieresDuCursus"});
  TXiClientServeur_* m = b->XiMatiere();
  declarer(m, u"ANumeroMatiere", {u"CreerPourLElementDuGenre", u"SupprimerApportDeLElementDuGenreEtMatiere"});
  declarer(m, u"ANumerosMatieres.Elements", {u"AjouterMatieresPourElementsDuGenre", u"AjouterMatieresAuxLibelles"});
  declarer(m, u"ATableauMatieres.Elements", {u"SupprimerApportsDeLElementDuGenreEtTabMatieres"});
  TXiClientServeur_* mc = Table();
  declarer(mc, u"ANumeroCree", {u"CreerPourLElementDuGenre"});
  declarer(mc, u"ANumeroMatiereCursus", {u"Modifier", u"ModifierQuotite", u"Supprimer"});
  declarer(mc, u"ANumerosMatiereCursus.Elements", {u"ModifierQuotites", u"ModifierNature", u"ModifierECTS"});
  declarer(mc, u"ATableauMatiereCursus.Elements", {u"SupprimerTableau", u"SupprimerMatieresDuCursus"});
  declarer(b->XiTypologieCours(), u"ANumeroType", {u"ModifierQuotite", u"ModifierQuotites"});
  TXiClientServeur_* a = b->XiApportCursus();
  declarer(a, u"ANumeroCree", {u"ModifierQuotite"});
  declarer(a, u"ANumeroApportCursus", {u"EnleverApportCursus"});
  // The table of these numbers is not fixed: it depends on the value of the AGenre parameter of
  // the same call, so they are declared with the list of possible tables.
  declarer(a, u"ANumerosApportsCursus.Elements", {u"EnleverTableauApportsCursus"});
  // The elements cross with their genre: a curriculum or a module.
  const std::vector<TXiClientServeur_*> genres = b->InfoParGenre()->TablesDeGenre(TypeInfo<TypeGenreApport>());
  const struct {
    const char16_t* Methode;
    const char16_t* Chemin;
  } elements[] = {
      {u"CreerPourLElementDuGenre", u"ANumeroElement"},
      {u"AjouterMatieresPourElementsDuGenre", u"ANumerosElements.Elements"},
      {u"DupliquerLesMatieresDeLElementDuGenre", u"ANoElementADupliquer"},
      {u"DupliquerLesMatieresDeLElementDuGenre", u"ANouvelElement"},
      {u"SupprimerApportsDeLElementDuGenre", u"ANumeroElement"},
      {u"SupprimerApportDeLElementDuGenreEtMatiere", u"ANumeroElement"},
      {u"SupprimerApportsDeLElementDuGenreEtTabMatieres", u"ANumeroElement"},
  };
  // DupliquerLesMatieresDeLElementDuGenre has two such numbers, source and target, and both are
  // read with the same AGenre.
  for (const auto& e : elements) d.push_back(NumeroEtGenre(e.Methode, e.Chemin, u"AGenre", genres));
  DeclarerProxyService<IServiceMatiereCursus>(d);
}

// --- Elements ---

TXiClientServeur_* TServiceMatiereCursus::TableDuGenre(TypeGenreApport AGenre) const {
  TXiClientServeur_* t =
      BaseXiZV()->InfoParGenre()->TableDuGenre(TypeInfo<TypeGenreApport>(), static_cast<int64_t>(AGenre));
  // A genre that has no table ends the call here, so callers can use the pointer without testing
  // it.
  if (!t) DeclencherResultat<TResultatBaseContexteIncorrect>();
  return t;
}

void TServiceMatiereCursus::VerifierElement(TypeGenreApport AGenre, uint32_t ANumeroElement) const {
  // The final false refuses 0: a subject must belong to a real element of the table its genre
  // designates.
  TXi::VerifierReference(TableDuGenre(AGenre), ANumeroElement, false);
}

// Gives the curricula in which a change to the element would be seen. A curriculum stands for
// itself; a module gives those it is linked to, so module 8 placed in curricula 2 and 5 gives 2
// and 5, and a module placed nowhere gives an empty list.
TCardinalDynArray TServiceMatiereCursus::CursusConcernes(TypeGenreApport AGenre, uint32_t ANumeroElement) const {
  if (AGenre == GA::ApportCursus) return {ANumeroElement};
  return BaseXiZV()->XiRelationCursusModule()->NumerosCursusDeModuleNumero(ANumeroElement);
}

// --- Creation ---

TRef<IResultat> TServiceMatiereCursus::CreerLibelleMatiereCursus(Chaine ALibelle, double AECTS, uint32_t& ANumeroCree) {
  // An empty label is refused before anything is created; the operations that follow find a label
  // again by its text.
  if (ALibelle.empty()) DeclencherResultat<TResultatBaseCreationImpossible>();
  ANumeroCree = CreerArticle(Libelles(), 0, [&](TypeLibelleMatiereCursus& l) {
    l.Libelle = ALibelle;
    l.ECTS = AECTS;
  });
  return nullptr;
}

TRef<IResultat> TServiceMatiereCursus::CreerPourLElementDuGenre(uint32_t ANumeroMatiere, TypeGenreApport AGenre,
                                                                uint32_t ANumeroElement, TypeNatureApport ANature,
                                                                double AECTS, uint32_t ANumeroLibelle,
                                                                uint32_t& ANumeroCree) {
  // Filled inside the transaction and handed to the caller after it, so an exception leaves
  // ANumeroCree unchanged.
  uint32_t cree = 0;
  TRef<IResultat> r = DansTransaction([&]() -> TRef<IResultat> {
    TXi::VerifierReference(BaseXiZV()->XiMatiere(), ANumeroMatiere, false);
    VerifierElement(AGenre, ANumeroElement);
    ExigerModificationDeCursus();
    // For a module, the subject must be new to all the curricula that contain it, not just to the
    // module.
    const TCardinalDynArray cursus = CursusConcernes(AGenre, ANumeroElement);
    // An empty list means a module that no curriculum uses yet; there is then nothing to compare
    // with and the query is not asked.
    if (!cursus.empty() && Requetes(BaseXiZV())->VerificationMatiereExisteDansLesCursus(ANumeroMatiere, cursus))
      DeclencherResultat<TResultatBaseMatiereExisteDansCursus>();
    // The label number is stored as received, 0 standing for a subject without a label.
    cree = CreerArticle(Table(), 0, [&](TypeMatiereCursus& mc) {
      mc.GenreApport = AGenre;
      mc.NumeroElement = ANumeroElement;
      mc.NumeroMatiere = ANumeroMatiere;
      mc.Nature = ANature;
      mc.NumeroLibelle = ANumeroLibelle;
      mc.ECTS = AECTS;
    });
    return nullptr;
  });
  ANumeroCree = cree;
  return r;
}

// Adds the subjects to one element and answers how many raised an exception. The results go into
// the caller's table, which can thus gather several elements before it is turned into an answer.
uint32_t TServiceMatiereCursus::AjouterMatieres(TResultatOperationTableau* ATableau,
                                                const TCardinalDynArray& ANumerosMatieres, TypeGenreApport AGenre,
                                                uint32_t AElement, TypeNatureApport ANature, double AECTS,
                                                uint32_t ALibelle, TypeOptionOperationTableau AOption) {
  uint32_t echecs = 0;
  for (uint32_t matiere : ANumerosMatieres) {
    try {
      uint32_t cree = 0;
      // Results are recorded under the element and not under the subject, because the table of the
      // operation is that of the elements or labels being filled.
      ATableau->GererResultat(CreerPourLElementDuGenre(matiere, AGenre, AElement, ANature, AECTS, ALibelle, cree),
                              AElement, AOption);
    } catch (Exception& e) {
      ++echecs;
      // When GererException answers false the exception goes on to the caller, the loop stops and
      // no count is returned.
      if (!ATableau->GererException(e, AElement, AOption)) throw;
    }
  }
  return echecs;
}

TRef<IResultat> TServiceMatiereCursus::AjouterMatieresPourElementsDuGenre(
    TCardinalDynArray ANumerosMatieres, TypeGenreApport AGenre, TCardinalDynArray ANumerosElements,
    TypeNatureApport ANature, Chaine ALibelle, double AECTS, TypeOptionOperationTableau AOption) {
  ExigerModificationDeCursus();
  // Leaves before the labels are handled: with no subject to add, none must be created.
  if (ANumerosMatieres.empty()) return nullptr;
  TRef<TResultatBaseCreationTableauPartielle> tableau(::Creer<TResultatBaseCreationTableauPartielle>());
  // The failures are recorded under element numbers, so the result needs the table of that genre
  // to relate them to articles.
  tableau->SetTableXi(TableDuGenre(AGenre));
  for (uint32_t element : ANumerosElements) {
    uint32_t libelle = 0;
    if (ANature == NA_AuChoix) {
      // An optional subject needs a label. One of that name already on the element is reused, so a
      // second call with the same name adds to the same group; otherwise it is created once the
      // name is known to be free in the curricula concerned.
      libelle = Requetes(BaseXiZV())->NumeroLibelleMatiereAuChoixDeNomPourLElementDuGenre(element, AGenre, ALibelle);
      if (!libelle) {
        // Not an item's failure: the whole operation ends here.
        if (Requetes(BaseXiZV())->VerificationLibelleExisteDansLesCursus(ALibelle, CursusConcernes(AGenre, element)))
          DeclencherResultat<TResultatBaseLibelleMatiereExisteDansCursus>();
        CreerLibelleMatiereCursus(ALibelle, 0, libelle);
      }
    }
    // The count decides whether the label is kept. With 3 subjects and 3 failures, a label that
    // nothing carries is deleted; with 2 failures the third subject carries it and it stays. The
    // label is looked up again first, as it may be gone by then.
    const uint32_t echecs =
        AjouterMatieres(tableau.get(), ANumerosMatieres, AGenre, element, ANature, AECTS, libelle, AOption);
    // A label that no subject carries (the one just made for them) goes;
    // a label already in use keeps its subjects.
    if (echecs == ANumerosMatieres.size() && libelle && Libelles()->GetArticle(libelle) &&
        Table()->NumerosArticlesDeLibelleNumero(libelle).empty())
      SupprimerLibelle(libelle);
  }
  TRef<IResultat> r;
  // Builds the answer once all the elements are done, so one result covers the whole operation.
  tableau->Renseigner(r, AOption);
  return r;
}

TRef<IResultat> TServiceMatiereCursus::AjouterMatieresAuxLibelles(TCardinalDynArray ANumerosMatieres,
                                                                  TypeGenreApport AGenre,
                                                                  TCardinalDynArray ANumerosLibelles,
                                                                  TypeOptionOperationTableau AOption) {
  ExigerModificationDeCursus();
  if (ANumerosMatieres.empty()) return nullptr;
  TRef<TResultatBaseCreationTableauPartielle> tableau(::Creer<TResultatBaseCreationTableauPartielle>());
  tableau->SetTableXi(Libelles());
  for (uint32_t libelle : ANumerosLibelles) {
    // The label knows its element, so the caller gives labels alone; AGenre must be the genre of
    // that element, as it is passed on unchanged.
    const uint32_t element = Requetes(BaseXiZV())->NumeroElementDeLibelleMatiereCursus(libelle);
    // The subjects are necessarily optional here, since that is the nature that goes with a label.
    // The failure count is not used: these labels existed before the call and are kept even if
    // nothing could be added.
    AjouterMatieres(tableau.get(), ANumerosMatieres, AGenre, element, NA_AuChoix, 0, libelle, AOption);
  }
  TRef<IResultat> r;
  tableau->Renseigner(r, AOption);
  return r;
}

TRef<IResultat> TServiceMatiereCursus::DupliquerLesMatieresDeLElementDuGenre(uint32_t ANoElementADupliquer,
                                                                            TypeGenreApport AGenre,
                                                                            uint32_t ANouvelElement) {
  // One transaction covers labels, subjects and contributions, so a failure partway does not leave
  // a half-filled copy.
  DansTransaction([&]() -> TRef<IResultat> {
    TXiApportCursus* apports = BaseXiZV()->XiApportCursus();
    TCardinalDynArray sources = Table()->NumerosArticlesDElementNumeroEtGenre(ANoElementADupliquer, AGenre);
    // Copies are created in ascending order of the source numbers, whatever order the lookup
    // gives.
    std::sort(sources.begin(), sources.end());
    // Old label to new label. Subjects that shared a label must share its copy: if 12 and 15 both
    // carry label 4 and its copy is 9, the first creates 9 and the second finds it here.
    std::map<uint32_t, uint32_t> nouveauxLibelles;
    for (uint32_t source : sources) {
      // Copied by value, so it stays usable while articles are being added to the same table.
      const TypeMatiereCursus s = Table()->GetArticleEx(source)->FContenu;
      uint32_t libelle = 0;
      // A label is followed for optional subjects alone; in the other cases the copy gets 0, even
      // if the source held a number.
      if (s.NumeroLibelle && s.Nature == NA_AuChoix) {
        auto it = nouveauxLibelles.find(s.NumeroLibelle);
        if (it == nouveauxLibelles.end())
          it = nouveauxLibelles.emplace(s.NumeroLibelle, CreerArticle(Libelles(), s.NumeroLibelle, [](auto&) {})).first;
        libelle = it->second;
      }
      // The source serves as the model and two fields are replaced. The genre is not one of them,
      // so the new element must be of the same genre as the source.
      const uint32_t copie = CreerArticle(Table(), source, [&](TypeMatiereCursus& mc) {
        mc.NumeroElement = ANouvelElement;
        mc.NumeroLibelle = libelle;
      });
      DansTransaction([&]() -> TRef<IResultat> {
        // The contributions follow their subject: the copies keep type and duration and are
        // attached to the new subject. Nothing is added to the source, whose list is the one being
        // walked.
        for (uint32_t apport : apports->NumerosArticlesDeMatiereCursusNumero(source))
          CreerArticle(apports, apport, [&](TypeApportCursus& a) { a.NumeroMatiereCursus = copie; });
        return nullptr;
      });
    }
    return nullptr;
  });
  return nullptr;
}

// --- Changes ---

TRef<IResultat> TServiceMatiereCursus::Modifier(uint32_t ANumeroMatiereCursus, TypeNatureApport ANature, double AECTS) {
  ExigerModificationDeCursus();
  // Nature and credits change together; the label number is not touched, even when the nature
  // changes.
  ModifierArticle(Table(), ANumeroMatiereCursus, [&](TypeMatiereCursus& mc) {
    mc.Nature = ANature;
    mc.ECTS = AECTS;
  });
  return nullptr;
}

TRef<IResultat> TServiceMatiereCursus::ModifierQuotite(uint32_t ANumeroMatiereCursus, uint32_t ANumeroType,
                                                       int32_t ADuree, uint32_t& ANumeroCree) {
  ExigerModificationDeCursus();
  TXiApportCursus* apports = BaseXiZV()->XiApportCursus();
  // A subject and a course type lead to one contribution, and the four cases below depend on
  // whether it exists and whether the duration is 0.
  const uint32_t apport = apports->GetNumeroArticleDeMatiereCursusEtType(ANumeroMatiereCursus, ANumeroType);
  ANumeroCree = apport;
  // Zero means no contribution, so it is not stored. Starting from nothing, 60 creates the
  // contribution, 90 changes that same one, 0 removes it, and another 0 does nothing.
  if (apport) {
    if (ADuree != 0)
      ModifierArticleSansVerification(apports, apport, [&](TypeApportCursus& a) { a.QuotiteMatiere = ADuree; });
    else
      EnleverApportCursus(apport);
  } else if (ADuree != 0) {
    ANumeroCree = CreerArticle(apports, 0, [&](TypeApportCursus& a) {
      a.NumeroMatiereCursus = ANumeroMatiereCursus;
      a.NumeroType = ANumeroType;
      a.QuotiteMatiere = ADuree;
    });
  }
  return nullptr;
}

TRef<IResultat> TServiceMatiereCursus::ModifierQuotites(TCardinalDynArray ANumerosMatiereCursus, uint32_t ANumeroType,
                                                        int32_t ADuree, TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Table(), ANumerosMatiereCursus, AOption, [&](uint32_t mc) {
        // The number answered by ModifierQuotite has no place in an array result, so it is
        // dropped.
        uint32_t apport = 0;
        return ModifierQuotite(mc, ANumeroType, ADuree, apport);
      });
}

TRef<IResultat> TServiceMatiereCursus::ModifierLibelles(TCardinalDynArray ANumerosLibelles, Chaine ALibelle,
                                                        TypeGenreApport AGenreApport,
                                                        TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Libelles(), ANumerosLibelles, AOption, [&](uint32_t libelle) -> TRef<IResultat> {
        ExigerModificationDeCursus();
        TypeLibelleMatiereCursus l{};
        Libelles()->Get(libelle, l);
        // Compared without regard to case: "Option A" over "OPTION A" counts as the same label and
        // nothing is written. This also keeps a label from being refused because of its own name
        // in the tests below.
        if (plat::ToUpper(l.Libelle.EnChaine()) == plat::ToUpper(ALibelle)) return nullptr;
        const TRequetesCursus* requetes = Requetes(BaseXiZV());
        const uint32_t element = requetes->NumeroElementDeLibelleMatiereCursus(libelle);
        // For a curriculum the element is itself the one to search; the module branch replaces
        // this list.
        TCardinalDynArray cursus{element};
        if (AGenreApport == GA::ApportModule) {
          // The module is searched by itself first, because one that no curriculum contains would
          // give an empty list to the wider test.
          if (requetes->VerificationLibelleExisteDansLeModule(ALibelle, element))
            DeclencherResultat<TResultatBaseLibelleMatiereExisteDansCursus>();
          cursus = CursusConcernes(GA::ApportModule, element);
        }
        if (requetes->VerificationLibelleExisteDansLesCursus(ALibelle, cursus))
          DeclencherResultat<TResultatBaseLibelleMatiereExisteDansCursus>();
        ModifierArticle(Libelles(), libelle, [&](TypeLibelleMatiereCursus& x) { x.Libelle = ALibelle; });
        return nullptr;
      });
}

// Shared by the changes of nature and credits: the right is tested for each subject, then AChanger
// edits its record.
TRef<IResultat> TServiceMatiereCursus::ModifierMatieresCursus(const TCardinalDynArray& ANumeros,
                                                              TypeOptionOperationTableau AOption,
                                                              const std::function<void(TypeMatiereCursus&)>& AChanger) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(Table(), ANumeros, AOption,
                                                                     [&](uint32_t mc) -> TRef<IResultat> {
                                                                       ExigerModificationDeCursus();
                                                                       ModifierArticle(Table(), mc, AChanger);
                                                                       return nullptr;
                                                                     });
}

TRef<IResultat> TServiceMatiereCursus::ModifierNature(TCardinalDynArray ANumerosMatiereCursus, TypeNatureApport ANature,
                                                      TypeOptionOperationTableau AOption) {
  return ModifierMatieresCursus(ANumerosMatiereCursus, AOption, [&](TypeMatiereCursus& mc) { mc.Nature = ANature; });
}

TRef<IResultat> TServiceMatiereCursus::ModifierECTS(TCardinalDynArray ANumerosMatiereCursus, double AECTS,
                                                    TypeOptionOperationTableau AOption) {
  return ModifierMatieresCursus(ANumerosMatiereCursus, AOption, [&](TypeMatiereCursus& mc) { mc.ECTS = AECTS; });
}

TRef<IResultat> TServiceMatiereCursus::ModifierECTSLibelle(TCardinalDynArray ANumerosLibelles, double AECTS,
                                                           TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Libelles(), ANumerosLibelles, AOption, [&](uint32_t libelle) -> TRef<IResultat> {
        ExigerModificationDeCursus();
        // Changes the credits of the label itself; those of the subjects under it are left alone.
        ModifierArticle(Libelles(), libelle, [&](TypeLibelleMatiereCursus& l) { l.ECTS = AECTS; });
        return nullptr;
      });
}

// --- Deletion ---

TRef<IResultat> TServiceMatiereCursus::Supprimer(uint32_t ANumeroMatiereCursus) {
  const uint32_t n = ANumeroMatiereCursus;
  DansTransaction([&]() -> TRef<IResultat> {
    VerifierSupprimable(Table(), n);
    ExigerModificationDeCursus();
    TypeMatiereCursus mc{};
    Table()->Get(n, mc);
    // The contributions go first, while the subject they refer to still exists.
    // OOT_AnnulerSiErreur is used whatever option the caller of an array deletion chose.
    EnleverTableauApportsCursus(BaseXiZV()->XiApportCursus()->NumerosArticlesDeMatiereCursusNumero(n),
                                OOT_AnnulerSiErreur);
    // The label goes with the last subject that carries it.
    const uint32_t libelle =
        mc.NumeroLibelle && Table()->NumerosArticlesDeLibelleNumero(mc.NumeroLibelle).size() == 1 ? mc.NumeroLibelle
                                                                                                  : 0;
    // The label test above has to come before this line, as the subject must still be counted in
    // it. The label is deleted after it, so that SupprimerLibelle no longer finds this subject and
    // does not come back here for it.
    Table()->DetruireCS(n);
    if (libelle) SupprimerLibelle(libelle);
    return nullptr;
  });
  return nullptr;
}

TRef<IResultat> TServiceMatiereCursus::SupprimerTableau(TCardinalDynArray ATableauMatiereCursus,
                                                        TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(Table(), ATableauMatiereCursus, AOption,
                                                                    [this](uint32_t mc) { return Supprimer(mc); });
}

// Deletes a label with the subjects under it. With label 7 on subjects 20 and 21, deleting 20 sees
// two carriers and keeps the label; deleting 21 sees one, destroys the subject and calls this
// method again, which finds no subject and destroys label 7. The outer call then finds it gone.
TRef<IResultat> TServiceMatiereCursus::SupprimerLibelle(uint32_t ALibelle) {
  VerifierSupprimable(Libelles(), ALibelle);
  DansTransaction([&]() -> TRef<IResultat> {
    ExigerModificationDeCursus();
    TXi::VerifierReference(Libelles(), ALibelle, false);
    // The subjects go through Supprimer, so that their contributions are removed as well.
    SupprimerTableau(Table()->NumerosArticlesDeLibelleNumero(ALibelle), OOT_AnnulerSiErreur);
    // The last of its subjects may have taken it already.
    if (Libelles()->GetArticle(ALibelle)) Libelles()->DetruireCS(ALibelle);
    return nullptr;
  });
  return nullptr;
}

TRef<IResultat> TServiceMatiereCursus::SupprimerMatieresDuCursus(TCardinalDynArray ATableauMatiereCursus,
                                                                 TCardinalDynArray ATableauNumLibelles,
                                                                 TypeOptionOperationTableau AOption,
                                                                 uint32_t& ANombreEchecs) {
  ANombreEchecs = 0;
  ExigerModificationDeCursus();
  // Counts the failures in an answer. A null answer, or one that is not an array result, counts as
  // none.
  auto echecs = [](const TRef<IResultat>& AResultat) -> size_t {
    const auto* tableau = dynamic_cast<const TResultatOperationTableau*>(AResultat.get());
    return tableau ? tableau->Echecs().GetItems().size() : 0;
  };
  // The subjects come first; deleting them may already remove some of the labels in the second
  // list.
  ANombreEchecs = static_cast<uint32_t>(echecs(SupprimerTableau(ATableauMatiereCursus, AOption)));
  // Keeps the labels that are still there, and the set removes repeats, so that a label is not
  // deleted twice.
  std::set<uint32_t> libelles;
  for (uint32_t l : ATableauNumLibelles)
    if (Libelles()->GetArticle(l)) libelles.insert(l);
  const TCardinalDynArray restants(libelles.begin(), libelles.end());
  const TRef<IResultat> r = OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Libelles(), restants, AOption, [this](uint32_t l) { return SupprimerLibelle(l); });
  // Failures are counted in subjects, not in labels: 1 subject refused above and a surviving label
  // with 3 subjects give 4. The count is the way to learn of them, as the method answers nullptr.
  if (echecs(r) > 0)
    for (uint32_t l : restants)
      if (Libelles()->GetArticle(l))
        ANombreEchecs += static_cast<uint32_t>(Table()->NumerosArticlesDeLibelleNumero(l).size());
  return nullptr;
}

TRef<IResultat> TServiceMatiereCursus::SupprimerApportsDeLElementDuGenre(TypeGenreApport AGenre,
                                                                         uint32_t ANumeroElement,
                                                                         TypeOptionOperationTableau AOption) {
  // Without this check, an unknown element could pass for one that has no subjects.
  VerifierElement(AGenre, ANumeroElement);
  return SupprimerTableau(Table()->NumerosArticlesDElementNumeroEtGenre(ANumeroElement, AGenre), AOption);
}

TRef<IResultat> TServiceMatiereCursus::SupprimerApportDeLElementDuGenreEtMatiere(uint32_t ANumeroElement,
                                                                                 TypeGenreApport AGenre,
                                                                                 uint32_t ANumeroMatiere) {
  VerifierElement(AGenre, ANumeroElement);
  // Whatever number the lookup gives goes to Supprimer, whose first step checks that it can be
  // deleted.
  Supprimer(Table()->NumeroArticleDeGenreElementEtMatiere(AGenre, ANumeroElement, ANumeroMatiere));
  return nullptr;
}

TRef<IResultat> TServiceMatiereCursus::SupprimerApportsDeLElementDuGenreEtTabMatieres(
    uint32_t ANumeroElement, TypeGenreApport AGenre, TCardinalDynArray ATableauMatieres,
    TypeOptionOperationTableau AOption) {
  // The array holds subject numbers, so the operation is tied to the subject table, although the
  // articles deleted are those attaching the subjects to the element.
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      BaseXiZV()->XiMatiere(), ATableauMatieres, AOption,
      [&](uint32_t m) { return SupprimerApportDeLElementDuGenreEtMatiere(ANumeroElement, AGenre, m); });
}

// Removes a contribution with the personalisations that name it, in one transaction.
// ModifierQuotite comes here for a duration of 0, and Supprimer through the array form below.
TRef<IResultat> TServiceMatiereCursus::EnleverApportCursus(uint32_t ANumeroApportCursus) {
  const uint32_t n = ANumeroApportCursus;
  DansTransaction([&]() -> TRef<IResultat> {
    ExigerModificationDeCursus();
    TXiApportCursus* apports = BaseXiZV()->XiApportCursus();
    VerifierSupprimable(apports, n);
    TXiPersonnalisationCursus* personnalisations = BaseXiZV()->XiPersonnalisationCursus();
    // Destroyed before the contribution, so that none is left naming an article that is gone.
    for (uint32_t p : personnalisations->NumerosArticlesDApportCursusNumero(n)) personnalisations->DetruireCS(p);
    apports->DetruireCS(n);
    return nullptr;
  });
  return nullptr;
}

TRef<IResultat> TServiceMatiereCursus::EnleverTableauApportsCursus(TCardinalDynArray ANumerosApportsCursus,
                                                                   TypeOptionOperationTableau AOption) {
  // An empty array is a normal case: Supprimer passes one for a subject without contributions.
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      BaseXiZV()->XiApportCursus(), ANumerosApportsCursus, AOption,
      [this](uint32_t a) { return EnleverApportCursus(a); });
}
