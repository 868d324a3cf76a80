#include "model/publication/HttpChaine.h"

#include <array>

#include "platform/text/FormatSettings.h"
#include "platform/text/Numbers.h"

namespace {

bool EstTexte(const Chaine& AValeur, std::u16string_view AMajuscules) { return plat::ToUpper(AValeur) == AMajuscules; }

// At least ALargeur digits, left-padded with "0".
Chaine Chiffres(uint64_t AValeur, size_t ALargeur) {
  Chaine r = plat::UIntToStr(AValeur);
  if (r.size() < ALargeur) r.insert(0, ALargeur - r.size(), u'0');
  return r;
}

// AChaine with every AUn and ADeux replaced by APar.
Chaine Remplacer(const Chaine& AChaine, char16_t AUn, char16_t ADeux, char16_t APar) {
  Chaine r = AChaine;
  for (char16_t& c : r)
    if (c == AUn || c == ADeux) c = APar;
  return r;
}

// The characters AChaine holds from position ADebut (from 0), at most
// ANombre of them: what is beyond the text is left out, as the product's
// other programs cut their texts.
Chaine Copie(const Chaine& AChaine, size_t ADebut, size_t ANombre) {
  return ADebut >= AChaine.size() ? Chaine() : AChaine.substr(ADebut, ANombre);
}

int32_t EntierDe(const Chaine& AValeur) { return plat::StrToInt(AValeur); }

constexpr std::array<std::u16string_view, 4> KNomsStyles = {u"fsBold", u"fsItalic", u"fsUnderline", u"fsStrikeOut"};

}  // namespace

Chaine THttpChaine_::DecodageInformation(Chaine& ATexteADecoder, const Chaine& ASeparateur) {
  const size_t p = ASeparateur.empty() ? Chaine::npos : ATexteADecoder.find(ASeparateur);
  Chaine valeur;
  if (p == Chaine::npos) {
    valeur = std::move(ATexteADecoder);
    ATexteADecoder.clear();
  } else {
    valeur = ATexteADecoder.substr(0, p);
    ATexteADecoder.erase(0, p + ASeparateur.size());
  }
  return valeur;
}

bool THttpChaine_::DecoderString(Chaine& ATexteADecoder, const Chaine& ASeparateur, Chaine& AString) {
  try {
    AString = DecodageInformation(ATexteADecoder, ASeparateur);
    return true;
  } catch (...) {
    return false;
  }
}

bool THttpChaine_::DecoderInteger(Chaine& ATexteADecoder, const Chaine& ASeparateur, int32_t& AInteger) {
  try {
    AInteger = EntierDe(DecodageInformation(ATexteADecoder, ASeparateur));
    return true;
  } catch (...) {
    return false;
  }
}

bool THttpChaine_::DecoderCardinal(Chaine& ATexteADecoder, const Chaine& ASeparateur, uint32_t& ACardinal) {
  int32_t v = 0;
  if (!DecoderInteger(ATexteADecoder, ASeparateur, v) || v < 0) return false;
  ACardinal = static_cast<uint32_t>(v);
  return true;
}

bool THttpChaine_::DecoderCardinalAvecDefaut(Chaine& ATexteADecoder, const Chaine& ASeparateur, uint32_t& ACardinal,
                                             const Chaine& ATexte, uint32_t ADefaut) {
  try {
    Chaine reste = ATexteADecoder;
    if (DecodageInformation(reste, ASeparateur) == ATexte) {
      ATexteADecoder = std::move(reste);
      ACardinal = ADefaut;
      return true;
    }
  } catch (...) {
    return false;
  }
  return DecoderCardinal(ATexteADecoder, ASeparateur, ACardinal);
}

bool THttpChaine_::DecoderNumeroConnexion(Chaine& ATexteADecoder, const Chaine& ASeparateur, uint32_t& ACardinal) {
  if (ATexteADecoder.empty()) {
    ACardinal = 0;
    return true;
  }
  return DecoderCardinal(ATexteADecoder, ASeparateur, ACardinal);
}

