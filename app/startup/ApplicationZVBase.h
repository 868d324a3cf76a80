// Fifth level of the application chain: global updates of the tables, the
// news feed, the file manager and the course rule around server processing.
#pragma once

#include "app/startup/ApplicationZV.h"

class TApplicationZVBase : public TApplicationZV {
 public:
  Chaine NomClasse() const override { return u"TApplicationZVBase"; }
  void Initialize() override;
  void Finalize() override;

  static TApplicationZVBase& GetApplicationZVBase();
};

TApplicationZVBase& ApplicationZVBase();
