// The message boxes whose body is the frame with choices (FrameNCheckBox.h),
// reached through `IMessageNCheckBox`, and those that also close by
// themselves after a delay, through `IMessageAvecDelai`.
//
// Each dialog class carries the interfaces on companions it owns: the
// choice companion (`TMVCustomNCheckBox`) and the delay companion
// (`TMVCustomDelai`), made first by the class's construction step; asked
// for either interface the dialog answers with its companion, which in turn
// answers for the dialog's other interfaces. The companions are freed, the
// delay one first, before the dialog.
//
// The choice companion works on its dialog's frame when that is a
// `TFrameNCheckBox` and is inert otherwise (empty texts, 0, False, no
// event; setters do nothing). After every setter but
// `EcrireCheckBoxBasChecked`, and after each addition or removal, the
// dialog takes the frame's size (`RetaillerBoite`). The interface's adding
// operations take (text, level, name, position, ticked, event), an order
// that differs from the frame's: each argument goes to its namesake.
//
// The delay companion: `EcrireDelai(0)` frees the timer (the dialog stays);
// another value (re)starts a timer of that interval, owned through the
// companion, which dies with its dialog. At each tick (`FermerSurDelai`) the
// dialog's modal result becomes 1 and, while it is shown modally, it sends
// itself the system close command; the timer goes on ticking. The delay
// runs from `EcrireDelai`, not from the display: a dialog that waited in the
// queue longer closes at the first tick once shown. A dialog closed by its
// delay answers 0 (`DernierBoutonClique` stays `MVBAucun`) while its form's
// modal result is 1, as the product's other programs expect.
//
// Captions: "Confirmation" or "Information" + " - " + the application's
// name for messages; the generic dialog's is its title; the mascot's its
// title.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>

#include "ui/base/Timer.h"
#include "ui/dialogues/FrameNCheckBox.h"
#include "ui/dialogues/Messages.h"

struct IMessageNCheckBox : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{AD9A1CDA-A97F-4F4F-8E42-B47B917A2C1F}");
  virtual Chaine LireTexteMessage() = 0;
  virtual Chaine LireTexteQuestion() = 0;
  virtual Chaine LireTexteCheckBoxBas() = 0;
  virtual Chaine LireTitreMessage() = 0;
  virtual Chaine LireTitreQuestion() = 0;
  virtual void EcrireTexteMessage(const Chaine& AValeur) = 0;
  virtual void EcrireTexteQuestion(const Chaine& AValeur) = 0;
  virtual void EcrireTexteCheckBoxBas(const Chaine& AValeur) = 0;
  virtual void EcrireTitreMessage(const Chaine& AValeur) = 0;
  virtual void EcrireTitreQuestion(const Chaine& AValeur) = 0;
  virtual bool LireCheckBoxBasChecked() = 0;
  virtual void EcrireCheckBoxBasChecked(bool AValeur) = 0;
  virtual bool LireChecked(const Chaine& ANom) = 0;
  virtual bool LireEnabled(const Chaine& ANom) = 0;
  virtual int32_t LireGroupeRadio(const Chaine& ANom) = 0;
  virtual TNotifyEvent LireOnClick(const Chaine& ANom) = 0;
  virtual void EcrireChecked(const Chaine& ANom, bool AValeur) = 0;
  virtual void EcrireEnabled(const Chaine& ANom, bool AValeur) = 0;
  virtual void EcrireGroupeRadio(const Chaine& ANom, int32_t AValeur) = 0;
  virtual void EcrireOnClick(const Chaine& ANom, TNotifyEvent AValeur) = 0;
  virtual uint32_t LireNbCheckBox() = 0;
  virtual Chaine LireNomCheckBox(int32_t ANumero) = 0;
  virtual void EcrireHauteurMin(int32_t AValeur) = 0;
  virtual int32_t LireHauteurMin() = 0;
  virtual void EcrireHauteurMax(int32_t AValeur) = 0;
  virtual int32_t LireHauteurMax() = 0;
  virtual void EcrireLargeur(int32_t AValeur) = 0;
  virtual int32_t LireLargeur() = 0;
  virtual void AjouterUneCheckBox(const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom, int32_t APosition,
                                  bool AChecked, TNotifyEvent AOnClick) = 0;
  virtual void AjouterUnRadioButton(const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom, int32_t APosition,
                                    bool AChecked, TNotifyEvent AOnClick) = 0;
  virtual void AjouterUnBouton(const Chaine& ATitre, const Chaine& ANom, int32_t APosition, TNotifyEvent AOnClick) = 0;
  virtual void SupprimerUneCkeckBox(const Chaine& ANom) = 0;
  virtual void SupprimerUnRadioButton(const Chaine& ANom) = 0;
};

