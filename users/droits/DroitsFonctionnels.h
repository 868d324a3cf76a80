// Functional rights: which operations the members of a user group may
// perform.
//
// A rights set holds the numbers 0 to 255 in 32 bytes (right n is bit n mod 8
// of byte n div 8), as the group's `Droits` stores it. It is shown and
// edited as `TypeDroitsFonctionnels`, 53 Booleans each bound to one right
// number. Sets written before right 54 existed are upgraded on conversion.
//
// The effective rights of the connected user are those of his group on the
// current server profile. When nobody is connected (ident 0) no right is
// granted, nor to a user who has no group on the current profile: the
// operations that consult these rights run before login too, and must
// refuse rather than allow.
//
// Thread contract: main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "users/tables/TablesUtilisateurs.h"

// The fields of TypeDroitsFonctionnels, in order, with their right numbers.
#define ZV_DROITS_FONCTIONNELS(X)                                                                                \
  X(ActivationUsageExclusif, 1) X(CreationSuppressionDeCours, 2) X(ReservationDeSalle, 3)                       \
  X(RechercheDeSalle, 4) X(AccesSallesDesCoursProteges, 5) X(EnseignantsConsult, 100)                           \
  X(EnseignantsOccConsult, 102) X(CoursConsult, 101) X(ServicesMatiereConsult, 50) X(ServicesProfsConsult, 51)  \
  X(ServicesClassesConsult, 52) X(ServicesSallesConsult, 53) X(CreationDeMatiere, 6) X(SuppressionDeMatiere, 7) \
  X(ModificationDeMatiere, 8) X(CreationDeProf, 9) X(SuppressionDeProf, 10) X(ModificationDeProf, 11)           \
  X(CreationDeDiplome, 12) X(SuppressionDeDiplome, 13) X(ModificationDeDiplome, 14) X(CreationDeTD, 15)         \
  X(SuppressionDeTD, 16) X(ModificationDeTD, 17) X(CreationDeEleve, 18) X(SuppressionDeEleve, 19)               \
  X(ModificationDeEleve, 20) X(CreationDeSalle, 21) X(SuppressionDeSalle, 22) X(ModificationDeSalle, 23)        \
  X(CreationDeCours, 24) X(SuppressionDeCours, 25) X(ModificationDeCours, 26) X(LancementPlacementAuto, 27)     \
  X(RepartirSalles, 33) X(ActivationServiceWeb, 28) X(VisualisationReservationSalle, 103)                       \
  X(ActivationEnvoiMails, 55) X(CreationDeCursus, 30) X(SuppressionDeCursus, 31) X(ModificationDeCursus, 32)    \
  X(ActivationImpressions, 56) X(ActivationGenerationPDF, 57) X(ActivationPDFImprimable, 58)                    \
  X(ActivationExportQrtEnICal, 59) X(ActivationLettresEtSMSTypes, 60) X(ActivationEmissionSMS, 34)              \
  X(ActivationGenerationPagesHTML, 35) X(AutoriserEditionCalendrier, 61) X(AutoriserAccesAbsences, 62)          \
  X(NouvelleVersion, 54) X(AutoriserCreationDemandeReservation, 63)                                             \
  X(AutoriserCreationDemandeReservationSiSalleLibre, 64)

#define ZV_PP_CHAMP_DROIT(Nom, Droit) bool Nom = false;
struct TypeDroitsFonctionnels {
  ZV_DROITS_FONCTIONNELS(ZV_PP_CHAMP_DROIT)
  bool operator==(const TypeDroitsFonctionnels&) const = default;
};
#undef ZV_PP_CHAMP_DROIT
static_assert(sizeof(TypeDroitsFonctionnels) == 53);

// Each field of TypeDroitsFonctionnels with its right, in field order.
struct TypeChampDroit {
  const char* Nom;
  bool TypeDroitsFonctionnels::*Champ;
  uint8_t Droit;
};
extern const std::array<TypeChampDroit, 53> KChampsDroits;

// A set of rights 0 to 255.
struct TypeDroits {
  std::array<uint8_t, 32> Octets{};

