// Data files of resources/ carried inside the program.
//
// The build turns every file under resources/translations/ and
// resources/journal/ into bytes of the program (cmake/ZvEmbed.cmake), so
// the program finds its translation tables and its journal page wherever it
// is installed. Each entry is named by its path below resources/
// ("translations/Chaines_Application.xml").
//
// Thread contract: immutable data, safe for concurrent use.
#pragma once

#include <span>
#include <string_view>

struct TRessourceIntegree {
  std::string_view Nom;
  std::string_view Donnees;
};

// Every embedded file, in path order.
std::span<const TRessourceIntegree> RessourcesIntegrees();

// The bytes of the embedded file of that name; empty when there is none.
std::string_view RessourceIntegree(std::string_view nom);
