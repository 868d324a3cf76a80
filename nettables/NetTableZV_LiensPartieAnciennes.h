// The layout of the links between parts in bases below 6.0.99, read only
// (`TNetLiensPartieAvant7_0_0`, 12 bytes): the positions of the two parts in
// the resources' stream, then the obligation (1 byte, 3 bytes not read). A
// link read gets a fresh ident; a position of 0 or of no resource gives 0
// and an error.
//
// Thread contract: as the base's.
#pragma once

#include <array>

#include "nettables/NetTableZV_LiensPartie.h"
#include "nettables/NetXiAncienZV.h"

struct TypeNetLiensPartieAvant7_0_0 {
  uint32_t PositionRessource1;
  uint32_t PositionRessource2;
  bool Obligatoire;
  std::array<uint8_t, 3> NonLu9;
};
ZV_ENREGISTREMENT_FIXE(TypeNetLiensPartieAvant7_0_0, 12, (PositionRessource1, 0), (PositionRessource2, 4),
                       (Obligatoire, 8), (NonLu9, 9))

class TNetLiensPartieAvant7_0_0 : public TNetXiAncienne<TNetLiensPartie, TypeNetLiensPartieAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetLiensPartieAvant7_0_0& AAncien, TypeLiensPartie& AX,
                          TRef<IErreur>& AErreur) override;
};
