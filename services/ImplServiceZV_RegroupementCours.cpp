/*
 * Creates course groupings under a shortened name and deletes those that no course refers to. The
 * deletion check looks for users in the course table, through its lookup by grouping number.
 */
#include "services/ImplServiceZV_RegroupementCours.h"

#include "foundation/text/MethodesChaine.h"

void TServiceRegroupementCours::DefinirProxies() {
  TXiRegroupementCours* t = Table();
  DeclarerProxyService<IServiceRegroupementCours>({
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"Supprimer", u"ANumeroRegroupementCours", t),
  });
}

TRef<IResultat> TServiceRegroupementCours::Creer(const Chaine& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeRegroupementCours& r) {
    // The limit comes from the capacity of the short string type: "Seconde A1" is stored as
    // "Seconde ", trailing space included.
    r.Nom = TMethodesChaine::CouperA(ANom, TypeChaineCourte8::Capacite);
  });
  return nullptr;
}

TRef<IResultat> TServiceRegroupementCours::Supprimer(uint32_t ANumeroRegroupementCours) {
  return SupprimerArticle(
      Table(), ANumeroRegroupementCours,
      [&] {
        if (!BaseXiZV()->XiCours()->NumerosArticlesDeRegroupementNumero(ANumeroRegroupementCours).empty())
          DeclencherResultat<TResultatBaseElementAffecteAAutreElement>();
      },
      false);
}
