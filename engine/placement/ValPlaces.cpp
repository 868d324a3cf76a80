/*
 * Fills and evaluates the tables that hold, per start place and week, a value, the impossible
 * weeks and their causes. TrouverMeilleurs reads what was forbidden, weighted and merged before
 * it, so it comes last; it calls ChoisirSemaines where a place has more free weeks than needed. A
 * week once in Impossible is left out by later weighting and by the search, so the order of the
 * calls matters. The methods that take a place number do not check it, so callers must stay below
 * FNombre.
 */
#include "engine/placement/ValPlaces.h"

#include <algorithm>
#include <cstdlib>

#include "engine/cours/EvalRess.h"
#include "foundation/text/Arithmetique.h"

using TMethodesMathematique::IncrementerSansDebordement;
using TMethodesMathematique::MoinsInfini32;
using TMethodesMathematique::PlusInfini32;

void TypeDiagnosticsHebdo::Ajouter(const TypeDomaine& ADomaine, TypeDiagnostic ACause) {
  for (uint32_t s : (ADomaine * MasqueSemainesAnnee).SemainesPresentes())
    if (s >= 1 && s <= 52) (*this)[s].Inclure(ACause);
}

// ---- TCumulsPlaces

TCumulsPlaces::TCumulsPlaces(uint32_t ANombrePlaces) : FTable(std::max<uint32_t>(ANombrePlaces, 1)) {}

void TCumulsPlaces::Remplir(uint8_t AValeur) {
  TypeCumulPlace p;
  p.ValByte.fill(AValeur);
  std::fill(FTable.begin(), FTable.end(), p);
}

void TCumulsPlaces::RecopierValeurIndice0() { std::fill(FTable.begin() + 1, FTable.end(), FTable[0]); }

TypeDomaine TCumulsPlaces::Decrementer(uint32_t APlace, const TypeDomaine& ADomaine, uint8_t AValeur,
                                       TypeDiagnostic ACauseDiagno) {
  TypeCumulPlace& p = FTable[APlace];
  TypeDomaine atteints;
  // Weeks already impossible are left out, so they keep their first cause and are not returned
  // twice.
  for (uint32_t s : ((ADomaine * MasqueSemainesAnnee) - p.Impossible).SemainesPresentes()) {
    if (s < 1 || s > 52) continue;
    uint8_t& v = p.ValByte[s - 1];
    // Compared before subtracting, since 3 - 5 stored in a byte would give 254. A counter equal to
    // AValeur also ends at 0 and closes the week.
    if (v > AValeur) {
      v = static_cast<uint8_t>(v - AValeur);
    } else {
      v = 0;
      atteints.Inclure(s);
    }
  }
  p.Impossible += atteints;
  p.Diagnostics.Ajouter(atteints, ACauseDiagno);
  return atteints;
}

// ---- TValPlaces

TValPlaces::TValPlaces(uint32_t ANombrePlaces, const TypeGrilleValPlaces& AGrille)
    : FTable(std::max<uint32_t>(ANombrePlaces, 1)), FGrille(AGrille) {}

void TValPlaces::Init() {
  std::fill(FTable.begin(), FTable.end(), TypeValPlace{});
  FDomaineEvaluation = MasqueSemainesAnnee;
}

void TValPlaces::Interdire(uint32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, TDiagnostics* ADiagnostics, uint32_t ANumeroRessource,
                           uint32_t ANumeroRelationCours) {
  TypeValPlace& p = FTable[APlace];
  // These three causes are only noted: the week stays open for values and for the search, while
  // the cause still reaches the week's set and ADiagnostics.
  if (ACauseDiagno != DAucune && ACauseDiagno != DVoeuCours && ACauseDiagno != DVoeuRessource)
    p.Impossible += ADomaine;
  p.Diagnostics.Ajouter(ADomaine, ACauseDiagno);
  if (ADiagnostics)
    ADiagnostics->Ajouter(APlace, ADomaine, ACauseDiagno, AGenreDiagno, ANumeroRessource, ANumeroRelationCours);
}

