/*
 * Passes modification commands from one small base to another through bytes in memory, and
 * compares both the exact bytes and the state they leave. Each base holds a table of 8-byte
 * records. Ecrire turns a command into bytes in a chosen mode, and Lire rebuilds it with a context
 * that knows the receiving base's datum by name. The declarations made in SetUp come before
 * either, since the stream names objects by their class.
 */
#include "net/commandes/CommandeModification.h"

#include <gtest/gtest.h>

#include <map>

#include "data/netbase/ContexteSerialisation.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/serial/Streams.h"
#include "foundation/testing/Octets.h"
#include "net/orders/ClassesRecevables.h"

namespace EssaiCommandes {
struct TypeSite {
  uint32_t Ident;
  uint32_t Capacite;
};
// Ident fills bytes 0 to 3 and Capacite bytes 4 to 7, so identifier 1 with Capacite 250 is stored
// as 01 00 00 00 FA 00 00 00.
ZV_ENREGISTREMENT_FIXE(TypeSite, 8, (Ident, 0, EstIdent()), (Capacite, 4))
}  // namespace EssaiCommandes
ZV_TYPEINFO(EssaiCommandes::TypeSite);

namespace {

using EssaiCommandes::TypeSite;

class TXiSite : public TXiClientServeur<TypeSite> {};

// A base holding one table of sites under the name "Sites".
class TBaseSites : public TObjetInterfacable, public virtual INetDonneesDeBase {
  ZV_INTERFACES(TObjetInterfacable, INetDonneesDeBase)
 public:
  // Net is built on Xi, so Xi is declared first below (members are initialised in declaration
  // order) and freed last.
  TBaseSites()
      : TObjetInterfacable(false), Xi(Creer<TXiSite>()),
        Net(Creer<TNetXiEnregistrement>(this, u"Sites", Xi, nullptr, true)) {}
  ~TBaseSites() override {
    Liberer(Net);
    Liberer(Xi);
  }
  TCustomNetDonnee* NetDonneeDeNom(const Chaine& ANom) override { return ANom == u"Sites" ? Net : nullptr; }
  Chaine GetNomBase() override { return {}; }
  uint32_t Ajouter(uint32_t ACapacite) {
    TypeSite s{0, ACapacite};
    return Xi->CreerCS(s);
  }
  TXiSite* Xi;
  TNetXiEnregistrement* Net;
};

struct CommandesModification : ::testing::Test {
  void SetUp() override {
    DeclarerClassesRecevablesDeBase();
    DeclarerClassesOrdresReseau();
    DeclarerCommandesModification();
  }
  // Written in the given mode.
  static std::string Ecrire(TObject* AObjet, TypeClasseFormatSerialisation AFormat) {
    TMemoryStream flux;
    TBinaryFormatter* f = CreerFormatterPair(&flux, false);
    f->SerialiserObjet(AObjet, AFormat);
    Liberer(f);
    return flux.Octets();
  }
  // Read back with the receiving base's datum known by name.
  static TObject* Lire(const std::string& AOctets, TypeClasseFormatSerialisation AFormat, TCustomNetDonnee* ADonnee) {
    TMemoryStream flux;
    flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    flux.SetPosition(0);
    TBinaryFormatter* f = CreerFormatterPair(&flux, false);
    auto* contexte = Creer<TContexteSerialisation>();
    // This reference keeps the context alive and lets it go on both exits below; contexte itself
    // is not freed by hand.
    TRef<IInterface> garde(static_cast<IContexteSerialisation*>(contexte));
    if (ADonnee) contexte->DeclarerObjetConnu(ADonnee->NomDonnee(), ADonnee);
    f->SetContexte(garde);
    try {
      TObject* o = f->DeserialiserObjet(AFormat);
      // The command may still have its article waiting; those bytes sit in its own stream and
      // outlive f and flux. The caller frees the object.
      Liberer(f);
      return o;
    } catch (...) {
      Liberer(f);
      throw;
    }
  }
  // Two separate bases: the client's table starts empty, so an article found there was put there
  // by the command.
  TBaseSites serveur;
  TBaseSites client;
};

TEST_F(CommandesModification, UneCommandeDArticleVoyageEtSAppliqueSurLaCopieDuClient) {
  const uint32_t n = serveur.Ajouter(250);
  auto* c = Creer<TCommandeModificationArticle>(serveur.Net, n, C);
  const std::string o = Ecrire(c, &TFSModeRequete::Classe);
  Liberer(c);
  // Class name, answer flag (a notification expects none), datum name,
  // kind, then the packed article: its byte count and its bytes (temporary
  // flag, ident, size, the stored record).
  EXPECT_EQ(Hex(o), HexTexte("TCOMMANDEMODIFICATIONARTICLE") + " 00 " + HexTexte("Sites") +
                        " 00 00 00 00 11 00 00 00 00 01 00 00 00 08 00 00 00 01 00 00 00 FA 00 00 00");
  auto* recue = dynamic_cast<TCommandeModificationArticle*>(Lire(o, &TFSModeRequete::Classe, client.Net));
  ASSERT_NE(recue, nullptr);
  EXPECT_TRUE(recue->ArticleEnAttente());
  // The first question about the article decodes the kept bytes, which is why the pending state
  // changes between the two checks around it.
  EXPECT_EQ(recue->GetIdent(), 1u);
  EXPECT_FALSE(recue->ArticleEnAttente());  // read once
  EXPECT_EQ(recue->GetBuffer().size(), 8u);
  TRef<IResultat> r;
  recue->TraiterOrdre(r);
  EXPECT_FALSE(r);
  Liberer(recue);
  ASSERT_EQ(client.Xi->NombreArticles(), 1u);
  TypeSite s{};
  ASSERT_TRUE(client.Xi->GetContenuArticle_(client.Xi->IdentEnNumero(1), &s));
  EXPECT_EQ(s.Capacite, 250u);
}

TEST_F(CommandesModification, UneDonneeInconnueDuContexteEstRefusee) {
  auto* c = Creer<TCommandeModificationArticle>(serveur.Net, serveur.Ajouter(3), S);
  const std::string o = Ecrire(c, &TFSModeRequete::Classe);
  Liberer(c);
  try {
    Liberer(Lire(o, &TFSModeRequete::Classe, nullptr));
    ADD_FAILURE() << "no exception";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Elément inexistant : Sites");
  }
}

TEST_F(CommandesModification, LaSortieDuFichierDeCommandesNaPasDEnteteDOrdre) {
  auto* c = Creer<TCommandeModificationArticle>(serveur.Net, serveur.Ajouter(1), M);
  // 0x83 is 1000 0011 in binary; the mask 0x7F drops the top bit and leaves 3.
  c->SetCommande(0x83);  // the low seven bits
  EXPECT_EQ(c->GetCommande(), 3);
  c->SetCommande(M);
  const std::string o = Ecrire(c, &TFSFichierCommandes::Classe);
  Liberer(c);
  // The class name's count comes first, 0x1C for its 28 letters. The datum's name follows the
  // class name directly, without the answer flag that a request carries.
  EXPECT_EQ(Hex(o).substr(0, Hex(std::string("\x1c\0\0\0", 4)).size()), "1C 00 00 00");
  EXPECT_EQ(Hex(o), HexTexte("TCOMMANDEMODIFICATIONARTICLE") + " " + HexTexte("Sites") +
                        " 01 00 00 00 11 00 00 00 00 01 00 00 00 08 00 00 00 01 00 00 00 01 00 00 00");
}

TEST_F(CommandesModification, LesAnciensFormatsSeLisentAvecLArticleEnLigne) {
  // An inline article: flag 0, identifier 5, size 8, then the record holding 5 and 0x2a, 17 bytes
  // with no count in front. The explicit length matters, as the zero bytes would otherwise end the
  // string early.
  const std::string article = std::string("\0\5\0\0\0\x08\0\0\0\x05\0\0\0\x2a\0\0\0", 17);
  const std::string nom = std::string("\5\0\0\0Sites", 9);
  const std::string classe = std::string("\x1c\0\0\0TCOMMANDEMODIFICATIONARTICLE", 32);
  struct TCas {
    TypeClasseFormatSerialisation format;
    std::string avant;
  };
  // The first format begins with a string (count 2, then `xy`) and a Boolean, the second with a
  // Boolean alone.
  const TCas cas[] = {
      {&TFSFichierCommandesPlusFormat::Classe, std::string("\2\0\0\0xy\1", 7)},
      {&TFSFichierCommandesAvantArticleNetXiSerialise::Classe, std::string("\0", 1)},
  };
  for (const TCas& c : cas) {
    const std::string o = classe + c.avant + nom + std::string("\0\0\0\0", 4) + article;
    auto* recue = dynamic_cast<TCommandeModificationArticle*>(Lire(o, c.format, client.Net));
    ASSERT_NE(recue, nullptr);
    // Inline articles are decoded during the read, so nothing is left waiting.
    EXPECT_FALSE(recue->ArticleEnAttente());
    EXPECT_EQ(recue->GetIdent(), 5u);
    // Byte 4 of the record is the low byte of Capacite, here 0x2a or 42.
    EXPECT_EQ(recue->GetBuffer()[4], 0x2a);
    Liberer(recue);
  }
}

TEST_F(CommandesModification, UneCommandeDeParametresSansParametreEcritLeCompteZero) {
  auto* c = Creer<TCommandeModificationParametreBase>(serveur.Net, 4, std::vector<TCustomParametre*>{}, u"TST");
  const std::string o = Ecrire(c, &TFSFichierCommandes::Classe);
  Liberer(c);
  // The setter's identifier 4 is followed by the count 0, and no byte comes after it.
  EXPECT_EQ(Hex(o), HexTexte("TCOMMANDEMODIFICATIONPARAMETREBASE") + " " + HexTexte("Sites") + " " +
                        HexTexte("TST") + " 04 00 00 00 00 00 00 00");
}

TEST_F(CommandesModification, UneCommandeDeParametresGardeSesParametresParNom) {
  auto* p = Creer<TParametreCardinal>();
  p->SetNom(u"Valeur");
  p->SetValeur(12);
  // The command takes the parameter over, so p is not freed here and must not be used once c is
  // gone.
  auto* c = Creer<TCommandeModificationParametreBase>(serveur.Net, 4, std::vector<TCustomParametre*>{p}, u"TST");
  const std::string o = Ecrire(c, &TFSModeRequete::Classe);
  Liberer(c);
  auto* recue = dynamic_cast<TCommandeModificationParametreBase*>(Lire(o, &TFSModeRequete::Classe, client.Net));
  ASSERT_NE(recue, nullptr);
  EXPECT_EQ(recue->GetNomParametresBase(), u"TST");
  EXPECT_EQ(recue->GetIdentifiantMethode(), 4);
  EXPECT_EQ(recue->GetParametres().GetCardinal(u"Valeur"), 12u);
  // The datum was found by name in the reader's context, so it is the client's and not the
  // sender's.
  EXPECT_EQ(recue->NetDonnee(), client.Net);
  Liberer(recue);
}

}  // namespace
