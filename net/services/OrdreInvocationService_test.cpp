/*
 * Checks remote invocation end to end within one process, from the bytes sent to the result the
 * caller gets. The fixture links a generic proxy to a real service through a test pair that
 * records each request and answer. Most tests call the proxy and then inspect those recordings;
 * the last two feed bytes straight to a formatter to exercise block reading. Fixture objects must
 * be released in a set order, references before the objects they rely on.
 */
#include "net/services/OrdreInvocationService.h"

#include <gtest/gtest.h>

#include "foundation/object/Resultat.h"
#include "foundation/testing/Octets.h"
#include "net/orders/ClassesRecevables.h"
#include "net/orders/Interlocuteur.h"
#include "net/services/ProxyGenerique.h"
#include "net/testing/PairEssai.h"
#include "net/testing/ServiceEssai.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

namespace {

std::string OctetsDe(const TGUID& AGuid) { return std::string(reinterpret_cast<const char*>(&AGuid), sizeof(TGUID)); }
// Raw memory of the integer; the expected bytes take it as little-endian, 3 being 03 00 00 00.
std::string OctetsDe(int32_t AValeur) { return std::string(reinterpret_cast<const char*>(&AValeur), 4); }

// The caller holds a proxy whose invoker sends each call to the peer of a
// test pair, where the order is read by a formatter that admits only the
// registered classes and run against the proxy list of the service.
class InvocationDistante : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesRecevablesDeBase();
    DeclarerClassesOrdresReseau();
    DeclarerClassesInvocationService();
    pair = Creer<TPairEssai>();
    // 7 is the connection number that the first test finds again in the pair's recorded
    // information.
    serveur = Creer<TInterlocuteurServeur>(TRef<ICommuniquantReseau>(pair), 7);
    liste = Creer<TListeProxiesServicesInvocables>();
    service = Creer<TTestService>(liste);
    invocateur = CreerInvocateurService(serveur, liste->GetIdentifiantReseau(), 4);
    proxy = CreerProxyService<ITestService>();
    proxy->SetInvocateur(invocateur);
    distant = As<ITestService>(proxy);
  }
  // The references go first: the invoker holds a plain pointer to the interlocutor, and the
  // fixture's own members would only be destroyed after this method, once that object was freed.
  void TearDown() override {
    distant = nullptr;
    proxy = nullptr;
    invocateur = nullptr;
    liste->Vider();
    Liberer(liste);
    Liberer(serveur);
    Liberer(pair);
  }

  TPairEssai* pair = nullptr;
  TInterlocuteurServeur* serveur = nullptr;
  TListeProxiesServicesInvocables* liste = nullptr;
  TTestService* service = nullptr;
  TRef<IInvocateurService> invocateur;
  TRef<TProxyGeneriqueServiceInvocable> proxy;
  TRef<ITestService> distant;
};

TEST_F(InvocationDistante, UneRequeteEstLaCibleLeServiceLIndiceLaTailleEtLesEntrees) {
  EXPECT_FALSE(distant->Deplacer(5, 2));
  ASSERT_EQ(pair->Requetes.size(), 1u);
  // After the class name and the flag come 16 + 16 bytes of GUIDs, index 3 for the service's first
  // method, size 8, then the two Integers 5 and 2.
  EXPECT_EQ(Hex(pair->Requetes[0]),
            HexTexte("TORDREINVOCATIONSERVICE") + " 01 " +
                Hex(OctetsDe(liste->GetIdentifiantReseau()) + OctetsDe(ITestService::IID) + OctetsDe(3) +
                    OctetsDe(8)) +
                " 05 00 00 00 02 00 00 00");
  EXPECT_EQ(pair->Infos[0].IdentConnexion, 7);
  EXPECT_EQ(invocateur->GetTypeDeClient(), 4u);
}

TEST_F(InvocationDistante, UnAppelDistantDonneLeMemeResultatQuUnAppelDirect) {
  // The direct call bypasses the pair, so the first recorded answer belongs to the remote call.
  // Messages are compared, not pointers, because the remote result is rebuilt from bytes.
  TRef<IResultat> direct = service->Deplacer(5, 0);
  TRef<IResultat> distantR = distant->Deplacer(5, 0);
  ASSERT_TRUE(distantR);
  EXPECT_EQ(distantR->GetMessage(), direct->GetMessage());
  EXPECT_EQ(distantR->GetMessage(), u"Classe inconnue pour 5");
  // The answer ends with the outputs: the result written whole.
  const std::string sortie = HexTexte("TERREUR");
  EXPECT_NE(Hex(pair->Reponses[0]).find(sortie), std::string::npos);
}

