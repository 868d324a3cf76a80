/*
 * Pushes each week set down a stack of layers, each layer taking the weeks it lacks.
 */
#include "foundation/containers/ListeDomaine.h"

void StratifierListeDomaine(const ListeDomaine& ASource, ListeDomaine& ADestination) {
  if (ASource.Count() <= 1) {
    ADestination.Assign(ASource);
    return;
  }
  ListeDomaine couches;
  for (const TypeDomaine& source : ASource) {
    TypeDomaine x = source * MasqueSemainesAnnee;
    for (int32_t i = 0; i < couches.Count() && !x.EstVide(); ++i) {
      // With layer {1, 2, 3} and x {2, 3, 4}, w is {4} and {2, 3} goes down.
      const TypeDomaine w = x - couches[i];
      if (w.EstVide()) continue;
      couches.SetItem(i, couches[i] + w);
      x -= w;
    }
    if (!x.EstVide()) couches.Ajouter(x);
  }
  ADestination.Assign(couches);
}
