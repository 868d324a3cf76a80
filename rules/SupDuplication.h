// The naming of a copy: the candidate names for the copy of a named item,
// tried in turn until one is free or the tries run out.
//
// Thread contract: none; one object per naming.
#pragma once

#include <cstdint>

#include "platform/text/Text.h"

class TNomCopie {
 public:
  // The marker is " - ", the translated "SupConstCopieDe" and a blank,
  // unless ASansMarque.
  void Initialiser(const Chaine& ANomOrigine, const Chaine& ANomRepertoire, bool ASansMarque, int32_t ANombreMaxEssai,
                   int32_t ATailleMaxi, const Chaine& ANomExtension);
  // The next try: the name, then the marker on the first try and " (n)"
  // after (" (n)" alone without marker), the name cut so that the whole
  // holds in the largest length, blanks trimmed at both ends. Empty for an
  // empty name or a largest length below the marker's length + 4.
  Chaine NomSuivant();
  bool NombreMaxEssaisAtteint() const { return FEssai >= FNombreMaxEssai; }
  // The tries from the next one on: the first name that AEstPris refuses
  // to call taken, else the last name tried once the tries run out.
  template <class F>
  Chaine PremierNomLibre(F&& AEstPris) {
    Chaine nom = NomSuivant();
    while (AEstPris(nom) && !NombreMaxEssaisAtteint()) nom = NomSuivant();
    return nom;
  }

  Chaine FNomOrigine;
  Chaine FNomRepertoire;
  Chaine FNomExtension;
  int32_t FEssai = 0;
  Chaine FChaineCopie;
  int32_t FTailleMaxi = 0;
  int32_t FNombreMaxEssai = 0;
};
