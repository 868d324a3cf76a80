/*
 * Gives the users layer its way to the manager's tables, the current server profile, the
 * simulation flag and the message display. The manager and the profile number are first read from
 * the current call identity, and only without one from the registered extension or the context.
 * Context and display sit in function-local statics, built on first use and replaceable at run
 * time.
 */
#include "users/gestion/GestionBaseUtilisateurs.h"

#include "foundation/object/DictionnaireExtensions.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

TRef<IGestionBaseUtilisateurs> GetGestionBaseUtilisateurs() {
  // During a call its manager is returned as it stands, even when null: there is no fallback to
  // the registered one.
  if (const TypeIdentiteAppel* appel = IdentiteAppelCourante()) return appel->GestionBaseUtilisateurs;
  try {
    // A lookup that raises a std::exception ends as null, so callers have a single case to test.
    return GetExtension<IGestionBaseUtilisateurs>();
  } catch (const std::exception&) {
    return nullptr;
  }
}

namespace {
TBaseXiUtilisateurs* BaseDuGestionnaire() {
  auto gestion = GetGestionBaseUtilisateurs();
  return gestion ? gestion->GetBaseXiUTI() : nullptr;
}

TAfficheurMessageUTI& Afficheur() {
  static TAfficheurMessageUTI afficheur;
  return afficheur;
}

TContexteUtilisateurs& Contexte() {
  static TContexteUtilisateurs contexte;
  return contexte;
}
}  // namespace

TXiUtilisateur* GetXiUtilisateur() {
  auto* b = BaseDuGestionnaire();
  return b ? b->FXiUtilisateur : nullptr;
}
TXiGroupeUtilisateurs* GetXiGroupeUtilisateurs() {
  auto* b = BaseDuGestionnaire();
  return b ? b->FXiGroupeUtilisateurs : nullptr;
}
TXiProfilServeur* GetXiProfilServeur() {
  auto* b = BaseDuGestionnaire();
  return b ? b->FXiProfilServeur : nullptr;
}
TXiAffectationUtilisateur* GetXiAffectationUtilisateur() {
  auto* b = BaseDuGestionnaire();
  return b ? b->FXiAffectationUtilisateur : nullptr;
}

void DefinirContexteUtilisateurs(TContexteUtilisateurs AContexte) { Contexte() = std::move(AContexte); }

uint32_t NumeroProfilServeurCourant() {
  if (const TypeIdentiteAppel* appel = IdentiteAppelCourante()) return appel->NumeroProfilServeur;
  return Contexte().NumeroProfilServeurCourant ? Contexte().NumeroProfilServeurCourant() : 0;
}

uint32_t GetIdentProfilServeurCourant() {
  const uint32_t n = NumeroProfilServeurCourant();
  auto* profils = GetXiProfilServeur();
  // Profile number 0 means no profile and is never looked up; a missing table gives 0 too.
  return n && profils ? profils->NumeroEnIdent(n) : 0;
}

bool BaseCouranteEnSimulation() {
  return Contexte().BaseCouranteEnSimulation && Contexte().BaseCouranteEnSimulation();
}

TAfficheurMessageUTI DefinirAfficheurMessageUTI(TAfficheurMessageUTI AAfficheur) {
  // Moved out before the new one is stored, so the caller can put it back later.
  TAfficheurMessageUTI ancien = std::move(Afficheur());
  Afficheur() = std::move(AAfficheur);
  return ancien;
}

void AfficherMessageUTI(const Chaine& AMessage, const Chaine& ATitre) {
  // Calling an empty std::function would raise, hence the test before the call.
  if (!AMessage.empty() && Afficheur()) Afficheur()(AMessage, ATitre);
}
