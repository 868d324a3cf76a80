// The toolkit's wrappers of the skin pack's controls: what the screens
// place instead of the pack's edits, combo boxes, scroll bars, gauges and
// panels.
//
// Every wrapper with a companion (`TMVbsPack`): the skinnable companion
// (`MVSkinInformations`), its skin looked for before it first erases or
// paints, the window region of `CreerRegionControle` of its kind (none
// while the control has no skin object; -1 keeps the pack's), and a
// height of 17 at creation for most.
//
// Thread contract: main thread only.
#pragma once

#include <functional>

#include "foundation/containers/CustomArray.h"
#include "ui/controles/MVPopupMenu.h"
#include "ui/dessin/OutilsDessin.h"
#include "ui/habillage/Skinnable.h"
#include "ui/pack/SkinEdits.h"
#include "ui/pack/SkinListes.h"
#include "ui/pack/SkinPanels.h"

// The region of a control of the family: none without a skin object, the
// kind's otherwise (a kind below 0: the pack's own), applied with redrawing.
template <class TBase, int KRegion>
class TRegionMV : public TBase {
 public:
  using TBase::TBase;

 protected:
  void SetControlRegion() override {
    if (KRegion < 0) return TBase::SetControlRegion();
    if (this->SkinObjetIndex() == -1)
      this->SetRegion(std::nullopt);
    else
      this->SetRegion(CreerRegionControle(*this, KRegion));
    if (this->HandleAllocated()) {
      this->Fenetres()->SetShape(this->Handle(), this->Region());
      this->Invalidate();
    }
  }
};

template <class TBase, int KRegion, bool KHauteur17 = true>
class TMVbsPack : public TRegionMV<TSkinnable<TBase, TMVBSCustomSkinnable>, KRegion> {
 public:
  TMVbsPack() {
    if (KHauteur17) this->Height = 17;
  }
  TMVBSCustomSkinnable* MVSkinInformations() const { return this->Compagnon(); }

 protected:
  // A key-down and a key-up of Home sent to the control itself: the caret
  // at the start, so that a long text shows its beginning.
  void EnvoyerDebut() {
    this->Perform(plat::kWmKeyDown, VK_HOME, 0);
    this->Perform(plat::kWmKeyUp, VK_HOME, 0);
  }
};

// Forbidden dates as the calendar and the date edit keep them: before
// `Min`, after `Max` (each when set, not 0), a weekday of `Jours`, or a
// whole day number of `Liste` (sorted, no duplicates; owned when made
// here, with an initial capacity of 100).
struct TDatesInterdites {
  TDatesInterdites() = default;
  TDatesInterdites(const TDatesInterdites&) = delete;
  TDatesInterdites& operator=(const TDatesInterdites&) = delete;
  ~TDatesInterdites() { SetListe(nullptr); }
  TDate Min, Max;
  TbsDaysOfWeeks Jours;
  TArrayOfDateTime* Liste = nullptr;
  bool Proprietaire = false;
  // Frees the list when it is owned, then uses AListe, not owned.
  void SetListe(TArrayOfDateTime* AListe);
  TArrayOfDateTime& ListeCreee();
  void AjouterJour(TDate ADate);
  // Every day from the start to the end inclusive; none when the end is
  // before the start.
  void AjouterPeriode(TDate ADateDebut, TDate ADateFin);
  void AjouterJours(const TArrayOfDateTime& AArrayJours);
  bool Interdit(TDate ADate) const;
};

class TMVbsSkinEdit : public TMVbsPack<TbsSkinEdit, 0> {
 public:
  void WndProc(TMessage& AMessage) override;

 protected:
  // The toolkit's context menu: "Annuler", "-", "Couper", "Copier",
  // "Coller", "Supprimer", "-", "Sélectionner tout".
  void CreatePopupMenu() override;
};

class TMVbsSkinMaskEdit : public TMVbsPack<TbsSkinMaskEdit, 0> {};
class TMVbsSkinPasswordEdit : public TMVbsPack<TbsSkinPasswordEdit, 0> {};
class TMVbsSkinSpinEdit : public TMVbsPack<TbsSkinSpinEdit, 0> {};

class TMVbsSkinNumericEdit : public TMVbsPack<TbsSkinNumericEdit, 0> {
 public:
  TNotifyEvent OnAutoCorrectionMinMax;
  void WndProc(TMessage& AMessage) override;

