/*
 * Runs an in-place entry as a blocking call: a field is placed over a rectangle, a local loop
 * pumps events, and the text is handed back once the entry ends. Keys, focus loss and outside
 * requests end it by setting bits in `GEtat`; the loop stops when it is nonzero, and `EstValide`
 * then decides whether the caller's text is replaced. The text and numeric fields share one
 * template, and a global pointer marks the open field of either kind. Constructing a field clears
 * the state, so that must come before its loop.
 */
#include "ui/saisie/ChampsSaisie.h"

#include <exception>
#include <type_traits>

#include "platform/loop/EventLoop.h"
#include "platform/text/FormatSettings.h"
#include "ui/I_GestionSkin.h"
#include "ui/base/Application.h"
#include "ui/listes/QrTStringList.h"

namespace {

// The state of the open entry: empty while it runs.
enum : uint8_t { KValide = 1, KAnnule = 2, KEchec = 4, KQuitte = 8 };
// Bits add up, and a cancel or failure outweighs `KValide`. `KQuitte` marks an end by leaving the
// field or by an outside request, not by a validation key.
uint8_t GEtat = 0;
TChampsSaisieSimple* GChampSimple = nullptr;
TChampsSaisieNumerique* GChampNumerique = nullptr;

// The application's exception handler replaced for an entry, put back by
// the destructor whatever happens.
class TGardeExceptions {
 public:
  TGardeExceptions() : FAncien(ApplicationUi().OnException) {
    ApplicationUi().OnException = [](std::exception_ptr AErreur) {
      // Set before the message is shown, so the entry already counts as failed while the message
      // is up.
      GEtat |= KEchec;
      Chaine texte;
      try {
        // The pointer hides the exception's type; rethrowing it lets the catch clauses choose the
        // text.
        std::rethrow_exception(AErreur);
      } catch (const Exception& e) {
        texte = e.Message();
      } catch (const std::exception& e) {
        texte = plat::FromUtf8(e.what());
      } catch (...) {
        texte = u"Exception";
      }
      (void)AfficherMessageSkinne(true, texte);
    };
  }
  ~TGardeExceptions() { ApplicationUi().OnException = std::move(FAncien); }
  TGardeExceptions(const TGardeExceptions&) = delete;
  TGardeExceptions& operator=(const TGardeExceptions&) = delete;

 private:
  std::function<void(std::exception_ptr)> FAncien;
};

// The local loop: the modal pump until the entry's state is set. What
// leaves a handler goes to the application's handler.
void BoucleLocale() {
  plat::EventLoop* boucle = plat::EventLoop::Current();
  if (!boucle) {
    // Without an event loop on this thread nothing could end the entry, so it fails at once.
    GEtat |= KEchec;
    return;
  }
  while (GEtat == 0) {
    try {
      // A false result is taken as a cancel; without the bit the outer loop would start the pump
      // again.
      if (!boucle->RunModal([] { return GEtat != 0; })) GEtat |= KAnnule;
    } catch (...) {
      // During an entry this is normally the guard's handler, which sets `KEchec` and so ends the
      // loop. Without a handler the bit is set here.
      if (ApplicationUi().OnException)
        ApplicationUi().OnException(std::current_exception());
      else
        GEtat |= KEchec;
    }
  }
}

// `KValide | KQuitte` (9) is valid; `KValide | KAnnule` (3) is not.
bool EstValide() { return (GEtat & KValide) && !(GEtat & KAnnule) && !(GEtat & KEchec); }

}  // namespace

bool TestValidationParRetour(uint16_t Key, TShiftState, bool, bool, TypeToucheDeValidation& ToucheFinale) {
  if (Key != VK_RETURN) return false;
  ToucheFinale = TypeToucheDeValidation::tvRetour;
  return true;
}

