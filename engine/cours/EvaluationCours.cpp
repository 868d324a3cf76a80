/*
 * Scores the start places of a course week by week and picks the best place with its weeks. The
 * two searches walk the evaluation grid and ask the base evaluation for the weeks of each place.
 * Estimates go through the single FValeurPlace object, which is reused from place to place, so
 * results are returned by copy. The number of weeks sought has to be in FNbSemainesMobiles before
 * the walk starts, because the evaluators of a mobile course are sized from it when they are
 * created.
 */
#include "engine/cours/EvaluationCours.h"

#include <algorithm>
#include <limits>

#include "model/base/BaseXiZV.h"

// The table at program start, declared from the weights (50, 15, 500, -10).
TypeCoefsGenresValPlace TValeurPlaceCours::CoefsGenresValPlace = {15, 50, 0, 0, 500, -10, 1, 0};

// The parameters put the course wish before the resource wish, whereas the table puts the resource
// row first: DeclarerCoefs(1, 2, 3, 4) yields {2, 1, 0, 0, 3, 4, 1, 0}. Weights are applied when a
// value is added, so estimates already accumulated keep the earlier ones.
void TValeurPlaceCours::DeclarerCoefs(int32_t ACoefVoeuCours, int32_t ACoefVoeuRessource, int32_t ACoefTD,
                                      int32_t ACoefRepulsionMatiere) {
  CoefsGenresValPlace = {ACoefVoeuRessource, ACoefVoeuCours, 0, 0, ACoefTD, ACoefRepulsionMatiere, 1, 0};
}

void TValeurPlaceCours::Clear() { Valeurs = {}; }

void TValeurPlaceCours::AjouterValeur(int32_t AValeur, TypeGenreValPlace AGenre, const TypeDomaine& ADomaine) {
  // The sign of the product decides, not that of the coefficient: 2 under 50 adds 100, 3 under -10
  // adds nothing, and -3 under -10 adds 30.
  const int32_t pondere = AValeur * CoefsGenresValPlace[AGenre];
  for (uint32_t s : (ADomaine * MasqueSemainesAnnee).SemainesPresentes()) {
    Valeurs[AGenre][s] += AValeur;
    if (pondere > 0) Valeurs[GVP_EstimationAncienneValeur][s] += pondere;
  }
}

void TValeurPlaceCours::AjouterValeurs(const TypeIntegerParSemaine& AValeurs, TypeGenreValPlace AGenre,
                                       const TypeDomaine& ADomaine) {
  const int32_t coef = CoefsGenresValPlace[AGenre];
  for (uint32_t s : (ADomaine * MasqueSemainesAnnee).SemainesPresentes()) {
    Valeurs[AGenre][s] += AValeurs[s];
    // Here a negative weekly value does lower the estimate as long as the coefficient is positive:
    // 100 plus -4 under coefficient 1 gives 96.
    if (coef > 0) Valeurs[GVP_EstimationAncienneValeur][s] += coef * AValeurs[s];
  }
}

