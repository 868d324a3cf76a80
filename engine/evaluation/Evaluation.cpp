/*
 * Combines the answers of the applied constraints for a start place. A diagnostic gathers
 * elements, symptoms and blockers in storage that is reused from place to place, and child
 * evaluations add theirs to the same object. The week choice adds up the values of the week
 * evaluators, sorts the weeks and offers them best first; its default evaluator runs a diagnostic
 * of its own. Those evaluators are cached on the first request, so constraints have to be added
 * before it.
 */
#include "engine/evaluation/Evaluation.h"

#include <algorithm>
#include <array>

TypeElementDiagnostic ElementDiagnostic(TypeSymptome ASymptome, TRessourceEvaluee* ARessource,
                                        const TypeDomaine& ADomaine) {
  return {ARessource, ASymptome, ADomaine * MasqueSemainesAnnee, 0, nullptr};
}

TypeElementDiagnostic ElementDiagnosticDuCours(TypeSymptome ASymptome, const TypeDomaine& ADomaine) {
  return ElementDiagnostic(ASymptome, nullptr, ADomaine);
}

// Clear is virtual, but during this constructor the base version runs, so a derived class must set
// up its own state itself.
TDiagnosticPlace::TDiagnosticPlace(const TypeDomaine& ADomaineDiagInitial) { Reinitialiser(ADomaineDiagInitial); }

void TDiagnosticPlace::Reinitialiser(const TypeDomaine& ADomaineDiagInitial) {
  // The initial weeks are set before Clear, which copies them into DomaineDiag.
  FDomaineInitial = ADomaineDiagInitial * MasqueSemainesAnnee;
  Clear();
}

// Only the counters go back to zero; FElements keeps its size. Element copies taken earlier still
// point into the blocker pool, so their blockers must be read before this call, as new ones will
// overwrite them.
void TDiagnosticPlace::Clear() {
  DomaineDiag = FDomaineInitial;
  Symptomes = {};
  FNbElements = 0;
  // The pool's blocks are kept and used again from the first.
  FBlocCourant = 0;
  FUtilisesDansBloc = 0;
}

bool TDiagnosticPlace::PlacePossible() const {
  // Works on a copy, so the recorded symptoms stay intact.
  TypeSymptomes autres = Symptomes;
  autres.Exclure(DAucune);
  autres.Exclure(DVoeuCours);
  autres.Exclure(DVoeuRessource);
  return autres.EstVide();
}

TInfoGenant* TDiagnosticPlace::NouveauGenant() {
  // Blocks hold 10 blockers: the 11th after a Clear moves to the second block, allocated only if
  // no earlier place needed it. An empty pool gets block 0 without advancing the index. Blocks
  // never move when the vector grows, so the chained pointers stay valid.
  if (FBlocsGenants.empty() || FUtilisesDansBloc == KTailleBloc) {
    if (!FBlocsGenants.empty()) ++FBlocCourant;
    if (FBlocCourant >= FBlocsGenants.size()) FBlocsGenants.push_back(std::make_unique<TInfoGenant[]>(KTailleBloc));
    FUtilisesDansBloc = 0;
  }
  return &FBlocsGenants[FBlocCourant][static_cast<size_t>(FUtilisesDansBloc++)];
}

int32_t TDiagnosticPlace::AjouterElement(const TypeElementDiagnostic& AEltDiag) {
  // Growing may move the elements, so callers keep the returned position, not a reference.
  if (static_cast<size_t>(FNbElements) >= FElements.size()) FElements.resize(FElements.size() + 10);
  TypeElementDiagnostic& e = FElements[static_cast<size_t>(FNbElements)];
  e = AEltDiag;
  // The copy starts its own chain; sharing the source's would tie two elements to the same
  // blockers.
  e.InfoGenants = nullptr;
  return FNbElements++;
}

int32_t TDiagnosticPlace::Ajouter(const TypeElementDiagnostic& AEltDiag) {
  Symptomes.Inclure(AEltDiag.Symptome);
  return AjouterElement(AEltDiag);
}

