#include "foundation/serial/BinaryFormatter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <typeinfo>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "foundation/containers/ArrayOfObject.h"
#include "foundation/text/ChaineCompacte.h"
#include "platform/text/Format.h"

static_assert(std::endian::native == std::endian::little, "the binary layouts are written from little-endian memory");
static_assert(std::numeric_limits<Extended>::digits == 64, "Extended must be the x87 80-bit format");

namespace {
std::string Encoder(const Chaine& s, TEncoding e) {
  switch (e) {
    case TEncoding::Ansi: return plat::ToAnsi(s);
    case TEncoding::Utf16LE: return plat::ToUtf16LE(s);
    case TEncoding::Utf16BE: return plat::ToUtf16BE(s);
    case TEncoding::Utf8: break;
  }
  return plat::ToUtf8(s);
}

Chaine Decoder(std::string_view o, TEncoding e) {
  switch (e) {
    case TEncoding::Ansi: return plat::FromAnsi(o);
    case TEncoding::Utf16LE: return plat::FromUtf16LE(o);
    case TEncoding::Utf16BE: return plat::FromUtf16BE(o);
    case TEncoding::Utf8: break;
  }
  return plat::FromUtf8(o);
}

// The same into ATexte: UTF-8, the usual encoding, keeps its storage.
void DecoderDans(std::string_view o, TEncoding e, Chaine& ATexte) {
  if (e == TEncoding::Utf8)
    plat::FromUtf8(o, ATexte);
  else
    ATexte = Decoder(o, e);
}

template <class T>
int EcrireBrut(IBinaryFormatter* f, const T& v) {
  return f->Write(static_cast<const void*>(&v), static_cast<int>(sizeof(T)));
}
}  // namespace

int TBinaryFormatter::EcrireDansFlux(const void* ABuffer, int ATaille) {
  if (ATaille <= 0) return 0;
  if (GetStream()->Write(ABuffer, ATaille) == ATaille) return ATaille;
  if (GetWithExceptions()) ErreurEcritureFlux();
  return -1;
}

TMemoryStream* TBinaryFormatter::ConnaitreFluxDirect() {
  TStream* s = FluxPropre();
  if (GetTaillePreambule() == 0 && GetStream() == s && typeid(*s) == typeid(TMemoryStream))
    FFluxDirect = static_cast<TMemoryStream*>(s);
  FFluxDirectConnu = true;
  return FFluxDirect;
}


int TBinaryFormatter::LireValeur(void* AValeur, int ATaille) {
  if (TMemoryStream* m = FluxDirect())
    if (const uint8_t* o = m->TMemoryStream::LireEnPlace(ATaille)) {
      std::memcpy(AValeur, o, static_cast<size_t>(ATaille));
      return ATaille;
    }
  return Read(AValeur, ATaille);
}

int TBinaryFormatter::LireDansFlux(void* ABuffer, int ATaille) {
  if (ATaille <= 0) return 0;
  if (const uint8_t* o = LireEnPlace(ATaille)) {
    std::memcpy(ABuffer, o, static_cast<size_t>(ATaille));
    return ATaille;
  }
  if (GetStream()->Read(ABuffer, ATaille) == ATaille) return ATaille;
  return EchecLecture();
}

int TBinaryFormatter::Write(bool AValeur) {
  const uint8_t o = AValeur ? 1 : 0;
  return EcrireBrut(this, o);
}
int TBinaryFormatter::Read(bool& AValeur) {
  uint8_t o = 0;
  const int r = LireValeur(&o, sizeof o);
  if (r >= 0) AValeur = o != 0;
  return r;
}
int TBinaryFormatter::Write(char16_t AValeur) { return EcrireBrut(this, AValeur); }
int TBinaryFormatter::Read(char16_t& AValeur) { return LireValeur(&AValeur, sizeof AValeur); }
int TBinaryFormatter::Write(int8_t AValeur) { return EcrireBrut(this, AValeur); }
int TBinaryFormatter::Read(int8_t& AValeur) { return LireValeur(&AValeur, sizeof AValeur); }
int TBinaryFormatter::Write(int16_t AValeur) { return EcrireBrut(this, AValeur); }
int TBinaryFormatter::Read(int16_t& AValeur) { return LireValeur(&AValeur, sizeof AValeur); }
int TBinaryFormatter::Write(int32_t AValeur) { return EcrireBrut(this, AValeur); }
int TBinaryFormatter::Read(int32_t& AValeur) { return LireValeur(&AValeur, sizeof AValeur); }
int TBinaryFormatter::Write(int64_t AValeur) { return EcrireBrut(this, AValeur); }
int TBinaryFormatter::Read(int64_t& AValeur) { return LireValeur(&AValeur, sizeof AValeur); }
int TBinaryFormatter::Write(uint8_t AValeur) { return EcrireBrut(this, AValeur); }
int TBinaryFormatter::Read(uint8_t& AValeur) { return LireValeur(&AValeur, sizeof AValeur); }
int TBinaryFormatter::Write(uint16_t AValeur) { return EcrireBrut(this, AValeur); }
int TBinaryFormatter::Read(uint16_t& AValeur) { return LireValeur(&AValeur, sizeof AValeur); }
int TBinaryFormatter::Write(uint32_t AValeur) { return EcrireBrut(this, AValeur); }
int TBinaryFormatter::Read(uint32_t& AValeur) { return LireValeur(&AValeur, sizeof AValeur); }
int TBinaryFormatter::Write(float AValeur) { return EcrireBrut(this, AValeur); }
int TBinaryFormatter::Read(float& AValeur) { return LireValeur(&AValeur, sizeof AValeur); }
int TBinaryFormatter::Write(double AValeur) { return EcrireBrut(this, AValeur); }
int TBinaryFormatter::Read(double& AValeur) { return LireValeur(&AValeur, sizeof AValeur); }
int TBinaryFormatter::Write(TDateTime AValeur) { return Write(AValeur.Value); }
int TBinaryFormatter::Read(TDateTime& AValeur) { return Read(AValeur.Value); }

