/*
 * Checks the XML saver through the documents it writes and the trees it rebuilds from literal
 * ones. Writing tests pass a tree through Ecrit, which saves and parses the document again, then
 * compare what Elements extracts; reading tests parse a string with Document and query the tree.
 * Refused input goes through LireEchec, which turns the exception into its message so that a case
 * is one comparison. Each tree is an Arbre, freed at the end of its scope even when a read throws.
 * Queries pass a default other than the expected value, so a missing entry cannot pass for one
 * that was read.
 */
#include "foundation/props/TSauvegardeurXML.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/text/Numbers.h"

#include "foundation/props/testing/ArbreTest.h"

namespace {

using TValeur = TProprietes::TypeValeurProp;

using Arbre = TArbreTest;

// One element as read back from the document: name, attributes, text.
struct Element {
  // Elements and the expected lists fill these by position, so a change of order must be made in
  // all of them. ValPresent is needed because pugixml gives "" both for an absent attribute and
  // for an empty one.
  std::string Nom, AttributNom, AttributVal, Texte;
  bool ValPresent;
  bool operator==(const Element&) const = default;
};

// Lists direct children only; a null node gives an empty list. The strings are copies, so the
// result outlives the document, which lets callers pass a node of a temporary one.
std::vector<Element> Elements(pugi::xml_node n) {
  std::vector<Element> r;
  for (pugi::xml_node e : n.children()) {
    r.push_back({e.name(), e.attribute("nom").value(), e.attribute("val").value(), e.text().get(),
                 !e.attribute("val").empty()});
  }
  return r;
}

// Writes the tree under a root element, serialises the document and parses
// the text again: the tests look at what a reader of the file would find.
pugi::xml_document Ecrit(TProprietes* p) {
  pugi::xml_document doc;
  TSauvegardeurXML::EcrireXML(p, doc.append_child("Options"));
  std::ostringstream texte;
  doc.save(texte);
  pugi::xml_document relu;
  // Not fatal: if the saved text does not parse, the failure is recorded here and the caller still
  // compares what it got.
  EXPECT_TRUE(relu.load_string(texte.str().c_str()));
  return relu;
}

// The caller must keep the returned document alive as long as it uses its nodes, which are mere
// handles into it. The options decide which nodes exist at all: the default ones drop comments and
// processing instructions.
pugi::xml_document Document(const char* texte, unsigned options = pugi::parse_default) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(texte, options)) << texte;
  return doc;
}

// Reads into a fresh tree, so no case sees the entries of another, and catches the base Exception,
// since conversion, path and tag errors need not share a narrower type.
Chaine LireEchec(const char* texte, unsigned options = pugi::parse_default) {
  pugi::xml_document doc = Document(texte, options);
  Arbre a;
  try {
    TSauvegardeurXML::LireXML(a.P, doc.document_element());
  } catch (const Exception& e) {
    return e.Message();
  }
  // Matches none of the expected messages, so input that is wrongly accepted fails the comparison.
  return u"<rien>";
}

TEST(TSauvegardeurXML, WritesOneElementPerEntryInNameOrder) {
  Arbre a;
  // Added in the order c, b, a, d, so the order a, b, c, d expected below can only come from the
  // names.
  a->Ajouter(u"c", TValeur::ImplicitDepuisChaine(u"x&y"));
  a->Ajouter(u"b", TValeur::ImplicitDepuisBoolean(true));
  a->Ajouter(u"a", TValeur::ImplicitDepuisInteger(-5));
  a->Ajouter(u"d.largeur", TValeur::ImplicitDepuisInteger(12));
  pugi::xml_document doc = Ecrit(a.P);
  const pugi::xml_node racine = doc.child("Options");
  // True is written as -1, not 1. A string goes into the text and has no "val" attribute at all,
  // and a sub-tree shows as an element with neither; its content is checked separately because
  // Elements does not descend.
  EXPECT_EQ(Elements(racine), (std::vector<Element>{
                                  {"Integer", "a", "-5", "", true},
                                  {"Boolean", "b", "-1", "", true},
                                  {"String", "c", "", "x&y", false},
                                  {"Proprietes", "d", "", "", false},
                              }));
  EXPECT_EQ(Elements(racine.find_child_by_attribute("Proprietes", "nom", "d")),
            (std::vector<Element>{{"Integer", "largeur", "12", "", true}}));
}

