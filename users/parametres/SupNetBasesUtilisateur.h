// The product's net base that loads, applies and saves the per-user
// settings of the connected user with a base: display and sorting choices,
// extracted articles, unfolded programmes, list columns, visibility and
// print definitions.
//
// The settings themselves belong to the product's layers above this one;
// they give this base their settings object through a factory
// (`DefinirFabriqueParametresUtilisateur`). This base fixes the data's
// header, the choice of the layout by version and the order of the
// current layout's sections:
//   1. the header: 0x5055, 8, 0, 6, 7 (five Cardinals);
//   2.. the settings object's sections, in the order it declares them
//       (TSectionParametresUtilisateur); a section absent from data older
//       than the version it appeared in, or not read, takes its defaults;
//   last: the final section a higher layer registers (the print
//       definitions, `DefinirSectionFinaleParametresUtilisateur`), written
//       and read only with a settings object. Its defaults are set when a
//       main base's settings are made and again before its data is read.
// Data below 5.0.0 is not read: the user is told with the text of key
// "SupNetBaseUtilisateurVersionTropAncienne". Data from 5.0.0 to below
// 8.0.0 is handed to the settings object's reader of the older layout.
// Only the main base (rank 0) reads, writes and applies settings.
//
// The user-aware net base of the web service's chain (TNetBaseClientServeurZV
// <- TSupNetBaseUtilisateur <- TSupNetBaseServiceWeb, nettables/) keeps its
// settings in a `TInfosUtilisateurNetBase` through its per-user link
// (users/parametres/LienSupNetBaseUtilisateur.h).
//
// Thread contract: main thread.
#pragma once

#include <functional>
#include <memory>

#include "net/netbase/NetBase.h"
#include "users/parametres/SectionsParametresUtilisateur.h"

// The settings object of one base, made by the product's layers: the
// generic base of the product's per-user preferences
// (`TParametresUtilisateur`, which the rules register the factory of).
class TParametresUtilisateur_ {
 public:
  virtual ~TParametresUtilisateur_() = default;
  // The sections of the current layout after the header, in order.
  virtual std::vector<TSectionParametresUtilisateur> Sections() = 0;
  // Resets the per-user state of the working copy and every setting to its
  // default (a new settings object is being installed).
  virtual void Initialiser(bool ABasePrincipale) {}
  // The settings are loaded (ACreees: made from defaults, not read).
  virtual void ApresChargement(bool ABasePrincipale, bool ACreees) {}
  // The base is closing: the settings' globals go back to their defaults.
  virtual void Fermer(bool ABasePrincipale) {}
  // Reads the older layout (5.0.0 to below 8.0.0) from the raw stream;
  // AProgression receives 0 to 10.
  virtual void LireAncienneDisposition(TStream* AFlux, const TypeVersion& AVersion,
                                       const std::function<void(int)>& AProgression) {}
};

using TFabriqueParametresUtilisateur = std::function<std::unique_ptr<TParametresUtilisateur_>(TNetBase*)>;
// Replaces the process-wide factory (empty: a base has no settings
// object); answers the previous one.
TFabriqueParametresUtilisateur DefinirFabriqueParametresUtilisateur(TFabriqueParametresUtilisateur AFabrique);

// Replaces the process-wide section that ends the current layout, after
// every section of the settings object (an empty section: none); answers
// the previous one, so that the layer that registered it can put it back.
TSectionParametresUtilisateur DefinirSectionFinaleParametresUtilisateur(TSectionParametresUtilisateur ASection);
// The section registered, for the older layout's reader, which ends with
// it too (its Lire is given the older version).
const TSectionParametresUtilisateur& SectionFinaleParametresUtilisateur();

// The per-user settings of one net base, whatever the base's class: the
// settings object, whether they are loaded, and the reading and writing of
// their data as described above. The link given to the web service's base
// (`TLienSupNetBaseUtilisateur`) keeps its base's in one.
class TInfosUtilisateurNetBase {
 public:
  bool Chargee() const { return FChargee; }
  TParametresUtilisateur_* Parametres() const { return FParametres.get(); }
  // A new settings object over the base, at its defaults.
  void Initialiser(TNetBase* ABase);
  // The settings are loaded: the globals that depend on them refreshed.
  void ApresChargement(TNetBase* ABase);
  // The settings unloaded and dropped.
  void Fermer(TNetBase* ABase);
  // The settings data from AFormatter (whose stream is at its start).
  void Lire(TNetBase* ABase, IBinaryFormatter* AFormatter, const std::function<void(int)>& AProgression = {});
  void Ecrire(TNetBase* ABase, IBinaryFormatter* AFormatter);

 private:
  void LireDispositionCourante(IBinaryFormatter* AFormatter, const TypeVersion& AVersion);

  bool FChargee = false;
  bool FApresChargementSurCreation = true;
  std::unique_ptr<TParametresUtilisateur_> FParametres;
};