bool TestValidationParRetourOuTabulation(uint16_t Key, TShiftState Shift, bool, bool,
                                         TypeToucheDeValidation& ToucheFinale) {
  if (Key == VK_RETURN) {
    ToucheFinale = TypeToucheDeValidation::tvRetour;
    return true;
  }
  // Shift+Tab does not validate, and `ToucheFinale` is left untouched whenever the result is
  // false.
  if (Key == VK_TAB && !(Shift & ssShift)) {
    ToucheFinale = TypeToucheDeValidation::tvTabulationAvant;
    return true;
  }
  return false;
}

// The fields.

template <class TBase>
TChampsSaisie<TBase>::TChampsSaisie() {
  this->Visible = false;
  this->AutoSelect = false;
  // A state left by the previous entry would end this one before its first event.
  GEtat = 0;
  FControleur = CreerPossede<TOvcController>();
  this->Controller = FControleur.get();
  this->TrimBlanks = true;
  this->InsertPushes = false;
  this->VeutTabulation = [this] {
    TypeToucheDeValidation t = TypeToucheDeValidation::tvAucune;
    // Looked up at call time because the test function is assigned after construction. It is the
    // same test as in `KeyDown`, so the answer for Tab agrees with what the key will do.
    const auto test = FFonctionTestValidation ? FFonctionTestValidation : &TestValidationParRetour;
    return test(VK_TAB, EtatTouches(), this->CaretAuDebut(), this->CaretALaFin(), t);
  };
}

template <class TBase>
TChampsSaisie<TBase>::~TChampsSaisie() = default;

template <class TBase>
bool TChampsSaisie<TBase>::Vide() const {
  // Text made of spaces counts as empty, as does a text of length 0.
  for (char16_t c : this->Text())
    if (c != u' ') return false;
  return true;
}

template <class TBase>
void TChampsSaisie<TBase>::Move(const plat::Rect& Loc) {
  // An empty rectangle is the way to hide the field; the entry routines call `Move({})` for that.
  if (Loc.IsEmpty()) {
    this->Visible = false;
    if (this->HandleAllocated()) this->Fenetres()->Show(this->Handle(), false);
    return;
  }
  // One pixel is left free at the right and at the bottom, plus the buttons' room: a 100 x 20
  // rectangle without buttons gives a 99 x 19 field.
  const int32_t largeur = Loc.Width() - 1 - LargeurBoutons(Loc.Height());
  this->SetBounds(Loc.Left, Loc.Top, largeur, Loc.Height() - 1);
  this->Visible = true;
  if (!this->HandleAllocated() && this->Parent() && this->Parent()->Fenetres())
    this->CreateHandle(*this->Parent()->Fenetres());
  if (this->HandleAllocated()) this->Fenetres()->Show(this->Handle(), true);
  this->ZoneTexte = {2, 0, this->Width - 2 - (std::is_same_v<TBase, TOvcCustomNumericField> ? 1 : 0),
                     this->Height};
  // Must follow `SetBounds`, since the buttons are placed from the field's final position and
  // size.
  PlacerBoutons();
  this->Invalidate();
  (void)this->SetFocus();
}

template <class TBase>
void TChampsSaisie<TBase>::SortirSiPossible(bool OnValide) {
  // A mandatory field left blank is cancelled rather than kept open.
  if (!OnValide || (FSaisieObligatoire && Vide()))
    GEtat |= KAnnule;
  else
    GEtat |= KValide | KQuitte;
}

template <class TBase>
void TChampsSaisie<TBase>::KeyDown(uint16_t& AKey, TShiftState AShift) {
  if (AKey == VK_ESCAPE) {
    GEtat |= KAnnule;
    AKey = 0;
    return;
  }
  const auto test = FFonctionTestValidation ? FFonctionTestValidation : &TestValidationParRetour;
  TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
  if (test(AKey, AShift, this->CaretAuDebut(), this->CaretALaFin(), finale)) {
    // A mandatory blank field stays open, yet the key is consumed so the base class does not act
    // on it.
    if (!(FSaisieObligatoire && Vide())) {
      FToucheFinale = finale;
      GEtat |= KValide;
    }
    AKey = 0;
    return;
  }
  TBase::KeyDown(AKey, AShift);
}

