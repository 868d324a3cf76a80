// The layouts of the course and resource grants written by older versions
// of the product, read only. The granted person is stored by name.
//
// Below 6.0.99 (aligned): the granted object by its position among the
// articles read of its table, then the person's genre (a byte) and name (an
// ANSI short string of 32 characters), 2 bytes of padding; the resource
// grants begin with the resource's genre (a byte, 3 bytes of padding). Each
// grant gets a fresh ident; a position of 0 or one that names no article
// gives no object and the error "%s - Position = %d"; the person is the
// user-group copy of that name for genre 0, the user copy for genre 1, each
// created when the base has none (so a second grant to one name finds the
// copy the first made); another genre gives no person and "Valeur hors
// bornes TypeGenreAdministre (%d)".
// Below 7.0.99 (packed): the ident, the object's ident (0 or unknown gives
// the error), the 37-byte old person (a group by name, a user by his old
// scrambled login, unscrambled only into his name, never traced).
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_Protections.h"
#include "nettables/NetXiAncienZV.h"

#pragma pack(push, 1)
struct TypeNetProtectionCoursAvant7_0_0 {
  uint32_t PositionCours;
  uint8_t GenreAdministre;
  TypeChaineCourteAnsi_<32> NomAdministre;
  std::array<uint8_t, 2> Remplissage38;
};
struct TypeNetProtectionCoursAvant8_0_0 {
  uint32_t Ident;
  uint32_t IdentCours;
  TypeNetAdministreAnsi NetAdministre;
};
struct TypeNetProtectionRessourceAvant7_0_0 {
  TypeGenreRessource GenreRessource;
  std::array<uint8_t, 3> Remplissage1;
  uint32_t PositionRessource;
  uint8_t GenreAdministre;
  TypeChaineCourteAnsi_<32> NomAdministre;
  std::array<uint8_t, 2> Remplissage42;
};
struct TypeNetProtectionRessourceAvant8_0_0 {
  uint32_t Ident;
  TypeGenreRessource GenreRessource;
  uint32_t IdentRessource;
  TypeNetAdministreAnsi NetAdministre;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetProtectionCoursAvant7_0_0, 40, (PositionCours, 0), (GenreAdministre, 4),
                       (NomAdministre, 5), (Remplissage38, 38))
ZV_ENREGISTREMENT_FIXE(TypeNetProtectionCoursAvant8_0_0, 45, (Ident, 0), (IdentCours, 4), (NetAdministre, 8))
ZV_ENREGISTREMENT_FIXE(TypeNetProtectionRessourceAvant7_0_0, 44, (GenreRessource, 0), (Remplissage1, 1),
                       (PositionRessource, 4), (GenreAdministre, 8), (NomAdministre, 9), (Remplissage42, 42))
ZV_ENREGISTREMENT_FIXE(TypeNetProtectionRessourceAvant8_0_0, 46, (Ident, 0), (GenreRessource, 4),
                       (IdentRessource, 5), (NetAdministre, 9))

class TNetProtectionCoursAvant7_0_0 : public TNetXiAncienne<TNetProtectionCours, TypeNetProtectionCoursAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetProtectionCoursAvant7_0_0& AAncien, TypeProtectionCours& AX,
                          TRef<IErreur>& AErreur) override;
};
class TNetProtectionCoursAvant8_0_0 : public TNetXiAncienne<TNetProtectionCours, TypeNetProtectionCoursAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetProtectionCoursAvant8_0_0& AAncien, TypeProtectionCours& AX,
                          TRef<IErreur>& AErreur) override;
};
class TNetProtectionRessourceAvant7_0_0
    : public TNetXiAncienne<TNetProtectionRessource, TypeNetProtectionRessourceAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetProtectionRessourceAvant7_0_0& AAncien, TypeProtectionRessource& AX,
                          TRef<IErreur>& AErreur) override;
};
class TNetProtectionRessourceAvant8_0_0
    : public TNetXiAncienne<TNetProtectionRessource, TypeNetProtectionRessourceAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetProtectionRessourceAvant8_0_0& AAncien, TypeProtectionRessource& AX,
                          TRef<IErreur>& AErreur) override;
};
