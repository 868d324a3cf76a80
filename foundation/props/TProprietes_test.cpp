/*
 * Exercises the property tree through its public operations: paths, name order, kinds, ownership,
 * arrays, sets, blobs, bindings and merging. Tests build their own trees, so none depends on
 * another. Values go in through the `ImplicitDepuis...` conversions and come back through typed
 * lookups, and many failures are checked by exact message, which ties these tests to the wording
 * and accents of the errors. Ownership is exercised by freeing or replacing trees and reading
 * afterwards. The last test runs a saver's `MettreAJour` over a tree in memory, so no file is
 * involved.
 */
#include "foundation/props/TProprietes.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/props/TSauvegardeur.h"

#include "foundation/props/testing/ArbreTest.h"

namespace {

using TValeur = TProprietes::TypeValeurProp;

using Arbre = TArbreTest;

// Only an exception of type E is caught; another type escapes and fails the test. When nothing is
// thrown the result is "<rien>", so a missing error shows up as a plain text mismatch.
template <class E>
Chaine MessageDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const E& e) {
    return e.Message();
  }
  return u"<rien>";
}

// Gives the leaf paths in walk order. Empty sub-trees leave no trace here, so a test that cares
// about them must ask `ProprieteExiste` or `NbProprietes`.
std::vector<Chaine> Chemins(const TProprietes* p) {
  std::vector<Chaine> r;
  TProprietes::TEnumerateurProprietes* e = p->GetEnumerator();
  while (e->MoveNext()) r.push_back(e->GetCurrent().PathProp);
  // The caller owns the enumerator.
  Liberer(e);
  return r;
}

TEST(TProprietes, StoringAtAPathCreatesTheSubTreesAndNamesIgnoreCase) {
  Arbre a;
  a->Ajouter(u"a.b.c", TValeur::ImplicitDepuisInteger(1));
  EXPECT_TRUE(a->ProprieteExiste(u"A.B.C"));
  EXPECT_TRUE(a->ProprieteExiste(u"a.b"));
  // Going on below a plain value is simply "not there" for this query, whereas `Get` raises on
  // such a path.
  EXPECT_FALSE(a->ProprieteExiste(u"a.b.c.d"));
  EXPECT_EQ(a->Get(u"a.B.c", 0), 1);
  // Only direct entries count: the root holds a alone, and b and c lie deeper.
  EXPECT_EQ(a->NbProprietes(), 1);
  // The int default selects the integer overload, so kind 0 (tvInteger) is expected while the
  // entry is a sub-tree, kind 6.
  EXPECT_EQ(MessageDe<EExceptionProprieteTypeMismatch>([&] { a->Get(u"a.b", 7); }),
            u"Type mismatch : 0 attendu 6 trouvé");
  // A trailing dot names the entry itself; a doubled dot fails one level down.
  EXPECT_EQ(a->Get(u"a.b.c.", 0), 1);
  // The first cut leaves ".b" as the rest, and the cut one level down rejects it, so the message
  // quotes the rest and not the whole path.
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { a->Get(u"a..b", 0); }),
            u"Séparateur \".\" mal placé dans \".b\"");
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { a->Ajouter(u".x", TValeur::ImplicitDepuisInteger(1)); }),
            u"Séparateur \".\" mal placé dans \".x\"");
}

TEST(TProprietes, AddingTwiceRaisesTheDuplicateErrorAndAffecterReplaces) {
  Arbre a;
  a->Ajouter(u"x", TValeur::ImplicitDepuisChaine(u"un"));
  EXPECT_EQ(MessageDe<EListError>([&] { a->Ajouter(u"X", TValeur::ImplicitDepuisInteger(2)); }),
            u"Doublons non autorisés");
  // The refused value was a fresh sub-tree: it is freed (the leak checker sees it otherwise).
  EXPECT_THROW(a->Ajouter(u"x", TValeur::ImplicitDepuisProprietes(Creer<TProprietes>())), EListError);
  // Replaces text by a sub-tree, then the sub-tree by an integer; the entry count stays at 1
  // because the name is reused.
  a->Affecter(u"x", TValeur::ImplicitDepuisProprietes(Creer<TProprietes>()));
  a->Affecter(u"x", TValeur::ImplicitDepuisInteger(3));
  EXPECT_EQ(a->Get(u"x", 0), 3);
  EXPECT_EQ(a->NbProprietes(), 1);
}

