// Identifiers associated with week sets, with their week operations, and the
// accumulator of (identifier, week set) items that walks fill.
//
// The default value is the empty week set and week sets compare under the
// mask of the weeks of the year, so a key whose set becomes empty goes away.
#pragma once

#include <vector>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/Association.h"

struct TypeNumeroEtDomaine {
  uint32_t Numero = 0;
  TypeDomaine Domaine;
  int32_t NbOccurrences = 0;
};
using TypeNumerosEtDomaines = std::vector<TypeNumeroEtDomaine>;

struct TypeParcoursNumerosEtDomaines {
  TypeNumerosEtDomaines Items;
  int32_t NbItems = 0;

  void Initialiser();
  // Grows by 10 entries below 30 items, by 100 from 30 on.
  void Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences);
  // Items cut to NbItems.
  TypeNumerosEtDomaines VersTableau();
};

class TAssociationCardinalDomaine : public TAssociation<uint32_t, TypeDomaine> {
 public:
  TAssociationCardinalDomaine();

  // The key's set with (or without) the week, stored back and answered.
  TypeDomaine Inclure(uint32_t ACle, uint32_t ASemaine);
  TypeDomaine Exclure(uint32_t ACle, uint32_t ASemaine);
  TypeDomaine AjouterDomaine(uint32_t ACle, const TypeDomaine& ADomaine);
  TypeDomaine EnleverDomaine(uint32_t ACle, const TypeDomaine& ADomaine);
  // Removes the weeks from every key; keys left empty go away.
  void EnleverDomainePartout(const TypeDomaine& ADomaine);
  // Every couple in key order (NbOccurrences 0).
  TypeNumerosEtDomaines GetListe();
  // The couples whose set meets the filter, each with the common weeks.
  TypeNumerosEtDomaines GetListe(const TypeDomaine& ADomaineFiltre);
};
