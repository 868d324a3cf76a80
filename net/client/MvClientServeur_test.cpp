#include "net/client/MvClientServeur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zlib.h>

#include "foundation/serial/FormatSerialisation.h"
#include "net/orders/ClassesRecevables.h"
#include "net/orders/OrdreReseau.h"
#include "net/testing/PairEssai.h"
#include "net/transport/NumerosOrdres.h"
#include "ui/I_GestionSkin.h"

namespace {

using namespace std::chrono_literals;

// Only a guard against a hung test: links that work never get there.
constexpr auto kGarde = 30s;

constexpr uint32_t CM_TEST_FIN = 0x7F0002;

// A request whose processing answers with an error made of its label, or
// raises when its label says so.
class TRequeteMv : public TRequeteReseau {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TRequeteMv, TClasseOrdreReseau>)
  ZV_PROPRIETES_PUBLIEES(TRequeteMv, TRequeteReseau, (Libelle, Chaine, 1))
 public:
  using TRequeteReseau::TRequeteReseau;
  void TraiterOrdre(TRef<IResultat>& AResultat) override {
    const Chaine libelle = GetLibelle();
    if (libelle == u"runtime") throw std::runtime_error("panne");
    AResultat = libelle.empty() ? nullptr : NouvelleErreur(libelle);
  }
};
const TClasseDe<TRequeteMv, TClasseOrdreReseau> TRequeteMv::Classe{u"TRequeteMv", &TRequeteReseau::Classe};

struct OrdreRecu {
  int32_t Ident;
  Chaine Nom;
  int32_t Autorisations;
  std::string Octets;
};

Chaine Message(const TRef<IResultat>& AResultat) { return AResultat ? AResultat->GetMessage() : Chaine(u"NIL"); }

class ComposantClientServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesRecevablesDeBase();
    DeclarerClassesOrdresReseau();
    DeclarerClasseRecevable(&TRequeteMv::Classe);
    serveur.AdresseLocal = u"127.0.0.1";
    serveur.PortLocal = u"0";
    serveur.SurTraitementOrdreReseauAutorise = [](int32_t, const Chaine&, int32_t) { return true; };
    serveur.ExecuterOrdreReseau = [this](TCommunicationTcp&, const plat::SocketAddress&, const TypeInfosEchange& i,
                                         const Chaine& nom, int32_t aut, const uint8_t* p, uint32_t n) {
      recus.push_back({i.IdentConnexion, nom, aut, std::string(reinterpret_cast<const char*>(p), n)});
      if (SurOrdre)
        SurOrdre(recus.back());
      else
        Repondre(recus.back());
    };
    ASSERT_TRUE(serveur.Activer());
    auto lien = std::make_unique<TCommunicationTcpClient>(boucle);
    lien->AdresseDistant = u"127.0.0.1";
    lien->PortDistant = plat::FromUtf8(std::to_string(serveur.Ecoute()->LocalAddress().Port()));
    composant.SetSocketTcp(std::move(lien));
    ASSERT_TRUE(composant.Activer(2));
    ASSERT_TRUE(Attendre([&] { return composant.SocketTcp()->Connecte() && serveur.NombreClients() == 1; }));
    interlocuteur = Creer<TInterlocuteurServeur>(TRef<ICommuniquantReseau>(&composant), 0);
  }
  void TearDown() override { Liberer(interlocuteur); }

  bool Attendre(std::function<bool()> f) { return boucle.RunUntil(std::move(f), kGarde); }
  // The server's side: processes the order and sends its answer.
  void Repondre(const OrdreRecu& ARecu) {
    const std::string reponse = ExecuterOrdreEnOctets(ARecu.Octets);
    serveur.RepondreOrdreReseau({ARecu.Ident, GE_Unique}, ARecu.Nom, reponse.data(), reponse.size());
  }
  // Sends a request with this label through the server interlocutor
  // (synchronous by default); the result.
  TRef<IResultat> Demander(const Chaine& ALibelle, int32_t AAutorisations = 0) {
    auto* requete = Creer<TRequeteMv>(interlocuteur);
    requete->SetLibelle(ALibelle);
    TRef<IResultat> r;
    requete->Executer(nullptr, AAutorisations, r);
    Liberer(requete);
    return r;
  }

  plat::EventLoop boucle;
  TCommunicationTcpEcoute serveur{boucle};
  TMvClientServeur composant{u"49200", u"49201"};
  TInterlocuteurServeur* interlocuteur = nullptr;
  std::vector<OrdreRecu> recus;
  std::function<void(const OrdreRecu&)> SurOrdre;
};

