/*
 * Checks the rules that course operations share: how an array runs its steps, the guard before a
 * modification, week sets with stray bits, and the user operation opened around a call. It also
 * checks how protections cross from a peer and that the local service list can make the service. A
 * subclass opens the protected rules to the tests and records the protections it is asked for. The
 * tests call these rules directly and reread the base to see what was kept or rolled back.
 */
#include "services/ImplServiceZV_Cours.h"

#include <gtest/gtest.h>

#include "services/ProxiesServicesLocauxZV.h"
#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/InvocateurPairEssai.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using EssaiServicesZV::LeveResultat;
using EssaiServicesZV::ServiceDuPair;
using EssaiServicesZV::TServicesCoursEssai;

// The course service with the shared rules within reach, and a protection
// creation that notes what it receives.
class TServiceCoursOuvert : public TServiceCours {
 public:
  using TServiceCours::TServiceCours;
  using TServiceCours::OperationTableauCours;
  using TServiceCours::OuvrirOperation;
  using TServiceCours::Masquer;
  using TServiceCours::VerifierModificationCours;
  // Records the call and creates nothing. The genre is not kept, so the recorded pairs tell which
  // person arrived but not under which genre.
  TRef<IResultat> CreerProtection(uint32_t ANumeroCours, TypeGenreAdministre AGenre, uint32_t ANumero) override {
    Protections.push_back({ANumeroCours, ANumero});
    (void)AGenre;
    return nullptr;
  }
  std::vector<std::pair<uint32_t, uint32_t>> Protections;
};

struct ServiceCoursRegles : ::testing::Test {
  TServicesCoursEssai E;
  // Fetched from E.S, so it has to stay declared after E.
  TServiceCoursOuvert* S = E.S.Service<TServiceCoursOuvert>();
};

TEST_F(ServiceCoursRegles, AnEmptyArrayChangesNothingAndAnswersWhatItsOptionAsks) {
  int etapes = 0;
  // The comma counts the call and then returns null, so etapes shows whether a step ran at all.
  auto etape = [&](uint32_t, uint32_t&) -> TRef<IResultat> { return ++etapes, nullptr; };
  EXPECT_EQ(S->OperationTableauCours({}, OOT_ContinuerSiErreur, etape), nullptr);
  EXPECT_EQ(S->OperationTableauCours({}, OOT_AnnulerSiErreur, etape), nullptr);
  // Of the three options tried, this is the one that answers an empty array with a result object;
  // the other two give null.
  TRef<IResultat> r = S->OperationTableauCours({}, OOT_ContinuerSiErreurRetourSucces, etape);
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->GetEstUneErreur());
  EXPECT_EQ(etapes, 0);
}

TEST_F(ServiceCoursRegles, AnArrayReportsEachStepUnderTheNumberItNamesAndRollsBackTheFailedOnes) {
  const uint32_t a = E.Cours({3}), b = E.Cours({4}), c = E.Cours({5});
  TRef<IResultat> r = S->OperationTableauCours({a, b, c}, OOT_ContinuerSiErreur, [&](uint32_t n, uint32_t& rapporte) {
    E.Base()->XiCours()->Get(n, E.Tampon);
    E.Tampon.EffectifCours = 30;
    E.Base()->XiCours()->ModifierCS(n, E.Tampon);
    // The failure comes after the write on purpose: b must read 0 again while a and c keep 30,
    // which shows that a step is undone alone.
    if (n == b) {
      // Replaces the step's own number in the report, so the failure appears under 77 and not
      // under b.
      rapporte = 77;  // the number the step names
      DeclencherResultat<TResultatBaseModificationImpossible>();
    }
    return TRef<IResultat>();
  });
  const auto* tableau = dynamic_cast<const TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 2);
  ASSERT_EQ(tableau->Echecs().Elements().size(), 1u);
  EXPECT_EQ(tableau->Echecs().Elements()[0], 77u);
  EXPECT_EQ(E.LireCours(a).EffectifCours, 30u);
  EXPECT_EQ(E.LireCours(b).EffectifCours, 0u);  // its step rolled back
  EXPECT_EQ(E.LireCours(c).EffectifCours, 30u);
}

TEST_F(ServiceCoursRegles, TheGuardWantsTheRightThenOneUnlockedPotentialWeek) {
  // With weeks 3 and 4 locked, the set 3, 4, 5 still has week 5 free and passes, while 3, 4 has
  // none and is refused.
  E.Base()->ParametresTemps()->SetDomaineVerrouillage(TypeDomaine{3, 4});
  struct Cas {
    const char* Nom;
    TypeDomaine Potentiel;
    const char16_t* Message;  // nullptr: accepted
  } cas[] = {
      {"a free week left", TypeDomaine{3, 4, 5}, nullptr},
      {"every week locked", TypeDomaine{3, 4}, u"La modification demandée est inefficace sur le domaine"},
      // Bits outside weeks 1 to 52 are no weeks.
      {"only stray bits", TypeDomaine::DepuisBits(1ull | (1ull << 53) | (1ull << 60)),
       u"La modification demandée est inefficace sur le domaine"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeCours cours{};
    cours.DomainePotentiel = c.Potentiel;
    EXPECT_EQ(E.Message([&] { S->VerifierModificationCours(cours); }), c.Message ? Chaine(c.Message) : Chaine());
  }
  E.Utilisateurs.Connecte->SetValeurLogin(u"");  // nobody: no right, checked first
  TypeCours bloque{};
  // This domain would be refused on its own, so the type of the raised result tells which check
  // ran first.
  bloque.DomainePotentiel = TypeDomaine{3, 4};
  EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>([&] { S->VerifierModificationCours(bloque); }));
}

