/*
 * Checks the stored bytes of a parameter block, the refusal of a damaged form, the replay of
 * commands, name conflicts, rollback and the choice between local and forwarded changes. Most
 * tests share a fixture in which a block named "TST" is registered in the datum of a test base,
 * with value 7 and text "ab". `TNetParametresTest` gives the block a concrete form that the byte
 * offsets in the tests depend on. The local handling test builds its own bases, since it varies
 * their states.
 */
#include "data/netbase/NetParametresBase.h"

#include <gtest/gtest.h>

#include "data/netbase/CommandesRecues.h"
#include "data/netbase/ControleBase.h"
#include "data/testing/BaseTest.h"
#include "data/testing/NetBaseEssai.h"
#include "foundation/object/Possede.h"
#include "foundation/testing/Octets.h"

namespace {

using namespace TestXi;

// The test block in two groups: its value, then its text, each followed by
// the check value.
class TNetParametresTest : public TNetParametresBase {
 public:
  TNetParametresTest(TObjetInterfacable* ANetBase, TParametresTest* ABloc)
      : TNetParametresBase(ANetBase, ABloc), FBloc(ABloc) {}
  // `Lire` below must follow the same order, name, value, check, text, check, or the check values
  // are looked for in the wrong place.
  void Ecrire(IFormatter* AFormatter) override {
    TNetParametresBase::Ecrire(AFormatter);
    AFormatter->Write(FBloc->FValeur);
    EcrireCanary(AFormatter);
    AFormatter->Write(FBloc->FTexte);
    EcrireCanary(AFormatter);
  }
  void Lire(IFormatter* AFormatter) override {
    TNetParametresBase::Lire(AFormatter);
    AFormatter->Read(FBloc->FValeur);
    LireCanary(AFormatter);
    AFormatter->Read(FBloc->FTexte);
    LireCanary(AFormatter);
  }
  TParametresTest* FBloc;
};

std::string Ecrire(TNetParametresBase* AParametres) {
  Formateur<> w(true);
  AParametres->Ecrire(w.f);
  return w.flux->Octets();
}

void Lire(TNetParametresBase* AParametres, const std::string& AOctets) {
  Formateur<> r(true, AOctets);
  AParametres->Lire(r.f);
}

Chaine MessageDe(const EExceptionLectureFichier& e) { return e.Resultat()->GetMessage(); }

// The members are built in the order of their declaration: the base and the block come first
// because the datum and the persistence receive their addresses.
struct NetParametresBase : ::testing::Test {
  NetParametresBase() {
    // Registering the datum lets code that knows just the base find it by name, as the rollback
    // does.
    base.Enregistrer(donnee);
    // The datum now owns `net` and has hooked it to the block, which is why the destructor does
    // not free `net`.
    donnee->AjouterNetParametresBase(net);
    bloc->FValeur = 7;
    bloc->FTexte = u"ab";
  }
  ~NetParametresBase() override {
    // The datum goes first: freeing it frees `net`, which still reads the block in order to unhook
    // itself.
    Liberer(donnee);
    Liberer(bloc);
  }
  TNetBaseEssai base;
  TParametresTest* bloc = Creer<TParametresTest>();
  TNetDonneeParametresBase* donnee = Creer<TNetDonneeParametresBase>(&base);
  TNetParametresTest* net = Creer<TNetParametresTest>(&base, bloc);
};

TEST_F(NetParametresBase, LeNomPuisLesGroupesSeparesParABCDEFFF) {
  EXPECT_EQ(bloc->PersistanceParametresBase().get(), static_cast<IPersistanceParametresBase*>(net));
  const std::string o = Ecrire(net);
  // The length is given because the text contains zero bytes. It adds up as 4 + 3 for the name, 4
  // + 4 for the value and its check, 4 + 2 + 4 for the text and its check: 25.
  EXPECT_EQ(o, std::string("\3\0\0\0TST"
                           "\7\0\0\0\xAB\xCD\xEF\xFF"
                           "\2\0\0\0ab\xAB\xCD\xEF\xFF",
                           25));
  // Both fields are changed first, so that the values found afterwards can only come from the
  // read.
  bloc->FValeur = 0;
  bloc->FTexte.clear();
  Lire(net, o);
  EXPECT_EQ(bloc->FValeur, 7u);
  EXPECT_EQ(bloc->FTexte, u"ab");
}

TEST_F(NetParametresBase, UnNomOuUnCanaryFauxArreteLaLecture) {
  const std::string o = Ecrire(net);
  struct TCas {
    std::string octets;
    const char16_t* message;
  };
  std::string casse = o;
  casse[5] = 's';  // "TsT": letter case aside, the same name
  std::string autreNom = o;
  // Offsets 0 to 3 hold the byte count of the name and 4 to 6 its letters, so offset 5 is the
  // middle letter of "TST".
  autreNom[5] = 'X';
  std::string canary = o;
  // The name takes 7 bytes and the value 4, so offset 11 is the first byte of the first check
  // value, 0xAB before the change.
  canary[11] = '\xAC';
  // The two shortened forms cover a stream that ends early: 2 bytes stop inside the name's byte
  // count, 12 bytes stop after one byte of the first check value. Each gives the same message as a
  // wrong content at that place.
  const TCas cas[] = {
      {autreNom, u"Nom de paramètres de base incorrect (décalage ?)"},
      {o.substr(0, 2), u"Nom de paramètres de base incorrect (décalage ?)"},
      {canary, u"Canary non vérifié (décalage ?)"},
      {o.substr(0, 12), u"Canary non vérifié (décalage ?)"},
  };
  for (const TCas& c : cas) {
    try {
      Lire(net, c.octets);
      ADD_FAILURE() << "no exception";
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(MessageDe(e), c.message);
    }
  }
  EXPECT_NO_THROW(Lire(net, casse));
}

// A received parameter command.
class TCommandeParametreEssai : public TObjetInterfacable, public virtual ICommandeModificationParametreBaseRecue {
  ZV_INTERFACES(TObjetInterfacable, ICommandeModificationParametreBaseRecue)
 public:
  // Carries one parameter under the name "Valeur", the one the replayed setter looks up.
  TCommandeParametreEssai(Chaine ANom, uint32_t AValeur) : TObjetInterfacable(false), FNom(std::move(ANom)) {
    FParametres->SetValeur(u"Valeur", TParametresBase::MakeCardinal(AValeur, u"Valeur"));
  }
  Chaine GetNomParametresBase() override { return FNom; }
  int32_t GetIdentifiantMethode() override { return TParametresTest::IDX_SET_VALEUR; }
  const TDictionnaireParametres& GetParametres() override { return *FParametres; }
  Chaine FNom;
  TPossede<TDictionnaireParametres> FParametres = CreerPossede<TDictionnaireParametres>();
};

TEST_F(NetParametresBase, UneCommandeRejoueLeSetterDuBlocNomme) {
  bloc->SetPersistanceParametresBase(nullptr);  // replaying stays local
  struct TCas {
    const char16_t* nom;
    uint32_t attendu;
  };
  const TCas cas[] = {{u"TST", 12}, {u"AUTRE", 7}};  // an unknown block: nothing, no error
  for (const TCas& c : cas) {
    // Set again for each case, so the 12 left by the first case cannot hide a change made by the
    // second.
    bloc->FValeur = 7;
    auto* commande = Creer<TCommandeParametreEssai>(c.nom, 12u);
    TRef<IErreur> e;
    donnee->TraiterCommandeModification(commande, e);
    EXPECT_FALSE(e);
    EXPECT_EQ(bloc->FValeur, c.attendu) << std::string(c.nom, c.nom + 3);
    Liberer(commande);
  }
}

TEST_F(NetParametresBase, UnDeuxiemeBlocDuMemeNomEstRefuse) {
  auto* bis = Creer<TParametresTest>();
  // `bis` has the same name as the fixture's block. The dictionary frees the refused persistence
  // itself, so the test frees just the block.
  EXPECT_THROW(donnee->AjouterNetParametresBase(Creer<TNetParametresTest>(&base, bis)), EListError);
  EXPECT_FALSE(bis->PersistanceParametresBase());  // the refused persistence let go of its block
  Liberer(bis);
}

// The value goes 7, 8, 9 with a backup asked for at 7 and at 8. The copy made at 7 is the one read
// back, and the text changed after both requests returns with it.
TEST_F(NetParametresBase, LeRollbackRestaureLEtatDAvantLaPremiereModification) {
  TInfosRollbackParametresBase infos(&base);
  EXPECT_EQ(infos.Nom(), u"INFOSTRANSPARAMBASE");
  infos.AddBackupSiNecessaire(net);
  bloc->FValeur = 8;
  infos.AddBackupSiNecessaire(net);  // the first state is kept
  bloc->FValeur = 9;
  bloc->FTexte = u"zz";
  infos.Rollback();
  EXPECT_EQ(bloc->FValeur, 7u);
  EXPECT_EQ(bloc->FTexte, u"ab");
}

// The base's control: modifications saved or not.
class TBaseControlee : public TNetBaseEssai, public virtual IControleBase {
  ZV_INTERFACES(TNetBaseEssai, IControleBase)
 public:
  bool GetFichierControleOuvert() override { return true; }
  bool GetMiseAJourActive() override { return true; }
  void SetMiseAJourActive(bool) override {}
  bool GetSauverModifications() override { return Sauver; }
  void SetSauverModifications(bool AValeur) override { Sauver = AValeur; }
  bool Sauver = true;
};

TEST(NetParametresBaseGestionLocale, SelonLaSauvegardeEtLeChargement) {
  struct TCas {
    bool sauver;
    bool chargee;
    bool locale;
    int modifications;
  };
  // Saved modifications make the change non-local and leave the session alone. Without saving the
  // change is local, and the session is marked once, but only when the base is loaded.
  const TCas cas[] = {{true, true, false, 0}, {false, false, true, 0}, {false, true, true, 1}};
  for (const TCas& c : cas) {
    TBaseControlee base;
    base.Sauver = c.sauver;
    base.Etats = c.chargee ? EtatBase(ebBaseChargee) : 0;
    base.NomBase = u"/bases/essai.ztv";
    auto* bloc = Creer<TParametresTest>();
    // Built without the dictionary, so it is not hooked to the block and the test frees both
    // itself.
    auto* net = Creer<TNetParametresBase>(&base, bloc);
    EXPECT_EQ(net->GestionLocale(), c.locale);
    EXPECT_EQ(base.Modifications, c.modifications);
    EXPECT_EQ(net->NetBaseEstChargee(), c.chargee);
    EXPECT_EQ(net->GetNomFichier(), u"/bases/essai.ztv");
    Liberer(net);
    Liberer(bloc);
  }
  auto* bloc = Creer<TParametresTest>();
  // Without a base the change is local and the rank is 0.
  auto* seul = Creer<TNetParametresBase>(nullptr, bloc);
  EXPECT_TRUE(seul->GestionLocale());
  EXPECT_EQ(seul->GetRangBase(), 0u);
  Liberer(seul);
  Liberer(bloc);
}

}  // namespace
