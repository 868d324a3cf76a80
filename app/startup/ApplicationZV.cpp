#include "app/startup/ApplicationZV.h"

#include <cstdlib>
#include <ctime>

void TApplicationZV::Initialize() {
  TApplicationCommuneMorvane::Initialize();
  // The process's random generator, seeded from the clock.
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  // Registered here, in this order, as their subsystems come: the image
  // cache (IGestionCacheImages), the mascot (IMonsieurFiche), the
  // application information under IInformationApplication and
  // IInformationApplicationZV; then the registry root of its version.
}

void TApplicationZV::Finalize() {
  // Removed here: IGestionCacheImages, IInformationApplication (both of its
  // GUIDs), IGestionUtilisateurConnecte, IMonsieurFiche.
  TApplicationCommuneMorvane::Finalize();
}

TApplicationZV& TApplicationZV::GetApplicationZV() { return InstanceApplicationDe<TApplicationZV>(); }
TApplicationZV& ApplicationZV() { return TApplicationZV::GetApplicationZV(); }
