// The families port type over a small product base held as the working
// copy: a subject, a room, a teacher, a promotion; the families
// "Matériel" (subjects and rooms, rubrics "Vidéo" and "Son"), "Statuts"
// (teachers, rubric "Titulaire") and "CFA" (teachers), the subject holding
// "Vidéo" and "Son", the room "Son". The base has no service list, so a
// change that reaches a client function is refused (its failure text tells
// that the call was made).
#include "webservice/services/SupSvcWFamilles.h"

#include <gtest/gtest.h>

#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_RelationFamille.h"
#include "rules/testing/BaseReglesEssai.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/SupSvcWEtudiants.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/GrilleEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::MessageDe;
using TestSvcW::SansErreur;
using TestSvcW::Texte;
using TestSvcW::TexteServeur;
using ClesF = TZvSvcWTableauClesFamilles;
using ClesR = TZvSvcWTableauClesRubriques;
using G = TypeGenreRessource;

const auto FamillesInvalides = &TestSvcW::Invalides<TSujetSvcWFamille>;
const auto RubriquesInvalides = &TestSvcW::Invalides<TSujetSvcWRubrique>;

class FamillesRubriquesSvcW : public ::testing::Test {
 protected:
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TestSvcW::TCopieEssai copie{b};
  TSvcWFamilles svc;
  uint32_t matiere = 0, salle = 0, prof = 0, promo = 0, ident = 900;
  uint32_t equipements = 0, statuts = 0, cfa = 0, video = 0, son = 0, titulaire = 0;

  uint32_t Famille(const char16_t* ANom, TypeGenresFamilles AGenres) {
    return b->XiFamille()->CreerCS(TypeFamille{++ident, AGenres, ANom});
  }
  uint32_t Rubrique(uint32_t AFamille, const char16_t* ANom) {
    return b->XiSousFamille()->CreerCS(TypeSousFamille{++ident, AFamille, ANom});
  }
  void Relation(uint32_t AElement, TypeGenreFamilles AGenre, uint32_t ARubrique) {
    TypeRelationFamille r{};
    r.Ident = ++ident;
    r.NumeroElement = AElement;
    r.GenreFamille = AGenre;
    r.NumeroFamille = b->XiSousFamille()->GetArticle(ARubrique)->FContenu.NumeroFamille;
    r.NumeroSousFamille = ARubrique;
    b->XiRelationFamille()->CreerCS(r);
  }

  void SetUp() override {
    TestSvcW::GrilleDeDemonstration(*b);
    TypeMatiere m{};
    m.Ident = ++ident;
    b->XiMatiere()->FNumeroArticleVide = b->XiMatiere()->CreerCS(m);
    m.Ident = ++ident;
    m.Libelle = u"Physique";
    m.CodeMatiere = u"P1";
    matiere = b->XiMatiere()->CreerCS(m);
    salle = e.Ressource(G::Salle, u"Salle 7");
    prof = e.Ressource(G::Professeur, u"Martin");
    promo = e.Ressource(G::Classe, u"L1");
    statuts = Famille(u"Statuts", {GF_Professeurs});
    equipements = Famille(u"Matériel", {GF_Matieres, GF_Salles});
    cfa = Famille(u"CFA", {GF_Professeurs});
    video = Rubrique(equipements, u"Vidéo");
    son = Rubrique(equipements, u"Son");
    titulaire = Rubrique(statuts, u"Titulaire");
    Relation(matiere, GF_Matieres, video);
    Relation(matiere, GF_Matieres, son);
    Relation(salle, GF_Salles, son);
    DefinirCopieDeTravailSvcW(&copie);
  }
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }
};

