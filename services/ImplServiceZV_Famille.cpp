/*
 * Manages families, the genres of element each family applies to, and the relations that attach an
 * element to a sub-family. An element is known by its number together with its genre, since the
 * genre decides which table the number belongs to. A relation stores that pair along with the
 * sub-family and its family. Attaching or detaching a sub-family first checks that its family has
 * the genre. Operations on several items go through OperationTableau, which runs a lambda for each
 * item, and refusals raised in the helpers leave as exceptions.
 */
#include "services/ImplServiceZV_Famille.h"

#include <algorithm>

#include "model/services/ServiceZV_SousFamille.h"
#include "rules/SupFamille.h"

void TServiceFamille::DefinirProxies() {
  TBaseXiZV* b = BaseXiZV();
  TXiFamille* t = Table();
  TXiSousFamille* sf = b->XiSousFamille();
  TXiRelationFamille* r = Relations();
  // The element of a genre is an article of the genre's table.
  const std::vector<TXiClientServeur_*>& genres = b->InfoParGenre()->TablesDeGenre(TypeInfo<TypeGenreFamilles>());
  // Numeros ties a parameter to one fixed table, while NumeroEtGenre also names the parameter that
  // holds the genre, because the table of an element's number is known only once the genre is. The
  // suffix .Elements refers to the numbers inside an array parameter. The names are plain strings
  // and must follow the interface.
  std::vector<TDeclarationParametreService> d{
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"AjouterSousFamilleAElement", u"ANumeroCree", r),
      Numeros(u"AffecterSousFamillesElements", u"ATableauSousFamillesCocheVerte.Elements", sf),
      Numeros(u"AffecterSousFamillesElements", u"ATableauSousFamillesCocheGrise.Elements", sf),
      NumeroEtGenre(u"AffecterSousFamillesElements", u"ANumerosArticles.Elements", u"AGenreElements", genres),
      NumeroEtGenre(u"DupliquerPourLElementDuGenre", u"ANoElementADupliquer", u"AGenreFamille", genres),
      NumeroEtGenre(u"DupliquerPourLElementDuGenre", u"ANoNouvelElement", u"AGenreFamille", genres),
      Numeros(u"SupprimerTableau", u"ATableauFamilles.Elements", t),
      Numeros(u"SupprimerTableauRelationsFamille", u"ATableauRelationsFamilles.Elements", r),
      NumeroEtGenre(u"EnleverSousFamillesAElementDuGenre", u"ANumeroArticle", u"AGenreFamille", genres),
  };
  for (const char16_t* m : {u"AjouterSousFamilleAElement", u"EnleverSousFamilleAElement"}) {
    d.push_back(Numeros(m, u"ANumeroSousFamille", sf));
    d.push_back(NumeroEtGenre(m, u"ANumeroArticle", u"AGenreFamille", genres));
  }
  for (const char16_t* m : {u"ModifierNom", u"AjouterGenre", u"ModifierGenres", u"Supprimer", u"EnleverGenre"})
    d.push_back(Numeros(m, u"ANumeroFamille", t));
  DeclarerProxyService<IServiceFamille>(d);
}

// Returns the sub-family so that the caller can take its family number from it; the genre is
// tested on the family, as it is the family that holds the set of genres.
TypeSousFamille TServiceFamille::SousFamilleDuGenre(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenre) const {
  TypeSousFamille s{};
  BaseXiZV()->XiSousFamille()->Get(ANumeroSousFamille, s);
  VerifierGenre(s.NumeroFamille, AGenre);
  return s;
}

void TServiceFamille::VerifierGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) const {
  TypeFamille f{};
  Table()->Get(ANumeroFamille, f);
  // DeclencherResultat does not come back to the caller, so code placed after a call to
  // VerifierGenre may count on the family having the genre.
  if (!f.Genres.Contient(AGenre)) DeclencherResultat<TResultatBaseContexteIncorrect>();
}

void TServiceFamille::DetruireRelations(const TCardinalDynArray& ARelations) {
  for (uint32_t n : ARelations) Relations()->DetruireCS(n);
}

TRef<IResultat> TServiceFamille::Creer(TypeGenresFamilles AGenres, const Chaine& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeFamille& f) {
    f.Genres = AGenres;
    f.Nom = ANom;
  });
  return nullptr;
}

