/*
 * Checks what the client-side calls send to the user services. The test proxies note each call as
 * a line of text, so a test compares the exact list, with its order and arguments, and an unwanted
 * call fails it as much as a missing one. The fixture prepares a registered working copy, which
 * the calls under test consult before deciding whether to send. The first test only checks the
 * service descriptions, and the last one runs without the fixture.
 */
#include "users/gestion/ServicesClientBaseUtilisateurs.h"

#include <gtest/gtest.h>

#include "users/testing/BaseUtilisateursTest.h"
#include "users/testing/ServicesUtilisateursTest.h"

using namespace TestUtilisateurs;

namespace {

Chaine Hexa(const std::vector<uint8_t>& AOctets) { return ConvertirBufferEnHexa(AOctets.data(), AOctets.size()); }

// Proxies is built from Base.Base, so Base has to stay declared before it: members are constructed
// in declaration order and destroyed in reverse.
struct TClientUTI : ::testing::Test {
  TUtilisateursEnregistres Base;
  TProxiesUtilisateursTest Proxies{Base.Base};
  // Returned by reference so that a test can also empty the list between two calls.
  std::vector<Chaine>& Appels() { return Proxies.Services->Appels; }
};

}  // namespace

TEST(ServicesBaseUtilisateurs, OperationsSitAtTheControllersPositions) {
  struct TCas {
    const TDescriptionService& Description;
    size_t Position;
    const char16_t* Nom;
  };
  const TCas cas[] = {
      {IServiceUtilisateur::DescriptionService(), 1, u"CreerUtilisateur"},
      {IServiceUtilisateur::DescriptionService(), 9, u"SupprimerUtilisateur"},
      {IServiceGroupeUtilisateurs::DescriptionService(), 3, u"ModifierDroits"},
      {IServiceGroupeUtilisateurs::DescriptionService(), 6, u"SupprimerGroupe"},
      {IServiceAffectationUtilisateur::DescriptionService(), 2, u"ModifierGroupeAffectation"},
      {IServiceAffectationUtilisateur::DescriptionService(), 3, u"SupprimerAffectation"},
      {IServiceProfilServeur::DescriptionService(), 1, u"CreerProfil"},
      {IServiceProfilServeur::DescriptionService(), 10, u"SupprimerProfil"},
  };
  for (const TCas& c : cas) {
    // Positions count from 1, so position 9 is read at index 8. The ASSERT stops the test before
    // an index past the end is used.
    ASSERT_GE(c.Description.Methodes.size(), c.Position);
    EXPECT_EQ(c.Description.Methodes[c.Position - 1].Nom, c.Nom);
  }
  // With 9 and 10 operations, SupprimerUtilisateur at 9 and SupprimerProfil at 10 are the last
  // ones, so an operation appended after them is noticed too.
  EXPECT_EQ(IServiceUtilisateur::DescriptionService().Methodes.size(), 9u);
  EXPECT_EQ(IServiceProfilServeur::DescriptionService().Methodes.size(), 10u);
}

TEST_F(TClientUTI, GroupChangesAreSentOnlyWhenTheyChangeSomething) {
  const uint32_t admin = Base.Groupes->NumeroGroupeAdministration;
  const std::vector<uint8_t> droits(32, 0x0F), autres(32, 0xF0);
  const uint32_t g = Base.AjouterGroupe(u"Profs", GA_Modif, droits);
  struct TCas {
    const char* Cas;
    bool Resultat;
    bool Attendu;
  };
  // The calls run here, while the table is being filled, and braces guarantee top to bottom order.
  // The loop below only compares results, so moving a row changes the expected list of calls.
  const TCas cas[] = {
      {"rights of the administration group", ModifierDroitsGroupe(admin, autres), false},
      {"rights unchanged", ModifierDroitsGroupe(g, droits), false},
      {"rights of another length", ModifierDroitsGroupe(g, std::vector<uint8_t>(31, 0xF0)), false},
      {"rights of a missing group", ModifierDroitsGroupe(999, autres), false},
      {"rights changed", ModifierDroitsGroupe(g, autres), true},
      {"authorisation of the administration group", ModifierAutorisationsGroupe(admin, GA_Consult), false},
      {"authorisation unchanged", ModifierAutorisationsGroupe(g, GA_Modif), false},
      {"authorisation changed", ModifierAutorisationsGroupe(g, GA_Consult), true},
  };
  for (const TCas& c : cas) EXPECT_EQ(c.Resultat, c.Attendu) << c.Cas;
  const Chaine n = plat::IntToStr(static_cast<int64_t>(g));
  // Of the eight attempts only the two that answered true were sent: refused or unchanged values
  // leave no trace. The rights travel as hexadecimal text in this record, and GA_Consult appears
  // as 3.
  EXPECT_EQ(Appels(), (std::vector<Chaine>{u"ModifierDroits " + n + u" " + Hexa(autres), u"ModifierAutorisations " + n + u" 3"}));
}

