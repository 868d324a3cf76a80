// The resource relations, the part links and the walks over resources of
// the student side and of rooms.
//
// A resource relation puts `NumeroRessource1` above `NumeroRessource2`: a
// group above its classes, TD groups and options, a class above the parts
// of its partitions (TD groups and options), a room group above its rooms
// (and itself). A part link joins two parts (possibly of different
// classes) that share students. The mother of a resource is
// `TRequetesRessources.NumeroMere`: the class of a part, the room group of
// a room, the resource itself otherwise. A part is a TD group or an option.
//
// Walks position the resource table on each resource and call the routine
// until it answers true, which they answer; the resources are gathered
// first, so a routine may move any cursor. Cursors are restored unless
// said. Missing resources, links or relations give false, 0, an empty
// result or no visit; nothing raises.
//
// Every function acts on the base given, the working copy without.
//
// Thread contract: main thread, as the working copy; the stack of the
// associated-resources walks is process-wide.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/containers/TypesUtiles.h"
#include "model/tables/TableZV_LiensPartie.h"
#include "model/types/GenresZV.h"
#include "model/types/Type_GenreDisponibilite.h"
#include "rules/RoutineParcours.h"

class TBaseXiZV;

// --- Part links ---

// Positions the link table on the link (AR1, AR2), or else (AR2, AR1);
// with AVerifierGenres both must be a class, TD group or option. The
// resource cursor is restored.
bool AccederLienEntreParties(uint32_t AR1, uint32_t AR2, bool AVerifierGenres, TBaseXiZV* ABase = nullptr);
// With the genre check, the link cursor restored; AObligatoire the link's
// flag (false without link).
bool ExisteLienEntreParties(uint32_t AR1, uint32_t AR2, bool& AObligatoire, TBaseXiZV* ABase = nullptr);
bool ExisteLienEntreParties(uint32_t AR1, uint32_t AR2, TBaseXiZV* ABase = nullptr);
// The link's number and ALien its copy; 0 (ALien untouched) without link.
uint32_t LireLienEntreParties(uint32_t AR1, uint32_t AR2, bool AVerifierGenres, TypeLiensPartie& ALien,
                              TBaseXiZV* ABase = nullptr);
bool LienEntrePartiesDeMere(uint32_t ANumeroLien, uint32_t AMere, TBaseXiZV* ABase = nullptr);
bool LienEntrePartiesDeMeresDifferentes(uint32_t ANumeroLien, TBaseXiZV* ABase = nullptr);
// The links where AR is first part, then those where it is second; their
// count.
uint32_t ListeLiensDeLaPartie(uint32_t AR, bool ASeulementMeresDifferentes, TCardinalDynArray& ALiens,
                              TBaseXiZV* ABase = nullptr);
uint32_t ListeLiensEntrePartiesDeMere(uint32_t AMere, TCardinalDynArray& ALiens, TBaseXiZV* ABase = nullptr);
uint32_t ListeLiensEntrePartiesDeMeresDifferentes(TCardinalDynArray& ALiens, TBaseXiZV* ABase = nullptr);
// The other end of each link of AR (as first, then as second part); with
// AMemeMere only those of AR's mother, with AAutreMere only the others.
uint32_t ListePartiesLieesALaRessource(uint32_t AR, bool AMemeMere, bool AAutreMere, TCardinalDynArray& AParties,
                                       TBaseXiZV* ABase = nullptr);
// The resources linked to AR, without AR and those whose mother is AR.
void RessourcesLieesHorsMere(uint32_t AR, EnsembleCardinal& AEnsemble, TBaseXiZV* ABase = nullptr);

// --- Resource relations ---

// Positions the relation table on the relation AR1 above AR2.
bool AccederRelationRessources(uint32_t AR1, uint32_t AR2, TBaseXiZV* ABase = nullptr);
bool NumerosRelationsRessourcesEntre(uint32_t AR1, uint32_t AR2, uint32_t& A12, uint32_t& A21,
                                     TBaseXiZV* ABase = nullptr);
// A relation either way or, failing that, a part link.
bool ExisteLienEntreRessources(uint32_t AR1, uint32_t AR2, TBaseXiZV* ABase = nullptr);
bool RessourceEnRelationAvecElleMeme(uint32_t AR, TBaseXiZV* ABase = nullptr);
// Moves the resource table to the mother of the current resource.
bool AccederRessourceMereDeLaRessourceCourante(TBaseXiZV* ABase = nullptr);
// Positions on AR then on its mother; back where it was on failure.
bool AccederRessourceMere(uint32_t AR, TBaseXiZV* ABase = nullptr);
// AR of genre AGenre with exactly one other resource of that genre above it
// (AAutre).
bool UniqueRessourceDeMemeGenreAuDessus(uint32_t AR, TypeGenreRessource AGenre, uint32_t& AAutre,
                                        TBaseXiZV* ABase = nullptr);
// AR a class or of genre AGenre: the resources of genre AGenre below it,
// those of partition APartitionExclue (when not 0) left out; their count.
uint32_t ListeRessourcesDeGenreAuDessous(uint32_t AR, TypeGenreRessource AGenre, uint32_t APartitionExclue,
                                         TCardinalDynArray& AListe, TBaseXiZV* ABase = nullptr);