struct IMessageAvecDelai : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{DB79A92D-6C78-4E8C-AA51-07D518D650BC}");
  virtual uint32_t LireDelai() = 0;
  virtual void EcrireDelai(uint32_t AValeur) = 0;
  virtual void FermerSurDelai() = 0;
};

// A companion that carries one interface of its dialog: not counted (the
// dialog owns it); asked for another interface, it answers as its dialog.
template <class I>
class TCompagnonInterface : public TObject, public I {
 public:
  explicit TCompagnonInterface(TControl* ADialogue) : FDialogue(ADialogue) {}
  HRESULT QueryInterface(const TGUID& iid, void** obj) override {
    if (iid == I::IID) {
      *obj = static_cast<I*>(this);
      return S_OK;
    }
    if (auto* c = dynamic_cast<TInterfaceControle*>(FDialogue)) return c->QueryInterface(iid, obj);
    *obj = nullptr;
    return E_NOINTERFACE;
  }
  int32_t _AddRef() override { return -1; }
  int32_t _Release() override { return -1; }

 private:
  TControl* FDialogue;
};

class TMVCustomNCheckBox : public TCompagnonInterface<IMessageNCheckBox> {
 public:
  explicit TMVCustomNCheckBox(TMVCustomBoiteDeDialogue* AParent)
      : TCompagnonInterface<IMessageNCheckBox>(AParent), FParent(AParent) {}
  // The frame worked on; nil when the dialog has none of that class.
  TFrameNCheckBox* Frame() const;

  Chaine LireTexteMessage() override;
  Chaine LireTexteQuestion() override;
  Chaine LireTexteCheckBoxBas() override;
  Chaine LireTitreMessage() override;
  Chaine LireTitreQuestion() override;
  void EcrireTexteMessage(const Chaine& AValeur) override;
  void EcrireTexteQuestion(const Chaine& AValeur) override;
  void EcrireTexteCheckBoxBas(const Chaine& AValeur) override;
  void EcrireTitreMessage(const Chaine& AValeur) override;
  void EcrireTitreQuestion(const Chaine& AValeur) override;
  bool LireCheckBoxBasChecked() override;
  void EcrireCheckBoxBasChecked(bool AValeur) override;
  bool LireChecked(const Chaine& ANom) override;
  bool LireEnabled(const Chaine& ANom) override;
  int32_t LireGroupeRadio(const Chaine& ANom) override;
  TNotifyEvent LireOnClick(const Chaine& ANom) override;
  void EcrireChecked(const Chaine& ANom, bool AValeur) override;
  void EcrireEnabled(const Chaine& ANom, bool AValeur) override;
  void EcrireGroupeRadio(const Chaine& ANom, int32_t AValeur) override;
  void EcrireOnClick(const Chaine& ANom, TNotifyEvent AValeur) override;
  uint32_t LireNbCheckBox() override;
  Chaine LireNomCheckBox(int32_t ANumero) override;
  void EcrireHauteurMin(int32_t AValeur) override;
  int32_t LireHauteurMin() override;
  void EcrireHauteurMax(int32_t AValeur) override;
  int32_t LireHauteurMax() override;
  void EcrireLargeur(int32_t AValeur) override;
  int32_t LireLargeur() override;
  void AjouterUneCheckBox(const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom, int32_t APosition, bool AChecked,
                          TNotifyEvent AOnClick) override;
  void AjouterUnRadioButton(const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom, int32_t APosition,
                            bool AChecked, TNotifyEvent AOnClick) override;
  void AjouterUnBouton(const Chaine& ATitre, const Chaine& ANom, int32_t APosition, TNotifyEvent AOnClick) override;
  void SupprimerUneCkeckBox(const Chaine& ANom) override;
  void SupprimerUnRadioButton(const Chaine& ANom) override;

