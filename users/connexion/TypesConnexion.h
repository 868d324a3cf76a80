// The kinds of connection and the causes of a refused login: the
// transport's (one declaration for both layers).
#pragma once

#include <cstdint>

#include "net/transport/TypesConnexion.h"
