/*
 * Answers a web service's operations on courses, their types, their weightings and their sessions,
 * on top of the application's tables and course service. Most single-key readers wrap the key in
 * an array, call the array version and take element 0, so the rule for a value sits in one place.
 * The usual change checks its keys, which makes the record current, compares or converts the
 * value, then calls the product base and turns a failure into a raised service error. Courses,
 * weightings and types are read through a table's current record, so the order of access and
 * reading matters throughout. Weightings are stored as a number of 36000ths and types are
 * addressed by name, so both are converted on the way in and out.
 */
#include "webservice/services/SupSvcWCours.h"

#include <cmath>
#include <cstdint>
#include <set>

#include "app/translation/Traduction.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/containers/AssociationCardinalDomaine.h"
#include "foundation/containers/CustomArray.h"
#include "model/SupJour.h"
#include "model/base/BaseXiZV.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "model/services/ServiceZV_Cours.h"
#include "model/tables/TableZV_Cours.h"
#include "model/tables/TableZV_Ponderation.h"
#include "model/tables/TableZV_RelationsCursus.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/tables/TableZV_TypologieCours.h"
#include "platform/text/Format.h"
#include "platform/time/DateTimeText.h"
#include "rules/ClientServicesZV.h"
#include "rules/SupAffPonderation.h"
#include "rules/SupCours.h"
#include "rules/SupExtra.h"
#include "rules/SupOperationUtilisateur.h"
#include "rules/SupTypologieCours.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "rules/requetes/Requetes_Cours.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/TempsSvcW.h"

ZV_PORT_TYPE_SOAP_SERVI(IZvSvcWCours, TSvcWCours, 9, TZvSvcWTypeSeance, TZvSvcWTableauTypesSeances,
                        TZvSvcWClePonderation, TZvSvcWTableauClesPonderations, TZvSvcWPlacementSeances,
                        TZvSvcWTableauPlacementsSeances, TZvSvcWCleCours, TZvSvcWTableauClesCours);

