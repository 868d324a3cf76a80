/*
 * Runs the TD group service against a working copy holding one class with three partitions, and
 * reads the tables directly to see what each call left there. Array creations are provoked to fail
 * by first putting a G1 in the second partition, since a partition takes a name only once. The
 * remaining tests cover the out-of-teaching flag, with its checks of right and genre, and the
 * tables to which the service's numbers are declared to belong.
 */
#include "services/ImplServiceZV_TD.h"

#include <gtest/gtest.h>

#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/DeclarationsEssai.h"
#include "services/testing/ServicesRessourceEssai.h"

namespace {

using EssaiServicesZV::LeveResultat;
using G = TypeGenreRessource;

struct ServiceTD : ::testing::Test {
  // Members are initialised in declaration order, and each one here needs those above it: the
  // service needs the fixture's list, the partitions need the class.
  EssaiServicesZV::TServicesRessourceEssai E;
  // Made after the fixture's stand-in of the TD group service, which it
  // replaces in the list.
  TServiceTD* S = E.S.Service<TServiceTD>();
  uint32_t Classe = E.Creer(G::Classe, u"6A");
  uint32_t P1 = E.Partition(Classe, u"Langues"), P2 = E.Partition(Classe, u"Sport"),
           P3 = E.Partition(Classe, u"Arts");
  // The TD groups named G1 of each partition given, 0 where there is none.
  TCardinalDynArray GroupesG1(const TCardinalDynArray& APartitions) {
    // One entry per partition asked, in the same order, so the answer for {P1, P2, P3} can read
    // {0, existant, 0}.
    TCardinalDynArray r;
    for (uint32_t p : APartitions) {
      uint32_t trouve = 0;
      for (uint32_t n : E.Base()->XiRelationRessourcePartition()->NumerosArticles()) {
        TypeRelationRessourcePartition x{};
        E.Base()->XiRelationRessourcePartition()->Get(n, x);
        if (x.NumeroPartition == p && E.Lire(x.NumeroRessource).Nom == u"G1") trouve = x.NumeroRessource;
      }
      r.push_back(trouve);
    }
    return r;
  }
};

TEST_F(ServiceTD, CreationAnswersNilWithTheNumberAndARefusalArrivesAsItsException) {
  uint32_t n = 0;
  EXPECT_EQ(S->Creer(u"C1", u"G1", P1, true, 14, n), nullptr);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(E.Lire(n).Genre, G::TD);
  EXPECT_EQ(E.Lire(n).Code, u"C1");
  EXPECT_EQ(GroupesG1({P1}), (TCardinalDynArray{n}));
  // G1 is already in P1, so the same creation is refused; the next line shows that partition 0 is
  // refused as well.
  EXPECT_TRUE(LeveResultat<TResultatBaseCreationImpossible>([&] { S->Creer(u"C1", u"G1", P1, true, 0, n); }));
  EXPECT_TRUE(LeveResultat<TResultatBaseCreationImpossible>([&] { S->Creer(u"C1", u"G2", 0, true, 0, n); }));
}

TEST_F(ServiceTD, AnEmptyArrayOfPartitionsCreatesNothing) {
  const size_t avant = E.Base()->XiRessource()->NumerosArticles().size();
  // The stale 42 shows that the method empties the caller's array even when there is nothing to
  // create.
  TCardinalDynArray crees{42};
  EXPECT_EQ(S->CreerPourTableauPartition(u"", u"G1", {}, true, 0, OOT_ContinuerSiErreur, crees), nullptr);
  EXPECT_TRUE(crees.empty());
  EXPECT_EQ(E.Base()->XiRessource()->NumerosArticles().size(), avant);
}

TEST_F(ServiceTD, OneGroupPerPartitionWithTheFailureRecordedUnderThePartitionsNumber) {
  uint32_t existant = 0;
  S->Creer(u"", u"G1", P2, false, 0, existant);  // the second partition refuses a second G1
  TCardinalDynArray crees;
  TRef<IResultat> r = S->CreerPourTableauPartition(u"", u"G1", {P1, P2, P3}, true, 0, OOT_ContinuerSiErreur, crees);
  auto* tableau = dynamic_cast<TResultatBaseModificationTableauPartielle*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 2);
  EXPECT_EQ(tableau->Echecs().GetItems(), (std::vector<uint32_t>{P2}));
  ASSERT_EQ(tableau->NombreFils(), 1);
  EXPECT_NE(dynamic_cast<TResultatBaseCreationImpossible*>(tableau->Fils()[0].get()), nullptr);
  // The created numbers are not aligned with the partitions given: P2 failed and leaves no gap, so
  // crees[1] is the group of P3, the third partition.
  EXPECT_EQ(crees, GroupesG1({P1, P3}));  // in creation order
  EXPECT_EQ(crees.size(), 2u);
  EXPECT_NE(crees[0], 0u);
  EXPECT_NE(crees[1], 0u);
}

