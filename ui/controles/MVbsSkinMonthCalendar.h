// The toolkit's month calendar, drawn over the skin pack's month-calendar
// panel: a rounded header band with a month combo box and a year spin
// edit, the day names, a line, and six rows of day numbers. Days before
// `DateMin`, after `DateMax`, on a weekday of `JoursInterdits` or listed in
// `DateInterdites` are forbidden: greyed, italic, never chosen. The
// selected day has a filled mark in the highlight colour, today an
// outlined one.
//
// `TMVbsSkinPopupMonthCalendar` is the same calendar as a drop-down: a
// bare tool popup, never activated by the mouse, with a rounded outline
// and its border, hidden when deactivated while the mouse is outside it.
//
// Month and day names are the system's (`plat::SystemFormatSettings()`);
// today is `AujourdhuiCalendrier()`. The month list and the combo box
// follow every change of the date or its bounds, whether or not the
// windows exist yet.
//
// Thread contract: main thread only.
#pragma once

#include <array>

#include "ui/controles/MVbsSkinControles.h"
#include "ui/controles/PanelArrondi.h"
#include "ui/dessin/Arrondi.h"

class TMVbsSkinMonthCalendar : public TSkinnable<TbsSkinMonthCalendar, TMVBSCustomSkinnable> {
 public:
  TMVbsSkinMonthCalendar();
  ~TMVbsSkinMonthCalendar() override;
  TMVBSCustomSkinnable* MVSkinInformations() const { return Compagnon(); }

  TDate DateMin() const { return FInterdits.Min; }
  void SetDateMin(TDate ADate);
  TDate DateMax() const { return FInterdits.Max; }
  void SetDateMax(TDate ADate);
  const TbsDaysOfWeeks& JoursInterdits() const { return FInterdits.Jours; }
  void SetJoursInterdits(const TbsDaysOfWeeks& AJours) { FInterdits.Jours = AJours; }
  TArrayOfDateTime* DateInterdites() const { return FInterdits.Liste; }
  // The array is the caller's: the calendar does not free it.
  void SetDateInterdites(TArrayOfDateTime* AArray);
  void AjouterJourInterdit(TDate ADate);
  void AjouterPeriodeInterdite(TDate ADateDebut, TDate ADateFin);
  void AjouterJoursInterdits(const TArrayOfDateTime& AArrayJours);
  bool JourInterdit(TDate ADate) const { return FInterdits.Interdit(ADate); }

  void SetDate(TDate ADate) override;
  void UpdateCalendar() override;
  void SetSkinData(TbsSkinData* ASkinData) override;
  void SetCaptionMode(bool AValeur) override;
  void SetDefaultCaptionHeight(int32_t AValeur) override;
  void ChangeSkinData() override;
  void Loaded();
  void WndProc(TMessage& AMessage) override;

  TColor Couleur() const { return FCouleur; }
  TMVPanelArrondi& Bande() const { return *FBande; }
  TMVbsSkinComboBox& ComboMois() const { return *FComboMois; }
  TMVbsSkinSpinEdit& SpinAnnee() const { return *FSpinAnnee; }
  // The months offered, in order, 0 for the entries left.
  const std::array<int32_t, 12>& Mois() const { return FMois; }
  // The day of the month under a client point; 0 for none.
  int32_t JourEn(plat::Point APoint) const;
  // The rectangle of a day's cell.
  plat::Rect RectJour(int32_t AJour) const;

  // The marks, as rectangles relative to the point one pixel below a
  // cell's top-left corner.
  static plat::Region MarqueSelection();
  static plat::Region MarqueAujourdhui();

 protected:
  void SetControlRegion() override {}
  // The pack's painting, then the combo and the spin repainted.
  void Paint() override;
  void DessinerContenu(plat::Canvas& ACanvas) override;
  void Layout();
  // Rebuilds the months offered for the date's year; whether they changed.
  bool ReconstruireMois();
  void DessinerJours(plat::Canvas& ACanvas);
  // The pack's click.
  void Click() override;

 private:
  struct TGrille {
    plat::Rect Client;
    int32_t LargeurCellule, HauteurCellule, LigneY, Premier;
  };
  TGrille Grille(plat::Canvas& ACanvas) const;
  void MoisChange();
  void AnneeChangee();

  TPossede<TMVPanelArrondi> FBande;
  TPossede<TMVbsSkinComboBox> FComboMois;
  TPossede<TMVbsSkinSpinEdit> FSpinAnnee;
  std::array<int32_t, 12> FMois{};
  TColor FCouleur;
  TDatesInterdites FInterdits;
  bool FMiseAJour = false;
};

class TMVbsSkinPopupMonthCalendar : public TPopupDe<TArrondissable<TMVbsSkinMonthCalendar>> {
 public:
  TMVbsSkinPopupMonthCalendar();
  void SetSkinData(TbsSkinData* ASkinData) override;
  void WndProc(TMessage& AMessage) override;
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;

 protected:
  void Paint() override;
};
