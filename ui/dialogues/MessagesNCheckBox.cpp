/*
 * Carries out the calls made on a dialog's choice interface by passing them to the frame in its
 * body, and closes a dialog when its timer ticks. Choice calls go through two helpers, Lire and
 * Ecrire, which find the frame, cope with its absence and, for writes that may change the layout,
 * resize the dialog afterwards. The delay part is separate: EcrireDelai manages one timer, whose
 * ticks call FermerSurDelai.
 */
#include "ui/dialogues/MessagesNCheckBox.h"


// --- The choice companion --------------------------------------------------

TFrameNCheckBox* TMVCustomNCheckBox::Frame() const {
  // Looked up afresh on each call rather than kept, so no pointer to an old frame can linger here.
  // The cast also gives nil for a frame of another class.
  return FParent ? dynamic_cast<TFrameNCheckBox*>(FParent->Cadre()) : nullptr;
}

// ADefaut is R() unless the caller gives one, so a dialog without the frame reads as empty text, 0
// or False.
template <class R, class F>
R TMVCustomNCheckBox::Lire(F&& ALecture, R ADefaut) const {
  TFrameNCheckBox* f = Frame();
  return f ? ALecture(*f) : ADefaut;
}

// The dialog is resized after the write, since it takes its size from the frame. With ARetailler
// True this happens even if the write changed nothing, and once per call: adding three choices
// resizes it three times.
template <class F>
void TMVCustomNCheckBox::Ecrire(F&& AEcriture, bool ARetailler) {
  TFrameNCheckBox* f = Frame();
  if (!f) return;
  AEcriture(*f);
  if (ARetailler) FParent->RetaillerBoite();
}

namespace {

// The named choice as a check box or radio button, nil otherwise.
TMVCustomCBRB* Case(TFrameNCheckBox& AFrame, const Chaine& ANom) {
  return dynamic_cast<TMVCustomCBRB*>(AFrame.ChercherChoix(ANom));
}
TMVCustomRadioButton* Radio(TFrameNCheckBox& AFrame, const Chaine& ANom) {
  return dynamic_cast<TMVCustomRadioButton*>(AFrame.ChercherChoix(ANom));
}

}  // namespace

