// The message of the service error that a call raises, for the tests.
#pragma once

#include "webservice/services/SupSvcWImplementations.h"

namespace TestSvcW {

template <class F>
Chaine MessageDe(F&& AAppel) {
  try {
    AAppel();
  } catch (const EErreurSvcW& e) {
    return e.Message();
  }
  return u"(pas d'erreur)";
}

}  // namespace TestSvcW
