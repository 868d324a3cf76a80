/*
 * Answers questions about curricula by walking from articles to related articles on every call;
 * nothing is cached here. Most methods start from the private helpers MatieresCursusDe and
 * ModulesDe, which give an element's curriculum subjects and a curriculum's modules, then sum,
 * collect or test what these hold. A curriculum is covered in two parts, its own subjects under
 * ApportCursus and those of its modules under ApportModule, so a query that leaves out one part
 * answers for that part only. Numbers that may point nowhere go through GetArticle and a null
 * test, while GetArticleEx is dereferenced at once and needs an article that exists.
 */
#include "rules/requetes/Requetes_Cursus.h"

#include <algorithm>

#include "platform/text/Text.h"

namespace {
using GA = TypeGenreApport;
}  // namespace

// Adds the raw amounts of the contributions, of whatever type of teaching. The factor 36 of
// DureeMatiereDeTypeDansCursusDeRessource is not applied, so the two results are not in the same
// unit and must not be added or compared.
int32_t TRequetesCursus::DureeTotaleMatiereCursus(uint32_t ANumeroMatiereCursus) const {
  int32_t total = 0;
  for (uint32_t n : FXiApportCursus->NumerosArticlesDeMatiereCursusNumero(ANumeroMatiereCursus))
    if (const auto* a = FXiApportCursus->GetArticle(n)) total += a->FContenu.QuotiteMatiere;
  return total;
}

// Only articles of genre ApportModule are asked for: a curriculum may bear the same number as the
// module, and the genre keeps its subjects out of the sum.
int32_t TRequetesCursus::DureeTotaleModule(uint32_t ANumeroModule) const {
  int32_t total = 0;
  for (uint32_t mc : MatieresCursusDe(ANumeroModule, GA::ApportModule)) total += DureeTotaleMatiereCursus(mc);
  return total;
}

// The two loops do not overlap, as an article has a single genre. With a module worth 7 and an own
// subject worth 5 the total is 12.
int32_t TRequetesCursus::DureeTotaleCursus(uint32_t ANumeroCursus) const {
  int32_t total = 0;
  for (uint32_t module : ModulesDe(ANumeroCursus)) total += DureeTotaleModule(module);
  for (uint32_t mc : MatieresCursusDe(ANumeroCursus, GA::ApportCursus)) total += DureeTotaleMatiereCursus(mc);
  return total;
}

int32_t TRequetesCursus::DureeMatiereDeTypeDansCursusDeRessource(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                                                 uint32_t ANumeroType) const {
  // The set holds only contributions that exist, which is what allows GetArticleEx without a test.
  for (uint32_t n : NumerosApportsCursusDeRessource(ANumeroRessource)) {
    const TypeApportCursus& apport = FXiApportCursus->GetArticleEx(n)->FContenu;
    // The first match ends the search, so a second contribution of the same type and subject adds
    // nothing. An amount of 5 gives 36 * 5 = 180.
    if (apport.NumeroType == ANumeroType &&
        FXiMatiereCursus->NumeroMatiereDeMatiereCursusNumero(apport.NumeroMatiereCursus) == ANumeroMatiere)
      return 36 * apport.QuotiteMatiere;
  }
  return 0;
}

// Goes from the resource to the curricula it follows, then to the personalisations of each, then
// to the contribution each one names. A personalisation whose contribution has gone is dropped
// here, and callers rely on that.
EnsembleCardinal TRequetesCursus::NumerosApportsCursusDeRessource(uint32_t ANumeroRessource) const {
  EnsembleCardinal apports;
  for (uint32_t rc : FXiRessourceCursus->NumerosArticlesDeRessourceNumero(ANumeroRessource))
    for (uint32_t p : FXiPersonnalisationCursus->NumerosArticlesDeRessourceCursusNumero(rc))
      if (const auto* a = FXiPersonnalisationCursus->GetArticle(p))
        if (FXiApportCursus->Existe(a->FContenu.NoApportCursus)) apports.Ajouter(a->FContenu.NoApportCursus);
  return apports;
}

