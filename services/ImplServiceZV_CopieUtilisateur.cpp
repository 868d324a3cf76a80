/*
 * Decides whether a user copy may go and clears what refers to it. The inherited Supprimer calls
 * EstSupprimable, then AvantSuppression, then destroys the article, all in one transaction.
 */
#include "services/ImplServiceZV_CopieUtilisateur.h"

#include "model/services/ServiceZV_Cours.h"
#include "model/services/ServiceZV_DemandeReservation.h"
#include "model/services/ServiceZV_Ressource.h"
#include "rules/requetes/Requetes_AdministreUtilisateur.h"

bool TServiceCopieUtilisateur::EstSupprimable(uint32_t ANumero) {
  return static_cast<const TRequetesAdministre*>(BaseXiZV()->RequetesAdministre())
      ->CopieUtilisateurEstSupprimable(ANumero);
}

void TServiceCopieUtilisateur::AvantSuppression(uint32_t ANumero) {
  // The genre goes with the number: a group copy that has the same number as this user keeps its
  // own protections and entries.
  const TypeAdministre administre{TypeGenreAdministre::User, ANumero};
  for (uint32_t p : BaseXiZV()->XiProtectionCours()->NumerosArticlesDeAdministre(administre))
    AccederServiceCours(ListeProxies())->SupprimerProtectionNumero(p);
  for (uint32_t p : BaseXiZV()->XiProtectionRessource()->NumerosArticlesDeAdministre(administre))
    AccederServiceRessource(ListeProxies())->SupprimerProtectionNumero(p);
  for (uint32_t d : BaseXiZV()->XiDemandeReservationDestinataire()->NumerosArticlesDeDestinataire(administre))
    AccederServiceDemandeReservation(ListeProxies())->SupprimerDemandeReservationDestinataire(d);
}
