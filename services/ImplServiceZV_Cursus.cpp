/*
 * Creates, duplicates, edits and deletes curricula, and links modules to them or takes them away.
 * Single operations test a right of the connected user and raise a result when they refuse; the
 * array forms run the single ones step by step and gather the outcomes. Duplication and deletion
 * also call the subject and family services, and count on a raised refusal to roll back what was
 * already done. A module joins a curriculum when neither its subjects nor its labels are there
 * already.
 */
#include "services/ImplServiceZV_Cursus.h"

#include <set>

#include "data/xi/TXi.h"
#include "model/services/ServiceZV_Famille.h"
#include "model/services/ServiceZV_MatiereCursus.h"
#include "rules/SupCursus.h"
#include "rules/SupDuplication.h"
#include "rules/requetes/Requetes_Cursus.h"
#include "users/droits/DroitsFonctionnels.h"

namespace {

using GA = TypeGenreApport;
using D = TypeDroitsFonctionnels;

// The right is passed as a pointer to member, so one function serves every right tested here. The
// rights are read anew at each call, and a missing one raises, so nothing after the call runs.
void ExigerDroit(bool TypeDroitsFonctionnels::*ADroit) {
  TypeDroitsFonctionnels d;
  DroitsFonctionnelsUtilisateurConnecte(d);
  if (!(d.*ADroit)) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
}

}  // namespace

// Ties each number that a service method takes or hands back to the table it belongs to, outputs
// such as ANumeroCree included. Methods and parameters are matched by text, with .Elements for the
// content of an array, so renaming one in the interface means changing its string here as well:
// the compiler does not compare them.
void TServiceCursus::DefinirProxies() {
  TBaseXiZV* b = BaseXiZV();
  TXiCursus* c = Table();
  TXiModule* m = b->XiModule();
  TXiCopieUtilisateur* u = b->XiCopieUtilisateur();
  DeclarerProxyService<IServiceCursus>({
      Numeros(u"Creer", u"ANumeroCree", c),
      Numeros(u"AjouterModule", u"ANumeroCursus", c),
      Numeros(u"AjouterModule", u"ANumeroModule", m),
      Numeros(u"AjouterModule", u"ANumeroCree", b->XiRelationCursusModule()),
      Numeros(u"AjouterModules", u"ANumeroCursus", c),
      Numeros(u"AjouterModules", u"ATableauModules.Elements", m),
      Numeros(u"AjouterModulesAuxCursus", u"ATableauCursus.Elements", c),
      Numeros(u"AjouterModulesAuxCursus", u"ATableauModules.Elements", m),
      Numeros(u"Dupliquer", u"ANoCursusADupliquer", c),
      Numeros(u"Dupliquer", u"ANumeroCree", c),
      Numeros(u"DupliquerTableau", u"ATableauCursus.Elements", c),
      Numeros(u"DupliquerTableau", u"ACursusCrees.Elements", c),
      Numeros(u"ModifierLibelle", u"ANumeroCursus", c),
      Numeros(u"ModifierCode", u"ANumeroCursus", c),
      Numeros(u"ModifierProprio", u"ANumeroCursus", c),
      Numeros(u"ModifierProprio", u"ANoCopieUtilisateur", u),
      Numeros(u"ModifierProprioTableau", u"ATableauCursus.Elements", c),
      Numeros(u"ModifierProprioTableau", u"ANoCopieUtilisateur", u),
      Numeros(u"Supprimer", u"ANumeroCursus", c),
      Numeros(u"SupprimerTableau", u"ATableauCursus.Elements", c),
      Numeros(u"EnleverModule", u"ANumeroCursus", c),
      Numeros(u"EnleverModule", u"ANumeroModule", m),
      Numeros(u"EnleverTableauModule", u"ANumeroCursus", c),
      Numeros(u"EnleverTableauModule", u"ATableauModule.Elements", m),
      Numeros(u"Enlever", u"ATableauCursus.Elements", c),
      Numeros(u"Enlever", u"ATableauModule.Elements", m),
      Numeros(u"Enlever", u"ATableauMatiereCursus.Elements", b->XiMatiereCursus()),
      Numeros(u"Enlever", u"ATableauLibelles.Elements", b->XiLibelleMatiereCursus()),
  });
}

