// The user base of the process: the working copy of the user database and
// its net base, created together by an instanciator, loaded from a file or
// from the controller's stream, merged with a freshly received copy,
// written to a stream and saved. Registered under IGestionBaseUtilisateurs
// (`EnregistrerGestionBaseUtilisateurs`).
//
//   auto* gestion = Creer<TGestionBaseUtilisateurs>(
//       TRef<TInstanciateurBaseUTI>(Creer<TInstanciateurBaseUTIZVClient>(modeCli)), Chaine());
//   gestion->CreerBase();                      // empty, needs no connection
//   gestion->LireDepuisStream(flux, false);    // merges the received base
//
// A merge keeps the supervisor, the guest and the administration group at
// their numbers (they are found again, never created).
//
// Files: a save writes the whole new file beside the old one, syncs it and
// then renames it over the old one, so the file on disk is always either
// the old or the new complete version; the base then holds the new file
// under the same locks. Replacing from another file reads that file into
// a separate base first: a file that cannot be read leaves the working
// copy and the held file as they were.
//
// Thread contract: main thread.
#pragma once

#include "users/gestion/GestionBaseUtilisateurs.h"
#include "users/gestion/InstanciateurBaseUTI.h"

class TGestionBaseUtilisateurs : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
  ZV_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)
 public:
  // ANomFichier, when given, is made absolute against the program's folder.
  TGestionBaseUtilisateurs(const TRef<TInstanciateurBaseUTI>& AInstanciateur, const Chaine& ANomFichier);
  // Over the product's client instanciator in that mode, without a file.
  explicit TGestionBaseUtilisateurs(TypeModeBaseUtilisateur AMode);
  ~TGestionBaseUtilisateurs() override;

  TBaseXiUtilisateurs* BaseXi() const { return FBaseXiUTI; }
  TNetBaseUtilisateurs* NetBase() const { return FNetBaseUTI; }
  const TRef<TInstanciateurBaseUTI>& Instanciateur() const { return FInstanciateur; }

  // --- IGestionBaseUtilisateurs ---
  TBaseXiUtilisateurs* GetBaseXiUTI() override { return FBaseXiUTI; }
  TNetBaseUtilisateurs* GetNetBaseUTI() override { return FNetBaseUTI; }
  Chaine GetNomFichier() override { return FNomFichier; }
  void CreerBase() override;
  void LibererBase() override;
  void CreerBaseTemporaire(TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase) override;
  void LibererBaseTemporaire(TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase) override;
  bool ChargerDepuisFichier(bool AEcrire) override;
  // Through a sized binary formatter in UTF-8 (every value preceded by its
  // size): the base (partial: only the server profiles), the profiles'
  // memory data, then a reserved trailer of 27 Cardinals.
  void EcrireDansStream(TStream* AStream, bool APartielle) override;
  void LireDepuisStream(TStream* AStream, bool APartielle) override;
  bool RemplacerDepuisFichier(const Chaine& ANomFichier) override;
  bool Enregistrer() override;
  void FusionnerAvec(IBinaryFormatter* AFormatter) override;
  TStream* GetFluxFichierControle() override;
  // Through the controller's group service (the checks of
  // ModifierDroitsGroupe, users/gestion/ClientBaseUtilisateurs.h).
  bool ModifierDroitsGroupe(uint32_t ANumeroGroupe, const std::vector<uint8_t>& ADroits) override;

 private:
  TRef<TInstanciateurBaseUTI> FInstanciateur;
  Chaine FNomFichier;
  TBaseXiUtilisateurs* FBaseXiUTI = nullptr;
  TNetBaseUtilisateurs* FNetBaseUTI = nullptr;
};

// Registers the manager under IGestionBaseUtilisateurs; removed with
// TSingletonDictionnaireExtensions::SupprimerExtension.
void EnregistrerGestionBaseUtilisateurs(TGestionBaseUtilisateurs* AGestion);

// The message for a user-database file that could not be locked: read only,
// in use, or (missing) not writable; the name without its folder.
Chaine MessageVerrouillageFichierUTI(const Chaine& ANomFichier);
// Raises EExceptionVerrouillageFichier with that message unless AVerrouille.
void GererResultatVerrouillageFichierUTI(const std::vector<Chaine>& AFichiers, bool AVerrouille);
