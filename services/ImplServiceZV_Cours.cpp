/*
 * Publishes the operations of the course service to peers and holds rules they share. Two tables
 * drive the first part: one says which user operation a method opens, the other which parameters
 * carry article numbers and of which table. The shared rules check rights and locked weeks, read
 * articles, and run a step over an array of courses with one transaction per course. The last part
 * carries a change of a course's weeks into one relation; it works on the current course and the
 * current relation, so both cursors must be placed before the call.
 */
#include "services/ImplServiceZV_Cours.h"

#include <array>
#include <iterator>

#include "foundation/object/TypeInfo.h"
#include "rules/SupCours.h"
#include "rules/SupEdite.h"
#include "rules/SupFicheCours.h"
#include "rules/SupParenteCours.h"
#include "rules/SupRelationRessources.h"
#include "rules/requetes/Requetes_Cours.h"
#include "users/droits/DroitsFonctionnels.h"

// Read by OuvrirOperation, which compares whole names, so a name must be spelled exactly as the
// caller passes it. Several methods may share one operation: AjouterRessourceNumero and
// AjouterGroupeDeSalles both open To_CoursAjoutRessource. A method without a row, such as
// AffecterCursus, opens none.
const std::vector<TypeOperationUtilisateurCours> KOperationsUtilisateurCours = {
    {u"Creer", TO_CoursCreation},
    {u"DupliquerTableau", TO_CoursDuplication},
    {u"ModifierCursus", TO_CoursCursusAssocies},
    {u"AjouterRessourceNumero", To_CoursAjoutRessource},
    {u"AjouterGroupeDeSalles", To_CoursAjoutRessource},
    {u"SoustraireRessourceNumero", TO_CoursRetraitRessources},
    {u"ModifierEffectifTableau", TO_CoursEffectif},
    {u"ModifierStatusExportSolvarinTableau", TO_CoursStatusExportSolvarin},
    {u"ModifierRegroupementDuTableau", TO_CoursNoGroupe},
    {u"ModifierRespecterPausesTableau", TO_CoursRespecterPauses},
    {u"AjouterUneDisponibilite", TO_CoursIndispoSaisie},
    {u"AjouterUneDisponibiliteDuTableau", TO_CoursIndispoSaisie},
    {u"EnleverUneDisponibilite", TO_CoursIndispoSaisie},
    {u"EnleverUneDisponibiliteDuTableau", TO_CoursIndispoSaisie},
    {u"SupprimerTableau", TO_CoursSuppression},
    {u"CompacterTableau", TO_CoursCompactage},
    {u"Fractionner", TO_CoursFractionnement},
    {u"ModifierProprietesPlacementTableau", TO_CoursStatutPlace},
    {u"ModifierMobiliteTableau", TO_CoursStatutPlace},
    {u"ModifierDomainesTableau", TO_CoursPeriode},
    {u"CreerRelationCours", TO_CoursPeriode},
    {u"ModifierRelationCours", TO_CoursPeriode},
    {u"SupprimerRelationCours", TO_CoursPeriode},
    {u"SupprimerRelationCoursCoursEtRessource", TO_CoursPeriode},
    {u"ModifierDomaineRessourceNumeroTableau", TO_CoursPeriodeRessource},
    {u"RegrouperCoursSimpleDansCoursPere", TO_CoursCreation},
    {u"ModifierPonderationTableau", TO_CoursPonderation},
    {u"ModifierPonderationT2Tableau", TO_CoursPonderationT2},
    {u"ModifierTypologieTableau", TO_CoursTypologie},
    {u"ModifierSiteTableau", TO_CoursSite},
    {u"ModifierMemoTableau", TO_CoursMemo},
    {u"ModifierMatiereTableauPere", TO_CoursMatiere},
    {u"ModifierMatiere", TO_CoursMatiere},
    {u"ModifierDureeTableau", TO_CoursDuree},
    {u"ModifierAppelOblig", TO_CoursAppelOblig},
    {u"ModifierProtection", TO_CoursDroitsAcces},
    {u"CreerProtection", TO_CoursDroitsAcces},
    {u"SupprimerProtectionNumero", TO_CoursDroitsAcces},
    {u"SupprimerProtections", TO_CoursDroitsAcces},
    {u"ModifierPlaceSurDomaine", TO_CoursPlacement},
    {u"DepositionnerTableau", TO_CoursDepositionnement},
    {u"RendreNonPlacableTableau", TO_CoursRenduNonPlacable},
    {u"RendrePlacableTableau", TO_CoursRenduPlacable},
    {u"VerrouillerTableau", TO_CoursVerrouillage},
    {u"DeverrouillerTableau", TO_CoursDeverrouillage},
};

