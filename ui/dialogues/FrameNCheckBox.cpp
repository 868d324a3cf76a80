/*
 * Builds a message body and fits its height to its texts and choices. The description makes the
 * components, then AfterConstruction places them and sets FInitialise, without which the layout
 * methods return at once. Heights come from wrapping, so the order is widths (FixerLargeurs),
 * texts (AfficherTextes), then positions (Disposer). The choices live in FListeBoutonChoix, whose
 * order is the display order; EmpilerChoix stacks them inside their panel, and Disposer places
 * that panel below the labels.
 */
#include "ui/dialogues/FrameNCheckBox.h"

#include <algorithm>

#include "foundation/text/MethodesChaine.h"

namespace {

const TFont KPolice{u"Arial", 9, 0, 0x000000};
const TFont KPoliceTitre{u"Arial", 9, plat::kBold, 0x000000};

// Both sides are lowercased and the first match wins, so of two choices with the same name the
// earlier one is found. The list type is a template parameter to serve const and non-const
// callers.
template <class V>
auto TrouverChoix(V& AListe, const Chaine& ANom) {
  const Chaine cle = ChaineEnMinuscules(ANom);
  return std::find_if(AListe.begin(), AListe.end(), [&](const auto& e) { return ChaineEnMinuscules(e.first) == cle; });
}

// A component of the frame, owned by it, inside AParent.
template <class T>
T* Composant(TMVCustomFrame& AFrame, TWinControl* AParent) {
  T* c = AFrame.Ajouter<T>();
  // Ajouter has already made the frame the parent; this moves the control into AParent while the
  // frame goes on owning it.
  if (AParent) c->SetParent(AParent);
  return c;
}

}  // namespace

// The frame's designed description: its components, their fonts and their
// fixed settings; their places come from the code.
void DecrireFrameNCheckBox(TMVCustomFrame& AFrame) {
  // The cast holds because this description is registered under TFrameNCheckBox, so it runs for
  // that class or one derived from it.
  auto& f = static_cast<TFrameNCheckBox&>(AFrame);
  f.SetBounds(0, 0, 418, 279);
  f.Font = KPolice;
  f.FPanelMessages = Composant<TPanel>(f, nullptr);
  f.FPanelMessages->BevelOuter = bvNone;
  f.FPanelMessages->ParentColor = true;
  f.FPanelMessages->Font = KPolice;
  f.FPanelMessages->SetBounds(0, 0, 418, 279);
  f.FLabelTitreMessage = Composant<TLabel>(f, f.FPanelMessages);
  f.FLabelMessage = Composant<TLabel>(f, f.FPanelMessages);
  f.FLabelTitreQuestion = Composant<TLabel>(f, f.FPanelMessages);
  f.FLabelMessageQuestion = Composant<TLabel>(f, f.FPanelMessages);
  // Labels() returns the four member pointers as they are, so this loop must come after the four
  // labels are made.
  for (TLabel* l : f.Labels()) l->Transparent = true;
  f.FLabelTitreMessage->SetFont(KPoliceTitre);
  f.FLabelMessage->SetFont(KPolice);
  f.FLabelTitreQuestion->SetFont(KPoliceTitre);
  f.FLabelMessageQuestion->SetFont(KPolice);
  f.FPanelCheckBox = Composant<TPanel>(f, f.FPanelMessages);
  f.FPanelCheckBox->BevelOuter = bvNone;
  f.FPanelCheckBox->ParentColor = true;
  f.FPanelCheckBox->Font = KPolice;
  f.FCheckBoxBas = Composant<TMVSkinCheckBox>(f, f.FPanelMessages);
  f.FCheckBoxBas->SetAutoSize(true);
  f.FCheckBoxBas->SetWordWrap(true);
  f.FCheckBoxBas->SetFont(KPolice);
  // The bar's parent is the frame and not FPanelMessages: scrolling moves that panel, and the bar
  // must stay where it is.
  f.FScrollBar = Composant<TMVbsSkinScrollBar>(f, nullptr);
  f.FScrollBar->SetKind(sbVertical);
  f.FScrollBar->SetSkinDataName(u"vscrollbar");
  f.FScrollBar->SetBounds(400, 0, 19, 279);
  f.FScrollBar->Min = 0;
  f.FScrollBar->TabStop = false;
}

