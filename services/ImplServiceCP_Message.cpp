/*
 * Raises the external-file service's error results as exceptions, and wraps a stored file's
 * content in a handle whose deleter frees the stream.
 */
#include "services/ImplServiceCP_Message.h"

void VerifierResultatFichierExterne(const TRef<IResultat>& AResultat) {
  if (AResultat && AResultat->GetEstUneErreur()) AResultat->DeclencherException();
}

TFluxFichierServiceZV FluxFichierExterne(TXiFichierExterne* ATable, uint32_t ANumeroFichier) {
  TPossede<TFluxSerialisable> flux = ATable->GetStream(ANumeroFichier);
  return TFluxFichierServiceZV(flux.Detacher(), [](TFluxSerialisable* f) { Liberer(f); });
}