namespace {

using Cours = TSujetSvcWCours;
using Ponderation = TSujetSvcWPonderation;
using Cles = TZvSvcWTableauClesCours;
using ClesPonderations = TZvSvcWTableauClesPonderations;
using Chaines = TZvSvcWTableauChaines;

// The table keeps one current record, shared by whatever code accesses it. A function that reads
// ArticleCourant must therefore do so right after the access that positions it, before another
// call can move the cursor.
TXiCours& TableCours() { return TableSvcW<Cours>(); }
TXiPonderation& TablePonderations() { return TableSvcW<Ponderation>(); }
TXiTypologieCours& TableTypes() { return TableDeLaCopieSvcW<TXiTypologieCours>(); }

// The cast is unchecked: it holds only as long as RequetesCours is the request type registered for
// a TRequetesCours.
const TRequetesCours& RequetesCours() {
  return static_cast<const TRequetesCours&>(RequetesSvcW(TypeRequeteZV::RequetesCours));
}

// Texts joined by CR LF, raised; the server-error text last.
[[noreturn]] void LeverTextesServeur(std::initializer_list<Chaine> ATextes) {
  // For two texts a and b the message is a, CR LF, b, CR LF, then the server-error text, so a
  // caller never adds its own line ends.
  Chaine texte;
  for (const Chaine& t : ATextes) texte += t + u"\r\n";
  throw EErreurSvcW(texte + Traduction(u"SupSvcWImplementationsErreurServeur"));
}

// --- Courses ---

// The valid keys of the array whose course AGarder(record) keeps, in input
// order; the invalid keys raised together.
template <class F>
Cles Restreindre(const Cles& ATableau, F&& AGarder) {
  // The lambda ignores the number it receives and reads the current record, so it relies on the
  // helper having made that course current before asking.
  return RestreindreAuxExtraitsSvcW<Cours>(ATableau,
                                           [&](uint32_t) { return AGarder(TableCours().ArticleCourant); });
}

// VerifierCleCours does two jobs here: it raises on an invalid key, and it leaves the course
// current for the comparison that follows. Without it the answer would be about whichever course
// was accessed last.
bool EstDeParente(TZvSvcWCleCours ACours, TypeParenteCours AParente) {
  VerifierCleCours(ACours);
  return TableCours().ArticleCourant.ParenteCours == AParente;
}

Cles RestreindreAParente(const Cles& ATableau, TypeParenteCours AParente) {
  return Restreindre(ATableau, [&](const ::TypeCours& c) { return c.ParenteCours == AParente; });
}

// The three choices that tell the creation operations apart. Mobile selects the service function
// called; Cumulable is passed on only for a mobile course, and Variable in both cases.
struct TypeCreationSvcW {
  bool Variable;
  bool Mobile;
  bool Cumulable;
};
// The values follow the field order Variable, Mobile, Cumulable, so KFixeMobile{false, true,
// false} is mobile but not variable. Reordering the fields would silently change what these
// constants ask for.
constexpr TypeCreationSvcW KFixe{false, false, false}, KFixeMobile{false, true, false},
    KVariable{true, false, false}, KVariableMobile{true, true, false}, KVariableCumulable{true, true, true};

// Templated because each kind of resource has its own key array type. The keys of the different
// kinds can share one association because they are numbers in the same resource table, where the
// genre is a field of the record.
template <class T>
void AssocierRessources(const T& ACles, const TypeDomaine& ASemaines, TAssociationCardinalDomaine& ARessources) {
  for (const auto cle : ACles) ARessources.AjouterDomaine(cle, ASemaines);
}

// The common creation: the subject checked, at least one resource, each
// resource with the weeks given (a resource given twice sent once), the
// duration in places, then the course service. A mobile course's weeks are
// its potential weeks, its course weeks empty.
TZvSvcWCleCours CreerAvecRessources(TZvSvcWCleMatiere AMatiere, TZvSvcWDuree ADuree,
                                    const TZvSvcWTableauClesEnseignants& AEnseignants,
                                    const TZvSvcWTableauClesRegroupements& AGroupes,
                                    const TZvSvcWTableauClesPromotions& APromotions,
                                    const TZvSvcWTableauClesTDOptions& ATDOptions,
                                    const TZvSvcWTableauClesSalles& ASalles, const TZvSvcWTableauSemaines& ASemaines,
                                    int32_t ANombreSemaines, const TypeCreationSvcW& AGenre) {
  // The subject is checked first, so an invalid key raises its own error rather than the general
  // creation failure.
  VerifierCleMatiere(AMatiere);
  // Built before the tests because two failures use it: the lack of resources and the refusal by
  // the course service.
  const Chaine echec = TexteErreurSvcW(u"SupSvcWCoursCreationImpossible_DS",
                                       {static_cast<uint32_t>(AMatiere), plat::FormatDateTime(u"tt", TDateTime(ADuree))});
  // One resource of any kind is enough: a course with a single room and four empty lists passes
  // this test. It comes before the weeks are converted and before anything is created.
  if (AEnseignants.empty() && AGroupes.empty() && APromotions.empty() && ATDOptions.empty() && ASalles.empty())
    LeverTextesServeur({echec, Traduction(u"SupSvcWCoursAuMoinsUneRessource")});
  const TypeDomaine semaines = TableauSemainesEnDomaine(ASemaines);
  TAssociationCardinalDomaine ressources;
  AssocierRessources(AEnseignants, semaines, ressources);
  AssocierRessources(AGroupes, semaines, ressources);
  AssocierRessources(APromotions, semaines, ressources);
  AssocierRessources(ATDOptions, semaines, ressources);
  AssocierRessources(ASalles, semaines, ressources);
  const uint32_t places = DureeEnPlaces(ADuree);
  // A null base makes cree false through the short circuit, so it ends in the same raised error as
  // a refused creation. For a non-mobile course neither ANombreSemaines nor Cumulable is used.
  TBaseXiZV* base = BaseProduitSvcW();
  const bool cree =
      base && (AGenre.Mobile ? CreerCoursMobile(AMatiere, places, ressources, AGenre.Variable, semaines,
                                                ANombreSemaines, AGenre.Cumulable, base)
                             : CreerCoursSurDomaine(AMatiere, places, ressources, AGenre.Variable, semaines, base));
  if (!cree) LeverTextesServeur({echec});
  // The key is read from the cursor, which relies on the creation leaving the new course current.
  // An access to another course inserted before this line would return the wrong key.
  return TableCours().NumeroArticleCourant();
}

// A change asked of the course service: true on success, an exception or
// an error result being a failure.
template <class F>
bool AppelerCours(F&& AAppel) {
  // The null test must come before the service call, which dereferences the base. With no base the
  // answer is false and the caller raises its usual failure.
  TBaseXiZV* base = BaseProduitSvcW();
  return base && AppelerServiceZV<IServiceCours>(*base, std::forward<F>(AAppel));
}

// The first course of a single-course array operation's answer.
template <class F>
void ModifierCoursTableau(TZvSvcWCleCours ACours, const char16_t* ACleEchec_D, F&& AAppel) {
  // The service requires a list for its answer, but only success or failure matters here, so dest
  // is filled and dropped. AAppel receives the service, a one-element array with the course, and
  // that list.
  TCardinalDynArray dest;
  if (!AppelerCours([&](IServiceCours& s) { return AAppel(s, TCardinalDynArray{ACours}, dest); }))
    LeverErreurServeurSvcW(ACleEchec_D, {static_cast<uint32_t>(ACours)});
}

// The name of a course's type: "Aucun" as its translation, empty for no type.
Chaine NomType(const ::TypeCours& ACours) { return LibelleTypologieCours(ACours.NumeroTypologie, false, BaseProduitSvcW()); }

// --- Course types, by their name ---

constexpr uint32_t KLongueurType = 13;

Chaine Rogne(const Chaine& ATexte) { return Chaine(RognerSvcW(ATexte)); }

// The type of that name (trimmed) made current; an empty or too long name
// raises; a name of no type raises with AExiste, else answers false.
bool AccederTypeParNom(const Chaine& ANom, bool AExiste) {
  // Both tests apply to the trimmed name: a 13-character name surrounded by blanks is accepted,
  // while 14 characters without them raise. A name made only of blanks counts as empty.
  const Chaine nom = Rogne(ANom);
  if (nom.empty()) LeverErreurServeurSvcW(u"SupSvcWModulesCursusEchecTypeVide");
  if (nom.size() > KLongueurType) LeverErreurSvcW(u"SupSvcWModulesCursusTypeTropLong_D", {KLongueurType});
  TXiTypologieCours& t = TableTypes();
  // Number 0 stands for no type of that name, so it is tested before the access. A number that
  // cannot be accessed is treated the same way as a missing name.
  const uint32_t numero = t.NumeroArticleDeNom(nom);
  if (numero && t.AccederParNumero(numero)) return true;
  // The message quotes the name as the caller gave it, untrimmed.
  if (AExiste) LeverErreurServeurSvcW(u"SupSvcWCoursEchecAccesType_S", {ANom});
  return false;
}

// Creation runs only when the lookup answers false; an empty or too long name has already raised
// by then. On both paths the number is read from the cursor, so the creation must leave the new
// type current.
uint32_t AccederOuCreerType(const Chaine& ANom) {
  if (!AccederTypeParNom(ANom, false) &&
      !SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceTypologieCoursCreer(Rogne(ANom), b); }))
    LeverErreurServeurSvcW(u"SupSvcWModulesCursusEchecCreationType_S", {ANom});
  return TableTypes().NumeroArticleCourant();
}

void InitialiserMessageTypesInvalides(TypeChaineComposee& AMessage) {
  InitialiserMessageClesSvcW({u"SupSvcWCoursUnTypeInvalide", u"SupSvcWCoursDeuxTypesInvalides",
                              u"SupSvcWCoursTroisTypesInvalides"},
                             AMessage);
}

// One value per name, ALire(type record); the names of no type raised
// together after the loop.
template <class R, class F>
R ValeursTypes(const Chaines& ANoms, F&& ALire) {
  // Sized in advance so that r[i] answers ANoms[i], duplicates included. An unknown name leaves a
  // default value in its slot, which no caller sees because the function raises before returning.
  R r(ANoms.size());
  TypeChaineComposee message;
  InitialiserMessageTypesInvalides(message);
  for (size_t i = 0; i < ANoms.size(); ++i) {
    // The false argument defers only unknown names to the common message. An empty or too long
    // name still raises at once, even if unknown names were collected before it.
    if (AccederTypeParNom(ANoms[i], false)) r[i] = ALire(TableTypes().ArticleCourant);
    else AjouterFragment(ANoms[i], message);
  }
  LeverSiFragmentsSvcW(message);
  return r;
}

