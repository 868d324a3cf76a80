/*
 * Drives the skinned wrappers through a simulated desktop and checks what a user would see: texts,
 * menus, list widths, window shapes and painted pixels. Tests that need focus, clicks or typing
 * create real windows on the fixture's desktop, while the gauge, region, scroll bar and panel
 * tests work on controls without a window. The skin tests load a skin first and then hand its
 * address to the control with SetSkinData or SetMVSkinData. Painting is checked by sending
 * WM_PAINT with a canvas in its first parameter and reading back the text runs or pixels.
 */
#include "ui/controles/MVbsSkinControles.h"

#include <gtest/gtest.h>

#include "platform/text/FormatSettings.h"
#include "ui/habillage/MVbsSkinData.h"
#include "ui/testing/BureauTest.h"

namespace {

// Fixture shared by the tests below: it creates controls on the desktop, opens an edit's menu with
// the mouse and runs menu items by their caption.
class Enveloppes : public TBureauTest {
 protected:

  // A control as a top-level window of the desktop at (x, y).
  template <class T>
  TPossede<T> Creer(int32_t x = 10, int32_t y = 10, int32_t w = 120) {
    TPossede<T> c = CreerPossede<T>();
    // Wrappers that set their height at creation keep it; a control still at height 0 gets 17, so
    // that it has an area to click and paint.
    c->SetBounds(x, y, w, c->Height ? c->Height : 17);
    c->CreateHandle(bureau);
    return c;
  }
  // The context menu an edit builds on a right click.
  TPopupMenu& MenuDe(TbsSkinEdit& e) {
    // The click lands 2 pixels inside the window's screen bounds, so it follows the edit wherever
    // Creer placed it. Press and release are both sent before the menu is looked for, and a
    // missing or closed menu throws rather than returning a bad reference.
    const plat::Rect b = bureau.ScreenBounds(e.Handle());
    bureau.MouseButton({b.Left + 2, b.Top + 2}, true, true);
    bureau.MouseButton({b.Left + 2, b.Top + 2}, true, false);
    if (!e.PopupMenu() || !e.PopupMenu()->Ouvert()) throw std::runtime_error("no menu open");
    return *e.PopupMenu();
  }
  // What choosing an item does: the menu closes, then the item runs.
  static void Choisir(TPopupMenu& m, const Chaine& legende) {
    // The item is looked up before the menu closes, so a wrong caption throws while the menu is
    // still open and nothing has run.
    TMenuItem& i = Item(m, legende);
    m.Fermer();
    i.Click();
  }
  // Finds the first item with exactly this caption. The separators share the caption "-", so only
  // the first of them can be reached this way.
  static TMenuItem& Item(TPopupMenu& m, const Chaine& legende) {
    for (int32_t i = 0; i < m.Items.Count(); ++i)
      if (m.Items.Items(i)->Caption == legende) return *m.Items.Items(i);
    throw std::runtime_error("no item");
  }
};

// Checks the order of the captions, then which items are enabled in two states: an empty edit, and
// a read-only edit with a selection.
TEST_F(Enveloppes, MenuContextuelDeLEdit) {
  TPossede<TMVbsSkinEdit> e = Creer<TMVbsSkinEdit>();
  EXPECT_EQ(e->Height, 17);
  TPopupMenu& vide = MenuDe(*e);
  ASSERT_NE(dynamic_cast<TMVSkinPopupMenu*>(&vide), nullptr);
  std::vector<Chaine> legendes;
  for (int32_t i = 0; i < vide.Items.Count(); ++i) legendes.push_back(vide.Items.Items(i)->Caption);
  EXPECT_EQ(legendes, (std::vector<Chaine>{u"Annuler", u"-", u"Couper", u"Copier", u"Coller", u"Supprimer", u"-",
                                           u"Sélectionner tout"}));
  EXPECT_FALSE(Item(vide, u"Sélectionner tout").Enabled);
  EXPECT_FALSE(Item(vide, u"Annuler").Enabled);
  vide.Fermer();

  e->SetText(u"lecture");
  e->SetReadOnly(true);
  e->SetSelection(1, 3);
  // With text on the clipboard, a disabled "Coller" can only come from the read-only state, not
  // from having nothing to paste.
  bureau.TheClipboard().SetText(u"x");
  TPopupMenu& lecture = MenuDe(*e);
  EXPECT_FALSE(Item(lecture, u"Couper").Enabled);
  EXPECT_FALSE(Item(lecture, u"Coller").Enabled);
  EXPECT_FALSE(Item(lecture, u"Supprimer").Enabled);
  EXPECT_TRUE(Item(lecture, u"Copier").Enabled);
  EXPECT_TRUE(Item(lecture, u"Sélectionner tout").Enabled);
  lecture.Fermer();
}

// Copies "Salle" from one edit, pastes it before " B" in the other to get "Salle B", then undoes
// the paste. The menu is opened again for the undo because "Annuler" must be enabled by the paste
// that has just happened.
TEST_F(Enveloppes, CopierCollerAnnulerParLeMenu) {
  TPossede<TMVbsSkinEdit> a = Creer<TMVbsSkinEdit>(10, 10), b = Creer<TMVbsSkinEdit>(10, 40);
  a->SetText(u"Salle 12");
  a->SetSelection(0, 5);
  Choisir(MenuDe(*a), u"Copier");
  EXPECT_EQ(*bureau.TheClipboard().Text(), u"Salle");
  b->SetText(u" B");
  b->SetSelection(0, 0);
  TPopupMenu& menu = MenuDe(*b);
  EXPECT_TRUE(Item(menu, u"Coller").Enabled);
  Choisir(menu, u"Coller");
  EXPECT_EQ(b->Text(), u"Salle B");
  TPopupMenu& ensuite = MenuDe(*b);
  ASSERT_TRUE(Item(ensuite, u"Annuler").Enabled);
  Choisir(ensuite, u"Annuler");
  EXPECT_EQ(b->Text(), u" B");
}

// The edit is only 40 wide, so typing the long text scrolls it and the first visible character is
// no longer 0. Moving the focus to the other edit must bring both the view and the caret back to
// 0.
TEST_F(Enveloppes, PerteDuFocusMontreLeDebut) {
  TPossede<TMVbsSkinEdit> e = Creer<TMVbsSkinEdit>(10, 10, 40);
  TPossede<TMVbsSkinEdit> autre = Creer<TMVbsSkinEdit>(10, 40, 40);
  bureau.SetFocus(e->Handle());
  Taper(u"un texte bien plus long que l'edit");
  EXPECT_GT(e->PremierCaractereVisible(), 0);
  bureau.SetFocus(autre->Handle());
  EXPECT_EQ(e->PremierCaractereVisible(), 0);
  EXPECT_EQ(e->Moteur().CaretPos(), 0);
}

// The password edit keeps the real text but shows one asterisk per character. The mask edit drops
// a character that its mask refuses.
TEST_F(Enveloppes, MotDePasseEtMasque) {
  TPossede<TMVbsSkinPasswordEdit> p = Creer<TMVbsSkinPasswordEdit>();
  bureau.SetFocus(p->Handle());
  Taper(u"abc");
  EXPECT_EQ(p->Text(), u"abc");
  EXPECT_EQ(p->Moteur().TexteAffiche(), u"***");
  plat::Bitmap image(p->Width, p->Height, 0xFFFFFF);
  plat::Canvas c(image);
  p->Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c), 0);
  ASSERT_FALSE(c.Texts().empty());
  // Every painted run is checked as well as the displayed text, so that no typed letter reaches
  // the canvas by another path.
  for (const plat::TextRun& t : c.Texts()) EXPECT_EQ(t.Text.find_first_not_of(u'*'), Chaine::npos);

  TPossede<TMVbsSkinMaskEdit> m = Creer<TMVbsSkinMaskEdit>();
  m->SetEditMask(u"9999");
  m->SetSelection(0, 0);
  bureau.SetFocus(m->Handle());
  // The "a" is refused without moving on: "1" and "2" fill the first two places and the two
  // unfilled ones stay blanks, giving "12  ".
  Taper(u"1a2");
  EXPECT_EQ(m->Text(), u"12  ");
}

