/*
 * Edits, creates and deletes letter templates, keeping the article, its external file and the
 * links between templates in step. The field setters go through ModifierArticle, which reads the
 * article again before it writes, so setters called in a row do not undo one another. Operations
 * that change a file take its number from the article, hand the work to the external-file service
 * and turn an error result into an exception, which is how a failure leaves the transaction. A nil
 * result means success.
 */
#include "services/ImplServiceCP_LettreType.h"

#include "app/system/Fichiers.h"
#include "data/xi/TXi.h"

TRef<IResultat> TServiceLettreType::ModifierNomFichier(uint32_t ANumeroLettreType, const Chaine& ANomFichier) {
  return DansTransaction([&]() -> TRef<IResultat> {
    // Checked before the rename, so a template that may not be modified is refused while its file
    // still has its old name.
    VerifierModifiable(FTableLettreType, ANumeroLettreType);
    TypeLettreType l{};
    FTableLettreType->Get(ANumeroLettreType, l);
    VerifierResultatFichierExterne(FichiersExternes()->RenommerFichier(
        l.NumeroFichierExterne, TXiLettreType::MakePathRelatifFichier(ANomFichier)));
    // The label is the new name without its extension: "Rappel.doc" gives "Rappel". A rename that
    // fails has already left by exception, so the label then stays as it was.
    ModifierLibelle(ANumeroLettreType, ChangeFileExt(ANomFichier, u""));
    ModifierFichierPresent(ANumeroLettreType, true);
    return nullptr;
  });
}

TRef<IResultat> TServiceLettreType::ModifierStreamFichier(uint32_t ANumeroLettreType,
                                                          const TFluxFichierServiceZV& AStreamFichier,
                                                          bool AFichierPhysiqueSeulement) {
  // A nil stream is refused before the transaction opens, when nothing has been read or written
  // yet.
  if (!AStreamFichier) DeclencherResultat<TResultatBaseContexteIncorrect>();
  return DansTransaction([&]() -> TRef<IResultat> {
    TypeLettreType l{};
    FTableLettreType->Get(ANumeroLettreType, l);
    VerifierResultatFichierExterne(
        FichiersExternes()->ModifierContenuFichier(l.NumeroFichierExterne, AStreamFichier, AFichierPhysiqueSeulement));
    ModifierFichierPresent(ANumeroLettreType, true);
    return nullptr;
  });
}

TRef<IResultat> TServiceLettreType::ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType,
                                                                        const TFluxFichierServiceZV& AStreamFichier) {
  if (!AStreamFichier) DeclencherResultat<TResultatBaseContexteIncorrect>();
  // Committed unless an exception leaves: the content replaced, then
  // recorded as the file's stored content.
  DansTransaction([&]() -> TRef<IResultat> {
    // Read here only for the file number that EnregistrerContenuFichier needs;
    // ModifierStreamFichier reads the article again for itself.
    TypeLettreType l{};
    FTableLettreType->Get(ANumeroLettreType, l);
    // True asks for the physical file only, since the next call does the recording. This call also
    // marks the file present, and its own DansTransaction runs inside the one opened above.
    ModifierStreamFichier(ANumeroLettreType, AStreamFichier, true);
    VerifierResultatFichierExterne(FichiersExternes()->EnregistrerContenuFichier(l.NumeroFichierExterne, AStreamFichier));
    return nullptr;
  });
  return nullptr;
}

TRef<IResultat> TServiceLettreType::ModifierLibelle(uint32_t ANumeroLettreType, const Chaine& ALibelle) {
  return ModifierArticle(FTableLettreType, ANumeroLettreType, [&](TypeLettreType& l) { l.Libelle = ALibelle; });
}

// The follow-up is held by ident, not by article number, and 0 means none; AvantSuppression writes
// that 0 to undo a link.
TRef<IResultat> TServiceLettreType::ModifierIdentSuivanteLettreType(uint32_t ANumeroLettreType,
                                                                    uint32_t AIdentLettreTypeSuivante) {
  return ModifierArticle(FTableLettreType, ANumeroLettreType,
                         [&](TypeLettreType& l) { l.IdentLettreTypeSuivante = AIdentLettreTypeSuivante; });
}

TRef<IResultat> TServiceLettreType::ModifierDelaiSuivanteLettreType(uint32_t ANumeroLettreType,
                                                                    uint32_t ADelaiLettreTypeSuivante) {
  return ModifierArticle(FTableLettreType, ANumeroLettreType,
                         [&](TypeLettreType& l) { l.DelaiLettreTypeSuivante = ADelaiLettreTypeSuivante; });
}

TRef<IResultat> TServiceLettreType::ModifierProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut) {
  return ModifierArticle(FTableLettreType, ANumeroLettreType,
                         [&](TypeLettreType& l) { l.ProposeeParDefaut = AProposeeParDefaut; });
}

