/*
 * Implements the SOAP operations on modules and curricula, from their keys and texts to the
 * subjects they carry. The public methods are thin: they choose a table type, a constant holding
 * message keys and a service function, then delegate to shared templates or to the helpers in the
 * anonymous namespace. Reads use the tables and curriculum queries; changes go through client
 * service functions or IServiceMatiereCursus, and a refusal is raised as an error with a message
 * key. Several helpers work on the table's current article, so the key check or search that sets
 * it must run before them.
 */
#include "webservice/services/SupSvcWModulesCursus.h"

#include <cmath>
#include <set>

#include "app/runtime/ResultatTableau.h"
#include "foundation/text/Temps.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_MatiereCursus.h"
#include "model/services/WrappersServicesZV.h"
#include "model/tables/TableZV_MatiereCursus.h"
#include "model/tables/TableZV_RelationsCursus.h"
#include "model/tables/TableZV_RessourceCursus.h"
#include "model/tables/TableZV_TypologieCours.h"
#include "platform/text/Format.h"
#include "rules/ClientServicesZV.h"
#include "rules/SupExtra.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "rules/requetes/Requetes_Cursus.h"
#include "webservice/services/SujetsSvcW.h"

ZV_PORT_TYPE_SOAP_SERVI(IZvSvcWModulesCursus, TSvcWModulesCursus, 2, TZvSvcWCleModule, TZvSvcWTableauClesModules,
                        TZvSvcWCleCursus, TZvSvcWTableauClesCursus);

namespace {

using Module = TSujetSvcWModule;
using Cursus = TSujetSvcWCursus;
using Modules = TZvSvcWTableauClesModules;
using CursusT = TZvSvcWTableauClesCursus;
using Matieres = TZvSvcWTableauClesMatieres;

// The client functions of the modules and curricula on their current
// article (the key check leaves it current).
template <class S, bool (*Wrapper)(uint32_t, const Chaine&, TBaseXiZV*)>
bool SurLeCourantTexte(const Chaine& AValeur, TBaseXiZV* ABase) {
  // The wrapper is a template argument, so each instance is a plain function whose address can sit
  // in the constants below. The article number is read at call time: the table must already be on
  // the target record, or the change would go to whichever record was current.
  return Wrapper(TableSvcW<S>().NumeroArticleCourant(), AValeur, ABase);
}
template <class S, bool (*Wrapper)(uint32_t, uint32_t, TBaseXiZV*)>
bool SurLeCourantNumero(uint32_t AValeur, TBaseXiZV* ABase) {
  // The numeric twin, used by the two owner constants to pass the new owner's number.
  return Wrapper(TableSvcW<S>().NumeroArticleCourant(), AValeur, ABase);
}

// The name (exact comparison) and the code (compared ignoring case) of
// each, and their owner.
const TypeAttributTexteSvcW<TypeModule> KNomModule{
    &TypeModule::Libelle,
    {u"SupSvcWModulesCursusLibelleModuleVide", u"SupSvcWModulesCursusLibelleModuleAvecEspaces",
     u"SupSvcWModulesCursusLibelleModuleTropLong_D", 50},
    &SurLeCourantTexte<Module, &ServiceModuleModifierLibelle>, u"SupSvcWModulesCursusEchecModificationLibelleModule_D"};
// The null stands where the name has its empty-text message: an empty code has no message of its
// own. The length limit is 20, against 50 for the name.
const TypeAttributTexteSvcW<TypeModule> KCodeModule{
    &TypeModule::Code,
    {nullptr, u"SupSvcWModulesCursusCodeModuleAvecEspaces", u"SupSvcWModulesCursusCodeModuleTropLong_D", 20},
    &SurLeCourantTexte<Module, &ServiceModuleModifierCode>, u"SupSvcWModulesCursusEchecModificationCodeModule_D",
    true};
const TypeAttributTexteSvcW<TypeCursus> KNomCursus{
    &TypeCursus::Libelle,
    {u"SupSvcWModulesCursusLibelleCursusVide", u"SupSvcWModulesCursusLibelleCursusAvecEspaces",
     u"SupSvcWModulesCursusLibelleCursusTropLong_D", 50},
    &SurLeCourantTexte<Cursus, &ServiceCursusModifierLibelle>, u"SupSvcWModulesCursusEchecModificationLibelleCursus_D"};
// Curriculum codes follow the same rules as module codes; only the record member, the message keys
// and the service function differ. A change of limit normally concerns both constants.
const TypeAttributTexteSvcW<TypeCursus> KCodeCursus{
    &TypeCursus::Code,
    {nullptr, u"SupSvcWModulesCursusCodeCursusAvecEspaces", u"SupSvcWModulesCursusCodeCursusTropLong_D", 20},
    &SurLeCourantTexte<Cursus, &ServiceCursusModifierCode>, u"SupSvcWModulesCursusEchecModificationCodeCursus_D",
    true};
// The owner operations report with the teachers' and subjects' keys, as
// the product's other programs show them.
const TypeAttributProprietaireSvcW<TypeModule> KProprietaireModule{
    &TypeModule::Proprietaire, &SurLeCourantNumero<Module, &ServiceModuleModifierProprio>,
    u"SupSvcWEnseignantsEchecModificationProprietaireNonAdmin", u"SupSvcWMatieresProprietaireNonTrouve_S",
    u"SupSvcWEnseignantsEchecModificationProprietaire_D"};
// Shares its three message keys with the module constant; only the record member and the service
// function differ.
const TypeAttributProprietaireSvcW<TypeCursus> KProprietaireCursus{
    &TypeCursus::Proprietaire, &SurLeCourantNumero<Cursus, &ServiceCursusModifierProprio>,
    u"SupSvcWEnseignantsEchecModificationProprietaireNonAdmin", u"SupSvcWMatieresProprietaireNonTrouve_S",
    u"SupSvcWEnseignantsEchecModificationProprietaire_D"};

// Test given to TousSvcW to leave out records. Both texts must be empty: a record with a name but
// no code still counts and keeps its key in the list.
template <class R>
bool ArticleCourantEstVide(const R& AArticle) {
  return AArticle.Libelle.EnChaine().empty() && AArticle.Code.EnChaine().empty();
}

// Returns a reference so that callers need no null test of their own. The dereference after the
// check relies on LeverErreurSvcW raising, not returning.
TBaseXiZV& Base() {
  TBaseXiZV* b = BaseProduitSvcW();
  if (!b) LeverErreurSvcW(u"SupSvcWImplementationsBaseNonChargee");
  return *b;
}
// A missing database already raises inside Base(); a loaded one without its query object raises
// the same message here. The static_cast makes no run-time check, so RequetesCursus() has to point
// at a TRequetesCursus.
const TRequetesCursus& Requetes() {
  const auto* r = static_cast<const TRequetesCursus*>(Base().RequetesCursus());
  if (!r) LeverErreurSvcW(u"SupSvcWImplementationsBaseNonChargee");
  return *r;
}

// Minutes as hours without leading zero, the separator as given (empty
// joins the digits) and the minutes on two digits.
Chaine FormaterMinutes(int32_t AMinutes, const Chaine& ASeparateur) {
  // The sign is taken out first so that the division and the remainder work on a positive value.
  // With "h" as separator, 125 gives "2h05" and -5 gives "-0h05"; dividing -5 directly would give
  // 0 hours and put the minus in the minutes. With an empty separator 125 gives "205".
  const int32_t signe = AMinutes < 0 ? -1 : 1, valeur = AMinutes * signe;
  return (signe < 0 ? Chaine(u"-") : Chaine()) + plat::Format(u"%d", {valeur / 60}) + ASeparateur +
         plat::Format(u"%.2d", {valeur % 60});
}

// ADuree points at the query method to run, the total for a module or for a curriculum, so both
// kinds share this walk and its formatting.
template <class S>
TZvSvcWTableauChaines Durees(const typename S::Tableau& ATableau, const Chaine& ASeparateur,
                             int32_t (TRequetesCursus::*ADuree)(uint32_t) const) {
  typename S::Table& t = TableSvcW<S>();
  // The article handed to the lambda is ignored, because the query needs only its number, read
  // from the table's current position. This depends on ValeursSvcW having placed the table on the
  // key in hand before each call.
  return ValeursSvcW<S, TZvSvcWTableauChaines>(ATableau, [&](const ArticleSvcW<S>&) {
    return FormaterMinutes(TCustomTime::CentihourToMinute((Requetes().*ADuree)(t.NumeroArticleCourant())), ASeparateur);
  });
}

template <class S>
typename S::Cle Creer(const TypeAttributTexteSvcW<ArticleSvcW<S>>& ANom,
                      const TypeAttributTexteSvcW<ArticleSvcW<S>>& ACode, const Chaine& AValeurNom,
                      const Chaine& AValeurCode, bool (*ACreer)(const Chaine&, const Chaine&, TBaseXiZV*),
                      const char16_t* ACleEchec_SS) {
  // Both texts are validated before the service is called, so an invalid one creates nothing. The
  // name goes first: when both are wrong, the name is the one reported.
  ValiderTexteSvcW(ANom.Validateur, AValeurNom);
  ValiderTexteSvcW(ACode.Validateur, AValeurCode);
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ACreer(AValeurNom, AValeurCode, b); }))
    LeverErreurServeurSvcW(ACleEchec_SS, {AValeurNom, AValeurCode});
  // The creation function returns only success or failure, so the new key is taken from the
  // table's current article. Anything that moved the table between the creation and this line
  // would make the method return another record's key.
  return CleCouranteSvcW<S>();
}

