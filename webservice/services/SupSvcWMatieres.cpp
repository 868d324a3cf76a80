/*
 * Serves the operations on subjects by handing what is particular to subjects (checks, fields,
 * indexes, client functions, message keys) to the shared SvcW templates, which are bound to the
 * subject table through Sujet. Operations on one key mostly wrap it in an array of one and go
 * through the array form. Changes reach the data server inside SurLaBaseSvcW, and a false answer
 * becomes an error with its own message. Several client functions act on the table's current
 * subject, so the cursor is shared state: creation leaves it on the new subject, and the walks
 * over incompatibilities save and restore it.
 */
#include "webservice/services/SupSvcWMatieres.h"

#include <cmath>
#include <set>

#include "app/translation/Traduction.h"
#include "model/base/BaseXiZV.h"
#include "model/services/WrappersServicesZV.h"
#include "model/tables/TableZV_RelationMatieres.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/Numbers.h"
#include "rules/SupExtra.h"
#include "rules/SupMatiere.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "webservice/services/SujetsSvcW.h"

// Enters the port type in the catalogue with the class that serves it. The key and key-array types
// named here are the ones it adds, and they are registered before it.
ZV_PORT_TYPE_SOAP_SERVI(IZvSvcWMatieres, TSvcWMatieres, 1, TZvSvcWCleMatiere, TZvSvcWTableauClesMatieres);

