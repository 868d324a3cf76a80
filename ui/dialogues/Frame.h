// Frames: groups of controls designed once and placed in a dialog at run
// time.
//
// A frame class derived from `TMVFrame` is built from the description
// registered under its class name (`EnregistrerDescriptionFrame`), the
// descriptions of its ancestor classes first: a description sets the size
// and makes the controls, which the frame owns. `TMVFrame` itself (or a
// frame being designed) reads nothing and is 320 x 240 and empty. A
// derived class without a description cannot be made: its creation raises
// "Ressource %s non trouvée" with the class name.
//
// A frame made without a parent and then given one gets a new window
// under its parent's.
//
// Thread contract: main thread only.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/system/FluxTexte.h"  // EResNotFound, the error of a missing resource
#include "foundation/object/Possede.h"
#include "foundation/object/Ressources.h"
#include "platform/exception/Exception.h"
#include "ui/base/Panels.h"

class TMVCustomFrame;

// A frame class: its name, its parent class and how to make one.
struct TClasseFrame {
  std::u16string_view Nom;
  const TClasseFrame* Parent;
  TMVCustomFrame* (*Creer)();
};
using TMVCustomFrameClass = const TClasseFrame*;

ZV_RESSOURCE(SRessourceNonTrouvee, u"Ressource %s non trouvée");


using TDescriptionFrame = std::function<void(TMVCustomFrame& AFrame)>;
void EnregistrerDescriptionFrame(std::u16string_view ANomClasse, TDescriptionFrame ADescription);
void SupprimerDescriptionFrame(std::u16string_view ANomClasse);

class TMVCustomFrame : public TScrollingWinControl {
 public:
  static const TClasseFrame Classe;
  virtual TMVCustomFrameClass ClasseFrame() const { return &Classe; }
  std::u16string_view ClassName() const { return ClasseFrame()->Nom; }

  // Reads the class's description (see above); false when it reads none.
  virtual bool ChargerRessource();
  // The frame's window is recreated under its first parent.
  void SetParent(TWinControl* AParent) override;

  // A control of the frame, owned by it, with the frame as its parent.
  template <class T>
  T* Ajouter() {
    TPossede<T> c = CreerPossede<T>();
    T* p = c.get();
    p->SetParent(this);
    InsertComponent(TPossede<TControl>(std::move(c)));
    return p;
  }
  // The size and the description are settled once the whole frame exists.
  void AfterConstruction() override;

 protected:
  void PaintWindow(plat::Canvas&) override {}
};

class TMVFrame : public TMVCustomFrame {
 public:
  static const TClasseFrame Classe;
  TMVCustomFrameClass ClasseFrame() const override { return &Classe; }
};

// A new frame of that class (the caller owns it).
TPossede<TMVCustomFrame> CreerFrame(TMVCustomFrameClass AClasse);
