// The seeds of TSauvegardeurXML_fuzz: property trees written by the XML
// saver (every kind of value, nested trees, texts that need escaping, the
// empty tree), and set texts written by the set encoder.
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/props/TEncodageSetOf.h"
#include "foundation/props/TSauvegardeurXML.h"
#include "foundation/props/testing/ArbreTest.h"
#include "foundation/testing/GrainesFuzz.h"

namespace {

using TValeur = TProprietes::TypeValeurProp;

// Returns the saved text itself, so a seed holds exactly what pugixml writes, escapes included; p
// stays with the caller.
std::string Document(TProprietes* p) {
  pugi::xml_document doc;
  TSauvegardeurXML::EcrireXML(p, doc.append_child("Options"));
  std::ostringstream texte;
  doc.save(texte);
  return texte.str();
}

TEST(TSauvegardeurXMLFuzz, Graines) {
  std::vector<TGraineFuzz> graines;
  TArbreTest vide;
  graines.push_back({"arbre-vide.xml", Document(vide.P)});

  TArbreTest a;
  TProprietes::TypeByteSet set{};
  // 0x29 sets bits 0, 3 and 5, so elements 0, 3 and 5; 0x80 in byte 31 sets element 31 * 8 + 7 =
  // 255, the last one the 32 bytes can hold.
  set[0] = 0x29;
  set[31] = 0x80;
  const uint8_t blob[] = {0x0A, 0xFF, 0x00};
  a->Ajouter(u"a", TValeur::ImplicitDepuisInteger(-5));
  a->Ajouter(u"b", TValeur::ImplicitDepuisBoolean(true));
  a->Ajouter(u"c", TValeur::ImplicitDepuisChaine(u"x&y <é> \"z\""));
  a->Ajouter(u"d", TValeur::ImplicitDepuisCardinal(4294967295u));
  a->Ajouter(u"e", TValeur::ImplicitDepuisInt64(-9000000000LL));
  a->Ajouter(u"f", TValeur::ImplicitDepuisExtended(0.00005L));
  a->Ajouter(u"g", TValeur::ImplicitDepuisDateTime(TDateTime(37200.75)));
  a->AjouterSet(u"h", set.data(), 32);
  a->AjouterBlob(u"i", blob, 3);
  a->Ajouter(u"p.q", TValeur::ImplicitDepuisInteger(12));
  // Shares the level p with the entry above and nests one level deeper, down to an empty text.
  a->Ajouter(u"p.r.s", TValeur::ImplicitDepuisChaine(u""));
  graines.push_back({"arbre-complet.xml", Document(a.P)});

  // The same two paths as the reference tree of the fuzz target, so both entries of this seed have
  // a counterpart when it is merged.
  TArbreTest reference{{u"a", 0}, {u"p.q", 0}};
  graines.push_back({"arbre-reference.xml", Document(reference.P)});

  const std::vector<std::vector<int>> ensembles = {{}, {0}, {1, 3, 4, 5, 9}, {0, 1, 2, 254, 255}};
  for (size_t i = 0; i < ensembles.size(); ++i) {
    TypeSetOfByte s{};
    // Element n is bit n % 8 of byte n / 8: 1, 3, 4 and 5 give 0x3A in byte 0, and 9 gives 0x02 in
    // byte 1.
    for (int n : ensembles[i]) s[static_cast<size_t>(n / 8)] |= static_cast<uint8_t>(1u << (n % 8));
    Chaine texte;
    TEncodageSetOf::EncoderSetOfEnCHaine(texte, s);
    graines.push_back({"ensemble-" + std::to_string(i), plat::ToUtf8(texte)});
  }
  VerifierGraines("foundation/testdata/fuzz/TSauvegardeurXML_fuzz", graines);
}

}  // namespace
