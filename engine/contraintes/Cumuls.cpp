/*
 * Accumulates what cousinages contribute, week by week, and turns excessive totals into
 * diagnostics. TCumuls finds or creates the TCumul of a position, records a detail, then applies
 * an addition or a bitwise OR to it. TContrainteSeuilStd feeds one such counter per grid cell:
 * Initialiser must have built the counters before any fixed cousin contributes, and
 * CalculerDiagnostic then compares them with FSeuil.
 */
#include "engine/contraintes/Cumuls.h"

#include <algorithm>
#include <limits>

#include "engine/evaluation/Evaluation.h"

// Also false on a null cursor. The first detail is the cursor's starting value, so read it before
// the first call.
bool DetailSuivant(TDetailCumul*& ADetail) {
  if (!ADetail || !ADetail->DetailSuivant) return false;
  ADetail = ADetail->DetailSuivant;
  return true;
}

// Overwrites the detail's own link, so a detail may belong to one list at a time.
void TCumul::AjouterDetail(TDetailCumul* ADetail) {
  ADetail->DetailSuivant = RefPremierDetail;
  RefPremierDetail = ADetail;
}

// Intersecting with Domaine matters for a negative threshold: a week without contribution holds 0,
// which is above -1, yet must not be reported.
TypeDomaine TCumul::DomaineDepassantSeuil(int32_t ASeuil, const TypeDomaine& ADomaine) const {
  return TMethodesIntegerParSemaine::DomaineDepassantSeuil(CumulParSemaine, ASeuil, ADomaine * Domaine);
}

// Tolerates one resource that does not cover the evaluated one. It is remembered in
// FRessourcePartielle and may contribute again; a second, different one clears FRessource, and the
// first test then makes later calls return at once.
void TCumul::Contribue(TRessourceCousine* ACousine) {
  if (!FRessource || FRessource->CouvertePar(ACousine)) return;
  if (!FRessourcePartielle)
    FRessourcePartielle = ACousine;
  else if (FRessourcePartielle != ACousine)
    FRessource = nullptr;
}

void TCumul::Incrementer(TRessourceCousine* ACousine, const TypeDomaine& ADomaine, int32_t AContribution) {
  // The mask is applied before the weeks serve as indexes into CumulParSemaine.
  const TypeDomaine d = ADomaine * MasqueSemainesAnnee;
  if (AContribution == 0 || d.EstVide()) return;
  Contribue(ACousine);
  Domaine += d;
  for (uint32_t s : d.SemainesPresentes()) {
    CumulParSemaine[s] += AContribution;
    // CumulMax is a running peak that does not come down. After a negative contribution it is an
    // upper bound, which is enough for the early exit in CalculerDiagnostic.
    CumulMax = std::max(CumulMax, CumulParSemaine[s]);
  }
  ++NbElems;
}

void TCumul::Disjonction(TRessourceCousine* ACousine, const TypeDomaine& ADomaine, int32_t AMasque) {
  const TypeDomaine d = ADomaine * MasqueSemainesAnnee;
  if (AMasque == 0 || d.EstVide()) return;
  // Stricter than Contribue: the first resource that does not cover the evaluated one clears
  // FRessource.
  if (FRessource && !FRessource->CouvertePar(ACousine)) FRessource = nullptr;
  Domaine += d;
  // Bit sets have no meaningful maximum, so the largest value keeps a comparison on CumulMax from
  // ruling the counter out.
  CumulMax = std::numeric_limits<int32_t>::max();
  for (uint32_t s : d.SemainesPresentes()) CumulParSemaine[s] |= AMasque;
  ++NbElems;
}

// Adds a whole array of weekly values as one element. Weeks at 0 stay out of Domaine, and an array
// with nothing to add leaves NbElems and FRessource as they were.
void TCumul::Cumuler(TRessourceCousine* ACousine, const TypeIntegerParSemaine& ACumul, const TypeDomaine& ADomaine) {
  bool change = false;
  for (uint32_t s : (ADomaine * MasqueSemainesAnnee).SemainesPresentes()) {
    if (ACumul[s] == 0) continue;
    CumulParSemaine[s] += ACumul[s];
    CumulMax = std::max(CumulMax, CumulParSemaine[s]);
    Domaine += TypeDomaine{s};
    change = true;
  }
  if (!change) return;
  ++NbElems;
  if (FRessource && !FRessource->CouvertePar(ACousine)) FRessource = nullptr;
}

void TCumul::SetCumul(const TCumul& AModele) {
  CumulMax = AModele.CumulMax;
  CumulParSemaine = AModele.CumulParSemaine;
  Domaine = AModele.Domaine;
  FRessource = AModele.FRessource;
  NbElems = AModele.NbElems;
  RefPremierDetail = nullptr;
}

// A zero or negative size gives no counter, so each position counts as outside, while the pools
// still get a size of 1.
TCumuls::TCumuls(int32_t ATaille, TRessourceEvaluee* ARessource, bool AAvecDetails)
    : FAvecDetails(AAvecDetails),
      FAllocateurCumul(std::max(ATaille, 1)),
      FAllocateurDetails(std::max(ATaille, 1)),
      FCumuls(static_cast<size_t>(std::max(ATaille, 0)), nullptr),
      FRessource(ARessource) {}

TCumul* TCumuls::GetCumul(int32_t APosition) const {
  if (APosition < 0 || APosition >= Taille()) return nullptr;
  return FCumuls[static_cast<size_t>(APosition)];
}

