// The layouts of the course groupings in bases older than 7.0.99, read only:
// a base is always written in the current layout. The name is an ANSI short
// string of 8 characters, taken into the wide name as it stands.
// `TNetRegroupementCoursAvant8_0_0` (13 bytes: ident, name) for bases from
// 6.0.99 to 7.0.98 keeps the stored ident; `TNetRegroupementCoursAvant7_0_0`
// (9 bytes: the name alone) below 6.0.99 gets a fresh one.
//
// Thread contract: as the base's.
#pragma once

#include "foundation/text/Type_ChaineCourte.h"
#include "nettables/NetTableZV_RegroupementCours.h"
#include "nettables/NetXiAncienZV.h"

#pragma pack(push, 1)
struct TypeNetRegroupementCoursAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourte8Ansi Nom;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetRegroupementCoursAvant8_0_0, 13, (Ident, 0), (Nom, 4))

struct TypeNetRegroupementCoursAvant7_0_0 {
  TypeChaineCourte8Ansi Nom;
};
ZV_ENREGISTREMENT_FIXE(TypeNetRegroupementCoursAvant7_0_0, 9, (Nom, 0))

class TNetRegroupementCoursAvant8_0_0
    : public TNetXiAncienne<TNetRegroupementCours, TypeNetRegroupementCoursAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetRegroupementCoursAvant8_0_0& AAncien, TypeNetRegroupementCours& ACourant,
                       TRef<IErreur>& AErreur) override;
};

class TNetRegroupementCoursAvant7_0_0
    : public TNetXiAncienne<TNetRegroupementCours, TypeNetRegroupementCoursAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetRegroupementCoursAvant7_0_0& AAncien, TypeNetRegroupementCours& ACourant,
                       TRef<IErreur>& AErreur) override;
};
