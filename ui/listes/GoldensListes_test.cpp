// Golden pictures of the grid list and of a skinned bubble
// (ui/testing/Goldens.h): exact in block glyphs, within the FreeType
// tolerance with real glyphs.
#include <gtest/gtest.h>

#include <functional>

#include "platform/canvas/FreeTypeFont.h"
#include "platform/text/Format.h"
#include "ui/listes/Fantome.h"
#include "ui/listes/QrTSortedStringList.h"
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

  // A sorted list of four columns with two title rows ("Identité" over
  // the first two, "Âge" over both rows, "Lieu" under nothing) under the
  // sort bar, cursor 1 on "Nom" and cursor 2 on "Âge"; AApparence gives
  // the wrapper its look first.
  plat::Bitmap ListeTriee(const std::function<void(TQrTSortedStringList&)>& AApparence = {}) {
    TBureauDeTest b(400, 300);
    ChoisirMoteurPolices(&FMoteur);
    TPossede<TQrTSortedStringList> s = CreerPossede<TQrTSortedStringList>();
    TQrTStringList& l = s->Liste();
    if (AApparence) AApparence(*s);
    l.SetFixedCols(0);
    l.SetRowCount(5);
    l.SetFixedRows(2);
    l.SetBorderStyle(bsNone);
    const auto titre = [&l](TQrTStringList*, int32_t ACol, int32_t ARow, plat::Rect& ARect, TListQrTDrawState) {
      TInfoColonne* c = l.ColonneAfficheeEnPosition(ACol + 1);
      plat::Rect r = ARect;
      const uint32_t groupe = l.CalcRectPeintureTitre(c, ACol + 1, r, ARow);
      // A group's title, a title over both rows, or the column's own.
      Chaine texte = groupe == 1 ? Chaine(u"Identité") : groupe == 2 ? Chaine(u"Lieu") : c->Nom;
      if (groupe == 0 && r == ARect && ARow == 0) texte.clear();
      plat::Canvas& cv = *l.Canvas();
      cv.Brush = plat::kBrushClear;
      cv.TextOut(r.Left + (r.Width() - cv.TextWidth(texte)) / 2, r.Top + (r.Height() - cv.TextHeight(texte)) / 2, texte);
    };
    const auto cellule = [](TQrTStringList* L, int32_t ACol, int32_t ARow, plat::Rect& ARect, TListQrTDrawState) {
      plat::Canvas& cv = *L->Canvas();
      cv.Brush = plat::kBrushClear;
      cv.TextOut(ARect.Left + 2, ARect.Top + 4, plat::Format(u"%d.%d", {ARow - 1, ACol}));
    };
    for (const char16_t* n : {u"Nom", u"Prénom", u"Âge", u"Ville"})
      s->DefinirColonne(n, 60, TQrTDrawCellProcObj(titre), TQrTDrawCellProcObj(), TQrTDrawCellProcObj(cellule),
                        TQrTEditCellProcObj(), {});
    l.AjouterColonneDansGroupeColonnes(l.Colonne(1), 1, 0);
    l.AjouterColonneDansGroupeColonnes(l.Colonne(2), 1, 0);
    l.AjouterColonneDansGroupeColonnes(l.Colonne(4), 2, 1);
    b.Enfant(s, {10, 10, 290, 170});
    s->SetNombreTris(2);
    s->CurseurTri(1).SetLibelle(u"1");
    s->CurseurTri(2).SetLibelle(u"2");
    s->CurseurTri(1).SetNumeroColonne(1);
    s->CurseurTri(2).SetNumeroColonne(3);
    l.UpdateScrollRange();
    s->Invalidate();
    b.Boucle.ProcessPending();
    return Recadrer(b.Bureau.Surface(b.Fiche->Handle()), {10, 10, 290, 170});
  }

  // A skinned row ghost being dragged out of its list.
  plat::Bitmap FantomeLigne() {
    TBureauDeTest b(400, 300);
    ChoisirMoteurPolices(&FMoteur);
    TPossede<TQrTStringList> l = CreerPossede<TQrTStringList>();
    l->EstMVSkinListe = true;
    b.Enfant(l, {10, 10, 310, 160});
    CreerFantomeListe(l.get());
    Fantome->SetText(u"Durand Marie");
    Fantome->Color = 255;
    Fantome->Font.FontColor = clWhite;
    PlacerFantome({200, 200}, false);
    Fantome->Montrer();
    b.Boucle.ProcessPending();
    const plat::Rect r = b.Bureau.ScreenBounds(Fantome->Handle());
    plat::Bitmap image = Recadrer(b.Bureau.Screenshot(0x3C3C3C), r);
    DetruireFantome();
    return image;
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

TEST(Goldens, ListeTrieeExact) {
  DessinsListes d(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("liste-triee", d.ListeTriee(), 0, 0.0);
}

// The inner list in the wrapper's colour (below the rows) and font colour,
// its titles flat.
TEST(Goldens, ListeTrieeApparenceExact) {
  DessinsListes d(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("liste-triee-apparence", d.ListeTriee([](TQrTSortedStringList& s) {
    s.SetColor(0xE0F0FF);
    TFont f = s.Font;
    f.FontColor = 0x0000C0;
    s.SetFont(f);
    s.SetCtl3D(false);
  }), 0, 0.0);
}

TEST(Goldens, FantomeLigneExact) {
  DessinsListes d(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("fantome-ligne", d.FantomeLigne(), 0, 0.0);
}

TEST(Goldens, ListeTrieeFreeType) {
  ASSERT_FALSE(plat::FreeTypeFont::Shared().FontFile(plat::Font{}).empty()) << "no font file for Arial (fonts-liberation2)";
  DessinsListes d(plat::FreeTypeFont::Shared());
  ComparerGolden("freetype-liste-triee", d.ListeTriee(), 8, 0.002);
}

TEST(Goldens, ListeFreeType) {
  ASSERT_FALSE(plat::FreeTypeFont::Shared().FontFile(plat::Font{}).empty()) << "no font file for Arial (fonts-liberation2)";
  DessinsListes d(plat::FreeTypeFont::Shared());
  ComparerGolden("freetype-liste", d.Liste(), 8, 0.002);
}

}  // namespace
