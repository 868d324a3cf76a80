/*
 * Pins down the ranking of course states, the texts of the enumerations, the counts and ordinals
 * of their values, and the operation found for an order code.
 */
#include "model/types/TypesCours.h"

#include <gtest/gtest.h>

namespace {

TEST(TypesCours, EtatCoursPrioritaire) {
  // In increasing weight.
  const TypeEtatCours ordre[] = {NonPlacable, Impose, Pose, APoser, EnEchec};
  // Tries every ordered pair, each state with itself included. As the array is sorted by weight,
  // the state with the larger index must win in either argument position.
  for (size_t i = 0; i < std::size(ordre); ++i)
    for (size_t j = 0; j < std::size(ordre); ++j)
      EXPECT_EQ(EtatCoursPrioritaire(ordre[i], ordre[j]), i > j ? ordre[i] : ordre[j]) << i << " " << j;
  EXPECT_EQ(EtatCoursPrioritaire(NonPlacable, EnEchec), EnEchec);
  EXPECT_EQ(EtatCoursPrioritaire(Pose, Pose), Pose);
}

TEST(TypesCours, LesTextesSontLesIdentifiants) {
  const auto texte = [](auto AValeur, void (*AToStr)(decltype(AValeur), Chaine&)) {
    // Starting from a known text tells a conversion that leaves its output alone from one that
    // empties it.
    Chaine t = u"avant";
    AToStr(AValeur, t);
    return t;
  };
  EXPECT_EQ(texte(APoser, &EtatCoursToStr), u"APoser");
  EXPECT_EQ(texte(NonEvaluable, &GenreCompactabiliteToStr), u"NonEvaluable");
  EXPECT_EQ(texte(SansSuperposition, &GenreFractionnementToStr), u"SansSuperposition");
  EXPECT_EQ(texte(CoursFils, &ParenteCoursToStr), u"CoursFils");
  EXPECT_EQ(texte(AccesProtege, &ProtectionAccesToStr), u"AccesProtege");
  EXPECT_EQ(texte(TropDeCoursMemeMatiere, &RaisonEchecToStr), u"TropDeCoursMemeMatiere");
  const struct {
    TypeStatusExportationSolvarin Valeur;
    const char16_t* Texte;
  } exports[] = {{ESV_ExporterNotation, u"ESV_ExporterNotation"},
                 {ESV_ExporterQRT, u"ESV_ExporterQRT"},
                 {ESV_NonExporte, u"ESV_NonExporte"},
                 {ESV_ExporterSeulementNotation, u"ESV_ExporterSeulementNotation"}};
  for (const auto& e : exports) EXPECT_EQ(texte(e.Valeur, &StatusExportationSolvarinToStr), e.Texte);
  // A value outside the enumeration leaves the text as it was.
  EXPECT_EQ(texte(static_cast<TypeEtatCours>(5), &EtatCoursToStr), u"avant");
  // The four export statuses have the ordinals 0 to 3, so 4 is the first value beyond them.
  EXPECT_EQ(texte(static_cast<TypeStatusExportationSolvarin>(4), &StatusExportationSolvarinToStr), u"avant");
}

TEST(TypesCours, EnsembleCompactabiliteDansLOrdreDesValeurs) {
  Chaine t = u"avant";
  // The members are given in reverse, so the expected text shows that the order comes from the
  // ordinals, 0 then 2.
  EnsembleCompactabiliteToStr({NonEvaluable, NonIdentique}, t);
  EXPECT_EQ(t, u"NonIdentique, NonEvaluable");
  // The conversion of a set always assigns, unlike those of single values, so an empty set clears
  // the previous text.
  EnsembleCompactabiliteToStr({}, t);
  EXPECT_EQ(t, u"");
  EnsembleCompactabiliteToStr({NonCompactable}, t);
  EXPECT_EQ(t, u"NonCompactable");
}

TEST(TypesCours, CausesEtOperationsDansLeurOrdre) {
  EXPECT_EQ(NbValeursEnum<TypeCauseReparation>(), 37u);
  EXPECT_EQ(ProctectionCoursSurCoursFils, 35);
  EXPECT_EQ(ProtectionCoursSansCours, 36);
  EXPECT_EQ(NbValeursEnum<TypeOperationUtilisateur>(), 46u);
  // An operation inserted before these two would shift their ordinals, and a course records its
  // last modification by ordinal.
  EXPECT_EQ(To_CoursAjoutRessource, 29);
  EXPECT_EQ(TO_CoursGenererSalles, 45);
  EXPECT_EQ(NbValeursEnum<TypeRaisonEchec>(), 9u);
  EXPECT_EQ(sizeof(TypeEtatCours), 1u);
}

TEST(TypesCours, LeCodeDUnOrdreDonneSonOperation) {
  // The cases cover the inside of a range (0x80270002), a last code (0x801F0303), the code just
  // past a range (0x80270004), the gap between two rows of one operation (0x801B0302) and codes
  // far from every range.
  const struct {
    uint32_t Code;
    TypeOperationUtilisateur Operation;
  } cas[] = {{0x80190213, TO_CoursPlacement},      {0x12345678, TO_OperationInconnu},
             {0x800100FF, TO_ChangementVersionBase}, {0x80270002, TO_CoursMemo},
             {0x80270004, TO_OperationInconnu},      {0x801F0303, TO_CoursIndispoSaisie},
             {0x801B0302, TO_OperationInconnu},      {0x801A0102, TO_CoursDuplication},
             {0, TO_OperationInconnu}};
  for (const auto& c : cas) EXPECT_EQ(OperationUtilisateurDeCodeOrdre(c.Code), c.Operation) << std::hex << c.Code;
}

}  // namespace
