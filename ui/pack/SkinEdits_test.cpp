/*
 * Drives the edits as a user would, through a test desktop that sends keys and moves the focus,
 * then checks text, values and events. `Creer` gives the focus to each new edit, so creating a
 * second one takes it from the first.
 */
#include "ui/pack/SkinEdits.h"

#include <gtest/gtest.h>

#include "ui/testing/BureauTest.h"

namespace {

class EditsPack : public TBureauTest {
 protected:
  template <class T>
  TPossede<T> Creer() {
    TPossede<T> e = CreerPossede<T>();
    e->SetBounds(10, 10, 80, 17);
    e->CreateHandle(bureau);
    bureau.SetFocus(e->Handle());
    return e;
  }
};

TEST_F(EditsPack, OnKeyPressPeutRefuserUnCaractereEtOnExitSuitLaPerteDuFocus) {
  TPossede<TbsSkinEdit> e = Creer<TbsSkinEdit>();
  int sorties = 0;
  e->OnKeyPress = [](TObject*, char16_t& c) {
    if (c == u'x') c = 0;
  };
  e->OnExit = [&](TObject*) { ++sorties; };
  Taper(u"axbx");
  EXPECT_EQ(e->Text(), u"ab");
  // Creating this edit moves the focus, which is what makes the first one fire `OnExit`.
  TPossede<TbsSkinEdit> autre = Creer<TbsSkinEdit>();
  EXPECT_EQ(sorties, 1);
}

TEST_F(EditsPack, ClavierEtPressePapiers) {
  TPossede<TbsSkinEdit> e = Creer<TbsSkinEdit>();
  int changements = 0;
  e->OnChange = [&](TObject*) { ++changements; };
  Taper(u"abcd");
  EXPECT_EQ(changements, 4);
  bureau.Key(VK_SHIFT, true);
  // The caret is at the end of "abcd", so two steps left with Shift held select "cd".
  bureau.Key(VK_LEFT, true);
  bureau.Key(VK_LEFT, true);
  bureau.Key(VK_SHIFT, false);
  EXPECT_EQ(e->SelText(), u"cd");
  bureau.Key(VK_CONTROL, true);
  bureau.Key(u'X', true);
  bureau.Key(VK_CONTROL, false);
  EXPECT_EQ(e->Text(), u"ab");
  EXPECT_EQ(*bureau.TheClipboard().Text(), u"cd");
  // Home puts the caret in front of "ab", so the paste gives "cdab".
  bureau.Key(VK_HOME, true);
  bureau.Key(VK_CONTROL, true);
  bureau.Key(u'V', true);
  bureau.Key(VK_CONTROL, false);
  EXPECT_EQ(e->Text(), u"cdab");
  EXPECT_EQ(e->PopupMenu(), nullptr);  // the pack builds no context menu
}

TEST_F(EditsPack, NumeriqueEtSpin) {
  TPossede<TbsSkinNumericEdit> n = Creer<TbsSkinNumericEdit>();
  EXPECT_EQ(n->Text(), u"0");
  n->SelectAll();
  Taper(u"-1a2.5");  // letters and, for integers, the separator dropped
  EXPECT_EQ(n->Text(), u"-125");
  n->MinValue = -100;
  n->MaxValue = 100;
  // Losing the focus reads -125 from the text, bounds it to -100 and writes it again.
  bureau.SetFocus(plat::kNoWindow);
  EXPECT_EQ(n->Value(), -100);
  EXPECT_EQ(n->Text(), u"-100");

  TPossede<TbsSkinSpinEdit> s = Creer<TbsSkinSpinEdit>();
  s->Increment = 5;
  bureau.Key(0x26, true);
  bureau.Key(0x26, true);
  bureau.Key(0x28, true);
  // Two steps up and one down: 0 + 5 + 5 - 5.
  EXPECT_EQ(s->Value(), 5);
  EXPECT_EQ(s->Text(), u"5");
}

TEST_F(EditsPack, DateDuTexte) {
  EXPECT_EQ(TbsSkinDateEdit::MasqueDate(), u"99/99/9999");
  EXPECT_EQ(TbsSkinDateEdit::TexteDeDate(plat::EncodeDate(2026, 3, 7)), u"07/03/2026");
  TPossede<TbsSkinDateEdit> d = Creer<TbsSkinDateEdit>();
  std::vector<TDate> dates;
  d->OnDateChange = [&](TObject*) { dates.push_back(d->Date()); };
  // Typing must start at the first place of the mask.
  d->SetSelection(0, 0);
  Taper(u"0703202");
  EXPECT_TRUE(dates.empty());  // not complete
  Taper(u"6");
  EXPECT_EQ(dates, std::vector<TDate>{plat::EncodeDate(2026, 3, 7)});
  d->SetDate(plat::EncodeDate(2026, 3, 7));  // the same: no event
  EXPECT_EQ(dates.size(), 1u);
  // The time part, 0.75 of a day, is dropped from the stored date.
  d->SetDate(plat::EncodeDate(2026, 3, 8) + 0.75);
  EXPECT_EQ(d->Date(), plat::EncodeDate(2026, 3, 8));
  EXPECT_EQ(d->Text(), u"08/03/2026");
  EXPECT_EQ(dates.size(), 2u);
}

}  // namespace