void TDiagnosticPlace::AjouterGenant(int32_t ARefDiag, uint32_t ANumeroGenant, const TypeDomaine& ADomaine,
                                     int32_t AContribution) {
  // A position of -1, as AjouterSurDomaine returns when no week is shared, is ignored, so callers
  // can pass it on unchecked.
  if (ARefDiag < 0 || ARefDiag >= FNbElements) return;
  TypeElementDiagnostic& e = FElements[static_cast<size_t>(ARefDiag)];
  TInfoGenant* g = NouveauGenant();
  *g = {ADomaine * MasqueSemainesAnnee, ANumeroGenant, AContribution, e.InfoGenants};
  // The new blocker goes to the head of the chain, which makes insertion constant in time.
  e.InfoGenants = g;
  ++e.NombreGenants;
}

int32_t TDiagnosticPlace::AjouterCousinageSurDomaine(TypeSymptome ASymptome, const TCousinage* ACousinage,
                                                     const TypeDomaine& ADomaine) {
  int32_t i = Ajouter(ElementDiagnostic(ASymptome, ACousinage->RessourceEvaluee, ADomaine));
  AjouterGenant(i, ACousinage->NumeroCousin, ADomaine, 1);
  return i;
}

int32_t TDiagnosticPlace::AjouterCousinage(TypeSymptome ASymptome, const TCousinage* ACousinage) {
  return AjouterCousinageSurDomaine(ASymptome, ACousinage, ACousinage->DomaineCousinage);
}

void TDiagnosticPlace::SetSymptomeHorsGrille() {
  Ajouter(ElementDiagnosticDuCours(DHorsGrille, TypeDomaine::Intervalle(1, 52)));
}

Chaine TDiagnosticPlace::Dump(const Chaine&) const { return u"[" + EnsembleToStr(Symptomes) + u"]"; }

TypeCategoriesSymptomes TDiagnosticPlace::CategoriserSymptomes(uint32_t) const {
  throw EOperationAbstraite("TDiagnosticPlace", "CategoriserSymptomes");
}

TypeListeDiagnostics TDiagnosticPlace::TousElements() const {
  // Slots from FNbElements on are spare or left from earlier places and must not be read. The
  // copies still share the diagnostic's blocker chains.
  return TypeListeDiagnostics(FElements.begin(), FElements.begin() + FNbElements);
}

TypeListeDiagnostics TDiagnosticPlace::TousElements(const TypeDomaine& ADomaine) const {
  TypeListeDiagnostics r;
  for (int32_t i = 0; i < FNbElements; ++i) {
    // A copy is narrowed, so the stored element keeps its full weeks; its blockers keep their own
    // weeks too.
    TypeElementDiagnostic e = FElements[static_cast<size_t>(i)];
    e.Domaine = e.Domaine * ADomaine;
    if (!e.Domaine.EstVide()) r.push_back(e);
  }
  return r;
}

TypeSymptomes TDiagnosticPlace::TousSymptomes(const TypeDomaine& ADomaine) const {
  TypeSymptomes r;
  // Symptoms are read from the elements, not from Symptomes, so those added through
  // AjouterSurDomaine count here as well.
  for (int32_t i = 0; i < FNbElements; ++i)
    if (!(FElements[static_cast<size_t>(i)].Domaine * ADomaine).EstVide()) r.Inclure(FElements[static_cast<size_t>(i)].Symptome);
  return r;
}

TypeNumerosEtDomaines TDiagnosticPlace::GetGenants(const TypeElementDiagnostic& AEltDiag) const {
  TypeNumerosEtDomaines r;
  for (const TInfoGenant* g = AEltDiag.InfoGenants; g; g = g->InfoSuivante) r.push_back({g->Numero, g->Domaine, g->Contribution});
  return r;
}

int32_t TDiagnosticPlace::AjouterSurDomaine(const TypeElementDiagnostic& AEltDiag, const TypeDomaine& ADomaine) {
  TypeElementDiagnostic e = AEltDiag;
  e.Domaine = e.Domaine * ADomaine;
  if (e.Domaine.EstVide()) return -1;
  // Bypasses Ajouter so that the symptom set, and with it PlacePossible, does not change.
  return AjouterElement(e);
}

// Runs from AfterConstruction, so a derived value has to override it to be created at all.
void TValeurPlace::Clear() { throw EOperationAbstraite("TValeurPlace", "Clear"); }
int TValeurPlace::Comparer(const TValeurPlace&, const TValeurPlace&, const TypeDomaine&) const {
  throw EOperationAbstraite("TValeurPlace", "Comparer");
}
Chaine TValeurPlace::Dump(const TypeDomaine&) const { throw EOperationAbstraite("TValeurPlace", "Dump"); }

