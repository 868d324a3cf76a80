// The consistency tests of the working copy and their repairs: the test of
// one course that the course service runs after its operations
// (`TesterCours`), the verification of the whole base that the test service
// runs (`TesterLaBase`), and the state both share.
//
// The state belongs to the base it tests (`EtatTests`): in demonstration our
// data server's base and the web service's copy share the process, and a
// run on one never touches the other's. It has two halves: the run (flags,
// causes found, the optional extraction list and superposition lists, three
// counters) and what the base stores of its last verification (two dates,
// two counts saved with the base's parameters, a third count in memory
// only).
//
// Every finding is a `TypeCauseReparation`; one found on a course is also
// added to that course's `CauseReparation`, one on a resource to the
// resource's. Repairs go through the tables' client/server operations
// (their net tables when the base has them) or through the product's
// services by the client functions, so that the data server and every
// client receive them. A repair that fails leaves the article unchanged and
// the cause recorded; an exception raised by a read of the working copy
// ends the run and reaches the caller.
//
// Thread contract: main thread, as the bases. The state is not locked; a
// course test asked while a verification of the same base runs answers true
// at once.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/object/TObjetInterfacable.h"
#include "model/services/ServiceZV_Tests.h"
#include "model/types/TypesCours.h"
#include "nettables/ReglesReseauZV.h"
#include "platform/text/Text.h"
#include "platform/time/DateTime.h"

class TBaseXiZV;

// The kind of article a finding is reported on.
enum class TypeArticleCause : uint8_t { Cours, Ressource, Autre };

// What the base stores of its last verification; the third count lives in
// memory only.
struct TypeEtatStockeTests {
  TDateTime DateDerniereVerification;
  TDateTime DateDerniereReparation;
  uint16_t NombreCoursRepares = 0;
  uint16_t NombreRessourcesReparees = 0;
  uint16_t NombreAutresRepares = 0;  // memory only
  bool operator==(const TypeEtatStockeTests&) const = default;
};

// The 20 stored bytes: both dates as 8-byte little-endian doubles, then
// both counts as 16-bit little-endian words.
TypeEtatTests OctetsEtatTests(const TypeEtatStockeTests& AEtat);
// The four stored values read back; the third count is left as it was.
void LireOctetsEtatTests(const TypeEtatTests& AOctets, TypeEtatStockeTests& AEtat);

struct IEtatTestsZV : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{0F6B4D8A-6E3C-4B91-A7D2-3C5E9B1F2A47}");
};

// The state of the tests of one base.
class TEtatTestsZV : public TObjetInterfacable, public IEtatTestsZV {
  ZV_INTERFACES(TObjetInterfacable, IEtatTestsZV)
 public:
  // Freed with the last reference (the base's).
  TEtatTestsZV() : TObjetInterfacable(true) {}

  // --- The run ---
  bool Reparer = false;
  bool Continuer = false;
  bool VerificationComplete = false;  // the courses' causes cleared first, the superposition pass last
  bool EnCours = false;               // a whole-base verification runs
  TypeCausesReparation Causes;
  // Sorted, without duplicates; absent unless the test service gives one.
  std::optional<std::vector<uint32_t>> ListeExtraction;
  // Courses and course relations found superposed; absent outside a
  // superposition test.
  std::optional<std::vector<uint32_t>> CoursSuperposes;
  std::optional<std::vector<uint32_t>> RelationsSuperposees;
  uint16_t NombreCausesCours = 0;
  uint16_t NombreCausesRessources = 0;
  uint16_t NombreCausesAutres = 0;

  // --- What the base stores ---
  TypeEtatStockeTests Stocke;
};

// The state of the base's tests (the working copy's when none is given),
// made on first use and held by the base.
TEtatTestsZV& EtatTests(TBaseXiZV* ABase = nullptr);

// The stored state zeroed (when the base's parameter blocks are initialised).
void InitialiserEtatTests(TBaseXiZV* ABase = nullptr);
// The stored bytes read into / written from the base's state.
void LireEtatTests(const TypeEtatTests& AOctets, TBaseXiZV* ABase = nullptr);
TypeEtatTests EcrireEtatTests(TBaseXiZV* ABase = nullptr);

// The test of one course. True at once when the course does not exist or a
// whole-base verification of that base runs; otherwise the course is tested
// (with its superposition, a parent through its children) with repair and
// continue set to ARepare, no extraction list and the causes emptied, the
// course cursor restored, and the answer is whether no cause was found.
// Without repair only the courses' `CauseReparation` changes.
bool TesterCours(uint32_t ANumeroCours, bool ARepare, TBaseXiZV* ABase = nullptr);

// The verification of the whole base, with the run state the caller
// prepared (`PreparerVerification`).
void TesterLaBase(TBaseXiZV* ABase = nullptr);

// What the test service does around `TesterLaBase`: the run prepared from
// the mode (repair and continue for `AvecReparation`, continue only for
// `AvecExtraction`, neither for `AvecArret`), the causes emptied and the
// counters zeroed, running and full verification set, an empty extraction
// list given.
void PreparerVerification(TypeGenreVerification AGenre, TBaseXiZV* ABase = nullptr);
// And after it: the dates (ANow) and counts stored by the mode, the
// extraction list handed back, running cleared; true when causes were
// found.
bool TerminerVerification(TypeGenreVerification AGenre, TDateTime AMaintenant, TCardinalDynArray& ACoursExtraits,
                          TBaseXiZV* ABase = nullptr);
// The three together, the date taken from the clock. When the run raises,
// the courses extracted so far are handed out, running is cleared and the
// dates are left as they were.
bool VerifierLaBase(TypeGenreVerification AGenre, TCardinalDynArray& ACoursExtraits, TBaseXiZV* ABase = nullptr);

// The superposition pass over every course that is not a parent.
void TesterSuperpositions(TBaseXiZV* ABase = nullptr);

// The name a resource whose name cannot be repaired otherwise takes.
inline constexpr std::u16string_view KNomRecuperation = u"##Récupération§§";
