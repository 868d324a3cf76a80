// The message of the service error that a call raises, and the texts the
// port types' tests expect.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "app/translation/Traduction.h"
#include "platform/text/Format.h"
#include "webservice/services/FamillesSvcW.h"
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

// The key's text formatted with the arguments (some keys carry no argument
// suffix), and the same followed by the server-error line.
inline Chaine Texte(std::u16string_view ACle, std::initializer_list<plat::FormatArg> AArgs = {}) {
  return plat::Format(Traduction(ACle), AArgs);
}
inline Chaine TexteServeur(std::u16string_view ACle, std::initializer_list<plat::FormatArg> AArgs = {}) {
  return Texte(ACle, AArgs) + u"\r\n" + Traduction(u"SupSvcWImplementationsErreurServeur");
}
// The composed message of these keys, in their order.
inline Chaine Compose(const TypeMessageClesSvcW& AMessage, std::initializer_list<uint32_t> ACles) {
  TypeChaineComposee c;
  InitialiserMessageClesSvcW(AMessage, c);
  for (const uint32_t k : ACles) AjouterCleSvcW(k, c);
  return StrChaineComposee(c);
}
// The message of the subject S's invalid keys, these keys in their order.
template <class S>
Chaine Invalides(std::initializer_list<uint32_t> ACles) {
  return Compose(S::Invalides, ACles);
}
// What MessageDe gives for a call that raises nothing.
inline Chaine SansErreur() {
  return MessageDe([] {});
}

}  // namespace TestSvcW