namespace {

// The tables whose numbers the operations carry.
enum class TypeTableNumeros : uint8_t {
  // The value of an unused slot in a row of the proxy table.
  Aucune,
  Cours,
  Ressource,
  Matiere,
  Ponderation,
  Cursus,
  ModeleCours,
  TypologieCours,
  Site,
  CopieUtilisateur,
  ProtectionCours,
  RelationCours,
  RegroupementCours,
};

// Turns the constant of a row into the table of the given base. The rows are built at compile time
// and cannot hold the pointers themselves, as these exist only once there is a base. A new
// enumerator needs its case here, or its parameters are declared with a null table.
TXiClientServeur_* TableDesNumeros(TBaseXiZV* ABase, TypeTableNumeros ATable) {
  switch (ATable) {
    case TypeTableNumeros::Aucune:
      return nullptr;
    case TypeTableNumeros::Cours:
      return ABase->XiCours();
    case TypeTableNumeros::Ressource:
      return ABase->XiRessource();
    case TypeTableNumeros::Matiere:
      return ABase->XiMatiere();
    case TypeTableNumeros::Ponderation:
      return ABase->XiPonderation();
    case TypeTableNumeros::Cursus:
      return ABase->XiCursus();
    case TypeTableNumeros::ModeleCours:
      return ABase->XiModeleCours();
    case TypeTableNumeros::TypologieCours:
      return ABase->XiTypologieCours();
    case TypeTableNumeros::Site:
      return ABase->XiSite();
    case TypeTableNumeros::CopieUtilisateur:
      return ABase->XiCopieUtilisateur();
    case TypeTableNumeros::ProtectionCours:
      return ABase->XiProtectionCours();
    case TypeTableNumeros::RelationCours:
      return ABase->XiRelationCours();
    case TypeTableNumeros::RegroupementCours:
      return ABase->XiRegroupementCours();
  }
  return nullptr;
}

// One operation of the interface: the parameters that carry numbers, each
// with its table ("X.Elements": every element of the array X).
struct TypeNumeroParametre {
  // Null marks an unused slot, which DefinirProxies skips.
  const char16_t* Chemin = nullptr;
  TypeTableNumeros Table = TypeTableNumeros::Aucune;
};
// A row has room for four parameters, and RemplacerRessourcesPourTableau uses all four. A shorter
// row leaves the remaining slots at their defaults, with a null path. An operation with a fifth
// number needs a larger array.
struct TypeLigneProxyCours {
  const char16_t* Methode;
  std::array<TypeNumeroParametre, 4> Numeros;
};

using T = TypeTableNumeros;
// Parameters that come back in many rows, written once so that the path and its table stay
// together.
constexpr TypeNumeroParametre KTableauCours{u"ATableauCours.Elements", T::Cours};
constexpr TypeNumeroParametre KTableauCoursDest{u"ATableauCoursDest.Elements", T::Cours};
constexpr TypeNumeroParametre KNumeroCours{u"ANumeroCours", T::Cours};

// Every operation, in the interface's order.
constexpr TypeLigneProxyCours KProxyCours[] = {
    {u"Creer", {{{u"ANumeroMatiere", T::Matiere}, {u"AListeRessource.Elements", T::Ressource},
                 {u"ANumeroCree", T::Cours}}}},
    {u"DupliquerTableau", {{KTableauCours, {u"ATableauCoursDupliques.Elements", T::Cours}}}},
    {u"AffecterCursus", {{KNumeroCours, {u"ANumeroCursus", T::Cursus}}}},
    {u"AppliquerModeleCours", {{KNumeroCours, {u"ANumeroModeleCours", T::ModeleCours}}}},
    {u"ModifierCursus", {{KNumeroCours, {u"ACursusAjoutes.Elements", T::Cursus},
                          {u"ACursusEnleves.Elements", T::Cursus}}}},
    {u"ModifierCursusTableau", {{KTableauCours, {u"ACursusAjoutes.Elements", T::Cursus},
                                 {u"ACursusEnleves.Elements", T::Cursus}}}},
    {u"ModifierPonderationTableau", {{KTableauCours, {u"ANumeroPonderation", T::Ponderation}, KTableauCoursDest}}},
    {u"ModifierPonderationT2Tableau", {{KTableauCours, {u"ANumeroPonderation", T::Ponderation}, KTableauCoursDest}}},
    {u"ModifierTypologieTableau", {{KTableauCours, {u"ANumeroTypologie", T::TypologieCours}, KTableauCoursDest}}},
    {u"ModifierSiteTableau", {{KTableauCours, {u"ANumeroSite", T::Site}, KTableauCoursDest}}},
    {u"ModifierProtection", {{KNumeroCours, {u"ANoCopieUtilisateur", T::CopieUtilisateur}}}},
    {u"CreerProtection", {{KNumeroCours}}},  // and ANumeroAdministre by genre
    {u"SupprimerProtectionNumero", {{{u"ANumeroProtectionCours", T::ProtectionCours}}}},
    {u"SupprimerProtections", {{KNumeroCours}}},
    {u"ModifierMemoTableau", {{KTableauCours, KTableauCoursDest}}},
    {u"ModifierMatiereTableauPere", {{KTableauCours, {u"ANumeroMatiere", T::Matiere}}}},
    {u"ModifierMatiere", {{KNumeroCours, {u"ANumeroMatiere", T::Matiere}, {u"ANumeroCoursDest", T::Cours}}}},
    // The parameter is spelled ATableauCOursDest; paths ignore case.
    {u"ModifierDureeTableau", {{KTableauCours, KTableauCoursDest}}},
    {u"ModifierPlaceSurDomaine", {{KNumeroCours, {u"ANumeroCoursDest", T::Cours}}}},
    {u"DepositionnerTableau", {{KTableauCours, KTableauCoursDest}}},
    {u"RendreNonPlacableTableau", {{KTableauCours, KTableauCoursDest}}},
    {u"RendrePlacableTableau", {{KTableauCours, KTableauCoursDest}}},
    {u"VerrouillerTableau", {{KTableauCours}}},
    {u"DeverrouillerTableau", {{KTableauCours}}},
    {u"RemplacerRessourcesPourTableau", {{{u"ATableauCoursSource.Elements", T::Cours}, KTableauCoursDest,
                                          {u"ANumeroAncienneRessource", T::Ressource},
                                          {u"ATableauNouvellesRessources.Elements", T::Ressource}}}},
    {u"AjouterRessourceNumero", {{KNumeroCours, {u"ANumeroRessource", T::Ressource}}}},
    {u"SoustraireRessourceNumero", {{KNumeroCours, {u"ANumeroRessource", T::Ressource},
                                     {u"ANumeroRelationCours", T::RelationCours}}}},
    {u"ModifierEffectifTableau", {{KTableauCours}}},
    {u"ModifierStatusExportSolvarinTableau", {{KTableauCours}}},
    {u"ModifierRegroupementDuTableau", {{KTableauCours, {u"ANumeroRegroupementCours", T::RegroupementCours}}}},
    {u"ModifierRespecterPausesTableau", {{KTableauCours}}},
    {u"AjouterUneDisponibilite", {{KNumeroCours}}},
    {u"AjouterUneDisponibiliteDuTableau", {{KTableauCours}}},
    {u"AjouterDisponibilite", {{KNumeroCours}}},
    {u"EnleverUneDisponibilite", {{KNumeroCours}}},
    {u"EnleverUneDisponibiliteDuTableau", {{KTableauCours}}},
    {u"EnleverDisponibilite", {{KNumeroCours}}},
    {u"SupprimerDisponibilitesDuGenre", {{KNumeroCours}}},
    {u"SupprimerTableau", {{KTableauCours}}},
    {u"MAJRelationsCoursPourPereNumero", {{KNumeroCours}}},
    {u"CompacterTableau", {{KTableauCours, KTableauCoursDest}}},
    {u"Fractionner", {{KNumeroCours, {u"ANoCoursDansFraction", T::Cours}, {u"ANoCoursHorsFraction", T::Cours}}}},
    {u"AjouterGroupeDeSalles", {{{u"ANumero", T::Cours}, {u"ANumeroGroupeDeSalles", T::Ressource}}}},
    {u"ModifierProprietesPlacementTableau", {{KTableauCours}}},
    {u"ModifierMobiliteTableau", {{KTableauCours}}},
    {u"ModifierDomainesTableau", {{KTableauCours, KTableauCoursDest}}},
    {u"ModifierDomaineRessourceNumeroTableau", {{{u"ANumeroRessource", T::Ressource}, KTableauCours}}},
    {u"CreerRelationCours", {{KNumeroCours, {u"ANumeroRessource", T::Ressource},
                              {u"ANumeroCree", T::RelationCours}}}},
    {u"ModifierRelationCours", {{{u"ANumeroRelationCours", T::RelationCours}}}},
    {u"SupprimerRelationCours", {{{u"ANumeroRelationCours", T::RelationCours}}}},
    {u"SupprimerRelationCoursCoursEtRessource", {{KNumeroCours, {u"ANumeroRessource", T::Ressource}}}},
    {u"RegrouperCoursSimpleDansCoursPere", {{KTableauCours, {u"ANumeroCree", T::Cours}}}},
    {u"ModifierAppelOblig", {{KNumeroCours}}},
    {u"ModifierAppelObligTableau", {{KTableauCours}}},
};
// Stops the build when an operation is added to the interface without its row. It compares only
// the counts: a misspelled method or a wrong table is not noticed here.
static_assert(std::size(KProxyCours) == IServiceCours::KNombreMethodes, "one row per operation");

}  // namespace