template <class TBase>
void TChampsSaisie<TBase>::KeyPress(char16_t& AKey) {
  if (AKey == VK_ESCAPE) {
    GEtat |= KAnnule;
    AKey = 0;
    return;
  }
  if (AKey == VK_RETURN) {
    // If `KeyDown` has already validated, the state is nonzero and the character that follows
    // changes nothing. Otherwise Enter validates here, even when the test function did not accept
    // it.
    if (!(FSaisieObligatoire && Vide()) && GEtat == 0) {
      if (FToucheFinale == TypeToucheDeValidation::tvAucune) FToucheFinale = TypeToucheDeValidation::tvRetour;
      GEtat |= KValide;
    }
    AKey = 0;
    return;
  }
  TBase::KeyPress(AKey);
}

template <class TBase>
void TChampsSaisie<TBase>::FocusLost() {
  TBase::FocusLost();
  // Focus loss decides the result only if nothing else has ended the entry, so hiding a validated
  // field keeps its result.
  if (GEtat == 0) {
    if (FSaisieObligatoire && Vide())
      GEtat |= KAnnule;
    else
      GEtat |= KValide | KQuitte;
  } else if ((GEtat & KQuitte) && FSaisieObligatoire && Vide()) {
    // Covers an entry ended from outside: `TerminerSaisieEnCours(false)` sets `KValide | KQuitte`,
    // and a blank mandatory field then turns this into a plain cancel.
    GEtat = KAnnule;
  }
}

// The template's bodies are in this source file, so the two field kinds are instantiated here for
// the other users of the header.
template class TChampsSaisie<TOvcCustomSimpleField>;
template class TChampsSaisie<TOvcCustomNumericField>;

TChampsSaisieSimple::TChampsSaisieSimple(TWinControl* AOwner, bool AvecBordures) {
  AvecBordure = AvecBordures;
  if (AOwner) SetParent(AOwner);
}

TPossede<TChampsSaisieNumerique> TChampsSaisieNumerique::Creer(TWinControl* AOwner, bool AvecBoutons) {
  TPossede<TChampsSaisieNumerique> c = CreerPossede<TChampsSaisieNumerique>();
  if (AOwner) c->SetParent(AOwner);
  if (AvecBoutons) {
    c->FBoutons = CreerPossede<TOvcSpinner>();
    TOvcSpinner* b = c->FBoutons.get();
    // The spinner borrows the controller that the field owns. It stays hidden until
    // `SaisirNombreDansRect` opens the entry.
    b->Controller = c->Controller;
    b->FocusedControl = c.get();
    b->Visible = false;
    if (AOwner) b->SetParent(AOwner);
  }
  return c;
}

void TChampsSaisieNumerique::KeyPress(char16_t& AKey) {
  if (AKey == u'-' && !FAutoriseValeurNegative) {
    AKey = 0;
    return;
  }
  // A typed dot becomes the system's decimal separator: where that is a comma, "1.5" is entered as
  // "1,5".
  if (AKey == u'.') AKey = plat::SystemFormatSettings().DecimalSeparator;
  TChampsSaisie<TOvcCustomNumericField>::KeyPress(AKey);
}

void TChampsSaisieNumerique::PlacerBoutons() {
  if (!FBoutons) return;
  // The buttons touch the field's right edge and overhang it by a pixel above and below: a field
  // at 10, 80 wide and 20 high, gets buttons at 90, 9 wide and 22 high.
  FBoutons->SetBounds(Left + Width, Top - 1, Height / 2 - 1, Height + 2);
}

// The routines.

bool SaisieEnCours() {
  const auto visible = [](TWinControl* c) {
    // A field without a window yet is judged by its `Visible` flag alone.
    return c && c->Visible && (!c->HandleAllocated() || c->Fenetres()->Visible(c->Handle()));
  };
  return visible(GChampSimple) || visible(GChampNumerique);
}

