/*
 * Answers questions about courses and reports the weeks a change to them touches: the weeks a
 * course holds, how far it can be lengthened, its head count, its sites and the mobility it may
 * take. Many functions read the current rows of the base's tables, so the caller sets the cursors
 * first; those given a course number read its row directly or move the cursor under a
 * TCurseurSauve that restores it. Walks over children or resources call a routine for each row:
 * false lets the walk go on, and true makes the walk itself answer true, which several tests here
 * negate.
 */
#include "rules/SupCours.h"

#include <algorithm>
#include <set>

#include "model/SupJour.h"
#include "platform/text/Numbers.h"
#include "model/base/BaseXiZV.h"
#include "model/base/RequetesZV.h"
#include "rules/BaseRegles.h"
#include "rules/MoteurPlacementZV.h"
#include "rules/SupParcours.h"
#include "rules/SupParenteCours.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupRessource.h"
#include "rules/SupSites.h"
#include "users/droits/DroitsFonctionnels.h"

namespace {

using G = TypeGenreRessource;

// Imposed and posed courses count alike as placed. The answer decides whether DomaineCours or
// DomainePotentiel gives a course's weeks.
bool EstPlace(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

// The pointer leads to the table's current-row member, so it describes another course as soon as
// the cursor moves. Read it before moving the cursor, or keep a copy of the row.
const TypeCours* CoursCourant(TBaseXiZV& B) {
  return B.XiCours()->NumeroArticleCourant() ? &B.XiCours()->ArticleCourant : nullptr;
}

TypeDomaine DomaineDe(const TypeCours& ACours) { return EstPlace(ACours) ? ACours.DomaineCours : ACours.DomainePotentiel; }

// The weeks of the relation to report, to the relation's resource and to
// the resources associated with it.
void SignalerDomaineDeLaRelationCourante(TBaseXiZV& B, const TypeDomaineAAppliquer& ASpec) {
  const TypeRelationCours& r = B.XiRelationCours()->ArticleCourant;
  // Mode 1 keeps all the relation's weeks within the year; any other mode keeps those shared with
  // the given weeks. A relation on weeks 1 to 10 with a specification of 8 to 12 reports 8 to 10.
  const TypeDomaine semaines = ASpec.Mode == 1 ? r.DomaineRelation * MasqueSemainesAnnee : r.DomaineRelation * ASpec.Domaine;
  TCardinalDynArray associees;
  TypeOptionsRessourcesAssociees options;
  options.AvecParties = true;
  ListeRessourcesAssociees(r.NumeroRessource, options, associees, &B);
  for (uint32_t ressource : associees) MettreAJourDomaineModifieRessource(ressource, true, semaines, &B);
}

}  // namespace

TypeDomaine DomaineDuCoursCourant(TBaseXiZV* ABase) {
  const TypeCours* c = CoursCourant(BaseDesRegles(ABase));
  return c ? DomaineDe(*c) : TypeDomaine();
}

TypeDomaine DomaineDuCours(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  const auto* a = BaseDesRegles(ABase).XiCours()->GetArticle(ANumeroCours);
  return a ? DomaineDe(a->FContenu) : TypeDomaine();
}

// --- Weeks touched by a change ---

void AppliquerDomaineAuxRelationsDuCoursCourant(const TypeDomaineAAppliquer& ASpec, bool AForcer, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TypeCours* c = CoursCourant(b);
  // An unplaced course is passed over unless forced, and nothing is reported while
  // SuiviModificationPageHTMLActif answers false.
  if (!c || !(AForcer || EstPlace(*c)) || !SuiviModificationPageHTMLActif(&b)) return;
  ParcourirRessourcesDuCoursCourant(
      [&] {
        SignalerDomaineDeLaRelationCourante(b, ASpec);
        return false;
      },
      true, DomaineComplet, true, &b);
}

void AppliquerDomaineAuxRelationsDuCours(uint32_t ANumeroCours, const TypeDomaineAAppliquer& ASpec, bool AForcer,
                                         TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCurseurSauve cours(b.XiCours());
  // An unknown number reports nothing.
  if (b.XiCours()->AccederParNumero(ANumeroCours)) AppliquerDomaineAuxRelationsDuCoursCourant(ASpec, AForcer, &b);
}

void AppliquerDomaineALaRelationCourante(const TypeDomaineAAppliquer& ASpec, bool AForcer, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (!b.XiRelationCours()->NumeroArticleCourant() || !SuiviModificationPageHTMLActif(&b)) return;
  const TypeRelationCours r = b.XiRelationCours()->ArticleCourant;
  TCurseurSauve cours(b.XiCours());
  TCurseurSauve ressource(b.XiRessource());
  // The course's state and the resource are both read through cursors, so each is first set on the
  // relation's own row; if either is missing, nothing is reported.
  if (!b.XiCours()->AccederParNumero(r.NumeroCours) || !b.XiRessource()->AccederParNumero(r.NumeroRessource)) return;
  if (AForcer || EstPlace(b.XiCours()->ArticleCourant)) SignalerDomaineDeLaRelationCourante(b, ASpec);
}

void AppliquerDomaineALaRelationCours(uint32_t ANumeroRelation, const TypeDomaineAAppliquer& ASpec, bool AForcer,
                                      TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCurseurSauve relation(b.XiRelationCours());
  if (b.XiRelationCours()->AccederParNumero(ANumeroRelation)) AppliquerDomaineALaRelationCourante(ASpec, AForcer, &b);
}

void SignalerDomainesModifiesDesCours(const TCardinalDynArray& ACours, TBaseXiZV* ABase) {
  // The default specification is applied without forcing, so unplaced courses in the list are
  // passed over.
  const TypeDomaineAAppliquer spec;
  for (uint32_t c : ACours) AppliquerDomaineAuxRelationsDuCours(c, spec, false, ABase);
}

// --- Duration and span ---

namespace {

// Lengths in places. Over the courses folded in, Avant and Apres keep the smallest value and Duree
// the largest, so that a change fits every placed one.
struct TypeMarges {
  uint32_t Avant, Apres, Duree;
};

// One course's spans, folded into AMarges.
void MargesDUnCours(TBaseXiZV& B, uint32_t ANumero, const TypeCours& ACours, bool ASansDiagnostic,
                    const TypeDomaine& ADomaine, TypeMarges& AMarges) {
  // An unplaced course sets no limit and leaves the margins as they were.
  if (!EstPlace(ACours)) return;
  const uint32_t placesJour = B.ParametresTemps()->PlacesParJour();
  // Both spans include the course's own duration. They stay at that value, meaning no room to
  // grow, when the course has no week in common with ADomaine.
  uint32_t avant = ACours.Duree, apres = ACours.Duree;
  const TypeDomaine examinees = ACours.DomaineCours * ADomaine;
  if (!examinees.EstVide() && placesJour > 0) {
    TypeEvaluationPlacesCours evaluation;
    ChercherMeilleurePlaceCours(ANumero, examinees, !ASansDiagnostic, evaluation, &B);
    // Tells whether the course could start at APlace. Without diagnostics, one impossible week
    // among those examined is enough to refuse; with them, only the four occupied diagnostics
    // refuse and other diagnostics are let through.
    auto libre = [&](uint32_t APlace) {
      if (ASansDiagnostic) return (evaluation.DomaineImpossible(APlace) * examinees).EstVide();
      const TypeDiagnostics d = evaluation.DiagnosticsCumulSurDomainePlaceParDomaine(APlace, examinees);
      for (TypeDiagnostic o : {DOccupe, DOccupeVerrouille, DOccupeVerrouilleSouple, DOccupeProtege})
        if (d.Contient(o)) return false;
      return true;
    };
    const int64_t place = ACours.Place;
    // Tries earlier starts down to the first place of the same day and stops at the first refusal,
    // since the span must be unbroken. With 10 places a day and Place 23, it tries 22, 21 and 20;
    // if 20 is refused, avant is the duration plus 2. The signed type lets p go to -1 when Place
    // is 0.
    for (int64_t p = place - 1, pas = 0; pas < static_cast<int64_t>(ACours.Place % placesJour); --p, ++pas) {
      if (!libre(static_cast<uint32_t>(p))) break;
      ++avant;
    }
    // The last start that keeps the whole course in its day. With 10 places a day, Place 23 and a
    // duration of 2 this is 10 * 3 - 2 = 28; five free starts, 24 to 28, give a span of 7, places
    // 23 to 29.
    const int64_t derniere = static_cast<int64_t>(placesJour) * (place / placesJour + 1) - ACours.Duree;
    for (int64_t p = place + 1; p <= derniere; ++p) {
      if (!libre(static_cast<uint32_t>(p))) break;
      ++apres;
    }
  }
  AMarges.Avant = std::min(AMarges.Avant, avant);
  AMarges.Apres = std::min(AMarges.Apres, apres);
  AMarges.Duree = std::max(AMarges.Duree, ACours.Duree);
}

}  // namespace

void MargesDuCoursCourant(uint32_t& AAvant, uint32_t& AApres, uint32_t& ADureeMax, bool ASansDiagnostic,
                          const TypeDomaine& ADomaine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t placesJour = b.ParametresTemps()->PlacesParJour();
  // These starting values are also the answer when there is no current course or nothing is
  // placed: a whole day each way and a duration of 1.
  TypeMarges marges{placesJour, placesJour, 1};
  if (const TypeCours* c = CoursCourant(b)) {
    // Reads the number and the row again at each call, because the walk below moves the cursor
    // from child to child.
    auto unCours = [&] {
      MargesDUnCours(b, b.XiCours()->NumeroArticleCourant(), b.XiCours()->ArticleCourant, ASansDiagnostic, ADomaine,
                     marges);
      return false;
    };
    // A father is measured through its children, so the tightest placed child decides the spans;
    // the father's own row is not measured.
    if (c->ParenteCours == CoursPere)
      ParcourirCoursFilsDuCoursCourant(unCours, false, &b);
    else
      unCours();
  }
  AAvant = marges.Avant;
  AApres = marges.Apres;
  ADureeMax = std::max<uint32_t>(marges.Duree, 1);
}

uint32_t DureeMaximaleDuCoursCourant(bool AVersLeDebut, bool ASansDiagnostic, const TypeDomaine& ADomaine,
                                     TBaseXiZV* ABase) {
  uint32_t avant = 0, apres = 0, duree = 0;
  MargesDuCoursCourant(avant, apres, duree, ASansDiagnostic, ADomaine, ABase);
  // Toward the start, the end of the course stays put and its beginning moves earlier; otherwise
  // the beginning stays and the end moves later.
  return AVersLeDebut ? avant : apres;
}

// The first check that fails gives the code: 15 unknown course, 16 no right to modify, 14 duration
// outside 1 to one day, 4 protected course, 2 not enough room. After these, 0 means that the
// course's weeks are covered by ADomaine, and 1 that it is a child or that weeks are left outside.
uint8_t VerifierModificationDureeCours(uint32_t ANumeroCours, uint32_t ANouvelleDuree, bool AVersLeDebut,
                                       bool AAvecDiagnostic, const TypeDomaine& ADomaine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCurseurSauve curseur(b.XiCours());
  if (!b.XiCours()->AccederParNumero(ANumeroCours)) return 15;
  if (!DroitModificationDeCours()) return 16;
  if (ANouvelleDuree == 0 || ANouvelleDuree > b.ParametresTemps()->PlacesParJour()) return 14;
  if (CoursCourantProtegePourUtilisateurConnecte(&b)) return 4;
  // For a single placed course the span is at least its present duration, so shortening passes
  // this check.
  if (DureeMaximaleDuCoursCourant(AVersLeDebut, !AAvecDiagnostic, ADomaine, &b) < ANouvelleDuree) return 2;
  const TypeCours& c = b.XiCours()->ArticleCourant;
  if (c.ParenteCours == CoursFils) return 1;
  // An unplaced simple course is judged on its potential weeks: with 1 to 10 against an ADomaine
  // of 1 to 8, weeks 9 and 10 remain and the answer is 1. A Superposable one gives 0 whatever
  // remains.
  if (c.ParenteCours == CoursSimple && !EstPlace(c))
    return c.Fractionnement != Superposable && !(c.DomainePotentiel - ADomaine).EstVide() ? 1 : 0;
  return (c.DomaineCours - ADomaine).EstVide() ? 0 : 1;
}

// --- Counts and lists ---

void CompterCoursSaufPere(TypeNombresCoursSaufPere& ANombres, TBaseXiZV* ABase) {
  // Counts without reading the courses: for each of the 40 combinations of the three flags and
  // five states, the index gives the ranks of two bounds, and their difference is the number of
  // rows between them.
  TBaseXiZV& b = BaseDesRegles(ABase);
  ANombres = TypeNombresCoursSaufPere();
  TXiCours* table = b.XiCours();
  TIndexXi* index = table->IndexParVisualisableEtDansDomaine();
  for (bool visible : {true, false})
    for (bool dansDomaine : {true, false})
      for (bool extrait : {true, false})
        for (TypeEtatCours etat : {EnEchec, Impose, Pose, APoser, NonPlacable}) {
          TypeCours masque{};
          masque.EstVisualisable = visible;
          masque.DansDomaine = dansDomaine;
          masque.EstExtrait = extrait;
          masque.Etat = etat;
          masque.ParenteCours = CoursFils;
          // The five fields set in masque are the index key. The range runs from CoursFils up to
          // and including CoursSimple, so leaving fathers out relies on CoursPere not lying
          // between those two values.
          const uint32_t premier = index->RangArticle(&masque, 0, 5);
          // Just after the simple courses of the combination.
          masque.ParenteCours = static_cast<TypeParenteCours>(CoursSimple + 1);
          const uint32_t suivant = index->RangArticle(&masque, 0, 5);
          const uint32_t n = suivant - premier;
          ANombres.Tous += n;
          // Each counter is a subset of the one before, so once a flag is false the narrower
          // counters have nothing to gain.
          if (!visible) continue;
          ANombres.Visibles += n;
          if (!dansDomaine) continue;
          ANombres.VisiblesDansDomaine += n;
          if (extrait) ANombres.VisiblesDansDomaineEtExtraits += n;
        }
}

void ListeCoursPeresDesCours(const TCardinalDynArray& ACours, bool AEnEnsemble, TCardinalDynArray& AResultat,
                             TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // The result is emptied before the input is read, so the two lists must be distinct objects.
  AResultat.clear();
  TCurseurSauve curseur(b.XiCours());
  for (uint32_t c : ACours) {
    // Unknown numbers are dropped. Without AEnEnsemble the fathers follow the input order with
    // repeats: two children of course 4 give 4, 4; as a set they give 4 once.
    if (!b.XiCours()->AccederParNumero(c)) continue;
    AResultat.push_back(NumeroCoursPereDuCoursCourant(&b));
  }
  if (AEnEnsemble) {
    std::sort(AResultat.begin(), AResultat.end());
    AResultat.erase(std::unique(AResultat.begin(), AResultat.end()), AResultat.end());
  }
}

TRoutineParcours AjouterCoursCourant(TypeTableauIndices& ATable, TBaseXiZV* ABase) {
  TBaseXiZV* b = &BaseDesRegles(ABase);
  // The routine keeps a reference to ATable and a pointer to the base, so both must outlive it.
  // The course is read when the routine runs, not when it is made.
  return [&ATable, b] {
    AjouterUnIndiceTableauIndices(b->XiCours()->NumeroArticleCourant(), ATable);
    return false;
  };
}

TRoutineParcours AjouterCoursCourantNonTrie(TypeTableauIndices& ATable, TBaseXiZV* ABase) {
  TBaseXiZV* b = &BaseDesRegles(ABase);
  // Holds ATable and the base in the same way, so the same lifetimes apply.
  return [&ATable, b] {
    AjouterUnIndiceNonTrieTableauIndices(b->XiCours()->NumeroArticleCourant(), ATable);
    return false;
  };
}

namespace {

bool EntreDates(TDateTime ADate, TDateTime ADebut, TDateTime AFin) {
  // Times of day are dropped on all three dates and both ends count, so a limit given at midnight
  // still includes its whole day.
  const TDateTime jour = plat::DateOf(ADate);
  return jour >= plat::DateOf(ADebut) && jour <= plat::DateOf(AFin);
}

// A placed course's test (Place is not NONPLACE).
bool CoursPlaceEntreDates(TBaseXiZV& B, const TypeCours& ACours, TDateTime ADebut, TDateTime AFin) {
  const TParametresTemps& temps = *B.ParametresTemps();
  // The place fixes the day of the week, so one date is tested for each of the course's weeks in
  // the year.
  const auto jour = static_cast<uint8_t>(PlaceDansLaGrilleEnJourZV(temps, ACours.Place));
  for (uint32_t s : (ACours.DomaineCours * MasqueSemainesAnnee).SemainesPresentes())
    if (EntreDates(TJourZV::DateDuJourZVEtDeLaSemaineNumero(jour, static_cast<int32_t>(s), temps.PremiereDate()),
                   ADebut, AFin))
      return true;
  return false;
}

}  // namespace

TRoutineParcours AjouterCoursCourantSiEntreDates(TypeTableauIndices& ATable, TDateTime ADebut, TDateTime AFin,
                                                 TBaseXiZV* ABase) {
  TBaseXiZV* b = &BaseDesRegles(ABase);
  return [&ATable, b, ADebut, AFin] {
    const TypeCours* c = CoursCourant(*b);
    // An unplaced course is added whatever the dates, unlike in CoursCourantEntreDates, which
    // tests its potential weeks. Fathers are left out.
    if (c && c->ParenteCours != CoursPere &&
        (c->Place == b->ParametresTemps()->NONPLACE() || CoursPlaceEntreDates(*b, *c, ADebut, AFin)))
      AjouterUnIndiceTableauIndices(b->XiCours()->NumeroArticleCourant(), ATable);
    return false;
  };
}

bool CoursCourantEntreDates(TDateTime ADebut, TDateTime AFin, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TypeCours* c = CoursCourant(b);
  if (!c || c->ParenteCours == CoursPere) return false;
  const TParametresTemps& temps = *b.ParametresTemps();
  if (c->Place != temps.NONPLACE()) return CoursPlaceEntreDates(b, *c, ADebut, AFin);
  // With no place yet, any working day of any potential week could be the course's day, so one
  // such date in the range is enough.
  for (uint32_t s : (c->DomainePotentiel * MasqueSemainesAnnee).SemainesPresentes())
    for (uint8_t jour = 1; jour <= 7; ++jour)
      if (temps.JoursOuvres().EstUnJourOuvre(jour) &&
          EntreDates(TJourZV::DateDuJourZVEtDeLaSemaineNumero(jour, static_cast<int32_t>(s), temps.PremiereDate()),
                     ADebut, AFin))
        return true;
  return false;
}

// --- Tests on the current course ---

bool CoursCourantExtraitEtVisualisable(TBaseXiZV* ABase) {
  const TypeCours* c = CoursCourant(BaseDesRegles(ABase));
  return c && c->EstExtrait && c->EstVisualisable;
}

bool CoursCourantImposeNonPere(TBaseXiZV* ABase) {
  const TypeCours* c = CoursCourant(BaseDesRegles(ABase));
  return c && c->ParenteCours != CoursPere && c->Etat == Impose;
}

bool CoursFilsDeMemeMatiere(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TypeCours* c = CoursCourant(b);
  if (!c) return false;
  // The children are compared only when NonEvaluable is present; otherwise the answer is true at
  // once.
  if (!c->Compactabilite.Contient(NonEvaluable)) return true;
  // Moves the course cursor to the father, and nothing here moves it back: a caller that still
  // needs its own course saves the cursor first.
  if (!AccederCoursPereDuCoursCourant(&b)) return false;
  const uint32_t matiere = b.XiCours()->ArticleCourant.NumeroMatiere;
  // The walk answers true at the first child whose subject differs from the father's, hence the
  // negation.
  return !ParcourirCoursFilsDuCoursCourant([&] { return b.XiCours()->ArticleCourant.NumeroMatiere != matiere; },
                                           false, &b);
}

bool CoursCourantDeMatiereCourante(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TypeCours* c = CoursCourant(b);
  if (!c || !b.XiMatiere()->NumeroArticleCourant()) return false;
  if (c->ParenteCours == CoursPere) {
    // Limited to this block, so the cursor is back on the father when its subject is read below.
    TCurseurSauve curseur(b.XiCours());
    if (!CoursFilsDeMemeMatiere(&b)) return false;
  }
  return b.XiCours()->ArticleCourant.NumeroMatiere == b.XiMatiere()->NumeroArticleCourant();
}

bool CoursCourantDeMatiereEtRessourceCourantes(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (!CoursCourantDeMatiereCourante(&b)) return false;
  // One relation row joining the course and the resource is enough.
  return !b.XiRelationCours()
              ->NumerosArticlesDeCoursEtRessource(b.XiCours()->NumeroArticleCourant(),
                                                  b.XiRessource()->NumeroArticleCourant())
              .empty();
}

bool ExisteCoursDeMatiereEtRessource(uint32_t ANumeroMatiere, uint32_t ANumeroRessource, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCurseurSauve matiere(b.XiMatiere());
  TCurseurSauve ressource(b.XiRessource());
  TCurseurSauve cours(b.XiCours());
  if (!b.XiMatiere()->AccederParNumero(ANumeroMatiere) || !b.XiRessource()->AccederParNumero(ANumeroRessource))
    return false;
  // The subject gives the candidates; the test then also requires a relation to the resource and,
  // for a father, children of one subject.
  for (uint32_t c : b.XiCours()->NumerosArticlesDeMatiereNumero(ANumeroMatiere))
    if (b.XiCours()->AccederParNumero(c) && CoursCourantDeMatiereEtRessourceCourantes(&b)) return true;
  return false;
}

// --- Head count ---

bool EffectifCalculeCoursCourant(uint32_t& AEffectif, TBaseXiZV* ABase) {
  // The head count is the largest weekly total, not the sum over weeks: totals of 28 and 31 give
  // 31. The return value says whether a group, class, TD or option contributed, so a contribution
  // of 0 still differs from none.
  TBaseXiZV& b = BaseDesRegles(ABase);
  AEffectif = 0;
  if (!CoursCourant(b)) return false;
  bool contribue = false;
  std::set<uint32_t> groupes;  // remembered from week to week
  for (uint32_t s : DomaineDuCoursCourant(&b).SemainesPresentes()) {
    uint32_t total = 0;
    ParcourirRessourcesDuCoursCourant(
        [&] {
          const TypeRessource& r = b.XiRessource()->ArticleCourant;
          const uint32_t n = b.XiRessource()->NumeroArticleCourant();
          if (r.Genre == G::Groupe) {
            total += r.EffectifSaisi;
            groupes.insert(n);
            contribue = true;
          } else if (r.Genre == G::Classe || r.Genre == G::TD || r.Genre == G::Option) {
            TCardinalDynArray siens;
            // A class, TD or option is left out when one of its groups has already been met, in
            // this week or an earlier one, so the same people are not added twice. If a group of
            // 12 comes before its class of 30, the total is 12.
            ListeGroupesDeLaRessource(r.Genre, n, siens, &b);
            if (std::none_of(siens.begin(), siens.end(), [&](uint32_t g) { return groupes.count(g) != 0; })) {
              total += r.EffectifSaisi;
              contribue = true;
            }
          }
          return false;
        },
        false, TypeDomaine{s}, false, &b);
    AEffectif = std::max(AEffectif, total);
  }
  return contribue;
}

void StrEffectifCoursCourant(Chaine& ATexte, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TypeCours* c = CoursCourant(b);
  uint32_t effectif = c ? c->EffectifCours : 0;
  // A nonzero head count stored on the course wins over the computed one. The dash appears when
  // there is no course or nothing contributed, while a computed 0 is written as 0.
  if (effectif != 0 || (c && EffectifCalculeCoursCourant(effectif, &b)))
    ATexte = plat::UIntToStr(effectif);
  else
    ATexte = u"-";
}

// --- Sites ---

void ListeSitesDuCoursCourant(TypeTableauIndices& ASites, const TypeDomaine& ADomaine, bool ASaufSiteSalle,
                              TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Sites are added to whatever ASites already holds; the list is not emptied, even when there is
  // no course.
  if (!CoursCourant(b)) return;
  TSites sites = Sites(&b);
  uint32_t siteCours = 0;
  std::unique_ptr<TUsedSites> salles;
  sites.GetUsedSitesDeCoursCourant(siteCours, salles, ADomaine);
  if (ASaufSiteSalle) {
    uint32_t siteSalle = 0;
    bool avecSalles = false;
    sites.GetNumeroSiteDeCourant(TypeGenreSiteDeCourant::SiteDeSalleCourante, siteSalle, avecSalles, TypeDomaine());
    // Here the rooms' set of sites is ignored: the course's own site is added if it has one and it
    // differs from the current room's.
    if (siteCours != 0 && siteCours != siteSalle) AjouterUnIndiceTableauIndices(siteCours, ASites);
    return;
  }
  // A nonzero siteCours stands alone; the set of sites is used only when it is 0.
  if (siteCours != 0)
    AjouterUnIndiceTableauIndices(siteCours, ASites);
  else if (salles)
    salles->NumerosDeSite(ASites);
}

// --- Fractionation and mobility ---

namespace {

// A Superposable course may change: its potential weeks are enough and,
// for a course that is not simple, no placed child meets the weeks of the
// children before it.
bool SuperposableModifiable(TBaseXiZV& B, bool AVerifierFils) {
  const TypeCours& c = B.XiCours()->ArticleCourant;
  // The course needs at least as many potential weeks as it must take place in: 10 potential weeks
  // for 12 needed is refused.
  if (c.DomainePotentiel.CompterSemaines() < c.NombreSemaines) return false;
  if (!AVerifierFils) return true;
  TypeDomaine vus;
  return !ParcourirCoursFilsDuCoursCourant(
      [&] {
        const TypeCours& f = B.XiCours()->ArticleCourant;
        const bool chevauche = EstPlace(f) && !(f.DomaineCours * vus).EstVide();
        // Added after the test, so a child is compared with those before it and not with itself.
        // The weeks of unplaced children are added too. Placed children on weeks 1 to 5 and 5 to 8
        // meet in week 5, and the course may not change.
        vus += f.DomaineCours;
        return chevauche;
      },
      false, &B);
}

}  // namespace

bool CoursEstFractionnable(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  const auto* a = BaseDesRegles(ABase).XiCours()->GetArticle(ANumeroCours);
  return a && a->FContenu.Fractionnement != NonFractionnable;
}

TypeMobiliteCours MobiliteCours(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  const auto* a = BaseDesRegles(ABase).XiCours()->GetArticle(ANumeroCours);
  if (!a) return Determine;
  // The value is the number of flags that hold, 0, 1 or 2, so the enumeration's order matters. A
  // mobile course that is not Superposable and a Superposable one that is not mobile both give 1.
  return static_cast<TypeMobiliteCours>((a->FContenu.CoursMobile ? 1 : 0) +
                                        (a->FContenu.Fractionnement == Superposable ? 1 : 0));
}

// Gives the mobilities the course could change to, without its present one; the set is empty for
// an unknown course.
TypeEnsembleMobiliteCours VerifierFractionnementCours(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TypeEnsembleMobiliteCours resultat;
  TCurseurSauve curseur(b.XiCours());
  if (!b.XiCours()->AccederParNumero(ANumeroCours)) return resultat;
  // A copy, so it still describes this course whatever the walks below do to the cursor.
  const TypeCours c = b.XiCours()->ArticleCourant;
  const TypeMobiliteCours actuelle = MobiliteCours(ANumeroCours, &b);
  auto autresQue = [&](std::initializer_list<TypeMobiliteCours> AMobilites) {
    for (TypeMobiliteCours m : AMobilites)
      if (m != actuelle) resultat.Inclure(m);
  };
  // An unsplittable course is not offered Cumulable. A Superposable one that fails its test is
  // offered nothing.
  if (c.Fractionnement == NonFractionnable)
    autresQue({Determine, Mobile});
  else if (c.Fractionnement == SansSuperposition || SuperposableModifiable(b, true))
    autresQue({Determine, Mobile, Cumulable});
  // A mobile course cannot become Determine while its weeks are still open: 12 potential weeks for
  // 10 needed leave a choice. The same holds for an unplaced father that is Superposable or has
  // more than one unplaced child.
  if (c.CoursMobile &&
      (c.DomainePotentiel.CompterSemaines() != c.NombreSemaines ||
       (c.ParenteCours == CoursPere && !EstPlace(c) &&
        (c.Fractionnement == Superposable || NombreFilsNonPlacesDuCoursCourant(&b) > 1))))
    resultat.Exclure(Determine);
  return resultat;
}

bool PeutModifierMobiliteCours(uint32_t ANumeroCours, bool AFractionnable, TypeMobiliteCours AMobilite,
                               TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCurseurSauve curseur(b.XiCours());
  if (!b.XiCours()->AccederParNumero(ANumeroCours)) return false;
  const TypeCours c = b.XiCours()->ArticleCourant;
  const bool fractionnable = c.Fractionnement != NonFractionnable;
  // Asking for the present settings is answered false, since there is nothing to change.
  if (fractionnable == AFractionnable && MobiliteCours(ANumeroCours, &b) == AMobilite) return false;
  // Cumulable depends only on the requested splitting; the course's weeks and children are not
  // examined here.
  if (AMobilite == Cumulable) return AFractionnable;
  // A father or a child cannot be made unsplittable, as it already belongs to a split course.
  if (fractionnable && !AFractionnable && c.ParenteCours != CoursSimple) return false;
  // The children are walked only when the course is not simple; a simple one just needs enough
  // potential weeks.
  if (c.Fractionnement == Superposable) return SuperposableModifiable(b, c.ParenteCours != CoursSimple);
  return true;
}
