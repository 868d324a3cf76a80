// The conversions of the web-publication settings' texts, as the rest of the
// program calls them: `THttpChaine` adds nothing to `THttpChaine_`
// (model/publication/HttpChaine.h), it is the name callers use.
#pragma once

#include "model/publication/HttpChaine.h"

class THttpChaine : public THttpChaine_ {
 public:
  THttpChaine() = delete;
};
