/*
 * Answers the SOAP operations on promotions by handing each request to shared service templates,
 * with the descriptors in the unnamed namespace supplying the field, the client function and the
 * message keys. A promotion is a resource, and its key is the record number, so keys go straight
 * to the resource functions. Single-promotion calls mostly wrap their key in an array of one and
 * delegate to the array version. The resource table and its current record are shared state:
 * methods that read the current resource must first place the table with a key check. Creation
 * checks its texts before it calls the server.
 */
#include "webservice/services/SupSvcWPromotions.h"

#include <set>

#include "foundation/calendar/Domaine.h"
#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_RelationRessources.h"
#include "model/tables/TableZV_RessourceCursus.h"
#include "model/services/ServiceZV_RessourceCursus.h"
#include "rules/ClientServicesZV.h"
#include "rules/SupExtra.h"
#include "rules/SupMatiere.h"
#include "rules/SupParcours.h"
#include "rules/SupRelationRessourceMatiere.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupRessource.h"
#include "rules/SupTauxOccupation.h"
#include "rules/parametres/LibellesAffichage.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "webservice/services/RessourcesCoursSvcW.h"
#include "webservice/services/SujetsRessourcesSvcW.h"
#include "webservice/services/SujetsSvcW.h"

// Ties the interface to the class that serves it. The rank is given here while the port and
// service names are in the header, so moving the port within the service touches this line and not
// the operation list.
ZV_PORT_TYPE_SOAP_SERVI(IZvSvcWPromotions, TSvcWPromotions, 4, TZvSvcWClePromotion, TZvSvcWTableauClesPromotions);

namespace {

using Sujet = TSujetSvcWPromotion;
using Cles = TZvSvcWTableauClesPromotions;
// The one genre this service handles. The count, the lookups, the linked parts, the groupings and
// the courses all take it from here, so they cannot drift apart.
constexpr TypeGenreRessource KGenre = TypeGenreRessource::Classe;

// Gives the resource table as a modifiable reference, because callers use its current record and
// its indexes. It is asked for again at each use and not kept between calls.
TXiRessource& Ressources() { return TableSvcW<Sujet>(); }

// The text attributes: field, value check, client function on the current
// resource, failure key.
const TypeAttributTexteSvcW<TypeRessource> KNom{
    &TypeRessource::Nom,
    {u"SupSvcWDiplomesNomVide", u"SupSvcWDiplomesNomAvecEspaces", u"SupSvcWDiplomesNomTropLong_D", 30},
    &ModifierNomRessourceCourante, u"SupSvcWDiplomesEchecModificationNom_D"};
// The first key is null where KNom has its empty-name key: there is no message for an empty code.
// The length bound is 16, against 30 for the name. Creation, lookup and the code operations share
// this descriptor, so a change of bound reaches them together.
const TypeAttributTexteSvcW<TypeRessource> KCode{
    &TypeRessource::Code, {nullptr, u"SupSvcWDiplomesCodeAvecEspaces", u"SupSvcWDiplomesACodeTropLong_D", 16},
    &ModifierCodeRessourceCourante, u"SupSvcWDiplomesEchecModificationCode_D"};
// Same shape as KCode, with no message for an empty identifier and a bound of 80.
// CreerPromotionAvecIdentifiant uses the same check before it creates anything.
const TypeAttributTexteSvcW<TypeRessource> KIdentifiant{
    &TypeRessource::Identifiant,
    {nullptr, u"SupSvcWDiplomesIdentifiantAvecEspaces", u"SupSvcWDiplomesAIdentifiantTropLong_D", 80},
    &ModifierIdentifiantRessourceCourante, u"SupSvcWDiplomesEchecModificationIdentifiant_D"};

// The hour maxima; the failure keys are the product's own as they stand.
const TypeAttributHeuresSvcW<TypeRessource> KMHJ{&TypeRessource::MaxHeuresJour, &PlacesParJourSvcW,
                                                 &ModifierMaxHeuresJourRessourceCourante,
                                                 u"SupSvcDiplomesEchecModificationMHJ_D"};
// The weekly twin of KMHJ. The places-per-week function must stay paired with the weekly field:
// with the per-day one, the same stored value would be converted on the wrong scale.
const TypeAttributHeuresSvcW<TypeRessource> KMHH{&TypeRessource::MaxHeuresHebdo, &PlacesParSemaineSvcW,
                                                 &ModifierMaxHeuresHebdoRessourceCourante,
                                                 u"SupSvcDiplomesEchecModificationMHH_D"};

// Carries three keys where a text attribute has one failure key beside its checks: one for a user
// who is not an administrator, one for an owner that is not found, and one for a change that
// fails.
const TypeAttributProprietaireSvcW<TypeRessource> KProprietaire{
    &TypeRessource::Proprietaire, &ModifierProprioRessourceCourante,
    u"SupSvcWDiplomesEchecModificationProprietaireNonAdmin", u"SupSvcWMatieresProprietaireNonTrouve_S",
    u"SupSvcWDiplomesEchecModificationProprietaire_D"};

// The long label is the class label of the promotion, blanks allowed.
constexpr uint32_t KLibelleLongMaximum = 73;
// The entered head count's bound.
constexpr uint32_t KEffectifMaximum = 999;

// Compares the stored flag with the asked mode, so one function serves both questions. For a
// promotion whose LiensSelonEleves is false, AAutomatique true gives false and AAutomatique false
// gives true; the two answers are therefore opposite for a given promotion.
TZvSvcWTableauBooleens LiensSelonEleves(const Cles& ATableau, bool AAutomatique) {
  return ValeursSvcW<Sujet, TZvSvcWTableauBooleens>(
      ATableau, [&](const TypeRessource& r) { return r.LiensSelonEleves == AAutomatique; });
}

// The curricula's failure key; its argument is the first promotion.
constexpr const char16_t* KEchecCursus = u"SupSvcWDiplomesEchecModificationCursus_D";

}  // namespace

