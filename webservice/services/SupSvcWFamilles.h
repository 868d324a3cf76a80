// The families port type: the families of the working copy (named
// classifications offered for one or more kinds of element), their rubrics
// (the values of a family) and the rubrics given to the subjects, teachers,
// promotions, students, rooms, curricula and modules. Key checks, the count
// and list of the families of each kind and of the rubrics of a family,
// creation, deletion, lookups and renaming of families and rubrics, the
// rubrics of an element of each kind with their addition and removal, and
// the sorting of key arrays. Reads answer from the family, rubric and
// relation tables of the working copy; changes go to the data server
// through the family and rubric client functions, as the connected user:
// the port type checks no right of its own. Published tenth (rank 10) in
// the WSDL service "ZvSvcWDonnees", after its key and key-array types.
//
// The keys of families and rubrics are the article numbers of their
// records; no article is reserved and no kind is tested by a key check.
//
// The keys, lists, creation, deletion, lookups, labels and sorts are served
// by SupSvcWFamilles.cpp, the rubrics of an element by
// SupSvcWFamillesElements.cpp.
#pragma once

#include <cstdint>

#include "webservice/services/SupSvcWInterfaces.h"

// The seven kinds of element a family classifies, in the port type's
// order: (operation suffix, kind, the words that join the suffix in the
// lookups (De / D), the rubric readers (DeLa / DeL / Du) and the additions
// and removals (ALa / AL / Au), the translation keys of the kind's name in
// creation and in lookup failures, of the addition failure and of the
// removal failure). The element key of a kind is TZvSvcWCle<suffix>,
// named A<suffix>, checked by VerifierCle<suffix> of its port type. The
// subjects' addition failure key is spelled as the product's language files
// have it.
#define ZV_GENRES_FAMILLES_SVCW(X)                                                                              \
  X(Matiere, GF_Matieres, De, DeLa, ALa, u"SupConstMatiereMin", u"SupConstMatiereMin",                          \
    u"SupSvcWFamillesEchecAjoutImcompatibilite_DD", u"SupSvcWFamillesEchecSuppressionRubriqueMatiere_DD")       \
  X(Enseignant, GF_Professeurs, D, DeL, AL, u"SupConstEnseignantMin", u"SupConstEnseignantMin",                \
    u"SupSvcWFamillesEchecAjoutRubriqueEnseignant_DD", u"SupSvcWFamillesEchecSuppressionRubriqueEnseignant_DD") \
  X(Promotion, GF_Classes, De, DeLa, ALa, u"SupConstDiplome1", u"SupConstDiplome1",                             \
    u"SupSvcWFamillesEchecAjoutRubriqueDiplome_DD", u"SupSvcWFamillesEchecSuppressionRubriqueDiplome_DD")       \
  X(Etudiant, GF_Eleves, D, DeL, AL, u"SupConstEtudiant", u"SupConstEtudiant",                                  \
    u"SupSvcWFamillesEchecAjoutRubriqueEtudiant_DD", u"SupSvcWFamillesEchecSuppressionRubriqueEtudiant_DD")     \
  X(Salle, GF_Salles, De, DeLa, ALa, u"SupConstSalle", u"SupConstSalle",                                        \
    u"SupSvcWFamillesEchecAjoutRubriqueSalle_DD", u"SupSvcWFamillesEchecSuppressionRubriqueSalle_DD")           \
  X(Cursus, GF_Cursus, De, Du, Au, u"SupConstCursus", u"SupConstCursus",                                        \
    u"SupSvcWFamillesEchecAjoutRubriqueCursus_DD", u"SupSvcWFamillesEchecSuppressionRubriqueCursus_DD")         \
  X(Module, GF_Modules, De, Du, Au, u"SupConstModule", u"SupConstModuleMin",                                    \
    u"SupSvcWFamillesEchecAjoutRubriqueModule_DD", u"SupSvcWFamillesEchecSuppressionRubriqueModule_DD")

