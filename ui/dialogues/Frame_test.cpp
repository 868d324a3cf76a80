/*
 * Checks that CreerFrame builds a frame from its class record, and that giving a frame a parent
 * replaces its window. The record holds the class name, the ancestor's record and a factory. The
 * tests register a description under that name when one is needed, create the frame, then read
 * back its bounds and controls.
 */
#include "ui/dialogues/Frame.h"

#include <gtest/gtest.h>

#include "platform/window/Window.h"

namespace {

class TFrameTest : public TMVFrame {
 public:
  static const TClasseFrame Classe;
  TMVCustomFrameClass ClasseFrame() const override { return &Classe; }
  // Stays null until the description registered for the class fills it in.
  TButton* Bouton = nullptr;
};
const TClasseFrame TFrameTest::Classe{u"TFrameTest", &TMVFrame::Classe,
                                      []() -> TMVCustomFrame* { return Creer<TFrameTest>(); }};

class TMaFrame : public TMVFrame {
 public:
  static const TClasseFrame Classe;
  TMVCustomFrameClass ClasseFrame() const override { return &Classe; }
};
const TClasseFrame TMaFrame::Classe{u"TMaFrame", &TMVFrame::Classe, []() -> TMVCustomFrame* { return Creer<TMaFrame>(); }};

TEST(Frame, UneTMVFrameSeuleFait320Sur240EtEstVide) {
  TPossede<TMVCustomFrame> f = CreerFrame(&TMVFrame::Classe);
  EXPECT_EQ(f->Width, 320);
  EXPECT_EQ(f->Height, 240);
  EXPECT_EQ(f->ControlCount(), 0);
  EXPECT_EQ(f->ClassName(), u"TMVFrame");
}

TEST(Frame, UneFrameDeriveePrendLaTailleEtLesControlesDeSaDescription) {
  // Must come before CreerFrame, and under the very name held in TFrameTest::Classe.
  EnregistrerDescriptionFrame(u"TFrameTest", [](TMVCustomFrame& f) {
    f.SetBounds(0, 0, 418, 279);
    auto* b = f.Ajouter<TButton>();
    b->SetBounds(10, 240, 75, 26);
    b->Caption = u"OK";
    static_cast<TFrameTest&>(f).Bouton = b;
  });
  TPossede<TMVCustomFrame> f = CreerFrame(&TFrameTest::Classe);
  EXPECT_EQ(f->Width, 418);
  EXPECT_EQ(f->Height, 279);
  ASSERT_EQ(f->ControlCount(), 1);
  EXPECT_EQ(f->Controls(0), static_cast<TFrameTest*>(f.get())->Bouton);
  EXPECT_EQ(static_cast<TFrameTest*>(f.get())->Bouton->Caption, u"OK");
  EXPECT_EQ(f->ComponentCount(), 1);
  SupprimerDescriptionFrame(u"TFrameTest");
}

TEST(Frame, UneClasseSansDescriptionEchoue) {
  try {
    TPossede<TMVCustomFrame> f = CreerFrame(&TMaFrame::Classe);
    // Reached only if CreerFrame does not throw.
    FAIL() << "created";
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.Message(), u"Ressource TMaFrame non trouvée");
  }
}

TEST(Frame, UneFrameSansParentPuisMiseDansUnPanneauAUneNouvelleFenetreSousLui) {
  // The loop and the desktop are declared first, so they are destroyed last, after the controls
  // that have windows on them.
  plat::EventLoop boucle;
  plat::HeadlessDesktop bureau(boucle);
  TPossede<TPanel> panneau = CreerPossede<TPanel>();
  panneau->SetBounds(0, 0, 400, 300);
  panneau->CreateHandle(bureau);
  TPossede<TMVCustomFrame> f = CreerFrame(&TMVFrame::Classe);
  f->CreateHandle(bureau);
  // Kept before SetParent, to prove afterwards that the handle has changed.
  const plat::WindowId avant = f->Handle();
  EXPECT_EQ(bureau.Parent(avant), plat::kNoWindow);
  f->SetParent(panneau.get());
  ASSERT_TRUE(f->HandleAllocated());
  EXPECT_NE(f->Handle(), avant);
  EXPECT_EQ(bureau.Parent(f->Handle()), panneau->Handle());
}

}  // namespace
