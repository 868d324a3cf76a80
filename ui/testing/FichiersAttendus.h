// Files of the tree drawn or written by our own code: a test compares the
// file with what the code makes, and writes it again when
// ZV_ECRIRE_RESSOURCES=1.
#pragma once

#include <string>

// The file's bytes below ZV_SOURCE_DIR (written first when asked).
std::string FichierAttendu(const std::string& ACheminRelatif, const std::string& AOctets);
