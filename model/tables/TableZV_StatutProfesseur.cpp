#include "model/tables/TableZV_StatutProfesseur.h"

#include <cmath>

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeStatutProfesseur);

namespace {

int32_t PartT2(const TypeStatutProfesseur& AStatut) {
  return AStatut.Quotite - AStatut.T1 - AStatut.T3 - AStatut.T2Forfait;
}

}  // namespace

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
  return s.T1 > 0 ? static_cast<double>(PartT2(s)) / s.T1 : 0;
}

int32_t TXiStatutProfesseur::ValeurT2Theorique(uint32_t ANumero, int32_t AT1) const {
  // nearbyint rounds a half to the even neighbour in the default rounding mode.
  return static_cast<int32_t>(std::nearbyint(ValeurCoefficient(ANumero) * AT1));
}

int32_t TXiStatutProfesseur::ValeurT2(uint32_t ANumeroStatut) const {
  TypeStatutProfesseur s{};
  return TryGet(ANumeroStatut, s) ? PartT2(s) : 0;
}
