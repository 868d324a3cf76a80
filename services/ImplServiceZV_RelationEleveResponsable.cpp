/*
 * Creates, changes and deletes the links between students and guardians, one at a time or, for
 * four of the operations, over an array of numbers. Whole records pass VerifierRelation before the
 * table is written. Changes to an existing link end in ModifierChamp, which checks no new value
 * itself, so its callers check the references they write. The array methods pass OperationTableau
 * a lambda that calls the single-link method, so a link meets the same checks either way.
 */
#include "services/ImplServiceZV_RelationEleveResponsable.h"

void TServiceRelationEleveResponsable::DefinirProxies() {
  TXiRelationEleveResponsable* t = Table();
  TXiLienParente* parentes = BaseXiZV()->XiLienParente();
  // A method has one declaration for each number or record parameter: Modifier has its record here
  // and its link number in the loop below, and ModifierLienParente ties one number to the kinship
  // table and the other to the link table.
  std::vector<TDeclarationParametreService> d{
      Numeros(u"CreerSurModele", u"ANumeroCree", t),
      Article(u"CreerSurModele", u"ARelationEleveResponsable", t),
      Article(u"Modifier", u"ARelationEleveResponsable", t),
      Numeros(u"ModifierLienParente", u"ANumeroNumeroLienParente", parentes),
      Numeros(u"ModifierLienParenteTableau", u"ANumeroNumeroLienParente", parentes),
  };
  for (const char16_t* m : {u"Modifier", u"ModifierDestinataireBulletin", u"ModifierDestinataireCourrier",
                            u"ModifierLienParente", u"Supprimer"})
    d.push_back(Numeros(m, u"ANumeroRelationEleveResponsable", t));
  for (const char16_t* m : {u"ModifierDestinataireBulletinTableau", u"ModifierDestinataireCourrierTableau",
                            u"ModifierLienParenteTableau", u"SupprimerTableau"})
    d.push_back(Numeros(m, u"ATableauRelationsEleveResponsable.Elements", t));
  DeclarerProxyService<IServiceRelationEleveResponsable>(d);
}

// The last argument tells whether 0 is accepted, which holds for the kinship alone. When several
// references are wrong, the first failing line decides what the caller sees: student, then
// guardian, then kinship.
void TServiceRelationEleveResponsable::VerifierClesEtrangeres(const TypeRelationEleveResponsable& ARelation) const {
  TBaseXiZV* b = BaseXiZV();
  TXi::VerifierReference(b->XiEleve(), ARelation.NumeroEleve, false);
  TXi::VerifierReference(b->XiResponsable(), ARelation.NumeroResponsable, false);
  TXi::VerifierReference(b->XiLienParente(), ARelation.NumeroLienParente, true);
}

// A record with both an unknown student and level 3 fails on the student, since the references
// come first. The method returns nothing: a refusal leaves it by exception, so CreerSurModele and
// Modifier go on to write without testing a result.
void TServiceRelationEleveResponsable::VerifierRelation(const TypeRelationEleveResponsable& ARelation) const {
  VerifierClesEtrangeres(ARelation);
  if (ARelation.Niveau != 1 && ARelation.Niveau != 2) DeclencherResultat<TResultatBaseContexteIncorrect>();
}

TRef<IResultat> TServiceRelationEleveResponsable::CreerSurModele(TypeRelationEleveResponsable& ARelationEleveResponsable,
                                                                 uint32_t& ANumeroCree) {
  VerifierRelation(ARelationEleveResponsable);
  ANumeroCree = Table()->CreerCS(ARelationEleveResponsable);
  return nullptr;
}

TRef<IResultat> TServiceRelationEleveResponsable::Modifier(uint32_t ANumeroRelationEleveResponsable,
                                                           TypeRelationEleveResponsable& ARelationEleveResponsable) {
  VerifierRelation(ARelationEleveResponsable);
  return ModifierChamp(ANumeroRelationEleveResponsable, [&](TypeRelationEleveResponsable& r) {
    // The caller's record is changed too. With Ident 5 in it and 9 stored, both end with 9.
    // Copying the record first would overwrite the stored Ident before it could be read.
    ARelationEleveResponsable.Ident = r.Ident;  // the stored one, whatever the record carries
    r = ARelationEleveResponsable;
  });
}

