/*
 * Sends changes of the user database to the services reached through the working copy's proxies;
 * nothing here writes to the local tables. A public function takes the registered base, in some
 * cases checks the request against its tables, then hands a lambda to Appeler through the wrapper
 * of the service concerned. Appeler reduces a missing base, a missing service, an error answer and
 * an exception to false, so callers learn that a change failed but not why.
 */
#include "users/gestion/ServicesClientBaseUtilisateurs.h"

#include <algorithm>

#include "users/gestion/GestionBaseUtilisateurs.h"
#include "users/services/ServicesBaseUtilisateurs.h"

namespace {

// Fetched anew for each operation, so a base replaced in the meantime is not used by mistake.
TBaseXiUtilisateurs* BaseEnregistree() {
  auto gestion = GetGestionBaseUtilisateurs();
  return gestion ? gestion->GetBaseXiUTI() : nullptr;
}

// One call of service I over ABase's proxies: AAppel (service) gives
// the service's answer.
template <class I, class F>
bool Appeler(TBaseXiUtilisateurs* ABase, TRef<I> (*AAcces)(TListeProxiesServicesInvocables*), F&& AAppel) {
  // The block also covers getting the service, so a failure there ends as false like one in the
  // call itself.
  try {
    if (!ABase) return false;
    TRef<I> service = AAcces(ABase->ListeProxies());
    if (!service) return false;
    return !EstUneErreur(AAppel(*service));
  } catch (...) {
    // Any failure of the call counts as not done.
    return false;
  }
}

template <class F>
bool AppelerGroupes(TBaseXiUtilisateurs* ABase, F&& AAppel) {
  // Each wrapper ties a service type to its own accessor, so the public functions cannot pair them
  // wrongly.
  return Appeler<IServiceGroupeUtilisateurs>(ABase, &AccederServiceGroupeUtilisateurs, std::forward<F>(AAppel));
}
template <class F>
bool AppelerUtilisateurs(TBaseXiUtilisateurs* ABase, F&& AAppel) {
  return Appeler<IServiceUtilisateur>(ABase, &AccederServiceUtilisateur, std::forward<F>(AAppel));
}
template <class F>
bool AppelerAffectations(TBaseXiUtilisateurs* ABase, F&& AAppel) {
  return Appeler<IServiceAffectationUtilisateur>(ABase, &AccederServiceAffectationUtilisateur,
                                                 std::forward<F>(AAppel));
}
template <class F>
bool AppelerProfils(TBaseXiUtilisateurs* ABase, F&& AAppel) {
  return Appeler<IServiceProfilServeur>(ABase, &AccederServiceProfilServeur, std::forward<F>(AAppel));
}

// The group when it exists and is not of GA_Admin.
bool GroupeModifiable(TBaseXiUtilisateurs* ABase, uint32_t ANumero, TypeGroupeUtilisateurs& AGroupe) {
  // The order matters: AGroupe is read only once TryGet has filled it. Callers go on to compare
  // the request with that same copy.
  return ABase && ABase->FXiGroupeUtilisateurs->TryGet(ANumero, AGroupe) && AGroupe.Autorisations != GA_Admin;
}

}  // namespace

bool CreerGroupeUtilisateurs(TypeGenreAutorisation AAutorisations, const Chaine& ANom,
                             const std::vector<uint8_t>& ADroits, uint32_t& ANumero) {
  // ANumero is captured by reference for the service to fill; when the call is not reached, it
  // keeps the caller's value.
  return AppelerGroupes(BaseEnregistree(), [&](IServiceGroupeUtilisateurs& s) {
    return s.CreerGroupe(AAutorisations, ANom, ADroits, ANumero);
  });
}

bool RenommerGroupeUtilisateurs(uint32_t ANumero, const Chaine& ANom) {
  return AppelerGroupes(BaseEnregistree(),
                        [&](IServiceGroupeUtilisateurs& s) { return s.RenommerGroupe(ANumero, ANom); });
}

bool ModifierDroitsGroupe(TBaseXiUtilisateurs* ABase, uint32_t ANumero, const std::vector<uint8_t>& ADroits) {
  TypeGroupeUtilisateurs g;
  // GroupeModifiable has to run first, since it fills g. Rights of another length than the group's
  // are refused: for a 32-byte group, 31 bytes give false. Rights equal to the present ones also
  // give false, without a call, so false does not always mean a failure.
  if (!GroupeModifiable(ABase, ANumero, g) || ADroits.size() != g.Droits.size() || ADroits == g.Droits) return false;
  return AppelerGroupes(ABase,
                        [&](IServiceGroupeUtilisateurs& s) { return s.ModifierDroits(ANumero, ADroits); });
}

bool ModifierDroitsGroupe(uint32_t ANumero, const std::vector<uint8_t>& ADroits) {
  return ModifierDroitsGroupe(BaseEnregistree(), ANumero, ADroits);
}

bool ModifierAutorisationsGroupe(uint32_t ANumero, TypeGenreAutorisation AAutorisations) {
  TBaseXiUtilisateurs* base = BaseEnregistree();
  TypeGroupeUtilisateurs g;
  // Asking for the level the group already has gives false without a call, as with unchanged
  // rights.
  if (!GroupeModifiable(base, ANumero, g) || g.Autorisations == AAutorisations) return false;
  return AppelerGroupes(base, [&](IServiceGroupeUtilisateurs& s) {
    return s.ModifierAutorisations(ANumero, AAutorisations);
  });
}

