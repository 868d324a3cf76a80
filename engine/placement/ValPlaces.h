// The place values of a course calculation: for every start place of the
// week and every week of the year, a value, the weeks in which the place is
// impossible with their causes, and the best weeks chosen there. Values add
// with the foundation's saturating addition: a week whose value reaches
// minus infinity becomes impossible. `TCumulsPlaces` is its companion table
// of small per-week counters that make a week impossible when they reach 0.
//
// Thread contract: owned by one calculation, on the caller's thread.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/placement/Diagnostics.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/object/TObject.h"
#include "rules/PonderationsCalculateur.h"

class TEvalRess;

// One cause set per week 1 to 52.
struct TypeDiagnosticsHebdo {
  std::array<TypeDiagnostics, 52> ParSemaine{};
  TypeDiagnostics& operator[](uint32_t ASemaine) { return ParSemaine[ASemaine - 1]; }
  const TypeDiagnostics& operator[](uint32_t ASemaine) const { return ParSemaine[ASemaine - 1]; }
  // The cause joins the set of every week of ADomaine.
  void Ajouter(const TypeDomaine& ADomaine, TypeDiagnostic ACause);
};

struct TypeValPlace {
  TypeIntegerParSemaine ValInt;
  TypeDomaine Impossible;
  TypeDiagnosticsHebdo Diagnostics;
  TypeDomaine MeilleurDomaine;
  int32_t ValeurPlace = 0;
  bool PlacePossible = false;
};

struct TypeCumulPlace {
  std::array<uint8_t, 52> ValByte{};
  TypeDomaine Impossible;
  TypeDiagnosticsHebdo Diagnostics;
};

class TCumulsPlaces : public TObject {
 public:
  explicit TCumulsPlaces(uint32_t ANombrePlaces);
  uint32_t FNombre() const { return static_cast<uint32_t>(FTable.size()); }
  const TypeCumulPlace& Place(uint32_t APlace) const { return FTable[APlace]; }

  // Every counter := AValeur, nothing impossible, no cause.
  void Remplir(uint8_t AValeur);
  // Place 0's entry copied to every other place.
  void RecopierValeurIndice0();
  // For each week not yet impossible: the counter decreases by AValeur, or
  // becomes 0 when it is not above it. The weeks that reached 0 become
  // impossible with the cause, and are returned.
  TypeDomaine Decrementer(uint32_t APlace, const TypeDomaine& ADomaine, uint8_t AValeur, TypeDiagnostic ACauseDiagno);

 private:
  std::vector<TypeCumulPlace> FTable;
};

// How the table measures the distance of a place within its day, for the
// ties of `TrouverMeilleurs`: places per day, and the half-board place when
// courses group around it.
struct TypeGrilleValPlaces {
  uint32_t PlacesParJour = 0;
  bool RegroupementAutourDP = false;
  uint32_t PlaceDemiJournee = 0;
};

class TValPlaces : public TObject {
 public:
  // At least one place.
  explicit TValPlaces(uint32_t ANombrePlaces, const TypeGrilleValPlaces& AGrille = {});
  // Every entry zeroed, the evaluation weeks 1 to 52.
  void Init();
  uint32_t FNombre() const { return static_cast<uint32_t>(FTable.size()); }
  const TypeValPlace& Place(uint32_t APlace) const { return FTable[APlace]; }
  TypeDomaine FDomaineEvaluation = MasqueSemainesAnnee;

  // Unless the cause is DAucune or a wish, the weeks become impossible; the
  // cause joins each week's set; the diagnostics, when given, receive it.
  void Interdire(uint32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACauseDiagno,
                 TypeGenreDiagnostic AGenreDiagno, TDiagnostics* ADiagnostics, uint32_t ANumeroRessource,
                 uint32_t ANumeroRelationCours);
  // AValeur added to each week of ADomaine still possible; those reaching
  // minus infinity are forbidden with the cause.
  void Ponderer(uint32_t APlace, const TypeDomaine& ADomaine, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                TypeGenreDiagnostic AGenreDiagno, TDiagnostics* ADiagnostics, uint32_t ANumeroRessource,
                uint32_t ANumeroRelationCours);
  // AValeurs[w] added to week w of the place; nothing becomes impossible.
  void IntegrerNouvelleValeur(uint32_t APlace, const TypeIntegerParSemaine& AValeurs, const TypeDomaine& ADomaine);
  // The resource evaluator's value of each start place (up to the last
  // place a course of ADuree can start at) added on the weeks still
  // possible there.
  void FusionnerEval(TEvalRess& AEvalRess, const TypeDomaine& ADomaine, uint32_t ADuree,
                     const TypePonderationsCalculateur& APonderationsCalculateur);
  // The counters' impossible weeks and causes joined in.
  void FusionnerValP(const TCumulsPlaces& ValPlaces);
  void SetMeilleurDomaine(uint32_t APlace, uint32_t ANbSemainesRequises, const TypeDomaine& AMeilleurDomaine,
                          const TypeDomaine& ADomaineImpossible);

  TypeDomaine DomaineImpossible(uint32_t APlace) const { return FTable[APlace].Impossible * FDomaineEvaluation; }
  TypeDomaine MeilleurDomaine(uint32_t APlace) const { return FTable[APlace].MeilleurDomaine; }
  int32_t ValeurPlace(uint32_t APlace) const { return FTable[APlace].ValeurPlace; }
  // False beyond the table.
  bool PlacePossible(uint32_t APlace) const { return APlace < FNombre() && FTable[APlace].PlacePossible; }
  TypeDiagnostics DiagnosticsALaPlace(uint32_t APlace, const TypeDomaine& ADomaine) const;

  // The table's own best place, ascending places; AMeilleurePlace is the
  // number of places when none.
  void TrouverMeilleurs(const TypeDomaine& ADomainePotentiel, uint32_t ANombreSemaines,
                        const std::vector<uint32_t>& APlacesActuelles, uint32_t ADureeDuCours, bool AAvecDiagnostic,
                        uint32_t& AMeilleurePlace, TypeDomaine& AMeilleurDomaine,
                        const TypeDomaine& ADomainePrioritaire = DomaineVide);

  // ANombreSemaines weeks of ADomaine by value (priority weeks first),
  // with their saturating total and the number of priority weeks taken.
  struct TypeChoixSemaines {
    TypeDomaine Semaines;
    int32_t Total = 0;
    uint32_t NombrePrioritaires = 0;
  };
  static TypeChoixSemaines ChoisirSemaines(const TypeIntegerParSemaine& AValeurs, const TypeDomaine& ADomaine,
                                           const TypeDomaine& APrioritaires, uint32_t ANombreSemaines);

 private:
  std::vector<TypeValPlace> FTable;
  TypeGrilleValPlaces FGrille;
};
