/*
 * Checks the client link without a network: the tests call the component's event members directly
 * and compare what the handlers noted in `vus`. They cover the passing on of events, the single
 * disconnection, the streams in both directions and the plain calls. The fixture builds a data
 * link on its own loop, and `c` is the component inside that link.
 */
#include "startup/LiensClientComposant.h"

#include <gtest/gtest.h>

#include "foundation/serial/Streams.h"

namespace {

// The link over a data client on the test's loop; the component's events
// are raised by calling them as its links would.
class LienClientComposant : public ::testing::Test {
 protected:
  // The order of the members matters. The loop comes first because the link is made on it and must
  // go before it. `vus` goes before the link, whose handlers write to it; the link's destructor
  // empties its fields before switching off, so none of them runs then.
  plat::EventLoop boucle;
  std::unique_ptr<ILienClient> lien = CreerLienClientDonnees(&boucle);
  TMvClient& c = lien->Composant();
  std::vector<std::string> vus;
  void Noter(std::string s) { vus.push_back(std::move(s)); }
};

TEST_F(LienClientComposant, EachEventOfTheComponentRaisesTheFieldOfItsNameWhenItIsSet) {
  // Nothing is raised, and nothing fails, while no field is set.
  c.SurCommunicationPrete(c, 7);
  c.TraiterDebutRequete(c);
  // True is the answer of the unset field; further down a handler returning false shows that its
  // answer replaces it.
  EXPECT_TRUE(c.SurReceptionHostServeur(c, 1, TypeEnvoiHostServeur{}));
  TEvenementsLienClient& e = lien->Evenements;
  e.SurCommunicationPrete = [&](int32_t i) { Noter("prete " + std::to_string(i)); };
  e.DeconnexionApplicatif = [&](int32_t i, TypeModeDeconnexionApplicatif m, TDateTime d) {
    Noter("applicatif " + std::to_string(i) + " " + std::to_string(m) + " " + std::to_string(d.Value));
  };
  e.SurReceptionHostServeur = [&](int32_t i, const TypeEnvoiHostServeur& h) {
    Noter("host " + std::to_string(i) + " " + std::to_string(h.IdentProfilServeur));
    return false;
  };
  e.RemplirHost = [&](int32_t i, TypeEnvoiHostClient&) { Noter("remplir " + std::to_string(i)); };
  e.SurReponseLogin = [&](int32_t i, uint8_t g, uint32_t u, uint32_t p, TypeStatutConnection s, uint8_t r) {
    // The numbers are joined in the order the field receives them, so two swapped arguments would
    // change the text.
    Noter("login " + std::to_string(i) + " " + std::to_string(g) + " " + std::to_string(u) + " " + std::to_string(p) +
          " " + std::to_string(s) + " " + std::to_string(r));
  };
  e.SurProgressionStream = [&](uint8_t k, int32_t pos, int32_t t) {
    Noter("progression " + std::to_string(k) + " " + std::to_string(pos) + "/" + std::to_string(t));
  };
  e.SurChangementModeExclusif = [&](bool on, TypeGenreProcess g, int32_t i, bool v, TypeActionExclusive a,
                                    int32_t d) {
    Noter("exclusif " + std::to_string(on) + " " + std::to_string(g) + " " + std::to_string(i) + " " +
          std::to_string(v) + " " + std::to_string(a) + " " + std::to_string(d));
  };
  e.SurReponseDemandeModeExclusif = [&](bool r) { Noter("reponse exclusif " + std::to_string(r)); };
  e.OnReceptionMessage = [&](TypeMessageStr& m) {
    Noter("message " + std::to_string(m.Emetteur));
    return true;
  };
  e.TraiterOrdreModif = [&](const uint8_t*, uint32_t t) { Noter("ordre " + std::to_string(t)); };
  e.TraiterDebutRequete = [&] { Noter("debut"); };
  e.TraiterFinRequete = [&] { Noter("fin"); };
  e.ExecuterRequete = [&](int32_t i, int32_t r) { Noter("requete " + std::to_string(i) + " " + std::to_string(r)); };

  c.SurCommunicationPrete(c, 7);
  // The double 1.5 becomes a date-time whose Value prints as 1.500000, the six decimals of
  // std::to_string.
  c.DeconnexionApplicatif(c, 3, MDA_ArretFonctionServeur, 1.5);
  TypeEnvoiHostServeur h;
  h.IdentProfilServeur = 9;
  EXPECT_FALSE(c.SurReceptionHostServeur(c, 4, h));
  TypeEnvoiHostClient hc;
  c.RemplirHost(c, 5, hc);
  // Sets the profile that the login answer must carry: the call below passes 0 as its fourth
  // argument, yet 9 is expected in the text.
  c.SetIdentProfilServeur(9);
  c.SurReponseLogin(6, 1, 42, 0, AutoriseModif, 0);
  // Size 100, then 40 received: the handler must see position 40 and size 100, noted as 40/100.
  c.SurProgressionStream(c, StreamBase, 100, 40);
  c.SurChangementModeExclusif(c, true, GP_Serveur, 8, false, AE_ChangementManuelMode, 2);
  c.SurReponseDemandeModeExclusif(c, true);
  TypeMessageStr m;
  m.Emetteur = 11;
  EXPECT_TRUE(c.OnReceptionMessage(m));
  const uint8_t ordre[3] = {1, 2, 3};
  c.TraiterOrdreModif(c, ordre, 3);
  c.TraiterDebutRequete(c);
  c.TraiterFinRequete(c);
  // A null payload will do, since the link does not pass it on.
  c.ExecuterRequete(c, 12, 13, 0, nullptr, 0);
  const std::vector<std::string> attendu{
      "prete 7",
      "applicatif 3 " + std::to_string(MDA_ArretFonctionServeur) + " 1.500000",
      "host 4 9",
      "remplir 5",
      // The profile of a login answer is the server profile in use.
      "login 6 1 42 9 " + std::to_string(AutoriseModif) + " 0",
      "progression 0 40/100",
      "exclusif 1 " + std::to_string(GP_Serveur) + " 8 0 " + std::to_string(AE_ChangementManuelMode) + " 2",
      "reponse exclusif 1",
      "message 11",
      "ordre 3",
      "debut",
      "fin",
      "requete 12 13",
  };
  // Comparing the whole list also checks the order and that nothing came twice; the calls made
  // before the fields were set left no entry.
  EXPECT_EQ(vus, attendu);
}

TEST_F(LienClientComposant, OneDisconnectionIsToldForEachConnectionWhicheverWayItEnds) {
  lien->Evenements.SurConnexionServeur = [&](int32_t, int32_t) { Noter("connexion"); };
  lien->Evenements.SurDeconnexionServeur = [&](int32_t, int32_t) { Noter("deconnexion"); };
  lien->Evenements.SurDesactivationTcp = [&] { Noter("desactivation"); };
  // Switched off here (no socket closing tells it), then the socket's own
  // closing: one disconnection.
  c.SurConnexionServeur(c);
  // Notes the switch-off, then the disconnection, and clears the connected flag; the next call
  // therefore adds nothing.
  c.SurDesactivationTcp(c);
  c.SurDeconnexionServeur(c);
  // A plain close.
  c.SurConnexionServeur(c);
  // The second connection set the flag again, so this close is told although the first was told
  // already.
  c.SurDeconnexionServeur(c);
  // Never connected: nothing to tell.
  c.SurDesactivationTcp(c);
  // The last entry stands alone: a switch-off with no connection open is told, but no
  // disconnection follows it.
  const std::vector<std::string> attendu{"connexion",   "desactivation", "deconnexion", "connexion",
                                         "deconnexion", "desactivation"};
  EXPECT_EQ(vus, attendu);
}

TEST_F(LienClientComposant, StreamsGoAsBytesBothWays) {
  std::vector<uint8_t> lu;
  const uint8_t* ou = nullptr;
  lien->Evenements.SurLireStream = [&](TOctetsFlux f, uint8_t k, uint8_t, uint32_t) {
    lu.assign(f.begin(), f.end());
    ou = f.data();
    // The answer depends on the kind, so that both true and false can be seen coming back through
    // the component's event.
    return k == StreamBase;
  };
  lien->Evenements.SurPreparerStream = [&](std::vector<uint8_t>& f, uint8_t, uint8_t, uint32_t) {
    f = {7, 8, 9};
    return true;
  };
  TMemoryStream recu;
  const uint8_t octets[4] = {1, 2, 3, 4};
  recu.Write(octets, 4);
  EXPECT_TRUE(c.SurLireStream(c, &recu, StreamBase, 0, 0));
  EXPECT_EQ(lu, (std::vector<uint8_t>{1, 2, 3, 4}));
  // A stream in memory is handed on where it lies, not copied.
  EXPECT_EQ(ou, std::as_const(recu).Memory());
  EXPECT_FALSE(c.SurLireStream(c, &recu, StreamInfosUtilisateur, 0, 0));
  // A null stream is refused before the handler is called.
  EXPECT_FALSE(c.SurLireStream(c, nullptr, StreamBase, 0, 0));
  TMemoryStream prepare;
  EXPECT_TRUE(c.SurPreparerStream(c, &prepare, StreamInfosUtilisateur, 0, 0));
  // The three bytes given by the handler were written into the component's stream.
  EXPECT_EQ(prepare.GetSize(), 3);
}

TEST_F(LienClientComposant, CallsGoToTheComponentAndNothingIsSentWithoutAConnection) {
  lien->SetIdentProfilServeur(5);
  EXPECT_EQ(c.IdentProfilServeur(), 5u);
  EXPECT_EQ(lien->GetIdentProfilServeur(), 5u);
  lien->SetStatutDemande(DemandeConsult);
  EXPECT_EQ(c.StatutDemande, DemandeConsult);
  lien->SetNomApplication(u"ZV");
  // The name is given as UTF-16 and kept by the component as UTF-8.
  EXPECT_EQ(c.NomApplication(), "ZV");
  lien->SetGenreApplication(GP_ServiceWeb);
  EXPECT_EQ(c.GenreApplication(), GP_ServiceWeb);
  EXPECT_FALSE(lien->GetActifTcp());
  // The empty records do not matter: with no TCP connection the link answers false before using
  // them.
  EXPECT_FALSE(lien->DemanderIdentification({}, {}, {}, {}));
  EXPECT_EQ(ClientDonneesApplication(), dynamic_cast<TMvClientDonnees*>(&c));
  // Destroys the component too, so `c` must not be used from here on; only the application's data
  // client is asked, and it must be null again.
  lien.reset();
  EXPECT_EQ(ClientDonneesApplication(), nullptr);
}

}  // namespace