// A type setter: the type found (it must exist), no call for the value it
// has, else the client function on the current type.
template <class V, class L, class A>
void ModifierType(const Chaine& ANom, const V& AValeur, L&& ACourant, A&& AAppeler, const char16_t* ACleEchec_S) {
  // Raises for an unknown name, so what follows can count on a current type. Both ACourant and
  // AAppeler work on that type, and nothing between them may move the cursor.
  AccederTypeParNom(ANom, true);
  // The comparison is made in the stored form, so callers convert first, for example a duration
  // into places.
  if (AValeur == ACourant(TableTypes().ArticleCourant)) return;
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return AAppeler(AValeur, b); }))
    LeverErreurServeurSvcW(ACleEchec_S, {ANom});
}

// The number given to clients: 1 for yes, 0 for no and 2 for anything else.
// ModifierPresenceObligatoireType makes the reverse conversion, so the two must change together.
uint32_t CodePresence(TypeAppelObligTypologieCours AAppel) {
  switch (AAppel) {
    case aotcOui: return 1;
    case aotcNon: return 0;
    default: return 2;
  }
}

// --- Weightings: the fraction Valeur / 36000 ---

constexpr uint64_t KUnitePonderation = 36000;

// The value of a fraction, computed in 64 bits; a denominator 0 or a value
// beyond 32 bits is refused before any call.
uint32_t ValeurPonderation(uint32_t ANumerateur, uint32_t ADenominateur) {
  // The 64-bit constant widens the product before the division. 1/3 gives 36000 / 3 = 12000. The
  // division truncates: 1/7 gives 5142, which reads back as 857/6000. A denominator of 0 takes the
  // largest 64-bit value, so the single test below refuses it too.
  const uint64_t v = ADenominateur ? ANumerateur * KUnitePonderation / ADenominateur : UINT64_MAX;
  // With denominator 1 the largest numerator accepted is 119304, which gives 4294944000; 119305
  // gives 4294980000 and is refused. Without this test the cast below would silently wrap.
  if (v > UINT32_MAX) LeverErreurSvcW(u"SupSvcWCoursPonderationInvalide_DD", {ANumerateur, ADenominateur});
  return static_cast<uint32_t>(v);
}

// The value over 36000 in lowest terms.
void Fraction(uint32_t AValeur, uint32_t& ANumerateur, uint32_t& ADenominateur) {
  ANumerateur = AValeur;
  ADenominateur = static_cast<uint32_t>(KUnitePonderation);
  // Zero is divisible by each prime, so the loop would shrink only the denominator; the answer 0/1
  // is given directly instead.
  if (AValeur == 0) {
    ADenominateur = 1;
    return;
  }
  // These primes suffice because 36000 is 2^5 x 3^2 x 5^3, so a common factor can contain no
  // other. For 12000 the twos lead to 375/1125, the threes to 125/375 and the fives to 1/3.
  for (const uint32_t p : {2u, 3u, 5u})
    while (ANumerateur % p == 0 && ADenominateur % p == 0) {
      ANumerateur /= p;
      ADenominateur /= p;
    }
}

// The search goes by stored value, not by the terms given, so 1/2 and 2/4 find the same weighting:
// both are 18000. ACle is meaningful only when the answer is true.
bool ChercherPonderation(uint32_t AValeur, TZvSvcWClePonderation& ACle) {
  TXiPonderation& t = TablePonderations();
  return ChercherSvcW<Ponderation>(
      t.FIndexParValeur, [&](TypePonderation& p) { p.Valeur = AValeur; }, ACle);
}

// Both terms come from the same reduction, so a numerator and a denominator read by separate calls
// belong together as long as the weighting has not changed in between.
TZvSvcWTableauEntiersNS TermesPonderations(const ClesPonderations& ATableau, bool ANumerateurs) {
  return ValeursSvcW<Ponderation, TZvSvcWTableauEntiersNS>(ATableau, [&](const TypePonderation& p) {
    uint32_t n = 0, d = 0;
    Fraction(p.Valeur, n, d);
    return ANumerateurs ? n : d;
  });
}

// --- Placed sessions ---

bool EstPlaceEtat(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

}  // namespace

// --- Keys ---

bool TSvcWCours::CleCoursEstValide(TZvSvcWCleCours ACours) { return ::CleCoursEstValide(ACours); }

// This operation and the next share one helper: true asks for the valid keys and false for the
// invalid ones. Neither raises on an invalid key by design of the operation, since telling them
// apart is its purpose.
Cles TSvcWCours::ClesCoursValidesTableauDeCours(const Cles& ATableau) {
  return ClesSelonValiditeSvcW<Cours>(ATableau, true);
}

Cles TSvcWCours::ClesCoursInvalidesTableauDeCours(const Cles& ATableau) {
  return ClesSelonValiditeSvcW<Cours>(ATableau, false);
}

bool TSvcWCours::ClePonderationEstValide(TZvSvcWClePonderation APonderation) {
  // The :: reaches the free function of the same name. Without it the method would call itself
  // without end.
  return ::ClePonderationEstValide(APonderation);
}

ClesPonderations TSvcWCours::ClesPonderationsValidesTableauDePonderations(const ClesPonderations& ATableau) {
  return ClesSelonValiditeSvcW<Ponderation>(ATableau, true);
}

ClesPonderations TSvcWCours::ClesPonderationsInvalidesTableauDePonderations(const ClesPonderations& ATableau) {
  return ClesSelonValiditeSvcW<Ponderation>(ATableau, false);
}

// --- Kinds ---

bool TSvcWCours::CoursEstUnCoursPere(TZvSvcWCleCours ACours) { return EstDeParente(ACours, CoursPere); }
bool TSvcWCours::CoursEstUnCoursFils(TZvSvcWCleCours ACours) { return EstDeParente(ACours, CoursFils); }
bool TSvcWCours::CoursEstUnCoursSimple(TZvSvcWCleCours ACours) { return EstDeParente(ACours, CoursSimple); }

Cles TSvcWCours::RestreindreTableauDeCoursAuxCoursPeres(const Cles& ATableau) {
  return RestreindreAParente(ATableau, CoursPere);
}
Cles TSvcWCours::RestreindreTableauDeCoursAuxCoursFils(const Cles& ATableau) {
  return RestreindreAParente(ATableau, CoursFils);
}
Cles TSvcWCours::RestreindreTableauDeCoursAuxCoursSimples(const Cles& ATableau) {
  return RestreindreAParente(ATableau, CoursSimple);
}

