// The routine of the business rules' walks: it reads the articles the walk
// positioned the tables on (and its own captured data) and answers true to
// stop the walk.
#pragma once

#include <functional>

using TRoutineParcours = std::function<bool()>;
