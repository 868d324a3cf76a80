/*
 * Sets the defaults of a teacher status and derives T2 from it. T2 is what remains of Quotite
 * after the other parts; divided by T1 it gives a coefficient, which is then applied to any other
 * T1.
 */
#include "model/tables/TableZV_StatutProfesseur.h"

#include <cmath>
#include <limits>

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeStatutProfesseur);

void TXiStatutProfesseur::Vider() {
  TXiStatutProfesseur_Base::Vider();
  FArticlesPreExistants.Vider();
}

void TXiStatutProfesseur::InitialiserArticle(TypeStatutProfesseur& ARecord) {
  TXiStatutProfesseur_Base::InitialiserArticle(ARecord);
  ARecord.QuotiteHebdomadaire = 3500;
  ARecord.MaxT1ParSemaine = 0;
  ARecord.MaxT1ParCycle = 0;
  ARecord.DomaineApplication = TypeDomaine::Intervalle(1, 41);
}

uint32_t TXiStatutProfesseur::NumeroDefaut() { return NumeroDe(ParIndex(FIndexParDefaut, 1), Cle(&TypeStatutProfesseur::Defaut, true)); }

double TXiStatutProfesseur::ValeurCoefficient(uint32_t ANumero) const {
  if (ANumero == 0) return 0;
  TypeStatutProfesseur s;
  Get(ANumero, s);
  // The test on T1 avoids a division by zero.
  return s.T1 > 0 ? static_cast<double>(ValeurT2(s)) / s.T1 : 0;
}

int32_t TXiStatutProfesseur::ValeurT2Theorique(uint32_t ANumero, int32_t AT1) const {
  // Stays 0 when the result does not fit in 32 bits.
  int32_t v = 0;
  ValeurT2TheoriqueSur32Bits(ANumero, AT1, v);
  return v;
}

bool TXiStatutProfesseur::ValeurT2TheoriqueSur32Bits(uint32_t ANumero, int64_t AT1, int32_t& AValeur) const {
  // nearbyint rounds a half to the even neighbour in the default rounding mode.
  const double v = std::nearbyint(ValeurCoefficient(ANumero) * static_cast<double>(AT1));
  // Written as a negation so that NaN is refused too. Rounding comes first: with 0.75, a T1 of 2
  // gives 1.5, so 2, and 6 gives 4.5, so 4.
  if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())) return false;
  AValeur = static_cast<int32_t>(v);
  return true;
}

int32_t TXiStatutProfesseur::ValeurT2(uint32_t ANumeroStatut) const {
  TypeStatutProfesseur s{};
  return TryGet(ANumeroStatut, s) ? static_cast<int32_t>(ValeurT2(s)) : 0;
}

int64_t TXiStatutProfesseur::ValeurT2(const TypeStatutProfesseur& AStatut) {
  // Widening Quotite first makes the subtractions run in 64 bits.
  return int64_t{AStatut.Quotite} - AStatut.T1 - AStatut.T3 - AStatut.T2Forfait;
}
