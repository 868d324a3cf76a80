// Reads an arbitrary byte stream as a sequence of serialised objects, with
// both binary formatters and both exception modes chosen by the first byte.
// Every failure must be an exception of the system or a -1, never a crash,
// an overlong read or an allocation of a claimed size.
#include <cstddef>
#include <cstdint>

#include "foundation/object/Serialisable.h"
#include "foundation/serial/BinaryFormatter.h"

namespace {
void Declarer() {
  TObjetSerialisable::Classe.DeclarerMetaInfoClasse();
  DeclarerStrategiesSerialisation();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool declare = (Declarer(), true);
  (void)declare;
  if (size < 1) return 0;
  const uint8_t mode = data[0];
  auto* flux = new TMemoryStream;
  flux->Write(data + 1, static_cast<int64_t>(size - 1));
  flux->SetPosition(0);
  const bool exceptions = mode & 1;
  TBinaryFormatter* f = (mode & 2) ? Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, exceptions, flux, true)
                                   : Creer<TBinaryFormatter>(TEncoding::Utf8, exceptions, flux, true);
  try {
    while (flux->Restant() > 0) {
      const int64_t avant = flux->GetPosition();
      if (mode & 4) {
        TRef<IInterface> i = f->DeserialiserInterface(&TFSComplet::Classe);
        if (auto* o = dynamic_cast<TObjetInterfacable*>(i.get())) o->Detacher();
      } else {
        Liberer(f->DeserialiserObjet(&TFSComplet::Classe));
      }
      if (flux->GetPosition() == avant) break;
    }
  } catch (const Exception&) {
  }
  Liberer(f);
  return 0;
}