template <class S>
typename S::Cle Chercher(const TypeAttributTexteSvcW<ArticleSvcW<S>>& ANom,
                         const TypeAttributTexteSvcW<ArticleSvcW<S>>& ACode, const Chaine& AValeurNom,
                         const Chaine& AValeurCode, const char16_t* ACleIntrouvable_SS) {
  // The validators are the ones used for creation, so a malformed name or code is reported as
  // invalid and not as a record that cannot be found.
  ValiderTexteSvcW(ANom.Validateur, AValeurNom);
  ValiderTexteSvcW(ACode.Validateur, AValeurCode);
  typename S::Cle cle;
  // The lambda fills the fields the index is built on, label and code together, so both have to be
  // set before the search. On success the search fills cle; on failure the raise below keeps the
  // default key from being returned.
  if (!ChercherSvcW<S>(TableSvcW<S>().FIndexParLibelleEtCode,
                       [&](ArticleSvcW<S>& a) {
                         a.Libelle = AValeurNom;
                         a.Code = AValeurCode;
                       },
                       cle))
    LeverErreurSvcW(ACleIntrouvable_SS, {AValeurNom, AValeurCode});
  return cle;
}

template <class S>
void Supprimer(const typename S::Tableau& ATableau, bool (*ASupprimer)(const TCardinalDynArray&, TBaseXiZV*)) {
  // The whole batch goes to the service in one call. The second list offered to the lambda is left
  // unnamed and unfilled, so this deletion answers with a single yes or no and does not say which
  // records failed.
  SupprimerEnsembleSvcW<S>(ATableau, false, [&](const TCardinalDynArray& ANumeros, TCardinalDynArray&) {
    return SurLaBaseSvcW([&](TBaseXiZV* b) { return ASupprimer(ANumeros, b); });
  });
}

template <class C>
C EnCles(const std::vector<uint32_t>& ANumeros) {
  // The set drops duplicates and sorts the numbers before they become keys: 7, 3, 7 comes out as
  // 3, 7. Callers therefore get a stable order whatever the order of the links in the table.
  const std::set<uint32_t> tries(ANumeros.begin(), ANumeros.end());
  return C(tries.begin(), tries.end());
}

template <EnsembleCardinal& (TParametresUtilisateur::*AEnsemble)()>
bool EstExtrait(uint32_t ANumero) {
  // Without user settings nothing counts as extracted: the answer is false and no error is raised.
  // The set's accessor is a template argument, which makes each instance a plain function usable
  // as a predicate.
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p && (p->*AEnsemble)().Contient(ANumero);
}

// --- The subjects an element carries ---

// A module or a curriculum as an element of curriculum subjects: its kind,
// its table's existence test and its message keys.
struct TypeElementSvcW {
  // Tells modules from curricula in the tables and queries they share, where the element's number
  // alone would not say which kind is meant.
  TypeGenreApport Genre;
  // Lets MatieresAuxChoixDeLibelle tell an unknown element from one that has no matching subject.
  bool (*Existe)(uint32_t);
  // The parentheses here and below give the arguments in the order the raising code passes them; a
  // message text and its raise have to agree on that order.
  const char16_t* MatiereIntrouvable;  // (subject, element)
  const char16_t* AjoutUne;            // (subject)
  const char16_t* AjoutPlusieurs;
  const char16_t* EnleverUne;       // (subject, element)
  // Carries the element alone, since several subjects may have failed; EnleverUne can name the
  // subject as well.
  const char16_t* EnleverPlusieurs;  // (element)
  const char16_t* ModificationECTS;  // (subject, element)
  const char16_t* Inexistant;        // (element)
  // The only message here that takes a text, the label as the caller wrote it, ahead of the
  // element's number.
  const char16_t* LibelleInvalide;   // (label, element)
};