int32_t TEvaluateurDomaine::Coef() const { throw EOperationAbstraite("TEvaluateurDomaine", "Coef"); }
int32_t TEvaluateurDomaine::ValeurSemaine(uint32_t) { throw EOperationAbstraite("TEvaluateurDomaine", "ValeurSemaine"); }
TypeAcceptationSemaine TEvaluateurDomaine::AccepterSemaine(uint32_t, bool, const TypeDomaine&) {
  throw EOperationAbstraite("TEvaluateurDomaine", "AccepterSemaine");
}

TEvaluation::TEvaluation(TContexteEval* AContexte) : FContexte(AContexte) {}

// Constraints, children and evaluators go first, while the context still exists; FContexte is
// declared first and so destroyed last. Each child must let go of the shared master, or it would
// be destroyed more than once.
TEvaluation::~TEvaluation() {
  FContraintesAppliquees.clear();
  // The children's master is this evaluation's: it goes with this context.
  for (TPossede<TEvaluation>& f : FEvaluationsFils)
    if (f) static_cast<void>(f->FContexte->_DetacherContexteMaster());
  FEvaluationsFils.clear();
  FEvaluateursDomainesPossedes.clear();
}

void TEvaluation::SetEvaluationsFils(const TEvaluations& AEvaluations) {
  FEvaluationsFils.clear();
  for (TEvaluation* f : AEvaluations) FEvaluationsFils.emplace_back(f);
}

TypeEvaluateursDomaines TEvaluation::CreerEvaluateursDomaines() {
  return {Creer<TEvaluateurDomainePossibilite>(this)};
}

TValeurPlace* TEvaluation::CreerValeurPlace() { throw EOperationAbstraite("TEvaluation", "CreerValeurPlace"); }
TDiagnosticPlace* TEvaluation::CreerDiagnosticPlace() {
  throw EOperationAbstraite("TEvaluation", "CreerDiagnosticPlace");
}

void TEvaluation::AjouterContrainte(TContrainte* AContrainteAppliquee) {
  // Grows by 20 slots at a time; the unused ones hold no constraint, hence loops stop at
  // FNbContraintesAppliquees until Finaliser trims the rest.
  if (static_cast<size_t>(FNbContraintesAppliquees) >= FContraintesAppliquees.size())
    FContraintesAppliquees.resize(FContraintesAppliquees.size() + 20);
  FContraintesAppliquees[static_cast<size_t>(FNbContraintesAppliquees++)].Remplacer(AContrainteAppliquee);
  FCategoriesContraintes += AContrainteAppliquee->GetCategories();
}

bool TEvaluation::GetDiagnosticPlace(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag, bool ACumuler) {
  if (!ACumuler) ADiag.Clear();
  bool dedans = FContexte->GrilleEval().Contient(ACoord);
  // In cumulative mode the diagnostic may arrive with no week left to examine; nothing is added
  // then, but the answer about the rectangle still holds.
  if (ADiag.Complet()) return dedans;
  if (!dedans) {
    ADiag.SetSymptomeHorsGrille();
    return false;
  }
  // Stops as soon as the diagnostic is complete, so the order of the constraints can decide which
  // causes are reported.
  for (int32_t i = 0; i < FNbContraintesAppliquees && !ADiag.Complet(); ++i)
    FContraintesAppliquees[static_cast<size_t>(i)]->CalculerDiagnostic(ACoord, ADiag);
  // A child's own answer is ignored: a child outside its rectangle adds the off-grid symptom while
  // this call still returns true. Callers therefore test PlacePossible as well.
  for (TPossede<TEvaluation>& f : FEvaluationsFils)
    if (f) f->GetDiagnosticPlace(CoordFils(ACoord, f.get()), ADiag, true);
  return true;
}

void TEvaluation::GetValeurPlace(const TypeCoordGrille& ACoord, TValeurPlace& AVP, bool ACumuler) {
  if (!ACumuler) AVP.Clear();
  // Outside the rectangle the value stays as it was, or just cleared when not accumulating.
  if (!FContexte->GrilleEval().Contient(ACoord)) return;
  for (int32_t i = 0; i < FNbContraintesAppliquees; ++i)
    FContraintesAppliquees[static_cast<size_t>(i)]->CalculerValeur(ACoord, AVP);
  for (TPossede<TEvaluation>& f : FEvaluationsFils)
    if (f) f->GetValeurPlace(CoordFils(ACoord, f.get()), AVP, true);
}

