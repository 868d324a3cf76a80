/*
 * Puts a sort bar with up to two draggable cursors above an inner string list and tells the owner
 * which columns to sort by. A drag goes from the cursor's image through Presser, Bouger and Lacher
 * to SetNumeroColonne, and from there to ResoudreChangement, which swaps the cursors if needed and
 * fires the sort or reverse event. The cursors share two fields of the wrapper: the set of changed
 * sorts and the flag that marks a drop. The inner list's events are relayed to the wrapper's own,
 * and those that move columns or scroll run Disposer first, which puts the cursors back over their
 * columns.
 */
#include "ui/listes/QrTSortedStringList.h"

#include <algorithm>
#include <type_traits>

#include "ui/base/Ressources.h"
#include "ui/saisie/ChampsSaisie.h"

namespace {

// Traces a cursor's mouse handler from its entry to its exit.
class TTraceGestionnaire {
 public:
  explicit TTraceGestionnaire(const char16_t* ANom) : FNom(ANom) { TracerEntree(FNom, 0); }
  ~TTraceGestionnaire() { TracerSortie(FNom, 0); }
  // A copy would log a second exit for the same entry.
  TTraceGestionnaire(const TTraceGestionnaire&) = delete;
  TTraceGestionnaire& operator=(const TTraceGestionnaire&) = delete;

 private:
  Chaine FNom;
};

// The cursors get this height less one pixel above and below, 18, the same minimum their
// constructor uses.
constexpr int32_t KHauteurBarreTri = 20;

// Shows or hides a control and its window.
void Afficher(TWinControl& AControle, bool AVisible) {
  // The flag is kept even without a window; the window is told only if it exists.
  AControle.Visible = AVisible;
  if (AControle.HandleAllocated()) AControle.Fenetres()->Show(AControle.Handle(), AVisible);
}

// Makes the control's window once its parent has one.
void CreerFenetre(TWinControl& AControle) {
  // Does nothing when the window exists or the parent has none, so Disposer can call it on each
  // layout.
  if (!AControle.HandleAllocated() && AControle.Parent() && AControle.Parent()->HandleAllocated())
    AControle.CreateHandle(*AControle.Parent()->Fenetres());
}

// What an event without an answer answers when the owner left it unassigned.
struct TSansReponse {};

// The handler that fires the wrapper's event in place of the inner list's:
// with the wrapper as Sender (an event whose Sender is the inner list keeps
// it), else the answer given for an unassigned event (a value, or a
// callable of the event's arguments); ADisposer lays the wrapper out first.
template <class TSignature>
struct TRelais;
// Splits the sender type from the other arguments, so one template fits events of any signature.
template <class R, class S, class... A>
struct TRelais<std::function<R(S, A...)>> {
  // AExterne is a pointer to member that is read when the event fires, so a handler the owner
  // assigns or clears later counts without relaying again. The wrapper is captured as a bare
  // pointer and must outlive the inner list's handlers.
  template <class TMembre, class TReponse>
  static std::function<R(S, A...)> Creer(TQrTSortedStringList* AEnveloppe, TMembre AExterne, TReponse AReponse,
                                          bool ADisposer) {
    return [AEnveloppe, AExterne, AReponse = std::move(AReponse), ADisposer](S ASender, A... AArgs) -> R {
      // Done before the owner's handler runs, so that it finds the cursors already moved.
      if (ADisposer) AEnveloppe->Disposer();
      const auto& evenement = AEnveloppe->*AExterne;
      if (evenement) {
        if constexpr (std::is_same_v<S, TObject*>)
          return evenement(AEnveloppe, std::forward<A>(AArgs)...);
        else
          return evenement(ASender, std::forward<A>(AArgs)...);
      }
      // A callable answer receives the arguments as references and can fill them in, as the
      // default ghost colours do. TSansReponse is neither callable nor returned, so a void event
      // simply ends here.
      if constexpr (std::is_invocable_v<const TReponse&, A&...>)
        return AReponse(AArgs...);
      else if constexpr (!std::is_void_v<R>)
        return AReponse;
    };
  }
};

}  // namespace

// --- The cursors ---

