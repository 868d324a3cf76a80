/*
 * Runs the family service together with the sub-family service on a test base, then reads the
 * family, sub-family and relation tables directly to see what each operation left behind. The
 * fixture creates its families and sub-families through the services themselves, so a failure in
 * creation shows up in the tests that follow. A null result stands for plain success; a refusal is
 * either raised or found among the children of the returned result, depending on the option
 * passed.
 */
#include "services/ImplServiceZV_Famille.h"

#include <gtest/gtest.h>

#include "rules/SupFamille.h"
#include "services/ImplServiceZV_SousFamille.h"
#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"

namespace {

using EssaiServicesZV::LeveResultat;

// A sub-family service whose deletions raise.
struct TSousFamillesDefaillantes : EssaiServicesZV::TNoteurService<IServiceSousFamille> {
  using TNoteurService::TNoteurService;
  // The size of the list is noted before the exception leaves, so the journal proves both that the
  // deletion got this far and how many sub-families it was handed.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau) override {
    Noter(plat::Format(u"sous-familles %u", {static_cast<uint32_t>(ANumeros.size())}));
    throw Exception(u"suppression impossible");
  }
};

// A family for students and classes with the sub-families A and B, a
// family for students only with C, and two students.
struct Familles : ::testing::Test {
  // Each family is created before its sub-families, because their creation takes the family number
  // that Creer has just written into the field.
  Familles() {
    service = S.Service<TServiceFamille>();
    sousFamilles = S.Service<TServiceSousFamille>();
    service->Creer({GF_Eleves, GF_Classes}, u"Options", famille);
    sousFamilles->Creer(u"A", famille, a);
    sousFamilles->Creer(u"B", famille, b);
    service->Creer({GF_Eleves}, u"Sports", autreFamille);
    sousFamilles->Creer(u"C", autreFamille, c);
    e1 = S.P.Eleve(u"Dupont");
    e2 = S.P.Eleve(u"Martin");
  }
  // Gives the student the sub-family under the student genre and returns the number of the new
  // relation, so that a test can later check whether that very article survived.
  uint32_t Relation(uint32_t ASousFamille, uint32_t AEleve) {
    uint32_t n = 0;
    EXPECT_EQ(service->AjouterSousFamilleAElement(ASousFamille, GF_Eleves, AEleve, n), nullptr);
    return n;
  }
  // The sub-families of the student, in the order of the relation table.
  TCardinalDynArray SousFamillesDe(uint32_t AEleve) {
    // Order counts here: the tests compare this list with literals such as {a, c}, not with a
    // sorted copy.
    return S.Base()->XiRelationFamille()->NumerosSousFamillesDElementNumeroEtGenre(AEleve, GF_Eleves);
  }
  TypeGenresFamilles Genres(uint32_t AFamille) {
    TypeFamille f{};
    S.Base()->XiFamille()->Get(AFamille, f);
    return f.Genres;
  }
  EssaiServicesZV::TServicesEssai S;
  std::vector<Chaine> journal;
  TServiceFamille* service = nullptr;
  TServiceSousFamille* sousFamilles = nullptr;
  uint32_t famille = 0, autreFamille = 0, a = 0, b = 0, c = 0, e1 = 0, e2 = 0;
};

TEST_F(Familles, ARelationIsRefusedForAGenreTheFamilyIsNotOfferedFor) {
  uint32_t n = 0;
  // C belongs to Sports, which is offered for students only, so the class genre is refused and the
  // output number keeps its 0.
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>(
      [&] { service->AjouterSousFamilleAElement(c, GF_Classes, e1, n); }));
  EXPECT_EQ(n, 0u);
  const uint32_t r = Relation(c, e1);
  // The call was given only the sub-family, yet the relation also holds the number of its family,
  // which the service looked up itself.
  const TypeRelationFamille lu = S.Base()->XiRelationFamille()->GetArticleEx(r)->FContenu;
  EXPECT_EQ(lu.NumeroElement, e1);
  EXPECT_EQ(lu.NumeroFamille, autreFamille);
  EXPECT_EQ(lu.NumeroSousFamille, c);
  EXPECT_EQ(lu.GenreFamille, GF_Eleves);
}

