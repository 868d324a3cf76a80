// The user operations on courses: their titles, the scope guard that tells
// the course table which operation is under way, the conversion of the
// data server's modification codes, the process-wide switch that suspends
// the compaction of courses, the work lists of the course service and the
// text of a course's memo.
//
// Thread contract: main thread, as the working copy; the compaction
// counter is a plain counter.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/AssociationCardinalDomaine.h"
#include "foundation/containers/TableInd.h"
#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/TObjetInterfacable.h"
#include "model/types/Type_GenreDisponibilite.h"
#include "model/types/TypesCours.h"
#include "platform/text/Text.h"

class TBaseXiZV;
class TXiCours;

// One user operation under way: it ends when the last reference goes.
struct INotifieurDebutFinOperationCours : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{E169C631-1A9B-4E7B-BAE5-E05E3F8DB8D4}");
  // The guard opened the operation (it is the outermost one).
  virtual bool EstPrimaire() = 0;
};

// Tells the course table at its creation that the operation starts and at
// its destruction that it ends; of nested guards only the outermost one
// (primary) opens and closes the operation. Owns nothing.
class TNotifieurDebutFinOperationCours : public TObjetInterfacable, public INotifieurDebutFinOperationCours {
  ZV_INTERFACES(TObjetInterfacable, INotifieurDebutFinOperationCours)
 public:
  TNotifieurDebutFinOperationCours(TypeOperationUtilisateur AOperation, TXiCours* AXiCours);
  ~TNotifieurDebutFinOperationCours() override;
  bool EstPrimaire() override { return FPrimaire; }

 private:
  bool FPrimaire = false;
  TXiCours* FXiCours;
  TypeOperationUtilisateur FOperation;
};

class TOperationUtilisateur {
 public:
  // The caller keeps the reference for the duration of the operation.
  static TRef<INotifieurDebutFinOperationCours> SetOperation(TypeOperationUtilisateur ATypeOperation,
                                                             TXiCours* AXiCours);
  // The same guard, for the service operations that carry out modification
  // commands.
  static TRef<INotifieurDebutFinOperationCours> SetOperationPourCM_(TypeOperationUtilisateur ATypeOperation,
                                                                    TXiCours* AXiCours);
  // The translated title; "SupTraitementInconnu"'s for a value of no
  // operation.
  static Chaine IntituleOperation(TypeOperationUtilisateur ATypeOperation);
  // The operation of a modification code received from the data server;
  // TO_OperationInconnu for a code of none.
  static TypeOperationUtilisateur Convertir(uint32_t AOrdreCM);
};

// The compaction switch: the placement engine and the course service
// bracket placements and repairs with the first two.
void SuspendreCompactage();
// Never below 0.
void ReprendreCompactage();
bool CompactageSuspendu();

// One change of one resource's weeks in a course, as the course service
// carries it.
struct TypeModificationDomaineRessource {
  TypeDomaine DomaineAAjouter;
  TypeDomaine DomaineAEnlever;
  bool CreerSiInexistante = false;     // create the relation when none exists
  bool AffecterPartiellement = false;  // accept that only part of the weeks can be given
  bool RemplacementRessource = false;  // the removal belongs to a replacement of the resource
  uint32_t NombreCoursTraites = 0;     // the courses reached
};

// The two number lists of the course service's work.
struct TypeListesDeTravail {
  TypeTableauIndices Premiere;
  TypeTableauIndices Seconde;
};

// Both records allocated together: the work record zero-filled, the lists
// initialised.
void AllouerListesDeTravail(TypeModificationDomaineRessource*& ATravail, TypeListesDeTravail*& AListes);
// Both lists cleared, both records freed, both references nil; a nil
// reference is skipped.
void LibererListesDeTravail(TypeModificationDomaineRessource*& ATravail, TypeListesDeTravail*& AListes);

// The memo of the current course (of the course ANumeroCours, the cursor
// restored): empty without memo. Modes: 0 as stored; 1 every line break
// ("\n\r", "\r\n", "\n", "\r", in that order) replaced by a space; 2 cut
// before the first CR or LF; 3 the first line.
void MemoCoursCourant(int32_t AMode, Chaine& ATexte, TBaseXiZV* ABase = nullptr);
void MemoDuCours(uint32_t ANumeroCours, int32_t AMode, Chaine& ATexte, TBaseXiZV* ABase = nullptr);

// The client side of the changes of courses: each function finds the course
// service in the proxy list of the base it acts on (the working copy when
// none is given), calls one operation and lets no exception out. A failure
// answers false, or the number or array given below.

// The resources are sent in the order of their numbers, each with the
// weeks it attends. On success the course table is on the new course.
bool CreerCoursMobile(uint32_t ANumeroMatiere, uint32_t ADuree, TAssociationCardinalDomaine& ARessources,
                      bool AEstVariable, const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaines,
                      bool AEstCumulable, TBaseXiZV* ABase = nullptr);
