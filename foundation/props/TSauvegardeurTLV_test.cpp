/*
 * Pins the exact bytes of the tag-length-value form and the outcome of reading unusual or damaged
 * blocks. Files are mostly spelled in hexadecimal: Hex turns written bytes into that spelling, and
 * Octets turns the spelling into bytes to read. The helpers `Ecrire` and `Lire` open a new memory
 * stream for each call, while the position and update tests handle their stream themselves.
 * MessageDeLecture turns the outcome of a read into one string, which lets the corruption cases
 * sit in a table.
 */
#include "foundation/props/TSauvegardeurTLV.h"

#include <gtest/gtest.h>


#include "foundation/serial/Streams.h"
#include <string>
#include <vector>

#include "foundation/props/testing/ArbreTest.h"
#include "foundation/testing/Octets.h"

namespace {

using TValeur = TProprietes::TypeValeurProp;
using Arbre = TArbreTest;



// The trailing space is needed: further bytes are appended to this text, and the result is
// compared with the spaced output of Hex.
const std::string KEntete = "54 4C 56 74 6C 76 ";

// A memory stream freed at the end of the test.
struct TFlux {
  TMemoryStream* S = Creer<TMemoryStream>();
  TFlux() = default;
  explicit TFlux(const std::string& AOctets) {
    S->WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    // Writing leaves the position after the last byte, where a read would find nothing.
    S->SetPosition(0);
  }
  // Two copies would free the same stream twice.
  TFlux(const TFlux&) = delete;
  TFlux& operator=(const TFlux&) = delete;
  ~TFlux() { Liberer(S); }
};

std::string Ecrire(TProprietes* p) {
  TFlux flux;
  TSauvegardeurTLV::EcrireTLV(p, flux.S);
  // Returned by value, so the bytes outlive the stream that is freed on leaving.
  return flux.S->Octets();
}

int32_t Lire(TProprietes* p, const std::string& octets) {
  TFlux flux(octets);
  return TSauvegardeurTLV::LireTLV(p, flux.S);
}

// Catches the two error types the cases expect; another exception, such as the EListError of a
// duplicate name, escapes and fails the test. The prefix tells a stream error from an error of the
// form, and "<rien>" means that the read succeeded.
Chaine MessageDeLecture(const std::string& octets) {
  Arbre a;
  try {
    Lire(a.P, octets);
  } catch (const EExceptionSauvegardeurTLV& e) {
    return e.Message();
  } catch (const EReadError& e) {
    return u"EReadError: " + e.Message();
  }
  return u"<rien>";
}

}  // namespace

TEST(TSauvegardeurTLV, ArbreVide) {
  Arbre a;
  EXPECT_EQ(Hex(Ecrire(a.P)), "54 4C 56 74 6C 76 00 00 00 00");
  // Starts with an entry, so the read also shows that the target is emptied when the block holds
  // nothing.
  Arbre b{{u"x", 1}};
  EXPECT_EQ(Lire(b.P, Ecrire(a.P)), 0);
  EXPECT_EQ(b->NbProprietes(), 0);
}

TEST(TSauvegardeurTLV, UnEntier) {
  Arbre a{{u"a", 7}};
  std::string octets = Ecrire(a.P);
  // 6 header + 4 count + 4 name length + 1 name + 1 tag + 4 size + 4 value = 24.
  EXPECT_EQ(octets.size(), 24u);
  EXPECT_EQ(Hex(octets), KEntete + "01 00 00 00 01 00 00 00 61 00 04 00 00 00 07 00 00 00");
}