TEST_F(ComposantClientServeur, ASynchronousOrderGivesTheResultTheServerSentBack) {
  struct Cas {
    const char16_t* Libelle;
    const char16_t* Attendu;
  };
  const Cas cas[] = {
      {u"refus du serveur", u"refus du serveur"},
      {u"", u"NIL"},
      {u"runtime", u"runtime_error : panne"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(plat::ToUtf8(c.Libelle));
    recus.clear();
    EXPECT_EQ(Message(Demander(c.Libelle, 2)), c.Attendu);
    ASSERT_EQ(recus.size(), 1u);
    EXPECT_EQ(recus[0].Nom, u"TRequeteMv");
    EXPECT_EQ(recus[0].Autorisations, 2);
    EXPECT_EQ(recus[0].Ident, 1);
    EXPECT_FALSE(composant.DejaOrdreSynchroneEnAttente());
  }
}

TEST_F(ComposantClientServeur, ASecondSynchronousOrderDuringTheWaitIsRefusedAsReentry) {
  TRef<IResultat> second;
  bool secondFait = false;
  SurOrdre = [&](const OrdreRecu& ARecu) {
    // Runs inside the first order's wait.
    boucle.Post([&, ARecu] {
      EXPECT_TRUE(composant.DejaOrdreSynchroneEnAttente());
      second = Demander(u"second");
      secondFait = true;
      Repondre(ARecu);
    });
  };
  EXPECT_EQ(Message(Demander(u"premier")), u"premier");
  ASSERT_TRUE(secondFait);
  EXPECT_EQ(Message(second), u"EnvoyerOrdreReseauSynchrone : réentrance");
  // Nothing else reached the server: the next order is the second it gets.
  SurOrdre = nullptr;
  EXPECT_EQ(Message(Demander(u"suivant")), u"suivant");
  EXPECT_EQ(recus.size(), 2u);
}

TEST_F(ComposantClientServeur, ALinkThatGoesDownDuringTheWaitGivesNoAnswer) {
  struct Cas {
    const char* Nom;
    std::function<void(int32_t)> Couper;
  };
  const Cas cas[] = {
      {"the server closes", [this](int32_t ident) { serveur.FermerClient(ident); }},
      {"the client deactivates", [this](int32_t) { composant.Desactiver(MDA_Aucun, 2, false); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    if (!composant.SocketTcp()->Actif()) {
      ASSERT_TRUE(composant.Activer(2));
      ASSERT_TRUE(Attendre([&] { return composant.SocketTcp()->Connecte(); }));
    }
    recus.clear();
    SurOrdre = [&](const OrdreRecu& ARecu) { boucle.Post([&, ARecu] { c.Couper(ARecu.Ident); }); };
    EXPECT_EQ(Message(Demander(u"perdu")), u"TMvClientServeur.EnvoyerOrdreReseauSynchrone : BufferReponse = NIL");
    EXPECT_EQ(recus.size(), 1u);
    EXPECT_FALSE(composant.DejaOrdreSynchroneEnAttente());
    composant.Desactiver(MDA_Aucun, 2, false);
  }
}

TEST_F(ComposantClientServeur, SendingOnAClosedLinkIsAnErrorAndSendsNothing) {
  composant.Desactiver(MDA_Aucun, 0, false);
  EXPECT_FALSE(composant.Actif());
  const TRef<IResultat> r = Demander(u"jamais");
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(r->GetMessage(), u"Tentative d'envoi sur connexion close");
  // Nothing left: once connected again, the next order is the first the
  // server gets.
  ASSERT_TRUE(composant.Activer(2));
  ASSERT_TRUE(Attendre([&] { return composant.SocketTcp()->Connecte(); }));
  EXPECT_EQ(Message(Demander(u"ensuite")), u"ensuite");
  EXPECT_EQ(recus.size(), 1u);
}

TEST_F(ComposantClientServeur, AnOrderExpectingNoAnswerIsNotSentSynchronouslyButAsynchronouslyAtOnce) {
  auto* requete = Creer<TRequeteMv>(interlocuteur);
  requete->SetLibelle(u"async");
  ASSERT_FALSE(requete->ReponseAttendue());  // only while it is executed
  TRef<IResultat> r = NouvelleErreur(u"effacé");
  composant.EnvoyerOrdreReseauSynchrone(interlocuteur->ConstruireInfosEchange(), requete, r, 0);
  EXPECT_FALSE(r);
  r = NouvelleErreur(u"effacé");
  composant.EnvoyerOrdreReseauAsynchrone(interlocuteur->ConstruireInfosEchange(), requete, r, 4);
  EXPECT_FALSE(r);
  EXPECT_TRUE(composant.OrdresEnAttente().empty());  // the base component keeps no list
  SurOrdre = [](const OrdreRecu&) {};
  ASSERT_TRUE(Attendre([&] { return recus.size() == 1; }));
  EXPECT_EQ(recus[0].Nom, u"TRequeteMv");
  EXPECT_EQ(recus[0].Autorisations, 4);
  EXPECT_EQ(recus[0].Octets, EcrireOctets(requete, &TFSModeRequete::Classe));
  Liberer(requete);
}

// Random bytes stored by zlib (level 0) into exactly ATaille compressed
// bytes; AClair gets the plain bytes.
std::vector<uint8_t> FluxCompresse(size_t ATaille, std::vector<uint8_t>& AClair) {
  // Stored blocks add a fixed overhead: the plain size moves by the gap.
  size_t n = ATaille - 200;
  for (int essai = 0; essai < 8; ++essai) {
    AClair.resize(n);
    uint32_t x = 12345;
    for (uint8_t& o : AClair) o = static_cast<uint8_t>((x = x * 1103515245 + 12345) >> 16);
    std::vector<uint8_t> c(compressBound(n));
    uLongf taille = c.size();
    if (compress2(c.data(), &taille, AClair.data(), n, 0) != Z_OK) break;
    c.resize(taille);
    if (taille == ATaille) return c;
    n = n + ATaille - taille;
  }
  ADD_FAILURE() << "no plain size gives " << ATaille << " compressed bytes";
  return {};
}

TEST_F(ComposantClientServeur, AStreamIsAskedBlockByBlockAcknowledgedOnceAndInflated) {
  std::vector<uint8_t> clair;
  const std::vector<uint8_t> compresse = FluxCompresse(150000, clair);
  ASSERT_EQ(compresse.size(), 150000u);
  std::vector<uint8_t> demandes;
  std::vector<std::pair<uint32_t, uint32_t>> blocs;
  std::vector<std::string> accuses;
  const auto auClient = [this](uint32_t AOrdre, const std::vector<uint8_t>& AOctets) {
    serveur.EnvoyerOrdre({1, GE_Unique}, AOrdre, AOctets.data(), AOctets.size());
  };
  serveur.DefinirOrdreReseau(CM_DEMANDER_STREAM, u"CM_DEMANDER_STREAM", 1, 1,
                             [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                                 uint32_t) {
                               demandes.push_back(p[0]);
                               auClient(CM_STREAM_PRET, EcrireEnregistrement(TypeInfosStream{p[0], 150000}));
                               return true;
                             });
  serveur.DefinirOrdreReseau(CM_DEMANDER_STREAM_SUIVANT, u"CM_DEMANDER_STREAM_SUIVANT", 12, 12,
                             [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                                 uint32_t n) {
                               TypeDemandeStreamSuivant d;
                               EXPECT_TRUE(LireEnregistrement(p, n, d));
                               blocs.emplace_back(d.PositionStream, d.Longueur);
                               const uint32_t l = std::min<uint32_t>(d.Longueur, 150000 - d.PositionStream);
                               std::vector<uint8_t> envoi = EcrireEnregistrement(TypeEnteteEnvoiStream{d.StreamDemande, l});
                               envoi.insert(envoi.end(), compresse.begin() + d.PositionStream,
                                            compresse.begin() + d.PositionStream + l);
                               envoi.push_back(0);
                               auClient(CM_ENVOYER_STREAM, envoi);
                               return true;
                             });
  serveur.DefinirOrdreReseau(CM_STREAM_BIEN_RECU, u"CM_STREAM_BIEN_RECU", 1, 1,
                             [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                                 uint32_t n) {
                               accuses.emplace_back(reinterpret_cast<const char*>(p), n);
                               return true;
                             });
  std::vector<uint32_t> progression;
  composant.SurProgressionStream = [&](TMvClientServeur&, uint8_t, uint32_t taille, uint32_t recus) {
    EXPECT_EQ(taille, 150000u);
    progression.push_back(recus);
  };
  std::vector<uint8_t> lu;
  composant.SurLireStream = [&](TMvClientServeur&, const std::vector<uint8_t>& flux, uint8_t genre) {
    EXPECT_EQ(genre, StreamBase);
    lu = flux;
    return true;
  };
  composant.DemanderStream(composant.SocketTcp()->DuClient(), StreamBase);
  ASSERT_TRUE(Attendre([&] { return !lu.empty(); }));
  EXPECT_EQ(demandes, std::vector<uint8_t>{StreamBase});
  EXPECT_EQ(blocs, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 65536}, {65536, 65536}, {131072, 65536}}));
  EXPECT_EQ(progression, (std::vector<uint32_t>{0, 65536, 131072, 150000}));
  ASSERT_TRUE(Attendre([&] { return !accuses.empty(); }));
  EXPECT_EQ(accuses, std::vector<std::string>{std::string(1, '\0')});
  EXPECT_EQ(lu, clair);
  EXPECT_FALSE(composant.ReceptionStreamEnCours());
}

