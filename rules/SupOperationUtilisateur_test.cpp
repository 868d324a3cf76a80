/*
 * Exercises the operation guard, the titles and code conversions, the compaction switch, the work
 * lists, the memo text and the client functions that call the course service. The first tests work
 * on a bare rules base or on no base at all. Those built on ClientCours register a fake service in
 * the base's proxy list, so a client function called with that base reaches the fake, which
 * records what arrived and answers what the test prepared. The suspension counter is shared by the
 * whole process, so each test that raises it brings it back to 0 before it ends.
 */
#include "rules/SupOperationUtilisateur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runtime/ResultatTableau.h"
#include "app/translation/Traduction.h"
#include "foundation/object/Resultat.h"
#include "model/services/ServiceZV_Cours.h"
#include "rules/testing/BaseReglesEssai.h"
#include "rules/testing/ServicesBaseEssai.h"

namespace {

using TestRegles::NouvelArticle;

// The operation belongs to the outermost guard object, not to the variable that first held it: a
// nested guard changes nothing, and the end comes with the last reference.
TEST(OperationUtilisateur, SeulLeGardienExterieurOuvreEtFermeLOperation) {
  TestRegles::TBaseReglesEssai e;
  TXiCours* cours = e.B.XiCours();
  TRef<INotifieurDebutFinOperationCours> exterieur = TOperationUtilisateur::SetOperation(TO_CoursPlacement, cours);
  EXPECT_TRUE(exterieur->EstPrimaire());
  {
    // The nested guard names another operation on purpose: if it opened its own, the course table
    // would no longer show TO_CoursPlacement.
    TRef<INotifieurDebutFinOperationCours> interieur =
        TOperationUtilisateur::SetOperationPourCM_(TO_CoursCompactage, cours);
    EXPECT_FALSE(interieur->EstPrimaire());
    EXPECT_EQ(cours->OperationUtilisateur(), TO_CoursPlacement);
  }
  EXPECT_EQ(cours->OperationUtilisateur(), TO_CoursPlacement);
  // A second reference to the same guard keeps the operation open when the first one is cleared;
  // only clearing this one brings TO_OperationNulle back.
  TRef<INotifieurDebutFinOperationCours> autreReference = exterieur;
  exterieur = nullptr;
  EXPECT_EQ(cours->OperationUtilisateur(), TO_CoursPlacement);
  autreReference = nullptr;
  EXPECT_EQ(cours->OperationUtilisateur(), TO_OperationNulle);
}

// Both the null operation and a value outside the named ones must give the unknown title, so a
// caller can ask for a title without checking the value first.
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
  // The code is printed in hexadecimal on failure, the form in which the table above lists it.
  for (const Cas& c : cas) EXPECT_EQ(TOperationUtilisateur::Convertir(c.Code), c.Operation) << std::hex << c.Code;
}

// Suspensions nest: two need two resumptions. The counter goes 0, 0, 1, 2, 1 (still suspended), 0.
TEST(OperationUtilisateur, LeCompteurDeSuspensionsNeDescendPasSous0) {
  ReprendreCompactage();
  EXPECT_FALSE(CompactageSuspendu());
  SuspendreCompactage();
  SuspendreCompactage();
  ReprendreCompactage();
  EXPECT_TRUE(CompactageSuspendu());
  ReprendreCompactage();
  EXPECT_FALSE(CompactageSuspendu());
  // A resumption too many must leave no debt: had the counter gone to -1, the next suspension
  // would only bring it back to 0 and compaction would not be suspended.
  ReprendreCompactage();
  SuspendreCompactage();
  EXPECT_TRUE(CompactageSuspendu());
  // Balances the last suspension, since the counter outlives this test.
  ReprendreCompactage();
}

TEST(OperationUtilisateur, ListesDeTravail) {
  TypeModificationDomaineRessource* travail = nullptr;
  TypeListesDeTravail* listes = nullptr;
  AllouerListesDeTravail(travail, listes);
  ASSERT_TRUE(travail && listes);
  EXPECT_TRUE(travail->DomaineAAjouter.EstVide());
  EXPECT_EQ(travail->NombreCoursTraites, 0u);
  // Gives the first list some content, so that the release has something to clear and not just two
  // empty records.
  AjouterUnIndiceTableauIndices(4, listes->Premiere);
  LibererListesDeTravail(travail, listes);
  EXPECT_EQ(travail, nullptr);
  EXPECT_EQ(listes, nullptr);
  LibererListesDeTravail(travail, listes);  // nil references are skipped
}

