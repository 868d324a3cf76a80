#include "rules/SupOperationUtilisateur.h"

#include <gtest/gtest.h>

#include "app/translation/Traduction.h"
#include "rules/testing/BaseReglesEssai.h"

namespace {

using TestRegles::NouvelArticle;

TEST(OperationUtilisateur, SeulLeGardienExterieurOuvreEtFermeLOperation) {
  TestRegles::TBaseReglesEssai e;
  TXiCours* cours = e.B.XiCours();
  TRef<INotifieurDebutFinOperationCours> exterieur = TOperationUtilisateur::SetOperation(TO_CoursPlacement, cours);
  EXPECT_TRUE(exterieur->EstPrimaire());
  {
    TRef<INotifieurDebutFinOperationCours> interieur =
        TOperationUtilisateur::SetOperationPourCM_(TO_CoursCompactage, cours);
    EXPECT_FALSE(interieur->EstPrimaire());
    EXPECT_EQ(cours->OperationUtilisateur(), TO_CoursPlacement);
  }
  EXPECT_EQ(cours->OperationUtilisateur(), TO_CoursPlacement);
  TRef<INotifieurDebutFinOperationCours> autreReference = exterieur;
  exterieur = nullptr;
  EXPECT_EQ(cours->OperationUtilisateur(), TO_CoursPlacement);
  autreReference = nullptr;
  EXPECT_EQ(cours->OperationUtilisateur(), TO_OperationNulle);
}

TEST(OperationUtilisateur, IntitulesEtConversions) {
  EXPECT_EQ(TOperationUtilisateur::IntituleOperation(TO_OperationNulle), Traduction(u"SupTraitementInconnu"));
  EXPECT_EQ(TOperationUtilisateur::IntituleOperation(TO_CoursAppelOblig), u"Modification Prés. Oblig.");
  EXPECT_EQ(TOperationUtilisateur::IntituleOperation(TO_CoursCursusAssocies), u"Modification des cursus associés");
  EXPECT_EQ(TOperationUtilisateur::IntituleOperation(TO_CoursPlacement), Traduction(u"SupTraitementPlacement"));
  EXPECT_EQ(TOperationUtilisateur::IntituleOperation(static_cast<TypeOperationUtilisateur>(200)),
            Traduction(u"SupTraitementInconnu"));
  struct Cas {
    uint32_t Code;
    TypeOperationUtilisateur Operation;
  } cas[] = {{0x80190213, TO_CoursPlacement},
             {0x80270002, TO_CoursMemo},
             {0x12345678, TO_OperationInconnu},
             {0x801F0303, TO_CoursIndispoSaisie}};
  for (const Cas& c : cas) EXPECT_EQ(TOperationUtilisateur::Convertir(c.Code), c.Operation) << std::hex << c.Code;
}

TEST(OperationUtilisateur, LeCompteurDeSuspensionsNeDescendPasSous0) {
  ReprendreCompactage();
  EXPECT_FALSE(CompactageSuspendu());
  SuspendreCompactage();
  SuspendreCompactage();
  ReprendreCompactage();
  EXPECT_TRUE(CompactageSuspendu());
  ReprendreCompactage();
  EXPECT_FALSE(CompactageSuspendu());
  ReprendreCompactage();
  SuspendreCompactage();
  EXPECT_TRUE(CompactageSuspendu());
  ReprendreCompactage();
}

TEST(OperationUtilisateur, ListesDeTravail) {
  TypeModificationDomaineRessource* travail = nullptr;
  TypeListesDeTravail* listes = nullptr;
  AllouerListesDeTravail(travail, listes);
  ASSERT_TRUE(travail && listes);
  EXPECT_TRUE(travail->DomaineAAjouter.EstVide());
  EXPECT_EQ(travail->NombreCoursTraites, 0u);
  AjouterUnIndiceTableauIndices(4, listes->Premiere);
  LibererListesDeTravail(travail, listes);
  EXPECT_EQ(travail, nullptr);
  EXPECT_EQ(listes, nullptr);
  LibererListesDeTravail(travail, listes);  // nil references are skipped
}

TEST(OperationUtilisateur, TexteDuMemo) {
  TestRegles::TBaseReglesEssai e;
  auto memo = [&](const Chaine& ATexte) {
    return NouvelArticle(*e.B.XiMemoCours(), e.E.Ident, [&](TypeMemoCours& m) { m.Texte = ATexte; });
  };
  const uint32_t deuxLignes = e.Cours([&](TypeCours& c) { c.NumeroMemo = memo(u"ab\r\ncd"); });
  const uint32_t melange = e.Cours([&](TypeCours& c) { c.NumeroMemo = memo(u"a\n\rb\rc\nd"); });
  const uint32_t sansMemo = e.Cours();
  struct Cas {
    uint32_t Cours;
    int32_t Mode;
    Chaine Texte;
  } cas[] = {{deuxLignes, 0, u"ab\r\ncd"}, {deuxLignes, 1, u"ab cd"}, {deuxLignes, 2, u"ab"},
             {deuxLignes, 3, u"ab"},       {melange, 1, u"a b c d"},  {melange, 2, u"a"},
             {sansMemo, 0, u""},           {sansMemo, 1, u""},        {sansMemo, 2, u""},
             {sansMemo, 3, u""},           {999, 0, u""}};
  ASSERT_TRUE(e.B.XiCours()->AccederParNumero(sansMemo));
  for (const Cas& c : cas) {
    Chaine texte = u"avant";
    MemoDuCours(c.Cours, c.Mode, texte, &e.B);
    EXPECT_EQ(texte, c.Texte) << c.Cours << " " << c.Mode;
  }
  EXPECT_EQ(e.B.XiCours()->NumeroArticleCourant(), sansMemo);
  ASSERT_TRUE(e.B.XiCours()->AccederParNumero(deuxLignes));
  Chaine texte;
  MemoCoursCourant(1, texte, &e.B);
  EXPECT_EQ(texte, u"ab cd");
}

}  // namespace
