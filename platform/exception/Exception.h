// The root of the system's exceptions: an exception carrying a text.
//
// `Exception` holds its message as domain text (already translated by
// whoever raises it); `what()` gives the same text in UTF-8. Derived classes that must be
// recognised by kind add nothing else here.
#pragma once

#include <exception>
#include <string>

#include "platform/text/Text.h"

class Exception : public std::exception {
 public:
  Exception() = default;
  explicit Exception(Chaine message) : FMessage(std::move(message)), FUtf8(plat::ToUtf8(FMessage)) {}
  ~Exception() override = default;

  const Chaine& Message() const noexcept { return FMessage; }
  void SetMessage(Chaine m) {
    FMessage = std::move(m);
    FUtf8 = plat::ToUtf8(FMessage);
  }
  const char* what() const noexcept override { return FUtf8.c_str(); }

 private:
  Chaine FMessage;
  std::string FUtf8;
};

// The platform's invalid-cast error: a checked cast found an object of
// another class, or an object that lacks the asked-for interface.
class EInvalidCast : public Exception {
 public:
  using Exception::Exception;
};

// The platform's range error: an index, an integer or a size out of its
// range.
class ERangeError : public Exception {
 public:
  using Exception::Exception;
};
