// The layouts of the admission-mode table written by older versions of the
// product, read only: below 6.0.99 the label alone (an ANSI short string of
// 60 characters, 61 bytes; each mode gets a fresh ident in reading order),
// below 7.0.99 the ident then that label (65 bytes, packed). The label
// becomes the current wide short string; a stored length beyond 60 refuses
// the article.
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_ModaliteAdmission.h"
#include "nettables/NetXiAncienZV.h"

#pragma pack(push, 1)
struct TypeNetModaliteAdmissionAvant7_0_0 {
  TypeChaineCourteAnsi_<60> Libelle;
};
struct TypeNetModaliteAdmissionAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<60> Libelle;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetModaliteAdmissionAvant7_0_0, 61, (Libelle, 0))
ZV_ENREGISTREMENT_FIXE(TypeNetModaliteAdmissionAvant8_0_0, 65, (Ident, 0), (Libelle, 4))

class TNetModaliteAdmissionAvant7_0_0
    : public TNetXiAncienne<TNetModaliteAdmission, TypeNetModaliteAdmissionAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetModaliteAdmissionAvant7_0_0& AAncien, TypeNetModaliteAdmission& ACourant,
                       TRef<IErreur>& AErreur) override;
};

class TNetModaliteAdmissionAvant8_0_0
    : public TNetXiAncienne<TNetModaliteAdmission, TypeNetModaliteAdmissionAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetModaliteAdmissionAvant8_0_0& AAncien, TypeNetModaliteAdmission& ACourant,
                       TRef<IErreur>& AErreur) override;
};