const TClasseFrame TFrameNCheckBox::Classe{u"TFrameNCheckBox", &TMVFrame::Classe, []() -> TMVCustomFrame* {
                                             // The static makes the registration happen once, at
                                             // the first creation through this function. It has to
                                             // come before Creer, since ChargerRessource looks the
                                             // description up during construction.
                                             static const bool decrite =
                                                 (EnregistrerDescriptionFrame(u"TFrameNCheckBox", DecrireFrameNCheckBox),
                                                  true);
                                             (void)decrite;
                                             return Creer<TFrameNCheckBox>();
                                           }};

void TFrameNCheckBox::AfterConstruction() {
  TMVFrame::AfterConstruction();
  if (!FPanelMessages) return;  // designed without its description
  FLargeur = 418;
  FHauteurMin = 118;
  FHauteurMax = 418;
  // Hidden before FixerLargeurs runs, because LargeurBarre takes room off the texts when the bar
  // is visible.
  FPanelCheckBox->Visible = false;
  FScrollBar->Visible = false;
  for (TLabel* l : Labels()) {
    l->SetAutoSize(true);
    l->SetWordWrap(true);
    l->SetBounds(15, l->Top, l->Width, l->Height);
  }
  FPanelMessages->SetBounds(0, FPanelMessages->Top, FPanelMessages->Width, FPanelMessages->Height);
  FCheckBoxBas->SetBounds(7, FCheckBoxBas->Top, FCheckBoxBas->Width, FCheckBoxBas->Height);
  FPanelCheckBox->SetBounds(30, FPanelCheckBox->Top, FPanelCheckBox->Width, FPanelCheckBox->Height);
  // Set before the calls below, three of which do nothing while it is false.
  FInitialise = true;
  FixerLargeurs();
  AfficherTextes();
  EmpilerChoix();
  Disposer();
}

void TFrameNCheckBox::BeforeDestruction() {
  // The list owns the choices and FPanelCheckBox is only their parent, so they are given up here,
  // ahead of the base class's own teardown.
  for (auto& c : FListeBoutonChoix) c.second.Remplacer();
  FListeBoutonChoix.clear();
  TMVFrame::BeforeDestruction();
}

void TFrameNCheckBox::EcrireTexte(Chaine& AChamp, const Chaine& AValeur) {
  // An unchanged text skips the layout, which also keeps the scroll position: Disposer puts it
  // back to 0.
  if (AValeur == AChamp) return;
  AChamp = AValeur;
  AfficherTextes();
  Disposer();
}

void TFrameNCheckBox::SetTexteCheckBoxBas(const Chaine& AValeur) {
  TFont police = FCheckBoxBas->Font;
  // The size is set before the text so that the caption is laid out in the final font. It is
  // applied even when the text is unchanged.
  police.Size = 9;
  FCheckBoxBas->SetFont(police);
  EcrireTexte(FTexteCheckBoxBas, AValeur);
}

void TFrameNCheckBox::EcrireMesure(int32_t& AChamp, int32_t AValeur) {
  if (AValeur == AChamp) return;
  AChamp = AValeur;
  // FHauteurMin, FHauteurMax and FLargeur share this path, so the widths are redone even for a
  // change of height.
  FixerLargeurs();
  AfficherTextes();
  Disposer();
}

uint32_t TFrameNCheckBox::NbCheckbox() const {
  // Counts visible choices of whatever kind, buttons included, and so matches the numbering of
  // LireNomCheckBox.
  return static_cast<uint32_t>(
      std::count_if(FListeBoutonChoix.begin(), FListeBoutonChoix.end(), [](const auto& e) { return e.second->Visible; }));
}

Chaine TFrameNCheckBox::LireNomCheckBox(int32_t ANumero) const {
  int32_t n = 0;
  // Hidden choices do not advance the number: with a, hidden b and c, number 2 gives c. Zero or a
  // negative number matches nothing and gives an empty name.
  for (const auto& [nom, c] : FListeBoutonChoix)
    if (c->Visible && ++n == ANumero) return nom;
  return {};
}