// --- Creation and modules ---

TRef<IResultat> TServiceCursus::Creer(const Chaine& ALibelle, const Chaine& ACode, uint32_t& ANumeroCree) {
  ExigerDroit(&D::CreationDeCursus);
  // The caller's number is written after the creation has succeeded; a raise leaves it as it was.
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeCursus& c) {
    c.Libelle = ALibelle;
    c.Code = ACode;
  });
  return nullptr;
}

// Refuses a module that brings a subject the curriculum already has, from another of its modules
// or of its own. For instance, if module 4 of the curriculum holds subject 12, adding module 9
// that also holds 12 raises.
void TServiceCursus::VerifierMatieresCursusEtModule(uint32_t ANumeroCursus, uint32_t ANumeroModule) {
  TBaseXiZV* b = BaseXiZV();
  TXiMatiereCursus* matieres = b->XiMatiereCursus();
  // Walks the subjects of an element already in the curriculum and looks each one up in the new
  // module. A lookup of 0 means that the module does not have it.
  auto verifier = [&](uint32_t AElement, GA AGenre) {
    for (uint32_t n : matieres->NumerosArticlesDElementNumeroEtGenre(AElement, AGenre)) {
      const uint32_t matiere = matieres->GetArticleEx(n)->FContenu.NumeroMatiere;
      if (matieres->NumeroArticleDeGenreElementEtMatiere(GA::ApportModule, ANumeroModule, matiere))
        DeclencherResultat<TResultatBaseMatiereExisteDansCursus>();
    }
  };
  // The module itself is skipped: if it were already linked, each of its subjects would be found
  // in itself.
  for (uint32_t autre : b->XiRelationCursusModule()->NumerosModulesDeCursusNumero(ANumeroCursus))
    if (autre != ANumeroModule) verifier(autre, GA::ApportModule);
  // Subjects held directly by the curriculum sit in the same table as those of modules. The genre
  // tells them apart, so a curriculum and a module may bear the same number.
  verifier(ANumeroCursus, GA::ApportCursus);
}

void TServiceCursus::VerifierLibellesMatieresCursusEtModule(uint32_t ANumeroCursus, uint32_t ANumeroModule) {
  TBaseXiZV* b = BaseXiZV();
  const auto* requetes = static_cast<const TRequetesCursus*>(b->RequetesCursus());
  // A set, because several subjects of the module may share a label, which then needs a single
  // query. Subjects with label number 0 are left out.
  std::set<uint32_t> libelles;
  for (uint32_t n : b->XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(ANumeroModule, GA::ApportModule))
    if (const uint32_t l = b->XiMatiereCursus()->GetArticleEx(n)->FContenu.NumeroLibelle) libelles.insert(l);
  for (uint32_t l : libelles) {
    const Chaine texte = b->XiLibelleMatiereCursus()->GetArticleEx(l)->FContenu.Libelle;
    // The query receives the text and not the label number, and looks in this curriculum alone.
    if (requetes->VerificationLibelleExisteDansLesCursus(texte, {ANumeroCursus}))
      DeclencherResultat<TResultatBaseLibelleMatiereExisteDansCursus>();
  }
}

// The right, the subjects and the labels are checked before the relation is written, so a refusal
// leaves nothing to undo and ANumeroCree untouched.
TRef<IResultat> TServiceCursus::AjouterModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumeroCree) {
  ExigerDroit(&D::ModificationDeCursus);
  VerifierMatieresCursusEtModule(ANumeroCursus, ANumeroModule);
  VerifierLibellesMatieresCursusEtModule(ANumeroCursus, ANumeroModule);
  ANumeroCree = CreerArticle(BaseXiZV()->XiRelationCursusModule(), 0, [&](TypeRelationCursusModule& r) {
    r.NumeroCursus = ANumeroCursus;
    r.NumeroModule = ANumeroModule;
  });
  return nullptr;
}

TRef<IResultat> TServiceCursus::AjouterModules(uint32_t ANumeroCursus, TCardinalDynArray ATableauModules,
                                               TypeOptionOperationTableau AOption) {
  // Each step runs the full checks of AjouterModule, so a module is also compared with those
  // linked by earlier steps. The relation numbers are dropped; the caller gets the grouped result.
  return OperationTableau<TResultatBaseCreationTableauPartielle>(
      BaseXiZV()->XiModule(), ATableauModules, AOption, [&](uint32_t m) {
        uint32_t cree = 0;
        return AjouterModule(ANumeroCursus, m, cree);
      });
}

