/*
 * Exercises the settings data through a small net base that forwards to TInfosUtilisateurNetBase
 * and a settings object whose three sections read and write a TReglages held by the fixture. The
 * fixture installs the factory and the message display, and its helpers turn settings into a byte
 * string and back. The tests build such strings by hand to check the header, the choice of layout,
 * the defaults, the rank rule, the lifecycle and the final section. The hooks are process-wide, so
 * whatever a test or the fixture registers has to be removed before it ends.
 */
#include "users/parametres/SupNetBasesUtilisateur.h"

#include <gtest/gtest.h>

#include "users/gestion/GestionBaseUtilisateurs.h"
#include "users/netbase/NetBaseUtilisateurs.h"
#include "users/parametres/EnteteParametresUtilisateur.h"

namespace {

// A base that keeps its settings as the web service's base does (through
// the settings of one base, `TInfosUtilisateurNetBase`).
class TSupNetBaseUtilisateur : public TNetBase {
 public:
  using TNetBase::TNetBase;
  bool BaseUtilisateurChargee() const { return FInfos.Chargee(); }
  bool GetEstChargee() const { return EstChargee() && FInfos.Chargee(); }
  TParametresUtilisateur_* ParametresUtilisateur() const { return FInfos.Parametres(); }
  void InitialiserInfosUtilisateur() { FInfos.Initialiser(this); }
  void FaireApresChargementUtilisateur() { FInfos.ApresChargement(this); }
  void FermerBase() override {
    // The settings are closed first, while the base passed to them has not yet gone through its
    // own closing.
    FInfos.Fermer(this);
    TNetBase::FermerBase();
  }
  void LireInfosUtilisateur(IBinaryFormatter* AFormatter, const std::function<void(int)>& AProgression = {}) {
    FInfos.Lire(this, AFormatter, AProgression);
  }
  void EcrireInfosUtilisateur(IBinaryFormatter* AFormatter) { FInfos.Ecrire(this, AFormatter); }