// --- Keys, count and lists ---

bool TSvcWPromotions::ClePromotionEstValide(TZvSvcWClePromotion APromotion) {
  // The leading :: is needed: without it the name would resolve to this very method, which would
  // call itself without end.
  return ::ClePromotionEstValide(APromotion);
}

Cles TSvcWPromotions::ClesPromotionsValidesTableauDePromotions(const Cles& ATableau) {
  // The flag picks which side of the validity test is kept.
  // ClesPromotionsInvalidesTableauDePromotions makes the same call with false, so both lists rest
  // on one rule.
  return ClesSelonValiditeSvcW<Sujet>(ATableau, true);
}

Cles TSvcWPromotions::ClesPromotionsInvalidesTableauDePromotions(const Cles& ATableau) {
  return ClesSelonValiditeSvcW<Sujet>(ATableau, false);
}

// The figure comes from the rule that counts resources of a genre, not from the length of
// ToutesLesPromotions. A change to what one of them takes in is not carried over to the other.
uint32_t TSvcWPromotions::NombrePromotions() {
  // The returned table is dropped: the call is made only for its effect, and it comes before the
  // base is read for the count.
  TableSvcW<Sujet>();
  return NombreRessourcesDuGenre(KGenre, 0, BaseProduitSvcW());
}

// The creation index holds the articles in ascending numbers; the key rule
// leaves out every resource that is not a promotion and the reserved one.
Cles TSvcWPromotions::ToutesLesPromotions() {
  // The predicate gives the same answer for each resource, so it makes no distinction among
  // promotions; the selection rests on the key rule alone.
  return TousSvcW<Sujet>([](const TypeRessource&) { return false; });
}

// The code as given, neither checked nor trimmed.
Cles TSvcWPromotions::ToutesLesPromotionsDeCode(const Chaine& ACode) {
  // Held by reference because the callback below reads the record on which the walk has placed
  // this same table.
  TXiRessource& t = Ressources();
  // A set drops duplicates and keeps the numbers ascending, whatever order the walk follows.
  std::set<uint32_t> numeros;
  ParcourirRessourcesDuGenreDeCode(
      KGenre, ACode,
      [&] {
        // The walk selects by genre and code only, so each record must also be reachable as a
        // promotion before its number is kept. The number is read again after that access, which
        // relies on the table still being on the visited record.
        if (AccederPromotionParNumero(t.NumeroArticleCourant())) numeros.insert(t.NumeroArticleCourant());
        return false;
      },
      BaseProduitSvcW());
  // Records met in the order 12, 7, 12 come out as 7, 12. When no promotion has the code the
  // result is an empty array, not an error.
  return Cles(numeros.begin(), numeros.end());
}

// --- Creation and deletion ---

