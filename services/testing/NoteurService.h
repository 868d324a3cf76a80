// For the tests of the cascades: a stand-in of the service I in a proxy
// list, whose every operation raises "Opération non disponible" unless the
// test's class overrides it; the overrides note their calls in a journal
// shared by the stand-ins of one test, in the order they come.
//
//   struct TProfesseurs : TNoteurService<IServiceProfesseur> {
//     using TNoteurService::TNoteurService;
//     TRef<IResultat> ModifierCiviliteDuTableau(...) override { Noter(u"..."); ... }
//   };
//
// Thread contract: tests only, main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/object/Resultat.h"
#include "net/services/ServiceInvocable.h"
#include "platform/text/Text.h"

namespace EssaiServicesZV {

// The message of the result an operation raises, "" when it raises none.
inline std::string MessageDuRefus(const std::function<TRef<IResultat>()>& AOperation) {
  try {
    AOperation();
  } catch (const EResultat& e) {
    return plat::ToUtf8(e.Resultat()->GetMessage());
  }
  return "";
}

template <class I>
class TNoteurService : public TServiceInvocable, public TOperationsNonDisponibles<I> {
  ZV_INTERFACES(TServiceInvocable, I)
 public:
  TNoteurService(TListeProxiesServicesInvocables* AListe, std::vector<Chaine>& AJournal)
      : TServiceInvocable(AListe), FJournal(AJournal) {}

 protected:
  void Noter(const Chaine& AAppel) { FJournal.push_back(AAppel); }
  void DefinirProxies() override {
    TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<I>();
    DeclarerProxy(I::IID, TRef<IProxyServiceInvocable>(p.get()), 4);
  }

 private:
  std::vector<Chaine>& FJournal;
};

}  // namespace EssaiServicesZV