TEST(TSauvegardeurXML, WritesTheValueTextOfEveryKind) {
  Arbre a;
  TProprietes::TypeByteSet zero{};
  // Element 0 alone: the first byte prints as "01" and the other 31 as 62 zeros, so all 32 bytes
  // are written, not only the used ones.
  zero[0] = 1;
  const uint8_t blob[] = {0x0A, 0xFF, 0x00};
  a->Ajouter(u"k0", TValeur::ImplicitDepuisCardinal(4294967295u));
  a->Ajouter(u"k1", TValeur::ImplicitDepuisInt64(-9000000000LL));
  a->Ajouter(u"k2", TValeur::ImplicitDepuisBoolean(false));
  a->AjouterSet(u"k3", zero.data(), 32);
  a->AjouterBlob(u"k4", blob, 3);
  // A null pointer goes with the size 0; the entry must still be written, as a Blob element
  // without text.
  a->AjouterBlob(u"k5", nullptr, 0);
  a->Ajouter(u"k6", TValeur::ImplicitDepuisDateTime(TDateTime(37200.75)));
  a->Ajouter(u"k7", TValeur::ImplicitDepuisChaine(u""));
  EXPECT_EQ(Elements(Ecrit(a.P).child("Options")),
            (std::vector<Element>{
                {"Cardinal", "k0", "4294967295", "", true},
                {"Int64", "k1", "-9000000000", "", true},
                {"Boolean", "k2", "0", "", true},
                {"Set", "k3", "", "01" + std::string(62, '0'), false},
                {"Blob", "k4", "", "0AFF00", false},
                {"Blob", "k5", "", "", false},
                {"TDateTime", "k6", "37200.75", "", true},
                {"String", "k7", "", "", false},
            }));
}

TEST(TSauvegardeurXML, WritesFloatsInTheGeneralForm) {
  // The cases sit on both sides of the switch to an exponent: 0.0001 stays in fixed form while
  // 0.00005 becomes 5E-5. The exponent has no plus sign and no padding, and whole values have no
  // decimal point.
  const std::pair<long double, const char*> cas[] = {
      {1.5L, "1.5"}, {0.0001L, "0.0001"}, {0.00005L, "5E-5"}, {1E20L, "1E20"},
      {0.000000125L, "1.25E-7"}, {0.0L, "0"}, {-2.0L, "-2"}, {123456789012345.0L, "123456789012345"},
  };
  for (const auto& [v, texte] : cas) {
    // A new tree for each value, because the name x could not be added twice to one.
    Arbre a;
    a->Ajouter(u"x", TValeur::ImplicitDepuisExtended(v));
    EXPECT_EQ(Elements(Ecrit(a.P).child("Options")), (std::vector<Element>{{"Extended", "x", texte, "", true}}));
  }
}