TRef<IResultat> TServiceFamille::AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                                            uint32_t ANumeroArticle, uint32_t& ANumeroCree) {
  // The family number comes from the sub-family and not from the caller, so the two numbers in a
  // relation agree. If sub-family 12 belongs to family 3, the relation holds 12 and 3.
  const TypeSousFamille s = SousFamilleDuGenre(ANumeroSousFamille, AGenreFamille);
  ANumeroCree = CreerArticle(Relations(), 0, [&](TypeRelationFamille& r) {
    r.NumeroElement = ANumeroArticle;
    r.GenreFamille = AGenreFamille;
    r.NumeroFamille = s.NumeroFamille;
    r.NumeroSousFamille = ANumeroSousFamille;
  });
  return nullptr;
}

// Green sub-families are those each element must end up with, grey ones those left as each element
// has them, and others are removed. An element with 1, 2 and 3, given green 2 and 4 and grey 3,
// loses 1 and 2, keeps 3, then receives 2 and 4. A kept green one is thus recreated as a new
// relation. With both lists empty the element loses all its sub-families of this genre.
TRef<IResultat> TServiceFamille::AffecterSousFamillesElements(TypeGenreFamilles AGenreElements,
                                                              const TCardinalDynArray& ANumerosArticles,
                                                              const TCardinalDynArray& ATableauSousFamillesCocheVerte,
                                                              const TCardinalDynArray& ATableauSousFamillesCocheGrise,
                                                              TypeOptionOperationTableau AOption) {
  const auto grise = [&](uint32_t s) {
    return std::find(ATableauSousFamillesCocheGrise.begin(), ATableauSousFamillesCocheGrise.end(), s) !=
           ATableauSousFamillesCocheGrise.end();
  };
  TCardinalDynArray familles;
  ListeFamillesDuGenre(AGenreElements, familles, BaseXiZV());
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      BaseXiZV()->XiSousFamille(), ANumerosArticles, AOption, [&](uint32_t e) -> TRef<IResultat> {
        // The removal must come before the additions: the loop below relies on no relation but a
        // grey one being left. Only families of this genre are visited, and the search is also
        // limited to the genre, so another kind of element with the same number is not touched.
        for (uint32_t f : familles)
          for (uint32_t r : Relations()->NumerosArticlesDeFamilleEtDElementNumeroEtGenre(f, e, AGenreElements))
            if (!grise(Relations()->GetArticleEx(r)->FContenu.NumeroSousFamille)) Relations()->DetruireCS(r);
        for (uint32_t s : ATableauSousFamillesCocheVerte) {
          // Only a grey one can still be there: it stays as it is.
          if (grise(s) && NumeroRelationFamille(s, e, AGenreElements, BaseXiZV())) continue;
          uint32_t cree = 0;
          TRef<IResultat> r = AjouterSousFamilleAElement(s, AGenreElements, e, cree);
          if (r) return r;
        }
        return nullptr;
      });
}

TRef<IResultat> TServiceFamille::DupliquerPourLElementDuGenre(uint32_t ANoElementADupliquer,
                                                              TypeGenreFamilles AGenreFamille,
                                                              uint32_t ANoNouvelElement) {
  return DansTransaction([&]() -> TRef<IResultat> {
    for (uint32_t n : Relations()->NumerosArticlesDElementNumeroEtGenre(ANoElementADupliquer, AGenreFamille))
      CreerArticle(Relations(), n, [&](TypeRelationFamille& r) { r.NumeroElement = ANoNouvelElement; });
    return nullptr;
  });
}

TRef<IResultat> TServiceFamille::ModifierNom(uint32_t ANumeroFamille, const Chaine& ANom) {
  // The name goes through ModifierArticle, which refuses a protected family; the genre changes
  // below use the variant without that test.
  ModifierArticle(Table(), ANumeroFamille, [&](TypeFamille& f) { f.Nom = ANom; });
  return nullptr;
}

TRef<IResultat> TServiceFamille::AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) {
  ModifierArticleSansVerification(Table(), ANumeroFamille, [&](TypeFamille& f) { f.Genres.Inclure(AGenre); });
  return nullptr;
}

TRef<IResultat> TServiceFamille::EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) {
  // Nothing is tested here about relations still using the genre: ModifierGenres does that before
  // it calls this method.
  ModifierArticleSansVerification(Table(), ANumeroFamille, [&](TypeFamille& f) { f.Genres.Exclure(AGenre); });
  return nullptr;
}

