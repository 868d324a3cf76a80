// The product's days of the week: 1 (Monday) to 7 (Sunday).
#pragma once

#include <cstdint>

struct TJourZV {
  // The 0-based day index of the date libraries (0 = Monday); no range check.
  static int32_t IJourZVEnIJourOuvreDesLibrairies(uint8_t ADay) { return static_cast<int32_t>(ADay) - 1; }
};

// The working days of the week: bit d of FValeur for product day d (1 to 7).
class TJoursOuvres {
 public:
  uint8_t Valeur() const { return FValeur; }
  // Stores the set and recounts its days when it changes.
  void SetValeur(uint8_t AValeur) {
    if (AValeur == FValeur) return;
    FValeur = AValeur;
    FCount = 0;
    for (int d = 1; d <= 7; ++d) FCount += EstUnJourOuvre(d) ? 1 : 0;
  }
  int32_t Count() const { return FCount; }
  bool EstUnJourOuvre(int32_t AJour) const { return AJour >= 1 && AJour <= 7 && ((FValeur >> AJour) & 1); }
  // The first working day; 1 when there is none.
  int32_t RecupererLePremierJourOuvre() const {
    for (int d = 1; d <= 7; ++d)
      if (EstUnJourOuvre(d)) return d;
    return 1;
  }
  // The product day shown in grid column AColonne (from 0, over the working
  // days only); 1 when the column is beyond the last working day.
  int32_t IJourDansLaGrilleEnIJourZV(int64_t AColonne) const {
    int64_t colonne = 0;
    for (int d = 1; d <= 7; ++d)
      if (EstUnJourOuvre(d) && colonne++ == AColonne) return d;
    return 1;
  }

 private:
  uint8_t FValeur = 126;  // Monday to Saturday
  int32_t FCount = 6;
};