int TBinaryFormatter::Write(Extended AValeur) {
  uint8_t o[10];
  std::memcpy(o, &AValeur, sizeof o);
  return Write(static_cast<const void*>(o), 10);
}
int TBinaryFormatter::Read(Extended& AValeur) {
  uint8_t o[10];
  const int r = Read(static_cast<void*>(o), 10);
  if (r >= 0) {
    AValeur = 0;
    std::memcpy(&AValeur, o, sizeof o);
  }
  return r;
}

int TBinaryFormatter::Write(const TGUID& AValeur) {
  const auto o = AValeur.Octets();
  return Write(static_cast<const void*>(o.data()), 16);
}
int TBinaryFormatter::Read(TGUID& AValeur) {
  uint8_t o[16];
  const int r = Read(static_cast<void*>(o), 16);
  if (r >= 0) AValeur = TGUID::DepuisOctets(o);
  return r;
}

int TBinaryFormatter::EcrireCompte(const void* ABuffer, int64_t ATaille) {
  // Nothing goes out of a value whose count the format cannot carry.
  if (ATaille > KTailleMaximaleFormat - 4) ErreurTailleHorsFormat(ATaille);
  const int32_t n = static_cast<int32_t>(ATaille);
  const int r = EcrireDansFlux(&n, 4);
  if (r < 0 || n <= 0) return r;
  return SommeTailles(r, EcrireDansFlux(ABuffer, n));
}

int TBinaryFormatter::LireOctets(std::string& AOctets) {
  AOctets.clear();
  int32_t n = 0;
  const int r = LireDansFlux(&n, 4);
  if (r < 0 || n <= 0) return r;
  TStream* s = GetStream();
  // Never more than what is there: a claimed count is not an allocation.
  AOctets.resize(static_cast<size_t>(std::min<int64_t>(n, s->Restant())));
  AOctets.resize(static_cast<size_t>(std::max<int64_t>(0, s->Read(AOctets.data(), static_cast<int64_t>(AOctets.size())))));
  if (static_cast<int64_t>(AOctets.size()) != n) return EchecLecture();
  return SommeTailles(r, n);
}

int TBinaryFormatter::Write(const Chaine& AValeur) {
  const std::string o = Encoder(AValeur, GetEncodage());
  return EcrireCompte(o.data(), static_cast<int64_t>(o.size()));
}

std::optional<std::string_view> TBinaryFormatter::TexteEnPlace() {
  TMemoryStream* m = FluxDirect();
  if (!m) return std::nullopt;
  const uint8_t* const c = m->Courant();
  const size_t reste = static_cast<size_t>(m->FinMemoire() - c);
  if (reste < 4) return std::nullopt;
  int32_t n = 0;
  std::memcpy(&n, c, 4);
  if (n <= 0) {
    m->PlacerA(c + 4);
    return std::string_view();
  }
  if (static_cast<size_t>(n) > reste - 4 || GetEncodage() != TEncoding::Utf8) return std::nullopt;
  m->PlacerA(c + 4 + n);
  return std::string_view(reinterpret_cast<const char*>(c + 4), static_cast<size_t>(n));
}

int TBinaryFormatter::Read(Chaine& AValeur) {
  // The usual case, a stream in memory: the text decoded where it lies.
  if (const std::optional<std::string_view> octets = TexteEnPlace()) {
    if (octets->empty())
      AValeur.clear();
    else
      plat::FromUtf8(*octets, AValeur);
    return 4 + static_cast<int>(octets->size());
  }
  return LireTexteParLeFlux(AValeur);
}

int TBinaryFormatter::LireTexteCompact(ChaineCompacte& AValeur) {
  if (const std::optional<std::string_view> octets = TexteEnPlace()) {
    // The text decoded from these bytes has these bytes as its compact
    // form when they are well-formed (DepuisUtf8 checks).
    AValeur = ChaineCompacte::DepuisUtf8(*octets);
    return 4 + static_cast<int>(octets->size());
  }
  Chaine texte;
  const int r = Read(texte);
  AValeur = texte;
  return r;
}