TControl* TFrameNCheckBox::ChercherChoix(const Chaine& ANom) const {
  // The list keeps ownership; the pointer is good until the choice is removed or the frame
  // destroyed.
  const auto it = TrouverChoix(FListeBoutonChoix, ANom);
  return it == FListeBoutonChoix.end() ? nullptr : it->second.get();
}

// --- Choices ---------------------------------------------------------------

void TFrameNCheckBox::ElargirCase(TControl& AChoix) {
  auto* c = dynamic_cast<TMVCustomCBRB*>(&AChoix);
  if (!c) return;
  // Its width reset with its caption away, then the caption back: it wraps
  // at the panel's width again.
  const Chaine texte = c->Caption;
  c->SetText({});
  c->SetAutoSize(false);
  // The width left after the indentation: in a panel 373 wide, a choice at left 16 gets 357.
  c->SetBounds(c->Left, c->Top, FPanelCheckBox->Width - c->Left, c->Height);
  c->SetAutoSize(true);
  c->SetText(texte);
}

template <class T>
T* TFrameNCheckBox::AjouterChoix(TPossede<T> AControle, const Chaine& ATexte, const Chaine& ANom, int32_t APosition,
                                 int32_t ANiveau) {
  // Kept for the return value, because AControle is moved into the list below.
  T* c = AControle.get();
  c->SetParent(FPanelCheckBox);
  c->SetBounds(ANiveau * 8, c->Top, c->Width, c->Height);
  const Chaine nom = ANom.empty() ? ATexte : ANom;
  const auto n = static_cast<int32_t>(FListeBoutonChoix.size());
  // With two choices, position 0 inserts in front and 1 between them, while 2, 5 or -1 append.
  const auto ou = APosition < 0 || n < APosition ? FListeBoutonChoix.end() : FListeBoutonChoix.begin() + APosition;
  FListeBoutonChoix.emplace(ou, nom, TPossede<TControl>(std::move(AControle)));
  // The stacking sets the panel's height and the next line its visibility; Disposer reads both, so
  // it comes last.
  EmpilerChoix();
  FPanelCheckBox->Visible = !FListeBoutonChoix.empty();
  Disposer();
  return c;
}

template <class T>
T* TFrameNCheckBox::AjouterCase(const Chaine& ATexte, const Chaine& ANom, int32_t APosition, int32_t ANiveau,
                                bool AChecked, TNotifyEvent AOnClick) {
  TPossede<T> c = CreerPossede<T>();
  c->SetWordWrap(true);
  c->SetUseSkinFont(false);
  T* p = c.get();
  c->SetParent(FPanelCheckBox);
  c->SetBounds(ANiveau * 8, 0, c->Width, c->Height);
  c->SetFont(FPanelCheckBox->Font);
  c->SetChecked(AChecked);
  if (AOnClick) c->OnClick = std::move(AOnClick);
  // Parent, font and width are settled before the caption arrives, so that with automatic size
  // back on the text wraps at the panel's width and only the height grows.
  c->SetAutoSize(false);
  c->SetBounds(c->Left, c->Top, FPanelCheckBox->Width - c->Left, c->Height);
  c->SetAutoSize(true);
  c->SetText(ATexte);
  (void)AjouterChoix(std::move(c), ATexte, ANom, APosition, ANiveau);
  return p;
}

TMVSkinCheckBox* TFrameNCheckBox::AjouterUneCheckBox(const Chaine& ATexte, const Chaine& ANom, int32_t APosition,
                                                     int32_t ANiveau, bool AChecked, TNotifyEvent AOnClick) {
  return AjouterCase<TMVSkinCheckBox>(ATexte, ANom, APosition, ANiveau, AChecked, std::move(AOnClick));
}