TEST_F(Enveloppes, EditDeDateJourDAbord) {
  // The expectations below hold only for a day-first format with slashes, so another system format
  // stops the test here.
  ASSERT_EQ(plat::SystemFormatSettings().ShortDateFormat, u"dd/mm/yyyy");
  TPossede<TMVbsSkinDateEdit> d = Creer<TMVbsSkinDateEdit>();
  EXPECT_EQ(d->Text(), u"  /  /    ");
  bureau.SetFocus(d->Handle());
  d->SetSelection(0, 0);
  Taper(u"4");
  EXPECT_EQ(d->Text(), u"  /  /    ");  // no day starts with 4
  Taper(u"3");
  EXPECT_EQ(d->Text(), u"3 /  /    ");
  Taper(u"0/");  // the typed "/" is dropped, the mask supplies it
  EXPECT_EQ(d->Text(), u"30/  /    ");
  Taper(u"2");
  EXPECT_EQ(d->Text(), u"30/  /    ");  // no month starts with 2
  // "04" completes the month and "20" starts the year; the "26" typed next ends it and makes the
  // date complete.
  Taper(u"0420");
  Taper(u"26");
  EXPECT_EQ(d->Text(), u"30/04/2026");
  d->SetSelection(1, 1);
  Taper(u"1");
  EXPECT_EQ(d->Text(), u"30/04/2026");  // 31 April refused when complete

  // A complete date on a day of JoursInterdits is refused: 2 May 2026 is
  // a Saturday, 2 May 2027 a Sunday.
  d->SetJoursInterdits({bsSaturday});
  d->SetText(u"");
  d->SetSelection(0, 0);
  Taper(u"0205202");
  EXPECT_EQ(d->Text(), u"02/05/202 ");
  // A 6 would complete 02/05/2026, a forbidden Saturday, so the last place stays blank and the 7
  // typed next can still fill it.
  Taper(u"6");
  EXPECT_EQ(d->Text(), u"02/05/202 ");
  Taper(u"7");
  EXPECT_EQ(d->Text(), u"02/05/2027");
  EXPECT_EQ(d->Date(), plat::EncodeDate(2027, 5, 2));
}

