// The program's hint windows and the hint manager.
//
// `THintManager::OnShowHint` (the application's hint handler) chooses the
// window class of each hint: the one associated with the hint's control as
// an object, else the one associated with its exact class (parent classes
// are not searched), else `DefautTypeHint`; it gives the window a new
// `TMVHintData` (the manager's properties and the control), which the
// window frees.
//
// `TMVHint`: without `SensibleClavier` only the command message, the
// activation and application messages, the mouse buttons and wheel and the
// non-client mouse move hide the hint (keys do not); off the main thread it
// never asks to hide. `TMVHintSansAnimation` switches the tooltip
// animation off around its activation and back on after; our hint windows
// never animate, so this changes nothing visible.
//
// `TMVHintBulle`, a balloon: at most 200 pixels of text, radius r = min(w/2,
// h/2, 8), 2r + 10 wider and 10 higher (the pointer's room); placed against
// its control (steps 1 to 6 of `Placer`) on the nearest monitor, its
// pointer at one corner; its shape a rounded rectangle and a triangle;
// framed in black, its text left-aligned with word breaks. `TMVHintArrondi`
// is a rounded box, 2r wider, its text centred; `TMVHintArrondiBlanc` the
// same on white.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <typeindex>

#include "foundation/object/Possede.h"
#include "platform/canvas/Region.h"
#include "ui/base/Application.h"
#include "ui/base/HintWindow.h"

class TMVHintProprietes : public TObject {
 public:
  bool SensibleClavier = true;
};

class TMVHintData : public TObject {
 public:
  TMVHintData(TMVHintProprietes* AProprietes, TControl* AHintControl)
      : Proprietes(AProprietes), HintControl(AHintControl) {}
  TMVHintProprietes* Proprietes;  // not owned
  TControl* HintControl;
};

enum TypePositionPointe : uint8_t { ppTopLeft, ppTopRight, ppBottomLeft, ppBottomRight };

class TMVHint : public THintWindow {
 public:
  ZV_CLASSE_HINT
  bool IsHintMsg(const TMessage& AMessage) override;
  bool ShouldHideHint() override { return EstThreadPrincipal() && THintWindow::ShouldHideHint(); }
  void ActivateHintData(plat::Rect ARect, const Chaine& AHint, TPossede<TObject> AData) override;
  // The properties of the hint shown (not owned); nil before one.
  TMVHintProprietes* Proprietes() const { return FProprietes; }

 private:
  TMVHintProprietes* FProprietes = nullptr;
};

class TMVHintSansAnimation : public TMVHint {
 public:
  ZV_CLASSE_HINT
  void ActivateHint(plat::Rect ARect, const Chaine& AHint) override;
};

// The system's tooltip animation switch, read and written around the
// activation of a hint (read from the system's metrics at first use).
bool AnimationInfobulles();
void ChoisirAnimationInfobulles(bool AActive);

class TMVHintBulle : public TMVHintSansAnimation {
 public:
  ZV_CLASSE_HINT
  plat::Rect CalcHintRect(int32_t AMaxWidth, const Chaine& AHint, TObject* AData) override;
  void ActivateHintData(plat::Rect ARect, const Chaine& AHint, TPossede<TObject> AData) override;
  // Steps 1 to 6: the rectangle against the control's client area (on the
  // desktop) within the monitor; sets the pointer's corner.
  plat::Rect Placer(plat::Rect ARect, const plat::Rect& AControle, const plat::Rect& AMoniteur);
  TypePositionPointe PositionPointe() const { return FPositionPointe; }
  int32_t Rayon() const { return FRayon; }
  // The balloon's shape for its size.
  plat::Region Forme() const;

 protected:
  void Paint() override;

 private:
  bool FRegionNecessaire = false;
  TypePositionPointe FPositionPointe = ppTopLeft;
  int32_t FRayon = 8;
};

class TMVHintArrondi : public TMVHintSansAnimation {
 public:
  ZV_CLASSE_HINT
  plat::Rect CalcHintRect(int32_t AMaxWidth, const Chaine& AHint, TObject* AData) override;
  void ActivateHintData(plat::Rect ARect, const Chaine& AHint, TPossede<TObject> AData) override;

 protected:
  void Paint() override;
  virtual void DessinerTexte(plat::Rect ARect);

 private:
  bool FRegionNecessaire = false;
  int32_t FRayon = 8;
};

class TMVHintArrondiBlanc : public TMVHintArrondi {
 public:
  ZV_CLASSE_HINT

 protected:
  void Paint() override;
};

class THintManager : public TObject {
 public:
  THintManager();
  std::map<std::type_index, THintWindowClass> AssociationClasseHint;
  THintWindowClass DefautTypeHint = &THintWindow::Classe;
  TMVHintProprietes& HintPropriete() { return *FHintPropriete; }
  void AjouterAssociationObjetHint(const TObject* AObject, THintWindowClass AClass);
  void SupprimerAssociationObjetHint(const TObject* AObject);
  template <class T>
  void AjouterAssociationClasseHint(THintWindowClass AClass) {
    AssociationClasseHint[std::type_index(typeid(T))] = AClass;
  }
  void OnShowHint(Chaine& AHintStr, bool& ACanShow, THintInfo& AHintInfo);

 private:
  std::map<const TObject*, THintWindowClass> FAssociationObjetHint;
  TPossede<TMVHintProprietes> FHintPropriete;
};
