/*
 * Turns typed values into text items and hands each to the virtual EcrireTexte, so a descendant
 * changes the layout of every item by overriding that method alone. The typed reads mostly go the
 * other way: they take a text from the virtual LireTexte, convert it, and assign the caller's
 * variable only once the conversion has succeeded. PrmWrite and PrmRead sit above both, treating
 * enumerations and sets by name and leaving other kinds to the base class. In TFormateurTexte the
 * current indentation is state shared by all items, so starting and ending blocks have to be
 * called in pairs.
 */
#include "foundation/serial/TextFormatter.h"

#include <cstring>
#include <limits>

#include "foundation/text/Arithmetique.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/time/DateTimeText.h"

namespace {

[[noreturn]] void DebordementEntier() { throw EConvertError(u"Débordement d'entier"); }

}  // namespace

TCustomFormateurTexte::TCustomFormateurTexte(TEncoding AEncodage, bool AAvecExceptions, TStream* AStream,
                                             bool AOwnedStream, const Chaine& AEntete, IInterface* AConteneur)
    : TCustomFormatter(AEncodage, AAvecExceptions, AStream, AOwnedStream, AConteneur), FEntete(AEntete) {}

int TCustomFormateurTexte::EcrireTexte(const Chaine& AText) {
  // Returning before the stream is touched leaves the header pending for the next non-empty item.
  if (AText.empty()) return 0;
  TStream* flux = GetStream();
  // The stream position is the only record of whether the header is still due, so a stream put
  // back to 0 gets it again. Header and text go out in a single write, and the answered count
  // therefore includes the header.
  const Chaine texte = flux->GetPosition() == 0 ? FEntete + AText : AText;
  const std::string octets = plat::EncodeText(texte, GetEncodage(), false);
  const int64_t ecrits = flux->Write(octets.data(), static_cast<int64_t>(octets.size()));
  // Both sides count encoded bytes, not characters: "é" is one character but two bytes in UTF-8.
  // Bytes the stream did accept before a short write are not taken back.
  if (ecrits != static_cast<int64_t>(octets.size())) {
    if (GetWithExceptions()) ErreurEcritureFlux();
    return -1;
  }
  return static_cast<int>(ecrits);
}

int TCustomFormateurTexte::LireTexte(Chaine& AText) {
  // Read(Chaine&) passes the caller's own variable here, so without the clearing its old content
  // would pass for a value read.
  AText.clear();
  return 0;
}

int TCustomFormateurTexte::Write(bool AValeur) { return EcrireTexte(AValeur ? u"true" : u"false"); }

int TCustomFormateurTexte::Read(bool& AValeur) {
  Chaine t;
  const int r = LireTexte(t);
  // The match is exact, case included: "True" raises, and AValeur then keeps its previous value.
  if (t == u"true")
    AValeur = true;
  else if (t == u"false")
    AValeur = false;
  else
    throw EConvertError(plat::Format(u"'%s' n'est pas une valeur booléenne", {t}));
  return r;
}

int TCustomFormateurTexte::Write(char16_t AValeur) { return EcrireTexte(Chaine(1, AValeur)); }

int TCustomFormateurTexte::Read(char16_t& AValeur) {
  Chaine t;
  const int r = LireTexte(t);
  // The size counts UTF-16 units, so a character outside the BMP, which takes two, is refused like
  // any longer text.
  if (t.size() != 1)
    throw EConvertError(plat::Format(u"L'expression \"%s\" n'a pas le nombre de caractères attendu.", {t}));
  AValeur = t[0];
  return r;
}

int TCustomFormateurTexte::LireEntier(int64_t AMin, int64_t AMax, int64_t& AValeur) {
  Chaine t;
  const int r = LireTexte(t);
  const int64_t v = plat::StrToInt64(t);
  // The bounds are tested before anything is assigned. For int8_t, "200" converts well as 64 bits
  // but exceeds 127 and raises; a bare cast would have turned it into -56.
  if (v < AMin || v > AMax) DebordementEntier();
  AValeur = v;
  return r;
}