// --- Counts and lists ---

uint32_t TSvcWCours::NombreCours() { return NombreSvcW<Cours>(); }

uint32_t TSvcWCours::NombreCoursSaufPere() {
  TableCours();
  TypeNombresCoursSaufPere nombres;
  // The call fills several counts at once; only the overall one is answered.
  CompterCoursSaufPere(nombres, BaseProduitSvcW());
  return nombres.Tous;
}

Cles TSvcWCours::TousLesCours() {
  // The predicate tells which records to leave out, so answering false for each of them keeps them
  // all. CoursMatiere relies on the same sense.
  return TousSvcW<Cours>([](const ::TypeCours&) { return false; });
}

// Dates in either order select the same courses.
Cles TSvcWCours::TousLesCoursEntre2Dates(const TXSDate& ADate1, const TXSDate& ADate2) {
  TableCours();
  return TousLesCoursEntre2DatesSvcW(ADate1, ADate2);
}

// --- Creation ---

TZvSvcWCleCours TSvcWCours::CreerCours(TZvSvcWCleMatiere, TZvSvcWDuree) {
  // This operation creates nothing: it raises a message that directs the client to the other
  // creation operations. No return is needed because LeverTextesServeur is declared noreturn.
  LeverTextesServeur({Traduction(u"SupSvcWFonctionObsolete"), Traduction(u"SupSvcWUtiliserAutresCreerCours")});
}

// The five creations: the weeks given as course weeks (fixed and variable
// courses, one session a week) or as potential weeks (mobile courses, the
// number of sessions given).
#define ZV_PP_RESSOURCES_CREATION_SVCW                                                                         \
  TZvSvcWCleMatiere AMatiere, TZvSvcWDuree ADuree, const TZvSvcWTableauClesEnseignants &ATableauEnseignant,    \
      const TZvSvcWTableauClesRegroupements &ATableauGroupe, const TZvSvcWTableauClesPromotions &ATableauPromotion, \
      const TZvSvcWTableauClesTDOptions &ATableauTDOption, const TZvSvcWTableauClesSalles &ATableauSalle
// Must name the parameters of the macro above in the order CreerAvecRessources expects them. The
// weeks, their number and the genre are left to each operation's macro.
#define ZV_PP_ARGUMENTS_CREATION_SVCW \
  AMatiere, ADuree, ATableauEnseignant, ATableauGroupe, ATableauPromotion, ATableauTDOption, ATableauSalle

// For courses that are not mobile. The 0 fills the parameter for the number of weeks, which
// CreerAvecRessources reads only for a mobile genre.
#define ZV_PP_CREER_SUR_DOMAINE_SVCW(Operation, Genre)                                                   \
  TZvSvcWCleCours TSvcWCours::Operation(ZV_PP_RESSOURCES_CREATION_SVCW,                                  \
                                        const TZvSvcWTableauSemaines& ADomaineCours) {                   \
    return CreerAvecRessources(ZV_PP_ARGUMENTS_CREATION_SVCW, ADomaineCours, 0, Genre);                  \
  }
// For mobile courses. The unsigned number from the client is cast to the signed type the creation
// takes.
#define ZV_PP_CREER_MOBILE_SVCW(Operation, Genre)                                                        \
  TZvSvcWCleCours TSvcWCours::Operation(ZV_PP_RESSOURCES_CREATION_SVCW,                                  \
                                        const TZvSvcWTableauSemaines& ADomainePotentiel,                 \
                                        uint32_t ANombreSemaine) {                                       \
    return CreerAvecRessources(ZV_PP_ARGUMENTS_CREATION_SVCW, ADomainePotentiel,                         \
                               static_cast<int32_t>(ANombreSemaine), Genre);                             \
  }
// The macro must match the genre: a constant with Mobile set goes with the mobile macro, otherwise
// the number of sessions would be sent as 0.
ZV_PP_CREER_SUR_DOMAINE_SVCW(CreerCoursFixe, KFixe)
ZV_PP_CREER_MOBILE_SVCW(CreerCoursFixeMobile, KFixeMobile)
ZV_PP_CREER_SUR_DOMAINE_SVCW(CreerCoursVariable, KVariable)
ZV_PP_CREER_MOBILE_SVCW(CreerCoursVariableMobile, KVariableMobile)
ZV_PP_CREER_MOBILE_SVCW(CreerCoursVariableCumulable, KVariableCumulable)
#undef ZV_PP_CREER_SUR_DOMAINE_SVCW
#undef ZV_PP_CREER_MOBILE_SVCW
#undef ZV_PP_RESSOURCES_CREATION_SVCW
#undef ZV_PP_ARGUMENTS_CREATION_SVCW

// --- Deletion: each course once, ascending, over the weeks the base does
// not lock ---

void TSvcWCours::SupprimerCours(TZvSvcWCleCours ACours) { SupprimerTableauDeCours(CleCoursEnTableauClesCours(ACours)); }

void TSvcWCours::SupprimerTableauDeCours(const Cles& ATableau) {
  // The outer lambda receives the course numbers prepared by the helper and answers for the
  // deletion as a whole.
  SupprimerEnsembleSvcW<Cours>(ATableau, true, [](const TCardinalDynArray& ANumeros, TCardinalDynArray&) {
    uint32_t nonSupprimes = 0;
    // Two conditions are needed because the service can succeed and still report courses it kept.
    // The && guarantees that nonSupprimes is read after the call has filled it. The lock states
    // are requested differently when a single course is deleted.
    return SurLaBaseSvcW([&](TBaseXiZV* b) {
             return SupprimerCoursDuTableau(ANumeros, DomaineComplet - TempsSvcW().DomaineVerrouillage(),
                                            EtatsVerrouillageSvcW(ANumeros.size() == 1), nonSupprimes, b);
           }) &&
           nonSupprimes == 0;
  });
}

// --- Subject ---

TZvSvcWCleMatiere TSvcWCours::MatiereCours(TZvSvcWCleCours ACours) {
  // Element 0 exists because the one-key array gives one value per key. The other single-course
  // readers below rest on the same rule.
  return MatieresTableauDeCours(CleCoursEnTableauClesCours(ACours))[0];
}

