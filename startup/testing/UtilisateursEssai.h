// The users of the start-up's tests, put into a user database as the
// controller's would have filled it (apart from the client links' fakes:
// the users' connection types and the transport's cannot meet in one unit).
#pragma once

#include <cstdint>

class TBaseXiUtilisateurs;

namespace TestStartup {

// The profile "Lycée"; DUPONT (password "secret") in a group that may
// activate the web service on it, SANSDROIT (password "secret") in a group
// without rights. Answers the profile's ident.
uint32_t AjouterUtilisateursEssai(TBaseXiUtilisateurs* ABase);

}  // namespace TestStartup