namespace {

using Sujet = TSujetSvcWMatiere;

// Looked up at each call because the working copy can be replaced, as the tests do; a kept
// reference could outlive its table.
TXiMatiere& Matieres() { return TableSvcW<Sujet>(); }

using TypeAttributTexte = TypeAttributTexteSvcW<TypeMatiere>;

// The text attributes: field, value check, client function on the current
// subject, failure key.
const TypeAttributTexte KLibelle{&TypeMatiere::Libelle,
                                 {u"SupSvcWMatieresLibelleVide", u"SupSvcWMatieresLibelleAvecEspaces",
                                  u"SupSvcWMatieresLibelleTropLong_D", 30},
                                 &ModifierLibelleMatiereCourante, u"SupSvcWMatieresEchecModificationLibelle_D"};
// The null stands where the label has its key for an empty value, so a code has no such message.
// The limit is also the number shown in the text: a code of 17 characters is refused with 16.
const TypeAttributTexte KCode{&TypeMatiere::CodeMatiere,
                              {nullptr, u"SupSvcWMatieresCodeAvecEspaces", u"SupSvcWMatieresCodeTropLong_D", 16},
                              &ModifierCodeMatiereCourante, u"SupSvcWMatieresEchecModificationCode_D"};
// Published as the long label but held in NomComplet, which is also the name to look for in the
// index used by the sort.
const TypeAttributTexte KLibelleLong{
    &TypeMatiere::NomComplet,
    {nullptr, u"SupSvcWMatieresLibelleLongAvecEspaces", u"SupSvcWMatieresLibelleLongTropLong_D", 65},
    &ModifierNomCompletMatiereCourante, u"SupSvcWMatieresEchecModificationLibelleLong_D"};
// Creation, lookup and the setter share this one check, so a limit changed here changes for all
// three.
const TypeAttributTexte KIdentifiant{
    &TypeMatiere::Identifiant,
    {nullptr, u"SupSvcWMatieresIdentifiantAvecEspaces", u"SupSvcWMatieresIdentifiantTropLong_D", 80},
    &ModifierIdentifiantMatiereCourante, u"SupSvcWMatieresEchecModificationIdentifiant_D"};

// The hour maxima: field, bound of the time grid, client function, failure key.
const TypeAttributHeuresSvcW<TypeMatiere> KMHJ{&TypeMatiere::MaxHeuresJour, &PlacesParJourSvcW, &ModifierMaxHeuresJourMatiereCourante,
                              u"SupSvcWMatieresEchecModificationMHJ_D"};
// Same row as the daily maximum, bounded by the places of a week instead of a day. Values are
// stored in places of the grid: with 2 places an hour, 41 reads as 20h30.
const TypeAttributHeuresSvcW<TypeMatiere> KMHH{&TypeMatiere::MaxHeuresHebdo, &PlacesParSemaineSvcW,
                              &ModifierMaxHeuresHebdoMatiereCourante, u"SupSvcWMatieresEchecModificationMHH_D"};

// The coefficient in hundredths: empty reads as 0; the text under the
// program's decimal separator; 0 to 100; to the nearest hundredth, halves
// to even.
uint32_t VerifierCoefficientMatiere(const Chaine& ATexte) {
  // The substitution also keeps the text non-empty, which front() and back() need on the next
  // line.
  const Chaine texte = ATexte.empty() ? Chaine(u"0") : ATexte;
  // Tabs and other control characters count as spaces here, and only the two ends are looked at.
  // The check comes before the parsing so that " 2" gets the message about spaces whatever the
  // parser would make of it.
  if (texte.front() <= u' ' || texte.back() <= u' ') LeverErreurSvcW(u"SupSvcWMatieresCoefficientAvecEspaces");
  double valeur = 0;
  // A NaN would compare false with both bounds below and reach the integer conversion, whose
  // result would then be undefined; hence the test for a finite value.
  if (!plat::TryStrToFloat(texte, valeur, plat::SystemFormatSettings()) || !std::isfinite(valeur))
    throw EErreurSvcW(Traduction(u"SupImportErreurChampMalForme") + u" : XX,XX");
  // Checked before scaling, so the stored number lies between 0 and 10000 and fits its type.
  if (valeur < 0 || valeur > 100) LeverErreurSvcW(u"EcrMatiereCoeffCompris0Et100");
  // Under the default rounding mode 1.5 gives 150, while 0.125 gives 12.5 and then 12, the even
  // neighbour.
  return static_cast<uint32_t>(std::nearbyint(valeur * 100));
}

// Besides the failure of the client function, this row has a key for a caller who is not an
// administrator and one for an owner who is not found.
const TypeAttributProprietaireSvcW<TypeMatiere> KProprietaire{
    &TypeMatiere::Proprietaire, &ModifierProprioMatiereCourante, u"SupSvcWMatieresEchecModificationProprietaireNonAdmin",
    u"SupSvcWMatieresProprietaireNonTrouve_S", u"SupSvcWMatieresEchecModificationProprietaire_D"};

// Both texts must be empty: a subject with a code but no label is a real one. ToutesLesMatieres
// passes this to the listing as its test for blank records.
bool ArticleMatiereCourantEstVide(const TypeMatiere& AMatiere) {
  return AMatiere.CodeMatiere.EnChaine().empty() && AMatiere.Libelle.EnChaine().empty();
}

TXiRelationMatieres& Relations() { return TableDeLaCopieSvcW<TXiRelationMatieres>(); }

// Without user parameters no subject counts as extracted; the question is answered with false
// instead of failing.
bool EstExtraite(uint32_t ANumero) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p && p->MatieresExtraites().Contient(ANumero);
}

}  // namespace

// --- Keys, count and list ---

bool TSvcWMatieres::CleMatiereEstValide(TZvSvcWCleMatiere AMatiere) { return ::CleMatiereEstValide(AMatiere); }

// Bad keys are filtered out here, not raised as in the other array operations. Order and
// repetitions are kept: with 3 valid and 999 unknown, {3, 999, 3} gives {3, 3}.
TZvSvcWTableauClesMatieres TSvcWMatieres::ClesMatieresValidesTableauDeMatieres(
    const TZvSvcWTableauClesMatieres& ATableau) {
  return ClesSelonValiditeSvcW<Sujet>(ATableau, true);
}

// The complement of the previous operation, by the flag alone: the same {3, 999, 3} gives {999}.
TZvSvcWTableauClesMatieres TSvcWMatieres::ClesMatieresInvalidesTableauDeMatieres(
    const TZvSvcWTableauClesMatieres& ATableau) {
  return ClesSelonValiditeSvcW<Sujet>(ATableau, false);
}

