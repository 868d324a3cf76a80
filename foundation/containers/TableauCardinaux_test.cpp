/*
 * Exercises the list's growth steps, range errors, edits and sorting, then an `Error` override
 * that returns. The error cases also check that the count is unchanged.
 */
#include "foundation/containers/TableauCardinaux.h"

#include <gtest/gtest.h>

namespace {

// Makes the protected Grow callable, so that growth is tested from a chosen capacity without
// adding elements.
struct TTableauVisible : TTableauCardinaux {
  using TTableauCardinaux::Grow;
};

TEST(TableauCardinaux, GrowStepsByCapacity) {
  const struct {
    int avant, apres;
  } cas[] = {{0, 4}, {8, 12}, {9, 25}, {64, 80}, {100, 125}};
  for (const auto& c : cas) {
    TTableauVisible t;
    t.SetCapacity(c.avant);
    t.Grow();
    EXPECT_EQ(t.Capacity(), c.apres) << c.avant;
  }
}

TEST(TableauCardinaux, PositionsAreCheckedWithTheirMessage) {
  TTableauCardinaux t;
  t.Add(5);
  t.Add(7);
  // The list holds two values, so Insert still accepts 3 and first refuses 4, while Get already
  // refuses 3. A capacity of 1 is refused because it is below the count.
  const struct {
    void (*faire)(TTableauCardinaux&);
    const char16_t* message;
  } cas[] = {
      {[](TTableauCardinaux& l) { l.Delete(0); }, u"Indice de liste hors limites (0)"},
      {[](TTableauCardinaux& l) { l.Get(3); }, u"Indice de liste hors limites (3)"},
      {[](TTableauCardinaux& l) { l.Insert(4, 1); }, u"Indice de liste hors limites (4)"},
      {[](TTableauCardinaux& l) { l.Exchange(1, 9); }, u"Indice de liste hors limites (9)"},
      {[](TTableauCardinaux& l) { l.SetCapacity(1); }, u"Capacité de liste hors limites (1)"},
      {[](TTableauCardinaux& l) { l.SetCount(-1); }, u"Compte de liste hors limites (-1)"},
  };
  for (const auto& c : cas) {
    try {
      c.faire(t);
      ADD_FAILURE() << "no error";
    } catch (const ETableauCardinauxError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(t.Count(), 2);
  }
}

TEST(TableauCardinaux, EditsAndSorts) {
  TTableauCardinaux t;
  for (uint32_t v : {30u, 10u, 20u}) t.Add(v);
  t.Insert(t.Count() + 1, 40);  // appends
  EXPECT_EQ(t.Last(), 40u);
  EXPECT_EQ(t.IndexOf(99), -1);
  EXPECT_EQ(t.IndexOf(20), 3);
  t.Move(1, 3);  // 10 20 30 40
  EXPECT_EQ(t.First(), 10u);
  EXPECT_EQ(t.Get(3), 30u);
  // Reversed signs make the sort descending.
  t.Sort([](uint32_t a, uint32_t b) { return a < b ? 1 : (a > b ? -1 : 0); });
  EXPECT_EQ(std::vector<uint32_t>(t.List(), t.List() + t.Count()), (std::vector<uint32_t>{40, 30, 20, 10}));
  EXPECT_EQ(t.Remove(30), 2);
  // Three values remain in a capacity of 4, so the capacity goes to 5, and positions 4 and 5 are
  // new and zeroed.
  t.SetCount(5);
  EXPECT_EQ(t.Get(5), 0u);
  t.Clear();
  EXPECT_EQ(t.Capacity(), 0);
}

// An override of Error that returns: the default error is raised all the
// same, and the table is left as it was.
class TTableauCardinauxSilencieux : public TTableauCardinaux {
 public:
  void Error(const Chaine&, int) const override { ++FAppels; }
  // Mutable because `Error` is const.
  mutable int FAppels = 0;
};

TEST(TableauCardinaux, UnErrorQuiRevientNeLaissePasPasser) {
  auto* t = Creer<TTableauCardinauxSilencieux>();
  t->Add(1);
  EXPECT_THROW(t->Delete(5), ETableauCardinauxError);
  EXPECT_THROW(t->Insert(0, 2), ETableauCardinauxError);
  // One call per failure: the default error raised afterwards does not go through `Error` again.
  EXPECT_EQ(t->FAppels, 2);
  EXPECT_EQ(t->Count(), 1);
  Liberer(t);
}

}  // namespace
