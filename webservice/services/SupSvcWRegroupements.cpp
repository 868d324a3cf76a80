/*
 * Serves the grouping operations of the SOAP port type, mostly by handing shared templates the
 * grouping subject, the genre and the attribute descriptors kept in the unnamed namespace.
 * Deletion, extraction and the head count's read have a single-key form that wraps its key in an
 * array and goes through the array form, so both obey the same rules. Creation checks its texts
 * before it calls the client function, and a zero number becomes a server error. Reads and sorts
 * work on tables of the working copy. The functions at the end stand outside the class and find,
 * create or name titles in their own table.
 */
#include "webservice/services/SupSvcWRegroupements.h"

#include "model/base/BaseXiZV.h"
#include "model/services/WrappersServicesZV.h"
#include "model/tables/TableZV_Civilite.h"
#include "rules/BaseRegles.h"
#include "rules/SupParcours.h"
#include "webservice/services/RessourcesCoursSvcW.h"
#include "webservice/services/SujetsRessourcesSvcW.h"

ZV_PORT_TYPE_SOAP_SERVI(IZvSvcWRegroupements, TSvcWRegroupements, 7, TZvSvcWCleRegroupement,
                        TZvSvcWTableauClesRegroupements);

namespace {

using Sujet = TSujetSvcWRegroupement;
using Cles = TZvSvcWTableauClesRegroupements;
// The count, the lookups and the course operations all take the genre from here; the key checks
// take theirs from the subject, so the two have to agree.
constexpr TypeGenreRessource KGenre = TypeGenreRessource::Groupe;

// The table is fetched anew at each call rather than kept, so the sorts take their index from the
// table in use at that moment.
TXiRessource& Ressources() { return TableSvcW<Sujet>(); }

// The text attributes: field, value check, client function on the current
// resource, failure key; a code differing only in case is not stored.
const TypeAttributTexteSvcW<TypeRessource> KNom{
    &TypeRessource::Nom,
    {u"SupSvcWRegroupementsNomVide", u"SupSvcWRegroupementsNomAvecEspaces", u"SupSvcWRegroupementsNomTropLong_D", 30},
    &ModifierNomRessourceCourante, u"SupSvcWRegroupementsEchecModificationNom_D"};
// The null first key means that there is no message for an empty value: a code may be empty, a
// name may not. The closing true is what sets the rule on case, and the other two descriptors
// leave it out.
const TypeAttributTexteSvcW<TypeRessource> KCode{
    &TypeRessource::Code,
    {nullptr, u"SupSvcWRegroupementsCodeAvecEspaces", u"SupSvcWRegroupementsACodeTropLong_D", 16},
    &ModifierCodeRessourceCourante, u"SupSvcWRegroupementsEchecModificationCode_D", true};
// May be empty like the code, but without the flag on case: an identifier that differs only in
// case counts as a change.
const TypeAttributTexteSvcW<TypeRessource> KIdentifiant{
    &TypeRessource::Identifiant,
    {nullptr, u"SupSvcWRegroupementsIdentifiantAvecEspaces", u"SupSvcWRegroupementsAIdentifiantTropLong_D", 80},
    &ModifierIdentifiantRessourceCourante, u"SupSvcWRegroupementsEchecModificationIdentifiant_D"};

// Three failures have their own key: a caller who is not an administrator, an owner that is not
// found and a refused change. The second key is named after another subject and must be kept as it
// stands for its text to be found.
const TypeAttributProprietaireSvcW<TypeRessource> KProprietaire{
    &TypeRessource::Proprietaire, &ModifierProprioRessourceCourante,
    u"SupSvcWRegroupementsEchecModificationProprietaireNonAdmin", u"SupSvcWMatieresProprietaireNonTrouve_S",
    u"SupSvcWRegroupementsEchecModificationProprietaire_D"};

// The entered head count's bound.
constexpr uint32_t KEffectifMaximum = 999;

}  // namespace

// --- Keys, count and list ---

bool TSvcWRegroupements::CleRegroupementEstValide(TZvSvcWCleRegroupement ARegroupement) {
  // The leading :: is needed: without it the name would resolve to this very method, which would
  // call itself without end.
  return ::CleRegroupementEstValide(ARegroupement);
}

Cles TSvcWRegroupements::ClesRegroupementsValidesTableauDeRegroupements(const Cles& ATableau) {
  // The flag chooses the side: true keeps the valid keys, false in the next method keeps the
  // others, so one rule of validity serves both.
  return ClesSelonValiditeSvcW<Sujet>(ATableau, true);
}

Cles TSvcWRegroupements::ClesRegroupementsInvalidesTableauDeRegroupements(const Cles& ATableau) {
  return ClesSelonValiditeSvcW<Sujet>(ATableau, false);
}

