/*
 * Takes a named lock at the first call and holds it in GVerrou; failure to get the lock is read as
 * another instance running.
 */
#include "ui/InstanceDejaLancee.h"

#include <memory>

#include "platform/app/Application.h"
#include "platform/system/InstanceLock.h"

namespace {
std::unique_ptr<plat::InstanceLock> GVerrou;
}

bool InstanceDejaLancee(const Chaine& ANom) {
  Chaine nom = ANom;
  if (nom.empty()) {
    if (plat::Application* app = plat::Application::Instance()) nom = app->Title();
    // Keeps what follows the last slash or backslash: "C:\Outils\Prog.exe" gives "Prog.exe".
    size_t barre = nom.find_last_of(u"/\\");
    if (barre != Chaine::npos) nom.erase(0, barre + 1);
  }
  // Reached when there is no application object, or its title is empty or ends with a separator.
  if (nom.empty()) nom = u"application";
  if (GVerrou) return false;  // this process holds it already
  GVerrou = plat::InstanceLock::Acquire(plat::ToUtf8(nom));
  return !GVerrou;
}
