/*
 * Checks how a versioned table turns its articles into bytes and back, over an in-memory base
 * holding one country. Small record types stand in for real tables: one of fixed layout, two put
 * field by field. The fixture builds base, version and records for each test; tests then write a
 * whole table, read hand-built bytes, or pass single orders, and compare bytes, values and error
 * messages. A whole table is an ident counter, an article count, then for each article a four-byte
 * mark and its body. A table object points at the fixture's objects, so it must be destroyed
 * before they are released.
 */
#include "nettables/NetXiZV.h"

#include <gtest/gtest.h>

#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "model/types/TexteEnumere.h"
#include "nettables/testing/EssaiNetTablesZV.h"

// A member of the family: a record with a reference to the countries and an
// enumeration, and its stored record of 16 bytes (3 of padding).
ZV_ENUMERE_ZV(GenreEssaiZV, PremierEssai, SecondEssai)
struct TypeEssaiZV {
  uint32_t Ident;
  // The country's number in the running base, not its ident; the stored record holds the ident,
  // and reading and writing convert between the two.
  uint32_t NumeroPays;
  TypeGenreEssaiZV Genre;
  uint32_t Valeur;
  // Has no counterpart in TypeNetEssaiZV, so it is lost on writing and keeps its initial value on
  // reading.
  bool Local;
};
ZV_ENREGISTREMENT(TypeEssaiZV, (Ident, EstIdent()), (NumeroPays), (Genre), (Valeur), (Local))
struct TypeNetEssaiZV {
  uint32_t Ident;
  uint32_t IdentPays;
  TypeGenreEssaiZV Genre;
  uint32_t Valeur;
};
// Each pair gives a field and its byte offset. Genre takes one byte at 8, so bytes 9 to 11 are the
// padding before Valeur at 12. The reference ties IdentPays to NumeroPays through TXiPays: an
// ident with no country there gives NumeroPays 0 and an error message.
ZV_ENREGISTREMENT_FIXE(TypeNetEssaiZV, 16, (Ident, 0), (IdentPays, 4, ReferenceStricte(u"TXiPays", "NumeroPays")),
                       (Genre, 8), (Valeur, 12))
ZV_TYPEINFO(TypeEssaiZV);
ZV_TYPEINFO(TypeNetEssaiZV);

// A member written field by field: a text, a Boolean and an enumeration.
struct TypeTexteEssaiZV {
  uint32_t Ident;
  Chaine Nom;
  bool Actif;
  TypeGenreEssaiZV Genre;
};
// With no offsets declared, fields follow each other without padding, so an article's length
// depends on its text.
ZV_ENREGISTREMENT(TypeTexteEssaiZV, (Ident, EstIdent()), (Nom), (Actif), (Genre))
using TypeNetTexteEssaiZV = TypeTexteEssaiZV;
ZV_TYPEINFO(TypeTexteEssaiZV);

// A member whose stored text is a compact text, as the record's.
struct TypeCompactEssaiZV {
  uint32_t Ident;
  ChaineCompacte Nom;
  bool Actif;
};
ZV_ENREGISTREMENT(TypeCompactEssaiZV, (Ident, EstIdent()), (Nom), (Actif))
ZV_TYPEINFO(TypeCompactEssaiZV);