EnsembleCardinal TRequetesCursus::NumerosMatieresDesCursusDeLaRessource(uint32_t ANumeroRessource) const {
  EnsembleCardinal matieres;
  // These contributions exist, so the 0 that stands for a missing contribution does not enter the
  // set by this path.
  for (uint32_t apport : NumerosApportsCursusDeRessource(ANumeroRessource))
    matieres.Ajouter(NumeroMatiereDeLApportCursus(apport));
  return matieres;
}

uint32_t TRequetesCursus::NumeroMatiereDeLApportCursus(uint32_t ANumeroApportCursus) const {
  const auto* a = FXiApportCursus->GetArticle(ANumeroApportCursus);
  return a ? FXiMatiereCursus->NumeroMatiereDeMatiereCursusNumero(a->FContenu.NumeroMatiereCursus) : 0;
}

// Gives the numbers of curriculum-subject articles, not of subjects: a subject taught both in the
// curriculum and in one of its modules appears under two numbers. An unknown resource-curriculum
// article gives an empty set.
EnsembleCardinal TRequetesCursus::NumerosMatiereCursusDeRessourceCursus(uint32_t ANumeroRessourceCursus) const {
  EnsembleCardinal matieresCursus;
  const auto* rc = FXiRessourceCursus->GetArticle(ANumeroRessourceCursus);
  if (!rc) return matieresCursus;
  const uint32_t cursus = rc->FContenu.NumeroCursus;
  matieresCursus.AjouterTableau(MatieresCursusDe(cursus, GA::ApportCursus));
  for (uint32_t module : ModulesDe(cursus)) matieresCursus.AjouterTableau(MatieresCursusDe(module, GA::ApportModule));
  return matieresCursus;
}

EnsembleCardinal TRequetesCursus::NumerosMatieresDeLElementDuGenre(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                                   bool AAvecHorsModules) const {
  // The modules to read are gathered first, either the element itself or the modules of the
  // curriculum, so that one loop at the end serves both genres. For a module the flag has no
  // effect.
  EnsembleCardinal matieres, modules;
  if (AGenre == GA::ApportModule) modules.Ajouter(ANumeroElement);
  if (AGenre == GA::ApportCursus) {
    if (AAvecHorsModules) modules.AjouterTableau(ModulesDe(ANumeroElement));
    // The curriculum's own subjects are taken whatever the flag says; the flag only decides
    // whether modules are added.
    for (uint32_t mc : MatieresCursusDe(ANumeroElement, GA::ApportCursus))
      matieres.Ajouter(FXiMatiereCursus->GetArticleEx(mc)->FContenu.NumeroMatiere);
  }
  for (uint32_t module : modules)
    for (uint32_t mc : MatieresCursusDe(module, GA::ApportModule))
      matieres.Ajouter(FXiMatiereCursus->GetArticleEx(mc)->FContenu.NumeroMatiere);
  return matieres;
}

EnsembleCardinal TRequetesCursus::NumerosMatieresObligatoiresDeLElementDuGenre(uint32_t ANumeroElement,
                                                                               TypeGenreApport AGenre,
                                                                               bool AAvecHorsModules) const {
  EnsembleCardinal obligatoires;
  // The set gives subject numbers, which no longer tell the nature. Each subject is therefore
  // looked up again under the same genre and element, and one for which no article is found is
  // left out.
  for (uint32_t matiere : NumerosMatieresDeLElementDuGenre(ANumeroElement, AGenre, AAvecHorsModules)) {
    const auto* mc = FXiMatiereCursus->GetArticle(
        FXiMatiereCursus->NumeroArticleDeGenreElementEtMatiere(AGenre, ANumeroElement, matiere));
    if (mc && mc->FContenu.Nature == NA_Obligatoire) obligatoires.Ajouter(matiere);
  }
  return obligatoires;
}

