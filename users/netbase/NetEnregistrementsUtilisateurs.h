// The stored forms of the user tables' articles (one article of each table
// as the net layer converts it), declared once each.
//
// The stored size of a record is the size of its packed layout in the
// product's files and streams, where a text or a byte array takes the 4
// bytes of its reference: 120, 115, 18 and 16 bytes. The assignment holds
// no managed value and is stored as its raw 16 bytes (four little-endian
// Cardinals in the order of the record).
#pragma once

#include "foundation/object/Enregistrement.h"
#include "users/tables/TablesUtilisateurs.h"

struct TypeNetProfilServeur {
  uint32_t Ident;
  Chaine Nom;
  Chaine PortTcpEcoute;
  Chaine BaseAssociee;
  Chaine PosteHote;
  TypeAdresseHote AdresseHote;
  bool ReserveA;  // not written when stored
  bool ReserveB;
  bool Iconifier;
  bool DemarrerEnService;
  std::array<uint32_t, 10> Reserve1;  // carried as read, zero in a new profile
  std::array<uint32_t, 10> Reserve2;
};
ZV_ENREGISTREMENT(TypeNetProfilServeur, (Ident, EstIdent()), (Nom), (PortTcpEcoute), (BaseAssociee), (PosteHote),
                  (AdresseHote), (ReserveA, EnMemoire()), (ReserveB, EnMemoire()), (Iconifier),
                  (DemarrerEnService), (Reserve1), (Reserve2))

struct TypeNetUtilisateur {
  uint32_t Ident;
  TypeGenreUtilisateur GenreUtilisateur;
  Chaine NomUtilisateur;
  TypeLoginCrypte LoginUtilisateur;
  TypeMotDePasseCrypte MotDePasse;
  bool MDPModifiable;
  bool AdminPotentiel;
  Chaine Email;
  Chaine IdentifiantLDAP;
};
ZV_ENREGISTREMENT(TypeNetUtilisateur, (Ident, EstIdent()), (GenreUtilisateur), (NomUtilisateur), (LoginUtilisateur),
                  (MotDePasse), (MDPModifiable), (AdminPotentiel), (Email), (IdentifiantLDAP))

struct TypeNetGroupeUtilisateurs {
  uint32_t Ident;
  Chaine Nom;
  TypeGenreAutorisation Autorisations;
  std::vector<uint8_t> Droits;
  bool DeconnexionAuto;
  uint32_t DelaiDeconnexion;
};
ZV_ENREGISTREMENT(TypeNetGroupeUtilisateurs, (Ident, EstIdent()), (Nom), (Autorisations), (Droits),
                  (DeconnexionAuto), (DelaiDeconnexion))

// Persistent idents, not article numbers.
struct TypeNetAffectationUtilisateur {
  uint32_t Ident;
  uint32_t IdentProfilServeur;
  uint32_t IdentUtilisateur;
  uint32_t IdentGroupeUtilisateurs;
};
ZV_ENREGISTREMENT_FIXE(TypeNetAffectationUtilisateur, 16, (Ident, 0, EstIdent()), (IdentProfilServeur, 4),
                       (IdentUtilisateur, 8), (IdentGroupeUtilisateurs, 12))

// The stored size of a record: each field's own size, a text or a dynamic
// array counting 4 bytes, no padding.
int32_t TailleNetArticleDe(PTypeInfo AEnregistrement);