// --- Proxy ---

void TServiceCours::DefinirProxies() {
  // Flattens the rows into one declaration per used slot: the row of Creer gives three, for the
  // subject, the resources and the created course. The parameters that need more than a fixed
  // table are added by hand after the loop, and the whole list is then handed over in one call.
  TBaseXiZV* b = BaseXiZV();
  std::vector<TDeclarationParametreService> d;
  for (const TypeLigneProxyCours& ligne : KProxyCours)
    for (const TypeNumeroParametre& p : ligne.Numeros)
      if (p.Chemin) d.push_back(Numeros(ligne.Methode, p.Chemin, TableDesNumeros(b, p.Table)));
  // The protected person is a group copy or a user copy, as the genre says.
  d.push_back(NumeroEtGenre(u"CreerProtection", u"ANumeroAdministre", u"AGenreAdministre",
                            b->InfoParGenre()->TablesDeGenre(TypeInfo<TypeGenreAdministre>())));
  // A peer never turns these checks off.
  d.push_back(ArgumentImpose<bool>(u"CreerRelationCours", u"ATesterSiRessourceProtegee", [] { return true; }));
  // Whatever value arrives for this argument, the operation runs with false; in the same way the
  // declaration above imposes true.
  d.push_back(ArgumentImpose<bool>(u"SupprimerTableau", u"AForcerLesDroits", [] { return false; }));
  DeclarerProxyService<IServiceCours>(d);
}

