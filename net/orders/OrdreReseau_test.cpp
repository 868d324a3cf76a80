/*
 * Checks the orders against a fake peer that keeps the bytes of each request and answer, so that
 * both the wire form and the returned results are compared. The fixture builds a peer and a server
 * interlocutor for each test; the small order classes record what was processed in static members
 * that SetUp resets. The tests go from single requests to failures, batches, refused classes and
 * the choice of interlocutor. The last group deals with network objects and their identifiers: an
 * identifier leads to one object at a time, and goes when that object is freed.
 */
#include "net/orders/OrdreReseau.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/serial/FormatSerialisation.h"
#include "foundation/testing/Octets.h"
#include "net/orders/ClassesRecevables.h"
#include "net/orders/Interlocuteur.h"
#include "net/orders/ObjetReseau.h"
#include "net/testing/PairEssai.h"

namespace {

// A request with two parameters of its own; on the executing side it
// answers with an error made of its label, or raises what it is asked to.
class TRequeteEssai : public TRequeteReseau {
  // The published numbers start at 1 because 0 is already the result inherited from TOrdreReseau.
  ZV_CLASSE_SERIALISABLE(TClasseDe<TRequeteEssai, TClasseOrdreReseau>)
  ZV_PROPRIETES_PUBLIEES(TRequeteEssai, TRequeteReseau, (Numero, uint32_t, 1), (Libelle, Chaine, 2))
 public:
  using TRequeteReseau::TRequeteReseau;
  // The label chooses the outcome: "runtime", "cast" and "resultat" raise three kinds of
  // exception, an empty label gives a nil result, and other text comes back as an error with that
  // message.
  void TraiterOrdre(TRef<IResultat>& AResultat) override {
    // Counted before anything is raised, so a failed processing is counted too.
    ++Traitements;
    const Chaine libelle = GetLibelle();
    if (libelle == u"runtime") throw std::runtime_error("panne");
    if (libelle == u"cast") throw EInvalidCast(u"mauvaise classe");
    if (libelle == u"resultat") throw EResultat(NouvelleErreur(u"refus du serveur"));
    AResultat = libelle.empty() ? nullptr : NouvelleErreur(libelle);
  }
  // Shared by all instances, because the order processed on the peer's side is not necessarily the
  // object the test holds.
  static inline int Traitements = 0;
};
const TClasseDe<TRequeteEssai, TClasseOrdreReseau> TRequeteEssai::Classe{u"TRequeteEssai", &TRequeteReseau::Classe};

// Records its value and gives no result, which lets the tests see both that a command ran and in
// what order.
class TCommandeEssai : public TCommandeReseau {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TCommandeEssai, TClasseOrdreReseau>)
  ZV_PROPRIETES_PUBLIEES(TCommandeEssai, TCommandeReseau, (Valeur, int32_t, 1))
 public:
  using TCommandeReseau::TCommandeReseau;
  void TraiterOrdre(TRef<IResultat>& AResultat) override {
    Recues.push_back(GetValeur());
    AResultat = nullptr;
  }
  static inline std::vector<int32_t> Recues;
};
const TClasseDe<TCommandeEssai, TClasseOrdreReseau> TCommandeEssai::Classe{u"TCommandeEssai",
                                                                          &TCommandeReseau::Classe};

// A request class the peer may not send.
class TRequeteNonDeclaree : public TRequeteEssai {
  // Adds no behaviour: it inherits TraiterOrdre, so running one by mistake would show in
  // TRequeteEssai::Traitements.
  ZV_CLASSE_SERIALISABLE(TClasseDe<TRequeteNonDeclaree, TClasseOrdreReseau>)
 public:
  using TRequeteEssai::TRequeteEssai;
};
const TClasseDe<TRequeteNonDeclaree, TClasseOrdreReseau> TRequeteNonDeclaree::Classe{u"TRequeteNonDeclaree",
                                                                                    &TRequeteEssai::Classe};

