/*
 * Turns a weighting's stored integer into display text and hands creations, changes and deletions
 * to the weighting service. The label functions build on each other: the current course gives a
 * weighting number, the number positions the weighting table, and the article under that cursor
 * goes to StrPonderation, which does the formatting. The cursors are shared state: asking for a
 * label by number moves the weighting table and does not put it back.
 */
#include "rules/SupAffPonderation.h"

#include "app/translation/Traduction.h"
#include "model/services/ServiceZV_Ponderation.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "rules/BaseRegles.h"
#include "rules/ClientServicesZV.h"
#include "rules/SupEleve.h"
#include "rules/parametres/ParametresUtilisateur.h"

namespace {

constexpr uint32_t KUnitesParHeure = 36000;

// The fraction AValeur/36000 with the factors 2, 3 and 5 divided out while
// both terms divide (36000 has no other prime factor).
void FractionSimplifiee(uint32_t AValeur, uint32_t& ANumerateur, uint32_t& ADenominateur) {
  ANumerateur = AValeur;
  ADenominateur = KUnitesParHeure;
  // 12000 loses the factor 2 five times (375/1125), 3 once (125/375) and 5 three times (1/3). A
  // value of 0 divides by everything, so there the denominator alone ends the loops, at 0/1.
  for (const uint32_t facteur : {2u, 3u, 5u})
    while (ADenominateur % facteur == 0 && ANumerateur % facteur == 0) {
      ANumerateur /= facteur;
      ADenominateur /= facteur;
    }
}

Chaine Decimal(uint64_t AValeur) { return plat::UIntToStr(AValeur); }

Chaine HeuresMinutes(uint32_t AHeures, uint32_t AMinutes) {
  if (AMinutes == 0) return plat::Format(Traduction(u"SupAffPonderationFormatH"), {AHeures});
  return plat::Format(Traduction(u"SupAffPonderationFormatHM"), {AHeures, AMinutes});
}

Chaine Reel3Decimales(uint32_t AValeur) {
  return plat::FloatToStrF(static_cast<double>(AValeur) / KUnitesParHeure, plat::FloatFormat::Fixed, 15, 3);
}

}  // namespace

Chaine LibelleTypologieCours(uint32_t ANumeroTypologie, bool AVidePourAucun, TBaseXiZV* ABase) {
  TypeTypologieCours typologie{};
  if (ANumeroTypologie == 0 || !BaseDesRegles(ABase).XiTypologieCours()->TryGet(ANumeroTypologie, typologie)) return {};
  // The stored name itself marks the "none" typology, so an article renamed from "Aucun" would be
  // shown like any other.
  if (typologie.Nom.EnChaine() != u"Aucun") return typologie.Nom.EnChaine();
  return AVidePourAucun ? Chaine() : StrTypologieAucune();
}

Chaine LibelleTypologieCoursCourant(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (b.XiCours()->NumeroArticleCourant() == 0) return {};
  return LibelleTypologieCours(b.XiCours()->ArticleCourant.NumeroTypologie, true, &b);
}