TEST_F(FamillesRubriquesSvcW, KeysCountsAndListsByKind) {
  for (const uint32_t cle : {0u, 999u}) {
    EXPECT_FALSE(svc.CleFamilleEstValide(cle)) << cle;
    EXPECT_FALSE(svc.CleRubriqueEstValide(cle)) << cle;
  }
  EXPECT_TRUE(svc.CleFamilleEstValide(cfa));
  EXPECT_TRUE(svc.CleRubriqueEstValide(titulaire));
  EXPECT_EQ(svc.ClesFamillesInvalidesTableauDeFamilles({999, statuts, 0, 999}), (ClesF{999, 0, 999}));
  EXPECT_EQ(svc.ClesRubriquesValidesTableauDeRubriques({son, 999, son}), (ClesR{son, son}));

  // A family of subjects and rooms is counted and listed by both kinds; the
  // lists in label order.
  EXPECT_EQ(svc.NombreFamillesDuGenreMatiere(), 1u);
  EXPECT_EQ(svc.NombreFamillesDuGenreSalle(), 1u);
  EXPECT_EQ(svc.NombreFamillesDuGenreEnseignant(), 2u);
  EXPECT_EQ(svc.NombreFamillesDuGenrePromotion(), 0u);
  EXPECT_EQ(svc.ToutesLesFamillesDuGenreMatiere(), (ClesF{equipements}));
  EXPECT_EQ(svc.ToutesLesFamillesDuGenreSalle(), (ClesF{equipements}));
  EXPECT_EQ(svc.ToutesLesFamillesDuGenreEnseignant(), (ClesF{cfa, statuts}));
  EXPECT_EQ(svc.ToutesLesFamillesDuGenreCursus(), ClesF{});

  // The rubrics of a family in label order; a key without family gives 0
  // and [] without error.
  EXPECT_EQ(svc.NombreRubriquesDeLaFamille(equipements), 2u);
  EXPECT_EQ(svc.ToutesLesRubriquesDeLaFamille(equipements), (ClesR{son, video}));
  EXPECT_EQ(svc.NombreRubriquesDeLaFamille(999999), 0u);
  EXPECT_EQ(svc.ToutesLesRubriquesDeLaFamille(999999), ClesR{});

  EXPECT_EQ(svc.LibellesTableauDeFamilles({cfa, equipements}), (TZvSvcWTableauChaines{u"CFA", u"Matériel"}));
  EXPECT_EQ(svc.LibelleRubrique(video), u"Vidéo");
  EXPECT_EQ(MessageDe([&] { svc.LibellesTableauDeFamilles({999, cfa, 0}); }), FamillesInvalides({999, 0}));
  EXPECT_EQ(MessageDe([&] { svc.LibelleRubrique(999); }), RubriquesInvalides({999}));
}

TEST_F(FamillesRubriquesSvcW, LookupsByLabelAndKind) {
  EXPECT_EQ(svc.AccederFamilleDeSalleParLibelle(u"Matériel"), TZvSvcWCleFamille(equipements));
  EXPECT_EQ(svc.AccederFamilleDeMatiereParLibelle(u"Matériel"), TZvSvcWCleFamille(equipements));
  EXPECT_EQ(svc.AccederFamilleDEnseignantParLibelle(u"Statuts"), TZvSvcWCleFamille(statuts));
  EXPECT_EQ(svc.AccederRubriqueDeLaFamilleParLibelle(equipements, u"Son"), TZvSvcWCleRubrique(son));
  TestSvcW::VerifierCas({
      {[&] { svc.AccederFamilleDeSalleParLibelle(u"Statuts"); },
       Texte(u"SupSvcWFamillesIntrouvable_SS", {Chaine(u"Statuts"), Traduction(u"SupConstSalle")})},
      {[&] { svc.AccederFamilleDeModuleParLibelle(u"Statuts"); },
       Texte(u"SupSvcWFamillesIntrouvable_SS", {Chaine(u"Statuts"), Traduction(u"SupConstModuleMin")})},
      {[&] { svc.AccederFamilleDePromotionParLibelle(u"Inconnue"); },
       Texte(u"SupSvcWFamillesIntrouvable_SS", {Chaine(u"Inconnue"), Traduction(u"SupConstDiplome1")})},
      {[&] { svc.AccederRubriqueDeLaFamilleParLibelle(statuts, u"Son"); },
       Texte(u"SupSvcWFamillesRubriquesIntrouvable_SD", {Chaine(u"Son"), statuts})},
      {[&] { svc.AccederFamilleDeCursusParLibelle(u""); }, Texte(u"SupSvcWFamillesLibelleVide")},
      {[&] { svc.AccederRubriqueDeLaFamilleParLibelle(statuts, u" A"); },
       Texte(u"SupSvcWFamillesLibelleRubriqueAvecEspaces")},
  });
}