// The reserved empty subject is not counted: a table of four articles that includes it answers 3.
uint32_t TSvcWMatieres::NombreMatieres() { return NombreSvcW<Sujet>(); }

TZvSvcWTableauClesMatieres TSvcWMatieres::ToutesLesMatieres() { return TousSvcW<Sujet>(&ArticleMatiereCourantEstVide); }

// --- Creation and deletion ---

TZvSvcWCleMatiere TSvcWMatieres::CreerMatiere(const Chaine& ALibelle, const Chaine& ACode) {
  // Both texts are checked before the server is called, so a bad code creates nothing. When both
  // are bad, the label's message is the one raised.
  ValiderTexteSvcW(KLibelle.Validateur, ALibelle);
  ValiderTexteSvcW(KCode.Validateur, ACode);
  // The leading :: is needed because the method of the same name hides the client function. That
  // function takes the code before the label, the reverse of this method; both are strings, so a
  // swap would still compile.
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ::CreerMatiere(ACode, ALibelle, b); }))
    LeverErreurServeurSvcW(u"SupSvcWMatieresCreationImpossible_SS", {ALibelle, ACode});
  // The key is read from the table's current record, which the creation leaves on the new subject.
  // Nothing may move the cursor between the two calls.
  return CleCouranteSvcW<Sujet>();
}

TZvSvcWCleMatiere TSvcWMatieres::CreerMatiereAvecIdentifiant(const Chaine& ALibelle, const Chaine& ACode,
                                                             const Chaine& AIdentifiant) {
  // Checked ahead of the creation, so that a malformed identifier does not leave a subject behind.
  ValiderTexteSvcW(KIdentifiant.Validateur, AIdentifiant);
  const TZvSvcWCleMatiere cle = CreerMatiere(ALibelle, ACode);
  // Acts on the current subject, the one just created, without naming it. Any cursor movement
  // after CreerMatiere would put the identifier on another subject.
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierIdentifiantMatiereCourante(AIdentifiant, b); }))
    LeverErreurServeurSvcW(u"SupSvcWMatieresCreationIdentifiantImpossible_SS", {AIdentifiant, ALibelle, ACode});
  return cle;
}

void TSvcWMatieres::SupprimerMatiere(TZvSvcWCleMatiere AMatiere) {
  // One key goes through the array form, so both share the same key checks and error reporting.
  SupprimerTableauDeMatieres(CleMatiereEnTableauClesMatieres(AMatiere));
}

void TSvcWMatieres::SupprimerTableauDeMatieres(const TZvSvcWTableauClesMatieres& ATableau) {
  // The client function receives the article numbers and fills AEchecs with those it could not
  // delete, which the template needs for its error. An empty array makes no call.
  SupprimerSvcW<Sujet>(ATableau, [](const TCardinalDynArray& ANumeros, TCardinalDynArray& AEchecs) {
    return SurLaBaseSvcW([&](TBaseXiZV* b) { return SupprimerTableauMatieres(ANumeros, &AEchecs, b); });
  });
}

// --- Lookups ---

TZvSvcWCleMatiere TSvcWMatieres::AccederMatiereParLibelleEtCode(const Chaine& ALibelle, const Chaine& ACode) {
  // The same checks as in creation: a text that could never have been stored raises its own
  // message instead of "not found".
  ValiderTexteSvcW(KLibelle.Validateur, ALibelle);
  ValiderTexteSvcW(KCode.Validateur, ACode);
  TZvSvcWCleMatiere cle;
  // The lambda fills exactly the fields that the chosen index orders by; another index would need
  // other fields. Both must match one subject: with Physique/P1 and Mathématiques/M1 in the table,
  // Physique/M1 is not found. The key is meaningful only when the search answers true.
  if (!ChercherSvcW<Sujet>(Matieres().FIndexParLibelleEtCodeMatiere,
                       [&](TypeMatiere& m) {
                         m.Libelle = ALibelle;
                         m.CodeMatiere = ACode;
                       },
                       cle))
    LeverErreurSvcW(u"SupSvcWMatieresIntrouvable_SS", {ALibelle, ACode});
  return cle;
}

