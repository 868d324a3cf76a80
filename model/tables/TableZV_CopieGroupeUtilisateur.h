// The user-group copies: the base's copies of the groups of the user
// database. A copy keeps the number the group has in the user database
// (`NoOriginal`, 0 when that database has no such group) and the group's
// name; the user copies point at the copy of their group, and the grants
// and reservation requests name a group through its copy. The service that
// keeps the copies in step with the user database finds a copy by the
// group's number, else by its name; hence the two lookups.
#pragma once

#include <cstdint>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"

struct TypeCopieGroupeUtilisateur {
  uint32_t Ident;
  uint32_t NoOriginal;
  ChaineCompacte Nom;
};
ZV_ENREGISTREMENT(TypeCopieGroupeUtilisateur, (Ident, EstIdent()), (NoOriginal), (Nom))

class TXiCopieGroupeUtilisateur_Base : public TXiTableZV<TypeCopieGroupeUtilisateur> {
 public:
  TXiCopieGroupeUtilisateur_Base() {
    FIndexParNom = CreerIndex(false, {u"Nom"}, 2);
    FIndexParOriginal = CreerIndex(false, {u"NoOriginal"}, 3);
  }
  TIndex* FIndexParNom;
  TIndex* FIndexParOriginal;
};

class TXiCopieGroupeUtilisateur : public TXiCopieGroupeUtilisateur_Base {
 public:
  // The first copy of index 3 with that group; 0 when none.
  uint32_t GetCopieGroupeUtilisateurDeNoOriginal(uint32_t ANoOriginal) {
    return NumeroDe(ParIndex(FIndexParOriginal), Cle(&TypeCopieGroupeUtilisateur::NoOriginal, ANoOriginal));
  }
  // 0 for the empty name (even when a copy has it); else the first copy of
  // index 2 with that name, letter case ignored.
  uint32_t GetCopieGroupeUtilisateurDeNom(const Chaine& ANom) {
    return ANom.empty() ? 0 : NumeroDe(ParIndex(FIndexParNom), Cle(&TypeCopieGroupeUtilisateur::Nom, ANom));
  }
};
