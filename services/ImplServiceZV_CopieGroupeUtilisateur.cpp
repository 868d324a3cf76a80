#include "services/ImplServiceZV_CopieGroupeUtilisateur.h"

#include "rules/requetes/Requetes_AdministreUtilisateur.h"

void TServiceCopieGroupeUtilisateur::DefinirProxies() {
  TXiCopieGroupeUtilisateur* t = Table();
  DeclarerProxyService<IServiceCopieGroupeUtilisateur>({
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"ModifierNom", u"ANumeroCopieGroupeUtilisateur", t),
      Numeros(u"Supprimer", u"ANumeroCopieGroupeUtilisateur", t),
  });
}

TRef<IResultat> TServiceCopieGroupeUtilisateur::Creer(uint32_t AOriginal, const Chaine& ANom, uint32_t& ANumeroCree) {
  return TOperations::Creer(this, Table(), AOriginal, ANom, ANumeroCree,
                            [this](const TypeCopieGroupeUtilisateur& r) { VerifierClesEtrangeres(r); });
}

TRef<IResultat> TServiceCopieGroupeUtilisateur::ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const Chaine& ANom) {
  return TOperations::ModifierNom(this, Table(), ANumeroCopieGroupeUtilisateur, ANom);
}

TRef<IResultat> TServiceCopieGroupeUtilisateur::Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) {
  const auto* requetes = static_cast<const TRequetesAdministre*>(BaseXiZV()->RequetesAdministre());
  const uint32_t n = ANumeroCopieGroupeUtilisateur;
  return TOperations::Supprimer(this, Table(), n, !Table()->Existe(n) || requetes->CopieGroupeUtilisateurEstSupprimable(n),
                                nullptr);
}