bool THttpChaine_::DecoderBoolean(Chaine& ATexteADecoder, const Chaine& ASeparateur, bool& ABoolean) {
  try {
    const Chaine v = DecodageInformation(ATexteADecoder, ASeparateur);
    if (v == u"1" || EstTexte(v, u"TRUE")) {
      ABoolean = true;
      return true;
    }
    if (v == u"0" || EstTexte(v, u"FALSE")) {
      ABoolean = false;
      return true;
    }
    return false;
  } catch (...) {
    return false;
  }
}

bool THttpChaine_::DecoderDate(Chaine& ATexteADecoder, const Chaine& ASeparateur, TDateTime& ADate) {
  try {
    ADate = StringToTDateTime(DecodageInformation(ATexteADecoder, ASeparateur), true);
    return true;
  } catch (...) {
    return false;
  }
}

bool THttpChaine_::StringToBoolean(const Chaine& AValeur) { return AValeur == u"1" || EstTexte(AValeur, u"TRUE"); }

Chaine THttpChaine_::BooleanToString(bool AValeur) { return AValeur ? u"true" : u"false"; }

uint32_t THttpChaine_::StringToCardinal(const Chaine& AValeur) {
  int64_t v = 0;
  return plat::TryStrToInt64(AValeur, v) ? static_cast<uint32_t>(v) : 0;
}

Chaine THttpChaine_::CardinalToString(uint32_t AValeur, uint32_t ATaille) { return Chiffres(AValeur, ATaille); }

double THttpChaine_::StringToDouble(const Chaine& AValeur) {
  double v = 0;
  return plat::TryStrToFloat(FormaterNombre(AValeur), v, plat::SystemFormatSettings()) ? v : 0;
}

Chaine THttpChaine_::DoubleToString(double AValeur) { return plat::FloatToStr(AValeur, plat::SystemFormatSettings()); }

Chaine THttpChaine_::FormaterNombre(const Chaine& AChaine) {
  return Remplacer(AChaine, u'.', u',', plat::SystemFormatSettings().DecimalSeparator);
}

Chaine THttpChaine_::FormaterDate(const Chaine& AChaine) {
  return Remplacer(AChaine, u'.', u'/', plat::SystemFormatSettings().DateSeparator);
}

double THttpChaine_::ExtraireNombre(const Chaine& AChaine, uint32_t ADeb) {
  Chaine pris;
  bool separateur = false;
  for (size_t i = ADeb ? ADeb - 1 : 0; i < AChaine.size(); ++i) {
    const char16_t c = AChaine[i];
    if (c >= u'0' && c <= u'9') {
      pris.push_back(c);
    } else if ((c == u'.' || c == u',') && !separateur) {
      separateur = true;
      pris.push_back(c);
    } else {
      break;
    }
  }
  return StringToDouble(pris);
}

Chaine THttpChaine_::TColorToString(TColor ACouleur) {
  const Chaine h = plat::IntToHex(ACouleur, 6);
  return u"#" + Copie(h, 4, 2) + Copie(h, 2, 2) + Copie(h, 0, 2);
}

TColor THttpChaine_::StringToTColor(const Chaine& ACouleur) {
  Chaine c = ACouleur;
  if (const size_t p = c.find(u'#'); p != Chaine::npos) c.erase(p, 1);
  return static_cast<TColor>(plat::StrToInt(u"$" + Copie(c, 4, 2) + Copie(c, 2, 2) + Copie(c, 0, 2)));
}

Chaine THttpChaine_::TAlignmentToString(TAlignment AValeur) {
  switch (AValeur) {
    case taCenter:
      return u"taCenter";
    case taRightJustify:
      return u"taRightJustify";
    default:
      return u"taLeftJustify";
  }
}

TAlignment THttpChaine_::StringToTAlignment(const Chaine& AValeur) {
  if (AValeur == u"taCenter") return taCenter;
  if (AValeur == u"taRightJustify") return taRightJustify;
  return taLeftJustify;
}

Chaine THttpChaine_::TFontStylesToString(TFontStyles AValeur) {
  Chaine r;
  for (size_t s = 0; s < KNomsStyles.size(); ++s)
    if (AValeur.Contient(static_cast<TFontStyle>(s))) r += KNomsStyles[s];
  return r;
}

