/*
 * Creates, relabels and deletes professions in the profession table; single operations return null
 * when they succeed. Deletion is the one operation that reaches beyond that table: the guardians
 * holding the profession are changed through the responsable service before the record goes.
 * Deleting an array runs the single deletion on each number, so both follow the same cascade.
 */
#include "services/ImplServiceZV_Profession.h"

#include "model/services/ServiceZV_Responsable.h"

void TServiceProfession::DefinirProxies() {
  TXiProfession* t = Table();
  DeclarerProxyService<IServiceProfession>({
      Article(u"CreerSurModele", u"AProfession", t),
      Numeros(u"CreerSurModele", u"ANumeroCree", t),
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"ModifierLibelle", u"ANumeroProfession", t),
      Numeros(u"Supprimer", u"ANumeroProfession", t),
      Numeros(u"SupprimerTableau", u"ATableauProfessions.Elements", t),
  });
}

TRef<IResultat> TServiceProfession::CreerSurModele(TypeProfession& AProfession, uint32_t& ANumeroCree) {
  ANumeroCree = Table()->CreerCS(AProfession);
  return nullptr;
}

TRef<IResultat> TServiceProfession::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeProfession& p) { p.Libelle = ALibelle; });
  return nullptr;
}

TRef<IResultat> TServiceProfession::ModifierLibelle(uint32_t ANumeroProfession, const Chaine& ALibelle) {
  ModifierArticleSansVerification(Table(), ANumeroProfession, [&](TypeProfession& p) { p.Libelle = ALibelle; });
  return nullptr;
}

TRef<IResultat> TServiceProfession::Supprimer(uint32_t ANumeroProfession) {
  // Checked before the transaction opens, so a number that does not exist is refused with nothing
  // begun.
  TXi::VerifierReference(Table(), ANumeroProfession, false);
  return DansTransaction([&]() -> TRef<IResultat> {
    // The guardians are changed first, while the profession still exists. The 0 passed below
    // stands for no profession, so they do not keep the number of a destroyed record.
    Cascader(BaseXiZV()->XiResponsable()->NumerosArticlesDeProfessionNumero(ANumeroProfession),
             [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
               return AccederServiceResponsable(ListeProxies())->ModifierProfessionTableau(n, 0, o);
             });
    Table()->DetruireCS(ANumeroProfession);
    return nullptr;
  });
}

TRef<IResultat> TServiceProfession::SupprimerTableau(const TCardinalDynArray& ATableauProfessions,
                                                     TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(Table(), ATableauProfessions, AOption,
                                                                    [this](uint32_t n) { return Supprimer(n); });
}
