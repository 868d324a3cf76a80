#include "rules/SupTypologieCours.h"

#include <utility>

#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_TypologieCours.h"

namespace {
// Runs AAppel on the base's typology service: true when it answers no
// result or a result that is not an error; false when the base has no
// proxy list, the service is not listed or anything raises.
template <class F>
bool AppelerService(TBaseXiZV& ABase, F&& AAppel) {
  try {
    TListeProxiesServicesInvocables* liste = ABase.ListeProxies();
    if (!liste) return false;
    TRef<IServiceTypologieCours> service = AccederServiceTypologieCours(liste);
    return service && !EstUneErreur(std::forward<F>(AAppel)(*service));
  } catch (...) {
    return false;
  }
}
}  // namespace

bool CreerTypologieCours(TBaseXiZV& ABase, const Chaine& ANom) {
  uint32_t numero = 0;
  if (!AppelerService(ABase, [&](IServiceTypologieCours& s) { return s.Creer(ANom, numero); })) return false;
  try {
    return ABase.XiTypologieCours()->AccederParNumero(numero);
  } catch (...) {
    return false;
  }
}

bool ServiceTypologieCoursModifierDuree(TBaseXiZV& ABase, uint32_t ANumero, int32_t ADuree) {
  return AppelerService(ABase, [&](IServiceTypologieCours& s) { return s.ModifierDuree(ANumero, ADuree); });
}

bool ServiceTypologieCoursModifierCouleur(TBaseXiZV& ABase, uint32_t ANumero, TColor ACouleur) {
  return AppelerService(ABase, [&](IServiceTypologieCours& s) { return s.ModifierCouleur(ANumero, ACouleur); });
}

bool ServiceTypologieCoursModifierAppelObligatoire(TBaseXiZV& ABase, uint32_t ANumero,
                                                   TypeAppelObligTypologieCours AAppelObligatoire) {
  return AppelerService(ABase, [&](IServiceTypologieCours& s) {
    return s.ModifierAppelObligatoire(ANumero, AAppelObligatoire);
  });
}

bool ModifierCouleurTypologieCoursCourante(TBaseXiZV& ABase, TColor ACouleur) {
  return ServiceTypologieCoursModifierCouleur(ABase, ABase.XiTypologieCours()->NumeroArticleCourant(), ACouleur);
}

bool ModifierAppelObligatoireTypologieCoursCourante(TBaseXiZV& ABase, TypeAppelObligTypologieCours AAppelObligatoire) {
  return ServiceTypologieCoursModifierAppelObligatoire(ABase, ABase.XiTypologieCours()->NumeroArticleCourant(),
                                                       AAppelObligatoire);
}

bool ServiceTypologieCoursSupprimerTableau(TBaseXiZV& ABase, const TArrayOfNumero& ANumeros) {
  const TCardinalDynArray numeros = ANumeros.GetItems();
  if (numeros.empty()) return true;
  return AppelerService(ABase, [&](IServiceTypologieCours& s) {
    return s.SupprimerTableau(numeros, OOT_ContinuerSiErreur);
  });
}