TZvSvcWCleMatiere TSvcWMatieres::AccederMatiereParIdentifiant(const Chaine& AIdentifiant) {
  ValiderTexteSvcW(KIdentifiant.Validateur, AIdentifiant);
  TZvSvcWCleMatiere cle;
  // The identifier is the only field this index needs, so label and code play no part in the
  // match.
  if (!ChercherSvcW<Sujet>(Matieres().FIndexParIdentifiant, [&](TypeMatiere& m) { m.Identifiant = AIdentifiant; }, cle))
    LeverErreurSvcW(u"SupSvcWMatieresIdentifiantIntrouvable_SS", {AIdentifiant});
  return cle;
}

// --- Attributes ---

// A text attribute's three operations, over the attribute's row.
#define ZV_ATTRIBUT_TEXTE_MATIERE(Attribut, Attributs, K) \
  ZV_ATTRIBUT_TEXTE_SVCW(TSvcWMatieres, Matiere, Matieres, Attribut, Attributs, K)

// The words build the method names: LibelleMatiere, ModifierLibelleMatiere and
// LibellesTableauDeMatieres. They must agree with the operations listed in the header, or the
// definitions match no declaration.
ZV_ATTRIBUT_TEXTE_MATIERE(Libelle, Libelles, KLibelle)

ZV_ATTRIBUT_TEXTE_MATIERE(Code, Codes, KCode)

TZvSvcWCouleur TSvcWMatieres::CouleurMatiere(TZvSvcWCleMatiere AMatiere) {
  // The first element exists because each key yields one value, and an invalid key raises before
  // anything is returned.
  return CouleursTableauDeMatieres(CleMatiereEnTableauClesMatieres(AMatiere))[0];
}
void TSvcWMatieres::ModifierCouleurMatiere(TZvSvcWCleMatiere AMatiere, TZvSvcWCouleur ACouleur) {
  // The template takes, in order, the checked new value, the stored value and the change, and
  // skips the change when the two values are equal. Unlike the other setters here, this client
  // function is given the key itself and does not rely on the current subject.
  ModifierSvcW<Sujet>(
      AMatiere,
      [&] {
        // A colour uses the three low bytes (255 is pure red), so a set sign bit cannot belong to
        // one; -1 is refused.
        if (ACouleur.Valeur < 0) LeverErreurSvcW(u"SupSvcWMatieresCouleurInvalide");
        return static_cast<TColor>(ACouleur.Valeur);
      },
      [](const TypeMatiere& m) { return m.CouleurMatiere; },
      [&](TColor v) { return SurLaBaseSvcW([&](TBaseXiZV* b) { return ::ModifierCouleurMatiere(AMatiere, v, b); }); },
      u"SupSvcWMatieresEchecModificationCouleur_D");
}
TZvSvcWTableauCouleurs TSvcWMatieres::CouleursTableauDeMatieres(const TZvSvcWTableauClesMatieres& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauCouleurs>(
      ATableau, [](const TypeMatiere& m) { return TZvSvcWCouleur(static_cast<int32_t>(m.CouleurMatiere)); });
}

ZV_ATTRIBUT_TEXTE_MATIERE(LibelleLong, LibellesLongs, KLibelleLong)

ZV_ATTRIBUT_TEXTE_MATIERE(Identifiant, Identifiants, KIdentifiant)

ZV_ATTRIBUT_HEURES_SVCW(TSvcWMatieres, Matiere, Matieres, MHJ, KMHJ)

ZV_ATTRIBUT_HEURES_SVCW(TSvcWMatieres, Matiere, Matieres, MHH, KMHH)