TCurseurTri::TCurseurTri(const Chaine& ARessource, TQrTSortedStringList* AListe, TypeTris ANumeroTri)
    : FQrTSortedStringList(AListe), FNumeroTri(ANumeroTri) {
  SetBevelInner(bvNone);
  SetBevelOuter(bvNone);
  FImage = CreerPossede<TImage>();
  FImage->SetParent(this);
  TPossede<TBitmap> image = CreerPossede<TBitmap>();
  (void)image->LoadFromBytes(TrouverRessource(TTypeRessource::Bitmap, ARessource), nullptr);
  image->Transparent = true;
  // Silver pixels of the bitmap are not drawn.
  image->TransparentColor = 0xC0C0C0;
  // Read before the bitmap is moved into the picture below.
  LargeurImage = image->Width();
  HauteurImage = image->Height();
  FImage->Picture.SetGraphic(std::move(image));
  FImage->Transparent = true;
  FImage->SetBounds(0, 0, LargeurImage, HauteurImage);
  // The handlers get X relative to the image. The image stays at the cursor's left edge, so X +
  // Left is a position on the sort bar.
  FImage->OnMouseDown = [this](TObject*, TMouseButton B, TShiftState S, int32_t X, int32_t) {
    TTraceGestionnaire t(u"TCurseurTri.ImageMouseDown");
    // The second press of a double click starts no drag.
    if (!(S & ssDouble)) Presser(B, X);
  };
  FImage->OnMouseMove = [this](TObject*, TShiftState, int32_t X, int32_t) {
    TTraceGestionnaire t(u"TCurseurTri.ImageMouseMove");
    Bouger(X);
  };
  FImage->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int32_t X, int32_t) {
    TTraceGestionnaire t(u"TCurseurTri.ImageMouseUp");
    Lacher(X);
  };
  FImage->OnDblClick = [this](TObject*) {
    TTraceGestionnaire t(u"TCurseurTri.ImageDblClick");
    DoubleCliquer();
  };
  FLabel = CreerPossede<TLabel>();
  FLabel->SetParent(this);
  FLabel->SetBounds(LargeurImage, 0, 0, 0);
  SetBounds(0, 1, LargeurImage, std::max(HauteurImage, 18));
}

// Brings the pointer back if the cursor goes away in the middle of a drag.
TCurseurTri::~TCurseurTri() { MontrerPointeur(true); }

void TCurseurTri::MontrerPointeur(bool AMontrer) {
  // Goes on only when the state really changes, so that one hide is matched by one show.
  if (AMontrer != FPointeurCache) return;
  plat::WindowSystem* fenetres = FQrTSortedStringList->Fenetres();
  if (!fenetres) return;
  (void)fenetres->ShowCursor(AMontrer);
  FPointeurCache = !AMontrer;
}

void TCurseurTri::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  TQrTCustomPanel::SetBounds(ALeft, ATop, AWidth, AHeight);
  // A child may not exist yet while the constructor is still running.
  if (!FImage || !FLabel) return;
  FImage->SetBounds(0, (Height - HauteurImage) / 2, LargeurImage, HauteurImage);
  FLabel->SetBounds(LargeurImage, (Height - FLabel->Height) / 2, FLabel->Width, FLabel->Height);
}

// The label's new width changes the cursor's width, which Placer sets. A cursor on no column keeps
// its size until it gets one.
void TCurseurTri::SetLibelle(const Chaine& ALibelle) {
  FLabel->SetText(ALibelle);
  Placer();
}

Chaine TCurseurTri::NomColonne() const { return FQrTSortedStringList->Liste().NomColonne(FNumeroColonne); }

void TCurseurTri::SetNomColonne(const Chaine& ANom) {
  // A cursor that already stood on a column starts a new set. One without a column keeps what is
  // there, so when both cursors get their first columns in turn, the report after the second names
  // both sorts.
  if (FNumeroColonne > 0) FQrTSortedStringList->FTrisChanges = 0;
  const int32_t n = FQrTSortedStringList->Liste().NumeroColonneParNom(ANom);
  if (n > 0) SetNumeroColonne(n);
}