TRef<IResultat> TServiceFamille::ModifierGenres(uint32_t ANumeroFamille, TypeGenresFamilles AGenresAjoutes,
                                                TypeGenresFamilles AGenresSoustraits,
                                                TypeOptionOperationTableau AOption) {
  // This copy is read once and not refreshed, so a genre yields at most one action. One present in
  // both sets is removed if the family had it and added if it had not.
  TypeFamille f{};
  Table()->Get(ANumeroFamille, f);
  // The genres to act on, in order; a genre added that the family has, or
  // removed that it has not, records nothing. Each is one item of the
  // array result, recorded under the family's number.
  std::vector<std::pair<TypeGenreFamilles, bool>> actions;  // the genre, and whether it is added
  for (int g = GF_Matieres; g <= GF_Modules; ++g) {
    const auto genre = static_cast<TypeGenreFamilles>(g);
    if (AGenresAjoutes.Contient(genre) && !f.Genres.Contient(genre)) actions.emplace_back(genre, true);
    if (AGenresSoustraits.Contient(genre) && f.Genres.Contient(genre)) actions.emplace_back(genre, false);
  }
  size_t suivante = 0;
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Table(), TCardinalDynArray(actions.size(), ANumeroFamille), AOption, [&](uint32_t n) -> TRef<IResultat> {
        // The counter moves on before any test can refuse the item, so a refusal does not shift
        // the actions that follow.
        const auto [genre, ajoute] = actions.at(suivante++);
        if (ajoute) return AjouterGenre(n, genre);
        // A family the table protects may lose other genres, but not GF_Matieres.
        if (genre == GF_Matieres && !Table()->EstModifiable(n))
          DeclencherResultat<TResultatBaseModifArticleParDefautFamilles>();
        // Removing a genre still used by relations would leave them naming a family that no longer
        // has it, so it is refused and the relations stay.
        if (!Relations()->NumerosArticlesDeFamilleNumeroDuGenre(n, genre).empty())
          DeclencherResultat<TResultatBaseModificationElementImpossible>();
        return EnleverGenre(n, genre);
      });
}

TRef<IResultat> TServiceFamille::Supprimer(uint32_t ANumeroFamille) {
  return DansTransaction([&]() -> TRef<IResultat> {
    VerifierSupprimable(Table(), ANumeroFamille);
    TXi::VerifierReference(Table(), ANumeroFamille, false);
    // Relations go first, then sub-families, then the family, so that no article is left naming a
    // destroyed one. The relations of all genres are taken here.
    DetruireRelations(Relations()->NumerosArticlesDeFamilleNumero(ANumeroFamille));
    Cascader(BaseXiZV()->XiSousFamille()->NumerosArticlesDeFamilleNumero(ANumeroFamille),
             [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
               // Sub-families are deleted through their own service, so its rules apply to them as
               // they would to a direct call.
               return AccederServiceSousFamille(ListeProxies())->SupprimerTableau(n, o);
             });
    Table()->DetruireCS(ANumeroFamille);
    return nullptr;
  });
}

TRef<IResultat> TServiceFamille::SupprimerTableau(const TCardinalDynArray& ATableauFamilles,
                                                  TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(Table(), ATableauFamilles, AOption,
                                                                    [this](uint32_t n) { return Supprimer(n); });
}

TRef<IResultat> TServiceFamille::SupprimerTableauRelationsFamille(const TCardinalDynArray& ATableauRelationsFamilles,
                                                                  TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Relations(), ATableauRelationsFamilles, AOption, [this](uint32_t n) -> TRef<IResultat> {
        // A number of 0 or of a missing relation is refused before the destruction. The same
        // number given twice is refused the second time, as the relation is gone by then.
        TXi::VerifierReference(Relations(), n, false);
        Relations()->DetruireCS(n);
        return nullptr;
      });
}

TRef<IResultat> TServiceFamille::EnleverSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                                            uint32_t ANumeroArticle) {
  // Called only for its check; the sub-family it returns is not needed.
  SousFamilleDuGenre(ANumeroSousFamille, AGenreFamille);
  const uint32_t r = NumeroRelationFamille(ANumeroSousFamille, ANumeroArticle, AGenreFamille, BaseXiZV());
  // The search gives 0 when the element does not have this sub-family, and false makes 0 an error
  // here, so removing an absent sub-family is refused and not silently accepted.
  TXi::VerifierReference(Relations(), r, false);
  Relations()->DetruireCS(r);
  return nullptr;
}

TRef<IResultat> TServiceFamille::EnleverSousFamillesAElementDuGenre(TypeGenreFamilles AGenreFamille,
                                                                    uint32_t ANumeroArticle,
                                                                    TypeOptionOperationTableau AOption) {
  TCardinalDynArray familles;
  ListeFamillesDuGenre(AGenreFamille, familles, BaseXiZV());
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Relations(), familles, AOption, [&](uint32_t f) -> TRef<IResultat> {
        VerifierGenre(f, AGenreFamille);
        DetruireRelations(Relations()->NumerosArticlesDeFamilleEtDElementNumeroEtGenre(f, ANumeroArticle, AGenreFamille));
        return nullptr;
      });
}
