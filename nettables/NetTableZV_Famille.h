// The family table on the network (row 13 of the product net base), with
// its manager of the reserved family "CFA".
//
// Stored article (field by field): Ident (Cardinal), Genres (the one byte
// of the set, bits outside the genres refused: on writing the write
// fails, on reading the article is dropped), Nom (string).
//
// The manager, after each loading (search-only or not, every fault
// swallowed, the reserved family then left as it was):
// - an existing family "CCCA" offered for subjects is renamed "CFA"
//   through the family service and becomes the reserved family, whatever
//   the mode: this is how the product's other programs bring an older
//   apprenticeship base to the current name, so the web service does the
//   same (its invocation goes to the data server under the logged user's
//   rights);
// - otherwise, in apprenticeship-centre mode only: an existing "CFA"
//   becomes the reserved family (the subjects' genre added through the
//   service when it lacks it, unless only looking); with none, a "CFA"
//   for subjects is created through the service, unless only looking.
// Without the family service, nothing that needs it is done (and that
// family is not reserved).
//
// SQL: "ZTV_FAMILLE" (IDENT, GENRES: the genres' identifiers joined by
// ", ", NOM unique).
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Famille.h"
#include "nettables/NetXiZV.h"

struct TypeNetFamille {
  uint32_t Ident;
  TypeGenresFamilles Genres;
  ChaineCompacte Nom;
};
ZV_ENREGISTREMENT(TypeNetFamille, (Ident, EstIdent()), (Genres), (Nom))

class TNetFamille : public TNetXiZVType<TypeFamille, TypeNetFamille> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
};

class TGestionnaireArticlesInitiauxFamille : public TGestionnaireArticlesInitiauxZV {
 public:
  using TGestionnaireArticlesInitiauxZV::TGestionnaireArticlesInitiauxZV;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};