TEST(ServiceCoursDomaines, TwoSetsDifferingOnlyOutsideTheYearAreEqualAndStrayBitsAreEmpty) {
  // Adds bit 0, bit 54 and several bits from 56 up to weeks 2 and 7. Equality must ignore them,
  // and Masquer must clear them from the raw bits.
  const TypeDomaine avec = TypeDomaine::DepuisBits(TypeDomaine{2, 7}.FBits | 1ull | (1ull << 54) | (0xABull << 56));
  EXPECT_EQ(avec, (TypeDomaine{2, 7}));
  EXPECT_EQ(TServiceCoursOuvert::Masquer(avec).FBits, (TypeDomaine{2, 7}).FBits);
  // The raw value is not zero, yet the set counts as empty, so emptiness cannot be tested on FBits
  // directly.
  const TypeDomaine hors = TypeDomaine::DepuisBits(1ull | (1ull << 53));
  EXPECT_TRUE(hors.EstVide());
  EXPECT_EQ(TServiceCoursOuvert::Masquer(hors).CompterSemaines(), 0u);
  EXPECT_TRUE((hors + DomaineVide).EstVide());
}

TEST_F(ServiceCoursRegles, AnOperationOpensItsUserOperationForItsRunAndSomeOpenNone) {
  TXiCours* cours = E.Base()->XiCours();
  {
    // The operation lasts as long as the returned object: leaving this block ends it, and the
    // table goes back to TO_OperationNulle.
    auto o = S->OuvrirOperation(u"AjouterGroupeDeSalles");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(cours->OperationUtilisateur(), To_CoursAjoutRessource);
    auto interieure = S->OuvrirOperation(u"ModifierRelationCours");
    EXPECT_FALSE(interieure->EstPrimaire());
    EXPECT_EQ(cours->OperationUtilisateur(), To_CoursAjoutRessource);  // the outermost one holds
  }
  EXPECT_EQ(cours->OperationUtilisateur(), TO_OperationNulle);
  for (const char16_t* m : {u"AjouterDisponibilite", u"EnleverDisponibilite", u"SupprimerDisponibilitesDuGenre"})
    EXPECT_EQ(S->OuvrirOperation(m), nullptr);
  // The temporary lives until the end of the full expression, so the operation is still open when
  // the table is read.
  EXPECT_EQ(S->OuvrirOperation(u"ModifierDomaineRessourceNumeroTableau") ? cours->OperationUtilisateur()
                                                                       : TO_OperationNulle,
            TO_CoursPeriodeRessource);
}

TEST_F(ServiceCoursRegles, AProtectedPersonCrossesAsAnIdentOfTheTableItsGenreNames) {
  // Three group copies; the user copies hold only the connected user's.
  uint32_t groupe = 0;
  for (int i = 0; i < 3; ++i)
    groupe = TestZV::NouvelArticle(*E.Base()->XiCopieGroupeUtilisateur(), E.S.P.Ident,
                                   [](TypeCopieGroupeUtilisateur&) {});
  // Makes sure the last group number is not also a user copy, otherwise the refused call below
  // would prove nothing.
  ASSERT_FALSE(E.Base()->XiCopieUtilisateur()->Existe(groupe));
  const uint32_t cours = E.Cours({1});
  TRef<IServiceCours> pair = ServiceDuPair<IServiceCours>(E.S.Liste.get(), E.S.Net.get());
  EXPECT_EQ(pair->CreerProtection(cours, TypeGenreAdministre::Grp, groupe), nullptr);
  EXPECT_EQ(pair->CreerProtection(cours, TypeGenreAdministre::User, E.S.P.Copie), nullptr);
  // No user copy of that number: it cannot cross as one.
  EXPECT_ANY_THROW(pair->CreerProtection(cours, TypeGenreAdministre::User, groupe));
  // Two entries for three calls: the one that threw never reached the service.
  EXPECT_EQ(S->Protections, (std::vector<std::pair<uint32_t, uint32_t>>{{cours, groupe}, {cours, E.S.P.Copie}}));
}

TEST(ServiceCoursListe, TheLocalListMakesTheCourseService) {
  // Entries are indexed from 0 and ranks start one higher, so index 13 holds rank 14.
  const TypeLigneServiceLocal& ligne = LignesServicesLocauxZV()[13];
  EXPECT_EQ(ligne.Rang, 14u);
  EXPECT_EQ(Chaine(ligne.Classe), u"TServiceCours");
  EXPECT_NE(ligne.Creation, nullptr);
}

}  // namespace
