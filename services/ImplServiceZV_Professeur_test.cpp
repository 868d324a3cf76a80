#include "services/ImplServiceZV_Professeur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "app/runtime/ArticleInexistant.h"
#include "app/runtime/JournalEvenements.h"
#include "app/runtime/TraceSimple.h"
#include "app/runtime/testing/DossierTemporaire.h"
#include "model/base/MajGlobalesTablesXiZV.h"
#include "model/publication/SupPublicationSurInternet.h"
#include "model/testing/ArticleEssai.h"
#include "rules/SupQuotite.h"
#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesRessourceEssai.h"

namespace {

using EssaiServicesZV::LeveResultat;
using G = TypeGenreRessource;

// A working copy with a teacher T of status S (quota 648 000, T1 324 000,
// T3 and T2 flat rate 0), the default minimum T3 36 000, and the teacher
// service in the list.
struct ServiceProfesseur : ::testing::Test {
  ServiceProfesseur() {
    P = E.S.Service<TServiceProfesseur>();
    E.Base()->ParametresStatutProfesseur()->SetT3MinParDefaut(36000);
    S = Statut(648000, 324000);
    T = Professeur(u"Durand");
  }
  uint32_t Statut(int32_t AQuotite, int32_t AT1) {
    return TestZV::NouvelArticle(*E.Base()->XiStatutProfesseur(), E.S.P.Ident, [&](TypeStatutProfesseur& s) {
      s.Nom = u"Statut " + EssaiServicesZV::Texte(static_cast<uint32_t>(AQuotite)) + u" " +
              EssaiServicesZV::Texte(static_cast<uint32_t>(AT1));
      s.Quotite = AQuotite;
      s.T1 = AT1;
    });
  }
  // A teacher made through the service, of status S.
  uint32_t Professeur(const Chaine& ANom, const Chaine& ACode = u"") {
    uint32_t n = 0;
    P->Creer(ACode, ANom, u"", 0, n);
    TypeRessource r = E.Lire(n);
    r.NumeroStatut = S;
    E.Base()->XiRessource()->ModifierCS(n, r);
    return n;
  }
  // The 52 weekly values of the teacher, as one value when they are all equal.
  std::vector<int32_t> Semaines(uint32_t AProfesseur) {
    TypeQuotitesProfesseur q{};
    E.Base()->XiQuotitesProfesseur()->Get(NumeroQuotitesDuProfesseur(AProfesseur, E.Base()), q);
    std::vector<int32_t> v;
    for (uint32_t s = 1; s <= 52; ++s) v.push_back(q.Quotites.GetValeur(s));
    if (std::set<int32_t>(v.begin(), v.end()).size() == 1) v.resize(1);
    return v;
  }
  void ModifierSemaines(const std::function<void(TypeQuotitesProfesseur&)>& AChanger) {
    TXiQuotitesProfesseur* t = E.Base()->XiQuotitesProfesseur();
    const uint32_t n = NumeroQuotitesDuProfesseur(T, E.Base());
    TypeQuotitesProfesseur q{};
    t->Get(n, q);
    AChanger(q);
    t->ModifierCS(n, q);
  }
  void SansDroit() { E.Utilisateurs.Connecte->SetValeurLogin(u""); }

  EssaiServicesZV::TServicesRessourceEssai E;
  TServiceProfesseur* P = nullptr;
  uint32_t S = 0, T = 0;
};

// --- Rights and guards ---

TEST_F(ServiceProfesseur, WithoutTheRightAnEmailIsRefusedAndNothingWritten) {
  SansDroit();
  EXPECT_EQ(EssaiServicesZV::MessageDuRefus([&] { return P->ModifierEmail(T, u"a@b.fr"); }), "Droits insuffisants");
  EXPECT_EQ(E.Lire(T).Email, u"");
}

TEST_F(ServiceProfesseur, ARoomIsNoTeacherButTheCurrentFirstNameAsksNothingOfItsGenre) {
  const uint32_t salle = E.Creer(G::Salle, u"B12");
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { P->ModifierEmail(salle, u"a@b.fr"); }));
  EXPECT_EQ(P->ModifierPrenom(salle, u""), nullptr);
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { P->ModifierPrenom(salle, u"Jean"); }));
}