TEST(TProprietes, NamesFollowTheLocaleOrderIgnoringCase) {
  // Code point order would give Ea, e, f, été. The expected order has accents and case yield to
  // the letters, so été sorts between Ea and f.
  Arbre a{{u"f", 1}, {u"été", 2}, {u"e", 3}, {u"Ea", 4}};
  EXPECT_EQ(Chemins(a.P), (std::vector<Chaine>{u"e", u"Ea", u"été", u"f"}));
  EXPECT_THROW(a->Ajouter(u"ÉTÉ", TValeur::ImplicitDepuisInteger(0)), EListError);
  EXPECT_EQ(a->Get(u"ÉtÉ", 0), 2);
}

TEST(TProprietes, MissingPathsGiveTheDefaultAndLeaveBoundVariables) {
  Arbre a;
  EXPECT_EQ(a->Get(u"rien", 42), 42);
  EXPECT_EQ(a->Get(u"rien", u"défaut"), u"défaut");
  EXPECT_EQ(a->Get(u"rien.du.tout", true), true);
  int32_t i = 5;
  Chaine s = u"garde";
  // The variables keep their initial values when the path is absent, which lets a program set its
  // defaults before binding.
  a->Lier(u"i", i, TProprietes::sLire);
  a->Lier(u"s", s, TProprietes::sLire);
  EXPECT_EQ(i, 5);
  EXPECT_EQ(s, u"garde");
  EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { a->GetAvecException(u"p.q"); }),
            u"Propriété non trouvée : p.q");
}

TEST(TProprietes, PathsThroughAPlainValueRaiseTwoSpellings) {
  Arbre a;
  a->Ajouter(u"a", TValeur::ImplicitDepuisInteger(1));
  // Storing and looking up word this error differently: "sous-propriete" without accents here,
  // "sous-propriété" in the lookup below. Both texts are fixed by this test.
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { a->Ajouter(u"a.b", TValeur::ImplicitDepuisInteger(2)); }),
            u"Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)");
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { a->Get(u"a.b", 0); }),
            u"Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)");
  EXPECT_FALSE(a->ProprieteExiste(u"a.b"));
}

TEST(TProprietes, SupprimerPrunesEmptiedSubTreesOnlyWhenAsked) {
  for (bool purger : {true, false}) {
    Arbre a;
    a->Ajouter(u"a.b.c", TValeur::ImplicitDepuisInteger(1));
    EXPECT_TRUE(a->Supprimer(u"a.b.c", purger));
    EXPECT_FALSE(a->Supprimer(u"a.b.c", purger));
    // With pruning, removing c empties b, whose removal empties a, so the root ends with 0
    // entries. Without it a stays, holding an empty b.
    EXPECT_EQ(a->NbProprietes(), purger ? 0 : 1) << purger;
    EXPECT_EQ(a->ProprieteExiste(u"a.b"), !purger);
    if (!purger) {
      // The cast selects the sub-tree overload of `Get`. The result is a view, so it is not freed
      // here.
      EXPECT_EQ(a->Get(u"a.b", static_cast<TProprietes*>(nullptr))->NbProprietes(), 0);
    }
  }
}

