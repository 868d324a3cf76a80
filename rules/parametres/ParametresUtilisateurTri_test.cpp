/*
 * Checks the sort settings by writing an object to a memory stream and reading the bytes into a
 * second one, and by calling the setters with values they replace. AllerRetour makes the trip for
 * different kinds of object, since the caller supplies the writing and reading calls.
 */
#include "rules/parametres/ParametresUtilisateurTri.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"

namespace {

struct TTriParametres : ::testing::Test {
  TestRegles::TBaseReglesGlobaleEssai E;
  // Writes with AEcrire, reads back with ALire.
  template <class W, class R>
  void AllerRetour(W&& AEcrire, R&& ALire) {
    TMemoryStream flux;
    {
      // The inner scope ends the writing formatter before the stream is rewound for the reader.
      TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
      AEcrire(f.get());
    }
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    ALire(f.get());
  }
};

TEST_F(TTriParametres, UnFichier8001DonneLesColonnesLibelleDesModulesEtCursus) {
  TParametresUtilisateurAffichageTri a;
  a.SetChampsListeModule(ColModuleCode);
  a.SetChampsListeCursus(ColCursusDuree);
  a.SetChampsListeSalle(ColSalleCode);
  const TypeVersion v8001 = CreerVersion(u"", 8, 0, 0, 1);
  TParametresUtilisateurAffichageTri b;
  // Preset to other columns than the label, so the label found after reading comes from the skip
  // rule and not from an untouched field.
  b.SetChampsListeModule(ColModuleFamille);
  b.SetChampsListeCursus(ColCursusFamille);
  AllerRetour([&](IBinaryFormatter* f) { a.Ecrire(f, v8001); }, [&](IBinaryFormatter* f) { b.Lire(f, v8001); });
  EXPECT_EQ(b.ChampsListeModule(), ColModuleLibelle);
  EXPECT_EQ(b.ChampsListeCursus(), ColCursusLibelle);
  // Salle follows the two skipped Cardinals: a wrong skip would show up here.
  EXPECT_EQ(b.ChampsListeSalle(), ColSalleCode);
}

TEST_F(TTriParametres, ZeroEstRemplaceParLaColonneDuTableau) {
  TParametresUtilisateurAffichageTri a;
  EXPECT_EQ(a.ChampsListeCours1(), ColCoursJourHeure);
  EXPECT_EQ(a.ChampsListeSallesLibres(), TriDomaineSL);
  // ColCoursBidon is the zero value, replaced by ColCoursMatiere and not by the creation value
  // ColCoursJourHeure.
  a.SetChampsListeCours1(ColCoursBidon);
  a.SetChampsListeSallesLibres(BidonSL);
  EXPECT_EQ(a.ChampsListeCours1(), ColCoursMatiere);
  EXPECT_EQ(a.ChampsListeSallesLibres(), TriNomSL);
  EXPECT_TRUE(a.SontModifies());
}

TEST_F(TTriParametres, UneTypologieSupprimeeRevientALaTypologieAucun) {
  auto& typologies = *E.B.XiTypologieCours();
  const uint32_t aucun = TestZV::NouvelArticle(typologies, E.E.Ident, [](TypeTypologieCours& t) { t.Nom = u"Aucun"; });
  const uint32_t td = TestZV::NouvelArticle(typologies, E.E.Ident, [](TypeTypologieCours& t) { t.Nom = u"TD"; });
  typologies.FNumeroTypologieAucun = aucun;
  TParametresUtilisateurCreationCours a(&E.B);
  EXPECT_EQ(a.NumeroTypologie(), aucun);
  a.SetNumeroTypologie(td);
  EXPECT_EQ(a.NumeroTypologie(), td);
  a.SetNumeroTypologie(9999);
  EXPECT_EQ(a.NumeroTypologie(), aucun);
  a.SetNumeroTypologie(td);
  TParametresUtilisateurCreationCours b(&E.B);
  AllerRetour([&](IBinaryFormatter* f) { a.Ecrire(f); },
              [&](IBinaryFormatter* f) {
                // Deleted between writing and reading: the ident in the data finds no article, so
                // b keeps the Aucun typology it was built with.
                ASSERT_TRUE(typologies.DetruireArticle(td));
                b.Lire(f, CreerVersion(u"", 8, 0, 6, 7));
              });
  EXPECT_EQ(b.NumeroTypologie(), aucun);
}

}  // namespace