TMVSkinRadioButton* TFrameNCheckBox::AjouterUnRadioButton(const Chaine& ATexte, const Chaine& ANom, int32_t APosition,
                                                          int32_t ANiveau, bool AChecked, TNotifyEvent AOnClick) {
  return AjouterCase<TMVSkinRadioButton>(ATexte, ANom, APosition, ANiveau, AChecked, std::move(AOnClick));
}

TMVbsSkinButton* TFrameNCheckBox::AjouterUnBouton(const Chaine& ATitre, const Chaine& ANom, int32_t APosition,
                                                  TNotifyEvent AOnClick) {
  TPossede<TMVbsSkinButton> b = CreerPossede<TMVbsSkinButton>();
  b->SetGroupeAlignement(taLeftJustifyLR);
  b->SetText(ATitre);
  if (AOnClick) b->OnClick = std::move(AOnClick);
  // Level 0 puts the button at the panel's left edge.
  return AjouterChoix(std::move(b), ATitre, ANom, APosition, 0);
}

void TFrameNCheckBox::Supprimer(const Chaine& ANom) {
  const auto it = TrouverChoix(FListeBoutonChoix, ANom);
  if (it == FListeBoutonChoix.end()) return;
  it->second.Remplacer();
  // Neither EmpilerChoix nor Disposer follows, so the gap stays until something stacks the list
  // again, such as an added choice or a new width.
  FListeBoutonChoix.erase(it);
  FPanelCheckBox->Visible = !FListeBoutonChoix.empty();
}

void TFrameNCheckBox::EmpilerChoix() {
  int32_t y = 0;
  // Hidden choices are stacked too and keep their room. Two choices 20 high get tops 0 and 24; y
  // ends at 48 and the panel is 46 high, 2 below the last one.
  for (auto& [nom, c] : FListeBoutonChoix) {
    c->SetBounds(c->Left, y, c->Width, c->Height);
    y += c->Height + 4;
  }
  FPanelCheckBox->SetBounds(FPanelCheckBox->Left, FPanelCheckBox->Top, FPanelCheckBox->Width,
                            FListeBoutonChoix.empty() ? 0 : y - 2);
}

// --- Layout ----------------------------------------------------------------

void TFrameNCheckBox::FixerLargeurs() {
  if (!FInitialise) return;
  SetBounds(Left, Top, FLargeur, Height);
  FPanelMessages->SetBounds(FPanelMessages->Left, FPanelMessages->Top, FLargeur - LargeurBarre(),
                            FPanelMessages->Height);
  // At width 418 this gives 388 without the bar, and 418 - 21 - 30 = 367 with it; the choice panel
  // then gets 373 or 352.
  const int32_t w = FLargeur - LargeurBarre() - 30;
  for (TLabel* l : Labels()) l->SetBounds(l->Left, l->Top, w, l->Height);
  FCheckBoxBas->SetBounds(FCheckBoxBas->Left, FCheckBoxBas->Top, w, FCheckBoxBas->Height);
  FPanelCheckBox->SetBounds(FPanelCheckBox->Left, FPanelCheckBox->Top, w - 15, FPanelCheckBox->Height);
  for (auto& [nom, c] : FListeBoutonChoix) ElargirCase(*c);
  // Wrapping at a new width may have changed the heights of the choices, so their tops are
  // computed again.
  EmpilerChoix();
}

void TFrameNCheckBox::AfficherTextes() {
  if (!FInitialise) return;
  // Must stay in the order of Labels(), as the two are paired by index.
  const Chaine* textes[] = {&FTitreMessage, &FMessage, &FTitreQuestion, &FMessageQuestion};
  const std::vector<TLabel*> labels = Labels();
  for (size_t i = 0; i < labels.size(); ++i) {
    labels[i]->Visible = !textes[i]->empty();
    labels[i]->SetText(*textes[i]);
  }
  FCheckBoxBas->Visible = !FTexteCheckBoxBas.empty();
  FCheckBoxBas->SetText(FTexteCheckBoxBas);
}