 private:
  // Reads from the frame, or gives the default without one.
  template <class R, class F>
  R Lire(F&& ALecture, R ADefaut = R()) const;
  // Works on the frame, then (when asked) sizes the dialog to it.
  template <class F>
  void Ecrire(F&& AEcriture, bool ARetailler = true);
  TMVCustomBoiteDeDialogue* FParent;
};

class TMVCustomDelai : public TCompagnonInterface<IMessageAvecDelai> {
 public:
  explicit TMVCustomDelai(TCustomForm* AParent) : TCompagnonInterface<IMessageAvecDelai>(AParent), FParent(AParent) {}
  uint32_t LireDelai() override { return FTimer ? FTimer->Interval() : 0; }
  void EcrireDelai(uint32_t AValeur) override;
  void FermerSurDelai() override;
  TTimer* Timer() const { return FTimer.get(); }

 private:
  TCustomForm* FParent;
  TPossede<TTimer> FTimer;
};

// Answers for interface I with the companion that carries it (false when
// asked for another one, or without the companion).
template <class I>
bool RepondrePar(I* ACompagnon, const TGUID& iid, void** obj) {
  if (iid != I::IID || !ACompagnon) return false;
  *obj = ACompagnon;
  return true;
}

// A dialog carrying a choice companion; `ConstruireNCheckBox` is the class's
// construction step.
template <class TBase>
class TAvecNCheckBox : public TBase {
 public:
  using TBase::TBase;
  TMVCustomNCheckBox* MVMessage() const { return FNCheckBox.get(); }
  HRESULT QueryInterface(const TGUID& iid, void** obj) override {
    return RepondrePar<IMessageNCheckBox>(FNCheckBox.get(), iid, obj) ? S_OK : TBase::QueryInterface(iid, obj);
  }

 protected:
  void Construire() override {
    FNCheckBox = CreerPossede<TMVCustomNCheckBox>(this);
    ConstruireNCheckBox();
  }
  virtual void ConstruireNCheckBox() = 0;
  void BeforeDestruction() override {
    FNCheckBox.Remplacer();
    TBase::BeforeDestruction();
  }

 private:
  TPossede<TMVCustomNCheckBox> FNCheckBox;
};

// A dialog with choices that also closes after a delay.
template <class TBase>
class TAvecDelai : public TBase {
 public:
  using TBase::TBase;
  TMVCustomDelai* Delai() const { return FDelai.get(); }
  HRESULT QueryInterface(const TGUID& iid, void** obj) override {
    return RepondrePar<IMessageAvecDelai>(FDelai.get(), iid, obj) ? S_OK : TBase::QueryInterface(iid, obj);
  }

 protected:
  void ConstruireNCheckBox() override {
    FDelai = CreerPossede<TMVCustomDelai>(this);
    TBase::ConstruireNCheckBox();
  }
  void BeforeDestruction() override {
    FDelai.Remplacer();
    TBase::BeforeDestruction();
  }

 private:
  TPossede<TMVCustomDelai> FDelai;
};

class TMVSkinBoiteDeDialogueNCheckBox : public TAvecNCheckBox<TMVCustomSkinBoiteDeDialogue> {
 public:
  TMVSkinBoiteDeDialogueNCheckBox() : TMVSkinBoiteDeDialogueNCheckBox({}, Chaine(), nullptr, nullptr) {}
  TMVSkinBoiteDeDialogueNCheckBox(const Chaine& ATitre, TMVbsSkinData* ASkinData)
      : TMVSkinBoiteDeDialogueNCheckBox({}, ATitre, nullptr, ASkinData) {}
  TMVSkinBoiteDeDialogueNCheckBox(const Chaine& ATitre, const TPicture* AImage, TMVbsSkinData* ASkinData)
      : TMVSkinBoiteDeDialogueNCheckBox({}, ATitre, AImage, ASkinData) {}
  TMVSkinBoiteDeDialogueNCheckBox(TMVBDBoutons ABoutons, const Chaine& ATitre, TMVbsSkinData* ASkinData)
      : TMVSkinBoiteDeDialogueNCheckBox(ABoutons, ATitre, nullptr, ASkinData) {}
  TMVSkinBoiteDeDialogueNCheckBox(TMVBDBoutons ABoutons, const Chaine& ATitre, const TPicture* AImage,
                                  TMVbsSkinData* ASkinData)
      : TAvecNCheckBox<TMVCustomSkinBoiteDeDialogue>(
            TArgumentsBoite{ABoutons, ATitre, &TFrameNCheckBox::Classe, AImage, ASkinData}) {}
  virtual void CreerBoiteNCheckBox(const TArgumentsBoite& AArguments) { CreerBoite(AArguments); }