int TBinaryFormatter::LireTexteParLeFlux(Chaine& AValeur) {
  AValeur.clear();
  int32_t n = 0;
  TStream* s = GetStream();
  const int64_t debut = s->GetPosition();
  if (LireDansFlux(&n, 4) < 0) return -1;
  if (n <= 0) return 4;
  if (const uint8_t* p = LireEnPlace(n)) {
    DecoderDans(std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(n)), GetEncodage(), AValeur);
    return 4 + n;
  }
  s->SetPosition(debut);
  std::string o;
  const int r = LireOctets(o);
  AValeur = Decoder(o, GetEncodage());
  return r;
}

namespace {
// Whether the n bytes at a and b are equal; a count and a class name of up
// to 28 characters are compared as a few overlapping words, without the
// library call.
bool OctetsEgaux(const uint8_t* a, const uint8_t* b, size_t n) {
  auto mot = [](const uint8_t* p) {
    uint64_t m;
    std::memcpy(&m, p, 8);
    return m;
  };
  if (n < 8 || n > 32) return std::memcmp(a, b, n) == 0;
  uint64_t difference = mot(a) ^ mot(b);
  difference |= mot(a + n - 8) ^ mot(b + n - 8);
  if (n > 16) {
    difference |= mot(a + 8) ^ mot(b + 8);
    difference |= mot(a + n - 16) ^ mot(b + n - 16);
  }
  return difference == 0;
}
}  // namespace

bool TBinaryFormatter::LireNomInstancie() {
  if (FOctetsNomInstancie.empty() || FEncodageNomInstancie != GetEncodage()) return false;
  const int n = static_cast<int>(FOctetsNomInstancie.size());
  const uint8_t* o = LireEnPlace(n);
  if (!o) return false;
  if (OctetsEgaux(o, reinterpret_cast<const uint8_t*>(FOctetsNomInstancie.data()), static_cast<size_t>(n))) return true;
  GetStream()->Seek(-n, TSeekOrigin::soCurrent);
  return false;
}

void TBinaryFormatter::RetenirNomInstancie(const Chaine& ANom) {
  // Known by its bytes only when they read back as the name itself (a
  // stream's bytes that decode to it otherwise go the long way).
  FOctetsNomInstancie.clear();
  FEncodageNomInstancie = GetEncodage();
  const std::string o = Encoder(ANom, FEncodageNomInstancie);
  if (o.empty() || o.size() > 4096 || Decoder(o, FEncodageNomInstancie) != ANom) return;
  const int32_t n = static_cast<int32_t>(o.size());
  FOctetsNomInstancie.assign(reinterpret_cast<const char*>(&n), 4);
  FOctetsNomInstancie += o;
}

int TBinaryFormatter::Write(TStream* AValeur) {
  // A borrowed stream is written where it lies, not copied first.
  if (auto* m = dynamic_cast<TMemoryStream*>(AValeur)) return EcrireCompte(std::as_const(*m).Memory(), m->GetSize());
  const int64_t taille = AValeur->GetSize();
  if (taille > KTailleMaximaleFormat - 4) ErreurTailleHorsFormat(taille);
  const int32_t n = static_cast<int32_t>(taille);
  const int r = EcrireDansFlux(&n, 4);
  if (r < 0 || n <= 0) return r;
  AValeur->SetPosition(0);
  std::string o(static_cast<size_t>(n), '\0');
  if (AValeur->Read(o.data(), n) != n) return EchecLecture();
  return SommeTailles(r, EcrireDansFlux(o.data(), n));
}

bool TBinaryFormatter::LireFluxEnPlace(const uint8_t*& AOctets, int32_t& ATaille) {
  const uint8_t* c = LireEnPlace(4);
  if (!c) return false;
  int32_t n = 0;
  std::memcpy(&n, c, 4);
  AOctets = nullptr;
  ATaille = 0;
  if (n <= 0) return true;
  if (const uint8_t* o = LireEnPlace(n)) {
    AOctets = o;
    ATaille = n;
    return true;
  }
  GetStream()->Seek(-4, TSeekOrigin::soCurrent);
  return false;
}

int TBinaryFormatter::Read(TStream* AValeur) {
  // The usual case, a stream in memory: the counted bytes copied from where
  // they lie, without a copy in between.
  TMemoryStream* m = FluxDirect();
  if (m && m != AValeur)
    if (const uint8_t* c = m->TMemoryStream::LireEnPlace(4)) {
      int32_t n = 0;
      std::memcpy(&n, c, 4);
      if (n <= 0) return 4;
      if (const uint8_t* o = m->TMemoryStream::LireEnPlace(n)) {
        if (AValeur->Write(o, n) != n) {
          if (GetWithExceptions()) ErreurEcritureFlux();
          return -1;
        }
        return SommeTailles(4, n);
      }
      // Fewer bytes than counted: the general way below, from the count.
      m->TMemoryStream::Seek(-4, TSeekOrigin::soCurrent);
    }
  std::string o;
  const int r = LireOctets(o);
  if (r < 0) return -1;  // the target keeps nothing of a short stream
  if (!o.empty() && AValeur->Write(o.data(), static_cast<int64_t>(o.size())) != static_cast<int64_t>(o.size())) {
    if (GetWithExceptions()) ErreurEcritureFlux();
    return -1;
  }
  return r;
}