TEST(TSauvegardeurXML, ReadsEveryKindBack) {
  // Mixes the forms the saver writes with others that must also be accepted: booleans as words in
  // any of the cases shown, lower-case hexadecimal, incomplete or invalid digits, and a dotted
  // name on a single element.
  pugi::xml_document doc = Document(
      "<Options>\n"
      "  <Integer nom=\"i\" val=\"-5\"/>\n"
      "  <Cardinal nom=\"c\" val=\"-1\"/>\n"
      "  <Cardinal nom=\"c2\" val=\"4294967297\"/>\n"
      "  <Int64 nom=\"g\" val=\"-9000000000\"/>\n"
      "  <Extended nom=\"x\" val=\"1.25E-7\"/>\n"
      "  <TDateTime nom=\"d\" val=\"37200.75\"/>\n"
      "  <Boolean nom=\"b1\" val=\"-1\"/><Boolean nom=\"b2\" val=\"0\"/>\n"
      "  <Boolean nom=\"b3\" val=\"True\"/><Boolean nom=\"b4\" val=\"false\"/>\n"
      "  <String nom=\"s\">ligne1\nligne2&amp;</String>\n"
      "  <String nom=\"vide\"/>\n"
      "  <Set nom=\"e\">0e01zz</Set>\n"
      "  <Blob nom=\"bl\">0A0</Blob><Blob nom=\"bv\"/><Blob nom=\"bx\">0Axx0B</Blob>\n"
      "  <Proprietes nom=\"p\"><Integer nom=\"q\" val=\"1\"/></Proprietes>\n"
      "  <Integer nom=\"u.v.w\" val=\"2\"/>\n"
      "</Options>\n");
  Arbre a;
  // Present before the read so that the check below proves the tree is emptied first.
  a->Ajouter(u"ancien", TValeur::ImplicitDepuisInteger(0));
  EXPECT_EQ(TSauvegardeurXML::LireXML(a.P, doc.document_element()), 0);
  EXPECT_FALSE(a->ProprieteExiste(u"ancien"));
  EXPECT_EQ(a->Get(u"i", 0), -5);
  // A Cardinal is taken modulo 2^32 rather than refused: -1 becomes 4294967295, and 4294967297,
  // which is 2^32 + 1, becomes 1.
  EXPECT_EQ(a->Get(u"c", 0u), 4294967295u);
  EXPECT_EQ(a->Get(u"c2", 0u), 1u);
  EXPECT_EQ(a->Get(u"g", int64_t{0}), -9000000000LL);
  // Compared after rounding to double, because the value read as Extended may be closer to 1.25E-7
  // than the double literal is.
  EXPECT_EQ(static_cast<double>(a->Get(u"x", 0.0L)), 1.25E-7);
  EXPECT_EQ(a->Get(u"d", TDateTime()).Value, 37200.75);
  EXPECT_TRUE(a->Get(u"b1", false));
  EXPECT_FALSE(a->Get(u"b2", true));
  EXPECT_TRUE(a->Get(u"b3", false));
  EXPECT_FALSE(a->Get(u"b4", true));
  // The line feed of the document comes back as CR LF: the reader restores the line ends of the
  // tree's texts.
  EXPECT_EQ(a->Get(u"s", u""), u"ligne1\r\nligne2&");
  EXPECT_EQ(a->Get(u"vide", u"x"), u"");
  TProprietes::TypeByteSet e{};
  ASSERT_TRUE(a->GetSet(u"e", e.data(), 32));
  // Of "0e01zz" the first two pairs are converted; "zz" ends the conversion and the byte it would
  // fill stays zero.
  EXPECT_EQ(e[0], 0x0E);
  EXPECT_EQ(e[1], 0x01);
  EXPECT_EQ(e[2], 0);
  // The lone last digit of "0A0" is dropped: three digits make one byte.
  EXPECT_EQ(a->GetBlob(u"bl"), (std::vector<uint8_t>{0x0A}));
  // The kind is checked too, since an empty vector alone would not show that the empty element was
  // stored as a blob.
  EXPECT_EQ(a->GetAvecException(u"bv").TypeProp, TProprietes::tvBlob);
  EXPECT_TRUE(a->GetBlob(u"bv").empty());
  // The size comes from the length of the text, 6 / 2 = 3 bytes, but the conversion stops at "xx".
  // The valid "0B" after it is therefore not read, and both remaining bytes are zero.
  EXPECT_EQ(a->GetBlob(u"bx"), (std::vector<uint8_t>{0x0A, 0, 0}));
  EXPECT_EQ(a->Get(u"p.q", 0), 1);
  // The dots of the name created the levels u and v, with no Proprietes element around the entry.
  EXPECT_EQ(a->Get(u"u.v.w", 0), 2);
}