// The hexadecimal of one whole parameter in the request or answer: its
// temporary flag, its name, its release flag, its traversal index, then the
// value's bytes (an order's parameters are not temporary, own nothing and
// have the traversal index 0).
std::string HexParametre(const std::string& ANom, const std::string& AValeurHex) {
  // The five zero bytes after the name are the release flag (one byte) and the traversal index
  // (four bytes).
  return "00 " + HexTexte(ANom) + " 00 00 00 00 00 " + AValeurHex;
}

class OrdresReseau : public ::testing::Test {
 protected:
  // Declares the classes before any reading; TRequeteNonDeclaree is left out on purpose, as one
  // test needs it refused.
  void SetUp() override {
    DeclarerClassesRecevablesDeBase();
    DeclarerClassesOrdresReseau();
    DeclarerClasseRecevable(&TRequeteEssai::Classe);
    DeclarerClasseRecevable(&TCommandeEssai::Classe);
    pair = Creer<TPairEssai>();
    // The 7 is the connection identifier that the first test finds again in the peer's
    // information.
    serveur = Creer<TInterlocuteurServeur>(TRef<ICommuniquantReseau>(pair), 7);
    // Static members outlive a test, so they are reset here rather than in the tests.
    TRequeteEssai::Traitements = 0;
    TCommandeEssai::Recues.clear();
  }
  // The main server interlocutor is withdrawn first, since a test may have set one that refers to
  // this peer. Then the interlocutor goes before the peer it was built on.
  void TearDown() override {
    TGestionnaireInterlocuteurs::DefinirInterlocuteurServeurPrincipal(nullptr);
    Liberer(serveur);
    Liberer(pair);
  }
  // The caller owns the request returned and wraps it in a Possede.
  TRequeteEssai* Requete(uint32_t ANumero, const Chaine& ALibelle) {
    auto* r = Creer<TRequeteEssai>(serveur);
    r->SetNumero(ANumero);
    r->SetLibelle(ALibelle);
    return r;
  }

  TPairEssai* pair = nullptr;
  TInterlocuteurServeur* serveur = nullptr;
};

// Frees the object when the test function ends, also when an ASSERT returns early. Several of them
// act in reverse order of declaration, so an object read goes before its formatter.
struct Possede {
  TObject* o;
  ~Possede() { Liberer(o); }
};

// Covers the whole round trip of one request: the bytes out, the bytes back, and the result both
// in the caller's variable and in parameter 0.
TEST_F(OrdresReseau, UneRequeteEstSonNomDeClasseSonDrapeauPuisSesParametresUnANPasLeResultat) {
  TRequeteEssai* r = Requete(5, u"abc");
  Possede p{r};
  // Parameter 0 is given a value beforehand so that the comparison below would show it if it went
  // out with the request.
  r->SetValeurParametreResultat(0, NouvelleErreur(u"pas envoyé"));
  TRef<IResultat> resultat;
  r->Executer(nullptr, 0, resultat);

  ASSERT_EQ(pair->Requetes.size(), 1u);
  // Flag 01 because a request expects an answer; the number 5 is written as four bytes, lowest
  // first: 05 00 00 00.
  EXPECT_EQ(Hex(pair->Requetes[0]), HexTexte("TREQUETEESSAI") + " 01 " +
                                        HexParametre("Numero", "05 00 00 00") + " " +
                                        HexParametre("Libelle", HexTexte("abc")));
  // The answer carries parameter 0 alone: the peer's result.
  EXPECT_EQ(Hex(pair->Reponses[0]), HexTexte("TREQUETEESSAI") + " " +
                                        HexParametre("ResultatTraiter",
                                                     HexTexte("TERREUR") + " 00 00 00 00 00 " + HexTexte("abc")));
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"abc");
  // The answer was read back into the sender's own object, which replaces the value set before the
  // call.
  EXPECT_EQ(r->GetValeurParametreResultat(0)->GetMessage(), u"abc");
  EXPECT_EQ(pair->Infos[0].IdentConnexion, 7);
  EXPECT_EQ(pair->Infos[0].Genre, GE_Unique);
  // The flag that travelled is back as it was.
  EXPECT_FALSE(r->ReponseAttendue());
}

