// A user base for the tests: the supervisor "DIZ", the guest "INV" and the
// administration group (pre-existing, numbers kept by their tables), and
// helpers that add users, groups, profiles and assignments.
#pragma once

#include "users/base/BaseXiUtilisateurs.h"
#include "users/connexion/GestionUtilisateurConnecte.h"
#include "users/gestion/GestionBaseUtilisateurs.h"
#include "users/gestion/TGestionBaseUtilisateurs.h"

namespace TestUtilisateurs {

struct TBaseUtilisateursTest {
  explicit TBaseUtilisateursTest(bool AArticlesInitiaux = true);
  ~TBaseUtilisateursTest();
  TBaseUtilisateursTest(const TBaseUtilisateursTest&) = delete;
  TBaseUtilisateursTest& operator=(const TBaseUtilisateursTest&) = delete;

  uint32_t AjouterUtilisateur(const Chaine& ALogin, const Chaine& AMotDePasse = Chaine(),
                              TypeGenreUtilisateur AGenre = GU_Standard, const Chaine& ANom = Chaine());
  uint32_t AjouterGroupe(const Chaine& ANom, TypeGenreAutorisation AAutorisations,
                         std::vector<uint8_t> ADroits = {});
  uint32_t AjouterProfil(const Chaine& ANom, const Chaine& APort);
  uint32_t Affecter(uint32_t AUtilisateur, uint32_t AGroupe, uint32_t AProfil);

  TBaseXiUtilisateurs* Base;
  TXiUtilisateur* Utilisateurs;
  TXiGroupeUtilisateurs* Groupes;
  TXiProfilServeur* Profils;
  TXiAffectationUtilisateur* Affectations;
};

// A manager over a test base: rights are stored in the group directly.
class TGestionBaseUtilisateursTest : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
  ZV_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)
 public:
  explicit TGestionBaseUtilisateursTest(TBaseXiUtilisateurs* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  TBaseXiUtilisateurs* GetBaseXiUTI() override { return FBase; }
  bool ModifierDroitsGroupe(uint32_t ANumeroGroupe, const std::vector<uint8_t>& ADroits) override;
  TNetBaseUtilisateurs* GetNetBaseUTI() override { return FNetBase; }
  // The streams are those of AGestion when one is given, else ignored.
  void EcrireDansStream(TStream* AStream, bool APartielle) override;
  void LireDepuisStream(TStream* AStream, bool APartielle) override;
  // The rest does nothing (answers false, nil).
  Chaine GetNomFichier() override { return {}; }
  void CreerBase() override {}
  void LibererBase() override {}
  void CreerBaseTemporaire(TBaseXiUtilisateurs*&, TNetBaseUtilisateurs*&) override {}
  void LibererBaseTemporaire(TBaseXiUtilisateurs*&, TNetBaseUtilisateurs*&) override {}
  bool ChargerDepuisFichier(bool) override { return false; }
  bool RemplacerDepuisFichier(const Chaine&) override { return false; }
  bool Enregistrer() override { return false; }
  void FusionnerAvec(IBinaryFormatter*) override {}
  TStream* GetFluxFichierControle() override { return nullptr; }
  TBaseXiUtilisateurs* FBase;
  TNetBaseUtilisateurs* FNetBase = nullptr;
  TGestionBaseUtilisateurs* FGestion = nullptr;
};

// The test base, its manager and a connected user registered for the
// process while the object lives; the context (current profile,
// simulation) is cleared at the end.
struct TUtilisateursEnregistres : TBaseUtilisateursTest {
  TUtilisateursEnregistres();
  ~TUtilisateursEnregistres();
  TRef<IGestionUtilisateurConnecte> Connecte;
  TGestionBaseUtilisateursTest* Gestion;  // held by the registration
};

}  // namespace TestUtilisateurs
