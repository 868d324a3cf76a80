/*
 * Turns durations, held as a double count of days, into whole units and French text and back, and
 * compares them. Comparisons go through ComparerReels; ComparerDurees puts a bit test in front of
 * it, and the type's attributes name the comparer built on it. Parsing rests on the virtual
 * TryChaineEnDuree, which reports failure as a non-null error that the two wrappers turn into an
 * exception or a default.
 */
#include "foundation/text/Duree.h"

#include <bit>
#include <cmath>
#include <limits>

#include "foundation/object/Ressources.h"
#include "foundation/object/Resultat.h"
#include "foundation/object/TObjetInterfacable.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/text/Arithmetique.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace {

ZV_RESSOURCE(SImpossibleConvertirDuree, u"Impossible de convertir en durée la chaîne \"%s\".");

const Chaine KNan = u"NAN";
const Chaine KPlusInfini = u"+ infini";
const Chaine KMoinsInfini = u"- infini";


struct TypeUnite {
  double Facteur;
  const char16_t* Singulier;
  const char16_t* Pluriel;
};

// Each factor is relative to the entry before it, so the order matters: days, then 24 hours per
// day, 60 minutes per hour, and so on.
constexpr TypeUnite KUnites[] = {
    {1, u"jour", u"jours"},         {24, u"heure", u"heures"},
    {60, u"minute", u"minutes"},    {60, u"seconde", u"secondes"},
    {1000, u"milli-seconde", u"milli-secondes"},
};

}  // namespace

Chaine MessageErreurChaineEnDuree(const Chaine& AChaine, const Chaine& AMessage) {
  Chaine m = plat::Format(LoadResString(SImpossibleConvertirDuree), {AChaine});
  if (!AMessage.empty()) m += u' ' + AMessage;
  return m;
}

TypeDuree TypeDuree::DepuisUnites(int32_t AUnitesParJour, int32_t AValeur) {
  // The cast keeps the division in floating point: 90 units at 1440 per day give 0.0625, not 0.
  return TypeDuree{static_cast<double>(AValeur) / AUnitesParJour};
}

bool TypeDuree::EstInfini() const { return std::isinf(FValeur); }
bool TypeDuree::EstNan() const { return std::isnan(FValeur); }

int TypeDuree::Comparer(const TypeDuree& AAutre) const {
  return TMethodesMathematique::ComparerReels(FValeur, AAutre.FValeur);
}

bool TypeDuree::Egal(double AValeur) const { return TMethodesMathematique::ComparerReels(FValeur, AValeur) == 0; }
bool TypeDuree::Superieur(double AValeur) const { return TMethodesMathematique::ComparerReels(FValeur, AValeur) == 1; }

int32_t TypeDuree::EnUnites(int32_t AUnitesParJour) const {
  return TMethodesMathematique::ReelEnEntier(AUnitesParJour * FValeur, ArrondiAuPlusProche);
}

int ComparerDurees(const TypeDuree& a, const TypeDuree& b) {
  // Identical NaNs leave here as equal; +0 and -0 differ in bits and go on to the tolerant
  // comparison.
  if (std::bit_cast<uint64_t>(a.FValeur) == std::bit_cast<uint64_t>(b.FValeur)) return 0;
  return TMethodesMathematique::ComparerReels(a.FValeur, b.FValeur);
}

TComparateur_ TComparerDuree::GetComparateur() const {
  return [](const void* a, const void* b) -> int32_t {
    return ComparerDurees(*static_cast<const TypeDuree*>(a), *static_cast<const TypeDuree*>(b));
  };
}

void DeclarerAttributs(const TypeDuree*, TListeAttributs& AAttributs) {
  AAttributs.Ajouter<DefaultComparer>(ClasseDe<TComparerDuree>());
}

ZV_TYPEINFO(TypeDuree);

TypeDuree TCustomFormateurDuree::ChaineEnDuree(const Chaine& AChaine) {
  TypeDuree d;
  TRef<IErreur> e = TryChaineEnDuree(AChaine, d);
  if (e) throw Exception(e->GetMessage());
  return d;
}

TypeDuree TCustomFormateurDuree::ChaineEnDureeDef(const Chaine& AChaine, const TypeDuree& ADefaut) {
  TypeDuree d;
  // A non-null result means failure, and d then holds NaN, so the default is returned instead.
  if (TryChaineEnDuree(AChaine, d)) return ADefaut;
  return d;
}

Chaine TFormateurDureePourDebogage::DureeEnChaine(const TypeDuree& ADuree) {
  double v = ADuree.FValeur;
  if (std::isnan(v)) return KNan;
  if (std::isinf(v)) return v > 0 ? KPlusInfini : KMoinsInfini;
  // The test is tolerant, so a value close enough to zero is also written as "0".
  if (ADuree.Egal(0)) return u"0";
  Chaine r = plat::FloatToStr(v) + u" soit";
  if (v < 0) {
    r += u"- ";
    v = -v;
  }
  // Each pass moves the whole part out and carries the fraction to the next unit: 1.5 gives 1 day,
  // then 0.5 * 24 gives 12 hours. Zero counts are skipped, and what remains below a millisecond is
  // dropped.
  for (const TypeUnite& u : KUnites) {
    v *= u.Facteur;
    double n = std::trunc(v);
    v -= n;
    if (n == 1)
      r += Chaine(u" 1 ") + u.Singulier;
    else if (n != 0)
      r += u' ' + plat::FloatToStrF(n, plat::FloatFormat::Fixed, 15, 0) + u' ' + u.Pluriel;
  }
  return r;
}

TRef<IErreur> TFormateurDureePourDebogage::TryChaineEnDuree(const Chaine& AChaine, TypeDuree& ADuree) {
  if (AChaine == KNan) {
    ADuree.FValeur = std::bit_cast<double>(uint64_t{0xFFF8000000000000});
    return nullptr;
  }
  if (AChaine == KPlusInfini) {
    ADuree.FValeur = std::numeric_limits<double>::infinity();
    return nullptr;
  }
  if (AChaine == KMoinsInfini) {
    ADuree.FValeur = -std::numeric_limits<double>::infinity();
    return nullptr;
  }
  double v;
  // Without a blank, find gives npos and substr keeps the whole text; "1.5 soit 1 jour 12 heures"
  // is read as "1.5".
  if (plat::TryStrToFloat(AChaine.substr(0, AChaine.find(u' ')), v)) {
    ADuree.FValeur = v;
    return nullptr;
  }
  // Same bits as for "NAN" above, so ComparerDurees finds the two results equal.
  ADuree.FValeur = std::bit_cast<double>(uint64_t{0xFFF8000000000000});
  return TRef<IErreur>(Creer<TErreur>(MessageErreurChaineEnDuree(AChaine, Chaine())));
}