TEST(TSauvegardeurXML, RoundTripKeepsTheTree) {
  Arbre a, b;
  // Holds a non-ASCII letter, markup and a CR LF. As the reader turns a line feed into CR LF, the
  // pair must come back as one pair, not with a doubled CR.
  a->Ajouter(u"s", TValeur::ImplicitDepuisChaine(u"été\r\n<deux>"));
  a->Ajouter(u"x", TValeur::ImplicitDepuisExtended(3.14159265358979L));
  a->AjouterStrings(u"t", {u"un", u"deux"});
  pugi::xml_document doc = Ecrit(a.P);
  TSauvegardeurXML::LireXML(b.P, doc.child("Options"));
  EXPECT_EQ(b->Get(u"s", u""), u"été\r\n<deux>");
  // A tolerance, because the value passes through decimal text, which need not carry every bit of
  // an Extended.
  EXPECT_NEAR(static_cast<double>(b->Get(u"x", 0.0L)), 3.14159265358979, 1e-14);
  EXPECT_EQ(b->GetStrings(u"t", {}), (std::vector<Chaine>{u"un", u"deux"}));
}

TEST(TSauvegardeurXML, RefusesWhatItCannotRead) {
  struct Cas {
    const char* Texte;
    unsigned Options;
    const char16_t* Message;
  };
  // In case order: tag names are compared with case; a text node has no name, so nothing follows
  // the colon; an absent "val" converts as an empty text and fails. Entry names ignore case, so
  // "A" repeats "a" even with another kind. A dotted name cannot pass through an entry that holds
  // a value, here the Integer a. The last case shows an error inside a nested block reaching the
  // caller unchanged.
  const Cas cas[] = {
      {"<O><integer nom=\"a\" val=\"1\"/></O>", pugi::parse_default, u"Tag de type inconnu : integer"},
      {"<O>texte</O>", pugi::parse_default, u"Tag de type inconnu : "},
      {"<O><Integer nom=\"a\" val=\"abc\"/></O>", pugi::parse_default,
       u"'abc' n'est pas une valeur entière correcte"},
      {"<O><Integer nom=\"a\"/></O>", pugi::parse_default, u"'' n'est pas une valeur entière correcte"},
      {"<O><Boolean nom=\"a\" val=\"oui\"/></O>", pugi::parse_default,
       u"'oui' n'est pas une valeur booléenne correcte"},
      {"<O><Integer nom=\"a\" val=\"1\"/><String nom=\"A\"/></O>", pugi::parse_default, u"Doublons non autorisés"},
      {"<O><Integer nom=\"a\" val=\"1\"/><Integer nom=\"a.b\" val=\"1\"/></O>", pugi::parse_default,
       u"Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)"},
      {"<O><Proprietes nom=\"p\"><Blob nom=\"b\">00</Blob><Nope/></Proprietes></O>", pugi::parse_default,
       u"Tag de type inconnu : Nope"},
  };
  for (const Cas& c : cas) EXPECT_EQ(LireEchec(c.Texte, c.Options), c.Message) << c.Texte;
}

TEST(TSauvegardeurXML, SkipsCommentsAndProcessingInstructions) {
  pugi::xml_document doc;
  // The extra options are essential: with parse_default alone pugixml drops these nodes while
  // parsing, and the reader would have nothing to skip. They stand before, between and after
  // entries, and inside a sub-tree.
  ASSERT_TRUE(doc.load_string("<?xml version=\"1.0\"?><O><!-- avant --><?outil x?>"
                              "<Integer nom=\"a\" val=\"1\"/><Proprietes nom=\"p\"><!-- dedans -->"
                              "<Boolean nom=\"b\" val=\"-1\"/></Proprietes><!-- fin --></O>",
                              pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_declaration));
  Arbre a;
  EXPECT_EQ(TSauvegardeurXML::LireXML(a.P, doc.document_element()), 0);
  // Counts direct entries only, a and p; b belongs to p. A skipped node that left an entry behind
  // would raise the count.
  EXPECT_EQ(a->NbProprietes(), 2);
  EXPECT_EQ(a->Get(u"a", 0), 1);
  EXPECT_TRUE(a->Get(u"p.b", false));
}