// Columns count from 1 to TotalColCount. Other numbers, 0 included, change nothing, which lets
// Disposer pass back the number of a cursor that has no column.
void TCurseurTri::SetNumeroColonne(int32_t ANumero) {
  TQrTStringList& l = FQrTSortedStringList->Liste();
  if (ANumero <= 0 || ANumero > l.TotalColCount()) return;
  if (ANumero == ColonneInterdite || !l.ColonneAffichee(ANumero)) {
    // The nearest allowed displayed column of the order list: before it
    // first, then after it, over the whole order.
    const auto permise = [&](int32_t APosition) {
      // Gives the column at that position if the cursor may stand there, else 0.
      const int32_t n = l.NumeroColonneDansOrdre(APosition);
      return n > 0 && n != ColonneInterdite && l.ColonneAffichee(n) ? n : 0;
    };
    const int32_t depart = l.PositionDansOrdre(ANumero);
    int32_t trouvee = 0;
    // From position 3 of 5 this tries 3, 2, 1 and then 4, 5, and stops at the first that is
    // allowed.
    for (int32_t p = depart; p >= 1 && !trouvee; --p) trouvee = permise(p);
    for (int32_t p = depart + 1; p <= l.TotalColCount() && !trouvee; ++p) trouvee = permise(p);
    if (!trouvee) {
      // Nothing it may take: it stands on no column and nothing is sorted.
      FNumeroColonne = 0;
      return;
    }
    ANumero = trouvee;
  }
  // Kept because the other cursor takes this column if the two change places.
  const int32_t ancienne = FNumeroColonne;
  // Stored before ResoudreChangement runs: in a swap, the nested change of the other cursor must
  // see this one on its new column.
  FNumeroColonne = ANumero;
  Placer();
  // The same column again is only a new layout and is not reported, unless a drop set the flag,
  // which asks to reverse the sort.
  if (!FQrTSortedStringList->FInversion && ancienne == ANumero) return;
  // Added to the set, not assigned, so a swap reports both sorts together.
  FQrTSortedStringList->FTrisChanges |= EnsembleTris(FNumeroTri);
  FQrTSortedStringList->ResoudreChangement(*this, false, ANumero, ancienne);
}

void TCurseurTri::Placer() {
  if (FNumeroColonne <= 0) return;
  TQrTStringList& l = FQrTSortedStringList->Liste();
  // A position in the unscrolled list.
  int32_t x = l.PositionColParNom(NomColonne());
  // What the scrolling moved away, for a column right of the fixed ones.
  const int32_t premiere = l.PositionColParNom(l.NomColonneAffichee(l.FixedCols() + 1));
  // LeftCol and FixedCols count from 0, the displayed names from 1. If the scrollable columns
  // start at 65 and the first one in view starts at 195, the shift is 130 and a column at 260
  // shows at 130.
  if (x >= premiere) x -= l.PositionColParNom(l.NomColonneAffichee(l.LeftCol() + 1)) - premiere;
  // It is the image that is centred on the column, not image and label together: a column of 64
  // and an image of 10 add 27.
  x += (l.LargeurColonne(FNumeroColonne) - LargeurImage) / 2;
  SetBounds(x, Top, FLabel->Width + LargeurImage, Height);
}

// Keeps the image's centre where the whole cursor, label included, fits on the bar. With a bar of
// 300, a cursor of 40 and an image of 10, the largest centre is 300 - 40 + 5 = 265, which puts the
// cursor at 260 to 300. With ADefiler, a move past either end also scrolls the list by one step.
int32_t TCurseurTri::Borner(int32_t ACentre, bool ADefiler) {
  TQrTStringList& l = FQrTSortedStringList->Liste();
  const int32_t demi = LargeurImage / 2;
  const int32_t maximum = FQrTSortedStringList->PanelTri().Width - Width + demi;
  // The list is scrolled from here only if it is set to have a horizontal bar.
  const bool barre = l.ScrollBars() == ssHorizontal || l.ScrollBars() == ssBoth;
  if (ACentre <= demi) {
    if (ADefiler && barre) (void)l.Perform(WM_HSCROLL, plat::kSbLineUp, 0);
    return demi + 1;
  }
  if (ACentre > maximum) {
    if (ADefiler && barre) (void)l.Perform(WM_HSCROLL, plat::kSbLineDown, 0);
    return maximum;
  }
  return ACentre;
}

void TCurseurTri::Presser(TMouseButton AButton, int32_t X) {
  if (AButton != mbLeft) return;
  // An open entry ends first, and the press goes no further.
  if (ChampSaisieOuvert() || SaisieEnCours()) {
    TerminerSaisieEnCours(false);
    return;
  }
  // Distance from the press to the image's centre, added to later moves so that the image does not
  // jump under the mouse. A press at 3 on an image of 10 gives 2.
  X0 = LargeurImage / 2 - X;
  MontrerPointeur(false);
  FDragging = true;
}

