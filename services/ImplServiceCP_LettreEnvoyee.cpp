#include "services/ImplServiceCP_LettreEnvoyee.h"

#include "services/ImplServiceCP_Message.h"

TRef<IResultat> TServiceLettreEnvoyee::ModifierLettreType(uint32_t ANumeroLettreEnvoyee, uint32_t ANumeroLettreType) {
  VerifierModifiable(FTableLettreEnvoyee, ANumeroLettreEnvoyee);
  TypeLettreEnvoyee l{};
  FTableLettreEnvoyee->Get(ANumeroLettreEnvoyee, l);
  l.NumeroLettreType = ANumeroLettreType;  // 0 unlinks the template
  FTableLettreEnvoyee->ModifierCS(ANumeroLettreEnvoyee, l);
  return nullptr;
}

TRef<IResultat> TServiceLettreEnvoyee::ModifierLettreTypeTableau(const TCardinalDynArray& ATableauLettresEnvoyees,
                                                                 uint32_t ANumeroLettreType,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      FTableLettreEnvoyee, ATableauLettresEnvoyees, AOption,
      [&](uint32_t n) { return ModifierLettreType(n, ANumeroLettreType); });
}

TRef<IResultat> TServiceLettreEnvoyee::ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee, TDateTime ADateEnvoi) {
  VerifierModifiable(FTableLettreEnvoyee, ANumeroLettreEnvoyee);
  TypeLettreEnvoyee l{};
  FTableLettreEnvoyee->Get(ANumeroLettreEnvoyee, l);
  l.DateEnvoi = ADateEnvoi;
  FTableLettreEnvoyee->ModifierCS(ANumeroLettreEnvoyee, l);
  return nullptr;
}

TRef<IResultat> TServiceLettreEnvoyee::Supprimer(uint32_t ANumeroLettreEnvoyee) {
  return SupprimerMessageAvecFichier(FTableLettreEnvoyee, ANumeroLettreEnvoyee, [&] {
    TRef<IResultat> avant;
    AvantSuppression(ANumeroLettreEnvoyee, avant);
  });
}

TRef<IResultat> TServiceLettreEnvoyee::SupprimerTableau(const TCardinalDynArray& ATableauLettresEnvoyees,
                                                        TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      FTableLettreEnvoyee, ATableauLettresEnvoyees, AOption, [this](uint32_t n) { return Supprimer(n); });
}

TRef<IResultat> TServiceLettreEnvoyee::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTableLettreEnvoyee->NumerosArticles(), AOption);
}

TRef<IResultat> TServiceLettreEnvoyee::RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee,
                                                              TFluxFichierServiceZV& AStreamFichier) {
  AStreamFichier = FluxFichierMessage(FTableLettreEnvoyee, FTableFichierExterne, ANumeroLettreEnvoyee);
  return nullptr;
}

void TServiceLettreEnvoyee::AvantSuppression(uint32_t, TRef<IResultat>&) {}

void TServiceLettreEnvoyee::VerifierClesEtrangeres(const TypeLettreEnvoyee& ALettre) {
  TXi::VerifierReference(FTableFichierExterne, ALettre.NumeroFichierExterne, false);
  TXi::VerifierReference(FTableLettreType, ALettre.NumeroLettreType, false);
}

TRef<IResultat> TServiceLettreEnvoyee::CreerLettre(const Chaine& ANomFichier, const TFluxFichierServiceZV& AStreamFichier,
                                                   TypeLettreEnvoyee& ALettre, uint32_t& ANumeroCree) {
  return CreerMessageAvecFichier<TypeLettreEnvoyee>(
      FTableLettreEnvoyee, ANomFichier, TXiLettreEnvoyee::MakePathRelatifFichier(ANomFichier), KGenreFichierLettreEnvoyee,
      AStreamFichier, ALettre, [this](const TypeLettreEnvoyee& l) { VerifierClesEtrangeres(l); }, ANumeroCree);
}

std::vector<TDeclarationParametreService> TServiceLettreEnvoyee::DeclarationsLettreEnvoyee() const {
  std::vector<TDeclarationParametreService> d;
  for (const char16_t* m : {u"ModifierLettreType", u"ModifierDateEnvoi", u"Supprimer"})
    d.push_back(Numeros(m, u"ANumeroLettreEnvoyee", FTableLettreEnvoyee));
  for (const char16_t* m : {u"ModifierLettreTypeTableau", u"SupprimerTableau"})
    d.push_back(Numeros(m, u"ATableauLettresEnvoyees.Elements", FTableLettreEnvoyee));
  for (const char16_t* m : {u"ModifierLettreType", u"ModifierLettreTypeTableau"})
    d.push_back(Numeros(m, u"ANumeroLettreType", FTableLettreType));
  return d;
}

void TServiceLettreEnvoyee::DeclarerProxyLettreEnvoyeeServeur() {
  DeclarerProxyServeurMessage<IServiceLettreEnvoyeeServeur>(u"ANumeroLettreEnvoyee", FTableLettreEnvoyee);
}