 private:
  TInfosUtilisateurNetBase FInfos;
};

// What the settings hold for the tests: a display value, the subjects'
// visibility, and a section that appeared in 8.0.5.
struct TReglages {
  uint32_t Affichage = 1;
  std::vector<TVisibiliteIdent> Matieres;
  bool Recent = false;
  std::vector<Chaine> Evenements;
};

// Keeps its values in a TReglages owned by the fixture, so a test can still inspect them, and the
// list of events, once FermerBase has destroyed this object.
class TParametresTest : public TParametresUtilisateur_ {
 public:
  explicit TParametresTest(TReglages& AReglages) : R(AReglages) {}
  std::vector<TSectionParametresUtilisateur> Sections() override {
    // The closing true is DefautsSurErreur: a display value cut short gives 1 again instead of an
    // exception.
    TSectionParametresUtilisateur affichage{u"Affichage", {}, [this](IBinaryFormatter* f) { f->Write(R.Affichage); },
                                            [this](IBinaryFormatter* f, const TypeVersion&) {
                                              return f->Read(R.Affichage) >= 0;
                                            },
                                            [this] { R.Affichage = 1; }, true};
    // DefautsSurErreur stays false here, so a truncated subject list reaches the caller. The
    // default is one element, {0, true}, which tells a section that took its defaults from one
    // that was read as empty.
    TSectionParametresUtilisateur matieres{
        u"VisibiliteMatiere", {}, [this](IBinaryFormatter* f) { EcrireSectionVisibiliteMatieres(f, R.Matieres); },
        [this](IBinaryFormatter* f, const TypeVersion&) { return LireSectionVisibiliteMatieres(f, R.Matieres); },
        [this] { R.Matieres = {{0, true}}; }};
    TypeVersion v805{};
    v805.NoVersion = 8, v805.NoRelease = 5;
    TSectionParametresUtilisateur recent{u"Recent", v805, [this](IBinaryFormatter* f) { f->Write(R.Recent); },
                                         [this](IBinaryFormatter* f, const TypeVersion&) { return f->Read(R.Recent) >= 0; },
                                         [this] { R.Recent = false; }};
    // This order is the order of the bytes after the header: subjects, display value, then the
    // section of 8.0.5.
    return {matieres, affichage, recent};
  }
  // Only records the call and leaves the values of R alone, so what a test has put in Reglages is
  // changed by the sections and not by the installation.
  void Initialiser(bool ABasePrincipale) override { R.Evenements.push_back(ABasePrincipale ? u"init 0" : u"init"); }
  void ApresChargement(bool, bool ACreees) override { R.Evenements.push_back(ACreees ? u"créés" : u"lus"); }
  void Fermer(bool) override { R.Evenements.push_back(u"fermer"); }
  void LireAncienneDisposition(TStream*, const TypeVersion& AVersion, const std::function<void(int)>&) override {
    R.Evenements.push_back(u"ancienne " + plat::IntToStr(AVersion.NoVersion) + u"." +
                           plat::IntToStr(AVersion.NoSousVersion) + u"." + plat::IntToStr(AVersion.NoRelease));
  }
  TReglages& R;
};

struct TSupNetBase : ::testing::Test {
  TSupNetBase() {
    // Bases of rank 0 share Reglages and the others share Autres, so a test can see which of the
    // two was touched.
    DefinirFabriqueParametresUtilisateur(
        [this](TNetBase* b) { return std::make_unique<TParametresTest>(b->GetRangBase() ? Autres : Reglages); });
    DefinirAfficheurMessageUTI([this](const Chaine& m, const Chaine&) { Messages.push_back(m); });
  }
  ~TSupNetBase() override {
    // The bases go before the TBaseXiUtilisateurs objects they were built on, and the two hooks
    // are emptied because their lambdas capture this fixture.
    for (auto* b : Bases) Liberer(b);
    for (auto* x : Xi) Liberer(x);
    DefinirFabriqueParametresUtilisateur({});
    DefinirAfficheurMessageUTI({});
  }
  TSupNetBaseUtilisateur* Base(uint32_t ARang = 0) {
    Xi.push_back(Creer<TBaseXiUtilisateurs>(ARang, modeCli));
    Bases.push_back(Creer<TSupNetBaseUtilisateur>(
        ARang, Xi.back(), TypeEtatsBase{},
        TRef<TListeNetFormatterClass>(Creer<TListeNetFormatterClass>(
            &ClasseNetFormatterBaseUtilisateurs(),
            std::vector<const TClasseNetFormatter*>{&ClasseNetFormatterBaseUtilisateurs()}))));
    // The settings object is made here, so each base handed to a test has already recorded its
    // "init" event.
    Bases.back()->InitialiserInfosUtilisateur();
    return Bases.back();
  }
  std::string Ecrire(TSupNetBaseUtilisateur* B) {
    TMemoryStream flux;
    auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
    B->EcrireInfosUtilisateur(f);
    Liberer(f);
    return flux.Octets();
  }
  void Lire(TSupNetBaseUtilisateur* B, const std::string& AOctets) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    flux.SetPosition(0);
    auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
    // Some tests expect the reading to throw; the formatter is freed on that path too, before
    // flux, which it uses, goes out of scope.
    try {
      B->LireInfosUtilisateur(f);
    } catch (...) {
      Liberer(f);
      throw;
    }
    Liberer(f);
  }
  static std::string Cardinaux(std::initializer_list<uint32_t> AValeurs) {
    std::string o;
    // Appends the four bytes of each value in the machine's own order: on a little-endian machine
    // 8 becomes 08 00 00 00.
    for (uint32_t v : AValeurs) o.append(reinterpret_cast<const char*>(&v), 4);
    return o;
  }
  TReglages Reglages, Autres;
  std::vector<Chaine> Messages;
  std::vector<TSupNetBaseUtilisateur*> Bases;
  std::vector<TBaseXiUtilisateurs*> Xi;
};

}  // namespace

