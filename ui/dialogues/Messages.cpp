/*
 * Builds the message dialogs, gives each kind its colours and icon, and decides which one is on
 * screen. Construction goes through CreerMessage, whose virtual steps let a kind lay its own tint
 * and picture over the common look. Afficher either opens a message or queues it, using a count
 * and a queue shared by all messages; each closing posts a call that brings up the oldest one
 * waiting.
 */
#include "ui/dialogues/Messages.h"

#include <deque>

#include "app/system/InformationApplication.h"
#include "ui/habillage/GraphiquesRessources.h"
#include "ui/habillage/JeuxCouleurs.h"

namespace {

// Red goes in the low byte and blue in the third: Rvb(252, 228, 119) gives 0x77E4FC. Each part
// must stay within 0 to 255, or it spills into its neighbour.
plat::Color Rvb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

const TJeuxCouleurs& Souris() {
  static const TJeuxCouleurs jeu = JeuCouleursMV(JCMV_SOURIS);
  return jeu;
}

// The messages on screen, and those waiting, oldest first.
int32_t GAffiches = 0;
// Holds plain pointers and owns none of them, so a message must leave the queue before it is
// destroyed (see BeforeDestruction).
std::deque<TMVCustomMessage*>& FileDAttente() {
  static std::deque<TMVCustomMessage*> file;
  return file;
}

// The oldest waiting message, out of the queue; nil when none waits.
TMVCustomMessage* SortirLePlusAncien() {
  // The message is taken out before it is shown, so it is never both in the queue and on screen
  // through this path.
  auto& file = FileDAttente();
  if (file.empty()) return nullptr;
  TMVCustomMessage* m = file.front();
  file.pop_front();
  return m;
}

}  // namespace

Chaine LegendeMessage(const TChaineRessource& ATexte, bool APourMessages) {
  Chaine legende = LoadResString(ATexte);
  if (TRef<IInformationApplication> info = InformationApplication())
    legende += u" - " + (APourMessages ? info->GetNomQrtMessage() : info->GetNomApplication());
  return legende;
}

// --- The common message ----------------------------------------------------

void TMVCustomMessage::CreerMessage(const TArgumentsBoite& AArguments) {
  // The style and picture steps are virtual: this must run on a fully constructed object, as a
  // base constructor would not reach the kind's overrides. The size comes last, once the fonts and
  // border widths are set.
  CreerBoite(AArguments);
  OnShow = [this](TObject* s) { FormShow(s); };
  AppliquerStyle();
  ChargerImageTitre();
  RetaillerBoite();
}

void TMVCustomMessage::AppliquerCouleurs(TMVbsSkinData* ASkinData) {
  const TJeuxCouleurs& jeu = ASkinData ? ASkinData->SkinJeuxCouleurs() : Souris();
  if (FTitre) FTitre->Color = jeu.CouleurClaire;
  Color = jeu.CouleurLight;
  Arrondi().CouleurBordure()->SetCouleurActive(jeu.CouleurFoncee);
  Arrondi().CouleurBordure()->SetCouleurInactive(jeu.CouleurFoncee);
}

void TMVCustomMessage::AppliquerStyle() {
  // 1. The title band.
  if (FTitre) {
    FTitre->SetBoutonFermer(false);
    FTitre->SetFont(TFont{FTitre->Font.Name, 9, plat::kBold, 0x000000});
  }
  // 2. The body.
  if (FPanelAffichage) {
    FPanelAffichage->ParentColor = false;
    FPanelAffichage->Color = 0xFFFFFF;
    FPanelAffichage->SetRayonCourbure(GetRayonCourbure());
    FPanelAffichage->SetCoinsArrondis(GetCoinsArrondis());
    FPanelAffichage->BorderWidth = 6;
  }
  // 3.
  Arrondi().SetBordure(true);
  Arrondi().SetLargeurBordure(3);
  // 4. A later change of skin: the border stays "Souris" grey (the
  // product's other programs show their messages so).
  SetOnInitialiseSkinData([this](TMVbsSkinData* s) {
    // The title band is left alone here, so a kind's own title colour survives this handler.
    if (s) Color = s->SkinJeuxCouleurs().CouleurLight;
    Arrondi().CouleurBordure()->SetCouleurActive(Souris().CouleurFoncee);
    Arrondi().CouleurBordure()->SetCouleurInactive(Souris().CouleurFoncee);
    PlacerBoutons();
  });
  // 5.
  AppliquerCouleurs(GetMVSkinData());
  // 6.
  FEmpilable = false;
}

void TMVCustomMessage::Teinter(plat::Color ACouleurTitre, bool AEmpilable) {
  if (FTitre) FTitre->Color = ACouleurTitre;
  FEmpilable = AEmpilable;
}

