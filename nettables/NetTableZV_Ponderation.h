// The course weightings on the network (row 5 of the product net base):
// each article a value, the coefficient times 36000.
//
// Stored article: 8 raw bytes, Ident (Cardinal) then Valeur (Cardinal).
//
// Initial articles: after loading, the default weighting (36000, the
// coefficient 1) is found, or created through the weighting service unless
// only looking, and kept as the table's default; a table that was empty
// before also gets the twelve example weightings 0, 9000, 12000, 18000,
// 24000, 27000, 45000, 48000, 54000, 60000, 63000 and 72000 (the
// coefficients 0, 1/4, 1/3, 1/2, 2/3, 3/4, 5/4, 4/3, 3/2, 5/3, 7/4 and 2).
// A failure of the service is swallowed: the weighting is then missing.
//
// The layout of bases below 6.0.99 is read by the older-bases reading.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Ponderation.h"
#include "nettables/NetXiZV.h"

struct TypeNetPonderation {
  uint32_t Ident;
  uint32_t Valeur;
};
ZV_ENREGISTREMENT_FIXE(TypeNetPonderation, 8, (Ident, 0), (Valeur, 4))

class TNetPonderation : public TNetXiZVType<TypePonderation, TypeNetPonderation> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  ZV_STRUCTURE_NET_DECLAREE
  // With its manager of initial articles.
  TNetPonderation(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV);
};

class TGestionnaireArticlesInitiauxPonderation : public TGestionnaireArticlesInitiauxZV {
 public:
  using TGestionnaireArticlesInitiauxZV::TGestionnaireArticlesInitiauxZV;
  // The weighting of that value; when missing and not only looking, the one
  // the service creates; 0 when none.
  uint32_t ChercherOuCreerPonderation(bool AChercherSeulement, uint32_t AValeur);
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  void GererArticlesExemples(int32_t ANombreArticlesInitiaux) override;
};
