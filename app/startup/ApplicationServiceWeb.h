// The last level of the application chain: the web-service program's own
// application-wide objects and windows.
#pragma once

#include "app/startup/ApplicationZVBase.h"

class TApplicationServiceWeb : public TApplicationZVBase {
 public:
  Chaine NomClasse() const override { return u"TApplicationServiceWeb"; }
  Chaine GetNomCommercial() override;
  void Initialize() override;
  void LancerApplication() override;
  void Finalize() override;
};
