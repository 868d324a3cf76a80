#include "model/services/ClientZV_StatutsProfesseur.h"

#include <cmath>

#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_StatutProfesseur.h"
#include "model/services/WrappersServicesZV.h"

namespace {

// The status table of the base given (the working copy when none); nil
// without either.
TXiStatutProfesseur* TableStatuts(TBaseXiZV*& ABase) {
  if (!ABase) ABase = BaseXiZV();
  return ABase ? ABase->XiStatutProfesseur() : nullptr;
}

}  // namespace

bool ParcourirStatutsProfesseur(const TypeProcedureParcoursObject& ARoutine, void* AParametre, TBaseXiZV* ABase) {
  TXiStatutProfesseur* t = TableStatuts(ABase);
  if (!t) return false;
  bool reponse = false;
  t->SauverCourant();
  // The next status is noted before the routine runs, so that the routine
  // may move the cursor (or walk the table itself) without losing the walk.
  for (bool trouve = t->AccederAuPremier(t->FIndexCreation); trouve && !reponse;) {
    const uint32_t statut = t->NumeroArticleCourant();
    t->Avancer(t->FIndexCreation);
    const uint32_t suivant = t->NumeroArticleCourant();
    t->AccederParNumero(statut);
    reponse = ARoutine(AParametre);
    trouve = t->AccederParNumero(suivant);
  }
  t->RestaurerCourant();
  return reponse;
}

uint32_t ChercherStatutProfesseurParCoefficient(double AValeur, TBaseXiZV* ABase) {
  TXiStatutProfesseur* t = TableStatuts(ABase);
  if (!t) return 0;
  double meilleurEcart = AValeur;
  uint32_t meilleur = 0;
  ParcourirStatutsProfesseur(
      [&](void*) {
        const uint32_t statut = t->NumeroArticleCourant();
        const double ecart = std::fabs(t->ValeurCoefficient(statut) * 10000.0 - AValeur);
        if (ecart < meilleurEcart) {
          meilleurEcart = ecart;
          meilleur = statut;
        }
        return meilleurEcart == 0;
      },
      nullptr, ABase);
  return meilleur;
}

bool ChercherStatutProfesseurDefaut(TBaseXiZV* ABase) {
  TXiStatutProfesseur* t = TableStatuts(ABase);
  if (!t) return false;
  t->ArticleCourant.Defaut = true;
  t->ChercherCourant(t->FIndexParDefaut);
  return t->Resultat() == 1;
}

bool ModifierDefautStatutProfesseurCourant(bool ADefaut, TBaseXiZV* ABase) {
  TXiStatutProfesseur* t = TableStatuts(ABase);
  return t && ServiceStatutProfesseurModifierDefaut(t->NumeroArticleCourant(), ADefaut, ABase);
}

bool DefinirStatutProfesseurDefaut(uint32_t AStatut, TBaseXiZV* ABase) {
  TXiStatutProfesseur* t = TableStatuts(ABase);
  if (!t || AStatut == 0) return false;
  t->SauverCourant();
  // The outcome of clearing the former default is not asked: the new one
  // is set whatever it was (the status itself when it was the default).
  if (ChercherStatutProfesseurDefaut(ABase)) ModifierDefautStatutProfesseurCourant(false, ABase);
  const bool succes = ServiceStatutProfesseurModifierDefaut(AStatut, true, ABase);
  t->RestaurerCourant();
  return succes;
}

bool DefinirStatutProfesseurDefautParCoefficient(double AValeur, TBaseXiZV* ABase) {
  return DefinirStatutProfesseurDefaut(ChercherStatutProfesseurParCoefficient(AValeur, ABase), ABase);
}
