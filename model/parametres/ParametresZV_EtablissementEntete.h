// The establishment's letter head ("ETAB") printed on documents: a logo
// with its size and placement, a frame, and five lines of text with their
// fonts, heights, styles, colours and whether users may change them; and
// its drawing on a canvas for printing and previews.
//
// Line L's settings travel as methods 6 x L + 3 (text) to 6 x L + 8
// (colour); the fonts as 6 x F + 5 for font F (1: line 1's, 2: the other
// lines'). Orders received for a line beyond 5 (methods from 39) or a font
// other than 1 and 2 (methods 23, 29, 35) change nothing and are logged. A
// logo received (method 0) is read by a checked reader: no picture, an
// unreadable one, or one above TailleMaximaleLogo bytes keeps the current
// logo (logged).
//
// Thread contract: a block belongs to the thread of its base.
#pragma once

#include <boost/describe/enum.hpp>

#include <array>

#include "model/parametres/ParametresBaseZV.h"
#include "platform/canvas/Canvas.h"

class TStream;

enum TypeAlignementTexte : uint8_t { at_Gauche, at_Centre, at_Droit };
BOOST_DESCRIBE_ENUM(TypeAlignementTexte, at_Gauche, at_Centre, at_Droit)

inline constexpr uint32_t KNombreLignesEntete = 5;
inline constexpr uint32_t KNombrePolicesEntete = 2;
// The reference area the logo's sizes count in.
inline constexpr uint32_t KLargeurReferenceLogo = 252;
inline constexpr uint32_t KHauteurReferenceLogo = 84;

// The settings of one line, in order: L(X, D, N, Name, stored type, sent
// type, default, method offset (6 x line + offset), column prefix, column
// type, column length), X called with the pass-through D and N (the
// line number, for the columns).
#define ZV_PARAMETRES_LIGNE_ENTETE(L, X, D, N)                                         \
  L(X, D, N, Texte, Chaine, Chaine, Chaine(), 3, u"TEXTE_L", Chaine, 255)               \
  L(X, D, N, AutorisationTexte, bool, bool, true, 4, u"AUTORISATIONTEXTE_L", bool, 0)   \
  L(X, D, N, Height, uint16_t, int32_t, 9, 6, u"HEIGHT_L", int32_t, 0)                  \
  L(X, D, N, Style, uint16_t, int32_t, 0, 7, u"STYLE_L", int32_t, 0)                    \
  L(X, D, N, Couleur, int32_t, int32_t, 0, 8, u"COULEUR_L", TCouleurColonne, 0)
// The method offset of a font.
inline constexpr int32_t KDecalagePoliceEntete = 5;

#define ZV_PP_LIGNE_ETAB_CHAMP(X, D, N, Nom, TC, TP, Def, Dec, Col, TCol, Lg) TC Nom = Def;
struct TypeLigneEntete {
  ZV_PARAMETRES_LIGNE_ENTETE(ZV_PP_LIGNE_ETAB_CHAMP, , , )
};

// The whole letter head as one record: each line setting as an array of
// the five lines.
#define ZV_PP_LIGNE_ETAB_TABLEAU(X, D, N, Nom, TC, TP, Def, Dec, Col, TCol, Lg) \
  std::array<TC, KNombreLignesEntete> Nom{};
struct TypeInfosLogo {
  bool AfficherLeLogo = false;
  uint32_t TailleR = 0;  // the horizontal size
  uint32_t TailleB = 0;  // the vertical size
  bool AfficherLeTexte = false;
  bool Proportions = false;
  bool AffichageADroite = false;
  bool AffichageCadre = false;
  ZV_PARAMETRES_LIGNE_ENTETE(ZV_PP_LIGNE_ETAB_TABLEAU, , , )
  std::array<Chaine, KNombrePolicesEntete> Police;
  TypeAlignementTexte AlignementTexte = at_Gauche;
  friend bool operator==(const TypeInfosLogo&, const TypeInfosLogo&) = default;
};

// A line's columns (a D entry each).
#define ZV_PP_LIGNE_ETAB_COLONNE(X, D, N, Nom, TC, TP, Def, Dec, Col, TCol, Lg) \
  D(Col #N, TCol, Lg, TCol{FLignes[N - 1].Nom})
#define ZV_PP_COLONNES_LIGNE_ETAB(D, N) ZV_PARAMETRES_LIGNE_ENTETE(ZV_PP_LIGNE_ETAB_COLONNE, , D, N)

// The block's own settings, in order (see ParametresBaseZV.h): the
// alignment is stored as its identifier, then the fonts and the lines.
#define ZV_PARAMETRES_ETABLISSEMENT_ENTETE(P, S, D)                                                  \
  P(AfficherLeLogo, bool, true, 1, u"", u"AFFICHERLELOGO", 0)                                        \
  P(TailleVerticale, uint32_t, KHauteurReferenceLogo, 2, u"", u"TAILLEVERTICALE", 0)                 \
  P(TailleHorizontale, uint32_t, KLargeurReferenceLogo, 3, u"", u"TAILLEHORIZONTALE", 0)             \
  P(AfficherLeTexte, bool, true, 4, u"", u"AFFICHERLETEXTE", 0)                                      \
  P(Proportions, bool, true, 5, u"", u"PROPORTIONS", 0)                                              \
  P(AffichageADroite, bool, true, 6, u"", u"AFFICHAGEADROITE", 0)                                    \
  P(AffichageCadre, bool, true, 7, u"", u"AFFICHAGECADRE", 0)                                        \
  P(AlignementTexte, TypeAlignementTexte, at_Gauche, 8, u"", nullptr, 0)                            \
  D(u"ALIGNEMENTTEXTE", Chaine, 50, AlignementTexteToStr(FAlignementTexte))                          \
  D(u"POLICE_L1", Chaine, 255, FPolices[0]) D(u"POLICE_L2", Chaine, 255, FPolices[1])               \
  ZV_PP_COLONNES_LIGNE_ETAB(D, 1) ZV_PP_COLONNES_LIGNE_ETAB(D, 2) ZV_PP_COLONNES_LIGNE_ETAB(D, 3)  \
  ZV_PP_COLONNES_LIGNE_ETAB(D, 4) ZV_PP_COLONNES_LIGNE_ETAB(D, 5)

// "at_Gauche", "at_Centre", "at_Droit"; empty for any other value.
Chaine AlignementTexteToStr(TypeAlignementTexte AValeur);

// The logo installed by default: a small emblem drawn by the program.
plat::Bitmap LogoParDefaut();

#define ZV_PP_LIGNE_ETAB_ACCES(X, D, N, Nom, TC, TP, Def, Dec, Col, TCol, Lg) \
  TC Get##Nom(uint32_t ALigne) const { return Ligne(ALigne).Nom; }          \
  void Set##Nom(uint32_t ALigne, TP AValeur) {                               \
    ModifierLigne<TP>(ALigne, &TypeLigneEntete::Nom, static_cast<TC>(AValeur), Dec); \
  }