Chaine TMVCustomNCheckBox::LireTexteMessage() {
  return Lire<Chaine>([](TFrameNCheckBox& f) { return f.TexteMessage(); });
}
Chaine TMVCustomNCheckBox::LireTexteQuestion() {
  return Lire<Chaine>([](TFrameNCheckBox& f) { return f.TexteQuestion(); });
}
Chaine TMVCustomNCheckBox::LireTexteCheckBoxBas() {
  return Lire<Chaine>([](TFrameNCheckBox& f) { return f.TexteCheckBoxBas(); });
}
Chaine TMVCustomNCheckBox::LireTitreMessage() {
  return Lire<Chaine>([](TFrameNCheckBox& f) { return f.TitreMessage(); });
}
Chaine TMVCustomNCheckBox::LireTitreQuestion() {
  return Lire<Chaine>([](TFrameNCheckBox& f) { return f.TitreQuestion(); });
}
void TMVCustomNCheckBox::EcrireTexteMessage(const Chaine& AValeur) {
  Ecrire([&](TFrameNCheckBox& f) { f.SetTexteMessage(AValeur); });
}
void TMVCustomNCheckBox::EcrireTexteQuestion(const Chaine& AValeur) {
  Ecrire([&](TFrameNCheckBox& f) { f.SetTexteQuestion(AValeur); });
}
void TMVCustomNCheckBox::EcrireTexteCheckBoxBas(const Chaine& AValeur) {
  Ecrire([&](TFrameNCheckBox& f) { f.SetTexteCheckBoxBas(AValeur); });
}
void TMVCustomNCheckBox::EcrireTitreMessage(const Chaine& AValeur) {
  Ecrire([&](TFrameNCheckBox& f) { f.SetTitreMessage(AValeur); });
}
void TMVCustomNCheckBox::EcrireTitreQuestion(const Chaine& AValeur) {
  Ecrire([&](TFrameNCheckBox& f) { f.SetTitreQuestion(AValeur); });
}
bool TMVCustomNCheckBox::LireCheckBoxBasChecked() {
  return Lire<bool>([](TFrameNCheckBox& f) { return f.CheckBoxBasChecked(); });
}
void TMVCustomNCheckBox::EcrireCheckBoxBasChecked(bool AValeur) {
  // Ticking does not change the layout, hence no resizing.
  Ecrire([&](TFrameNCheckBox& f) { f.SetCheckBoxBasChecked(AValeur); }, false);
}
bool TMVCustomNCheckBox::LireChecked(const Chaine& ANom) {
  return Lire<bool>([&](TFrameNCheckBox& f) {
    TMVCustomCBRB* c = Case(f, ANom);
    return c && c->Checked();
  });
}
// Uses ChercherChoix directly, without the cast made by Case, because Enabled belongs to TControl;
// a choice need not be a check box or radio button to be read.
bool TMVCustomNCheckBox::LireEnabled(const Chaine& ANom) {
  return Lire<bool>([&](TFrameNCheckBox& f) {
    TControl* c = f.ChercherChoix(ANom);
    return c && c->Enabled;
  });
}
// An answer of 0 is ambiguous: the radio button may be in group 0, the name may match no radio
// button, or the dialog may have no such frame.
int32_t TMVCustomNCheckBox::LireGroupeRadio(const Chaine& ANom) {
  return Lire<int32_t>([&](TFrameNCheckBox& f) {
    TMVCustomRadioButton* r = Radio(f, ANom);
    return r ? r->GroupeIndex : 0;
  });
}
TNotifyEvent TMVCustomNCheckBox::LireOnClick(const Chaine& ANom) {
  return Lire<TNotifyEvent>([&](TFrameNCheckBox& f) {
    TMVCustomCBRB* c = Case(f, ANom);
    return c ? c->OnClick : TNotifyEvent();
  });
}
// This setter and the three after it pass False to Ecrire, so the dialog keeps its size. A name
// that matches no suitable control is ignored without an error.
void TMVCustomNCheckBox::EcrireChecked(const Chaine& ANom, bool AValeur) {
  Ecrire([&](TFrameNCheckBox& f) {
    if (TMVCustomCBRB* c = Case(f, ANom)) c->SetChecked(AValeur);
  }, false);
}
void TMVCustomNCheckBox::EcrireEnabled(const Chaine& ANom, bool AValeur) {
  Ecrire([&](TFrameNCheckBox& f) {
    if (TControl* c = f.ChercherChoix(ANom)) c->SetEnabled(AValeur);
  }, false);
}
void TMVCustomNCheckBox::EcrireGroupeRadio(const Chaine& ANom, int32_t AValeur) {
  Ecrire([&](TFrameNCheckBox& f) {
    if (TMVCustomRadioButton* r = Radio(f, ANom)) r->GroupeIndex = AValeur;
  }, false);
}
void TMVCustomNCheckBox::EcrireOnClick(const Chaine& ANom, TNotifyEvent AValeur) {
  Ecrire([&](TFrameNCheckBox& f) {
    // AValeur is this method's own copy, captured by reference, and Ecrire runs the lambda at most
    // once, so it can be moved from.
    if (TMVCustomCBRB* c = Case(f, ANom)) c->OnClick = std::move(AValeur);
  }, false);
}
uint32_t TMVCustomNCheckBox::LireNbCheckBox() {
  return Lire<uint32_t>([](TFrameNCheckBox& f) { return f.NbCheckbox(); });
}
Chaine TMVCustomNCheckBox::LireNomCheckBox(int32_t ANumero) {
  return Lire<Chaine>([&](TFrameNCheckBox& f) { return f.LireNomCheckBox(ANumero); });
}
void TMVCustomNCheckBox::EcrireHauteurMin(int32_t AValeur) {
  Ecrire([&](TFrameNCheckBox& f) { f.SetHauteurMin(AValeur); });
}
int32_t TMVCustomNCheckBox::LireHauteurMin() {
  return Lire<int32_t>([](TFrameNCheckBox& f) { return f.HauteurMin(); });
}
void TMVCustomNCheckBox::EcrireHauteurMax(int32_t AValeur) {
  Ecrire([&](TFrameNCheckBox& f) { f.SetHauteurMax(AValeur); });
}
int32_t TMVCustomNCheckBox::LireHauteurMax() {
  return Lire<int32_t>([](TFrameNCheckBox& f) { return f.HauteurMax(); });
}
void TMVCustomNCheckBox::EcrireLargeur(int32_t AValeur) {
  Ecrire([&](TFrameNCheckBox& f) { f.SetLargeur(AValeur); });
}
int32_t TMVCustomNCheckBox::LireLargeur() {
  return Lire<int32_t>([](TFrameNCheckBox& f) { return f.Largeur(); });
}
void TMVCustomNCheckBox::AjouterUneCheckBox(const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom,
                                            int32_t APosition, bool AChecked, TNotifyEvent AOnClick) {
  // The frame wants name, position, level where the interface gives level, name, position. Level
  // and position are both int32_t, so swapping them would compile unnoticed: level 1 and position
  // 0 must arrive here as 0, then 1.
  Ecrire([&](TFrameNCheckBox& f) { (void)f.AjouterUneCheckBox(ATexte, ANom, APosition, ANiveau, AChecked, AOnClick); });
}
void TMVCustomNCheckBox::AjouterUnRadioButton(const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom,
                                              int32_t APosition, bool AChecked, TNotifyEvent AOnClick) {
  Ecrire([&](TFrameNCheckBox& f) {
    (void)f.AjouterUnRadioButton(ATexte, ANom, APosition, ANiveau, AChecked, AOnClick);
  });
}
void TMVCustomNCheckBox::AjouterUnBouton(const Chaine& ATitre, const Chaine& ANom, int32_t APosition,
                                         TNotifyEvent AOnClick) {
  // A button has no level, so here the arguments keep their order.
  Ecrire([&](TFrameNCheckBox& f) { (void)f.AjouterUnBouton(ATitre, ANom, APosition, AOnClick); });
}
void TMVCustomNCheckBox::SupprimerUneCkeckBox(const Chaine& ANom) {
  Ecrire([&](TFrameNCheckBox& f) { f.SupprimerUneCkeckBox(ANom); });
}
void TMVCustomNCheckBox::SupprimerUnRadioButton(const Chaine& ANom) {
  Ecrire([&](TFrameNCheckBox& f) { f.SupprimerUnRadioButton(ANom); });
}

