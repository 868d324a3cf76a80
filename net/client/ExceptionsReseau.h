// The exceptions of a link's socket: a port that cannot be turned into a
// number, a port already in use, and any other socket error.
//
// Thread contract: plain values.
#pragma once

#include "platform/exception/Exception.h"

class EExceptionReseau : public Exception {
 public:
  using Exception::Exception;
};

class EConversionPortImpossible : public EExceptionReseau {
 public:
  explicit EConversionPortImpossible(const Chaine& APort);
  Chaine FPort;
};

class EActivationImpossible : public EExceptionReseau {
 public:
  explicit EActivationImpossible(const Chaine& APort);
  Chaine FPort;
};

// The code is the system's error number.
class EErreurReseau : public EExceptionReseau {
 public:
  EErreurReseau(int32_t ACodeErreur, const Chaine& AAdrDistant);
  int32_t FCodeErreur;
  Chaine FAdrDistant;
};