TRef<IResultat> TServiceCursus::AjouterModulesAuxCursus(TCardinalDynArray ATableauCursus,
                                                        TCardinalDynArray ATableauModules,
                                                        TypeOptionOperationTableau AOption) {
  // Two nested arrays: a step of the outer one covers a curriculum with all its modules, and the
  // same option governs both levels.
  return OperationTableauExceptionsSortantes<TResultatBaseCreationTableauPartielle>(
      Table(), ATableauCursus, AOption, [&](uint32_t c) { return AjouterModules(c, ATableauModules, AOption); });
}

// --- Duplication ---

uint32_t TServiceCursus::ChercherCursusParLibelleEtCode(const Chaine& ALibelle, const Chaine& ACode) const {
  return Table()->NumeroArticleDeLibelleEtCode(ALibelle, ACode);
}

Chaine TServiceCursus::LibelleDeCopie(const TypeCursus& ASource) const {
  TNomCopie noms;
  noms.Initialiser(ASource.Libelle, u"", false, KNombreMaxEssaisCopie, KTailleMaxLibelleCopie, u"");
  const Chaine code = ASource.Code;
  // A label is taken when a curriculum bears it together with the source's code. The same label
  // under another code leaves it free.
  return noms.PremierNomLibre([&](const Chaine& ALibelle) { return ChercherCursusParLibelleEtCode(ALibelle, code) != 0; });
}

// Copies the curriculum in one transaction. The copy is linked to the same modules as the source,
// not to duplicates of them, while its own subjects and its families are duplicated by their
// services. Creation needs the creation right, and each module linked needs the modification right
// too, so a source with modules asks for both.
TRef<IResultat> TServiceCursus::Dupliquer(uint32_t ANoCursusADupliquer, uint32_t& ANumeroCree) {
  return DansTransaction([&]() -> TRef<IResultat> {
    const uint32_t source = ANoCursusADupliquer;
    TypeCursus s{};
    Table()->Get(source, s);
    uint32_t copie = 0;
    // Comes first because the later steps need the new number. The modules are then linked before
    // the curriculum's own subjects are copied, so their checks meet an element that holds none
    // yet.
    Creer(LibelleDeCopie(s), s.Code, copie);
    // The results are not looked at: a refusal raises and rolls all back.
    AjouterModules(copie, BaseXiZV()->XiRelationCursusModule()->NumerosModulesDeCursusNumero(source),
                   OOT_AnnulerSiErreur);
    TListeProxiesServicesInvocables* l = ListeProxies();
    AccederServiceMatiereCursus(l)->DupliquerLesMatieresDeLElementDuGenre(source, GA::ApportCursus, copie);
    AccederServiceFamille(l)->DupliquerPourLElementDuGenre(source, GF_Cursus, copie);
    // Written last: if a step raises, the caller's number keeps its value. DupliquerTableau relies
    // on this, as its 0 then means that no copy was made.
    ANumeroCree = copie;
    return nullptr;
  });
}

TRef<IResultat> TServiceCursus::DupliquerTableau(TCardinalDynArray ATableauCursus, TCardinalDynArray& ACursusCrees,
                                                 TypeOptionOperationTableau AOption) {
  // The set hands the new numbers back in ascending order, which need not be the order of the
  // sources.
  std::set<uint32_t> crees;
  // Emptied before the loop and filled after it, so if the operation raises, the caller finds an
  // empty array and not its old content.
  ACursusCrees.clear();
  TRef<IResultat> r = OperationTableauExceptionsSortantes<TResultatBaseCreationTableauPartielle>(
      Table(), ATableauCursus, AOption, [&](uint32_t c) {
        uint32_t copie = 0;
        TRef<IResultat> resultat = Dupliquer(c, copie);
        if (copie) crees.insert(copie);
        return resultat;
      });
  ACursusCrees.assign(crees.begin(), crees.end());
  return r;
}

// --- Modification ---