// ---------------------------------------------------------------------------

namespace {
[[noreturn]] void ErreurIntervalle(bool AEcriture) {
  throw ERangeError(AEcriture ? u"Erreur d'écriture dans le flux" : u"Erreur de lecture du flux");
}

// The first and the number of the storage bytes of a set whose elements
// run from AMin to AMax, and the masks of the bits outside the bounds in the
// first and the last byte.
struct TOctetsEnsemble {
  explicit TOctetsEnsemble(PTypeInfo t)
      : Premier(static_cast<int>(t->TypeElement->MinValue / 8)),
        Nombre(static_cast<int>(t->TypeElement->MaxValue / 8) - Premier + 1),
        HorsPremier(static_cast<uint8_t>((1u << (t->TypeElement->MinValue % 8)) - 1)),
        HorsDernier(static_cast<uint8_t>(~((2u << (t->TypeElement->MaxValue % 8)) - 1))) {}
  bool HorsBornes(const uint8_t* o) const {
    return (o[Premier] & HorsPremier) || (o[Premier + Nombre - 1] & HorsDernier);
  }
  int Premier, Nombre;
  uint8_t HorsPremier, HorsDernier;
};

// The fewest bytes a value of type t takes on the stream of a binary
// formatter that puts APreambule bytes before each raw value: what bounds
// the count of a dynamic array read before its elements are allocated.
// Kinds whose writing is not fixed here (records, static arrays, short
// strings ...) count one byte.
int64_t TailleMinimaleSurFlux(PTypeInfo t, int64_t APreambule) {
  switch (t->Kind) {
    case tkInteger: return APreambule + std::max<int64_t>(1, t->Taille);
    case tkFloat: return APreambule + (t->Taille == 4 ? 4 : t->Taille == 8 ? 8 : 10);
    case tkInt64: return APreambule + 8;
    case tkEnumeration:  // its ordinal as a Cardinal
    case tkDynArray:     // its Integer count
      return APreambule + 4;
    case tkSet: return APreambule + 1;
    case tkUString:  // a text or a class name: a count, never prefixed
    case tkClass:
    case tkClassRef:
      return 4;
    default: return 1;
  }
}

// The most memory one dynamic array read from a stream may take.
constexpr int64_t KTailleMaximaleTableauDynamique = int64_t(1) << 30;
// The elements of a dynamic array being read are allocated as they are
// read, from this many on, doubling: a count that the stream does not hold
// costs no more than what was read of it.
constexpr size_t KPremiereAllocationTableau = 1024;

[[noreturn]] void ErreurSansTypeElements(PTypeInfo t) {
  throw Exception(plat::Format(u"Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution",
                               {t->Nom}));
}
}  // namespace

int TBinaryFormatter::PrmWrite(const void* AValeur, PTypeInfo t) {
  if (!t) return TCustomFormatter::PrmWrite(AValeur, t);
  switch (t->Kind) {
    case tkEnumeration: {
      const int64_t v = t->LireOrdinal(AValeur);
      if (GetWithExceptions() && (v < t->MinValue || v > t->MaxValue)) ErreurIntervalle(true);
      return Write(static_cast<uint32_t>(v));
    }
    case tkSet: {
      if (!t->TypeElement) return TCustomFormatter::PrmWrite(AValeur, t);
      const TOctetsEnsemble e(t);
      const auto* o = static_cast<const uint8_t*>(AValeur);
      if (GetWithExceptions() && e.HorsBornes(o)) ErreurIntervalle(true);
      return Write(static_cast<const void*>(o + e.Premier), e.Nombre);
    }
    case tkDynArray: {
      if (!t->TypeElement || !t->TableauDynamique) ErreurSansTypeElements(t);
      const size_t n = t->TableauDynamique->Longueur(AValeur);
      const auto* elements = static_cast<const uint8_t*>(t->TableauDynamique->Elements(AValeur));
      if (n > static_cast<size_t>(KTailleMaximaleFormat)) ErreurTailleHorsFormat(static_cast<int64_t>(n));
      int r = Write(static_cast<int32_t>(n));
      for (size_t i = 0; i < n && r >= 0; ++i)
        r = SommeTailles(r, PrmWrite(elements + i * static_cast<size_t>(t->TypeElement->Taille), t->TypeElement));
      return r;
    }
    case tkRecord:
      if (t->FormeSimple == fsOctets) return PrmWriteFixe(AValeur, t);
      return TCustomFormatter::PrmWrite(AValeur, t);
    default:
      return TCustomFormatter::PrmWrite(AValeur, t);
  }
}

