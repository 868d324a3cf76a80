// The toolkit's pictures and cursors of resources/ui, drawn here with our
// own canvas: the test Ressources.LesImagesSontCellesQuiSontDessinees
// compares each file with its drawing, and writes them all again with
// ZV_ECRIRE_RESSOURCES=1.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/pack/SkinData.h"

// Each file's path below resources/ui and its bytes, in path order.
std::vector<std::pair<std::string, std::string>> DessinsRessourcesUi();

// The glyph strips of the title band's buttons (DessinsGlyphesTitre.cpp).
void AjouterGlyphesTitre(std::vector<std::pair<std::string, std::string>>& AFichiers);

// The program's skin file (drawn in "Olive") and its bitmap to skin
// "PuceTitre".
TbsFichierSkin SkinZVDessinee();
std::string PuceTitreDessinee();

// The names of the toolkit's cursors, numbers 1 to 31 in order.
extern const char* const KNomsCurseursDessines[31];
