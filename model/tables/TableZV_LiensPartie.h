// The links between two parts of classes (two resources, TD groups or
// options), each mandatory or not. A pair of parts is linked at most once
// in a given direction; the reverse pair is another link. The resource
// queries widen the parts of a resource to the parts linked to it.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV_Couple.h"

class TXiRessource;

struct TypeLiensPartie {
  uint32_t Ident;
  bool Obligatoire;
  uint32_t NumeroRessource1;
  uint32_t NumeroRessource2;
};
ZV_ENREGISTREMENT(TypeLiensPartie, (Ident, EstIdent()), (Obligatoire),
                  (NumeroRessource1, Reference(u"TXiRessource", false)),
                  (NumeroRessource2, Reference(u"TXiRessource", false)))

ZV_TABLE_COUPLE_ZV(LiensPartie, Ressource, Ressource)

class TXiLiensPartie : public TXiLiensPartie_Base {
 public:
  using TXiLiensPartie_Base::TXiLiensPartie_Base;
  // Every part linked to APartie in either direction, once each, in
  // ascending number (APartie itself when it is linked to itself).
  TCardinalDynArray NumerosRessourcesLiees1ou2(uint32_t APartie);
};
