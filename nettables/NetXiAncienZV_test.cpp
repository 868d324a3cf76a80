/*
 * Checks how net tables read articles stored in older layouts, how copies of users and groups are
 * found by name, and how intervals of places pass from one timetable grid to another. The layout
 * tests hand raw bytes to a table, then compare the records that reached the Xi table and the
 * messages collected. A fixed older layout goes through the current stored record and the current
 * class's conversion, while a field-by-field one is converted straight into the record. The grid
 * test uses no fixture, but the grid read that it sets stays in force from one call to the next.
 */
#include "nettables/NetXiAncienZV.h"

#include <gtest/gtest.h>

#include "app/crypto/Brouillage.h"
#include "data/base/CleEtrangere.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "model/types/TexteEnumere.h"
#include "nettables/GrilleHoraireLueZV.h"
#include "nettables/testing/EssaiNetTablesZV.h"

// A table and its current stored record (16 bytes: a reference to the
// countries, an enumeration added since the older layouts, a value), and
// two older layouts: a fixed one of 8 bytes without the enumeration, and
// one written field by field whose name is an ANSI short string.
ZV_ENUMERE_ZV(GenreAncienZV, PremierAncien, SecondAncien)
struct TypeAncienZV {
  uint32_t Ident;
  uint32_t NumeroPays;
  TypeGenreAncienZV Genre;
  uint32_t Valeur;
  Chaine Nom;
};
ZV_ENREGISTREMENT(TypeAncienZV, (Ident, EstIdent()), (NumeroPays), (Genre), (Valeur), (Nom))
struct TypeNetAncienZV {
  uint32_t Ident;
  uint32_t IdentPays;
  TypeGenreAncienZV Genre;
  uint32_t Valeur;
};
// Genre and Valeur go over by name. IdentPays has no namesake in the record, so its reference
// names both the table to search and the field that receives the article number. Nom has no stored
// field at all.
ZV_ENREGISTREMENT_FIXE(TypeNetAncienZV, 16, (Ident, 0), (IdentPays, 4, ReferenceStricte(u"TXiPays", "NumeroPays")),
                       (Genre, 8), (Valeur, 12))
#pragma pack(push, 1)
struct TypeNetAncienZVAvant8_0_0 {
  uint32_t Ident;
  uint8_t Drapeau;
  uint32_t IdentPays;
  uint16_t Valeur;
};
#pragma pack(pop)
// The offsets leave no gaps: 4 + 1 + 4 + 2 = 11 bytes. Without the packing above, IdentPays would
// normally be aligned at 8 and the struct would no longer match them.
ZV_ENREGISTREMENT_FIXE(TypeNetAncienZVAvant8_0_0, 11, (Ident, 0), (Drapeau, 4), (IdentPays, 5), (Valeur, 9))
struct TypeNetAncienZVAvant7_0_0 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<10> Nom;
  bool Actif;
  uint32_t IdentPays;
};
// An article takes 20 bytes: 4 for Ident, 11 for Nom (a length byte and 10 characters), 1 for
// Actif and 4 for IdentPays.
ZV_ENREGISTREMENT(TypeNetAncienZVAvant7_0_0, (Ident), (Nom), (Actif), (IdentPays))
ZV_TYPEINFO(TypeAncienZV);
ZV_TYPEINFO(TypeNetAncienZV);
ZV_TYPEINFO(TypeNetAncienZVAvant8_0_0);
ZV_TYPEINFO(TypeNetAncienZVAvant7_0_0);

namespace {

class TXiAncienZV : public TXiClientServeur<TypeAncienZV> {};

// The current class fills the enumeration the stored record lacks on a load.
class TNetAncienZV : public TNetXiZVType<TypeAncienZV, TypeNetAncienZV> {
 public:
  using TNetXiZVType::TNetXiZVType;
  void DeserialiserArticle(const TypeNetAncienZV& ANet, TypeAncienZV& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override {
    TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
    // The generic conversion leaves Nom alone, so this text shows in a test that the current
    // class's override was run.
    AX.Nom = u"courant";
  }
};

// The fixed older layout: its value is 16 bits wide and its flag gives the
// genre.
class TNetAncienZVAvant8_0_0 : public TNetXiAncienne<TNetAncienZV, TypeNetAncienZVAvant8_0_0> {
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetAncienZVAvant8_0_0& AAncien, TypeNetAncienZV& ACourant,
                       TRef<IErreur>& AErreur) override {
    TNetXiAncienne::ConvertirAncien(AAncien, ACourant, AErreur);
    ACourant.Valeur = AAncien.Valeur;
    // The older layout has no Genre field, so it must be derived here: any flag other than 0 gives
    // SecondAncien.
    ACourant.Genre = AAncien.Drapeau ? SecondAncien : PremierAncien;
  }
};

// The field-by-field older layout maps onto the record itself.
class TNetAncienZVAvant7_0_0 : public TNetXiAncienne<TNetAncienZV, TypeNetAncienZVAvant7_0_0> {
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetAncienZVAvant7_0_0& AAncien, TypeAncienZV& AX, TRef<IErreur>& AErreur) override {
    // The stored Ident is ignored and a fresh one is taken, so articles stored with ident 0 still
    // get distinct idents.
    AX.Ident = this->FXi->GetIdentValide();
    AX.Nom = AAncien.Nom.EnChaine();
    AX.Valeur = AAncien.Actif ? 1 : 0;
    // In this layout IdentPays holds the position of the country's article, not its ident, so it
    // is looked up among the positions noted for TXiPays.
    AX.NumeroPays = DeserialiserPosition(this, this->TableDeNom(u"TXiPays"), AAncien.IdentPays, false, AErreur, false, 0);
  }
};