int TBinaryFormatter::PrmRead(void* AValeur, PTypeInfo t) {
  // The usual record of a base, first and without the rest.
  if (t && t->ValeursAPlatConnues)
    if (TMemoryStream* m = FluxDirect()) return LireValeursAPlat(static_cast<uint8_t*>(AValeur), t, m);
  return PrmReadParGenre(AValeur, t);
}

int TBinaryFormatter::PrmReadParGenre(void* AValeur, PTypeInfo t) {
  if (!t) return TCustomFormatter::PrmRead(AValeur, t);
  switch (t->Kind) {
    // Numbers are their raw bytes, as Read of their type reads them.
    case tkInteger:
      if (t->Taille == 1 || t->Taille == 2 || t->Taille == 4) return LireValeur(AValeur, t->Taille);
      return TCustomFormatter::PrmRead(AValeur, t);
    case tkFloat:
      if (t->Taille == 4 || t->Taille == 8) return LireValeur(AValeur, t->Taille);
      return TCustomFormatter::PrmRead(AValeur, t);
    case tkInt64: return LireValeur(AValeur, 8);
    case tkEnumeration: {
      uint32_t c = 0;
      const int r = Read(c);
      if (r < 0) return r;
      const int64_t v = t->Signe ? static_cast<int64_t>(static_cast<int32_t>(c)) : static_cast<int64_t>(c);
      if (v < t->MinValue || v > t->MaxValue) ErreurIntervalle(false);
      std::memcpy(AValeur, &c, static_cast<size_t>(std::min<int32_t>(t->Taille, 4)));
      return r;
    }
    case tkSet: {
      if (!t->TypeElement) return TCustomFormatter::PrmRead(AValeur, t);
      const TOctetsEnsemble e(t);
      std::vector<uint8_t> o(static_cast<size_t>(std::max(t->Taille, e.Premier + e.Nombre)), 0);
      const int r = Read(static_cast<void*>(o.data() + e.Premier), e.Nombre);
      if (r < 0) return r;
      if (e.HorsBornes(o.data())) ErreurIntervalle(false);
      std::memcpy(static_cast<uint8_t*>(AValeur) + e.Premier, o.data() + e.Premier, static_cast<size_t>(e.Nombre));
      return r;
    }
    case tkDynArray: {
      if (!t->TypeElement || !t->TableauDynamique) ErreurSansTypeElements(t);
      const TOperationsTableauDynamique& ops = *t->TableauDynamique;
      // A failed read leaves the array empty, its memory given back.
      ops.Redimensionner(AValeur, 0);
      int32_t n = 0;
      int r = Read(n);
      if (r < 0) return r;
      if (n < 0) n = 0;
      // No more elements than what remains can hold, each at its fewest
      // bytes on the stream, and no array beyond the memory ceiling.
      const size_t taille = static_cast<size_t>(t->TypeElement->Taille);
      if (ControlerNombre(n, TailleMinimaleSurFlux(t->TypeElement, GetTaillePreambule())) < 0) return -1;
      if (n > KTailleMaximaleTableauDynamique / std::max<int64_t>(t->TypeElement->Taille, 1)) return EchecLecture();
      try {
        uint8_t* elements = nullptr;
        size_t alloues = 0;
        for (size_t i = 0; i < static_cast<size_t>(n) && r >= 0; ++i) {
          if (i == alloues) {
            alloues = std::min(static_cast<size_t>(n), std::max(KPremiereAllocationTableau, 2 * alloues));
            ops.Redimensionner(AValeur, alloues);
            elements = static_cast<uint8_t*>(ops.Elements(AValeur));
          }
          r = SommeTailles(r, PrmRead(elements + i * taille, t->TypeElement));
        }
      } catch (...) {
        // No half-read array is left; the error goes on.
        ops.Redimensionner(AValeur, 0);
        throw;
      }
      if (r < 0) ops.Redimensionner(AValeur, 0);
      return r;
    }
    case tkRecord: {
      if (t->FormeSimple == fsOctets) return PrmReadFixe(AValeur, t);
      // Field by field at once; a record without parts raises from the base.
      const int r = PrmReadComposee(AValeur, t);
      return r != -2 ? r : TCustomFormatter::PrmRead(AValeur, t);
    }
    default:
      return TCustomFormatter::PrmRead(AValeur, t);
  }
}

namespace {
// A number of N bytes from ASource into AValeur, ASource moved past it;
// false, nothing taken, when fewer than N bytes remain.
template <size_t N>
bool PrendreNombre(uint8_t* AValeur, const uint8_t*& ASource, size_t ARestant) {
  if (ARestant < N) return false;
  std::memcpy(AValeur, ASource, N);
  ASource += N;
  return true;
}
}  // namespace

