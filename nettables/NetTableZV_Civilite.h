// The civility table on the network (row 2 of the product net base).
//
// Stored article (a fixed block of 16 bytes): 0 Ident (Cardinal), 4 Nom (a
// wide short string of capacity 5: its length, then 5 UTF-16 units), behind
// the check value from bases of 8.0.2 on. Both fields are copied as they
// are, both ways.
//
// Initial articles: after loading, the empty civility (empty name) is found
// and, unless the base is only searched, created through the civility
// service; its number becomes the table's `FNumeroArticleVide`. A table that
// had no article at all then gets the three example civilities, whose names
// are the translations of "SupCivilite/DefautM", "SupCivilite/DefautMlle"
// and "SupCivilite/DefautMme" (never in search-only mode, which runs no
// examples).
//
// The layouts of bases below 7.0.99 are read by the older-bases reading.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Civilite.h"
#include "nettables/NetXiZV.h"

struct TypeNetCivilite {
  uint32_t Ident;
  TypeChaineCourte5 Nom;
};
ZV_ENREGISTREMENT_FIXE(TypeNetCivilite, 16, (Ident, 0), (Nom, 4))

class TNetCivilite : public TNetXiZVType<TypeCivilite, TypeNetCivilite> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
};

class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiauxZV {
 public:
  using TGestionnaireArticlesInitiauxZV::TGestionnaireArticlesInitiauxZV;
  void GererArticleVide(bool AChercherSeulement) override;
  void GererArticlesExemples(int32_t ANombreArticlesInitiaux) override;
  // The civility of that name, searched on its first 5 characters (the
  // stored capacity); when none and not AChercherSeulement, the one the
  // civility service creates with the whole name. 0 when none, when the
  // base has no such service, or when the service refuses or fails.
  uint32_t ChercherOuCreerCivilite(bool AChercherSeulement, const Chaine& ANom);
};
