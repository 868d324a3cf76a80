// The user-base manager, as the rest of the users layer reaches it: the
// application-wide object registered under IGestionBaseUtilisateurs, which
// holds the working copy of the user database.
//
// The manager itself is users/gestion/TGestionBaseUtilisateurs.h.
//
// The current server profile and whether the current product base runs in
// simulation belong to layers above this one: they register their answers
// here (`DefinirContexteUtilisateurs`). Until then there is no current
// profile and no simulation.
//
// Thread contract: main thread only.
#pragma once

#include <functional>

#include "foundation/object/TObjetInterfacable.h"
#include "users/base/BaseXiUtilisateurs.h"

class TNetBaseUtilisateurs;
class TStream;
struct IBinaryFormatter;

struct IGestionBaseUtilisateurs : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}");
  // The working copy, nullptr when none exists yet.
  virtual TBaseXiUtilisateurs* GetBaseXiUTI() = 0;
  // Stores a group's 32-byte rights; false when it could not.
  virtual bool ModifierDroitsGroupe(uint32_t ANumeroGroupe, const std::vector<uint8_t>& ADroits) = 0;
  // The net base of the working copy, nullptr when none exists yet.
  virtual TNetBaseUtilisateurs* GetNetBaseUTI() = 0;
  // The working copy written to / read from a stream (APartielle: only what
  // may be shown before a user has logged in).
  virtual void EcrireDansStream(TStream* AStream, bool APartielle) = 0;
  virtual void LireDepuisStream(TStream* AStream, bool APartielle) = 0;
  // The full name of the user-database file, empty when none.
  virtual Chaine GetNomFichier() = 0;
  // Creates the empty working copy and net base of rank 0 / frees them.
  virtual void CreerBase() = 0;
  virtual void LibererBase() = 0;
  // A second pair of rank 1, freed by LibererBaseTemporaire.
  virtual void CreerBaseTemporaire(TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase) = 0;
  virtual void LibererBaseTemporaire(TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase) = 0;
  // Loads the file (created when missing); false, with the reason shown,
  // when it cannot. With AEcrire, the result of Enregistrer.
  virtual bool ChargerDepuisFichier(bool AEcrire) = 0;
  // Makes the given file the user-database file; whether it was read.
  virtual bool RemplacerDepuisFichier(const Chaine& ANomFichier) = 0;
  // Saves the base to its file (nothing to do when it is not held for
  // writing); false when the writing failed.
  virtual bool Enregistrer() = 0;
  // Merges a received database into the working copy.
  virtual void FusionnerAvec(IBinaryFormatter* AFormatter) = 0;
  // The stream of the open control file, nullptr when none.
  virtual TStream* GetFluxFichierControle() = 0;
};

// The registered manager, nil when none.
TRef<IGestionBaseUtilisateurs> GetGestionBaseUtilisateurs();
// The tables of the manager's working copy; nullptr when there is no
// manager, no working copy, or the lookup fails.
TXiUtilisateur* GetXiUtilisateur();
TXiGroupeUtilisateurs* GetXiGroupeUtilisateurs();
TXiProfilServeur* GetXiProfilServeur();
TXiAffectationUtilisateur* GetXiAffectationUtilisateur();

// How the users layer shows a message to the user (a message box where
// there is a screen, with its title when one is given); by default nothing
// is shown. Answers the previous one.
using TAfficheurMessageUTI = std::function<void(const Chaine& AMessage, const Chaine& ATitre)>;
TAfficheurMessageUTI DefinirAfficheurMessageUTI(TAfficheurMessageUTI AAfficheur);
// Shows a non-empty message through it.
void AfficherMessageUTI(const Chaine& AMessage, const Chaine& ATitre = {});

// What the layers above tell the users layer.
struct TContexteUtilisateurs {
  // The article number of the current server profile, 0 when none.
  std::function<uint32_t()> NumeroProfilServeurCourant;
  // Whether the current product base runs in simulation.
  std::function<bool()> BaseCouranteEnSimulation;
};
// Replaces the context (an empty function answers 0 / false).
void DefinirContexteUtilisateurs(TContexteUtilisateurs AContexte);
uint32_t NumeroProfilServeurCourant();
// The ident of the current server profile, 0 when none.
uint32_t GetIdentProfilServeurCourant();
bool BaseCouranteEnSimulation();
