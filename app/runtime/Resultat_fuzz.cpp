// Reads an arbitrary byte stream as serialised results, exceptions and
// parameters, as a peer's reply would carry them, with both binary
// formatters and both exception modes chosen by the first byte. Every
// failure must be an exception of the system or a -1: no crash, no overlong
// read, no allocation of a claimed size, no leak.
#include <cstddef>
#include <cstdint>

#include "app/runtime/Resultat.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Parametres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool declare = (DeclarerClassesResultats(), DeclarerClassesParametres(), DeclarerStrategiesSerialisation(),
                               true);
  (void)declare;
  if (size < 1) return 0;
  const uint8_t mode = data[0];
  auto* flux = new TMemoryStream;
  flux->Write(data + 1, static_cast<int64_t>(size - 1));
  flux->SetPosition(0);
  const bool exceptions = mode & 1;
  TBinaryFormatter* f = (mode & 2) ? Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, exceptions, flux, true)
                                   : Creer<TBinaryFormatter>(TEncoding::Utf8, exceptions, flux, true);
  TypeClasseFormatSerialisation strategie =
      (mode & 4) ? static_cast<TypeClasseFormatSerialisation>(&TFSElements::Classe) : &TFSComplet::Classe;
  try {
    while (flux->Restant() > 0) {
      const int64_t avant = flux->GetPosition();
      if (mode & 8) {
        TRef<IInterface> i = f->DeserialiserInterface(strategie);
        AbandonnerInterfaceLue(i);
      } else {
        Liberer(f->DeserialiserObjet(strategie));
      }
      if (flux->GetPosition() == avant) break;
    }
  } catch (const Exception&) {
  }
  Liberer(f);
  return 0;
}
