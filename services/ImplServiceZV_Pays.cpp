/*
 * Creates, edits and deletes countries by handing small lambdas to the article helpers of the base
 * service. The three text edits share one method that is told which column to write by a pointer
 * to member. Creation and edits answer null when they succeed, and DefinirProxies names the
 * parameter of each operation that carries a country number.
 */
#include "services/ImplServiceZV_Pays.h"

#include "rules/requetes/Requetes_AdministreUtilisateur.h"

void TServicePays::DefinirProxies() {
  TXiPays* t = Table();
  DeclarerProxyService<IServicePays>({
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"ModifierNom", u"ANumeroPays", t),
      Numeros(u"ModifierNationalite", u"ANumeroPays", t),
      Numeros(u"ModifierCode", u"ANumeroPays", t),
      Numeros(u"Supprimer", u"ANumeroPays", t),
  });
}

TRef<IResultat> TServicePays::Creer(const Chaine& ANom, const Chaine& ANationalite, const Chaine& ACode,
                                    uint32_t& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), 0, [&](TypePays& p) {
    p.Nom = ANom;
    p.Nationalite = ANationalite;
    p.Code = ACode;
  });
  return nullptr;
}

TRef<IResultat> TServicePays::ModifierChamp(uint32_t ANumeroPays, ChaineCompacte TypePays::*AChamp,
                                            const Chaine& AValeur) {
  // The pointer to member picks the column: &TypePays::Code writes the code and leaves the name
  // and the nationality as they were.
  ModifierArticleSansVerification(Table(), ANumeroPays, [&](TypePays& p) { p.*AChamp = AValeur; });
  return nullptr;
}

TRef<IResultat> TServicePays::ModifierNom(uint32_t ANumeroPays, const Chaine& ANomPays) {
  return ModifierChamp(ANumeroPays, &TypePays::Nom, ANomPays);
}

TRef<IResultat> TServicePays::ModifierNationalite(uint32_t ANumeroPays, const Chaine& ANationalitePays) {
  return ModifierChamp(ANumeroPays, &TypePays::Nationalite, ANationalitePays);
}

TRef<IResultat> TServicePays::ModifierCode(uint32_t ANumeroPays, const Chaine& ACodePays) {
  return ModifierChamp(ANumeroPays, &TypePays::Code, ACodePays);
}

TRef<IResultat> TServicePays::Supprimer(uint32_t ANumeroPays) {
  // The test is handed over as a callback, and the result it triggers is what refuses the
  // deletion.
  return SupprimerArticle(Table(), ANumeroPays, [&] {
    const auto* requetes = static_cast<const TRequetesPays*>(BaseXiZV()->RequetesPays());
    if (!requetes->EstSupprimable(ANumeroPays)) DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
  });
}
