// Rounded outlines: corners rounded one by one, a radius, and an optional
// border that follows the outline, in the colour of the control's state.
//
// A control owns a `TMVCustomArrondi` and calls `AppliquerArrondis` after
// it paints; it exposes the settings through `IMVArrondi` by delegation
// (`TArrondissable<TBase>`). The radius and the corners may be inherited
// from the nearest rounded ancestor: a change is pushed to the rounded
// descendants that inherit it, through plain controls. A child that
// inherited the radius receives it through its own setter, which ends its
// inheritance; one that inherited the corners keeps inheriting.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/object/Interface.h"
#include "foundation/object/Ressources.h"
#include "platform/canvas/Region.h"
#include "ui/base/Controls.h"
#include "ui/habillage/UtilitairesCouleur.h"

enum TCoinsArrondisKind : uint8_t { akHautGauche, akBasGauche, akHautDroit, akBasDroit };
// A set of corners, bit 0 top left, bit 1 bottom left, bit 2 top right,
// bit 3 bottom right.
class TCoinsArrondis {
 public:
  constexpr TCoinsArrondis() = default;
  constexpr TCoinsArrondis(std::initializer_list<TCoinsArrondisKind> ACoins) {
    for (auto c : ACoins) FBits = static_cast<uint8_t>(FBits | (1u << c));
  }
  constexpr bool Contient(TCoinsArrondisKind ACoin) const { return (FBits >> ACoin) & 1u; }
  constexpr uint8_t Bits() const { return FBits; }
  friend constexpr bool operator==(TCoinsArrondis, TCoinsArrondis) = default;

 private:
  uint8_t FBits = 0;
};

ZV_RESSOURCE(SArrondiDeriverDeTWinControl,
             u"Le composant doit dériver de TwinControl pour que son contour soit arrondissable");

// An enabled and a disabled colour; changing one repaints the control.
class TMVCouleurActive : public TObject {
 public:
  explicit TMVCouleurActive(TControl* AControl);
  TColor CouleurActive() const { return FCouleurActive; }
  void SetCouleurActive(TColor AColor) { Ecrire(true, AColor); }
  TColor CouleurInactive() const { return FCouleurInactive; }
  void SetCouleurInactive(TColor AColor) { Ecrire(false, AColor); }
  TColor Lire(bool AActive) const { return AActive ? FCouleurActive : FCouleurInactive; }
  void Ecrire(bool AActive, TColor AColor);

 private:
  TControl* FControl;
  TColor FCouleurActive = 0;
  TColor FCouleurInactive;
};

class TMVCustomArrondi;

struct IMVArrondi : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{0DFAF31E-B697-40A4-917B-A68180A263B6}");
  virtual int32_t GetRayonCourbure() = 0;
  virtual void SetRayonCourbure(int32_t ARayonCourbure) = 0;
  virtual bool GetParentRayonCourbure() = 0;
  virtual void SetParentRayonCourbure(bool AParentRayonCourbure) = 0;
  virtual TCoinsArrondis GetCoinsArrondis() = 0;
  virtual void SetCoinsArrondis(TCoinsArrondis ACoinsArrondis) = 0;
  virtual bool GetParentCoinsArrondis() = 0;
  virtual void SetParentCoinsArrondis(bool AParentCoinsArrondis) = 0;
  virtual bool GetBordure() = 0;
  virtual void SetBordure(bool ABordure) = 0;
  virtual uint32_t GetLargeurBordure() = 0;
  virtual void SetLargeurBordure(uint32_t ALargeurBordure) = 0;
  virtual TMVCouleurActive* GetCouleurBordure() = 0;
  virtual void SetCouleurBordure(TMVCouleurActive* ACouleurBordure) = 0;
  virtual bool GetMAJRegion() = 0;
  virtual void SetMAJRegion(bool AMAJRegion) = 0;
  virtual void AppliquerArrondis(bool APourContour, plat::Canvas* ACanvas, std::optional<plat::Region>& ARegion,
                                 const plat::Rect& ARect, bool APaint) = 0;
  virtual void InvalidateNC() = 0;
};

// The control's IMVArrondi, nil when it has none.
IMVArrondi* Arrondi(TControl* AControl);

// The message box of the design-time error; replaceable by tests.
using TAfficherErreurConception = void (*)(const Chaine& AMessage);
TAfficherErreurConception DefinirAfficherErreurConception(TAfficherErreurConception AProc);

class TMVCustomArrondi : public TObject {
 public:
  explicit TMVCustomArrondi(TControl* AParent);

  int32_t RayonCourbure() const { return FRayonCourbure; }
  void SetRayonCourbure(int32_t ARayonCourbure);
  bool ParentRayonCourbure() const { return FParentRayonCourbure; }
  void SetParentRayonCourbure(bool AParentRayonCourbure);
  TCoinsArrondis CoinsArrondis() const { return FCoinsArrondis; }
  void SetCoinsArrondis(TCoinsArrondis ACoinsArrondis);
  bool ParentCoinsArrondis() const { return FParentCoinsArrondis; }
  void SetParentCoinsArrondis(bool AParentCoinsArrondis);
  bool Bordure() const { return FBordure; }
  void SetBordure(bool ABordure);
  uint32_t LargeurBordure() const { return FLargeurBordure; }
  void SetLargeurBordure(uint32_t ALargeurBordure);
  TMVCouleurActive* CouleurBordure() const { return FCouleurBordure.get(); }
  // The colour object stays the one made here: only repaints.
  void SetCouleurBordure(TMVCouleurActive* ACouleurBordure);
  bool MAJRegion() const { return FMAJregion; }
  void SetMAJRegion(bool AMAJRegion) { FMAJregion = AMAJRegion; }

