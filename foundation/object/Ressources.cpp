/*
 * Gives a resource's text from the installed hook, else the declared one; the hook pointer is
 * atomic, so it can be swapped during reads.
 */
#include "foundation/object/Ressources.h"

#include <atomic>

namespace {
std::atomic<TCrochetRessources> GCrochet{nullptr};
}

Chaine LoadResString(const TChaineRessource& r) {
  if (TCrochetRessources c = GCrochet.load(std::memory_order_acquire)) {
    Chaine t;
    if (c(r, t)) return t;
  }
  return Chaine(r.Texte);
}

TCrochetRessources InstallerCrochetRessources(TCrochetRessources crochet) {
  return GCrochet.exchange(crochet, std::memory_order_acq_rel);
}