// Crosses request and command with both behaviours. Three of the four pairs expect an answer; only
// the asynchronous command does not, its AvecReponse being false and the behaviour not
// synchronous.
TEST_F(OrdresReseau, LeDrapeauDeReponseSuitLeComportement) {
  struct Cas {
    bool Requete;
    TypeClasseComportementCS Comportement;
    const char* Drapeau;
    size_t Reponses;
  };
  for (const Cas& c : {Cas{true, &TComportementSynchrone::Classe, "01", 1},
                       Cas{true, &TComportementAsynchrone::Classe, "01", 1},
                       Cas{false, &TComportementSynchrone::Classe, "01", 1},
                       Cas{false, &TComportementAsynchrone::Classe, "00", 0}}) {
    // The four cases share one peer, so what it recorded is emptied for index 0 to be the current
    // case.
    pair->Requetes.clear();
    pair->Reponses.clear();
    TOrdreReseau* o = c.Requete ? static_cast<TOrdreReseau*>(Requete(1, u"")) : Creer<TCommandeEssai>(serveur);
    Possede p{o};
    TRef<IResultat> resultat;
    o->Executer(c.Comportement, 0, resultat);
    ASSERT_EQ(pair->Requetes.size(), 1u);
    const std::string nom = c.Requete ? "TREQUETEESSAI" : "TCOMMANDEESSAI";
    // The three characters beyond the class name are a space and the two hexadecimal digits of the
    // flag byte.
    EXPECT_EQ(Hex(pair->Requetes[0]).substr(0, HexTexte(nom).size() + 3), HexTexte(nom) + " " + c.Drapeau);
    // The peer records an entry even when nothing was sent back; an empty entry counts as no
    // answer.
    EXPECT_EQ(pair->Reponses[0].empty() ? 0u : 1u, c.Reponses);
  }
}

// Nothing is thrown at the sender here: the server's exception comes back as the result of
// Executer.
TEST_F(OrdresReseau, UneExceptionDuServeurRevientCommeResultat) {
  struct Cas {
    const char16_t* Libelle;
    const char16_t* Message;
  };
  // The first two messages are built from class and text, the standard exception through typeid.
  // The EResultat carries a result of its own, so its message arrives without the class name in
  // front.
  for (const Cas& c : {Cas{u"runtime", u"runtime_error : panne"}, Cas{u"cast", u"EInvalidCast : mauvaise classe"},
                       Cas{u"resultat", u"refus du serveur"}}) {
    TRequeteEssai* r = Requete(1, c.Libelle);
    Possede p{r};
    TRef<IResultat> resultat;
    r->Executer(nullptr, 0, resultat);
    ASSERT_TRUE(resultat) << plat::ToUtf8(c.Libelle);
    EXPECT_TRUE(resultat->GetEstUneErreur());
    EXPECT_EQ(resultat->GetMessage(), c.Message);
    // Shows that the answer names the substitute order and not the class of the request.
    EXPECT_EQ(Hex(pair->Reponses.back()).substr(0, HexTexte("TORDREDECLENCHEREXCEPTION").size()),
              HexTexte("TORDREDECLENCHEREXCEPTION"));
  }
}

// Fixes the form of an empty batch and checks that it can be read back.
TEST_F(OrdresReseau, UnLotVideEcritUnCompteNulEtSeRelitVide) {
  auto* lot = Creer<TNotificationsReseau>(serveur);
  Possede p{lot};
  const std::string octets = EcrireOctets(lot, &TFSModeRequete::Classe);
  // The five zero bytes are the flag, then a count of 0 on four bytes. The flag is 00 because the
  // batch is written directly, outside Executer, and keeps its initial value.
  EXPECT_EQ(Hex(octets), HexTexte("TNOTIFICATIONSRESEAU") + " 00 00 00 00 00");
  // Nothing comes back in answer mode.
  EXPECT_EQ(Hex(EcrireOctets(lot, &TFSModeReponse::Classe)), HexTexte("TNOTIFICATIONSRESEAU"));

  auto* flux = Creer<TMemoryStream>();
  flux->Write(octets.data(), static_cast<int64_t>(octets.size()));
  // Writing left the position at the end; reading has to start from the first byte.
  flux->SetPosition(0);
  TBinaryFormatter* f = CreerFormatterPair(flux, true);
  Possede pf{f};
  TObject* lu = f->DeserialiserObjet(&TFSModeRequete::Classe);
  Possede pl{lu};
  auto* relu = dynamic_cast<TNotificationsReseau*>(lu);
  ASSERT_TRUE(relu);
  EXPECT_TRUE(relu->SousCommandes().empty());
}