int TCustomFormateurTexte::LireReel(long double& AValeur) {
  Chaine t;
  const int r = LireTexte(t);
  AValeur = plat::StrToFloat(t);
  return r;
}

// The 8-bit types are written as numbers, never as characters: int8_t 65 gives "65", not "A".
int TCustomFormateurTexte::Write(int8_t AValeur) { return EcrireTexte(plat::IntToStr(AValeur)); }
int TCustomFormateurTexte::Write(int16_t AValeur) { return EcrireTexte(plat::IntToStr(AValeur)); }
int TCustomFormateurTexte::Write(int32_t AValeur) { return EcrireTexte(plat::IntToStr(AValeur)); }
int TCustomFormateurTexte::Write(int64_t AValeur) { return EcrireTexte(plat::IntToStr(AValeur)); }
int TCustomFormateurTexte::Write(uint8_t AValeur) { return EcrireTexte(plat::UIntToStr(AValeur)); }
int TCustomFormateurTexte::Write(uint16_t AValeur) { return EcrireTexte(plat::UIntToStr(AValeur)); }
int TCustomFormateurTexte::Write(uint32_t AValeur) { return EcrireTexte(plat::UIntToStr(AValeur)); }

// Each integer read goes through the signed 64-bit reading, then the
// target's bounds.
#define ZV_LIRE_ENTIER(Type)                                                                          \
  int TCustomFormateurTexte::Read(Type& AValeur) {                                                    \
    int64_t v = 0;                                                                                    \
    const int r = LireEntier(std::numeric_limits<Type>::min(), std::numeric_limits<Type>::max(), v); \
    AValeur = static_cast<Type>(v);                                                                   \
    return r;                                                                                         \
  }
// Signed 64 bits hold the full range of every type listed, up to 4294967295 for uint32_t, so one
// helper serves them all and the final cast loses nothing.
ZV_LIRE_ENTIER(int8_t)
ZV_LIRE_ENTIER(int16_t)
ZV_LIRE_ENTIER(int32_t)
ZV_LIRE_ENTIER(uint8_t)
ZV_LIRE_ENTIER(uint16_t)
ZV_LIRE_ENTIER(uint32_t)
#undef ZV_LIRE_ENTIER

int TCustomFormateurTexte::Read(int64_t& AValeur) {
  // The bounds cover the whole type, so the range test cannot fail here, and with no narrowing to
  // do the caller's variable is passed straight on.
  return LireEntier(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), AValeur);
}

int TCustomFormateurTexte::Write(float AValeur) { return EcrireTexte(plat::FloatToStr(AValeur)); }
int TCustomFormateurTexte::Write(double AValeur) { return EcrireTexte(plat::FloatToStr(AValeur)); }
int TCustomFormateurTexte::Write(Extended AValeur) {
  // The value goes through double, so any precision Extended has beyond that does not reach the
  // text.
  return EcrireTexte(plat::FloatToStr(static_cast<double>(AValeur)));
}

int TCustomFormateurTexte::Read(float& AValeur) {
  long double v = 0;
  const int r = LireReel(v);
  AValeur = ReelEnSingle(v);
  return r;
}

int TCustomFormateurTexte::Read(double& AValeur) {
  long double v = 0;
  const int r = LireReel(v);
  AValeur = ReelEnDouble(v);
  return r;
}

int TCustomFormateurTexte::Read(Extended& AValeur) { return LireReel(AValeur); }

int TCustomFormateurTexte::Write(TDateTime AValeur) {
  // In this pattern "mm" is the month and "nn" the minutes; the quoted parts are copied as they
  // stand. There is no field for fractions of a second, so they are not written.
  return EcrireTexte(plat::FormatDateTime(u"yyyy'-'mm'-'dd'T'hh':'nn':'ss", AValeur));
}

int TCustomFormateurTexte::Read(TDateTime& AValeur) {
  AValeur = TDateTime(0);
  return 0;
}

int TCustomFormateurTexte::Write(const Chaine& AValeur) { return EcrireTexte(AValeur); }

int TCustomFormateurTexte::Read(Chaine& AValeur) { return LireTexte(AValeur); }