TEST_F(ServiceProfesseur, AFirstNameThatMakesTwoEqualTeachersIsRefused) {
  uint32_t autre = 0;
  P->Creer(u"DU", u"Dupont", u"Jean", 0, autre);
  const uint32_t t = Professeur(u"Dupont", u"DU");
  EXPECT_TRUE(LeveResultat<TResultatBaseCreationImpossible>([&] { P->ModifierPrenom(t, u"Jean"); }));
  EXPECT_EQ(E.Lire(t).Prenom, u"");
  EXPECT_EQ(P->ModifierPrenom(t, u"Paul"), nullptr);
  EXPECT_EQ(E.Lire(t).Prenom, u"Paul");
}

TEST_F(ServiceProfesseur, TextsAreStoredAsGivenEvenUnchanged) {
  const struct {
    std::function<TRef<IResultat>(const Chaine&)> Modifier;
    std::function<Chaine(const TypeRessource&)> Lu;
  } cas[] = {
      {[&](const Chaine& x) { return P->ModifierNomJF(T, x); }, [](const TypeRessource& r) { return r.NomJF; }},
      {[&](const Chaine& x) { return P->ModifierAdresse3(T, x); }, [](const TypeRessource& r) { return r.Adresse.Adresse3; }},
      {[&](const Chaine& x) { return P->ModifierCodePostal(T, x); }, [](const TypeRessource& r) { return r.Adresse.CodePostal; }},
      {[&](const Chaine& x) { return P->ModifierTelephonePortable(T, x); },
       [](const TypeRessource& r) { return r.Telephone.Portable.Numero; }},
      {[&](const Chaine& x) { return P->ModifierTelephoneFixe(T, x); }, [](const TypeRessource& r) { return r.Telephone.Fixe; }},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.Modifier(u" pas vérifié <>"), nullptr);
    EXPECT_EQ(c.Lu(E.Lire(T)), u" pas vérifié <>");
  }
}

TEST_F(ServiceProfesseur, ACivilityOrATownMustExistAndTheTownMayBeNone) {
  EXPECT_THROW(P->ModifierCivilite(T, 999), EExceptionArticleInexistant);
  EXPECT_THROW(P->ModifierVille(T, 999), EExceptionArticleInexistant);
  EXPECT_EQ(P->ModifierVille(T, 0), nullptr);
  SansDroit();  // the right comes before the civility
  EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>([&] { P->ModifierCivilite(T, 999); }));
}

// --- Bounds ---

TEST_F(ServiceProfesseur, TheQuotaBoundIsFiftyMillionAndNegativeValuesPass) {
  const struct {
    int32_t Valeur;
    bool Refuse;
  } cas[] = {{50000000, false}, {50000001, true}, {-5, false}};
  for (const auto& c : cas) {
    EXPECT_EQ(LeveResultat<TResultatBaseContexteIncorrect>([&] { P->ModifierQuotiteService(T, c.Valeur); }), c.Refuse)
        << c.Valeur;
    EXPECT_EQ(E.Lire(T).QuotiteService == c.Valeur, !c.Refuse) << c.Valeur;
  }
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>(
      [&] { P->ModifierQuotiteHebdomadaire(T, static_cast<uint32_t>(-1), DomaineComplet); }));
}

TEST_F(ServiceProfesseur, TheDayBoundsComeBeforeTheTeacherIsLookedAt) {
  E.Base()->ParametresTemps()->JoursOuvres().SetValeur(62);  // Monday to Friday
  const uint32_t pasUnProfesseur = 999999;
  const struct {
    std::function<TRef<IResultat>(uint32_t, int32_t)> Modifier;
    int32_t Accepte, Refuse;
    int32_t TypeRessource::*Champ;
  } cas[] = {
      {[&](uint32_t n, int32_t v) { return P->ModifierJoursParAnMaximum(n, v); }, 364, 365,
       &TypeRessource::JoursParAnMaximum},
      {[&](uint32_t n, int32_t v) { return P->ModifierJoursParSemaineMaximum(n, v); }, 5, 6,
       &TypeRessource::JoursParSemaineMaximum},
      {[&](uint32_t n, int32_t v) { return P->ModifierDemiJoursParSemaineMaximum(n, v); }, 10, 11,
       &TypeRessource::DemiJoursParSemaineMaximum},
  };
  for (const auto& c : cas) {
    EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { c.Modifier(pasUnProfesseur, c.Refuse); }));
    EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { c.Modifier(T, c.Refuse); }));
    EXPECT_EQ(c.Modifier(T, c.Accepte), nullptr);
    EXPECT_EQ(E.Lire(T).*c.Champ, c.Accepte);
  }
}