void TSvcWCours::ModifierMatiereCours(TZvSvcWCleCours ACours, TZvSvcWCleMatiere AMatiere) {
  // Both keys are checked before the comparison, so an invalid subject raises even if nothing
  // would have changed. The course check also positions the record compared next.
  VerifierCleCours(ACours);
  VerifierCleMatiere(AMatiere);
  if (TableCours().ArticleCourant.NumeroMatiere == static_cast<uint32_t>(AMatiere)) return;
  uint32_t dest = 0;
  // The service answers a course number, 0 meaning failure. Starting dest at 0 makes a call that
  // never took place count as a failure too. The :: is needed because the method of the same name
  // hides the free function.
  SurLaBaseSvcW([&](TBaseXiZV* b) { return (dest = ::ModifierMatiereCours(ACours, AMatiere, DomaineAffichageNonVerrouilleSvcW(), b)) != 0; });
  if (!dest) LeverErreurServeurSvcW(u"SupSvcWCoursEchecModificationMatiere_D", {static_cast<uint32_t>(ACours)});
}

TZvSvcWTableauClesMatieres TSvcWCours::MatieresTableauDeCours(const Cles& ATableau) {
  return ValeursSvcW<Cours, TZvSvcWTableauClesMatieres>(ATableau,
                                                        [](const ::TypeCours& c) { return c.NumeroMatiere; });
}

Cles TSvcWCours::CoursMatiere(TZvSvcWCleMatiere AMatiere) {
  VerifierCleMatiere(AMatiere);
  std::set<uint32_t> numeros;
  // The predicate excludes, hence the != : courses of other subjects are left out. The set then
  // gives the keys in ascending order, each once.
  for (const TZvSvcWCleCours cle : TousSvcW<Cours>([&](const ::TypeCours& c) { return c.NumeroMatiere != static_cast<uint32_t>(AMatiere); }))
    numeros.insert(cle);
  return Cles(numeros.begin(), numeros.end());
}

// --- Duration ---

TZvSvcWDuree TSvcWCours::DureeCours(TZvSvcWCleCours ACours) {
  return DureesTableauDeCours(CleCoursEnTableauClesCours(ACours))[0];
}

void TSvcWCours::ModifierDureeCours(TZvSvcWCleCours ACours, TZvSvcWDuree ADuree) {
  VerifierCleCours(ACours);
  // The comparison is made in places, the unit stored, so a duration that converts to the current
  // number of places causes no call.
  const uint32_t places = DureeEnPlaces(ADuree);
  if (places == TableCours().ArticleCourant.Duree) return;
  // The change is limited to this domain, whereas ModifierTypeCours passes DomaineComplet.
  const TypeDomaine domaine = DomaineAffichageNonVerrouilleSvcW();
  ModifierCoursTableau(ACours, u"SupSvcWCoursEchecModificationDuree_D", [&](IServiceCours& s, const auto& c, auto& d) {
    return s.ModifierDureeTableau(c, places, true, false, domaine, d, OOT_AnnulerSiErreur);
  });
}

TZvSvcWTableauDurees TSvcWCours::DureesTableauDeCours(const Cles& ATableau) {
  return ValeursSvcW<Cours, TZvSvcWTableauDurees>(ATableau,
                                                  [](const ::TypeCours& c) { return PlacesEnDuree(c.Duree); });
}

// --- Type (by name; the type is created when no type has that name) ---

Chaine TSvcWCours::TypeCours(TZvSvcWCleCours ACours) { return TypesTableauDeCours(CleCoursEnTableauClesCours(ACours))[0]; }

void TSvcWCours::ModifierTypeCours(TZvSvcWCleCours ACours, const Chaine& AType) {
  VerifierCleCours(ACours);
  // The name is resolved, and the type created if needed, before the course service is called,
  // because that service takes a type number.
  const uint32_t type = AccederOuCreerType(AType);
  TCardinalDynArray dest;
  if (!AppelerCours([&](IServiceCours& s) {
        return s.ModifierTypologieTableau(TCardinalDynArray{ACours}, type, DomaineComplet, dest, OOT_AnnulerSiErreur);
      }))
    LeverErreurServeurSvcW(u"SupSvcWCoursEchecAModifTypeCours_DS", {static_cast<uint32_t>(ACours), AType});
}

Chaines TSvcWCours::TypesTableauDeCours(const Cles& ATableau) {
  return ValeursSvcW<Cours, Chaines>(ATableau, [](const ::TypeCours& c) { return NomType(c); });
}

// --- Course types ---

TZvSvcWCouleur TSvcWCours::CouleurType(const Chaine& AType) { return CouleursTableauDeTypes({AType})[0]; }

void TSvcWCours::ModifierCouleurType(const Chaine& AType, TZvSvcWCouleur ACouleur) {
  // Checked before the name, so a negative colour raises this error even for an unknown type.
  if (ACouleur < 0) LeverErreurSvcW(u"SupSvcWMatieresCouleurInvalide");
  ModifierType(
      AType, static_cast<TColor>(static_cast<int32_t>(ACouleur)),
      [](const TypeTypologieCours& t) { return t.Couleur; },
      [](TColor c, TBaseXiZV* b) { return ModifierCouleurTypologieCourante(c, b); },
      u"SupSvcWCoursEchecAModifCouleurType_S");
}

TZvSvcWTableauCouleurs TSvcWCours::CouleursTableauDeTypes(const Chaines& ATableau) {
  return ValeursTypes<TZvSvcWTableauCouleurs>(
      ATableau, [](const TypeTypologieCours& t) { return TZvSvcWCouleur(static_cast<int32_t>(t.Couleur)); });
}

TZvSvcWDuree TSvcWCours::DureeType(const Chaine& AType) { return DureesTableauDeTypes({AType})[0]; }

void TSvcWCours::ModifierDureeType(const Chaine& AType, TZvSvcWDuree ADuree) {
  // Signed because the type's stored duration is signed; the comparison in ModifierType is then
  // made between values of one type.
  const int32_t places = static_cast<int32_t>(DureeEnPlaces(ADuree));
  ModifierType(
      AType, places, [](const TypeTypologieCours& t) { return t.Duree; },
      [](int32_t d, TBaseXiZV* b) { return ServiceTypologieCoursModifierDuree(TableTypes().NumeroArticleCourant(), d, b); },
      u"SupSvcWCoursEchecAModifDureeType_S");
}