TZvSvcWClePromotion TSvcWPromotions::CreerPromotion(const Chaine& ANom, const Chaine& ACode) {
  // The result of the check is not used, so a refused text can stop the creation only by an
  // exception. The name is checked before the code: when both are bad, the name's message is the
  // one reported.
  ValiderTexteSvcW(KNom.Validateur, ANom);
  ValiderTexteSvcW(KCode.Validateur, ACode);
  const TParametresUtilisateur* parametres = ParametresUtilisateur();
  // The user parameters may be absent. The new promotion then starts with an entered head count of
  // 0 instead of the default for classes.
  const uint32_t effectif = parametres ? parametres->EffectifClasseParDefaut() : 0;
  // Zero means that nothing was created. Starting from it keeps the test below correct even if the
  // creation call is never reached.
  uint32_t numero = 0;
  // The assignment inside the comparison is intended: it brings the new number out of the callback
  // and turns it into a success flag. If CreerClasse returns 57, numero is 57 and the callback
  // gives true; if it returns 0, the callback gives false.
  SurLaBaseSvcW([&](TBaseXiZV* b) { return (numero = CreerClasse(ACode, ANom, effectif, b)) != 0; });
  // The test is on the number, not on the result of the call above. The name and the code fill the
  // two arguments of the message, in that order.
  if (!numero) LeverErreurServeurSvcW(u"SupSvcWDiplomesCreationImpossible_SS", {ANom, ACode});
  return numero;
}

// The promotion created stays when its identifier is refused.
TZvSvcWClePromotion TSvcWPromotions::CreerPromotionAvecIdentifiant(const Chaine& ANom, const Chaine& ACode,
                                                                   const Chaine& AIdentifiant) {
  // Checked before the creation, so a malformed identifier leaves no promotion behind. It also
  // means that the identifier's message comes first when the name or the code is bad too.
  ValiderTexteSvcW(KIdentifiant.Validateur, AIdentifiant);
  const TZvSvcWClePromotion cle = CreerPromotion(ANom, ACode);
  // Setting the identifier is a second step because it needs the key of a promotion that already
  // exists. The three texts are passed for the failure message.
  DonnerIdentifiantALaCreationSvcW(cle, AIdentifiant, ANom, ACode, u"SupSvcWDiplomeCreationIdentifiantImpossible_SSS");
  return cle;
}

void TSvcWPromotions::SupprimerPromotion(TZvSvcWClePromotion APromotion) {
  // Goes through the array version so that one promotion and several are deleted by the same path.
  SupprimerTableauDePromotions(ClePromotionEnTableauClesPromotions(APromotion));
}

void TSvcWPromotions::SupprimerTableauDePromotions(const Cles& ATableau) {
  SupprimerTableauRessourcesSvcW<Sujet>(ATableau);
}

// --- Lookups (their not-found messages carry no server-error line) ---

TZvSvcWClePromotion TSvcWPromotions::AccederPromotionParNomEtCode(const Chaine& ANom, const Chaine& ACode) {
  // Passing the attribute descriptors, and not bare field pointers, gives the lookup the same name
  // and code rules as the creation.
  return AccederRessourceParNomEtCodeSvcW<Sujet>(KGenre, ANom, ACode, KNom, KCode, u"SupSvcWDiplomesIntrouvable_SS");
}

TZvSvcWClePromotion TSvcWPromotions::AccederPromotionParIdentifiant(const Chaine& AIdentifiant) {
  return AccederRessourceParIdentifiantSvcW<Sujet>(KGenre, AIdentifiant, KIdentifiant,
                                                   u"SupSvcWDiplomesIdentifiantIntrouvable_S");
}

// --- Attributes ---

ZV_ATTRIBUT_TEXTE_SVCW(TSvcWPromotions, Promotion, Promotions, Nom, Noms, KNom)

ZV_ATTRIBUT_TEXTE_SVCW(TSvcWPromotions, Promotion, Promotions, Code, Codes, KCode)

ZV_ATTRIBUT_TEXTE_SVCW(TSvcWPromotions, Promotion, Promotions, Identifiant, Identifiants, KIdentifiant)