bool TerminerSaisieEnCours(bool AAnnuler) {
  if (!SaisieEnCours()) return false;
  // `KValide` is set even for a cancel, since `EstValide` lets `KAnnule` win. The call only marks
  // the end; the entry's own loop returns later.
  GEtat |= KValide;
  GEtat |= AAnnuler ? KAnnule : KQuitte;
  return true;
}

bool ChampSaisieOuvert() { return SaisieEnCours(); }

void SortirSaisieSiPossible(bool AOnValide) {
  if (GChampSimple)
    GChampSimple->SortirSiPossible(AOnValide);
  else if (GChampNumerique)
    GChampNumerique->SortirSiPossible(AOnValide);
}

namespace {

struct TCourant {
  explicit TCourant(TChampsSaisieSimple* AChamp) { GChampSimple = AChamp; }
  ~TCourant() { GChampSimple = nullptr; }
};

bool SaisirTexte(TWinControl* AOwner, const TFont& APolice, const plat::Rect& ARect, TOvcDataType ATypeDonnee,
                 Chaine& ATexte, TypeToucheDeValidation& AToucheFinale, TypeFctTestToucheDeValidation AFonctionTest,
                 bool AAvecBordure, bool ASaisieObligatoire, bool AAutoSelect, int32_t ALongueurMax, bool AMotDePasse,
                 bool ACacherAvantEtat, bool AEtape9) {
  TPossede<TChampsSaisieSimple> possede = CreerPossede<TChampsSaisieSimple>(AOwner, AAvecBordure);
  TChampsSaisieSimple& champ = *possede;
  // Declared after the field and so destroyed before it: the global pointer is cleared while the
  // field still exists.
  TCourant courant(&champ);
  champ.Font = APolice;
  champ.DataType = ATypeDonnee;
  champ.SetMaxLength(ALongueurMax);
  champ.SetText(ATexte);
  // A maximum length of 0 or less means no limit here, and the selection then spans the current
  // text.
  champ.Moteur().SetSelection(0, ALongueurMax > 0 ? ALongueurMax : static_cast<int32_t>(ATexte.size()));
  champ.AutoSelect = AAutoSelect;
  champ.FSaisieObligatoire = ASaisieObligatoire;
  if (AMotDePasse) {
    champ.PasswordMode = true;
    champ.Moteur().PasswordChar = u'*';
  }
  {
    TGardeExceptions garde;
    champ.FFonctionTestValidation = AFonctionTest ? AFonctionTest : &TestValidationParRetour;
    champ.Move(ARect);
    BoucleLocale();
    // Hiding before the state is read lets a resulting focus loss still pass through `FocusLost`,
    // with the guard in place.
    if (ACacherAvantEtat) champ.Move({});
  }
  AToucheFinale = champ.FToucheFinale;
  // Stricter than `Vide`: only a text of length 0 is cancelled here, not one made of spaces.
  if (AEtape9 && (GEtat & KQuitte) && ASaisieObligatoire && champ.Text().empty()) GEtat |= KAnnule;
  // Read before the last `Move`, so nothing that hiding the field triggers can change the result.
  const bool ok = EstValide();
  if (ok) ATexte = champ.Text();
  champ.Move({});
  return ok;
}

TFont PoliceNoire(TFont APolice) {
  // The font is a copy, so the list keeps its own colour.
  APolice.FontColor = 0;
  return APolice;
}

}  // namespace

bool SaisirTexteDansCellule(TQrTStringList* AListe, TOvcDataType ATypeDonnee, int32_t AColonne, Chaine& ATexte,
                            TypeToucheDeValidation& AToucheFinale, TypeFctTestToucheDeValidation AFonctionTest,
                            bool ASaisieObligatoire, bool AAutoSelect, int32_t ALongueurMax, int32_t ALigne) {
  return SaisirTexte(AListe, PoliceNoire(AListe->Font), AListe->CellRect(AColonne, ALigne), ATypeDonnee, ATexte,
                     AToucheFinale, AFonctionTest, false, ASaisieObligatoire, AAutoSelect, ALongueurMax, false, false,
                     true);
}

