// The body of the message boxes without a body of their own: a frame of
// fixed width showing, top to bottom, a message title, a message text, a
// question title, a question text, a list of named choices (check boxes,
// radio buttons or buttons) and a check box at the bottom. Empty texts take
// no room.
//
// Built from its registered description "TFrameNCheckBox" (418 × 279, Arial
// 9 black, the titles bold), then adjusted: width `FLargeur` (418), height
// between `FHauteurMin` (118) and `FHauteurMax` (418); labels at left 15,
// the bottom check box at 7, the choice panel at 30.
//
// Widths: the labels and the bottom check box are W = the width − 30 wide
// (− 21 more with the scroll bar), the choice panel W − 15; the choices
// wrap at the panel's width less their indentation (8 a level).
//
// Layout: each shown label at y, y += its height + 15; the choice panel at
// y − 7 (when y > 0), y += its height + 5; the bottom check box at the
// larger of y and the minimum height − its height − 4. When the content
// does not fit the maximum while the bar is hidden (or fits while it is
// shown), the bar is toggled and everything laid out once more. The frame
// takes y bounded to the minimum and maximum; with the bar, the bar is at
// `FLargeur` − 18, 19 wide (so it ends one pixel past the frame, as the
// product's other programs draw it), `FHauteurMax` high, its maximum the
// content height − `FHauteurMax`, and moving it scrolls the content.
//
// Colours: the frame and what it holds take the colour of the panel that
// hosts it.
//
// Choices by name, compared without regard to case; an empty name is the
// text. Removing a name no choice bears does nothing; the other choices
// keep their places.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "ui/base/StdCtrls.h"
#include "ui/controles/BoutonSkin.h"
#include "ui/controles/CBRB.h"
#include "ui/controles/MVbsSkinControles.h"
#include "ui/dialogues/Frame.h"

class TFrameNCheckBox : public TMVFrame {
 public:
  static const TClasseFrame Classe;
  TMVCustomFrameClass ClasseFrame() const override { return &Classe; }
  void AfterConstruction() override;
  void BeforeDestruction() override;

  const Chaine& TitreMessage() const { return FTitreMessage; }
  void SetTitreMessage(const Chaine& AValeur) { EcrireTexte(FTitreMessage, AValeur); }
  const Chaine& TexteMessage() const { return FMessage; }
  void SetTexteMessage(const Chaine& AValeur) { EcrireTexte(FMessage, AValeur); }
  const Chaine& TitreQuestion() const { return FTitreQuestion; }
  void SetTitreQuestion(const Chaine& AValeur) { EcrireTexte(FTitreQuestion, AValeur); }
  const Chaine& TexteQuestion() const { return FMessageQuestion; }
  void SetTexteQuestion(const Chaine& AValeur) { EcrireTexte(FMessageQuestion, AValeur); }
  const Chaine& TexteCheckBoxBas() const { return FTexteCheckBoxBas; }
  void SetTexteCheckBoxBas(const Chaine& AValeur);
  bool CheckBoxBasChecked() const { return FCheckBoxBas->Checked(); }
  void SetCheckBoxBasChecked(bool AValeur) { FCheckBoxBas->SetChecked(AValeur); }
  int32_t HauteurMin() const { return FHauteurMin; }
  void SetHauteurMin(int32_t AValeur) { EcrireMesure(FHauteurMin, AValeur); }
  int32_t HauteurMax() const { return FHauteurMax; }
  void SetHauteurMax(int32_t AValeur) { EcrireMesure(FHauteurMax, AValeur); }
  int32_t Largeur() const { return FLargeur; }
  void SetLargeur(int32_t AValeur) { EcrireMesure(FLargeur, AValeur); }
  uint32_t NbCheckbox() const;