// The versions a base answers its data.
class TInfosVersions : public EssaiNetTablesZV::TVersionsNetBaseEssai {
 public:
  // 7.0.5 is below 8.0.2, so articles carry no check value before them, and the bytes built by the
  // tests hold none.
  TInfosVersions() : TVersionsNetBaseEssai(CreerVersion(u"ZENTAVIO", 7, 0, 5, 0)) {}
};

using EssaiNetTablesZV::U32;
// The bytes are in the machine's own order: on a little-endian machine 300 gives 2C 01.
std::string U16(uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); }

class NetXiAncienZV : public ::testing::Test {
 protected:
  // One country is created and known in two ways: identPays is what stored bytes hold, numeroPays
  // is what a converted record must hold.
  void SetUp() override {
    TypePays p{base->XiPays()->GetIdentValide(), u"FR", u"France", u"française"};
    numeroPays = base->XiPays()->CreerCS(p);
    identPays = base->XiPays()->NumeroEnIdent(numeroPays);
  }
  // The net tables are locals of the tests, so they are already destroyed when the base, the
  // versions and the Xi table they point to are freed here.
  void TearDown() override {
    Liberer(base);
    Liberer(infos);
    TXiAncienZV* table = &xi;
    Liberer(table);
  }
  template <class C>
  TPossede<C> Table() {
    return TPossede<C>(Creer<C>(infos, u"ANCIEN", &xi, base));
  }
  static std::vector<std::string> Lire(TNetXi* ATable, const std::string& AOctets) {
    return EssaiNetTablesZV::Lire(ATable, AOctets);
  }
  // Gives the articles in the order of NumerosArticles, which the tests rely on when they index
  // the result.
  std::vector<TypeAncienZV> Articles() {
    std::vector<TypeAncienZV> v;
    for (uint32_t n : xi.NumerosArticles()) {
      TypeAncienZV a{};
      xi.TryGet(n, a);
      v.push_back(a);
    }
    return v;
  }

  TBaseXiZV* base = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TInfosVersions* infos = Creer<TInfosVersions>();
  TXiAncienZV& xi = *Creer<TXiAncienZV>();
  uint32_t numeroPays = 0, identPays = 0;
};

TEST_F(NetXiAncienZV, AFixedOlderLayoutIsReadIntoTheCurrentRecordThenThroughTheCurrentConversion) {
  auto t = Table<TNetAncienZVAvant8_0_0>();
  // Two articles of 11 packed bytes; the second names no country.
  const std::string octets = U32(9) + U32(2) + U32(4) + std::string(1, '\1') + U32(identPays) + U16(300) + U32(9) +
                             std::string(1, '\0') + U32(77) + U16(5);
  // The header gives ident counter 9 and count 2. Then come ident 4, flag 1, the country and 300,
  // and after them ident 9, flag 0, country ident 77 and 5.
  const std::vector<std::string> messages = Lire(t.get(), octets);
  const std::vector<TypeAncienZV> a = Articles();
  // An assertion that stops the test, since the lines below index both articles. It also shows
  // that an unknown country does not drop its article.
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].Ident, 4u);
  EXPECT_EQ(a[0].NumeroPays, numeroPays);
  EXPECT_EQ(a[0].Genre, SecondAncien);
  EXPECT_EQ(a[0].Valeur, 300u);
  EXPECT_EQ(a[0].Nom, u"courant");  // the current class's own step ran
  EXPECT_EQ(a[1].Genre, PremierAncien);
  EXPECT_EQ(a[1].NumeroPays, 0u);  // the current reference rule: missing, with its error
  ASSERT_FALSE(messages.empty());
}