EnsembleCardinal TRequetesCursus::NoMatieresDeLElementDuGenreDeNatureEtLibelle(uint32_t ANumeroElement,
                                                                               TypeGenreApport AGenre,
                                                                               TypeNatureApport ANature,
                                                                               const Chaine& ALibelle,
                                                                               bool AUniquementHorsModules) const {
  EnsembleCardinal matieres, modules;
  // The filter is shared by the curriculum's own subjects and those of modules, so both are judged
  // by the same rule. It records the subject number, not that of the article it was given.
  auto retenir = [&](uint32_t AMatiereCursus) {
    const TypeMatiereCursus& mc = FXiMatiereCursus->GetArticleEx(AMatiereCursus)->FContenu;
    if (mc.Nature != ANature) return;
    // ALibelle counts only for elective subjects; for another nature it is ignored. The comparison
    // respects case, unlike NumeroLibelleMatiereAuChoixDeNomPourLElementDuGenre, and an elective
    // subject whose label article is missing is rejected.
    if (ANature == NA_AuChoix) {
      const auto* libelle = FXiLibelleMatiereCursus->GetArticle(mc.NumeroLibelle);
      if (!libelle || !(libelle->FContenu.Libelle == ALibelle)) return;
    }
    matieres.Ajouter(mc.NumeroMatiere);
  };
  if (AGenre == GA::ApportModule) modules.Ajouter(ANumeroElement);
  if (AGenre == GA::ApportCursus) {
    if (!AUniquementHorsModules) modules.AjouterTableau(ModulesDe(ANumeroElement));
    for (uint32_t mc : MatieresCursusDe(ANumeroElement, GA::ApportCursus)) retenir(mc);
  }
  for (uint32_t module : modules)
    for (uint32_t mc : MatieresCursusDe(module, GA::ApportModule)) retenir(mc);
  return matieres;
}

EnsembleCardinal TRequetesCursus::MatieresCommunesAuxElementsDuGenre(const TCardinalDynArray& ANumerosElements,
                                                                     TypeGenreApport AGenre) const {
  EnsembleCardinal communes;
  if (ANumerosElements.empty()) return communes;
  // The first element seeds the result, since intersecting with an empty set would leave it empty.
  // Subjects {1, 2, 3} then {2, 3, 5} leave {2, 3}. The flag is true, so a curriculum counts with
  // the subjects of its modules.
  communes = NumerosMatieresDeLElementDuGenre(ANumerosElements.front(), AGenre, true);
  for (size_t i = 1; i < ANumerosElements.size(); ++i)
    communes.Intersection(NumerosMatieresDeLElementDuGenre(ANumerosElements[i], AGenre, true));
  return communes;
}

EnsembleCardinal TRequetesCursus::ModulesCommunsAuxCursus(const TCardinalDynArray& ANumerosCursus) const {
  EnsembleCardinal communs;
  if (ANumerosCursus.empty()) return communs;
  communs.AjouterTableau(ModulesDe(ANumerosCursus.front()));
  for (size_t i = 1; i < ANumerosCursus.size(); ++i) {
    // Intersection is given a set, while ModulesDe returns an array, hence the conversion at each
    // turn.
    EnsembleCardinal autres;
    autres.AjouterTableau(ModulesDe(ANumerosCursus[i]));
    communs.Intersection(autres);
  }
  return communs;
}

// Reads only the articles attached directly to the element: for a curriculum, the electives of its
// modules are not searched.
uint32_t TRequetesCursus::NumeroLibelleMatiereAuChoixDeNomPourLElementDuGenre(uint32_t ANumeroElement,
                                                                              TypeGenreApport AGenre,
                                                                              const Chaine& ALibelle) const {
  for (uint32_t n : MatieresCursusDe(ANumeroElement, AGenre)) {
    const TypeMatiereCursus& mc = FXiMatiereCursus->GetArticleEx(n)->FContenu;
    if (mc.Nature != NA_AuChoix) continue;
    const auto* libelle = FXiLibelleMatiereCursus->GetArticle(mc.NumeroLibelle);
    // Both texts are put in upper case, so "anglais" finds "Anglais". A subject whose label
    // article is missing is passed over and the search goes on.
    if (libelle && plat::ToUpper(libelle->FContenu.Libelle.EnChaine()) == plat::ToUpper(ALibelle))
      return mc.NumeroLibelle;
  }
  return 0;
}

