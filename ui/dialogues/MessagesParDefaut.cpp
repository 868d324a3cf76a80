// The toolkit's message boxes behind the global message-box procedures
// (ui/I_GestionSkin.h): the skin, the dialog class of the kind, the button
// set, the display and the answer.
//
// Kinds: 0 and 3 an information, 1 a confirmation, 4 the mascot dialog,
// any other a generic skinned dialog titled `ATitre`. Button bits: 0 yes,
// 1 no, 2 cancel, 3 close (OK when the whole byte is 12), 4 retry, 5
// nothing, 6 yes to all, 7 no to all; the information and mascot dialogs
// always have the close button alone.
//
// With `AControle`, the caller's control is lent as the body: the dialog's
// body takes its size, the control goes into the dialog's frame aligned to
// it, and when the dialog has closed it goes back to its former parent,
// bounds and alignment. Such a message never waits in the queue: shown
// while another message is on screen it comes at once (a queued one would
// have shown an empty body, its control taken back at once).
//
// Without a control, the dialog with choices of the kind shows the title
// as the bold first line of its body (kinds 0, 1 and 3; the others' title
// is their caption) and the text below.
//
// The answer is `BoutonEnModalResult` of the button that closed the dialog:
// 0 for a message that had to wait in the queue, or one closed by its delay.
//
// Thread contract: main thread only.
#include "ui/I_GestionSkin.h"
#include "ui/dialogues/MessagesNCheckBox.h"

namespace {

TMVBDBoutons TraduireBoutons(uint8_t ABoutons) {
  TMVBDBoutons s;
  if (ABoutons & 1) s.Ajouter(MVBYes);
  if (ABoutons & 2) s.Ajouter(MVBNo);
  if (ABoutons & 4) s.Ajouter(MVBCancel);
  if (ABoutons & 8) s.Ajouter(ABoutons == 12 ? MVBOK : MVBFermer);
  if (ABoutons & 16) s.Ajouter(MVBRetry);
  if (ABoutons & 64) s.Ajouter(MVBYesToAll);
  if (ABoutons & 128) s.Ajouter(MVBNoToAll);
  return s;
}

TMVbsSkinData* SkinDesMessages() {
  TRef<IGestionSkin> gestion = GetGestionSkin();
  return gestion ? gestion->GetSkinData(1) : nullptr;
}

bool EstInformation(uint8_t AGenre) { return AGenre == 0 || AGenre == 3; }

// The dialog of the kind around a plain frame.
TPossede<TMVCustomBoiteDeDialogue> DialogueAvecCadre(uint8_t AGenre, TMVBDBoutons ABoutons, const Chaine& ATitre,
                                                     TMVbsSkinData* ASkin) {
  if (EstInformation(AGenre)) return CreerPossede<TMVInformation>(&TMVFrame::Classe, ASkin);
  if (AGenre == 1) return CreerPossede<TMVConfirmation>(ABoutons, &TMVFrame::Classe, ASkin);
  if (AGenre == 4) return CreerPossede<TMVMrFiche>(ATitre, &TMVFrame::Classe, ASkin);
  return CreerPossede<TMVSkinBoiteDeDialogue>(ABoutons, ATitre, &TMVFrame::Classe, ASkin);
}

// The dialog with choices of the kind, with a delay or not.
template <template <class> class TVariante>
TPossede<TMVCustomBoiteDeDialogue> DialogueAvecChoix(uint8_t AGenre, TMVBDBoutons ABoutons, const Chaine& ATitre,
                                                     TMVbsSkinData* ASkin) {
  if (EstInformation(AGenre)) return CreerPossede<TVariante<TMVInformationNCheckBox>>(ASkin);
  if (AGenre == 1) return CreerPossede<TVariante<TMVConfirmationNCheckBox>>(ABoutons, ASkin);
  if (AGenre == 4) return CreerPossede<TVariante<TMVMrFicheNCheckBox>>(ATitre, ASkin);
  return CreerPossede<TVariante<TMVSkinBoiteDeDialogueNCheckBox>>(ABoutons, ATitre, ASkin);
}
template <class T>
using TSansDelai = T;

// Shows the dialog; the button that closed it. A dialog that frees itself
// (a message) is left to do so.
TMVBDBouton Montrer(TPossede<TMVCustomBoiteDeDialogue> ADialogue, bool ATraiter) {
  TMVCustomBoiteDeDialogue* d = ADialogue.Detacher();
  const bool liberer = d->Afficher(ATraiter);
  const TMVBDBouton bouton = d->DernierBoutonClique();
  if (liberer) d->Free();
  return bouton;
}

void EcrireTextes(TMVCustomBoiteDeDialogue& ADialogue, uint8_t AGenre, const Chaine& AMessage, const Chaine& ATitre) {
  IMessageNCheckBox* m = InterfaceDe<IMessageNCheckBox>(&ADialogue);
  if (!m) return;
  if (EstInformation(AGenre) || AGenre == 1) m->EcrireTitreMessage(ATitre);
  m->EcrireTexteMessage(AMessage);
}

// Lends the control to the dialog's frame, and gives it back.
class TPret {
 public:
  TPret(TControl& AControle, TMVCustomBoiteDeDialogue& ADialogue)
      : FControle(AControle), FParent(AControle.Parent()), FBornes(AControle.BoundsRect()), FAlign(AControle.Align) {
    ADialogue.SetClientHeight(AControle.Height);
    ADialogue.SetClientWidth(AControle.Width);
    Deplacer(ADialogue.Cadre());
    FControle.Align = alClient;
    ADialogue.Resize();
  }
  ~TPret() {
    Deplacer(FParent);
    FControle.Align = FAlign;
    FControle.SetBounds(FBornes.Left, FBornes.Top, FBornes.Width(), FBornes.Height());
  }
  TPret(const TPret&) = delete;
  TPret& operator=(const TPret&) = delete;