// Runs the four modes on a two-line memo, on a memo mixing the kinds of line break, and on a
// course without memo.
TEST(OperationUtilisateur, TexteDuMemo) {
  TestRegles::TBaseReglesEssai e;
  // Creates a memo article holding the text and returns its number, which the course then carries
  // in NumeroMemo.
  auto memo = [&](const Chaine& ATexte) {
    return NouvelArticle(*e.B.XiMemoCours(), e.E.Ident, [&](TypeMemoCours& m) { m.Texte = ATexte; });
  };
  const uint32_t deuxLignes = e.Cours([&](TypeCours& c) { c.NumeroMemo = memo(u"ab\r\ncd"); });
  // In mode 1 the pairs must be replaced before the single characters: "a\n\rb\rc\nd" becomes "a
  // b\rc\nd", then "a b\rc d", then "a b c d". With the single ones first, "\n\r" would leave two
  // spaces.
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
  // Puts the course cursor on a known course before the loop, so that the check after it can tell
  // whether MemoDuCours restored it.
  ASSERT_TRUE(e.B.XiCours()->AccederParNumero(sansMemo));
  for (const Cas& c : cas) {
    // Starts from a text that no case expects: a course without memo, or the unknown number 999,
    // must empty it and not leave it as it was.
    Chaine texte = u"avant";
    MemoDuCours(c.Cours, c.Mode, texte, &e.B);
    EXPECT_EQ(texte, c.Texte) << c.Cours << " " << c.Mode;
  }
  EXPECT_EQ(e.B.XiCours()->NumeroArticleCourant(), sansMemo);
  // MemoCoursCourant takes no course number, so the cursor has to be on the course first.
  ASSERT_TRUE(e.B.XiCours()->AccederParNumero(deuxLignes));
  Chaine texte;
  MemoCoursCourant(1, texte, &e.B);
  EXPECT_EQ(texte, u"ab cd");
}


// The course service of the tests: records each call with what it
// received; its destination arrays are set by the test.
class TServiceCoursEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceCours> {
  ZV_INTERFACES(TObjetInterfacable, IServiceCours)
 public:
  TServiceCoursEssai() : TObjetInterfacable(true) {}
  // Keeps the weeks and resources as the client built them and answers the number chosen by the
  // test, on which the client then positions the course table. The null result counts as success.
  TRef<IResultat> Creer(uint32_t, uint32_t, const TCardinalDynArray& AListeRessource,
                        const TDomaineDynArray& AListeDomaine, bool, const TypeDomaine& ADomaineCours,
                        const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile, bool,
                        TypeOptionsOrdreCours, uint32_t& ANumeroCree) override {
    Appels.push_back("Creer");
    Ressources = AListeRessource;
    Domaines = AListeDomaine;
    DomaineCours = ADomaineCours;
    DomainePotentiel = ADomainePotentiel;
    NombreSemaines = ANombreSemaine;
    Mobile = AEstMobile;
    ANumeroCree = NumeroCree;
    return nullptr;
  }
  TRef<IResultat> ModifierTypologieTableau(const TCardinalDynArray& ATableau, uint32_t, const TypeDomaine&,
                                           TCardinalDynArray& ADest, TypeOptionOperationTableau AOption) override {
    return Tableau("ModifierTypologieTableau", ATableau, ADest, AOption);
  }
  TRef<IResultat> CompacterTableau(const TCardinalDynArray& ATableau, TCardinalDynArray& ADest,
                                   TypeOptionOperationTableau AOption) override {
    return Tableau("CompacterTableau", ATableau, ADest, AOption);
  }
  TRef<IResultat> ModifierDomainesTableau(const TCardinalDynArray& ATableau, const TypeDomaine&, const TypeDomaine&,
                                          const TypeDomaine&, const TypeDomaine&, bool, int32_t, bool,
                                          TypeEnsembleEtatCours, bool, uint32_t, bool, bool, const TypeDomaine&,
                                          TCardinalDynArray& ADest, TypeOptionOperationTableau AOption) override {
    return Tableau("ModifierDomainesTableau", ATableau, ADest, AOption);
  }
  // Refuses the odd numbers and accepts the even ones, so a test picks the number of failures
  // through the courses it sends: {2, 3, 4, 5} gives two, for 3 and 5.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, const TypeDomaine&, bool AForcerLesDroits,
                                   TypeEnsembleEtatCours, TypeOptionOperationTableau AOption) override {
    Appels.push_back("SupprimerTableau");
    Recu = ATableau;
    Option = AOption;
    EXPECT_FALSE(AForcerLesDroits);
    // The leading :: is required: inside this class the plain name Creer finds the service
    // operation, which hides the global function.
    auto* r = ::Creer<TResultatOperationTableau>();
    for (uint32_t n : ATableau) n % 2 ? r->DeclarerEchec(n) : r->DeclarerSucces(n);
    return TRef<IResultat>(r);
  }
  // Answers an error result instead of raising, which takes the client through its other way of
  // failing.
  TRef<IResultat> ModifierMatiere(uint32_t, uint32_t, const TypeDomaine&, uint32_t& ADest) override {
    Appels.push_back("ModifierMatiere");
    ADest = 0;
    return TRef<IResultat>(::Creer<TErreur>(u"refusé"));
  }

  std::vector<std::string> Appels;
  TCardinalDynArray Recu, Destination, Ressources;
  TDomaineDynArray Domaines;
  TypeDomaine DomaineCours, DomainePotentiel;
  // Starts at a value that no test expects, so a creation that never reached the service shows.
  int32_t NombreSemaines = -1;
  bool Mobile = false;
  uint32_t NumeroCree = 0;
  TypeOptionOperationTableau Option = OOT_AnnulerSiErreur;

 private:
  // Common body of the operations that answer an array: notes the call, the courses and the
  // option, then copies out the Destination prepared by the test. An untouched Destination means
  // that the service answers no course.
  TRef<IResultat> Tableau(const char* AOperation, const TCardinalDynArray& ATableau, TCardinalDynArray& ADest,
                          TypeOptionOperationTableau AOption) {
    Appels.push_back(AOperation);
    Recu = ATableau;
    Option = AOption;
    ADest = Destination;
    return nullptr;
  }
};