// A fixed course whose course and potential weeks are both ADomaine.
bool CreerCoursSurDomaine(uint32_t ANumeroMatiere, uint32_t ADuree, TAssociationCardinalDomaine& ARessources,
                          bool AEstVariable, const TypeDomaine& ADomaine, TBaseXiZV* ABase = nullptr);

// The course that now carries the change (the service splits a course
// changed on part of its weeks); the given course on failure or when the
// service answers no course.
uint32_t ModifierTypologieCours(uint32_t ANumeroCours, uint32_t ANumeroTypologie, const TypeDomaine& ADomaine,
                                TBaseXiZV* ABase = nullptr);
uint32_t ModifierMemoCours(uint32_t ANumeroCours, const Chaine& AMemo, const TypeDomaine& ADomaine,
                           TBaseXiZV* ABase = nullptr);
uint32_t ModifierDureeCours(uint32_t ANumeroCours, uint32_t ADuree, bool AParLeHaut, bool AAutoriseSurIndisp,
                            const TypeDomaine& ADomaine, TBaseXiZV* ABase = nullptr);
// While compaction is suspended the service is not called.
uint32_t CompacterCours(uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);
// ADest: the compacted courses; a copy of ACours while compaction is
// suspended or on failure (no call for an empty array).
void CompacterTableauCours(const TCardinalDynArray& ACours, TCardinalDynArray& ADest, TBaseXiZV* ABase = nullptr);

// The course that now carries the change; 0 on failure.
uint32_t ModifierMatiereCours(uint32_t ANumeroCours, uint32_t ANumeroMatiere, const TypeDomaine& ADomaine,
                              TBaseXiZV* ABase = nullptr);
uint32_t ModifierPlaceCoursSurDomaine(uint32_t ANumeroCours, uint32_t APlace, TypeEtatCours AEtat,
                                      const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge,
                                      bool APlacementSurJourFerie, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                      const TypeDomaine& ADomaineTraitement, TBaseXiZV* ABase = nullptr);

bool AjouterDisponibiliteCours(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine,
                               TypeGenreDisponibilite AGenre, TBaseXiZV* ABase = nullptr);
bool EnleverDisponibiliteCours(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine,
                               TypeGenreDisponibilite AGenre, TBaseXiZV* ABase = nullptr);
bool SupprimerDisponibilitesCoursDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre,
                                         TBaseXiZV* ABase = nullptr);

// Deletions go on past the courses that cannot be deleted.
bool SupprimerCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeEnsembleEtatCours AEtats,
                    TBaseXiZV* ABase = nullptr);
// ANombreNonSupprimes: the courses the service reports failed (0 when
// none); an empty array succeeds without a call.
bool SupprimerCoursDuTableau(const TCardinalDynArray& ACours, const TypeDomaine& ADomaine, TypeEnsembleEtatCours AEtats,
                             uint32_t& ANombreNonSupprimes, TBaseXiZV* ABase = nullptr);

bool FractionnerCours(uint32_t ANumeroCours, const TypeDomaine& ADomaineScission, uint32_t ANbSemaines,
                      uint32_t& ADansFraction, uint32_t& AHorsFraction, TBaseXiZV* ABase = nullptr);
bool ModifierProprietesPlacementCours(uint32_t ANumeroCours, bool AFractionnable, TypeMobiliteCours AMobilite,
                                      TBaseXiZV* ABase = nullptr);

// ADest (emptied first): the changed courses. No call for an empty array,
// nor when the four week sets are empty and ANouvNbSeances is 0 or less;
// true then, and when the service succeeds.
bool ModifierDomainesTableauCours(const TCardinalDynArray& ACours, const TypeDomaine& ADPAAjouter,
                                  const TypeDomaine& ADPAEnlever, const TypeDomaine& ADCAAjouter,
                                  const TypeDomaine& ADCAEnlever, bool ARemplacementPeriode, int32_t ANouvNbSeances,
                                  bool AOnForce, TypeEnsembleEtatCours AEtatsOuLeVerrouillageEstActifEnMono,
                                  bool APlacementSurJourFerie, uint32_t APlaceFutur, bool AOnForcePlacementCours,
                                  bool ADeplacementDomaineAEnleverVersDomaineAJouter,
                                  const TypeDomaine& APeriodeAffichage, TCardinalDynArray& ADest,
                                  TBaseXiZV* ABase = nullptr);

// A failure is ignored.
void MAJRelationsCoursPourPere(uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);

// A protected resource is refused. On success the course-relation table is
// on the new relation.
bool CreerRelationCours(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                        TBaseXiZV* ABase = nullptr);
bool ModifierDomaineRelationCours(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine,
                                  TBaseXiZV* ABase = nullptr);
bool SupprimerRelationCoursNumero(uint32_t ANumeroRelationCours, bool AAussiLesFils, TBaseXiZV* ABase = nullptr);
bool SupprimerRelationCoursCoursEtRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                            TBaseXiZV* ABase = nullptr);
bool ModifierAppelObligCours(uint32_t ANumeroCours, bool AAppelOblig, TBaseXiZV* ABase = nullptr);