Chaine TSvcWMatieres::CoefficientMatiere(TZvSvcWCleMatiere AMatiere) {
  return CoefficientsTableauDeMatieres(CleMatiereEnTableauClesMatieres(AMatiere))[0];
}
void TSvcWMatieres::ModifierCoefficientMatiere(TZvSvcWCleMatiere AMatiere, const Chaine& ACoefficient) {
  // The check already answers in hundredths, the unit of CoeffCCCA, so old and new compare as
  // integers: "0" or an empty text on a subject at 0 makes no call.
  ModifierSvcW<Sujet>(
      AMatiere, [&] { return VerifierCoefficientMatiere(ACoefficient); },
      [](const TypeMatiere& m) { return m.CoeffCCCA; },
      [](uint32_t v) { return SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierCoeffMatiereCourante(v, b); }); },
      u"SupSvcWMatieresEchecModificationCoefficient_D");
}
TZvSvcWTableauChaines TSvcWMatieres::CoefficientsTableauDeMatieres(const TZvSvcWTableauClesMatieres& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(ATableau, [](const TypeMatiere& m) {
    // Dividing by 100.0 keeps the decimals: 150 gives 1.5, where an integer division would give 1.
    // The format settings are those of the setter, so a text read here can be sent back to it.
    return plat::FloatToStr(m.CoeffCCCA / 100.0, plat::SystemFormatSettings());
  });
}

ZV_ATTRIBUT_PROPRIETAIRE_SVCW(TSvcWMatieres, Matiere, Matieres, KProprietaire)

// --- Incompatibilities ---

TZvSvcWTableauClesMatieres TSvcWMatieres::IncompatibiliteMatiere(TZvSvcWCleMatiere AMatiere) {
  // Taken before the key is checked and held until the return, so that no update changes the
  // subject or its relations during the walk.
  TMisesAJourSuspenduesSvcW tenue(CopieChargeeSvcW());
  VerifierCleMatiere(AMatiere);
  TXiRelationMatieres& relations = Relations();
  // The set drops repeated relations and makes the answer ascend by key.
  std::set<uint32_t> incompatibles;
  {
    // The search and the walk overwrite the table's current record; this puts it back at the end
    // of the block.
    const TCurseurSauveSvcW sauve(relations);
    relations.ArticleCourant.NumeroMatiere1 = AMatiere;
    // Zero is the lowest second number, so the search lands on the first relation of this subject.
    relations.ArticleCourant.NumeroMatiere2 = 0;
    // A position beyond the number of articles means that no pair lies at or after the one sought.
    bool trouve = relations.ChercherCourant(relations.FIndexParMatiere1EtMatiere2) <= relations.NombreArticles();
    // The index orders by the first subject, so its relations are contiguous and the walk ends
    // when that number changes. With (2,5), (2,7) and (3,1), subject 2 gives 5 and 7. Relations
    // that hold the subject only in second place are not read.
    while (trouve && relations.ArticleCourant.NumeroMatiere1 == AMatiere.Valeur) {
      incompatibles.insert(relations.ArticleCourant.NumeroMatiere2);
      trouve = relations.Avancer(relations.FIndexParMatiere1EtMatiere2);
    }
  }
  return TZvSvcWTableauClesMatieres(incompatibles.begin(), incompatibles.end());
}

void TSvcWMatieres::AjouterIncompatibiliteMatiere(TZvSvcWCleMatiere AMatiere1, TZvSvcWCleMatiere AMatiere2) {
  // Keys are checked one after the other, so with two bad ones the error names the first. No
  // relation is searched for here; the service decides on the pair.
  VerifierCleMatiere(AMatiere1);
  VerifierCleMatiere(AMatiere2);
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceIncompatibiliteMatieresCreer(AMatiere1, AMatiere2, b); }))
    LeverErreurServeurSvcW(u"SupSvcWMatieresEchecAjoutImcompatibilite_DD", {uint32_t{AMatiere1}, uint32_t{AMatiere2}});
}

