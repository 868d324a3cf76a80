#include "services/ImplServiceZV_ParametresEtablissementEntete.h"

#include <gtest/gtest.h>

#include "services/testing/EnregistreurBlocEssai.h"
#include "services/testing/InvocateurPairEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"

namespace {

using V = std::vector<int32_t>;
using EssaiServicesZV::MessageDuRefus;

TFluxFichierServiceZV Flux(const std::string& AOctets) {
  auto flux = std::make_shared<TFluxSerialisable>();
  flux->WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  return flux;
}

struct ServiceParametresEtablissementEntete : ::testing::Test {
  EssaiServicesZV::TServicesEssai S;
  TServiceParametresEtablissementEntete* Service = S.Service<TServiceParametresEtablissementEntete>();
  TParametresEtablissementEntete* Entete = S.Base()->ParametresEtablissementEntete();
  EssaiServicesZV::TEnregistreurBloc Bloc{Entete};
};

// Line L's settings are methods 6 x L + 3 to 6 x L + 8, the fonts 6 x F + 5.
TEST_F(ServiceParametresEtablissementEntete, EachSettingReachesTheBlockAndAnUnchangedValueSendsNothing) {
  Service->ModifierAffichageDuLogo(false);
  Service->ModifierTailleVerticale(40);
  Service->ModifierTailleHorizontale(100);
  Service->ModifierAfficherLeTexte(false);
  Service->ModifierProportions(false);
  Service->ModifierAffichageADroite(false);
  Service->ModifierAffichageCadre(false);
  Service->ModifierAlignementTexte(at_Droit);
  Service->ModifierTexte(2, u"Lycée du Nord");
  Service->ModifierAutorisationTexte(2, false);
  Service->ModifierHeight(5, 12);
  Service->ModifierStyle(1, 2);
  Service->ModifierCouleur(3, 255);
  Service->ModifierPolice(2, u"Times");
  EXPECT_EQ(Bloc.Methodes(), (V{1, 2, 3, 4, 5, 6, 7, 8, 15, 16, 36, 13, 26, 17}));
  EXPECT_EQ(Entete->GetTexte(2), u"Lycée du Nord");
  EXPECT_FALSE(Entete->GetAutorisationTexte(2));
  EXPECT_EQ(Entete->GetHeight(5), 12);
  EXPECT_EQ(Entete->GetStyle(1), 2);
  EXPECT_EQ(Entete->GetCouleur(3), 255);
  EXPECT_EQ(Entete->GetPolice(2), u"Times");
  EXPECT_EQ(Entete->AlignementTexte(), at_Droit);
  Service->ModifierTexte(2, u"Lycée du Nord");
  Service->ModifierPolice(2, u"Times");
  Service->ModifierTailleVerticale(40);
  EXPECT_EQ(Bloc.Methodes().size(), 14u);
}

// The block would drop them silently: a line outside 1 to 5 or a font
// other than 1 and 2 is refused before the block is touched.
TEST_F(ServiceParametresEtablissementEntete, ALineOrAFontOutOfRangeIsRefused) {
  const std::vector<std::function<void(uint32_t)>> operations = {
      [&](uint32_t i) { Service->ModifierTexte(i, u"x"); },
      [&](uint32_t i) { Service->ModifierAutorisationTexte(i, false); },
      [&](uint32_t i) { Service->ModifierHeight(i, 3); },
      [&](uint32_t i) { Service->ModifierStyle(i, 1); },
      [&](uint32_t i) { Service->ModifierCouleur(i, 7); },
  };
  for (const auto& o : operations)
    for (uint32_t i : {0u, 6u}) EXPECT_EQ(MessageDuRefus([&] { return o(i), nullptr; }), "Contexte d'appel incorrect") << i;
  for (uint32_t i : {0u, 3u})
    EXPECT_EQ(MessageDuRefus([&] { return Service->ModifierPolice(i, u"Times"), nullptr; }),
              "Contexte d'appel incorrect");
  EXPECT_TRUE(Bloc.Methodes().empty());
  EXPECT_EQ(Bloc.Espion->FNbVerifications, 0);
}

// The whole letter head: only the changed settings are sent, in the order
// of the block's setters (the logo's flags and sizes, each line, the fonts,
// the alignment).
TEST_F(ServiceParametresEtablissementEntete, TheWholeLetterHeadSendsOnlyTheChangedSettingsInOrder) {
  TypeInfosLogo infos = Entete->GetInfosLogo();
  Service->ModifierInfosLogo(infos);
  EXPECT_TRUE(Bloc.Methodes().empty());
  infos.AlignementTexte = at_Centre;
  infos.Police[0] = u"Courier";
  infos.Couleur[4] = 9;
  infos.Texte[0] = u"Collège";
  infos.AffichageCadre = !infos.AffichageCadre;
  infos.TailleB = infos.TailleB + 1;
  infos.TailleR = infos.TailleR + 1;
  Service->ModifierInfosLogo(infos);
  EXPECT_EQ(Bloc.Methodes(), (V{3, 2, 7, 9, 38, 11, 8}));
  EXPECT_EQ(Entete->GetInfosLogo(), infos);
}

// The logo is sent each time, changed or not; an absent or empty stream
// clears it to the default logo; a stream that holds no picture is refused
// and the logo kept.
TEST_F(ServiceParametresEtablissementEntete, TheLogoIsAlwaysSentAndAnUnreadableOneIsRefused) {
  const plat::Bitmap image(4, 2, plat::kBlack);
  Service->ModifierBitmapLogo(Flux(image.ToBmp()));
  EXPECT_EQ(Entete->BitmapLogo(), image);
  Service->ModifierBitmapLogo(Flux(image.ToBmp()));
  EXPECT_EQ(Bloc.Methodes(), (V{0, 0}));
  EXPECT_EQ(MessageDuRefus([&] { return Service->ModifierBitmapLogo(Flux("pas une image")), nullptr; }),
            "Contexte d'appel incorrect");
  EXPECT_EQ(Entete->BitmapLogo(), image);
  EXPECT_EQ(Bloc.Methodes(), (V{0, 0}));
  Service->ModifierBitmapLogo(Flux(""));
  EXPECT_EQ(Entete->BitmapLogo(), LogoParDefaut());
  Service->ModifierBitmapLogo(nullptr);
  EXPECT_EQ(Entete->BitmapLogo(), LogoParDefaut());
  EXPECT_EQ(Bloc.Methodes(), (V{0, 0, 0, 0}));
}

// From a peer the letter head crosses field by field, and a line out of
// range is refused there too.
TEST_F(ServiceParametresEtablissementEntete, APeerChangesTheWholeLetterHead) {
  TRef<IServiceParametresEtablissementEntete> pair =
      EssaiServicesZV::ServiceDuPair<IServiceParametresEtablissementEntete>(S.Liste.get(), S.Net.get());
  TypeInfosLogo infos = Entete->GetInfosLogo();
  infos.Texte[4] = u"Académie";
  infos.Police[1] = u"Courier";
  infos.AlignementTexte = at_Centre;
  pair->ModifierInfosLogo(infos);
  EXPECT_EQ(Entete->GetInfosLogo(), infos);
  EXPECT_THROW(pair->ModifierTexte(9, u"x"), std::exception);
  EXPECT_EQ(Bloc.Methodes(), (V{33, 17, 8}));
}

}  // namespace
