// The layouts of the course memos in bases older than 7.0.99, read only: a
// base is always written in the current layout. Both keep the memo's stored
// ident and its text as an ANSI short string of 255 characters:
// `TNetMemoCoursAvant8_0_0` (260 bytes: ident, text) for bases from 6.0.99
// to 7.0.98, `TNetMemoCoursAvant7_0_0` (264 bytes: 4 bytes not read, ident,
// text) below 6.0.99.
//
// Thread contract: as the base's.
#pragma once

#include <array>

#include "foundation/text/Type_ChaineCourte.h"
#include "nettables/NetTableZV_MemoCours.h"
#include "nettables/NetXiAncienZV.h"

struct TypeNetMemoCoursAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<255> Texte;
};
ZV_ENREGISTREMENT_FIXE(TypeNetMemoCoursAvant8_0_0, 260, (Ident, 0), (Texte, 4))

struct TypeNetMemoCoursAvant7_0_0 {
  std::array<uint8_t, 4> NonLu0;
  uint32_t Ident;
  TypeChaineCourteAnsi_<255> Texte;
};
ZV_ENREGISTREMENT_FIXE(TypeNetMemoCoursAvant7_0_0, 264, (NonLu0, 0), (Ident, 4), (Texte, 8))

class TNetMemoCoursAvant8_0_0 : public TNetXiAncienne<TNetMemoCours, TypeNetMemoCoursAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
};

class TNetMemoCoursAvant7_0_0 : public TNetXiAncienne<TNetMemoCours, TypeNetMemoCoursAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
};
