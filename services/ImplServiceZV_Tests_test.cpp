/*
 * Runs the base verification service against a trial base, while a verifiable registered in the
 * process-wide verification service stands in for the data engine's checks. The fixture puts that
 * shared service into a known state; the tests then start a verification and read back the
 * settings, the test state of the base and the list of courses. Course defects are made by setting
 * a duration to zero. The report is checked first as plain text, then through the log file,
 * decoded from its bytes.
 */
#include "services/ImplServiceZV_Tests.h"

#include <gtest/gtest.h>

#include <string>

#include "app/system/testing/DossierDEssai.h"
#include "data/verification/Verification.h"
#include "foundation/object/Resultat.h"
#include "platform/time/DateTimeText.h"
#include "rules/SupTests.h"
#include "services/ProxiesServicesLocauxZV.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using namespace EssaiServicesZV;

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) { return TypeDomaine::Intervalle(ADebut, AFin); }

// A verifiable of the process-wide verification service that notes the
// options it is given and answers an error or raises when asked.
class TVerifiableEssai : public TCustomVerifiable {
 public:
  // The options are noted before the raise, so they are known even for a verification that fails.
  // Recues still at 0 means that the verifiable was not invoked.
  void Verifier(TOptionsVerification* AOptions, TRef<IErreur>& AErreur) override {
    Recues = AOptions->FOptionsVerification;
    if (Lever) throw Exception(u"Vérification interrompue");
    if (Signaler) AErreur = TRef<IErreur>(Creer<TErreur>(Chaine(u"Article incohérent")));
  }
  TypeOptionsVerification Recues = 0;
  bool Signaler = false, Lever = false;
};

// The settings of the process-wide verification service.
struct TypeReglages {
  bool Actif;
  bool UneSeuleFois;
  TypeOptionsVerification Options;
  bool operator==(const TypeReglages&) const = default;
};
// Reads the options of the current mode, the same mode whose options the service saves and
// replaces, so comparing two of these values shows whether the three settings came back.
TypeReglages Reglages() {
  TSingletonVerifiables& s = TSingletonVerifiables::Instance();
  return {s.GetServiceActif(), s.GetInvoquerUneSeuleFois(),
          TSingletonVerifiables::GetOptionsVerification(TSingletonVerifiables::GetModeVerification())};
}
void Regler(const TypeReglages& AReglages) {
  TSingletonVerifiables& s = TSingletonVerifiables::Instance();
  s.SetServiceActif(AReglages.Actif);
  s.SetInvoquerUneSeuleFois(AReglages.UneSeuleFois);
  TSingletonVerifiables::SetOptionsVerification(TSingletonVerifiables::GetModeVerification(), AReglages.Options);
}

// A grid of 20 places a day, Monday to Friday, a teacher, the service and a
// verifiable registered for the test's time; the connected user is the
// super-user.
class Verification : public ::testing::Test {
 protected:
  // The working days set bits 1 to 5 and leave bit 0 clear, which gives the five days from Monday
  // to Friday.
  Verification() {
    Base()->ParametresTemps()->SetPlacesParJour(20);
    Base()->ParametresTemps()->JoursOuvres().SetValeur(0b111110);
    Base()->ParametresTemps()->SetHeuresParJour(10);
    // A named resource is in relation with itself.
    Prof = E.Ressource(TypeGenreRessource::Professeur, u"Prof");
    TestZV::NouvelArticle(*Base()->XiRelationRessources(), E.S.P.Ident, [&](TypeRelationRessources& r) {
      r.GenreRessource1 = r.GenreRessource2 = TypeGenreRessource::Professeur;
      r.NumeroRessource1 = r.NumeroRessource2 = Prof;
    });
    // The verification service outlives the test, so its settings are saved here, before Regler
    // overwrites them, and the destructor gives them back to whichever test runs next.
    FAvant = Reglages();
    Verifiable = CreerPossede<TVerifiableEssai>();
    TSingletonVerifiables::Instance().Ajouter(TRef<IInterface>(static_cast<IVerifiable*>(Verifiable.get())));
    Regler(KAvant);
  }
  // The verifiable is withdrawn in the destructor's body, while the member Verifiable still owns
  // it; the process-wide list would otherwise go on holding an object of a finished test.
  ~Verification() override {
    TSingletonVerifiables::Instance().Enlever(TRef<IInterface>(static_cast<IVerifiable*>(Verifiable.get())));
    Regler(FAvant);
  }
  TBaseXiZV* Base() const { return E.Base(); }
  // A consistent course with the teacher on weeks 1 to 4, changed by AChanger.
  uint32_t Cours(const std::function<void(TypeCours&)>& AChanger = {}) {
    // The relation covers the same weeks as the course, so the change made by AChanger is the one
    // defect a test introduces.
    const uint32_t n = E.Cours(Semaines(1, 4), AChanger);
    E.Relation(n, Prof, Semaines(1, 4));
    return n;
  }
  static void SansDuree(TypeCours& c) { c.Duree = 0; }
  // A verification that runs to its end returns a null result; whether defects were found is told
  // by the boolean alone.
  bool Verifier(TypeGenreVerification AGenre, TCardinalDynArray& ACours) {
    bool resultat = false;
    EXPECT_EQ(Service->VerifierBase(AGenre, ACours, resultat), nullptr);
    return resultat;
  }