  // The outline of the rectangle: a rounded rectangle with the square
  // corners added back; nullopt when it cannot be made.
  static std::optional<plat::Region> CalculerRegion(const plat::Rect& ARect, TCoinsArrondis ACoinsArrondis,
                                                    int32_t ARayonCourbure);
  void AppliquerArrondis(bool APourContour, plat::Canvas* ACanvas, std::optional<plat::Region>& ARegion,
                         const plat::Rect& ARect, bool APaint);
  void InvalidateNC();
  // Frame recomputations asked of the window system.
  int32_t CadresRecalcules() const { return FCadresRecalcules; }

 private:
  template <class T>
  struct TReglageHerite;
  static const TReglageHerite<int32_t> KRayon;
  static const TReglageHerite<TCoinsArrondis> KCoins;
  template <class T>
  void Changer(const TReglageHerite<T>& AReglage, T AValeur, bool AFinHeritage);
  template <class T>
  void ChangerParent(const TReglageHerite<T>& AReglage, bool AParent);
  bool EnLecture() const;
  IMVArrondi* AncetreArrondi() const;
  template <class F>
  void PousserAuxDescendants(TControl* AControl, F&& AAppliquer);
  void Modifie();

  int32_t FRayonCourbure = 8;
  TCoinsArrondis FCoinsArrondis{akBasGauche, akHautDroit, akBasDroit};
  bool FBordure = false;
  uint32_t FLargeurBordure = 2;
  TPossede<TMVCouleurActive> FCouleurBordure;
  bool FParentRayonCourbure = true;
  bool FParentCoinsArrondis = true;
  bool FMAJregion = true;
  bool FWindowRgn = false;
  TControl* FControl;
  int32_t FCadresRecalcules = 0;
};

// A control with a rounded outline: IMVArrondi delegated to its
// TMVCustomArrondi.
template <class TBase>
class TArrondissable : public TBase, public virtual TInterfaceControle, public virtual IMVArrondi {
 public:
  template <class... A>
  explicit TArrondissable(A&&... AArguments) : TBase(std::forward<A>(AArguments)...) {
    FArrondi = CreerPossede<TMVCustomArrondi>(this);
  }
  TMVCustomArrondi& Arrondi() const { return *FArrondi; }

  int32_t GetRayonCourbure() override { return FArrondi->RayonCourbure(); }
  void SetRayonCourbure(int32_t ARayonCourbure) override { FArrondi->SetRayonCourbure(ARayonCourbure); }
  bool GetParentRayonCourbure() override { return FArrondi->ParentRayonCourbure(); }
  void SetParentRayonCourbure(bool AParent) override { FArrondi->SetParentRayonCourbure(AParent); }
  TCoinsArrondis GetCoinsArrondis() override { return FArrondi->CoinsArrondis(); }
  void SetCoinsArrondis(TCoinsArrondis ACoins) override { FArrondi->SetCoinsArrondis(ACoins); }
  bool GetParentCoinsArrondis() override { return FArrondi->ParentCoinsArrondis(); }
  void SetParentCoinsArrondis(bool AParent) override { FArrondi->SetParentCoinsArrondis(AParent); }
  bool GetBordure() override { return FArrondi->Bordure(); }
  void SetBordure(bool ABordure) override { FArrondi->SetBordure(ABordure); }
  uint32_t GetLargeurBordure() override { return FArrondi->LargeurBordure(); }
  void SetLargeurBordure(uint32_t ALargeur) override { FArrondi->SetLargeurBordure(ALargeur); }
  TMVCouleurActive* GetCouleurBordure() override { return FArrondi->CouleurBordure(); }
  void SetCouleurBordure(TMVCouleurActive* ACouleur) override { FArrondi->SetCouleurBordure(ACouleur); }
  bool GetMAJRegion() override { return FArrondi->MAJRegion(); }
  void SetMAJRegion(bool AMAJRegion) override { FArrondi->SetMAJRegion(AMAJRegion); }
  void AppliquerArrondis(bool APourContour, plat::Canvas* ACanvas, std::optional<plat::Region>& ARegion,
                         const plat::Rect& ARect, bool APaint) override {
    FArrondi->AppliquerArrondis(APourContour, ACanvas, ARegion, ARect, APaint);
  }
  void InvalidateNC() override { FArrondi->InvalidateNC(); }

  // A resize rebuilds the region at the next paint.
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override {
    const bool taille = AWidth != this->Width || AHeight != this->Height;
    TBase::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (taille && FArrondi) FArrondi->SetMAJRegion(true);
  }

 private:
  TPossede<TMVCustomArrondi> FArrondi;
};
