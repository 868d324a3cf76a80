// Which students belong to which classes, TD groups and options, over the
// product base.
//
// The positioning operations move the relation table's cursor onto the
// article and answer true; without such an article the cursor goes back
// where it was and they answer false. The walkers call the routine once per
// related article with the resource (or student) table positioned on it
// and its number given, stop as soon as it answers true and tell whether
// it did; they restore the cursor they moved.
//
// Every function acts on the base given, the working copy without.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/containers/TypesUtiles.h"
#include "model/types/GenresZV.h"

class TBaseXiZV;

using TRoutineParcoursRelation = std::function<bool(uint32_t ANumero)>;

bool AccederRelationRessourceEleve(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroEleve,
                                   TBaseXiZV* ABase = nullptr);
bool AccederRelationEleveGenreRessource(uint32_t ANumeroEleve, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                        TBaseXiZV* ABase = nullptr);
// Any relation of that genre of the student.
bool AccederRelationDeGenreDeLEleve(TypeGenreRessource AGenre, uint32_t ANumeroEleve, TBaseXiZV* ABase = nullptr);

// The relation article (the resource's genre read); 0 when none.
uint32_t EleveAppartientALaRessource(uint32_t ANumeroRessource, uint32_t ANumeroEleve, TBaseXiZV* ABase = nullptr);
bool EleveAppartientALaClasse(uint32_t ANumeroEleve, uint32_t ANumeroClasse, TBaseXiZV* ABase = nullptr);
// As a TD group or as an option.
bool EleveAppartientALaPartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie, TBaseXiZV* ABase = nullptr);
bool EleveAUneClasse(uint32_t ANumeroEleve, TBaseXiZV* ABase = nullptr);
// ANumeros emptied, then the student's TD groups (options) whose mother is
// the class; their count.
uint32_t ListeTDsDeLEleveDansLaClasse(uint32_t ANumeroClasse, uint32_t ANumeroEleve, TCardinalDynArray& ANumeros,
                                      TBaseXiZV* ABase = nullptr);
uint32_t ListeOptionsDeLEleveDansLaClasse(uint32_t ANumeroClasse, uint32_t ANumeroEleve, TCardinalDynArray& ANumeros,
                                          TBaseXiZV* ABase = nullptr);
int32_t NombreClassesDeLEleveCourant(TBaseXiZV* ABase = nullptr);
// The smallest resource number among the student's classes, TD groups and
// options; 0 when none.
uint32_t PremiereRessourceDeLEleve(uint32_t ANumeroEleve, TBaseXiZV* ABase = nullptr);

// In the order of the index (student, genre, resource).
bool ParcourirClassesDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine,
                              TBaseXiZV* ABase = nullptr);
bool ParcourirTDsDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase = nullptr);
bool ParcourirOptionsDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine,
                              TBaseXiZV* ABase = nullptr);
// Classes, then TD groups, then options.
bool ParcourirClassesEtPartiesDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine,
                                       TBaseXiZV* ABase = nullptr);
// In the order of the index (genre, resource, student); false without a
// call for a genre other than a class, TD group or option.
bool ParcourirElevesDeLaClasse(uint32_t ANumeroClasse, const TRoutineParcoursRelation& ARoutine,
                               TBaseXiZV* ABase = nullptr);
bool ParcourirElevesDeLaRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                  const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase = nullptr);
// Every resource of the student: the relations are gathered first, so the
// routine may change them.
bool ParcourirRessourcesDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine,
                                 TBaseXiZV* ABase = nullptr);
// The same from the current student (resource) of its table.
bool ParcourirClassesDeLEleveCourant(const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase = nullptr);
bool ParcourirTDsDeLEleveCourant(const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase = nullptr);
bool ParcourirOptionsDeLEleveCourant(const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase = nullptr);
bool ParcourirClassesEtPartiesDeLEleveCourant(const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase = nullptr);
bool ParcourirElevesDeLaRessourceCourante(const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase = nullptr);
bool ParcourirRessourcesDeLEleveCourant(const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase = nullptr);

struct TypeTableauIndices;

// Every student of ANumeroRessource1 added to AEleves1 and of
// ANumeroRessource2 to AEleves2 (each at its sorted place unless there;
// neither is emptied first), then whether the two share a student.
bool RessourcesAvecElevesCommuns(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, TypeTableauIndices& AEleves1,
                                 TypeTableauIndices& AEleves2, TBaseXiZV* ABase = nullptr);
