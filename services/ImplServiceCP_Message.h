// The layer that the message services (letters sent, and the SMS and
// letter templates) share with the maker's other products: a service over
// a working copy, made with the tables it works on, whose operations run
// in transactions of the base and whose array operations record for an
// item only a refusal that carries a result (`EResultat`); any other
// exception (a missing article) leaves the array operation at once.
//
// Thread contract: main thread.
#pragma once

#include "model/services/Service_FichierExterne.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "services/ServiceZV.h"

// What the services that keep files beside the base share (documents,
// print formats, messages).
// An error result of the external-file service, raised; nil passes.
void VerifierResultatFichierExterne(const TRef<IResultat>& AResultat);
// The whole content of an external file of the working copy, as a stream
// that travels (TXiFichierExterne::GetStream's failures raised).
TFluxFichierServiceZV FluxFichierExterne(TXiFichierExterne* ATable, uint32_t ANumeroFichier);

class TServiceMessageCP : public TServicesBaseTransactionnel {
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;

 protected:
  TRef<IResultat> DansTransaction(const std::function<TRef<IResultat>()>& AOperation) {
    return DansTransactionService(this, AOperation);
  }
  // The array operation of kind R over the numbers of ATable.
  template <class R>
  TRef<IResultat> OperationTableau(TXiClientServeur_* ATable, const TCardinalDynArray& ANumeros,
                                   TypeOptionOperationTableau AOption,
                                   const std::function<TRef<IResultat>(uint32_t)>& AOperation) {
    TRef<R> tableau(Creer<R>());
    return BouclerTableauService(this, tableau.get(), ATable, ANumeros, AOption, AOperation, false, true);
  }
  // The proxy of I with the declarations, registered with the visibility of
  // the product services.
  template <class I>
  void DeclarerProxyMessage(const std::vector<TDeclarationParametreService>& ADeclarations) {
    TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<I>();
    AppliquerDeclarations(p.get(), ADeclarations);
    DeclarerProxy(I::IID, TRef<IProxyServiceInvocable>(p.get()), KVisibiliteServicesZV);
  }
  // Modification of fields of a message table's article: it must be
  // modifiable when AVerifier says so, then it is read (a missing one
  // raises), changed by AChanger and written back.
  template <class T, class F>
  static TRef<IResultat> ModifierArticle(TXiClientServeur<T>* ATable, uint32_t ANumero, F&& AChanger,
                                         bool AVerifier = true) {
    if (AVerifier) VerifierModifiable(ATable, ANumero);
    T r{};
    ATable->Get(ANumero, r);
    AChanger(r);
    ATable->ModifierCS(ANumero, r);
    return nullptr;
  }
  // The external-file service of the service's proxy list.
  TRef<IServiceFichierExterne> FichiersExternes() const { return AccederServiceFichierExterne(ListeProxies()); }
};
