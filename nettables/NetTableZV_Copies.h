// The base's copies of the user database on the network: the user-group
// copies (row 3, datum "CopieGroupeUtilisateur", named in mixed case as the
// product's other programs write it) and the user copies (row 4, datum
// "COPIEUTILISATEUR"). Owners, recipients and grants name a user or a group
// only through these copies.
//
// Stored group copy (field by field): Ident (Cardinal), IdentOriginal
// (Cardinal: the group's ident in the user database), Nom (string).
// Stored user copy (field by field): Ident, IdentOriginal (the user's ident
// in the user database), Nom (string), IdentCopieGroupe (Cardinal: the
// ident of the copy of the user's group, 0 for none).
//
// `NoOriginal` is looked up in the user database as it stands: an ident it
// does not know (or no user database) reads as 0 and 0 is written back as
// ident 0, silently; the copy stays until the service that keeps the copies
// in step renames or reattaches it. A user copy's group copy that is gone
// reads as none, silently; writing one whose number names no group copy
// writes 0 and records the serialisation error.
//
// SQL tables "ZTV_CopieGroupeUtilisateur" (IDENT; NOM (80)) and
// "ZTV_COPIEUTILISATEUR" (IDENT; NOM (80); IDENTCOPIEGROUPEUTILISATEUR, NULL
// for none, without foreign key); `IdentOriginal`, an ident of the user
// database, is not described.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_CopieGroupeUtilisateur.h"
#include "model/tables/TableZV_CopieUtilisateur.h"
#include "nettables/NetXiZV.h"

struct TypeNetCopieGroupeUtilisateur {
  uint32_t Ident;
  uint32_t IdentOriginal;
  ChaineCompacte Nom;
};
ZV_ENREGISTREMENT(TypeNetCopieGroupeUtilisateur, (Ident, EstIdent()), (IdentOriginal), (Nom))

class TNetCopieGroupeUtilisateur : public TNetXiZVType<TypeCopieGroupeUtilisateur, TypeNetCopieGroupeUtilisateur> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  void DeserialiserArticle(const TypeNetCopieGroupeUtilisateur& ANet, TypeCopieGroupeUtilisateur& AX,
                           TRef<IErreur>& AErreur, T_NetCommande ACommande) override;
  void SerialiserArticle(const TypeCopieGroupeUtilisateur& AX, TypeNetCopieGroupeUtilisateur& ANet,
                         TRef<IErreur>& AErreur, uint32_t ANumero) override;
  ZV_STRUCTURE_NET_DECLAREE
};

struct TypeNetCopieUtilisateur {
  uint32_t Ident;
  uint32_t IdentOriginal;
  ChaineCompacte Nom;
  uint32_t IdentCopieGroupe;
};
ZV_ENREGISTREMENT(TypeNetCopieUtilisateur, (Ident, EstIdent()), (IdentOriginal), (Nom),
                  (IdentCopieGroupe, ReferenceSouple(u"TXiCopieGroupeUtilisateur", "NoCopieGroupe")))

class TNetCopieUtilisateur : public TNetXiZVType<TypeCopieUtilisateur, TypeNetCopieUtilisateur> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  void DeserialiserArticle(const TypeNetCopieUtilisateur& ANet, TypeCopieUtilisateur& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
  // The declared copy, the user's ident, then the group copy's stricter
  // rule on writing: a number that names no group copy is an error.
  void SerialiserArticle(const TypeCopieUtilisateur& AX, TypeNetCopieUtilisateur& ANet, TRef<IErreur>& AErreur,
                         uint32_t ANumero) override;
  ZV_STRUCTURE_NET_DECLAREE
};
