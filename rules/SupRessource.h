// The client side of the changes of resources (teachers, groups, classes,
// TD groups, options and rooms): each function finds one resource service
// in the proxy list of the base it acts on (the working copy when none is
// given), calls one operation and answers success (false on failure,
// 0 for a creation), letting no exception out. A creation positions the
// resource table on the new resource; on failure the table does not move.
//
// A password given to `ModifierMotDePasseRessource` goes to the service
// only: it is never traced, logged or kept.
//
// The second half of the unit holds the rules and look-ups every layer
// uses on resources: static classes by genre (`TRessource`, `TPartie`,
// `TTD`, `TOption`, `TGroupe`) and plain functions. A class is divided
// into parts (TD groups, options) through the partitions of the class; a
// group is made of classes, TD groups and options through resource
// relations whose first resource is the group. Those functions act on the
// base given (the working copy without), never call a service, and put
// back every cursor they move unless they say otherwise.
//
// Thread contract: main thread, as the bases.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/containers/TypesUtiles.h"
#include "model/types/Type_GenreRessource.h"
#include "model/types/Type_RessourceEx.h"
#include "platform/text/Text.h"
#include "platform/time/DateTime.h"
#include "rules/RoutineParcours.h"

class TBaseXiZV;

uint32_t CreerClasse(const Chaine& ACode, const Chaine& ANom, uint32_t AEffectif, TBaseXiZV* ABase = nullptr);
uint32_t CreerGroupe(const Chaine& ACode, const Chaine& ANom, uint32_t AEffectif, TBaseXiZV* ABase = nullptr);
uint32_t CreerOption(const Chaine& ACode, const Chaine& ANom, uint32_t ANumeroPartition, uint32_t AEffectif,
                     TBaseXiZV* ABase = nullptr);
uint32_t CreerProfesseur(const Chaine& ACode, const Chaine& ANom, const Chaine& APrenom, int32_t AApportAnnuel,
                         TBaseXiZV* ABase = nullptr);
uint32_t CreerSalle(const Chaine& ACode, const Chaine& ANom, uint32_t AEffectif, TBaseXiZV* ABase = nullptr);
uint32_t CreerTD(const Chaine& ACode, const Chaine& ANom, uint32_t ANumeroPartition, bool ACreerRelationsTDs,
                 uint32_t AEffectif, TBaseXiZV* ABase = nullptr);

// Each property of a resource: its name, the service interface (without
// "IService"), the operation and the type of the value.
#define ZV_PROPRIETES_RESSOURCE(P)                                                                              \
  P(Nom, Ressource, ModifierNom, const Chaine&)                                                                 \
  P(Code, Ressource, ModifierCode, const Chaine&)                                                               \
  P(MaxHeuresJour, Ressource, ModifierMaxHeuresJour, uint32_t)                                                  \
  P(MaxHeuresHebdo, Ressource, ModifierMaxHeuresHebdo, uint32_t)                                                \
  P(EffectifSaisi, Ressource, ModifierEffectifSaisi, uint32_t)                                                  \
  P(Proprio, Ressource, ModifierProprio, uint32_t)                                                              \
  P(Identifiant, Ressource, ModifierIdentifiant, const Chaine&)                                                 \
  P(HorsEnseignement, TD, ModifierHorsEnseignement, bool)                                                       \
  P(Civilite, Professeur, ModifierCivilite, uint32_t)                                                           \
  P(MotDePasse, Professeur, ModifierMotDePasse, const Chaine&)                                                  \
  P(Prenom, Professeur, ModifierPrenom, const Chaine&)                                                          \
  P(Email, Professeur, ModifierEmail, const Chaine&)                                                            \
  P(NomJF, Professeur, ModifierNomJF, const Chaine&)                                                            \
  P(Date, Professeur, ModifierDate, TDateTime)                                                                  \
  P(Adresse1, Professeur, ModifierAdresse1, const Chaine&)                                                      \
  P(Adresse2, Professeur, ModifierAdresse2, const Chaine&)                                                      \
  P(CodePostal, Professeur, ModifierCodePostal, const Chaine&)                                                  \
  P(Ville, Professeur, ModifierVille, uint32_t)                                                                 \
  P(TelephonePortable, Professeur, ModifierTelephonePortable, const Chaine&)                                    \
  P(TelephoneFixe, Professeur, ModifierTelephoneFixe, const Chaine&)                                            \
  P(QuotiteService, Professeur, ModifierQuotiteService, int32_t)                                                \
  P(NombreSalles, Salle, ModifierNombreSalles, uint32_t)