void TSvcWMatieres::EnleverIncompatibiliteMatiere(TZvSvcWCleMatiere AMatiere1, TZvSvcWCleMatiere AMatiere2) {
  // Keeps the pair found below in place until the removal has been asked for.
  TMisesAJourSuspenduesSvcW tenue(CopieChargeeSvcW());
  VerifierCleMatiere(AMatiere1);
  VerifierCleMatiere(AMatiere2);
  TXiRelationMatieres& relations = Relations();
  // Stays false both when the pair does not exist and when the server refuses, so the two cases
  // end in the same error.
  bool enleve = false;
  {
    const TCurseurSauveSvcW sauve(relations);
    relations.ArticleCourant.NumeroMatiere1 = AMatiere1;
    relations.ArticleCourant.NumeroMatiere2 = AMatiere2;
    relations.ChercherCourant(relations.FIndexParMatiere1EtMatiere2);
    // The search can stop on a neighbouring pair, for instance (2,7) when (2,5) is sought, so its
    // result and both numbers are verified before anything is removed. The pair is looked up in
    // the order given by the caller.
    if (ResultatDerniereRecherche() == 1 && relations.ArticleCourant.NumeroMatiere1 == AMatiere1.Valeur &&
        relations.ArticleCourant.NumeroMatiere2 == AMatiere2.Valeur)
      enleve = SurLaBaseSvcW(
          [&](TBaseXiZV* b) { return ServiceIncompatibiliteMatieresRendreCompatible(AMatiere1, AMatiere2, b); });
  }
  if (!enleve)
    LeverErreurServeurSvcW(u"SupSvcWMatieresEchecSuppressionImcompatibilite_DD",
                           {uint32_t{AMatiere1}, uint32_t{AMatiere2}});
}

// --- Extraction marks ---

bool TSvcWMatieres::MatiereEstExtraite(TZvSvcWCleMatiere AMatiere) { return EstExtraitSvcW<Sujet>(AMatiere, &EstExtraite); }

// Keys are kept by the same test as in MatiereEstExtraite, so the two always agree on a subject.
TZvSvcWTableauClesMatieres TSvcWMatieres::RestreindreTableauDeMatieresAuxMatieresExtraites(
    const TZvSvcWTableauClesMatieres& ATableau) {
  return RestreindreAuxExtraitsSvcW<Sujet>(ATableau, &EstExtraite);
}

void TSvcWMatieres::ExtraireMatiere(TZvSvcWCleMatiere AMatiere, bool AEstExtraite) {
  ExtraireTableauDeMatieres(CleMatiereEnTableauClesMatieres(AMatiere), AEstExtraite);
}

void TSvcWMatieres::ExtraireTableauDeMatieres(const TZvSvcWTableauClesMatieres& ATableau, bool ASontExtraites) {
  ExtraireSvcW<Sujet>(ATableau, ASontExtraites, &SetMatiereExtraite);
}

// --- Sorts ---

TZvSvcWTableauClesMatieres TSvcWMatieres::TrierTableauDeMatieresParCle(const TZvSvcWTableauClesMatieres& ATableau) {
  // Order comes from the creation index of the table, not from comparing numbers here. As in the
  // other sorts, repeated keys stay repeated and a bad key raises.
  return TrierSvcW<Sujet>(ATableau, Matieres().FIndexCreation);
}
TZvSvcWTableauClesMatieres TSvcWMatieres::TrierTableauDeMatieresParLibelleEtCode(
    const TZvSvcWTableauClesMatieres& ATableau) {
  // The code separates subjects with equal labels. Chimie, Mathématiques, Physique is the order
  // whatever the input order.
  return TrierSvcW<Sujet>(ATableau, Matieres().FIndexParLibelleEtCodeMatiere);
}
TZvSvcWTableauClesMatieres TSvcWMatieres::TrierTableauDeMatieresParCodeEtLibelle(
    const TZvSvcWTableauClesMatieres& ATableau) {
  // The reverse priority: the code decides, then the label.
  return TrierSvcW<Sujet>(ATableau, Matieres().FIndexParCodeMatiereEtLibelle);
}
TZvSvcWTableauClesMatieres TSvcWMatieres::TrierTableauDeMatieresParLibelleLong(
    const TZvSvcWTableauClesMatieres& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Matieres().FIndexParNomComplet);
}
TZvSvcWTableauClesMatieres TSvcWMatieres::TrierTableauDeMatieresParIdentifiant(
    const TZvSvcWTableauClesMatieres& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Matieres().FIndexParIdentifiant);
}
