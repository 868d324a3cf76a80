// Golden pictures of the month calendar, a skinned menu and an edit
// (ui/testing/Goldens.h): exact in block glyphs, within the FreeType
// tolerance with real glyphs.
#include <gtest/gtest.h>

#include "platform/canvas/FreeTypeFont.h"
#include "ui/controles/MVbsSkinMonthCalendar.h"
#include "ui/habillage/MVbsSkinData.h"
#include "ui/testing/Goldens.h"

namespace {

TDate D(int a, int m, int j) { return plat::EncodeDate(a, m, j); }

class DessinsControles {
 public:
  explicit DessinsControles(plat::FontEngine& AMoteur) {
    ChoisirMoteurPolices(&AMoteur);
    ChoisirAujourdhuiCalendrier([] { return D(2026, 6, 3); });
    skin.ChargerSkinDepuisRessource(u"ZVSkin2010.skn");
    skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  }
  ~DessinsControles() {
    ChoisirAujourdhuiCalendrier(nullptr);
    ChoisirMoteurPolices(nullptr);
  }

  // June 2026: the 10th selected, today the 3rd, the 15th to the 17th
  // and Sundays forbidden.
  plat::Bitmap Calendrier() {
    TPossede<TMVbsSkinMonthCalendar> c = CreerPossede<TMVbsSkinMonthCalendar>();
    c->SetMVSkinData(&skin);
    c->SetDate(D(2026, 6, 10));
    c->AjouterPeriodeInterdite(D(2026, 6, 15), D(2026, 6, 17));
    c->SetJoursInterdits({bsSunday});
    plat::Bitmap image(c->Width, c->Height, 0xFFFFFF);
    plat::Canvas canvas(image);
    c->Perform(WM_PAINT, reinterpret_cast<intptr_t>(&canvas), 0);
    return image;
  }

  // A skinned menu opened from a skinned edit: a title, an item with a
  // shortcut (selected), a separator, a checked item and a disabled one.
  plat::Bitmap Menu() {
    TPossede<TMVbsSkinEdit> e = CreerPossede<TMVbsSkinEdit>();
    e->SetBounds(0, 0, 80, 17);
    e->CreateHandle(bureau);
    e->SetMVSkinData(&skin);
    TPossede<TMVSkinPopupMenu> m = CreerPossede<TMVSkinPopupMenu>();
    m->PopupComponent = e.get();
    m->Items.Add(u"&Actions");
    m->Items.Add(u"Ouvrir", [] {}).ShortCut = scCtrl | u'O';
    m->Items.Add(u"-");
    m->Items.Add(u"Coché", [] {}).Checked = true;
    m->Items.Add(u"Inactif", [] {}).Enabled = false;
    m->Popup(20, 30);
    TFenetreMenu& f = *m->FenetreOuverte();
    f.SetSelection(1);
    bureau.Update(f.Handle());
    const plat::Rect r = bureau.ScreenBounds(f.Handle());
    const plat::Bitmap ecran = bureau.Screenshot(0x3C3C3C);
    plat::Bitmap image(r.Width(), r.Height());
    plat::Canvas(image).CopyRect({0, 0, r.Width(), r.Height()}, ecran, r);
    m->Fermer();
    return image;
  }

  // A skinned edit, "Emploi du temps" with "du" selected.
  plat::Bitmap Edit() {
    TPossede<TMVbsSkinEdit> e = CreerPossede<TMVbsSkinEdit>();
    e->SetBounds(0, 0, 110, 17);
    e->SetMVSkinData(&skin);
    e->SetText(u"Emploi du temps");
    e->SetSelection(7, 2);
    plat::Bitmap image(e->Width, e->Height, 0xFFFFFF);
    plat::Canvas canvas(image);
    e->Perform(WM_PAINT, reinterpret_cast<intptr_t>(&canvas), 0);
    return image;
  }

  TMVbsSkinData skin;
  plat::EventLoop boucle;
  plat::HeadlessDesktop bureau{boucle};
};

TEST(Goldens, CalendrierExact) {
  DessinsControles d(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("calendrier", d.Calendrier(), 0, 0.0);
}

TEST(Goldens, MenuSkinneExact) {
  DessinsControles d(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("menu-skinne", d.Menu(), 0, 0.0);
}

TEST(Goldens, EditAvecSelectionExact) {
  DessinsControles d(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("edit-selection", d.Edit(), 0, 0.0);
}

TEST(Goldens, CalendrierFreeType) {
  ASSERT_FALSE(plat::FreeTypeFont::Shared().FontFile(plat::Font{}).empty()) << "no font file for Arial (fonts-liberation2)";
  DessinsControles d(plat::FreeTypeFont::Shared());
  ComparerGolden("freetype-calendrier", d.Calendrier(), 8, 0.002);
}

TEST(Goldens, MenuSkinneFreeType) {
  ASSERT_FALSE(plat::FreeTypeFont::Shared().FontFile(plat::Font{}).empty()) << "no font file for Arial (fonts-liberation2)";
  DessinsControles d(plat::FreeTypeFont::Shared());
  ComparerGolden("freetype-menu-skinne", d.Menu(), 8, 0.002);
}

}  // namespace