void TValPlaces::Ponderer(uint32_t APlace, const TypeDomaine& ADomaine, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                          TypeGenreDiagnostic AGenreDiagno, TDiagnostics* ADiagnostics, uint32_t ANumeroRessource,
                          uint32_t ANumeroRelationCours) {
  TypeValPlace& p = FTable[APlace];
  TypeDomaine infinis;
  // The addition returns true when the sum reaches minus infinity: 100 plus MoinsInfini32 closes
  // the week, 100 plus 5 does not. A wish cause gives no exemption here, unlike in Interdire.
  for (uint32_t s : ((ADomaine * MasqueSemainesAnnee) - p.Impossible).SemainesPresentes())
    if (s >= 1 && s <= 52 && IncrementerSansDebordement(p.ValInt[s], AValeur)) infinis.Inclure(s);
  // A finite weight leaves no cause and no diagnostic entry behind.
  if (infinis.EstVide()) return;
  p.Impossible += infinis;
  p.Diagnostics.Ajouter(infinis, ACauseDiagno);
  if (ADiagnostics)
    ADiagnostics->Ajouter(APlace, infinis, ACauseDiagno, AGenreDiagno, ANumeroRessource, ANumeroRelationCours);
}

// Impossible is not consulted, so weeks already closed take the value too, unlike in Ponderer.
void TValPlaces::IntegrerNouvelleValeur(uint32_t APlace, const TypeIntegerParSemaine& AValeurs,
                                        const TypeDomaine& ADomaine) {
  TypeValPlace& p = FTable[APlace];
  for (uint32_t s : (ADomaine * MasqueSemainesAnnee).SemainesPresentes())
    if (s >= 1 && s <= 52) IncrementerSansDebordement(p.ValInt[s], AValeurs[s]);
}

void TValPlaces::FusionnerEval(TEvalRess& AEvalRess, const TypeDomaine& ADomaine, uint32_t ADuree,
                               const TypePonderationsCalculateur& APonderationsCalculateur) {
  if (ADuree > FNombre()) return;
  // The course must end inside the table: with 6 places and a duration of 2, the starts are 0 to
  // 4.
  for (uint32_t place = 0; place + ADuree <= FNombre(); ++place) {
    TypeValPlace& p = FTable[place];
    if ((MasqueSemainesAnnee - p.Impossible).EstVide()) continue;
    for (uint32_t s : ((ADomaine * MasqueSemainesAnnee) - p.Impossible).SemainesPresentes()) {
      if (s < 1 || s > 52) continue;
      if (IncrementerSansDebordement(p.ValInt[s],
                                     AEvalRess.ValeurDeLaPlace(place, s, ADuree, APonderationsCalculateur)))
        p.Impossible.Inclure(s);
    }
  }
}

void TValPlaces::FusionnerValP(const TCumulsPlaces& ValPlaces) {
  const uint32_t n = std::min(FNombre(), ValPlaces.FNombre());
  for (uint32_t place = 0; place < n; ++place) {
    TypeValPlace& p = FTable[place];
    const TypeCumulPlace& c = ValPlaces.Place(place);
    p.Impossible += c.Impossible;
    for (uint32_t s = 1; s <= 52; ++s)
      for (size_t d = 0; d < KNombreDiagnostics; ++d)
        if (c.Diagnostics[s].Contient(static_cast<TypeDiagnostic>(d)))
          p.Diagnostics[s].Inclure(static_cast<TypeDiagnostic>(d));
  }
}

void TValPlaces::SetMeilleurDomaine(uint32_t APlace, uint32_t ANbSemainesRequises,
                                    const TypeDomaine& AMeilleurDomaine, const TypeDomaine& ADomaineImpossible) {
  TypeValPlace& p = FTable[APlace];
  // Both sets are cut to the evaluation weeks, and Impossible is replaced, not joined, so earlier
  // prohibitions at this place are lost. With weeks 1 to 4 evaluated, best {1, 2, 9} and
  // impossible {3, 9} become {1, 2} and {3}: they do not meet, and 2 weeks satisfy a request for
  // 2.
  p.MeilleurDomaine = AMeilleurDomaine * FDomaineEvaluation;
  p.Impossible = ADomaineImpossible * FDomaineEvaluation;
  p.PlacePossible = !p.MeilleurDomaine.EstVide() && (p.MeilleurDomaine * p.Impossible).EstVide() &&
                    p.MeilleurDomaine.CompterSemaines() >= ANbSemainesRequises;
}