TZvSvcWTableauDurees TSvcWCours::DureesTableauDeTypes(const Chaines& ATableau) {
  return ValeursTypes<TZvSvcWTableauDurees>(ATableau, [](const TypeTypologieCours& t) {
    // A zero or negative stored duration is given as 0 places. Without the test, a negative value
    // cast to unsigned would become a huge number of places.
    return PlacesEnDuree(t.Duree > 0 ? static_cast<uint32_t>(t.Duree) : 0);
  });
}

uint32_t TSvcWCours::PresenceObligatoireType(const Chaine& AType) { return PresencesObligatoiresTableauDeTypes({AType})[0]; }

void TSvcWCours::ModifierPresenceObligatoireType(const Chaine& AType, uint32_t APresenceObligatoire) {
  // Any number other than 0 and 1 means not filled in: a client that sends 7 reads back 2.
  const TypeAppelObligTypologieCours appel =
      APresenceObligatoire == 1 ? aotcOui : APresenceObligatoire == 0 ? aotcNon : aotcNonRenseignee;
  ModifierType(
      AType, appel, [](const TypeTypologieCours& t) { return t.AppelObligatoire; },
      [](TypeAppelObligTypologieCours a, TBaseXiZV* b) { return ModifierAppelObligatoireTypologieCourante(a, b); },
      u"SupSvcWCoursEchecAModifPresenceObligatoireType_S");
}

TZvSvcWTableauEntiersNS TSvcWCours::PresencesObligatoiresTableauDeTypes(const Chaines& ATableau) {
  return ValeursTypes<TZvSvcWTableauEntiersNS>(
      ATableau, [](const TypeTypologieCours& t) { return CodePresence(t.AppelObligatoire); });
}

void TSvcWCours::SupprimerType(const Chaine& AType) { SupprimerTableauDeTypes({AType}); }

void TSvcWCours::SupprimerTableauDeTypes(const Chaines& ATableau) {
  TypeChaineComposee message;
  InitialiserMessageTypesInvalides(message);
  // Names are first turned into numbers, and the deletion is a single call afterwards, so the
  // cursor moves made by the lookups do not matter to it.
  TPossede<TArrayOfNumero> numeros(CreerPossede<TArrayOfNumero>(true, false));
  for (const Chaine& nom : ATableau) {
    if (AccederTypeParNom(nom, false)) numeros->AjouterElement(TableTypes().NumeroArticleCourant());
    else AjouterFragment(nom, message);
  }
  // Raised before the service is called: one unknown name in the list prevents the deletion of the
  // others.
  LeverSiFragmentsSvcW(message);
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceTypologieCoursSupprimerTableau(*numeros, b); }))
    LeverErreurServeurSvcW(u"SupSvcWCoursEchecSuppressionType");
}

// --- Memo (the text as given, on the weeks given) ---

Chaine TSvcWCours::MemoCours(TZvSvcWCleCours ACours) { return MemosTableauDeCours(CleCoursEnTableauClesCours(ACours))[0]; }

void TSvcWCours::ModifierMemoCours(TZvSvcWCleCours ACours, const Chaine& AMemo, const TZvSvcWTableauSemaines& ADomaine) {
  VerifierCleCours(ACours);
  // The memo is neither trimmed nor compared with the current one, so the service is called even
  // for an identical text.
  const TypeDomaine domaine = TableauSemainesEnDomaine(ADomaine);
  ModifierCoursTableau(ACours, u"SupSvcWCoursEchecModificationMemo_D", [&](IServiceCours& s, const auto& c, auto& d) {
    return s.ModifierMemoTableau(c, AMemo, domaine, d, OOT_AnnulerSiErreur);
  });
}

Chaines TSvcWCours::MemosTableauDeCours(const Cles& ATableau) {
  return ValeursSvcW<Cours, Chaines>(ATableau, [](const ::TypeCours&) {
    Chaine memo;
    // Reads the memo of the current course, so the lambda ignores its record argument and depends
    // on ValeursSvcW having positioned the cursor.
    MemoCoursCourant(0, memo, BaseProduitSvcW());
    return memo;
  });
}

// --- Weightings ---

TZvSvcWClePonderation TSvcWCours::CreerPonderation(uint32_t ANumerateur, uint32_t ADenominateur) {
  // An invalid fraction raises here, before the base is touched. A numerator of 0 is accepted and
  // gives the value 0.
  const uint32_t valeur = ValeurPonderation(ANumerateur, ADenominateur);
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ::CreerPonderation(valeur, b); }))
    LeverErreurServeurSvcW(u"SupSvcWCoursCreationPonderationImpossible_dd", {ANumerateur, ADenominateur});
  // The new weighting's key is taken from the cursor, so it must be read directly after the
  // creation.
  return TablePonderations().NumeroArticleCourant();
}

void TSvcWCours::SupprimerPonderation(TZvSvcWClePonderation APonderation) {
  SupprimerTableauDePonderations(ClePonderationEnTableauClesPonderations(APonderation));
}

// The weightings the service keeps (the default one, those courses use) are
// reported, so that a refusal never passes for a success.
void TSvcWCours::SupprimerTableauDePonderations(const ClesPonderations& ATableau) {
  SupprimerEnsembleSvcW<Ponderation>(ATableau, true, [](const TCardinalDynArray& ANumeros, TCardinalDynArray&) {
    TPossede<TArrayOfNumero> numeros(CreerPossede<TArrayOfNumero>(true, false));
    for (const uint32_t n : ANumeros) numeros->AjouterElement(n);
    // The result is left aside on purpose of the check below: what counts is whether each
    // weighting can still be accessed. One that remains makes the whole operation a failure, even
    // though others may already be gone.
    SurLaBaseSvcW([&](TBaseXiZV* b) { return SupprimerPonderations(*numeros, b); });
    for (const uint32_t n : ANumeros)
      if (AccederPonderationParNumero(n)) return false;
    return true;
  });
}

TZvSvcWClePonderation TSvcWCours::AccederPonderation(uint32_t ANumerateur, uint32_t ADenominateur) {
  TZvSvcWClePonderation cle;
  if (!ChercherPonderation(ValeurPonderation(ANumerateur, ADenominateur), cle))
    LeverErreurServeurSvcW(u"SupSvcWCoursEchecAccesPonderation_DD", {ANumerateur, ADenominateur});
  return cle;
}

