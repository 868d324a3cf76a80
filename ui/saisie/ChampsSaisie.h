// The pop-up entry fields: a borderless field placed exactly over a cell
// of a list (or a rectangle of a control) that takes the focus, runs a
// local message loop (the event loop's modal pump) until the user
// validates or cancels, and then disappears.
//
// At most one entry is open at a time; `TerminerSaisieEnCours` ends it from
// outside. While an entry is open the rest of the program runs from its
// loop (timers, paints, clicks), which is why the rectangle routines end an
// open entry before they open one (and then answer False).
//
// Exceptions: for the duration of an entry the application's exception
// handler (`ApplicationUi().OnException`) is one that marks the entry as
// failed and shows the exception through `AfficherMessageSkinne`; an
// exception that leaves a handler run by the entry's loop goes there. The
// previous handler is put back in every case, and a failed entry answers
// False.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>

#include "ui/base/Focus.h"
#include "ui/saisie/OvcChamps.h"

class TQrTStringList;

// The key that ended an entry.
enum class TypeToucheDeValidation : uint8_t {
  tvAucune,
  tvRetour,
  tvTabulationAvant,
  tvTabulationArriere,
  tvFlecheHaut,
  tvFlecheBas,
  tvDebut,
  tvFin,
  tvPageHaut,
  tvPageBas,
  tvFlecheGauche,
  tvFlecheDroite,
};

// Whether a key ends the entry and which final key it stands for;
// EstAGauche (EstADroite): nothing is selected and the caret is at the
// start (end) of the text.
using TypeFctTestToucheDeValidation = bool (*)(uint16_t Key, TShiftState Shift, bool EstAGauche, bool EstADroite,
                                               TypeToucheDeValidation& ToucheFinale);

// Enter ends the entry with tvRetour; no other key does.
bool TestValidationParRetour(uint16_t Key, TShiftState Shift, bool EstAGauche, bool EstADroite,
                             TypeToucheDeValidation& ToucheFinale);
// Tab ends it with tvTabulationAvant, Enter with tvRetour.
bool TestValidationParRetourOuTabulation(uint16_t Key, TShiftState Shift, bool EstAGauche, bool EstADroite,
                                         TypeToucheDeValidation& ToucheFinale);

// What a field of an entry shares: the keys and the leaving rules.
template <class TBase>
class TChampsSaisie : public TBase {
 public:
  bool FSaisieObligatoire = false;
  TypeFctTestToucheDeValidation FFonctionTestValidation = nullptr;
  TypeToucheDeValidation FToucheFinale = TypeToucheDeValidation::tvAucune;
  // Places the field over the rectangle (an empty one hides it).
  void Move(const plat::Rect& Loc);
  // False cancels; True validates and leaves, except a required empty
  // field, which cancels.
  void SortirSiPossible(bool OnValide);

 protected:
  TChampsSaisie();
  ~TChampsSaisie() override;
  void KeyDown(uint16_t& AKey, TShiftState AShift) override;
  void KeyPress(char16_t& AKey) override;
  void FocusLost() override;
  bool Vide() const;
  // The width taken off for the spin buttons.
  virtual int32_t LargeurBoutons(int32_t) const { return 0; }
  virtual void PlacerBoutons() {}
  TPossede<TOvcController> FControleur;
};

class TChampsSaisieSimple : public TChampsSaisie<TOvcCustomSimpleField> {
 public:
  TChampsSaisieSimple(TWinControl* AOwner, bool AvecBordures);
};

class TChampsSaisieNumerique : public TChampsSaisie<TOvcCustomNumericField> {
 public:
  static TPossede<TChampsSaisieNumerique> Creer(TWinControl* AOwner, bool AvecBoutons);
  TChampsSaisieNumerique() = default;
  TOvcSpinner* Boutons() const { return FBoutons.get(); }
  bool FAutoriseValeurNegative = false;

 protected:
  void KeyPress(char16_t& AKey) override;
  int32_t LargeurBoutons(int32_t AHauteur) const override { return FBoutons ? (AHauteur - 1) / 2 : 0; }
  void PlacerBoutons() override;

 private:
  TPossede<TOvcSpinner> FBoutons;
};

bool SaisirTexteDansCellule(TQrTStringList* AListe, TOvcDataType ATypeDonnee, int32_t AColonne, Chaine& ATexte,
                            TypeToucheDeValidation& AToucheFinale, TypeFctTestToucheDeValidation AFonctionTest,
                            bool ASaisieObligatoire, bool AAutoSelect, int32_t ALongueurMax, int32_t ALigne);
bool SaisirTexteDansRect(TWinControl* AOwner, TOvcDataType ATypeDonnee, const plat::Rect& ARect, Chaine& ATexte,
                         TypeToucheDeValidation& AToucheFinale, TypeFctTestToucheDeValidation AFonctionTest,
                         bool AAvecBordure, bool ASaisieObligatoire, bool AAutoSelect, int32_t ALongueurMax);
bool SaisirMotDePasseDansCellule(TQrTStringList* AListe, TOvcDataType ATypeDonnee, int32_t AColonne, Chaine& ATexte,
                                 TypeToucheDeValidation& AToucheFinale, TypeFctTestToucheDeValidation AFonctionTest,
                                 bool ASaisieObligatoire, int32_t ALongueurMax, int32_t ALigne);
bool SaisirNombreDansRect(TWinControl* AOwner, TOvcDataType ATypeDonnee, const plat::Rect& ARect,
                          bool AValeurNegativeAutorisee, Chaine& ATexte, TypeToucheDeValidation& AToucheFinale,
                          TypeFctTestToucheDeValidation AFonctionTest, bool ASaisieObligatoire, bool AAutoSelect,
                          bool AAvecBoutons, const Chaine& AMasque);
// True while the current simple or numeric field exists and is visible.
bool SaisieEnCours();
// Ends an open entry (validated, and cancelled too with AAnnuler, else
// left); True when one was open.
bool TerminerSaisieEnCours(bool AAnnuler);
// Whether a field of an entry is open now, and asks it to leave.
bool ChampSaisieOuvert();
void SortirSaisieSiPossible(bool AOnValide);
