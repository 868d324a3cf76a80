// Fourth level of the application chain: what the product's programs share
// (application information, image cache, registry root).
#pragma once

#include "foundation/object/Possede.h"
#include "startup/ApplicationCommuneMorvane.h"
#include "app/runtime/Options.h"
#include "app/system/InformationApplication.h"
#include "ui/controles/Hints.h"

class TApplicationZV : public TApplicationCommuneMorvane {
 public:
  // Its feature object is the application's for the rules while it lives.
  TApplicationZV() : FFonctionnaliteZV(Creer<TFonctionnaliteZV>()) {
    DefinirFonctionnaliteZVApplication(FFonctionnaliteZV.get());
  }
  ~TApplicationZV() override {
    if (FonctionnaliteZVApplication() == FFonctionnaliteZV.get()) DefinirFonctionnaliteZVApplication(nullptr);
  }
  TFonctionnaliteZV* GetFonctionnaliteZV() const { return FFonctionnaliteZV.get(); }
  // The hint manager, the application's hint handler (nil outside
  // Initialize and Finalize).
  THintManager* HintManager() const { return FHintManager.get(); }
  bool OptionsAccessibiliteCouleur() const { return FOptionsAccessibiliteCouleur; }
  void SetOptionsAccessibiliteCouleur(bool v) { FOptionsAccessibiliteCouleur = v; }

  Chaine NomClasse() const override { return u"TApplicationZV"; }
  void Initialize() override;
  void LancerApplication() override;
  void Finalize() override;

  // The application information of the program (nil at this level).
  virtual TRef<IInformationApplicationZV> CreerInformationApplicationZV() { return nullptr; }

  static TApplicationZV& GetApplicationZV();

 protected:
  uint32_t NoVersionApplication() override;

 private:
  bool FOptionsAccessibiliteCouleur = false;
  TPossede<TFonctionnaliteZV> FFonctionnaliteZV;
  TPossede<THintManager> FHintManager;
};

TApplicationZV& ApplicationZV();