 protected:
  void KeyPress(char16_t& AKey) override;
};

class TMVbsSkinDateEdit : public TMVbsPack<TbsSkinDateEdit, 0> {
 public:
  ~TMVbsSkinDateEdit() override;
  const TbsDaysOfWeeks& JoursInterdits() const { return FInterdits.Jours; }
  void SetJoursInterdits(const TbsDaysOfWeeks& AJours);
  TDate MinDate() const { return FInterdits.Min; }
  void SetMinDate(TDate ADate);
  TDate MaxDate() const { return FInterdits.Max; }
  void SetMaxDate(TDate ADate);
  TArrayOfDateTime* DateInterdites() const { return FInterdits.Liste; }
  // The list is the caller's: the edit does not free it.
  void SetDateInterdites(TArrayOfDateTime* AListe);
  void InitDate(TDate ADate);
  void AjouterJourInterdit(TDate ADate);
  void AjouterPeriodeInterdite(TDate ADateDebut, TDate ADateFin);
  void AjouterJoursInterdits(const TArrayOfDateTime& AArrayJours);
  bool DateInterdite(TDate ADate) const { return FInterdits.Interdit(ADate); }

 protected:
  TPossede<TbsSkinMonthCalendar> CreerCalendrier() override;
  bool ControleTexte(const Chaine& ACandidat) override;
  void SetControlRegion() override;

 private:
  // The calendar (when made) gets the same bounds, days and list.
  void TransmettreAuCalendrier();
  TArrayOfDateTime& ListeCreee();
  TDatesInterdites FInterdits;
};

class TMVbsSkinScrollBar : public TMVbsPack<TbsSkinScrollBar, 0, false> {
 public:
  plat::Rect DisabledSkinRect;
  plat::Point DisabledLTPoint, DisabledRTPoint, DisabledLBPoint, DisabledRBPoint;

 protected:
  void GetSkinData() override;
  void Paint() override;
};

class TMVbsPopupListBox : public TRegionMV<TbsPopupListBox, 0> {
 public:
  void WndProc(TMessage& AMessage) override;

 protected:
  TPossede<TbsSkinScrollBar> CreerBarreDefilement() override;
};

// The dialog-code query and its answer: arrows and characters wanted.
inline constexpr uint32_t WM_GETDLGCODE = 0x0087;
inline constexpr intptr_t KCodeDialogueCombo = 129;

class TMVbsSkinComboBox : public TMVbsPack<TbsSkinComboBox, 1> {
 public:
  bool AutoListSize = false;
  void DropDown() override;
  void Clear();
  void InitClear();
  void InitAddStrComboBox(const Chaine& ATexte);
  void InitIndex(int32_t AIndex);
  int32_t FindItem(const Chaine& AItem) const;
  int32_t SelectItem(const Chaine& AItem);
  void WndProc(TMessage& AMessage) override;

 protected:
  TPossede<TbsPopupListBox> CreerListe() override;

 private:
  // Runs AAction with OnChange and OnClick suspended (restored on error).
  void SansEvenements(const std::function<void()>& AAction);
};

class TMVbsSkinScrollBox : public TMVbsPack<TbsSkinScrollBox, -1, false> {
 public:
  TMVbsSkinScrollBox();
};

class TMVbsSkinGauge : public TMVbsPack<TbsSkinGauge, 0> {
 public:
  TMVbsSkinGauge();
  ~TMVbsSkinGauge() override;
  TColor MVCouleur() const { return FCouleur; }
  void SetMVCouleur(TColor ACouleur);
  TColor CouleurDef() const { return FCouleurDef; }
  void InitialiserLimites(int32_t AMin, int32_t AMax, int32_t AVal);

 protected:
  void GetSkinData() override;

 private:
  TColor FCouleur = 0x33FF33, FCouleurDef = 0x33FF33;
  TPossede<TBitmap> FBitmap;
};

class TMVbsSkinPanel : public TMVbsPack<TbsSkinPanel, 0> {};

enum EnumTypeEdition : uint8_t { TE_CHAINE, TE_DUREE };

class TMVbsSkinPanelEdit : public TMVbsSkinPanel {
 public:
  TMVbsSkinPanelEdit();
  plat::Rect ClientRectEdit(EnumTypeEdition AEnumTypeEdition) const;
};
