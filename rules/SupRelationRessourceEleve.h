// Which students belong to which classes, TD groups and options, over the
// working copy (BaseXiZV()).
//
// The positioning operations move the relation table's cursor onto the
// article and answer true; without such an article the cursor goes back
// where it was and they answer false. The walkers call the routine once per
// related article with the resource (or student) table positioned on it
// and its number given, stop as soon as it answers true and tell whether
// it did; they restore the cursor they moved.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/containers/TypesUtiles.h"
#include "model/types/GenresZV.h"

using TRoutineParcoursRelation = std::function<bool(uint32_t ANumero)>;

bool AccederRelationRessourceEleve(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroEleve);
bool AccederRelationEleveGenreRessource(uint32_t ANumeroEleve, TypeGenreRessource AGenre, uint32_t ANumeroRessource);
// Any relation of that genre of the student.
bool AccederRelationDeGenreDeLEleve(TypeGenreRessource AGenre, uint32_t ANumeroEleve);

// The relation article (the resource's genre read); 0 when none.
uint32_t EleveAppartientALaRessource(uint32_t ANumeroRessource, uint32_t ANumeroEleve);
bool EleveAppartientALaClasse(uint32_t ANumeroEleve, uint32_t ANumeroClasse);
// As a TD group or as an option.
bool EleveAppartientALaPartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie);
bool EleveAUneClasse(uint32_t ANumeroEleve);
// ANumeros emptied, then the student's TD groups (options) whose mother is
// the class; their count.
uint32_t ListeTDsDeLEleveDansLaClasse(uint32_t ANumeroClasse, uint32_t ANumeroEleve, TCardinalDynArray& ANumeros);
uint32_t ListeOptionsDeLEleveDansLaClasse(uint32_t ANumeroClasse, uint32_t ANumeroEleve, TCardinalDynArray& ANumeros);
int32_t NombreClassesDeLEleveCourant();
// The smallest resource number among the student's classes, TD groups and
// options; 0 when none.
uint32_t PremiereRessourceDeLEleve(uint32_t ANumeroEleve);

// In the order of the index (student, genre, resource).
bool ParcourirClassesDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine);
bool ParcourirTDsDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine);
bool ParcourirOptionsDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine);
// Classes, then TD groups, then options.
bool ParcourirClassesEtPartiesDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine);
// In the order of the index (genre, resource, student); false without a
// call for a genre other than a class, TD group or option.
bool ParcourirElevesDeLaClasse(uint32_t ANumeroClasse, const TRoutineParcoursRelation& ARoutine);
bool ParcourirElevesDeLaRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                  const TRoutineParcoursRelation& ARoutine);
// Every resource of the student: the relations are gathered first, so the
// routine may change them.
bool ParcourirRessourcesDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine);
// The same from the current student (resource) of its table.
bool ParcourirClassesDeLEleveCourant(const TRoutineParcoursRelation& ARoutine);
bool ParcourirTDsDeLEleveCourant(const TRoutineParcoursRelation& ARoutine);
bool ParcourirOptionsDeLEleveCourant(const TRoutineParcoursRelation& ARoutine);
bool ParcourirClassesEtPartiesDeLEleveCourant(const TRoutineParcoursRelation& ARoutine);
bool ParcourirElevesDeLaRessourceCourante(const TRoutineParcoursRelation& ARoutine);
bool ParcourirRessourcesDeLEleveCourant(const TRoutineParcoursRelation& ARoutine);