TEST(TProprietes, TheEnumeratorWalksLeavesDepthFirstInNameOrder) {
  Arbre a;
  a->Ajouter(u"b", TValeur::ImplicitDepuisInteger(1));
  a->Ajouter(u"a.y", TValeur::ImplicitDepuisInteger(2));
  a->Ajouter(u"a.x", TValeur::ImplicitDepuisInteger(3));
  // An empty sub-tree is an entry but not a leaf, so c is missing from the expected paths.
  a->Ajouter(u"c", TValeur::ImplicitDepuisProprietes(Creer<TProprietes>()));
  EXPECT_EQ(Chemins(a.P), (std::vector<Chaine>{u"a.x", u"a.y", u"b"}));
  TProprietes::TEnumerateurProprietes* e = a->GetEnumerator();
  ASSERT_TRUE(e->MoveNext());
  EXPECT_EQ(e->GetCurrent().ValeurProp.ImplicitEnInteger(), 3);
  EXPECT_TRUE(e->GetCurrent().ValeurProp.SeraFinalise);
  Liberer(e);
}

TEST(TProprietes, ArraysReadBackInTheirStoredOrder) {
  Arbre a;
  // Twelve elements, because beyond ten a text sort puts "_10" before "_2". Reading in name order
  // would return 2 right after 11, so the elements must be fetched by index.
  const std::vector<int32_t> douze{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, -1};
  a->AjouterIntegers(u"t", douze);
  EXPECT_EQ(a->GetIntegers(u"t", {}), douze);
  EXPECT_EQ(a->Get(u"t._10", 0), 2);
  a->AjouterStrings(u"s", {u"un", u"deux", u"trois"});
  EXPECT_EQ(a->GetStrings(u"s", {}), (std::vector<Chaine>{u"un", u"deux", u"trois"}));
  EXPECT_EQ(a->GetStrings(u"absent", {u"d"}), (std::vector<Chaine>{u"d"}));
  // The old content 7 must be replaced, not extended.
  std::vector<int32_t> v{7};
  a->Lier(u"t", v, TProprietes::sLire);
  EXPECT_EQ(v, douze);
  a->AjouterIntegers(u"vide", {});
  // A stored empty array counts as present, so it wins over the default {1}.
  EXPECT_TRUE(a->GetIntegers(u"vide", {1}).empty());
}

TEST(TProprietes, EgalComparesByKind) {
  struct Cas {
    TValeur A, B;
    bool Attendu;
  };
  // In x87 precision 1 + 1e-18 is a different number from 1, about nine units in the last place
  // away, so the first row needs a comparison with a tolerance. A gap of 1e-12 must still count as
  // different. Integer 1 and cardinal 1 differ by kind alone.
  const Cas cas[] = {
      {TValeur::ImplicitDepuisExtended(1.0L), TValeur::ImplicitDepuisExtended(1.0L + 1e-18L), true},
      {TValeur::ImplicitDepuisExtended(1.0L), TValeur::ImplicitDepuisExtended(1.0L + 1e-12L), false},
      {TValeur::ImplicitDepuisInteger(1), TValeur::ImplicitDepuisCardinal(1), false},
      {TValeur::ImplicitDepuisInteger(-1), TValeur::ImplicitDepuisInteger(-1), true},
      {TValeur::ImplicitDepuisInt64(int64_t{1} << 40), TValeur::ImplicitDepuisInt64((int64_t{1} << 40) + 1), false},
      {TValeur::ImplicitDepuisChaine(u"Été"), TValeur::ImplicitDepuisChaine(u"été"), false},
      {TValeur::ImplicitDepuisChaine(u"été"), TValeur::ImplicitDepuisChaine(u"été"), true},
      {TValeur::ImplicitDepuisBoolean(true), TValeur::ImplicitDepuisBoolean(true), true},
      {TValeur::ImplicitDepuisDateTime(TDateTime(2.5)), TValeur::ImplicitDepuisDateTime(TDateTime(2.5)), true},
      // Fresh sub-trees are distinct and are released by the comparison.
      {TValeur::ImplicitDepuisProprietes(Creer<TProprietes>()), TValeur::ImplicitDepuisProprietes(Creer<TProprietes>()),
       false},
  };
  // `Egal` receives copies of the records, but these refer to the same sub-trees, which it
  // releases. Each row can therefore be compared only once.
  for (const Cas& c : cas) EXPECT_EQ(TValeur::Egal(c.A, c.B), c.Attendu);

  Arbre a;
  const uint8_t octets[] = {1, 2, 3};
  a->AjouterBlob(u"b1", octets, 3);
  a->AjouterBlob(u"b2", octets, 3);
  a->AjouterBlob(u"b3", octets, 2);
  // The operands are views, so `Egal` leaves the tree's buffers alone. b1 and b2 have separate
  // buffers with the same bytes, so contents decide; b3 is a shorter prefix and differs.
  EXPECT_TRUE(TValeur::Egal(a->GetAvecException(u"b1"), a->GetAvecException(u"b2")));
  EXPECT_FALSE(TValeur::Egal(a->GetAvecException(u"b1"), a->GetAvecException(u"b3")));
}