// The loop of a base's records read field by field starts a cache line: its
// speed then does not hang on where the linker puts it (two builds of the
// same code differed by 15 % before).
__attribute__((aligned(64))) int TBinaryFormatter::LireValeursAPlat(uint8_t* AValeur, PTypeInfo t,
                                                                    TMemoryStream* m) {
  const TValeurAPlat* v = t->ValeursAPlat.data();
  const TValeurAPlat* const fin = v + t->ValeursAPlat.size();
  const bool utf8 = TCustomFormatter::GetEncodage() == TEncoding::Utf8;
  int64_t total = 0;
  while (v != fin) {
    const uint8_t* const debut = m->Courant();
    const uint8_t* const limite = m->FinMemoire();
    const uint8_t* c = debut;
    // The values taken where they lie, up to one that is not (too few bytes
    // left, another kind, a short string that does not fit as it lies).
    for (; v != fin; ++v) {
      uint8_t* const p = AValeur + v->Offset;
      const size_t reste = static_cast<size_t>(limite - c);
      switch (v->Nature) {
        case nvNombre1:
          if (!PrendreNombre<1>(p, c, reste)) goto autrement;
          continue;
        case nvNombre2:
          if (!PrendreNombre<2>(p, c, reste)) goto autrement;
          continue;
        case nvNombre4:
          if (!PrendreNombre<4>(p, c, reste)) goto autrement;
          continue;
        case nvNombre8:
          if (!PrendreNombre<8>(p, c, reste)) goto autrement;
          continue;
        case nvEnumeration: {
          // Its ordinal as a Cardinal, within the type's bounds.
          if (reste < 4) goto autrement;
          uint32_t o;
          std::memcpy(&o, c, 4);
          c += 4;
          const PTypeInfo vt = v->Type;
          const int64_t x = vt->Signe ? static_cast<int64_t>(static_cast<int32_t>(o)) : static_cast<int64_t>(o);
          if (x < vt->MinValue || x > vt->MaxValue) {
            m->PlacerA(c);
            ErreurIntervalle(false);
          }
          switch (vt->Taille) {
            case 1: *p = static_cast<uint8_t>(o); break;
            case 2: std::memcpy(p, &o, 2); break;
            default: std::memcpy(p, &o, static_cast<size_t>(std::min<int32_t>(vt->Taille, 4))); break;
          }
          continue;
        }
        case nvDisposition: {
          const PTypeInfo vt = v->Type;
          if (reste < static_cast<size_t>(vt->Taille)) goto autrement;
          c += vt->Taille;
          if (!vt->LireDisposition(c - vt->Taille, p)) {
            m->PlacerA(c);
            ErreurIntervalle(false);
          }
          continue;
        }
        case nvChaineCourte:
        case nvChaineCourteAnsi: {
          // Its text: in place when the UTF-8 text has no more bytes than
          // the capacity (so no more units), decoded straight into the
          // string (wide form) or of ASCII bytes only (byte form).
          if (!utf8 || reste < 4) goto autrement;
          int32_t n;
          std::memcpy(&n, c, 4);
          if (n < 0) n = 0;
          const int32_t capacite = v->Type->CapaciteChaineCourte();
          if (n > capacite || static_cast<size_t>(n) > reste - 4) goto autrement;
          const uint8_t* const o = c + 4;
          if (v->Nature == nvChaineCourte) {
            if (reinterpret_cast<uintptr_t>(p) % alignof(char16_t) != 0) goto autrement;
            auto* unites = reinterpret_cast<char16_t*>(p + 2);
            // ASCII widens one to one, without a call; from the first other
            // byte on, the decoder.
            size_t u = 0;
#if defined(__SSE2__)
            // Eight at a time while eight bytes remain (the string has room
            // for as many units as the text has bytes).
            while (u + 8 <= static_cast<size_t>(n)) {
              const __m128i huit = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(o + u));
              if (_mm_movemask_epi8(huit) & 0xFF) break;
              _mm_storeu_si128(reinterpret_cast<__m128i*>(unites + u), _mm_unpacklo_epi8(huit, _mm_setzero_si128()));
              u += 8;
            }
#endif
            while (u < static_cast<size_t>(n) && o[u] < 0x80) {
              unites[u] = o[u];
              ++u;
            }
            if (u < static_cast<size_t>(n))
              u += plat::FromUtf8Dans(std::string_view(reinterpret_cast<const char*>(o + u), static_cast<size_t>(n) - u),
                                      unites + u);
            const auto longueur = static_cast<uint16_t>(u);
            std::memcpy(p, &longueur, 2);
            EffacerOctetsCourts(reinterpret_cast<uint8_t*>(unites + u), (static_cast<size_t>(capacite) - u) * 2);
          } else {
            for (int32_t i = 0; i < n; ++i)
              if (o[i] >= 0x80) goto autrement;
            p[0] = static_cast<uint8_t>(n);
            std::memcpy(p + 1, o, static_cast<size_t>(n));
            EffacerOctetsCourts(p + 1 + n, static_cast<size_t>(capacite - n));
          }
          c = o + n;
          continue;
        }
        default: goto autrement;
      }
    }
  autrement:
    m->PlacerA(c);
    total += c - debut;
    if (v == fin) break;
    // This one the usual way, as the record read field by field reads it.
    uint8_t* const p = AValeur + v->Offset;
    const int r = v->Nature == nvTexte          ? Read(*reinterpret_cast<Chaine*>(p))
                  : v->Nature == nvTexteCompact ? LireTexteCompact(*reinterpret_cast<ChaineCompacte*>(p))
                                                : PrmRead(p, v->Type);
    if (r < 0) return -1;
    total += r;
    if (total > KTailleMaximaleFormat) ErreurTailleHorsFormat(total);
    ++v;
  }
  if (total > KTailleMaximaleFormat) ErreurTailleHorsFormat(total);
  return static_cast<int>(total);
}