void TCurseurTri::Bouger(int32_t X) {
  // Plain moves over the image arrive here too; only a drag begun by Presser counts.
  if (!FDragging) return;
  const int32_t centre = Borner(X + Left + X0, true);
  const int32_t gauche = centre - LargeurImage / 2;
  // Left is read after Borner, because a scroll there can lay the bar out again and move this
  // cursor back over its column.
  if (gauche != Left) SetBounds(gauche, Top, Width, Height);
}

void TCurseurTri::Lacher(int32_t X) {
  if (!FDragging) return;
  MontrerPointeur(true);
  FDragging = false;
  TQrTStringList& l = FQrTSortedStringList->Liste();
  // A drop past the end is held on the bar but does not scroll, so the shift added below is the
  // one on screen.
  int32_t x = Borner(X + Left, false);
  // Back to a position of the list without its scrolling.
  const int32_t premiere = l.PositionColParNom(l.NomColonneAffichee(l.FixedCols() + 1));
  // The reverse of the step in Placer: 130 on screen becomes 260 in the list.
  if (x >= premiere) x += l.PositionColParNom(l.NomColonneAffichee(l.LeftCol() + 1)) - premiere;
  // Marks a drop, so that landing on the column it came from is passed on as a reversal instead of
  // being ignored.
  FQrTSortedStringList->FInversion = true;
  SetNomColonne(l.NomColonneALaPosition(x));
  // Cleared here as well, since the drop may end before ResoudreChangement gets to clear it.
  FQrTSortedStringList->FInversion = false;
  // Snaps the image back over its column when the drop changed nothing.
  Placer();
}

void TCurseurTri::DoubleCliquer() {
  // Starts a new set, so a double click reports this sort alone. Passing AInversion as true makes
  // it count as a sort request even though the column is the same.
  FQrTSortedStringList->FTrisChanges = EnsembleTris(FNumeroTri);
  FQrTSortedStringList->ResoudreChangement(*this, true, FNumeroColonne, FNumeroColonne);
}

// --- The wrapper ---

TQrTSortedStringList::TQrTSortedStringList() {
  // The wrapper keeps a colour of its own, the window colour lists have.
  Color = clWindow;
  FPanelTri = CreerPossede<TQrTPanel>();
  FPanelTri->SetBevelOuter(bvLowered);
  FPanelTri->SetParent(this);
  FQrTStringList = CreerPossede<TQrTStringList>();
  FQrTStringList->SetParent(this);
  FQrTStringList->TabStop = false;
  FTri[0] = CreerPossede<TCurseurTri>(u"CURSEURTRI1", this, 1);
  FTri[1] = CreerPossede<TCurseurTri>(u"CURSEURTRI2", this, 2);
  for (auto& c : FTri) c->SetParent(FPanelTri.get());
  TransmettreApparence();
  RelayerEvenements();
  SetNombreTris(0);
  const TQrTStringList& l = *FQrTStringList;
  // Comes last, when the bar, the list and both cursors exist, so that the layout it triggers is a
  // full one.
  SetBounds(0, 0, l.ColCount() * l.DefaultColWidth(), l.RowCount() * l.DefaultRowHeight());
}

// The two class types are deduced separately because an event may be declared in different bases
// of the list and the wrapper.
template <class TEvenement, class TClasseListe, class TClasseEnveloppe, class TReponse>
void TQrTSortedStringList::Relayer(TEvenement TClasseListe::*AInterne, TEvenement TClasseEnveloppe::*AExterne,
                                   TReponse AReponse, bool ADisposer) {
  FQrTStringList.get()->*AInterne = TRelais<TEvenement>::Creer(this, AExterne, std::move(AReponse), ADisposer);
}

