// The message boxes: dialogs dressed as messages (a white body in a wide
// rounded border, a coloured title band with an icon, fixed buttons).
//
// Kinds: the information (green band, "&Fermer", its title band's close
// button shown), the confirmation ("&Oui" and "&Non" by default, pink) and
// the mascot dialog ("&Fermer", yellow, the mascot's picture). Captions:
// "Information" or "Confirmation", then " - " and the application's name
// (`IInformationApplication`) when that service is registered; the mascot's
// caption is its title.
//
// The common look (`AppliquerStyle`): the band's close button hidden, its
// font Arial 9 bold black; the body white, rounded as the dialog, border
// width 6; the dialog's border 3 wide; with a skin, the band in its
// CouleurClaire, the dialog in its CouleurLight, both border colours its
// CouleurFoncee, else the same three of "Souris". After a later change of
// skin the border is "Souris"'s CouleurFoncee whatever the new set: kept so
// for the product's other programs, whose messages look the same.
//
// Showing (`Afficher`): a message frees itself once closed, by a posted
// release (so the caller still reads `DernierBoutonClique` after the call),
// and `Afficher` answers False (the caller must not free it). A message is
// shown at once when no message is on screen and `ATraiter` is True, or
// when it cannot wait (`Empilable` false: a confirmation, a mascot dialog,
// and any message lent a control of its caller as body, see
// `SetControleEmprunte`). Otherwise it waits in the queue (first in, first
// out) and is shown when the message on screen closes (or by
// `AfficherLesMessages`); its `Afficher` returns at once, answer 0.
//
// Thread contract: main thread only; the count and the queue are the main
// thread's.
#pragma once

#include <cstdint>

#include "foundation/object/Ressources.h"
#include "ui/base/Menus.h"
#include "ui/dialogues/BoiteDeDialogue.h"

ZV_RESSOURCE(SMessageInformation, u"Information");
ZV_RESSOURCE(SMessageConfirmation, u"Confirmation");

// "Information" (or "Confirmation") + " - " + the application's name, or
// the resource text alone without the application-information service;
// `APourMessages` takes the name for messages instead.
Chaine LegendeMessage(const TChaineRessource& ATexte, bool APourMessages);

class TMVCustomMessage : public TMVCustomBoiteDeDialogue {
 public:
  using TMVCustomBoiteDeDialogue::TMVCustomBoiteDeDialogue;

  virtual void AppliquerStyle();
  virtual void ChargerImageTitre() {}
  virtual void FormShow(TObject* ASender);
  virtual void InitialiserFocus();
  bool Afficher(bool ATraiter) override;
  void BeforeDestruction() override;

  bool Empilable() const { return FEmpilable && !FControleEmprunte; }
  TCloseAction CloseAction() const { return FCloseAction; }
  TBitmap* Bitmap() const { return FBitmap.get(); }
  // The message shows a control its caller lends: it never waits in the
  // queue (the caller takes the control back when `Afficher` returns).
  void SetControleEmprunte(bool AValeur) { FControleEmprunte = AValeur; }

  // The messages on screen and in the queue.
  static int32_t NombreAffiches();
  static size_t NombreEnAttente();
  // Shows the oldest waiting message when none is on screen.
  static void AfficherLesMessages();

 protected:
  // The construction common to every message: the dialog, OnShow, the look,
  // the title's picture, the size.
  void CreerMessage(const TArgumentsBoite& AArguments);
  void Construire() override { CreerMessage(FArguments); }
  // The colours of the common look from a skin, or from "Souris" without.
  void AppliquerCouleurs(TMVbsSkinData* ASkinData);
  // A kind's look over the common one: its title colour, whether it waits.
  void Teinter(plat::Color ACouleurTitre, bool AEmpilable);
  // The PNG picture of that name as the title band's icon.
  void PoserIcone(std::u16string_view ANom);

  bool FEmpilable = false;
  TCloseAction FCloseAction = caNone;
  TPossede<TBitmap> FBitmap;
  bool FControleEmprunte = false;
};

// The information-like messages: [`MVBFermer`], the band's close button
// shown, the focus on `MVBFermer`.
class TMVMessagesInformations : public TMVCustomMessage {
 public:
  using TMVCustomMessage::TMVCustomMessage;
  virtual void CreerInformation(const TArgumentsBoite& AArguments);
  void InitialiserFocus() override;

 protected:
  void Construire() override { CreerInformation(FArguments); }
};

class TMVCustomInformation : public TMVMessagesInformations {
 public:
  using TMVMessagesInformations::TMVMessagesInformations;
  void AppliquerStyle() override;
  void ChargerImageTitre() override;
};

class TMVInformation : public TMVCustomInformation {
 public:
  TMVInformation() : TMVInformation(nullptr, nullptr) {}
  TMVInformation(TMVCustomFrameClass AClassOfFrame, TMVbsSkinData* ASkinData)
      : TMVCustomInformation(
            TArgumentsBoite{{}, LegendeMessage(SMessageInformation, false), AClassOfFrame, nullptr, ASkinData}) {}
};

class TMVcustomConfirmation : public TMVCustomMessage {
 public:
  using TMVCustomMessage::TMVCustomMessage;
  void AppliquerStyle() override;
  void ChargerImageTitre() override;
};

class TMVConfirmation : public TMVcustomConfirmation {
 public:
  TMVConfirmation() : TMVConfirmation({MVBYes, MVBNo}, nullptr, nullptr) {}
  TMVConfirmation(TMVBDBoutons ABoutons, TMVCustomFrameClass AClassOfFrame, TMVbsSkinData* ASkinData)
      : TMVcustomConfirmation(
            TArgumentsBoite{ABoutons, LegendeMessage(SMessageConfirmation, false), AClassOfFrame, nullptr, ASkinData}) {}
};

class TMVCustomMrFiche : public TMVMessagesInformations {
 public:
  using TMVMessagesInformations::TMVMessagesInformations;
  void AppliquerStyle() override;
  // The fourth 18 x 18 picture of the strip "MonsieurFiche".
  void ChargerImageTitre() override;
};

class TMVMrFiche : public TMVCustomMrFiche {
 public:
  TMVMrFiche() : TMVMrFiche(Chaine(), nullptr, nullptr) {}
  TMVMrFiche(const Chaine& ATitre, TMVCustomFrameClass AClassOfFrame, TMVbsSkinData* ASkinData)
      : TMVCustomMrFiche(TArgumentsBoite{{}, ATitre, AClassOfFrame, nullptr, ASkinData}) {}
};