TCumul* TCumuls::GetOrCreateCumul(int32_t APosition) {
  if (APosition < 0 || APosition >= Taille()) return nullptr;
  // A reference to the slot, so that the new counter is stored in the table.
  TCumul*& c = FCumuls[static_cast<size_t>(APosition)];
  if (!c) {
    c = FAllocateurCumul.Nouveau();
    c->FRessource = FRessource;
    // Creation alone ends the empty state, even if the contribution that follows changes nothing;
    // Finaliser relies on this flag.
    FEstVide = false;
  }
  return c;
}

TDetailCumul* TCumuls::NouveauDetail(TCumul& ACumul, TCousinage* ACousinage, const TypeDomaine& ADomaine,
                                     int32_t AContrib) {
  if (!FAvecDetails) return nullptr;
  TDetailCumul* d = FAllocateurDetails.Nouveau();
  d->Cousinage = ACousinage;
  d->Domaine = ADomaine * MasqueSemainesAnnee;
  d->Contrib = AContrib;
  ACumul.AjouterDetail(d);
  return d;
}

void TCumuls::Contribuer(int32_t APosition, TCousinage* ACousinage, const TypeDomaine& ADomaine, int32_t AValeur,
                         void (TCumul::*AOperation)(TRessourceCousine*, const TypeDomaine&, int32_t)) {
  // A position outside the table returns here, before ACousinage is dereferenced.
  TCumul* c = GetOrCreateCumul(APosition);
  if (!c) return;
  NouveauDetail(*c, ACousinage, ADomaine, AValeur);
  (c->*AOperation)(ACousinage->RessourceCousine, ADomaine, AValeur);
}

void TCumuls::IncrementerCumul(int32_t APosition, TCousinage* ACousinage, const TypeDomaine& ADomaine,
                               int32_t AContribution) {
  Contribuer(APosition, ACousinage, ADomaine, AContribution, &TCumul::Incrementer);
}

void TCumuls::DisjonctionCumul(int32_t APosition, TCousinage* ACousinage, const TypeDomaine& ADomaine,
                               int32_t AMasque) {
  Contribuer(APosition, ACousinage, ADomaine, AMasque, &TCumul::Disjonction);
}

void TContrainteSeuilStd::Initialiser() {
  TContrainteCousins::Initialiser();
  FCumulParPlace = TPossede<TCumulParPlace>(Creer<TCumulParPlace>(FContexte->GrilleEval(), FRessource));
  // CalculerSeuil throws in this class, so a derived kind has to override it before Initialiser
  // can succeed.
  FSeuil = CalculerSeuil();
}

bool TContrainteSeuilStd::AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) {
  return TContrainteCousins::AccepterCousinage(ACousinage, ADependance) && !GrilleConcernee(ACousinage).EstVide();
}

void TContrainteSeuilStd::ContribuerCousinageFixe(TCousinage* ACousinage) {
  TypeParcoursGrille p;
  p.InitialiserParcoursSimple(GrilleConcernee(ACousinage));
  while (p.ParcoursSuivant()) {
    // Only the weeks returned for this place are counted; a place left with none gets no counter
    // from this cousin.
    const TypeDomaine semaines = AjouterGenantCousinage(p.Coord, ACousinage);
    if (!semaines.EstVide()) ContribuerALaPlace(p.Coord, semaines, ACousinage);
  }
}

void TContrainteSeuilStd::ContribuerALaPlace(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                             TCousinage* ACousinage) {
  // The contribution is the same in each cell of the day: by default a 5-slot cousin adds 5 to all
  // of them, not 1 to each slot it occupies.
  FCumulParPlace->IncrementerCumul(ACoord, ACousinage, ADomaine, ContributionCousinage(ACousinage));
}

// Spans the whole day because the total concerns the day, wherever the place starts. With horaires
// 0 to 9, a cousin on day 3 gives {3, 0} to {3, 9}.
TypeGrille TContrainteSeuilStd::GrilleConcernee(const TCousinage* ACousinage) const {
  const TypeGrille& eval = FContexte->GrilleEval();
  const int32_t jour = ACousinage->CoordCousin.Jour;
  if (!eval.ContientJour(jour)) return GrilleVide();
  return GrilleEntre({jour, eval.FCoordDebut.Horaire}, {jour, eval.FCoordFin.Horaire});
}

int32_t TContrainteSeuilStd::CalculerSeuil() { throw EOperationAbstraite("TContrainteSeuilStd", "CalculerSeuil"); }

TypeSymptome TContrainteSeuilStd::SymptomeDepassement() const {
  throw EOperationAbstraite("TContrainteSeuilStd", "SymptomeDepassement");
}

bool TContrainteSeuilStd::Finaliser() { return FCumulParPlace && !FCumulParPlace->EstVide(); }

void TContrainteSeuilStd::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  const TCumul* cumul = FCumulParPlace ? FCumulParPlace->GetCumul(ACoord) : nullptr;
  if (!cumul) return;
  const TypeDomaine d = ADiagCible.DomaineDiag * cumul->Domaine;
  if (d.EstVide()) return;
  const int32_t seuil = std::max(FSeuil, 0);
  // A cheap exit on the peak; the exact weeks are worked out just below. With threshold 5 and
  // totals of 5 on week 1 and 6 on week 2, only week 2 remains.
  if (cumul->CumulMax <= seuil) return;
  const TypeDomaine w = cumul->DomaineDepassantSeuil(seuil, d);
  if (w.EstVide()) return;
  const int32_t element = ADiagCible.Ajouter(ElementDiagnostic(SymptomeDepassement(), FRessource, w));
  // Each blocker is given its own contributed weeks, which may be wider than the weeks in excess.
  for (const TDetailCumul* detail = cumul->RefPremierDetail; detail; detail = detail->DetailSuivant)
    ADiagCible.AjouterGenant(element, detail->Cousinage->NumeroCousin, detail->Domaine, detail->Contrib);
}