TEST_F(ComposantClientServeur, ABlockThatDoesNotFitItsFrameOrTheStreamEndsTheTransfer) {
  struct Cas {
    const char* Nom;
    uint32_t Longueur;  // announced
    size_t Octets;      // sent
    bool Abandon;
  };
  const Cas cas[] = {
      {"a block of 0 bytes is below the order's minimum", 0, 0, false},
      {"longer than its frame", 10, 4, true},
      {"past the announced size", 200, 200, true},
      {"fits", 50, 50, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<uint8_t> pret = EcrireEnregistrement(TypeInfosStream{StreamBase, 100});
    serveur.EnvoyerOrdre({1, GE_Unique}, CM_STREAM_PRET, pret.data(), pret.size());
    ASSERT_TRUE(Attendre([&] { return composant.ReceptionStreamEnCours(); }));
    std::vector<uint8_t> envoi = EcrireEnregistrement(TypeEnteteEnvoiStream{StreamBase, c.Longueur});
    envoi.resize(envoi.size() + c.Octets + 1, 7);
    serveur.EnvoyerOrdre({1, GE_Unique}, CM_ENVOYER_STREAM, envoi.data(), envoi.size());
    // The null order after it shows the block was handled.
    bool nul = false;
    composant.SocketTcp()->DefinirOrdreReseau(CM_TEST_FIN, u"CM_TEST_FIN", 0, 0,
                                              [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t,
                                                  const uint8_t*, uint32_t) { return nul = true; });
    serveur.EnvoyerOrdre({1, GE_Unique}, CM_TEST_FIN);
    ASSERT_TRUE(Attendre([&] { return nul; }));
    EXPECT_EQ(composant.ReceptionStreamEnCours(), !c.Abandon);
  }
}

TEST_F(ComposantClientServeur, AServerMessageIsShownOnlyWhenNobodyHandlesIt) {
  ASSERT_EQ(TailleDe<TypeMessageStr>(), 424u);
  std::vector<std::pair<Chaine, Chaine>> affiches;
  ProcAfficherMessageSkinne = [&](bool, const Chaine& m, const Chaine& t, uint8_t, uint8_t, TControl*, int32_t,
                                  int32_t, int32_t, bool) {
    affiches.emplace_back(m, t);
    return TModalResult{1};
  };
  std::vector<Chaine> pris;
  for (const bool prendre : {true, false}) {
    composant.OnReceptionMessage = [&, prendre](TypeMessageStr& m) {
      pris.push_back(m.Msg.EnChaine());
      return prendre;
    };
    TypeMessageStr m;
    m.Emetteur = 3;
    m.PrmCard1 = 9;
    m.Msg.AffecterChaine(prendre ? u"pris" : u"Arrêt à 18 h");
    const std::vector<uint8_t> octets = EcrireEnregistrement(m);
    ASSERT_EQ(octets.size(), 424u);
    EXPECT_EQ(octets[4], 3);
    EXPECT_EQ(octets[160], prendre ? 4 : 12);
    EXPECT_EQ(octets[416], 9);
    serveur.EnvoyerOrdre({1, GE_Unique}, CM_ENVOYER_MESSAGE, octets.data(), octets.size());
    ASSERT_TRUE(Attendre([&] { return pris.size() == (prendre ? 1u : 2u); }));
  }
  ProcAfficherMessageSkinne = nullptr;
  EXPECT_EQ(pris, (std::vector<Chaine>{u"pris", u"Arrêt à 18 h"}));
  EXPECT_EQ(affiches, (std::vector<std::pair<Chaine, Chaine>>{{u"Arrêt à 18 h", u"Message du serveur"}}));
}

}  // namespace