TRef<IResultat> TServiceLettreType::ModifierProposeeParDefautTableau(const TCardinalDynArray& ATableauLettresTypes,
                                                                     bool AProposeeParDefaut,
                                                                     TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      FTableLettreType, ATableauLettresTypes, AOption,
      [&](uint32_t n) { return ModifierProposeeParDefaut(n, AProposeeParDefaut); });
}

// The final false skips VerifierModifiable: the flag follows what happened to the file, so it is
// written without asking whether the template may be modified.
TRef<IResultat> TServiceLettreType::ModifierFichierPresent(uint32_t ANumeroLettreType, bool AProposeeParDefaut) {
  return ModifierArticle(
      FTableLettreType, ANumeroLettreType, [&](TypeLettreType& l) { l.FichierPresent = AProposeeParDefaut; }, false);
}

TRef<IResultat> TServiceLettreType::Supprimer(uint32_t ANumeroLettreType) {
  return SupprimerMessageAvecFichier(FTableLettreType, ANumeroLettreType, [&] {
    // This result is dropped after the call, so an override of AvantSuppression can stop the
    // deletion only by raising an exception.
    TRef<IResultat> avant;
    AvantSuppression(ANumeroLettreType, avant);
  });
}

TRef<IResultat> TServiceLettreType::SupprimerTableau(const TCardinalDynArray& ATableauLettresTypes,
                                                     TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      FTableLettreType, ATableauLettresTypes, AOption, [this](uint32_t n) { return Supprimer(n); });
}

TRef<IResultat> TServiceLettreType::RecupererStreamFichier(uint32_t ANumeroLettreType,
                                                           TFluxFichierServiceZV& AStreamFichier) {
  // Reads the content through the external-file table directly, without the external-file service
  // and without a transaction, since nothing is changed.
  AStreamFichier = FluxFichierMessage(FTableLettreType, FTableFichierExterne, ANumeroLettreType);
  return nullptr;
}

void TServiceLettreType::AvantSuppression(uint32_t ANumeroLettreType, TRef<IResultat>&) {
  // The follow-up is named by ident.
  TypeLettreType l{};
  // Needs the article still in the table, because the ident is read from it; the deletion destroys
  // it only after this call.
  FTableLettreType->Get(ANumeroLettreType, l);
  // Deleting the template of ident 7 writes 0 in the templates whose follow-up is 7. The setter
  // checks that each one is modifiable, so a single refusal raises and stops the whole deletion.
  for (uint32_t n : FTableLettreType->NumerosArticlesDIdentLettreTypeSuivanteNumero(l.Ident))
    ModifierIdentSuivanteLettreType(n, 0);
}

void TServiceLettreType::VerifierClesEtrangeres(const TypeLettreType& ALettreType) {
  TXi::VerifierReference(FTableLettreType, ALettreType.IdentLettreTypeSuivante, true);
  TXi::VerifierReference(FTableFichierExterne, ALettreType.NumeroFichierExterne, false);
}

TRef<IResultat> TServiceLettreType::CreerLettreType(const Chaine& ANomFichier, const TFluxFichierServiceZV& AStreamFichier,
                                                    TypeLettreType& ALettreType, uint32_t& ANumeroCree) {
  // The lambda calls the virtual VerifierClesEtrangeres, so a product's override takes part in the
  // creation. It runs once the stored file's number is in ALettreType, which is why that number
  // can be required to be non-zero. The label and FichierPresent are not derived here as in
  // ModifierNomFichier: they stay as the caller filled them.
  return CreerMessageAvecFichier<TypeLettreType>(
      FTableLettreType, ANomFichier, TXiLettreType::MakePathRelatifFichier(ANomFichier), KGenreFichierLettreType,
      AStreamFichier, ALettreType, [this](const TypeLettreType& l) { VerifierClesEtrangeres(l); }, ANumeroCree);
}

std::vector<TDeclarationParametreService> TServiceLettreType::DeclarationsLettreType() const {
  std::vector<TDeclarationParametreService> d;
  // Methods and parameters are named by plain strings, so a rename in the interface has to be
  // repeated here by hand. RecupererStreamFichier is absent because the server proxy declares it.
  for (const char16_t* m : {u"ModifierNomFichier", u"ModifierStreamFichier", u"ModifierEnregistrementStreamFichier",
                            u"ModifierLibelle", u"ModifierIdentSuivanteLettreType", u"ModifierDelaiSuivanteLettreType",
                            u"ModifierProposeeParDefaut", u"ModifierFichierPresent", u"Supprimer"})
    d.push_back(Numeros(m, u"ANumeroLettreType", FTableLettreType));
  for (const char16_t* m : {u"ModifierProposeeParDefautTableau", u"SupprimerTableau"})
    d.push_back(Numeros(m, u"ATableauLettresTypes.Elements", FTableLettreType));
  return d;
}

void TServiceLettreType::DeclarerProxyLettreTypeServeur() {
  DeclarerProxyServeurMessage<IServiceLettreTypeServeur>(u"ANumeroLettreType", FTableLettreType);
}
