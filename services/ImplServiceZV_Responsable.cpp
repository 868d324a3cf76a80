/*
 * Creates, changes and deletes guardian records, each operation existing for one number and, apart
 * from creation and whole-record modification, for an array of numbers. Single changes check the
 * references they carry before touching the record, so a refused number leaves it as it was. The
 * three reference setters share ModifierReference, and the array forms hand a single operation to
 * OperationTableau, which runs it over the numbers. Refusals leave as exceptions and a null result
 * is the normal end of a single operation. Supprimer is the one operation that reaches other
 * services, and the order of its steps matters.
 */
#include "services/ImplServiceZV_Responsable.h"

#include "model/services/ServiceZV_LettreEnvoyee.h"
#include "model/services/ServiceZV_RelationEleveResponsable.h"
#include "model/services/ServiceZV_SMSEnvoye.h"

// Strings tie each parameter to the table its number belongs to. The compiler does not compare
// them with the interface, so renaming a method or a parameter means changing it here too.
void TServiceResponsable::DefinirProxies() {
  TBaseXiZV* b = BaseXiZV();
  TXiResponsable* t = Table();
  std::vector<TDeclarationParametreService> d{
      Numeros(u"CreerSurModele", u"ANumeroCree", t), Article(u"CreerSurModele", u"AResponsable", t),
      Numeros(u"Modifier", u"ANumeroResponsable", t), Article(u"Modifier", u"AResponsable", t)};
  // These operations take one guardian number, so the parameter itself is named. The array forms
  // in the next loop name the Elements member of their array instead.
  for (const char16_t* m : {u"ModifierCivilite", u"ModifierSituation", u"ModifierProfession",
                            u"ModifierAutorisationEmail", u"ModifierAutorisationSMS", u"Supprimer"})
    d.push_back(Numeros(m, u"ANumeroResponsable", t));
  for (const char16_t* m : {u"ModifierCiviliteTableau", u"ModifierSituationTableau", u"ModifierProfessionTableau",
                            u"ModifierAutorisationEmailTableau", u"ModifierAutorisationSMSTableau", u"SupprimerTableau"})
    d.push_back(Numeros(m, u"ATableauResponsables.Elements", t));
  // The references: the single form and the array form of each.
  struct TReference {
    // Methode and Tableau are the two operations that take the same Parametre, so the three
    // entries of the loop below give six declarations.
    const char16_t *Methode, *Tableau, *Parametre;
    TXiClientServeur_* Table;
  };
  for (const TReference& r : {TReference{u"ModifierCivilite", u"ModifierCiviliteTableau", u"ANumeroNumeroCivilite",
                                         b->XiCivilite()},
                              TReference{u"ModifierSituation", u"ModifierSituationTableau", u"ANumeroNumeroSituation",
                                         b->XiSituation()},
                              TReference{u"ModifierProfession", u"ModifierProfessionTableau",
                                         u"ANumeroNumeroProfession", b->XiProfession()}}) {
    d.push_back(Numeros(r.Methode, r.Parametre, r.Table));
    d.push_back(Numeros(r.Tableau, r.Parametre, r.Table));
  }
  DeclarerProxyService<IServiceResponsable>(d);
}

// The last argument, true, lets 0 through as no reference. The first check that fails ends the
// method, so a record with a bad situation and a bad civility raises for the situation.
void TServiceResponsable::VerifierClesEtrangeres(const TypeResponsable& AResponsable) const {
  TBaseXiZV* b = BaseXiZV();
  TXi::VerifierReference(b->XiSituation(), AResponsable.NumeroSituation, true);
  TXi::VerifierReference(b->XiCivilite(), AResponsable.NumeroCivilite, true);
  TXi::VerifierReference(b->XiProfession(), AResponsable.NumeroProfession, true);
}

// The references are checked before CreerCS, so a bad one raises with no row made and ANumeroCree
// left as the caller set it.
TRef<IResultat> TServiceResponsable::CreerSurModele(TypeResponsable& AResponsable, uint32_t& ANumeroCree) {
  VerifierClesEtrangeres(AResponsable);
  ANumeroCree = Table()->CreerCS(AResponsable);
  return nullptr;
}

// Replaces the whole stored record. Every field of AResponsable except Ident is written, so a
// caller that wants to change one field has to start from the record as it is stored.
TRef<IResultat> TServiceResponsable::Modifier(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) {
  VerifierClesEtrangeres(AResponsable);
  ModifierArticleSansVerification(Table(), ANumeroResponsable,
                                  [&](TypeResponsable& r) {
    // AResponsable is the caller's own object, so it changes too: with 7 stored and 999 passed in,
    // the caller finds 7 in its record afterwards.
    AResponsable.Ident = r.Ident;  // the stored one, whatever the record carries
    r = AResponsable;
  });
  return nullptr;
}

// AChamp says which field to write and ATable where its number must exist. All these fields are
// plain uint32_t, so the compiler cannot tell when the two do not belong together; the number
// would then be checked against the wrong table.
TRef<IResultat> TServiceResponsable::ModifierReference(uint32_t ANumeroResponsable, TXiClientServeur_* ATable,
                                                       uint32_t TypeResponsable::*AChamp, uint32_t ANumero) {
  // A 0 passes this check and is written like any other number, which is how a reference is
  // cleared.
  TXi::VerifierReference(ATable, ANumero, true);
  ModifierArticleSansVerification(Table(), ANumeroResponsable, [&](TypeResponsable& r) { r.*AChamp = ANumero; });
  return nullptr;
}