TEST_F(TClientUTI, AssigningKeepsCreatesOrChangesTheGroup) {
  const uint32_t u = Base.AjouterUtilisateur(u"MARIE");
  const uint32_t g1 = Base.AjouterGroupe(u"A", GA_Modif), g2 = Base.AjouterGroupe(u"B", GA_Consult);
  const uint32_t p1 = Base.AjouterProfil(u"Lycée", u"50000"), p2 = Base.AjouterProfil(u"Collège", u"50001");
  const uint32_t a = Base.Affecter(u, g1, p1);
  // The user already has g1 on p1, so the answer is true while the list of calls stays empty.
  EXPECT_TRUE(AffecterUtilisateurAuGroupePourLeProfil(u, g1, p1));
  EXPECT_TRUE(Appels().empty());
  // On p1 assignment a exists and only its group changes; on p2 there is none, so one is created,
  // noted as profile, user, group.
  EXPECT_TRUE(AffecterUtilisateurAuGroupePourLeProfil(u, g2, p1));
  EXPECT_TRUE(AffecterUtilisateurAuGroupePourLeProfil(u, g2, p2));
  const auto N = [](uint32_t v) { return plat::IntToStr(static_cast<int64_t>(v)); };
  EXPECT_EQ(Appels(), (std::vector<Chaine>{u"ModifierGroupeAffectation " + N(a) + u" " + N(g2),
                                           u"CreerAffectation " + N(p2) + u" " + N(u) + u" " + N(g2)}));
}

TEST_F(TClientUTI, DeletingAGroupWithItsUsersDeletesEachDeletableUserOnce) {
  const uint32_t g = Base.AjouterGroupe(u"Profs", GA_Modif);
  const uint32_t marie = Base.AjouterUtilisateur(u"MARIE"), paul = Base.AjouterUtilisateur(u"PAUL");
  const uint32_t p1 = Base.AjouterProfil(u"Lycée", u"50000"), p2 = Base.AjouterProfil(u"Collège", u"50001");
  // MARIE reaches the group through two profiles but must be deleted once; a deletion per
  // assignment would send her number twice.
  Base.Affecter(marie, g, p1);
  Base.Affecter(marie, g, p2);
  Base.Affecter(Base.Utilisateurs->NumeroInvite, g, p1);  // built in: kept
  Base.Affecter(paul, g, p2);
  EXPECT_TRUE(SupprimerGroupeUtilisateurs(g, true));
  const auto N = [](uint32_t v) { return plat::IntToStr(static_cast<int64_t>(v)); };
  EXPECT_EQ(Appels(), (std::vector<Chaine>{u"SupprimerGroupe " + N(g), u"SupprimerUtilisateur " + N(marie),
                                           u"SupprimerUtilisateur " + N(paul)}));
  Appels().clear();
  // Without the flag the same group yields its own deletion and no user deletion.
  EXPECT_TRUE(SupprimerGroupeUtilisateurs(g, false));
  EXPECT_EQ(Appels(), std::vector<Chaine>{u"SupprimerGroupe " + N(g)});
}

TEST_F(TClientUTI, AnErrorAnswerOrNoServiceGivesFalse) {
  TypeProfilServeur p{};
  p.Nom = u"Lycée";
  p.PortTcpEcoute = u"50000";
  uint32_t numero = 0;
  EXPECT_TRUE(CreerProfilServeur(p, numero));
  // The service still notes the calls made while it fails, which is why they appear in the list
  // below: the false comes from its answer, not from a check made before sending.
  Proxies.Services->Echouer = true;
  EXPECT_FALSE(SupprimerProfilServeur(4));
  EXPECT_FALSE(RenommerGroupeUtilisateurs(2, u"Profs"));
  EXPECT_EQ(Appels(), (std::vector<Chaine>{u"CreerProfil Lycée 50000", u"SupprimerProfil 4", u"RenommerGroupe 2 Profs"}));
  // Without a proxy list no service can be found, so the call gives false. The list is put back
  // before the fixture is taken down.
  Base.Base->DefinirListeProxies(nullptr);
  EXPECT_FALSE(ModifierDeconnexionAutomatiqueGroupe(2, true, 600));
  Base.Base->DefinirListeProxies(Proxies.Liste);
}

TEST(ServicesClientBaseUtilisateurs, WithoutAManagerNothingIsSent) {
  uint32_t numero = 7;
  EXPECT_FALSE(CreerGroupeUtilisateurs(GA_Modif, u"Profs", std::vector<uint8_t>(32), numero));
  EXPECT_FALSE(SupprimerAffectationUtilisateur(1));
}
