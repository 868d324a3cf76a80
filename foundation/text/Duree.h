// Durations: a number of days held in a double, compared with a tolerance,
// and their text forms.
//
// `TypeDuree` is a plain value (1.0 is 24 hours, 1/1440 one minute); NaN and
// the two infinities are valid values. `TFormateurDureePourDebogage` writes a
// duration in French units for traces ("1.5 soit 1 jour 12 heures") and reads
// back the leading number of such a text.
//
// Thread contract: values and stateless formatters, safe for concurrent use.
#pragma once

#include <cstdint>

#include "foundation/object/Enregistrement.h"
#include "foundation/object/IResultat.h"
#include "foundation/object/RTTIComparateurs.h"
#include "foundation/object/TObject.h"
#include "platform/text/Text.h"

struct TypeDuree {
  double FValeur = 0;

  static TypeDuree DepuisReel(double AValeur) { return TypeDuree{AValeur}; }
  // AValeur / AUnitesParJour, in double precision.
  static TypeDuree DepuisUnites(int32_t AUnitesParJour, int32_t AValeur);

  bool EstInfini() const;
  bool EstNan() const;
  // The tolerant comparison of the two values: -1, 0 or 1.
  int Comparer(const TypeDuree& AAutre) const;
  bool Egal(double AValeur) const;
  bool Superieur(double AValeur) const;
  // The duration in whole units, rounded to nearest (1440: minutes).
  int32_t EnUnites(int32_t AUnitesParJour) const;
};
ZV_ENREGISTREMENT(TypeDuree, (FValeur))

// 0 when the two doubles are identical bit for bit (two identical NaNs are
// equal), otherwise the tolerant comparison.
int ComparerDurees(const TypeDuree& a, const TypeDuree& b);

// The comparer of durations named on the type: `ComparerDurees`.
class TComparerDuree : public TComparerDecl {
 public:
  TComparateur_ GetComparateur() const override;
};

// The type's run-time description names its comparer.
void DeclarerAttributs(const TypeDuree*, TListeAttributs& AAttributs);

// The text conversion of durations.
class TCustomFormateurDuree : public TObject {
 public:
  virtual Chaine DureeEnChaine(const TypeDuree& ADuree) = 0;
  // Nil on success; on failure an error whose message names the text.
  // Never raises.
  virtual TRef<IErreur> TryChaineEnDuree(const Chaine& AChaine, TypeDuree& ADuree) = 0;

  // Raises a plain exception with the error's message when the text does not
  // read.
  TypeDuree ChaineEnDuree(const Chaine& AChaine);
  TypeDuree ChaineEnDureeDef(const Chaine& AChaine, const TypeDuree& ADefaut);
};

class TFormateurDureePourDebogage : public TCustomFormateurDuree {
 public:
  // "NAN", "+ infini", "- infini", "0", or the value in days followed by
  // " soit" and its breakdown into days, hours, minutes, seconds and
  // milliseconds.
  Chaine DureeEnChaine(const TypeDuree& ADuree) override;
  // Reads "NAN", "+ infini", "- infini" exactly, otherwise the real number
  // before the first blank ('.' as decimal separator). A failure gives NaN.
  TRef<IErreur> TryChaineEnDuree(const Chaine& AChaine, TypeDuree& ADuree) override;
};

// The message of a text that does not read as a duration:
// Impossible de convertir en durée la chaîne "<text>". followed, when
// AMessage is not empty, by a blank and AMessage.
Chaine MessageErreurChaineEnDuree(const Chaine& AChaine, const Chaine& AMessage);
