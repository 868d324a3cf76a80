/*
 * Runs the hint cycle of the toolkit: a mouse message starts a waiting timer, the timer opens the
 * hint window, and a second timer, a message or the control's end closes it. CancelHint is the
 * common way out, and FSurveillant holds the control being followed. The first use of
 * ApplicationUi also fixes which thread counts as the main one.
 */
#include "ui/base/Application.h"

#include <thread>

#include "platform/window/Window.h"

namespace {
std::thread::id GThreadPrincipal;
}

// Hears of the hint control's end.
class TApplicationUi::TSurveillant : public TControl {
 public:
  explicit TSurveillant(TApplicationUi& AApplication) : FApplication(AApplication) {}
  TControl* Cible = nullptr;
  // The old control's notification is withdrawn before the new one is requested, so only the
  // current target reports its end. Null stops the following.
  void Suivre(TControl* ACible) {
    if (Cible == ACible) return;
    if (Cible) RemoveFreeNotification(Cible);
    Cible = ACible;
    if (Cible) FreeNotification(Cible);
  }

 protected:
  void Notification(TControl* AComposant, TOperation AOperation) override {
    if (AOperation != TOperation::opRemove || AComposant != Cible) return;
    // Cleared first, so that nothing reaches the dying control through HintControl or a late
    // timer.
    Cible = nullptr;
    FApplication.CancelHint();
  }

 private:
  TApplicationUi& FApplication;
};

TApplicationUi::TApplicationUi() : HintColor(plat::SystemColour(plat::SystemColor::kInfoBk)) {
  GThreadPrincipal = std::this_thread::get_id();
  FSurveillant = CreerPossede<TSurveillant>(*this);
}

TApplicationUi::~TApplicationUi() = default;

TControl* TApplicationUi::HintControl() const { return FSurveillant->Cible; }

void TApplicationUi::HintMouseMessage(TControl* AControl, plat::Point AEcran) {
  FSouris = AEcran;
  // Moving within one control only updates the position; the running wait is not restarted.
  if (AControl == FSurveillant->Cible) return;
  // Must be read before CancelHint, which drops the window. When a hint was visible, the next
  // control's hint comes after the short pause.
  const bool montre = FHintWindow && FHintWindow->HandleAllocated();
  CancelHint();
  // The control is followed even if it has no hint to show, so HintControl stays right and the
  // test above works on the next move.
  FSurveillant->Suivre(AControl);
  if (!ShowHint || !AControl || !AControl->ShowHint || AControl->Hint.empty()) return;
  if (!FAffichage) {
    FAffichage = CreerPossede<TTimer>();
    FAffichage->SetEnabled(false);
    FAffichage->SetOnTimer([this](TObject*) { ActivateHint(); });
  }
  FAffichage->SetInterval(montre ? HintShortPause : HintPause);
  FAffichage->SetEnabled(true);
}

void TApplicationUi::ActivateHint() {
  // Makes the timer fire once: it would otherwise open the hint again at each interval.
  if (FAffichage) FAffichage->SetEnabled(false);
  TControl* c = FSurveillant->Cible;
  if (!c) return;
  THintInfo info;
  info.HintControl = c;
  info.HintWindowClass = HintWindowClass;
  // Twenty below the last mouse position: a mouse at (100, 50) puts the hint at (100, 70).
  info.HintPos = {FSouris.X, FSouris.Y + 20};
  info.HintMaxWidth = 1920;
  info.HintColor = HintColor;
  info.HintStr = c->Hint;
  // A copy, so the handler can reword this one display without altering the control's Hint.
  Chaine texte = c->Hint;
  bool afficher = true;
  if (OnShowHint) OnShowHint(texte, afficher, info);
  // After a refusal nothing is retried until the mouse reaches another control.
  if (!afficher || texte.empty()) return;
  FHintWindow = CreerHintWindow(info.HintWindowClass);
  FHintWindow->HintControl = c;
  FHintWindow->Color = info.HintColor;
  plat::Rect r = FHintWindow->CalcHintRect(info.HintMaxWidth, texte, info.HintData.get());
  // CalcHintRect gives a rectangle relative to the origin; the offset moves it to the screen
  // position, which the handler may have changed.
  r = r.Offset(info.HintPos.X, info.HintPos.Y);
  // HintData is moved away here, so the measuring above, which reads it, has to come first.
  FHintWindow->ActivateHintData(r, texte, std::move(info.HintData));
  if (!FMasquage) {
    FMasquage = CreerPossede<TTimer>();
    FMasquage->SetEnabled(false);
    FMasquage->SetOnTimer([this](TObject*) { CancelHint(); });
  }
  FMasquage->SetInterval(HintHidePause);
  FMasquage->SetEnabled(true);
}

void TApplicationUi::CancelHint() {
  if (FAffichage) FAffichage->SetEnabled(false);
  if (FMasquage) FMasquage->SetEnabled(false);
  // Releases the window; the followed control is kept, so the hint does not return while the mouse
  // stays on it.
  FHintWindow = {};
}

void TApplicationUi::FiltrerMessage(const TMessage& AMessage) {
  // The tests run from left to right, so ShouldHideHint is asked only for a live window and a
  // message that concerns hints.
  if (FHintWindow && FHintWindow->HandleAllocated() && FHintWindow->IsHintMsg(AMessage) &&
      FHintWindow->ShouldHideHint())
    CancelHint();
}

TApplicationUi& ApplicationUi() {
  static TApplicationUi application;
  return application;
}

// Calls ApplicationUi first so that the thread is recorded before the comparison. If this is the
// very first use, the calling thread becomes the main one and the answer is true.
bool EstThreadPrincipal() {
  (void)ApplicationUi();
  return std::this_thread::get_id() == GThreadPrincipal;
}