// Covers two corrections: a value above the maximum when the focus leaves, and the decimal sign
// while typing.
TEST_F(Enveloppes, EditNumerique) {
  TPossede<TMVbsSkinNumericEdit> n = Creer<TMVbsSkinNumericEdit>(10, 10);
  TPossede<TMVbsSkinEdit> autre = Creer<TMVbsSkinEdit>(10, 40);
  n->MinValue = 0;
  n->MaxValue = 10;
  int corrections = 0;
  n->OnAutoCorrectionMinMax = [&](TObject* s) {
    EXPECT_EQ(s, n.get());
    ++corrections;
  };
  bureau.SetFocus(n->Handle());
  n->SelectAll();
  // 12 is above the maximum of 10. Nothing is corrected until the focus moves to the other edit,
  // and the event then fires exactly once.
  Taper(u"12");
  bureau.SetFocus(autre->Handle());
  EXPECT_EQ(corrections, 1);
  EXPECT_EQ(n->Text(), u"10");  // the pack then keeps the value within its bounds
  EXPECT_EQ(n->Value(), 10);

  n->ValueType = vtFloat;
  n->SetText(u"");
  bureau.SetFocus(n->Handle());
  // The typed point becomes the decimal comma.
  Taper(u"1.5");
  EXPECT_EQ(n->Text(), u"1,5");
}

