/*
 * Creates, edits and deletes places through the article helpers of the base service, which receive
 * a lambda that fills or tests the record. Creer and ModifierPays put the country through the same
 * reference check, and ModifierPaysTableau applies ModifierPays to the numbers it is given.
 * DefinirProxies tells the proxy which parameters hold place or country numbers.
 */
#include "services/ImplServiceZV_Lieu.h"

#include "rules/requetes/Requetes_AdministreUtilisateur.h"

void TServiceLieu::DefinirProxies() {
  TXiLieu* t = Table();
  TXiPays* pays = BaseXiZV()->XiPays();
  // Methods and parameters are named by plain strings, so a rename in the interface has to be
  // repeated here by hand.
  DeclarerProxyService<IServiceLieu>({
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"Creer", u"ANumeroPays", pays),
      Numeros(u"Supprimer", u"ANumeroLieu", t),
      Numeros(u"ModifierLibelle", u"ANumeroLieu", t),
      Numeros(u"ModifierPays", u"ANumeroLieu", t),
      Numeros(u"ModifierPays", u"ANumeroPays", pays),
      Numeros(u"ModifierPaysTableau", u"ATableauLieux.Elements", t),
      Numeros(u"ModifierPaysTableau", u"ANumeroPays", pays),
  });
}

TRef<IResultat> TServiceLieu::Creer(const Chaine& ALibelle, uint32_t ANumeroPays, uint32_t& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeLieu& l) {
    l.Libelle = ALibelle;
    // Checked before the field is set; the final true lets 0 through, which means no country.
    TXi::VerifierReference(BaseXiZV()->XiPays(), ANumeroPays, true);
    l.NumeroPays = ANumeroPays;
  });
  return nullptr;
}

TRef<IResultat> TServiceLieu::Supprimer(uint32_t ANumeroLieu) {
  return SupprimerArticle(Table(), ANumeroLieu, [&] {
    // The cast down to the concrete query class is needed to reach EstSupprimable.
    const auto* requetes = static_cast<const TRequetesLieu*>(BaseXiZV()->RequetesLieu());
    if (!requetes->EstSupprimable(ANumeroLieu)) DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
  });
}

TRef<IResultat> TServiceLieu::ModifierLibelle(uint32_t ANumeroLieu, const Chaine& ALibelle) {
  ModifierArticleSansVerification(Table(), ANumeroLieu, [&](TypeLieu& l) { l.Libelle = ALibelle; });
  return nullptr;
}

TRef<IResultat> TServiceLieu::ModifierPays(uint32_t ANumeroLieu, uint32_t ANumeroPays) {
  ModifierArticleSansVerification(Table(), ANumeroLieu, [&](TypeLieu& l) {
    TXi::VerifierReference(BaseXiZV()->XiPays(), ANumeroPays, true);
    l.NumeroPays = ANumeroPays;
  });
  return nullptr;
}

TRef<IResultat> TServiceLieu::ModifierPaysTableau(const TCardinalDynArray& ATableauLieux, uint32_t ANumeroPays,
                                                  TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Table(), ATableauLieux, AOption, [&](uint32_t n) { return ModifierPays(n, ANumeroPays); });
}
