// The teachers' weekly quotas on the network (row 48 of the product net
// base, the datum "QUOTITEPROF").
//
// Stored article: 216 raw bytes: Ident (0), IdentProfesseur (4, the
// teacher, required), then the 52 weekly values (8), week 1 first, each an
// Integer.
//
// An article whose teacher is not found is read with teacher 0 and without
// its weekly values (those of a new article, all 0; those of the article
// the server modifies); written, the values it holds go out with the error
// on the teacher. The record holds its weekly values itself, so nothing is
// freed with an article.
//
// The layout of bases below 6.0.99 is read by the older-bases reading.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_QuotitesProfesseur.h"
#include "nettables/NetXiZV.h"

struct TypeNetQuotitesProfesseur {
  uint32_t Ident;
  uint32_t IdentProfesseur;
  TypeValeursHebdomadaires Quotites;
};
ZV_ENREGISTREMENT_FIXE(TypeNetQuotitesProfesseur, 216, (Ident, 0),
                       (IdentProfesseur, 4, ReferenceStricte(u"TXiRessource", "NumeroProfesseur")), (Quotites, 8))

class TNetQuotitesProfesseur : public TNetXiZVType<TypeQuotitesProfesseur, TypeNetQuotitesProfesseur> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  // "ZTV_QUOTITESPROFESSEUR": IDENT, IDENTPROFESSEUR, then QUOTITES1 to
  // QUOTITES52, the Integer of each week.
  ZV_STRUCTURE_NET_DECLAREE
  void DeserialiserArticle(const TypeNetQuotitesProfesseur& ANet, TypeQuotitesProfesseur& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
};