 protected:
  void ConstruireNCheckBox() override { CreerBoiteNCheckBox(FArguments); }
};

class TMVConfirmationNCheckBox : public TAvecNCheckBox<TMVcustomConfirmation> {
 public:
  TMVConfirmationNCheckBox() : TMVConfirmationNCheckBox({MVBYes, MVBNo}, nullptr) {}
  TMVConfirmationNCheckBox(TMVBDBoutons ABoutons, TMVbsSkinData* ASkinData)
      : TAvecNCheckBox<TMVcustomConfirmation>(TArgumentsBoite{
            ABoutons, LegendeMessage(SMessageConfirmation, true), &TFrameNCheckBox::Classe, nullptr, ASkinData}) {}
  virtual void CreerConfirmationNCheckBox(const TArgumentsBoite& AArguments) { CreerMessage(AArguments); }

 protected:
  void ConstruireNCheckBox() override { CreerConfirmationNCheckBox(FArguments); }
};

// Unlike `TMVInformation`, its title band's close button stays hidden.
class TMVInformationNCheckBox : public TAvecNCheckBox<TMVCustomInformation> {
 public:
  TMVInformationNCheckBox() : TMVInformationNCheckBox(nullptr) {}
  explicit TMVInformationNCheckBox(TMVbsSkinData* ASkinData)
      : TAvecNCheckBox<TMVCustomInformation>(TArgumentsBoite{
            {MVBFermer}, LegendeMessage(SMessageInformation, true), &TFrameNCheckBox::Classe, nullptr, ASkinData}) {}
  virtual void CreerInformationNCheckBox(const TArgumentsBoite& AArguments) { CreerMessage(AArguments); }

 protected:
  void ConstruireNCheckBox() override { CreerInformationNCheckBox(FArguments); }
};

class TMVMrFicheNCheckBox : public TAvecNCheckBox<TMVMrFiche> {
 public:
  TMVMrFicheNCheckBox() : TMVMrFicheNCheckBox(Chaine(), nullptr) {}
  TMVMrFicheNCheckBox(const Chaine& ATitre, TMVbsSkinData* ASkinData)
      : TAvecNCheckBox<TMVMrFiche>(ATitre, &TFrameNCheckBox::Classe, ASkinData) {}
  virtual void CreerMrFicheNCheckBox(const TArgumentsBoite& AArguments) { CreerInformation(AArguments); }

 protected:
  void ConstruireNCheckBox() override { CreerMrFicheNCheckBox(FArguments); }
};

using TMVSkinBoiteDeDialogueNCheckBoxAvecDelai = TAvecDelai<TMVSkinBoiteDeDialogueNCheckBox>;
using TMVConfirmationNCheckBoxAvecDelai = TAvecDelai<TMVConfirmationNCheckBox>;
using TMVInformationNCheckBoxAvecDelai = TAvecDelai<TMVInformationNCheckBox>;
using TMVMrFicheNCheckBoxAvecDelai = TAvecDelai<TMVMrFicheNCheckBox>;

// The dialog's interface, nil when it has none.
template <class I>
I* InterfaceDe(TObject* ADialogue) {
  auto* c = dynamic_cast<TInterfaceControle*>(ADialogue);
  void* p = nullptr;
  return c && c->QueryInterface(I::IID, &p) == S_OK ? static_cast<I*>(p) : nullptr;
}