TRef<IResultat> TServiceResponsable::ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroNumeroCivilite) {
  return ModifierReference(ANumeroResponsable, BaseXiZV()->XiCivilite(), &TypeResponsable::NumeroCivilite,
                           ANumeroNumeroCivilite);
}

TRef<IResultat> TServiceResponsable::ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroNumeroSituation) {
  return ModifierReference(ANumeroResponsable, BaseXiZV()->XiSituation(), &TypeResponsable::NumeroSituation,
                           ANumeroNumeroSituation);
}

TRef<IResultat> TServiceResponsable::ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroNumeroProfession) {
  return ModifierReference(ANumeroResponsable, BaseXiZV()->XiProfession(), &TypeResponsable::NumeroProfession,
                           ANumeroNumeroProfession);
}

// The e-mail permission is stored in DestinataireEnvoiInfo, a field whose name does not follow the
// method's. A flag names no article, so there is no reference to check.
TRef<IResultat> TServiceResponsable::ModifierAutorisationEmail(uint32_t ANumeroResponsable, bool AAutorisationEmail) {
  ModifierArticleSansVerification(Table(), ANumeroResponsable,
                                  [&](TypeResponsable& r) { r.DestinataireEnvoiInfo = AAutorisationEmail; });
  return nullptr;
}

TRef<IResultat> TServiceResponsable::ModifierAutorisationSMS(uint32_t ANumeroResponsable, bool AAutorisationSMS) {
  ModifierArticleSansVerification(Table(), ANumeroResponsable,
                                  [&](TypeResponsable& r) { r.SMSAutorise = AAutorisationSMS; });
  return nullptr;
}

// The callers' lambdas capture their arguments by reference, so AOperation must not be kept for
// use after this call returns.
TRef<IResultat> TServiceResponsable::ModifierTableau(const TCardinalDynArray& ATableauResponsables,
                                                     TypeOptionOperationTableau AOption,
                                                     const std::function<TRef<IResultat>(uint32_t)>& AOperation) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(Table(), ATableauResponsables, AOption,
                                                                     AOperation);
}

TRef<IResultat> TServiceResponsable::ModifierCiviliteTableau(const TCardinalDynArray& ATableauResponsables,
                                                             uint32_t ANumeroNumeroCivilite,
                                                             TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauResponsables, AOption,
                         [&](uint32_t n) { return ModifierCivilite(n, ANumeroNumeroCivilite); });
}

TRef<IResultat> TServiceResponsable::ModifierSituationTableau(const TCardinalDynArray& ATableauResponsables,
                                                              uint32_t ANumeroNumeroSituation,
                                                              TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauResponsables, AOption,
                         [&](uint32_t n) { return ModifierSituation(n, ANumeroNumeroSituation); });
}

// Each number goes through the full single operation. With one existing and one missing guardian
// under OOT_ContinuerSiErreur, the first gets the profession and the result returned is an error.
TRef<IResultat> TServiceResponsable::ModifierProfessionTableau(const TCardinalDynArray& ATableauResponsables,
                                                               uint32_t ANumeroNumeroProfession,
                                                               TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauResponsables, AOption,
                         [&](uint32_t n) { return ModifierProfession(n, ANumeroNumeroProfession); });
}

TRef<IResultat> TServiceResponsable::ModifierAutorisationEmailTableau(const TCardinalDynArray& ATableauResponsables,
                                                                      bool AAutorisationEmail,
                                                                      TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauResponsables, AOption,
                         [&](uint32_t n) { return ModifierAutorisationEmail(n, AAutorisationEmail); });
}

TRef<IResultat> TServiceResponsable::ModifierAutorisationSMSTableau(const TCardinalDynArray& ATableauResponsables,
                                                                    bool AAutorisationSMS,
                                                                    TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauResponsables, AOption,
                         [&](uint32_t n) { return ModifierAutorisationSMS(n, AAutorisationSMS); });
}

TRef<IResultat> TServiceResponsable::Supprimer(uint32_t ANumeroResponsable) {
  // Passing false refuses 0 here, unlike the optional references. The check stands outside the
  // transaction, so a guardian already deleted raises before one is opened.
  TXi::VerifierReference(Table(), ANumeroResponsable, false);
  return DansTransaction([&]() -> TRef<IResultat> {
    // The links' result is not examined: only an exception stops the
    // deletion.
    const TCardinalDynArray liens =
        BaseXiZV()->XiRelationEleveResponsable()->NumerosArticlesDeResponsableNumero(ANumeroResponsable);
    // The link numbers are gathered beforehand from the guardian's number. Links go first so that
    // the two message services run when no link names the guardian any more, and the guardian's
    // row still exists while all three services work.
    AccederServiceRelationEleveResponsable(ListeProxies())->SupprimerTableau(liens, OOT_AnnulerSiErreur);
    // The genre goes with the number because a number alone does not say whether it means a
    // guardian or another kind of recipient.
    AccederServiceLettreEnvoyeeZV(ListeProxies())->GererSuppressionCibleOuDestinataire(GIM_Parent, ANumeroResponsable);
    AccederServiceSMSEnvoyeZV(ListeProxies())->GererSuppressionCibleOuDestinataire(GIM_Parent, ANumeroResponsable);
    Table()->DetruireCS(ANumeroResponsable);
    return nullptr;
  });
}

// Runs Supprimer for each number, so links and messages are handled guardian by guardian. The
// result type differs from ModifierTableau's, so that a partial failure is reported as one of
// deletion.
TRef<IResultat> TServiceResponsable::SupprimerTableau(const TCardinalDynArray& ATableauResponsables,
                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(Table(), ATableauResponsables, AOption,
                                                                    [this](uint32_t n) { return Supprimer(n); });
}