TEST_F(ServiceTD, UnderAnnulerSiErreurAFailingPartitionLeavesNoGroupOfTheArray) {
  uint32_t existant = 0;
  S->Creer(u"", u"G1", P2, false, 0, existant);
  // Counted after the existing G1 was made, so the same count later means that the group made in
  // P1 before P2 failed is gone too.
  const size_t avant = E.Base()->XiRessource()->NumerosArticles().size();
  TCardinalDynArray crees;
  EXPECT_ANY_THROW(S->CreerPourTableauPartition(u"", u"G1", {P1, P2, P3}, true, 0, OOT_AnnulerSiErreur, crees));
  EXPECT_TRUE(crees.empty());
  EXPECT_EQ(GroupesG1({P1, P2, P3}), (TCardinalDynArray{0, existant, 0}));
  EXPECT_EQ(E.Base()->XiRessource()->NumerosArticles().size(), avant);
  // Without a failure every group is made, in one transaction.
  EXPECT_EQ(S->CreerPourTableauPartition(u"", u"G1", {P1, P3}, true, 0, OOT_AnnulerSiErreur, crees), nullptr);
  EXPECT_EQ(crees, GroupesG1({P1, P3}));
}

TEST_F(ServiceTD, OutOfTeachingIsWrittenOnlyOnATDGroupAndNeedsTheRightToModifyThem) {
  uint32_t td = 0;
  S->Creer(u"", u"G1", P1, false, 0, td);
  // An option sits in a partition as a TD group does, so its refusal shows that the genre decides,
  // not the link to a partition.
  const uint32_t option = E.Creer(G::Option, u"Latin", u"", P3);
  EXPECT_EQ(S->ModifierHorsEnseignement(td, true), nullptr);
  EXPECT_TRUE(E.Lire(td).HorsEnseignement);
  EXPECT_EQ(S->ModifierHorsEnseignement(td, true), nullptr);  // unchanged, written all the same
  EXPECT_TRUE(E.Lire(td).HorsEnseignement);
  for (uint32_t n : {Classe, option})
    EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { S->ModifierHorsEnseignement(n, true); })) << n;
  EXPECT_FALSE(E.Lire(Classe).HorsEnseignement);

  // The flag was true until here; writing false proves that the TD group was treated although the
  // class before it in the array failed.
  TRef<IResultat> r = S->ModifierHorsEnseignementTableau({Classe, td}, false, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatBaseModificationTableauPartielle*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->Echecs().GetItems(), (std::vector<uint32_t>{Classe}));
  EXPECT_FALSE(E.Lire(td).HorsEnseignement);

  E.Utilisateurs.Connecte->SetValeurLogin(u"");  // nobody: no right
  EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>([&] { S->ModifierHorsEnseignement(td, true); }));
  // The class would also fail on its genre; getting the rights refusal fixes the order of the two
  // checks.
  EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>([&] { S->ModifierHorsEnseignement(Classe, true); }));
  EXPECT_FALSE(E.Lire(td).HorsEnseignement);
}

TEST_F(ServiceTD, ItsNumbersCrossAsPartitionOrResourceNumbersAfterThoseOfEveryResourceOperation) {
  const Chaine partitions = EssaiServicesZV::DescriptionNumeros(E.Base()->XiPartition());
  const Chaine ressources = EssaiServicesZV::DescriptionNumeros(E.Base()->XiRessource());
  // If both tables had the same description, a partition number declared as a resource would pass
  // the comparisons below.
  ASSERT_NE(partitions, ressources);
  // The last two entries are inherited operations, which would be lost if the service declared
  // only its own parameters.
  EssaiServicesZV::VerifierDeclarations(
      E.S.Liste.get(), IServiceTD::IID,
      {
          {u"Creer", u"ANumeroPartition", partitions},
          {u"Creer", u"ANumeroCree", ressources},
          {u"CreerPourTableauPartition", u"ATableauPartition.Elements", partitions},
          {u"CreerPourTableauPartition", u"ANumerosCrees.Elements", ressources},
          {u"ModifierHorsEnseignement", u"ANumeroRessource", ressources},
          {u"ModifierHorsEnseignementTableau", u"ATabRessources.Elements", ressources},
          {u"Dupliquer", u"ANumeroPartition", partitions},
          {u"SupprimerTableau", u"ATableauRessources.Elements", ressources},
      });
}

}  // namespace
