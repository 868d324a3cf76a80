// A user base for the tests: the supervisor "DIZ", the guest "INV" and the
// administration group (pre-existing, numbers kept by their tables), and
// helpers that add users, groups, profiles and assignments.
#pragma once

#include "users/base/BaseXiUtilisateurs.h"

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

}  // namespace TestUtilisateurs
