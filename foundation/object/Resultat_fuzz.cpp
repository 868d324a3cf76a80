// Reads an arbitrary byte stream as serialised results, exceptions and
// parameters, as a peer's reply carries them (see
// foundation/testing/LectureObjets.h for the modes).
#include "foundation/object/Resultat.h"
#include "foundation/serial/Parametres.h"
#include "foundation/testing/LectureObjets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool declare =
      (DeclarerClassesResultats(), DeclarerClassesParametres(), DeclarerStrategiesSerialisation(), true);
  (void)declare;
  LireObjetsDepuisOctets(data, size);
  return 0;
}
