/*
 * Limits the days a teacher works over the whole year. Fixed courses and sessions outside the
 * evaluated domain mark their day as a bit, week by week, in a tally kept for each place;
 * DomainesParJour turns the bits back into weeks per day, whose total is compared with
 * FSeuilJours. The evaluator tries weeks against that tally through SemainesAcceptables and, when
 * it refuses them all, leaves a diagnostic in FDiagSpecial for CalculerDiagnostic to add.
 */
#include "engine/contraintes/SupDefContrainteMaxPresenceAnnuelle_.h"

#include "engine/contraintes/GenerationParRessource.h"

namespace {

const TypeDomaine& Annee() { return MasqueSemainesAnnee; }

int32_t NombreSemaines(const TypeDomainesParJour& AJours, int32_t ANombreJours) {
  int32_t n = 0;
  for (int32_t d = 0; d < ANombreJours; ++d) n += static_cast<int32_t>(AJours[static_cast<size_t>(d)].CompterSemaines());
  return n;
}

}  // namespace

// Bit d of a week's tally stands for day d: the value 5 in week 3 puts week 3 under days 0 and 2.
TypeDomainesParJour DomainesParJour(const TCumul& ACumul, int32_t ANombreJours, const TypeDomaine& ADomaine) {
  TypeDomainesParJour r{};
  for (uint32_t w : (ADomaine * Annee()).SemainesPresentes())
    for (int32_t d = 0; d < ANombreJours && d < 7; ++d)
      if ((ACumul.CumulParSemaine[w] >> d) & 1) r[static_cast<size_t>(d)].Inclure(w);
  return r;
}

TypeCategoriesContraintes TContrainteMaxPresenceAnnuelle::GetCategories() const {
  // The limit spans the year, so whether one week is acceptable depends on the others.
  TypeCategoriesContraintes c;
  c.Inclure(TypeCategorieContrainte::cCategorieContrainteInterSemaine);
  return c;
}

TEvaluateurDomaine* TContrainteMaxPresenceAnnuelle::GetEvaluateurDomaine() {
  return Creer<TEvaluateurDomaineMaxPresenceAnnuelle>(this);
}

void TContrainteMaxPresenceAnnuelle::Initialiser() {
  TContrainteCousins::Initialiser();
  // Clears the refusal kept from an earlier evaluation, which CalculerDiagnostic would otherwise
  // report again.
  FDiagSpecial = ElementDiagnostic(DAucune, nullptr, {});
  const TypeGrille& eval = FContexte->GrilleEval();
  FPresenceJoursParPlace = TPossede<TCumulParPlace>(TCumulParPlace::CreateSansDetails(eval, FRessource));
  FPresenceSeancesSoiMeme = TPossede<TCumulParPlace>(TCumulParPlace::CreateSansDetails(eval, FRessource));
}

void TContrainteMaxPresenceAnnuelle::MarquerJour(TCumulParPlace& ACumuls, TCousinage* ACousinage,
                                                 const TypeDomaine& ADomaine) {
  TypeParcoursGrille p;
  p.InitialiserParcoursSimple(FContexte->GrilleEval());
  // The bit goes to every place of the grid, since a worked day weighs on the year wherever the
  // evaluated course is put. Bits are combined by OR, so two courses on the same day and week
  // count as one day.
  while (p.ParcoursSuivant())
    ACumuls.DisjonctionCumul(p.Coord, ACousinage, ADomaine, 1 << ACousinage->CoordCousin.Jour);
}

void TContrainteMaxPresenceAnnuelle::ContribuerCousinageFixe(TCousinage* ACousinage) {
  if (!CousinAUnJour(ACousinage, u"Jours annuels")) return;
  TypeParcoursGrille p;
  p.InitialiserParcoursSimple(FContexte->GrilleEval());
  while (p.ParcoursSuivant()) AjouterGenantCousinage(p.Coord, ACousinage);
  MarquerJour(*FPresenceJoursParPlace, ACousinage, ACousinage->DomaineCousinage);
}

void TContrainteMaxPresenceAnnuelle::ContribuerCousinageHorsDomaine(TCousinage* ACousinage, bool AEstSelf) {
  if (!CousinAUnJour(ACousinage, u"Jours annuels")) return;
  TypeParcoursGrille p;
  p.InitialiserParcoursSimple(FContexte->GrilleEval());
  while (p.ParcoursSuivant()) AjouterGenantSurDomaine(p.Coord, ACousinage, FContexte->DomaineEvalue());
  MarquerJour(*FPresenceJoursParPlace, ACousinage, ACousinage->DomaineCousinage);
  // The course's own sessions are also tallied apart, in its evaluated weeks, so that
  // SemainesAcceptables can add back those the tested weeks leave in place.
  if (AEstSelf)
    MarquerJour(*FPresenceSeancesSoiMeme, ACousinage,
                FContexte->DomaineEvalue() * static_cast<const TCousinageZV*>(ACousinage)->ContenuCours.DomaineCours);
}

