/*
 * Runs each typology operation through a lambda on the service found for the base, and brings the
 * outcome down to a bool. BaseDesRegles settles which base is meant; the creation then moves that
 * base's typology table, while the two current-typology calls read the table first and hand its
 * number to the numbered calls.
 */
#include "rules/SupTypologieCours.h"

#include "model/services/ServiceZV_TypologieCours.h"
#include "rules/ClientServicesZV.h"

bool ServiceTypologieCoursCreer(const Chaine& ANom, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t numero = 0;
  // numero is filled by reference inside the lambda and is read only once the call has succeeded.
  if (!AppelerServiceZV<IServiceTypologieCours>(b, [&](IServiceTypologieCours& s) { return s.Creer(ANom, numero); }))
    return false;
  // The positioning happens after the guarded service call, so it needs its own catch to keep
  // exceptions from the caller.
  try {
    return b.XiTypologieCours()->AccederParNumero(numero);
  } catch (...) {
    return false;
  }
}

bool ServiceTypologieCoursModifierDuree(uint32_t ANumero, int32_t ADuree, TBaseXiZV* ABase) {
  return AppelerServiceZV<IServiceTypologieCours>(
      BaseDesRegles(ABase), [&](IServiceTypologieCours& s) { return s.ModifierDuree(ANumero, ADuree); });
}

bool ServiceTypologieCoursModifierCouleur(uint32_t ANumero, TColor ACouleur, TBaseXiZV* ABase) {
  return AppelerServiceZV<IServiceTypologieCours>(
      BaseDesRegles(ABase), [&](IServiceTypologieCours& s) { return s.ModifierCouleur(ANumero, ACouleur); });
}

bool ServiceTypologieCoursModifierAppelObligatoire(uint32_t ANumero, TypeAppelObligTypologieCours AAppelObligatoire,
                                                   TBaseXiZV* ABase) {
  return AppelerServiceZV<IServiceTypologieCours>(BaseDesRegles(ABase), [&](IServiceTypologieCours& s) {
    return s.ModifierAppelObligatoire(ANumero, AAppelObligatoire);
  });
}

bool ModifierCouleurTypologieCourante(TColor ACouleur, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Passing &b, not ABase, makes the reading of the number and the service call act on the same
  // base.
  return ServiceTypologieCoursModifierCouleur(b.XiTypologieCours()->NumeroArticleCourant(), ACouleur, &b);
}

bool ModifierAppelObligatoireTypologieCourante(TypeAppelObligTypologieCours AAppelObligatoire, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return ServiceTypologieCoursModifierAppelObligatoire(b.XiTypologieCours()->NumeroArticleCourant(),
                                                       AAppelObligatoire, &b);
}

bool ServiceTypologieCoursSupprimerTableau(const TArrayOfNumero& ANumeros, TBaseXiZV* ABase) {
  const TCardinalDynArray numeros = ANumeros.GetItems();
  // The helper and the service receive the same numeros; with none in it, the lambda is not run.
  return AppelerServiceTableauZV<IServiceTypologieCours>(BaseDesRegles(ABase), numeros, nullptr,
                                                         [&](IServiceTypologieCours& s) {
                                                           return s.SupprimerTableau(numeros, OOT_ContinuerSiErreur);
                                                         });
}
