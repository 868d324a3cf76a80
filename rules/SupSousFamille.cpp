/*
 * Creates, renames and deletes sub-families by passing each request to the sub-family service of
 * the chosen base and reporting success as a boolean.
 */
#include "rules/SupSousFamille.h"

#include "model/services/ServiceZV_SousFamille.h"
#include "rules/ClientServicesZV.h"

bool CreerSousFamille(const Chaine& ANom, uint32_t ANumeroFamille, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t numero = 0;
  if (!AppelerServiceZV<IServiceSousFamille>(
          b, [&](IServiceSousFamille& s) { return s.Creer(ANom, ANumeroFamille, numero); }))
    return false;
  try {
    // Creation also makes the new record current. False can therefore mean that the service
    // created it but that it could not be reached; an exception here counts as false too.
    return b.XiSousFamille()->AccederParNumero(numero);
  } catch (...) {
    return false;
  }
}

bool ModifierNomSousFamille(uint32_t ANumero, const Chaine& ANom, TBaseXiZV* ABase) {
  return AppelerServiceZV<IServiceSousFamille>(BaseDesRegles(ABase),
                                               [&](IServiceSousFamille& s) { return s.ModifierNom(ANumero, ANom); });
}

bool ModifierNomSousFamilleCourante(const Chaine& ANom, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return ModifierNomSousFamille(b.XiSousFamille()->NumeroArticleCourant(), ANom, &b);
}

bool SupprimerTableauSousFamilles(const TArrayOfNumero& ANumeros, TArrayOfNumero& ANonSupprimes, TBaseXiZV* ABase) {
  const TCardinalDynArray numeros = ANumeros.GetItems();
  TCardinalDynArray echecs;
  // Deletion goes on after an error, so some records may be gone even when the result is false.
  const bool succes = AppelerServiceTableauZV<IServiceSousFamille>(
      BaseDesRegles(ABase), numeros, &echecs,
      [&](IServiceSousFamille& s) { return s.SupprimerTableau(numeros, OOT_ContinuerSiErreur); });
  // The caller's list is replaced only when failed numbers are known; otherwise it keeps its
  // previous content.
  if (!succes && !echecs.empty()) ANonSupprimes.SetItems(echecs);
  return succes;
}
