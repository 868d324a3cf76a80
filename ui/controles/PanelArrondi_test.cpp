/*
 * Checks the panel's starting settings and the window shape it takes when painted, then the relay
 * of the enabled state through a small tree. The panel is painted by sending WM_PAINT with a
 * canvas pointer as WParam, and its shape on the headless desktop is compared with the region
 * computed for the same size.
 */
#include "ui/controles/PanelArrondi.h"

#include <gtest/gtest.h>

#include "platform/window/Window.h"

namespace {

using TConteneurRelais = TAvecTransmetteur<TCustomPanel>;

TEST(PanelArrondi, ReglagesALaCreationEtRegionApresRedimensionnement) {
  plat::EventLoop boucle;
  plat::HeadlessDesktop bureau(boucle);
  TPossede<TMVPanelArrondi> p = CreerPossede<TMVPanelArrondi>();
  EXPECT_EQ(p->BevelOuter, bvNone);
  EXPECT_EQ(p->GetLargeurBordure(), 1u);
  EXPECT_EQ(p->GetRayonCourbure(), 8);
  EXPECT_EQ(p->Font, (plat::Font{u"Arial", 8, 0, 0}));
  p->SetBounds(0, 0, 50, 40);
  p->CreateHandle(bureau);
  plat::Bitmap image(50, 40);
  plat::Canvas c(image);
  p->Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c), 0);
  EXPECT_EQ(*bureau.Shape(p->Handle()), *TMVCustomArrondi::CalculerRegion({0, 0, 50, 40}, p->GetCoinsArrondis(), 8));
  p->SetBounds(0, 0, 70, 40);
  // The resize marks the region as out of date; the shape for a width of 70 is checked after the
  // paint that follows.
  EXPECT_TRUE(p->GetMAJRegion());
  p->Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c), 0);
  EXPECT_EQ(*bureau.Shape(p->Handle()), *TMVCustomArrondi::CalculerRegion({0, 0, 70, 40}, p->GetCoinsArrondis(), 8));
}

// racine (relay) > plat > a ; racine > imbrique (relay) > b
TEST(TransmetteurActivation, DesactiverToutSaufSousUnRelaisImbriqueEtActiverDeclencheUneFois) {
  TPossede<TConteneurRelais> racine = CreerPossede<TConteneurRelais>(), imbrique = CreerPossede<TConteneurRelais>();
  TPossede<TCustomControl> plat = CreerPossede<TCustomControl>(), a = CreerPossede<TCustomControl>(),
                           b = CreerPossede<TCustomControl>();
  plat->SetParent(racine.get());
  a->SetParent(plat.get());
  imbrique->SetParent(racine.get());
  b->SetParent(imbrique.get());
  std::vector<std::string> evenements;
  racine->SetSurActivationB([&](TObject* s) {
    // The text records what the handler saw: fired before the children were enabled, it would add
    // "?" instead.
    evenements.push_back(s == racine.get() && a->Enabled && plat->Enabled ? "active apres les enfants" : "?");
  });
  racine->MAJActivationDesDescandants(false);
  EXPECT_FALSE(plat->Enabled);
  EXPECT_FALSE(a->Enabled);
  EXPECT_FALSE(imbrique->Enabled);
  EXPECT_TRUE(b->Enabled);  // the nested relay handles its own subtree
  EXPECT_TRUE(evenements.empty());
  racine->MAJActivationDesDescandants(true);
  EXPECT_EQ(evenements, (std::vector<std::string>{"active apres les enfants"}));
  // With exclusions.
  TMVTransmetteurActivation::TransmettreActivation(racine.get(), false, {plat.get()});
  // Excluding plat also covers a below it, so both keep the state of the previous call; imbrique
  // is not excluded and is disabled.
  EXPECT_TRUE(plat->Enabled);
  EXPECT_TRUE(a->Enabled);
  EXPECT_FALSE(imbrique->Enabled);
}

}  // namespace
