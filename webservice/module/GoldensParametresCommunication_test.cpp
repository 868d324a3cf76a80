// Golden pictures of the communication settings frame in the product's
// skin, server stopped and started (ui/testing/Goldens.h, kept in
// webservice/testdata/golden): exact in block glyphs; the stopped frame
// within the FreeType tolerance in Arial.
#include <gtest/gtest.h>

#include "platform/canvas/FreeTypeFont.h"
#include "ui/I_GestionSkin.h"
#include "ui/base/Forms.h"
#include "ui/habillage/JeuxCouleurs.h"
#include "ui/habillage/MVbsSkinData.h"
#include "ui/testing/Goldens.h"
#include "webservice/module/EcrSvcWParametresCommunication.h"
#include "webservice/module/EcrSvcWPrincipal.h"
#include "webservice/testing/UtilisateursSvcW.h"

namespace {

class DessinsParametresCommunication {
 public:
  explicit DessinsParametresCommunication(plat::FontEngine& AMoteur) {
    ChoisirMoteurPolices(&AMoteur);
    skin.ChargerSkinDepuisRessource(u"ZVSkin2010.skn");
    skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
    // Its own port for this run: the setting (8080) is what the frame shows.
    module->SetEcouteExecution(0, "127.0.0.1");
    FicheSvcWPrincipal = module.get();
  }
  ~DessinsParametresCommunication() {
    FicheSvcWPrincipal = nullptr;
    ChoisirMoteurPolices(nullptr);
  }

  // The frame on a form in the skin, refreshed, with a fixed address in
  // the URL (the machine's own differs from one machine to the next).
  plat::Bitmap Frame(bool ADemarre) {
    if (ADemarre) {
      EXPECT_TRUE(module->DemarrerServeurHttp());
    }
    TPossede<TForm> fiche = CreerPossede<TForm>();
    fiche->SetBounds(0, 0, 560, 250);
    fiche->Color = 0xFFFFFF;
    TPossede<TMVCustomFrame> p = CreerFrame(&TFicheSvcWParametresCommunication::Classe);
    auto& f = static_cast<TFicheSvcWParametresCommunication&>(*p);
    f.SetParent(fiche.get());
    f.SetMVSkinData(&skin);
    f.EditUrlDocumentWsdl->SetText(u"http://192.0.2.10:8080/");
    f.Actualiser();
    CreerFenetres(*fiche, bureau);
    bureau.Show(fiche->Handle(), true);
    bureau.Update(fiche->Handle());
    bureau.Update(fiche->Handle());
    const plat::Rect r = bureau.ScreenBounds(fiche->Handle());
    const plat::Bitmap ecran = bureau.Screenshot(0x3C3C3C);
    plat::Bitmap image(r.Width(), r.Height());
    plat::Canvas(image).CopyRect({0, 0, r.Width(), r.Height()}, ecran, r);
    p.Remplacer();
    if (ADemarre) module->ArreterServeurHttp();
    return image;
  }

  TUtilisateursSvcWEssai utilisateurs;
  TMVbsSkinData skin;
  plat::EventLoop boucle;
  plat::HeadlessDesktop bureau{boucle};
  TPossede<TFicheSvcWPrincipal> module = CreerPossede<TFicheSvcWPrincipal>(boucle);
};

TEST(Goldens, ParametresCommunicationArreteExact) {
  DessinsParametresCommunication d(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("svcw-parametres-arrete", d.Frame(false), 0, 0.0);
}

TEST(Goldens, ParametresCommunicationDemarreExact) {
  DessinsParametresCommunication d(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("svcw-parametres-demarre", d.Frame(true), 0, 0.0);
}

TEST(Goldens, ParametresCommunicationFreeType) {
  VerifierEmpreinteFreeType();
  DessinsParametresCommunication d(plat::FreeTypeFont::Shared());
  ComparerGolden("freetype-svcw-parametres-arrete", d.Frame(false), 8, 0.002);
}

}  // namespace