// With AutoListSize, the list is widened only when an item needs it. Short items leave
// ListBoxWidth at 0 and the list takes the combo's own width of 100.
TEST_F(Enveloppes, ComboLargeurDeLaListe) {
  TPossede<TMVbsSkinComboBox> c = Creer<TMVbsSkinComboBox>(10, 10, 100);
  c->AutoListSize = true;
  c->AddItem(u"court");
  c->AddItem(u"moyen");
  c->DropDown();
  EXPECT_EQ(c->ListBoxWidth, 0);
  EXPECT_EQ(c->ListBox().Width, 100);
  EXPECT_NE(dynamic_cast<TMVbsPopupListBox*>(&c->ListBox()), nullptr);
  c->CloseUp();

  plat::Bitmap b(1, 1);
  TCanvas mesure(b);
  // The widths are measured with the list's item font; another font would give another expected
  // width.
  mesure.CurrentFont = c->ListBox().PoliceItems();
  const Chaine long_ = u"un élément bien plus large que la boîte";
  c->AddItem(long_);
  c->DropDown();
  EXPECT_EQ(c->ListBoxWidth, mesure.TextWidth(long_) + 20);
  EXPECT_FALSE(c->ListBox().ScrollBarMade());
  c->CloseUp();
  // Three items with room for two force a scroll bar, and its width is added to the text width
  // plus 20.
  c->DropDownCount = 2;
  c->DropDown();
  ASSERT_TRUE(c->ListBox().ScrollBarMade());
  EXPECT_NE(dynamic_cast<TMVbsSkinScrollBar*>(&c->ListBox().ScrollBar()), nullptr);
  EXPECT_EQ(c->ListBoxWidth, mesure.TextWidth(long_) + 20 + c->ListBox().ScrollBar().Width);
  EXPECT_EQ(c->ListBox().Width, c->ListBoxWidth);
}

// The Init methods change the items and the index without raising events, whereas SelectItem
// raises OnChange and then OnClick. Searches ignore case, and an unknown item gives -1 and leaves
// the selection alone.
TEST_F(Enveloppes, ComboElementsEtEvenements) {
  TPossede<TMVbsSkinComboBox> c = Creer<TMVbsSkinComboBox>();
  std::vector<std::string> evenements;
  c->OnChange = [&](TObject*) { evenements.push_back("change"); };
  c->OnClick = [&](TObject*) { evenements.push_back("clic"); };
  c->InitAddStrComboBox(u"Lundi");
  c->InitAddStrComboBox(u"Mardi");
  c->InitIndex(1);
  EXPECT_EQ(c->ItemIndex(), 1);
  EXPECT_TRUE(evenements.empty());
  EXPECT_EQ(c->FindItem(u"lundi"), 0);
  EXPECT_EQ(c->FindItem(u"Dimanche"), -1);
  EXPECT_EQ(c->SelectItem(u"Dimanche"), -1);
  EXPECT_EQ(c->ItemIndex(), 1);
  EXPECT_TRUE(evenements.empty());
  EXPECT_EQ(c->SelectItem(u"LUNDI"), 0);
  EXPECT_EQ(evenements, (std::vector<std::string>{"change", "clic"}));
  EXPECT_EQ(c->Perform(WM_GETDLGCODE, 0, 0), 129);
  c->InitClear();
  EXPECT_EQ(c->ItemIndex(), -1);
  EXPECT_TRUE(c->Items.empty());
  // Still the two events of SelectItem: clearing added none.
  EXPECT_EQ(evenements.size(), 2u);
}

TEST_F(Enveloppes, JaugeLimitesEtCouleur) {
  TPossede<TMVbsSkinGauge> g = CreerPossede<TMVbsSkinGauge>();
  // The maximum of 5 is below the minimum of 10 and is raised to it; the value 7 is then held
  // between 10 and 10.
  g->InitialiserLimites(10, 5, 7);
  EXPECT_EQ(g->MinValue(), 10);
  EXPECT_EQ(g->MaxValue(), 10);
  EXPECT_EQ(g->Value(), 10);
  EXPECT_EQ(g->MVCouleur(), 0x33FF33u);

  TMVbsSkinData skin;
  ASSERT_TRUE(skin.ChargerSkinDepuisRessource(u"ZVSkin2010.skn"));
  g->SetSkinData(&skin);
  ASSERT_NE(g->Picture(), nullptr);
  EXPECT_NE(g->Picture(), skin.ActivePicture(u"Jauge"));  // its own copy
  // Both are copies of the pixels, so recolouring the gauge cannot change what the later
  // comparisons use.
  const plat::Bitmap avant = g->Picture()->Image, duSkin = skin.ActivePicture(u"Jauge")->Image;
  g->SetMVCouleur(g->MVCouleur());  // the same: nothing
  EXPECT_EQ(g->Picture()->Image, avant);
  g->SetMVCouleur(0x0000FF);
  EXPECT_NE(g->Picture()->Image, avant);
  EXPECT_EQ(skin.ActivePicture(u"Jauge")->Image, duSkin);  // the skin's untouched
}