uint32_t TRequetesCursus::NumeroElementDeLibelleMatiereCursus(uint32_t ALibelle) const {
  const TCardinalDynArray porteurs = FXiMatiereCursus->NumerosArticlesDeLibelleNumero(ALibelle);
  return porteurs.empty() ? 0 : FXiMatiereCursus->GetArticleEx(porteurs.front())->FContenu.NumeroElement;
}

// ApportModule is also the answer for a label that nothing carries. A caller who must tell the two
// apart can use NumeroElementDeLibelleMatiereCursus, which gives 0 in that case.
TypeGenreApport TRequetesCursus::GenreApportDeLibelleMatiereCursus(uint32_t ALibelle) const {
  const TCardinalDynArray porteurs = FXiMatiereCursus->NumerosArticlesDeLibelleNumero(ALibelle);
  return porteurs.empty() ? GA::ApportModule : FXiMatiereCursus->GetArticleEx(porteurs.front())->FContenu.GenreApport;
}

// Stops at the first element that lacks the subject. An empty list gives true, so a caller for
// whom "no element" means "no" must test that beforehand.
bool TRequetesCursus::LaMatiereEstDansTousLesElementsDuGenre(uint32_t ANumeroMatiere, TypeGenreApport AGenreApport,
                                                             TypeNatureApport ANature, const Chaine& ALibelle,
                                                             const TCardinalDynArray& AListeElements,
                                                             bool AUniquementHorsModules) const {
  for (uint32_t e : AListeElements)
    if (!NoMatieresDeLElementDuGenreDeNatureEtLibelle(e, AGenreApport, ANature, ALibelle, AUniquementHorsModules)
             .Contient(ANumeroMatiere))
      return false;
  return true;
}

// As with subjects, an empty list of curricula gives true.
bool TRequetesCursus::LeModuleEstDansTousLesCursus(uint32_t ANumeroModule, const TCardinalDynArray& AListeCursus) const {
  for (uint32_t cursus : AListeCursus) {
    const TCardinalDynArray modules = ModulesDe(cursus);
    if (std::find(modules.begin(), modules.end(), ANumeroModule) == modules.end()) return false;
  }
  return true;
}

bool TRequetesCursus::LaMatiereCursusEstDansLeCursus(uint32_t ANumeroCursus, uint32_t ANumeroMatiereCursus) const {
  const auto* mc = FXiMatiereCursus->GetArticle(ANumeroMatiereCursus);
  if (!mc) return false;
  // NumeroElement is a curriculum number or a module number depending on the genre, so the genre
  // is tested before comparing. Without it, module 3 would be taken for curriculum 3.
  if (mc->FContenu.GenreApport == GA::ApportCursus) return mc->FContenu.NumeroElement == ANumeroCursus;
  const TCardinalDynArray modules = ModulesDe(ANumeroCursus);
  return std::find(modules.begin(), modules.end(), mc->FContenu.NumeroElement) != modules.end();
}

EnsembleCardinal TRequetesCursus::LibellesDuTexte(const Chaine& ALibelle) const {
  // The label index compares without regard to case: the exact text is
  // checked on each label it gives.
  EnsembleCardinal libelles;
  for (uint32_t n : FXiLibelleMatiereCursus->NumerosArticlesDeLibelle(ALibelle))
    if (FXiLibelleMatiereCursus->GetArticleEx(n)->FContenu.Libelle == ALibelle) libelles.Ajouter(n);
  return libelles;
}

