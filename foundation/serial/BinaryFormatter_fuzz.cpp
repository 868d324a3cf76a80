// Reads an arbitrary byte stream as a sequence of serialised objects of the
// foundation (serialisable objects, typed parameters), with both binary
// formatters, both exception modes and both strategies. Every failure must
// be an exception of the system or a -1: no crash, no overlong read, no
// allocation of a claimed size, no leak.
#include "foundation/serial/Parametres.h"
#include "foundation/testing/LectureObjets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool declare =
      (TObjetSerialisable::Classe.DeclarerMetaInfoClasse(), DeclarerClassesParametres(), DeclarerStrategiesSerialisation(), true);
  (void)declare;
  LireObjetsDepuisOctets(data, size);
  return 0;
}
