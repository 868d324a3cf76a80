/*
 * Checks the evaluated resources, cousins and cousinages through small in-memory cases. The first
 * case looks at how declared links are stored by kind. The next two initialise the product's
 * classes from records of a test base and compare what they answer with the source values. The
 * last one calls the base class directly to see its unimplemented operations throw.
 */
#include "engine/cours/RessourcesZV.h"

#include <gtest/gtest.h>

#include "engine/testing/BaseMoteurEssai.h"

namespace {

using enum TypeDependanceCousinage;

TEST(Cousinages, SansSemaineSeulHorsDomaineEstRetenu) {
  // Two links differ only in their weeks, none against week 3, so what each list keeps depends on
  // the weeks and the kind alone.
  TPossede<TRessourceEvalueeZV> r = CreerPossede<TRessourceEvalueeZV>();
  TPossede<TCousinageZV> vide = CreerPossede<TCousinageZV>();
  TPossede<TCousinageZV> plein = CreerPossede<TCousinageZV>();
  plein->DomaineCousinage = {3};
  for (TypeDependanceCousinage d : {cFixe, cSynchrone, cSynchroneSelf, cHorsDomaine, cHorsDomaineSelf, cNonPlace}) {
    r->DeclarerCousinage(vide.get(), d);
    r->DeclarerCousinage(plein.get(), d);
  }
  for (TypeDependanceCousinage d : {cFixe, cSynchrone, cSynchroneSelf, cNonPlace})
    EXPECT_EQ(r->GetCousinages(d), TCousinages{plein.get()}) << static_cast<int>(d);
  for (TypeDependanceCousinage d : {cHorsDomaine, cHorsDomaineSelf})
    EXPECT_EQ(r->GetCousinages(d), (TCousinages{vide.get(), plein.get()})) << static_cast<int>(d);
  // Asking for a kind sets a bit in the set and leaves the lists as they are.
  r->AjouterDependanceCousinage(cHorsDomaine);
  EXPECT_EQ(r->DependencesCousinage, TypeDependancesCousinages{cHorsDomaine});
  r->ClearCousinages();
  for (TypeDependanceCousinage d : {cFixe, cHorsDomaine}) EXPECT_TRUE(r->GetCousinages(d).empty());
}

TEST(Cousinages, CouvertureEtCategorie) {
  TestZV::TBaseMoteurEssai base(5, 10);
  // The number comes from the base, but the content is a separate record, so the room count can be
  // chosen without storing it.
  auto ressource = [&](TypeGenreRessource AGenre, uint32_t ANombreSalles = 1) {
    TPossede<TRessourceZV> r = CreerPossede<TRessourceZV>();
    uint32_t numero = base.Ressource(AGenre);
    TypeRessource contenu{};
    base.B->XiRessource()->InitialiserRessource(contenu, AGenre);
    contenu.NombreSalles = ANombreSalles;
    r->Initialiser(numero, contenu);
    return r;
  };
  auto evaluee = [](const TRessourceZV& ARessource) {
    TPossede<TRessourceEvalueeZV> e = CreerPossede<TRessourceEvalueeZV>();
    // Week 60 lies beyond the 52 weeks of a year; the presence weeks are expected to come out as
    // week 1 alone.
    e->Initialiser(ARessource, {4, 9}, TypeDomaine{1, 60});
    return e;
  };
  TPossede<TRessourceZV> classe = ressource(TypeGenreRessource::Classe), td = ressource(TypeGenreRessource::TD),
                         option = ressource(TypeGenreRessource::Option),
                         prof = ressource(TypeGenreRessource::Professeur);
  EXPECT_TRUE(evaluee(*td)->CouvertePar(classe.get()));
  EXPECT_TRUE(evaluee(*option)->CouvertePar(classe.get()));
  // Coverage runs one way: a class covers its TD group, not the reverse.
  EXPECT_FALSE(evaluee(*classe)->CouvertePar(td.get()));
  EXPECT_FALSE(evaluee(*prof)->CouvertePar(classe.get()));
  EXPECT_TRUE(evaluee(*prof)->CouvertePar(prof.get()));
  EXPECT_FALSE(evaluee(*td)->CouvertePar(nullptr));
  EXPECT_EQ(evaluee(*td)->RelationsAssociees, (TCardinalDynArray{4, 9}));
  EXPECT_EQ(evaluee(*td)->DomainePresence, TypeDomaine{1});
  TPossede<TRessourceEvalueeZV> e = evaluee(*td);
  TContrainteRessource contrainte(nullptr, e.get());
  EXPECT_EQ(RessourceEvalueeDeContrainte(&contrainte)->Numero, td->Numero);

  EXPECT_EQ(evaluee(*ressource(TypeGenreRessource::Salle, 1))->GetCategorie(), TypeCategorieCousinage::cParSuperposition);
  EXPECT_EQ(evaluee(*ressource(TypeGenreRessource::Salle, 2))->GetCategorie(), TypeCategorieCousinage::cParOccurrences);
  // The count of 2 matters for rooms only; a teacher still takes one course at a time.
  EXPECT_EQ(evaluee(*ressource(TypeGenreRessource::Professeur, 2))->GetCategorie(),
            TypeCategorieCousinage::cParSuperposition);
}

TEST(Cousinages, CousinageDuProduit) {
  TestZV::TBaseMoteurEssai base(5, 10);
  uint32_t cours = base.Cours([](TypeCours& c) { c.Duree = 3; });
  // The access by number must succeed first, because the next line copies the current record.
  ASSERT_TRUE(base.B->XiCours()->AccederParNumero(cours));
  TypeCours contenu = base.B->XiCours()->ArticleCourant;
  TPossede<TRessourceZV> cousine = CreerPossede<TRessourceZV>();
  TPossede<TRessourceEvalueeZV> evaluee = CreerPossede<TRessourceEvalueeZV>();
  TPossede<TCousinageZV> c = CreerPossede<TCousinageZV>();
  // Blank resources are enough here: the checks compare their addresses, not their contents.
  c->Initialiser(evaluee.get(), cousine.get(), 17, cours, {1, 2}, {2, 3}, contenu, base.B.get());
  EXPECT_EQ(c->RessourceEvalueeZV(), evaluee.get());
  EXPECT_EQ(c->RessourceCousineZV(), cousine.get());
  EXPECT_EQ(c->DureeCousin, 3);
  EXPECT_EQ(c->NumeroCousin, cours);
  EXPECT_EQ(c->NumeroRelation, 17u);
  EXPECT_EQ(c->CoordCousin, CoordGrille(1, 2));
  EXPECT_EQ(c->DomaineCousinage, TypeDomaine({2, 3}));
  EXPECT_FALSE(c->CousinProtege);  // free access
}

TEST(Cousinages, OperationsAbstraitesNommentLaClasse) {
  // The base class can be created, so a missing override shows up at the call, not at compile
  // time.
  TPossede<TRessourceEvaluee> r = CreerPossede<TRessourceEvaluee>();
  EXPECT_THROW(r->GetCategorie(), EOperationAbstraite);
  EXPECT_THROW(r->CouvertePar(nullptr), EOperationAbstraite);
}

}  // namespace
