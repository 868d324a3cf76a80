// The shape of the services that change a base-parameter block of the
// working copy (`TServiceParametres_`, over the block that the base's
// accessor gives): every operation is a procedure that hands its value to
// the write accessor of one setting of the block, which ignores an
// unchanged value and otherwise opens the base-parameter transaction,
// stores the value and, unless the block is handled locally, sends it to
// the server as a change of that setting. No operation returns a result,
// tests a functional right or opens a transaction of its own; an exception
// of the block passes to the caller. The proxy carries no article number.
//
// The settings numbered from 1 (the letter head's lines and fonts, the
// half-board's pauses) are refused outside their range with
// `TResultatBaseContexteIncorrect` before the block is touched, where the
// block would ignore them silently (`VerifierNumeroParametre`).
//
// Thread contract: main thread.
#pragma once

#include "services/ServiceZV.h"

template <class I, class B, B* (TBaseXiZV::*ABloc)() const>
class TServiceParametres_ : public TServiceZV, public I {
  ZV_INTERFACES(TServiceZV, I)
 public:
  using TServiceZV::TServiceZV;

 protected:
  B* Bloc() const { return (BaseXiZV()->*ABloc)(); }
  void DefinirProxies() override { DeclarerProxyService<I>({}); }
};

// ANumero must be 1 to AMax.
inline void VerifierNumeroParametre(uint32_t ANumero, uint32_t AMax) {
  if (ANumero < 1 || ANumero > AMax) DeclencherResultat<TResultatBaseContexteIncorrect>();
}
