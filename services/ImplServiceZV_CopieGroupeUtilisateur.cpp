/*
 * Lets a group copy be deleted only when the base's queries on administres allow it.
 */
#include "services/ImplServiceZV_CopieGroupeUtilisateur.h"

#include "rules/requetes/Requetes_AdministreUtilisateur.h"

bool TServiceCopieGroupeUtilisateur::EstSupprimable(uint32_t ANumero) {
  return static_cast<const TRequetesAdministre*>(BaseXiZV()->RequetesAdministre())
      ->CopieGroupeUtilisateurEstSupprimable(ANumero);
}