  // Differs in every field from what a verification sets: it turns both booleans to true and its
  // options do not include OV_AvecMessage. A setting that was not put back therefore shows up in
  // the comparison.
  static constexpr TypeReglages KAvant{false, false, 1u << OV_AvecMessage};
  TServicesCoursEssai E;
  // Has to stay declared after E, because members are initialised in the order of their
  // declaration and this one reads E.
  TServiceTests* Service = E.S.Service<TServiceTests>();
  TPossede<TVerifiableEssai> Verifiable;
  uint32_t Prof = 0;
  TypeReglages FAvant{};
};

TEST_F(Verification, AUserWhoOnlyConsultsIsRefusedBeforeAnySettingChanges) {
  E.Utilisateurs.AjouterUtilisateur(u"LECTEUR");
  E.Utilisateurs.Connecte->SetValeurLogin(u"LECTEUR");  // no group: consultation only
  // The 7, the 99 and the true below are markers. VerifierBase empties the course list first, then
  // refuses, and sets its boolean to false only after that, so the list ends empty while the
  // boolean is still true and the 7 is untouched.
  EtatTests(Base()).NombreCausesCours = 7;
  TCardinalDynArray cours{99};
  bool resultat = true;
  Chaine message;
  try {
    Service->VerifierBase(AvecReparation, cours, resultat);
  } catch (const EResultat& x) {
    message = x.Resultat()->GetMessage();
  }
  EXPECT_EQ(message, u"Droits insuffisants");
  EXPECT_TRUE(cours.empty());
  EXPECT_TRUE(resultat);
  EXPECT_EQ(Reglages(), KAvant);
  EXPECT_EQ(EtatTests(Base()).NombreCausesCours, 7u);
  EXPECT_EQ(Verifiable->Recues, 0u);
}

// Each kind hands its options to the verifiable objects and puts their
// settings back afterwards.
TEST_F(Verification, EachKindGivesItsOptionsAndEverySettingIsBackAfterwards) {
  Cours();
  constexpr TypeOptionsVerification trace = 1u << OV_AvecTrace, manuelle = 1u << OV_InvocationManuelle;
  struct Cas {
    TypeGenreVerification Genre;
    TypeOptionsVerification Options;
  } cas[] = {
      {AvecReparation, (1u << OV_AvecCorrection) | trace | manuelle},
      {AvecExtraction, trace | manuelle},
      {AvecArret, (1u << OV_ArretSurErreur) | trace | manuelle},
  };
  for (const Cas& c : cas) {
    TCardinalDynArray cours;
    EXPECT_FALSE(Verifier(c.Genre, cours)) << c.Genre;
    // An exact comparison: the options are replaced for the verification, not added to, so the
    // OV_AvecMessage of KAvant must not reach the verifiable.
    EXPECT_EQ(Verifiable->Recues, c.Options) << c.Genre;
    EXPECT_EQ(Reglages(), KAvant) << c.Genre;
    EXPECT_FALSE(EtatTests(Base()).EnCours);
  }
  // An error of a verifiable object is a defect found.
  Verifiable->Signaler = true;
  // The one course is sound, so the true comes from the error the verifiable answers and not from
  // the consistency tests.
  TCardinalDynArray cours;
  EXPECT_TRUE(Verifier(AvecExtraction, cours));
  EXPECT_EQ(Reglages(), KAvant);
}

