// The public-holiday table on the network (row 7 of the product net base).
//
// Stored article (a packed block of 20 bytes): 0 Ident (Cardinal), 4
// DateDebut, 12 DateFin (TDateTime, 8 bytes each), behind the check value
// from bases of 8.0.2 on; all copied as they are.
//
// Hook: a holiday created, modified or deleted through the network changes
// the derived data of every resource (their free days): every resource of
// the working copy is marked to be refreshed
// (`AjouterToutesRessourcesAMettreAJour` of the rules).
//
// The layout of bases below 6.0.99 is read by the older-bases reading.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_JourFerie.h"
#include "nettables/NetXiZV.h"

#pragma pack(push, 1)
struct TypeNetJourFerie {
  uint32_t Ident;
  TDateTime DateDebut;
  TDateTime DateFin;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetJourFerie, 20, (Ident, 0), (DateDebut, 4), (DateFin, 12))

class TNetJourFerie : public TNetXiZVType<TypeJourFerie, TypeNetJourFerie> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  void FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) override;
};
