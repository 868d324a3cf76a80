// Colour sets: seven colours from light to dark and a name, and the 21
// sets the program carries (`MVConstantes`), in their declaration order.
//
// The skin file and the program's pictures are drawn in "Olive"; every
// other set is had by recolouring from it. A `PtrJeuxCouleurs` of nil
// stands for "Olive" where an operation takes one. The names are resource
// strings (`MVConstantesCouleurGris` for "Souris", `MVConstantesCouleur`
// and the name without accent for the others) and follow the language.
//
// Thread contract: immutable data, safe for concurrent use.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/object/Ressources.h"
#include "platform/text/Text.h"
#include "ui/habillage/UtilitairesCouleur.h"

struct TJeuxCouleurs {
  TColor CouleurLight = 0;
  TColor CouleurLegere = 0;
  TColor CouleurClaire = 0;
  TColor CouleurMoyen1 = 0;
  TColor CouleurMoyen2 = 0;
  TColor CouleurFoncee = 0;
  TColor CouleurSombre = 0;
  Chaine Nom;

  // The seven colours from the darkest to the lightest: the order in which
  // they are paired when a picture is recoloured and in which they make a
  // set's key.
  std::array<TColor, 7> DuPlusSombre() const {
    return {CouleurSombre, CouleurFoncee, CouleurMoyen2, CouleurMoyen1, CouleurClaire, CouleurLegere, CouleurLight};
  }
  // The seven colours are all zero (a set never applied).
  bool EstVide() const;
  bool MemesCouleurs(const TJeuxCouleurs& AAutre) const { return DuPlusSombre() == AAutre.DuPlusSombre(); }
};
using PtrJeuxCouleurs = const TJeuxCouleurs*;

// The key of a set: its seven colours, darkest first, as upper-case
// hexadecimal numbers without leading zeros, joined without separator.
// Two sets may share a key (the numbers are not delimited); whoever keeps
// pictures under a key compares the colours too.
Chaine CleJeuxCouleurs(const TJeuxCouleurs& AJeu);

// The built-in set of that position (0 to 20, declaration order), its name
// in the current language.
inline constexpr int32_t KNombreJeuxCouleurs = 21;
TJeuxCouleurs JeuCouleursMV(int32_t AIndice);
// The set the skin file and the program's pictures are drawn in.
TJeuxCouleurs JeuCouleursOlive();
// The set of a `PtrJeuxCouleurs`: the pointed one, "Olive" for nil.
TJeuxCouleurs JeuPointeOuOlive(PtrJeuxCouleurs AJeu);

// The positions of the built-in sets.
enum EnumJeuCouleursMV : int32_t {
  JCMV_SOURIS, JCMV_ARDOISE, JCMV_TOMETTE, JCMV_OLIVE, JCMV_CARAMEL, JCMV_IRIS, JCMV_MENTHE,
  JCMV_GIVRE, JCMV_VIOLETTE, JCMV_CHOCOLAT, JCMV_NOISETTE, JCMV_AMANDE, JCMV_BONBON, JCMV_MAUVE,
  JCMV_BLEUET, JCMV_MANDARINE, JCMV_PRAIRIE, JCMV_FRAISE, JCMV_CHAMOIS, JCMV_BANQUISE, JCMV_AZUR
};