bool TRequetesCursus::PorteUnLibelle(const TCardinalDynArray& AMatieresCursus, const EnsembleCardinal& ALibelles) const {
  for (uint32_t n : AMatieresCursus) {
    const auto* mc = FXiMatiereCursus->GetArticle(n);
    // A NumeroLibelle of 0 means no label and must not match, whatever the set holds. Numbers
    // without an article are skipped.
    if (mc && mc->FContenu.NumeroLibelle != 0 && ALibelles.Contient(mc->FContenu.NumeroLibelle)) return true;
  }
  return false;
}

bool TRequetesCursus::LeLibelleMatCursusEstDansTsLesElements(const Chaine& ALibelle,
                                                            const TCardinalDynArray& AListeElements,
                                                            TypeGenreApport AGenre, bool AUniquementHorsModules) const {
  // No early exit when the text has no label: the loop then gives false at the first element, but
  // an empty list of elements must still give true.
  const EnsembleCardinal libelles = LibellesDuTexte(ALibelle);
  for (uint32_t e : AListeElements) {
    // A copy that can grow, as the subjects of the modules are appended to it. The label may thus
    // be carried by the curriculum itself or by one of its modules.
    TCardinalDynArray matieresCursus = MatieresCursusDe(e, AGenre);
    if (AGenre == GA::ApportCursus && !AUniquementHorsModules)
      for (uint32_t module : ModulesDe(e)) {
        const TCardinalDynArray duModule = MatieresCursusDe(module, GA::ApportModule);
        matieresCursus.insert(matieresCursus.end(), duModule.begin(), duModule.end());
      }
    if (!PorteUnLibelle(matieresCursus, libelles)) return false;
  }
  return true;
}

// One curriculum is enough here, unlike the "TousLes" tests, and an empty table gives false. Own
// subjects of all the curricula are tried before a module is read; the order changes the work
// done, not the answer.
bool TRequetesCursus::VerificationMatiereExisteDansLesCursus(uint32_t ANumeroMatiere,
                                                             const TCardinalDynArray& ATableauCursus) const {
  for (uint32_t cursus : ATableauCursus) {
    const TCardinalDynArray propres = MatieresCursusDe(cursus, GA::ApportCursus);
    // An empty list is settled here and is not handed to IlYAUneMatiereCursusDeMatiere.
    if (!propres.empty() && FXiMatiereCursus->IlYAUneMatiereCursusDeMatiere(propres, ANumeroMatiere)) return true;
  }
  for (uint32_t cursus : ATableauCursus)
    for (uint32_t module : ModulesDe(cursus)) {
      const TCardinalDynArray duModule = MatieresCursusDe(module, GA::ApportModule);
      if (!duModule.empty() && FXiMatiereCursus->IlYAUneMatiereCursusDeMatiere(duModule, ANumeroMatiere)) return true;
    }
  return false;
}

bool TRequetesCursus::VerificationLibelleExisteDansLesCursus(const Chaine& ALibelle,
                                                             const TCardinalDynArray& ATableauCursus) const {
  const EnsembleCardinal libelles = LibellesDuTexte(ALibelle);
  // Without a label of that exact text no subject can carry one, so the walks over curricula and
  // modules are spared.
  if (libelles.Count() == 0) return false;
  for (uint32_t cursus : ATableauCursus)
    if (PorteUnLibelle(MatieresCursusDe(cursus, GA::ApportCursus), libelles)) return true;
  for (uint32_t cursus : ATableauCursus)
    for (uint32_t module : ModulesDe(cursus))
      if (PorteUnLibelle(MatieresCursusDe(module, GA::ApportModule), libelles)) return true;
  return false;
}

// PorteUnLibelle looks at the label alone, not at the nature of the subject.
bool TRequetesCursus::VerificationLibelleExisteDansLeModule(const Chaine& ALibelle, uint32_t ANumeroModule) const {
  const EnsembleCardinal libelles = LibellesDuTexte(ALibelle);
  if (libelles.Count() == 0) return false;
  return PorteUnLibelle(MatieresCursusDe(ANumeroModule, GA::ApportModule), libelles);
}
