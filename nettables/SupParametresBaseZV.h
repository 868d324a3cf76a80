// The product's section of base parameters in a base's control file (the
// PARAM section of the ".ztv" file and of the server's stream).
//
// Layout (little-endian), written and read:
//   24 bytes   header: Words version, sub-version, release, sub-release of
//              the version of writing (8, 0, 6, 7), then 16 zero bytes
//   [only read from bases below 8.0.0: Cardinal places per day, Cardinal
//    hours per day, given to the time block]
//   blocks     time, half-board, hour labels, sites, teacher statuses,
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
// version read below 8.0.6 (the base will be converted). A header shorter
// than 24 bytes abandons the reading silently (`EExceptionAbandonLecture`,
// `ResterSilencieux`). Every other short read (a raw value, a block cut)
// abandons it with "Section des paramètres de base tronquée (position %d)"
// and the cause: what follows would be read out of step. The layout of
// bases below 7 (version number below 7) is the older-bases reading's; it
// is refused here ("Section des paramètres d'une base antérieure à la
// version 7 non lue par ce programme").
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