  bool Contient(uint8_t ADroit) const { return Octets[ADroit / 8] & (1u << (ADroit % 8)); }
  void Ajouter(uint8_t ADroit) { Octets[ADroit / 8] |= static_cast<uint8_t>(1u << (ADroit % 8)); }
  void AjouterIntervalle(uint8_t ADe, uint8_t AA) {
    for (unsigned d = ADe; d <= AA; ++d) Ajouter(static_cast<uint8_t>(d));
  }
  TypeDroits Inter(const TypeDroits& AAutre) const {
    TypeDroits r;
    for (size_t i = 0; i < Octets.size(); ++i) r.Octets[i] = Octets[i] & AAutre.Octets[i];
    return r;
  }
  bool operator==(const TypeDroits&) const = default;
  // The set of these ranges (each from, to inclusive).
  static TypeDroits DesIntervalles(std::initializer_list<std::pair<uint8_t, uint8_t>> AIntervalles);
};

// Rights 1 to 255.
TypeDroits DroitsEnsembleComplet();
// Rights 1 to 35 and 50 to 64.
TypeDroits TousLesDroitsDefinis();
// Rights 50 to 64 and 100 to 103.
TypeDroits PlafondConsultation();

void DroitsVersOctets(const TypeDroits& ADroits, std::vector<uint8_t>& AOctets);
// The first 32 bytes (missing bytes count as empty).
void OctetsVersDroits(const std::vector<uint8_t>& AOctets, TypeDroits& ADroits);
void DroitsParDefaut(TypeGenreAutorisation AAutorisations, TypeDroits& ADroits);
void DroitsFonctionnelsVersDroits(const TypeDroitsFonctionnels& ADroitsFonctionnels, TypeDroits& ADroits);
// A set without right 54 was written before it existed: the rights that
// came with it are added. Answers the last field.
bool DroitsVersDroitsFonctionnels(const TypeDroits& ADroits, TypeDroitsFonctionnels& ADroitsFonctionnels);

// Stores the record as the group's rights through the user-base manager.
bool ModifierDroitsFonctionnelsGroupe(uint32_t ANumeroGroupe, const TypeDroitsFonctionnels& ADroitsFonctionnels);
// The group's stored rights within its authorisation's ceiling (the
// consultation ceiling for GA_ModifRestreinte, GA_Consult or a group that
// cannot be read); the full set in simulation.
void DroitsDuGroupe(uint32_t ANumeroGroupe, TypeDroitsFonctionnels& ADroitsFonctionnels);
// The super-user: the administration group's rights (all defined rights
// without it); another user: his group's on the current server profile,
// none without one.
void DroitsFonctionnelsUtilisateur(const TypeUtilisateur& AUtilisateur, TypeDroitsFonctionnels& ADroitsFonctionnels);
// None when nobody is connected; the consultation ceiling when the connected
// user cannot be read.
void DroitsFonctionnelsUtilisateurConnecte(TypeDroitsFonctionnels& ADroitsFonctionnels);
// GA_Consult when nobody is connected, the user cannot be read or has no
// group on the current profile; GA_Admin for the super-user.
TypeGenreAutorisation AutorisationUtilisateurConnecte();

// One accessor per right the other layers ask about, each the field of
// DroitsFonctionnelsUtilisateurConnecte.
#define ZV_DROITS_ACCESSEURS(X)                                                                                      \
  X(AccesSallesDesCoursProteges) X(CreationDeMatiere) X(SuppressionDeMatiere) X(ModificationDeMatiere)              \
  X(CreationDeProf) X(SuppressionDeProf) X(ModificationDeProf) X(CreationDeDiplome) X(SuppressionDeDiplome)         \
  X(ModificationDeDiplome) X(CreationDeTD) X(SuppressionDeTD) X(ModificationDeTD) X(CreationDeEleve)                \
  X(SuppressionDeEleve) X(ModificationDeEleve) X(CreationDeSalle) X(SuppressionDeSalle) X(ModificationDeSalle)      \
  X(SuppressionDeCours) X(ModificationDeCours) X(ActivationServiceWeb) X(CreationDeCursus) X(SuppressionDeCursus)   \
  X(ModificationDeCursus) X(AutoriserEditionCalendrier) X(AutoriserCreationDemandeReservation)
#define ZV_PP_DECLARER_ACCESSEUR(Nom) bool Droit##Nom();
ZV_DROITS_ACCESSEURS(ZV_PP_DECLARER_ACCESSEUR)
#undef ZV_PP_DECLARER_ACCESSEUR
// Also true, without further test, when the current base runs in simulation.
bool DroitCreationDeCours();
