/*
 * Tests the partition service, and the option service's creation for several partitions, on a
 * working copy where real resource services run. Classes, rooms and teachers are made through E,
 * partitions and options through the fixture's helpers, and the results are read straight from the
 * tables. Refusals are checked by the type of the result or exception raised. The array operations
 * are tried both with OOT_ContinuerSiErreur, where the successes stay, and with
 * OOT_AnnulerSiErreur, where none may remain.
 */
#include "services/ImplServiceZV_Partition.h"

#include <gtest/gtest.h>

#include "rules/SupPartition.h"
#include "services/ImplServiceZV_Option.h"
#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesRessourceEssai.h"

namespace {

using EssaiServicesZV::LeveResultat;
using G = TypeGenreRessource;

// The resource services with the partition and option services in the
// list: a class made through them gets its default partition.
struct ServicePartition : ::testing::Test {
  // Both services join the list here, before a test makes its first class, because the default
  // partition depends on them.
  ServicePartition() {
    Partitions = E.S.Service<TServicePartition>();
    Options = E.S.Service<TServiceOption>();
  }
  // The returned result is ignored, as a refused creation raises and would fail the test by
  // itself.
  uint32_t Partition(uint32_t AClasse, const Chaine& ANom) {
    uint32_t n = 0;
    Partitions->Creer(ANom, AClasse, n);
    return n;
  }
  uint32_t Option(const Chaine& ANom, uint32_t APartition) {
    uint32_t n = 0;
    Options->Creer(u"", ANom, APartition, 0, n);
    return n;
  }
  TypePartition Lire(uint32_t ANumero) {
    TypePartition p{};
    E.Base()->XiPartition()->Get(ANumero, p);
    return p;
  }
  // The names of the class's partitions, in name order.
  std::vector<Chaine> Noms(uint32_t AClasse) {
    std::vector<Chaine> r;
    for (uint32_t p : E.Base()->XiPartition()->NumerosArticlesDeClasseNumero(AClasse)) r.push_back(Lire(p).Nom);
    return r;
  }
  // Gives the numbers of the resources placed in the partition, options among them.
  TCardinalDynArray Parties(uint32_t APartition) {
    return E.Base()->XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(APartition);
  }

  EssaiServicesZV::TServicesRessourceEssai E;
  TServicePartition* Partitions = nullptr;
  TServiceOption* Options = nullptr;
};

TEST_F(ServicePartition, OnlyAClassHasPartitionsAndTheyAreColoured) {
  const uint32_t prof = E.Creer(G::Professeur, u"Durand");
  uint32_t n = 0;
  // The teacher exists, so it is its kind that causes the refusal; the room on the next line is
  // refused the same way.
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { Partitions->Creer(u"Groupes", prof, n); }));
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { Partitions->Creer(u"Groupes", E.Creer(G::Salle, u"B1"), n); }));
  const uint32_t classe = E.Creer(G::Classe, u"6A");
  EXPECT_EQ(Noms(classe), std::vector<Chaine>{u""});  // the default partition
  // Creation order and name order agree here, so the colours checked below do not tell which of
  // the two drives the alternation.
  const uint32_t p1 = Partition(classe, u"Langues"), p2 = Partition(classe, u"Sport");
  Option(u"Anglais", p1);
  Option(u"Judo", p2);
  EXPECT_EQ(Lire(NumeroPartitionSansNomDeLaClasse(classe, E.Base())).CouleurParties, KCouleurPartitionSansNom);
  EXPECT_EQ(Lire(p1).CouleurParties, KCouleurPartitionPaire);
  EXPECT_EQ(Lire(p2).CouleurParties, KCouleurPartitionImpaire);
}

TEST_F(ServicePartition, ACopyTakesTheNextFreeNameOfTheClass) {
  const uint32_t source = E.Creer(G::Classe, u"6A"), cible = E.Creer(G::Classe, u"6B");
  const uint32_t groupes = Partition(source, u"Groupes");
  Partition(cible, u"Groupes");
  Partition(cible, u"Groupes2");
  uint32_t copie = 0;
  EXPECT_EQ(Partitions->DupliquerPourLaClasseNumero(groupes, cible, copie), nullptr);
  // The tries run "Groupes", "Groupes2", "Groupes3"; the first two are taken in the target class,
  // so the third is created.
  EXPECT_EQ(Lire(copie).Nom, u"Groupes3");
  EXPECT_EQ(Lire(copie).NumeroClasse, cible);
}

