/*
 * Maintains the journal of sent SMS: changes an entry's template, stores its delivery state and
 * deletes entries. The array operations call the single-entry methods for each number, and
 * SupprimerTous is SupprimerTableau over the whole table. Refusals leave as exceptions, so the
 * single operations return nil when they succeed.
 */
#include "services/ImplServiceCP_SMSEnvoye.h"

TRef<IResultat> TServiceSMSEnvoye::ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) {
  // The final false skips VerifierModifiable, so the template link can change on an entry that
  // this check would refuse; ModifierEtat keeps the check.
  return ModifierArticle(
      FTableSMSEnvoye, ANumeroSMSEnvoye, [&](TypeSMSEnvoye& s) { s.NumeroSMSType = ANumeroSMSType; }, false);
}

TRef<IResultat> TServiceSMSEnvoye::ModifierSMSTypeTableau(const TCardinalDynArray& ATableauSMSEnvoyes,
                                                          uint32_t ANumeroSMSType, TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      FTableSMSEnvoye, ATableauSMSEnvoyes, AOption, [&](uint32_t n) { return ModifierSMSType(n, ANumeroSMSType); });
}

TRef<IResultat> TServiceSMSEnvoye::ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, const Chaine& AErreur,
                                                double ACout) {
  // The three fields go in one write, so a status is not stored without its error text and cost.
  return ModifierArticle(FTableSMSEnvoye, ANumeroSMSEnvoye, [&](TypeSMSEnvoye& s) {
    s.CodeStatut = ACodeStatut;
    s.Erreur = AErreur;
    s.Cout = ACout;
  });
}

TRef<IResultat> TServiceSMSEnvoye::Supprimer(uint32_t ANumeroSMSEnvoye) {
  return DansTransaction([&]() -> TRef<IResultat> {
    VerifierSupprimable(FTableSMSEnvoye, ANumeroSMSEnvoye);
    // Dropped after the call: an override of AvantSuppression stops the deletion by raising, not
    // by filling this result.
    TRef<IResultat> avant;
    AvantSuppression(ANumeroSMSEnvoye, avant);
    FTableSMSEnvoye->DetruireCS(ANumeroSMSEnvoye);
    return nullptr;
  });
}

TRef<IResultat> TServiceSMSEnvoye::SupprimerTableau(const TCardinalDynArray& ATableauSMSEnvoyes,
                                                    TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(FTableSMSEnvoye, ATableauSMSEnvoyes, AOption,
                                                                    [this](uint32_t n) { return Supprimer(n); });
}

TRef<IResultat> TServiceSMSEnvoye::SupprimerTous(TypeOptionOperationTableau AOption) {
  // The list of numbers is taken once, before the first deletion.
  return SupprimerTableau(FTableSMSEnvoye->NumerosArticles(), AOption);
}

void TServiceSMSEnvoye::AvantSuppression(uint32_t, TRef<IResultat>&) {}

void TServiceSMSEnvoye::VerifierClesEtrangeres(const TypeSMSEnvoye& ASMSEnvoye) {
  // The final false refuses 0, so an entry needs a template when it is created even though
  // ModifierSMSType can unlink it later.
  TXi::VerifierReference(FTableSMSType, ASMSEnvoye.NumeroSMSType, false);
}

std::vector<TDeclarationParametreService> TServiceSMSEnvoye::DeclarationsSMSEnvoye() const {
  std::vector<TDeclarationParametreService> d;
  for (const char16_t* m : {u"ModifierSMSType", u"ModifierEtat", u"Supprimer"})
    d.push_back(Numeros(m, u"ANumeroSMSEnvoye", FTableSMSEnvoye));
  for (const char16_t* m : {u"ModifierSMSTypeTableau", u"SupprimerTableau"})
    d.push_back(Numeros(m, u"ATableauSMSEnvoyes.Elements", FTableSMSEnvoye));
  // These two methods take a second number, looked up in the template table, so they are declared
  // twice.
  for (const char16_t* m : {u"ModifierSMSType", u"ModifierSMSTypeTableau"})
    d.push_back(Numeros(m, u"ANumeroSMSType", FTableSMSType));
  return d;
}