TEST_F(Verification, WithStopDefectsGiveTrueAndKeepTheLastVerificationsTime) {
  Cours(SansDuree);
  Cours(SansDuree);
  // 1000.0 is a marker far from the present, so a verification that wrote its own time would be
  // noticed. With a stop, the list of courses also stays empty although two courses are defective.
  EtatTests(Base()).Stocke.DateDerniereVerification = TDateTime{1000.0};
  TCardinalDynArray cours;
  EXPECT_TRUE(Verifier(AvecArret, cours));
  EXPECT_TRUE(cours.empty());
  EXPECT_EQ(EtatTests(Base()).Stocke.DateDerniereVerification.Value, 1000.0);
}

TEST_F(Verification, ExtractionOfASoundBaseGivesFalseNoCourseAndSetsTheTime) {
  Cours();
  TCardinalDynArray cours{42};
  // Taken before the call and compared with greater or equal, since the clock may give the same
  // value twice within its resolution.
  const double avant = plat::Now().Value;
  EXPECT_FALSE(Verifier(AvecExtraction, cours));
  EXPECT_TRUE(cours.empty());
  EXPECT_GE(EtatTests(Base()).Stocke.DateDerniereVerification.Value, avant);
}

TEST_F(Verification, ARepairSetsTheRepairsTimeToTheVerificationsAndItsCounters) {
  // The list holds the two defective courses in the order of their creation and leaves out the
  // sound third one.
  const uint32_t a = Cours(SansDuree), b = Cours(SansDuree);
  Cours();
  TCardinalDynArray cours;
  EXPECT_TRUE(Verifier(AvecReparation, cours));
  EXPECT_EQ(cours, (TCardinalDynArray{a, b}));
  const TypeEtatStockeTests& stocke = EtatTests(Base()).Stocke;
  EXPECT_GT(stocke.DateDerniereVerification.Value, 0.0);
  EXPECT_EQ(stocke.DateDerniereReparation.Value, stocke.DateDerniereVerification.Value);
  // The stored count is compared with the count of causes rather than with 2, the number of
  // defective courses.
  EXPECT_EQ(stocke.NombreCoursRepares, EtatTests(Base()).NombreCausesCours);
  EXPECT_GT(stocke.NombreCoursRepares, 0u);
  EXPECT_NE(E.LireCours(a).Duree, 0u);
}

TEST_F(Verification, AChildsDefectsListItsParentOnce) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({Semaines(1, 2), Semaines(3, 4)}, fils);
  // The parent and both children each get the teacher for their own weeks, so that the zero
  // durations set next are the defects found. Two defective children then give a list of one
  // number, their parent's.
  for (uint32_t n : {pere, fils[0], fils[1]}) E.Relation(n, Prof, E.LireCours(n).DomaineCours);
  for (uint32_t f : fils) {
    TypeCours c = E.LireCours(f);
    c.Duree = 0;
    Base()->XiCours()->ModifierCS(f, c);
  }
  TCardinalDynArray cours;
  EXPECT_TRUE(Verifier(AvecExtraction, cours));
  EXPECT_EQ(cours, (TCardinalDynArray{pere}));
  EXPECT_EQ(E.LireCours(fils[0]).Duree, 0u);  // nothing repaired
}

// A verification that raises puts every setting back and leaves the course
// tests running again.
TEST_F(Verification, AVerificationThatRaisesPutsTheSettingsBack) {
  // The raise happens while the settings are changed, so it is the destructor of the object
  // holding them that puts them back during unwinding. The 7 is gone because the list is emptied
  // at the very start.
  Verifiable->Lever = true;
  TCardinalDynArray cours{7};
  bool resultat = false;
  EXPECT_THROW(Service->VerifierBase(AvecReparation, cours, resultat), Exception);
  EXPECT_TRUE(cours.empty());
  EXPECT_EQ(Reglages(), KAvant);
  EXPECT_FALSE(EtatTests(Base()).EnCours);
}

