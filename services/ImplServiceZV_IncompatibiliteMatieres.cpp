/*
 * Adds and removes subject pairs in the relation table, keeping an entry and its reverse in step.
 * Creer and RendreCompatible check both subjects, then do their table work in the same
 * transaction. Deletion by article number is turned back into a pair of subjects and handed to
 * RendreCompatible, and the array form repeats that for its numbers, so the rule about pairs is
 * applied in one place.
 */
#include "services/ImplServiceZV_IncompatibiliteMatieres.h"

#include "data/xi/TXi.h"

void TServiceIncompatibiliteMatieres::DefinirProxies() {
  TXiMatiere* m = BaseXiZV()->XiMatiere();
  TXiRelationMatieres* t = Table();
  // Parameters are named by strings, so renaming one in the interface does not update its entry
  // here.
  DeclarerProxyService<IServiceIncompatibiliteMatieres>({
      Numeros(u"Creer", u"ANumeroMatiere1", m),
      Numeros(u"Creer", u"ANumeroMatiere2", m),
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"RendreCompatible", u"ANumeroMatiere1", m),
      Numeros(u"RendreCompatible", u"ANumeroMatiere2", m),
      Numeros(u"Supprimer", u"ANumeroIncompatibiliteMatieres", t),
      Numeros(u"SupprimerTableau", u"ATableauIncompatibiliteMatieres.Elements", t),
  });
}

void TServiceIncompatibiliteMatieres::VerifierMatieres(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2) const {
  TXi::VerifierReference(BaseXiZV()->XiMatiere(), ANumeroMatiere1, false);
  TXi::VerifierReference(BaseXiZV()->XiMatiere(), ANumeroMatiere2, false);
}

TRef<IResultat> TServiceIncompatibiliteMatieres::Creer(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
                                                       uint32_t& ANumeroCree) {
  return DansTransaction([&]() -> TRef<IResultat> {
    VerifierMatieres(ANumeroMatiere1, ANumeroMatiere2);
    auto paire = [&](uint32_t APremiere, uint32_t ASeconde) {
      return CreerArticle(Table(), 0, [&](TypeRelationMatieres& r) {
        r.NumeroMatiere1 = APremiere;
        r.NumeroMatiere2 = ASeconde;
      });
    };
    // Only the article in the order given is reported: for subjects 3 and 7, ANumeroCree numbers
    // (3, 7) and the number of (7, 3) is dropped.
    ANumeroCree = paire(ANumeroMatiere1, ANumeroMatiere2);
    // For one subject given twice the mirror would be a second, identical article.
    if (ANumeroMatiere1 != ANumeroMatiere2) paire(ANumeroMatiere2, ANumeroMatiere1);
    return nullptr;
  });
}

TRef<IResultat> TServiceIncompatibiliteMatieres::RendreCompatible(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2) {
  return DansTransaction([&]() -> TRef<IResultat> {
    VerifierMatieres(ANumeroMatiere1, ANumeroMatiere2);
    // The pair's articles, looked up in this service's own working copy.
    const uint32_t directe = Table()->NumeroArticleDeMatiere1EtMatiere2(ANumeroMatiere1, ANumeroMatiere2);
    if (!directe) DeclencherResultat<TResultatBaseSuppressionImpossible>();
    // With equal subjects the reversed lookup would find the direct article again and destroy it
    // twice.
    if (ANumeroMatiere1 != ANumeroMatiere2) {
      const uint32_t inverse = Table()->NumeroArticleDeMatiere1EtMatiere2(ANumeroMatiere2, ANumeroMatiere1);
      // Both lookups come before the first destruction, so a pair stored in one order only is
      // refused whole.
      if (!inverse) DeclencherResultat<TResultatBaseSuppressionImpossible>();
      Table()->DetruireCS(inverse);
    }
    Table()->DetruireCS(directe);
    return nullptr;
  });
}

TRef<IResultat> TServiceIncompatibiliteMatieres::Supprimer(uint32_t ANumeroIncompatibiliteMatieres) {
  TypeRelationMatieres r{};
  // The pair must be read first, because RendreCompatible finds articles by subjects and not by
  // number.
  Table()->Get(ANumeroIncompatibiliteMatieres, r);
  RendreCompatible(r.NumeroMatiere1, r.NumeroMatiere2);
  return nullptr;
}

TRef<IResultat> TServiceIncompatibiliteMatieres::SupprimerTableau(
    const TCardinalDynArray& ATableauIncompatibiliteMatieres, TypeOptionOperationTableau AOption) {
  // After one article of a pair is deleted, the number of its mirror later in the same array
  // fails, since that article is already gone.
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Table(), ATableauIncompatibiliteMatieres, AOption, [this](uint32_t n) { return Supprimer(n); });
}