// Shared write path for existing links. It uses the article helper without verification, so a new
// value must be checked before the call, as Modifier and ModifierLienParente do; the two recipient
// flags are plain booleans and have nothing to check.
TRef<IResultat> TServiceRelationEleveResponsable::ModifierChamp(
    uint32_t ANumero, const std::function<void(TypeRelationEleveResponsable&)>& AChanger) {
  ModifierArticleSansVerification(Table(), ANumero, AChanger);
  return nullptr;
}

TRef<IResultat> TServiceRelationEleveResponsable::ModifierDestinataireBulletin(uint32_t ANumeroRelationEleveResponsable,
                                                                               bool ADestinataireBulletin) {
  return ModifierChamp(ANumeroRelationEleveResponsable,
                       [&](TypeRelationEleveResponsable& r) { r.DestinataireBulletin = ADestinataireBulletin; });
}

TRef<IResultat> TServiceRelationEleveResponsable::ModifierDestinataireCourrier(uint32_t ANumeroRelationEleveResponsable,
                                                                               bool ADestinataireCourrier) {
  return ModifierChamp(ANumeroRelationEleveResponsable,
                       [&](TypeRelationEleveResponsable& r) { r.DestinataireCourrier = ADestinataireCourrier; });
}

TRef<IResultat> TServiceRelationEleveResponsable::ModifierLienParente(uint32_t ANumeroRelationEleveResponsable,
                                                                      uint32_t ANumeroNumeroLienParente) {
  // Checked before the link is looked up, so when both numbers are wrong it is the kinship that is
  // reported. Passing 0 is accepted and leaves the link without a kinship.
  TXi::VerifierReference(BaseXiZV()->XiLienParente(), ANumeroNumeroLienParente, true);
  return ModifierChamp(ANumeroRelationEleveResponsable,
                       [&](TypeRelationEleveResponsable& r) { r.NumeroLienParente = ANumeroNumeroLienParente; });
}

TRef<IResultat> TServiceRelationEleveResponsable::Supprimer(uint32_t ANumeroRelationEleveResponsable) {
  // Stops 0 and unknown numbers before DetruireCS is reached.
  TXi::VerifierReference(Table(), ANumeroRelationEleveResponsable, false);
  Table()->DetruireCS(ANumeroRelationEleveResponsable);
  return nullptr;
}

// Fixes the table and the partial-result type for the three array changes. SupprimerTableau calls
// OperationTableau itself because it needs the deletion result type.
TRef<IResultat> TServiceRelationEleveResponsable::ModifierTableau(
    const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption,
    const std::function<TRef<IResultat>(uint32_t)>& AOperation) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(Table(), ATableau, AOption, AOperation);
}

TRef<IResultat> TServiceRelationEleveResponsable::ModifierDestinataireBulletinTableau(
    const TCardinalDynArray& ATableauRelationsEleveResponsable, bool ADestinataireBulletin,
    TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauRelationsEleveResponsable, AOption,
                         [&](uint32_t n) { return ModifierDestinataireBulletin(n, ADestinataireBulletin); });
}

TRef<IResultat> TServiceRelationEleveResponsable::ModifierDestinataireCourrierTableau(
    const TCardinalDynArray& ATableauRelationsEleveResponsable, bool ADestinataireCourrier,
    TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauRelationsEleveResponsable, AOption,
                         [&](uint32_t n) { return ModifierDestinataireCourrier(n, ADestinataireCourrier); });
}

TRef<IResultat> TServiceRelationEleveResponsable::ModifierLienParenteTableau(
    const TCardinalDynArray& ATableauRelationsEleveResponsable, uint32_t ANumeroNumeroLienParente,
    TypeOptionOperationTableau AOption) {
  // The kinship is verified inside the single-link method, so an unknown one fails link by link
  // and not once for the whole array.
  return ModifierTableau(ATableauRelationsEleveResponsable, AOption,
                         [&](uint32_t n) { return ModifierLienParente(n, ANumeroNumeroLienParente); });
}

TRef<IResultat> TServiceRelationEleveResponsable::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsEleveResponsable, TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(Table(), ATableauRelationsEleveResponsable, AOption,
                                                                    [this](uint32_t n) { return Supprimer(n); });
}