TEST_F(Familles, ChangingGenresRecordsOnlyTheGenresActedOn) {
  // Both requests are already met: students are in the family and rooms are not. Nothing is acted
  // on, so the result has no child, but with this option it is still an object and not null.
  TRef<IResultat> r = service->ModifierGenres(famille, {GF_Eleves}, {GF_Salles}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->GetEstUneErreur());
  EXPECT_EQ(r->NombreFils(), 0);
  // Starting from {students, classes}, adding rooms and removing classes leaves {students, rooms}.
  r = service->ModifierGenres(famille, {GF_Salles}, {GF_Classes}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->GetEstUneErreur());
  EXPECT_EQ(Genres(famille), (TypeGenresFamilles{GF_Eleves, GF_Salles}));
}

TEST_F(Familles, AGenreStillUsedOrTheSubjectsOfAProtectedFamilyCannotBeRemoved) {
  // This relation puts the student genre in use while the class genre stays free, so the removal
  // below half succeeds: classes go, students stay, and the single child is the refusal for
  // students.
  Relation(a, e1);
  TRef<IResultat> r = service->ModifierGenres(famille, {}, {GF_Eleves, GF_Classes}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  ASSERT_EQ(r->NombreFils(), 1);
  EXPECT_TRUE(dynamic_cast<TResultatBaseModificationElementImpossible*>(r->Fils().at(0).get()));
  EXPECT_EQ(Genres(famille), TypeGenresFamilles{GF_Eleves});
  // With the cancelling option the same refusal is raised as an exception instead of being
  // returned, and the genres stay as they were.
  EXPECT_THROW(service->ModifierGenres(famille, {}, {GF_Eleves}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Genres(famille), TypeGenresFamilles{GF_Eleves});

  uint32_t matieres = 0;
  service->Creer({GF_Matieres}, u"CFA", matieres);
  // The protection needs its setting switched on and the family's number recorded in the table;
  // both are put in place by hand here before the removal is tried.
  S.Base()->ParametresConfiguration()->SetCFAActive(true);
  S.Base()->XiFamille()->FNumeroFamilleCFA = matieres;
  r = service->ModifierGenres(matieres, {}, {GF_Matieres}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->NombreFils(), 1);
  EXPECT_TRUE(dynamic_cast<TResultatBaseModifArticleParDefautFamilles*>(r->Fils().at(0).get()));
  EXPECT_EQ(Genres(matieres), TypeGenresFamilles{GF_Matieres});
}

TEST_F(Familles, AssigningWithEmptyListsRemovesEverySubFamilyOfTheGenre) {
  // The relations are spread over both families and both students, so an empty table afterwards
  // shows that the removal covers each family offered for the genre, not just one.
  Relation(a, e1);
  Relation(c, e1);
  Relation(b, e2);
  EXPECT_EQ(service->AffecterSousFamillesElements(GF_Eleves, {e1, e2}, {}, {}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(S.Base()->XiRelationFamille()->NombreArticles(), 0u);
}

TEST_F(Familles, AssigningGivesTheGreenOnesKeepsTheGreyOnesAndRemovesTheOthers) {
  // Before the call e1 has {a, b} and e2 has nothing. With green {a, c} and grey {a}, e1 keeps a,
  // loses b and gains c, while e2 gains a and c.
  const uint32_t garde = Relation(a, e1);
  Relation(b, e1);
  EXPECT_EQ(service->AffecterSousFamillesElements(GF_Eleves, {e1, e2}, {a, c}, {a}, OOT_AnnulerSiErreur), nullptr);
  // A is green and grey: e1 keeps its relation, e2 is given one.
  EXPECT_TRUE(S.Base()->XiRelationFamille()->Existe(garde));
  // Finding the original number again shows that the relation was neither destroyed and remade nor
  // doubled.
  EXPECT_EQ(NumeroRelationFamille(a, e1, GF_Eleves, S.Base()), garde);
  EXPECT_EQ(SousFamillesDe(e1), (TCardinalDynArray{a, c}));
  EXPECT_EQ(SousFamillesDe(e2), (TCardinalDynArray{a, c}));
}

TEST_F(Familles, RemovingASubFamilyAnElementHasNotRaisesTheMissingArticleException) {
  Relation(a, e1);
  // The sub-family and the student both exist; what is missing is the relation between them, since
  // only e1 was given A.
  EXPECT_THROW(service->EnleverSousFamilleAElement(a, GF_Eleves, e2), EExceptionArticleInexistant);
  EXPECT_EQ(service->EnleverSousFamilleAElement(a, GF_Eleves, e1), nullptr);
  EXPECT_TRUE(SousFamillesDe(e1).empty());
}

TEST_F(Familles, DuplicatingAndRemovingTheSubFamiliesOfAnElement) {
  Relation(a, e1);
  Relation(c, e1);
  EXPECT_EQ(service->DupliquerPourLElementDuGenre(e1, GF_Eleves, e2), nullptr);
  EXPECT_EQ(SousFamillesDe(e2), SousFamillesDe(e1));
  // The copies are relations of their own: clearing those of e1 leaves the two that e2 received.
  EXPECT_EQ(service->EnleverSousFamillesAElementDuGenre(GF_Eleves, e1, OOT_AnnulerSiErreur), nullptr);
  EXPECT_TRUE(SousFamillesDe(e1).empty());
  EXPECT_EQ(SousFamillesDe(e2).size(), 2u);
}

TEST_F(Familles, AFamilyIsDeletedWithItsRelationsAndSubFamiliesInOneTransaction) {
  Relation(a, e1);
  Relation(b, e1);
  Relation(a, e2);
  ::Creer<TSousFamillesDefaillantes>(S.Liste.get(), journal);
  // The relations are deleted before the sub-families, so they are already gone when the exception
  // comes. Finding all three again below proves that the transaction restored them.
  EXPECT_THROW(service->Supprimer(famille), Exception);
  EXPECT_EQ(journal, std::vector<Chaine>{u"sous-familles 2"});
  EXPECT_TRUE(S.Base()->XiFamille()->Existe(famille));
  EXPECT_EQ(S.Base()->XiSousFamille()->NumerosArticlesDeFamilleNumero(famille), (TCardinalDynArray{a, b}));
  EXPECT_EQ(S.Base()->XiRelationFamille()->NumerosArticlesDeFamilleNumero(famille).size(), 3u);

  // Registering the real sub-family service again takes the failing one out of use, so the same
  // deletion can now run to its end.
  S.Service<TServiceSousFamille>();
  EXPECT_EQ(service->Supprimer(famille), nullptr);
  EXPECT_FALSE(S.Base()->XiFamille()->Existe(famille));
  EXPECT_FALSE(S.Base()->XiSousFamille()->Existe(a));
  EXPECT_FALSE(S.Base()->XiSousFamille()->Existe(b));
  EXPECT_EQ(S.Base()->XiRelationFamille()->NombreArticles(), 0u);
  // C belongs to the other family and must outlive the deletion.
  EXPECT_TRUE(S.Base()->XiSousFamille()->Existe(c));
  EXPECT_THROW(service->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(Familles, DeletingASubFamilyDestroysItsMembershipsFirst) {
  Relation(a, e1);
  Relation(a, e2);
  const uint32_t autre = Relation(b, e1);
  EXPECT_EQ(sousFamilles->Supprimer(a), nullptr);
  EXPECT_FALSE(S.Base()->XiSousFamille()->Existe(a));
  // Of the three relations the two on A go and the one on B stays, so its number must still exist.
  EXPECT_EQ(S.Base()->XiRelationFamille()->NombreArticles(), 1u);
  EXPECT_TRUE(S.Base()->XiRelationFamille()->Existe(autre));
  uint32_t n = 0;
  // A sub-family cannot be created under family 0, and one that is already deleted cannot be
  // deleted again.
  EXPECT_THROW(sousFamilles->Creer(u"D", 0, n), EExceptionArticleInexistant);
  EXPECT_THROW(sousFamilles->Supprimer(a), EExceptionArticleInexistant);
}

}  // namespace
