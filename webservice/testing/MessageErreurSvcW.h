// The message of the service error that a call raises, and the texts the
// port types' tests expect.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include <gtest/gtest.h>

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

// A call and the message it must raise (SansErreur() for none), checked in
// turn by VerifierCas, each failure naming its case's place in the list.
struct Cas {
  std::function<void()> Appel;
  Chaine Attendu;
};
inline void VerifierCas(std::initializer_list<Cas> ACas) {
  size_t i = 0;
  for (const Cas& c : ACas) EXPECT_EQ(plat::ToUtf8(MessageDe(c.Appel)), plat::ToUtf8(c.Attendu)) << "case " << i++;
}
// The article ANumero of the table changed by AChanger, as the data server
// would leave it in the copy.
template <class R, class T>
void ChangerArticle(T& ATable, uint32_t ANumero, const std::function<void(R&)>& AChanger) {
  R r;
  ATable.Get(ANumero, r);
  AChanger(r);
  ATable.ModifierCS(ANumero, r);
}

}  // namespace TestSvcW