TEST(RapportVerification, TheHeaderItsDashesAndOneLineOfCauses) {
  // Day, hour, minute and second are chosen so that the leading zeros show: 9, 5 and 7 must come
  // out as 09:05:07.
  const TDateTime quand = plat::EncodeDateTime(2026, 12, 31, 9, 5, 7, 0);
  const Chaine entete = u"Réparation de la base \"Lycée\" (v.ZENTAVIO 2010 - 0) par ZENTAVIO 2010 - 0 effectuée le "
                        u"31/12/2026 à 09:05:07 :";
  const Chaine tirets(entete.size(), u'-');
  struct Cas {
    TypeCausesReparation Causes;
    Chaine Ligne;
  } cas[] = {
      {{}, u""},
      {{ParenteInvalide, GenreInvalide}, u"\tParenteInvalide\tGenreInvalide"},
      {{PrenomInvalide, RelationCoursInvalide, PartitionOptionManquante, LiensPartieInvalide,
        ProtectionCoursSansCours},
       u"\t\tRelationCoursInvalide\t\t\t"},
  };
  // With no cause the last line is empty but still ended. In the third case five causes give five
  // tabs and a single name, because the other four are written as a tab alone.
  for (const Cas& c : cas)
    EXPECT_EQ(TexteRapportVerification(u"Lycée", u"ZENTAVIO 2010 - 0", u"ZENTAVIO 2010 - 0", quand, c.Causes),
              entete + u"\r\n" + tirets + u"\r\n" + c.Ligne + u"\r\n");
}

// Two reports read back one after the other from the log file beside the
// base.
TEST_F(Verification, TwoReportsAreReadBackOneAfterTheOther) {
  TDossierDEssai dossier;
  E.S.Net->SetNomBase(dossier.Chemin("Lycee.ztv"));
  // Writing the report does not create the log file; it has to exist beforehand, hence the empty
  // one written next.
  EXPECT_THROW(Service->EcrireInfosVerificationsBase(), EFOpenError);  // the file is not created
  dossier.Ecrire("Lycee.LOG", "");
  Cours(SansDuree);
  TCardinalDynArray cours;
  Verifier(AvecExtraction, cours);
  EXPECT_EQ(Service->EcrireInfosVerificationsBase(), nullptr);
  // A report shows the causes of the last verification before it. The repair's causes are replaced
  // by those of the sound extraction that follows, so the second report ends with an empty line.
  Verifier(AvecReparation, cours);
  Verifier(AvecExtraction, cours);  // sound now
  EXPECT_EQ(Service->EcrireInfosVerificationsBase(), nullptr);
  const std::string octets = dossier.Lire("Lycee.LOG");
  ASSERT_EQ(octets.size() % 2, 0u);
  Chaine texte;
  // Joins two bytes into one character, low byte first: E9 00 becomes 0x00E9, the é of the header.
  // The casts to uint8_t keep a byte above 0x7F from being extended with its sign.
  for (size_t i = 0; i < octets.size(); i += 2)
    texte += static_cast<char16_t>(static_cast<uint8_t>(octets[i]) | (static_cast<uint8_t>(octets[i + 1]) << 8));
  std::vector<Chaine> lignes;
  // Keeps just the pieces ended by a line break. Two reports of three lines each make six, so the
  // headers are at 0 and 3.
  for (size_t debut = 0, fin; (fin = texte.find(u"\r\n", debut)) != Chaine::npos; debut = fin + 2)
    lignes.push_back(texte.substr(debut, fin - debut));
  ASSERT_EQ(lignes.size(), 6u);
  for (size_t premier : {0u, 3u}) {
    // Only the start of the header is compared, as the versions and the time depend on the run.
    EXPECT_EQ(lignes[premier].rfind(u"Réparation de la base \"Lycee\" (v.", 0), 0u) << premier;
    EXPECT_EQ(lignes[premier + 1], Chaine(lignes[premier].size(), u'-')) << premier;
  }
  EXPECT_EQ(lignes[2], u"\tDureeInvalide");
  EXPECT_EQ(lignes[5], u"");
}

TEST(VerificationListe, TheLocalListBuildsTheServiceWithItsCourseNumbers) {
  TServicesEssai s;
  TPossede<TProxiesServicesLocauxZV> liste(Creer<TProxiesServicesLocauxZV>(s.Base(), s.Net.get()));
  EXPECT_NE(dynamic_cast<TServiceTests*>(AccederServiceTests(liste.get()).get()), nullptr);
  EXPECT_EQ(liste->ProxyDeService(IServiceTests::IID)->GetVisibilite(), KVisibiliteServicesZV);
  liste->Vider();
}

}  // namespace
