// Reading the older layout of a user database (files written before the
// current base file format): four tables in the order profiles, users,
// groups, assignments, each as its version (Cardinal), its record count
// (Integer) and its ident counter (Cardinal), then fixed-size raw records
// whose layout depends on the version, then an end marker.
//
// Each table's layouts are declared once, as a table of versions with the
// record size and the offset of every field; the readers take the fields
// from there. The record count is checked against the bytes that remain
// before anything is read.
//
// Failures raise `EExceptionLectureFichier` carrying the table's text: "Version ProfilServeur
// inconnue", "Version Utilisateurs inconnue", "Version groupe utilisateurs
// inconnue" for a version with no layout; "Un problème est survenu lors de
// la lecture des profils serveur !", "Un problème est survenu lors de la
// lecture des utilisateurs !", "Problème de lecture des groupes
// utilisateurs", "Problème de lecture de l'affectation utilisateur" for a
// bad end marker, a count that the remaining bytes cannot hold or (groups)
// an authorisation beyond the last one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/object/Resultat.h"
#include "users/base/BaseXiUtilisateurs.h"

// The bytes of the older layout, read from the front.
struct TLecteurAncienneBase {
  const uint8_t* Octets;
  size_t Taille;
  size_t Position = 0;

  size_t Reste() const { return Taille - Position; }
  // False, nothing consumed, when fewer than ATaille bytes remain.
  bool Lire(void* ADestination, size_t ATaille);
  // The next ATaille bytes (nullptr, nothing consumed, when they are not all there).
  const uint8_t* Prendre(size_t ATaille);
};

// The version of the profile table read decides how later tables of
// version 9 are read (as version 10 after profiles of version 5).
struct TEtatLectureAncienne {
  uint32_t VersionProfilServeur = 0;
};

void LireProfilsServeurAnciens(TLecteurAncienneBase& ALecteur, TXiProfilServeur& ATable, TEtatLectureAncienne& AEtat);
void LireUtilisateursAnciens(TLecteurAncienneBase& ALecteur, TXiUtilisateur& ATable, const TEtatLectureAncienne& AEtat);
void LireGroupesUtilisateursAnciens(TLecteurAncienneBase& ALecteur, TXiGroupeUtilisateurs& ATable,
                                    const TEtatLectureAncienne& AEtat);
void LireAffectationsAnciennes(TLecteurAncienneBase& ALecteur, TXiAffectationUtilisateur& ATable);
// The four tables in order.
void LireBaseUtilisateursAncienne(TLecteurAncienneBase& ALecteur, TBaseXiUtilisateurs& ABase);