class TParametresEtablissementEntete : public TParametresBaseZV {
 public:
  TParametresEtablissementEntete() : TParametresBaseZV(u"ETAB") {}

  // Also the object parameter that carries the logo.
  void DeclarerMetaInfoParametres() override;

  // Methods 1 to 8 through their setters, 0 and from 9 as the head of this
  // file says. "ZTV_PARAMETRESBASES_ETABL", one row.
  ZV_PP_DECLARER_BLOC_PARAMETRES(ZV_PARAMETRES_ETABLISSEMENT_ENTETE)

  // Lines 1 to 5 (a line beyond: its defaults, or, setting it, nothing but
  // a line in the journal).
  ZV_PARAMETRES_LIGNE_ENTETE(ZV_PP_LIGNE_ETAB_ACCES, , , )
  // Fonts 1 and 2 (any other: "", or nothing but a line in the journal).
  Chaine GetPolice(uint32_t APolice) const;
  void SetPolice(uint32_t APolice, const Chaine& ANom);

  const plat::Bitmap& BitmapLogo() const { return FBitmapLogo; }
  // An empty picture installs the default logo; the picture is then sent
  // as method 0 every time, even unchanged.
  void SetBitmapLogo(const plat::Bitmap& AImage);

  TypeInfosLogo GetInfosLogo() const;
  void RemplirInfosLogo(TypeInfosLogo& AInfos) const;
  // Through the setters: the logo's flags and sizes, each line's text,
  // permission, height, style and colour, the two fonts, the alignment.
  void SetInfosLogo(const TypeInfosLogo& AInfos);

  // Draws the letter head into ARect (a size below 0: the block's own);
  // AImpression: through the printing routines.
  void CreationLogo(plat::Canvas& ACanvas, const plat::Rect& ARect, int32_t ATailleVerticale,
                    int32_t ATailleHorizontale, int32_t AResolution, bool AImpression) const;

  // The largest logo stream read from an order, in bytes.
  static size_t TailleMaximaleLogo;
  // The picture of a logo stream, read from its start: false, with the
  // reason in AErreur, for an empty stream, one above TailleMaximaleLogo
  // bytes or one that holds no readable picture.
  static bool LireLogo(TStream& AFlux, plat::Bitmap& AImage, Chaine& AErreur);

 protected:
  void TraiterAutreCommande(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override;

 private:
  // The default logo, its proportions kept; fields written directly.
  void InstallerLogoParDefaut();
  // The logo of a method 0 order; false (logged) when there is none to take.
  bool LireLogoRecu(const TDictionnaireParametres& AParametres, plat::Bitmap& AImage) const;
  // True for 1 to AMax; otherwise logged with the method.
  static bool IndiceValide(uint32_t AIndice, uint32_t AMax, int32_t AMethode, const char16_t* AQuoi);
  const TypeLigneEntete& Ligne(uint32_t ALigne) const;
  template <class TP, class TC>
  void ModifierLigne(uint32_t ALigne, TC TypeLigneEntete::*AChamp, const TC& AValeur, int32_t ADecalage);

  ZV_PP_CHAMPS_BLOC(ZV_PARAMETRES_ETABLISSEMENT_ENTETE)
  plat::Bitmap FBitmapLogo;
  std::array<TypeLigneEntete, KNombreLignesEntete> FLignes{};
  std::array<Chaine, KNombrePolicesEntete> FPolices{};
};

template <class TP, class TC>
void TParametresEtablissementEntete::ModifierLigne(uint32_t ALigne, TC TypeLigneEntete::*AChamp, const TC& AValeur,
                                                   int32_t ADecalage) {
  const auto methode = static_cast<int32_t>(6LL * ALigne + ADecalage);
  if (!IndiceValide(ALigne, KNombreLignesEntete, methode, u"ligne")) return;
  TC& champ = FLignes[ALigne - 1].*AChamp;
  if (champ == AValeur) return;
  VerifierTransaction();
  champ = AValeur;
  if (!GestionLocale()) NetModifier(methode, {ParametreDeValeur(static_cast<TP>(AValeur))}, false);
}