  TMVSkinCheckBox* AjouterUneCheckBox(const Chaine& ATexte, const Chaine& ANom, int32_t APosition, int32_t ANiveau,
                                      bool AChecked, TNotifyEvent AOnClick);
  TMVSkinRadioButton* AjouterUnRadioButton(const Chaine& ATexte, const Chaine& ANom, int32_t APosition,
                                           int32_t ANiveau, bool AChecked, TNotifyEvent AOnClick);
  TMVbsSkinButton* AjouterUnBouton(const Chaine& ATitre, const Chaine& ANom, int32_t APosition,
                                   TNotifyEvent AOnClick);
  void SupprimerUneCkeckBox(const Chaine& ANom) { Supprimer(ANom); }
  void SupprimerUnRadioButton(const Chaine& ANom) { Supprimer(ANom); }
  void SupprimerUnBouton(const Chaine& ANom) { Supprimer(ANom); }
  // The name of the ANumero-th visible choice (from 1); empty past them.
  Chaine LireNomCheckBox(int32_t ANumero) const;
  TControl* ChercherChoix(const Chaine& ANom) const;
  // The choices in display order, with their names.
  size_t NombreChoix() const { return FListeBoutonChoix.size(); }
  TControl* Choix(size_t AIndex) const { return FListeBoutonChoix[AIndex].second.get(); }

  // The components.
  TLabel* LabelTitreMessage() const { return FLabelTitreMessage; }
  TLabel* LabelMessage() const { return FLabelMessage; }
  TLabel* LabelTitreQuestion() const { return FLabelTitreQuestion; }
  TLabel* LabelMessageQuestion() const { return FLabelMessageQuestion; }
  TPanel* PanelCheckBox() const { return FPanelCheckBox; }
  TMVSkinCheckBox* CheckBoxBas() const { return FCheckBoxBas; }
  TMVbsSkinScrollBar* ScrollBar() const { return FScrollBar; }
  TPanel* PanelMessages() const { return FPanelMessages; }
  // Moves the scroll bar (what the user's drag does) and scrolls.
  void DeplacerBarre(int32_t APosition);
  void FScrollBarChange(TObject* ASender);
  // Before it erases: the frame, its panels and its check boxes take the
  // colour of the panel that hosts it (a message's white body).
  void WndProc(TMessage& AMessage) override;

 private:
  friend void DecrireFrameNCheckBox(TMVCustomFrame& AFrame);
  void EcrireTexte(Chaine& AChamp, const Chaine& AValeur);
  void EcrireMesure(int32_t& AChamp, int32_t AValeur);
  template <class T>
  T* AjouterChoix(TPossede<T> AControle, const Chaine& ATexte, const Chaine& ANom, int32_t APosition,
                  int32_t ANiveau);
  template <class T>
  T* AjouterCase(const Chaine& ATexte, const Chaine& ANom, int32_t APosition, int32_t ANiveau, bool AChecked,
                 TNotifyEvent AOnClick);
  void Supprimer(const Chaine& ANom);
  void EmpilerChoix();
  void FixerLargeurs();
  void AfficherTextes();
  void Disposer();
  void ElargirCase(TControl& AChoix);
  std::vector<TLabel*> Labels() const {
    return {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion};
  }
  int32_t LargeurBarre() const { return FScrollBar->Visible ? FScrollBar->Width + 2 : 0; }

  TLabel* FLabelTitreMessage = nullptr;
  TLabel* FLabelMessage = nullptr;
  TLabel* FLabelTitreQuestion = nullptr;
  TLabel* FLabelMessageQuestion = nullptr;
  TPanel* FPanelCheckBox = nullptr;
  TMVSkinCheckBox* FCheckBoxBas = nullptr;
  TMVbsSkinScrollBar* FScrollBar = nullptr;
  TPanel* FPanelMessages = nullptr;
  Chaine FTitreMessage, FMessage, FTitreQuestion, FMessageQuestion, FTexteCheckBoxBas;
  int32_t FLargeur = 418;
  int32_t FHauteurMin = 118;
  int32_t FHauteurMax = 418;
  std::vector<std::pair<Chaine, TPossede<TControl>>> FListeBoutonChoix;
  bool FInitialise = false;
};