TEST(TProprietes, ACopyOwnsItsBlobsAndSubTrees) {
  TProprietes* p = Creer<TProprietes>();
  const uint8_t octets[] = {0xDE, 0xAD, 0xBE, 0xEF};
  p->AjouterBlob(u"s.blob", octets, 4);
  p->Ajouter(u"s.n", TValeur::ImplicitDepuisInteger(9));
  TProprietes* copie = p->CreerCopie();
  // The source goes first, so the reads below succeed only if the copy shares no buffer or
  // sub-tree with it.
  Liberer(p);
  EXPECT_EQ(copie->GetBlob(u"s.blob"), (std::vector<uint8_t>{0xDE, 0xAD, 0xBE, 0xEF}));
  EXPECT_EQ(copie->Get(u"s.n", 0), 9);
  Liberer(copie);
}

TEST(TProprietes, SetsBlobsAndStreams) {
  Arbre a;
  // Bit n mod 8 of byte n div 8 stands for member n: 0x0E gives 1, 2 and 3, 0x03 in byte 1 gives 8
  // and 9, and 0x80 in byte 3 gives 31.
  const uint8_t set[4] = {0x0E, 0x03, 0, 0x80};
  a->AjouterSet(u"s", set, 4);
  TProprietes::TypeByteSet lu{};
  EXPECT_TRUE(a->GetSet(u"s", lu.data(), 32));
  EXPECT_EQ(lu[0], 0x0E);
  EXPECT_EQ(lu[3], 0x80);
  EXPECT_EQ(lu[4], 0);
  EXPECT_FALSE(a->GetSet(u"absent", lu.data(), 32));

  TMemoryStream source;
  source.WriteBuffer("xyabc", 5);
  // The blob is taken from the current position, so "xy" is skipped and "abc" stored.
  source.SetPosition(2);
  a->AjouterBlob(u"b", &source);
  TMemoryStream cible;
  cible.WriteBuffer("0123", 4);
  a->BlobToStream(u"b", &cible);
  EXPECT_EQ(cible.Octets(), "0123abc");  // written at the position
  EXPECT_EQ(cible.GetPosition(), 0);
  TMemoryStream lie;
  a->LierBlob(u"b", &lie, TProprietes::sLire);
  EXPECT_EQ(lie.Octets(), "abc");
  source.SetPosition(4);
  // Unlike the other bindings, which add and refuse an existing name, writing a blob replaces the
  // entry. From position 4 only "c" is left.
  a->LierBlob(u"b", &source, TProprietes::sEcrire);
  EXPECT_EQ(a->GetBlob(u"b"), (std::vector<uint8_t>{'c'}));
  EXPECT_TRUE(a->GetBlob(u"s").empty());

  a->AjouterBlob(u"vide", nullptr, 0);
  EXPECT_TRUE(a->GetBlob(u"vide").empty());
}