TypeNumerosEtDomaines TEvaluation::GetGenantsDirects(const TypeCoordGrille& ACoord, const TypeDomaine&) const {
  TDomaineParIdParPlace* g = FContexte->GenantsDirects();
  return g ? g->GetNumerosEtDomaines(ACoord) : TypeNumerosEtDomaines{};
}

// A day without a possible place has no entry, rather than a zero. The diagnostic passed in is
// scratch space, restarted at each place.
std::map<int32_t, int32_t> TEvaluation::PlacesPossiblesParJour(TDiagnosticPlace& ADiagnostic) {
  std::map<int32_t, int32_t> r;
  TypeParcoursGrille p;
  p.InitialiserParcoursSimple(FContexte->GrilleEval());
  while (p.ParcoursSuivant())
    if (GetDiagnosticPlace(p.Coord, ADiagnostic, false) && ADiagnostic.PlacePossible()) ++r[p.Coord.Jour];
  return r;
}

const TypeEvaluateursDomaines& TEvaluation::GetEvaluateursDomaines() {
  if (!FEvaluateursDomainesEnCache) {
    // The evaluators from the factory come first, then those of the constraints in applied order;
    // MeilleurDomaine questions them in this order.
    FEvaluateursDomaines = CreerEvaluateursDomaines();
    for (int32_t i = 0; i < FNbContraintesAppliquees; ++i)
      if (TEvaluateurDomaine* e = FContraintesAppliquees[static_cast<size_t>(i)]->GetEvaluateurDomaine())
        FEvaluateursDomaines.push_back(e);
    // The evaluation takes ownership of the evaluators, while the plain list serves for iteration.
    for (TEvaluateurDomaine* e : FEvaluateursDomaines) FEvaluateursDomainesPossedes.emplace_back(e);
    FEvaluateursDomainesEnCache = true;
  }
  return FEvaluateursDomaines;
}

TypeDomaine TEvaluation::MeilleurDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                         bool AAvecDomaineResidu, TypeDomaine& AImpossible) {
  // Weeks outside the evaluated ones are never scored or returned.
  TypeDomaine d = ADomaine * FContexte->DomaineEvalue();
  AImpossible = {};
  const TypeEvaluateursDomaines& evaluateurs = GetEvaluateursDomaines();
  for (TEvaluateurDomaine* e : evaluateurs) e->Initialiser(ACoord, d);
  // The weeks under their key (minus the total), sorted stably: the best
  // totals first, ties in ascending week order.
  struct TypeCle {
    int64_t Cle;
    uint32_t Semaine;
  };
  std::array<TypeCle, 52> cles;
  size_t n = 0;
  for (uint32_t s : d.SemainesPresentes()) {
    // 64 bits are needed: the default evaluator's coefficient is 2147483647, so a rank of 2 alone
    // gives -4294967294.
    int64_t total = 0;
    for (TEvaluateurDomaine* e : evaluateurs) total += int64_t{e->Coef()} * e->ValeurSemaine(s);
    cles[n++] = {-total, s};
    // With the default evaluator alone, a week without category totals 0 and is not flagged, while
    // the lowest rank with a category, 2, already falls below -2147483648. The flag is not a
    // refusal: a flagged week can still be accepted below.
    if (TEvaluateurDomainePossibilite::IndiquePlaceImpossible(total)) AImpossible.Inclure(s);
  }
  // An insertion sort, stable, on the array itself: this runs at every
  // place of every search and must allocate nothing (a library stable sort
  // takes a buffer from the heap).
  for (size_t i = 1; i < n; ++i) {
    const TypeCle cle = cles[i];
    size_t j = i;
    // The comparison is strict so that equal keys stay in week order.
    for (; j > 0 && cle.Cle < cles[j - 1].Cle; --j) cles[j] = cles[j - 1];
    cles[j] = cle;
  }
  TypeDomaine r;
  for (size_t i = 0; i < n; ++i) {
    TypeAcceptationSemaine a = TypeAcceptationSemaine::cSemaineAcceptee;
    for (TEvaluateurDomaine* e : evaluateurs) {
      // Evaluators see the weeks accepted so far in r. The first one that does not accept settles
      // the week, and those after it are not asked.
      a = e->AccepterSemaine(cles[i].Semaine, AAvecDomaineResidu, r);
      if (a != TypeAcceptationSemaine::cSemaineAcceptee) break;
    }
    // Saturation ends the whole choice and keeps what was accepted, whereas a plain refusal only
    // skips the week.
    if (a == TypeAcceptationSemaine::cSemaineRefuseeSaturation) return r;
    if (a == TypeAcceptationSemaine::cSemaineAcceptee) r.Inclure(cles[i].Semaine);
  }
  // Reached when the weeks ran out without saturation; the evaluators are told only if none was
  // accepted while the residue was in use.
  if (AAvecDomaineResidu && r.EstVide())
    for (TEvaluateurDomaine* e : evaluateurs) e->CompleterDiagnosticToutRefuseCauseResidu(ADomaine - AImpossible);
  return r;
}

