// The client wrappers of the product services: one call each by which the
// web service and the business rules change the base.
//
// A wrapper finds its service with its accessor in the proxy list of the
// base it is given (the working copy, `BaseXiZV()`, when none: our data
// server calls some of them on its own copy, and in demonstration two bases
// share the process), calls one operation and answers true when the
// operation answers no result or a result that is not an error. Outside a
// simulation the working copy's list is the remote one: the data server
// executes the call and its modification orders bring the change into the
// copy before the answer. A wrapper never raises: a base without list, a
// service the list does not hold, an object without the interface, a lost
// connection and a raised result all give false, and the result itself is
// dropped.
//
// A wrapper over an array of articles answers true without calling when
// the array is empty (`ServiceRessourceEnleverProtectionsAuTableau` always
// calls) and passes `OOT_ContinuerSiErreur`. A wrapper whose operation
// creates an article makes it the current article of its table in the
// base given and answers whether it could (false when the article is not
// in the copy); `ServiceRessourceCreerRelationRessources` answers true
// without moving when the operation answers no result.
//
// Every wrapper and current-article routine is one row of the tables
// below; the business rules declare their own client functions in the same
// form (rules/ClientServicesZV.h).
//
// Thread contract: main thread, as the bases.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/IResultat.h"
#include "foundation/object/TObject.h"
#include "foundation/text/Type_ChaineCourte.h"
#include "model/tables/TableZV_Appel.h"
#include "platform/time/DateTime.h"

class TArrayOfNumero;
class TBaseXiZV;
class TListeProxiesServicesInvocables;
class TXiCourant;

// The student field wrappers, (field, value type): `ServiceEleveModifierNom`
// (student, value) calls `IServiceEleve.ModifierNom`; each has its routine
// on the current student, `ModifierNomEleveCourant` (value), but the CAS
// identifier.
#define ZV_CHAMPS_ELEVE_COURANT(F)                                                                       \
  F(Nom, const Chaine&) F(NomJF, const Chaine&) F(Prenom, const Chaine&) F(NumeroNational, const Chaine&) \
  F(Date, TDateTime) F(Civilite, uint32_t) F(Lieu, uint32_t) F(Pays, uint32_t) F(Sexe, bool)              \
  F(Cursus, const Chaine&) F(Redoublant, bool) F(ModaliteAdmission, uint32_t) F(Email, const Chaine&)      \
  F(Adresse1, const Chaine&) F(Adresse2, const Chaine&) F(CodePostal, const Chaine&) F(Ville, uint32_t)    \
  F(TelephoneFixe, const Chaine&) F(TelephonePortable, const Chaine&) F(Proprio, uint32_t)                \
  F(Identifiant, const Chaine&)
#define ZV_CHAMPS_ELEVE(F) ZV_CHAMPS_ELEVE_COURANT(F) F(IdentifiantCAS, const Chaine&)

