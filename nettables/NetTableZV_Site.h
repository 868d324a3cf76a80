// The site table on the network (row 21 of the product net base): the places
// where an establishment teaches, each with its name and colour, one of them
// the main site.
//
// Stored article (bases of 8.0.6 on), a fixed block of 71 bytes behind the
// check value: `Ident` (Cardinal, 0), `Nom` (wide short string of 30, 4: its
// length then 30 UTF-16 units), `Couleur` (4 bytes, 66), `EstParDefaut`
// (Boolean, 70). The four fields go over one to one both ways.
//
// Main site (`TGestionnaireArticlesInitiauxSite`): the first site marked
// `EstParDefaut` is the table's main site (`NumeroSitePrincipal`); a base
// without one gains, outside search-only mode, a site named by the text of
// "SupEtatNomSiteDefaut" (30 characters at most) in the button-face colour,
// made the main site. In search-only mode none is made and the main site is
// 0.
//
// The layouts of older bases (below 8.0.6) are read by
// nettables/NetTableZV_SiteAnciennes.h.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Site.h"
#include "nettables/NetXiZV.h"
#include "nettables/StructureNetXiZV.h"

#pragma pack(push, 1)
struct TypeNetSite {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  TColor Couleur;
  bool EstParDefaut;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetSite, 71, (Ident, 0, EstIdent()), (Nom, 4), (Couleur, 66), (EstParDefaut, 70))

class TNetSite : public TNetXiZVType<TypeSite, TypeNetSite> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  // With its manager of the main site.
  TNetSite(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV);
  // Field by field: the stored block is packed, so none of its fields is
  // reached through a reference.
  void DeserialiserArticle(const TypeNetSite& ANet, TypeSite& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
  void SerialiserArticle(const TypeSite& AX, TypeNetSite& ANet, TRef<IErreur>& AErreur, uint32_t ANumero) override;
  // "ZTV_SITE": "IDENT", "NOM" (30, not null, unique "IX_ZTV_SITE"),
  // "COULEUR", "PARDEFAUT"; the colour, at an odd place of the block, is
  // set here.
  ZV_STRUCTURE_NET_DECLAREE
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override;
};

class TGestionnaireArticlesInitiauxSite : public TGestionnaireArticlesInitiauxZV {
 public:
  using TGestionnaireArticlesInitiauxZV::TGestionnaireArticlesInitiauxZV;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};