namespace {

class TXiEssaiZV : public TXiClientServeur<TypeEssaiZV> {};

class TNetEssaiZV : public TNetXiZVType<TypeEssaiZV, TypeNetEssaiZV> {
 public:
  using TNetXiZVType::TNetXiZVType;
};

// The versions a base answers its data.
class TInfosVersions : public EssaiNetTablesZV::TVersionsNetBaseEssai {
 public:
  // This version holds for tests that build a table without setting Version, and it is recent
  // enough for check values to be expected on reading.
  TInfosVersions() : TVersionsNetBaseEssai(CreerVersion(u"ZENTAVIO", 8, 0, 6, 7)) {}
};

// Copies the four bytes in the machine's own order: on a little-endian one, 42 gives 2A 00 00 00.
std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
// Builds the 16 bytes by hand rather than from TypeNetEssaiZV, so that a change in the declared
// offsets shows up as a difference. AGenre may be given ordinals the enumeration lacks, as the
// fault tests need.
std::string Article(uint32_t AIdent, uint32_t AIdentPays, uint8_t AGenre, uint32_t AValeur) {
  return U32(AIdent) + U32(AIdentPays) + std::string(1, static_cast<char>(AGenre)) + std::string(3, '\0') +
         U32(AValeur);
}
// The first mark comes before an article's body; the second stands in place of an article that was
// not written, and no body follows it.
const std::string KArTi = "ArTi", KAnEc = "AnEc";

class NetXiZV : public ::testing::Test {
 protected:
  // The country must exist before any article refers to it. Both of its keys are kept: records are
  // built with numeroPays, expected bytes with identPays.
  void SetUp() override {
    TypePays p{base->XiPays()->GetIdentValide(), u"FR", u"France", u"française"};
    numeroPays = base->XiPays()->CreerCS(p);
    identPays = base->XiPays()->NumeroEnIdent(numeroPays);
  }
  void TearDown() override {
    Liberer(base);
    Liberer(infos);
    TXiEssaiZV* table = &xi;
    Liberer(table);
  }
  // A table over the base at AVersion (owned by the caller).
  TPossede<TNetEssaiZV> Table(const TypeVersion& AVersion) {
    // infos is shared by the tables built over it, so the version is set before the table is
    // created, and a test that compares two versions finishes with one table before asking for the
    // next.
    infos->Version = AVersion;
    return TPossede<TNetEssaiZV>(Creer<TNetEssaiZV>(infos, u"ESSAI", &xi, base));
  }
  std::string Ecrire(TNetEssaiZV* ATable) {
    TMemoryStream flux;
    // Declared after the stream it points to, so it is destroyed first.
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    ATable->SerialiserTout(f.get(), nullptr);
    return flux.Octets();
  }
  // Reads AOctets; the messages of the errors, in order.
  std::vector<std::string> Lire(TNetEssaiZV* ATable, const std::string& AOctets) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    // Writing leaves the position at the end; without this the formatter would find nothing to
    // read.
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    std::vector<std::string> messages;
    // Article faults come out as one EResultat whose result carries the separate messages.
    // Articles accepted before it is thrown remain in xi, which lets tests check both. An empty
    // vector means no EResultat was thrown; another kind of exception escapes and fails the test.
    try {
      ATable->DeserialiserTout(f.get(), nullptr);
    } catch (const EResultat& e) {
      messages.push_back(plat::ToUtf8(e.Message()));
      if (e.Resultat()) {
        messages.push_back(plat::ToUtf8(e.Resultat()->GetMessage()));
        for (const auto& d : e.Resultat()->Descendants()) messages.push_back(plat::ToUtf8(d->GetMessage()));
      }
    }
    return messages;
  }
  std::vector<uint32_t> Valeurs() {
    std::vector<uint32_t> v;
    for (uint32_t n : xi.NumerosArticles()) {
      // Zeroed for each article because the result of TryGet is ignored: a failed read would add
      // 0, not the previous article's value.
      TypeEssaiZV a{};
      xi.TryGet(n, a);
      v.push_back(a.Valeur);
    }
    return v;
  }
  // Compares whole messages, so a text that is merely part of a longer message does not match.
  static bool Contient(const std::vector<std::string>& AMessages, const std::string& ATexte) {
    for (const std::string& m : AMessages)
      if (m == ATexte) return true;
    return false;
  }

  TBaseXiZV* base = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TInfosVersions* infos = Creer<TInfosVersions>();
  TXiEssaiZV& xi = *Creer<TXiEssaiZV>();
  uint32_t numeroPays = 0, identPays = 0;
};