void TQrTSortedStringList::RelayerEvenements() {
  using L = TQrTStringList;
  using E = TQrTSortedStringList;
  constexpr TSansReponse rien;
  // Captured by the default answers that the list itself holds.
  const TQrTStringList* l = FQrTStringList.get();
  // The columns or the scrolling changed: the cursors move first.
  Relayer(&L::OnColumnMoved, &E::OnColumnMoved, rien, true);
  // A wider or narrower column shifts the ones after it, so the cursors have to follow.
  Relayer(&L::OnColWidthsChanged, &E::OnColWidthsChanged, rien, true);
  Relayer(&L::SurTailleColonneChangee, &E::SurTailleColonneChangee, rien, true);
  Relayer(&L::OnTopLeftChanged, &E::OnTopLeftChanged, rien, true);
  Relayer(&L::OnRowMoved, &E::OnRowMoved, rien);
  Relayer(&L::OnRowHeightsChanged, &E::OnRowHeightsChanged, rien);
  Relayer(&L::OnDrawCell, &E::OnDrawCell, rien);
  Relayer(&L::OnQrTHint, &E::OnQrTHint, Chaine());
  Relayer(&L::OnMouseEnter, &E::OnMouseEnter, rien);
  Relayer(&L::OnMouseLeave, &E::OnMouseLeave, rien);
  Relayer(&L::OnPreTopLeftChanged, &E::OnPreTopLeftChanged, rien);
  Relayer(&L::OnRowCountChanged, &E::OnRowCountChanged, rien);
  Relayer(&L::OnSelectCell, &E::OnSelectCell, rien);
  // Without a handler the data walk is told there is no row. The requests further down answer true
  // instead, so they are granted when the owner does not listen.
  Relayer(&L::SurAccederAuPremier, &E::SurAccederAuPremier, false);
  Relayer(&L::SurAvancer, &E::SurAvancer, false);
  Relayer(&L::SurAccederCouleursFantome, &E::SurAccederCouleursFantome,
          [l](TColor& AFond, TColor& AForme) { l->AccederCouleursFantomeParDefaut(AFond, AForme); });
  Relayer(&L::SurAccederInfoFantome, &E::SurAccederInfoFantome, Chaine());
  Relayer(&L::SurAfficherInfos, &E::SurAfficherInfos, rien);
  Relayer(&L::SurSauverPointeurs, &E::SurSauverPointeurs, rien);
  Relayer(&L::SurRestaurerPointeurs, &E::SurRestaurerPointeurs, rien);
  Relayer(&L::SurSelection, &E::SurSelection, rien);
  Relayer(&L::SurSuppression, &E::SurSuppression, rien);
  Relayer(&L::SurCreation, &E::SurCreation, false);
  Relayer(&L::SurDeplacement, &E::SurDeplacement, rien);
  Relayer(&L::SurModification, &E::SurModification, rien);
  // -1 is no row, since rows count from 0.
  Relayer(&L::SurParseur, &E::SurParseur, int32_t{-1});
  Relayer(&L::SurContinuerEdition, &E::SurContinuerEdition,
          [l](const TListCoord&, TypeToucheDeValidation ATouche, TListCoord& AOffset) {
            AOffset = l->ContinuationParDefaut(ATouche);
          });
  Relayer(&L::SurTerminerEdition, &E::SurTerminerEdition, rien);
  Relayer(&L::SurTerminerCreation, &E::SurTerminerCreation, true);
  Relayer(&L::SurRequeteCreation, &E::SurRequeteCreation, true);
  Relayer(&L::SurRequeteDeplacement, &E::SurRequeteDeplacement, true);
  Relayer(&L::SurRequeteModification, &E::SurRequeteModification, true);
  Relayer(&L::SurRequeteSelection, &E::SurRequeteSelection, true);
  Relayer(&L::SurRequeteSuppression, &E::SurRequeteSuppression, true);
  // The standard events are the wrapper's own.
  Relayer(&L::OnClick, &E::OnClick, rien);
  Relayer(&L::OnDblClick, &E::OnDblClick, rien);
  Relayer(&L::OnMouseDown, &E::OnMouseDown, rien);
  Relayer(&L::OnMouseMove, &E::OnMouseMove, rien);
  Relayer(&L::OnMouseUp, &E::OnMouseUp, rien);
  Relayer(&L::OnEnter, &E::OnEnter, rien);
  Relayer(&L::OnExit, &E::OnExit, rien);
  Relayer(&L::OnKeyDown, &E::OnKeyDown, rien);
  Relayer(&L::OnKeyPress, &E::OnKeyPress, rien);
  Relayer(&L::OnKeyUp, &E::OnKeyUp, rien);
}

