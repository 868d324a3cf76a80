/*
 * Edits and deletes SMS templates held in a single table. Each setter checks that the template is
 * modifiable, reads it, changes one field and writes the whole article back through
 * ModifierArticle. Deletion gives the product's hook its turn before the article goes.
 */
#include "services/ImplServiceCP_SMSType.h"

TRef<IResultat> TServiceSMSType::ModifierLibelle(uint32_t ANumeroSMSType, const Chaine& ALibelle) {
  return ModifierArticle(FTableSMSType, ANumeroSMSType, [&](TypeSMSType& s) { s.Libelle = ALibelle; });
}

TRef<IResultat> TServiceSMSType::ModifierTexte(uint32_t ANumeroSMSType, const Chaine& ATexte) {
  return ModifierArticle(FTableSMSType, ANumeroSMSType, [&](TypeSMSType& s) { s.Texte = ATexte; });
}

TRef<IResultat> TServiceSMSType::ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut) {
  return ModifierArticle(FTableSMSType, ANumeroSMSType,
                         [&](TypeSMSType& s) { s.ProposeParDefaut = AProposeParDefaut; });
}

TRef<IResultat> TServiceSMSType::ModifierProposeParDefautTableau(const TCardinalDynArray& ATableauSMSTypes,
                                                                 bool AProposeParDefaut,
                                                                 TypeOptionOperationTableau AOption) {
  // Each number goes through the single setter, so the modifiable check applies to the items one
  // by one.
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      FTableSMSType, ATableauSMSTypes, AOption,
      [&](uint32_t n) { return ModifierProposeParDefaut(n, AProposeParDefaut); });
}

TRef<IResultat> TServiceSMSType::Supprimer(uint32_t ANumeroSMSType) {
  return DansTransaction([&]() -> TRef<IResultat> {
    VerifierSupprimable(FTableSMSType, ANumeroSMSType);
    // Only there to satisfy the hook's signature: it is not read afterwards, so an override
    // refuses by raising an exception.
    TRef<IResultat> avant;
    // Called while the article is still in the table, so an override can read it to find what
    // depends on it.
    AvantSuppression(ANumeroSMSType, avant);
    FTableSMSType->DetruireCS(ANumeroSMSType);
    return nullptr;
  });
}

void TServiceSMSType::AvantSuppression(uint32_t, TRef<IResultat>&) {}

void TServiceSMSType::VerifierClesEtrangeres(const TypeSMSType&) {}

std::vector<TDeclarationParametreService> TServiceSMSType::DeclarationsSMSType() const {
  std::vector<TDeclarationParametreService> d;
  // Method and parameter names must match the interface exactly; as strings, they are not checked
  // by the compiler.
  for (const char16_t* m : {u"ModifierLibelle", u"ModifierTexte", u"ModifierProposeParDefaut", u"Supprimer"})
    d.push_back(Numeros(m, u"ANumeroSMSType", FTableSMSType));
  d.push_back(Numeros(u"ModifierProposeParDefautTableau", u"ATableauSMSTypes.Elements", FTableSMSType));
  return d;
}
