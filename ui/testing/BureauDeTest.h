// What the toolkit's tests share: a headless desktop on an event loop of
// the test's thread, with the fixed-metrics block-glyph engine for texts,
// and a form with its window at (100, 100) to put controls on.
#pragma once

#include "foundation/object/Possede.h"
#include "platform/canvas/FontEngine.h"
#include "platform/loop/EventLoop.h"
#include "platform/window/Window.h"
#include "ui/base/Application.h"
#include "ui/base/Forms.h"
#include "ui/base/Monitors.h"

struct TBureauDeTest {
  plat::EventLoop Boucle;
  plat::HeadlessDesktop Bureau{Boucle};
  TPossede<TForm> Fiche;

  explicit TBureauDeTest(int32_t ALargeur = 400, int32_t AHauteur = 300) {
    ChoisirMoteurPolices(&plat::FixedMetricsFont::BlockGlyphs());
    Fiche = CreerPossede<TForm>();
    Fiche->SetBounds(100, 100, ALargeur, AHauteur);
    Fiche->CreateHandle(Bureau);
  }
  ~TBureauDeTest() {
    ApplicationUi().CancelHint();
    if (BureauToolkit() == &Bureau) ChoisirBureauToolkit(nullptr);
    Fiche.Remplacer();
    ChoisirMoteurPolices(nullptr);
  }
  // A point of the form's client area on the desktop.
  plat::Point Ecran(int32_t X, int32_t Y) const { return {100 + X, 100 + Y}; }
  // A windowed control of the form, its window made.
  template <class T>
  T* Enfant(TPossede<T>& AControle, plat::Rect ABornes) {
    AControle->SetParent(Fiche.get());
    AControle->SetBounds(ABornes.Left, ABornes.Top, ABornes.Width(), ABornes.Height());
    if constexpr (std::is_base_of_v<TWinControl, T>) AControle->CreateHandle(Bureau);
    return AControle.get();
  }
};
