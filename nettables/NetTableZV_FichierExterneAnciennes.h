// The external files of bases below 7.0.99 (row 1,
// `TNetTableFichiersExterneAvant8_0_0`): read only, written back in the
// current layout. A packed block of 338 bytes: Ident (0), Genre (4),
// CheminRelatif (ANSI short string of 255, 8), Taille (Int64, 264),
// Checksum (ANSI short string of 65, 272); every field goes over as it
// stands.
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableCP_FichierExterne.h"
#include "nettables/NetXiAncienZV.h"

#pragma pack(push, 1)
struct TypeNetFichierExterneAvant8_0_0 {
  uint32_t Ident;
  uint32_t Genre;
  TypeChaineCourte255Ansi CheminRelatif;
  int64_t Taille;
  TypeChaineCourte65Ansi Checksum;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetFichierExterneAvant8_0_0, 338, (Ident, 0), (Genre, 4), (CheminRelatif, 8),
                       (Taille, 264), (Checksum, 272))

class TNetTableFichiersExterneAvant8_0_0
    : public TNetXiAncienne<TNetTableFichiersExternes, TypeNetFichierExterneAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
};