// Both halves are checked at once: the nested bytes of the request and the order in which the
// commands ran.
TEST_F(OrdresReseau, UnLotPorteSesCommandesEtLesExecuteDansLOrdre) {
  auto* lot = Creer<TNotificationsReseau>(serveur);
  Possede p{lot};
  for (int32_t v : {4, 9}) {
    auto* c = Creer<TCommandeEssai>(serveur);
    c->SetValeur(v);
    // The batch owns each command from here, so only the batch gets a Possede.
    lot->AjouterSousCommande(c);
  }
  TRef<IResultat> resultat;
  lot->Executer(&TComportementAsynchrone::Classe, 0, resultat);
  ASSERT_EQ(pair->Requetes.size(), 1u);
  // After the batch's flag 00 comes the count 2 as 02 00 00 00, then each command whole with its
  // class name, its own flag and its value, 4 before 9.
  EXPECT_EQ(Hex(pair->Requetes[0]),
            HexTexte("TNOTIFICATIONSRESEAU") + " 00 02 00 00 00 " + HexTexte("TCOMMANDEESSAI") + " 00 " +
                HexParametre("Valeur", "04 00 00 00") + " " + HexTexte("TCOMMANDEESSAI") + " 00 " +
                HexParametre("Valeur", "09 00 00 00"));
  EXPECT_EQ(TCommandeEssai::Recues, (std::vector<int32_t>{4, 9}));
  // The batch was sent asynchronously and expects no answer, so the recorded answer is empty.
  EXPECT_TRUE(pair->Reponses[0].empty());
}

TEST_F(OrdresReseau, UnPairNeCreeQueLesClassesQuiLuiSontOuvertes) {
  // A class known to the registry, but not declared for peers; a class
  // unknown everywhere; a batch that hides one inside.
  TRequeteNonDeclaree::Classe.DeclarerMetaInfoClasse();
  auto* cachee = Creer<TRequeteNonDeclaree>(serveur);
  // Held by the test itself; the second object of the same class, made below, belongs to the
  // batch.
  Possede pc{cachee};
  auto* lot = Creer<TNotificationsReseau>(serveur);
  Possede pl{lot};
  lot->AjouterSousCommande(Creer<TRequeteNonDeclaree>(serveur));
  // The first stream names the undeclared class directly. The second opens with a declared batch
  // class and holds the undeclared one as sub-order, so the check has to apply at depth too. The
  // third names a class that no registry knows.
  for (const std::string& octets : {EcrireOctets(cachee, &TFSModeRequete::Classe),
                                    EcrireOctets(lot, &TFSModeRequete::Classe),
                                    Octets(HexTexte("TINCONNUE") + " 00")}) {
    auto* flux = Creer<TMemoryStream>();
    flux->Write(octets.data(), static_cast<int64_t>(octets.size()));
    flux->SetPosition(0);
    TBinaryFormatter* f = CreerFormatterPair(flux, true);
    Possede pf{f};
    try {
      // If the reading should succeed after all, the object is freed before the failure is noted.
      Liberer(f->DeserialiserObjet(&TFSModeRequete::Classe));
      ADD_FAILURE() << "lu sans erreur";
    } catch (const Exception& e) {
      // The three streams must end in the same kind of message, so only the common part is looked
      // for.
      EXPECT_NE(e.Message().find(u"sont incomplètes ou manquantes"), Chaine::npos);
    }
  }
  // No refused order was executed, whether alone or inside the batch.
  EXPECT_EQ(TRequeteEssai::Traitements, 0);
}

