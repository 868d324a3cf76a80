/*
 * Creates, changes and deletes course typologies in the base's typology table. Changes go through
 * one of two helpers, one that refuses a protected typology and one that lets it pass. Deletion
 * checks the users of a typology before touching the table, and deleting an array repeats that
 * same deletion for its numbers.
 */
#include "services/ImplServiceZV_TypologieCours.h"

// Ties the argument that carries typology numbers, in each operation, to the table. The compiler
// does not compare these texts with the declared method and parameter names.
void TServiceTypologieCours::DefinirProxies() {
  TXiTypologieCours* t = Table();
  DeclarerProxyService<IServiceTypologieCours>({
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"ModifierNom", u"ANumeroTypologieCours", t),
      Numeros(u"ModifierDuree", u"ANumeroTypologieCours", t),
      Numeros(u"ModifierCouleur", u"ANumeroTypologieCours", t),
      Numeros(u"ModifierAppelObligatoire", u"ANumeroTypologieCours", t),
      Numeros(u"Supprimer", u"ANumeroTypologieCours", t),
      Numeros(u"SupprimerTableau", u"ATableauTypologieCours.Elements", t),
  });
}

TRef<IResultat> TServiceTypologieCours::Creer(const Chaine& ANom, uint32_t& ANumeroCree) {
  return DansTransaction([&]() -> TRef<IResultat> {
    // Raised inside the transaction, so the refusal rolls it back, and ANumeroCree keeps the
    // caller's value.
    if (ANom.empty()) DeclencherResultat<TResultatBaseContexteIncorrect>();
    ANumeroCree = CreerArticle(Table(), 0, [&](TypeTypologieCours& t) { t.Nom = ANom; });
    return nullptr;
  });
}

// An empty name is accepted here, unlike in Creer.
TRef<IResultat> TServiceTypologieCours::ModifierNom(uint32_t ANumeroTypologieCours, const Chaine& ANom) {
  ModifierArticle(Table(), ANumeroTypologieCours, [&](TypeTypologieCours& t) { t.Nom = ANom; });
  return nullptr;
}

TRef<IResultat> TServiceTypologieCours::ModifierDuree(uint32_t ANumeroTypologieCours, int32_t ADuree) {
  // Skips the protection check, so that the duration of "Aucun" can be changed.
  ModifierArticleSansVerification(Table(), ANumeroTypologieCours, [&](TypeTypologieCours& t) { t.Duree = ADuree; });
  return nullptr;
}

TRef<IResultat> TServiceTypologieCours::ModifierCouleur(uint32_t ANumeroTypologieCours, TColor ACouleur) {
  ModifierArticleSansVerification(Table(), ANumeroTypologieCours,
                                  [&](TypeTypologieCours& t) { t.Couleur = ACouleur; });
  return nullptr;
}

TRef<IResultat> TServiceTypologieCours::ModifierAppelObligatoire(uint32_t ANumeroTypologieCours,
                                                                 TypeAppelObligTypologieCours AAppelObligatoire) {
  ModifierArticle(Table(), ANumeroTypologieCours,
                  [&](TypeTypologieCours& t) { t.AppelObligatoire = AAppelObligatoire; });
  return nullptr;
}

TRef<IResultat> TServiceTypologieCours::Supprimer(uint32_t ANumeroTypologieCours) {
  const uint32_t n = ANumeroTypologieCours;
  // The order decides which refusal the caller sees: an unknown number first, then a protected
  // typology, then one still in use by a course or a curriculum contribution.
  TXi::VerifierReference(Table(), n, false);
  VerifierSupprimable(Table(), n);
  if (!BaseXiZV()->XiCours()->NumerosArticlesDeTypologieNumero(n).empty() ||
      !BaseXiZV()->XiApportCursus()->NumerosArticlesDeTypeNumero(n).empty())
    DeclencherResultat<TResultatBaseAnnulationElementAffecteAAutreElement>();
  Table()->DetruireCS(n);
  return nullptr;
}

TRef<IResultat> TServiceTypologieCours::SupprimerTableau(const TCardinalDynArray& ATableauTypologieCours,
                                                         TypeOptionOperationTableau AOption) {
  // Going through Supprimer gives each number the same checks as a single deletion.
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Table(), ATableauTypologieCours, AOption, [this](uint32_t n) { return Supprimer(n); });
}