void TContrainteMaxPresenceAnnuelle::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  const TCumul* cumul = FPresenceJoursParPlace ? FPresenceJoursParPlace->GetCumul(ACoord) : nullptr;
  if (!cumul) return;
  const int32_t jours = FContexte->GrilleMaster().FNbJours;
  const TypeDomainesParJour p = DomainesParJour(*cumul, jours, Annee());
  const auto& contexte = static_cast<TContexteEvalCours&>(*FContexte);
  const TypeDomaine x = contexte.DomaineEvalue() - contexte.ContenuCoursEvalue().DomainePotentiel;
  if (NombreSemaines(p, jours) >= FSeuilJours) {
    // At the maximum, one more day is too many, but weeks already worked on this day cost nothing
    // and are removed. With a maximum of 3, day 0 worked in weeks 1 and 2 and day 1 in week 1,
    // testing day 1 in weeks 1 and 2 reports week 2.
    const TypeDomaine w = (ADiagCible.DomaineDiag * (FRessource->DomainePresence + x)) -
                          (ACoord.Jour >= 0 && ACoord.Jour < 7 ? p[static_cast<size_t>(ACoord.Jour)] : TypeDomaine{});
    if (w.EstVide()) return;
    ADiagCible.Ajouter(ElementDiagnostic(DMaxJoursAnnuelsRessource, FRessource, w));
  }
  if (FDiagSpecial.Symptome == DMaxJoursAnnuelsRessource) ADiagCible.Ajouter(FDiagSpecial);
}

bool TContrainteMaxPresenceAnnuelle::SemainesAcceptables(const TypeCoordGrille& ACoord, bool AAvecDomaineResidu,
                                                         const TypeDomaine& ADomaine) const {
  const TypeDomaine d = ADomaine * FRessource->DomainePresence;
  const TCumul* cumul = FPresenceJoursParPlace ? FPresenceJoursParPlace->GetCumul(ACoord) : nullptr;
  if (d.EstVide() || !cumul || ACoord.Jour < 0 || ACoord.Jour >= 7) return true;
  const int32_t jours = FContexte->GrilleMaster().FNbJours;
  TypeDomainesParJour p = DomainesParJour(*cumul, jours, Annee());
  if (AAvecDomaineResidu)
    if (const TCumul* soi = FPresenceSeancesSoiMeme->GetCumul(ACoord)) {
      // Weeks in d are left out because they are the ones being moved to this place.
      const TypeDomainesParJour s = DomainesParJour(*soi, jours, Annee() - d);
      for (size_t j = 0; j < p.size(); ++j) p[j] += s[j];
    }
  // Must be counted before d is added. Weeks are refused when they both exceed the maximum and
  // raise the total, so a week already worked on this day passes even if the year is over the
  // limit.
  const int32_t total = NombreSemaines(p, jours);
  p[static_cast<size_t>(ACoord.Jour)] += d;
  const int32_t avec = NombreSemaines(p, jours);
  return !(avec > FSeuilJours && avec > total);
}

void TEvaluateurDomaineMaxPresenceAnnuelle::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine&) {
  FCoord = ACoord;
  FSemainesRefusees = {};
  FToutRefuse = true;
}

TypeAcceptationSemaine TEvaluateurDomaineMaxPresenceAnnuelle::AccepterSemaine(uint32_t ASemaine,
                                                                              bool AAvecDomaineResidu,
                                                                              const TypeDomaine& ADomaineSupp) {
  // The week is tested together with ADomaineSupp, because weeks that fit singly may not fit
  // jointly. With a maximum of 3 and 2 days worked, week 4 fits alone, but week 5 on top of it
  // makes 4.
  if (FContrainte->SemainesAcceptables(FCoord, AAvecDomaineResidu, ADomaineSupp + TypeDomaine{ASemaine})) {
    FToutRefuse = false;
    return TypeAcceptationSemaine::cSemaineAcceptee;
  }
  FSemainesRefusees.Inclure(ASemaine);
  return TypeAcceptationSemaine::cSemaineRefusee;
}

void TEvaluateurDomaineMaxPresenceAnnuelle::CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& ADomaineTeste) {
  const TypeDomaine refusees = ADomaineTeste * FSemainesRefusees;
  // One accepted week is enough to suppress this diagnostic.
  if (FToutRefuse && !refusees.EstVide())
    FContrainte->FDiagSpecial = ElementDiagnostic(DMaxJoursAnnuelsRessource, FContrainte->Ressource(), refusees);
}

TypeListeContraintes GenererContraintesMaxPresenceAnnuelle(TContexteEval* AContexte) {
  return ContraintesParRessource(AContexte, [&](TRessourceEvalueeZV& r) -> TContrainte* {
    if (r.Genre() != TypeGenreRessource::Professeur || r.Contenu.JoursParAnMaximum <= 0) return nullptr;
    // Both dependences are requested so that courses outside the evaluated weeks, the evaluated
    // one's own sessions included, reach ContribuerCousinageHorsDomaine and enter the yearly
    // total.
    r.AjouterDependanceCousinage(TypeDependanceCousinage::cHorsDomaine);
    r.AjouterDependanceCousinage(TypeDependanceCousinage::cHorsDomaineSelf);
    return Creer<TContrainteMaxPresenceAnnuelle>(AContexte, &r, r.Contenu.JoursParAnMaximum);
  });
}
