#include <gtest/gtest.h>

#include <vector>

#include "services/ImplServiceZV_Cours.h"
#include "services/testing/InvocateurPairEssai.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using EssaiServicesZV::ServiceDuPair;

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) { return TypeDomaine::Intervalle(ADebut, AFin); }

class StructureCours : public ::testing::Test {
 protected:
  EssaiServicesZV::TServicesCoursEssai E;
  TServiceCours* Service = E.S.Service<TServiceCours>();

  TBaseXiZV* B() const { return E.Base(); }
  bool Existe(uint32_t ACours) const { return B()->XiCours()->Existe(ACours); }
  TRef<IResultat> Supprimer(const TCardinalDynArray& ACours, const TypeDomaine& ADomaine = DomaineComplet) {
    return Service->SupprimerTableau(ACours, ADomaine, false, {}, OOT_ContinuerSiErreur);
  }
  // The numbers the array result reports as failed.
  static std::vector<uint32_t> Echecs(const TRef<IResultat>& AResultat) {
    const auto* t = dynamic_cast<const TResultatOperationTableau*>(AResultat.get());
    if (!t) return {};
    return std::vector<uint32_t>(t->Echecs().Elements().begin(), t->Echecs().Elements().end());
  }
  // A child placed at APlace on its weeks.
  void Placer(uint32_t ACours, uint32_t APlace, TypeEtatCours AEtat = Pose) {
    TypeCours c = E.LireCours(ACours);
    c.Etat = AEtat;
    c.Place = APlace;
    B()->XiCours()->ModifierCS(ACours, c);
  }
  // The message of the result the call raises or answers; empty when none.
  static Chaine Reponse(const std::function<TRef<IResultat>()>& AAppel) {
    TRef<IResultat> r;
    const Chaine leve = EssaiServicesZV::TServicesCoursEssai::Message([&] { r = AAppel(); });
    return leve.empty() ? EssaiServicesZV::TServicesCoursEssai::MessageDe(r) : leve;
  }
};

// --- Deletion ---


TEST_F(StructureCours, AnImposedCourseIsRefusedUnderItsNumberAndLeftAsItWas) {
  const uint32_t impose = E.Cours(Semaines(1, 4), [](TypeCours& c) {
    c.Etat = Impose;
    c.Place = 2;
  });
  const uint32_t libre = E.Cours(Semaines(1, 4));
  const TypeCours avant = E.LireCours(impose);
  TRef<IResultat> r = Supprimer({impose, libre});
  EXPECT_EQ(Echecs(r), std::vector<uint32_t>{impose});
  ASSERT_TRUE(Existe(impose));
  EXPECT_EQ(E.LireCours(impose).Etat, avant.Etat);
  EXPECT_EQ(E.LireCours(impose).DomaineCours, avant.DomaineCours);
  EXPECT_FALSE(Existe(libre));
}

TEST_F(StructureCours, TheLastChildrenDeletedTakeTheirParentWithThem) {
  const uint32_t prof = E.Ressource(TypeGenreRessource::Professeur, u"Martin");
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({Semaines(1, 5), Semaines(6, 10)}, fils);
  for (uint32_t c : {pere, fils[0], fils[1]}) E.Relation(c, prof, E.LireCours(c).DomaineCours);
  EXPECT_EQ(Reponse([&] { return Supprimer({fils[0], fils[1]}); }), u"");
  for (uint32_t c : {pere, fils[0], fils[1]}) EXPECT_FALSE(Existe(c)) << c;
  EXPECT_TRUE(B()->XiRelationCours()->NumerosArticlesDeCoursNumero(pere).empty());
  EXPECT_EQ(B()->XiRelationParenteCours()->NombreArticles(), 0u);
}

