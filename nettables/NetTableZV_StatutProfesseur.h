// The teacher statuses on the network (row 20 of the product net base).
//
// Stored article: 103 raw bytes, packed: Ident (0), Nom (4, a wide short
// string of capacity 30, 62 bytes), Quotite (66), T1 (70), T2Forfait (74),
// T3 (78), Defaut (82, one byte), QuotiteHebdomadaire (83),
// MaxT1ParSemaine (87), MaxT1ParCycle (91), DomaineApplication (95, a week
// set of 8 bytes). A status read whose week set holds none of the weeks 1
// to 52 applies on the weeks 1 to 41.
//
// Initial articles: the six statuses the product ships ("PEG", "PETT",
// "PEPTP électricité", "PEPTP autre", "Formateur EPS", "Educateur
// sportif") are found, or created through the status service unless only
// looking, and become pre-existing. When no status is the default one,
// "PEG" is made the default through the service, whether only looking or
// not (the server's base then has one for every client); without "PEG"
// nothing is asked.
//
// The layouts of bases below 7.0.99 are read by the older-bases reading.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_StatutProfesseur.h"
#include "nettables/NetXiZV.h"

#pragma pack(push, 1)
struct TypeNetStatutProfesseur {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  int32_t Quotite;
  int32_t T1;
  int32_t T2Forfait;
  int32_t T3;
  bool Defaut;
  int32_t QuotiteHebdomadaire;
  int32_t MaxT1ParSemaine;
  int32_t MaxT1ParCycle;
  TypeDomaine DomaineApplication;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetStatutProfesseur, 103, (Ident, 0), (Nom, 4), (Quotite, 66), (T1, 70), (T2Forfait, 74),
                       (T3, 78), (Defaut, 82), (QuotiteHebdomadaire, 83), (MaxT1ParSemaine, 87),
                       (MaxT1ParCycle, 91), (DomaineApplication, 95))

class TNetStatutProfesseur : public TNetXiZVType<TypeStatutProfesseur, TypeNetStatutProfesseur> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  ZV_STRUCTURE_NET_DECLAREE
  // With its manager of initial articles.
  TNetStatutProfesseur(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV);
  void DeserialiserArticle(const TypeNetStatutProfesseur& ANet, TypeStatutProfesseur& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
};

class TGestionnaireArticlesInitiauxStatutProfesseur : public TGestionnaireArticlesInitiauxZV {
 public:
  using TGestionnaireArticlesInitiauxZV::TGestionnaireArticlesInitiauxZV;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};
