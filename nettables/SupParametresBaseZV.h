// The product's section of base parameters in a base's control file (the
// PARAM section of the ".ztv" file and of the server's stream).
//
// Layout (little-endian), written and read:
//   24 bytes   header: Words version, sub-version, release, sub-release of
//              the version of writing (8, 0, 6, 7), then 16 zero bytes
//   [only read from bases below 8.0.0: Cardinal places per day, Cardinal
//    hours per day, given to the time block]
//   blocks     time, half-board, hour labels, sites, teacher statuses
//              (below 8.0.0 in their older form, `LireAvant8_0_0`),
//              configuration, tasks (each through its network form, which
//              checks its own name)
//   Cardinal   check value 0xFFEFCDAB
//   20 bytes   the stored state of the consistency tests (two dates, two
//              counts), handed to the rules; with no rules, written back
//              as read
//   Cardinal   check value
//   block      letter head
//   8 bytes    the end record 04 00 00 00 03 46 49 4E (a 4-byte length,
//              then the short string "FIN"), read and not compared
//
// Reading: the state `ebEnConversion` is cleared, then set for every
// version read below 8.0.6 (the base will be converted). The blocks are read
// as a base of the version the header gives holds them. A header shorter
// than 24 bytes abandons the reading silently (`EExceptionAbandonLecture`,
// `ResterSilencieux`). Every other short read (a raw value, a block cut)
// abandons it with "Section des paramètres de base tronquée (position %d)"
// and the cause: what follows would be read out of step.
//
// Bases below 7 (version number below 7, the main file of the multi-file
// layout) hold another header and body, read only: header Words version,
// sub-version, release, places a day (6), hours a day (10), working days
// (12), half-day place (14), spacing of classes (18) and of teachers (20),
// sub-release (22); then 40 raw bytes (contributions per year at 4, months
// at 8, half-board activation, start, end, service at 10 to 16, head counts
// computed at 18 (kept inverted), grouping at 20, per students at 24,
// entered head counts at 26), seven Integers of the teacher statuses, the
// first date (8 bytes), the locked weeks (7 bytes), the tests' state, the
// hour labels, 168 bytes skipped below 6.0.99, the half-board's resource
// genres (1 byte), the HTML page (blank: the default of the base's name),
// its following, the school name (a 256-byte short string), the server
// backup and archiving, automatic closing, trace, journal days, sites,
// automatic backup, links by other classes (1 byte), the export toward the
// grades product, from 5.0.6 the modules Boolean and from 5.0.99 the
// apprenticeship Boolean (false before). A half-day place beyond the day is
// half the day.
//
// Reading onto another grid (`ebEnConversionGrilleHoraire`): the time block
// holds the target grid (set at the opening); the grid read (its places a
// day, places an hour, working days) is given to the net base and to the
// grid read of nettables/GrilleHoraireLueZV.h before the tables are read;
// the half-board's places are converted from its places an hour to the
// target's. A grid read of no place or no hour a day, or of fewer places
// than hours, is refused before anything is divided ("Conversion de la
// grille horaire impossible : ...").
//
// Writing: a base read in an older version first takes the version of
// writing (its net data made again in the current layouts).
//
// Thread contract: main thread.
#pragma once

#include "net/netbase/NetBase.h"
#include "nettables/ReglesReseauZV.h"

class TNetBaseZV;

inline constexpr int KTailleEnteteParametresBaseZV = 24;

// Writes the section of ANetBase's blocks.
void EcrireParametresBaseZV(IBinaryFormatter* AFormatter, TNetBaseZV* ANetBase, const TypeEtatTests& AEtatTests);
// Reads the section into ANetBase's blocks; answers the tests' state read.
TypeEtatTests LireParametresBaseZV(IBinaryFormatter* AFormatter, TNetBaseZV* ANetBase);

// The control file of a product base: its parameter section is the
// product's. It keeps the tests' state last read, which it writes back
// through the rules.
class TSupNetControleBaseAvecParametres : public TNetControleBase {
 public:
  explicit TSupNetControleBaseAvecParametres(TNetBaseZV* ANetBase);
  void EcrireParametres(IBinaryFormatter* AFormatter) override;
  void LireParametres(IBinaryFormatter* AFormatter) override;
  const TypeEtatTests& EtatTestsLu() const { return FEtatTestsLu; }

 private:
  TNetBaseZV* FNetBaseZV;
  TypeEtatTests FEtatTestsLu{};
};
