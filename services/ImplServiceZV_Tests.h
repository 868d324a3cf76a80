// The verification of the whole base: the verifiable objects of the data
// engine first (the process-wide verification service and the net base's
// own verification when it has one), then the product's consistency tests
// of the service's own base (rules/SupTests.h), with or without repair; and
// the repair report written into the base's log file
// (app/system/SupDebug.h).
//
// A user who only consults is refused before any setting changes. Every
// setting of the verifiable objects that a verification changes is put back
// afterwards, in the reverse order, also when the verification raises; the
// courses found defective (a child's parent in its place, each once) are
// handed out also then.
//
// Thread contract: main thread; one verification at a time (the test state
// is not locked).
#pragma once

#include "model/services/ServiceZV_Tests.h"
#include "model/types/TypesCours.h"
#include "services/ServiceZV.h"

class TServiceTests : public TServiceZV, public IServiceTests {
  ZV_INTERFACES(TServiceZV, IServiceTests)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> VerifierBase(TypeGenreVerification AGenreVerification, TCardinalDynArray& ATableauCoursRepares,
                               bool& AResult) override;
  // Appends the report of the last verification to the base's log file;
  // the log file's refusal reaches the caller.
  TRef<IResultat> EcrireInfosVerificationsBase() override;

 protected:
  void DefinirProxies() override;
};

// The report: the header line (base name, base version, application,
// date "dd/mm/yyyy" and time "hh:nn:ss" of AMaintenant), as many dashes as
// the header has characters, then one line of "\t" and the name of each
// cause found, in ascending order; each line ended by "\r\n".
Chaine TexteRapportVerification(const Chaine& ANomBase, const Chaine& AVersionBase, const Chaine& AApplication,
                                TDateTime AMaintenant, const TypeCausesReparation& ACauses);
