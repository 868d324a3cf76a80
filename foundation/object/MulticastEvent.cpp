/*
 * Keeps the handler keys and their subscription numbers in two parallel vectors, where one index
 * denotes one subscription.
 */
#include "foundation/object/MulticastEvent.h"

#include <algorithm>

int TMulticastEventCommun::AjouterClef(const TClef& c) {
  FClefs.push_back(c);
  FSeries.push_back(FSerieSuivante);
  // Removal never gives a number back, so a running Invoke cannot take a newer subscription for a
  // removed one.
  return FSerieSuivante++;
}

int TMulticastEventCommun::IndexOfClef(const TClef& c) const {
  for (size_t i = 0; i < FClefs.size(); ++i)
    if (FClefs[i] == c) return static_cast<int>(i);
  return -1;
}

int TMulticastEventCommun::RetirerClef(const TClef& c) {
  int i = IndexOfClef(c);
  if (i < 0) return -1;
  FClefs.erase(FClefs.begin() + i);
  FSeries.erase(FSeries.begin() + i);
  return i;
}

bool TMulticastEventCommun::SerieActive(int serie) const {
  return std::find(FSeries.begin(), FSeries.end(), serie) != FSeries.end();
}

TMulticastEventsManager::~TMulticastEventsManager() {
  // Freed in the map's order, while the map still holds them all.
  for (auto& [t, e] : FEvents) e.Remplacer();
}
