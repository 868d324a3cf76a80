/*
 * Turns return addresses into readable call-stack text and routes unhandled application exceptions
 * to a replaceable procedure. A stack stores addresses alone; names are looked up when it is
 * rendered, in the debug source installed at that moment, first to measure the columns and then to
 * print each line. That source is shared by the whole process behind a mutex. The exception hook
 * is independent of the stacks: it puts itself in the application's handler slot and keeps the
 * former handler for fallback and restoring.
 */
#include "app/runtime/PileDAppel.h"

#include <algorithm>
#include <mutex>

#include "platform/debug/CallStack.h"
#include "platform/text/Format.h"

namespace {

// The program's own symbols: the routine names the executable exports.
class TSourceSymboles : public ISourceInfosDebug {
 public:
  bool Decrire(uintptr_t AAdresse, TInfosDebugAdresse& AInfos) override {
    plat::AddressInfo i = plat::DescribeAddress(AAdresse);
    if (!i.known) return false;
    AInfos.Routine = plat::FromUtf8(i.routine);
    return true;
  }
};

std::mutex GVerrouSource;
std::shared_ptr<ISourceInfosDebug> GSource = std::make_shared<TSourceSymboles>();

}  // namespace

void InstallerSourceInfosDebug(std::shared_ptr<ISourceInfosDebug> ASource) {
  std::lock_guard<std::mutex> l(GVerrouSource);
  GSource = std::move(ASource);
}

std::shared_ptr<ISourceInfosDebug> SourceInfosDebug() {
  std::lock_guard<std::mutex> l(GVerrouSource);
  // The copy made under the lock keeps the source alive for the caller even if another is
  // installed meanwhile; Decrire then runs outside the lock.
  return GSource;
}

Chaine TAppel::StrInfosAppel(int AMaxTailleModules, int AMaxTailleLignes, bool) const {
  Chaine s = plat::Format(u"@%.8X", {static_cast<unsigned long long>(FAdresse)});
  TInfosDebugAdresse infos;
  std::shared_ptr<ISourceInfosDebug> source = SourceInfosDebug();
  if (!source || !source->Decrire(FAdresse, infos)) {
    if (source) return s;  // below the start of the code: the address alone
    return s + u" (pas d'info de debug)";
  }
  // Both branches fill the same width, so later columns stay aligned: eight blanks replace "
  // Module ", and an unknown line takes two blanks, the width and one more, as " (", the text and
  // ")" would.
  if (AMaxTailleModules > 0)
    s += infos.Unite.empty() ? plat::Format(u"        %-*s", {AMaxTailleModules, Chaine()})
                             : plat::Format(u" Module %-*s", {AMaxTailleModules, infos.Unite});
  if (AMaxTailleLignes > 0)
    s += infos.Unite.empty() ? plat::Format(u"  %*s ", {AMaxTailleLignes, Chaine()})
                             : plat::Format(u" (%*s)", {AMaxTailleLignes, infos.Ligne});
  s += infos.Routine.empty() ? Chaine(u" (pas d'info de debug)") : u" Routine " + infos.Routine;
  return s;
}

TPileDAppel::TPileDAppel(int ANombreAppelsAIgnorer) {
  for (uintptr_t a : plat::CaptureReturnAddresses(ANombreAppelsAIgnorer + 1)) FAppels.emplace_back(a - 4);
}

TPileDAppel::TPileDAppel(std::vector<uintptr_t> AAdresses) {
  for (uintptr_t a : AAdresses) FAppels.emplace_back(a);
}

Chaine TPileDAppel::StrPileDAppel() const {
  int maxModules = 0, maxLignes = 0;
  if (std::shared_ptr<ISourceInfosDebug> source = SourceInfosDebug()) {
    for (const TAppel& a : FAppels) {
      TInfosDebugAdresse infos;
      if (source->Decrire(a.Adresse(), infos)) {
        maxModules = std::max(maxModules, static_cast<int>(infos.Unite.size()));
        maxLignes = std::max(maxLignes, static_cast<int>(infos.Ligne.size()));
      }
    }
  }
  Chaine s = u"\r\n";
  for (size_t i = 0; i < FAppels.size(); ++i)
    s += plat::Format(u"%2d", {static_cast<int>(i + 1)}) + u" : " +
         FAppels[i].StrInfosAppel(maxModules, maxLignes, true) + u"\r\n";
  return s;
}

void TErreurDExecution::SetActif(bool AActif) {
  if (AActif == FActif) return;
  plat::Application* app = plat::Application::Instance();
  if (!app) return;
  // Set after the check for an application: a call made without one changes nothing and can be
  // repeated.
  FActif = AActif;
  if (AActif) {
    FAncienException = app->OnException();
    // The closure holds a bare pointer to this object, so the hook must be off before the object
    // dies; the destructor sees to that.
    app->SetOnException([this](std::exception_ptr e, const void* sender) {
      if (FSurErreurDExecution) {
        FSurErreurDExecution(sender, e);
        return;
      }
      // Without a procedure the exception goes where it went before.
      if (FAncienException) {
        FAncienException(e, sender);
        return;
      }
      // None before: the application's default handling, with this hook
      // put back afterwards (only locals are used once it is taken off).
      plat::Application* a = plat::Application::Instance();
      std::function<void(std::exception_ptr, const void*)> crochet = a->OnException();
      // With the hook still installed, HandleException would call it again without end.
      a->SetOnException(nullptr);
      a->HandleException(e, sender);
      a->SetOnException(std::move(crochet));
    });
  } else {
    app->SetOnException(std::move(FAncienException));
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    FAncienException = nullptr;
  }
}
