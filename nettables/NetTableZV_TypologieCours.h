// The course typologies on the network (row 15 of the product net base).
//
// Stored article, field by field: Ident (Cardinal), Couleur (Cardinal), Nom
// (string), Duree (Integer), AppelObligatoire (one byte).
//
// Initial articles: the typology "Aucun", which stands for none, is found,
// or created through the typology service unless only looking, becomes
// pre-existing and is kept as the table's "Aucun" typology. A table that
// was empty before also gets the four example typologies named by the
// texts of "SupAffTypologieCoursParDefaut", "SupTypologieCoursTD",
// "SupTypologieCoursTP" and "SupTypologieCoursOption".
//
// The layouts of bases below 7.0.99 are read by the older-bases reading.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_TypologieCours.h"
#include "nettables/NetXiZV.h"

struct TypeNetTypologieCours {
  uint32_t Ident;
  TColor Couleur;
  ChaineCompacte Nom;
  int32_t Duree;
  TypeAppelObligTypologieCours AppelObligatoire;
};
ZV_ENREGISTREMENT(TypeNetTypologieCours, (Ident, EstIdent()), (Couleur), (Nom), (Duree), (AppelObligatoire))
// Its enumerations are one byte each.
template <>
inline constexpr bool EnumeresSurUnOctetZV<TypeNetTypologieCours> = true;

class TNetTypologieCours : public TNetXiZVType<TypeTypologieCours, TypeNetTypologieCours> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  ZV_STRUCTURE_NET_DECLAREE
  // With its manager of initial articles.
  TNetTypologieCours(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV);
};

class TGestionnaireArticlesInitiauxTypologieCours : public TGestionnaireArticlesInitiauxZV {
 public:
  using TGestionnaireArticlesInitiauxZV::TGestionnaireArticlesInitiauxZV;
  // The typology of that name; when missing and not only looking, the one
  // the service creates; 0 when none.
  uint32_t ChercherOuCreerTypologie(bool AChercherSeulement, const Chaine& ANom);
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  void GererArticlesExemples(int32_t ANombreArticlesInitiaux) override;
};