// --- The delay companion ---------------------------------------------------

void TMVCustomDelai::EcrireDelai(uint32_t AValeur) {
  if (!FParent) return;
  if (AValeur == 0) {
    // The timer is freed, not just stopped, so LireDelai answers 0 again.
    FTimer.Remplacer();
    return;
  }
  if (!FTimer) {
    FTimer = CreerPossede<TTimer>();
    // Kept stopped until the interval and the handler are both set. The handler captures this,
    // which is sound because the companion owns the timer.
    FTimer->SetEnabled(false);
    FTimer->SetInterval(AValeur);
    FTimer->SetOnTimer([this](TObject*) { FermerSurDelai(); });
  } else {
    // Stopping and re-enabling makes the new delay count from this call: 2000 set while 5000 is
    // running replaces it, and is not added to it. The handler set at creation is kept.
    FTimer->SetEnabled(false);
    FTimer->SetInterval(AValeur);
  }
  FTimer->SetEnabled(true);
}

void TMVCustomDelai::FermerSurDelai() {
  if (!FParent) return;
  // Set at each tick, even when the dialog is not modal. The timer is not stopped here, so a tick
  // that comes too early to close the dialog is followed by another that tries again.
  FParent->ModalResult = mrOk;
  if (FParent->EnModal()) FParent->Perform(plat::kWmSysCommand, plat::kScClose, 0);
}
