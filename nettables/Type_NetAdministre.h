// An administered person (a user or a user group, through its copy in the
// base) in its stored form, and its translations both ways.
//
// `TypeNetAdministre` is 5 packed bytes: 0 the genre (0 a user-group copy,
// 1 a user copy), 1 the copy's ident (Cardinal). The genre is kept as the
// byte read, so that a stored value other than 0 or 1 reaches the
// translation, which reports it, instead of dropping the whole article.
//
// `AdministreEnNetAdministre`: the 5 bytes cleared, then the genre and the
// ident of the copy; a copy number of 0 or one that names no copy gives
// ident 0 and the error "Numero d'administré invalide !"; a genre other
// than `Grp` or `User` gives the error "Valeur hors bornes
// TypeGenreAdministre (%d)" (its ordinal).
// `NetAdministreEnAdministre`: the pair cleared, then the genre and the
// number of the copy of that ident (0, without error, when none); another
// genre leaves the pair empty and gives the "hors bornes" error.
// An error is set in AErreur (created when nil, else added to it).
//
// Thread contract: as the base's.
#pragma once

#include <cstdint>

#include "data/netbase/NetDonnee.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV_CopieGroupeUtilisateur.h"
#include "model/tables/TableZV_CopieUtilisateur.h"
#include "model/types/Type_Administre.h"

#pragma pack(push, 1)
struct TypeNetAdministre {
  uint8_t Genre;
  uint32_t IdentAdministre;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetAdministre, 5, (Genre, 0), (IdentAdministre, 1))

void AdministreEnNetAdministre(TXiCopieGroupeUtilisateur* ACopiesGroupe, TXiCopieUtilisateur* ACopies,
                               const TypeAdministre& AAdministre, TypeNetAdministre& ANetAdministre,
                               TRef<IErreur>& AErreur);
void NetAdministreEnAdministre(TXiCopieGroupeUtilisateur* ACopiesGroupe, TXiCopieUtilisateur* ACopies,
                               const TypeNetAdministre& ANetAdministre, TypeAdministre& AAdministre,
                               TRef<IErreur>& AErreur);
