/*
 * Creates, renames and deletes civilities, the first two by changing only the name of one article.
 * A deletion also reaches the people who hold the civility, through the services found in
 * ListeProxies(), and the array deletion repeats that whole sequence for each number.
 */
#include "services/ImplServiceZV_Civilite.h"

#include "model/services/ServiceZV_Eleve.h"
#include "model/services/ServiceZV_Professeur.h"

void TServiceCivilite::DefinirProxies() {
  TXiCivilite* t = Table();
  DeclarerProxyService<IServiceCivilite>({
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"ModifierNom", u"ANumeroCivilite", t),
      Numeros(u"Supprimer", u"ANumeroCivilite", t),
      Numeros(u"SupprimerTableau", u"ATableauCivilites.Elements", t),
  });
}

TRef<IResultat> TServiceCivilite::Creer(const Chaine& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeCivilite& c) { c.Nom = ANom; });
  return nullptr;
}

TRef<IResultat> TServiceCivilite::ModifierNom(uint32_t ANumeroCivilite, const Chaine& ANom) {
  ModifierArticle(Table(), ANumeroCivilite, [&](TypeCivilite& c) { c.Nom = ANom; });
  return nullptr;
}

TRef<IResultat> TServiceCivilite::Supprimer(uint32_t ANumeroCivilite) {
  return SupprimerArticle(Table(), ANumeroCivilite, [&] {
    // Comes before the cascades, so that a civility that may not be deleted is refused before
    // anyone is moved.
    VerifierSupprimable(Table(), ANumeroCivilite);
    const uint32_t vide = Table()->FNumeroArticleVide;
    // The people are looked up by the civility being deleted, so this must happen while they still
    // hold it. Their numbers come from the resource table, but the change goes through the teacher
    // service, with the option Cascader hands over.
    Cascader(BaseXiZV()->XiRessource()->NumerosArticlesDeCiviliteNumero(ANumeroCivilite),
             [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
               return AccederServiceProfesseur(ListeProxies())->ModifierCiviliteDuTableau(n, vide, o);
             });
    // Students are in a table of their own and need this second pass; they receive the same empty
    // civility.
    Cascader(BaseXiZV()->XiEleve()->NumerosArticlesDeCiviliteNumero(ANumeroCivilite),
             [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
               return AccederServiceEleve(ListeProxies())->ModifierCiviliteTableau(n, vide, o);
             });
  });
}

TRef<IResultat> TServiceCivilite::SupprimerTableau(const TCardinalDynArray& ATableauCivilites,
                                                   TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(Table(), ATableauCivilites, AOption,
                                                                    [this](uint32_t n) { return Supprimer(n); });
}