template <class S>
bool ExisteSvcW(uint32_t ACle) {
  // Wraps the table's member function as a plain function, the form that the Existe pointer can
  // store.
  return TableSvcW<S>().Existe(ACle);
}

// Initialisation is by position, and the eight message keys have the same pointer type: two
// swapped entries would still compile and simply show the wrong message.
const TypeElementSvcW KElementModule{TypeGenreApport::ApportModule,
                                     &ExisteSvcW<Module>,
                                     u"SupSvcWModulesCursusMatiereCursusDeModuleIntrouvable",
                                     u"SupSvcWModulesCursusErreurAjoutUneMatiereModule",
                                     u"SupSvcWModulesCursusErreurAjoutPlusieursMatieresModule",
                                     u"SupSvcWModulesCursusErreurEnleverUneMatiereDuModule",
                                     u"SupSvcWModulesCursusErreurEnleverMatieresDuModule",
                                     u"SupSvcWModulesCursusErreurModificationECTS",
                                     u"SupSvcWModulesCursusModuleInexistant",
                                     u"SupSvcWModulesCursusLibelleModuleInvalide"};
// Counterpart for curricula. A field added at the end of the structure needs a value in both
// constants, because an omitted one silently becomes null.
const TypeElementSvcW KElementCursus{TypeGenreApport::ApportCursus,
                                     &ExisteSvcW<Cursus>,
                                     u"SupSvcWModulesCursusMatiereCursusDeCursusIntrouvable",
                                     u"SupSvcWModulesCursusErreurAjoutUneMatiereCursus",
                                     u"SupSvcWModulesCursusErreurAjoutPlusieursMatieresCursus",
                                     u"SupSvcWModulesCursusErreurEnleverUneMatiereDuCursus",
                                     u"SupSvcWModulesCursusErreurEnleverMatieresDuCursus",
                                     u"SupSvcWModulesCursusErreurModificationECTSCursus",
                                     u"SupSvcWModulesCursusCursusInexistant",
                                     u"SupSvcWModulesCursusLibelleCursusInvalide"};

// Applied to the label of elective subjects, with a limit of 30, wherever a label is looked up,
// listed by or renamed.
const TypeValidateurTexteSvcW KLibelleAuChoix{u"SupSvcWModulesCursusLibelleMatiereAuChoixVide",
                                              u"SupSvcWModulesCursusLibelleMatiereAuChoixAvecEspaces",
                                              u"SupSvcWModulesCursusLibelleMatiereAuChoixTropLong_D", 30};
const TypeValidateurTexteSvcW KTypeApport{u"SupSvcWModulesCursusEchecTypeVide",
                                          u"SupSvcWModulesCursusEchecTypeAvecEspaces",
                                          u"SupSvcWModulesCursusTypeTropLong_D", 13};

// The source is already a set, so the numbers are copied in its own order with no further sorting
// or removal of duplicates, unlike EnCles, which starts from a plain vector.
Matieres EnClesMatieres(const EnsembleCardinal& ANumeros) {
  Matieres r;
  for (const uint32_t n : ANumeros) r.push_back(n);
  return r;
}

// The element's article of that subject (0: the subject is not in it).
uint32_t ArticleMatiereCursus(const TypeElementSvcW& AElement, uint32_t ANumero, uint32_t AMatiere) {
  // The result is the number of the record linking element and subject, not the subject's own
  // number. Credits and contributions hang on that record, so the same subject can have different
  // values in two elements.
  return TableDeLaCopieSvcW<TXiMatiereCursus>().NumeroArticleDeGenreElementEtMatiere(AElement.Genre, ANumero, AMatiere);
}
// Its record; a subject outside the element raises (subject, element).
TypeMatiereCursus MatiereCursus(const TypeElementSvcW& AElement, uint32_t ANumero, uint32_t AMatiere) {
  TypeMatiereCursus r{};
  const uint32_t article = ArticleMatiereCursus(AElement, ANumero, AMatiere);
  // The 0 test comes first so that TryGet never sees the "not found" number. A link that is absent
  // and a record that cannot be read end in the same error.
  if (!article || !TableDeLaCopieSvcW<TXiMatiereCursus>().TryGet(article, r))
    LeverErreurSvcW(AElement.MatiereIntrouvable, {AMatiere, ANumero});
  return r;
}

// One array operation of the curriculum-content service on AArticles.
// Every refusal raises: AUn(number) when one item failed (the one failure
// listed, or the one item sent), APlusieurs() otherwise.
template <class F, class U, class P>
void AppelerMatiereCursus(const TCardinalDynArray& AArticles, F&& AAppel, U&& AUn, P&& APlusieurs) {
  // Filled by the call with the items the service refused. They are numbers of the kind sent in
  // AArticles: subjects, link records or labels, depending on the caller.
  TCardinalDynArray echecs;
  TBaseXiZV* base = BaseProduitSvcW();
  // A missing database skips the call and is treated as a refusal with no failure listed.
  if (base && AppelerServiceTableauZV<IServiceMatiereCursus>(*base, AArticles, &echecs, AAppel)) return;
  // With three items sent and one refused, AUn names that one; with two refused, APlusieurs
  // reports them together. AUn has to raise: if it returned, control would run on to APlusieurs.
  if (echecs.size() == 1) AUn(echecs.front());
  // Covers a refusal that lists nothing, such as a missing database: when a single item was sent
  // it can only be that one, so the precise message is still possible.
  if (echecs.empty() && AArticles.size() == 1) AUn(AArticles.front());
  APlusieurs();
}

// A credit lies in 0 to 100 with at most one decimal.
void VerifierECTS(double AECTS) {
  // Scaled by ten, a value with one decimal is close to a whole number: 2.5 gives 25 and passes,
  // while 2.55 gives about 25.5, half a unit from a whole number, and is refused. The 1e-6
  // tolerance is needed because most decimals have no exact binary form.
  const double dixiemes = AECTS * 10;
  // The isfinite test is what stops NaN: all the comparisons after it are false for NaN, which
  // would otherwise be accepted.
  if (!std::isfinite(AECTS) || AECTS < 0 || AECTS > 100 || std::fabs(dixiemes - std::nearbyint(dixiemes)) > 1e-6)
    LeverErreurSvcW(u"SupSvcWModulesCursusFormatECTSIncorrect");
}