// ---------------------------------------------------------------------------

// A read-only window over ATaille bytes of a stream from an absolute offset:
// the content of a block being read. Each read places the underlying stream
// first, so windows of nested blocks share it.
class TFenetreFlux : public TStream {
 public:
  void Placer(TStream* ABase, int64_t ADebut, int64_t ATaille) {
    FBase = ABase;
    FDebut = ADebut;
    FTaille = ATaille;
    FPosition = 0;
  }
  int64_t Read(void* ABuffer, int64_t ACount) override {
    const int64_t n = std::min(ACount, FTaille - FPosition);
    if (n <= 0) return 0;
    FBase->SetPosition(FDebut + FPosition);
    const int64_t lu = std::max<int64_t>(0, FBase->Read(ABuffer, n));
    FPosition += lu;
    return lu;
  }
  int64_t Write(const void*, int64_t) override { return 0; }
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override {
    const int64_t depart = AOrigin == TSeekOrigin::soCurrent ? FPosition : AOrigin == TSeekOrigin::soEnd ? FTaille : 0;
    FPosition = std::max<int64_t>(0, depart + AOffset);
    return FPosition;
  }
  int64_t GetSize() override { return FTaille; }
  void SetSize(int64_t) override {}
  const uint8_t* LireEnPlace(int64_t ACount) override {
    if (ACount < 0 || ACount > FTaille - FPosition) return nullptr;
    FBase->SetPosition(FDebut + FPosition);
    const uint8_t* o = FBase->LireEnPlace(ACount);
    if (o) FPosition += ACount;
    return o;
  }
  int64_t PositionAbsolue() const { return FDebut + FPosition; }
  int64_t Fin() const { return FDebut + FTaille; }

 private:
  TStream* FBase = nullptr;
  int64_t FDebut = 0;
  int64_t FTaille = 0;
  int64_t FPosition = 0;
};

TBinaryFormatterWithSize::~TBinaryFormatterWithSize() = default;

namespace {
TArrayOfObject* Tampons(const TPossede<TObject>& ATampons) { return static_cast<TArrayOfObject*>(ATampons.get()); }
}  // namespace

TStream* TBinaryFormatterWithSize::GetStream() {
  if (FIndiceTampon > 0) return static_cast<TStream*>(Tampons(FTampons)->ElementOuValeurNulle(FIndiceTampon - 1));
  return TBinaryFormatter::GetStream();
}

int TBinaryFormatterWithSize::Write(const void* AValeur, int ATaille) {
  const int32_t n = ATaille;
  const int r = EcrireDansFlux(&n, 4);
  if (r < 0) return -1;
  return SommeTailles(r, EcrireDansFlux(AValeur, ATaille));
}

int TBinaryFormatterWithSize::Read(void* AValeur, int ATaille) {
  // The usual case: the size and the value taken where the stream holds
  // them.
  if (ATaille > 0 && ATaille <= KTailleMaximaleFormat - 4) {
    TStream* s = GetStream();
    const int64_t total = 4 + static_cast<int64_t>(ATaille);
    if (const uint8_t* o = s->LireEnPlace(total)) {
      int32_t stockee = 0;
      std::memcpy(&stockee, o, 4);
      if (stockee == ATaille) {
        std::memcpy(AValeur, o + 4, static_cast<size_t>(ATaille));
        return static_cast<int>(total);
      }
      s->Seek(-total, TSeekOrigin::soCurrent);  // another size: the long way
    }
  }
  int32_t n = 0;
  const int r = LireDansFlux(&n, 4);
  if (r < 0) return -1;
  if (n == ATaille) return SommeTailles(r, LireDansFlux(AValeur, ATaille));
  if (GetWithExceptions()) ErreurLectureFlux();
  TStream* s = GetStream();
  if (n > 0) s->Seek(std::min<int64_t>(n, s->Restant()), TSeekOrigin::soCurrent);
  return -1;
}

template <class T>
T* TBinaryFormatterWithSize::Niveau(int ANiveau) {
  if (!FTampons) {
    FTampons = CreerPossede<TArrayOfObject>(0, 4);
    Tampons(FTampons)->SetLibererElements(true);
  }
  if (ANiveau >= Tampons(FTampons)->GetNombreElements()) {
    auto* n = Creer<T>();
    Tampons(FTampons)->AjouterElement(n);
    return n;
  }
  if (auto* n = dynamic_cast<T*>(Tampons(FTampons)->ElementOuValeurNulle(ANiveau))) return n;
  auto* n = Creer<T>();
  Tampons(FTampons)->SetElement(ANiveau, n);  // frees what the level held
  return n;
}