// Modifier<X>Ressource (resource, value) and Modifier<X>RessourceCourante
// (value) for the current article of the resource table.
#define ZV_PP_DECLARER_PROPRIETE_RESSOURCE(X, I, Operation, T)                                        \
  bool Modifier##X##Ressource(uint32_t ANumeroRessource, T AValeur, TBaseXiZV* ABase = nullptr); \
  bool Modifier##X##RessourceCourante(T AValeur, TBaseXiZV* ABase = nullptr);
ZV_PROPRIETES_RESSOURCE(ZV_PP_DECLARER_PROPRIETE_RESSOURCE)
#undef ZV_PP_DECLARER_PROPRIETE_RESSOURCE

bool ModifierIdentifiantCASRessource(uint32_t ANumeroRessource, const Chaine& AIdentifiant, TBaseXiZV* ABase = nullptr);
bool AjouterComposanteAuGroupe(uint32_t ANumeroRessource, uint32_t ANumeroGroupe, TBaseXiZV* ABase = nullptr);
// Every error is collected; no call and success for an empty array.
bool ModifierGroupeDeSallesDesSalles(const TCardinalDynArray& ASalles, uint32_t ANumeroGroupe,
                                     TBaseXiZV* ABase = nullptr);
// On success the label table stands on the new label; the answer is that
// positioning's.
bool AjouterLibelleClasseRessource(uint32_t ANumeroRessource, const Chaine& ALibelle, TBaseXiZV* ABase = nullptr);
bool AjouterLibelleSalleRessource(uint32_t ANumeroRessource, const Chaine& ALibelle, TBaseXiZV* ABase = nullptr);
// Asked with the class number before links by students are set; false
// stops.
using TConfirmationClasse = std::function<bool(uint32_t ANumeroClasse)>;
// False without a call when the base does not manage by students, or when
// the confirmation answers false.
bool ModifierLiensSelonElevesClasse(uint32_t ANumeroClasse, bool ALiensSelonEleves,
                                    const TConfirmationClasse& AConfirmer = {}, TBaseXiZV* ABase = nullptr);
// An addition is not recorded (false, no call) while the changes of the
// published pages are not followed.
bool MettreAJourDomaineModifieRessource(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine,
                                        TBaseXiZV* ABase = nullptr);
// Every error is collected; no call and success for an empty array. On an
// array failure AEchecs (when given) receives the resources not deleted.
bool SupprimerTableauRessources(const TCardinalDynArray& ARessources, TCardinalDynArray* AEchecs = nullptr,
                                TBaseXiZV* ABase = nullptr);
// The application's feature forces the following of the published pages,
// or else the base's setting asks for it.
bool SuiviModificationPageHTMLActif(TBaseXiZV* ABase = nullptr);

// The connected user may add (remove) the current resource in courses: he
// holds the right to modify courses and, for a room, the room is not
// protected for him or he may reach the rooms of protected courses.
bool AjoutRessourceAutorise(TBaseXiZV* ABase = nullptr);
bool RetraitRessourceAutorise(TBaseXiZV* ABase = nullptr);

// --- Resource model rules ---

// The flags of `TRessource::AjouterRessourcesLiees`.
inline constexpr uint8_t KLieesPartiesDesClasses = 1;   // a class: its TD groups and options
inline constexpr uint8_t KLieesClasseMere = 2;          // a TD group or option: its class
inline constexpr uint8_t KLieesComposantesDuGroupe = 4;  // a group: its components
// The flags of `TRessource::GetRessourceAssociee`, each read for one genre.
inline constexpr uint8_t KAssocieesClasse = 1;          // a class: its parts
inline constexpr uint8_t KAssocieesGroupe = 2;          // a group: its parts and theirs
inline constexpr uint8_t KAssocieesClasseMere = 4;      // a part: its class
inline constexpr uint8_t KAssocieesPartie = 8;          // a part: what makes it up
inline constexpr uint8_t KAssocieesSallesDuGroupe = 16;  // a room: its rooms
inline constexpr uint8_t KAssocieesGroupeDeSalles = 32;  // a room: the room group that holds it

class TRessource {
 public:
  TRessource() = delete;
  // Raises EExceptionArticleInexistant for a missing resource.
  static TypeGenreRessource Genre(uint32_t ANumeroRessource, TBaseXiZV* ABase = nullptr);
  // The genres of the numbers that are not 0 (a missing one raises).
  static TypeListeGenreRessource Genres(const TCardinalDynArray& ANumeros, TBaseXiZV* ABase = nullptr);
  // With flags 0, AResultat is a copy of ARessources (same order,
  // duplicates kept). Otherwise the ascending set of the resources given
  // and, by the flags: a class's TD groups and options (1), a part's class
  // (2), a group's components (4). Missing resources add nothing.
  static void AjouterRessourcesLiees(const TCardinalDynArray& ARessources, TCardinalDynArray& AResultat,
                                     uint8_t AFlags, TBaseXiZV* ABase = nullptr);
  // The ascending set of the resources given and their associated ones,
  // each resource reading the flags of its genre: a group 2, a class 1, a
  // part 4 and 8, a room 16 or else 32. 32: a room that is no room group
  // adds the group that holds it; 16: a room adds its rooms; 1 or 2: a class
  // its parts, a group its classes and their parts; 4 with 8: a part adds
  // itself and its linked parts; 4 alone its class; 8 alone itself and its
  // linked parts, its class removed. A teacher has none.
  static void GetRessourceAssociee(const TCardinalDynArray& ARessources, TCardinalDynArray& AResultat, uint8_t AFlags,
                                   TBaseXiZV* ABase = nullptr);
};