// Neither a behaviour nor an interlocutor to supply one: Executer has to return early.
TEST_F(OrdresReseau, SansInterlocuteurNiComportementRienNEstFait) {
  auto* r = Creer<TRequeteEssai>(serveur);
  Possede p{r};
  // Set after creation, since the constructor replaces a nil interlocutor by the default one.
  r->SetInterlocuteur(nullptr);
  // A leftover result shows that Executer clears the variable even when it does nothing else.
  TRef<IResultat> resultat = NouvelleErreur(u"ancien");
  r->Executer(nullptr, 0, resultat);
  EXPECT_FALSE(resultat);
  EXPECT_EQ(TRequeteEssai::Traitements, 0);
}

// A closed connection is reported through the result under both behaviours, and the peer records
// no request.
TEST_F(OrdresReseau, UneConnexionCloseRefuseLEnvoiSansRienEnvoyer) {
  pair->ActifTcp = false;
  for (TypeClasseComportementCS c : std::initializer_list<TypeClasseComportementCS>{&TComportementSynchrone::Classe,
                                                                                  &TComportementAsynchrone::Classe}) {
    TRequeteEssai* r = Requete(1, u"");
    Possede p{r};
    TRef<IResultat> resultat;
    r->Executer(c, 0, resultat);
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->GetMessage(), u"Tentative d'envoi sur connexion close");
  }
  EXPECT_TRUE(pair->Requetes.empty());
}

// Follows the default interlocutor through three states: local without a server, then the main
// server, then local again once the peer is in exclusive mode.
TEST_F(OrdresReseau, LInterlocuteurParDefautEstLocalSansServeurOuEnModeExclusif) {
  EXPECT_EQ(TGestionnaireInterlocuteurs::InterlocuteurParDefaut(), TGestionnaireInterlocuteurs::InterlocuteurLocal());
  auto* principal = Creer<TInterlocuteurServeur>(TRef<ICommuniquantReseau>(pair), 0);
  TGestionnaireInterlocuteurs::DefinirInterlocuteurServeurPrincipal(principal);
  EXPECT_EQ(TGestionnaireInterlocuteurs::InterlocuteurParDefaut(), principal);
  // Has to precede the creation of the request, whose constructor picks the default interlocutor
  // at that moment and keeps it.
  pair->ModeExclusif = true;
  // Processed in place: nothing goes to the peer.
  auto* r = Creer<TRequeteEssai>();
  Possede p{r};
  r->SetLibelle(u"local");
  EXPECT_EQ(r->Interlocuteur(), TGestionnaireInterlocuteurs::InterlocuteurLocal());
  TRef<IResultat> resultat;
  r->Executer(nullptr, 0, resultat);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"local");
  // The result came back although the peer recorded no request, so the order ran in this process.
  EXPECT_TRUE(pair->Requetes.empty());
}

// A behaviour that raises stands in for a failing transmission. While it runs the flag is true, a
// request expecting an answer; afterwards it must be false again, as before the call.
TEST_F(OrdresReseau, LeDrapeauEstRestaureMemeQuandLeComportementLeve) {
  class TPanne : public TComportementCS {
   public:
    using TComportementCS::TComportementCS;
    void Traiter(TObject*, TInterlocuteur*, TRef<IResultat>&, int32_t) const override {
      throw Exception(u"panne");
    }
  };
  // Static because Executer takes the behaviour as a pointer to its class object, not as a value.
  static const TPanne panne{u"TPanne", nullptr};
  TRequeteEssai* r = Requete(1, u"");
  Possede p{r};
  TRef<IResultat> resultat;
  EXPECT_THROW(r->Executer(&panne, 0, resultat), Exception);
  EXPECT_FALSE(r->ReponseAttendue());
}

