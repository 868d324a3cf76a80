// The sections of the per-user settings data in their current layout, as
// the settings' owners (the product's lists, displays, visibility tables
// and print definitions) declare them, and the visibility sections' own
// framing.
//
// A visibility section is a Cardinal element count, a Cardinal element
// size (the tag: 8 for the subjects, whose elements are nevertheless
// written as a Cardinal and a Boolean, as the product's other programs
// write them), then the elements. A reader that finds another tag skips
// count x tag bytes and reports the section as not read (its defaults then
// apply); a skip or a count beyond the data is a read error, raised before
// anything is skipped or allocated.
//
// Thread contract: main thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/system/Version.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"

// Raises EExceptionLectureFichier "Erreur de lecture du flux".
[[noreturn]] void ErreurLectureParametresUtilisateur();

struct TSectionParametresUtilisateur {
  Chaine Nom;
  // Read only from this version on (zero: always); absent in older data.
  TypeVersion DepuisVersion{};
  std::function<void(IBinaryFormatter* AFormatter)> Ecrire;
  // False when the section was not read: its defaults then apply.
  std::function<bool(IBinaryFormatter* AFormatter, const TypeVersion& AVersion)> Lire;
  std::function<void()> Defauts;
  // A read error inside the section restores its defaults (and the reading
  // goes on) instead of reaching the caller.
  bool DefautsSurErreur = false;
};

// The subjects' visibility: ident and visibility of each subject.
struct TVisibiliteIdent {
  uint32_t Ident = 0;
  bool Visible = false;
  friend bool operator==(const TVisibiliteIdent&, const TVisibiliteIdent&) = default;
};
inline constexpr uint32_t KTailleVisibiliteMatiere = 8;
void EcrireSectionVisibiliteMatieres(IBinaryFormatter* AFormatter, const std::vector<TVisibiliteIdent>& AElements);
// False (defaults) for another tag; raises EExceptionLectureFichier when
// the data ends inside the section.
bool LireSectionVisibiliteMatieres(IBinaryFormatter* AFormatter, std::vector<TVisibiliteIdent>& AElements);

// The framing of any visibility section: AElement reads one element of
// ATailleAttendue bytes.
bool LireSectionVisibilite(IBinaryFormatter* AFormatter, uint32_t ATailleAttendue,
                           const std::function<void(IBinaryFormatter*)>& AElement);

// The twelve process-wide defaults of the list and print settings that
// older data may lack: 3, 3, 2, 2, 1, 2, 2, 6, 14, 2, 2, 1.
using TypeValeursParDefautFichierParametres = std::array<uint8_t, 12>;
TypeValeursParDefautFichierParametres& ValeursFichierParametres();
void InitialiserValeursParDefautFichierParametres();
// Older per-user data's block of those values: one byte for each of the
// first nine, from 7.0.99 one for the tenth and from 8.0.5 one for the
// eleventh, read in that order into ValeursFichierParametres(). False at
// the first byte the stream lacks (the values read before it are kept).
bool LireValeursGlobalesFichierParametres(TStream* AFlux, const TypeVersion& AVersion);