TEST_F(FamillesRubriquesSvcW, LabelChecksAndCreationFailuresNameTheKind) {
  TestSvcW::VerifierCas({
      {[&] { svc.CreerFamilleDuGenreSalle(Chaine(31, u'a')); }, Texte(u"SupSvcWFamillesLibelleTropLong_D", {30})},
      {[&] { svc.CreerFamilleDuGenreSalle(u" A"); }, Texte(u"SupSvcWFamillesLibelleAvecEspaces")},
      {[&] { svc.CreerFamilleDuGenreSalle(u""); }, Texte(u"SupSvcWFamillesLibelleVide")},
      {[&] { svc.CreerRubriqueDeFamille(statuts, Chaine(31, u'r')); },
       Texte(u"SupSvcWFamillesLibelleRubriqueTropLong_D", {30})},
      {[&] { svc.CreerRubriqueDeFamille(statuts, u""); }, Texte(u"SupSvcWFamillesLibelleRubriqueVide")},
      // A refused creation names the kind by its creation name.
      {[&] { svc.CreerFamilleDuGenreEnseignant(u"Grades"); },
       TexteServeur(u"SupSvcWFamillesCreationImpossible_SS", {Chaine(u"Grades"), Traduction(u"SupConstEnseignantMin")})},
      {[&] { svc.CreerFamilleDuGenrePromotion(u"Niveaux"); },
       TexteServeur(u"SupSvcWFamillesCreationImpossible_SS", {Chaine(u"Niveaux"), Traduction(u"SupConstDiplome1")})},
      {[&] { svc.CreerFamilleDuGenreModule(u"Blocs"); },
       TexteServeur(u"SupSvcWFamillesCreationImpossible_SS", {Chaine(u"Blocs"), Traduction(u"SupConstModule")})},
      // The family key of a rubric's creation is left to the data server.
      {[&] { svc.CreerRubriqueDeFamille(999, u"Nord"); },
       TexteServeur(u"SupSvcWFamillesCreationRubriqueImpossible_SD", {Chaine(u"Nord"), 999})},
      // Renaming: key, modification rule, label, no call when equal.
      {[&] { svc.ModifierLibelleFamille(999, u""); }, FamillesInvalides({999})},
      {[&] { svc.ModifierLibelleFamille(statuts, Chaine(31, u's')); }, Texte(u"SupSvcWFamillesLibelleTropLong_D", {30})},
      {[&] { svc.ModifierLibelleFamille(statuts, u"Statuts"); }, SansErreur()},
      {[&] { svc.ModifierLibelleFamille(statuts, u"Corps"); },
       TexteServeur(u"SupSvcWFamillesEchecModificationLibelle_D", {statuts})},
      {[&] { svc.ModifierLibelleRubrique(999, u""); }, RubriquesInvalides({999})},
      {[&] { svc.ModifierLibelleRubrique(son, u"Son"); }, SansErreur()},
      {[&] { svc.ModifierLibelleRubrique(son, u"Audio"); },
       TexteServeur(u"SupSvcWFamillesEchecModificationLibelleRubrique_D", {son})},
  });
}

// The apprenticeship-control family and its reserved rubrics refuse
// renaming while the mode is on, before the label is looked at.
TEST_F(FamillesRubriquesSvcW, TheReservedFamilyRefusesRenamingInApprenticeshipMode) {
  const uint32_t t1 = Rubrique(cfa, u"T1");
  b->XiFamille()->FNumeroFamilleCFA = cfa;
  b->XiSousFamille()->AjouterSousFamilleCFA(t1);
  b->ParametresConfiguration()->SetCFAActive(true);
  EXPECT_EQ(MessageDe([&] { svc.ModifierLibelleFamille(cfa, u""); }), TexteServeur(u"EcrFamilleNonEditable"));
  EXPECT_EQ(MessageDe([&] { svc.ModifierLibelleRubrique(t1, u"T9"); }), TexteServeur(u"EcrFamilleRubriqueNonEditable"));
  b->ParametresConfiguration()->SetCFAActive(false);
  EXPECT_EQ(MessageDe([&] { svc.ModifierLibelleFamille(cfa, u"CFA"); }), SansErreur());
}

TEST_F(FamillesRubriquesSvcW, SortsByKeyAndByFamilyThenLabel) {
  const uint32_t agrege = Rubrique(statuts, u"Agrégé");
  EXPECT_EQ(svc.TrierTableauDeFamillesParCle({cfa, statuts, equipements}), (ClesF{statuts, equipements, cfa}));
  EXPECT_EQ(svc.TrierTableauDeFamillesParLibelle({statuts, equipements, cfa}), (ClesF{cfa, equipements, statuts}));
  // Statuts (created first) before Matériel, each by label.
  EXPECT_EQ(svc.TrierTableauDeRubriquesParLibelle({video, titulaire, son, agrege}),
            (ClesR{agrege, titulaire, son, video}));
  EXPECT_EQ(svc.TrierTableauDeRubriquesParCle({agrege, son, video}), (ClesR{video, son, agrege}));
  EXPECT_EQ(MessageDe([&] { svc.TrierTableauDeRubriquesParCle({999, son, 0}); }), RubriquesInvalides({999, 0}));
}

