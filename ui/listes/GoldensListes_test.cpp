// Golden pictures of the grid list and of a skinned bubble
// (ui/testing/Goldens.h): exact in block glyphs, within the FreeType
// tolerance with real glyphs.
#include <gtest/gtest.h>

#include "platform/canvas/FreeTypeFont.h"
#include "platform/text/Format.h"
#include "ui/listes/Fantome.h"
#include "ui/listes/QrTStringList.h"
#include "ui/testing/BureauDeTest.h"
#include "ui/testing/Goldens.h"

namespace {

plat::Bitmap Recadrer(const plat::Bitmap& AImage, const plat::Rect& ARect) {
  plat::Bitmap r(ARect.Width(), ARect.Height());
  plat::Canvas(r).CopyRect({0, 0, ARect.Width(), ARect.Height()}, AImage, ARect);
  return r;
}

class DessinsListes {
 public:
  explicit DessinsListes(plat::FontEngine& AMoteur) : FMoteur(AMoteur) {}
  ~DessinsListes() { DetruireFantome(); }

  // A skinned list of six columns, none fixed on the left and the last on the right, with its
  // creation row (marks and label), row 2 selected, its horizontal bar and
  // the area below its rows.
  plat::Bitmap Liste() {
    TBureauDeTest b(400, 300);
    ChoisirMoteurPolices(&FMoteur);
    TPossede<TQrTStringList> l = CreerPossede<TQrTStringList>();
    l->EstMVSkinListe = true;
    l->SetCouleurSelection(0xC08040);
    l->SetCouleurHorsListe(0xE8E8E8);
    l->SetCouleurTrait(0xB0B0B0);
    l->SetCouleurTraitFixe(0x606060);
    l->SetCouleurFontCreation(0x204080);
    l->LibelleCreationCourt = u"Créer";
    l->LibelleCreationLong = u"Nouvelle ligne";
    l->SetColCount(6);
    l->SetDefaultColWidth(60);
    l->SetRowCount(4);
    l->SetFixedCols(0);
    l->SetRightFixedCols(1);
    l->SetQrTOptions(AvecCreation | AvecMultiSelec);
    l->OnDrawCell = [&](TObject*, int32_t ACol, int32_t ARow, plat::Rect& ARect, TListQrTDrawState) {
      plat::Canvas& c = *l->Canvas();
      if (ARow == 0) return;
      c.Brush = plat::kBrushClear;
      c.TextOut(ARect.Left + 2, ARect.Top + 4, plat::Format(u"L%d C%d", {ARow, ACol}));
    };
    b.Enfant(l, {10, 10, 310, 160});
    l->UpdateScrollRange();
    l->AjouterSelection(2);
    l->Invalidate();
    b.Boucle.ProcessPending();
    return Recadrer(b.Bureau.Surface(b.Fiche->Handle()), {10, 10, 310, 160});
  }

  // A skinned bubble with its tail on the left.
  plat::Bitmap Bulle() {
    TBureauDeTest b(400, 300);
    ChoisirMoteurPolices(&FMoteur);
    TPossede<TQrTStringList> l = CreerPossede<TQrTStringList>();
    l->EstMVSkinListe = true;
    b.Enfant(l, {10, 10, 310, 160});
    CreerFantomeBulle(l.get(), false);
    Fantome->SetText(u"Nom de l'enseignant");
    PlacerFantome({200, 200}, true);
    Fantome->Montrer();
    b.Boucle.ProcessPending();
    const plat::Rect r = b.Bureau.ScreenBounds(Fantome->Handle());
    plat::Bitmap image = Recadrer(b.Bureau.Screenshot(0x3C3C3C), r);
    DetruireFantome();
    return image;
  }

 private:
  plat::FontEngine& FMoteur;
};

TEST(Goldens, ListeExact) {
  DessinsListes d(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("liste", d.Liste(), 0, 0.0);
}

TEST(Goldens, BulleFantomeExact) {
  DessinsListes d(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("bulle-fantome", d.Bulle(), 0, 0.0);
}

TEST(Goldens, ListeFreeType) {
  ASSERT_FALSE(plat::FreeTypeFont::Shared().FontFile(plat::Font{}).empty()) << "no font file for Arial (fonts-liberation2)";
  DessinsListes d(plat::FreeTypeFont::Shared());
  ComparerGolden("freetype-liste", d.Liste(), 8, 0.002);
}

}  // namespace