// Each row gives the version before which its layout applies, in ascending order; the answer is
// the index of the first row that fits, or -1 for the current layout.
TEST(VersionsNetXiZV, TheThresholdsOfTheTableChooseTheLayout) {
  const TypeDispositionNetXi deux[] = {{6, 0, 99, u"TNetEssaiAvant7_0_0"}, {7, 0, 99, u"TNetEssaiAvant8_0_0"}};
  const TypeDispositionNetXi une[] = {{6, 0, 99, u"TNetEssaiAvant7_0_0"}};
  struct TCas {
    TypeVersion version;
    std::span<const TypeDispositionNetXi> table;
    int attendu;
  };
  const TCas cas[] = {
      {CreerVersion(u"ZV", 6, 0, 98, 0), deux, 0},   {CreerVersion(u"ZV", 6, 0, 99, 0), deux, 1},
      {CreerVersion(u"ZV", 7, 0, 0, 0), deux, 1},    {CreerVersion(u"ZV", 7, 0, 99, 0), deux, -1},
      {CreerVersion(u"ZV", 6, 0, 99, 5), une, -1},   {CreerVersion(u"ZV", 6, 0, 98, 9), une, 0},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(ChoisirDisposition(c.version, c.table), c.attendu)
        << c.version.NoVersion << "." << c.version.NoRelease << "." << c.version.NoSousRelease;
}

TEST_F(NetXiZV, TheWriterPutsTheCheckValueBeforeEachArticleInItsDeclaredLayout) {
  // Whatever the version of the base, the program writes the check value.
  for (const TypeVersion& v : {CreerVersion(u"ZV", 8, 0, 1, 0), CreerVersion(u"ZV", 8, 0, 6, 7)}) {
    xi.Vider();
    TPossede<TNetEssaiZV> t = Table(v);
    // Ident 0 leaves CreerCS to assign one. Local is true here, yet nothing in the expected bytes
    // reflects it.
    TypeEssaiZV a{0, numeroPays, SecondEssai, 42, true};
    xi.CreerCS(a);
    const std::string octets = Ecrire(t.get());
    // Taken from the table rather than assumed, since the second pass follows a Vider and the
    // expectation should not depend on what that does to the counter.
    const uint32_t ident = xi.CompteurIdent();
    EXPECT_EQ(octets, U32(ident) + U32(1) + KArTi + Article(ident, identPays, 1, 42));
  }
}

// The same two articles take 40 bytes for 8.0.1 (8 of header, 2 x 16) and 48 for 8.0.2, with a
// mark before each. Reading with the wrong rule would shift every field by four bytes.
TEST_F(NetXiZV, TheCheckValueIsReadFrom802On) {
  TPossede<TNetEssaiZV> avant = Table(CreerVersion(u"ZV", 8, 0, 1, 0));
  EXPECT_TRUE(Lire(avant.get(), U32(2) + U32(2) + Article(1, identPays, 0, 5) + Article(2, identPays, 1, 6)).empty());
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{5, 6}));
  // The second read brings idents 1 and 2 again, so the first articles have to go.
  xi.Vider();
  TPossede<TNetEssaiZV> apres = Table(CreerVersion(u"ZV", 8, 0, 2, 0));
  EXPECT_TRUE(Lire(apres.get(), U32(2) + U32(2) + KArTi + Article(1, identPays, 0, 5) + KArTi +
                                    Article(2, identPays, 1, 6))
                  .empty());
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{5, 6}));
  TypeEssaiZV a{};
  // TryGet takes a number, while the bytes gave an ident, hence the conversion.
  ASSERT_TRUE(xi.TryGet(xi.IdentEnNumero(1), a));
  EXPECT_EQ(a.NumeroPays, numeroPays);
  EXPECT_FALSE(a.Local);  // a field the stored record does not hold keeps its initial value
}

TEST_F(NetXiZV, AnArticleNotWrittenIsReportedAndTheNextOneRead) {
  TPossede<TNetEssaiZV> t = Table(CreerVersion(u"ZV", 8, 0, 6, 7));
  // The header counts two articles; the one not written uses up one of them with its four-byte
  // mark alone, and reading goes on at the next mark.
  const std::vector<std::string> m = Lire(t.get(), U32(2) + U32(2) + KAnEc + KArTi + Article(2, identPays, 0, 6));
  EXPECT_TRUE(Contient(m, "ESSAI - Article non écrit"));
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{6}));
}

// After an unknown mark the place of the next article can't be relied on, so the sound article 2
// that follows is not read either.
TEST_F(NetXiZV, AnotherCheckValueStopsTheTable) {
  TPossede<TNetEssaiZV> t = Table(CreerVersion(u"ZV", 8, 0, 6, 7));
  const std::vector<std::string> m =
      Lire(t.get(), U32(2) + U32(2) + std::string("XXXX") + Article(1, identPays, 0, 5) + KArTi +
                        Article(2, identPays, 0, 6));
  EXPECT_TRUE(Contient(m, "ESSAI - Canary article non vérifié (décalage ?)"));
  EXPECT_TRUE(Valeurs().empty());
}