TEST_F(TSupNetBase, TheCurrentLayoutRoundTripsUnderItsHeader) {
  auto* b = Base();
  Reglages = {7, {{11, true}, {12, false}}, true, {}};
  const std::string octets = Ecrire(b);
  // Five Cardinals of four bytes make the 20 bytes of the header; the sections start at offset 20.
  EXPECT_EQ(octets.substr(0, 20), Cardinaux({0x5055, 8, 0, 6, 7}));
  // Count 2 and tag 8 come first, then each subject as a Cardinal and one byte, 5 bytes in spite
  // of the tag, then the display value and the Boolean: 8 + 5 + 5 + 4 + 1 = 23 bytes.
  EXPECT_EQ(octets.substr(20), Cardinaux({2, 8, 11}) + '\x01' + Cardinaux({12}) + '\x00' + Cardinaux({7}) + '\x01');

  // Puts the display value back to 1 and empties the list, so the values checked below can only
  // come from the data.
  Reglages = {};
  b->FaireApresChargementUtilisateur();
  Lire(b, octets);
  EXPECT_EQ(Reglages.Affichage, 7u);
  EXPECT_EQ(Reglages.Matieres, (std::vector<TVisibiliteIdent>{{11, true}, {12, false}}));
  EXPECT_TRUE(Reglages.Recent);
  EXPECT_EQ(Ecrire(b), octets);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(TSupNetBase, TheVersionChoosesTheLayout) {
  auto* b = Base();
  // 4.x: nothing read, the user told.
  Lire(b, Cardinaux({4, 2, 0, 0, 0, 0, 0, 0}));
  // Eight Cardinals give the 32 bytes Lire peeks at, so the version is recognised and refused as
  // too old, with a single message.
  EXPECT_EQ(Messages, std::vector<Chaine>{MessageVersionParametresTropAncienne(CreerVersion(u"", 4, 2, 0, 0))});
  EXPECT_NE(Messages[0].find(u"en version 4.2.0.0"), Chaine::npos);
  EXPECT_EQ(Reglages.Affichage, 1u);
  // 6.0.2: the older layout's reader; the current sections untouched.
  Lire(b, Cardinaux({6, 0, 2, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Reglages.Evenements.back(), u"ancienne 6.0.2");
  // Fewer than 32 bytes: no version, nothing read.
  Lire(b, Cardinaux({0x5055, 8, 0, 6}));
  // Still the event of the previous reading: the 16 bytes given here yield no version, so neither
  // layout's reader was called.
  EXPECT_EQ(Reglages.Evenements.back(), u"ancienne 6.0.2");
  EXPECT_EQ(Reglages.Affichage, 1u);
}

TEST_F(TSupNetBase, SectionsNotReadTakeTheirDefaults) {
  auto* b = Base();
  Reglages.Recent = true;
  // 8.0.4: the subjects carry another tag and are skipped (5 bytes), the
  // display value after them is read in its place, "Recent" (8.0.5) is
  // not in the data.
  Lire(b, Cardinaux({0x5055, 8, 0, 4, 0, 1, 5}) + std::string(5, '\x7F') + Cardinaux({9}));
  EXPECT_EQ(Reglages.Affichage, 9u);
  EXPECT_EQ(Reglages.Matieres, (std::vector<TVisibiliteIdent>{{0, true}}));
  // It was set to true before the reading; 8.0.4 is below 8.0.5, so the section is passed over and
  // its default clears it.
  EXPECT_FALSE(Reglages.Recent);

  // A section that may fail restores its defaults; one that may not
  // reaches the caller.
  Lire(b, Cardinaux({0x5055, 8, 0, 4, 0, 1, 8, 21}) + std::string("\x01\x02\x03", 3));
  // Ident 21 and the byte 01 make the one subject. Only 02 and 03 remain, too few for a Cardinal,
  // so the display value falls from 9 to its default 1.
  EXPECT_EQ(Reglages.Matieres, (std::vector<TVisibiliteIdent>{{21, true}}));
  EXPECT_EQ(Reglages.Affichage, 1u);
  // Three subjects take 3 x 5 = 15 bytes and only 12 follow the tag; the subjects' section does
  // not absorb errors, so the call throws.
  EXPECT_ANY_THROW(Lire(b, Cardinaux({0x5055, 8, 0, 6, 7, 3, 8}) + std::string(12, '\0')));
  // A skip beyond the data is refused before moving.
  EXPECT_ANY_THROW(Lire(b, Cardinaux({0x5055, 8, 0, 6, 7, 1000, 9}) + std::string(12, '\0')));
}

TEST_F(TSupNetBase, OnlyTheMainBaseReadsAndWrites) {
  auto* b = Base(1);
  EXPECT_EQ(Ecrire(b), "");
  Autres.Affichage = 3;
  Lire(b, Cardinaux({0x5055, 8, 0, 6, 7, 0, 8, 9}));
  // Had the data been read, the empty subject list (0, 8) would have been followed by 9 as the
  // display value; 3 shows that nothing was.
  EXPECT_EQ(Autres.Affichage, 3u);
}

TEST_F(TSupNetBase, LifecycleOfTheSettings) {
  auto* b = Base();
  EXPECT_EQ(Reglages.Evenements, std::vector<Chaine>{u"init 0"});
  b->FaireApresChargementUtilisateur();
  EXPECT_TRUE(b->BaseUtilisateurChargee());
  EXPECT_FALSE(b->GetEstChargee());  // the net base itself is not loaded
  // Any reading clears the creation flag, which is why the second ApresChargement records "lus"
  // where the first recorded "créés".
  Lire(b, Ecrire(b));
  b->FaireApresChargementUtilisateur();
  b->FermerBase();
  EXPECT_FALSE(b->BaseUtilisateurChargee());
  EXPECT_EQ(b->ParametresUtilisateur(), nullptr);
  EXPECT_EQ(Reglages.Evenements, (std::vector<Chaine>{u"init 0", u"créés", u"lus", u"fermer"}));
}

TEST_F(TSupNetBase, TheRegisteredFinalSectionEndsTheData) {
  std::vector<Chaine> journal;
  uint32_t fin = 0;
  TSectionParametresUtilisateur finale{u"Finale",
                                       {},
                                       [&](IBinaryFormatter* f) { f->Write(fin); },
                                       [&](IBinaryFormatter* f, const TypeVersion&) {
                                         journal.push_back(u"lire");
                                         return f->Read(fin) >= 0;
                                       },
                                       [&] {
                                         journal.push_back(u"défauts");
                                         fin = 0;
                                       },
                                       true};
  // The lambdas refer to journal and fin, locals of this test, so the section must be unregistered
  // before the test returns; avant keeps what was there for that purpose.
  TSectionParametresUtilisateur avant = DefinirSectionFinaleParametresUtilisateur(finale);
  EXPECT_FALSE(avant.Lire);
  auto* b = Base();
  EXPECT_EQ(journal, std::vector<Chaine>{u"défauts"});  // made at its defaults
  Reglages = {7, {{11, true}}, true, {}};
  fin = 42;
  const std::string octets = Ecrire(b);
  // The final value 42 comes after the last section of the settings object, with no count or tag
  // in front of it.
  EXPECT_EQ(octets.substr(20), Cardinaux({1, 8, 11}) + '\x01' + Cardinaux({7}) + '\x01' + Cardinaux({42}));

  // Reset before the header, read after every other section.
  journal.clear();
  fin = 5;
  Reglages = {};
  Lire(b, octets);
  // One "défauts" before the reading and none after it: a section read with success does not take
  // its defaults a second time.
  EXPECT_EQ(journal, (std::vector<Chaine>{u"défauts", u"lire"}));
  EXPECT_EQ(fin, 42u);
  EXPECT_EQ(Reglages.Affichage, 7u);
  // Data that ends before it: its defaults.
  Lire(b, octets.substr(0, octets.size() - 4));
  // Removing the last four bytes takes away exactly the final Cardinal; fin was 42 and is back to
  // 0, and the error is absorbed by the section.
  EXPECT_EQ(fin, 0u);
  // A base of another rank neither resets nor writes it.
  journal.clear();
  fin = 9;
  auto* autre = Base(1);
  EXPECT_EQ(Ecrire(autre), "");
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(fin, 9u);

  // Unregistering puts the previous state back.
  EXPECT_EQ(DefinirSectionFinaleParametresUtilisateur(std::move(avant)).Nom, u"Finale");
  EXPECT_FALSE(SectionFinaleParametresUtilisateur().Ecrire);
  fin = 3;
  // The same settings as before but without the last four bytes: fin is 3 and no longer has a
  // section to write it.
  EXPECT_EQ(Ecrire(b).substr(20), Cardinaux({1, 8, 11}) + '\x01' + Cardinaux({7}) + '\x01');
}

TEST(SectionsParametresUtilisateur, TheTwelveDefaults) {
  // The array is shared by the whole process; the fourth value is set to 9 so that its return to 2
  // proves the initialisation rewrites it.
  ValeursFichierParametres()[3] = 9;
  InitialiserValeursParDefautFichierParametres();
  EXPECT_EQ(ValeursFichierParametres(), (TypeValeursParDefautFichierParametres{3, 3, 2, 2, 1, 2, 2, 6, 14, 2, 2, 1}));
}
