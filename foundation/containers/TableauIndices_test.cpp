/*
 * Exercises the index tables on small literal contents, comparing the elements in order with the
 * expected sequence after each operation. The fixture fills a table through the unsorted
 * insertion, so a test can start from sorted or shuffled values. The cases go from search and
 * capacity through set operations and sorting to a round trip through a binary stream.
 */
#include "foundation/containers/TableauIndices.h"

#include <gtest/gtest.h>

#include "foundation/serial/BinaryFormatter.h"

namespace {

using VC = TCardinalDynArray;

struct TTable {
  TTableauIndices* T;
  // Goes through the unsorted insertion because a sorted one would need ascending input, and some
  // tests start from shuffled lists.
  explicit TTable(std::initializer_list<uint32_t> e, int page = 16) : T(Creer<TTableauIndices>(page)) {
    for (uint32_t v : e) T->AjouterUnIndiceNonTrie(v);
  }
  ~TTable() { T->Free(); }
};

TEST(TableauIndices, SortedSearchGivesTheInsertionPosition) {
  TTable vide{}, t{3, 7};
  uint32_t p = 0;
  EXPECT_FALSE(vide.T->TrouverIndice(4, p));
  // A failed search still sets the position where the value would go, 1-based: 1 in an empty
  // table, 2 for 5 between 3 and 7, and 3, one past the count, for 9.
  EXPECT_EQ(p, 1u);
  EXPECT_FALSE(t.T->TrouverIndice(5, p));
  EXPECT_EQ(p, 2u);
  EXPECT_FALSE(t.T->TrouverIndice(9, p));
  EXPECT_EQ(p, 3u);
  EXPECT_FALSE(t.T->AjouterUnIndice(7));
  EXPECT_EQ(t.T->Items(), (VC{3, 7}));
  // The sorted insertion has just refused 7 and left the table alone; this variant accepts the
  // equal value and keeps the order.
  EXPECT_TRUE(t.T->AjouterUnIndiceAvecDoublon(7));
  EXPECT_EQ(t.T->Items(), (VC{3, 7, 7}));
}

TEST(TableauIndices, CapacityMovesByPages) {
  TTable t{};
  for (uint32_t v = 1; v <= 16; ++v) t.T->AjouterUnIndice(v);
  EXPECT_EQ(t.T->NombreMaxElements(), 16);
  // The first 16 values fill one page exactly, so the 17th needs a second one, and removing it
  // gives that page back.
  t.T->AjouterUnIndice(17);
  EXPECT_EQ(t.T->NombreMaxElements(), 32);
  t.T->SupprimerUnIndice(17);
  EXPECT_EQ(t.T->NombreMaxElements(), 16);
  // Leaves the single value 1, which still holds a whole page.
  for (uint32_t v = 2; v <= 16; ++v) t.T->SupprimerUnIndice(v);
  EXPECT_EQ(t.T->NombreMaxElements(), 16);
  t.T->SupprimerIemeElement(1);  // the last element of a one-page table frees the buffer
  EXPECT_EQ(t.T->NombreMaxElements(), 0);
  EXPECT_EQ(t.T->NombreElements(), 0);
}

TEST(TableauIndices, PositionalInsertionFillsWithZeros) {
  TTable t{};
  EXPECT_FALSE(t.T->AjouterEnIemePosition(9, 0));
  // Position 4 of an empty table leaves 1 to 3 to be filled with zeros. Position 0 was refused,
  // since positions start at 1.
  EXPECT_TRUE(t.T->AjouterEnIemePosition(9, 4));
  EXPECT_EQ(t.T->Items(), (VC{0, 0, 0, 9}));
  // Within the existing elements the insertion shifts the tail right and overwrites nothing.
  EXPECT_TRUE(t.T->AjouterEnIemePosition(5, 2));
  EXPECT_EQ(t.T->Items(), (VC{0, 5, 0, 0, 9}));
}

TEST(TableauIndices, UnionDifferenceSumsAndCopies) {
  TTable a{1, 5, 7}, b{2, 5, 9}, neuf{}, c{1, 2}, d{1, 2, 3};
  // The shared 5 appears once in the union.
  a.T->Add(*b.T);
  EXPECT_EQ(a.T->Items(), (VC{1, 2, 5, 7, 9}));
  TTableauIndices* jamais = Creer<TTableauIndices>(8);
  jamais->Add(*b.T);
  EXPECT_EQ(jamais->Items(), (VC{2, 5, 9}));
  EXPECT_EQ(jamais->TaillePage(), 8);
  jamais->Free();
  a.T->Sub(*b.T);
  EXPECT_EQ(a.T->Items(), (VC{1, 7}));
  c.T->Sommer(*d.T);  // different counts: nothing
  EXPECT_EQ(c.T->Items(), (VC{1, 2}));
  // The table is source and target at once, so each element is doubled: 1+1 and 2+2.
  c.T->Sommer(*c.T);
  EXPECT_EQ(c.T->Items(), (VC{2, 4}));
  TTableauIndices* copie = Creer<TTableauIndices>(d.T);
  EXPECT_EQ(copie->Items(), (VC{1, 2, 3}));
  copie->Free();
}

TEST(TableauIndices, SetRelationsAndWalks) {
  TTable a{2, 4}, b{1, 2, 3, 4}, c{5}, vide{};
  EXPECT_TRUE(a.T->EstInclusDans(*b.T));
  EXPECT_TRUE(vide.T->EstInclusDans(*c.T));
  EXPECT_FALSE(b.T->EstInclusDans(*a.T));
  EXPECT_TRUE(a.T->AUnIndiceEnCommun(*b.T));
  EXPECT_FALSE(a.T->AUnIndiceEnCommun(*c.T));
  TTableauIndices* i = b.T->Intersection(*a.T);
  EXPECT_EQ(i->Items(), (VC{2, 4}));
  i->Free();
  uint32_t retour = 99;
  EXPECT_FALSE(vide.T->Parcourir([](TTableauIndices*, uint32_t, TObject*) { return true; }, nullptr, retour));
  // The initial 99 is replaced even though an empty table calls the callback for no element.
  EXPECT_EQ(retour, 0u);
  // The callback stops the walk at 3, and that element is the one returned.
  EXPECT_TRUE(b.T->Parcourir([](TTableauIndices*, uint32_t v, TObject*) { return v == 3; }, nullptr, retour));
  EXPECT_EQ(retour, 3u);
}

TEST(TableauIndices, SortsAndRemovesDuplicates) {
  TTable a{5, 3, 5, 1, 3}, b{4, 2, 9, 1};
  a.T->SupprimerDoublons();
  EXPECT_EQ(a.T->Items(), (VC{5, 3, 1}));
  a.T->TrierRapidement();
  EXPECT_EQ(a.T->Items(), (VC{1, 3, 5}));
  b.T->TrierABulle();
  EXPECT_EQ(b.T->Items(), (VC{1, 2, 4, 9}));
  EXPECT_TRUE(b.T->SupprimerUnIndiceNonTrie(4));
  EXPECT_EQ(b.T->Items(), (VC{1, 2, 9}));
}

TEST(TableauIndices, SerialisesItsFlagCountAndElements) {
  auto* flux = Creer<TMemoryStream>();
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, false, flux, true);
  TTable t{3, 70000};
  t.T->SerialiserTout(f, &TFSComplet::Classe);
  // One flag byte, then three little-endian 32-bit values: 2, 3 and 70000 (0x00011170, hence 70 11
  // 01 00). The explicit length 13 is needed because the bytes contain zeros, which would end a
  // plain literal.
  EXPECT_EQ(flux->Octets(), std::string("\x00\x02\x00\x00\x00\x03\x00\x00\x00\x70\x11\x01\x00", 13));
  flux->SetPosition(0);
  auto* lu = Creer<TTableauIndices>(false);  // page 0 reads as 16
  lu->DeserialiserTout(f, &TFSComplet::Classe);
  EXPECT_EQ(lu->Items(), (VC{3, 70000}));
  EXPECT_EQ(lu->TaillePage(), 16);
  EXPECT_EQ(lu->NombreMaxElements(), 16);
  // A count beyond what remains reads as an empty table.
  flux->SetPosition(1);
  // Overwrites the count just after the flag byte: a million elements would need 4,000,000 bytes
  // where only 8 follow.
  f->Write(int32_t{1000000});
  flux->SetPosition(0);
  lu->DeserialiserTout(f, &TFSComplet::Classe);
  EXPECT_EQ(lu->NombreElements(), 0);
  lu->Free();
  Liberer(f);
}

}  // namespace
