// The product's global updater: given to the list of net bases, it keeps
// the product-base global (BaseXiZV) and the site services' table pointers
// current whenever a base is opened or closed.
//
// The site services belong to the rules (a higher layer): they register
// their own globals through the seam below, which the rules fill at start.
//
// Thread contract: main thread only.
#pragma once

#include <functional>

#include "data/base/GlobalesTablesXi.h"

class TMajGlobalesTablesXiZV : public TMajGlobalesTablesXi {
 protected:
  // The product base per rank, then the site services' globals.
  void AjouterGlobalesAGerer() override;
};

// What registers the site services' globals with an updater (nothing while
// the rules have set none); the previous one is answered.
using TAjoutGlobalesSites = std::function<void(TMajGlobalesTablesXi&)>;
TAjoutGlobalesSites DefinirAjoutGlobalesSites(TAjoutGlobalesSites AAjout);