TEST_F(ServicePartition, ALongNameGivesWayToTheCounter) {
  const Chaine trente = u"abcdefghijklmnopqrstuvwxyz1234";
  // The name must sit exactly at the limit, or the lengths of 29 and 28 used below would prove
  // nothing.
  ASSERT_EQ(trente.size(), 30u);
  EXPECT_EQ(TServicePartition::NomDeCopie(trente, 1), trente);
  EXPECT_EQ(TServicePartition::NomDeCopie(trente, 2), trente.substr(0, 29) + u"2");
  EXPECT_EQ(TServicePartition::NomDeCopie(trente, 3), trente.substr(0, 29) + u"3");
  // Two digits cost two characters, so only 28 of the name remain and the total is still 30.
  EXPECT_EQ(TServicePartition::NomDeCopie(trente, 10), trente.substr(0, 28) + u"10");
  EXPECT_EQ(TServicePartition::NomDeCopie(u"P", 2), u"P2");
  const uint32_t source = E.Creer(G::Classe, u"6A"), cible = E.Creer(G::Classe, u"6B");
  const uint32_t p = Partition(source, trente);
  // The target holds the full name, which forces the copy on to try 2 and its shortened form.
  Partition(cible, trente);
  uint32_t copie = 0;
  EXPECT_EQ(Partitions->DupliquerPourLaClasseNumero(p, cible, copie), nullptr);
  EXPECT_EQ(Lire(copie).Nom, trente.substr(0, 29) + u"2");
}

TEST_F(ServicePartition, ACopyOfTheDefaultPartitionFillsTheTargetsDefaultPartition) {
  const uint32_t source = E.Creer(G::Classe, u"6A"), cible = E.Creer(G::Classe, u"6B");
  const uint32_t defautSource = NumeroPartitionSansNomDeLaClasse(source, E.Base());
  const uint32_t defautCible = NumeroPartitionSansNomDeLaClasse(cible, E.Base());
  const uint32_t latin = Option(u"Latin", defautSource);
  uint32_t copie = 0;
  EXPECT_EQ(Partitions->DupliquerPourLaClasseNumero(defautSource, cible, copie), nullptr);
  // No partition is created: the number returned is that of the default partition the target
  // already had.
  EXPECT_EQ(copie, defautCible);
  const TCardinalDynArray parties = Parties(defautCible);
  ASSERT_EQ(parties.size(), 1u);
  // The option must be a new article with the same name and kind, not the source's option attached
  // to a second partition.
  EXPECT_NE(parties[0], latin);
  EXPECT_EQ(E.Lire(parties[0]).Nom, u"Latin");
  EXPECT_EQ(E.Lire(parties[0]).Genre, G::Option);
  // Checks that the search for a free name stopped at once and left no partition called "2".
  EXPECT_EQ(Noms(cible), std::vector<Chaine>{u""});
}

TEST_F(ServicePartition, ACopyIntoARoomStopsAtItsFirstRefusal) {
  const uint32_t classe = E.Creer(G::Classe, u"6A"), salle = E.Creer(G::Salle, u"B12");
  const uint32_t groupes = Partition(classe, u"Groupes");
  uint32_t copie = 0;
  // The room exists and holds no partition of that name, so the first try goes to Creer, which
  // refuses the kind. The exception leaves the loop, where trying more names would meet the same
  // refusal forever.
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>(
      [&] { Partitions->DupliquerPourLaClasseNumero(groupes, salle, copie); }));
  EXPECT_TRUE(E.Base()->XiPartition()->NumerosArticlesDeClasseNumero(salle).empty());
  // An unknown number fails differently: the reference check raises before any name is tried.
  EXPECT_THROW(Partitions->DupliquerPourLaClasseNumero(groupes, 999999, copie), EExceptionArticleInexistant);
}

TEST_F(ServicePartition, DeletingTheDefaultPartitionKeepsItUnlessItsClassGoes) {
  const uint32_t classe = E.Creer(G::Classe, u"6A");
  const uint32_t defaut = NumeroPartitionSansNomDeLaClasse(classe, E.Base());
  const uint32_t latin = Option(u"Latin", defaut);
  // Makes sure the option really is in the default partition, so that its absence later comes from
  // the deletion.
  ASSERT_EQ(Parties(defaut), TCardinalDynArray{latin});
  // With false the class stays: the partition is emptied of its option but remains.
  EXPECT_EQ(Partitions->Supprimer(defaut, false), nullptr);
  EXPECT_TRUE(E.Base()->XiPartition()->Existe(defaut));
  EXPECT_FALSE(E.Base()->XiRessource()->Existe(latin));
  const uint32_t langues = Partition(classe, u"Langues");
  // With true the unnamed partition goes as well as the named one, which leaves the class with
  // none.
  EXPECT_EQ(Partitions->SupprimerTableau({langues, defaut}, true, OOT_AnnulerSiErreur), nullptr);
  EXPECT_TRUE(E.Base()->XiPartition()->NumerosArticlesDeClasseNumero(classe).empty());
  // The partition is gone by now, so reading it at the start of Supprimer raises.
  EXPECT_THROW(Partitions->Supprimer(defaut, true), EExceptionArticleInexistant);
}