void TFrameNCheckBox::Disposer() {
  if (!FInitialise) return;
  int32_t y = 0;
  // Two passes at most. Without that limit, a content that fits only when the bar is hidden, or
  // only when it is shown, could flip the bar for ever.
  for (bool bascule = false;; bascule = true) {
    FPanelMessages->SetBounds(FPanelMessages->Left, 0, FPanelMessages->Width, FPanelMessages->Height);
    y = 0;
    for (TLabel* l : Labels()) {
      if (!l->Visible) continue;
      l->SetBounds(l->Left, y, l->Width, l->Height);
      y += l->Height + 15;
    }
    if (FPanelCheckBox->Visible) {
      // Cuts the 15 gap under the last label to 8: after one label 20 high, y goes from 35 to 28.
      if (y > 0) y -= 7;
      FPanelCheckBox->SetBounds(FPanelCheckBox->Left, y, FPanelCheckBox->Width, FPanelCheckBox->Height);
      if (FPanelCheckBox->Height != 0) y += FPanelCheckBox->Height + 5;
    }
    if (FCheckBoxBas->Visible) {
      // Alone and 17 high, with a minimum of 118, the box goes to 118 - 17 - 4 = 97; under a
      // taller content it follows at y.
      const int32_t haut = std::max(y, FHauteurMin - FCheckBoxBas->Height - 4);
      FCheckBoxBas->SetBounds(FCheckBoxBas->Left, haut, FCheckBoxBas->Width, FCheckBoxBas->Height);
      y = haut + FCheckBoxBas->Height;
    }
    const bool tient = y <= FHauteurMax;
    // The bar is right when it is hidden and the content fits, or shown and it does not: in both
    // cases the two flags differ.
    if (bascule || tient != FScrollBar->Visible) break;
    // One toggle: with the bar the texts are narrower and taller, without
    // it wider and shorter.
    FScrollBar->Visible = !FScrollBar->Visible;
    // Emptied first so that the new widths are set without the old wrapping; AfficherTextes then
    // puts the texts back.
    for (TLabel* l : Labels()) l->SetText({});
    FCheckBoxBas->SetText({});
    FixerLargeurs();
    AfficherTextes();
  }
  FPanelMessages->SetBounds(FPanelMessages->Left, 0, FPanelMessages->Width, y);
  // std::clamp needs its lower bound not above the upper one. The inner max ensures that, and the
  // minimum wins if it exceeds the maximum.
  SetBounds(Left, Top, Width, std::clamp(y, FHauteurMin, std::max(FHauteurMin, FHauteurMax)));
  if (FScrollBar->Visible) {
    FScrollBar->SetBounds(FLargeur - 18, 0, FScrollBar->Width, FHauteurMax);
    FScrollBar->Min = 0;
    // The hidden part of the content: 900 high with a maximum of 418 leaves 482 to scroll.
    FScrollBar->Max = y - FHauteurMax;
    FScrollBar->Position = 0;
  }
}

void TFrameNCheckBox::DeplacerBarre(int32_t APosition) {
  // Positions past the ends stop there: with a range of 0 to 482, asking for 100000 gives 482 and
  // a panel top of -482.
  FScrollBar->Position = std::clamp(APosition, FScrollBar->Min, FScrollBar->Max);
  FScrollBarChange(FScrollBar);
}

void TFrameNCheckBox::FScrollBarChange(TObject*) {
  FPanelMessages->SetBounds(FPanelMessages->Left, -FScrollBar->Position, FPanelMessages->Width,
                            FPanelMessages->Height);
}

void TFrameNCheckBox::WndProc(TMessage& AMessage) {
  // The colours are set before the base class handles the message, so that this very erase uses
  // them. Without a TCustomPanel as parent, the frame's own colour is passed down.
  if (AMessage.Msg == WM_ERASEBKGND && FPanelMessages) {
    if (auto* hote = dynamic_cast<TCustomPanel*>(Parent())) Color = hote->CouleurEffective();
    FPanelMessages->Color = Color;
    FPanelCheckBox->Color = Color;
    FCheckBoxBas->Color = Color;
    for (auto& [nom, c] : FListeBoutonChoix)
      if (dynamic_cast<TMVCustomCBRB*>(c.get())) c->Color = Color;
  }
  TMVFrame::WndProc(AMessage);
}
