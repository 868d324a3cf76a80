// The layout of the teachers' weekly quotas in bases below 6.0.99, read only
// (`TNetQuotitesProfesseurAvant7_0_0`, 212 bytes): the teacher's position in
// the resources' stream, then the 52 Integers of weeks 1 to 52. A quota read
// gets a fresh ident; a teacher not found gives 0, an error and no weekly
// values.
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_QuotitesProfesseur.h"
#include "nettables/NetXiAncienZV.h"

struct TypeNetQuotitesProfesseurAvant7_0_0 {
  uint32_t PositionProfesseur;
  TypeValeursHebdomadaires Quotites;
};
ZV_ENREGISTREMENT_FIXE(TypeNetQuotitesProfesseurAvant7_0_0, 212, (PositionProfesseur, 0), (Quotites, 4))

class TNetQuotitesProfesseurAvant7_0_0
    : public TNetXiAncienne<TNetQuotitesProfesseur, TypeNetQuotitesProfesseurAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetQuotitesProfesseurAvant7_0_0& AAncien, TypeQuotitesProfesseur& AX,
                          TRef<IErreur>& AErreur) override;
};