TEST_F(InvocationDistante, UnResultatDUneClasseNonAdmiseNEstPasRecree) {
  TErreurNonAdmise::Classe.DeclarerMetaInfoClasse();
  EXPECT_THROW(distant->Deplacer(5, 99), std::exception);
  ASSERT_EQ(pair->Reponses.size(), 1u);
  // The answer does name the class, so the method ran and its result was written; the refusal
  // comes when the caller reads the outputs.
  EXPECT_NE(pair->Reponses[0].find("TERREURNONADMISE"), std::string::npos);
}

TEST_F(InvocationDistante, UneMethodeSansEntreeNiSortieEnvoieUnBlocVide) {
  distant->Oublier();
  EXPECT_EQ(service->Oublis, 1);
  ASSERT_EQ(pair->Requetes.size(), 1u);
  const std::string& r = pair->Requetes[0];
  // The request ends with index 7 and size 0, with no byte after them. The answer likewise ends
  // with a zero size, the case where LireBloc returns early.
  EXPECT_EQ(r.substr(r.size() - 8), OctetsDe(7) + OctetsDe(0));
  const std::string& a = pair->Reponses[0];
  EXPECT_EQ(a.substr(a.size() - 4), OctetsDe(0));
}

TEST_F(InvocationDistante, UnServiceInconnuRevientCommeExceptionDistante) {
  const TGUID inconnu = TGUID::Parse("{00000000-1111-2222-3333-444444444444}");
  // Only the service changes; the target list stays valid, so the failure comes from looking up
  // the service in it.
  proxy->SetService(inconnu);
  try {
    distant->Deplacer(5, 0);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u"Service non recensé {00000000-1111-2222-3333-444444444444}"), Chaine::npos)
        << plat::ToUtf8(e.Message());
  }
  ASSERT_EQ(pair->Reponses.size(), 1u);
  // The name starts at offset 4, at the head of the answer: the whole answer is the exception
  // order, not an ordinary answer that mentions it.
  EXPECT_EQ(pair->Reponses[0].find("TORDREDECLENCHEREXCEPTION"), 4u);
}

// A formatter that admits only the registered classes, over bytes.
TBinaryFormatter* LecteurSur(const std::string& AOctets) {
  auto* flux = Creer<TMemoryStream>();
  flux->Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  // Writing leaves the position at the end, where the formatter would find nothing to read.
  flux->SetPosition(0);
  return CreerFormatterPair(flux, true);
}

TEST_F(InvocationDistante, UneRequeteLueAjouteSesOctetsUneReponseLueLesRemplace) {
  auto* ordre = Creer<TOrdreInvocationService>(serveur);
  ordre->Donnees()->WriteBuffer("ab", 2);
  // Both forms are written before anything is read, so each carries just "ab".
  const std::string requete = EcrireOctets(ordre, &TFSModeRequete::Classe);
  const std::string reponse = EcrireOctets(ordre, &TFSModeReponse::Classe);
  struct Cas {
    const std::string& Octets;
    bool Requete;
    std::string Attendu;
  };
  // One order serves both cases in turn: it starts with "ab", the request read makes it "abab",
  // and the answer read brings it back to "ab".
  for (const Cas& c : {Cas{requete, true, "abab"}, Cas{reponse, false, "ab"}}) {
    TBinaryFormatter* f = LecteurSur(c.Octets);
    Chaine nom;
    // The class name comes first in the bytes and must be consumed here, as the two read methods
    // start after it.
    f->Read(nom);
    if (c.Requete) {
      ordre->DeserialiserRequete(f, &TFSModeRequete::Classe);
    } else {
      ordre->DeserialiserReponse(f, &TFSModeReponse::Classe);
    }
    EXPECT_EQ(ordre->Donnees()->Octets(), c.Attendu);
    Liberer(f);
  }
  Liberer(ordre);
}

TEST_F(InvocationDistante, UneTailleNegativeOuQuiDepasseCeQuiResteEstRefusee) {
  auto* ordre = Creer<TOrdreInvocationService>(serveur);
  ordre->Donnees()->WriteBuffer("ab", 2);
  const std::string requete = EcrireOctets(ordre, &TFSModeRequete::Classe);
  Liberer(ordre);
  // -1 fails on its sign, 3 exceeds the 2 remaining bytes by one, and 0x7FFFFFFF is the largest
  // size an Integer can announce.
  for (int32_t taille : {-1, 3, 0x7FFFFFFF}) {
    std::string octets = requete;
    // The request ends with the 4 size bytes and the 2 bytes of "ab", so the size field starts 6
    // bytes from the end.
    octets.replace(octets.size() - 6, 4, OctetsDe(taille));
    TBinaryFormatter* f = LecteurSur(octets);
    // Liberer would free the order if the read wrongly succeeded, so a failing case does not leak
    // it.
    EXPECT_THROW(Liberer(f->DeserialiserObjet(&TFSModeRequete::Classe)), std::exception) << taille;
    Liberer(f);
  }
}

}  // namespace
