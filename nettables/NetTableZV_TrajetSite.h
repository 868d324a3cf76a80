// The journey table on the network (row 22 of the product net base): the
// travel time from one site to another.
//
// Stored article (every base from 6.0.99 on), a fixed block of 16 bytes
// behind the check value: `Ident` (Cardinal, 0), `IdentSiteA` (4) and
// `IdentSiteB` (8), the two sites by ident (strict both ways: 0 or an ident
// no site has reads as site 0 with "Article inexistant TXiSite - IDENT =
// %d"), `DureeTrajet` (Integer, 12).
//
// Journeys of the main site (`TGestionnaireArticlesInitiauxTrajetSite`):
// outside search-only mode, every site but the main one gains the journeys
// main site -> site and site -> main site it lacks, of duration 0; a journey
// that exists keeps its own. With no main site known nothing is made.
//
// The layout of bases below 6.0.99 is read by
// nettables/NetTableZV_SiteAnciennes.h.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_TrajetSite.h"
#include "nettables/NetXiZV.h"
#include "nettables/StructureNetXiZV.h"

struct TypeNetTrajetSite {
  uint32_t Ident;
  uint32_t IdentSiteA;
  uint32_t IdentSiteB;
  int32_t DureeTrajet;
};
ZV_ENREGISTREMENT_FIXE(TypeNetTrajetSite, 16, (Ident, 0, EstIdent()),
                       (IdentSiteA, 4, ReferenceStricte(u"TXiSite", "NumeroSiteA")),
                       (IdentSiteB, 8, ReferenceStricte(u"TXiSite", "NumeroSiteB")), (DureeTrajet, 12))

class TNetTrajetSite : public TNetXiZVType<TypeTrajetSite, TypeNetTrajetSite> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  // With its manager of the main site's journeys.
  TNetTrajetSite(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV);
  // "ZTV_TRAJETSITE": "IDENT", "IDENTSITEA" and "IDENTSITEB" (not null, to
  // the sites, unique together "IX_ZTV_TRAJETSITE"), "DUREETRAJET".
  ZV_STRUCTURE_NET_DECLAREE
};

class TGestionnaireArticlesInitiauxTrajetSite : public TGestionnaireArticlesInitiauxZV {
 public:
  using TGestionnaireArticlesInitiauxZV::TGestionnaireArticlesInitiauxZV;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};