TZvSvcWClePonderation TSvcWCours::AccederOuCreerPonderation(uint32_t ANumerateur, uint32_t ADenominateur,
                                                            bool& APonderationCreee) {
  TZvSvcWClePonderation cle;
  // The search decides the flag, and CreerPonderation raises if the creation fails, so a key
  // returned with true belongs to a new weighting. Equivalent fractions such as 2/4 after 1/2
  // create nothing.
  APonderationCreee = !ChercherPonderation(ValeurPonderation(ANumerateur, ADenominateur), cle);
  return APonderationCreee ? CreerPonderation(ANumerateur, ADenominateur) : cle;
}

uint32_t TSvcWCours::NumerateurPonderation(TZvSvcWClePonderation APonderation) {
  return NumerateursTableauDePonderations(ClePonderationEnTableauClesPonderations(APonderation))[0];
}

uint32_t TSvcWCours::DenominateurPonderation(TZvSvcWClePonderation APonderation) {
  return DenominateursTableauDePonderations(ClePonderationEnTableauClesPonderations(APonderation))[0];
}

void TSvcWCours::ModifierPonderation(TZvSvcWClePonderation APonderation, uint32_t ANumerateur, uint32_t ADenominateur) {
  ModifierSvcW<Ponderation>(
      APonderation, [&] { return ValeurPonderation(ANumerateur, ADenominateur); },
      [](const TypePonderation& p) { return p.Valeur; },
      [](uint32_t v) { return SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierValeurPonderationCourante(v, b); }); },
      u"SupSvcWCoursEchecModificationPonderation_D");
}

TZvSvcWTableauEntiersNS TSvcWCours::NumerateursTableauDePonderations(const ClesPonderations& ATableau) {
  return TermesPonderations(ATableau, true);
}

TZvSvcWTableauEntiersNS TSvcWCours::DenominateursTableauDePonderations(const ClesPonderations& ATableau) {
  return TermesPonderations(ATableau, false);
}

// --- Weighting of a course (on the weeks given; the service refuses a
// weighting that does not exist) ---

TZvSvcWClePonderation TSvcWCours::PonderationCours(TZvSvcWCleCours ACours) {
  return PonderationsTableauDeCours(CleCoursEnTableauClesCours(ACours))[0];
}

void TSvcWCours::ModifierPonderationCours(TZvSvcWCleCours ACours, TZvSvcWClePonderation APonderation,
                                          const TZvSvcWTableauSemaines& ADomaine) {
  VerifierCleCours(ACours);
  const TypeDomaine domaine = TableauSemainesEnDomaine(ADomaine);
  ModifierCoursTableau(ACours, u"SupSvcWCoursEchecModificationPonderationCours_D",
                       [&](IServiceCours& s, const auto& c, auto& d) {
                         // Unlike the other course changes, this one asks the service to continue
                         // on error. The weighting key is not checked here; a refusal comes back
                         // as a failed call and raises.
                         return s.ModifierPonderationTableau(c, APonderation, domaine, d, OOT_ContinuerSiErreur);
                       });
}

ClesPonderations TSvcWCours::PonderationsTableauDeCours(const Cles& ATableau) {
  return ValeursSvcW<Cours, ClesPonderations>(ATableau, [](const ::TypeCours& c) { return c.NumeroPonderation; });
}

// --- Associated curricula (a parent course has none of its own) ---

TZvSvcWTableauClesCursus TSvcWCours::CursusAssociesCours(TZvSvcWCleCours ACours) {
  VerifierCleCours(ACours);
  auto* relations = CopieChargeeSvcW().Table<TXiRelationCoursCursus>();
  // If the relation table is not available the answer is an empty list, the same as for a course
  // without curricula.
  return relations ? NumerosEnTableauClesCursus(relations->NumerosCursusDuCours(ACours)) : TZvSvcWTableauClesCursus{};
}

namespace {

void ModifierCursusDuCours(TZvSvcWCleCours ACours, TZvSvcWCleCursus ACursus, bool AAjouter) {
  VerifierCleCours(ACours);
  // Tested after the course check, which makes the record current, and before the curriculum
  // check, so a parent course raises this error whatever the curriculum key.
  if (TableCours().ArticleCourant.ParenteCours == CoursPere) LeverErreurServeurSvcW(u"SupSvcWCoursEchecModificationCursus");
  VerifierCleCursus(ACursus);
  // The service takes a list to add, then a list to remove. Adding sends (un, aucun) and removing
  // sends (aucun, un), so one call serves both operations.
  const TCardinalDynArray un{ACursus}, aucun;
  if (!AppelerCours([&](IServiceCours& s) { return s.ModifierCursus(ACours, AAjouter ? un : aucun, AAjouter ? aucun : un); }))
    LeverErreurServeurSvcW(AAjouter ? u"SupSvcWCoursEchecAjoutCursus_DD" : u"SupSvcWCoursEchecSuppressionCursus_DD",
                           {static_cast<uint32_t>(ACours), static_cast<uint32_t>(ACursus)});
}

}  // namespace

void TSvcWCours::AjouterCursusAssocieCours(TZvSvcWCleCours ACours, TZvSvcWCleCursus ACursus) {
  ModifierCursusDuCours(ACours, ACursus, true);
}

void TSvcWCours::EnleverCursusAssocieCours(TZvSvcWCleCours ACours, TZvSvcWCleCursus ACursus) {
  ModifierCursusDuCours(ACours, ACursus, false);
}

// --- Sessions ---

uint32_t TSvcWCours::NombreSeancesCours(TZvSvcWCleCours ACours) {
  return NombreSeancesTableauDeCours(CleCoursEnTableauClesCours(ACours))[0];
}

TZvSvcWTableauEntiersNS TSvcWCours::NombreSeancesTableauDeCours(const Cles& ATableau) {
  return ValeursSvcW<Cours, TZvSvcWTableauEntiersNS>(ATableau, [](const ::TypeCours& c) { return c.NombreSemaines; });
}

