// The texts of the web-publication settings' values: each kind of setting
// (`TypeHttpVariable`) stores its value as a text of its own form, and these
// conversions turn values into those texts and back. The product's other
// programs read and write the same texts in the same base, so the forms are
// theirs:
//
//   Cardinal      decimal digits, optionally left-padded with "0"
//   Boolean       written "true" / "false"; "1" or "true" (any case) read true
//   Color         "#" then red, green, blue as two upper-case hex digits each
//   Alignment     "taLeftJustify", "taRightJustify", "taCenter"
//   FontStyles    "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut" of the
//                 styles present, in that order, without separator
//   DateTime      dd/mm/yy[yy], then " hh:nn:ss" when there is a time of day
//   Domaine       52 characters "1"/"0", week 1 first, or the short "[1..3,5]"
//   ChampsDeBits  one "1"/"0" per element
//   Ensemble      one "1"/"0" per element 1 to a given count
//   Double        the number with the regional decimal separator
//
// The regional separators are the program's own (plat::SystemFormatSettings():
// "," for decimals, "/" for dates). A Double written by a client with other
// settings holds "." instead: reading takes "." and "," alike (as
// `FormaterNombre` maps them), writing keeps the regional form.
//
// Conversions answer a neutral value (0, false, the empty set, the empty
// text) instead of raising, except `StringToTColor`, which raises
// EConvertError on a text that is not hexadecimal: a caller that reads a
// colour from the base catches it (the typed accessors of
// SupPublicationSurInternet.h answer their default).
//
// The decoders read texts of several values separated by a separator: each
// takes the next value off the front of ATexteADecoder.
//
// Thread contract: class of stateless class methods, safe for concurrent use.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "model/types/Type_Couleur.h"
#include "model/types/Type_HttpVariable.h"
#include "model/types/Type_StylesTexte.h"
#include "platform/text/Text.h"
#include "platform/time/DateTime.h"

// The set of small numbers of the `TypeHttpEnsemble` settings: 11 bytes, bit
// n (n from 0 to 87) for the element n; elements above 87 are never in it.
struct TypeEnsembleHttp {
  static constexpr uint32_t KMax = 87;
  uint8_t FOctets[11] = {};

  constexpr bool Contient(uint32_t AElement) const {
    return AElement <= KMax && ((FOctets[AElement / 8] >> (AElement % 8)) & 1);
  }
  // Nothing for an element above 87.
  constexpr void Inclure(uint32_t AElement) {
    if (AElement <= KMax) FOctets[AElement / 8] = static_cast<uint8_t>(FOctets[AElement / 8] | (1u << (AElement % 8)));
  }
  constexpr void Vider() {
    for (uint8_t& o : FOctets) o = 0;
  }
  bool operator==(const TypeEnsembleHttp&) const = default;
};
static_assert(sizeof(TypeEnsembleHttp) == 11);

class THttpChaine_ {
 public:
  THttpChaine_() = delete;

  // --- Texts of several values ---

  // The text up to the first occurrence of the whole separator; ATexteADecoder
  // becomes what follows it. Without an occurrence (an empty separator has
  // none): the whole text, and ATexteADecoder becomes empty.
  static Chaine DecodageInformation(Chaine& ATexteADecoder, const Chaine& ASeparateur);
  // The next value as it stands; true.
  static bool DecoderString(Chaine& ATexteADecoder, const Chaine& ASeparateur, Chaine& AString);
  // The next value as an integer (decimal, or hexadecimal "$FF"); false, the
  // target unchanged, when it is not one. The value is consumed either way.
  static bool DecoderInteger(Chaine& ATexteADecoder, const Chaine& ASeparateur, int32_t& AInteger);
  // As DecoderInteger; false, the target unchanged, for a negative number.
  static bool DecoderCardinal(Chaine& ATexteADecoder, const Chaine& ASeparateur, uint32_t& ACardinal);
  // When the next value is ATexte: ACardinal takes ADefaut, true (the value
  // is consumed as any other); otherwise as DecoderCardinal.
  static bool DecoderCardinalAvecDefaut(Chaine& ATexteADecoder, const Chaine& ASeparateur, uint32_t& ACardinal,
                                        const Chaine& ATexte, uint32_t ADefaut);
  // An empty ATexteADecoder gives 0 and true; otherwise as DecoderCardinal.
  static bool DecoderNumeroConnexion(Chaine& ATexteADecoder, const Chaine& ASeparateur, uint32_t& ACardinal);
  // "1" or "true", in any case, give true; "0" or "false" false; any other
  // value answers false and leaves the target as it was.
  static bool DecoderBoolean(Chaine& ATexteADecoder, const Chaine& ASeparateur, bool& ABoolean);
  // The next value through StringToTDateTime, with the time of day; true.
  static bool DecoderDate(Chaine& ATexteADecoder, const Chaine& ASeparateur, TDateTime& ADate);