TEST_F(ServicePartition, RenamingInSeveralClassesFailsTheClassesWithoutTheName) {
  const uint32_t c1 = E.Creer(G::Classe, u"6A"), c2 = E.Creer(G::Classe, u"6B");
  Partition(c1, u"Groupes");
  // Only the first class has a partition called "Groupes". Its rename is kept, and the failure of
  // the second comes back in the result instead of being raised.
  TRef<IResultat> r = Partitions->ModifierNomPourTableauClasses({c1, c2}, u"Groupes", u"Demi-groupes", OOT_ContinuerSiErreur);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(Noms(c1), (std::vector<Chaine>{u"", u"Demi-groupes"}));
  // All or nothing: the first class is renamed back only with the second.
  EXPECT_TRUE(LeveResultat<TResultatBaseModificationTableauPartielle>([&] {
    // The rename in c1 succeeds before c2 fails, so the names read below are unchanged only if
    // that first rename was undone.
    Partitions->ModifierNomPourTableauClasses({c1, c2}, u"Demi-groupes", u"Groupes", OOT_AnnulerSiErreur);
  }));
  EXPECT_EQ(Noms(c1), (std::vector<Chaine>{u"", u"Demi-groupes"}));
}

TEST_F(ServicePartition, CreationForSeveralClassesRecordsEachClass) {
  // The room stands between the two classes so that one item succeeds before the failure and one
  // is still to come after it.
  const uint32_t c1 = E.Creer(G::Classe, u"6A"), salle = E.Creer(G::Salle, u"B12"), c2 = E.Creer(G::Classe, u"6B");
  EXPECT_TRUE(LeveResultat<TResultatBaseCreationTableauPartielle>(
      [&] { Partitions->CreerPourTableauClasse(u"Groupes", {c1, salle, c2}, OOT_AnnulerSiErreur); }));
  // c1 came before the room and had its partition made; the cancelled operation must have removed
  // it.
  EXPECT_EQ(Noms(c1), std::vector<Chaine>{u""});
  TRef<IResultat> r = Partitions->CreerPourTableauClasse(u"Groupes", {c1, salle, c2}, OOT_ContinuerSiErreur);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Noms(c1), (std::vector<Chaine>{u"", u"Groupes"}));
  // c2 comes after the refused room, so its partition shows that the loop went on.
  EXPECT_EQ(Noms(c2), (std::vector<Chaine>{u"", u"Groupes"}));
}

// --- Options ---

TEST_F(ServicePartition, OptionsForSeveralPartitionsGiveTheNumbersMadeAndTheFailureUnderItsPartition) {
  const uint32_t c1 = E.Creer(G::Classe, u"6A"), c2 = E.Creer(G::Classe, u"6B"), c3 = E.Creer(G::Classe, u"6C");
  const uint32_t p1 = Partition(c1, u"Langues"), p2 = Partition(c2, u"Langues"), p3 = Partition(c3, u"Langues");
  Option(u"Latin", p2);  // the second partition already holds the option
  // Starts with a stray 77 to show that the array is replaced and not added to: two numbers are
  // expected, not three.
  TCardinalDynArray crees{77};
  TRef<IResultat> r = Options->CreerPourTableauPartition(u"", u"Latin", {p1, p2, p3}, 0, OOT_ContinuerSiErreur, crees);
  ASSERT_EQ(crees.size(), 2u);
  // The numbers made follow the order of the partitions, with no gap for the one that failed:
  // crees[1] belongs to p3.
  EXPECT_EQ(Parties(p1), TCardinalDynArray{crees[0]});
  EXPECT_EQ(Parties(p3), TCardinalDynArray{crees[1]});
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  // The failure is listed under the number of the partition given as item, not under that of an
  // option.
  EXPECT_EQ(tableau->Echecs().GetItems(), TCardinalDynArray{p2});
  EXPECT_TRUE(LeveResultat<TResultatBaseModificationTableauPartielle>([&] {
    // The unknown partition stands in the middle, so an option has already been made in p1 when
    // the failure comes.
    Options->CreerPourTableauPartition(u"", u"Grec", {p1, 999999, p3}, 0, OOT_AnnulerSiErreur, crees);
  }));
  // The numbers of the cancelled creations must not be left with the caller, even though the call
  // raised.
  EXPECT_TRUE(crees.empty());
  // The one resource left in p1 is the "Latin" made by the first call.
  EXPECT_EQ(Parties(p1).size(), 1u);  // no "Grec" left
}

}  // namespace
