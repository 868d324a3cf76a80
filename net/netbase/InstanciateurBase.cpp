/*
 * Publishing and withdrawing both go through SetNetBasePubliee, which keeps the interlocutor's
 * context and the published pointer in step; the context in turn lets names read from the server's
 * orders resolve to that base's data.
 */
#include "net/netbase/InstanciateurBase.h"

#include "net/orders/Interlocuteur.h"

void TCustomInstanciateurBase::PublierSiBasePrincipale(TNetBase* ANetBase) {
  if (ANetBase && ANetBase->GetRangBase() == 0) SetNetBasePubliee(ANetBase);
}

void TCustomInstanciateurBase::DepublierBase(TNetBase* ANetBase) {
  if (ANetBase && ANetBase == FNetBasePubliee) SetNetBasePubliee(nullptr);
}

TNetBase* TCustomInstanciateurBase::GetNetBasePubliee() {
  if (!FNetBasePubliee) throw Exception(SAucuneBasePubliee);
  return FNetBasePubliee;
}

void TCustomInstanciateurBase::SetNetBasePubliee(TNetBase* AValeur) {
  if (AValeur == FNetBasePubliee) return;
  // Changing bases takes a nil in between: with one published, another raises here, before the
  // context or the pointer has moved.
  if (FNetBasePubliee && AValeur) throw Exception(SDeuxBasesPubliees);
  if (TInterlocuteur* i = GetInterlocuteurServeur())
    i->SetContexteSerialisation(AValeur ? TRef<IInterface>(static_cast<IContexteSerialisation*>(
                                              Creer<TContexteSerialisationNetBase>(AValeur)))
                                        : TRef<IInterface>());
  FNetBasePubliee = AValeur;
}

TObject* TContexteSerialisationNetBase::ObjetConnu(const Chaine& ANom) {
  if (FNetBase)
    if (TCustomNetDonnee* d = FNetBase->NetDonneeDeNom(ANom)) return d;
  return TContexteSerialisation::ObjetConnu(ANom);
}
