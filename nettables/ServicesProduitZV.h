// The product services that the net tables' initial-article managers call,
// each with only the operations called here. The services themselves sit
// above the net tables; each is reached by its interface's GUID in the
// product base's list of proxies (`AccederServiceZV<IServiceX>(base)`,
// nettables/ReglesReseauZV.h), and with none registered nothing is called.
//
// One block per interface, in alphabetical order.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "foundation/object/Resultat.h"
#include "foundation/object/TObjetInterfacable.h"
#include "nettables/ReglesReseauZV.h"

// The number a creating operation gave, or 0 when its result is an error.
inline uint32_t NumeroCreeParService(const TRef<IResultat>& AResultat, uint32_t ANumeroCree) {
  return AResultat && AResultat->GetEstUneErreur() ? 0 : ANumeroCree;
}

// The civilities: creates one of that name and gives its number.
struct IServiceCivilite : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{2ED23631-3E7F-4261-ACFE-FDB56C96266A}");
  virtual TRef<IResultat> Creer(const Chaine& ANom, uint32_t& ANumeroCree) = 0;
};

// The kinds of establishment: creates one of that label and gives its
// number.
struct IServiceGenreEtablissement : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}");
  virtual TRef<IResultat> Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;
};