bool ModifierDeconnexionAutomatiqueGroupe(uint32_t ANumero, bool ADeconnexionAuto, uint32_t ADelai) {
  // No comparison with the local group comes first: sending the present values again is still a
  // call, and the service decides.
  return AppelerGroupes(BaseEnregistree(), [&](IServiceGroupeUtilisateurs& s) {
    return s.ModifierDeconnexionAutomatique(ANumero, ADeconnexionAuto, ADelai);
  });
}

bool SupprimerGroupeUtilisateurs(uint32_t ANumero, bool AAvecUtilisateurs) {
  TBaseXiUtilisateurs* base = BaseEnregistree();
  // Collected before the group is deleted, because the users are found through its assignments.
  // Without AAvecUtilisateurs the list stays empty and only the group is deleted.
  std::vector<uint32_t> utilisateurs;
  if (AAvecUtilisateurs && base) {
    for (uint32_t a : base->FXiAffectationUtilisateur->NumerosArticlesDeGroupeUtilisateurNumero(ANumero)) {
      TypeAffectationUtilisateur affectation;
      if (!base->FXiAffectationUtilisateur->TryGet(a, affectation)) continue;
      const uint32_t u = affectation.NumeroUtilisateur;
      // A user may be in the group under several profiles but must be deleted once: assignments of
      // users 7, 9 and 7 give 7 and 9. Users that are not EstSupprimable are left out.
      if (std::find(utilisateurs.begin(), utilisateurs.end(), u) == utilisateurs.end() &&
          base->FXiUtilisateur->EstSupprimable(u))
        utilisateurs.push_back(u);
    }
  }
  bool ok = AppelerGroupes(base, [&](IServiceGroupeUtilisateurs& s) { return s.SupprimerGroupe(ANumero); });
  // The call stands before "&& ok" so that it is made even after an earlier failure. With two
  // users, if the first deletion fails, the second is still requested and the result is false.
  for (uint32_t u : utilisateurs)
    ok = AppelerUtilisateurs(base, [&](IServiceUtilisateur& s) { return s.SupprimerUtilisateur(u); }) &&
         ok;
  return ok;
}

bool CreerAffectationUtilisateur(const TypeAffectationUtilisateur& AAffectation, uint32_t& ANumero) {
  return AppelerAffectations(BaseEnregistree(), [&](IServiceAffectationUtilisateur& s) {
    // Only the three numbers are sent; the new assignment's own number comes back in ANumero.
    return s.CreerAffectation(AAffectation.NumeroProfilServeur, AAffectation.NumeroUtilisateur,
                              AAffectation.NumeroGroupeUtilisateurs, ANumero);
  });
}

bool AffecterUtilisateurAuGroupePourLeProfil(uint32_t AUtilisateur, uint32_t AGroupe, uint32_t AProfil) {
  TBaseXiUtilisateurs* base = BaseEnregistree();
  // Tested here because the table is read before Appeler could make its own test.
  if (!base) return false;
  TypeAffectationUtilisateur affectation{};
  const uint32_t numero =
      base->FXiAffectationUtilisateur->TrouverAffectationDeLUtilisateurPourLeProfil(AUtilisateur, AProfil, affectation);
  // 0 means the user has no assignment for this profile yet, so one is created; its number is not
  // passed on to the caller.
  if (numero == 0) {
    TypeAffectationUtilisateur nouvelle{};
    nouvelle.NumeroProfilServeur = AProfil;
    nouvelle.NumeroUtilisateur = AUtilisateur;
    nouvelle.NumeroGroupeUtilisateurs = AGroupe;
    uint32_t cree = 0;
    return CreerAffectationUtilisateur(nouvelle, cree);
  }
  // Already in place counts as success, without a call. With user 7 in group 3 for profile 2,
  // asking for group 3 stops here, while asking for group 4 changes the existing assignment
  // instead of adding a second one.
  if (affectation.NumeroGroupeUtilisateurs == AGroupe) return true;
  return AppelerAffectations(base, [&](IServiceAffectationUtilisateur& s) {
    return s.ModifierGroupeAffectation(numero, AGroupe);
  });
}

bool SupprimerAffectationUtilisateur(uint32_t ANumero) {
  return AppelerAffectations(BaseEnregistree(), [&](IServiceAffectationUtilisateur& s) {
    return s.SupprimerAffectation(ANumero);
  });
}

bool CreerProfilServeur(const TypeProfilServeur& AProfil, uint32_t& ANumero) {
  return AppelerProfils(BaseEnregistree(), [&](IServiceProfilServeur& s) {
    // Only the name and the TCP listening port are sent; whatever else is set in AProfil does not
    // reach the service.
    return s.CreerProfil(AProfil.Nom, AProfil.PortTcpEcoute, ANumero);
  });
}

bool SupprimerProfilServeur(uint32_t ANumero) {
  // The profile is not looked up locally first: an unknown number is for the service to answer.
  return AppelerProfils(BaseEnregistree(),
                        [&](IServiceProfilServeur& s) { return s.SupprimerProfil(ANumero); });
}
