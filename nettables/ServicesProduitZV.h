// The product services that the net tables' managers call, each with only
// the operations they call. The services sit above the net tables: each is
// reached by its interface's GUID in the product base's list of service
// proxies (`AccederServiceZV<I>(base)`, nettables/ReglesReseauZV.h), nil
// when none is registered. One block per interface, in alphabetical order.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "foundation/object/IResultat.h"
#include "model/types/Type_GenreFamilles.h"
#include "nettables/ReglesReseauZV.h"

// --- IServiceFamille ---

// The family service: creates a family, renames one, adds a genre to one.
struct IServiceFamille : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{0E6F3B52-7A1D-4C8E-9B25-3D4A6C81F2E7}");
  virtual TRef<IResultat> Creer(const TypeGenresFamilles& AGenres, const Chaine& ANom, uint32_t& ANumeroCree) = 0;
  virtual TRef<IResultat> ModifierNom(uint32_t ANumero, const Chaine& ANom) = 0;
  virtual TRef<IResultat> AjouterGenre(uint32_t ANumero, TypeGenreFamilles AGenre) = 0;
};