TFontStyles THttpChaine_::StringToTFontStyles(const Chaine& AValeur) {
  TFontStyles r;
  for (size_t s = 0; s < KNomsStyles.size(); ++s)
    if (AValeur.find(KNomsStyles[s]) != Chaine::npos) r.Inclure(static_cast<TFontStyle>(s));
  return r;
}

Chaine THttpChaine_::TDateTimeToString(TDateTime ADate, bool AAvecHeure) {
  int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0, ms = 0;
  plat::DecodeDate(ADate, annee, mois, jour);
  plat::DecodeTime(ADate, heure, minute, seconde, ms);
  Chaine r = Chiffres(static_cast<uint64_t>(jour), 2) + u"/" + Chiffres(static_cast<uint64_t>(mois), 2) + u"/" +
             Chiffres(static_cast<uint64_t>(annee), 2);
  if (AAvecHeure && (heure || minute || seconde))
    r += u" " + Chiffres(static_cast<uint64_t>(heure), 2) + u":" + Chiffres(static_cast<uint64_t>(minute), 2) + u":" +
         Chiffres(static_cast<uint64_t>(seconde), 2);
  return r;
}

TDateTime THttpChaine_::StringToTDateTime(const Chaine& ADate, bool AAvecHeure) {
  try {
    Chaine reste = ADate;
    Chaine date = FormaterDate(DecodageInformation(reste, u" "));
    Chaine temps = DecodageInformation(reste, u" ");
    const Chaine separateur(1, plat::SystemFormatSettings().DateSeparator);
    const int jour = EntierDe(DecodageInformation(date, separateur));
    const int mois = EntierDe(DecodageInformation(date, separateur));
    const int annee = EntierDe(date);
    int parties[3] = {0, 0, 0};
    if (AAvecHeure)
      for (int& p : parties) {
        if (temps.empty()) break;
        p = EntierDe(DecodageInformation(temps, u":"));
      }
    TDateTime jourJ, heure;
    if (!plat::TryEncodeDate(annee, mois, jour, jourJ) || !plat::TryEncodeTime(parties[0], parties[1], parties[2], 0, heure))
      return TDateTime();
    return plat::EncodeDateTime(annee, mois, jour, parties[0], parties[1], parties[2], 0);
  } catch (...) {
    return TDateTime();
  }
}

Chaine THttpChaine_::TypeDomaineToString(const TypeDomaine& ADomaine) {
  Chaine r;
  for (uint32_t s = 1; s <= 52; ++s) r.push_back(ADomaine.Contient(s) ? u'1' : u'0');
  return r;
}

TypeDomaine THttpChaine_::StringToTypeDomaine(const Chaine& AValeur) {
  TypeDomaine d;
  for (uint32_t s = 1; s <= 52 && s <= AValeur.size(); ++s)
    if (AValeur[s - 1] == u'1') d.Inclure(s);
  return d;
}

Chaine THttpChaine_::TypeDomaineToStringCourte(const TypeDomaine& ADomaine) { return ADomaine.ToStringCourte(); }

TypeDomaine THttpChaine_::StringCourteToTypeDomaine(const Chaine& AValeur) {
  TypeDomaine d;
  try {
    d.FromStringCourte(AValeur);
  } catch (...) {
    return TypeDomaine();
  }
  return d;
}

Chaine THttpChaine_::TypeChampsDeBitsToString(const TypeChampsDeBits& AValeur) {
  Chaine r;
  for (bool b : AValeur) r.push_back(b ? u'1' : u'0');
  return r;
}

Chaine THttpChaine_::TypeEnsembleToString(const TypeEnsembleHttp& AEnsemble, uint32_t ACompte) {
  Chaine r;
  for (uint32_t i = 1; i <= ACompte; ++i) r.push_back(AEnsemble.Contient(i) ? u'1' : u'0');
  return r;
}

void THttpChaine_::StringToTypeEnsemble(const Chaine& AValeur, uint32_t ACompte, TypeEnsembleHttp& AEnsemble) {
  AEnsemble.Vider();
  for (uint32_t i = 1; i <= ACompte && i <= AValeur.size(); ++i)
    if (AValeur[i - 1] == u'1') AEnsemble.Inclure(i);
}
