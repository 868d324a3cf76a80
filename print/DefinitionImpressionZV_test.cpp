/*
 * Checks that the print definitions close the per-user settings data and come back from it, and
 * that damaged or older data leaves them at their defaults. The fixture registers the definitions,
 * opens a user's settings over a test base and offers helpers that change, write and reread the
 * whole data. Its tests cover the full round trip, an older layout and four kinds of damage. The
 * last two tests work without the fixture: one drives a bare definitions object on a stream, the
 * other checks that nested registrations are counted and undone.
 */
#include "print/DefinitionImpressionZV.h"

#include <gtest/gtest.h>

#include <tuple>

#include "foundation/object/DictionnaireExtensions.h"
#include "foundation/serial/BinaryFormatter.h"
#include "nettables/NetBaseZV.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "rules/testing/BaseReglesEssai.h"
#include "users/parametres/EnteteParametresUtilisateur.h"
#include "users/parametres/SupNetBasesUtilisateur.h"
#include "users/testing/BaseUtilisateursTest.h"
#include "users/testing/DonneesParametresTest.h"

namespace {

using Valeur = TProprietes::TypeValeurProp;

// The print definitions registered for the lifetime of a test.
struct TDefinitionsEnregistrees {
  TDefinitionsEnregistrees() { EnregistrerDefinitionImpressionZV(); }
  ~TDefinitionsEnregistrees() { SupprimerDefinitionImpressionZV(); }
  TProprietes& D() { return GetDefinitionImpressionZV()->Definitions(); }
};

// Copies each value's bytes in the machine's own order, which gives the stored little-endian form
// on a little-endian machine: 0x5055 becomes 55 50 00 00.
std::string Cardinaux(std::initializer_list<uint32_t> AValeurs) {
  std::string o;
  for (uint32_t v : AValeurs) o.append(reinterpret_cast<const char*>(&v), 4);
  return o;
}

TypeVersion Version(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease, uint32_t ASousRelease) {
  return CreerVersion(u"", AVersion, ASousVersion, ARelease, ASousRelease);
}

// The whole settings data of a product base through its per-user settings:
// the header, the body, every other owner's section, then the print
// definitions.
struct DonneesAvecDefinitions : ::testing::Test {
  // The order of these members matters: Net is built on E.B, and the definitions are registered
  // before the constructor body initialises Infos. The destructor body closes Infos while all of
  // them still exist.
  TestUtilisateurs::TUtilisateursEnregistres U;
  TestRegles::TBaseReglesGlobaleEssai E;
  TDefinitionsEnregistrees Impression;
  TPossede<TNetBaseZV> Net{Creer<TNetBaseZV>(0, &E.B, 0)};
  TInfosUtilisateurNetBase Infos;

