// Golden pictures of the message boxes and of the message frame with its
// scroll bar (ui/testing/Goldens.h): exact in block glyphs; one information
// within the FreeType tolerance in Arial 9.
#include <gtest/gtest.h>

#include "platform/canvas/FreeTypeFont.h"
#include "ui/base/Monitors.h"
#include "ui/dialogues/MessagesNCheckBox.h"
#include "ui/testing/Goldens.h"

namespace {

class DessinsDialogues {
 public:
  explicit DessinsDialogues(plat::FontEngine& AMoteur) {
    ChoisirMoteurPolices(&AMoteur);
    ChoisirBureauToolkit(&bureau);
  }
  ~DessinsDialogues() {
    ChoisirBureauToolkit(nullptr);
    ChoisirMoteurPolices(nullptr);
  }

  // The control shown on the desktop at (20, 20), painted, as the screen
  // shows it through its window's shape.
  plat::Bitmap Montrer(TWinControl& AControle) {
    AControle.SetBounds(20, 20, AControle.Width, AControle.Height);
    AControle.Visible = true;
    CreerFenetres(AControle, bureau);
    bureau.Show(AControle.Handle(), true);
    // Twice: the first paint gives the window its rounded shape.
    bureau.Update(AControle.Handle());
    bureau.Update(AControle.Handle());
    const plat::Rect r = bureau.ScreenBounds(AControle.Handle());
    const plat::Bitmap ecran = bureau.Screenshot(0x3C3C3C);
    plat::Bitmap image(r.Width() + 8, r.Height() + 8);
    plat::Canvas(image).CopyRect({0, 0, image.Width(), image.Height()}, ecran, {r.Left - 4, r.Top - 4, r.Right + 4, r.Bottom + 4});
    return image;
  }

  template <class T, class... A>
  plat::Bitmap Message(const Chaine& ATitre, const Chaine& ATexte, A&&... AArguments) {
    TPossede<T> d = CreerPossede<T>(std::forward<A>(AArguments)...);
    IMessageNCheckBox* m = InterfaceDe<IMessageNCheckBox>(d.get());
    if (!ATitre.empty()) m->EcrireTitreMessage(ATitre);
    m->EcrireTexteMessage(ATexte);
    return Montrer(*d);
  }

  plat::Bitmap Information() {
    return Message<TMVInformationNCheckBox>(u"Publication", u"Le service web a démarré sur le port 8080.", nullptr);
  }
  plat::Bitmap Confirmation() {
    return Message<TMVConfirmationNCheckBox>(u"Arrêt", u"Arrêter le service web ?", TMVBDBoutons{MVBYes, MVBNo},
                                             nullptr);
  }
  plat::Bitmap Mascotte() {
    return Message<TMVMrFicheNCheckBox>(Chaine(), u"Un double clic sur un cours ouvre sa fiche.", u"Astuce",
                                        nullptr);
  }
  // The frame with a text taller than its maximum: the bar shown, moved.
  plat::Bitmap CadreAvecBarre() {
    TPossede<TMVCustomFrame> p = CreerFrame(&TFrameNCheckBox::Classe);
    auto& f = static_cast<TFrameNCheckBox&>(*p);
    f.SetHauteurMax(160);
    f.SetTitreMessage(u"Journal");
    Chaine texte;
    for (int i = 1; i <= 16; ++i) texte += u"Ligne " + plat::FromUtf8(std::to_string(i)) + u" du journal. ";
    f.SetTexteMessage(texte);
    f.AjouterUneCheckBox(u"Garder le journal", u"garder", -1, 0, true, {});
    f.SetTexteCheckBoxBas(u"Ne plus afficher");
    f.DeplacerBarre(1000);  // to the end
    f.Color = 0xFFFFFF;
    return Montrer(f);
  }

  plat::EventLoop boucle;
  plat::HeadlessDesktop bureau{boucle};
};

TEST(Goldens, InformationExacte) {
  DessinsDialogues d(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("dialogue-information", d.Information(), 0, 0.0);
}

TEST(Goldens, ConfirmationExacte) {
  DessinsDialogues d(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("dialogue-confirmation", d.Confirmation(), 0, 0.0);
}

TEST(Goldens, MascotteExacte) {
  DessinsDialogues d(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("dialogue-mascotte", d.Mascotte(), 0, 0.0);
}

TEST(Goldens, CadreAvecBarreExact) {
  DessinsDialogues d(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("cadre-ncheckbox-barre", d.CadreAvecBarre(), 0, 0.0);
}

TEST(Goldens, InformationFreeTypeArial9) {
  VerifierEmpreinteFreeType();
  DessinsDialogues d(plat::FreeTypeFont::Shared());
  ComparerGolden("freetype-dialogue-information", d.Information(), 8, 0.002);
}

}  // namespace