// A fixed layout keeps the stream aligned after a bad article, as its 16 bytes are consumed
// anyway. Of the four, idents 0 and 2 are dropped (7 is outside ordinals 0 and 1), and 3 and 4
// remain.
TEST_F(NetXiZV, EachArticleFaultDropsOnlyThatArticle) {
  TPossede<TNetEssaiZV> t = Table(CreerVersion(u"ZV", 8, 0, 6, 7));
  // Ident 0; an ordinal out of its enumeration; an unknown country (the
  // article is kept with no country); a sound article.
  const std::vector<std::string> m =
      Lire(t.get(), U32(5) + U32(4) + KArTi + Article(0, identPays, 0, 1) + KArTi + Article(2, identPays, 7, 2) +
                        KArTi + Article(3, 999, 0, 3) + KArTi + Article(4, identPays, 1, 4));
  EXPECT_TRUE(Contient(m, "LireArticle ESSAI : Ident = 0"));
  EXPECT_TRUE(Contient(m, "LireArticle ESSAI : Erreur de convertion"));
  EXPECT_TRUE(Contient(m, "Article inexistant TXiPays - IDENT = 999"));
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{3, 4}));
  TypeEssaiZV a{};
  ASSERT_TRUE(xi.TryGet(xi.IdentEnNumero(3), a));
  EXPECT_EQ(a.NumeroPays, 0u);
}

// An order carries the bare 16 bytes, with no header or mark. A refusal comes back through e
// instead of an exception, and the table keeps what it held before.
TEST_F(NetXiZV, AnOrdinalOutOfRangeInAReceivedOrderIsRefused) {
  TPossede<TNetEssaiZV> t = Table(CreerVersion(u"ZV", 8, 0, 6, 7));
  const std::string bon = Article(1, identPays, 1, 8), mauvais = Article(2, identPays, 9, 9);
  TRef<IErreur> e;
  t->TraiterCommandeArticle(C, 1, std::vector<uint8_t>(bon.begin(), bon.end()), e);
  EXPECT_FALSE(e);
  t->TraiterCommandeArticle(C, 2, std::vector<uint8_t>(mauvais.begin(), mauvais.end()), e);
  EXPECT_TRUE(e);
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{8}));
}