TypeDiagnostics TValPlaces::DiagnosticsALaPlace(uint32_t APlace, const TypeDomaine& ADomaine) const {
  TypeDiagnostics r;
  const TypeValPlace& p = FTable[APlace];
  for (uint32_t s : (ADomaine * MasqueSemainesAnnee).SemainesPresentes())
    if (s >= 1 && s <= 52)
      for (size_t d = 0; d < KNombreDiagnostics; ++d)
        if (p.Diagnostics[s].Contient(static_cast<TypeDiagnostic>(d))) r.Inclure(static_cast<TypeDiagnostic>(d));
  return r;
}

namespace {

int32_t SommeSaturee(const TypeIntegerParSemaine& AValeurs, const TypeDomaine& ADomaine) {
  int32_t total = 0;
  for (uint32_t s : (ADomaine * MasqueSemainesAnnee).SemainesPresentes())
    if (s >= 1 && s <= 52) IncrementerSansDebordement(total, AValeurs[s]);
  return total;
}

// The weeks of the year next to ASemaine (one or two).
bool VoisinsChoisis(uint32_t ASemaine, const TypeDomaine& AChoisies, bool ATous) {
  bool un = false;
  bool tous = true;
  // For week 1 the first value is 0 and for week 52 the second is 53; both are skipped, so at the
  // edges ATous asks for the one neighbour that exists.
  for (uint32_t v : {ASemaine - 1, ASemaine + 1}) {
    if (v < 1 || v > 52) continue;
    const bool choisie = AChoisies.Contient(v);
    un = un || choisie;
    tous = tous && choisie;
  }
  return ATous ? tous : un;
}

}  // namespace

// Takes priority weeks, then whole groups of equal value from the highest down, and splits the
// first group that no longer fits. Values 5, 5, 3, 3, 3 for 3 weeks: {1, 2} fits, {3, 4, 5} would
// make 5, so week 3 is added because week 2 is already chosen; the total is 13.
TValPlaces::TypeChoixSemaines TValPlaces::ChoisirSemaines(const TypeIntegerParSemaine& AValeurs,
                                                          const TypeDomaine& ADomaine,
                                                          const TypeDomaine& APrioritaires, uint32_t ANombreSemaines) {
  TypeChoixSemaines r;
  TypeDomaine candidats = ADomaine * MasqueSemainesAnnee;
  uint32_t compte = 0;
  const TypeDomaine prioritaires = APrioritaires * candidats;
  if (!prioritaires.EstVide()) {
    const uint32_t n = prioritaires.CompterSemaines();
    if (n > ANombreSemaines) {
      candidats = prioritaires;
      r.NombrePrioritaires = ANombreSemaines;
    } else {
      r.Semaines = prioritaires;
      compte = n;
      r.NombrePrioritaires = n;
    }
  }
  TypeDomaine groupe;
  for (;;) {
    groupe = DomaineVide;
    int32_t meilleure = MoinsInfini32;
    for (uint32_t s : (candidats - r.Semaines).SemainesPresentes()) {
      if (s < 1 || s > 52) continue;
      const int32_t v = AValeurs[s];
      // Weeks below this value are not taken by the groups, so the result can hold fewer than
      // ANombreSemaines weeks.
      if (v < -32767) continue;
      if (groupe.EstVide() || v > meilleure) {
        meilleure = v;
        groupe = TypeDomaine{s};
      } else if (v == meilleure) {
        groupe.Inclure(s);
      }
    }
    if (groupe.EstVide() || compte + groupe.CompterSemaines() > ANombreSemaines) break;
    r.Semaines += groupe;
    compte += groupe.CompterSemaines();
  }
  if (compte < ANombreSemaines && !groupe.EstVide()) {
    // Pass 0 wants each neighbour chosen, pass 1 one of them, pass 2 none. Semaines grows during a
    // pass, so a run can extend: from {2} with group {3, 4, 5} and two weeks to add, pass 1 takes
    // 3 and then 4.
    auto passe = [&](int APasse) {
      for (uint32_t s : groupe.SemainesPresentes()) {
        if (compte >= ANombreSemaines) return;
        if (r.Semaines.Contient(s)) continue;
        if (APasse < 2 && !VoisinsChoisis(s, r.Semaines, APasse == 0)) continue;
        r.Semaines.Inclure(s);
        ++compte;
      }
    };
    if (!r.Semaines.EstVide()) passe(0);
    if (!r.Semaines.EstVide()) passe(1);
    passe(2);
  }
  r.Total = SommeSaturee(AValeurs, r.Semaines);
  return r;
}

