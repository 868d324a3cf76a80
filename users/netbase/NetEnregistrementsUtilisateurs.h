// The forms of the user tables' records, each declared once from its
// record (foundation/object/FormeEnregistrement.h): the stored article of
// each table (TypeNet...: one article as the net layer converts it, in the
// product's ".profils" files) and the values a modification order carries
// (TypeOrdre...; a group travels as its stored form), and the run-time state
// of a server profile that follows the base in a stream.
//
// The stored size of a form is that of its packed layout in the product's
// files and streams, where a text or a byte array takes the 4 bytes of its
// reference: 120, 115, 18 and 16 bytes. The assignment holds no managed
// value and is stored as its raw 16 bytes (four little-endian Cardinals in
// the order of the form). A scrambled login or password is held as its
// hexadecimal text; a reference by article number as the article's ident.
#pragma once

#include <array>

#include "foundation/object/FormeEnregistrement.h"
#include "users/tables/TablesUtilisateurs.h"

// A scrambled value held in a form as its hexadecimal text (never decoded).
template <class TCrypte, Chaine (*VersHexa)(const TCrypte&), void (*DepuisHexa)(TCrypte&, const Chaine&)>
struct TTraductionHexa {
  static void VersForme(const TCrypte& ARecord, Chaine& AForme) { AForme = VersHexa(ARecord); }
  static void DepuisForme(const Chaine& AForme, TCrypte& ARecord) { DepuisHexa(ARecord, AForme); }
};
template <>
struct TTraductionChamp<TypeLoginCrypte, Chaine>
    : TTraductionHexa<TypeLoginCrypte, &ConvertirLoginCrypteEnHexa, &ConvertirHexaEnLoginCrypte> {};
template <>
struct TTraductionChamp<TypeMotDePasseCrypte, Chaine>
    : TTraductionHexa<TypeMotDePasseCrypte, &ConvertirMotDePasseCrypteEnHexa, &ConvertirHexaEnMotDePasseCrypte> {};

// The stored host address is its IPv4 address alone, as an Integer (the
// family and the port read as 0).
template <>
struct TTraductionChamp<TypeAdresseHote, int32_t> {
  static void VersForme(const TypeAdresseHote& ARecord, int32_t& AForme) {
    AForme = static_cast<int32_t>(ARecord.Adresse);
  }
  static void DepuisForme(int32_t AForme, TypeAdresseHote& ARecord) {
    ARecord = TypeAdresseHote{};
    ARecord.Adresse = static_cast<uint32_t>(AForme);
  }
};

// --- Stored articles ---

ZV_FORME(TypeNetProfilServeur, TypeProfilServeur, (Charge, EnService, HeureActivation, Synchronise), (Ident), (Nom),
         (PortTcpEcoute), (BaseAssociee), (PosteHote), (AdresseHote, int32_t, Traduit()),
         (ReserveA, bool, HorsEnregistrement() | EnMemoire()), (ReserveB, bool, HorsEnregistrement() | EnMemoire()),
         (Reserve1), (Reserve2), (Iconifier), (DemarrerEnService))

ZV_FORME(TypeNetUtilisateur, TypeUtilisateur, (Synchronise), (Ident), (GenreUtilisateur), (NomUtilisateur),
         (LoginUtilisateur, Chaine, Traduit()), (MotDePasse, Chaine, Traduit()), (MDPModifiable), (AdminPotentiel),
         (Email), (IdentifiantLDAP))

ZV_FORME(TypeNetGroupeUtilisateurs, TypeGroupeUtilisateurs, (Synchronise), (Ident), (Nom), (Autorisations), (Droits),
         (DeconnexionAuto), (DelaiDeconnexion))

ZV_FORME(TypeNetAffectationUtilisateur, TypeAffectationUtilisateur, (Synchronise), (Ident), (NumeroProfilServeur),
         (NumeroUtilisateur), (NumeroGroupeUtilisateurs))

// --- Modification orders ---

// The host address in an order: its IPv4 address as an Integer, then its
// port (the family is not carried).
struct TypeAdresseOrdre {
  int32_t Adresse;
  uint16_t Port;
};
ZV_ENREGISTREMENT(TypeAdresseOrdre, (Adresse), (Port))
template <>
struct TTraductionChamp<TypeAdresseHote, TypeAdresseOrdre> {
  static void VersForme(const TypeAdresseHote& ARecord, TypeAdresseOrdre& AForme) {
    AForme = TypeAdresseOrdre{static_cast<int32_t>(ARecord.Adresse), ARecord.Port};
  }
  static void DepuisForme(const TypeAdresseOrdre& AForme, TypeAdresseHote& ARecord) {
    ARecord.Adresse = static_cast<uint32_t>(AForme.Adresse);
    ARecord.Port = AForme.Port;
  }
};

// The reserved block travels as 67 Cardinals: the record keeps the first
// twenty (Reserve1, Reserve2), the others travel as 0 and are dropped.
using TypeReservesOrdreProfil = std::array<uint32_t, 47>;

ZV_FORME(TypeOrdreProfilServeur, TypeProfilServeur, (Synchronise), (Ident), (Nom), (PortTcpEcoute), (BaseAssociee),
         (PosteHote), (AdresseHote, TypeAdresseOrdre, Traduit()), (Charge), (EnService),
         (ReserveA, bool, HorsEnregistrement()), (ReserveB, bool, HorsEnregistrement()), (Iconifier),
         (DemarrerEnService), (Reserve1), (Reserve2), (Reserve3, TypeReservesOrdreProfil, HorsEnregistrement()),
         (HeureActivation))

ZV_FORME(TypeOrdreUtilisateur, TypeUtilisateur, (Synchronise), (Ident), (NomUtilisateur),
         (LoginUtilisateur, Chaine, Traduit()), (MotDePasse, Chaine, Traduit()), (MDPModifiable), (AdminPotentiel),
         (GenreUtilisateur), (Email), (IdentifiantLDAP))

ZV_FORME(TypeOrdreAffectationUtilisateur, TypeAffectationUtilisateur, (Synchronise), (Ident), (NumeroProfilServeur),
         (NumeroGroupeUtilisateurs), (NumeroUtilisateur))

// --- The run-time state of a server profile (after the base in a stream) ---

ZV_FORME(TypeMemoireProfilServeur, TypeProfilServeur,
         (Nom, PortTcpEcoute, BaseAssociee, PosteHote, AdresseHote, Iconifier, DemarrerEnService, Reserve1, Reserve2,
          Synchronise),
         (Ident), (Charge), (EnService), (ReserveA, bool, HorsEnregistrement()), (ReserveB, bool, HorsEnregistrement()),
         (Reserve3, TypeReservesOrdreProfil, HorsEnregistrement()), (HeureActivation))

static_assert(TaillePackeeForme<TypeNetProfilServeur>() == 120 && TaillePackeeForme<TypeNetUtilisateur>() == 115 &&
                  TaillePackeeForme<TypeNetGroupeUtilisateurs>() == 18 &&
                  TaillePackeeForme<TypeNetAffectationUtilisateur>() == 16,
              "the stored sizes of the user tables' articles are the product's");