// One record per placed course and week of its course weeks, with the
// resources of that week by genre; the session starts at the week's Monday
// plus the place's time from Monday 0h00. A parent course gives its placed
// children. The course cursor is restored on every way out.
TZvSvcWTableauTypesSeances TSvcWCours::DetailDesSeancesPlaceesDuCours(TZvSvcWCleCours ACours) {
  TZvSvcWTableauTypesSeances r;
  TXiCours& t = TableCours();
  // Saved before the guard is declared, so that each restore has its matching save. The destructor
  // then covers the early return, the normal end and the exception raised for a course that is not
  // placed.
  t.SauverCourant();
  struct TRestaurer {
    TXiCours& Table;
    ~TRestaurer() { Table.RestaurerCourant(); }
  } restaurer{t};
  // An unknown key gives an empty array here, where most operations on a course raise.
  if (!AccederCoursParNumero(ACours)) return r;
  const TRequetesCours& requetes = RequetesCours();
  TCardinalDynArray decrits;
  // Children that are not placed are skipped, so a parent without placed children gives an empty
  // answer. A course that is not a parent raises when it is not placed.
  if (t.EstPere(ACours)) {
    for (const uint32_t fils : requetes.ListeFils(ACours))
      if (t.AccederParNumero(fils) && EstPlaceEtat(t.ArticleCourant.Etat)) decrits.push_back(fils);
  } else if (EstPlaceEtat(t.ArticleCourant.Etat)) {
    decrits.push_back(ACours);
  } else {
    LeverErreurServeurSvcW(u"SupSvcWCoursEchecDetailsCours_D", {static_cast<uint32_t>(ACours)});
  }
  TXiRessource& ressources = TableDeLaCopieSvcW<TXiRessource>();
  for (const uint32_t numero : decrits) {
    // The loop above leaves the cursor on the last child visited, so each course has to be
    // accessed again.
    if (!t.AccederParNumero(numero)) continue;
    // A copy, so that the requests and lookups made for each week cannot change the values by
    // moving the cursor.
    const ::TypeCours cours = t.ArticleCourant;
    for (uint32_t semaine = 1; semaine <= 52; ++semaine) {
      // A course on weeks 3 and 5 gives two records, in that order; the courses themselves follow
      // the order of decrits.
      if (!cours.DomaineCours.Contient(semaine)) continue;
      // Added before its resources are read, so a week without resources still has its record. The
      // reference is valid only until the next emplace_back, hence its use within a single turn of
      // the loop.
      TZvSvcWTypeSeance& seance = r.emplace_back();
      // Asked for one week at a time because the resources of a course may differ from week to
      // week.
      for (const uint32_t ressource :
           requetes.ListeRessourcesDeCoursNumero(numero, TypeDomaine{semaine}, KTousGenresRessources)) {
        const auto* article = ressources.GetArticle(ressource);
        // A number without a record is skipped and the session is still returned. A genre not
        // listed in the switch is ignored in the same way.
        if (!article) continue;
        switch (article->FContenu.Genre) {
          case TypeGenreRessource::Professeur: seance.TableauEnseignant.push_back(ressource); break;
          case TypeGenreRessource::Groupe: seance.TableauRegroupement.push_back(ressource); break;
          case TypeGenreRessource::Classe: seance.TableauPromotion.push_back(ressource); break;
          case TypeGenreRessource::TD:
          case TypeGenreRessource::Option: seance.TableauTDOption.push_back(ressource); break;
          case TypeGenreRessource::Salle: seance.TableauSalle.push_back(ressource); break;
        }
      }
      seance.Matiere = cours.NumeroMatiere;
      seance.Duree = PlacesEnDuree(cours.Duree);
      seance.Ponderation = cours.NumeroPonderation;
      seance.TypeCours = NomType(cours);
      seance.JourEtHeureDebut = TXSDateTime{DebutSeanceSvcW(semaine, cours.Place), false};
    }
  }
  return r;
}

// --- Last modification ---

Chaine TSvcWCours::DerniereModificationCours(TZvSvcWCleCours ACours) {
  return DernieresModificationsTableauDeCours(CleCoursEnTableauClesCours(ACours))[0];
}

Chaines TSvcWCours::DernieresModificationsTableauDeCours(const Cles& ATableau) {
  return ValeursSvcW<Cours, Chaines>(ATableau, [](const ::TypeCours& c) {
    // The record holds the last operation as a plain number, which is cast back to its enumeration
    // to obtain the title.
    return TOperationUtilisateur::IntituleOperation(static_cast<TypeOperationUtilisateur>(c.DerniereModif));
  });
}

TXSDateTime TSvcWCours::DateDerniereModificationCours(TZvSvcWCleCours ACours) {
  return DatesDernieresModificationsTableauDeCours(CleCoursEnTableauClesCours(ACours))[0];
}

TZvSvcWTableauDatesHeures TSvcWCours::DatesDernieresModificationsTableauDeCours(const Cles& ATableau) {
  return ValeursSvcW<Cours, TZvSvcWTableauDatesHeures>(ATableau,
                                                       [](const ::TypeCours& c) { return TXSDateTime{c.DateModif, false}; });
}

// --- Extraction ---

bool TSvcWCours::CoursEstExtrait(TZvSvcWCleCours ACours) {
  // The number is ignored and the mark read from the current record, so the helper must have
  // positioned the course first.
  return EstExtraitSvcW<Cours>(ACours, [](uint32_t) { return TableCours().ArticleCourant.EstExtrait; });
}

Cles TSvcWCours::RestreindreTableauDeCoursAuxCoursExtraits(const Cles& ATableau) {
  return Restreindre(ATableau, [](const ::TypeCours& c) { return c.EstExtrait; });
}

void TSvcWCours::ExtraireCours(TZvSvcWCleCours ACours, bool AEstExtrait) {
  ExtraireTableauDeCours(CleCoursEnTableauClesCours(ACours), AEstExtrait);
}

// A child's mark passes to its parent and the parent's children.
void TSvcWCours::ExtraireTableauDeCours(const Cles& ATableau, bool ASontExtraits) {
  // The lambda acts on the current course, not on the number it receives, so it too depends on the
  // helper's access.
  ExtraireSvcW<Cours>(ATableau, ASontExtraits,
                      [](uint32_t, bool AExtrait) { ModifierExtractionCoursCourant(AExtrait, false, BaseProduitSvcW()); });
}

// --- Sort ---

Cles TSvcWCours::TrierTableauDeCoursParCle(const Cles& ATableau) {
  // The order is that of the FIndexCreation index, not a comparison made here, so a change to that
  // index changes the answer.
  return TrierSvcW<Cours>(ATableau, TableCours().FIndexCreation);
}