// The element's label of that name (ignoring case); an unknown one raises
// (label, element).
uint32_t LibelleAuChoix(const TypeElementSvcW& AElement, uint32_t ANumero, const Chaine& ALibelle) {
  // The text is validated before the search, so a malformed label gets its own message and not the
  // one for an unknown label.
  ValiderTexteSvcW(KLibelleAuChoix, ALibelle);
  // The search is limited to this element and its kind, so a label that exists only in another
  // module or curriculum counts as unknown. A result of 0 means not found, and callers can rely on
  // a nonzero number.
  const uint32_t libelle = Requetes().NumeroLibelleMatiereAuChoixDeNomPourLElementDuGenre(ANumero, AElement.Genre, ALibelle);
  if (!libelle) LeverErreurSvcW(AElement.LibelleInvalide, {ALibelle, ANumero});
  return libelle;
}

Matieres MatieresDeLElement(const TypeElementSvcW& AElement, uint32_t ANumero, bool AObligatoires) {
  const TRequetesCursus& r = Requetes();
  // Both queries take the element's number together with its kind; the flag only chooses between
  // the compulsory subjects and all of them.
  return EnClesMatieres(AObligatoires ? r.NumerosMatieresObligatoiresDeLElementDuGenre(ANumero, AElement.Genre, false)
                                      : r.NumerosMatieresDeLElementDuGenre(ANumero, AElement.Genre, false));
}

void AjouterMatieres(const TypeElementSvcW& AElement, uint32_t ANumero, const Matieres& AMatieres,
                     TypeNatureApport ANature, const Chaine& ALibelle) {
  // One array serves both as the service's input and as the list whose failures are reported, so a
  // failed number is a subject number and can go straight into the message.
  const TCardinalDynArray matieres(AMatieres.begin(), AMatieres.end());
  AppelerMatiereCursus(
      matieres,
      [&](IServiceMatiereCursus& s) {
        // The element goes in as a list of one. OOT_ContinuerSiErreur asks the service to carry on
        // after an error, so when this raises, some of the other subjects may already have been
        // added.
        return s.AjouterMatieresPourElementsDuGenre(matieres, AElement.Genre, {ANumero}, ANature, ALibelle, 0,
                                                    OOT_ContinuerSiErreur);
      },
      [&](uint32_t AEchec) { LeverErreurServeurSvcW(AElement.AjoutUne, {AEchec}); },
      [&] { LeverErreurServeurSvcW(AElement.AjoutPlusieurs); });
}

void EnleverMatieres(const TypeElementSvcW& AElement, uint32_t ANumero, const Matieres& AMatieres) {
  const TCardinalDynArray matieres(AMatieres.begin(), AMatieres.end());
  AppelerMatiereCursus(
      matieres,
      [&](IServiceMatiereCursus& s) {
        // Here too the subjects themselves are sent, so the failed number can be shown beside the
        // element. With the continue option, an error does not mean that nothing was removed.
        return s.SupprimerApportsDeLElementDuGenreEtTabMatieres(ANumero, AElement.Genre, matieres,
                                                                OOT_ContinuerSiErreur);
      },
      [&](uint32_t AEchec) { LeverErreurServeurSvcW(AElement.EnleverUne, {AEchec, ANumero}); },
      [&] { LeverErreurServeurSvcW(AElement.EnleverPlusieurs, {ANumero}); });
}

void ModifierECTSMatiere(const TypeElementSvcW& AElement, uint32_t ANumero, uint32_t AMatiere, double AECTS) {
  // The credit is checked before anything is looked up, so an out-of-range value is reported
  // first, even if the subject is wrong too.
  VerifierECTS(AECTS);
  // The service changes credits by link record, so the subject is first turned into the number of
  // its record in this element.
  const TCardinalDynArray article{ArticleMatiereCursus(AElement, ANumero, AMatiere)};
  // A failure would come back as a link record number, which means nothing to the caller. The
  // refusal therefore ignores it and reports the subject and element originally asked for; it
  // serves for both the single and the general case.
  const auto refus = [&] { LeverErreurServeurSvcW(AElement.ModificationECTS, {AMatiere, ANumero}); };
  AppelerMatiereCursus(
      article, [&](IServiceMatiereCursus& s) { return s.ModifierECTS(article, AECTS, OOT_ContinuerSiErreur); },
      [&](uint32_t) { refus(); }, refus);
}

// The contribution of the subject for the course type named AType, in
// hours and minutes; the zero duration when there is none.
Chaine Apport(const TypeElementSvcW& AElement, uint32_t ANumero, uint32_t AMatiere, const Chaine& AType,
              const Chaine& ASeparateur) {
  // Only a malformed type name raises here. A well-formed name that matches no course type falls
  // through to the zero duration.
  ValiderTexteSvcW(KTypeApport, AType);
  const uint32_t type = TableDeLaCopieSvcW<TXiTypologieCours>().NumeroArticleDeNom(AType);
  const uint32_t matiere = ArticleMatiereCursus(AElement, ANumero, AMatiere);
  TXiApportCursus& apports = TableDeLaCopieSvcW<TXiApportCursus>();
  TypeApportCursus apport{};
  // Both numbers must be nonzero before the contribution is searched. If either is 0, the subject
  // is not in the element or the type is unknown, and the search is skipped.
  const uint32_t article = matiere && type ? apports.NumeroArticleDeMatiereCursusEtType(matiere, type) : 0;
  // No contribution is an ordinary answer and not an error: with "h" as separator it reads "0h00".
  if (!article || !apports.TryGet(article, apport)) return FormaterMinutes(0, ASeparateur);
  // Contributions are stored in centihours and shown in minutes: a stored 150 is an hour and a
  // half, so 90 minutes, written "1h30".
  return FormaterMinutes(TCustomTime::CentihourToMinute(apport.QuotiteMatiere), ASeparateur);
}

