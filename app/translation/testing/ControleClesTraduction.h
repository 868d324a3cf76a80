// The check that every key the sources hand to the translation and message
// calls has a text in the translation tables, with as many format arguments
// as the call gives.
//
// What counts as a use of a key, in a source whose comments are left out:
// - a string literal (u"Key"), or a key constant, given first to one of the
//   calls of `KAppelsCles` (`Traduction`, and the web service's error calls,
//   which translate their key). The error calls give the arguments of the
//   braced list that follows the key (they format the text with the
//   arguments given, or as its key's suffix asks), none without one;
//   `Traduction` gives
//   those of the braced list that follows it when it is the format of a
//   `Format` call, and none when it is not a format;
// - a literal inside the braces of an object of one of the key records of
//   `KTablesCles`: it takes as many arguments as its key's suffix has
//   letters ("_DS": 2, none without a suffix);
// - a key constant is a name beginning with "KCle" initialised with a
//   literal; its uses are those of its name in the calls above.
// A call whose arguments cannot be read (a format that is not followed by a
// braced list) is a fault of its own: every call stays checkable.
//
// Thread contract: free functions, safe for concurrent use.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/translation/Traduction.h"

// The calls that take a key first, and the records whose literals are keys.
inline constexpr std::string_view KAppelsCles[] = {"Traduction", "TexteErreurSvcW", "LeverErreurSvcW",
                                                   "LeverErreurServeurSvcW"};
inline constexpr std::string_view KTablesCles[] = {"TypeMessageClesSvcW", "TypeValidateurTexteSvcW"};

struct TypeSourceControle {
  std::string Nom;  // shown in the faults ("startup/FicheNetClient.cpp")
  std::string Texte;
};

struct TypeUsageCle {
  Chaine Cle;
  // The arguments the call gives; none when they cannot be read.
  std::optional<int> NbArguments;
  std::string Lieu;  // "name:line"
  bool operator==(const TypeUsageCle&) const = default;
};

// The program's sources below ARacine: every .cpp and .h, tests, fuzz
// targets, test fixtures ("testing" folders), the end-to-end tests, the
// benchmarks, the build folders and the hidden folders left out; in path
// order.
std::vector<TypeSourceControle> SourcesDuProgramme(const std::filesystem::path& ARacine);

// Every use of a key in the sources, in source order.
std::vector<TypeUsageCle> UsagesDesCles(const std::vector<TypeSourceControle>& ASources);

// The arguments a format text takes (the highest position a specifier
// reads, plus one); none when a specifier is malformed.
std::optional<int> NbArgumentsFormat(std::u16string_view ATexte);

// One line per fault: a key without a text, a text that takes another number
// of arguments than the call gives (or is malformed), a call whose arguments
// cannot be read.
std::vector<std::string> DefautsDesCles(const std::vector<TypeUsageCle>& AUsages, const TTableTraductions& ATable);