// Whatever the order of the elements, the tree read is the same, in name
// order, and a name met twice at one level is refused.
TEST(TSauvegardeurXML, ReadsTheSameTreeWhateverTheOrder) {
  const std::vector<std::string> noms = {"e", "d.y", "C", "b", "d.x", "a", "Proprietes:f", "f.z"};
  // The prefix "Proprietes:" is 11 characters long and asks for an empty block of the name after
  // it. Other names give an Integer whose value is the length of the name, so "d.y" holds 3 and a
  // value put at the wrong path can show.
  auto element = [](const std::string& n) {
    if (n.rfind("Proprietes:", 0) == 0) return "<Proprietes nom=\"" + n.substr(11) + "\"/>";
    return "<Integer nom=\"" + n + "\" val=\"" + std::to_string(n.size()) + "\"/>";
  };
  std::vector<std::string> lectures;
  for (bool inverse : {false, true}) {
    std::string texte = "<O>";
    // "f" must come before "f.z": the block is kept first either way.
    std::vector<std::string> ordre(noms.begin(), noms.end() - 2);
    // Only the first six names are reversed; the block f and then f.z are appended last in both
    // passes.
    if (inverse) ordre = std::vector<std::string>(ordre.rbegin(), ordre.rend());
    ordre.push_back("Proprietes:f");
    ordre.push_back("f.z");
    for (const std::string& n : ordre) texte += element(n);
    pugi::xml_document doc = Document((texte + "</O>").c_str());
    Arbre a;
    TSauvegardeurXML::LireXML(a.P, doc.document_element());
    std::string vu;
    // The enumerator belongs to the test and must be freed before the tree goes. VInteger can be
    // read directly because each value in this document is an Integer.
    TProprietes::TEnumerateurProprietes* e = a->GetEnumerator();
    while (e->MoveNext()) vu += plat::ToUtf8(e->GetCurrent().PathProp) + "=" + std::to_string(e->GetCurrent().ValeurProp.VInteger) + " ";
    Liberer(e);
    lectures.push_back(vu);
  }
  // Names sort without regard to case, so C comes between b and d. The walk gives the entries by
  // full path and does not list the levels d and f themselves; d.x and d.y come out sorted though
  // they were read apart.
  EXPECT_EQ(lectures[0], "a=1 b=1 C=1 d.x=3 d.y=3 e=1 f.z=3 ");
  EXPECT_EQ(lectures[1], lectures[0]);
  // z and Z are separated by y, so comparing a name only with the one read just before would miss
  // the repetition.
  EXPECT_EQ(LireEchec("<O><Integer nom=\"z\" val=\"1\"/><Integer nom=\"y\" val=\"1\"/><Integer nom=\"Z\" val=\"1\"/></O>"),
            u"Doublons non autorisés");
  // The dotted name has already created q, so a block q after it is a duplicate. The reverse order
  // is accepted, as f and f.z show above, which is why that pair keeps its order.
  EXPECT_EQ(LireEchec("<O><Integer nom=\"q.r\" val=\"1\"/><Proprietes nom=\"q\"/></O>"), u"Doublons non autorisés");
}

TEST(TSauvegardeurXML, AFailedReadKeepsTheEntriesReadBefore) {
  pugi::xml_document doc = Document("<O><Integer nom=\"a\" val=\"1\"/><Bad/><Integer nom=\"b\" val=\"2\"/></O>");
  Arbre a;
  // The read stops at Bad without undoing anything: a is already in the tree, and b is not
  // reached. Callers that need all or nothing must read into a separate tree.
  EXPECT_THROW(TSauvegardeurXML::LireXML(a.P, doc.document_element()), EExceptionSauvegardeurXML);
  EXPECT_EQ(a->Get(u"a", 0), 1);
  EXPECT_FALSE(a->ProprieteExiste(u"b"));
}

TEST(TSauvegardeurXML, MettreAJourXMLMergesIntoTheReference) {
  // p exists in the reference and takes the value 5 from the document; q does not, so it goes to
  // the tree of unknown entries and leaves the reference's set of names as it was.
  pugi::xml_document doc = Document("<O><Integer nom=\"p\" val=\"5\"/><Integer nom=\"q\" val=\"1\"/></O>");
  Arbre ref, inconnues;
  ref->Ajouter(u"p", TValeur::ImplicitDepuisInteger(0));
  EXPECT_EQ(TSauvegardeurXML::MettreAJourXML(ref.P, doc.document_element(), inconnues.P), 0);
  EXPECT_EQ(ref->Get(u"p", 0), 5);
  EXPECT_FALSE(ref->ProprieteExiste(u"q"));
  // Exactly one: an entry that was merged is not also reported as unknown.
  EXPECT_EQ(inconnues->NbProprietes(), 1);
  EXPECT_EQ(inconnues->Get(u"q", 0), 1);
}

}  // namespace