// A refusal raises (subject, element) with the server-error text.
void ModifierApport(const TypeElementSvcW& AElement, uint32_t ANumero, uint32_t AMatiere, const Chaine& AType,
                    const Chaine& ADuree) {
  const uint32_t type = TableDeLaCopieSvcW<TXiTypologieCours>().NumeroArticleDeNom(AType);
  const uint32_t matiere = ArticleMatiereCursus(AElement, ANumero, AMatiere);
  // Trimmed; empty is 0 minutes.
  int32_t minutes = 0;
  // The result 3 is the only one treated as a malformed duration. It raises before the service is
  // called, so a bad text leaves the stored contribution as it was.
  if (ChaineEnDureeMinutes(ADuree, minutes) == 3) LeverErreurSvcW(u"SupSvcWModulesCursusDureeChampMalForme");
  TBaseXiZV* base = BaseProduitSvcW();
  // This is a single call and not an array operation, so there is no failure list to sort out: a
  // missing database and a refusal by the service both leave fait false and share one error.
  const bool fait = base && AppelerServiceZV<IServiceMatiereCursus>(*base, [&](IServiceMatiereCursus& s) {
                      uint32_t cree = 0;
                      // The inverse of the conversion in Apport: 90 minutes are sent as 150
                      // centihours. The service needs somewhere to write cree, but the value is
                      // not used here.
                      return s.ModifierQuotite(matiere, type, TCustomTime::MinuteToCentihour(minutes), cree);
                    });
  if (!fait) LeverErreurServeurSvcW(u"SupSvcWModulesCursusErreurModificationApport_DD", {AMatiere, ANumero});
}

// The labels of the element's subjects, each once, in ascending order.
TZvSvcWTableauChaines Libelles(const TypeElementSvcW& AElement, uint32_t ANumero) {
  TXiMatiereCursus& matieres = TableDeLaCopieSvcW<TXiMatiereCursus>();
  TXiLibelleMatiereCursus& libelles = TableDeLaCopieSvcW<TXiLibelleMatiereCursus>();
  std::set<Chaine> r;
  // Walks the element's link records, not its subjects, because the link is what holds the label
  // number.
  for (const uint32_t n : matieres.NumerosArticlesDElementNumeroEtGenre(ANumero, AElement.Genre)) {
    TypeMatiereCursus m{};
    TypeLibelleMatiereCursus l{};
    // A link with no label has number 0 and is skipped, as is a label whose record cannot be read.
    // Several subjects sharing one label add the same text, which the set keeps once.
    if (matieres.TryGet(n, m) && m.NumeroLibelle && libelles.TryGet(m.NumeroLibelle, l)) r.insert(l.Libelle.EnChaine());
  }
  return TZvSvcWTableauChaines(r.begin(), r.end());
}

Chaine LibelleDeMatiere(const TypeElementSvcW& AElement, uint32_t ANumero, uint32_t AMatiere) {
  // Raises if the subject is not in the element, so an empty result below means that the subject
  // is there but has no label.
  const TypeMatiereCursus m = MatiereCursus(AElement, ANumero, AMatiere);
  TypeLibelleMatiereCursus l{};
  return m.NumeroLibelle && TableDeLaCopieSvcW<TXiLibelleMatiereCursus>().TryGet(m.NumeroLibelle, l)
             ? l.Libelle.EnChaine()
             : Chaine();
}

Matieres MatieresAuxChoixDeLibelle(const TypeElementSvcW& AElement, uint32_t ANumero, const Chaine& ALibelle) {
  ValiderTexteSvcW(KLibelleAuChoix, ALibelle);
  // Without this check an unknown element would look like one that merely has no subject under the
  // label.
  if (!AElement.Existe(ANumero)) LeverErreurSvcW(AElement.Inexistant, {ANumero});
  // The label goes to the query as text and is not resolved through LibelleAuChoix, so this method
  // does not itself raise for a label the element does not use.
  return EnClesMatieres(
      Requetes().NoMatieresDeLElementDuGenreDeNatureEtLibelle(ANumero, AElement.Genre, NA_AuChoix, ALibelle, true));
}

void ModifierLibelle(const TypeElementSvcW& AElement, uint32_t ANumero, const Chaine& AAncien, const Chaine& ANouveau) {
  // Both texts are validated before the old one is looked up, so a malformed new label is reported
  // even when the old one is unknown.
  ValiderTexteSvcW(KLibelleAuChoix, AAncien);
  ValiderTexteSvcW(KLibelleAuChoix, ANouveau);
  // The service works on label numbers. Resolving the old text within the element first makes an
  // unknown label raise before any change is asked for.
  const TCardinalDynArray libelle{LibelleAuChoix(AElement, ANumero, AAncien)};
  // The failed number would be that of a label record; the message gives the old text instead,
  // which is what the caller knows.
  const auto refus = [&] {
    LeverErreurServeurSvcW(u"SupSvcWModulesCursusErreurModificationLibelleAChoix", {AAncien});
  };
  AppelerMatiereCursus(
      libelle,
      [&](IServiceMatiereCursus& s) {
        // The new label goes as text and the kind goes with it; the element's own number is not
        // passed, having served only to find the label.
        return s.ModifierLibelles(libelle, ANouveau, AElement.Genre, OOT_ContinuerSiErreur);
      },
      [&](uint32_t) { refus(); }, refus);
}

double ECTSLibelle(const TypeElementSvcW& AElement, uint32_t ANumero, const Chaine& ALibelle) {
  TypeLibelleMatiereCursus l{};
  // LibelleAuChoix has already raised for an invalid or unknown label, so the number given to
  // TryGet is nonzero. The credit read is the label's own, separate from the one held on each
  // subject's link.
  TableDeLaCopieSvcW<TXiLibelleMatiereCursus>().TryGet(LibelleAuChoix(AElement, ANumero, ALibelle), l);
  return l.ECTS;
}

void ModifierECTSLibelle(const TypeElementSvcW& AElement, uint32_t ANumero, const Chaine& ALibelle, double AECTS) {
  // The label is resolved before the credit is checked, the reverse of ModifierECTSMatiere: if
  // both are wrong, the label is the one reported.
  const TCardinalDynArray libelle{LibelleAuChoix(AElement, ANumero, ALibelle)};
  VerifierECTS(AECTS);
  const auto refus = [&] {
    LeverErreurServeurSvcW(u"SupSvcWModulesCursusErreurModificationECTSLibelle", {ALibelle});
  };
  // Sends the label's number, whereas ModifierECTSMatiere sends a link record; the two use
  // different service calls for that reason.
  AppelerMatiereCursus(
      libelle, [&](IServiceMatiereCursus& s) { return s.ModifierECTSLibelle(libelle, AECTS, OOT_ContinuerSiErreur); },
      [&](uint32_t) { refus(); }, refus);
}

}  // namespace

// --- Keys, counts and lists ---