// --- Quotas ---

TEST_F(ServiceProfesseur, TheServiceQuotaSplitsIntoItsLoadsAndSpreadsOverTheWeeks) {
  EXPECT_EQ(P->ModifierQuotiteService(T, 648000), nullptr);
  const TypeRessource r = E.Lire(T);
  EXPECT_EQ(r.QuotiteService, 648000);
  EXPECT_EQ(r.QuotiteT3, 36000);
  EXPECT_EQ(r.QuotiteT1, 306000);  // MulDiv(612 000, 324 000, 648 000)
  EXPECT_EQ(r.QuotiteT2, E.Base()->XiStatutProfesseur()->ValeurT2Theorique(S, 306000));
  EXPECT_EQ(Semaines(T), std::vector<int32_t>{12461});  // 648 000 / 52
}

TEST_F(ServiceProfesseur, InApprenticeshipModeAnOldQuotaKeepsTheWeeks) {
  P->ModifierQuotiteService(T, 520);
  E.Base()->ParametresConfiguration()->SetCFAActive(true);
  EXPECT_EQ(P->ModifierQuotiteService(T, 648000), nullptr);
  EXPECT_EQ(Semaines(T), std::vector<int32_t>{10});
  // A teacher whose quota is 0 is spread, by 41.
  const uint32_t t = Professeur(u"Martin");
  ASSERT_EQ(E.Lire(t).QuotiteService, 0);
  EXPECT_EQ(P->ModifierQuotiteService(t, 4100), nullptr);
  EXPECT_EQ(Semaines(t), std::vector<int32_t>{100});
}

TEST_F(ServiceProfesseur, TOneLeavesTheQuotaExactlyTheSumOfTheLoads) {
  P->ModifierQuotiteService(T, 648000);
  EXPECT_EQ(P->ModifierQuotiteT1(T, 100000), nullptr);
  const TypeRessource r = E.Lire(T);
  TypeStatutProfesseur s{};
  E.Base()->XiStatutProfesseur()->Get(S, s);
  EXPECT_EQ(r.QuotiteT1, 100000);
  EXPECT_EQ(r.QuotiteService, r.QuotiteT1 + r.QuotiteT2 + s.T2Forfait + r.QuotiteT3);
  EXPECT_EQ(P->ModifierQuotiteT3(T, 48000), nullptr);
  EXPECT_EQ(E.Lire(T).QuotiteT1, 300000);  // MulDiv(600 000, 324 000, 648 000)
}

TEST_F(ServiceProfesseur, AnEvenSpreadFillsAllWeeksWhenNoneHasAValueElseOnlyThoseThatHave) {
  P->ModifierQuotiteService(T, 5200);
  ModifierSemaines([](TypeQuotitesProfesseur& q) { q.Quotites.Vider(); });
  EXPECT_EQ(P->AffecterQuotites(T, 0), nullptr);
  EXPECT_EQ(Semaines(T), std::vector<int32_t>{100});
  ModifierSemaines([](TypeQuotitesProfesseur& q) { q.Quotites.Remplir(7, TypeDomaine{1, 2}); });
  EXPECT_EQ(P->AffecterQuotites(T, 999), nullptr);  // the stored quota counts, not the argument
  std::vector<int32_t> attendu(52, 0);
  attendu[0] = attendu[1] = 100;
  EXPECT_EQ(Semaines(T), attendu);
}