TEST_F(NetXiAncienZV, AFieldByFieldOlderLayoutReadsItsAnsiTextAndItsPositions) {
  auto t = Table<TNetAncienZVAvant7_0_0>();
  TRef<IGestionCleEtrangereALaPosition> positions(Creer<TGestionnaireCleEtrangereALaPosition>());
  // Position 120 is noted by hand for the country, as nothing in this test reads a countries
  // table. 121 stays unknown.
  positions->NotifierCreationArticle(base->XiPays(), numeroPays, 120);
  t->SetGestionCleEtrangereALaPosition(positions);
  // Length 4, then the ANSI bytes of the name, then zeros up to 11 bytes. The literal is split
  // before the last letter because "a" is a hexadecimal digit and would otherwise join the \xE9
  // escape.
  std::string nom = std::string(1, '\4') + "\xC9t\xE9" "a" + std::string(6, '\0');
  const std::string article1 = U32(0) + nom + std::string(1, '\1') + U32(120);
  // An empty name still takes its 11 bytes; a shorter one would shift Actif and the position.
  const std::string article2 = U32(0) + std::string(11, '\0') + std::string(1, '\0') + U32(121);
  const std::vector<std::string> messages = Lire(t.get(), U32(0) + U32(2) + article1 + article2);
  const std::vector<TypeAncienZV> a = Articles();
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].Nom, u"Étéa");
  EXPECT_EQ(a[0].Valeur, 1u);
  EXPECT_EQ(a[0].NumeroPays, numeroPays);
  EXPECT_EQ(a[1].Ident, a[0].Ident + 1);  // fresh idents, in a row
  EXPECT_EQ(a[1].NumeroPays, 0u);
  const std::string attendu = "Article inexistant TXiPays - Position = 121";
  EXPECT_NE(std::find(messages.begin(), messages.end(), attendu), messages.end());
}

TEST_F(NetXiAncienZV, AStoredShortStringLongerThanItsCapacityDropsTheReading) {
  auto t = Table<TNetAncienZVAvant7_0_0>();
  // The length byte says 11 for a capacity of 10, but the article still has its full 20 bytes, so
  // the refusal comes from the length and not from missing data.
  const std::string article = U32(0) + std::string(1, '\x0B') + std::string(10, 'a') + std::string(1, '\1') + U32(0);
  const std::vector<std::string> messages = Lire(t.get(), U32(0) + U32(1) + article);
  EXPECT_TRUE(Articles().empty());
  EXPECT_FALSE(messages.empty());
}

TEST_F(NetXiAncienZV, AnOlderLayoutNeverWrites) {
  auto t = Table<TNetAncienZVAvant8_0_0>();
  TypeAncienZV a{xi.GetIdentValide(), numeroPays, PremierAncien, 1, u""};
  // An article is stored first, so that the table asked to write is not empty.
  xi.CreerCS(a);
  TMemoryStream flux;
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  std::vector<std::string> messages;
  // The expected text may be in the exception or deeper in its result, so both are gathered. If
  // nothing is raised, the list stays empty and no message can match.
  try {
    t->SerialiserTout(f.get(), nullptr);
  } catch (const EResultat& e) {
    messages.push_back(plat::ToUtf8(e.Message()));
    if (e.Resultat())
      for (const auto& d : e.Resultat()->Descendants()) messages.push_back(plat::ToUtf8(d->GetMessage()));
  }
  EXPECT_TRUE(EssaiNetTablesZV::Contient(messages, "de la table ANCIEN n'est pas écrite"));
}

TEST_F(NetXiAncienZV, CopiesOfUsersAndGroupsAreFoundByNameAndMadeOnce) {
  const uint32_t u = NumeroCopieUtilisateurDeNom(base, u"DURAND");
  ASSERT_NE(u, 0u);
  EXPECT_EQ(NumeroCopieUtilisateurDeNom(base, u"DURAND"), u);
  // An empty name gives 0 and makes no copy, as the count of 1 below confirms.
  EXPECT_EQ(NumeroCopieUtilisateurDeNom(base, u""), 0u);
  EXPECT_EQ(base->XiCopieUtilisateur()->NombreArticles(), 1);
  TypeCopieUtilisateur copie{};
  base->XiCopieUtilisateur()->TryGet(u, copie);
  EXPECT_EQ(copie.NoOriginal, 0u);
  EXPECT_EQ(copie.NoCopieGroupe, 0u);

  // An old login unscrambles into the name, which finds the same copy.
  uint8_t login[36] = {5, 5, 5, 5, ' ', 'd', 'u', 'r', 'a', 'n', 'd'};
  // Scrambles the 36 bytes in place; the same bytes serve again below as the data of a user. The
  // plain text has a leading space and small letters, yet must lead to the copy named DURAND.
  AppliquerSuitePseudoAleatoire(login, 36, 4, true);
  EXPECT_EQ(NumeroCopieUtilisateurDeLoginCrypte(base, login, 36), u);

  TypeNetAdministreAnsi groupe{0, {}};
  const std::string nom = "\x05PROFS";
  // Kind 0 is a group, whose data is a short string: length byte 5, then the name, the other bytes
  // staying zero.
  std::memcpy(groupe.Donnees.data(), nom.data(), nom.size());
  TypeAdministre personne{};
  TRef<IErreur> e;
  ConvertirAncienAdministre(base, groupe, personne, e);
  EXPECT_EQ(personne.Genre, TypeGenreAdministre::Grp);
  EXPECT_EQ(personne.NumeroAdministre, NumeroCopieGroupeUtilisateurDeNom(base, u"PROFS"));
  // The conversion made the copy and the lookup by name just above found it again: still one
  // article.
  EXPECT_EQ(base->XiCopieGroupeUtilisateur()->NombreArticles(), 1);
  TypeNetAdministreAnsi utilisateur{1, {}};
  std::memcpy(utilisateur.Donnees.data(), login, 36);
  ConvertirAncienAdministre(base, utilisateur, personne, e);
  EXPECT_EQ(personne.Genre, TypeGenreAdministre::User);
  EXPECT_EQ(personne.NumeroAdministre, u);
  // The same error variable serves all three conversions, so it must be empty here for the error
  // checked below to come from the last one.
  EXPECT_FALSE(e);

  TypeNetAdministreAnsi autre{2, {}};
  ConvertirAncienAdministre(base, autre, personne, e);
  // personne still held the user just converted, so this shows that a refused kind resets it.
  EXPECT_EQ(personne, TypeAdministre{});
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Valeur hors bornes TypeGenreAdministre (2)");
}