uint32_t TSvcWRegroupements::NombreRegroupements() {
  // The result is dropped on purpose: the count reads the base directly, and this call is there
  // only for what fetching the table entails.
  TableSvcW<Sujet>();
  return NombreRessourcesDuGenre(KGenre, 0, BaseProduitSvcW());
}

// The creation index holds the articles in ascending numbers; the key rule
// leaves out every resource that is not a grouping and the reserved one.
Cles TSvcWRegroupements::TousLesRegroupements() {
  // The predicate tells which articles to leave out; answering false for each one lists them all,
  // and true would empty the list.
  return TousSvcW<Sujet>([](const TypeRessource&) { return false; });
}

// --- Creation and deletion ---

TZvSvcWCleRegroupement TSvcWRegroupements::CreerRegroupement(const Chaine& ANom, const Chaine& ACode) {
  // The name goes first, so when both texts are wrong the caller is told about the name.
  ValiderTexteSvcW(KNom.Validateur, ANom);
  ValiderTexteSvcW(KCode.Validateur, ACode);
  uint32_t numero = 0;
  // The number is stored and turned into a success flag in one expression. CreerGroupe takes the
  // code before the name, the reverse of this method, and as both are texts a swap would still
  // compile.
  SurLaBaseSvcW([&](TBaseXiZV* b) { return (numero = CreerGroupe(ACode, ANom, 0, b)) != 0; });
  // The number alone decides: it starts at 0 and stays so when the creation is not reached or
  // fails.
  if (!numero) LeverErreurServeurSvcW(u"SupSvcWRegroupementsCreationImpossible_SS", {ANom, ACode});
  return numero;
}

// The name, the code, then the identifier are checked; the grouping created
// stays when its identifier is refused.
TZvSvcWCleRegroupement TSvcWRegroupements::CreerRegroupementAvecIdentifiant(const Chaine& ANom, const Chaine& ACode,
                                                                            const Chaine& AIdentifiant) {
  // CreerRegroupement checks the name and the code again, but they are checked here too so that
  // all three texts are judged in order before anything is created. Without this, a malformed
  // identifier would be found out only once the grouping exists.
  ValiderTexteSvcW(KNom.Validateur, ANom);
  ValiderTexteSvcW(KCode.Validateur, ACode);
  ValiderTexteSvcW(KIdentifiant.Validateur, AIdentifiant);
  const TZvSvcWCleRegroupement cle = CreerRegroupement(ANom, ACode);
  DonnerIdentifiantALaCreationSvcW(cle, AIdentifiant, ANom, ACode,
                                   u"SupSvcWRegroupementCreationIdentifiantImpossible_SSS");
  return cle;
}

void TSvcWRegroupements::SupprimerRegroupement(TZvSvcWCleRegroupement ARegroupement) {
  // An array of one, so a single deletion follows the same checks and reports as a deletion of
  // many.
  SupprimerTableauDeRegroupements(CleRegroupementEnTableauClesRegroupements(ARegroupement));
}

void TSvcWRegroupements::SupprimerTableauDeRegroupements(const Cles& ATableau) {
  SupprimerTableauRessourcesSvcW<Sujet>(ATableau);
}

// --- Lookups (their not-found messages carry no server-error line) ---

TZvSvcWCleRegroupement TSvcWRegroupements::AccederRegroupementParNomEtCode(const Chaine& ANom, const Chaine& ACode) {
  return AccederRessourceParNomEtCodeSvcW<Sujet>(KGenre, ANom, ACode, KNom, KCode,
                                                 u"SupSvcWRegroupementsIntrouvable_SS");
}

// The not-found key ends in _SS as the product's other programs know it; its
// text takes the identifier alone.
TZvSvcWCleRegroupement TSvcWRegroupements::AccederRegroupementParIdentifiant(const Chaine& AIdentifiant) {
  return AccederRessourceParIdentifiantSvcW<Sujet>(KGenre, AIdentifiant, KIdentifiant,
                                                   u"SupSvcWRegroupementsIdentifiantIntrouvable_SS");
}

// --- Attributes ---

ZV_ATTRIBUT_TEXTE_SVCW(TSvcWRegroupements, Regroupement, Regroupements, Nom, Noms, KNom)

ZV_ATTRIBUT_TEXTE_SVCW(TSvcWRegroupements, Regroupement, Regroupements, Code, Codes, KCode)

ZV_ATTRIBUT_TEXTE_SVCW(TSvcWRegroupements, Regroupement, Regroupements, Identifiant, Identifiants, KIdentifiant)