// A base whose proxy list holds the fake course service.
struct ClientCours : ::testing::Test {
  ClientCours() { Services.Declarer(IServiceCours::IID, Service->AsIInterface()); }
  // Must stay the first member: b and Services are built from its base, and as members are
  // destroyed in reverse order the base outlives them both.
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TRef<TServiceCoursEssai> Service{::Creer<TServiceCoursEssai>()};
  TestRegles::TListeServicesEssai Services{e.B};
};

TEST_F(ClientCours, LaCompactionSuspendueNAppellePasLeService) {
  // Course 9 is never sent, so an answer of 9 can only come from the service, and an answer of 4
  // from the client itself.
  Service->Destination = {9};
  SuspendreCompactage();
  SuspendreCompactage();
  EXPECT_EQ(CompacterCours(4, b), 4u);
  ReprendreCompactage();
  // One of the two suspensions is still in force here, so the service must not be called yet.
  EXPECT_EQ(CompacterCours(4, b), 4u);
  // The old content 77 must disappear even when no call is made: the destination becomes a copy of
  // the given courses.
  TCardinalDynArray dest{77};
  CompacterTableauCours({4, 5}, dest, b);
  EXPECT_EQ(dest, (TCardinalDynArray{4, 5}));
  EXPECT_TRUE(Service->Appels.empty());
  ReprendreCompactage();
  EXPECT_EQ(CompacterCours(4, b), 9u);
  // A single course travels as an array of one, and the first course of the answer is returned.
  EXPECT_EQ(Service->Recu, (TCardinalDynArray{4}));
  EXPECT_EQ(Service->Option, OOT_ContinuerSiErreurRetourSucces);
  CompacterTableauCours({4, 5}, dest, b);
  EXPECT_EQ(dest, (TCardinalDynArray{9}));
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"CompacterTableau", "CompacterTableau"}));
}

// The service may answer no course, several courses or a failure. With none the given course 6
// comes back; with {11, 12} the first, 11.
TEST_F(ClientCours, UneDestinationVideRendLeCoursDonne) {
  EXPECT_EQ(ModifierTypologieCours(6, 2, DomaineComplet, b), 6u);
  EXPECT_EQ(Service->Option, OOT_AnnulerSiErreur);
  Service->Destination = {11, 12};
  EXPECT_EQ(ModifierTypologieCours(6, 2, DomaineComplet, b), 11u);
  EXPECT_EQ(ModifierMatiereCours(6, 3, DomaineComplet, b), 0u);  // answered with an error
  EXPECT_EQ(ModifierMemoCours(6, u"memo", DomaineComplet, b), 6u);  // not offered by the fake: it raises
}