TEST_F(StructureCours, ADeletionFromAPeerNeverSkipsTheDeletionRight) {
  const uint32_t cours = E.Cours(Semaines(1, 4));
  TRef<IServiceCours> pair = ServiceDuPair<IServiceCours>(E.S.Liste.get(), E.S.Net.get());
  E.Utilisateurs.Connecte->SetValeurLogin(u"");  // nobody: no right
  // A peer asks the rights to be forced: they are not.
  TRef<IResultat> r = pair->SupprimerTableau({cours}, DomaineComplet, true, {}, OOT_ContinuerSiErreur);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_TRUE(Existe(cours));
  // Without forcing, the same refusal.
  EXPECT_EQ(Echecs(Service->SupprimerTableau({cours}, DomaineComplet, false, {}, OOT_ContinuerSiErreur)),
            std::vector<uint32_t>{cours});
  // The service's own callers may force them.
  EXPECT_EQ(Echecs(Service->SupprimerTableau({cours}, DomaineComplet, true, {}, OOT_ContinuerSiErreur)),
            std::vector<uint32_t>{});
  EXPECT_FALSE(Existe(cours));
}

// --- Compaction ---



// --- Splitting ---

TEST_F(StructureCours, ASimpleFixedCourseOfTenWeeksSplitOnFourGivesAParentAndTwoChildren) {
  const uint32_t prof = E.Ressource(TypeGenreRessource::Professeur, u"Martin");
  const uint32_t cours = E.Cours(Semaines(1, 10));
  E.Relation(cours, prof, Semaines(1, 10));
  uint32_t dans = 99, hors = 99;
  EXPECT_EQ(Reponse([&] { return Service->Fractionner(cours, Semaines(4, 7) + TypeDomaine{30}, 0, dans, hors); }),
            u"");
  EXPECT_EQ(E.LireCours(cours).ParenteCours, CoursPere);
  ASSERT_TRUE(Existe(dans) && Existe(hors));
  const TypeCours d = E.LireCours(dans), h = E.LireCours(hors);
  EXPECT_EQ(d.ParenteCours, CoursFils);
  EXPECT_EQ(d.DomaineCours, Semaines(4, 7));
  EXPECT_EQ(d.DomainePotentiel, Semaines(4, 7));
  EXPECT_EQ(d.NombreSemaines, 4u);
  EXPECT_EQ(h.DomaineCours, Semaines(1, 3) + Semaines(8, 10));
  EXPECT_EQ(h.NombreSemaines, 6u);
  EXPECT_EQ(B()->XiRelationParenteCours()->ListeFils(cours), (TCardinalDynArray{std::min(dans, hors),
                                                                                 std::max(dans, hors)}));
  EXPECT_EQ(E.Relations(dans).size(), 1u);
  EXPECT_EQ(E.Relations(hors).size(), 1u);
}

TEST_F(StructureCours, ASplitOverEveryWeekOrOutsideTheCourseIsRefusedAndChangesNothing) {
  const uint32_t cours = E.Cours(Semaines(1, 10));
  struct Cas {
    TypeDomaine Scission;
    const char16_t* Message;
  } cas[] = {
      {Semaines(1, 10), u"Le cours n'est pas fractionnable avec les paramètres passés"},
      {Semaines(20, 30), u"La modification demandée est inefficace sur le domaine"},
  };
  for (const Cas& x : cas) {
    uint32_t dans = 99, hors = 99;
    EXPECT_EQ(Reponse([&] { return Service->Fractionner(cours, x.Scission, 0, dans, hors); }), x.Message);
    EXPECT_EQ(E.LireCours(cours).ParenteCours, CoursSimple);
    EXPECT_EQ(B()->XiCours()->NombreArticles(), 1u);
  }
}

// --- Grouping ---


TEST_F(StructureCours, AnEmptyGroupingOrOneOfAChildIsRefused) {
  TCardinalDynArray fils;
  E.Famille({Semaines(1, 5), Semaines(6, 10)}, fils);
  uint32_t cree = 7;
  for (const TCardinalDynArray& t : {TCardinalDynArray{}, TCardinalDynArray{fils[0]}}) {
    EXPECT_EQ(Reponse([&] { return Service->RegrouperCoursSimpleDansCoursPere(t, true, false, false, cree); }),
              u"Contexte d'appel incorrect");
    EXPECT_EQ(cree, 0u);
  }
  EXPECT_EQ(B()->XiCours()->NombreArticles(), 3u);
}

}  // namespace