// The grid read: 8 places a day (2 an hour), Monday to Friday; the new grid
// as each case says.
TEST(GrilleHoraireLueZV, IntervalsOfPlacesAreConvertedToTheNewGrid) {
  struct Cas {
    const char* Nom;
    uint32_t PlacesParJour, HeuresParJour;
    TypeEnsembleJoursZV Jours;
    uint32_t Debut, Fin;
    bool Resultat;
    uint32_t NouveauDebut, NouvelleFin;
  };
  // Bit 1 is Monday and bit 5 Friday; sansMardi clears bit 2.
  const TypeEnsembleJoursZV lundiAVendredi = 0b00111110, lundiAJeudi = 0b00011110, sansMardi = 0b00111010;
  // Places count from 0 on Monday, 8 to a day in the grid read. Without Tuesday, 9 (Tuesday) moves
  // to the next day worked, Wednesday, which now starts at 8, and 20 (Wednesday's place 4) becomes
  // 8 + 4 = 12. With 16 places a day, an end at 16 would double to 32, Wednesday's first place, so
  // it goes back to 31, Tuesday's last.
  const Cas cas[] = {
      {"same grid", 8, 4, lundiAVendredi, 10, 13, true, 10, 13},
      {"4 an hour: places double", 16, 4, lundiAVendredi, 10, 13, true, 20, 26},
      {"end on the first place of its day goes to the day before", 16, 4, lundiAVendredi, 5, 16, true, 10, 31},
      {"a day no longer worked at the end", 8, 4, lundiAJeudi, 26, 36, true, 26, 31},
      {"a day no longer worked at the start", 8, 4, sansMardi, 9, 20, true, 8, 12},
      {"nothing left", 8, 4, sansMardi, 9, 12, false, 9, 12},
  };
  AffecterPlacesParJourGrilleLue(8);
  AffecterPlacesParHeureGrilleLue(2);
  JoursOuvresGrilleLue().SetValeur(lundiAVendredi);
  for (const Cas& c : cas) {
    TParametresTemps p;
    p.SetPlacesParJour(c.PlacesParJour);
    p.SetHeuresParJour(c.HeuresParJour);
    p.JoursOuvres().SetValeur(c.Jours);
    // The conversion changes both bounds in place, so it works on copies of the case's values.
    uint32_t debut = c.Debut, fin = c.Fin;
    EXPECT_EQ(ConvertirIntervallePlacesGrilleLue(debut, fin, p), c.Resultat) << c.Nom;
    if (c.Resultat) {
      EXPECT_EQ(debut, c.NouveauDebut) << c.Nom;
      EXPECT_EQ(fin, c.NouvelleFin) << c.Nom;
    }
  }
  // A grid read without places per day or per hour converts nothing.
  TParametresTemps p;
  uint32_t debut = 1, fin = 2;
  AffecterPlacesParJourGrilleLue(0);
  EXPECT_FALSE(ConvertirIntervallePlacesGrilleLue(debut, fin, p));
  // Places per day are put back to 8, so that the zero per hour is the only reason for the second
  // refusal.
  AffecterPlacesParJourGrilleLue(8);
  AffecterPlacesParHeureGrilleLue(0);
  EXPECT_FALSE(ConvertirIntervallePlacesGrilleLue(debut, fin, p));
}

}  // namespace
