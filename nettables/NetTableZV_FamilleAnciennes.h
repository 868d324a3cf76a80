// The families of older bases (row 13): read only, written back in the
// current layout.
//
// - Bases from 6.0.99 to 7.0.98 (`TNetFamilleAvant8_0_0`): a packed block
//   of 36 bytes: Ident (Cardinal, 0), Genres (the set's byte, 4), Nom (ANSI
//   short string of 30, 5). Ident and genres are kept.
// - Bases below 6.0.99 (`TNetFamilleAvant7_0_0`): a packed block of 15
//   bytes without ident: Genre (one byte, the family's one genre, 0),
//   Nom (ANSI short string of 13, 1). Each family gets a fresh ident and
//   the set of its one genre. Those bases allowed two families of one
//   name, which the current table refuses: the second gets the name
//   followed by " (1)", the next " (2)" and so on (`NomCopieSuivant`), up
//   to 100 tries, the name cut so that the whole holds in 30 characters;
//   after 100 taken names the last is used and the table refuses it.
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_Famille.h"
#include "nettables/NetXiAncienZV.h"

#pragma pack(push, 1)
struct TypeNetFamilleAvant8_0_0 {
  uint32_t Ident;
  TypeGenresFamilles Genres;
  TypeChaineCourte30Ansi Nom;
};
struct TypeNetFamilleAvant7_0_0 {
  TypeGenreFamilles Genre;
  TypeChaineCourte13Ansi Nom;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetFamilleAvant8_0_0, 36, (Ident, 0), (Genres, 4), (Nom, 5))
ZV_ENREGISTREMENT_FIXE(TypeNetFamilleAvant7_0_0, 15, (Genre, 0), (Nom, 1))

// The next candidate name of a copy without copy marker: AOrigine followed
// by " (", AEssai and ")", AOrigine shortened from its end so that the
// whole holds in ATailleMaxi characters (not shortened when the counter
// alone is longer), trimmed of blanks; empty for an empty origin or an
// ATailleMaxi below 4.
Chaine NomCopieSuivant(const Chaine& AOrigine, int32_t AEssai, int32_t ATailleMaxi);

class TNetFamilleAvant8_0_0 : public TNetXiAncienne<TNetFamille, TypeNetFamilleAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
};

class TNetFamilleAvant7_0_0 : public TNetXiAncienne<TNetFamille, TypeNetFamilleAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetFamilleAvant7_0_0& AAncien, TypeNetFamille& ACourant,
                       TRef<IErreur>& AErreur) override;
};