// The other wrappers, one row each, in three forms (the student field
// wrappers are the S rows that ZV_PP_WRAPPER_CHAMP_ELEVE makes of the
// fields above):
//   S(wrapper, subject, (parameters), operation call)              a plain call;
//   T(wrapper, subject, (parameters), array, operation call)       true without a call when the array is empty;
//   C(wrapper, subject, (parameters), operation call, table, end)  the created article `ANumeroCree` made
//     current in `Xi<table>`; end `Cree`, or `CreeSiResultat` when no result means done without moving.
// The subject names the service interface and its accessor (`Eleve`:
// `IServiceEleve`, `AccederServiceEleve`).
#define ZV_PP_WRAPPER_CHAMP_ELEVE(S, Champ, T) \
  S(ServiceEleveModifier##Champ, Eleve, (uint32_t ANumeroEleve, T AValeur), Modifier##Champ(ANumeroEleve, AValeur))
// The label, code, owner and array deletion of curricula and modules.
#define ZV_PP_WRAPPERS_LIBELLE_CODE(S, T, Sujet, Tableau)                                                        \
  S(Service##Sujet##ModifierLibelle, Sujet, (uint32_t ANumero##Sujet, const Chaine& ALibelle),                    \
    ModifierLibelle(ANumero##Sujet, ALibelle))                                                                    \
  S(Service##Sujet##ModifierCode, Sujet, (uint32_t ANumero##Sujet, const Chaine& ACode),                          \
    ModifierCode(ANumero##Sujet, ACode))                                                                          \
  S(Service##Sujet##ModifierProprio, Sujet, (uint32_t ANumero##Sujet, uint32_t ANoCopieUtilisateur),             \
    ModifierProprio(ANumero##Sujet, ANoCopieUtilisateur))                                                         \
  T(Service##Sujet##SupprimerTableau, Sujet, (const TCardinalDynArray& Tableau), Tableau,                         \
    SupprimerTableau(Tableau, OOT_ContinuerSiErreur))
#define ZV_WRAPPERS_SERVICES(S, T, C)                                                                                 \
  C(ServiceRessourceAjouterLien, Ressource, (uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AObligatoire), \
    AjouterLien(ANumeroRessource1, ANumeroRessource2, AObligatoire, ANumeroCree), LiensPartie, Cree)                    \
  C(ServiceRessourceCreerRelationRessources, Ressource,                                                               \
    (uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AObligatoire),                                       \
    CreerRelationRessources(ANumeroRessource1, ANumeroRessource2, ANumeroCree, AObligatoire), RelationRessources,      \
    CreeSiResultat)                                                                                                   \
  C(ServiceEleveInsererDansLaRessource, Eleve, (uint32_t ANumeroEleve, uint32_t ANumeroRessource),                    \
    InsererDansLaRessource(ANumeroEleve, ANumeroRessource, ANumeroCree), RelationRessourceEleve, Cree)                 \
  C(ServiceEleveCreer, Eleve, (const Chaine& ANom, const Chaine& APrenom, TDateTime ADate, bool ASexe),                \
    Creer(ANom, APrenom, ADate, ASexe, ANumeroCree), Eleve, Cree)                                                     \
  C(ServicePartitionCreer, Partition, (const Chaine& ANom, uint32_t ANumeroClasse),                                   \
    Creer(ANom, ANumeroClasse, ANumeroCree), Partition, Cree)                                                         \
  C(ServiceCursusCreer, Cursus, (const Chaine& ALibelle, const Chaine& ACode), Creer(ALibelle, ACode, ANumeroCree),   \
    Cursus, Cree)                                                                                                     \
  C(ServiceCursusAjouterModule, Cursus, (uint32_t ANumeroCursus, uint32_t ANumeroModule),                             \
    AjouterModule(ANumeroCursus, ANumeroModule, ANumeroCree), RelationCursusModule, Cree)                             \
  C(ServiceModuleCreerAvecCode, Module, (const Chaine& ALibelle, const Chaine& ACode),                                \
    CreerAvecCode(ALibelle, ACode, ANumeroCree), Module, Cree)                                                        \
  C(ServiceLieuCreer, Lieu, (const Chaine& ALibelle), Creer(ALibelle, 0, ANumeroCree), Lieu, Cree)                    \
  C(ServiceCiviliteCreer, Civilite, (const Chaine& ANom), Creer(ANom, ANumeroCree), Civilite, Cree)                   \
  C(ServiceModaliteAdmissionCreer, ModaliteAdmission, (const TypeChaineCourte60& ALibelle),                           \
    Creer(ALibelle.EnChaine(), ANumeroCree), ModaliteAdmission, Cree)                                                 \
  C(ServicePaysCreer, Pays, (const Chaine& ANom, const Chaine& ANationalite, const Chaine& ACode),                     \
    Creer(ANom, ANationalite, ACode, ANumeroCree), Pays, Cree)                                                        \
  C(ServiceAppelCreerSurModele, Appel, (TypeAppel & AAppel), CreerSurModele(AAppel, ANumeroCree), Appel, Cree)        \
  C(ServiceIncompatibiliteMatieresCreer, IncompatibiliteMatieres, (uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2), \
    Creer(ANumeroMatiere1, ANumeroMatiere2, ANumeroCree), RelationMatieres, Cree)                                    \
  S(ServiceIncompatibiliteMatieresRendreCompatible, IncompatibiliteMatieres,                                         \
    (uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2), RendreCompatible(ANumeroMatiere1, ANumeroMatiere2))         \
  S(ServiceStatutProfesseurModifierDefaut, StatutProfesseur, (uint32_t ANumeroStatutProfesseur, bool ADefaut),        \
    ModifierDefaut(ANumeroStatutProfesseur, ADefaut))                                                                 \
  S(ServiceRessourceSupprimerLien, Ressource,                                                                         \
    (uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AMemeObligatoire),                                   \
    SupprimerLien(ANumeroRessource1, ANumeroRessource2, AMemeObligatoire))                                            \
  S(ServiceRessourceSupprimerRelationsEntreLesRessources, Ressource,                                                  \
    (uint32_t ANumeroRessource1, uint32_t ANumeroRessource2),                                                          \
    SupprimerRelationsEntreLesRessources(ANumeroRessource1, ANumeroRessource2))                                       \
  S(ServiceRessourceEnleverProtectionsAuTableau, Ressource,                                                           \
    (const TCardinalDynArray& ATableauRessources, const TCardinalDynArray& ATableauGroupes,                             \
     const TCardinalDynArray& ATableauUsers),                                                                         \
    EnleverProtectionsAuTableau(ATableauRessources, ATableauGroupes, ATableauUsers, OOT_ContinuerSiErreur))           \
  S(ServiceRelationRessourcesSupprimer, RelationRessources, (uint32_t ANumeroRelationRessources),                     \
    Supprimer(ANumeroRelationRessources))                                                                             \
  T(ServiceEleveInsererTableauDansLaRessource, Eleve, (const TCardinalDynArray& ATableauEleves, uint32_t ANumeroRessource), \
    ATableauEleves, InsererTableauDansLaRessource(ATableauEleves, ANumeroRessource, OOT_ContinuerSiErreur))           \
  S(ServiceEleveRetirerDeLaRessource, Eleve, (uint32_t ANumeroEleve, uint32_t ANumeroRessource, bool ASupprimerLiensAuto), \
    RetirerDeLaRessource(ANumeroEleve, ANumeroRessource, ASupprimerLiensAuto))                                        \
  T(ServiceEleveSupprimerTableau, Eleve, (const TCardinalDynArray& ATableauEleves), ATableauEleves,                   \
    SupprimerTableau(ATableauEleves, OOT_ContinuerSiErreur))                                                          \
  S(ServicePartitionModifierNom, Partition, (uint32_t ANumeroPartition, const Chaine& ANom),                          \
    ModifierNom(ANumeroPartition, ANom))                                                                              \
  T(ServicePartitionSupprimerTableau, Partition, (const TArrayOfNumero& ATableauPartitions), ATableauPartitions,      \
    SupprimerTableau(ElementsTableauZV(ATableauPartitions), false, OOT_ContinuerSiErreur))                            \
  ZV_PP_WRAPPERS_LIBELLE_CODE(S, T, Cursus, ATableauCursus)                                                          \
  S(ServiceCursusEnleverModule, Cursus, (uint32_t ANumeroCursus, uint32_t ANumeroModule),                             \
    EnleverModule(ANumeroCursus, ANumeroModule))                                                                      \
  ZV_PP_WRAPPERS_LIBELLE_CODE(S, T, Module, ATableauModules)                                                         \
  S(ServiceAbsenceEleveAjouterPeriodeAbsence, AbsenceEleve,                                                           \
    (uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin, uint32_t APlaceFin,    \
     bool AReglee),                                                                                                   \
    AjouterPeriodeAbsence(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, AReglee))                 \
  S(ServiceAbsenceEleveSupprimerPeriodeAbsence, AbsenceEleve,                                                         \
    (uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin, uint32_t APlaceFin),   \
    SupprimerPeriodeAbsence(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin))                        \
  S(ServiceAppelSupprimer, Appel, (uint32_t ANumeroAppel), Supprimer(ANumeroAppel))

// The routines over the current article of a table, one row each:
//   K(routine, wrapper, table, (parameters), (arguments))
// calls the wrapper with the current article of `Xi<table>` of the base
// first, then the arguments.
#define ZV_PP_COURANT_CHAMP_ELEVE(K, Champ, T) \
  K(Modifier##Champ##EleveCourant, ServiceEleveModifier##Champ, Eleve, (T AValeur), (AValeur))
#define ZV_WRAPPERS_COURANTS(K)                                                                         \
  K(ModifierNomPartitionCourante, ServicePartitionModifierNom, Partition, (const Chaine& ANom), (ANom)) \
  K(SupprimerRelationRessourcesCourante, ServiceRelationRessourcesSupprimer, RelationRessources, (), ())

// The last parameter of every wrapper and routine: the base it acts on.
#define ZV_PP_PARAMETRES_WRAPPER(...) __VA_ARGS__ __VA_OPT__(, ) TBaseXiZV* ABase = nullptr
#define ZV_PP_DECLARER_WRAPPER(Nom, Sujet, Parametres, ...) bool Nom(ZV_PP_PARAMETRES_WRAPPER Parametres);
#define ZV_PP_DECLARER_COURANT(Nom, Wrapper, Table, Parametres, Arguments) \
  bool Nom(ZV_PP_PARAMETRES_WRAPPER Parametres);
#define ZV_PP_DECLARER_COURANT_CHAMP(Champ, T) ZV_PP_COURANT_CHAMP_ELEVE(ZV_PP_DECLARER_COURANT, Champ, T)
#define ZV_PP_DECLARER_CHAMP(Champ, T) ZV_PP_WRAPPER_CHAMP_ELEVE(ZV_PP_DECLARER_WRAPPER, Champ, T)
ZV_WRAPPERS_SERVICES(ZV_PP_DECLARER_WRAPPER, ZV_PP_DECLARER_WRAPPER, ZV_PP_DECLARER_WRAPPER)
ZV_CHAMPS_ELEVE(ZV_PP_DECLARER_CHAMP)
ZV_WRAPPERS_COURANTS(ZV_PP_DECLARER_COURANT)
ZV_CHAMPS_ELEVE_COURANT(ZV_PP_DECLARER_COURANT_CHAMP)
#undef ZV_PP_DECLARER_CHAMP
#undef ZV_PP_DECLARER_COURANT_CHAMP
#undef ZV_PP_DECLARER_COURANT
#undef ZV_PP_DECLARER_WRAPPER

// The base a wrapper acts on: the one given, the working copy when none
// (nullptr when there is none either).
TBaseXiZV* BaseDesWrappersZV(TBaseXiZV* ABase);

// The elements of an array of numbers, in its order.
TCardinalDynArray ElementsTableauZV(const TArrayOfNumero& ANumeros);
inline bool EstVideTableauZV(const TCardinalDynArray& ANumeros) { return ANumeros.empty(); }
bool EstVideTableauZV(const TArrayOfNumero& ANumeros);

// What a wrapper does once its operation answered well.
enum class TypeFinWrapperZV : uint8_t {
  Rien,            // nothing: true
  Cree,            // the created article made current: whether it could be
  CreeSiResultat,  // no result: true without moving; a result that is no error: as Cree
};

// How a wrapper calls its operation: over the proxy list, the number of
// the created article in its last argument.
class TAppelWrapperZV {
 public:
  virtual TRef<IResultat> Appeler(TListeProxiesServicesInvocables& AListe, uint32_t& ANumeroCree) const = 0;

 protected:
  ~TAppelWrapperZV() = default;
};

// A call written as a lambda: AAppel(list, number created) answers the
// operation's result.
template <class F>
class TAppelWrapperLambdaZV final : public TAppelWrapperZV {
 public:
  explicit TAppelWrapperLambdaZV(const F& AAppel) : FAppel(AAppel) {}
  TRef<IResultat> Appeler(TListeProxiesServicesInvocables& AListe, uint32_t& ANumeroCree) const override {
    return FAppel(AListe, ANumeroCree);
  }

 private:
  const F& FAppel;
};

// The six steps of every wrapper, the array test aside: the service called
// through the list of the base (BaseDesWrappersZV), the answer turned into
// a Boolean and, for an end other than Rien, the created article made the
// current one of ATable (the table of the base). Never raises.
bool ExecuterWrapperZV(TBaseXiZV* ABase, const TAppelWrapperZV& AAppel, TypeFinWrapperZV AFin = TypeFinWrapperZV::Rien,
                       TXiCourant* (*ATable)(TBaseXiZV&) = nullptr);

// The service found by an accessor; a list that holds nil under its GUID
// raises, as one that lacks it.
[[noreturn]] void LeverServiceAbsentZV();
template <class I>
I& ServiceTrouveZV(const TRef<I>& AService) {
  if (!AService) LeverServiceAbsentZV();
  return *AService;
}

// What the owner of a base does around the call of a creating wrapper on
// it: the web service, while it holds the changes the data server pushes,
// has them played as soon as the answer arrives (before the created
// number is read, as an ident of the copy), so that the new article is
// there; what its operation read before stays as read. Registered on the
// base with `TBaseXi::RegisterObject<TReceveurReponsesWrappersZV>` for as
// long as it holds them.
class TReceveurReponsesWrappersZV : public TObject {
 public:
  // Before the call, and after it whatever its end.
  virtual void DebutAppelCreation() = 0;
  virtual void FinAppelCreation() = 0;
};
