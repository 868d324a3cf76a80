// Reads arbitrary bytes as records holding short strings and as a debug
// stream: damaged lengths must give the system's exception or the fixed
// invalid-content text, never a read past the bytes or a crash.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "foundation/object/RTTIChamps.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/text/Type_ChaineCourte.h"
#include "foundation/text/testing/EnregistrementChainesCourtes.h"

namespace {

using TypeEnregistrementFuzz = TypeEnregistrementChainesCourtes;

template <class T>
void Lire(const T* v) {
  try {
    (void)v->EnChaine();
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)TDebugStream::Decoder(data, static_cast<int64_t>(size));

  constexpr size_t n = sizeof(TypeEnregistrementFuzz);
  if (size < 2 * n) return 0;
  // Two records in storage of exactly their size, so that any overlong read
  // leaves it.
  auto a = std::make_unique<TypeEnregistrementFuzz>();
  auto b = std::make_unique<TypeEnregistrementFuzz>();
  std::memcpy(static_cast<void*>(a.get()), data, n);
  std::memcpy(static_cast<void*>(b.get()), data + n, n);
  Lire(&a->Court);
  Lire(&a->Code);
  Lire(&a->Nom);
  Lire(&a->Texte);

  static TInfosChamps* infos = CreerInfosChamps(TypeInfo<TypeEnregistrementFuzz>());
  (void)infos->StrContenu(a.get(), true);
  (void)infos->CompareContenus(a.get(), b.get());
  TypeComparateurChamps k({u"Court", u"!Code", u"Nom", u"Texte", u"Ident"}, infos);
  (void)k.Comparer(a.get(), b.get());
  return 0;
}
