// The global message-box procedures and the access to the skin manager.
//
// Code all over the program shows a message with one call:
// `AfficherMessageSkinne` answers with a modal result,
// `AfficherMessageSkinneAvecDelai` shows a message that closes by itself.
// Each goes through a procedure variable that holds the implementation. A
// variable found empty at a call receives the toolkit's dialogs
// (`AfficherMessageSkinneParDefaut`, ui/dialogues) when a window host is in
// use (`BureauToolkit()`), the journal procedures otherwise, so that a test
// or a tool that never set it cannot wait for an answer nobody gives. A
// procedure put there before is kept. The program sets them at start-up
// (`InstallerProceduresMessages`).
//
// The journal procedures write the message to the event journal and answer
// as a dialog that is not shown would: 6 (yes) for the kinds 0
// (information), 1 (confirmation) and any other, 1 (OK) for the kinds 3
// (information) and 4 (mascot).
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/object/Interface.h"
#include "platform/text/Text.h"

class TControl;
class TMVbsSkinData;
using TModalResult = int32_t;

// The skin manager, registered in the extension registry under its GUID.
struct IGestionSkin : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{963E875E-9014-4F46-8E76-BC030FBE1F9A}");
  // The skin data at that position of the manager's list (the product's
  // manager holds two; the message boxes ask for number 1); nil out of
  // range. The manager owns it.
  virtual TMVbsSkinData* GetSkinData(int32_t AIndice) = 0;
};

// The skin manager registered in the process, nil when none is.
TRef<IGestionSkin> GetGestionSkin();

using TypeAfficherMessageSkinne =
    std::function<TModalResult(bool AAfficher, const Chaine& AMessage, const Chaine& ATitre, uint8_t AGenre,
                               uint8_t ABoutons, TControl* AControle, int32_t AParam1, int32_t AParam2,
                               int32_t AParam3, bool ATraiter)>;
using TypeAfficherMessageSkinneAvecDelai =
    std::function<void(const Chaine& AMessage, const Chaine& ATitre, uint32_t ADelai, uint8_t AGenre,
                       uint8_t ABoutons, int32_t AParam, bool ATraiter)>;

// Empty at start.
extern TypeAfficherMessageSkinne ProcAfficherMessageSkinne;
extern TypeAfficherMessageSkinneAvecDelai ProcAfficherMessageSkinneAvecDelai;

// Hands every argument, unchanged, to the procedure variable (installing
// the built-in implementation when it is empty) and returns its answer.
TModalResult AfficherMessageSkinne(bool AAfficher, const Chaine& AMessage, const Chaine& ATitre = {},
                                   uint8_t AGenre = 0, uint8_t ABoutons = 8, TControl* AControle = nullptr,
                                   int32_t AParam1 = 0, int32_t AParam2 = 0, int32_t AParam3 = 0,
                                   bool ATraiter = true);
void AfficherMessageSkinneAvecDelai(const Chaine& AMessage, const Chaine& ATitre, uint32_t ADelai,
                                    uint8_t AGenre = 3, uint8_t ABoutons = 8, int32_t AParam = 0,
                                    bool ATraiter = true);

// The answer of a message of that kind that is not shown.
TModalResult ReponseParDefaut(uint8_t AGenre);

// The journal procedures.
TModalResult AfficherMessageSkinneJournal(bool AAfficher, const Chaine& AMessage, const Chaine& ATitre,
                                          uint8_t AGenre, uint8_t ABoutons, TControl* AControle, int32_t AParam1,
                                          int32_t AParam2, int32_t AParam3, bool ATraiter);
void AfficherMessageSkinneAvecDelaiJournal(const Chaine& AMessage, const Chaine& ATitre, uint32_t ADelai,
                                           uint8_t AGenre, uint8_t ABoutons, int32_t AParam, bool ATraiter);

// Whether a window host is in use (the toolkit's desktop is set).
bool ModeFenetre();
// Fills the empty procedure variables: the toolkit's dialogs in window mode,
// the journal procedures otherwise.
void InstallerProceduresMessages(bool AModeFenetre);

// The toolkit's dialogs (ui/dialogues/MessagesParDefaut.cpp).
TModalResult AfficherMessageSkinneParDefaut(bool AAfficher, const Chaine& AMessage, const Chaine& ATitre,
                                            uint8_t AGenre, uint8_t ABoutons, TControl* AControle, int32_t AParam1,
                                            int32_t AParam2, int32_t AParam3, bool ATraiter);
void AfficherMessageSkinneAvecDelaiParDefaut(const Chaine& AMessage, const Chaine& ATitre, uint32_t ADelai,
                                             uint8_t AGenre, uint8_t ABoutons, int32_t AParam, bool ATraiter);