TRef<IResultat> TServiceCursus::ModifierLibelle(uint32_t ANumeroCursus, const Chaine& ALibelle) {
  ExigerDroit(&D::ModificationDeCursus);
  // Changes the label in the record and nothing else, so the code and the owner keep their values.
  ModifierArticleSansVerification(Table(), ANumeroCursus, [&](TypeCursus& c) { c.Libelle = ALibelle; });
  return nullptr;
}

TRef<IResultat> TServiceCursus::ModifierCode(uint32_t ANumeroCursus, const Chaine& ACode) {
  ExigerDroit(&D::ModificationDeCursus);
  ModifierArticleSansVerification(Table(), ANumeroCursus, [&](TypeCursus& c) { c.Code = ACode; });
  return nullptr;
}

TRef<IResultat> TServiceCursus::ModifierProprio(uint32_t ANumeroCursus, uint32_t ANoCopieUtilisateur) {
  // The owner of a curriculum is changed under the right of the subjects,
  // as in the product's other programs.
  ExigerDroit(&D::ModificationDeMatiere);
  // The new owner is the number of a user copy, the table declared for this parameter in
  // DefinirProxies.
  ModifierArticle(Table(), ANumeroCursus, [&](TypeCursus& c) { c.Proprietaire = ANoCopieUtilisateur; });
  return nullptr;
}

TRef<IResultat> TServiceCursus::ModifierProprioTableau(const TCardinalDynArray& ATableauCursus,
                                                       uint32_t ANoCopieUtilisateur,
                                                       TypeOptionOperationTableau AOption) {
  return OperationTableauExceptionsSortantes<TResultatBaseModificationTableauPartielle>(
      Table(), ATableauCursus, AOption, [&](uint32_t c) { return ModifierProprio(c, ANoCopieUtilisateur); });
}

// --- Deletion ---

bool TServiceCursus::CursusUtiliseParUneRessource(uint32_t ANumeroCursus) const {
  return BaseXiZV()->XiRessourceCursus()->NombreArticlesDeCursusNumero(ANumeroCursus) > 0;
}

