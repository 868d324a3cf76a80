/*
 * Message calls pass through two procedure variables, each filled at its first use if nobody has
 * set it. InstallerProceduresMessages chooses between dialogs and journal by whether the toolkit
 * has a desktop, and fills only what is empty. The two journal procedures share Journaliser for
 * the entry, and ReponseParDefaut supplies the answer when a result is expected.
 */
#include "ui/I_GestionSkin.h"

#include "app/runtime/JournalEvenements.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "ui/base/Monitors.h"

TypeAfficherMessageSkinne ProcAfficherMessageSkinne;
TypeAfficherMessageSkinneAvecDelai ProcAfficherMessageSkinneAvecDelai;

namespace {

// The journal's own category, which always exists.
constexpr char16_t kCategorie[] = u"Interne";

void Journaliser(const Chaine& AMessage, const Chaine& ATitre, uint8_t AGenre) {
  // A message without a text tells nothing: no empty entry.
  if (AMessage.empty()) return;
  // Only kind 1 is written as a warning; the others, 3 and 4 included, are information.
  const Chaine priorite = AGenre == 1 ? PrioriteWarning() : PrioriteInfo();
  TSingletonJournalEvenements::AjoutEvenement(kCategorie, priorite, ATitre.empty() ? Chaine(u"Message") : ATitre,
                                              AMessage, 1);
}

}  // namespace

TRef<IGestionSkin> GetGestionSkin() {
  return GetExtension<IGestionSkin>();
}

// The conditional covers the whole test: kinds 3 and 4 give 1, while 0, 1, 2 or 8 give 6.
TModalResult ReponseParDefaut(uint8_t AGenre) { return AGenre == 3 || AGenre == 4 ? 1 : 6; }

TModalResult AfficherMessageSkinne(bool AAfficher, const Chaine& AMessage, const Chaine& ATitre, uint8_t AGenre,
                                   uint8_t ABoutons, TControl* AControle, int32_t AParam1, int32_t AParam2,
                                   int32_t AParam3, bool ATraiter) {
  // This fills the other variable too if it is empty. The choice then lasts: a desktop set later
  // does not replace journal procedures already installed, unless the variables are emptied first.
  if (!ProcAfficherMessageSkinne) InstallerProceduresMessages(ModeFenetre());
  return ProcAfficherMessageSkinne(AAfficher, AMessage, ATitre, AGenre, ABoutons, AControle, AParam1, AParam2,
                                   AParam3, ATraiter);
}

void AfficherMessageSkinneAvecDelai(const Chaine& AMessage, const Chaine& ATitre, uint32_t ADelai, uint8_t AGenre,
                                    uint8_t ABoutons, int32_t AParam, bool ATraiter) {
  if (!ProcAfficherMessageSkinneAvecDelai) InstallerProceduresMessages(ModeFenetre());
  ProcAfficherMessageSkinneAvecDelai(AMessage, ATitre, ADelai, AGenre, ABoutons, AParam, ATraiter);
}

bool ModeFenetre() { return BureauToolkit() != nullptr; }

void InstallerProceduresMessages(bool AModeFenetre) {
  // The two variables are tested separately, so a program can supply one procedure and still get
  // the built-in for the other.
  if (!ProcAfficherMessageSkinne)
    ProcAfficherMessageSkinne = AModeFenetre ? AfficherMessageSkinneParDefaut : AfficherMessageSkinneJournal;
  if (!ProcAfficherMessageSkinneAvecDelai)
    ProcAfficherMessageSkinneAvecDelai =
        AModeFenetre ? AfficherMessageSkinneAvecDelaiParDefaut : AfficherMessageSkinneAvecDelaiJournal;
}

TModalResult AfficherMessageSkinneJournal(bool AAfficher, const Chaine& AMessage, const Chaine& ATitre,
                                          uint8_t AGenre, uint8_t, TControl*, int32_t, int32_t, int32_t, bool) {
  // A message not to be shown leaves no entry, yet the caller still gets the answer for its kind.
  if (AAfficher) Journaliser(AMessage, ATitre, AGenre);
  return ReponseParDefaut(AGenre);
}

void AfficherMessageSkinneAvecDelaiJournal(const Chaine& AMessage, const Chaine& ATitre, uint32_t, uint8_t AGenre,
                                           uint8_t, int32_t, bool) {
  // The delay is ignored, and with no show flag every message that has a text is written.
  Journaliser(AMessage, ATitre, AGenre);
}
