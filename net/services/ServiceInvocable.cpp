/*
 * Resolves a service GUID to something callable and gives services their shared checks and
 * transactions. Constructing a service runs DefinirProxies, whose DeclarerProxy calls fill the
 * list that GetService later reads. A proxy that holds an implementation is bypassed; one without
 * is returned itself, and its Invoquer needs an invoker set beforehand.
 */
#include "net/services/ServiceInvocable.h"

#include <exception>

#include "data/base/BaseXi.h"
#include "data/netbase/ResultatsBase.h"
#include "data/netbase/TransactionBase.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "platform/text/Numbers.h"
#include "platform/guid/Guid.h"

TRef<IExtensionUtilisateursConnus> GetExtensionUtilisateursConnus() {
  return Supports<IExtensionUtilisateursConnus>(TSingletonDictionnaireExtensions::GetExtension(IExtensionUtilisateursConnus::IID));
}

constinit const TClasseAbstraite<> TProxyServiceInvocable::Classe{u"TProxyServiceInvocable", &TObjetSerialisable::Classe};

// The implementation, visibility and invoker are not written, so whoever reads a proxy back must
// set them again before using it. DeserialiserTout must keep the same order: inherited part, then
// GUID.
void TProxyServiceInvocable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->Write(FService);
}

void TProxyServiceInvocable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  AFormatter->Read(FService);
}

void TProxyServiceInvocable::Invoquer(int32_t AIndiceMethode, int32_t AAutorisationsSpeciales, TMemoryStream* ADonnees) {
  if (!FInvocateur) throw Exception(u"Aucun invocateur pour le service " + plat::GuidToString(FService));
  FInvocateur->Invoquer(FService, AIndiceMethode, AAutorisationsSpeciales, ADonnees);
}

TRef<IProxyServiceInvocable> TListeProxiesServicesInvocables::ProxyDeService(const TGUID& AGuid) const {
  auto it = FProxies.find(AGuid);
  if (it == FProxies.end()) throw Exception(u"Service non recensé " + plat::GuidToString(AGuid));
  return it->second;
}

void TListeProxiesServicesInvocables::DefinirProxy(const TGUID& AGuid, const TRef<IProxyServiceInvocable>& AProxy) {
  if (AProxy) {
    FProxies[AGuid] = AProxy;
  } else {
    FProxies.erase(AGuid);
  }
}

TRef<IInterface> TListeProxiesServicesInvocables::GetService(const TGUID& AGuid) const {
  TRef<IProxyServiceInvocable> proxy = ProxyDeService(AGuid);
  // The implementation wins even when an invoker is set as well.
  if (TRef<IInterface> impl = proxy->GetServiceImpl()) return impl;
  return TRef<IInterface>(RacineDe(proxy.get()));
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(uint32_t ATypeDeClient) const {
  TypeTableauProxies t;
  // With visibility 6, client type 2 gives 6 & 2 = 2 and the proxy is listed; client type 1 gives
  // 0 and it is left out. Client type 0 selects nothing, even under KVisibiliteTous.
  for (const auto& [guid, proxy] : FProxies)
    if (proxy->GetVisibilite() & ATypeDeClient) t.push_back(proxy);
  return t;
}

void TServiceInvocable::AfterConstruction() {
  // Called here and not from the constructor, where a virtual call would not reach the derived
  // class's override.
  DefinirProxies();
  TObjetInterfacable::AfterConstruction();
}

void TServiceInvocable::DeclarerProxy(const TGUID& AService, const TRef<IProxyServiceInvocable>& AProxy,
                                      uint32_t AVisibilite) {
  AProxy->SetService(AService);
  // The proxy refers to the service and the list to the proxy, so a declared service stays
  // referenced at least until its entry is removed or replaced.
  AProxy->SetServiceImpl(TRef<IInterface>(AsIInterface()));
  AProxy->SetVisibilite(AVisibilite);
  FListeProxies->DefinirProxy(AService, AProxy);
}

void TServicesBase::VerifierSupprimable(TXiClientServeur_* ATable, uint32_t ANumero) {
  // Existence comes first, so EstSupprimable is asked only about an article that exists.
  TXi::VerifierReference(ATable, ANumero, false);
  if (!ATable->EstSupprimable(ANumero)) DeclencherExceptionArticleParDefaut(ATable);
}

void TServicesBase::VerifierModifiable(TXiClientServeur_* ATable, uint32_t ANumero) {
  TXi::VerifierReference(ATable, ANumero, false);
  if (!ATable->EstModifiable(ANumero)) DeclencherExceptionArticleParDefaut(ATable);
}

void TServicesBase::DeclencherExceptionArticleParDefaut(TXiClientServeur_* ATable) {
  auto* r = Creer<TResultatBaseArticleParDefaut>();
  r->FTableXi = ATable;
  TRef<IResultat> resultat(r);
  resultat->DeclencherException();
  throw EResultat(resultat);  // not reached: DeclencherException raises
}

TRef<ITransactionBase> TServicesBase::CreerTransaction(bool APourSimulation) {
  return FBaseXi ? FBaseXi->CreerTransaction(APourSimulation) : TRef<ITransactionBase>();
}

void TServicesBaseTransactionnel::CommitOuRollback(ITransactionBase* ATransaction, const TRef<IResultat>& AResultat) {
  if (!ATransaction) return;
  // Both exception tests are needed. In a destructor run by unwinding, uncaught_exceptions() is
  // above 0; inside a catch block it can be back to 0 while current_exception() is still set.
  if (std::uncaught_exceptions() == 0 && !std::current_exception() && !EstUneErreur(AResultat)) {
    ATransaction->Commit();
  } else {
    ATransaction->Rollback();
  }
}