class TPartie {
 public:
  TPartie() = delete;
  // Among the resources of the genre with exactly that code and name (in
  // the order of genre, name and code), the first of that partition; 0
  // when none.
  static uint32_t NumeroPartieDeCodeNomEtNoPartition(TypeGenreRessource AGenre, const Chaine& ACode,
                                                     uint32_t ANumeroPartition, const Chaine& ANom,
                                                     TBaseXiZV* ABase = nullptr);
};

class TTD {
 public:
  TTD() = delete;
  static uint32_t NumeroTDDeCodeNomEtNoPartition(const Chaine& ACode, const Chaine& ANom, uint32_t ANumeroPartition,
                                                 TBaseXiZV* ABase = nullptr);
};

class TOption {
 public:
  TOption() = delete;
  // The option in the class's unnamed partition; 0 when none.
  static uint32_t NumeroOptionDeCodeNomEtNoClasse(const Chaine& ACode, const Chaine& ANom, uint32_t ANumeroClasse,
                                                  TBaseXiZV* ABase = nullptr);
};

class TGroupe {
 public:
  TGroupe() = delete;
  // Emptied, then, for a group only, its classes, TD groups and options.
  static void ListeComposantesExDeGroupeEx(const TypeRessourceEx& AGroupe, TEnsembleRessourceEx& AComposantes,
                                           TBaseXiZV* ABase = nullptr);
  static void ListeComposantesDeGroupeNumero(uint32_t ANumeroGroupe, EnsembleCardinal& AComposantes,
                                             TBaseXiZV* ABase = nullptr);
};

// The genre's empty resource (empty name, exact match); 0 when none.
uint32_t PremiereRessourceDuGenre(TypeGenreRessource AGenre, TBaseXiZV* ABase = nullptr);
// The first resource of the genre in the order of genre, name and code; 0
// when the genre has none.
uint32_t NumeroPremiereRessourceDuGenre(TypeGenreRessource AGenre, TBaseXiZV* ABase = nullptr);
// The resource of the genre whose `Identifiant` is exactly the text; 0
// when none.
uint32_t NumeroRessourceDeGenreEtIdentifiant(TypeGenreRessource AGenre, const Chaine& AIdentifiant,
                                             TBaseXiZV* ABase = nullptr);
// The teacher whose `IdentifiantCAS` is exactly the text; 0 when none.
uint32_t NumeroProfesseurDeIdentifiantCAS(const Chaine& AIdentifiantCAS, TBaseXiZV* ABase = nullptr);
// Every resource of the genre but the empty resources, in code then name
// order; their count.
uint32_t ListeRessourcesDuGenre(TypeGenreRessource AGenre, TCardinalDynArray& ARessources, TBaseXiZV* ABase = nullptr);
// For genre TD or Option and a class: its parts of that genre, ascending;
// 0 (and empty) otherwise.
uint32_t ListePartiesDeGenreDeClasse(TypeGenreRessource AGenre, uint32_t ANumeroClasse, TCardinalDynArray& AParties,
                                     TBaseXiZV* ABase = nullptr);
uint32_t ListeTDsDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& ATDs, TBaseXiZV* ABase = nullptr);
// The subjects of the resource's courses on every week, ascending.
void ListeMatieresDeRessource(uint32_t ANumeroRessource, TCardinalDynArray& AMatieres, TBaseXiZV* ABase = nullptr);
// The head-count: `EffectifSaisi` for a teacher or a room; for a group,
// class or part `EffectifCalcule` when (the base manages by students or it
// is a group) and (the base manages head-counts or `EffectifSaisi` is 0),
// else `EffectifSaisi`. 0 for a missing resource.
uint32_t EffectifRessource(uint32_t ANumeroRessource, TBaseXiZV* ABase = nullptr);
uint32_t EffectifRessourceCourante(TBaseXiZV* ABase = nullptr);
// Every resource of the genre (its empty resource included).
uint32_t CompterRessourcesDuGenre(TypeGenreRessource AGenre, TBaseXiZV* ABase = nullptr);
// The resource table positioned on every resource (creation order), then
// on those of one genre (order of genre, name and code), then on those of
// one genre with exactly that code, until the routine answers true; the
// routine's last answer, false when it never ran.
bool ParcourirRessources(const TRoutineParcours& ARoutine, TBaseXiZV* ABase = nullptr);
bool ParcourirRessourcesDuGenre(TypeGenreRessource AGenre, const TRoutineParcours& ARoutine,
                                TBaseXiZV* ABase = nullptr);