// Copies the wrapper's look to the inner list and overwrites what was set there. The setters below
// call it because assigning the field alone would not reach the list.
void TQrTSortedStringList::TransmettreApparence() {
  TQrTStringList& l = *FQrTStringList;
  l.Color = Color;
  l.Ctl3D = FCtl3D;
  l.ShowHint = ShowHint;
  l.SetFont(Font);
  l.Invalidate();
}

void TQrTSortedStringList::SetColor(TColor AColor) {
  Color = AColor;
  TransmettreApparence();
  // Only the wrapper's own area is left to repaint; the list was invalidated along with its new
  // look.
  TCustomControl::Invalidate();
}

void TQrTSortedStringList::SetCtl3D(bool ACtl3D) {
  FCtl3D = ACtl3D;
  TransmettreApparence();
}

void TQrTSortedStringList::SetShowHint(bool AShowHint) {
  ShowHint = AShowHint;
  TransmettreApparence();
}

void TQrTSortedStringList::SetEnabled(bool AEnabled) {
  TCustomControl::SetEnabled(AEnabled);
  FQrTStringList->SetEnabled(AEnabled);
}

void TQrTSortedStringList::WndProc(TMessage& AMessage) {
  TCustomControl::WndProc(AMessage);
  // The base class handles the message first, so Font is current when it is copied. The list is
  // tested because a font change can arrive while there is none.
  if (AMessage.Msg == CM_FONTCHANGED && FQrTStringList) TransmettreApparence();
}

void TQrTSortedStringList::Invalidate() {
  TCustomControl::Invalidate();
  // The bar, the cursors and the list have windows of their own, so they are marked one by one.
  FPanelTri->Invalidate();
  for (auto& c : FTri) c->Invalidate();
  FQrTStringList->Invalidate();
}

TQrTSortedStringList::~TQrTSortedStringList() {
  // The cursors go first, as their destructors still ask the wrapper for its window system. The
  // list follows, because its handlers hold the wrapper's address, and the panel that carried the
  // cursors goes last.
  for (auto& c : FTri) c.Remplacer();
  FQrTStringList.Remplacer();
  FPanelTri.Remplacer();
}

void TQrTSortedStringList::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  // Runs after the base class has stored the new Width and Height, which the layout reads.
  Disposer();
}

void TQrTSortedStringList::SetNombreTris(int32_t ANombre) {
  // Values outside 0 to 2 are brought to the nearest end, so 5 shows both cursors.
  ANombre = std::clamp(ANombre, 0, 2);
  if (ANombre == FNombreTris) return;
  FNombreTris = ANombre;
  for (int32_t i = 0; i < 2; ++i) Afficher(*FTri[i], i < ANombre);
  // Set before the layout, which takes the bar's height from the panel's visibility.
  Afficher(*FPanelTri, ANombre > 0);
  Disposer();
}

void TQrTSortedStringList::Disposer() {
  // A size set during construction arrives before the children exist and is left to a later call.
  if (!FPanelTri || !FQrTStringList || !FTri[0] || !FTri[1]) return;
  // The panel's window comes before those of the cursors, which are created inside it.
  CreerFenetre(*FPanelTri);
  CreerFenetre(*FQrTStringList);
  for (auto& c : FTri) CreerFenetre(*c);
  const int32_t barre = FPanelTri->Visible ? KHauteurBarreTri : 0;
  FPanelTri->SetBounds(0, 0, Width, barre);
  for (auto& c : FTri) c->SetBounds(c->Left, 1, c->Width, std::max(0, barre - 2));
  // The list takes what the bar leaves: with a height of 200 it gets 180 below a visible bar and
  // 200 without one.
  FQrTStringList->SetBounds(0, barre, Width, std::max(0, Height - barre));
  if (FNombreTris == 2) {
    // While the cursors are set again, each may not take the other's column. If a cursor's column
    // was hidden, it then moves to a free neighbour instead of changing places with the other one.
    FTri[0]->ColonneInterdite = FTri[1]->NumeroColonne();
    FTri[1]->ColonneInterdite = FTri[0]->NumeroColonne();
  }
  // Setting the same number puts the cursor back over its column, and moves it on if that column
  // is no longer displayed.
  for (auto& c : FTri) c->SetNumeroColonne(c->NumeroColonne());
  // Lifted again, because a drop by the user may land on the other cursor and swap the two.
  for (auto& c : FTri) c->ColonneInterdite = 0;
}

