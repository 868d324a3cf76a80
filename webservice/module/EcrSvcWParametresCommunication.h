// The frame of the web service's communication settings: the TCP port, the
// size limit of requests and the two deferral options, edited on the
// module (`FicheSvcWPrincipal`) directly and saved by it when the frame
// goes (`SauverParametres`).
//
// Built from its registered description, its controls in tab order:
// `lbPortIp`, `edPortIp`, `EditUrlDocumentWsdl` (read only),
// `LabelTitreUrlDocumentWsdl`, `btnNavigateur`, `PanelTitreParametres`,
// `lbArretNecessaire`, and in the group box `gbTraitement`:
// `cbAppliquerTailleLimite`, `edTailleLimite`, `lbTailleLimite`,
// `cbDiffererTraitementSoap`, `cbDiffererErreur401`.
//
// - The size check box's caption and the label after the edit are the two
//   halves of one text cut at "$1"; the edit stands 3 pixels after the end
//   of the check box's caption (its left, its caption's width on its
//   canvas, its square and the space before the caption).
// - Leaving the port edit (or the URL edit): an integer from 0 to 65535
//   becomes `PortIp`, anything else is said in a message box and the old
//   value stays; the edit shows `PortIp` again and the URL edit
//   "http://<first local address>:<PortIp>/".
// - Leaving the size edit: an integer from 1 to 2147483647 (kilobytes)
//   becomes `TailleLimite`, anything else is said and the old value stays.
// - Both edits drop every typed character but "0" to "9".
// - The check boxes copy their state to the module at each click; the size
//   edit is read only while its box is unticked.
// - `Actualiser`: while the server runs, the six settings controls are
//   disabled, `lbArretNecessaire` shown and the browser button enabled;
//   stopped, the opposite.
// - The browser button hands the URL to the desktop's opener (`xdg-open`)
//   as its one argument, started directly, never through a shell.
//
// Without a module (`FicheSvcWPrincipal` nil) the frame edits nothing.
//
// Thread contract: main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/base/StdCtrls.h"
#include "ui/controles/BoutonSkin.h"
#include "ui/controles/CBRB.h"
#include "ui/controles/MVbsSkinControles.h"
#include "ui/controles/PanelTitreSkin.h"
#include "ui/controles/SkinFrame.h"

// Starts a program with those arguments, without a shell and without
// waiting for it; false when it could not be started. Replaceable (tests).
using TypeLanceurProgrammeSvcW = std::function<bool(const std::string& AProgramme, const std::vector<std::string>& AArguments)>;
TypeLanceurProgrammeSvcW DefinirLanceurProgrammeSvcW(TypeLanceurProgrammeSvcW ALanceur);

// The machine's first local address among its interfaces' IPv4 addresses
// (in the system's order): the first that is not loopback, else the first
// loopback one, else "127.0.0.1".
std::string ChoisirAdresseLocaleSvcW(const std::vector<std::string>& AAdresses);
std::string AdresseLocaleSvcW();

class TFicheSvcWParametresCommunication : public TMVSkinFrame, public virtual IAffichageActualisable {
 public:
  static const TClasseFrame Classe;
  TMVCustomFrameClass ClasseFrame() const override { return &Classe; }
  void AfterConstruction() override;
  void BeforeDestruction() override;

  void Actualiser() override;

  // The controls.
  TLabel* lbPortIp = nullptr;
  TMVbsSkinEdit* edPortIp = nullptr;
  TMVbsSkinEdit* EditUrlDocumentWsdl = nullptr;
  TLabel* LabelTitreUrlDocumentWsdl = nullptr;
  TMVbsSkinButton* btnNavigateur = nullptr;
  TMVSkinPanelTitre* PanelTitreParametres = nullptr;
  TLabel* lbArretNecessaire = nullptr;
  TMVSkinGroupBox* gbTraitement = nullptr;
  TMVSkinCheckBox* cbAppliquerTailleLimite = nullptr;
  TMVbsSkinEdit* edTailleLimite = nullptr;
  TLabel* lbTailleLimite = nullptr;
  TMVSkinCheckBox* cbDiffererTraitementSoap = nullptr;
  TMVSkinCheckBox* cbDiffererErreur401 = nullptr;

  // The handlers.
  void edPortIpExit(TObject* ASender);
  void edTailleLimiteExit(TObject* ASender);
  void FiltrerChiffres(TObject* ASender, char16_t& AKey);
  void cbAppliquerTailleLimiteClick(TObject* ASender);
  void cbDiffererTraitementSoapClick(TObject* ASender);
  void cbDiffererErreur401Click(TObject* ASender);
  void btnNavigateurClick(TObject* ASender);

 private:
  void FixerLegendes();
  void PlacerTailleLimite();
  void ChargerValeurs();
  void MettreAJourPortEtUrl();
};