bool TSvcWModulesCursus::CleModuleEstValide(TZvSvcWCleModule AModule) { return ::CleModuleEstValide(AModule); }
// The flag says which keys to keep: true returns the valid ones, and the next method passes false
// over the same helper to return the others.
Modules TSvcWModulesCursus::ClesModulesValidesTableauDeModules(const Modules& ATableau) {
  return ClesSelonValiditeSvcW<Module>(ATableau, true);
}
Modules TSvcWModulesCursus::ClesModulesInvalidesTableauDeModules(const Modules& ATableau) {
  return ClesSelonValiditeSvcW<Module>(ATableau, false);
}
// The leading :: selects the free function of the same name; without it the method would call
// itself without end.
bool TSvcWModulesCursus::CleCursusEstValide(TZvSvcWCleCursus ACursus) { return ::CleCursusEstValide(ACursus); }
CursusT TSvcWModulesCursus::ClesCursusValidesTableauDeCursus(const CursusT& ATableau) {
  return ClesSelonValiditeSvcW<Cursus>(ATableau, true);
}
CursusT TSvcWModulesCursus::ClesCursusInvalidesTableauDeCursus(const CursusT& ATableau) {
  return ClesSelonValiditeSvcW<Cursus>(ATableau, false);
}

uint32_t TSvcWModulesCursus::NombreModules() { return NombreSvcW<Module>(); }
uint32_t TSvcWModulesCursus::NombreCursus() { return NombreSvcW<Cursus>(); }
// Only the keys found: an empty article leaves no slot.
Modules TSvcWModulesCursus::TousLesModules() { return TousSvcW<Module>(&ArticleCourantEstVide<TypeModule>); }
CursusT TSvcWModulesCursus::TousLesCursus() { return TousSvcW<Cursus>(&ArticleCourantEstVide<TypeCursus>); }

// --- Creation, deletion and lookups ---

TZvSvcWCleModule TSvcWModulesCursus::CreerModule(const Chaine& ANom, const Chaine& ACode) {
  // The name and code constants supply only their validators here; the creation function and the
  // failure message are passed separately. The failure message shows both texts.
  return Creer<Module>(KNomModule, KCodeModule, ANom, ACode, &ServiceModuleCreerAvecCode,
                       u"SupSvcWModulesCursusCreationModuleImpossible_SS");
}
TZvSvcWCleCursus TSvcWModulesCursus::CreerCursus(const Chaine& ANom, const Chaine& ACode) {
  return Creer<Cursus>(KNomCursus, KCodeCursus, ANom, ACode, &ServiceCursusCreer,
                       u"SupSvcWModulesCursusCreationCursusImpossible_SS");
}

// Goes through the array form with one key, so a single deletion follows the same checks and error
// path as a batch.
void TSvcWModulesCursus::SupprimerModule(TZvSvcWCleModule AModule) {
  SupprimerTableauDeModules(CleModuleEnTableauClesModules(AModule));
}
void TSvcWModulesCursus::SupprimerTableauDeModules(const Modules& ATableau) {
  Supprimer<Module>(ATableau, &ServiceModuleSupprimerTableau);
}
void TSvcWModulesCursus::SupprimerCursus(TZvSvcWCleCursus ACursus) {
  SupprimerTableauDeCursus(CleCursusEnTableauClesCursus(ACursus));
}
void TSvcWModulesCursus::SupprimerTableauDeCursus(const CursusT& ATableau) {
  Supprimer<Cursus>(ATableau, &ServiceCursusSupprimerTableau);
}

// Both texts are needed: the search uses the label-and-code index, and a pair that does not match
// raises with the two values.
TZvSvcWCleModule TSvcWModulesCursus::AccederModuleParNomEtCode(const Chaine& ANom, const Chaine& ACode) {
  return Chercher<Module>(KNomModule, KCodeModule, ANom, ACode, u"SupSvcWModulesCursusModuleIntrouvable_SS");
}
TZvSvcWCleCursus TSvcWModulesCursus::AccederCursusParNomEtCode(const Chaine& ANom, const Chaine& ACode) {
  return Chercher<Cursus>(KNomCursus, KCodeCursus, ANom, ACode, u"SupSvcWModulesCursusCursusIntrouvable_SS");
}

// --- Attributes ---

ZV_ATTRIBUT_TEXTE_SVCW(TSvcWModulesCursus, Module, Modules, Nom, Noms, KNomModule)
ZV_ATTRIBUT_TEXTE_SVCW(TSvcWModulesCursus, Cursus, Cursus, Nom, Noms, KNomCursus)
ZV_ATTRIBUT_TEXTE_SVCW(TSvcWModulesCursus, Module, Modules, Code, Codes, KCodeModule)
ZV_ATTRIBUT_TEXTE_SVCW(TSvcWModulesCursus, Cursus, Cursus, Code, Codes, KCodeCursus)

Chaine TSvcWModulesCursus::DureeModule(TZvSvcWCleModule AModule, const Chaine& ASeparateur) {
  // Computed by the array form and read back from the first slot, which relies on that form giving
  // one text for each key it accepts.
  return DureesTableauDeModules(CleModuleEnTableauClesModules(AModule), ASeparateur)[0];
}
TZvSvcWTableauChaines TSvcWModulesCursus::DureesTableauDeModules(const Modules& ATableau, const Chaine& ASeparateur) {
  return Durees<Module>(ATableau, ASeparateur, &TRequetesCursus::DureeTotaleModule);
}
Chaine TSvcWModulesCursus::DureeCursus(TZvSvcWCleCursus ACursus, const Chaine& ASeparateur) {
  return DureesTableauDeCursus(CleCursusEnTableauClesCursus(ACursus), ASeparateur)[0];
}
// The separator applies to the whole array; each text is built by FormaterMinutes from the
// curriculum's total.
TZvSvcWTableauChaines TSvcWModulesCursus::DureesTableauDeCursus(const CursusT& ATableau, const Chaine& ASeparateur) {
  return Durees<Cursus>(ATableau, ASeparateur, &TRequetesCursus::DureeTotaleCursus);
}

ZV_ATTRIBUT_PROPRIETAIRE_SVCW(TSvcWModulesCursus, Module, Modules, KProprietaireModule)
ZV_ATTRIBUT_PROPRIETAIRE_SVCW(TSvcWModulesCursus, Cursus, Cursus, KProprietaireCursus)

// --- Membership of modules in curricula, promotions of a curriculum ---

Modules TSvcWModulesCursus::ModulesDuCursus(TZvSvcWCleCursus ACursus) {
  // The key is checked before the links are read, so a bad key is dealt with there and not
  // mistaken for a curriculum without modules.
  VerifierCleCursus(ACursus);
  return EnCles<Modules>(TableDeLaCopieSvcW<TXiRelationCursusModule>().NumerosModulesDeCursusNumero(ACursus));
}