// --- Shared rules ---

TRef<INotifieurDebutFinOperationCours> TServiceCours::OuvrirOperation(const char16_t* AMethode) {
  // The view makes the comparison below one of text and not of pointers. The search goes from the
  // top and stops at the first match. A method without a row gives null, so a caller must accept
  // that no operation was opened.
  const std::u16string_view nom(AMethode);
  for (const TypeOperationUtilisateurCours& o : KOperationsUtilisateurCours)
    if (nom == o.Methode) return TOperationUtilisateur::SetOperation(o.Operation, Cours());
  return nullptr;
}

TRef<IResultat> TServiceCours::OperationTableauCours(const TCardinalDynArray& ATableauCours,
                                                     TypeOptionOperationTableau AOption,
                                                     const std::function<TRef<IResultat>(uint32_t, uint32_t&)>& AEtape) {
  // Runs AEtape on each course and gathers the outcomes in one result. Each course has its own
  // call to DansTransaction, so the failure of one step does not by itself undo the courses done
  // before; AOption is passed on wherever an outcome is recorded.
  TRef<TResultatBaseModificationTableauPartielle> tableau(::Creer<TResultatBaseModificationTableauPartielle>());
  tableau->SetTableXi(Cours());
  const TCardinalDynArray numeros = ATableauCours;  // a step may change the caller's array
  for (uint32_t n : numeros) {
    // The number under which the outcome is recorded. It starts as the course itself, and the step
    // may replace it through its second parameter, to report another article than the one it was
    // given.
    uint32_t rapporte = n;
    try {
      TRef<IResultat> r = DansTransaction([&] { return AEtape(n, rapporte); });
      tableau->GererResultat(r, rapporte, AOption);
    } catch (Exception& e) {
      // The partial result decides with the option whether it absorbs the failure. When it does
      // not, the exception goes on to the caller, and neither the remaining courses nor the final
      // result are reached.
      if (!tableau->GererException(e, rapporte, AOption)) throw;
    }
  }
  TRef<IResultat> resultat;
  // Fills the result to return from what was gathered; it can still be null after this call.
  tableau->Renseigner(resultat, AOption);
  return resultat;
}

