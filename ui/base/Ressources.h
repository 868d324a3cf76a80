// The program's pictures: the files of resources/ui/ carried inside the
// program (cmake/ZvEmbed.cmake), found by type and name as the resources of
// an executable are.
//
// The folder of a file gives its type ("bitmap/", "icone/", "png/",
// "jpeg/", "curseur/", "skin/" for skin files) and its name without the
// suffix its resource name;
// names compare without regard to case, as resource names do.
//
// Thread contract: immutable data, safe for concurrent use.
#pragma once

#include <span>
#include <string_view>

#include "app/translation/RessourcesIntegrees.h"

enum class TTypeRessource { Bitmap, Icone, Png, Jpeg, Curseur, Skin };

std::span<const TRessourceIntegree> RessourcesUi();

// The bytes of the resource; empty when there is none.
std::string_view TrouverRessource(TTypeRessource AType, std::u16string_view ANom);
