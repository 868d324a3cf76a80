/*
 * Creates, renames and deletes sub-families through the common article helpers of the base
 * service. Array deletion applies the single deletion to each number, so both follow the same
 * rules.
 */
#include "services/ImplServiceZV_SousFamille.h"

void TServiceSousFamille::DefinirProxies() {
  TXiSousFamille* t = Table();
  // Ties each number parameter to its table by operation and parameter name; renaming either means
  // changing the text here too.
  DeclarerProxyService<IServiceSousFamille>({
      Numeros(u"Creer", u"ANumeroFamille", BaseXiZV()->XiFamille()),
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"ModifierNom", u"ANumeroSousFamille", t),
      Numeros(u"Supprimer", u"ANumeroSousFamille", t),
      Numeros(u"SupprimerTableau", u"ATableauSousFamilles.Elements", t),
  });
}

TRef<IResultat> TServiceSousFamille::Creer(const Chaine& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) {
  // Checked before the creation, so an unknown family leaves no sub-family behind.
  TXi::VerifierReference(BaseXiZV()->XiFamille(), ANumeroFamille, false);
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeSousFamille& s) {
    s.Nom = ANom;
    s.NumeroFamille = ANumeroFamille;
  });
  return nullptr;
}

TRef<IResultat> TServiceSousFamille::ModifierNom(uint32_t ANumeroSousFamille, const Chaine& ANom) {
  ModifierArticle(Table(), ANumeroSousFamille, [&](TypeSousFamille& s) { s.Nom = ANom; });
  return nullptr;
}

TRef<IResultat> TServiceSousFamille::Supprimer(uint32_t ANumeroSousFamille) {
  return SupprimerArticle(Table(), ANumeroSousFamille, [&] {
    // Comes first, so that a reserved sub-family is refused before its memberships are touched.
    VerifierSupprimable(Table(), ANumeroSousFamille);
    TXiRelationFamille* relations = BaseXiZV()->XiRelationFamille();
    // The memberships refer to the sub-family, and a table refuses to destroy an article that is
    // still referenced, so they must go first.
    for (uint32_t r : relations->NumerosArticlesDeSousFamilleNumero(ANumeroSousFamille)) relations->DetruireCS(r);
  });
}

TRef<IResultat> TServiceSousFamille::SupprimerTableau(const TCardinalDynArray& ATableauSousFamilles,
                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(Table(), ATableauSousFamilles, AOption,
                                                                    [this](uint32_t n) { return Supprimer(n); });
}
