/*
 * Tests the edit engine on its own, with no window: keys and characters are fed straight to it and
 * a local clipboard object is passed in. The steps within a test build on each other, since the
 * text, caret, selection and undo list carry over from one call to the next.
 */
#include "ui/saisie/MoteurSaisie.h"

#include <gtest/gtest.h>

namespace {

void Taper(TMoteurSaisie& m, const Chaine& t) {
  // The answer of Caractere is ignored, so a refused character is simply missing from the text;
  // the mask and length cases rely on this.
  for (char16_t c : t) m.Caractere(c);
}

TEST(MoteurSaisie, FrappeSelectionEtTouches) {
  TMoteurSaisie m;
  Taper(m, u"bonjour");
  EXPECT_EQ(m.Text(), u"bonjour");
  EXPECT_EQ(m.CaretPos(), 7);
  m.Touche(VK_HOME, false, false, nullptr);
  m.Touche(VK_RIGHT, true, false, nullptr);
  m.Touche(VK_RIGHT, true, false, nullptr);
  EXPECT_EQ(m.SelText(), u"bo");
  m.Caractere(u'B');
  EXPECT_EQ(m.Text(), u"Bnjour");
  // The caret stands after the "B", so backspace removes it and leaves "njour" with the caret at
  // 0; Delete then takes the "n".
  m.Caractere(VK_BACK);
  m.Touche(VK_DELETE, false, false, nullptr);
  EXPECT_EQ(m.Text(), u"jour");
  m.Touche(VK_END, true, false, nullptr);
  EXPECT_TRUE(m.AllSelected());
  m.Touche(VK_LEFT, false, false, nullptr);  // leaves the selection at its start
  EXPECT_EQ(m.CaretPos(), 0);
  EXPECT_EQ(m.SelLength(), 0);
}

TEST(MoteurSaisie, AnnulerRevientChangementParChangement) {
  TMoteurSaisie m;
  m.SetText(u"ab");
  EXPECT_FALSE(m.CanUndo());
  Taper(m, u"cd");
  m.SelectAll();
  m.ClearSelection();
  EXPECT_EQ(m.Text(), u"");
  // Three changes are recorded: "c", "d" and the deletion. The first Undo brings back the text
  // together with the selection that was deleted, the next two remove "d" and "c", and SetText
  // itself left no step.
  m.Undo();
  EXPECT_EQ(m.Text(), u"abcd");
  EXPECT_TRUE(m.AllSelected());
  m.Undo();
  m.Undo();
  EXPECT_EQ(m.Text(), u"ab");
  EXPECT_FALSE(m.CanUndo());
}

TEST(MoteurSaisie, PressePapiers) {
  plat::Clipboard pp;
  TMoteurSaisie a, b;
  a.SetText(u"copie");
  a.SetSelection(1, 3);
  a.Touche(u'C', false, true, &pp);
  EXPECT_EQ(*pp.Text(), u"opi");
  b.SetText(u"[]");
  b.SetSelection(1, 0);
  b.PasteFromClipboard(pp);
  EXPECT_EQ(b.Text(), u"[opi]");
  EXPECT_EQ(b.CaretPos(), 4);
  b.Undo();
  EXPECT_EQ(b.Text(), u"[]");
  // Copying left "opi" selected, so the cut removes it and "ce" remains.
  a.CutToClipboard(pp);
  EXPECT_EQ(a.Text(), u"ce");
  // A line break ends what is pasted.
  pp.SetText(u"un\r\ndeux");
  b.SetText(u"");
  b.PasteFromClipboard(pp);
  EXPECT_EQ(b.Text(), u"un");
}

TEST(MoteurSaisie, LectureSeuleMotDePasseLongueur) {
  plat::Clipboard pp;
  TMoteurSaisie m;
  m.SetText(u"fixe");
  m.ReadOnly = true;
  m.SelectAll();
  EXPECT_FALSE(m.Caractere(u'x'));
  m.CutToClipboard(pp);
  m.Touche(VK_DELETE, false, false, nullptr);
  EXPECT_EQ(m.Text(), u"fixe");
  m.CopyToClipboard(pp);
  EXPECT_EQ(*pp.Text(), u"fixe");  // copy stays open to a read-only edit

  TMoteurSaisie mdp;
  mdp.PasswordChar = u'*';
  Taper(mdp, u"secret");
  EXPECT_EQ(mdp.Text(), u"secret");
  EXPECT_EQ(mdp.TexteAffiche(), u"******");
  mdp.SelectAll();
  // The clipboard still holds "fixe" from the copy above; it is emptied so that a password copied
  // by mistake would show.
  pp.Clear();
  mdp.CopyToClipboard(pp);
  EXPECT_FALSE(pp.Text());  // a password never leaves the edit

  TMoteurSaisie court;
  court.MaxLength = 3;
  Taper(court, u"abcd");
  EXPECT_EQ(court.Text(), u"abc");
  court.SetText(u"12345");
  EXPECT_EQ(court.Text(), u"123");
}

TEST(MoteurSaisie, Masques) {
  struct Cas {
    const char16_t* Masque;
    const char16_t* Frappe;
    const char16_t* Attendu;
  };
  // In the first row "a" is refused at position 2 and "3" then takes that place. In the fourth the
  // eight digits land on positions 0, 1, 3, 4 and 6 to 9.
  const Cas cas[] = {
      {u"9999", u"12a3", u"123 "},        // a letter refused
      {u"####", u"-12", u"-12 "},         // a sign where "#" is
      {u"99/99/9999", u"01/0", u"01/0 /    "},  // the typed "/" dropped, the separator supplied
      {u"99/99/9999", u"31122026", u"31/12/2026"},
      {u"LL-99", u"a1", u"a -  "},        // a digit refused where a letter goes
  };
  for (const Cas& c : cas) {
    TMoteurSaisie m;
    m.SetMasque(c.Masque);
    // SetMasque leaves the caret at the end, where no position is left to fill, so typing has to
    // start from 0.
    m.SetSelection(0, 0);
    Taper(m, c.Frappe);
    EXPECT_EQ(m.Text(), c.Attendu) << "mask " << plat::ToUtf8(c.Masque);
  }
  TMoteurSaisie m;
  m.SetMasque(u"99/99");
  m.SetSelection(0, 0);
  Taper(m, u"123");
  m.Caractere(VK_BACK);  // blanks the last digit, over the separator
  EXPECT_EQ(m.Text(), u"12/  ");
  EXPECT_EQ(m.CaretPos(), 3);
}

TEST(MoteurSaisie, ControleDuCandidat) {
  TMoteurSaisie m;
  std::vector<Chaine> candidats;
  m.ControleTexte = [&](const Chaine& t) {
    candidats.push_back(t);
    return t.find(u'x') == Chaine::npos;
  };
  int changements = 0;
  m.OnChange = [&] { ++changements; };
  Taper(m, u"axb");
  EXPECT_EQ(m.Text(), u"ab");
  // The check receives the whole text that would result, not just the new character. After "ax" is
  // refused, "b" is tried on "a", which gives "ab".
  EXPECT_EQ(candidats, (std::vector<Chaine>{u"a", u"ax", u"ab"}));
  // The refused "x" fires no OnChange.
  EXPECT_EQ(changements, 2);
}

}  // namespace