int TCustomFormateurTexte::Write(const TGUID& AValeur) { return EcrireTexte(plat::GuidToString(AValeur)); }

int TCustomFormateurTexte::Read(TGUID& AValeur) {
  Chaine t;
  const int r = LireTexte(t);
  const auto g = plat::StringToGuid(t);
  // A refused text comes back as an empty result, which must be tested before it is dereferenced.
  if (!g) throw EConvertError(plat::Format(u"'%s' n'est pas une valeur GUID correcte", {t}));
  AValeur = *g;
  return r;
}

// ---- TFormateurTexte ----

TFormateurTexte::TFormateurTexte(TEncoding AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                                 const Chaine& AEntete, const Chaine& AIndentation)
    : TCustomFormateurTexte(AEncodage, AAvecExceptions, AStream, AOwnedStream, AEntete), FIndentation(AIndentation) {}

int TFormateurTexte::EcrireTexte(const Chaine& AText) {
  // The qualified call reaches the base version; an unqualified one would recurse into this
  // override. With CR LF added the text is never empty, so the base's early return does not apply
  // and an empty value still produces a line.
  return TCustomFormateurTexte::EcrireTexte(FIndentationCourante + AText + u"\r\n");
}

int TFormateurTexte::WriteStartingBlock(const Chaine& ANom) {
  // The name is written before the indentation grows, so it stands at the parent's level with its
  // content one step deeper. A write that answers -1 still opens the level, and the block must be
  // ended all the same.
  const int r = EcrireTexte(ANom);
  FIndentationCourante += FIndentation;
  return r;
}

int TFormateurTexte::ReadStartingBlock(const Chaine&) {
  FIndentationCourante += FIndentation;
  return 0;
}

int TFormateurTexte::WriteEndingBlock() {
  // The sizes are unsigned, so the minimum keeps the subtraction from wrapping: with "  " as the
  // step and nothing open, 0 - min(2, 0) stays 0.
  FIndentationCourante.resize(FIndentationCourante.size() - std::min(FIndentation.size(), FIndentationCourante.size()));
  return 0;
}

int TFormateurTexte::ReadEndingBlock() { return WriteEndingBlock(); }

// ---------------------------------------------------------------------------

int TCustomFormateurTexte::PrmWrite(const void* AValeur, PTypeInfo t) {
  if (t && t->Kind == tkEnumeration) {
    const int64_t v = t->LireOrdinal(AValeur);
    // An out-of-range ordinal is stopped before its name is looked up. This raises whatever the
    // exception mode, unlike a short write.
    if (v < t->MinValue || v > t->MaxValue) throw ERangeError(u"Erreur d'écriture dans le flux");
    return Write(t->NomValeur(v));
  }
  if (t && t->Kind == tkSet) return Write(t->ValeurEnTexte(AValeur));
  return TCustomFormatter::PrmWrite(AValeur, t);
}

int TCustomFormateurTexte::PrmRead(void* AValeur, PTypeInfo t) {
  // Only sizes that can be copied out of the 32-bit value below are handled here; an enumeration
  // of another size goes to the base class.
  if (t && t->Kind == tkEnumeration && (t->Taille == 1 || t->Taille == 2 || t->Taille == 4)) {
    Chaine nom;
    const int r = Read(nom);
    // LireTexte as defined in this class answers 0, so the read ends here with AValeur untouched
    // and nothing raised, where a Boolean would raise.
    if (r <= 0) return r;
    for (size_t i = 0; i < t->NomsValeurs.size(); ++i)
      if (t->NomsValeurs[i] == nom) {
        // NomsValeurs and Valeurs run in parallel, so the index of the name gives its value.
        // Copying the first Taille bytes keeps the low-order part on a little-endian machine: the
        // value 2 with size 1 copies the byte 02, and -1 stays all ones at each size.
        const uint32_t v = static_cast<uint32_t>(t->Valeurs[i]);
        std::memcpy(AValeur, &v, static_cast<size_t>(t->Taille));
        return r;
      }
    throw ERangeError(u"Erreur de lecture du flux");
  }
  return TCustomFormatter::PrmRead(AValeur, t);
}
