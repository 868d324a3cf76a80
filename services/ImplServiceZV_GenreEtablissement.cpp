/*
 * Creates, renames and deletes establishment genres directly in the working copy's table, each
 * operation being a single table change that returns null on success. Refusals arrive as
 * exceptions from the table or the base class helpers.
 */
#include "services/ImplServiceZV_GenreEtablissement.h"

#include "foundation/text/MethodesChaine.h"

void TServiceGenreEtablissement::DefinirProxies() {
  TXiGenreEtablissement* t = Table();
  // CreerSurModele is declared twice because it carries both a whole article and the number
  // created from it.
  DeclarerProxyService<IServiceGenreEtablissement>({
      Article(u"CreerSurModele", u"AGenreEtablissement", t),
      Numeros(u"CreerSurModele", u"ANumeroCree", t),
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"Supprimer", u"ANumeroGenreEtablissement", t),
      Numeros(u"ModifierLibelle", u"ANumeroGenreEtablissement", t),
  });
}

TRef<IResultat> TServiceGenreEtablissement::CreerSurModele(TypeGenreEtablissement& AGenreEtablissement,
                                                           uint32_t& ANumeroCree) {
  // A genre refers to nothing: there is no reference to check.
  ANumeroCree = Table()->CreerCS(AGenreEtablissement);
  return nullptr;
}

TRef<IResultat> TServiceGenreEtablissement::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeGenreEtablissement& g) {
    g.Libelle = TMethodesChaine::CouperA(ALibelle, TypeChaineCourte25::Capacite);
  });
  return nullptr;
}

TRef<IResultat> TServiceGenreEtablissement::Supprimer(uint32_t ANumeroGenreEtablissement) {
  // Nothing here tests a return value, so a refusal stops the deletion only by being raised; the
  // check must therefore stay ahead of DetruireCS.
  VerifierSupprimable(Table(), ANumeroGenreEtablissement);
  Table()->DetruireCS(ANumeroGenreEtablissement);
  return nullptr;
}

TRef<IResultat> TServiceGenreEtablissement::ModifierLibelle(uint32_t ANumeroGenreEtablissement, const Chaine& ALibelle) {
  ModifierArticle(Table(), ANumeroGenreEtablissement, [&](TypeGenreEtablissement& g) {
    // Same limit as at creation: a label of 30 plain characters keeps its first 25.
    g.Libelle = TMethodesChaine::CouperA(ALibelle, TypeChaineCourte25::Capacite);
  });
  return nullptr;
}