TEST(TProprietes, DetachingHandsTheSubTreeOver) {
  Arbre a;
  a->Ajouter(u"a.b.c", TValeur::ImplicitDepuisInteger(1));
  a->Ajouter(u"x", TValeur::ImplicitDepuisInteger(1));
  EXPECT_EQ(a->DetacherSousPropriete(u"absent"), nullptr);
  // An entry that is not a sub-tree gives nil and must stay in the tree, as the next line checks.
  EXPECT_EQ(a->DetacherSousPropriete(u"x"), nullptr);
  EXPECT_EQ(a->Get(u"x", 0), 1);
  TProprietes* b = a->DetacherSousPropriete(u"a.b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Get(u"c", 0), 1);
  EXPECT_FALSE(a->ProprieteExiste(u"a.b"));
  Liberer(b);
}

TEST(TProprietes, GetPropNumeroChecksItsRange) {
  Arbre a;
  a->Ajouter(u"z", TValeur::ImplicitDepuisInteger(1));
  a->Ajouter(u"A", TValeur::ImplicitDepuisInteger(2));
  Chaine nom;
  TValeur v;
  a->GetPropNumero(0, nom, v);
  EXPECT_EQ(nom, u"A");
  // Index 2 is the first one past the two entries. Too large and negative indexes raise different
  // exception classes.
  EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { a->GetPropNumero(2, nom, v); }),
            u"Index propriété hors limites (2)");
  EXPECT_EQ(MessageDe<EListError>([&] { a->GetPropNumero(-1, nom, v); }), u"Argument hors limites");
}

TEST(TProprietes, BindingsWriteIntoAFreshTreeAndReadBack) {
  int32_t i = -3;
  // Above the signed 32-bit maximum, so a detour through a signed integer would show; the 64-bit
  // value below likewise does not fit in 32 bits.
  uint32_t c = 4000000000u;
  int64_t g = -(int64_t{1} << 50);
  long double x = 2.5L;
  TDateTime d(37200.5);
  Chaine s = u"chaîne";
  bool b = true;
  uint8_t e = 4;
  std::vector<Chaine> noms{u"a", u"b"};
  TProprietes* sous = Creer<TProprietes>();
  sous->Ajouter(u"k", TValeur::ImplicitDepuisInteger(8));

  Arbre a;
  // One list of bindings serves both directions, so the paths and kinds written are exactly those
  // read back.
  const auto lier = [&](TProprietes::TypeSensLiaison m) {
    a->Lier(u"i", i, m);
    a->Lier(u"g.c", c, m);
    a->Lier(u"g.g", g, m);
    a->Lier(u"x", x, m);
    a->Lier(u"d", d, m);
    a->Lier(u"s", s, m);
    a->Lier(u"b", b, m);
    a->LierEnum(u"e", e, m);
    a->Lier(u"noms", noms, m);
    a->Lier(u"sous", sous, m);
  };
  lier(TProprietes::sEcrire);
  EXPECT_THROW(a->Lier(u"i", i, TProprietes::sEcrire), EListError);
  // Clears the variables so that the values checked below can only come from the tree. The
  // sub-tree belongs to the tree since the write, so setting `sous` to nil loses nothing.
  i = 0, c = 0, g = 0, x = 0, d = TDateTime(), s.clear(), b = false, e = 0, noms.clear(), sous = nullptr;
  lier(TProprietes::sLire);
  EXPECT_EQ(i, -3);
  EXPECT_EQ(c, 4000000000u);
  EXPECT_EQ(g, -(int64_t{1} << 50));
  EXPECT_EQ(x, 2.5L);
  EXPECT_EQ(d.Value, 37200.5);
  EXPECT_EQ(s, u"chaîne");
  EXPECT_TRUE(b);
  EXPECT_EQ(e, 4);
  EXPECT_EQ(noms, (std::vector<Chaine>{u"a", u"b"}));
  ASSERT_NE(sous, nullptr);
  EXPECT_EQ(sous->Get(u"k", 0), 8);
  bool mauvais = false;
  EXPECT_THROW(a->Lier(u"i", mauvais, TProprietes::sLire), EExceptionProprieteTypeMismatch);
}

