// The product services that the net tables and their managers of initial
// articles call, each with only the operations called from this layer. The
// services themselves sit above the net tables: each is reached by its
// interface's GUID in the product base's list of proxies
// (`AccederServiceZV<IServiceX>(base)`, nettables/ReglesReseauZV.h); with
// none registered, nothing is called.
//
// One block per interface, in alphabetical order. Every operation returning
// an `IResultat` succeeds when the result is nil or is not an error.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "foundation/object/IResultat.h"
#include "foundation/object/TObjetInterfacable.h"
#include "model/types/GenresZV.h"
#include "platform/text/Text.h"

// --- IServiceRessource ---

// The resources' service (teachers, groups, classes, TD groups, options and
// rooms).
struct IServiceRessource : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{32B01E50-A3AD-4153-90CA-120E403F01B4}");
  // Creates a resource of AGenre with those code, name and first name; an
  // empty article (AEstArticleVide) gets none of a new resource's companions.
  // The new number in ANumeroCree.
  virtual TRef<IResultat> CreerRessource(TypeGenreRessource AGenre, const Chaine& ACode, const Chaine& ANom,
                                         const Chaine& APrenom, uint32_t ANumeroPartition, bool ACreerRelationsTDs,
                                         uint32_t AEffectif, bool AEstArticleVide, int32_t AApportAnnuel,
                                         uint32_t& ANumeroCree) = 0;
};
