/*
 * Checks the header block from both ends of an order: a change made through a setter must reach
 * the spy as the right method number, and an order handed to TraiterCommandeModification must
 * change the same setting. TEspionne pairs a new block with its spy, whose FMethodes, FParametres
 * and FNbVerifications tell what was sent and how often the block asked for a check. Other tests
 * draw the header on a small bitmap and read back pixels and texts, or compare the columns of its
 * SQL table. TailleMaximaleLogo is static, so the test that lowers it must put it back.
 */
#include "model/parametres/ParametresZV_EtablissementEntete.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/testing/PersistanceEspion.h"
#include "foundation/serial/Streams.h"
#include "model/testing/TableBlocEssai.h"

namespace {

using TEspionne = TestXi::TBlocEspionne<TParametresEtablissementEntete>;

// Applies a received order with one unnamed parameter.
void Recevoir(TParametresEtablissementEntete& ABloc, int32_t AMethode, TCustomParametre* AParametre) {
  // A null parameter leaves the dictionary empty, which stands for an order that arrives without
  // its value.
  auto* d = Creer<TDictionnaireParametres>();
  if (AParametre) d->SetValeur(u"", AParametre);
  ABloc.TraiterCommandeModification(AMethode, *d);
  Liberer(d);
}

// An object parameter holding a stream of these bytes.
TCustomParametre* ParametreFlux(const std::string& AOctets) {
  auto* flux = Creer<TMemoryStream>();
  // An empty string skips the write and gives a stream of zero bytes, one of the refused logos
  // below.
  if (!AOctets.empty()) flux->WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  auto* p = Creer<TParametreObject>();
  p->SetLibererValeur(true);
  p->SetValeur(flux);
  return p;
}

// The width follows from the default logo's own proportions at a height of 84, with integer
// division. A new block must also have sent nothing: filling in defaults is not a change to pass
// on.
TEST(EtablissementEntete, Initialisation) {
  TEspionne e;
  const TParametresEtablissementEntete& b = *e.FBloc;
  EXPECT_EQ(b.Nom(), u"ETAB");
  EXPECT_TRUE(b.AfficherLeLogo());
  EXPECT_TRUE(b.AfficherLeTexte());
  EXPECT_TRUE(b.AffichageADroite());
  EXPECT_TRUE(b.AffichageCadre());
  EXPECT_TRUE(b.Proportions());
  EXPECT_EQ(b.AlignementTexte(), at_Gauche);
  EXPECT_EQ(b.BitmapLogo(), LogoParDefaut());
  EXPECT_EQ(b.TailleVerticale(), 84u);
  EXPECT_EQ(b.TailleHorizontale(), static_cast<uint32_t>(LogoParDefaut().Width() * 84 / LogoParDefaut().Height()));
  // Lines are numbered from 1 to 5 here, while the arrays of TypeInfosLogo start at 0.
  for (uint32_t l = 1; l <= 5; ++l) {
    EXPECT_EQ(b.GetTexte(l), u"");
    EXPECT_TRUE(b.GetAutorisationTexte(l));
    EXPECT_EQ(b.GetHeight(l), 9);
    EXPECT_EQ(b.GetStyle(l), 0);
    EXPECT_EQ(b.GetCouleur(l), 0);
  }
  EXPECT_EQ(b.GetPolice(1), u"Arial");
  EXPECT_EQ(b.GetPolice(2), u"Arial");
  EXPECT_TRUE(e.FEspion->FMethodes.empty());
}

// Each line setting, and the fonts, travel as 6 x line (or font) + offset,
// both ways.
TEST(EtablissementEntete, LesMethodesDesLignesEtDesPolices) {
  using TBloc = TParametresEtablissementEntete;
  const struct {
    int32_t Methode;
    std::function<TCustomParametre*()> Parametre;
    std::function<void(TBloc&)> Modifier;
    std::function<bool(const TBloc&)> Verifier;
  } cas[] = {
      {15, [] { return TParametresBase::MakeChaine(u"Deuxième"); }, [](TBloc& b) { b.SetTexte(2, u"Deuxième"); },
       [](const TBloc& b) { return b.GetTexte(2) == u"Deuxième"; }},
      {21, [] { return TParametresBase::MakeChaine(u"Troisième"); }, [](TBloc& b) { b.SetTexte(3, u"Troisième"); },
       [](const TBloc& b) { return b.GetTexte(3) == u"Troisième"; }},
      {38, [] { return TParametresBase::MakeInteger(0x123456); }, [](TBloc& b) { b.SetCouleur(5, 0x123456); },
       [](const TBloc& b) { return b.GetCouleur(5) == 0x123456; }},
      {10, [] { return TParametresBase::MakeBoolean(false); }, [](TBloc& b) { b.SetAutorisationTexte(1, false); },
       [](const TBloc& b) { return !b.GetAutorisationTexte(1); }},
      {24, [] { return TParametresBase::MakeInteger(14); }, [](TBloc& b) { b.SetHeight(3, 14); },
       [](const TBloc& b) { return b.GetHeight(3) == 14; }},
      {31, [] { return TParametresBase::MakeInteger(3); }, [](TBloc& b) { b.SetStyle(4, 3); },
       [](const TBloc& b) { return b.GetStyle(4) == 3; }},
      {11, [] { return TParametresBase::MakeChaine(u"Times"); }, [](TBloc& b) { b.SetPolice(1, u"Times"); },
       [](const TBloc& b) { return b.GetPolice(1) == u"Times"; }},
      {17, [] { return TParametresBase::MakeChaine(u"Courier"); }, [](TBloc& b) { b.SetPolice(2, u"Courier"); },
       [](const TBloc& b) { return b.GetPolice(2) == u"Courier"; }},
      {8, [] { return TParametresBase::MakeCardinal(at_Droit); }, [](TBloc& b) { b.SetAlignementTexte(at_Droit); },
       [](const TBloc& b) { return b.AlignementTexte() == at_Droit; }},
  };
  for (const auto& c : cas) {
    {
      // The receiving side gets a block of its own, so the value checked here cannot come from the
      // setter called further down.
      TEspionne e;
      e.FEspion->FLocale = true;
      Recevoir(*e.FBloc, c.Methode, c.Parametre());
      EXPECT_TRUE(c.Verifier(*e.FBloc)) << c.Methode;
    }
    TEspionne e;
    c.Modifier(*e.FBloc);
    c.Modifier(*e.FBloc);  // unchanged: nothing more
    EXPECT_EQ(e.FEspion->FMethodes, std::vector<int32_t>{c.Methode});
    // Two calls, one verification: the second call has to stop at the comparison, before it asks
    // for the check.
    EXPECT_EQ(e.FEspion->FNbVerifications, 1) << c.Methode;
    EXPECT_TRUE(c.Verifier(*e.FBloc)) << c.Methode;
  }
}

TEST(EtablissementEntete, LesOrdresHorsLimitesNeChangentRien) {
  TEspionne e;
  e.FEspion->FLocale = true;
  // The whole record is compared afterwards, so a stray write to some other line or font would
  // show as well.
  const TypeInfosLogo avant = e.FBloc->GetInfosLogo();
  // Line 6 and beyond (from 39), fonts 3 to 5 (23, 29, 35), font 6 (41).
  for (int32_t methode : {39, 40, 44, 23, 29, 35, 41, 1000}) {
    auto* p = methode == 39 || methode == 23 || methode == 29 || methode == 35 || methode == 41
                  ? TParametresBase::MakeChaine(u"X")
                  : TParametresBase::MakeInteger(5);
    Recevoir(*e.FBloc, methode, p);
  }
  // The setters keep the same limits: 0 lies below the first line, 6 above the last, and 3 above
  // the last font.
  e.FBloc->SetTexte(0, u"X");
  e.FBloc->SetCouleur(6, 1);
  e.FBloc->SetPolice(3, u"X");
  EXPECT_EQ(e.FBloc->GetInfosLogo(), avant);
  // An out-of-range call is dropped before the verification, not after it.
  EXPECT_EQ(e.FEspion->FNbVerifications, 0);
  EXPECT_EQ(e.FBloc->GetTexte(6), u"");
  EXPECT_EQ(e.FBloc->GetPolice(3), u"");
}

// Unlike the other settings, a logo equal to the current one is sent again, hence the two leading
// zeros in the expected methods.
TEST(EtablissementEntete, LeLogoEstEnvoyeAChaqueFois) {
  TEspionne e;
  const plat::Bitmap image(30, 10, 0x0000FF);
  e.FBloc->SetBitmapLogo(image);
  e.FBloc->SetBitmapLogo(image);
  EXPECT_EQ(e.FBloc->BitmapLogo(), image);
  EXPECT_EQ(e.FBloc->TailleVerticale(), 84u);  // sizes untouched by a picture of its own
  e.FBloc->SetTailleVerticale(40);
  e.FBloc->SetProportions(false);
  e.FBloc->SetBitmapLogo(plat::Bitmap());  // empty: the default logo, its proportions kept
  EXPECT_EQ(e.FBloc->BitmapLogo(), LogoParDefaut());
  EXPECT_EQ(e.FBloc->TailleVerticale(), 84u);
  EXPECT_EQ(e.FBloc->TailleHorizontale(), 252u);
  EXPECT_TRUE(e.FBloc->Proportions());
  // Two pictures, the height (2), the proportions (5), then the empty picture. The last call also
  // puts back 84, 252 and the proportions, yet sends 0 alone: the receiver has to derive the rest
  // from the empty logo.
  EXPECT_EQ(e.FEspion->FMethodes, (std::vector<int32_t>{0, 0, 2, 5, 0}));
  // The picture travels as a bitmap stream in an object parameter.
  auto* p = dynamic_cast<TParametreObject*>(e.FEspion->FParametres[0].get());
  ASSERT_NE(p, nullptr);
  auto* flux = dynamic_cast<TMemoryStream*>(p->GetValeur());
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(flux->Octets(), image.ToBmp());
}

TEST(EtablissementEntete, UnLogoRecuPasseParUnLecteurVerifie) {
  const plat::Bitmap image(20, 5, 0x00FF00);
  {
    TEspionne e;
    e.FEspion->FLocale = true;
    Recevoir(*e.FBloc, 0, ParametreFlux(image.ToBmp()));
    EXPECT_EQ(e.FBloc->BitmapLogo(), image);
  }
  const std::string tronque = image.ToBmp().substr(0, 80);
  const size_t ancienneLimite = TParametresEtablissementEntete::TailleMaximaleLogo;
  // One byte less than the valid picture, so that the last case below is refused for its size
  // alone. The acceptance test above has to run before this.
  TParametresEtablissementEntete::TailleMaximaleLogo = image.ToBmp().size() - 1;
  // In order: no parameter, a parameter that is not an object, an empty stream, a plausible start
  // followed by filler, a picture cut after 80 bytes, and a whole picture one byte over the limit.
  for (TCustomParametre* p : std::initializer_list<TCustomParametre*>{
           nullptr, TParametresBase::MakeChaine(u"pas une image"), ParametreFlux(""), ParametreFlux("BMxxxxxxx"),
           ParametreFlux(tronque), ParametreFlux(image.ToBmp())}) {
    // FLocale is not set here, so a refused logo that went back through the setter would appear in
    // FMethodes.
    TEspionne e;
    Recevoir(*e.FBloc, 0, p);
    EXPECT_EQ(e.FBloc->BitmapLogo(), LogoParDefaut());
    EXPECT_TRUE(e.FEspion->FMethodes.empty());
  }
  // The checks in the loop are EXPECT and not ASSERT, so a failure still reaches this line and
  // later tests find the usual limit.
  TParametresEtablissementEntete::TailleMaximaleLogo = ancienneLimite;
}

TEST(EtablissementEntete, InfosLogoParLesSetters) {
  TEspionne e;
  TypeInfosLogo infos = e.FBloc->GetInfosLogo();
  infos.TailleR = 100;
  infos.Texte[4] = u"Cinquième";
  infos.Police[1] = u"Verdana";
  infos.AlignementTexte = at_Centre;
  e.FBloc->SetInfosLogo(infos);
  EXPECT_EQ(e.FBloc->GetInfosLogo(), infos);
  EXPECT_EQ(e.FEspion->FMethodes, (std::vector<int32_t>{3, 33, 17, 8}));
}

TEST(EtablissementEntete, CreationLogo) {
  TEspionne e;
  TParametresEtablissementEntete& b = *e.FBloc;
  b.SetTexte(1, u"Lycée");
  b.SetTexte(2, std::u16string(200, u'x'));  // too wide: shortened from its end
  b.SetStyle(1, 6);
  b.SetPolice(2, u"Verdana");
  b.SetTailleHorizontale(126);  // half the reference width
  plat::Bitmap cible(260, 90, 0x00FF00);
  plat::Canvas c(cible);
  c.CurrentFont.Size = 8;
  // The rectangle is 252 wide and 84 high, the reference size, so sizes carry over one to one. Its
  // right and bottom edges are exclusive: the last framed pixel is (253, 86).
  b.CreationLogo(c, {2, 3, 254, 87}, -1, -1, 0, false);
  // The logo fills half the width, the whole height; a black frame around.
  EXPECT_EQ(cible.Pixel(10, 10), LogoParDefaut().Pixel(8 * 126 / 126, 7 * 42 / 84));
  EXPECT_EQ(cible.Pixel(2, 3), plat::kBlack);
  EXPECT_EQ(cible.Pixel(253, 86), plat::kBlack);
  EXPECT_EQ(cible.Pixel(200, 50), plat::kWhite);  // the brush's fill
  EXPECT_EQ(cible.Pixel(0, 0), 0x00FF00u);
  // The text area: right of the logo, less a "w" on each side.
  const int32_t w = 6, gauche = 2 + 126 + w, droite = 254 - w;
  // Blank lines are drawn too, so the count stays at five whatever the texts hold.
  ASSERT_EQ(c.Texts().size(), 5u);
  EXPECT_EQ(c.Texts()[0].Text, u"Lycée");
  EXPECT_EQ(c.Texts()[0].X, gauche);
  EXPECT_EQ(c.Texts()[0].Y, 3 + 10);
  EXPECT_EQ(c.Texts()[0].TextFont.Name, u"Arial");
  EXPECT_EQ(c.Texts()[0].TextFont.Style, plat::kBold | plat::kUnderline);
  EXPECT_EQ(c.Texts()[0].TextFont.Size, 9);
  EXPECT_EQ(c.Texts()[1].Y, 3 + 10 + 15);
  EXPECT_EQ(c.Texts()[1].TextFont.Name, u"Verdana");
  // At size 9 a character takes 7 pixels: 114 / 7 keeps 16 of the 200 characters.
  EXPECT_EQ(c.Texts()[1].Text.size(), static_cast<size_t>((droite - gauche) / 7));
  EXPECT_EQ(c.CurrentFont.Size, 8);  // restored
  // Right-aligned, below the logo, the text drawn at a resolution.
  b.SetAlignementTexte(at_Droit);
  b.SetAffichageADroite(false);
  plat::Bitmap autre(260, 300);
  plat::Canvas c2(autre);
  b.CreationLogo(c2, {0, 0, 252, 300}, 42, 252, 192, false);
  ASSERT_EQ(c2.Texts().size(), 5u);
  // 42 against the reference height of 84 gives the logo half of the 300 pixels, and the first
  // text starts 10 below it.
  EXPECT_EQ(c2.Texts()[0].Y, 150 + 10);
  EXPECT_EQ(c2.Texts()[0].TextFont.Size, 18);
  EXPECT_EQ(c2.Texts()[0].X, 252 - w - 5 * 14);  // at 18 points a character is 14 pixels wide
}

TEST(EtablissementEntete, TableSQL) {
  TEspionne e;
  e.FBloc->SetTexte(2, u"L'école");
  e.FBloc->SetCouleur(1, 255);
  const TestZV::TypeTableBloc table = TestZV::TableBloc(*e.FBloc);
  ASSERT_TRUE(table.Decrite);
  EXPECT_EQ(table.NomTable, u"ZTV_PARAMETRESBASES_ETABL");
  ASSERT_EQ(table.Colonnes.size(), 10u + 5u * 5u);
  const std::vector<Chaine> debut(table.Colonnes.begin(), table.Colonnes.begin() + 15);
  EXPECT_EQ(debut, (std::vector<Chaine>{u"AFFICHERLELOGO='oui'", u"TAILLEVERTICALE=84", u"TAILLEHORIZONTALE=252",
                                        u"AFFICHERLETEXTE='oui'", u"PROPORTIONS='oui'", u"AFFICHAGEADROITE='oui'",
                                        u"AFFICHAGECADRE='oui'", u"ALIGNEMENTTEXTE='at_Gauche'", u"POLICE_L1='Arial'",
                                        u"POLICE_L2='Arial'", u"TEXTE_L1=''", u"AUTORISATIONTEXTE_L1='oui'",
                                        u"HEIGHT_L1=9", u"STYLE_L1=0", u"COULEUR_L1=255"}));
  // The apostrophe is doubled, as an SQL string literal requires.
  EXPECT_EQ(table.Colonnes[15], u"TEXTE_L2='L''école'");
  EXPECT_EQ(table.Declarations[14], u"COULEUR_L1 INTEGER");
  EXPECT_EQ(table.Declarations[34], u"COULEUR_L5 INTEGER");
}

}  // namespace