Chaine TSvcWPromotions::LibelleLongPromotion(TZvSvcWClePromotion APromotion) {
  // Taking element 0 without a test relies on the array version returning one value for each key:
  // one key in, one label out. The other single-value readers written this way depend on the same
  // rule.
  return LibellesLongsTableauDePromotions(ClePromotionEnTableauClesPromotions(APromotion))[0];
}
void TSvcWPromotions::ModifierLibelleLongPromotion(TZvSvcWClePromotion APromotion, const Chaine& ALibelleLong) {
  // The long label has no descriptor like KNom: its bound and its two keys, too long and change
  // failed, are passed directly. A change of the bound is made in KLibelleLongMaximum.
  ModifierLibelleLongSvcW<Sujet>(APromotion, ALibelleLong, KLibelleLongMaximum, u"SupSvcWDiplomesLibelleLongTropLong_D",
                                 u"SupSvcWDiplomesEchecModificationLibelleLong_D");
}
TZvSvcWTableauChaines TSvcWPromotions::LibellesLongsTableauDePromotions(const Cles& ATableau) {
  return LibellesLongsSvcW<Sujet>(ATableau);
}

uint32_t TSvcWPromotions::EffectifSaisiPromotion(TZvSvcWClePromotion APromotion) {
  return EffectifsSaisisTableauDePromotions(ClePromotionEnTableauClesPromotions(APromotion))[0];
}
void TSvcWPromotions::ModifierEffectifSaisiPromotion(TZvSvcWClePromotion APromotion, uint32_t AEffectif) {
  // The value is unsigned, so only an upper bound is passed. The first key is for a number that is
  // too large, the second for a change that does not succeed.
  ModifierEffectifSaisiSvcW<Sujet>(APromotion, AEffectif, KEffectifMaximum, u"SupSvcWDiplomesEffectifTropGrand",
                                   u"SupSvcWDiplomesEchecModificationEffectifSaisi_D");
}
TZvSvcWTableauEntiersNS TSvcWPromotions::EffectifsSaisisTableauDePromotions(const Cles& ATableau) {
  // This is the head count entered by hand. The computed one is read by
  // NombresEtudiantsTableauDePromotions, and the two may differ.
  return EffectifsSaisisSvcW<Sujet>(ATableau);
}

// --- Curricula (the resource-curriculum table, for the promotion's
// calendar) ---

TZvSvcWTableauClesCursus TSvcWPromotions::TableauCursusDePromotion(TZvSvcWClePromotion APromotion) {
  // The promotion key is used directly as the resource number, since both are the number of the
  // same record.
  return CursusDeLaRessourceSvcW(APromotion);
}

void TSvcWPromotions::AffecterCursusPourLaPeriodeALaPromotion(TZvSvcWClePromotion APromotion,
                                                              TZvSvcWCleCursus ACursus, uint32_t APeriode) {
  // The key is given twice: first as the resource to change, last as the argument of the failure
  // message.
  AffecterCursusRessourceSvcW(APromotion, ACursus, APeriode, KEchecCursus, APromotion);
}

void TSvcWPromotions::EnleverCursusPromotion(TZvSvcWClePromotion APromotion, TZvSvcWCleCursus ACursus) {
  EnleverCursusTableauPromotions(ClePromotionEnTableauClesPromotions(APromotion), ACursus);
}

void TSvcWPromotions::EnleverCursusTableauPromotions(const Cles& ATableau, TZvSvcWCleCursus ACursus) {
  // The keys are copied into the array type that the resource functions take. The first key goes
  // into the failure message, and the emptiness test must stay because front() on an empty array
  // is undefined. Keys 12, 7 give 12 as the argument; an empty array gives 0.
  EnleverCursusRessourcesSvcW(TCardinalDynArray(ATableau.begin(), ATableau.end()), ACursus, KEchecCursus,
                              ATableau.empty() ? 0u : static_cast<uint32_t>(ATableau.front()));
}

void TSvcWPromotions::EnleverTousLesCursusPromotion(TZvSvcWClePromotion APromotion) {
  // Unlike EnleverCursusPromotion, this does not pass through its array version but calls the
  // helper for one resource. A change made to the array path alone would not reach it.
  EnleverTousLesCursusRessourceSvcW(APromotion, KEchecCursus, APromotion);
}

void TSvcWPromotions::EnleverTousLesCursusTableauPromotions(const Cles& ATableau) {
  // Needs the same guard as EnleverCursusTableauPromotions: the argument of the message is the
  // first key, or 0 for an empty array.
  EnleverTousLesCursusRessourcesSvcW(TCardinalDynArray(ATableau.begin(), ATableau.end()), KEchecCursus,
                                     ATableau.empty() ? 0u : static_cast<uint32_t>(ATableau.front()));
}