TEST_F(FamillesRubriquesSvcW, RubricsOfAnElementWithTheRelationCursorRestored) {
  TXiRelationFamille* relations = b->XiRelationFamille();
  relations->AccederParNumero(2);
  EXPECT_EQ(svc.RubriqueDeLaMatiereDeFamille(equipements, matiere), (ClesR{video, son}));
  EXPECT_EQ(svc.RubriqueDeLaSalleDeFamille(equipements, salle), (ClesR{son}));
  EXPECT_EQ(svc.RubriqueDeLEnseignantDeFamille(statuts, prof), ClesR{});
  EXPECT_EQ(relations->NumeroArticleCourant(), 2u);
  // The family first, then the element by its kind's check.
  EXPECT_EQ(MessageDe([&] { svc.RubriqueDeLaSalleDeFamille(999, prof); }), FamillesInvalides({999}));
  EXPECT_EQ(MessageDe([&] { svc.RubriqueDeLaSalleDeFamille(equipements, prof); }),
            TestSvcW::Invalides<TSujetSvcWSalle>({prof}));
  EXPECT_EQ(MessageDe([&] { svc.RubriqueDuModuleDeFamille(equipements, 999); }),
            TestSvcW::Invalides<TSujetSvcWModule>({999}));

  // Removal: a rubric the element does not have raises nothing; one still
  // there after the call (refused here) raises the kind's removal failure.
  EXPECT_EQ(MessageDe([&] { svc.EnleverUneRubriqueALaSalle(video, salle); }), SansErreur());
  EXPECT_EQ(MessageDe([&] { svc.EnleverUneRubriqueALaSalle(son, salle); }),
            TexteServeur(u"SupSvcWFamillesEchecSuppressionRubriqueSalle_DD", {son, salle}));
  EXPECT_EQ(MessageDe([&] { svc.EnleverUneRubriqueALaMatiere(999, matiere); }), RubriquesInvalides({999}));
  EXPECT_EQ(relations->NumeroArticleCourant(), 2u);
}

// The addition checks the rubric, then the element by its kind's check,
// before any call: a number naming no element of the kind is refused
// without reaching the data server.
TEST_F(FamillesRubriquesSvcW, AnAdditionChecksTheElementBeforeAnyCall) {
  TestSvcW::VerifierCas({
      {[&] { svc.AjouterUneRubriqueALaSalle(999, 999); }, RubriquesInvalides({999})},
      {[&] { svc.AjouterUneRubriqueALaSalle(son, 999999); }, TestSvcW::Invalides<TSujetSvcWSalle>({999999})},
      {[&] { svc.AjouterUneRubriqueALaSalle(son, prof); }, TestSvcW::Invalides<TSujetSvcWSalle>({prof})},
      {[&] { svc.AjouterUneRubriqueALEtudiant(son, 5); }, TestSvcW::Invalides<TSujetSvcWEtudiant>({5})},
      {[&] { svc.AjouterUneRubriqueAuCursus(son, 5); }, TestSvcW::Invalides<TSujetSvcWCursus>({5})},
      {[&] { svc.AjouterUneRubriqueALaPromotion(son, salle); }, TestSvcW::Invalides<TSujetSvcWPromotion>({salle})},
      // Past the checks the call is made: its refusal names the kind.
      {[&] { svc.AjouterUneRubriqueALaMatiere(titulaire, matiere); },
       TexteServeur(u"SupSvcWFamillesEchecAjoutImcompatibilite_DD", {titulaire, matiere})},
      {[&] { svc.AjouterUneRubriqueALEnseignant(titulaire, prof); },
       TexteServeur(u"SupSvcWFamillesEchecAjoutRubriqueEnseignant_DD", {titulaire, prof})},
      {[&] { svc.AjouterUneRubriqueALaPromotion(titulaire, promo); },
       TexteServeur(u"SupSvcWFamillesEchecAjoutRubriqueDiplome_DD", {titulaire, promo})},
  });
}

// The deletions send each key once, unchecked: the refused call (no
// service here) reports the keys of the set that still designate a family
// or rubric, once each and in ascending order.
TEST_F(FamillesRubriquesSvcW, DeletionsSendEachKeyOnceUnchecked) {
  EXPECT_EQ(MessageDe([&] { svc.SupprimerTableauDeRubriques({son, video, son, 999}); }),
            TestSvcW::Compose(TSujetSvcWRubrique::NonSupprimables, {video, son}));
  EXPECT_EQ(MessageDe([&] { svc.SupprimerTableauDeFamilles({cfa, statuts, cfa}); }),
            TestSvcW::Compose(TSujetSvcWFamille::NonSupprimables, {statuts, cfa}));
  EXPECT_EQ(MessageDe([&] { svc.SupprimerFamille(999); }), SansErreur());
  EXPECT_EQ(MessageDe([&] { svc.SupprimerTableauDeRubriques({}); }), SansErreur());
}

}  // namespace