CursusT TSvcWModulesCursus::CursusDuModule(TZvSvcWCleModule AModule) {
  VerifierCleModule(AModule);
  // Reads the same links from the other side; EnCles again gives each curriculum once, in
  // ascending order.
  return EnCles<CursusT>(TableDeLaCopieSvcW<TXiRelationCursusModule>().NumerosCursusDeModuleNumero(AModule));
}

// The module first, then the curriculum; a module already in it makes no call.
void TSvcWModulesCursus::AjouterModuleAuCursus(TZvSvcWCleModule AModule, TZvSvcWCleCursus ACursus) {
  VerifierCleModule(AModule);
  VerifierCleCursus(ACursus);
  // The table and the service take the curriculum first, while the method and the error message
  // take the module first. Keep the two orders apart when editing: reversed arguments would refer
  // to another pair.
  if (TableDeLaCopieSvcW<TXiRelationCursusModule>().NumeroArticleDeCursusEtModule(ACursus, AModule)) return;
  // A false result means that the addition was refused; the error gives the module, then the
  // curriculum, as plain numbers.
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceCursusAjouterModule(ACursus, AModule, b); }))
    LeverErreurServeurSvcW(u"SupSvcWModulesCursusEchecAjoutModuleAuCursus_DD", {uint32_t{AModule}, uint32_t{ACursus}});
}

// A module not in the curriculum makes no call.
void TSvcWModulesCursus::EnleverModuleAuCursus(TZvSvcWCleModule AModule, TZvSvcWCleCursus ACursus) {
  VerifierCleModule(AModule);
  VerifierCleCursus(ACursus);
  // The mirror of the test made when adding: asking twice for the same removal succeeds both
  // times, and the second request changes nothing.
  if (!TableDeLaCopieSvcW<TXiRelationCursusModule>().NumeroArticleDeCursusEtModule(ACursus, AModule)) return;
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceCursusEnleverModule(ACursus, AModule, b); }))
    LeverErreurServeurSvcW(u"SupSvcWModulesCursusEchecRetraitModuleDuCursus_DD",
                           {uint32_t{AModule}, uint32_t{ACursus}});
}

TZvSvcWTableauClesPromotions TSvcWModulesCursus::PromotionsDuCursus(TZvSvcWCleCursus ACursus) {
  VerifierCleCursus(ACursus);
  // Promotions come from the curriculum resource table and not from the module links, then go
  // through EnCles like the others.
  return EnCles<TZvSvcWTableauClesPromotions>(
      TableDeLaCopieSvcW<TXiRessourceCursus>().NumerosPromotionsDeCursus(ACursus));
}

// --- Subjects of modules and curricula: the element's two forms ---

#define ZV_MATIERES_ELEMENT_SVCW(E, KElement)                                                                    \
  Matieres TSvcWModulesCursus::MatieresDu##E(TZvSvcWCle##E AElement) {                                          \
    return MatieresDeLElement(KElement, AElement, false);                                                        \
  }                                                                                                              \
  Matieres TSvcWModulesCursus::MatieresObligatoiresDu##E(TZvSvcWCle##E AElement) {                              \
    return MatieresDeLElement(KElement, AElement, true);                                                         \
  }                                                                                                              \
  bool TSvcWModulesCursus::MatiereDu##E##EstObligatoire(TZvSvcWCle##E AElement, TZvSvcWCleMatiere AMatiere) {   \
    return MatiereCursus(KElement, AElement, AMatiere).Nature == NA_Obligatoire;                                 \
  }                                                                                                              \
  void TSvcWModulesCursus::AjouterUneMatiereObligatoireAu##E(TZvSvcWCle##E AElement, TZvSvcWCleMatiere AMatiere) { \
    AjouterTableauMatieresObligatoiresAu##E(AElement, Matieres{AMatiere});                                       \
  }                                                                                                              \
  void TSvcWModulesCursus::AjouterTableauMatieresObligatoiresAu##E(TZvSvcWCle##E AElement,                      \
                                                                   const Matieres& AMatieres) {                 \
    AjouterMatieres(KElement, AElement, AMatieres, NA_Obligatoire, {});                                          \
  }                                                                                                              \
  void TSvcWModulesCursus::AjouterMatiereAuChoixDeLibelleAu##E(TZvSvcWCle##E AElement, TZvSvcWCleMatiere AMatiere, \
                                                               const Chaine& ALibelle) {                         \
    AjouterTableauMatieresAuChoixDeLibelleAu##E(AElement, Matieres{AMatiere}, ALibelle);                         \
  }                                                                                                              \
  void TSvcWModulesCursus::AjouterTableauMatieresAuChoixDeLibelleAu##E(TZvSvcWCle##E AElement,                  \
                                                                       const Matieres& AMatieres,               \
                                                                       const Chaine& ALibelle) {                \
    AjouterMatieres(KElement, AElement, AMatieres, NA_AuChoix, ALibelle);                                        \
  }                                                                                                              \
  void TSvcWModulesCursus::EnleverMatiereDu##E(TZvSvcWCle##E AElement, TZvSvcWCleMatiere AMatiere) {            \
    EnleverTableauMatieresDu##E(AElement, Matieres{AMatiere});                                                   \
  }                                                                                                              \
  void TSvcWModulesCursus::EnleverTableauMatieresDu##E(TZvSvcWCle##E AElement, const Matieres& AMatieres) {    \
    EnleverMatieres(KElement, AElement, AMatieres);                                                              \
  }                                                                                                              \
  double TSvcWModulesCursus::ECTSMatiere##E(TZvSvcWCle##E AElement, TZvSvcWCleMatiere AMatiere) {               \
    return MatiereCursus(KElement, AElement, AMatiere).ECTS;                                                     \
  }                                                                                                              \
  void TSvcWModulesCursus::ModifierECTSMatiereDu##E(TZvSvcWCle##E AElement, TZvSvcWCleMatiere AMatiere,         \
                                                    double AECTS) {                                              \
    ModifierECTSMatiere(KElement, AElement, AMatiere, AECTS);                                                    \
  }                                                                                                              \
  Chaine TSvcWModulesCursus::ApportMatiereDeType##E(TZvSvcWCle##E AElement, TZvSvcWCleMatiere AMatiere,         \
                                                    const Chaine& AType, const Chaine& ASeparateur) {            \
    return Apport(KElement, AElement, AMatiere, AType, ASeparateur);                                             \
  }                                                                                                              \
  void TSvcWModulesCursus::ModifierApportMatiereDeTypeDu##E(TZvSvcWCle##E AElement, TZvSvcWCleMatiere AMatiere, \
                                                            const Chaine& AType, const Chaine& ADuree) {         \
    ModifierApport(KElement, AElement, AMatiere, AType, ADuree);                                                 \
  }                                                                                                              \
  TZvSvcWTableauChaines TSvcWModulesCursus::Libelles##E(TZvSvcWCle##E AElement) {                               \
    return Libelles(KElement, AElement);                                                                         \
  }                                                                                                              \
  Chaine TSvcWModulesCursus::LibelleDeMatiere##E(TZvSvcWCle##E AElement, TZvSvcWCleMatiere AMatiere) {          \
    return LibelleDeMatiere(KElement, AElement, AMatiere);                                                       \
  }                                                                                                              \
  Matieres TSvcWModulesCursus::MatieresAuxChoixDeLibelle##E(TZvSvcWCle##E AElement, const Chaine& ALibelle) {   \
    return MatieresAuxChoixDeLibelle(KElement, AElement, ALibelle);                                              \
  }                                                                                                              \
  void TSvcWModulesCursus::ModifierLibelleDu##E(TZvSvcWCle##E AElement, const Chaine& AAncienLibelle,           \
                                                const Chaine& ANouveauLibelle) {                                 \
    ModifierLibelle(KElement, AElement, AAncienLibelle, ANouveauLibelle);                                        \
  }                                                                                                              \
  double TSvcWModulesCursus::ECTSLibelle##E(TZvSvcWCle##E AElement, const Chaine& ALibelle) {                   \
    return ECTSLibelle(KElement, AElement, ALibelle);                                                            \
  }                                                                                                              \
  void TSvcWModulesCursus::ModifierECTSLibelleDu##E(TZvSvcWCle##E AElement, const Chaine& ALibelle, double AECTS) { \
    ModifierECTSLibelle(KElement, AElement, ALibelle, AECTS);                                                    \
  }

