// Families and sub-families: the lookups and walks over the families, their
// sub-families and the family relations of the base, and the client
// functions that change them through the family service.
//
// A family is offered for a set of element genres and holds sub-families;
// an element is placed in a sub-family by a family relation. Names of
// families compare without regard to case, names of sub-families exactly.
// Walks position the table on each visited article, stop when the routine
// answers true and answer that; the cursors they move are put back unless
// said otherwise. Every function acts on the base given, the working copy
// without.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "model/types/Type_GenreFamilles.h"
#include "platform/text/Text.h"
#include "rules/RoutineParcours.h"

class TBaseXiZV;

// The families offered for AGenre in name order, the family table on each;
// its cursor restored only with ASauverCourant.
bool ParcourirFamillesDuGenre(TypeGenreFamilles AGenre, const TRoutineParcours& ARoutine, bool ASauverCourant,
                              TBaseXiZV* ABase = nullptr);
uint32_t NombreFamillesDuGenre(TypeGenreFamilles AGenre, TBaseXiZV* ABase = nullptr);
// Emptied, then the families offered for AGenre in creation order; their
// count.
uint32_t ListeFamillesDuGenre(TypeGenreFamilles AGenre, TCardinalDynArray& ANumeros, TBaseXiZV* ABase = nullptr);
// The family of that name (without regard to case) offered for AGenre; 0
// when none.
uint32_t NumeroFamilleDeNomEtGenre(const Chaine& ANom, TypeGenreFamilles AGenre, TBaseXiZV* ABase = nullptr);
// The same, the family table positioned on it.
bool AccederFamilleDeNomEtGenre(const Chaine& ANom, TypeGenreFamilles AGenre, TBaseXiZV* ABase = nullptr);
// The 1-based rank of the current family among those of the genre in name
// order; 0 when it is not one of them.
uint32_t RangFamilleCouranteDansGenre(TypeGenreFamilles AGenre, TBaseXiZV* ABase = nullptr);
// Positions the family table on the ARang-th family of the genre; true
// when it was reached, has the genre and a name.
bool EstFamilleDuGenreAuRang(uint32_t ARang, TypeGenreFamilles AGenre, TBaseXiZV* ABase = nullptr);

// The sub-family of that exact name in the family; 0 for family 0 or none.
uint32_t NumeroSousFamilleDeNom(const Chaine& ANom, uint32_t ANumeroFamille, TBaseXiZV* ABase = nullptr);
// The sub-families of the family in name order, the table on each; its
// cursor restored only with ASauverCourant.
bool ParcourirSousFamillesDeFamille(uint32_t ANumeroFamille, const TRoutineParcours& ARoutine, bool ASauverCourant,
                                    TBaseXiZV* ABase = nullptr);
bool ParcourirSousFamillesDeFamilleCourante(const TRoutineParcours& ARoutine, bool ASauverCourant,
                                            TBaseXiZV* ABase = nullptr);
uint32_t NombreSousFamillesDeFamilleCourante(TBaseXiZV* ABase = nullptr);
// 0 for a missing family.
uint32_t NombreSousFamillesDeFamille(uint32_t ANumeroFamille, TBaseXiZV* ABase = nullptr);
// Its 1-based rank among the sub-families of its family in name order; 0
// for a missing sub-family.
uint32_t RangSousFamilleDansFamille(uint32_t ANumeroSousFamille, TBaseXiZV* ABase = nullptr);
uint32_t NumeroFamilleDeSousFamille(uint32_t ANumeroSousFamille, TBaseXiZV* ABase = nullptr);
// The relation of the element of that genre in the sub-family; 0 when none.
uint32_t NumeroRelationFamille(uint32_t ANumeroSousFamille, uint32_t ANumeroElement, TypeGenreFamilles AGenre,
                               TBaseXiZV* ABase = nullptr);
// The relations of the family by sub-family, the relation table on each.
bool ParcourirRelationsDeFamille(uint32_t ANumeroFamille, const TRoutineParcours& ARoutine, TBaseXiZV* ABase = nullptr);
bool ParcourirRelationsDeFamilleCourante(const TRoutineParcours& ARoutine, TBaseXiZV* ABase = nullptr);

// The family service. A creation positions its table on the new article.
bool CreerFamille(const TypeGenresFamilles& AGenres, const Chaine& ANom, TBaseXiZV* ABase = nullptr);
bool ServiceFamilleModifierNom(uint32_t ANumeroFamille, const Chaine& ANom, TBaseXiZV* ABase = nullptr);
bool ModifierNomFamilleCourante(const Chaine& ANom, TBaseXiZV* ABase = nullptr);
bool AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenre, uint32_t ANumeroElement,
                                TBaseXiZV* ABase = nullptr);
bool EnleverSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenre, uint32_t ANumeroElement,
                                TBaseXiZV* ABase = nullptr);
// An empty array succeeds without a call.
bool SupprimerRelationsFamille(const TCardinalDynArray& ANumeros, TBaseXiZV* ABase = nullptr);
// An empty array succeeds without a call; on failure the numbers not
// deleted go into AEchecs when given.
bool SupprimerFamilles(const TCardinalDynArray& ANumeros, TCardinalDynArray* AEchecs = nullptr,
                       TBaseXiZV* ABase = nullptr);
