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
  // The external-file service of the service's proxy list.
  TRef<IServiceFichierExterne> FichiersExternes() const { return AccederServiceFichierExterne(ListeProxies()); }
};
