// The sub-families on the network (row 14 of the product net base).
//
// Stored article, field by field: Ident, IdentFamille (the family,
// required), Nom (string).
//
// Initial articles: in apprenticeship-centre mode, when the family table
// has its reserved family, the sub-families "T1", "T2", "T3", "A1" and
// "A2" of that family are found, or created through the sub-family service
// unless only looking, and each number (0 for one neither found nor made)
// is added to the reserved sub-families.
//
// The layouts of bases below 7.0.99 are read by the older-bases reading.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_SousFamille.h"
#include "nettables/NetXiZV.h"

struct TypeNetSousFamille {
  uint32_t Ident;
  uint32_t IdentFamille;
  ChaineCompacte Nom;
};
ZV_ENREGISTREMENT(TypeNetSousFamille, (Ident, EstIdent()),
                  (IdentFamille, ReferenceStricte(u"TXiFamille", "NumeroFamille")), (Nom))

class TNetSousFamille : public TNetXiZVType<TypeSousFamille, TypeNetSousFamille> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  ZV_STRUCTURE_NET_DECLAREE
  // With its manager of initial articles.
  TNetSousFamille(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV);
};

class TGestionnaireArticlesInitiauxSousFamille : public TGestionnaireArticlesInitiauxZV {
 public:
  using TGestionnaireArticlesInitiauxZV::TGestionnaireArticlesInitiauxZV;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};
