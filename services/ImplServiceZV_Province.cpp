/*
 * Creates, renames and deletes provinces in the table that Table() returns. Each method hands the
 * work to an article helper of the base service, with a lambda for the part that is its own.
 * Creation and renaming return null, while a deletion is refused from inside its check lambda.
 */
#include "services/ImplServiceZV_Province.h"

#include "rules/requetes/Requetes_AdministreUtilisateur.h"

void TServiceProvince::DefinirProxies() {
  TXiProvince* t = Table();
  DeclarerProxyService<IServiceProvince>({
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"Modifier", u"ANumeroProvince", t),
      Numeros(u"Supprimer", u"ANumeroProvince", t),
  });
}

TRef<IResultat> TServiceProvince::Creer(const Chaine& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeProvince& p) { p.Nom = ANom; });
  return nullptr;
}

TRef<IResultat> TServiceProvince::Modifier(uint32_t ANumeroProvince, const Chaine& ANomProvince) {
  ModifierArticle(Table(), ANumeroProvince, [&](TypeProvince& p) { p.Nom = ANomProvince; });
  return nullptr;
}

TRef<IResultat> TServiceProvince::Supprimer(uint32_t ANumeroProvince) {
  return SupprimerArticle(Table(), ANumeroProvince, [&] {
    // The cast is unchecked: what the base returns here must really be a TRequetesProvince.
    const auto* requetes = static_cast<const TRequetesProvince*>(BaseXiZV()->RequetesProvince());
    if (!requetes->EstSupprimable(ANumeroProvince)) DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
  });
}