Chaine TEvaluation::Dump(TDiagnosticPlace& ADiagnostic, const Chaine& APrefixe, const TypeCoordGrille& ACoord) {
  Chaine r = APrefixe + CoordEnTexte(ACoord) + u" --";
  // Overwrites whatever the caller's diagnostic held.
  GetDiagnosticPlace(ACoord, ADiagnostic, false);
  if (ADiagnostic.NombreElements() == 0) return r + u" ok";
  return r + u"\r\n" + ADiagnostic.Dump(APrefixe + u"        ");
}

TEvaluateurDomainePossibilite::TEvaluateurDomainePossibilite(TEvaluation* AEval)
    : FEval(AEval), FDiag(AEval->CreerDiagnosticPlace()) {
  std::fill(std::begin(FEvalSemaine), std::end(FEvalSemaine), -1);
}

void TEvaluateurDomainePossibilite::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) {
  // Best rank and week ranks belong to one place; keeping them would judge the new place by the
  // previous one.
  FMeilleure = -1;
  // Must come before the diagnostic call, whose Clear restores the initial weeks set here.
  FDiag->Reinitialiser(ADomaine);
  std::fill(std::begin(FEvalSemaine), std::end(FEvalSemaine), -1);
  FEval->GetDiagnosticPlace(ACoord, *FDiag, false);
}

int32_t TEvaluateurDomainePossibilite::CategorieSemaine(uint32_t ASemaine, bool& ANonForcable) {
  // The week must lie in 1..52. A rank of -1 means not yet computed, so each week is categorised
  // at most once per place.
  int32_t& rang = FEvalSemaine[ASemaine - 1];
  if (rang < 0) {
    TypeCategoriesSymptomes c = FDiag->CategoriserSymptomes(ASemaine);
    rang = 0;
    // The last category present wins: with Nombre 4 and bits 0 and 2 set, the rank goes to 2, then
    // 4. No bit leaves 0.
    for (int32_t i = 0; i < c.Nombre; ++i)
      if ((c.Presentes >> i) & 1) rang = i + 2;
    FCategorieNonForcable = c.Nombre - 1;
  }
  // With Nombre 4 the last category is 3, so rank 5 cannot be forced. The number is kept from the
  // latest computed week, which relies on Nombre being the same for all weeks.
  ANonForcable = rang == FCategorieNonForcable + 2;
  return rang;
}

int32_t TEvaluateurDomainePossibilite::ValeurSemaine(uint32_t ASemaine) {
  bool nonForcable;
  // Negated because a higher rank is worse and a higher value must be better.
  return -CategorieSemaine(ASemaine, nonForcable);
}

// Relies on weeks being offered best first. With 4 categories and ranks 0, 0, 3, the first week
// sets the best rank, the second matches it and the third answers saturation, since no later week
// can match.
TypeAcceptationSemaine TEvaluateurDomainePossibilite::AccepterSemaine(uint32_t ASemaine, bool, const TypeDomaine&) {
  bool nonForcable;
  int32_t rang = CategorieSemaine(ASemaine, nonForcable);
  if (FMeilleure < 0) {
    // A week that cannot be forced never becomes the best rank, so a place with only such weeks
    // yields none.
    if (nonForcable) return TypeAcceptationSemaine::cSemaineRefusee;
    FMeilleure = rang;
    return TypeAcceptationSemaine::cSemaineAcceptee;
  }
  if (rang == FMeilleure) return TypeAcceptationSemaine::cSemaineAcceptee;
  return nonForcable ? TypeAcceptationSemaine::cSemaineRefusee : TypeAcceptationSemaine::cSemaineRefuseeSaturation;
}
