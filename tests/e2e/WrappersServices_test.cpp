// The client wrappers on the program's road: our data server in-process
// over a small generated product base, the web service's own base
// instanciator loading it, and the wrappers called on the web service's
// copy, whose list is the remote one: the data server executes each call
// and its modification orders bring the change into the copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/system/testing/DossierDEssai.h"
#include "foundation/containers/TableInd.h"
#include "foundation/object/Possede.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_AbsenceEleve.h"
#include "model/services/ServiceZV_Appel.h"
#include "model/services/ServiceZV_Civilite.h"
#include "model/services/ServiceZV_Classe.h"
#include "model/services/ServiceZV_Cours.h"
#include "model/services/ServiceZV_Cursus.h"
#include "model/services/ServiceZV_Eleve.h"
#include "model/services/ServiceZV_Famille.h"
#include "model/services/ServiceZV_Groupe.h"
#include "model/services/ServiceZV_IncompatibiliteMatieres.h"
#include "model/services/ServiceZV_Lieu.h"
#include "model/services/ServiceZV_Matiere.h"
#include "model/services/ServiceZV_MatiereCursus.h"
#include "model/services/ServiceZV_ModaliteAdmission.h"
#include "model/services/ServiceZV_Module.h"
#include "model/services/ServiceZV_Option.h"
#include "model/services/ServiceZV_Partition.h"
#include "model/services/ServiceZV_Pays.h"
#include "model/services/ServiceZV_Ponderation.h"
#include "model/services/ServiceZV_Professeur.h"
#include "model/services/ServiceZV_Ressource.h"
#include "model/services/ServiceZV_RessourceCursus.h"
#include "model/services/ServiceZV_Salle.h"
#include "model/services/ServiceZV_SousFamille.h"
#include "model/services/ServiceZV_StatutProfesseur.h"
#include "model/services/ServiceZV_TD.h"
#include "model/services/ServiceZV_TypologieCours.h"
#include "model/services/WrappersServicesZV.h"
#include "nettables/NetBaseClientServeurZV.h"
#include "nettables/SupNetBaseServiceWeb.h"
#include "peers/ServeurDemonstration.h"
#include "platform/text/Encodings.h"
#include "platform/time/DateTime.h"
#include "startup/CopieDeTravailServiceWeb.h"
#include "tests/e2e/testing/ServiceWebEssai.h"
#include "webservice/services/SupSvcWImplementations.h"
#include "webservice/soap/PortTypeSoap.h"

// A port type of the tests that changes the base as the web service's own
// do: a new student through the client wrapper on the product base the
// module was handed, the pushed changes held for the operation.
ZV_PORT_TYPE_SOAP(IZvSvcWEssaiEleves, ("EssaiEleves", "ZvSvcWEssai", "Essai"),
    (Chaine, CreerEleve, (Chaine, ANom), (Chaine, APrenom)))

class TSvcWEssaiEleves : public TInvokableClass, public IZvSvcWEssaiEleves {
 public:
  Chaine CreerEleve(Chaine ANom, Chaine APrenom) override {
    ICopieDeTravailSvcW& copie = CopieChargeeSvcW();
    TMisesAJourSuspenduesSvcW tenue(copie);
    TBaseXiZV* base = copie.BaseProduit();
    if (!base || !ServiceEleveCreer(ANom, APrenom, plat::EncodeDate(2008, 3, 14), true, base))
      LeverErreurSvcW(u"SupSvcWImplementationsErreurServeur");
    return base->XiEleve()->ArticleCourant.Nom.EnChaine() + u" " + base->XiEleve()->ArticleCourant.Prenom.EnChaine();
  }
};

namespace {

// The web service's way onto the working copy, as the program hands it to
// the module, for as long as it lives.
struct TCopieDefinie : TCopieDeTravailServiceWeb {
  TCopieDefinie() { DefinirCopieDeTravailSvcW(this); }
  ~TCopieDefinie() override { DefinirCopieDeTravailSvcW(nullptr); }
};

// A small school: classes with their students, teachers with their
// statuses ("PEG" the default), rooms and subjects.
Chaine EcrireBasePetite(const std::filesystem::path& ADossier) {
  const TypeProfilBase p{.Nom = u"petite", .Professeurs = 4, .Classes = 2, .Salles = 2, .Matieres = 2, .Eleves = 6,
                        .RelationsRessourceEleve = 4};
  return TestPairs::EcrireBaseGeneree(p, ADossier, "Petite.ztv");
}

class WrappersSurLeServeur : public ::testing::Test, protected TestPairs::TServiceWebSurServeur {
 protected:
  TDossierDEssai dossier;