// Records the command each conversion is given.
class TNetEssaiCommandesZV : public TNetEssaiZV {
 public:
  using TNetEssaiZV::TNetEssaiZV;
  void DeserialiserArticle(const TypeNetEssaiZV& ANet, TypeEssaiZV& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override {
    // Recorded before the base class converts, so an article it refuses is listed too.
    Commandes.push_back(ACommande);
    TNetEssaiZV::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  }
  std::vector<T_NetCommande> Commandes;
};

TEST_F(NetXiZV, TheConversionIsGivenTheCommandOfTheOrderAndAnArticleReadIsACreation) {
  // Created directly because Table builds the plain type; the version is the one infos starts
  // with.
  TPossede<TNetEssaiCommandesZV> t(Creer<TNetEssaiCommandesZV>(infos, u"ESSAI", &xi, base));
  const std::string cree = Article(1, identPays, 1, 8), modifie = Article(1, identPays, 1, 9);
  TRef<IErreur> e;
  t->TraiterCommandeArticle(C, 1, std::vector<uint8_t>(cree.begin(), cree.end()), e);
  t->TraiterCommandeArticle(M, 1, std::vector<uint8_t>(modifie.begin(), modifie.end()), e);
  EXPECT_FALSE(e);
  EXPECT_EQ(Valeurs(), std::vector<uint32_t>{9});
  xi.Vider();
  EXPECT_TRUE(Lire(t.get(), U32(2) + U32(1) + KArTi + Article(2, identPays, 0, 5)).empty());
  // Two orders, then the whole read, which passes no command of its own and still reaches the
  // conversion as C.
  EXPECT_EQ(t->Commandes, (std::vector<T_NetCommande>{C, M, C}));
}

class TXiTexteEssaiZV : public TXiClientServeur<TypeTexteEssaiZV> {};
class TNetTexteEssaiZV : public TNetXiZVType<TypeTexteEssaiZV, TypeNetTexteEssaiZV> {
 public:
  using TNetXiZVType::TNetXiZVType;
};

TEST_F(NetXiZV, AFieldByFieldArticlePutsEachValueByItsType) {
  // The inner block ends the table's life before x, which it points to, is released.
  TXiTexteEssaiZV& x = *Creer<TXiTexteEssaiZV>();
  {
    infos->Version = CreerVersion(u"ZV", 8, 0, 6, 7);
    TPossede<TNetTexteEssaiZV> t(Creer<TNetTexteEssaiZV>(infos, u"TEXTE", &x, base));
    TypeTexteEssaiZV a{0, u"Été", true, SecondEssai};
    x.CreerCS(a);
    TMemoryStream flux;
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    t->SerialiserTout(f.get(), nullptr);
    // Five bytes for three characters, as É and é take two each. The length put before the text
    // counts bytes, so the article is 4 + 4 + 5 + 1 + 4 = 18 bytes.
    const std::string nom = plat::ToUtf8(u"Été");
    // The Boolean in one byte, the enumeration as a Cardinal.
    EXPECT_EQ(flux.Octets(), U32(1) + U32(1) + KArTi + U32(1) + U32(static_cast<uint32_t>(nom.size())) + nom +
                                 std::string(1, '\1') + U32(1));
  }
  TXiTexteEssaiZV* table = &x;
  Liberer(table);
}


TEST_F(NetXiZV, OrdersOfAFieldByFieldTableEachCarryTheirOwnArticle) {
  // The server's table and the client's, each over its own records.
  TXiTexteEssaiZV& serveur = *Creer<TXiTexteEssaiZV>();
  TXiTexteEssaiZV& client = *Creer<TXiTexteEssaiZV>();
  {
    TPossede<TNetTexteEssaiZV> ts(Creer<TNetTexteEssaiZV>(infos, u"TEXTE", &serveur, base));
    TPossede<TNetTexteEssaiZV> tc(Creer<TNetTexteEssaiZV>(infos, u"TEXTE", &client, base));
    // Both sides receive the same two articles, so that 1 and 2 designate the same ones on the
    // server and the client, as number and as ident alike.
    for (const char16_t* nom : {u"Avant 1", u"Avant 2"}) {
      TypeTexteEssaiZV a{client.GetIdentValide(), nom, false, PremierEssai};
      client.CreerArticle(a);
      TypeTexteEssaiZV b{serveur.GetIdentValide(), nom, false, PremierEssai};
      serveur.CreerArticle(b);
    }
    // Two changes on the server, sent one after the other and both read
    // before either is carried out.
    TypeTexteEssaiZV un{1, u"Réunion", true, SecondEssai}, deux{2, u"Étude", false, PremierEssai};
    serveur.ModifierArticle(1, un);
    serveur.ModifierArticle(2, deux);
    TMemoryStream flux;
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    const size_t taille = static_cast<size_t>(ts->TailleNetArticle());
    for (uint32_t n : {1u, 2u}) {
      // The record placed in these bytes contains a text object. A vector frees its memory without
      // destroying such an object, so each filled buffer goes to FinaliserNetArticle after its
      // last use.
      std::vector<uint8_t> envoi(taille, 0);
      uint32_t ident = 0;
      ts->SerialisationXiArticle(n, ident, envoi);
      ts->EcrireNetArticle_(f.get(), envoi);
      ts->FinaliserNetArticle(envoi);
    }
    flux.SetPosition(0);
    // One buffer per order: the second read must leave the first order's text untouched, since
    // neither has been applied yet.
    std::vector<uint8_t> r1(taille, 0), r2(taille, 0);
    tc->LireNetArticle_(f.get(), r1);
    tc->LireNetArticle_(f.get(), r2);
    for (auto& [ident, r] : {std::pair<uint32_t, std::vector<uint8_t>*>{1, &r1}, {2, &r2}}) {
      TRef<IErreur> e;
      // By now both orders have been read. If they shared the storage of their text, article 1
      // would receive "Étude" instead of "Réunion".
      tc->TraiterCommandeArticle(M, ident, *r, e);
      EXPECT_FALSE(e) << (e ? plat::ToUtf8(e->GetMessage()) : "");
      tc->FinaliserNetArticle(*r);
    }
    TypeTexteEssaiZV lu;
    client.Get(1, lu);
    EXPECT_EQ(lu.Nom, u"Réunion");
    EXPECT_TRUE(lu.Actif);
    EXPECT_EQ(lu.Genre, SecondEssai);
    client.Get(2, lu);
    EXPECT_EQ(lu.Nom, u"Étude");
    EXPECT_FALSE(lu.Actif);
  }
  for (TXiTexteEssaiZV* t : {&serveur, &client}) Liberer(t);
}

class TXiCompactEssaiZV : public TXiClientServeur<TypeCompactEssaiZV> {};
class TNetCompactEssaiZV : public TNetXiZVType<TypeCompactEssaiZV, TypeCompactEssaiZV> {
 public:
  using TNetXiZVType::TNetXiZVType;
};
// A memory stream of another class: the formatter reads it through the
// stream's calls, not where its bytes lie.
class TFluxMemoireDerive : public TMemoryStream {};

TEST_F(NetXiZV, AStoredCompactTextReadsAsTheTextItsBytesDecodeTo) {
  // The last text holds three kinds of bad sequence: C3 not followed by a continuation byte, FF,
  // which UTF-8 does not use, and ED A0 80, which encodes a surrogate.
  const std::string long_ = "Une salle de cours assez longue", accents = plat::ToUtf8(u"Amphithéâtre Hélène"),
                    malForme = std::string("Salle \xC3(\xFF ") + "\xED\xA0\x80 fin";
  for (const std::string& octets : {std::string(), std::string("Court"), long_, accents, malForme}) {
    // The plain stream lets the formatter read the bytes where they lie; the derived one forces it
    // through the stream's calls. Both must give the same text.
    for (const bool enPlace : {true, false}) {
      TXiCompactEssaiZV& x = *Creer<TXiCompactEssaiZV>();
      {
        infos->Version = CreerVersion(u"ZV", 8, 0, 6, 7);
        TPossede<TNetCompactEssaiZV> t(Creer<TNetCompactEssaiZV>(infos, u"COMPACT", &x, base));
        // For "Court" this makes 26 bytes: 8 of header, 4 of mark, 4 of ident, 4 of length, 5 of
        // text and 1 for the Boolean.
        const std::string donnee = U32(7) + U32(1) + KArTi + U32(7) + U32(static_cast<uint32_t>(octets.size())) +
                                   octets + std::string(1, '\1');
        TMemoryStream memoire;
        TFluxMemoireDerive derive;
        TMemoryStream& flux = enPlace ? memoire : derive;
        flux.WriteBuffer(donnee.data(), static_cast<int64_t>(donnee.size()));
        flux.SetPosition(0);
        TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
        t->DeserialiserTout(f.get(), nullptr);
        // Has to stop the test when it fails, as front() below is undefined on an empty list.
        ASSERT_EQ(x.NumerosArticles().size(), 1u) << octets << " " << enPlace;
        TypeCompactEssaiZV lu;
        x.Get(x.NumerosArticles().front(), lu);
        // The text FromUtf8 gives (U+FFFD for each bad sequence), whichever
        // way the bytes were read.
        EXPECT_EQ(lu.Nom.EnChaine(), plat::FromUtf8(octets)) << octets << " " << enPlace;
        EXPECT_TRUE(lu.Actif);
        // Reading in place must move the stream on exactly as the calls do, neither short of the
        // end nor past it.
        EXPECT_EQ(flux.GetPosition(), static_cast<int64_t>(donnee.size()));
        // Written back, the same bytes when they were well-formed.
        if (octets != malForme) {
          TMemoryStream sortie;
          TPossede<TBinaryFormatter> g(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &sortie, false));
          t->SerialiserTout(g.get(), nullptr);
          // The bad text is left out because its replacement differs in bytes: a lone C3 becomes
          // U+FFFD, written EF BF BD.
          EXPECT_EQ(sortie.Octets(), donnee) << octets;
        }
      }
      TXiCompactEssaiZV* table = &x;
      Liberer(table);
    }
  }
}

}  // namespace