TEST_F(ServiceProfesseur, RemovingTheQuotasOfATeacherWithoutThemFails) {
  EXPECT_EQ(P->EnleverQuotites(T), nullptr);
  EXPECT_EQ(NumeroQuotitesDuProfesseur(T, E.Base()), 0u);
  EXPECT_THROW(P->EnleverQuotites(T), EExceptionArticleInexistant);
  // A weekly quota makes the article again.
  EXPECT_EQ(P->ModifierQuotiteHebdomadaire(T, 9, TypeDomaine{3}), nullptr);
  EXPECT_EQ(Semaines(T)[2], 9);
}

TEST_F(ServiceProfesseur, AStatusChangeTakesItsLoadsAndItsWeeksOnlyWhenAsked) {
  P->ModifierQuotiteService(T, 5200);
  const uint32_t s2 = TestZV::NouvelArticle(*E.Base()->XiStatutProfesseur(), E.S.P.Ident, [](TypeStatutProfesseur& s) {
    s.Nom = u"Agrégé";
    s.Quotite = 1000;
    s.T1 = 400;
    s.T3 = 100;
    s.MaxT1ParSemaine = 20;
    s.QuotiteHebdomadaire = 50;
    s.DomaineApplication = TypeDomaine::Intervalle(1, 10);
  });
  EXPECT_EQ(P->ModifierStatut(T, s2, false), nullptr);
  TypeRessource r = E.Lire(T);
  EXPECT_EQ(r.NumeroStatut, s2);
  EXPECT_EQ(r.QuotiteT1, 400);
  EXPECT_EQ(r.QuotiteT2, 500);  // (1000 - 400 - 100) / 400 x 400
  EXPECT_EQ(r.QuotiteT3, 5200 - 400 - 500);
  EXPECT_EQ(r.QuotiteT1MaxHebdo, 20);
  EXPECT_EQ(Semaines(T), std::vector<int32_t>{100});
  EXPECT_EQ(P->ModifierStatut(T, s2, true), nullptr);
  std::vector<int32_t> attendu(52, 0);
  for (size_t i = 0; i < 10; ++i) attendu[i] = 50;
  EXPECT_EQ(Semaines(T), attendu);
  EXPECT_THROW(P->ModifierStatut(T, 0, true), EExceptionArticleInexistant);
}

// --- Arithmetic ---

TEST_F(ServiceProfesseur, AStatusOfQuotaZeroGivesAShareOfZero) {
  TypeRessource r = E.Lire(T);
  r.NumeroStatut = Statut(0, 0);
  E.Base()->XiRessource()->ModifierCS(T, r);
  EXPECT_EQ(P->ModifierQuotiteService(T, 1000), nullptr);
  EXPECT_EQ(E.Lire(T).QuotiteT3, 0);
  EXPECT_EQ(E.Lire(T).QuotiteT1, 0);
  EXPECT_EQ(P->ModifierQuotiteT3(T, 5), nullptr);
  EXPECT_EQ(E.Lire(T).QuotiteT1, 0);
}

TEST_F(ServiceProfesseur, ALoadBeyondThirtyTwoBitsRefusesTheOperationAndLeavesTheTeacher) {
  P->ModifierQuotiteService(T, 648000);
  const TypeRessource avant = E.Lire(T);
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { P->ModifierQuotiteT1(T, INT32_MIN); }));
  const TypeRessource apres = E.Lire(T);
  EXPECT_EQ(apres.QuotiteT1, avant.QuotiteT1);
  EXPECT_EQ(apres.QuotiteT2, avant.QuotiteT2);
  EXPECT_EQ(apres.QuotiteT3, avant.QuotiteT3);
}

TEST_F(ServiceProfesseur, ANegativeQuotaSpreadsANegativeValue) {
  EXPECT_EQ(P->ModifierQuotiteService(T, -520), nullptr);
  EXPECT_EQ(Semaines(T), std::vector<int32_t>{-10});
}

// --- Passwords ---