TEST(TProprietes, UpdateTakesTheKnownPathsOnly) {
  Arbre ref{{u"p", 0}, {u"g.r", 0}}, source{{u"p", 5}, {u"q", 1}};
  source->Ajouter(u"g.r", TValeur::ImplicitDepuisChaine(u"texte"));
  ref->Update(source.P, true);
  EXPECT_EQ(ref->Get(u"p", 0), 5);
  EXPECT_EQ(ref->Get(u"g.r", u""), u"texte");
  EXPECT_FALSE(ref->ProprieteExiste(u"q"));
  // p and g.r were taken and purged; q stays because the reference has no such path.
  EXPECT_EQ(Chemins(source.P), (std::vector<Chaine>{u"q"}));
}

TEST(TProprietes, UpdateCopiesASubTreeMetAtALeafPath) {
  Arbre ref{{u"p", 0}}, source{{u"p.x", 2}};
  // p is a leaf in the reference but a sub-tree in the source. Without purging the source keeps
  // its own, so the reference needs a copy, or two trees would own one sub-tree.
  ref->Update(source.P, false);
  EXPECT_EQ(ref->Get(u"p.x", 0), 2);
  EXPECT_EQ(source->Get(u"p.x", 0), 2);
}

TEST(TProprietes, UpdateStopsAtAPlainValueWhereTheReferenceHasASubTree) {
  Arbre ref{{u"a", 0}, {u"b.c", 0}}, source{{u"a", 1}, {u"b", 1}};
  EXPECT_THROW(ref->Update(source.P, false), EExceptionProprietePathInvalide);
  // Paths are taken in name order, so a was already updated when b.c raised; nothing is rolled
  // back.
  EXPECT_EQ(ref->Get(u"a", 0), 1);
}

// A saver whose file is a tree already in memory.
class TSauvegardeurMemoire : public TSauvegardeur {
 public:
  // The tree is borrowed and must outlive the saver.
  explicit TSauvegardeurMemoire(const TProprietes* AFichier) : FFichier(AFichier) {}
  int32_t Lire(TProprietes* AProps) override {
    AProps->Vider();
    TProprietes* copie = FFichier->CreerCopie();
    for (int32_t i = 0; i < copie->NbProprietes(); ++i) {
      Chaine nom;
      TValeur v;
      copie->GetPropNumero(i, nom, v);
      AProps->Ajouter(nom, v);
    }
    Liberer(copie);
    return 0;
  }
  void Ecrire(TProprietes*) override {}
  void Rewind() override {}

 private:
  const TProprietes* FFichier;
};

TEST(TSauvegardeur, MettreAJourFillsTheReferenceAndCollectsTheUnknown) {
  // The entry vieux is there to show that the collecting tree loses its earlier content: only q is
  // left in it afterwards.
  Arbre fichier{{u"p", 5}, {u"q", 1}}, ref{{u"p", 0}}, inconnues{{u"vieux", 0}};
  TSauvegardeurMemoire s(fichier.P);
  EXPECT_EQ(s.MettreAJour(ref.P, inconnues.P), 0);
  EXPECT_EQ(ref->Get(u"p", 0), 5);
  EXPECT_EQ(Chemins(ref.P), (std::vector<Chaine>{u"p"}));
  EXPECT_EQ(Chemins(inconnues.P), (std::vector<Chaine>{u"q"}));
  EXPECT_EQ(inconnues->Get(u"q", 0), 1);
  // Without a tree for the unknown entries, a temporary one is used.
  ref->Affecter(u"p", TValeur::ImplicitDepuisInteger(0));
  s.MettreAJour(ref.P, nullptr);
  EXPECT_EQ(ref->Get(u"p", 0), 5);
}

}  // namespace
