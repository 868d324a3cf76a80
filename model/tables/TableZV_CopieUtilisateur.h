// The user-copy table: the copies, inside the base, of the users of the
// user database (the owners of records). A copy keeps the user's number in
// the user database (`NoOriginal`, 0 when the user is gone), the user's name
// and the copy of the user's group.
#pragma once

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

struct TypeCopieUtilisateur {
  uint32_t Ident;
  uint32_t NoOriginal;
  ChaineCompacte Nom;
  uint32_t NoCopieGroupe;
};
ZV_ENREGISTREMENT(TypeCopieUtilisateur, (Ident, EstIdent()), (NoOriginal), (Nom), (NoCopieGroupe))

class TXiCopieUtilisateur_Base : public TXiTableZV<TypeCopieUtilisateur> {
 public:
  TXiCopieUtilisateur_Base() {
    FIndexParNom = CreerIndex(false, {u"Nom"}, 2);
    FIndexParOriginal = CreerIndex(false, {u"NoOriginal"}, 3);
    FIndexParNoCopieGroupe = CreerIndex(false, {u"NoCopieGroupe"}, 4);
  }
  // 0 for 0; else the first copy of index 3 with that user.
  uint32_t GetCopieUtilisateurDeNoOriginal(uint32_t ANoOriginal) {
    return ANoOriginal ? NumeroDe(ParIndex(FIndexParOriginal), Cle(&TypeCopieUtilisateur::NoOriginal, ANoOriginal))
                       : 0;
  }
  // 0 for the empty name; else the first copy of index 2 with that name.
  uint32_t GetCopieUtilisateurDeNom(const Chaine& ANom) {
    return ANom.empty() ? 0 : NumeroDe(ParIndex(FIndexParNom), Cle(&TypeCopieUtilisateur::Nom, ANom));
  }
  // The copies of a group copy, in the order of index 4.
  std::vector<uint32_t> NumerosArticlesDeNoCopieGroupe(uint32_t ANoCopieGroupe) {
    return NumerosDe(ParIndex(FIndexParNoCopieGroupe, 1), Cle(&TypeCopieUtilisateur::NoCopieGroupe, ANoCopieGroupe));
  }
  TIndex* FIndexParNom;
  TIndex* FIndexParOriginal;
  TIndex* FIndexParNoCopieGroupe;
};

class TXiCopieUtilisateur : public TXiCopieUtilisateur_Base {
 public:
  explicit TXiCopieUtilisateur(TRef<IGestionUtilisateurConnecte> AInfosUtilisateurConnecte)
      : FInfosUtilisateurConnecte(std::move(AInfosUtilisateurConnecte)) {}
  // The copy of the connected user (0 without connected user).
  uint32_t GetCopieUtilisateurDUtilisateurConnecte() {
    return FInfosUtilisateurConnecte ? GetCopieUtilisateurDeNoOriginal(FInfosUtilisateurConnecte->GetNumero()) : 0;
  }
  TRef<IGestionUtilisateurConnecte> FInfosUtilisateurConnecte;
};