bool ParcourirRessourcesDuGenreDeCode(TypeGenreRessource AGenre, const Chaine& ACode, const TRoutineParcours& ARoutine,
                                      TBaseXiZV* ABase = nullptr);
// Its `Identifiant`, " " when that is empty, empty for a missing resource.
Chaine StrIdentifiantRessource(uint32_t ANumeroRessource, TBaseXiZV* ABase = nullptr);
// `MaxHeuresJour` / `MaxHeuresHebdo` (places) of the current resource as
// a duration: in hundredths of an hour with ACentiemes (separator ","),
// else hours, ALibelle (the translated hour, "SupConstH", when empty) and
// minutes on two digits; hours "#0" with AFormatHeure, else "0". Empty for
// 0 or without current resource.
Chaine StrMaxHeuresJourRessourceCourante(bool ACentiemes, bool AFormatHeure, const Chaine& ALibelle = {},
                                         TBaseXiZV* ABase = nullptr);
Chaine StrMaxHeuresHebdoRessourceCourante(bool ACentiemes, bool AFormatHeure, const Chaine& ALibelle = {},
                                          TBaseXiZV* ABase = nullptr);
// `QuotiteService` (hundredths of an hour, taken as QuotiteService x 36 +
// 30 seconds) in the same forms, minutes by the default pattern, hours
// "#0" only with AFormatHeure, ALibelle the hour character when empty.
// Empty for 0.
Chaine StrQuotiteServiceRessourceCourante(bool ACentiemes, bool AFormatHeure, const Chaine& ALibelle = {},
                                          TBaseXiZV* ABase = nullptr);
// After the deferred refresh of the current resource's figures,
// `OccupationPondere1` - `TauxOccupation1` minutes in the forms of the
// occupation texts (rules/SupTauxOccupation.h); empty when they are equal.
Chaine StrEcartOccupationPondereeRessourceCourante(bool ACentiemes, bool AFormatHeure, const Chaine& ALibelle = {},
                                                   TBaseXiZV* ABase = nullptr);
// The label of the current resource's calendar; empty when none.
Chaine StrCalendrierRessourceCourante(TBaseXiZV* ABase = nullptr);
// The current room: the largest number of its relations with one of its
// courses on one week.
uint32_t NombreMaxSallesParSemaineDesCours(TBaseXiZV* ABase = nullptr);
// Two placed courses of the current resource, no parent, hold one place
// on one week (the resource's relation weeks within the course weeks).
bool SuperpositionCoursRessourceCourante(TBaseXiZV* ABase = nullptr);

// The answers of `ControlerNombreSalles`.
enum : uint32_t {
  KNombreSallesAccepte = 0,
  KNombreSallesSalleSimple = 1,         // a plain room cannot stand for several
  KNombreSallesGroupeTropPetit = 2,     // more than the group's rooms
  KNombreSallesReduction = 3,           // fewer rooms, still enough
  KNombreSallesDissociation = 4,        // the group becomes a plain room
  KNombreSallesDansUnGroupe = 5,        // the room belongs to a room group
  KNombreSallesRessourceErronee = 6,    // missing, or no room
  KNombreSallesTropFaible = 7,          // fewer than the rooms needed at once
  KNombreSallesPlusDUneUtilisee = 8,    // a course uses two of its rooms on one week
  KNombreSallesPlusDUneSimultanee = 9,  // two of its courses at one place and week
  KNombreSallesGroupeNonVide = 10,      // the group still holds rooms
};
// Whether the room may stand for ANombre rooms; the first test that holds
// answers: missing or no room (6); a plain room asked 2 or more: in a room
// group (5), else (1); a room group of fewer rooms than asked (2); a plain
// room, or a group asked its own count (0); a group asked fewer than 2:
// two parts or more (10), a course using two of its relations on one week
// (8), one use and two courses at one place and week (9), else (4); a
// group asked 2 or more but fewer than its count: fewer than the rooms it
// needs at once (7), else (3). The resource cursor is put back.
uint32_t ControlerNombreSalles(uint32_t ANumeroSalle, uint32_t ANombre, TBaseXiZV* ABase = nullptr);
// The room's courses without site get their weeks applied again to their
// relations.
void ReappliquerDomainesCoursSansSite(uint32_t ANumeroSalle, TBaseXiZV* ABase = nullptr);
