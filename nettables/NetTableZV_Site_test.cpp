// The sites, the journeys between them and the situations on the network:
// their stored articles, the main site and the journeys from and to it.
#include "nettables/NetTableZV_Site.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/translation/Traduction.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/NetTableZV_Situation.h"
#include "nettables/NetTableZV_TrajetSite.h"
#include "platform/text/Text.h"

namespace {

// The four bytes as they lie in memory: on a little-endian machine 1 gives 01 00 00 00.
std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
// A wide short string of 30: its length, then 30 UTF-16 units.
std::string Nom30(const Chaine& ANom) {
  std::string o;
  // Taken before the resize, so that it counts the real name: "Sud" gives 3, then its 3 units and
  // 27 zero units, 62 bytes in all. The name must have 30 units at most, as the length itself is
  // not cut.
  const uint16_t n = static_cast<uint16_t>(ANom.size());
  o.append(reinterpret_cast<const char*>(&n), 2);
  Chaine u = ANom;
  u.resize(30, u'\0');
  o.append(reinterpret_cast<const char*>(u.data()), 60);
  return o;
}
// 4 + 62 + 4 + 1 = 71 bytes, with no padding.
std::string Site(uint32_t AIdent, const Chaine& ANom, uint32_t ACouleur, bool AParDefaut) {
  return U32(AIdent) + Nom30(ANom) + U32(ACouleur) + std::string(1, AParDefaut ? '\1' : '\0');
}
// Sixteen bytes. The duration goes through an unsigned cast that keeps its bits, so -1 is written
// as four FF bytes.
std::string Trajet(uint32_t AIdent, uint32_t AIdentA, uint32_t AIdentB, int32_t ADuree) {
  return U32(AIdent) + U32(AIdentA) + U32(AIdentB) + U32(static_cast<uint32_t>(ADuree));
}
// The form of a whole table: the counter of idents, the number of articles, then each article
// behind its four-byte check value. An empty table is thus 8 bytes.
std::string Datum(uint32_t ACompteur, const std::vector<std::string>& AArticles) {
  std::string o = U32(ACompteur) + U32(static_cast<uint32_t>(AArticles.size()));
  for (const std::string& a : AArticles) o += "ArTi" + a;
  return o;
}

class NetSite : public ::testing::Test {
 protected:
  void TearDown() override {
    // Released before `base`, whose raw pointer it was given.
    netBase.Remplacer();
    base.Remplacer();
  }
  TNetXi* Ligne(uint32_t ANumero) { return netBase->NetTableDeLigne(ANumero); }
  // The whole table as it is written, to be compared byte for byte with what `Datum` builds.
  std::string Ecrire(TNetXi* ATable) {
    TMemoryStream flux;
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    ATable->SerialiserTout(f.get(), nullptr);
    return flux.Octets();
  }
  // Reads AOctets into ATable's emptied table; the messages of the errors.
  std::vector<std::string> Lire(TNetXi* ATable, const std::string& AOctets) {
    ATable->XiObj()->Vider();
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    // Writing left the position at the end; without this step the reader would start past the
    // data.
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    std::vector<std::string> m;
    // A failed read does not stop the test: the message of the exception, that of its result and
    // those of the result's direct descendants are gathered. An empty list means that no such
    // error was thrown.
    try {
      ATable->DeserialiserTout(f.get(), nullptr);
    } catch (const EResultat& e) {
      m.push_back(plat::ToUtf8(e.Message()));
      if (e.Resultat()) {
        m.push_back(plat::ToUtf8(e.Resultat()->GetMessage()));
        for (const auto& d : e.Resultat()->Descendants()) m.push_back(plat::ToUtf8(d->GetMessage()));
      }
    }
    return m;
  }
  // Gives the article's number in the table, not its ident; `NumeroEnIdent` turns one into the
  // other.
  uint32_t NouveauSite(const Chaine& ANom, bool AParDefaut = false) {
    TypeSite s{};
    base->XiSite()->InitialiserArticle(s);
    s.Nom = ANom;
    s.EstParDefaut = AParDefaut;
    return base->XiSite()->CreerCS(s);
  }
  // The journeys as "A>B:duration", in article order.
  std::vector<std::string> Trajets() {
    std::vector<std::string> t;
    TXiTrajetSite* x = base->XiTrajetSite();
    // A side that was not resolved shows as an empty name: ">B:20" is a journey without a site A.
    for (uint32_t n : x->NumerosArticles())
      t.push_back(plat::ToUtf8(base->XiSite()->GetNom(x->NumeroSiteATrajetSite(n))) + ">" +
                  plat::ToUtf8(base->XiSite()->GetNom(x->NumeroSiteBTrajetSite(n))) + ":" +
                  std::to_string(x->DureeTrajetSite(n)));
    return t;
  }

