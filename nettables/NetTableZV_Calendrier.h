// The calendar table on the network (row 6 of the product net base, datum
// "CALENDRIER").
//
// Stored article, field by field, behind the check value from bases of
// 8.0.2 on: Ident (Cardinal), Libelle (string), the five week sets of the
// periods P1 to P5 (8 raw bytes each), the five period labels (strings),
// EstParDefaut (Boolean). A calendar holds no reference and no place of
// the time grid: it is copied field for field.
//
// After loading, a base without a default calendar asks the calendar
// service for one, labelled with the translation of "SupConstDéfaut2",
// made from no model, whether or not the pass only looks: in the web
// service that request goes to the data server like any invocation. A
// failure of the service leaves the base without a default calendar.
//
// After the server deletes a calendar, the connected user's current
// calendar is reset to 0 when it no longer exists.
//
// The layouts of bases below 8.0.5 are read by
// nettables/NetTableZV_CalendrierAnciennes.h.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Calendrier.h"
#include "nettables/NetXiZV.h"

struct TypeNetCalendrier {
  uint32_t Ident;
  ChaineCompacte Libelle;
  TypeTableauCalendrier Calendrier;
  TypeTabLibellePeriode LibPeriodes;
  bool EstParDefaut;
};
ZV_ENREGISTREMENT(TypeNetCalendrier, (Ident), (Libelle), (Calendrier), (LibPeriodes), (EstParDefaut))

// Its SQL table "ZTV_CALENDRIER": IDENT, LIBELLE (unique), then for each
// period its label and its weeks, LIBPERIODES0, CALENDRIER0 to
// LIBPERIODES4, CALENDRIER4, then PARDEFAUT.
class TNetCalendrier : public TNetXiZVType<TypeCalendrier, TypeNetCalendrier> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  TNetCalendrier(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV);
  ZV_STRUCTURE_NET_DECLAREE
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override;
  void FaireApresTraitementCommande(T_NetCommande ACommande, uint32_t ANumero) override;
};

class TGestionnaireArticlesInitiauxCalendrier : public TGestionnaireArticlesInitiauxZV {
 public:
  using TGestionnaireArticlesInitiauxZV::TGestionnaireArticlesInitiauxZV;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};