void TQrTSortedStringList::ActualiserColonnes() {
  // The old value is put back afterwards, so a wrapper that was hidden stays hidden.
  const bool visible = Visible;
  Visible = false;
  FQrTStringList->ActualiserColonnes();
  Visible = visible;
  Disposer();
}

uint32_t TQrTSortedStringList::DefinirColonne(const Chaine& ANom, int32_t ALargeur, TQrTDrawCellProcObj ADrawCellTitre,
                                              TQrTDrawCellProcObj ADrawCellCreation, TQrTDrawCellProcObj ADrawCell,
                                              TQrTEditCellProcObj AEdition, const Chaine& AHint) {
  // The handlers are taken by value and moved on to the list, whose result is returned unchanged.
  return FQrTStringList->DefinirColonne(ANom, ALargeur, std::move(ADrawCellTitre), std::move(ADrawCellCreation),
                                        std::move(ADrawCell), std::move(AEdition), AHint);
}

uint32_t TQrTSortedStringList::DefinirColonne(const Chaine& ANom, int32_t ALargeur, TQrTDrawCellProc ADrawCellTitre,
                                              TQrTDrawCellProc ADrawCellCreation, TQrTDrawCellProc ADrawCell,
                                              TQrTEditCellProc AEdition, const Chaine& AHint) {
  return FQrTStringList->DefinirColonne(ANom, ALargeur, ADrawCellTitre, ADrawCellCreation, ADrawCell, AEdition, AHint);
}

uint32_t TQrTSortedStringList::DefinirColonne(const Chaine& ANom, int32_t ALargeur, int32_t ALargeurMM,
                                              TQrTDrawCellProc ADrawCellTitre, TQrTDrawCellProc ADrawCellCreation,
                                              TQrTDrawCellProc ADrawCell, TQrTEditCellProc AEdition,
                                              const Chaine& AHint) {
  return FQrTStringList->DefinirColonneMM(ANom, ALargeur, ALargeurMM, ADrawCellTitre, ADrawCellCreation, ADrawCell,
                                          AEdition, AHint);
}

// Decides whether a cursor's change is reported and as what. A change waits until the shown
// cursors all have a column; a drop in place does not wait. AInversion true makes an unchanged
// column count as a sort request.
void TQrTSortedStringList::ResoudreChangement(TCurseurTri& ACurseur, bool AInversion, int32_t ANouvelle,
                                              int32_t AAncienne) {
  // A cursor that is not shown sorts nothing: both of them at 0 sorts, the second one at 1.
  if (FNombreTris == 0 || (ACurseur.FNumeroTri == 2 && FNombreTris == 1)) return;
  const bool surPlace = !AInversion && ANouvelle == AAncienne;
  bool complet = FTri[0]->NumeroColonne() > 0;
  if (FNombreTris == 2) {
    TCurseurTri& autre = *FTri[ACurseur.FNumeroTri == 1 ? 1 : 0];
    complet = complet && FTri[1]->NumeroColonne() > 0;
    // Example: cursor 1 goes from column 2 to 5, where cursor 2 stands. Cursor 2 is sent to 2, and
    // its nested call finds cursor 1 already on 5, so it sees no second swap and reports both
    // sorts.
    if (!surPlace && ANouvelle > 0 && autre.NumeroColonne() == ANouvelle) {
      // Landed on the other cursor: it takes this one's old column, and
      // its own change reports both.
      autre.ColonneInterdite = ANouvelle;
      autre.SetNumeroColonne(AAncienne);
      autre.ColonneInterdite = 0;
      // The nested call has reported, so this one must not fire the event again.
      complet = false;
    }
  }
  if (!complet && !surPlace) return;
  // Dropped on its own column: the order is reversed, not sorted anew.
  if (surPlace && FInversion) {
    if (SurInverserTri) SurInverserTri(this, FTrisChanges);
  } else if (SurTrierColonnes) {
    SurTrierColonnes(this, FTrisChanges);
  }
  // Cleared before the list is touched. Showing the selected row can scroll it, and the layout
  // that follows sets the same columns again; with the flag still on, that would count as another
  // reversal.
  FInversion = false;
  Invalidate();
  // After a sort the selected row may be out of view, so it is shown again.
  FQrTStringList->AfficherLigneSelectionnee();
}