void ListeRessourcesDeGenreAuDessus(uint32_t AR, TypeGenreRessource AGenre, TCardinalDynArray& AListe,
                                    TBaseXiZV* ABase = nullptr);
uint32_t ListeGroupesDeLaRessource(TypeGenreRessource AGenre, uint32_t AR, TCardinalDynArray& AListe,
                                   TBaseXiZV* ABase = nullptr);
// The rooms below the room AR, itself excluded.
uint32_t ListeSallesDuGroupe(uint32_t AR, TCardinalDynArray& AListe, TBaseXiZV* ABase = nullptr);
// The classes, then the TD groups, then the options below the group, each
// once.
uint32_t ListeComposantesDuGroupe(uint32_t AGroupe, TCardinalDynArray& AListe, TBaseXiZV* ABase = nullptr);
uint32_t NombrePartiesDeRessource(uint32_t AR, TBaseXiZV* ABase = nullptr);
uint32_t NombrePartiesDeLaRessourceCourante(TBaseXiZV* ABase = nullptr);
// A class: itself; a part: the class of its partition; 0 otherwise.
uint32_t NumeroClasseDeRessource(uint32_t AR, TBaseXiZV* ABase = nullptr);
uint32_t NumeroClasseDeLaRessourceCourante(TBaseXiZV* ABase = nullptr);
// A walk routine: the current resource (a class, TD group or option) is
// below the group.
bool RessourceCouranteDansLeGroupe(uint32_t AGroupe, TBaseXiZV* ABase = nullptr);

// --- Walks ---

// A teacher: none. A group, class or room: the resources below it from the
// next genre on (a room's rooms), a room's relation with itself skipped;
// then for a class with AAvecAutresMeres the resources linked to it
// outside its mother. A part: itself, then the parts linked to it, those
// of another mother only with AAvecAutresMeres.
bool ParcourirRessourcesLieesALaRessourceCourante(bool AAvecAutresMeres, const TRoutineParcours& ARoutine,
                                                  TBaseXiZV* ABase = nullptr);
// Nothing unless the current resource is a class or of genre AGenre. A
// part for AGenre TD or Option: itself, then every part linked to it.
// Otherwise the resources of genre AGenre below it. Those of partition
// APartitionExclue (when not 0) but the part itself are skipped; the
// partition table stands on each visited resource's partition.
bool ParcourirRessourcesDeGenreDeLaClasseCourante(TypeGenreRessource AGenre, uint32_t APartitionExclue,
                                                  const TRoutineParcours& ARoutine, TBaseXiZV* ABase = nullptr);
// The components of the group, groups excepted.
bool ParcourirRessourcesDuGroupe(uint32_t AGroupe, const TRoutineParcours& ARoutine, TBaseXiZV* ABase = nullptr);
bool ParcourirRessourcesDuGroupeCourant(const TRoutineParcours& ARoutine, TBaseXiZV* ABase = nullptr);
// For a class, TD group or option: the groups above it.
bool ParcourirGroupesDeLaRessource(TypeGenreRessource AGenre, uint32_t AR, const TRoutineParcours& ARoutine,
                                   TBaseXiZV* ABase = nullptr);
// The availability entries of genre AGenre of the current resource, those
// meeting ADomaine unless ATous, the availability table positioned on each.
bool ParcourirDisponibilitesDeLaRessourceCourante(const TRoutineParcours& ARoutine, TypeGenreDisponibilite AGenre,
                                                  const TypeDomaine& ADomaine, bool ATous,
                                                  TBaseXiZV* ABase = nullptr);

// --- Associated resources ---

struct TypeOptionsRessourcesAssociees {
  bool AvecParties = false;
  bool ElargiesAuxPartiesLieesHorsDiplome = false;
  bool GroupeDeSallesDeLaSalle = false;  // a room of a group: the group and its rooms
  bool SallesDuGroupeDeSalles = false;   // a room group: its rooms
};

// Empty for a missing resource; a class and its parts; any other resource:
// the classes above it and its parts.
void ListePartiesDeLaRessource(uint32_t AR, bool AElargirAuxPartiesLieesHorsDiplome, TCardinalDynArray& AListe,
                               TBaseXiZV* ABase = nullptr);
// The resources that take part with AR, in order of discovery, each once.
void ListeRessourcesAssociees(uint32_t AR, const TypeOptionsRessourcesAssociees& AOptions, TCardinalDynArray& AListe,
                              TBaseXiZV* ABase = nullptr);
void ListeRessourcesAssociees(uint32_t AR, bool AAvecParties, bool AElargies, TCardinalDynArray& AListe,
                              TBaseXiZV* ABase = nullptr);
// The current resource and those associated with it, each at most once per
// walk (a walk started by a routine keeps its own visited set).
bool ParcourirRessourcesAssocieesALaRessourceCourante(bool AAvecParties, bool AAvecAutresMeres,
                                                      const TRoutineParcours& ARoutine, TBaseXiZV* ABase = nullptr);
// How many associated-resources walks are under way.
uint32_t NombreNiveauxParcoursRessourcesAssociees();
