// Golden pictures of the toolkit's drawing, in ui/testdata/golden/ (a
// higher layer's tests that compile this file with ZV_DOSSIER_GOLDENS keep
// theirs in that folder, with their own FreeType sidecar).
//
// `ComparerGolden` compares a picture with its golden: at most `ecartMax`
// levels of difference a channel on at most `partMax` of the pixels (0 and
// 0 for the exact block-glyph goldens). A failure writes <name>.actual.png
// and <name>.diff.png into the working directory; ZV_ECRIRE_GOLDENS=1
// (scripts/goldens.sh) writes the goldens again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/FreeTypeFont.h"

const std::filesystem::path& DossierGoldens();
bool EcrireGoldens();
std::string LireFichier(const std::filesystem::path& p);
void PoserFichier(const std::filesystem::path& p, const std::string& octets);
void ComparerGolden(const std::string& nom, const plat::Bitmap& actuel, int32_t ecartMax, double partMax);
// The FreeType goldens' sidecar (freetype.txt): the SHA-256 of the font
// file of "Arial" and FreeType's version they were drawn with; fails,
// saying which changed, when they differ (written with the goldens).
void VerifierEmpreinteFreeType();
