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
// Thread contract: main thread, as the bases.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TypesUtiles.h"
#include "platform/text/Text.h"
#include "platform/time/DateTime.h"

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