  // --- One value ---

  // True for "1" and for "true" in any case.
  static bool StringToBoolean(const Chaine& AValeur);
  static Chaine BooleanToString(bool AValeur);
  // The decimal (or "$" hexadecimal) value, read on 64 bits and kept to its
  // low 32 bits; 0 when the text is not a number.
  static uint32_t StringToCardinal(const Chaine& AValeur);
  // Unsigned decimal, left-padded with "0" to ATaille characters.
  static Chaine CardinalToString(uint32_t AValeur, uint32_t ATaille = 0);
  // The number, its decimal separator "." or ","; 0 when it is not one.
  static double StringToDouble(const Chaine& AValeur);
  // Up to 15 significant digits, the regional decimal separator.
  static Chaine DoubleToString(double AValeur);
  // Every "." and "," replaced by the regional decimal separator.
  static Chaine FormaterNombre(const Chaine& AChaine);
  // Every "." and "/" replaced by the regional date separator.
  static Chaine FormaterDate(const Chaine& AChaine);
  // The number that starts at position ADeb (from 1; 0 reads from the
  // start): its digits and at most one "." or ",", up to the first other
  // character or a second separator; 0 when there is none.
  static double ExtraireNombre(const Chaine& AChaine, uint32_t ADeb);

  // "#RRGGBB" of a colour held with red in its low byte.
  static Chaine TColorToString(TColor ACouleur);
  // The reverse; raises EConvertError for a text that is not hexadecimal.
  static TColor StringToTColor(const Chaine& ACouleur);
  // 2 "taCenter", 1 "taRightJustify", any other "taLeftJustify"; and back,
  // any other text (exact comparison) giving taLeftJustify.
  static Chaine TAlignmentToString(TAlignment AValeur);
  static TAlignment StringToTAlignment(const Chaine& AValeur);
  // Each style whose name (exact case) occurs anywhere in the text.
  static Chaine TFontStylesToString(TFontStyles AValeur);
  static TFontStyles StringToTFontStyles(const Chaine& AValeur);
  // "dd/mm/yyyy" (the year on at least two digits), then, when AAvecHeure
  // and the time of day is not 00:00:00, " hh:nn:ss"; milliseconds dropped.
  static Chaine TDateTimeToString(TDateTime ADate, bool AAvecHeure);
  // The date up to the first blank (day, month, year, separated by ".", "/"
  // or the regional date separator), then, when AAvecHeure, the time up to
  // the next blank (hour, minute, second separated by ":", as far as the
  // text goes). 0 for a missing or invalid part.
  static TDateTime StringToTDateTime(const Chaine& ADate, bool AAvecHeure);
  // The 52 characters, week 1 first; and back: the positions 1 to 52 that
  // hold "1" (a shorter text leaves the weeks beyond it out).
  static Chaine TypeDomaineToString(const TypeDomaine& ADomaine);
  static TypeDomaine StringToTypeDomaine(const Chaine& AValeur);
  // The short text "[1..3,5]"; reading keeps the weeks read before an item
  // that is not one, and gives the empty set for a text out of brackets.
  static Chaine TypeDomaineToStringCourte(const TypeDomaine& ADomaine);
  static TypeDomaine StringCourteToTypeDomaine(const Chaine& AValeur);
  // One "1" or "0" per element, in order.
  static Chaine TypeChampsDeBitsToString(const TypeChampsDeBits& AValeur);
  // ACompte characters, the i-th "1" when element i is in the set.
  static Chaine TypeEnsembleToString(const TypeEnsembleHttp& AEnsemble, uint32_t ACompte);
  // The set emptied, then each element i (1 to the smaller of ACompte and the
  // text's length) whose position holds "1".
  static void StringToTypeEnsemble(const Chaine& AValeur, uint32_t ACompte, TypeEnsembleHttp& AEnsemble);
};
