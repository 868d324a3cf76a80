// The saved placement of windows, in the user's hive of the registry.
//
// A window is saved under the application root, "Windows" and each part of a
// sub-path, with the name: its class name followed by a suffix; the value is
// five decimal numbers separated by ";": 1 when maximised else 0, then the
// top, left, bottom and right of its normal position.
//
// The windows themselves belong to the toolkit: it gives each window's
// placement facility as a `TFenetrePlacable`.
//
// Thread contract: main thread only; nothing is done before
// InitialiserRegistre.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text/Text.h"

struct TRectangle {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool operator==(const TRectangle&) const = default;
};

struct TypePlacementFenetre {
  bool Maximisee = false;
  TRectangle Normale;  // the normal (not maximised) position
};

// What the placement needs of a window and of the screen it is on.
class TFenetrePlacable {
 public:
  virtual ~TFenetrePlacable() = default;
  virtual Chaine NomClasse() const = 0;
  // False when the placement cannot be read.
  virtual bool LirePlacement(TypePlacementFenetre& APlacement) const = 0;
  // False when the window refuses it.
  virtual bool DefinirPlacement(const TypePlacementFenetre& APlacement) = 0;
  // The window's bounds now, and a move that keeps its size.
  virtual TRectangle Rectangle() const = 0;
  virtual void Deplacer(int32_t ALeft, int32_t ATop) = 0;
  // The primary screen and the whole desktop.
  virtual TRectangle Ecran() const = 0;
  virtual TRectangle Bureau() const = 0;
  // The bounds of the program's main window and of this window's owner,
  // when there is one (and, for the owner, when it is a window).
  virtual bool RectangleFenetrePrincipale(TRectangle& ARectangle) const = 0;
  virtual bool RectangleProprietaire(TRectangle& ARectangle) const = 0;
};

// The toolkit's position settings of a window.
enum TypePositionFenetre : int {
  POS_Concue = 0,
  POS_ParDefaut = 1,
  POS_PositionParDefaut = 2,
  POS_TailleParDefaut = 3,
  POS_CentreEcran = 4,
  POS_CentreBureau = 5,
  POS_CentreFenetrePrincipale = 6,
  POS_CentreProprietaire = 7,
};

void SauverPlacementFenetre(const TFenetrePlacable& AFenetre, const std::vector<Chaine>& ASousChemin,
                            const Chaine& ASuffixe);
// Puts the saved placement back when it reads as five numbers and was
// maximised or lies within the desktop; otherwise, for a non-zero position
// mode, moves the window by that mode. True when the saved placement was set.
bool RestaurerPlacementFenetre(TFenetrePlacable& AFenetre, int APositionFenetre, const std::vector<Chaine>& ASousChemin,
                               const Chaine& ASuffixe);
