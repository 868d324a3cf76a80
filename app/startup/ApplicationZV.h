// Fourth level of the application chain: what the product's programs share
// (application information, image cache, registry root).
#pragma once

#include "app/startup/ApplicationCommuneMorvane.h"

class TApplicationZV : public TApplicationCommuneMorvane {
 public:
  Chaine NomClasse() const override { return u"TApplicationZV"; }
  void Initialize() override;
  void Finalize() override;

  static TApplicationZV& GetApplicationZV();
};

TApplicationZV& ApplicationZV();