  DonneesAvecDefinitions() { Infos.Initialiser(Net.get()); }
  ~DonneesAvecDefinitions() override { Infos.Fermer(Net.get()); }
  TParametresUtilisateur& P() { return *static_cast<TParametresUtilisateur*>(Infos.Parametres()); }
  // The definitions and one preference changed from their defaults.
  void Changer() {
    Impression.D().Affecter(u"ListeCours.Orientation", Valeur::ImplicitDepuisInteger(2));
    Impression.D().Affecter(u"Grille.Titre", Valeur::ImplicitDepuisChaine(u"Emploi du temps"));
    // This preference lives outside the print definitions, so it shows whether the rest of the
    // data was read even when the definitions were not.
    P().SetNombreJoursPlanning(5);
  }
  void VerifierChangees() {
    EXPECT_EQ(Impression.D().Get(u"ListeCours.Orientation", int32_t{0}), 2);
    EXPECT_EQ(Impression.D().Get(u"Grille.Titre", u""), u"Emploi du temps");
    EXPECT_EQ(Impression.D().NbProprietes(), 2);
    EXPECT_EQ(P().NombreJoursPlanning(), 5u);
  }
  std::string Ecrire() { return TestUtilisateurs::EcrireDonneesParametres(Infos, Net.get()); }
  // An older version's data as its writer made it: the header and every
  // section that version has, in its layout; the print definitions come
  // after nothing of it.
  std::string EcrireVersion(const TypeVersion& AVersion) {
    TMemoryStream flux;
    const std::string entete =
        Cardinaux({0x5055, AVersion.NoVersion, AVersion.NoSousVersion, AVersion.NoRelease, AVersion.NoSousRelease});
    flux.WriteBuffer(entete.data(), static_cast<int64_t>(entete.size()));
    // The formatter writes to the same stream, so the body follows directly after the 20 header
    // bytes.
    TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    P().EcrireParametresUtilisateur(f.get(), AVersion);
    std::vector<TSectionParametresUtilisateur> sections = P().Sections();
    // Starts at 1 because the body has just been written by the call above, in the layout of
    // AVersion.
    for (size_t i = 1; i < sections.size(); ++i) {
      const TypeVersion& d = sections[i].DepuisVersion;
      if (std::tie(d.NoVersion, d.NoSousVersion, d.NoRelease, d.NoSousRelease) <=
          std::tie(AVersion.NoVersion, AVersion.NoSousVersion, AVersion.NoRelease, AVersion.NoSousRelease))
        sections[i].Ecrire(f.get());
    }
    return flux.Octets();
  }
  // The settings closed, opened again at their defaults, a definition
  // added that the data does not hold, then read from AOctets and loaded.
  void Relire(const std::string& AOctets) {
    Infos.Fermer(Net.get());
    Infos.Initialiser(Net.get());
    // A leftover that the reading has to remove: if it survived, the counts of 0 or 2 definitions
    // expected afterwards would be one too high.
    Impression.D().Affecter(u"Reste", Valeur::ImplicitDepuisInteger(1));
    TestUtilisateurs::LireDonneesParametres(Infos, Net.get(), AOctets);
    Infos.ApresChargement(Net.get());
  }
  // The definitions' block as EcrireDefinitions writes it.
  std::string Bloc() {
    TMemoryStream flux;
    GetDefinitionImpressionZV()->EcrireDefinitions(&flux);
    return flux.Octets();
  }
};

TEST_F(DonneesAvecDefinitions, LesDefinitionsFinissentLesDonneesEtSontRestituees) {
  EXPECT_EQ(SectionFinaleParametresUtilisateur().Nom, u"DefinitionsImpression");
  Changer();
  const std::string bloc = Bloc();
  // Four count bytes and six mark bytes come first, so more than ten means that the tree has
  // content and that both substr calls below stay within the block.
  ASSERT_GT(bloc.size(), 10u);
  // The count covers what follows it and leaves out its own four bytes.
  EXPECT_EQ(bloc.substr(0, 4), Cardinaux({static_cast<uint32_t>(bloc.size() - 4)}));
  EXPECT_EQ(bloc.substr(4, 6), "TLVtlv");
  const std::string octets = Ecrire();
  // Nothing may follow the block, since the section is the one that ends the data.
  EXPECT_TRUE(octets.ends_with(bloc));

  Impression.D().Affecter(u"Autre", Valeur::ImplicitDepuisBoolean(true));
  Infos.Fermer(Net.get());
  Infos.Initialiser(Net.get());
  EXPECT_EQ(Impression.D().NbProprietes(), 0);  // a new user's settings start at the defaults
  Relire(octets);
  VerifierChangees();
  const std::string reecrit = Ecrire();
  EXPECT_TRUE(reecrit.ends_with(bloc));
}

TEST_F(DonneesAvecDefinitions, UneVersionAnterieureSansLaSectionGardeLesDefauts) {
  Changer();
  const std::string octets = EcrireVersion(Version(8, 0, 4, 0));
  Relire(octets);
  EXPECT_EQ(Impression.D().NbProprietes(), 0);
  EXPECT_EQ(P().NombreJoursPlanning(), 5u);  // the sections the data holds were read
}

TEST_F(DonneesAvecDefinitions, UneSectionEndommageeGardeSesDefauts) {
  Changer();
  const std::string octets = Ecrire();
  // The block is the last thing in the data, so its size counted back from the end gives the
  // offset of its count.
  const size_t debut = octets.size() - Bloc().size();
  struct TCas {
    const char* Nom;
    std::string Octets;
  };
  std::string marque = octets, longue = octets;
  marque[debut + 4] = 'X';  // the tree's mark
  // The size of the whole block, four more than what follows the count: in a 50-byte block, 46
  // bytes remain and the count claims 50.
  const uint32_t tropLong = static_cast<uint32_t>(octets.size() - debut);
  longue.replace(debut, 4, Cardinaux({tropLong}));
  const TCas cas[] = {
      {"the tree's mark damaged", marque},
      {"a count beyond the data", longue},
      {"the count cut short", octets.substr(0, debut + 2)},
      {"the tree cut short", octets.substr(0, octets.size() - 3)},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // LireDefinitions raises on a count beyond the data, but that error must not escape from the
    // loading of the settings as a whole.
    ASSERT_NO_THROW(Relire(c.Octets));
    EXPECT_EQ(Impression.D().NbProprietes(), 0);
    // Changer ran only once, before the loop, and Relire goes back to the defaults, so this 5 can
    // only come from the data just read.
    EXPECT_EQ(P().NombreJoursPlanning(), 5u);
  }
}

TEST(DefinitionImpressionZV, UnBlocIlliseLaisseLeFluxApresLuiEtLAncienneDispositionNeLitRien) {
  TDefinitionImpressionZV d;
  d.Definitions().Affecter(u"A", Valeur::ImplicitDepuisCardinal(7));
  TMemoryStream ecrit;
  d.EcrireDefinitions(&ecrit);
  std::string bloc = ecrit.Octets();
  // Index 6 is the third byte of the mark, after the four count bytes; the count stays valid, so
  // only the tree is unreadable.
  bloc[6] = '?';  // inside "TLVtlv"
  const std::string suite = Cardinaux({0xC0FFEE});
  TMemoryStream flux;
  flux.WriteBuffer((bloc + suite).data(), static_cast<int64_t>(bloc.size() + suite.size()));

  flux.SetPosition(0);
  EXPECT_FALSE(d.LireDefinitions(&flux, Version(8, 0, 6, 7)));
  // The position is just past the block, so whatever reads next would find the four bytes of suite
  // intact.
  EXPECT_EQ(flux.GetPosition(), static_cast<int64_t>(bloc.size()));
  EXPECT_EQ(d.Definitions().NbProprietes(), 0);

  // Below 8.0.0 the stream holds no block of this form: nothing is read.
  d.Definitions().Affecter(u"A", Valeur::ImplicitDepuisCardinal(7));
  flux.SetPosition(0);
  EXPECT_FALSE(d.LireDefinitions(&flux, Version(7, 0, 99, 0)));
  EXPECT_EQ(flux.GetPosition(), 0);
  // Unlike the damaged block, which empties the tree, the older layout leaves the definitions as
  // they were.
  EXPECT_EQ(d.Definitions().Get(u"A", uint32_t{0}), 7u);
}

TEST(DefinitionImpressionZV, LEnregistrementRemetLEtatPrecedent) {
  TSectionParametresUtilisateur avant{u"Avant", {}, {}, {}, {}};
  // Setting the final section returns the one it replaces, which is kept here and put back on the
  // last line so that later tests are not affected.
  TSectionParametresUtilisateur origine = DefinirSectionFinaleParametresUtilisateur(avant);
  EXPECT_FALSE(GetDefinitionImpressionZV());
  EnregistrerDefinitionImpressionZV();
  TRef<IDefinitionImpressionZV> premieres = GetDefinitionImpressionZV();
  ASSERT_TRUE(premieres);
  EXPECT_EQ(GetExtension<IDefinitionImpression>().get(), static_cast<IDefinitionImpression*>(premieres.get()));
  EXPECT_EQ(SectionFinaleParametresUtilisateur().Nom, u"DefinitionsImpression");
  EnregistrerDefinitionImpressionZV();  // a nested registration only counts
  SupprimerDefinitionImpressionZV();
  EXPECT_EQ(GetDefinitionImpressionZV().get(), premieres.get());
  // Drops the test's own reference before the last removal, so that it does not keep the object
  // alive.
  premieres = nullptr;
  SupprimerDefinitionImpressionZV();
  EXPECT_FALSE(GetDefinitionImpressionZV());
  EXPECT_FALSE(GetExtension<IDefinitionImpression>());
  EXPECT_EQ(SectionFinaleParametresUtilisateur().Nom, u"Avant");
  DefinirSectionFinaleParametresUtilisateur(std::move(origine));
}

}  // namespace
