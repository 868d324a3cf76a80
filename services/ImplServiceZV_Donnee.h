// The base of the services of the tables that carry availabilities (the
// resources and the courses): it declares no proxy of its own.
//
// Thread contract: main thread.
#pragma once

#include "services/ServiceZV.h"

class TServiceDonnee : public TServiceZV {
 public:
  using TServiceZV::TServiceZV;

 protected:
  void DefinirProxies() override {}
};