TEST_F(ClientCours, DomainesDuTableauSansRienADemander) {
  TCardinalDynArray dest{77};
  // The four week sets are empty in each call, so only the number of sessions and the course array
  // decide whether the service is called.
  const auto modifier = [&](int32_t ANouvNbSeances, const TCardinalDynArray& ACours) {
    return ModifierDomainesTableauCours(ACours, DomaineVide, DomaineVide, DomaineVide, DomaineVide, false,
                                        ANouvNbSeances, false, {}, false, 0, false, false, DomaineComplet, dest, b);
  };
  EXPECT_TRUE(modifier(0, {3}));
  EXPECT_TRUE(dest.empty());
  dest = {77};
  EXPECT_TRUE(modifier(3, {}));
  EXPECT_TRUE(dest.empty());
  EXPECT_TRUE(Service->Appels.empty());
  Service->Destination = {3, 8};
  // Three sessions are enough to make a request even though no week is added or removed.
  EXPECT_TRUE(modifier(3, {3}));
  EXPECT_EQ(dest, (TCardinalDynArray{3, 8}));
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"ModifierDomainesTableau"}));
  EXPECT_EQ(Service->Option, OOT_ContinuerSiErreurRetourSucces);
}

TEST_F(ClientCours, SuppressionDUnTableau) {
  // The non-zero start shows that the count is written even when the array is empty.
  uint32_t nonSupprimes = 5;
  EXPECT_TRUE(SupprimerCoursDuTableau({}, DomaineComplet, {}, nonSupprimes, b));
  EXPECT_EQ(nonSupprimes, 0u);
  EXPECT_TRUE(Service->Appels.empty());
  EXPECT_FALSE(SupprimerCoursDuTableau({2, 3, 4, 5}, DomaineComplet, {}, nonSupprimes, b));  // two refused
  EXPECT_EQ(nonSupprimes, 2u);
  EXPECT_EQ(Service->Option, OOT_ContinuerSiErreurRetourSucces);
  // Course 4 is even, so the fake accepts it; the single deletion goes through the same array
  // operation.
  EXPECT_TRUE(SupprimerCours(4, DomaineComplet, {}, b));
  EXPECT_EQ(Service->Recu, (TCardinalDynArray{4}));
}

TEST_F(ClientCours, CreerCoursMobileEnvoieLesRessourcesDansLOrdreDeLeursNumeros) {
  const uint32_t cours = e.Cours();
  // The number must be that of an existing course, because success includes positioning the course
  // table on it.
  Service->NumeroCree = cours;
  TAssociationCardinalDomaine ressources;
  const TypeDomaine de1a4{1, 2, 3, 4}, de1a8{1, 2, 3, 4, 5, 6, 7, 8};
  // Resource 5 is added before resource 2, so receiving {2, 5} proves the sorting; the weeks must
  // follow their resource, hence de1a8 first.
  ressources.AjouterDomaine(5, de1a4);
  ressources.AjouterDomaine(2, de1a8);
  EXPECT_TRUE(CreerCoursMobile(1, 2, ressources, false, DomaineComplet, 3, false, b));
  EXPECT_EQ(Service->Ressources, (TCardinalDynArray{2, 5}));
  EXPECT_EQ(Service->Domaines, (TDomaineDynArray{de1a8, de1a4}));
  // A mobile course is sent without course weeks: it only has potential weeks and the number of
  // weeks wanted.
  EXPECT_TRUE(Service->DomaineCours.EstVide());
  EXPECT_EQ(Service->NombreSemaines, 3);
  EXPECT_TRUE(Service->Mobile);
  EXPECT_EQ(e.B.XiCours()->NumeroArticleCourant(), cours);

  EXPECT_TRUE(CreerCoursSurDomaine(1, 2, ressources, false, de1a4, b));
  EXPECT_EQ(Service->DomaineCours, de1a4);
  EXPECT_EQ(Service->DomainePotentiel, de1a4);
  // The caller gives no number of weeks for a fixed course; the 4 sent is the size of de1a4.
  EXPECT_EQ(Service->NombreSemaines, 4);
  EXPECT_FALSE(Service->Mobile);
  Service->NumeroCree = 0;  // no such course: the table cannot be positioned
  EXPECT_FALSE(CreerCoursSurDomaine(1, 2, ressources, false, de1a4, b));
  EXPECT_FALSE(CreerRelationCours(cours, 2, de1a4, b));  // not offered by the fake
}

}  // namespace
