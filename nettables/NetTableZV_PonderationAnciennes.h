// The layout of the weightings in bases below 6.0.99, read only
// (`TNetPonderationAvant7_0_0`): the value alone (4 bytes); a weighting read
// gets a fresh ident. The initial articles are the current table's.
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_Ponderation.h"
#include "nettables/NetXiAncienZV.h"

struct TypeNetPonderationAvant7_0_0 {
  uint32_t Valeur;
};
ZV_ENREGISTREMENT_FIXE(TypeNetPonderationAvant7_0_0, 4, (Valeur, 0))

class TNetPonderationAvant7_0_0 : public TNetXiAncienne<TNetPonderation, TypeNetPonderationAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetPonderationAvant7_0_0& AAncien, TypeNetPonderation& ACourant,
                       TRef<IErreur>& AErreur) override;
};