// Deletes a curriculum that no resource and no course uses, along with what hangs on it: its
// subjects, its links to modules and its subfamilies. The checks come before the first removal.
TRef<IResultat> TServiceCursus::Supprimer(uint32_t ANumeroCursus) {
  const uint32_t c = ANumeroCursus;
  return SupprimerArticle(Table(), c, [&] {
    // Tested ahead of the right, so a user without the deletion right who tries a curriculum in
    // use is told that the deletion is impossible, not that the right is missing.
    if (CursusUtiliseParUneRessource(c)) DeclencherResultat<TResultatBaseSuppressionImpossible>();
    ExigerDroit(&D::SuppressionDeCursus);
    TBaseXiZV* b = BaseXiZV();
    if (!b->XiRelationCoursCursus()->NumerosArticlesDeCursusNumero(c).empty())
      DeclencherResultat<TResultatBaseSuppressionImpossible>();
    // The answers are not looked at: a refusal raises and rolls all back.
    TListeProxiesServicesInvocables* l = ListeProxies();
    AccederServiceMatiereCursus(l)->SupprimerApportsDeLElementDuGenre(GA::ApportCursus, c, OOT_AnnulerSiErreur);
    // Goes through EnleverModule, which asks for the modification right. A curriculum with modules
    // thus needs that right as well as the deletion right, while one without modules skips this
    // step.
    EnleverTableauModule(c, b->XiRelationCursusModule()->NumerosModulesDeCursusNumero(c), OOT_AnnulerSiErreur);
    AccederServiceFamille(l)->EnleverSousFamillesAElementDuGenre(GF_Cursus, c, OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceCursus::SupprimerTableau(const TCardinalDynArray& ATableauCursus,
                                                 TypeOptionOperationTableau AOption) {
  // Each curriculum goes through all the checks of Supprimer for itself, the right included.
  return OperationTableauExceptionsSortantes<TResultatBaseSuppressionTableauPartielle>(
      Table(), ATableauCursus, AOption, [&](uint32_t c) { return Supprimer(c); });
}

// --- Removal of modules and subjects ---

TRef<IResultat> TServiceCursus::EnleverModule(uint32_t ANumeroCursus, uint32_t ANumeroModule) {
  // The transaction keeps two changes together: the choices of the resources and the link to the
  // module go both or not at all.
  return DansTransaction([&]() -> TRef<IResultat> {
    TBaseXiZV* b = BaseXiZV();
    // Both numbers are verified before the right is, so a wrong number is reported first.
    TXi::VerifierReference(Table(), ANumeroCursus, false);
    TXi::VerifierReference(b->XiModule(), ANumeroModule, false);
    ExigerDroit(&D::ModificationDeCursus);
    uint32_t relation = 0;
    // The lookup fills relation when it succeeds. A module that is not linked to the curriculum is
    // refused instead of being passed over in silence.
    if (!RelationCursusModuleDeCursusEtModule(ANumeroCursus, ANumeroModule, relation, b))
      DeclencherResultat<TResultatBaseSuppressionImpossible>();
    // The resources of this curriculum forget the contributions of the
    // module's subjects they had chosen; those of other curricula keep them.
    TXiPersonnalisationCursus* personnalisations = b->XiPersonnalisationCursus();
    // Goes from the module's subjects to their contributions, then to the personalisations that
    // chose them. If curricula 3 and 8 share the module and it leaves 3, a personalisation is
    // destroyed when its resource's row names curriculum 3, and kept when it names 8.
    for (uint32_t mc : b->XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(ANumeroModule, GA::ApportModule))
      for (uint32_t apport : b->XiApportCursus()->NumerosArticlesDeMatiereCursusNumero(mc))
        for (uint32_t p : personnalisations->NumerosArticlesDApportCursusNumero(apport)) {
          const auto* perso = personnalisations->GetArticle(p);
          // A number without an article behind it is skipped and does not stop the removal.
          if (!perso) continue;
          const auto* suivi = b->XiRessourceCursus()->GetArticle(perso->FContenu.NoRessourceCursus);
          if (suivi && suivi->FContenu.NumeroCursus == ANumeroCursus) personnalisations->DetruireCS(p);
        }
    b->XiRelationCursusModule()->DetruireCS(relation);
    return nullptr;
  });
}

TRef<IResultat> TServiceCursus::EnleverTableauModule(uint32_t ANumeroCursus, const TCardinalDynArray& ATableauModule,
                                                     TypeOptionOperationTableau AOption) {
  // Nothing to remove gives null whatever the option. Supprimer and Enlever come here with an
  // empty list when there is no module to take away.
  if (ATableauModule.empty()) return nullptr;
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      BaseXiZV()->XiModule(), ATableauModule, AOption, [&](uint32_t m) { return EnleverModule(ANumeroCursus, m); });
}

// Takes subjects and modules out of several curricula in one call. Labels serve to find further
// subjects: every subject bearing a given label joins those named directly.
TRef<IResultat> TServiceCursus::Enlever(const TCardinalDynArray& ATableauCursus, const TCardinalDynArray& ATableauModule,
                                        const TCardinalDynArray& ATableauMatiereCursus,
                                        const TCardinalDynArray& ATableauLibelles, TypeOptionOperationTableau AOption) {
  TXiMatiereCursus* matieres = BaseXiZV()->XiMatiereCursus();
  // A set, so a subject both named directly and reached through its label is handed over once.
  std::set<uint32_t> aSupprimer(ATableauMatiereCursus.begin(), ATableauMatiereCursus.end());
  for (uint32_t l : ATableauLibelles)
    for (uint32_t mc : matieres->NumerosArticlesDeLibelleNumero(l)) aSupprimer.insert(mc);
  const TCardinalDynArray matieresCursus(aSupprimer.begin(), aSupprimer.end());
  // Two results under each curriculum: the first recorded here, the second
  // by the loop.
  TRef<TResultatBaseSuppressionTableauPartielle> tableau(::Creer<TResultatBaseSuppressionTableauPartielle>());
  return BouclerTableauService(
      this, tableau.get(), Table(), ATableauCursus, AOption,
      [&](uint32_t c) {
        // Recorded under the curriculum's number, like the module result that the step returns, so
        // a failure in either part points to the same curriculum.
        tableau->GererResultat(AccederServiceMatiereCursus(ListeProxies())->SupprimerTableau(matieresCursus, AOption),
                               c, AOption);
        return EnleverTableauModule(c, ATableauModule, AOption);
      },
      false, false);
}
