// The client's changes of the user database, sent to the controller's
// user services (users/services/ServicesBaseUtilisateurs.h) through the
// proxy list of the registered manager's working copy. The working copy
// changes when the controller's modification orders come back.
//
// Each answers true when the call went through and the service reported
// no error; false when there is no manager, no working copy, no such
// service, the call raised, or the service answered an error. Nothing is
// shown to the user.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "users/tables/TablesUtilisateurs.h"

class TBaseXiUtilisateurs;

bool CreerGroupeUtilisateurs(TypeGenreAutorisation AAutorisations, const Chaine& ANom,
                             const std::vector<uint8_t>& ADroits, uint32_t& ANumero);
bool RenommerGroupeUtilisateurs(uint32_t ANumero, const Chaine& ANom);
// Only for an existing group that is not GA_Admin, with an array of the
// group's length that differs from its rights; false otherwise (nothing
// sent).
bool ModifierDroitsGroupe(uint32_t ANumero, const std::vector<uint8_t>& ADroits);
// The same over the proxies of ABase.
bool ModifierDroitsGroupe(TBaseXiUtilisateurs* ABase, uint32_t ANumero, const std::vector<uint8_t>& ADroits);
// Only for an existing group that is not GA_Admin and a different value.
bool ModifierAutorisationsGroupe(uint32_t ANumero, TypeGenreAutorisation AAutorisations);
bool ModifierDeconnexionAutomatiqueGroupe(uint32_t ANumero, bool ADeconnexionAuto, uint32_t ADelai);
// With AAvecUtilisateurs, the users assigned to the group that may be
// deleted are deleted after it, one by one.
bool SupprimerGroupeUtilisateurs(uint32_t ANumero, bool AAvecUtilisateurs);

bool CreerAffectationUtilisateur(const TypeAffectationUtilisateur& AAffectation, uint32_t& ANumero);
// Creates the user's assignment on the profile, or changes its group;
// true at once (nothing sent) when it already has that group.
bool AffecterUtilisateurAuGroupePourLeProfil(uint32_t AUtilisateur, uint32_t AGroupe, uint32_t AProfil);
bool SupprimerAffectationUtilisateur(uint32_t ANumero);

bool CreerProfilServeur(const TypeProfilServeur& AProfil, uint32_t& ANumero);
bool SupprimerProfilServeur(uint32_t ANumero);
