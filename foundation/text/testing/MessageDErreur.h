// The message of the exception that a piece of code raises, for tests that
// compare exact texts; "(aucune erreur)" when it raises none.
#pragma once

#include <functional>

#include "platform/exception/Exception.h"

inline Chaine MessageDErreur(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(aucune erreur)";
}
