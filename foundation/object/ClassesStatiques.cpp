/*
 * Keeps one process-wide list of finalisable classes and empties it, front to back, when the
 * program ends. The list is created by the first listing and dropped after a pass, so a later
 * listing starts afresh.
 */
#include "foundation/object/ClassesStatiques.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/init/Unites.h"

namespace {
std::unique_ptr<std::vector<const TClasseFinalisable*>> GClasses;

// Initialised before, hence finalised after, every unit of the program.
ZV_UNITE(ClassesStatiques, plat::KNiveauUnitePremier, nullptr, [] { TClasseFinalisable::FinaliserClasses(); });
}  // namespace

void TClasseFinalisable::AjouterClasse(const TClasseFinalisable* AClasse) {
  if (!GClasses) GClasses = std::make_unique<std::vector<const TClasseFinalisable*>>();
  if (std::find(GClasses->begin(), GClasses->end(), AClasse) == GClasses->end()) GClasses->push_back(AClasse);
}

bool TClasseFinalisable::EstListee(const TClasseFinalisable* AClasse) {
  return GClasses && std::find(GClasses->begin(), GClasses->end(), AClasse) != GClasses->end();
}

void TClasseFinalisable::FinaliserClasses() {
  if (!GClasses) return;
  const size_t limite = GClasses->size() + 101;
  size_t appels = 0;
  // The pointer is tested again on each turn because a finaliser may itself run a pass, which
  // resets the list.
  while (GClasses && !GClasses->empty() && appels < limite) {
    const TClasseFinalisable* c = GClasses->front();
    // Removed before its call, so a finaliser can list its own class again.
    GClasses->erase(GClasses->begin());
    ++appels;
    try {
      if (c->Finaliser) c->Finaliser();
    } catch (...) {
      // One class's finalisation failing does not stop the others'.
    }
  }
  GClasses.reset();
}