  void SetUp() override {
    Preparer(plat::ToUtf8(dossier.Chemin()));
    ASSERT_TRUE(Demarrer(EcrireBasePetite(plat::ToUtf8(dossier.Chemin("bases")))))
        << (journal.empty() ? "" : journal.back());
    ASSERT_TRUE(Charger()) << "state " << static_cast<int>(machine->GetEtatCourant()) << " " << Journal();
  }
  void TearDown() override { Arreter(); }
  // The web service's copy and the data server's base.
  static TBaseXiZV* B() { return Copie()->BaseXiZV(); }
  TBaseXiZV* S() const { return dynamic_cast<TNetBaseZV*>(serveur->BaseServie())->BaseXiZV(); }
  TNetBaseZV* Source() const { return dynamic_cast<TNetBaseZV*>(serveur->BaseServie()); }
  uint32_t Invocations() const { return serveur->Serveur()->InvocationsServices(); }
  // The server's article of the same ident as the copy's article ANumero of T.
  template <class T>
  static uint32_t SurLeServeur(T* ACopie, T* AServeur, uint32_t ANumero) {
    return AServeur->IdentEnNumero(ACopie->NumeroEnIdent(ANumero));
  }
  // A class of the fixture, and a student who is in none.
  uint32_t UneClasse() const {
    for (uint32_t n : B()->XiRessource()->NumerosArticles())
      if (const TypeRessource& r = B()->XiRessource()->GetArticle(n)->FContenu;
          r.Genre == TypeGenreRessource::Classe && !r.Nom.EnChaine().empty())
        return n;
    return 0;
  }
  static TCardinalDynArray ElevesDe(TBaseXiZV* ABase, uint32_t ARessource) {
    return ABase->XiRelationRessourceEleve()->NumerosElevesDeRessourceNumero(ARessource);
  }
};

// The fields a student holds on either side, references aside.
std::string Champs(const TypeEleve& E) {
  return plat::ToUtf8(E.Nom.EnChaine() + u"|" + E.Prenom.EnChaine() + u"|" + E.NumeroNational.EnChaine()) + "|" +
         std::to_string(E.InfoNaissance.Date.Value) + "|" + std::to_string(E.InfoNaissance.Sexe);
}

TEST_F(WrappersSurLeServeur, EveryServiceThePortTypesCallIsReachableOnTheCopysRemoteList) {
  TListeProxiesServicesInvocables* liste = B()->ListeProxies();
  ASSERT_EQ(liste, Copie()->ProxiesServicesDistants());
  TListeProxiesServicesInvocables* serveurs = Source()->ProxiesServicesLocaux();
  // Each by its accessor, run by our data server and reached through the
  // copy's remote list.
  const auto verifier = [&](const char* ANom, const TGUID& AGuid, auto AAcceder) {
    ASSERT_TRUE(serveurs->ProxyRecense(AGuid)) << ANom;
    ASSERT_TRUE(liste->ProxyRecense(AGuid)) << ANom;
    EXPECT_NE(AAcceder(liste), nullptr) << ANom;
  };
#define ZV_PP_VERIFIER(S) verifier("IService" #S, IService##S::IID, &AccederService##S);
  ZV_PP_VERIFIER(Cours) ZV_PP_VERIFIER(Ressource) ZV_PP_VERIFIER(Classe) ZV_PP_VERIFIER(Groupe)
  ZV_PP_VERIFIER(Option) ZV_PP_VERIFIER(TD) ZV_PP_VERIFIER(Professeur) ZV_PP_VERIFIER(Salle)
  ZV_PP_VERIFIER(Eleve) ZV_PP_VERIFIER(Famille) ZV_PP_VERIFIER(SousFamille) ZV_PP_VERIFIER(Matiere)
  ZV_PP_VERIFIER(MatiereCursus) ZV_PP_VERIFIER(Module) ZV_PP_VERIFIER(Cursus) ZV_PP_VERIFIER(Partition)
  ZV_PP_VERIFIER(Lieu) ZV_PP_VERIFIER(Pays) ZV_PP_VERIFIER(ModaliteAdmission) ZV_PP_VERIFIER(RessourceCursus)
  ZV_PP_VERIFIER(TypologieCours) ZV_PP_VERIFIER(Ponderation) ZV_PP_VERIFIER(IncompatibiliteMatieres)
  ZV_PP_VERIFIER(Appel) ZV_PP_VERIFIER(AbsenceEleve) ZV_PP_VERIFIER(Civilite) ZV_PP_VERIFIER(StatutProfesseur)
#undef ZV_PP_VERIFIER
}

TEST_F(WrappersSurLeServeur, AStudentCreatedThroughTheWrapperIsCurrentInTheCopyAndTheSameOnTheServer) {
  const uint32_t avant = Invocations();
  ASSERT_TRUE(ServiceEleveCreer(u"Martin", u"Léa", plat::EncodeDate(2008, 3, 14), false, B()));
  EXPECT_EQ(Invocations(), avant + 1);
  const uint32_t cree = B()->XiEleve()->NumeroArticleCourant();
  const TypeEleve& e = B()->XiEleve()->ArticleCourant;
  EXPECT_EQ(e.Nom, u"Martin");
  EXPECT_EQ(e.Prenom, u"Léa");
  const uint32_t surServeur = SurLeServeur(B()->XiEleve(), S()->XiEleve(), cree);
  ASSERT_NE(surServeur, 0u);
  EXPECT_EQ(Champs(S()->XiEleve()->GetArticle(surServeur)->FContenu), Champs(B()->XiEleve()->GetArticle(cree)->FContenu));
  EXPECT_EQ(B()->XiEleve()->NombreArticles(), S()->XiEleve()->NombreArticles());
}

TEST_F(WrappersSurLeServeur, AStudentPutInAClassCountsInItsHeadcountOnBothSidesAndIsDeletedFromBoth) {
  ASSERT_TRUE(ServiceEleveCreer(u"Martin", u"Léa", plat::EncodeDate(2008, 3, 14), false, B()));
  const uint32_t eleve = B()->XiEleve()->NumeroArticleCourant();
  const uint32_t classe = UneClasse();
  ASSERT_NE(classe, 0u);
  const uint32_t classeServeur = SurLeServeur(B()->XiRessource(), S()->XiRessource(), classe);
  const size_t avant = ElevesDe(B(), classe).size();
  ASSERT_TRUE(ServiceEleveInsererDansLaRessource(eleve, classe, B()));
  // The relation made current, the student counted in the class's
  // headcount, on both sides.
  const TypeRelationRessourceEleve& relation = B()->XiRelationRessourceEleve()->ArticleCourant;
  EXPECT_EQ(relation.NumeroEleve, eleve);
  EXPECT_EQ(relation.NumeroRessource, classe);
  const auto effectif = [](TBaseXiZV* ABase, uint32_t AClasse) {
    return ABase->XiRessource()->GetArticle(AClasse)->FContenu.EffectifCalcule;
  };
  EXPECT_EQ(ElevesDe(B(), classe).size(), avant + 1);
  EXPECT_EQ(ElevesDe(S(), classeServeur).size(), avant + 1);
  EXPECT_EQ(effectif(B(), classe), avant + 1);
  EXPECT_EQ(effectif(S(), classeServeur), avant + 1);

  const uint32_t eleveServeur = SurLeServeur(B()->XiEleve(), S()->XiEleve(), eleve);
  ASSERT_TRUE(ServiceEleveSupprimerTableau({eleve}, B()));
  EXPECT_FALSE(B()->XiEleve()->Existe(eleve));
  EXPECT_FALSE(S()->XiEleve()->Existe(eleveServeur));
  EXPECT_EQ(ElevesDe(B(), classe).size(), avant);
  EXPECT_EQ(effectif(B(), classe), avant);
  EXPECT_EQ(effectif(S(), classeServeur), avant);
}

TEST_F(WrappersSurLeServeur, AnotherStudentsNationalNumberIsRefusedAndChangesNeitherSide) {
  const TCardinalDynArray eleves = B()->XiEleve()->NumerosArticles();
  ASSERT_GE(eleves.size(), 2u);
  ASSERT_TRUE(ServiceEleveModifierNumeroNational(eleves[0], u"1234567890A", B()));
  const auto numero = [](TBaseXiZV* ABase, uint32_t AEleve) {
    return plat::ToUtf8(ABase->XiEleve()->GetArticle(AEleve)->FContenu.NumeroNational.EnChaine());
  };
  const uint32_t second = SurLeServeur(B()->XiEleve(), S()->XiEleve(), eleves[1]);
  const std::string avant = numero(B(), eleves[1]);
  EXPECT_EQ(numero(S(), SurLeServeur(B()->XiEleve(), S()->XiEleve(), eleves[0])), "1234567890A");
  EXPECT_FALSE(ServiceEleveModifierNumeroNational(eleves[1], u"1234567890A", B()));
  EXPECT_EQ(numero(B(), eleves[1]), avant);
  EXPECT_EQ(numero(S(), second), avant);
}

TEST_F(WrappersSurLeServeur, APortTypesOperationCreatesAStudentThroughTheWrapperOnTheCopyItWasHanded) {
  TCopieDefinie copie;
  ASSERT_EQ(copie.BaseProduit(), B());
  const TestPairs::TPortTypeEssai port(PortTypeServi<IZvSvcWEssaiEleves, TSvcWEssaiEleves>(1, "TSvcWEssaiEleves"),
                                       "IZvSvcWEssaiEleves");
  std::string reponse;
  // The operation holds the pushed changes: the creation's answer plays
  // them, so that the wrapper finds its student.
  ASSERT_TRUE(port.Appeler("CreerEleve", "<ANom>Martin</ANom><APrenom>Léa</APrenom>", reponse)) << reponse;
  EXPECT_NE(reponse.find("<return>Martin Léa</return>"), std::string::npos) << reponse;
  EXPECT_EQ(B()->XiEleve()->NombreArticles(), S()->XiEleve()->NombreArticles());
  // The hold ended with the operation.
  EXPECT_FALSE(FicheNetClient->ClientDonnees().Composant().SocketTcp()->GetMaJBaseVerrouillee());
}

TEST_F(WrappersSurLeServeur, DeletingTheDefaultStatusElectsTheNearestOnBothSidesWithoutAnInvocationLeavingTheServer) {
  // "Vacataire" made the default through the wrappers: deleting it elects
  // the status nearest 4887, "PEG" (the first created of those as near).
  TXiStatutProfesseur* statuts = B()->XiStatutProfesseur();
  const uint32_t peg = statuts->NumeroArticleDeNom(TypeChaineCourte30(u"PEG"));
  const uint32_t vacataire = statuts->NumeroArticleDeNom(TypeChaineCourte30(u"Vacataire"));
  ASSERT_NE(peg, 0u);
  ASSERT_NE(vacataire, 0u);
  ASSERT_TRUE(ServiceStatutProfesseurModifierDefaut(peg, false, B()));
  ASSERT_TRUE(ServiceStatutProfesseurModifierDefaut(vacataire, true, B()));
  const auto defauts = [](TXiStatutProfesseur* ATable) {
    std::vector<uint32_t> idents;
    for (uint32_t n : ATable->NumerosArticles())
      if (ATable->GetArticle(n)->FContenu.Defaut) idents.push_back(ATable->NumeroEnIdent(n));
    return idents;
  };
  ASSERT_EQ(defauts(statuts), std::vector<uint32_t>{statuts->NumeroEnIdent(vacataire)});
  const uint32_t avant = Invocations();
  ASSERT_FALSE(EstUneErreur(AccederServiceStatutProfesseur(B()->ListeProxies())->Supprimer(vacataire)));
  // One invocation: the election ran on the server's own base.
  EXPECT_EQ(Invocations(), avant + 1);
  EXPECT_FALSE(statuts->Existe(vacataire));
  EXPECT_EQ(defauts(statuts), std::vector<uint32_t>{statuts->NumeroEnIdent(peg)});
  EXPECT_EQ(defauts(S()->XiStatutProfesseur()), std::vector<uint32_t>{statuts->NumeroEnIdent(peg)});
}

}  // namespace
