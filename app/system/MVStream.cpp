#include "app/system/MVStream.h"

#include <cstdint>

#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/text/MethodesChaine.h"

namespace TMVStream {

namespace {

// A sized binary formatter over the stream for one call: UTF-8 texts,
// failures answered rather than raised, the stream left to its owner.
template <class F>
int AvecFormatter(TStream* AStream, F AOperation) {
  TPossede<TBinaryFormatterWithSize> f = CreerPossede<TBinaryFormatterWithSize>(TEncoding::Utf8, false, AStream, false);
  return AOperation(*f);
}

}  // namespace

bool LireDansStream(TStream* AStream, void* ABuffer, int ATaille, PTypeInfo ATypeInfo) {
  int r = AvecFormatter(AStream, [&](TBinaryFormatterWithSize& f) { return f.Read(ABuffer, ATaille); });
  if (r < 0) return false;
  return ValeurEnumOuEnsembleValide(ABuffer, ATypeInfo);
}

bool EcrireDansStream(TStream* AStream, const void* ABuffer, int ATaille) {
  return AvecFormatter(AStream, [&](TBinaryFormatterWithSize& f) { return f.Write(ABuffer, ATaille); }) >= 0;
}

}  // namespace TMVStream