 private:
  // A windowed control gets its window again under its new parent's.
  void Deplacer(TWinControl* AParent) {
    auto* fenetre = dynamic_cast<TWinControl*>(&FControle);
    plat::WindowSystem* fenetres = fenetre && fenetre->HandleAllocated() ? fenetre->Fenetres() : nullptr;
    if (fenetres) fenetre->DestroyHandle();
    FControle.SetParent(AParent);
    if (fenetres && AParent && AParent->HandleAllocated()) CreerFenetres(*fenetre, *fenetres);
  }
  TControl& FControle;
  TWinControl* FParent;
  plat::Rect FBornes;
  TAlign FAlign;
};

}  // namespace

TModalResult AfficherMessageSkinneParDefaut(bool AAfficher, const Chaine& AMessage, const Chaine& ATitre,
                                            uint8_t AGenre, uint8_t ABoutons, TControl* AControle, int32_t, int32_t,
                                            int32_t, bool ATraiter) {
  TMVbsSkinData* skin = SkinDesMessages();
  if (!AAfficher) return ReponseParDefaut(AGenre);
  const TMVBDBoutons boutons = TraduireBoutons(ABoutons);
  if (AControle) {
    TPossede<TMVCustomBoiteDeDialogue> d = DialogueAvecCadre(AGenre, boutons, ATitre, skin);
    if (auto* m = dynamic_cast<TMVCustomMessage*>(d.get())) m->SetControleEmprunte(true);
    TPret pret(*AControle, *d);
    return BoutonEnModalResult(Montrer(std::move(d), ATraiter));
  }
  TPossede<TMVCustomBoiteDeDialogue> d = DialogueAvecChoix<TSansDelai>(AGenre, boutons, ATitre, skin);
  EcrireTextes(*d, AGenre, AMessage, ATitre);
  return BoutonEnModalResult(Montrer(std::move(d), ATraiter));
}

void AfficherMessageSkinneAvecDelaiParDefaut(const Chaine& AMessage, const Chaine& ATitre, uint32_t ADelai,
                                             uint8_t AGenre, uint8_t ABoutons, int32_t, bool ATraiter) {
  TMVbsSkinData* skin = SkinDesMessages();
  TPossede<TMVCustomBoiteDeDialogue> d = DialogueAvecChoix<TAvecDelai>(AGenre, TraduireBoutons(ABoutons), ATitre, skin);
  if (ADelai > 0)
    if (IMessageAvecDelai* delai = InterfaceDe<IMessageAvecDelai>(d.get())) delai->EcrireDelai(ADelai);
  EcrireTextes(*d, AGenre, AMessage, ATitre);
  (void)Montrer(std::move(d), ATraiter);
}