// Here the behaviours are called directly, without going through Executer, and refusals come back
// as results with a message.
TEST_F(OrdresReseau, LeComportementLocalRefuseCeQuiNEstPasUnOrdre) {
  auto* objet = Creer<TObjetReseau>();
  Possede p{objet};
  TRef<IResultat> resultat;
  // The interlocutor may be nil since the refusal depends on the object's class alone.
  TComportementLocal::Classe.Traiter(objet, nullptr, resultat, 0);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"L'objet de classe TObjetReseau n'est pas un TOrdreReseau");
  // With the local interlocutor, the synchronous behaviour gives the same refusal as the local
  // one.
  TComportementSynchrone::Classe.Traiter(objet, TGestionnaireInterlocuteurs::InterlocuteurLocal(), resultat, 0);
  EXPECT_EQ(resultat->GetMessage(), u"L'objet de classe TObjetReseau n'est pas un TOrdreReseau");
  auto* c = Creer<TCommandeEssai>(serveur);
  Possede pc{c};
  // A real order this time: what is refused is the asynchronous behaviour itself, which the local
  // interlocutor does not implement.
  TComportementAsynchrone::Classe.Traiter(c, TGestionnaireInterlocuteurs::InterlocuteurLocal(), resultat, 0);
  EXPECT_EQ(resultat->GetMessage(),
            u"Le comportement client serveur TComportementAsynchrone n'est pas implémenté par la classe "
            u"TInterlocuteurLocal");
}

// Follows one identifier from creation to destruction with a second object competing for it. In
// the declaration bytes the first 4 + 12 are skipped, the count and the twelve letters of
// TOBJETRESEAU; the 16 bytes of the identifier remain.
TEST(ObjetsReseau, UnObjetEstConnuParSonIdentifiantDeSaCreationASaDestruction) {
  auto* a = Creer<TObjetReseau>();
  const TGUID id = a->GetIdentifiantReseau();
  EXPECT_FALSE(id.EstNul());
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(id), a->AsIInterface());
  // A second object given the same identifier is not reachable by it, and
  // removing it leaves the first in place but clears its identifier.
  auto* b = Creer<TObjetReseau>();
  // Taken out of the list first, so that the identifier can then be set without an exception
  // although another object holds it.
  EXPECT_TRUE(TGestionnaireIdentificationReseau::EnleverObjetReseau(b->AsIInterface()));
  b->SetIdentifiantReseau(id);
  EXPECT_FALSE(TGestionnaireIdentificationReseau::DeclarerObjetReseau(b->AsIInterface()));
  // False because the entry under this identifier belongs to the first object, which stays listed.
  EXPECT_FALSE(TGestionnaireIdentificationReseau::EnleverObjetReseau(b->AsIInterface()));
  EXPECT_TRUE(b->GetIdentifiantReseau().EstNul());
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(id), a->AsIInterface());
  // The declaration form is the identifier alone.
  EXPECT_EQ(EcrireOctets(a, &TFSDeclarationObjet::Classe).substr(4 + 12), std::string(
                reinterpret_cast<const char*>(id.Octets().data()), 16));
  Liberer(a);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(id), nullptr);
  Liberer(b);
}

// Declares objects under an identifier chosen by the caller, first while they are still listed
// under their own, then after removal.
TEST(ObjetsReseau, UnObjetDeclareSousUnIdentifiantDonneLePrendEtSaDestructionLEnleve) {
  const TGUID donne = TGUID::Parse("{5B0C6F1E-2D44-4A8B-9E31-7C2F0A6D4E11}");
  auto* a = Creer<TObjetReseau>();
  const TGUID propre = a->GetIdentifiantReseau();
  ASSERT_TRUE(TGestionnaireIdentificationReseau::DeclarerObjetReseau(a->AsIInterface(), donne));
  EXPECT_EQ(a->GetIdentifiantReseau(), donne);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(donne), a->AsIInterface());
  // Listed under one identifier only: the one of its construction goes.
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(propre), nullptr);
  // A taken identifier changes nothing for the second object.
  auto* b = Creer<TObjetReseau>();
  const TGUID idB = b->GetIdentifiantReseau();
  // The refusal must leave both entries as they were, which the next three checks confirm.
  EXPECT_FALSE(TGestionnaireIdentificationReseau::DeclarerObjetReseau(b->AsIInterface(), donne));
  EXPECT_EQ(b->GetIdentifiantReseau(), idB);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(idB), b->AsIInterface());
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(donne), a->AsIInterface());
  Liberer(a);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(donne), nullptr);
  // Removed first, then declared under the given identifier: the same.
  EXPECT_TRUE(TGestionnaireIdentificationReseau::EnleverObjetReseau(b->AsIInterface()));
  ASSERT_TRUE(TGestionnaireIdentificationReseau::DeclarerObjetReseau(b->AsIInterface(), donne));
  EXPECT_EQ(b->GetIdentifiantReseau(), donne);
  Liberer(b);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(donne), nullptr);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(idB), nullptr);
}