void TMVCustomMessage::PoserIcone(std::u16string_view ANom) {
  TPossede<TGraphic> g = ChargerGraphiqueDepuisRessource(&TMVPngImage::Classe, ANom);
  if (FTitre) FTitre->SetImage(g.get());
}

void TMVCustomMessage::FormShow(TObject*) { InitialiserFocus(); }

// MVBFermer gets the focus only when it is the sole button. A set with neither that form nor
// MVBYes leaves the focus as it is.
void TMVCustomMessage::InitialiserFocus() {
  if (FBoutonsVisibles == TMVBDBoutons{MVBFermer}) {
    SetBoutonFocused(MVBFermer);
  } else if (FBoutonsVisibles.Contient(MVBYes)) {
    SetBoutonFocused(MVBYes);
  }
}

bool TMVCustomMessage::Afficher(bool ATraiter) {
  // 1. A message frees itself once closed.
  OnClose = [](TObject*, TCloseAction& AAction) { AAction = caFree; };
  // With ATraiter False, a message that can wait is queued even if the screen is empty. A
  // confirmation opens at once, even over another message.
  if ((GAffiches == 0 && ATraiter) || !Empilable()) {
    ++GAffiches;
    (void)TMVCustomBoiteDeDialogue::Afficher(ATraiter);
    // When a confirmation closes over an information, the count goes from 2 to 1; a posted call
    // that runs then does nothing, and the queue waits for the information to close.
    --GAffiches;
    // The next waiting message comes on screen by an item posted after this
    // one's release: this message's caller reads its answer first, and
    // this message is not freed under it by the next one's modal loop.
    if (!FileDAttente().empty())
      if (plat::EventLoop* boucle = plat::EventLoop::Current()) boucle->Post([] { AfficherLesMessages(); });
  } else {
    FileDAttente().push_back(this);
  }
  return false;
}

// Harmless for a message that is not queued, and removes each entry if it was queued more than
// once.
void TMVCustomMessage::BeforeDestruction() {
  // A waiting message freed by someone else leaves the queue.
  std::erase(FileDAttente(), this);
  TMVCustomBoiteDeDialogue::BeforeDestruction();
}

int32_t TMVCustomMessage::NombreAffiches() { return GAffiches; }

size_t TMVCustomMessage::NombreEnAttente() { return FileDAttente().size(); }

void TMVCustomMessage::AfficherLesMessages() {
  if (GAffiches != 0) return;
  // With the count at 0, True makes Afficher open the message rather than put it back in the
  // queue. One message is shown per call; its closing posts the next call.
  if (TMVCustomMessage* m = SortirLePlusAncien()) (void)m->Afficher(true);
}

// --- The kinds -------------------------------------------------------------

void TMVMessagesInformations::CreerInformation(const TArgumentsBoite& AArguments) {
  TArgumentsBoite a = AArguments;
  a.Boutons = {MVBFermer};
  CreerMessage(a);
  // Must follow CreerMessage, whose style step hides the band's close button.
  SetBoutonFermerTitre(true);
}

void TMVMessagesInformations::InitialiserFocus() { SetBoutonFocused(MVBFermer); }

void TMVCustomInformation::AppliquerStyle() {
  TMVMessagesInformations::AppliquerStyle();
  // True here: this is the kind that may wait in the queue.
  Teinter(Rvb(153, 204, 153), true);
}

void TMVCustomInformation::ChargerImageTitre() { PoserIcone(u"MessageInformationIcone"); }

void TMVcustomConfirmation::AppliquerStyle() {
  TMVCustomMessage::AppliquerStyle();
  Teinter(Rvb(204, 153, 153), false);
}

void TMVcustomConfirmation::ChargerImageTitre() { PoserIcone(u"MessageConfirmationIcone"); }

void TMVCustomMrFiche::AppliquerStyle() {
  TMVMessagesInformations::AppliquerStyle();
  Teinter(Rvb(252, 228, 119), false);
}

void TMVCustomMrFiche::ChargerImageTitre() {
  constexpr int32_t KCote = 18;
  TPossede<TGraphic> bande = ChargerGraphiqueDepuisRessource(&TBitmap::Classe, u"MonsieurFiche");
  auto* b = dynamic_cast<TBitmap*>(bande.get());
  // The fourth picture spans x = 54 to 72, so the strip must be at least 72 x 18. If it is missing
  // or smaller, no icon is set and the dialog is still built.
  if (b && b->Width() >= 4 * KCote && b->Height() >= KCote) {
    FBitmap = CreerPossede<TBitmap>();
    FBitmap->Image = plat::Bitmap(KCote, KCote);
    plat::Canvas(FBitmap->Image).CopyRect({0, 0, KCote, KCote}, b->Image, {3 * KCote, 0, 4 * KCote, KCote});
    FBitmap->Transparent = true;
    FBitmap->TransparentColor = 0xFF00FF;
    if (FTitre) FTitre->SetImage(FBitmap.get());
  }
  Resize();
}