// The per-kind operations, one sequence element each, from a row.
#define ZV_SVCW_NOMBRE_FAMILLES_(S, G, L1, L2, L3, ...) ((uint32_t, NombreFamillesDuGenre##S))
#define ZV_SVCW_TOUTES_FAMILLES_(S, G, L1, L2, L3, ...) ((TZvSvcWTableauClesFamilles, ToutesLesFamillesDuGenre##S))
#define ZV_SVCW_CREER_FAMILLE_(S, G, L1, L2, L3, ...) \
  ((TZvSvcWCleFamille, CreerFamilleDuGenre##S, (const Chaine&, ALibelle)))
#define ZV_SVCW_ACCEDER_FAMILLE_(S, G, L1, L2, L3, ...) \
  ((TZvSvcWCleFamille, AccederFamille##L1##S##ParLibelle, (const Chaine&, ALibelle)))
#define ZV_SVCW_RUBRIQUES_ELEMENT_(S, G, L1, L2, L3, ...)                                                 \
  ((TZvSvcWTableauClesRubriques, Rubrique##L2##S##DeFamille, (TZvSvcWCleFamille, AFamille),               \
    (TZvSvcWCle##S, A##S)))((void, AjouterUneRubrique##L3##S, (TZvSvcWCleRubrique, ARubrique),           \
                             (TZvSvcWCle##S, A##S)))((void, EnleverUneRubrique##L3##S,                    \
                                                       (TZvSvcWCleRubrique, ARubrique), (TZvSvcWCle##S, A##S)))

// The operations in port order: the groups written out, the per-kind rows
// generated from the table of kinds.
#define ZV_OPERATIONS_FAMILLES_SVCW                                                                             \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (bool, CleFamilleEstValide, (TZvSvcWCleFamille, AFamille)),                                                   \
  (TZvSvcWTableauClesFamilles, ClesFamillesValidesTableauDeFamilles, (const TZvSvcWTableauClesFamilles&, ATableau)), \
  (TZvSvcWTableauClesFamilles, ClesFamillesInvalidesTableauDeFamilles,                                          \
   (const TZvSvcWTableauClesFamilles&, ATableau)),                                                              \
  (bool, CleRubriqueEstValide, (TZvSvcWCleRubrique, ARubrique)),                                                \
  (TZvSvcWTableauClesRubriques, ClesRubriquesValidesTableauDeRubriques,                                         \
   (const TZvSvcWTableauClesRubriques&, ATableau)),                                                             \
  (TZvSvcWTableauClesRubriques, ClesRubriquesInvalidesTableauDeRubriques,                                       \
   (const TZvSvcWTableauClesRubriques&, ATableau)),                                                             \
  ZV_SEPARATEUR_SOAP)                                                                                           \
  ZV_GENRES_FAMILLES_SVCW(ZV_SVCW_NOMBRE_FAMILLES_)                                                             \
  ZV_OPERATIONS_SOAP((uint32_t, NombreRubriquesDeLaFamille, (TZvSvcWCleFamille, AFamille)), ZV_SEPARATEUR_SOAP) \
  ZV_GENRES_FAMILLES_SVCW(ZV_SVCW_TOUTES_FAMILLES_)                                                             \
  ZV_OPERATIONS_SOAP((TZvSvcWTableauClesRubriques, ToutesLesRubriquesDeLaFamille, (TZvSvcWCleFamille, AFamille)), \
                     ZV_SEPARATEUR_SOAP)                                                                        \
  ZV_GENRES_FAMILLES_SVCW(ZV_SVCW_CREER_FAMILLE_)                                                               \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (TZvSvcWCleRubrique, CreerRubriqueDeFamille, (TZvSvcWCleFamille, AFamille), (const Chaine&, ALibelle)),       \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (void, SupprimerFamille, (TZvSvcWCleFamille, AFamille)),                                                      \
  (void, SupprimerTableauDeFamilles, (const TZvSvcWTableauClesFamilles&, ATableau)),                            \
  (void, SupprimerRubrique, (TZvSvcWCleRubrique, ARubrique)),                                                   \
  (void, SupprimerTableauDeRubriques, (const TZvSvcWTableauClesRubriques&, ATableau)),                          \
  ZV_SEPARATEUR_SOAP)                                                                                           \
  ZV_GENRES_FAMILLES_SVCW(ZV_SVCW_ACCEDER_FAMILLE_)                                                             \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (TZvSvcWCleRubrique, AccederRubriqueDeLaFamilleParLibelle, (TZvSvcWCleFamille, AFamille),                     \
   (const Chaine&, ALibelle)),                                                                                  \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, LibelleFamille, (TZvSvcWCleFamille, AFamille)),                                                      \
  (void, ModifierLibelleFamille, (TZvSvcWCleFamille, AFamille), (const Chaine&, ALibelle)),                     \
  (TZvSvcWTableauChaines, LibellesTableauDeFamilles, (const TZvSvcWTableauClesFamilles&, ATableau)),            \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, LibelleRubrique, (TZvSvcWCleRubrique, ARubrique)),                                                   \
  (void, ModifierLibelleRubrique, (TZvSvcWCleRubrique, ARubrique), (const Chaine&, ALibelle)),                  \
  (TZvSvcWTableauChaines, LibellesTableauDeRubriques, (const TZvSvcWTableauClesRubriques&, ATableau)),          \
  ZV_SEPARATEUR_SOAP)                                                                                           \
  ZV_GENRES_FAMILLES_SVCW(ZV_SVCW_RUBRIQUES_ELEMENT_)                                                           \
  ZV_OPERATIONS_SOAP(                                                                                           \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesFamilles, TrierTableauDeFamillesParCle, (const TZvSvcWTableauClesFamilles&, ATableau)),    \
  (TZvSvcWTableauClesFamilles, TrierTableauDeFamillesParLibelle, (const TZvSvcWTableauClesFamilles&, ATableau)), \
  (TZvSvcWTableauClesRubriques, TrierTableauDeRubriquesParCle, (const TZvSvcWTableauClesRubriques&, ATableau)), \
  (TZvSvcWTableauClesRubriques, TrierTableauDeRubriquesParLibelle,                                              \
   (const TZvSvcWTableauClesRubriques&, ATableau)))

ZV_PORT_TYPE_SOAP_SEQ(IZvSvcWFamilles, ("Familles", "ZvSvcWDonnees", "Familles"), ZV_OPERATIONS_FAMILLES_SVCW)

class TSvcWFamilles : public TInvokableClass, public IZvSvcWFamilles {
 public:
  ZV_OPERATIONS_SOAP_SERVIES(ZV_OPERATIONS_FAMILLES_SVCW)
};