TEST(TSauvegardeurTLV, ChaqueGenre) {
  Arbre a;
  // Only the first and last bytes are set, and to different values, so a set that came back
  // shifted, reversed or cut would show.
  const uint8_t set[32] = {0x81, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                           0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80};
  const uint8_t blob[3] = {1, 2, 3};
  // Above the signed 32-bit range: handled as an Integer, it would come back as -2.
  a->Ajouter(u"c", TValeur::ImplicitDepuisCardinal(0xFFFFFFFEu));
  a->Ajouter(u"d", TValeur::ImplicitDepuisDateTime(TDateTime(40432.5)));
  a->Ajouter(u"e", TValeur::ImplicitDepuisExtended(-1.5L));
  a->Ajouter(u"g", TValeur::ImplicitDepuisInt64(-2));
  a->Ajouter(u"i", TValeur::ImplicitDepuisInteger(-7));
  a->Ajouter(u"o", TValeur::ImplicitDepuisBoolean(true));
  // Three characters but five UTF-8 bytes, hence the size 05 in the expected text.
  a->Ajouter(u"s", TValeur::ImplicitDepuisChaine(u"été"));
  a->Ajouter(u"v", TValeur::ImplicitDepuisChaine(u""));
  a->AjouterSet(u"t", set, 32);
  a->AjouterBlob(u"b", blob, 3);
  // A null buffer of size 0 must come back as an empty blob that is present, not as a missing
  // entry.
  a->AjouterBlob(u"bv", nullptr, 0);
  // One dotted name makes two nested sub-trees, p and q, so the whole file holds three headers.
  a->Ajouter(u"p.q.r", TValeur::ImplicitDepuisInteger(9));

  std::string octets = Ecrire(a.P);
  // Names sorted without regard to case: b, bv, c, d, e, g, i, o, p, s, t, v.
  std::string attendu = KEntete + "0C 00 00 00 "
      "01 00 00 00 62 08 03 00 00 00 01 02 03 "
      "02 00 00 00 62 76 08 00 00 00 00 "
      "01 00 00 00 63 01 04 00 00 00 FE FF FF FF "
      "01 00 00 00 64 09 08 00 00 00 00 00 00 00 10 BE E3 40 "
      "01 00 00 00 65 03 0A 00 00 00 00 00 00 00 00 00 00 C0 FF BF "
      "01 00 00 00 67 02 08 00 00 00 FE FF FF FF FF FF FF FF "
      "01 00 00 00 69 00 04 00 00 00 F9 FF FF FF "
      "01 00 00 00 6F 05 01 00 00 00 01 "
      // The sub-tree's nested block follows its tag directly.
      "01 00 00 00 70 06 " + KEntete + "01 00 00 00 01 00 00 00 71 06 " + KEntete +
      "01 00 00 00 01 00 00 00 72 00 04 00 00 00 09 00 00 00 "
      "01 00 00 00 73 04 05 00 00 00 C3 A9 74 C3 A9 "
      "01 00 00 00 74 07 20 00 00 00 81 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 "
      "01 00 00 00 76 04 00 00 00 00";
  EXPECT_EQ(Hex(octets), attendu);

  Arbre b;
  EXPECT_EQ(Lire(b.P, octets), 0);
  EXPECT_EQ(b->Get(u"c", 0u), 0xFFFFFFFEu);
  EXPECT_EQ(b->Get(u"d", TDateTime()).Value, 40432.5);
  EXPECT_EQ(b->Get(u"e", 0.0L), -1.5L);
  EXPECT_EQ(b->Get(u"g", int64_t{0}), -2);
  EXPECT_EQ(b->Get(u"i", 0), -7);
  EXPECT_TRUE(b->Get(u"o", false));
  EXPECT_EQ(b->Get(u"s", u""), u"été");
  EXPECT_EQ(b->GetAvecException(u"v").TypeProp, TProprietes::tvString);
  // A missing entry would give the default "x"; the empty answer shows that the empty string was
  // stored.
  EXPECT_EQ(b->Get(u"v", u"x"), u"");
  uint8_t relu[32] = {};
  ASSERT_TRUE(b->GetSet(u"t", relu, 32));
  EXPECT_EQ(std::vector<uint8_t>(relu, relu + 32), std::vector<uint8_t>(set, set + 32));
  EXPECT_EQ(b->GetBlob(u"b"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(b->GetAvecException(u"bv").TypeProp, TProprietes::tvBlob);
  EXPECT_TRUE(b->GetBlob(u"bv").empty());
  EXPECT_EQ(b->Get(u"p.q.r", 0), 9);
  // Written again, the tree gives the same bytes.
  EXPECT_EQ(Ecrire(b.P), octets);
}

TEST(TSauvegardeurTLV, EntreesIgnorees) {
  // i stored with size 8 is dropped silently; tag 12 with 3 bytes is
  // skipped and counted; the entries after them still read.
  std::string octets = Octets(KEntete + "04 00 00 00 "
                                        "01 00 00 00 69 00 08 00 00 00 07 00 00 00 00 00 00 00 "
                                        "01 00 00 00 78 0C 03 00 00 00 AA BB CC "
                                        "01 00 00 00 62 05 02 00 00 00 01 01 "
                                        "01 00 00 00 6A 00 04 00 00 00 05 00 00 00");
  Arbre a;
  EXPECT_EQ(Lire(a.P, octets), 1);
  // Of four entries only j is kept. i and b have a size that is wrong for their kind, and x has an
  // unknown tag; x alone accounts for the 1 answered above.
  EXPECT_EQ(a->NbProprietes(), 1);
  EXPECT_EQ(a->Get(u"j", 0), 5);
  EXPECT_FALSE(a->ProprieteExiste(u"i"));
  EXPECT_FALSE(a->ProprieteExiste(u"x"));
  EXPECT_FALSE(a->ProprieteExiste(u"b"));

  // Skipped entries of nested blocks are counted too; any non-zero byte is true.
  std::string imbrique = Octets(KEntete + "02 00 00 00 01 00 00 00 70 06 " + KEntete +
                                "01 00 00 00 01 00 00 00 78 FF 00 00 00 00 "
                                "01 00 00 00 71 05 01 00 00 00 02");
  Arbre b;
  EXPECT_EQ(Lire(b.P, imbrique), 1);
  EXPECT_TRUE(b->Get(u"q", false));
  // p loses its only entry but stays in the tree as an empty sub-tree.
  EXPECT_EQ(b->Get(u"p", static_cast<TProprietes*>(nullptr))->NbProprietes(), 0);
}

TEST(TSauvegardeurTLV, NomsAvecPointsEtDoublons) {
  Arbre a;
  // The file holds one flat entry whose name contains a dot (2E) and no sub-tree tag, yet the
  // value is found by its path.
  EXPECT_EQ(Lire(a.P, Octets(KEntete + "01 00 00 00 03 00 00 00 61 2E 62 00 04 00 00 00 02 00 00 00")), 0);
  EXPECT_EQ(a->Get(u"a.b", 0), 2);
  // 61 is "a" and 41 is "A": names that differ only by case are duplicates, and the second one
  // raises.
  const std::string doublon = KEntete + "02 00 00 00 01 00 00 00 61 00 04 00 00 00 02 00 00 00 "
                                        "01 00 00 00 41 00 04 00 00 00 03 00 00 00";
  Arbre b;
  EXPECT_THROW(Lire(b.P, Octets(doublon)), EListError);
  // What was read before the failure stays.
  EXPECT_EQ(b->Get(u"a", 0), 2);
}

TEST(TSauvegardeurTLV, Corruptions) {
  // One damaged file and the exact text it must give. A header cut short, as in "TLV", is a read
  // error and not a header error, because six bytes are demanded before any is compared. FF FF FF
  // 7F is 2147483647: it passes the sign check, so only the comparison with the bytes left in the
  // stream stops it.
  struct Cas {
    std::string octets;
    const char16_t* message;
  } cas[] = {
      {"ABCDEF", u"Header \"TLVtlv\" non respecté, trouvé $414243444546"},
      {Octets(KEntete + "FF FF FF FF"), u"Corruption : header indique -1 propriétés"},
      {Octets(KEntete + "01 00 00 00 00 00 00 00"), u"Corruption : nom de propriété vide"},
      {Octets(KEntete + "01 00 00 00 01 00 00 00 61 04 FF FF FF FF"), u"Corruption : taille de propriété vide"},
      {"TLV", u"EReadError: Erreur de lecture du flux"},
      {Octets(KEntete + "01 00 00 00 01 00 00 00 61 00 04 00 00"), u"EReadError: Erreur de lecture du flux"},
      // Sizes beyond what the stream holds are refused before any allocation.
      {Octets(KEntete + "01 00 00 00 FF FF FF 7F 61"), u"EReadError: Erreur de lecture du flux"},
      {Octets(KEntete + "01 00 00 00 01 00 00 00 61 08 FF FF FF 7F 00"), u"EReadError: Erreur de lecture du flux"},
      {Octets(KEntete + "01 00 00 00 01 00 00 00 61 0C FF FF FF 7F 00"), u"EReadError: Erreur de lecture du flux"},
      {Octets(KEntete + "01 00 00 00 01 00 00 00 70 06 54 4C 56"), u"EReadError: Erreur de lecture du flux"},
      {Octets(KEntete + "01 00 00 00 01 00 00 00 70 06 41 4C 56 74 6C 76 00 00 00 00"),
       u"Header \"TLVtlv\" non respecté, trouvé $414C56746C76"},
  };
  // A mismatch does not stop the loop, and the bytes printed tell which case failed.
  for (const auto& c : cas) EXPECT_EQ(MessageDeLecture(c.octets), c.message) << Hex(c.octets);
}

TEST(TSauvegardeurTLV, ImbricationBornee) {
  std::string octets;
  // The entry of the k-th block asks for level k, so the 257th is refused, before the data runs
  // out after 300. With no limit the result would be a read error instead.
  for (int i = 0; i < 300; ++i) octets += Octets(KEntete + "01 00 00 00 01 00 00 00 70 06");
  EXPECT_EQ(MessageDeLecture(octets), u"Corruption : sous-propriétés imbriquées trop profondément");
}

// The entry a name of n dots stores lands n levels down: names nest as
// blocks do, and the two count together.
TEST(TSauvegardeurTLV, ImbricationParLesNomsBornee) {
  // Builds a whole Integer entry of value 1. The substr further down relies on its layout: 4
  // length bytes, 1024 for `points` twice and 1 for "i" keep the name and drop the tag and value.
  auto entier = [](const std::string& nom) {
    const uint32_t n = static_cast<uint32_t>(nom.size());
    std::string e{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16), static_cast<char>(n >> 24)};
    return e + nom + Octets("00 04 00 00 00 01 00 00 00");
  };
  std::string points;
  // 256 dots, the most allowed from level 0. Used twice they ask for level 512, and inside a block
  // one level down for 1 + 256 = 257; both are refused.
  for (int i = 0; i < 256; ++i) points += "p.";
  // A header and a count of one, which starts outer and nested blocks alike.
  const std::string un = Octets(KEntete + "01 00 00 00");
  EXPECT_EQ(MessageDeLecture(un + entier(points + points + "i")),
            u"Corruption : sous-propriétés imbriquées trop profondément");
  // A block one level down adds its level to the dots of the names in it.
  EXPECT_EQ(MessageDeLecture(un + Octets("01 00 00 00 71 06") + un + entier(points + "i")),
            u"Corruption : sous-propriétés imbriquées trop profondément");
  // An entry that is skipped stores nothing, whatever its name.
  EXPECT_EQ(MessageDeLecture(un + entier(points + points + "i").substr(0, 4 + 1024 + 1) + Octets("0C 00 00 00 00")),
            u"<rien>");
  Arbre a;
  // Level 0 + 256 is exactly the limit, which is still accepted.
  EXPECT_EQ(Lire(a.P, un + entier(points + "i")), 0);
  EXPECT_EQ(a->Get(plat::FromUtf8(points) + u"i", 0), 1);
}

TEST(TSauvegardeurTLV, LectureDepuisLaPosition) {
  Arbre a{{u"a", 7}};
  // Three bytes that belong to no tree, to show that the saver starts at the stream's position and
  // not at 0.
  TFlux flux(std::string("xyz"));
  // The constructor rewound the stream; without this the first block would overwrite these bytes.
  flux.S->SetPosition(3);
  TSauvegardeurTLV s(flux.S);
  s.Ecrire(a.P);
  s.Ecrire(a.P);
  EXPECT_EQ(flux.S->GetSize(), 3 + 2 * 24);
  flux.S->SetPosition(3);
  Arbre b, c;
  // Each read stops right after its own block, so the second one starts on the second tree.
  EXPECT_EQ(s.Lire(b.P), 0);
  EXPECT_EQ(s.Lire(c.P), 0);
  EXPECT_EQ(c->Get(u"a", 0), 7);
  // Goes to the start of the stream, not to position 3 where the first block begins.
  s.Rewind();
  EXPECT_EQ(flux.S->GetPosition(), 0);
}

TEST(TSauvegardeurTLV, MettreAJour) {
  // One name for each outcome: a is on both sides, b only in the reference, z only in the file.
  Arbre ref{{u"a", 1}, {u"b", 2}};
  Arbre fichier{{u"a", 10}, {u"z", 26}};
  TFlux flux(Ecrire(fichier.P));
  Arbre inconnues;
  EXPECT_EQ(TSauvegardeurTLV::MettreAJourTLV(ref.P, flux.S, inconnues.P), 0);
  EXPECT_EQ(ref->Get(u"a", 0), 10);
  EXPECT_EQ(ref->Get(u"b", 0), 2);
  EXPECT_FALSE(ref->ProprieteExiste(u"z"));
  EXPECT_EQ(inconnues->Get(u"z", 0), 26);
}
