/*
 * Finds a teacher's record in the XiQuotitesProfesseur table, by number or from the current
 * resource, and can position that table on it.
 */
#include "rules/SupQuotite.h"

#include "rules/BaseRegles.h"

uint32_t NumeroQuotitesDuProfesseur(uint32_t ANumeroProfesseur, TBaseXiZV* ABase) {
  return BaseDesRegles(ABase).XiQuotitesProfesseur()->NumeroArticleDeProfesseurNumero(ANumeroProfesseur);
}

bool AccederQuotitesDuProfesseur(uint32_t ANumeroProfesseur, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t numero = NumeroQuotitesDuProfesseur(ANumeroProfesseur, &b);
  // A number of 0 means no record, and the table is then left where it was.
  return numero != 0 && b.XiQuotitesProfesseur()->AccederParNumero(numero);
}

bool AccederQuotitesDuProfesseurCourant(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return AccederQuotitesDuProfesseur(b.XiRessource()->NumeroArticleCourant(), &b);
}