Chaine StrPonderation(const TypePonderation& APonderation, TypeFormatPonderationStr AFormat, TBaseXiZV* ABase) {
  // The default is resolved before the switch. Without a base or preferences AFormat stays
  // FPDefaut and reaches the whole-minutes case below. The other formats skip this lookup, so they
  // need no base here.
  if (AFormat == FPDefaut) {
    const TBaseXiZV* base = ABase ? ABase : BaseXiZV();
    if (const TParametresUtilisateur* p = base ? ParametresUtilisateurDe(base) : nullptr)
      AFormat = p->FormatParDefautDAffichagePonderations();
  }
  const uint32_t v = APonderation.Valeur;
  // Successive remainders split the value, 600 units being a minute and 10 a second: 36610 gives h
  // 1, m 1, s 1, d 0.
  const uint32_t h = v / KUnitesParHeure, m = (v % KUnitesParHeure) / 600, s = (v % 600) / 10, d = v % 10;
  uint32_t numerateur = 0, denominateur = 0;
  switch (AFormat) {
    case FPValeur:
      return Decimal(v);
    case FPHeureMinuteSeconde:
      // The finest non-zero part picks the pattern, so zeros at the end are dropped but zeros in
      // between stay: 36005 passes 1, 0, 0 and 5.
      if (d != 0) return plat::Format(Traduction(u"SupAffPonderationFormatHMSD"), {h, m, s, d});
      if (s != 0) return plat::Format(Traduction(u"SupAffPonderationFormatHMS"), {h, m, s});
      return HeuresMinutes(h, m);
    case FPHeureMinute:
      // Seconds and tenths are cut off, not rounded: 72010 shows two hours.
      return HeuresMinutes(h, m);
    case FPFraction:
      return Decimal(v) + u"/" + Decimal(KUnitesParHeure);
    case FPFractionSimplifiee:
      FractionSimplifiee(v, numerateur, denominateur);
      // A denominator reduced to 1 means whole hours, written without a slash: 72000 gives 2.
      return denominateur == 1 ? Decimal(numerateur) : Decimal(numerateur) + u"/" + Decimal(denominateur);
    case FPNumerateurSimplifie:
      FractionSimplifiee(v, numerateur, denominateur);
      return Decimal(numerateur);
    case FPDenominateurSimplifie:
      FractionSimplifiee(v, numerateur, denominateur);
      return Decimal(denominateur);
    case FPReelAvec3Decimales:
      return Reel3Decimales(v);
    case FPReelAvecIndicateurApprox: {
      // Exact in whole numbers: v * 1000 / 36000 has a fractional part above
      // 0.0001 when the remainder exceeds 36000 / 10000.
      const uint64_t reste = (static_cast<uint64_t>(v) * 1000) % KUnitesParHeure;
      // For 12000 the remainder is 12000, so the mark follows 0.333; for 36 it is 0 and 0.001
      // stands alone. Remainders here are multiples of 1000, so one that is not zero passes the
      // threshold.
      return reste * 10000 > KUnitesParHeure ? Reel3Decimales(v) + u"\u0085" : Reel3Decimales(v);
    }
    case FPSoixantiemesDHeure:
    case FPDefaut:
      // Widening to 64 bits before the multiplication keeps large values from overflowing. The
      // division cuts down to whole minutes.
      return Decimal(static_cast<uint64_t>(v) * 60 / KUnitesParHeure);
    default:
      return {};
  }
}

Chaine LibellePonderationCoursCourant(TypeFormatPonderationStr AFormat, bool AMasquerDefaut, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiPonderation& table = *b.XiPonderation();
  const uint32_t numero = table.NumeroArticleCourant();
  if (numero == 0 || (AMasquerDefaut && numero == table.FNumeroArticleDefaut)) return {};
  return StrPonderation(table.ArticleCourant, AFormat, &b);
}

Chaine LibellePonderation(uint32_t ANumero, TypeFormatPonderationStr AFormat, bool AMasquerDefaut, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // The text is read through the cursor, so a failed positioning must return here, before another
  // weighting's text could be shown.
  if (ANumero == 0 || !b.XiPonderation()->AccederParNumero(ANumero)) return {};
  return LibellePonderationCoursCourant(AFormat, AMasquerDefaut, &b);
}

Chaine LibellePonderationDuCoursCourant(TypeFormatPonderationStr AFormat, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (b.XiCours()->NumeroArticleCourant() == 0) return {};
  return LibellePonderation(b.XiCours()->ArticleCourant.NumeroPonderation, AFormat, false, &b);
}

bool CreerPonderation(uint32_t AValeur, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t numero = 0;
  // The service writes the new number into numero through the reference, and the positioning below
  // depends on it.
  if (!AppelerServiceZV<IServicePonderation>(b, [&](IServicePonderation& s) { return s.Creer(AValeur, numero); }))
    return false;
  // A false from here, unlike the one above, comes after the service call has succeeded.
  try {
    return b.XiPonderation()->AccederParNumero(numero);
  } catch (...) {
    return false;
  }
}

bool ModifierValeurPonderation(uint32_t ANumero, uint32_t AValeur, TBaseXiZV* ABase) {
  return AppelerServiceZV<IServicePonderation>(
      BaseDesRegles(ABase), [&](IServicePonderation& s) { return s.ModifierValeur(ANumero, AValeur); });
}

bool ModifierValeurPonderationCourante(uint32_t AValeur, TBaseXiZV* ABase) {
  // The base is resolved once and passed on, so the cursor read and the service call concern the
  // same base.
  TBaseXiZV& b = BaseDesRegles(ABase);
  return ModifierValeurPonderation(b.XiPonderation()->NumeroArticleCourant(), AValeur, &b);
}

bool SupprimerPonderations(const TArrayOfNumero& ANumeros, TBaseXiZV* ABase) {
  const TCardinalDynArray numeros = ANumeros.GetItems();
  return AppelerServiceTableauZV<IServicePonderation>(
      BaseDesRegles(ABase), numeros, nullptr,
      [&](IServicePonderation& s) { return s.SupprimerTableau(numeros, OOT_ContinuerSiErreur); });
}