TMemoryStream* TBinaryFormatterWithSize::TamponNiveau(int ANiveau) {
  TMemoryStream* m = Niveau<TMemoryStream>(ANiveau);
  m->Clear();
  return m;
}

int TBinaryFormatterWithSize::WriteStartingBlock(const Chaine& ANom) {
  TamponNiveau(FIndiceTampon);
  ++FIndiceTampon;
  return 0;
}

int TBinaryFormatterWithSize::WriteEndingBlock() {
  if (FIndiceTampon <= 0) return -1;
  TStream* tampon = GetStream();
  --FIndiceTampon;
  return Write(tampon);
}

int TBinaryFormatterWithSize::ReadStartingBlock(const Chaine& ANom) {
  if (FIndiceTampon >= ProfondeurMaximale) return EchecLecture();
  TStream* courant = GetStream();
  auto* englobante = dynamic_cast<TFenetreFlux*>(courant);
  if (FIndiceTampon > 0 && !englobante) {
    // Inside a block being written: the block read is copied out.
    TMemoryStream* tampon = TamponNiveau(FIndiceTampon);
    const int r = Read(static_cast<TStream*>(tampon));
    tampon->SetPosition(0);
    if (r != -1) ++FIndiceTampon;
    return r;
  }
  int32_t n = 0;
  const int r = LireDansFlux(&n, 4);
  if (r < 0) return -1;
  const int64_t taille = std::max<int32_t>(n, 0);
  if (taille > courant->Restant()) {
    courant->Seek(0, TSeekOrigin::soEnd);
    return EchecLecture();
  }
  TStream* flux = TBinaryFormatter::GetStream();
  const int64_t debut = englobante ? englobante->PositionAbsolue() : flux->GetPosition();
  // The enclosing level goes past the block at once.
  courant->Seek(taille, TSeekOrigin::soCurrent);
  Niveau<TFenetreFlux>(FIndiceTampon)->Placer(flux, debut, taille);
  ++FIndiceTampon;
  return SommeTailles(r, static_cast<int>(taille));
}

int TBinaryFormatterWithSize::ReadEndingBlock() {
  if (FIndiceTampon <= 0) return -1;
  --FIndiceTampon;
  // Back on the formatter's stream: after the block, whatever was read of it.
  if (FIndiceTampon == 0)
    if (auto* f = dynamic_cast<TFenetreFlux*>(Tampons(FTampons)->ElementOuValeurNulle(0)))
      TBinaryFormatter::GetStream()->SetPosition(f->Fin());
  return 0;
}

// ---------------------------------------------------------------------------

namespace {
// The bytes of one fixed layout: on the stack for the usual records.
class TOctetsDisposition {
 public:
  explicit TOctetsDisposition(int32_t ATaille) {
    if (ATaille > static_cast<int32_t>(sizeof FPile)) FTas.resize(static_cast<size_t>(ATaille));
  }
  uint8_t* Octets() { return FTas.empty() ? FPile : FTas.data(); }

 private:
  uint8_t FPile[512];
  std::vector<uint8_t> FTas;
};

[[noreturn]] void ErreurSansDisposition(std::u16string_view AFormatter, bool AEcriture, PTypeInfo t) {
  throw Exception(plat::Format(AEcriture ? u"%s.Write () ne sait pas écrire une donnée de type %s"
                                         : u"%s.Read () ne sait pas lire une donnée de type %s",
                               {AFormatter, NomTypeKind(t ? t->Kind : tkUnknown)}));
}
}  // namespace

int TBinaryFormatter::PrmWriteFixe(const void* AValeur, PTypeInfo t) {
  if (!t || !t->DispositionFixe) ErreurSansDisposition(ClassName(), true, t);
  TOctetsDisposition o(t->Taille);
  t->EcrireDisposition(AValeur, o.Octets());
  return Write(static_cast<const void*>(o.Octets()), t->Taille);
}

int TBinaryFormatter::PrmReadFixe(void* AValeur, PTypeInfo t) {
  // The plain formatter checks and copies the layout where the stream holds
  // it.
  if (t && t->DispositionFixe)
    if (TMemoryStream* m = FluxDirect())
      if (const uint8_t* o = m->TMemoryStream::LireEnPlace(t->Taille)) {
        if (!t->LireDisposition(o, AValeur)) ErreurIntervalle(false);
        return t->Taille;
      }
  return LireDispositionParLeFlux(AValeur, t);
}

int TBinaryFormatter::LireDispositionParLeFlux(void* AValeur, PTypeInfo t) {
  if (!t || !t->DispositionFixe) ErreurSansDisposition(ClassName(), false, t);
  TOctetsDisposition o(t->Taille);
  const int r = Read(static_cast<void*>(o.Octets()), t->Taille);
  if (r < 0) return r;
  if (!t->LireDisposition(o.Octets(), AValeur)) ErreurIntervalle(false);
  return r;
}