void TServiceCours::ExigerDroitModificationCours() {
  // Raises and returns nothing, so the code after a call runs only with the right.
  if (!DroitModificationDeCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
}

void TServiceCours::VerifierModificationCours(const TypeCours& ACours) {
  // The right is checked first, so a user without it gets that result even when the weeks are
  // locked too.
  ExigerDroitModificationCours();
  // Refuses only when no potential week is left outside the locked ones. With potential weeks 10
  // and 11, locking 10 leaves 11 and the change is allowed; locking both leaves nothing and
  // raises. A course without any potential week is refused as well.
  if ((ACours.DomainePotentiel - SemainesVerrouillees()).EstVide())
    DeclencherResultat<TResultatBaseModificationHorsDomaine>();
}

// --- Reading ---

const TRequetesCours& TServiceCours::RequetesCours() const {
  const auto* r = static_cast<const TRequetesCours*>(BaseXiZV()->RequetesCours());
  // The queries are attached to the base from elsewhere; a base without them raises here, and a
  // null reference is never returned.
  if (!r) throw Exception(u"Requêtes des cours absentes");
  return *r;
}

// Returns a copy, as do the two readers below: changing it does not touch the table, and it does
// not follow later writes. The article is read by number, without relying on the current one.
TypeCours TServiceCours::LireCours(uint32_t ANumeroCours) const {
  TypeCours c{};
  Cours()->Get(ANumeroCours, c);
  return c;
}

TypeRelationCours TServiceCours::LireRelation(uint32_t ANumeroRelation) const {
  TypeRelationCours r{};
  RelationsCours()->Get(ANumeroRelation, r);
  return r;
}

TypeRessource TServiceCours::LireRessource(uint32_t ANumeroRessource) const {
  TypeRessource r{};
  Ressources()->Get(ANumeroRessource, r);
  return r;
}

TypeDomaine TServiceCours::SemainesVerrouillees() const {
  return Masquer(BaseXiZV()->ParametresTemps()->DomaineVerrouillage());
}

TypeDomaine TServiceCours::DomainePotentielDeReference(const TypeCours& ACours, uint32_t ANumeroCours) const {
  // Only a child course looks further than its own weeks; for the others the course's own
  // potential weeks are the reference.
  if (ACours.ParenteCours != CoursFils) return ACours.DomainePotentiel;
  const uint32_t pere = NumeroPere(ANumeroCours);
  // Falls back on the child's own weeks when there is no father number, when the number is the
  // course itself, or when the father's article no longer exists.
  if (!pere || pere == ANumeroCours || !Cours()->Existe(pere)) return ACours.DomainePotentiel;
  return LireCours(pere).DomainePotentiel;
}

uint32_t TServiceCours::NumeroPere(uint32_t ANumeroCours) const { return RequetesCours().NumeroPere(ANumeroCours); }
TCardinalDynArray TServiceCours::ListeFils(uint32_t ANumeroPere) const { return RequetesCours().ListeFils(ANumeroPere); }
TCardinalDynArray TServiceCours::ListeFreres(uint32_t ANumeroCours) const {
  return RequetesCours().ListeFreres(ANumeroCours);
}

// --- A change of the course's weeks carried into one relation ---

void TServiceCours::AjusterRelationCoursCourante(const TypeParametresModificationDomaines& AParametres, bool AForcer) {
  TBaseXiZV* b = BaseXiZV();
  // Computes two sets of weeks, ajout and retrait, and then stores the relation's weeks plus ajout
  // minus retrait. A mobile course follows the DPA sets of the parameters, a fixed one the DCA
  // sets. Without a current course or a current relation nothing is done.
  const uint32_t numeroCours = Cours()->NumeroArticleCourant();
  const uint32_t numeroRelation = RelationsCours()->NumeroArticleCourant();
  if (!numeroCours || !numeroRelation) return;
  // Copies, because the calls further down move cursors and change the relation; the computation
  // must keep the values from before.
  const TypeCours c = Cours()->ArticleCourant;
  const TypeRelationCours r = RelationsCours()->ArticleCourant;
  const uint32_t x = r.NumeroRessource;
  const TypeDomaine dpaAjouter = Masquer(AParametres.DPAAjouter), dpaEnlever = Masquer(AParametres.DPAEnlever);
  const TypeDomaine dcaAjouter = Masquer(AParametres.DCAAjouter), dcaEnlever = Masquer(AParametres.DCAEnlever);
  // A relation with no week in the displayed period gains no weeks. Example: a relation on weeks
  // 30 to 35 stays as it is when weeks are added while 1 to 10 are shown.
  const bool visible = !(r.DomaineRelation * AParametres.PeriodeAffichage).EstVide();
  const bool protegee = RessourceProtegeePourUtilisateurConnecte(x, b);
  // The weeks of ADomaine on which X is free for the course (its own
  // relation is no conflict).
  auto retenues = [&](const TypeDomaine& ADomaine) {
    // The search places the resource cursor on X, so the cursor is guarded for the duration of the
    // lambda. If X is not found, libres stays empty and every week counts as taken.
    TCurseurSauve curseur(Ressources());
    TypeDomaine libres;
    if (Ressources()->AccederParNumero(x)) DomaineCoursCourantSurRessources(true, ADomaine, 0, numeroRelation, libres, b);
    return Masquer(libres);
  };
  TypeDomaine ajout, retrait;
  if (c.CoursMobile) {
    // All the asked weeks are added here without looking at conflicts; the busy ones are taken out
    // through retrait two lines below. A protected resource gains none.
    if (!dpaAjouter.EstVide() && visible && !protegee) ajout += dpaAjouter;
    // Weeks are withdrawn on request only when the change is forced.
    if (!dpaEnlever.EstVide() && AParametres.OnForce) retrait += dpaEnlever;
    // Puts the asked weeks on which X is busy into retrait. Asking for 5 and 6 with only 5 free
    // gives ajout {5, 6} and retrait {6}, so the relation gains 5 alone. This happens even when
    // the relation is not visible or X is protected: ajout is then empty, and busy weeks it
    // already held among those asked are lost.
    if (!dpaAjouter.EstVide()) retrait = (retrait + dpaAjouter) - retenues(dpaAjouter);
  } else {
    if (!dcaAjouter.EstVide() && visible) {
      const TypeDomaine libres = retenues(dcaAjouter);
      // When the course's weeks are moved, a resource that was absent from the weeks left behind
      // does not follow. If the course goes from week 10 to week 20 and the teacher is only there
      // in week 12, he does not gain week 20.
      const bool resteSurPlace =
          AParametres.DeplacementDomaineAEnleverVersDomaineAJouter && (r.DomaineRelation * dcaEnlever).EstVide();
      // For a fixed course only the free weeks are added, so conflicts need no later correction
      // through retrait.
      if (!protegee && !resteSurPlace) ajout += libres;
    }
    if (!dcaEnlever.EstVide() && AParametres.OnForce) retrait += dcaEnlever;
  }
  // A room of a room group: no week where the course already holds as many
  // rooms of the group as it has.
  if (!ajout.EstVide() && r.Genre == TypeGenreRessource::Salle) {
    TCurseurSauve curseur(Ressources());
    // The second call moves the resource cursor from the room to its group, so the number and the
    // article read next are those of the group. A room without a group fails the test and keeps
    // all its weeks.
    if (Ressources()->AccederParNumero(x) && AccederRessourceMereDeLaRessourceCourante(b)) {
      const uint32_t groupe = Ressources()->NumeroArticleCourant();
      const uint32_t salles = Ressources()->ArticleCourant.NombreSalles;
      // The limit is applied only to groups of two rooms or more.
      if (salles > 1) {
        std::array<uint32_t, 52> parSemaine{};
        CompterSallesParSemaine(groupe, numeroCours, parSemaine, b);
        // Weeks count from 1 and the array from 0. For a group of 3 rooms, week 10 is looked up at
        // index 9; if the course already holds 3 rooms there, week 10 leaves ajout. The loop runs
        // over the weeks listed when it starts.
        for (uint32_t s : ajout.SemainesPresentes())
          if (parSemaine[s - 1] >= salles) ajout -= TypeDomaine{s};
      }
    }
  }
  // The weeks in exactly one of the two sets. A week in both has no net gain to report: with ajout
  // {5, 6} and retrait {6}, only 5 is passed on.
  const TypeDomaineAAppliquer signalees{0, (ajout + retrait) - (ajout * retrait)};
  // Runs before the relation is rewritten when the course loses weeks; the twin call below runs
  // after it when the course gains weeks. A move that does both makes both calls, with the same
  // weeks.
  if (!dcaEnlever.EstVide()) AppliquerDomaineALaRelationCours(numeroRelation, signalees, AForcer, b);
  // The subtraction comes last, so a week in both sets ends up outside the relation.
  const TypeDomaine nouvelles = (r.DomaineRelation + ajout) - retrait;
  const bool mobileOuSimple = c.CoursMobile || c.ParenteCours == CoursSimple;
  // An empty relation is destroyed for a mobile or a simple course. For a fixed course that is a
  // father or a child it is kept with no weeks, so the resource stays attached to the course.
  if (nouvelles.EstVide() && mobileOuSimple) {
    DetruireRelationCoursCourante(this);
  } else {
    // Guards the relation cursor during the rewriting, because the steps that follow still use the
    // current relation.
    TCurseurSauve curseur(RelationsCours());
    ModifierRelationCours(numeroRelation, nouvelles);
  }
  if (!dcaAjouter.EstVide()) AppliquerDomaineALaRelationCours(numeroRelation, signalees, AForcer, b);
  // Only a class, a TD or an option takes weeks away from a linked group, and only for weeks
  // withdrawn; weeks added are not passed on.
  if (!retrait.EstVide() &&
      (r.Genre == TypeGenreRessource::Classe || r.Genre == TypeGenreRessource::TD ||
       r.Genre == TypeGenreRessource::Option))
    RetirerSemainesDesGroupesLies(x, retrait, mobileOuSimple);
}

void TServiceCours::RetirerSemainesDesGroupesLies(uint32_t ARessource, const TypeDomaine& ASemaines,
                                                  bool AMobileOuSimple) {
  // Searches the other relations of the current course for a group linked to ARessource. The
  // current relation is skipped, since the caller has already dealt with it.
  const uint32_t numeroCours = Cours()->NumeroArticleCourant();
  const uint32_t courante = RelationsCours()->NumeroArticleCourant();
  for (uint32_t n : RelationsCours()->NumerosArticlesDeCoursNumero(numeroCours)) {
    if (n == courante) continue;
    const TypeRelationCours g = LireRelation(n);
    // Both conditions are needed: a group of the same course without a link to the resource keeps
    // its weeks.
    if (g.Genre != TypeGenreRessource::Groupe || !ExisteLienEntreRessources(g.NumeroRessource, ARessource, BaseXiZV()))
      continue;
    // Through the list, as any caller of the service.
    TRef<IServiceCours> service = AccederServiceCours(ListeProxies());
    // With the group on weeks 10 to 12 and 11 withdrawn, 10 and 12 remain.
    const TypeDomaine reste = g.DomaineRelation - ASemaines;
    // The same rule as for the relation itself: an emptied relation is deleted for a mobile or
    // simple course, and otherwise kept without weeks.
    if (reste.EstVide() && AMobileOuSimple)
      service->SupprimerRelationCours(n, false);
    else
      service->ModifierRelationCours(n, reste);
    // Ends after the first linked group, so at most one group relation is changed per call.
    return;
  }
}