// Setting an identifier on a listed object has to move its entry, so the old identifier leads
// nowhere and freeing the object leaves neither behind.
TEST(ObjetsReseau, ReplacingAnIdentifierMovesTheEntryAndFreeingTheObjectLeavesNone) {
  const TGUID donne = TGUID::Parse("{0D8E2C3A-6F41-4B19-A7E5-92C0B3D1F4A6}");
  auto* a = Creer<TObjetReseau>();
  const TGUID premier = a->GetIdentifiantReseau();
  // The object is still listed at this point, unlike in the earlier test where it had been removed
  // before.
  a->SetIdentifiantReseau(donne);
  EXPECT_EQ(a->GetIdentifiantReseau(), donne);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(donne), a->AsIInterface());
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(premier), nullptr);
  // Another object's identifier is refused, the object unchanged.
  auto* b = Creer<TObjetReseau>();
  const TGUID idB = b->GetIdentifiantReseau();
  // For a listed object, a taken identifier raises instead of returning false; the two lookups
  // afterwards show that both entries are intact.
  try {
    b->SetIdentifiantReseau(donne);
    ADD_FAILURE() << "no exception";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"L'identifiant réseau " + plat::GuidToString(donne) + u" est déjà celui d'un autre objet");
  }
  EXPECT_EQ(b->GetIdentifiantReseau(), idB);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(idB), b->AsIInterface());
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(donne), a->AsIInterface());
  Liberer(a);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(donne), nullptr);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(premier), nullptr);
  Liberer(b);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(idB), nullptr);
}

// The same rule applied to identifiers that arrive in a stream, with one object reading three
// declarations in turn.
TEST(ObjetsReseau, AStreamDeclaringAnIdentifierHeldByAnotherObjectIsRefused) {
  auto* a = Creer<TObjetReseau>();
  auto* b = Creer<TObjetReseau>();
  const TGUID idA = a->GetIdentifiantReseau();
  const TGUID idB = b->GetIdentifiantReseau();
  // (Identifier declared, whether the object takes it.)
  struct TCas {
    TGUID Declare;
    bool Pris;
  };
  const TGUID libre = TGUID::Parse("{7C41E0B2-3A95-4D68-8F1E-5B2A9C6D0E37}");
  // The order matters, as the same object goes through all three: refused with the identifier of
  // `a`, accepted with its own, then moved to a free one.
  for (const TCas& cas : {TCas{idA, false}, TCas{idB, true}, TCas{libre, true}}) {
    // The body of a declaration is the 16 bytes of the identifier and nothing else, so the stream
    // is made straight from them.
    Formateur<> f(true, std::string(reinterpret_cast<const char*>(cas.Declare.Octets().data()), 16));
    // Taken again for each case, since an earlier one may have changed it.
    const TGUID avant = b->GetIdentifiantReseau();
    if (cas.Pris) {
      TFSDeclarationObjet::Classe.DeserialiserInterface(b->AsIInterface(), f.f);
      EXPECT_EQ(b->GetIdentifiantReseau(), cas.Declare);
    } else {
      EXPECT_THROW(TFSDeclarationObjet::Classe.DeserialiserInterface(b->AsIInterface(), f.f), EListError);
      EXPECT_EQ(b->GetIdentifiantReseau(), avant);
    }
    // Holds after each case, refused or not: the object can be found under whatever identifier it
    // now has, and `a` keeps its own.
    EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(b->GetIdentifiantReseau()), b->AsIInterface());
    EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(idA), a->AsIInterface());
  }
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(idB), nullptr);  // b moved to the free one
  // The object goes while listed under the free identifier, so that is the entry that must
  // disappear; the entry of `a` stays until it is freed.
  Liberer(b);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(libre), nullptr);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(idA), a->AsIInterface());
  Liberer(a);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(idA), nullptr);
}

}  // namespace
