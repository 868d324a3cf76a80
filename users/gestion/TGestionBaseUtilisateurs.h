// The user base of the process: the working copy of the user database and
// its net base, created together, loaded from the controller's stream,
// merged with a freshly received copy and written to a stream.
//
//   TGestionBaseUtilisateurs gestion(modeCli);
//   gestion.CreerBase();                       // empty, needs no connection
//   gestion.LireDepuisStream(flux, false);     // merges the received base
//
// A merge keeps the supervisor, the guest and the administration group at
// their numbers (they are found again, never created).
//
// Thread contract: main thread.
#pragma once

#include "users/netbase/NetBaseUtilisateurs.h"

class TGestionBaseUtilisateurs {
 public:
  explicit TGestionBaseUtilisateurs(TypeModeBaseUtilisateur AMode) : FMode(AMode) {}
  ~TGestionBaseUtilisateurs() { LibererBase(); }
  TGestionBaseUtilisateurs(const TGestionBaseUtilisateurs&) = delete;
  TGestionBaseUtilisateurs& operator=(const TGestionBaseUtilisateurs&) = delete;

  TBaseXiUtilisateurs* BaseXi() const { return FBaseXiUTI; }
  TNetBaseUtilisateurs* NetBase() const { return FNetBaseUTI; }
  // Creates the empty pair of rank 0 (no connection is used).
  void CreerBase();
  void LibererBase();
  // A second pair of rank 1, owned by the caller (net base freed first).
  void CreerBaseTemporaire(TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase) const;

  // The base (or, partial, the groups, users and assignments), the profiles'
  // memory data, then a reserved trailer of 27 Cardinals.
  void EcrireDansStream(TStream* AStream, bool APartielle);
  // Partial: read directly; otherwise merged. Then the memory data.
  void LireDepuisStream(TStream* AStream, bool APartielle);
  // Merges the base read from AFormatter into the working copy.
  void FusionnerAvec(IBinaryFormatter* AFormatter);

 private:
  TypeModeBaseUtilisateur FMode;
  TBaseXiUtilisateurs* FBaseXiUTI = nullptr;
  TNetBaseUtilisateurs* FNetBaseUTI = nullptr;
};

// The message for a user-database file that could not be locked: read only,
// in use, or (missing) not writable; the name without its folder.
Chaine MessageVerrouillageFichierUTI(const Chaine& ANomFichier);
// Raises EExceptionVerrouillageFichier with that message unless AVerrouille.
void GererResultatVerrouillageFichierUTI(const std::vector<Chaine>& AFichiers, bool AVerrouille);
