/*
 * Creates, revalues and deletes weightings, one by one or as an array. Supprimer tests the
 * reference, then whether the article may be deleted, then its use by courses, and destroys last,
 * so a refused weighting stays as it was. SupprimerTableau takes its numbers through that same
 * path and reports with a partial-deletion result.
 */
#include "services/ImplServiceZV_Ponderation.h"

void TServicePonderation::DefinirProxies() {
  TXiPonderation* t = Table();
  DeclarerProxyService<IServicePonderation>({
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"ModifierValeur", u"ANumeroPonderation", t),
      Numeros(u"Supprimer", u"ANumeroPonderation", t),
      Numeros(u"SupprimerTableau", u"ATableauPonderation.Elements", t),
  });
}

TRef<IResultat> TServicePonderation::Creer(uint32_t AValeur, uint32_t& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), 0, [&](TypePonderation& p) { p.Valeur = AValeur; });
  return nullptr;
}

TRef<IResultat> TServicePonderation::ModifierValeur(uint32_t ANumeroPonderation, uint32_t AValeur) {
  ModifierArticle(Table(), ANumeroPonderation, [&](TypePonderation& p) { p.Valeur = AValeur; });
  return nullptr;
}

// No transaction of its own: nothing is changed before the destruction.
TRef<IResultat> TServicePonderation::Supprimer(uint32_t ANumeroPonderation) {
  TXi::VerifierReference(Table(), ANumeroPonderation, false);
  VerifierSupprimable(Table(), ANumeroPonderation);
  TXiCours* cours = BaseXiZV()->XiCours();
  // A course can name the weighting in two places, so both lists must be empty: no course in the
  // first and one in the second still refuses the deletion.
  if (!cours->NumerosArticlesDePonderationNumero(ANumeroPonderation).empty() ||
      !cours->NumerosArticlesDePonderationT2Numero(ANumeroPonderation).empty())
    DeclencherResultat<TResultatBaseAnnulationElementAffecteAAutreElement>();
  Table()->DetruireCS(ANumeroPonderation);
  return nullptr;
}

TRef<IResultat> TServicePonderation::SupprimerTableau(const TCardinalDynArray& ATableauPonderation,
                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(Table(), ATableauPonderation, AOption,
                                                                    [this](uint32_t n) { return Supprimer(n); });
}
