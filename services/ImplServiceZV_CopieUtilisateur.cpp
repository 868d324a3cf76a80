#include "services/ImplServiceZV_CopieUtilisateur.h"

#include "model/services/ServiceZV_Cours.h"
#include "model/services/ServiceZV_DemandeReservation.h"
#include "model/services/ServiceZV_Ressource.h"
#include "rules/requetes/Requetes_AdministreUtilisateur.h"

void TServiceCopieUtilisateur::DefinirProxies() {
  TXiCopieUtilisateur* t = Table();
  DeclarerProxyService<IServiceCopieUtilisateur>({
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"ModifierNom", u"ANumeroCopieUtilisateur", t),
      Numeros(u"Supprimer", u"ANumeroCopieUtilisateur", t),
  });
}

TRef<IResultat> TServiceCopieUtilisateur::Creer(uint32_t AOriginal, const Chaine& ANom, uint32_t& ANumeroCree) {
  return TOperations::Creer(this, Table(), AOriginal, ANom, ANumeroCree,
                            [this](const TypeCopieUtilisateur& r) { VerifierClesEtrangeres(r); });
}

TRef<IResultat> TServiceCopieUtilisateur::ModifierNom(uint32_t ANumeroCopieUtilisateur, const Chaine& ANom) {
  return TOperations::ModifierNom(this, Table(), ANumeroCopieUtilisateur, ANom);
}

TRef<IResultat> TServiceCopieUtilisateur::Supprimer(uint32_t ANumeroCopieUtilisateur) {
  const auto* requetes = static_cast<const TRequetesAdministre*>(BaseXiZV()->RequetesAdministre());
  const uint32_t n = ANumeroCopieUtilisateur;
  const TypeAdministre administre{TypeGenreAdministre::User, n};
  return TOperations::Supprimer(this, Table(), n, !Table()->Existe(n) || requetes->CopieUtilisateurEstSupprimable(n), [&] {
    for (uint32_t p : BaseXiZV()->XiProtectionCours()->NumerosArticlesDeAdministre(administre))
      AccederServiceCours(ListeProxies())->SupprimerProtectionNumero(p);
    for (uint32_t p : BaseXiZV()->XiProtectionRessource()->NumerosArticlesDeAdministre(administre))
      AccederServiceRessource(ListeProxies())->SupprimerProtectionNumero(p);
    for (uint32_t d : BaseXiZV()->XiDemandeReservationDestinataire()->NumerosArticlesDeDestinataire(administre))
      AccederServiceDemandeReservation(ListeProxies())->SupprimerDemandeReservationDestinataire(d);
  });
}
