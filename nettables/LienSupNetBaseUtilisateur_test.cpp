/*
 * Checks that a web base creates, writes, reads and closes its user settings through the link
 * object attached to it. A factory set by the fixture supplies test settings that log each call in
 * Evenements and keep their one value in Affichage. Both belong to the fixture and are held by
 * reference, so a test can still inspect them once the settings are closed.
 */
#include "users/parametres/LienSupNetBaseUtilisateur.h"

#include "nettables/SupNetBaseServiceWeb.h"

#include <gtest/gtest.h>

#include "foundation/serial/Streams.h"
#include "net/netbase/FichiersBase.h"

namespace {

// One display value; what the settings went through.
class TParametresEssai : public TParametresUtilisateur_ {
 public:
  explicit TParametresEssai(std::vector<Chaine>& AEvenements, uint32_t& AAffichage)
      : Evenements(AEvenements), Affichage(AAffichage) {}
  std::vector<TSectionParametresUtilisateur> Sections() override {
    // The display value and two reserved Cardinals: settings data is read
    // only from 32 bytes on, the size of the oldest headers.
    return {{u"Affichage", {},
             [this](IBinaryFormatter* f) {
               // Three Cardinals make 12 bytes, which with the five of the header reach exactly
               // the 32 needed.
               f->Write(Affichage);
               f->Write(uint32_t{0}), f->Write(uint32_t{0});
             },
             [this](IBinaryFormatter* f, const TypeVersion&) {
               uint32_t r1 = 0, r2 = 0;
               // A negative result from any Read ends the chain and makes the section answer
               // false.
               return f->Read(Affichage) >= 0 && f->Read(r1) >= 0 && f->Read(r2) >= 0;
             },
             [this] { Affichage = 1; }}};
  }
  void Initialiser(bool ABasePrincipale) override { Evenements.push_back(ABasePrincipale ? u"init 0" : u"init"); }
  void ApresChargement(bool, bool ACreees) override { Evenements.push_back(ACreees ? u"créés" : u"lus"); }
  void Fermer(bool) override { Evenements.push_back(u"fermer"); }
  std::vector<Chaine>& Evenements;
  uint32_t& Affichage;
};

// The values as raw bytes in the machine's own order: 0x5055 gives 55 50 00 00 on a little-endian
// one.
std::string Cardinaux(std::initializer_list<uint32_t> AValeurs) {
  std::string o;
  for (uint32_t v : AValeurs) o.append(reinterpret_cast<const char*>(&v), 4);
  return o;
}

class LienSupNetBaseUtilisateur : public ::testing::Test {
 protected:
  void SetUp() override {
    DefinirFabriqueParametresUtilisateur([this](TNetBase* ABase) {
      Bases.push_back(ABase);
      return std::make_unique<TParametresEssai>(Evenements, Affichage);
    });
    base = Creer<TSupNetBaseServiceWeb>(0, nullptr, 0);
    base->SetSupUtilisateur(TRef<ISupNetBaseUtilisateur>(lien));
  }
  void TearDown() override {
    Liberer(base);
    // The factory captures this fixture, so it is replaced before the fixture is destroyed.
    DefinirFabriqueParametresUtilisateur({});
  }
  TLienSupNetBaseUtilisateur* lien = Creer<TLienSupNetBaseUtilisateur>();
  // Must stay declared after lien, since members are initialised in declaration order.
  TRef<TLienSupNetBaseUtilisateur> gardeLien{lien};
  TSupNetBaseServiceWeb* base = nullptr;
  std::vector<Chaine> Evenements;
  std::vector<TNetBase*> Bases;
  uint32_t Affichage = 1;
};

TEST_F(LienSupNetBaseUtilisateur, TheWebBasesSettingsAreWrittenReadAndClosedThroughTheLink) {
  TRef<IErreur> e;
  base->InitialiserInfosUtilisateur(e);
  ASSERT_NE(lien->ParametresUtilisateur(), nullptr);
  EXPECT_EQ(Bases, (std::vector<TNetBase*>{base}));
  Affichage = 7;
  TMemoryStream flux;
  TFichiersBase::EcrireInfosUtilisateurDansStream(base, &flux, e);
  EXPECT_EQ(e, nullptr);
  // The header (0x5055, 8.0.6.7), then the one section.
  const std::string octets = flux.Octets();
  ASSERT_GE(octets.size(), 32u);
  // The first 7 ends the version, the second is Affichage. Only the last 32 bytes are compared, so
  // others may precede them.
  EXPECT_EQ(octets.substr(octets.size() - 32), Cardinaux({0x5055, 8, 0, 6, 7, 7, 0, 0}));

  // Back to the default, so that the 7 expected below can only come from the stream.
  Affichage = 1;
  flux.SetPosition(0);
  TFichiersBase::LireInfosUtilisateurDansStream(base, &flux, e);
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(Affichage, 7u);
  EXPECT_TRUE(lien->BaseUtilisateurChargee());

  base->FermerBase();
  EXPECT_FALSE(lien->BaseUtilisateurChargee());
  EXPECT_EQ(lien->ParametresUtilisateur(), nullptr);
  // The whole list is compared, so a second initialisation during the read, or a second closing,
  // would fail here.
  EXPECT_EQ(Evenements, (std::vector<Chaine>{u"init 0", u"lus", u"fermer"}));
}

TEST_F(LienSupNetBaseUtilisateur, SettingsNeverSentComeFromTheirDefaults) {
  TRef<IErreur> e;
  base->InitialiserInfosUtilisateur(e);
  // Nothing was read before this call, so ApresChargement receives ACreees true and logs "créés"
  // instead of "lus".
  base->FaireApresChargementUtilisateur(e);
  EXPECT_TRUE(lien->BaseUtilisateurChargee());
  EXPECT_EQ(Evenements, (std::vector<Chaine>{u"init 0", u"créés"}));
}

}  // namespace