struct MotsDePasse : ServiceProfesseur {
  // The working copy of rank 0 with a teachers' space whose password length
  // is ALongueur.
  void Longueur(uint32_t ALongueur) {
    Maj->MettreAJourGlobales(0, E.Base());
    TXiPublicationSurInternet* t = E.Base()->XiPublicationSurInternet();
    const uint32_t espace = TestZV::NouvelArticle(*t, E.S.P.Ident, [](TypePublicationSurInternet& p) {
      p.Nom = u"Espace";
      p.TypeVariable = TypeHttpCategorie;
    });
    TestZV::NouvelArticle(*t, E.S.P.Ident, [&](TypePublicationSurInternet& p) {
      p.IdentPere = t->NumeroEnIdent(espace);
      p.Nom = u"LongueurMotDePasse";
      p.TypeVariable = TypeHttpCardinal;
      p.Valeur = p.ValeurParDefaut = EssaiServicesZV::Texte(ALongueur);
    });
  }
  ~MotsDePasse() override { Maj->MettreAJourGlobales(0, nullptr); }
  TRef<IMajGlobalesTablesXi> Maj{::Creer<TMajGlobalesTablesXiZV>()};
};

TEST_F(MotsDePasse, WithoutSettingTwelveCharactersAreNeeded) {
  EXPECT_TRUE(LeveResultat<TResultatBaseModificationElementImpossible>([&] { P->ModifierMotDePasse(T, u"12345678901"); }));
  EXPECT_EQ(P->ModifierMotDePasse(T, u"123456789012"), nullptr);
  EXPECT_EQ(E.Lire(T).MotDePasse, u"123456789012");
}

TEST_F(MotsDePasse, TheSettingGivesTheLength) {
  Longueur(8);
  EXPECT_EQ(THttpParametres::GetLongueurMotDePasseProfesseur(), 8u);
  EXPECT_TRUE(LeveResultat<TResultatBaseModificationElementImpossible>([&] { P->ModifierMotDePasse(T, u"1234567"); }));
  EXPECT_EQ(P->ModifierMotDePasse(T, u"12345678"), nullptr);
  EXPECT_EQ(E.Lire(T).MotDePasse, u"12345678");
}