uint32_t TSvcWPromotions::NombreEtudiantsPromotion(TZvSvcWClePromotion APromotion) {
  return NombresEtudiantsTableauDePromotions(ClePromotionEnTableauClesPromotions(APromotion))[0];
}
TZvSvcWTableauEntiersNS TSvcWPromotions::NombresEtudiantsTableauDePromotions(const Cles& ATableau) {
  // Reads the computed head count from each record. ModifierEffectifSaisiPromotion acts on the
  // entered figure, and this service offers no operation that sets the computed one.
  return ValeursSvcW<Sujet, TZvSvcWTableauEntiersNS>(ATableau,
                                                     [](const TypeRessource& r) { return r.EffectifCalcule; });
}

// Supplies the bodies of the MHJ operations listed in the header, which are written nowhere else
// in this source. The name pieces passed here must spell the listed names, as in MHJPromotion and
// MHJTableauDePromotions.
ZV_ATTRIBUT_HEURES_SVCW(TSvcWPromotions, Promotion, Promotions, MHJ, KMHJ)

ZV_ATTRIBUT_HEURES_SVCW(TSvcWPromotions, Promotion, Promotions, MHH, KMHH)

ZV_ATTRIBUT_PROPRIETAIRE_SVCW(TSvcWPromotions, Promotion, Promotions, KProprietaire)

// --- Personal subjects (the subject itself where none replaces it) ---

ZV_MATIERES_PERSO_RESSOURCE_SVCW(TSvcWPromotions, Promotion, Promotions,
                                 u"SupSvcWDiplomesEchecModificationPersoMatiere_DDD")

// --- Yearly figures and calendar (read only) ---

ZV_OCCUPATIONS_RESSOURCE_SVCW(TSvcWPromotions, Promotion, Promotions)

ZV_CALENDRIER_RESSOURCE_SVCW(TSvcWPromotions, Promotion, Promotions)

// --- Links managed from the students ---

bool TSvcWPromotions::GestionAutomatiqueDesLiensPromotion(TZvSvcWClePromotion APromotion) {
  return GestionAutomatiqueDesLiensTableauDePromotions(ClePromotionEnTableauClesPromotions(APromotion))[0];
}
bool TSvcWPromotions::GestionManuelleDesLiensPromotion(TZvSvcWClePromotion APromotion) {
  return GestionManuelleDesLiensTableauDePromotions(ClePromotionEnTableauClesPromotions(APromotion))[0];
}
// No confirmation is asked: a base that does not manage by students
// refuses without a call.
void TSvcWPromotions::RendreGestionDesLiensAutomatiquePromotion(TZvSvcWClePromotion APromotion, bool AAutomatique) {
  // The three callbacks give the wanted value, the value the record holds now, and the action that
  // sends the change. The helper decides when each one runs, so none of them should count on being
  // called first.
  ModifierSvcW<Sujet>(
      APromotion, [&] { return AAutomatique; }, [](const TypeRessource& r) { return r.LiensSelonEleves; },
      [&](bool v) {
        // Sends v, the value handed over by the helper, and returns the outcome, so that a refusal
        // can be reported under the key that follows.
        return SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierLiensSelonElevesClasse(APromotion, v, {}, b); });
      },
      u"SupSvcWDiplomesEchecModificationLiens_D");
}
TZvSvcWTableauBooleens TSvcWPromotions::GestionAutomatiqueDesLiensTableauDePromotions(const Cles& ATableau) {
  return LiensSelonEleves(ATableau, true);
}
TZvSvcWTableauBooleens TSvcWPromotions::GestionManuelleDesLiensTableauDePromotions(const Cles& ATableau) {
  return LiensSelonEleves(ATableau, false);
}

// --- Linked parts ---

TZvSvcWTableauClesTDOptions TSvcWPromotions::TDOptionsLiesALaPromotion(TZvSvcWClePromotion APromotion) {
  // Must come first: the next call receives no key and works on the current resource, so this
  // check has to leave the table on the promotion asked for. Without it the parts of another
  // resource could be returned.
  VerifierClePromotion(APromotion);
  return PartiesLieesALaRessourceCouranteSvcW<TZvSvcWTableauClesTDOptions>(&EstTDOuOptionSvcW);
}

Cles TSvcWPromotions::PromotionsLieesALaPromotion(TZvSvcWClePromotion APromotion) {
  VerifierClePromotion(APromotion);
  // Follows the same path as TDOptionsLiesALaPromotion, but the genre filter keeps classes only,
  // so the results can be typed as promotion keys.
  return PartiesLieesALaRessourceCouranteSvcW<Cles>([](TypeGenreRessource g) { return g == KGenre; });
}

// --- Groupings (the grouping is the first resource of the relation, the
// promotion the second) ---