bool SaisirMotDePasseDansCellule(TQrTStringList* AListe, TOvcDataType ATypeDonnee, int32_t AColonne, Chaine& ATexte,
                                 TypeToucheDeValidation& AToucheFinale, TypeFctTestToucheDeValidation AFonctionTest,
                                 bool ASaisieObligatoire, int32_t ALongueurMax, int32_t ALigne) {
  return SaisirTexte(AListe, PoliceNoire(AListe->Font), AListe->CellRect(AColonne, ALigne), ATypeDonnee, ATexte,
                     AToucheFinale, AFonctionTest, false, ASaisieObligatoire, false, ALongueurMax, true, false, false);
}

bool SaisirTexteDansRect(TWinControl* AOwner, TOvcDataType ATypeDonnee, const plat::Rect& ARect, Chaine& ATexte,
                         TypeToucheDeValidation& AToucheFinale, TypeFctTestToucheDeValidation AFonctionTest,
                         bool AAvecBordure, bool ASaisieObligatoire, bool AAutoSelect, int32_t ALongueurMax) {
  // An entry already open is told to end and this request is refused. The open entry's loop may be
  // further up the call stack and can finish only after this returns.
  if (TerminerSaisieEnCours(false)) return false;
  return SaisirTexte(AOwner, AOwner->Font, ARect, ATypeDonnee, ATexte, AToucheFinale, AFonctionTest, AAvecBordure,
                     ASaisieObligatoire, AAutoSelect, ALongueurMax, false, true, false);
}

bool SaisirNombreDansRect(TWinControl* AOwner, TOvcDataType ATypeDonnee, const plat::Rect& ARect,
                          bool AValeurNegativeAutorisee, Chaine& ATexte, TypeToucheDeValidation& AToucheFinale,
                          TypeFctTestToucheDeValidation AFonctionTest, bool ASaisieObligatoire, bool AAutoSelect,
                          bool AAvecBoutons, const Chaine& AMasque) {
  if (TerminerSaisieEnCours(false)) return false;
  TPossede<TChampsSaisieNumerique> champ = TChampsSaisieNumerique::Creer(AOwner, AAvecBoutons);
  GChampNumerique = champ.get();
  struct TFin {
    // `fin` is destroyed before `champ`, so the pointer is cleared on every way out while the
    // field still exists.
    ~TFin() { GChampNumerique = nullptr; }
  } fin;
  champ->Font = AOwner->Font;
  champ->DataType = ATypeDonnee;
  champ->SetPictureMask(AMasque);
  champ->AutoSelect = AAutoSelect;
  champ->SetText(ATexte);
  champ->FAutoriseValeurNegative = AValeurNegativeAutorisee;
  champ->FSaisieObligatoire = ASaisieObligatoire;
  {
    TGardeExceptions garde;
    champ->FFonctionTestValidation = AFonctionTest ? AFonctionTest : &TestValidationParRetour;
    champ->Move(ARect);
    // Selects the whole text whatever `AAutoSelect` says.
    champ->Moteur().SelectAll();
    if (champ->Boutons()) {
      champ->Boutons()->Visible = true;
      if (AOwner->Fenetres()) champ->Boutons()->CreateHandle(*AOwner->Fenetres());
    }
    BoucleLocale();
    if (champ->Boutons()) {
      champ->Boutons()->Visible = false;
      if (champ->Boutons()->HandleAllocated()) champ->Boutons()->Fenetres()->Show(champ->Boutons()->Handle(), false);
    }
    // The field is hidden before `EstValide` is asked, so a focus loss at this point can still
    // alter the state.
    champ->Move({});
  }
  AToucheFinale = champ->FToucheFinale;
  // On a cancel or failure the caller's text stays as it was, though the final key has been
  // written.
  if (!EstValide()) return false;
  Chaine t = champ->Text();
  // Only the first comma is replaced: "12,5" becomes "12.5" where the system's separator is a dot.
  if (const size_t virgule = t.find(u','); virgule != Chaine::npos)
    t[virgule] = plat::SystemFormatSettings().DecimalSeparator;
  ATexte = t;
  return true;
}