  // Declared before `netBase`, whose initialiser takes its pointer.
  TPossede<TBaseXiZV> base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  TPossede<TNetBaseZV> netBase{Creer<TNetBaseZV>(0, base.get(), 0)};
};

TEST_F(NetSite, ASiteIsAPackedBlockOf71Bytes) {
  TypeSite s{};
  s.Nom = u"Annexe Nord";
  s.Couleur = 0x00112233;
  s.EstParDefaut = true;
  const uint32_t n = base->XiSite()->CreerCS(s);
  const uint32_t ident = base->XiSite()->NumeroEnIdent(n);
  // The only site created so far, so the counter of idents equals its ident.
  const std::string attendu = Datum(ident, {Site(ident, u"Annexe Nord", 0x00112233, true)});
  ASSERT_EQ(Ecrire(Ligne(21)), attendu);
  // Counter and number of articles, check value, block: 83 bytes.
  EXPECT_EQ(attendu.size(), 8u + 4u + 71u);
  // Read back as it stands.
  EXPECT_TRUE(Lire(Ligne(21), Datum(9, {Site(9, u"Sud", 0x00ABCDEF, false)})).empty());
  TypeSite lu{};
  // Ident 9 comes from the stream and must be kept, hence the lookup by ident.
  ASSERT_TRUE(base->XiSite()->TryGet(base->XiSite()->IdentEnNumero(9), lu));
  EXPECT_EQ(lu.Nom, u"Sud");
  EXPECT_EQ(lu.Couleur, 0x00ABCDEFu);
  EXPECT_FALSE(lu.EstParDefaut);
}

TEST_F(NetSite, FullModeWithoutMainSiteGainsTheDefaultSiteAndSearchOnlyNone) {
  // With an empty text, the comparison of names below could hold without proving anything.
  ASSERT_FALSE(Traduction(u"SupEtatNomSiteDefaut").empty());
  NouveauSite(u"Annexe");
  // `true` is search-only mode: "Annexe" is not marked as the main site, so nothing is found or
  // added.
  Ligne(21)->GererArticlesInitiaux(true);
  EXPECT_EQ(base->XiSite()->NombreArticles(), 1u);
  EXPECT_EQ(base->XiSite()->FNumeroSitePrincipal, 0u);

  Ligne(21)->GererArticlesInitiaux(false);
  ASSERT_EQ(base->XiSite()->NombreArticles(), 2u);
  const uint32_t principal = base->XiSite()->FNumeroSitePrincipal;
  ASSERT_NE(principal, 0u);
  TypeSite s{};
  ASSERT_TRUE(base->XiSite()->TryGet(principal, s));
  EXPECT_EQ(s.Nom, Traduction(u"SupEtatNomSiteDefaut"));
  // The value of `clBtnFace`: a system colour is kept as such, not turned into red, green and
  // blue.
  EXPECT_EQ(s.Couleur, 0xFF00000Fu);
  EXPECT_TRUE(s.EstParDefaut);

  // Once there, it is found in either mode.
  base->XiSite()->FNumeroSitePrincipal = 0;
  // The number was cleared just above, so getting it back shows that the site is found again by
  // its flag; the count proves that no second one is made.
  Ligne(21)->GererArticlesInitiaux(true);
  EXPECT_EQ(base->XiSite()->FNumeroSitePrincipal, principal);
  EXPECT_EQ(base->XiSite()->NombreArticles(), 2u);
}

TEST_F(NetSite, EveryOtherSiteGainsItsJourneysFromAndToTheMainSite) {
  const uint32_t a = NouveauSite(u"A", true);
  const uint32_t b = NouveauSite(u"B");
  NouveauSite(u"C");
  // Set by hand, because the manager of row 21, which would find it, is not run in this test.
  base->XiSite()->FNumeroSitePrincipal = a;
  Ligne(22)->GererArticlesInitiaux(true);
  EXPECT_TRUE(Trajets().empty());
  Ligne(22)->GererArticlesInitiaux(false);
  // Two other sites, each with a way out and a way back, give four journeys of duration 0.
  EXPECT_EQ(Trajets(), (std::vector<std::string>{"A>B:0", "B>A:0", "A>C:0", "C>A:0"}));

  // An existing journey keeps its own duration, and none is doubled.
  base->XiTrajetSite()->Vider();
  // Only B to A exists beforehand. The run must add the three others after it and leave its 15
  // alone.
  TypeTrajetSite t{};
  t.NumeroSiteA = b;
  t.NumeroSiteB = a;
  t.DureeTrajet = 15;
  base->XiTrajetSite()->CreerCS(t);
  Ligne(22)->GererArticlesInitiaux(false);
  EXPECT_EQ(Trajets(), (std::vector<std::string>{"B>A:15", "A>B:0", "A>C:0", "C>A:0"}));
}

TEST_F(NetSite, AJourneyNamesItsSitesByIdentStrictly) {
  const uint32_t a = NouveauSite(u"A", true);
  const uint32_t b = NouveauSite(u"B");
  const uint32_t identA = base->XiSite()->NumeroEnIdent(a), identB = base->XiSite()->NumeroEnIdent(b);
  TypeTrajetSite t{};
  t.NumeroSiteA = a;
  t.NumeroSiteB = b;
  // Negative, to show that the sign survives the stored form.
  t.DureeTrajet = -1;
  const uint32_t ident = base->XiTrajetSite()->NumeroEnIdent(base->XiTrajetSite()->CreerCS(t));
  // The article holds site numbers, the stream their idents.
  EXPECT_EQ(Ecrire(Ligne(22)), Datum(ident, {Trajet(ident, identA, identB, -1)}));

  // Each journey has one site that does not exist: ident 0 on the first side, then 99 on the
  // second.
  const std::vector<std::string> m =
      Lire(Ligne(22), Datum(8, {Trajet(7, 0, identB, 20), Trajet(8, identA, 99, 30)}));
  // The two errors are looked for in all the messages, whatever their order or level.
  bool zero = false, inconnu = false;
  for (const std::string& x : m) {
    zero |= x.find("Article inexistant TXiSite - IDENT = 0") != std::string::npos;
    inconnu |= x.find("Article inexistant TXiSite - IDENT = 99") != std::string::npos;
  }
  EXPECT_TRUE(zero);
  EXPECT_TRUE(inconnu);
  // An unknown site does not drop its journey: the other side and the duration are still read.
  EXPECT_EQ(Trajets(), (std::vector<std::string>{">B:20", "A>:30"}));
}

TEST_F(NetSite, ASituationIsItsIdentThenItsLabel) {
  TypeSituation s{};
  s.Libelle = u"Employé";
  // The table gives the ident, which is copied back to build the expected bytes.
  s.Ident = base->XiSituation()->NumeroEnIdent(base->XiSituation()->CreerCS(s));
  const std::string libelle = plat::ToUtf8(u"Employé");
  // The length counts UTF-8 bytes, not characters: "Employé" has 7 characters but 8 bytes, so the
  // article takes 4 + 4 + 8 = 16.
  const std::string article = U32(s.Ident) + U32(static_cast<uint32_t>(libelle.size())) + libelle;
  ASSERT_EQ(Ecrire(Ligne(66)), Datum(base->XiSituation()->CompteurIdent(), {article}));
  EXPECT_TRUE(Lire(Ligne(66), Datum(s.Ident, {article})).empty());
  TypeSituation lu{};
  ASSERT_TRUE(base->XiSituation()->TryGet(base->XiSituation()->IdentEnNumero(s.Ident), lu));
  EXPECT_EQ(lu.Libelle, u"Employé");
}

TEST_F(NetSite, TheSQLDescriptionsNameTheirKeys) {
  // False when the row has no table that describes itself, or when the description fails.
  // `AStructures` hands over the tables already described, for the foreign keys.
  auto decrire = [&](uint32_t ALigne, const TStructuresTable& AStructures, TStructureTable& AInfos) {
    auto* s = dynamic_cast<IStructureNetXi*>(Ligne(ALigne));
    return s && s->GetInfosStructure(AStructures, AInfos);
  };
  // One "name declaration" text per column, in column order, so a moved column fails as well as a
  // changed type.
  auto noms = [](const TStructureTable& T) {
    std::vector<std::string> r;
    for (int i = 0; i < T.NombreChamps(); ++i)
      r.push_back(plat::ToUtf8(T.Champ(i)->Nom() + u" " + T.Champ(i)->GetDeclaration()));
    return r;
  };
  TStructureTable sites(FSSQL_Aucun), trajets(FSSQL_Aucun), situations(FSSQL_Aucun);
  ASSERT_TRUE(decrire(21, {}, sites));
  EXPECT_EQ(sites.NomTable, u"ZTV_SITE");
  EXPECT_EQ(noms(sites), (std::vector<std::string>{"IDENT INTEGER NOT NULL", "NOM VARCHAR (30) NOT NULL",
                                                   "COULEUR INTEGER", "PARDEFAUT VARCHAR (3)"}));
  ASSERT_EQ(sites.Index().size(), 1u);
  EXPECT_EQ(sites.Index()[0].FNom, u"IX_ZTV_SITE");
  EXPECT_TRUE(sites.Index()[0].FUnique);
  // The values of a stored block, the colour at its odd offset.
  std::vector<uint8_t> bloc(sizeof(TypeNetSite));
  TypeNetSite n{};
  n.Ident = 4;
  n.Nom = u"Nord";
  n.Couleur = 0x0000FF;
  n.EstParDefaut = true;
  // The values are read from raw bytes, as from a stored block, where the colour starts at 66, not
  // a multiple of 4.
  std::memcpy(bloc.data(), &n, sizeof n);
  const TDictionnaireStructureChamp valeurs(sites);
  dynamic_cast<IStructureNetXi*>(Ligne(21))->GetValeursStructure(valeurs, bloc.data());
  // Values come out as SQL literals: text in quotes, and a true flag as 'oui', which fits the
  // column's 3 characters.
  EXPECT_EQ(valeurs.GetChamp(u"NOM")->GetValeur(), u"'Nord'");
  EXPECT_EQ(valeurs.GetChamp(u"PARDEFAUT")->GetValeur(), u"'oui'");
  // Shows only that the colour was set, not to which value.
  EXPECT_NE(valeurs.GetChamp(u"COULEUR")->GetValeur(), u"NULL");

  // The sites are described first: the foreign keys of the journeys keep the address of `sites`,
  // checked below.
  ASSERT_TRUE(decrire(22, {{u"TXiSite", &sites}}, trajets));
  EXPECT_EQ(trajets.NomTable, u"ZTV_TRAJETSITE");
  EXPECT_EQ(noms(trajets), (std::vector<std::string>{"IDENT INTEGER NOT NULL", "IDENTSITEA INTEGER NOT NULL",
                                                     "IDENTSITEB INTEGER NOT NULL", "DUREETRAJET INTEGER"}));
  ASSERT_EQ(trajets.ContraintesFK().size(), 2u);
  EXPECT_EQ(trajets.ContraintesFK()[0].FNom, u"FK_TRAJETSITESITEA");
  EXPECT_EQ(trajets.ContraintesFK()[1].FNom, u"FK_TRAJETSITESITEB");
  EXPECT_EQ(trajets.ContraintesFK()[1].TableFK, &sites);
  ASSERT_EQ(trajets.Index().size(), 1u);
  EXPECT_EQ(trajets.Index()[0].FNom, u"IX_ZTV_TRAJETSITE");
  // Columns 1 and 2 are the two site idents: the index is on the pair, in that order.
  EXPECT_EQ(trajets.Index()[0].FChamps, (std::vector<TStructureChamp*>{trajets.Champ(1), trajets.Champ(2)}));

  ASSERT_TRUE(decrire(66, {}, situations));
  EXPECT_EQ(situations.NomTable, u"ZTV_SITUATION");
  EXPECT_EQ(noms(situations), (std::vector<std::string>{"IDENT INTEGER NOT NULL", "LIBELLE VARCHAR (50)"}));
  ASSERT_EQ(situations.Index().size(), 1u);
  EXPECT_EQ(situations.Index()[0].FNom, u"IX_ZTV_SITUATION");
}

}  // namespace