void TValPlaces::TrouverMeilleurs(const TypeDomaine& ADomainePotentiel, uint32_t ANombreSemaines,
                                  const std::vector<uint32_t>& APlacesActuelles, uint32_t ADureeDuCours,
                                  bool AAvecDiagnostic, uint32_t& AMeilleurePlace, TypeDomaine& AMeilleurDomaine,
                                  const TypeDomaine& ADomainePrioritaire) {
  AMeilleurePlace = FNombre();
  AMeilleurDomaine = DomaineVide;
  int64_t meilleureDistance = PlusInfini32;
  int32_t meilleureValeur = MoinsInfini32;
  uint32_t meilleuresSemaines = 0;
  uint32_t meilleuresPrioritaires = 0;
  for (uint32_t i = 0; i < FNombre(); ++i) {
    TypeValPlace& p = FTable[i];
    const TypeDomaine d = (ADomainePotentiel * MasqueSemainesAnnee) - p.Impossible;
    const uint32_t n = d.CompterSemaines();
    if (n == 0 && ANombreSemaines != 0) continue;
    int32_t valeur = 0;
    p.PlacePossible = n >= ANombreSemaines;
    const int64_t creneau = FGrille.PlacesParJour ? i % FGrille.PlacesParJour : i;
    int64_t distance = creneau;
    if (FGrille.RegroupementAutourDP) {
      const int64_t dp = FGrille.PlaceDemiJournee;
      // The nearer of starting at PlaceDemiJournee or ending there counts: with place 4 and
      // duration 2, slots 2 and 4 are both at 0 and slot 3 at 1. The signed type keeps the
      // subtraction valid when the duration is larger.
      distance = std::min(std::llabs(dp - creneau), std::llabs(dp - static_cast<int64_t>(ADureeDuCours) - creneau));
    }
    const bool actuelle = std::find(APlacesActuelles.begin(), APlacesActuelles.end(), i) != APlacesActuelles.end();
    // Reads valeur by reference, so it must be called after the branch below has set it. At equal
    // value a current place wins at any distance.
    const auto departage = [&] {
      return meilleureValeur < valeur || (meilleureValeur == valeur && (actuelle || distance < meilleureDistance));
    };
    bool meilleure = false;
    uint32_t semaines = 0;
    // Starts from the best so far because the branch for places without surplus weeks does not
    // count priority weeks and must not lower the record.
    uint32_t prioritaires = meilleuresPrioritaires;
    TypeDomaine domaine;
    if (n > ANombreSemaines) {
      const TypeChoixSemaines choix = ChoisirSemaines(p.ValInt, d, ADomainePrioritaire * d, ANombreSemaines);
      p.MeilleurDomaine = choix.Semaines;
      valeur = choix.Total;
      domaine = choix.Semaines;
      prioritaires = choix.NombrePrioritaires;
      // A full count beats a short one, then more priority weeks win, then value and distance.
      meilleure = meilleuresSemaines < ANombreSemaines || meilleuresPrioritaires < prioritaires ||
                  (meilleuresPrioritaires == prioritaires && departage());
      semaines = ANombreSemaines;
    } else if (AAvecDiagnostic || n >= meilleuresSemaines) {
      if (n == ANombreSemaines) p.MeilleurDomaine = d;
      valeur = SommeSaturee(p.ValInt, d);
      domaine = d;
      meilleure = meilleuresSemaines < n || (n == meilleuresSemaines && departage());
      semaines = n;
    }
    if (meilleure) {
      AMeilleurePlace = i;
      AMeilleurDomaine = domaine;
      // Distance 0 keeps a later place of equal value from displacing the current one, unless it
      // is current too.
      meilleureDistance = actuelle ? 0 : distance;
      meilleureValeur = valeur;
      meilleuresSemaines = semaines;
      meilleuresPrioritaires = prioritaires;
    }
    p.ValeurPlace = valeur;
  }
}