uint32_t TSvcWRegroupements::EffectifSaisiRegroupement(TZvSvcWCleRegroupement ARegroupement) {
  // Taking the first element relies on the array form giving one value for each key and raising on
  // an invalid key rather than returning a shorter array.
  return EffectifsSaisisTableauDeRegroupements(CleRegroupementEnTableauClesRegroupements(ARegroupement))[0];
}
void TSvcWRegroupements::ModifierEffectifSaisiRegroupement(TZvSvcWCleRegroupement ARegroupement, uint32_t AEffectif) {
  // Two keys tell the failures apart: a value over the bound, and a valid value whose change was
  // refused.
  ModifierEffectifSaisiSvcW<Sujet>(ARegroupement, AEffectif, KEffectifMaximum, u"SupSvcWRegroupementsEffectifTropGrand",
                                   u"SupSvcWRegroupementsEchecModificationEffectif_D");
}
TZvSvcWTableauEntiersNS TSvcWRegroupements::EffectifsSaisisTableauDeRegroupements(const Cles& ATableau) {
  return EffectifsSaisisSvcW<Sujet>(ATableau);
}

ZV_ATTRIBUT_PROPRIETAIRE_SVCW(TSvcWRegroupements, Regroupement, Regroupements, KProprietaire)

// --- Yearly figures (read only) ---

ZV_OCCUPATIONS_RESSOURCE_SVCW(TSvcWRegroupements, Regroupement, Regroupements)

// --- Courses (an empty week array: the grouping is not in the course) ---

ZV_COURS_RESSOURCE_SVCW(TSvcWRegroupements, Regroupement, Regroupements,
                        u"SupSvcWRegroupementsEchecModificationDomaine_DD", KGenre)

// --- Extraction marks ---

bool TSvcWRegroupements::RegroupementEstExtrait(TZvSvcWCleRegroupement ARegroupement) {
  // The same reader serves this test and the restriction below, so a grouping is kept there
  // exactly when this answers true.
  return EstExtraitSvcW<Sujet>(ARegroupement, &RessourceEstExtraiteSvcW);
}

Cles TSvcWRegroupements::RestreindreTableauDeRegroupementsAuxRegroupementsExtraits(const Cles& ATableau) {
  return RestreindreAuxExtraitsSvcW<Sujet>(ATableau, &RessourceEstExtraiteSvcW);
}

void TSvcWRegroupements::ExtraireRegroupement(TZvSvcWCleRegroupement ARegroupement, bool AEstExtrait) {
  ExtraireTableauDeRegroupements(CleRegroupementEnTableauClesRegroupements(ARegroupement), AEstExtrait);
}

void TSvcWRegroupements::ExtraireTableauDeRegroupements(const Cles& ATableau, bool ASontExtraits) {
  // The writer is the counterpart of the reader used above; both must go on addressing the same
  // mark, or a grouping just extracted would not read as such.
  ExtraireSvcW<Sujet>(ATableau, ASontExtraits, &MarquerRessourceExtraiteSvcW);
}

// --- Sorts ---

Cles TSvcWRegroupements::TrierTableauDeRegroupementsParCle(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexCreation);
}
Cles TSvcWRegroupements::TrierTableauDeRegroupementsParNomEtCode(const Cles& ATableau) {
  // The index orders by genre first, but the keys sorted are all groupings, so the name and then
  // the code decide.
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexParGenreNomEtCode);
}
Cles TSvcWRegroupements::TrierTableauDeRegroupementsParIdentifiant(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexParIdentifiant);
}

// --- Titles ---

bool CreerCivilite(const Chaine& ACivilite) {
  // Whatever is raised ends as false, so the caller has a single kind of failure to handle and can
  // report it under its own key.
  try {
    // The title goes through the short text type just as the search below does, so the form
    // created is the form looked for.
    return SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceCiviliteCreer(TypeChaineCourte5(ACivilite).EnChaine(), b); });
  } catch (...) {
    return false;
  }
}

uint32_t CiviliteDeNomSvcW(const Chaine& ACivilite) {
  // The first function finds the number, the second creates the title. The creation answers only
  // yes or no, so the number of a new title has to come from the table.
  return ReferenceDeTexteSvcW<TXiCivilite>(
      ACivilite, [&](TXiCivilite& t) { return t.NumeroArticleDeNom(TypeChaineCourte5(ACivilite)); },
      [&] { return CreerCivilite(ACivilite); }, u"SupSvcWEnseignantsEchecCreationCivilite_S");
}

// Reads whatever article is current, so the table must have been placed on the wanted title
// beforehand.
Chaine NomCiviliteCourante() { return TableDeLaCopieSvcW<TXiCivilite>().ArticleCourant.Nom.EnChaine(); }

Chaine NomCiviliteDeNumero(uint32_t ANumero) {
  TXiCivilite& civilites = TableDeLaCopieSvcW<TXiCivilite>();
  // The access below moves the table's current article, which other code may be reading; the saved
  // cursor protects it. The name is copied into the result before this object is destroyed, so the
  // return still sees the title found.
  TCurseurSauve curseur(&civilites);
  // Zero means no title and is answered without touching the table; an unknown number gives the
  // same empty text.
  return ANumero && civilites.AccederParNumero(ANumero) ? NomCiviliteCourante() : Chaine{};
}