ZV_REGROUPEMENTS_RESSOURCE_SVCW(TSvcWPromotions, Promotion, Promotions, [](TypeGenreRessource g) { return g == KGenre; },
                                u"SupSvcWDiplomesEchecAjoutDiplomeAuRegroupement_DD",
                                u"SupSvcWDiplomesEchecRetraitDiplomeDuRegroupement_DD")

// --- Courses and the promotion's weeks in a course (a refusal reported,
// as every week setter of a resource in a course) ---

ZV_COURS_RESSOURCE_SVCW(TSvcWPromotions, Promotion, Promotions, u"SupSvcWDiplomesEchecModificationDomaine_DD", KGenre)

// --- Extraction marks ---

bool TSvcWPromotions::PromotionEstExtraite(TZvSvcWClePromotion APromotion) {
  return EstExtraitSvcW<Sujet>(APromotion, &RessourceEstExtraiteSvcW);
}

Cles TSvcWPromotions::RestreindreTableauDePromotionsAuxPromotionsExtraites(const Cles& ATableau) {
  // Uses the same test function as PromotionEstExtraite, so a promotion kept here is one for which
  // that method answers true.
  return RestreindreAuxExtraitsSvcW<Sujet>(ATableau, &RessourceEstExtraiteSvcW);
}

void TSvcWPromotions::ExtrairePromotion(TZvSvcWClePromotion APromotion, bool AEstExtraite) {
  ExtraireTableauDePromotions(ClePromotionEnTableauClesPromotions(APromotion), AEstExtraite);
}

void TSvcWPromotions::ExtraireTableauDePromotions(const Cles& ATableau, bool ASontExtraites) {
  // Marks or unmarks depending on the flag; one call applies the same state to the whole array.
  ExtraireSvcW<Sujet>(ATableau, ASontExtraites, &MarquerRessourceExtraiteSvcW);
}

// --- Sorts ---

Cles TSvcWPromotions::TrierTableauDePromotionsParCle(const Cles& ATableau) {
  // The three sorts differ only in the index they pass. The creation index follows record numbers,
  // which are the keys: 31, 4, 12 becomes 4, 12, 31.
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexCreation);
}
Cles TSvcWPromotions::TrierTableauDePromotionsParNomEtCode(const Cles& ATableau) {
  // The index starts with the genre, but the keys here share one genre, so the order that results
  // is by name, then by code.
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexParGenreNomEtCode);
}
Cles TSvcWPromotions::TrierTableauDePromotionsParIdentifiant(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexParIdentifiant);
}

// --- Timetables ---

// The own courses, those of the TD groups and of the options as asked; the
// student mode and the TD service's flags off.
#define ZV_PARAMETRES_ICAL_PROMOTIONS                                                                          \
  ZV_PARAMETRES_ICAL_SVCW(ZV_MASQUES_ICAL_PROMOTIONS_SVCW), bool AAvecCoursDeLaPromotion, bool AAvecCoursDesTD, \
      bool AAvecCoursDesOptions

Chaine TSvcWPromotions::IcalEmploiDuTempsPromotion(TZvSvcWClePromotion APromotion, ZV_PARAMETRES_ICAL_PROMOTIONS) {
  // The three flags are of the same type and are matched by position only. Exchanging two of them
  // would still compile and would swap, for instance, the courses of the groups with those of the
  // options.
  return IcalEmploiDuTempsTableauDePromotions(ClePromotionEnTableauClesPromotions(APromotion),
                                              ZV_TRANSMETTRE_ICAL_SVCW(ZV_MASQUES_ICAL_PROMOTIONS_SVCW),
                                              AAvecCoursDeLaPromotion, AAvecCoursDesTD, AAvecCoursDesOptions)[0];
}

TZvSvcWTableauChaines TSvcWPromotions::IcalEmploiDuTempsTableauDePromotions(const Cles& ATableau,
                                                                            ZV_PARAMETRES_ICAL_PROMOTIONS) {
  // The masks decide how the texts are written and the filter decides which courses are taken; the
  // two are built separately. Both are built once and applied to the whole array, so its
  // timetables share the same settings.
  return IcalSvcW<Sujet>(ATableau, ZV_OPTIONS_ICAL_SVCW(ZV_MASQUES_ICAL_PROMOTIONS_SVCW),
                         FiltreIcalSvcW(AAvecCoursDeLaPromotion, AAvecCoursDesTD, AAvecCoursDesOptions));
}