// Each use generates the full set of subject operations for one kind: E is pasted into method
// names and key types, and KElement supplies kind and messages. With Module it produces
// MatieresDuModule, ECTSMatiereModule and so on. Adding or removing one subject wraps it in an
// array of one and calls the array form. Asking whether a subject is compulsory, or for its
// credit, raises if the element does not carry it, so false means present but not compulsory.
ZV_MATIERES_ELEMENT_SVCW(Module, KElementModule)
ZV_MATIERES_ELEMENT_SVCW(Cursus, KElementCursus)

// --- Extraction marks (the connected user's settings) ---

bool TSvcWModulesCursus::ModuleEstExtrait(TZvSvcWCleModule AModule) {
  // The user's set is chosen by the accessor given as template argument. The predicate sees only a
  // number, so the module accessor must stay paired with the module table type.
  return EstExtraitSvcW<Module>(AModule, &EstExtrait<&TParametresUtilisateur::ModulesExtraits>);
}
bool TSvcWModulesCursus::CursusEstExtrait(TZvSvcWCleCursus ACursus) {
  return EstExtraitSvcW<Cursus>(ACursus, &EstExtrait<&TParametresUtilisateur::CursusExtraits>);
}
Modules TSvcWModulesCursus::RestreindreTableauDeModulesAuxModulesExtraits(const Modules& ATableau) {
  // Uses the same predicate as ModuleEstExtrait, so filtering an array and asking key by key agree
  // for the same settings.
  return RestreindreAuxExtraitsSvcW<Module>(ATableau, &EstExtrait<&TParametresUtilisateur::ModulesExtraits>);
}
CursusT TSvcWModulesCursus::RestreindreTableauDeCursusAuxCursusExtraits(const CursusT& ATableau) {
  return RestreindreAuxExtraitsSvcW<Cursus>(ATableau, &EstExtrait<&TParametresUtilisateur::CursusExtraits>);
}
// The flag works both ways: true sets the mark and false clears it. The single form delegates to
// the array form.
void TSvcWModulesCursus::ExtraireModule(TZvSvcWCleModule AModule, bool AEstExtrait) {
  ExtraireTableauDeModules(CleModuleEnTableauClesModules(AModule), AEstExtrait);
}
void TSvcWModulesCursus::ExtraireTableauDeModules(const Modules& ATableau, bool ASontExtraits) {
  // Marks are written through SetModuleExtrait, whereas the tests above read them from the user's
  // settings.
  ExtraireSvcW<Module>(ATableau, ASontExtraits, &SetModuleExtrait);
}
void TSvcWModulesCursus::ExtraireCursus(TZvSvcWCleCursus ACursus, bool AEstExtrait) {
  ExtraireTableauDeCursus(CleCursusEnTableauClesCursus(ACursus), AEstExtrait);
}
void TSvcWModulesCursus::ExtraireTableauDeCursus(const CursusT& ATableau, bool ASontExtraits) {
  // The curriculum setter has to go with the curriculum table type, since modules and curricula
  // have separate sets of marks.
  ExtraireSvcW<Cursus>(ATableau, ASontExtraits, &SetCursusExtrait);
}

// --- Sorts ---

Modules TSvcWModulesCursus::TrierTableauDeModulesParCle(const Modules& ATableau) {
  // The order comes from a table index and not from comparing keys here; ordering by key uses the
  // creation index.
  return TrierSvcW<Module>(ATableau, TableSvcW<Module>().FIndexCreation);
}
Modules TSvcWModulesCursus::TrierTableauDeModulesParNomEtCode(const Modules& ATableau) {
  // The index that the lookup by name and code also uses: labels are compared first, and the code
  // decides between equal labels.
  return TrierSvcW<Module>(ATableau, TableSvcW<Module>().FIndexParLibelleEtCode);
}
Modules TSvcWModulesCursus::TrierTableauDeModulesParCodeEtNom(const Modules& ATableau) {
  // The reverse priority: the code leads and the label decides between equal codes, as among
  // modules that have no code.
  return TrierSvcW<Module>(ATableau, TableSvcW<Module>().FIndexParCodeEtLibelle);
}
CursusT TSvcWModulesCursus::TrierTableauDeCursusParCle(const CursusT& ATableau) {
  return TrierSvcW<Cursus>(ATableau, TableSvcW<Cursus>().FIndexCreation);
}
CursusT TSvcWModulesCursus::TrierTableauDeCursusParNomEtCode(const CursusT& ATableau) {
  return TrierSvcW<Cursus>(ATableau, TableSvcW<Cursus>().FIndexParLibelleEtCode);
}
CursusT TSvcWModulesCursus::TrierTableauDeCursusParCodeEtNom(const CursusT& ATableau) {
  return TrierSvcW<Cursus>(ATableau, TableSvcW<Cursus>().FIndexParCodeEtLibelle);
}