TEST_F(Enveloppes, RegionsParSorte) {
  TMVbsSkinData skin;
  ASSERT_TRUE(skin.ChargerSkinDepuisRessource(u"ZVSkin2010.skn"));
  TPossede<TMVbsSkinEdit> e = CreerPossede<TMVbsSkinEdit>();
  e->SetBounds(0, 0, 60, 17);
  TPossede<TMVbsSkinComboBox> c = CreerPossede<TMVbsSkinComboBox>();
  c->SetBounds(0, 0, 60, 17);
  TPossede<TMVbsSkinPanel> sansObjet = CreerPossede<TMVbsSkinPanel>();
  sansObjet->SetBounds(0, 0, 60, 17);
  // No object of the skin has this name, so the index stays -1 and the panel must end up without a
  // region even though a skin is set.
  sansObjet->SetSkinDataName(u"inconnu");
  EXPECT_FALSE(e->Region());
  e->SetSkinData(&skin);
  c->SetSkinData(&skin);
  sansObjet->SetSkinData(&skin);
  ASSERT_TRUE(e->Region());
  EXPECT_EQ(*e->Region(), CreerRegionControle(*e, 0));
  ASSERT_TRUE(c->Region());
  EXPECT_EQ(*c->Region(), CreerRegionControle(*c, 1));
  EXPECT_EQ(sansObjet->SkinObjetIndex(), -1);
  EXPECT_FALSE(sansObjet->Region());
}

// A skin whose scroll bar has a red normal picture and no disabled one.
TEST_F(Enveloppes, BarreInactiveSansImageInactive) {
  TbsFichierSkin f;
  f.Images.push_back({u"Barre", plat::Bitmap(16, 16, 0x0000FF)});
  f.Objets.push_back({u"vscrollbar", TbsModeRedimension::Etirer, {0, 4, 16, 12}, {{u"normal", 0, {0, 0, 16, 16}}}, {}, {}});
  TMVbsSkinData skin;
  ASSERT_TRUE(skin.ChargerSkin(EcrireFichierSkin(f)));
  TPossede<TMVbsSkinScrollBar> b = CreerPossede<TMVbsSkinScrollBar>();
  b->SetBounds(0, 0, 16, 60);
  b->SetSkinData(&skin);
  // Without a disabled picture in the skin, the disabled rectangle falls back to the normal one.
  EXPECT_EQ(b->DisabledSkinRect, (plat::Rect{0, 0, 16, 16}));
  EXPECT_EQ(b->ResizeMode, 3);
  b->SetEnabled(false);
  plat::Bitmap image(16, 60, 0xFFFFFF);
  plat::Canvas c(image);
  b->Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c), 0);
  // On a bar 60 high, the three pixels sample the top end, the stretched middle and the bottom
  // end. All must be the red of the normal picture, none the white the image started with.
  EXPECT_EQ(image.Pixel(8, 2), 0x0000FFu);
  EXPECT_EQ(image.Pixel(8, 30), 0x0000FFu);
  EXPECT_EQ(image.Pixel(8, 58), 0x0000FFu);
}

TEST_F(Enveloppes, PanneauEditionEtBoiteDefilante) {
  TPossede<TMVbsSkinPanelEdit> p = CreerPossede<TMVbsSkinPanelEdit>();
  p->SetBounds(0, 0, 50, 20);
  EXPECT_EQ(p->DefaultFont, (plat::Font{u"Arial", 8, plat::kBold, 0}));
  // On a panel of 50 by 20, the text area starts 2 from the left and the top, while the duration
  // area starts 1 from the top and stops 1 before the right edge.
  EXPECT_EQ(p->ClientRectEdit(TE_CHAINE), (plat::Rect{2, 2, 50, 20}));
  EXPECT_EQ(p->ClientRectEdit(TE_DUREE), (plat::Rect{2, 1, 49, 20}));

  TMVbsSkinData skin;
  ASSERT_TRUE(skin.ChargerSkinDepuisRessource(u"ZVSkin2010.skn"));
  TPossede<TMVbsSkinScrollBox> s = CreerPossede<TMVbsSkinScrollBox>();
  s->SetMVSkinData(&skin);
  EXPECT_EQ(s->Color, skin.SkinJeuxCouleurs().CouleurLight);
}

}  // namespace