namespace {

// Sub-trees nested deeper than a settings file ever holds are refused
// rather than read recursively down to the end of the stack.
TEST(TSauvegardeurXML, RefusesSubTreesNestedTooDeeply) {
  std::string texte = "<O>";
  const int profondeur = 200000;
  for (int i = 0; i < profondeur; ++i) texte += "<Proprietes nom=\"p\">";
  for (int i = 0; i < profondeur; ++i) texte += "</Proprietes>";
  texte += "</O>";
  EXPECT_EQ(LireEchec(texte.c_str()), u"Sous-propriétés imbriquées trop profondément");
  // A nesting a settings file may hold reads whole.
  std::string ouvert, ferme;
  // 256 nested blocks around one Integer must still be accepted; the value is then found under 256
  // times "p." followed by i.
  for (int i = 0; i < 256; ++i) {
    ouvert += "<Proprietes nom=\"p\">";
    ferme += "</Proprietes>";
  }
  pugi::xml_document doc = Document(("<O>" + ouvert + "<Integer nom=\"i\" val=\"1\"/>" + ferme + "</O>").c_str());
  Arbre a;
  TSauvegardeurXML::LireXML(a.P, doc.document_element());
  Chaine chemin;
  for (int i = 0; i < 256; ++i) chemin += u"p.";
  EXPECT_EQ(a->Get(chemin + u"i", 0), 1);
}

// The dots of a name nest as deeply as blocks do, and count with them.
TEST(TSauvegardeurXML, RefusesNamesThatNestTooDeeply) {
  std::string points;
  // One single element with 200000 dots, so a limit that counted only nested elements would let it
  // through.
  for (int i = 0; i < 200000; ++i) points += "p.";
  EXPECT_EQ(LireEchec(("<O><Integer nom=\"" + points + "i\" val=\"1\"/></O>").c_str()),
            u"Sous-propriétés imbriquées trop profondément");
  std::string chemin256;
  // 256 dots alone are still allowed, so each of the next two cases is refused for one level more:
  // in the first the block x is itself the 257th, in the second the enclosing block q adds one to
  // the 256 of the name.
  for (int i = 0; i < 256; ++i) chemin256 += "p.";
  EXPECT_EQ(LireEchec(("<O><Proprietes nom=\"" + chemin256 + "x\"/></O>").c_str()),
            u"Sous-propriétés imbriquées trop profondément");
  EXPECT_EQ(LireEchec(("<O><Proprietes nom=\"q\"><Integer nom=\"" + chemin256 + "i\" val=\"1\"/></Proprietes></O>").c_str()),
            u"Sous-propriétés imbriquées trop profondément");
  // 256 levels, by names alone or by names and a block, read whole.
  std::string cheminQ;
  for (int i = 0; i < 256; ++i) cheminQ += "q.";
  Arbre a;
  // Both entries sit exactly at the limit. Cutting the last dot of cheminQ leaves 256 names joined
  // by 255 dots: 255 levels from the dots and one from the block itself. The Integer j inside adds
  // none, and its path is cheminQ, dot included, followed by j.
  pugi::xml_document doc = Document(("<O><Integer nom=\"" + chemin256 + "i\" val=\"1\"/>"
                                     "<Proprietes nom=\"" + cheminQ.substr(0, cheminQ.size() - 1) + "\">"
                                     "<Integer nom=\"j\" val=\"2\"/></Proprietes></O>").c_str());
  TSauvegardeurXML::LireXML(a.P, doc.document_element());
  EXPECT_EQ(a->Get(plat::FromUtf8(chemin256) + u"i", 0), 1);
  EXPECT_EQ(a->Get(plat::FromUtf8(cheminQ) + u"j", 0), 2);
}

}  // namespace