int TValeurPlaceCours::Comparer(const TValeurPlace& A1, const TValeurPlace& A2, const TypeDomaine& ADomaine) const {
  const auto& e1 = static_cast<const TValeurPlaceCours&>(A1).Valeurs[GVP_EstimationAncienneValeur];
  const auto& e2 = static_cast<const TValeurPlaceCours&>(A2).Valeurs[GVP_EstimationAncienneValeur];
  int64_t somme = 0;
  // Widening before the subtraction keeps the sum from overflowing 32 bits; the clamp on return
  // then preserves its sign, which a plain narrowing could flip.
  for (uint32_t s : (ADomaine * MasqueSemainesAnnee).SemainesPresentes()) somme += int64_t{e2[s]} - e1[s];
  return static_cast<int>(std::clamp<int64_t>(somme, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

namespace {

// Per symptom, the categories it belongs to (bit i for category i).
constexpr std::array<uint8_t, KNombreDiagnostics> CategoriesDesSymptomes() {
  // A symptom may carry several bits: DOccupeVerrouille gets 2 and 8, hence 10. One that is in no
  // list stays at 0 and puts a week in no category.
  std::array<uint8_t, KNombreDiagnostics> r{};
  for (TypeDiagnostic d : {DIndispoCours, DMatieresIncompatibles, DMaxHeureJourMatiere, DMaxHeureHebdoMatiere,
                           DMaxHeureJourRessource, DMaxHeureHebdoRessource, DMaxJoursAnnuelsRessource,
                           DMaxJoursTravailles, DMaxDemiJoursTravailles, DPauses})
    r[d] |= 1;
  for (TypeDiagnostic d : {DOccupe, DOccupeVerrouille, DOccupeVerrouilleSouple, DOccupeProtege, DGroupeSature,
                           DEspacementCours, DIndispoRessource, DDemiPension, DHorsGrille, DSitesHeureTransition,
                           DSitesDureeTrajet, DSitesNbTransitions, DSitesInterdiction, DSitesIncoherence})
    r[d] |= 2;
  r[DJourFerie] |= 4;
  for (TypeDiagnostic d : {DOccupeVerrouille, DOccupeProtege, DGroupeSature}) r[d] |= 8;
  return r;
}
constexpr std::array<uint8_t, KNombreDiagnostics> KCategoriesDesSymptomes = CategoriesDesSymptomes();

// FNbSemainesMobiles holds the number of weeks sought while a search runs,
// whatever way it ends.
class TSemainesMobilesPendant {
 public:
  TSemainesMobilesPendant(int32_t& ACompteur, uint32_t ANombre) : FCompteur(ACompteur) {
    FCompteur = static_cast<int32_t>(ANombre);
  }
  // The counter returns to 0 and not to its earlier value, so two of these scopes on one counter
  // must not nest.
  ~TSemainesMobilesPendant() { FCompteur = 0; }
  TSemainesMobilesPendant(const TSemainesMobilesPendant&) = delete;
  TSemainesMobilesPendant& operator=(const TSemainesMobilesPendant&) = delete;

 private:
  int32_t& FCompteur;
};

}  // namespace

TypeCategoriesSymptomes TDiagnosticPlaceCours::CategoriserSymptomes(uint32_t ASemaine) const {
  TypeCategoriesSymptomes c{0, 4};
  for (int32_t i = 0; i < NombreElements(); ++i) {
    const TypeElementDiagnostic& e = Element(i);
    if (e.Domaine.Contient(ASemaine) && static_cast<size_t>(e.Symptome) < KNombreDiagnostics)
      c.Presentes |= KCategoriesDesSymptomes[e.Symptome];
  }
  return c;
}

TypeAcceptationSemaine TEvaluateurDomaineMobile::AccepterSemaine(uint32_t, bool, const TypeDomaine& ADomaineSupp) {
  const auto n = static_cast<int32_t>(ADomaineSupp.CompterSemaines());
  // With FNbSemaines at 2, one week is accepted, two report saturation and three are a plain
  // refusal.
  if (n == FNbSemaines) return TypeAcceptationSemaine::cSemaineRefuseeSaturation;
  if (n > FNbSemaines) return TypeAcceptationSemaine::cSemaineRefusee;
  return TypeAcceptationSemaine::cSemaineAcceptee;
}

void TEvaluateurDomaineMeilleurePlace::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) {
  FValeurParSemaine = FEvaluation->EstimerValeurPlace(ACoord, ADomaine);
}

TEvaluationCours::TEvaluationCours(TContexteEvalCours* AContexte)
    : TEvaluation(AContexte), FValeurPlace(static_cast<TValeurPlaceCours*>(TEvaluationCours::CreerValeurPlace())) {}

TValeurPlace* TEvaluationCours::CreerValeurPlace() { return Creer<TValeurPlaceCours>(); }

TDiagnosticPlace* TEvaluationCours::CreerDiagnosticPlace() {
  return Creer<TDiagnosticPlaceCours>(FContexte->DomaineEvalue());
}

TypeEvaluateursDomaines TEvaluationCours::CreerEvaluateursDomaines() {
  TypeEvaluateursDomaines r = TEvaluation::CreerEvaluateursDomaines();
  const TypeCours& cours = ContexteCours()->ContenuCoursEvalue();
  if (cours.CoursMobile) {
    const auto semaines = static_cast<int32_t>(cours.NombreSemaines);
    // A counter of 0 means that no search is running and the course's own number applies.
    // Otherwise the smaller wins: a course of 3 weeks sought for 2 stops at 2, and sought for 5
    // stops at 3.
    r.push_back(Creer<TEvaluateurDomaineMobile>(FNbSemainesMobiles ? std::min(FNbSemainesMobiles, semaines)
                                                                   : semaines));
    r.push_back(Creer<TEvaluateurDomaineMeilleurePlace>(this));
  }
  return r;
}

TypeIntegerParSemaine TEvaluationCours::EstimerValeurPlace(const TypeCoordGrille& ACoord,
                                                           const TypeDomaine& ADomaine) {
  GetValeurPlace(ACoord, *FValeurPlace, false);
  // ADomaine does not filter the result: the whole estimate row comes back, and callers pick the
  // weeks they need.
  return FValeurPlace->EstimerAncienneValeur(ADomaine);
}

int32_t TEvaluationCours::DistanceDemiJournee(TypeHoraire AHoraire, TypeHoraire ADuree) const {
  const TParametresDemiPension& dp = *ContexteCours()->Base()->DemiPension();
  if (!dp.RegroupementAutourDP()) return AHoraire;
  const auto p = static_cast<int32_t>(dp.PlaceDemiJournee());
  // The nearer end of the course counts. With p at 3 and a duration of 1, a start at 1 gives
  // min(2, 1) = 1 and a start at 2 gives min(1, 0) = 0.
  return std::min(std::abs(p - AHoraire), std::abs(p - (AHoraire + ADuree)));
}

struct TEvaluationCours::TypeCandidat {
  bool Impossible = true;
  uint32_t Nombre = 0;
  bool TotalCalcule = false;
  int64_t Total = 0;
  int32_t Priorite = 0;
  int32_t Distance = 0;
  TypeCoordGrille Coord = CoordNulle();
  TypeDomaine Domaine;
  TypeIntegerParSemaine Valeurs;
};

void TEvaluationCours::CalculerTotalCandidat(TypeCandidat& ACandidat) {
  if (ACandidat.TotalCalcule) return;
  ACandidat.Valeurs = EstimerValeurPlace(ACandidat.Coord, ACandidat.Domaine);
  ACandidat.Total = 0;
  for (uint32_t s : ACandidat.Domaine.SemainesPresentes()) ACandidat.Total += ACandidat.Valeurs[s];
  ACandidat.TotalCalcule = true;
}

// Criteria in order: possible, more weeks, higher total, higher priority, shorter distance. Totals
// are computed only when the first two tie, and stored in the arguments, which is why these are
// not const. A complete tie returns false, so the place met first is kept.
bool TEvaluationCours::MeilleurCandidat(TypeCandidat& A, TypeCandidat& B) {
  if (A.Impossible != B.Impossible) return !A.Impossible;
  if (A.Nombre != B.Nombre) return A.Nombre > B.Nombre;
  CalculerTotalCandidat(A);
  CalculerTotalCandidat(B);
  if (A.Total != B.Total) return A.Total > B.Total;
  if (A.Priorite != B.Priorite) return A.Priorite > B.Priorite;
  return A.Distance < B.Distance;
}

bool TEvaluationCours::MeilleurePlaceCours(const TypeDomaine& ADomaine, uint32_t ANombreSeances,
                                           bool AAvecDomaineResidu, const EnsembleCardinal& APlacesPrioritaires,
                                           TypeCoordGrille& AMeilleureCoord, TypeDomaine& AMeilleurDomaine,
                                           TypeDomaineParPlace& ADomaineParCoord,
                                           TypeDomaineParPlace& ADomaineImpossibleParCoord,
                                           TIntegerParSemaineParPlace* AValeursDetaillees) {
  TSemainesMobilesPendant pendant(FNbSemainesMobiles, ANombreSeances);
  TContexteMaster& master = *FContexte->ContexteMaster();
  const TypeCoordGrille actuelle = master.PlaceEnCoord(ContexteCours()->ContenuCoursEvalue().Place);
  // This starting candidate loses before its total is needed: a place found impossible has at
  // least one week and wins on Nombre, the others win on Impossible. The null coordinate is thus
  // not passed to EstimerValeurPlace.
  TypeCandidat meilleur;
  meilleur.Distance = master.GrilleMaster().FNbHoraires;
  if (!ADomaine.EstVide()) {
    TypeParcoursGrille p;
    p.InitialiserParcoursSimple(FContexte->GrilleEval());
    while (p.ParcoursSuivant()) {
      const TypeCoordGrille c = p.Coord;
      TypeDomaine impossible;
      TypeDomaine semaines = MeilleurDomaine(c, ADomaine, false, impossible);
      // The second attempt needs a course that already has a place and a first result that is
      // short but not empty: with 4 sought, 2 weeks lead to a retry, 0 or 4 do not.
      if (AAvecDomaineResidu && !semaines.EstVide() && !EstNulle(actuelle) &&
          semaines.CompterSemaines() < ANombreSeances)
        semaines = MeilleurDomaine(c, ADomaine, true, impossible);
      if (!ADomaineParCoord.FGrille.EstVide()) ADomaineParCoord.SetDomaineCellule(c, semaines);
      if (!ADomaineImpossibleParCoord.FGrille.EstVide()) ADomaineImpossibleParCoord.SetDomaineCellule(c, impossible);
      TypeCandidat candidat;
      // One impossible week among those found is enough. An empty set meets nothing, so a place
      // without weeks is not marked impossible; the returned value therefore also requires Nombre
      // above 0.
      candidat.Impossible = !(semaines * impossible).EstVide();
      candidat.Nombre = semaines.CompterSemaines();
      candidat.Priorite = APlacesPrioritaires.Contient(master.CoordEnPlace(c)) ? 2 : c == actuelle ? 1 : 0;
      candidat.Distance = DistanceDemiJournee(c.Horaire, FContexte->DureeEvaluee());
      candidat.Coord = c;
      candidat.Domaine = semaines;
      if (MeilleurCandidat(candidat, meilleur)) meilleur = candidat;
      if (AValeursDetaillees) {
        CalculerTotalCandidat(candidat);
        AValeursDetaillees->SetValeurs(c, candidat.Valeurs);
      }
    }
  }
  AMeilleureCoord = meilleur.Impossible ? CoordNulle() : meilleur.Coord;
  AMeilleurDomaine = meilleur.Domaine;
  return meilleur.Nombre > 0 && !meilleur.Impossible;
}

bool TEvaluationCours::MeilleurePlaceCours(const TypeDomaine& ADomaine, uint32_t ANombreSeances,
                                           const EnsembleCardinal& APlacesPrioritaires,
                                           TypeCoordGrille& AMeilleureCoord, TypeDomaine& AMeilleurDomaine) {
  TypeDomaineParPlace rien, rienImpossible;
  return MeilleurePlaceCours(ADomaine, ANombreSeances, false, APlacesPrioritaires, AMeilleureCoord, AMeilleurDomaine,
                             rien, rienImpossible, nullptr);
}

bool TEvaluationCours::NbSeancesPlacables(const TypeDomaine& ADomaine, uint32_t ANombreSeances,
                                          uint32_t& APlacablesMemePlace, uint32_t& APlacablesTotal) {
  APlacablesMemePlace = APlacablesTotal = 0;
  if (ADomaine.EstVide()) return true;
  const bool interSemaine = AvecContrainteDeCategorie(TypeCategorieContrainte::cCategorieContrainteInterSemaine);
  const TypeCours& cours = ContexteCours()->ContenuCoursEvalue();
  const bool place = !(cours.Etat == EnEchec || cours.Etat == APoser || cours.Etat == NonPlacable);
  const bool superposable = cours.Fractionnement == Superposable;
  TSemainesMobilesPendant pendant(FNbSemainesMobiles, ANombreSeances);
  TypeDomaine reunion;
  TypeParcoursGrille p;
  p.InitialiserParcoursSimple(FContexte->GrilleEval());
  while (p.ParcoursSuivant()) {
    TypeDomaine impossible;
    // Unlike in the best-place search, impossible weeks are removed before counting.
    TypeDomaine semaines = MeilleurDomaine(p.Coord, ADomaine, false, impossible) - impossible;
    if (interSemaine && place && !semaines.EstVide() && semaines.CompterSemaines() < ANombreSeances)
      semaines = MeilleurDomaine(p.Coord, ADomaine, true, impossible) - impossible;
    if (semaines.CompterSemaines() > APlacablesMemePlace) {
      APlacablesMemePlace = semaines.CompterSemaines();
      // With an inter-week constraint the weeks of different places are not combined and the best
      // single place stands for the total; otherwise the union is taken. Places giving {1, 2} and
      // {2, 3} make a total of 2 in the first case and 3 in the second.
      if (interSemaine) reunion = semaines;
    }
    if (!interSemaine) reunion += semaines;
  }
  const uint32_t total = reunion.CompterSemaines();
  APlacablesTotal = std::min(total, ANombreSeances);
  // False marks a partial result for a course that is superposable or under an inter-week
  // constraint; nothing placeable at all, or enough for the request, returns true.
  return !(total < ANombreSeances && total > 0 && (superposable || interSemaine));
}
