// How the business rules call a product service: the service is found in
// the proxy list of the base the rule acts on (the working copy when none
// is given), never in a process-wide base, since our data server runs some
// rules inside its services on its own copy.
//
// A call succeeds when the operation answers no result or a result that is
// not an error; a base without list, a service the list does not hold and
// every exception raised on the way count as failures. The result itself
// is not handed on: a caller that needs its message calls the service.
//
// Thread contract: main thread, as the bases.
#pragma once

#include <utility>

#include "app/runtime/ResultatTableau.h"
#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/IResultat.h"
#include "model/base/BaseXiZV.h"
#include "model/services/WrappersServicesZV.h"
#include "net/services/ServiceInvocable.h"
#include "rules/BaseRegles.h"

// The service I of the base's list; nil without a list. A list without the
// service raises "Service non recensé {GUID}".
template <class I>
TRef<I> AccederServiceZV(TBaseXiZV& ABase) {
  TListeProxiesServicesInvocables* liste = ABase.ListeProxies();
  return liste ? liste->Service<I>() : TRef<I>();
}

// AAppel(service) answers the operation's result; true on success. The
// same steps as the client wrappers (model/services/WrappersServicesZV.h).
template <class I, class F>
bool AppelerServiceZV(TBaseXiZV& ABase, F&& AAppel) {
  const auto appel = [&](TListeProxiesServicesInvocables& AListe, uint32_t&) -> TRef<IResultat> {
    return AAppel(ServiceTrouveZV(AListe.Service<I>()));
  };
  return ExecuterWrapperZV(&ABase, TAppelWrapperLambdaZV<decltype(appel)>(appel));
}

// An operation over an array of articles, AAppel(service) answering its
// result: true without a call for an empty array; on failure, the numbers
// an array result reports as failed go into AEchecs when it is given.
template <class I, class F>
bool AppelerServiceTableauZV(TBaseXiZV& ABase, const TCardinalDynArray& ANumeros, TCardinalDynArray* AEchecs,
                             F&& AAppel) {
  if (ANumeros.empty()) return true;
  TRef<IResultat> resultat;
  const bool succes = AppelerServiceZV<I>(ABase, [&](I& s) { return resultat = std::forward<F>(AAppel)(s); });
  if (!succes && AEchecs)
    if (const auto* tableau = dynamic_cast<const TResultatOperationTableau*>(resultat.get())) {
      const auto echecs = tableau->Echecs().Elements();
      AEchecs->assign(echecs.begin(), echecs.end());
    }
  return succes;
}