TEST_F(MotsDePasse, AGeneratedPasswordHasNoCharacterTwiceAndIsNotBoundByTheLength) {
  const Chaine alphabet = u"ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyz";
  EXPECT_EQ(P->GenererAutomatiquementMotDePasseTableau({T}, 20, OOT_AnnulerSiErreur), nullptr);
  const Chaine m = E.Lire(T).MotDePasse;
  EXPECT_EQ(m.size(), 20u);
  EXPECT_EQ(std::set<char16_t>(m.begin(), m.end()).size(), 20u);
  EXPECT_EQ(m.find_first_not_of(alphabet), Chaine::npos);
  EXPECT_EQ(P->GenererAutomatiquementMotDePasseTableau({T}, 4, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Chaine(E.Lire(T).MotDePasse).size(), 4u);
}

TEST_F(MotsDePasse, APasswordAppearsInNoTraceNorJournalLine) {
  TDossierTemporaire dossier;
  std::vector<TRef<TTraceSimple>> traces;
  for (const char16_t* nom : {u"Reseau", u"Services", u"ServiceWeb", u"Regles", u"Xi"}) {
    traces.emplace_back(Creer<TTraceSimple>(nom, plat::FromUtf8((dossier.Chemin() / plat::ToUtf8(nom)).string()),
                                            true, 9, true, 0));
    traces.back()->Activer(9);
  }
  const Chaine dataAvant = RepertoireUserApplicationDataJournal(), tempAvant = RepertoireUserTempJournal();
  DefinirRepertoiresUtilisateurJournal(dossier.Texte(), dossier.Texte());
  TSingletonJournalEvenements::Finaliser();
  TSingletonJournalEvenements::SetAvecJEW(false);
  TSingletonJournalEvenements::DefinirJournalHTML(u"Essai");
  TSingletonJournalEvenements::AjoutEvenement(u"Interne", PrioriteInfo(), u"début", u"", 0);
  EXPECT_EQ(P->ModifierMotDePasse(T, u"Secret-4711-ab"), nullptr);
  EXPECT_EQ(P->ModifierMotDePasseDuTableau({T, 999999}, u"Secret-4711-cd", OOT_ContinuerSiErreur)->GetEstUneErreur(),
            true);
  TSingletonJournalEvenements::Finaliser();
  DefinirRepertoiresUtilisateurJournal(dataAvant, tempAvant);
  size_t fichiers = 0;
  for (const auto& f : std::filesystem::recursive_directory_iterator(dossier.Chemin())) {
    if (!f.is_regular_file()) continue;
    ++fichiers;
    std::ifstream flux(f.path());
    const std::string texte((std::istreambuf_iterator<char>(flux)), {});
    EXPECT_EQ(texte.find("Secret-4711"), std::string::npos) << f.path();
  }
  EXPECT_GT(fichiers, 0u);
}

// --- Text messages and diplomas ---

TEST_F(ServiceProfesseur, TextMessagesNeedAMobileNumberOnlyToSwitchOn) {
  TRef<IResultat> r = P->ModifierReceptionSMS(T, true);
  ASSERT_NE(r, nullptr);
  EXPECT_NE(dynamic_cast<TResultatBaseSMSimpossibleSansNoTelephone*>(r.get()), nullptr);
  EXPECT_FALSE(E.Lire(T).AvecReceptionSMS);
  EXPECT_EQ(P->ModifierReceptionSMS(T, false), nullptr);
  P->ModifierTelephonePortable(T, u"0612345678");
  EXPECT_EQ(P->ModifierReceptionSMS(T, true), nullptr);
  EXPECT_TRUE(E.Lire(T).AvecReceptionSMS);
  P->ModifierTelephonePortable(T, u"");
  EXPECT_EQ(P->ModifierReceptionSMS(T, false), nullptr);
  EXPECT_FALSE(E.Lire(T).AvecReceptionSMS);
}

TEST_F(ServiceProfesseur, APreferredDiplomaIsAddedOnceAndMustBeAPart) {
  const uint32_t classe = E.Creer(G::Classe, u"6A");
  uint32_t n = 0;
  EXPECT_EQ(P->_AjouterDiplomePreferentiel(T, classe, n), nullptr);
  ASSERT_NE(n, 0u);
  const uint32_t relations = E.Base()->XiRelationProfesseurDiplome()->NombreArticles();
  uint32_t encore = 77;
  EXPECT_EQ(P->_AjouterDiplomePreferentiel(T, classe, encore), nullptr);
  EXPECT_EQ(encore, 77u);
  EXPECT_EQ(E.Base()->XiRelationProfesseurDiplome()->NombreArticles(), relations);
  const uint32_t salle = E.Creer(G::Salle, u"B12");
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { P->_AjouterDiplomePreferentiel(T, salle, n); }));
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { P->SupprimerDiplomePreferentiel(salle); }));
  EXPECT_EQ(P->SupprimerDiplomePreferentiel(classe), nullptr);
  EXPECT_EQ(E.Base()->XiRelationProfesseurDiplome()->NombreArticles(), relations - 1);
}

// --- Creation and the local list ---

TEST_F(ServiceProfesseur, CreationAnswersNilAndMakesTheQuotaArticle) {
  uint32_t n = 5;
  EXPECT_EQ(P->Creer(u"MA", u"Martin", u"Léa", 1040, n), nullptr);
  EXPECT_EQ(E.Lire(n).Genre, G::Professeur);
  EXPECT_EQ(E.Lire(n).QuotiteService, 1040);
  EXPECT_EQ(Semaines(n), std::vector<int32_t>{20});
  SansDroit();
  uint32_t refuse = 5;
  EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>([&] { P->Creer(u"", u"Autre", u"", 0, refuse); }));
  EXPECT_EQ(refuse, 0u);
}

TEST_F(ServiceProfesseur, TheArrayFormsRecordEachItemsRefusal) {
  const uint32_t salle = E.Creer(G::Salle, u"B12");
  TRef<IResultat> r = P->ModifierJoursParAnMaximumTableau({T, salle}, 100, OOT_ContinuerSiErreur);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(E.Lire(T).JoursParAnMaximum, 100);
  EXPECT_TRUE(LeveResultat<TResultatBaseModificationTableauPartielle>(
      [&] { P->ModifierCiviliteDuTableau({salle}, E.Lire(T).NumeroCivilite, OOT_AnnulerSiErreur); }));
}

}  // namespace
