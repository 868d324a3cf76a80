// The students port type's attributes: identity (names, birth date, title,
// identifiers, e-mail, sex, national number, maiden name, birthplace,
// nationality), address and contact (address lines, postcode, town,
// telephones), school year (repeater flag, admission mode, previous
// curriculum) and owner. Each has a getter, a setter and an array getter;
// the setters go to the data server through the student client functions.
// A reference (title, place, country, admission mode) is given and taken
// as its text: a setter looks the text up and creates the reference first
// when its table lacks it.
#include "model/base/BaseXiZV.h"
#include "model/services/WrappersServicesZV.h"
#include "model/tables/TableZV_Civilite.h"
#include "model/tables/TableZV_Lieu.h"
#include "model/tables/TableZV_ModaliteAdmission.h"
#include "model/tables/TableZV_Pays.h"
#include "rules/SupEleve.h"
#include "rules/SupLieu.h"
#include "webservice/services/SupSvcWEtudiants.h"
#include "webservice/services/SupSvcWRegroupements.h"

namespace {

using Sujet = TSujetSvcWEtudiant;
using Cles = TZvSvcWTableauClesEtudiants;
using Attribut = TypeAttributTexteSvcW<TypeEleve>;

// Fetched anew at each call, so no constant at file scope holds a reference to a table. What the
// callers here want from it is its current student, a position that every step sharing the table
// can move.
TXiEleve& Eleves() { return TableSvcW<Sujet>(); }

// The text attributes: field, value check, client function on the current
// student, failure key. The maiden name takes the surname's keys; the
// e-mail's failure key is spelled as the product's language files have it.
const Attribut KNom{&TypeEleve::Nom, KVerificationNomEtudiant, &ModifierNomEleveCourant,
                    u"SupSvcWEtudiantsEchecModificationNom_D"};
// Unlike the surname, an empty first name passes its check and goes on to the client function; 26
// characters are refused with the limit 25 in the message.
const Attribut KPrenom{&TypeEleve::Prenom, KVerificationPrenomEtudiant, &ModifierPrenomEleveCourant,
                       u"SupSvcWEtudiantsEchecModificationPrenom_D"};
const Attribut KIdentifiant{&TypeEleve::Identifiant, KVerificationIdentifiantEtudiant, &ModifierIdentifiantEleveCourant,
    u"SupSvcWEtudiantsEchecModificationIdentifiant_D"};
// The service behind this attribute takes an article number instead of working on the current
// student, so the lambda reads that number from the table at the moment of the call. It is right
// only while the student being changed is the current one. The check holds, in order, the key for
// an empty value (none here, so "" is accepted), the key for blanks, the key for excess length and
// the maximum.
const Attribut KIdentifiantCAS{
    &TypeEleve::IdentifiantCAS,
    {nullptr, u"SupSvcWEtudiantsIdentifiantCASAvecEspaces", u"SupSvcWEtudiantsIdentifiantCASTropLong_D", 80},
    [](const Chaine& AValeur, TBaseXiZV* ABase) {
      return ServiceEleveModifierIdentifiantCAS(Eleves().NumeroArticleCourant(), AValeur, ABase);
    },
    u"SupSvcWEtudiantsEchecModificationIdentifiantCAS_D"};
// The check has two refusals, blanks and length: 61 characters give the length message with 60 in
// it. An empty e-mail has no refusal key and so may be set.
const Attribut KEMail{&TypeEleve::Email,
                      {nullptr, u"SupSvcWEtudiantsEMailAvecEspaces", u"SupSvcWEtudiantsEMailTropLong_D", 60},
                      &ModifierEmailEleveCourant,
                      u"SupSvcWEtudiantsEchecModificationEmailPrenom_D"};
// The surname's check is taken apart instead of being reused whole, because its first key refuses
// an empty surname, while a maiden name must be allowed to be empty. The other three parts follow
// the surname's, so "X " is refused with the surname's message about blanks.
const Attribut KNomJeuneFille{&TypeEleve::NomJF,
                              {nullptr, KVerificationNomEtudiant.CleEspaces, KVerificationNomEtudiant.CleTropLong_D,
                               KVerificationNomEtudiant.Maximum},
                              &ModifierNomJFEleveCourant,
                              u"SupSvcWEtudiantsEchecModificationNomJF_D"};
// The address lines, the postcode, the telephones and the previous
// curriculum allow blanks.
constexpr TypeValidateurTexteSvcW KAdresse{nullptr, nullptr, u"SupSvcWEtudiantsAdresseTropLong_D", 60};
// Shared by the fixed and the mobile number, which therefore give the same length message. Twenty
// characters leave room for separators: "02 99 11 11 11" takes 14.
constexpr TypeValidateurTexteSvcW KTelephone{nullptr, nullptr, u"SupSvcWEtudiantsTelephoneTropLong_D", 20};
// The member pointer is null because the text lies inside the nested address record, which a
// pointer to a member of TypeEleve cannot name; the last lambda reaches it instead. Its return
// type is written out so that it gives a reference into the record; a deduced type would give a
// copy.
const Attribut KAdresse1{nullptr, KAdresse, &ModifierAdresse1EleveCourant,
                         u"SupSvcWEtudiantsEchecModificationAdresse1_D", false,
                         [](const TypeEleve& e) -> const ChaineCompacte& { return e.Adresse.Adresse1; }};
const Attribut KAdresse2{nullptr, KAdresse, &ModifierAdresse2EleveCourant,
                         u"SupSvcWEtudiantsEchecModificationAdresse2_D", false,
                         [](const TypeEleve& e) -> const ChaineCompacte& { return e.Adresse.Adresse2; }};
// The limit counts characters and does not ask for digits: "3500 " has five and goes through to
// the client function, "350000" has six and is refused.
const Attribut KCodePostal{nullptr,
                           {nullptr, nullptr, u"SupSvcWEtudiantsCodePostalTropLong_D", 5},
                           &ModifierCodePostalEleveCourant,
                           u"SupSvcWEtudiantsEchecModificationCodePostal_D",
                           false,
                           [](const TypeEleve& e) -> const ChaineCompacte& { return e.Adresse.CodePostal; }};
const Attribut KTelephoneFixe{nullptr, KTelephone, &ModifierTelephoneFixeEleveCourant,
                              u"SupSvcWEtudiantsEchecModificationTelephoneFixe_D", false,
                              [](const TypeEleve& e) -> const ChaineCompacte& { return e.Telephone.Fixe; }};
// The number lies two records down, in Telephone.Portable, hence the reading lambda here too.
const Attribut KTelephonePortable{
    nullptr, KTelephone, &ModifierTelephonePortableEleveCourant,
    u"SupSvcWEtudiantsEchecModificationTelephonePortable_D", false,
    [](const TypeEleve& e) -> const ChaineCompacte& { return e.Telephone.Portable.Numero; }};
const Attribut KCursusAnterieur{nullptr,
                                {nullptr, nullptr, u"SupSvcWEtudiantsCursusTropLongue_D", 60},
                                &ModifierCursusEleveCourant,
                                u"SupSvcWEtudiantsEchecModificationCursusAnterieur_D",
                                false,
                                [](const TypeEleve& e) -> const ChaineCompacte& { return e.InfoAnnee.Cursus; }};

// The one reference text whose check refuses blanks. "Mlle " has five characters, so it passes the
// length and is refused for its blank; "Madame" has six and is refused for its length.
constexpr TypeValidateurTexteSvcW KCivilite{nullptr, u"SupSvcWEtudiantsCiviliteAvecEspaces",
                                            u"SupSvcWEtudiantsCiviliteTropLongue_D", 5};
// Serves both the town and the birthplace, so an overlong birthplace is reported with the town's
// message. Blanks have no refusal key here, nor do empty texts, which stand for no place.
constexpr TypeValidateurTexteSvcW KVille{nullptr, nullptr, u"SupSvcWEtudiantsVilleTropLongue_D", 30};
constexpr TypeValidateurTexteSvcW KNationalite{nullptr, nullptr, u"SupSvcWEtudiantsNationaliteTropLongue_D", 30};
// The label is put into a TypeChaineCourte60 after this check, so the maximum must not be raised
// beyond what that type holds.
constexpr TypeValidateurTexteSvcW KModalite{nullptr, nullptr, u"SupSvcWEtudiantsModaliteTropLongue_D", 60};
// Thirteen characters at most, with no test that they are digits. That no other student holds the
// number is checked apart, in VerifierNumeroNationalEtudiant.
constexpr TypeValidateurTexteSvcW KNumeroNational{nullptr, nullptr, u"SupSvcWEtudiantsNumeroNationalTropLong_D", 13};

// The first key is what a user who is not an administrator gets, whatever owner name was given.
// The second, for an owner that is not found, carries the Matieres prefix, so the text is shared
// with that port type.
const TypeAttributProprietaireSvcW<TypeEleve> KProprietaire{
    &TypeEleve::Proprietaire, &ModifierProprioEleveCourant, u"SupSvcWEtudiantsEchecModificationProprietaireNonAdmin",
    u"SupSvcWMatieresProprietaireNonTrouve_S", u"SupSvcWEtudiantsEchecModificationProprietaire_D"};

// A reference looked up (and perhaps created) by ATrouver() may call the
// data server, whose answer moves the student table; the student is made
// current again before its own change.
template <class F, class L, class T>
void ModifierReference(TZvSvcWCleEtudiant AEtudiant, F&& ATrouver, L&& ALire, bool (*AModifier)(T, TBaseXiZV*),
                       const char16_t* ACleEchec_D) {
  // ATrouver gives the article number wanted and ALire the one the student holds; AModifier is
  // called when they differ. T is deduced from the client function, so ALire must read the field
  // that this function changes. Comparing numbers and not texts means that a text leading to the
  // reference already held sends nothing.
  ModifierValeurSvcW<Sujet>(
      AEtudiant,
      [&] {
        // The number is kept in a local so that the key check can come after the lookup. Returning
        // ATrouver() directly would leave no place for that check, and after a creation the change
        // could fall on another student.
        const uint32_t numero = ATrouver();
        VerifierCleEtudiant(AEtudiant);
        return numero;
      },
      std::forward<L>(ALire), AModifier, ACleEchec_D);
}

// The country of that nationality (none for ""), created with the
// nationality as its name too and the code " " when missing.
uint32_t PaysDeNationalite(const Chaine& ANationalite) {
  // Article number 0 stands for no country. Leaving here, before the lookup, keeps "" from being
  // searched for and then created as a country.
  if (ANationalite.empty()) return 0;
  ValiderTexteSvcW(KNationalite, ANationalite);
  // The search goes by nationality and not by country name: "Française" finds the row named
  // France. A text such as "Bretonne" that no row has leads to a creation, and if that fails the
  // message quotes the text, not the student's key. The length was checked above, so an overlong
  // text creates nothing.
  return ReferenceDeTexteSvcW<TXiPays>(
      ANationalite, [&](TXiPays& t) { return t.NumeroArticleDeNationalite(ANationalite); },
      [&] { return SurLaBaseSvcW([&](TBaseXiZV* b) { return ServicePaysCreer(ANationalite, ANationalite, u" ", b); }); },
      u"SupSvcWEtudiantsEchecCreationNationnalite_S");
}

// The admission mode of that label (none for ""), created when missing.
uint32_t ModaliteDeLibelle(const Chaine& AModalite) {
  // As for the country, 0 means none, and "" must leave before the lookup or it would become a
  // label of its own.
  if (AModalite.empty()) return 0;
  ValiderTexteSvcW(KModalite, AModalite);
  // Converted once, after the length check, so that the search and the creation work on the same
  // short string. Both lambdas capture it by reference and may be used only while this function
  // runs.
  const TypeChaineCourte60 libelle(AModalite);
  return ReferenceDeTexteSvcW<TXiModaliteAdmission>(
      AModalite, [&](TXiModaliteAdmission& t) { return t.NumeroArticleDeLibelle(libelle); },
      [&] { return SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceModaliteAdmissionCreer(libelle, b); }); },
      u"SupSvcWEtudiantsEchecCreationModalite_S");
}

// The length, then no other student may hold the number; an empty number
// may be shared. The lookup reads the index with a mask of its own, so the
// current student stays current.
void VerifierNumeroNationalEtudiant(const Chaine& ANumeroNational) {
  // The length comes first, so 14 characters are refused as too long without any search; an empty
  // text passes this check and leaves on the next line.
  ValiderTexteSvcW(KNumeroNational, ANumeroNational);
  if (ANumeroNational.empty()) return;
  // The caller must have made the student to be changed current beforehand, since this number is
  // what tells the student's own row from the others.
  const uint32_t courant = Eleves().NumeroArticleCourant();
  // Finding the student's own row is no conflict: giving a student the number already held passes
  // here, and the comparison in the setter then finds nothing to send. A single row with another
  // article number is enough to refuse.
  for (const uint32_t numero : Eleves().NumerosArticlesDeNumeroNational(ANumeroNational))
    if (numero != courant) LeverErreurSvcW(u"SupSvcWEtudiantsNumeroNationalExisteDeja");
}

// "F" and "f" are female (true), "M" and "m" male.
bool SexeDeTexte(const Chaine& ASexe) {
  // The whole text must be the one letter: "", "FF" and " F" all reach the last line. That line
  // must raise, as no value is returned after it.
  if (ASexe == u"F" || ASexe == u"f") return true;
  if (ASexe == u"M" || ASexe == u"m") return false;
  LeverErreurSvcW(u"SupSvcWEtudiantsSexeMalforme");
}

}  // namespace

// --- Identity ---

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEtudiants, Etudiant, Etudiants, D, Nom, Noms, KNom)

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEtudiants, Etudiant, Etudiants, D, Prenom, Prenoms, KPrenom)

// The dates are collected first, then one xs:date made per position; a
// student without birth date answers the date 0 (30 December 1899).
TXSDate TSvcWEtudiants::DateDeNaissanceEtudiant(TZvSvcWCleEtudiant AEtudiant) {
  // The single getters go through the array getter with an array of one key, so an invalid key
  // gives the same message both ways. Index 0 exists because the array getter answers one value
  // per key and raises on an invalid one.
  return DatesDeNaissancesTableauDEtudiants(CleEtudiantEnTableauClesEtudiants(AEtudiant))[0];
}
// Only the date value is compared and sent; the other member of the TXSDate is not looked at. For
// a student born on 1 January 2005, that same date sends nothing and 2 January calls the client
// function.
void TSvcWEtudiants::ModifierDateDeNaissanceEtudiant(TZvSvcWCleEtudiant AEtudiant, const TXSDate& ADateDeNaissance) {
  ModifierValeurSvcW<Sujet>(
      AEtudiant, [&] { return ADateDeNaissance.Valeur; }, [](const TypeEleve& e) { return e.InfoNaissance.Date; },
      &ModifierDateEleveCourant, u"SupSvcWEtudiantsEchecModificationDateDeNaissance_D");
}
TZvSvcWTableauDates TSvcWEtudiants::DatesDeNaissancesTableauDEtudiants(const Cles& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauDates>(
      ATableau, [](const TypeEleve& e) { return TXSDate{e.InfoNaissance.Date, false}; });
}

// An empty title is looked up, and created when missing, like any other.
Chaine TSvcWEtudiants::CiviliteEtudiant(TZvSvcWCleEtudiant AEtudiant) {
  return CivilitesTableauDEtudiants(CleEtudiantEnTableauClesEtudiants(AEtudiant))[0];
}
void TSvcWEtudiants::ModifierCiviliteEtudiant(TZvSvcWCleEtudiant AEtudiant, const Chaine& ACivilite) {
  ModifierReference(
      AEtudiant,
      [&] {
        // The length and blanks are checked here, with the students' own messages, before the
        // shared title function can search for the text or create it. That function takes no check
        // as an argument, unlike the one for places.
        ValiderTexteSvcW(KCivilite, ACivilite);
        return CiviliteDeNomSvcW(ACivilite);
      },
      [](const TypeEleve& e) { return e.NumeroCivilite; }, &ModifierCiviliteEleveCourant,
      u"SupSvcWEtudiantsEchecModificationCivilite_D");
}
TZvSvcWTableauChaines TSvcWEtudiants::CivilitesTableauDEtudiants(const Cles& ATableau) {
  // The record holds a number, turned into its text for each student; a student without title
  // holds 0 and answers "".
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(
      ATableau, [](const TypeEleve& e) { return NomCiviliteDeNumero(e.NumeroCivilite); });
}

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEtudiants, Etudiant, Etudiants, D, Identifiant, Identifiants, KIdentifiant)

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEtudiants, Etudiant, Etudiants, D, IdentifiantCAS, IdentifiantsCAS, KIdentifiantCAS)

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEtudiants, Etudiant, Etudiants, D, EMail, EMails, KEMail)

// The sex is never compared: the service is called even when it does not
// change.
Chaine TSvcWEtudiants::SexeEtudiant(TZvSvcWCleEtudiant AEtudiant) {
  return SexesTableauDEtudiants(CleEtudiantEnTableauClesEtudiants(AEtudiant))[0];
}
void TSvcWEtudiants::ModifierSexeEtudiant(TZvSvcWCleEtudiant AEtudiant, const Chaine& ASexe) {
  // The key check comes before the letter is read, so an invalid key is reported ahead of a
  // malformed sex. It also makes the student current, which the client function below depends on.
  VerifierCleEtudiant(AEtudiant);
  const bool feminin = SexeDeTexte(ASexe);
  // Called directly instead of through ModifierValeurSvcW, whose comparison would drop the call
  // for an unchanged sex. The failure text takes the student's key.
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierSexeEleveCourant(feminin, b); }))
    LeverErreurServeurSvcW(u"SupSvcWEtudiantsEchecModificationSexe_D", {AEtudiant.Valeur});
}
TZvSvcWTableauChaines TSvcWEtudiants::SexesTableauDEtudiants(const Cles& ATableau) {
  TBaseXiZV* base = BaseProduitSvcW();
  // The lambda ignores the record it is given: the text comes from the current student of the
  // base, so this works because each student is made current before its value is asked for. The
  // result is the translated text for the sex, not the letter the setter takes.
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(ATableau,
                                                    [&](const TypeEleve&) { return StrSexeEleveCourant(false, base); });
}

Chaine TSvcWEtudiants::NumeroNationalEtudiant(TZvSvcWCleEtudiant AEtudiant) {
  return NumerosNationauxTableauDEtudiants(CleEtudiantEnTableauClesEtudiants(AEtudiant))[0];
}
void TSvcWEtudiants::ModifierNumeroNationalEtudiant(TZvSvcWCleEtudiant AEtudiant, const Chaine& ANumeroNational) {
  // The check runs while the new value is being produced, when the student is already current, as
  // VerifierNumeroNationalEtudiant requires. The stored number is converted to a Chaine so that
  // both sides of the comparison have the same type.
  ModifierSvcW<Sujet>(
      AEtudiant,
      [&] {
        VerifierNumeroNationalEtudiant(ANumeroNational);
        return ANumeroNational;
      },
      [](const TypeEleve& e) { return e.NumeroNational.EnChaine(); },
      [](const Chaine& v) { return SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierNumeroNationalEleveCourant(v, b); }); },
      u"SupSvcWEtudiantsEchecModificationNumeroNational_D");
}
TZvSvcWTableauChaines TSvcWEtudiants::NumerosNationauxTableauDEtudiants(const Cles& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(ATableau,
                                                    [](const TypeEleve& e) { return e.NumeroNational.EnChaine(); });
}

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEtudiants, Etudiant, Etudiants, D, NomJeuneFille, NomsJeuneFille, KNomJeuneFille)

// Birthplaces and towns share the places table; "" is no place.
Chaine TSvcWEtudiants::LieuDeNaissanceEtudiant(TZvSvcWCleEtudiant AEtudiant) {
  return LieuxDeNaissanceTableauDEtudiants(CleEtudiantEnTableauClesEtudiants(AEtudiant))[0];
}
void TSvcWEtudiants::ModifierLieuDeNaissanceEtudiant(TZvSvcWCleEtudiant AEtudiant, const Chaine& AVille) {
  // The place found is the same row a town would use, so "Rennes" as birthplace and as town share
  // one article number. The length check is handed to the lookup, which applies it.
  ModifierReference(
      AEtudiant, [&] { return LieuDeLibelleSvcW(AVille, KVille); },
      [](const TypeEleve& e) { return e.InfoNaissance.NumeroLieu; }, &ModifierLieuEleveCourant,
      u"SupSvcWEtudiantsEchecModificationLieu_D");
}
TZvSvcWTableauChaines TSvcWEtudiants::LieuxDeNaissanceTableauDEtudiants(const Cles& ATableau) {
  TBaseXiZV* base = BaseProduitSvcW();
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(
      ATableau, [&](const TypeEleve& e) { return StrLibelleLieu(e.InfoNaissance.NumeroLieu, base); });
}

Chaine TSvcWEtudiants::NationaliteEtudiant(TZvSvcWCleEtudiant AEtudiant) {
  return NationalitesTableauDEtudiants(CleEtudiantEnTableauClesEtudiants(AEtudiant))[0];
}
void TSvcWEtudiants::ModifierNationaliteEtudiant(TZvSvcWCleEtudiant AEtudiant, const Chaine& ANationalite) {
  // What the student stores is the number of a country, so a nationality that leads to the country
  // already held causes no call.
  ModifierReference(
      AEtudiant, [&] { return PaysDeNationalite(ANationalite); },
      [](const TypeEleve& e) { return e.InfoNaissance.Nationalite; }, &ModifierPaysEleveCourant,
      u"SupSvcWEtudiantsEchecModificationNationalite_D");
}
TZvSvcWTableauChaines TSvcWEtudiants::NationalitesTableauDEtudiants(const Cles& ATableau) {
  TBaseXiZV* base = BaseProduitSvcW();
  // The text is the country's nationality, not its name: a student linked to France answers
  // "Française".
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(
      ATableau, [&](const TypeEleve& e) { return StrNationalitePays(e.InfoNaissance.Nationalite, base); });
}

// --- Address and contact ---

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEtudiants, Etudiant, Etudiants, D, Adresse1, Adresses1, KAdresse1)

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEtudiants, Etudiant, Etudiants, D, Adresse2, Adresses2, KAdresse2)

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEtudiants, Etudiant, Etudiants, D, CodePostal, CodesPostaux, KCodePostal)

Chaine TSvcWEtudiants::VilleEtudiant(TZvSvcWCleEtudiant AEtudiant) {
  return VillesTableauDEtudiants(CleEtudiantEnTableauClesEtudiants(AEtudiant))[0];
}
void TSvcWEtudiants::ModifierVilleEtudiant(TZvSvcWCleEtudiant AEtudiant, const Chaine& AVille) {
  // For "" the lookup gives 0. A student without town already holds 0, so nothing is sent; one
  // living in Rennes holds that row's number, so the change is sent and the town removed.
  ModifierReference(
      AEtudiant, [&] { return LieuDeLibelleSvcW(AVille, KVille); }, [](const TypeEleve& e) { return e.Adresse.Ville; },
      &ModifierVilleEleveCourant, u"SupSvcWEtudiantsEchecModificationVille_D");
}
TZvSvcWTableauChaines TSvcWEtudiants::VillesTableauDEtudiants(const Cles& ATableau) {
  TBaseXiZV* base = BaseProduitSvcW();
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(
      ATableau, [&](const TypeEleve& e) { return StrLibelleLieu(e.Adresse.Ville, base); });
}

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEtudiants, Etudiant, Etudiants, D, TelephoneFixe, TelephonesFixes, KTelephoneFixe)

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEtudiants, Etudiant, Etudiants, D, TelephonePortable, TelephonesPortables,
                           KTelephonePortable)

// --- School year ---

bool TSvcWEtudiants::LEtudiantEstRedoublant(TZvSvcWCleEtudiant AEtudiant) {
  return LeTableauDEtudiantsSontRedoublants(CleEtudiantEnTableauClesEtudiants(AEtudiant))[0];
}
void TSvcWEtudiants::ModifierRedoublantEtudiant(TZvSvcWCleEtudiant AEtudiant, bool ARedoublant) {
  // The flag is compared first: setting true on a student who already repeats the year sends
  // nothing.
  ModifierValeurSvcW<Sujet>(
      AEtudiant, [&] { return ARedoublant; }, [](const TypeEleve& e) { return e.InfoAnnee.Redoublant; },
      &ModifierRedoublantEleveCourant, u"SupSvcWEtudiantsEchecModificationRedoublant_D");
}
TZvSvcWTableauBooleens TSvcWEtudiants::LeTableauDEtudiantsSontRedoublants(const Cles& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauBooleens>(ATableau,
                                                     [](const TypeEleve& e) { return e.InfoAnnee.Redoublant; });
}

Chaine TSvcWEtudiants::ModaliteDAdmissionEtudiant(TZvSvcWCleEtudiant AEtudiant) {
  return ModalitesDAdmissionTableauDEtudiants(CleEtudiantEnTableauClesEtudiants(AEtudiant))[0];
}
void TSvcWEtudiants::ModifierModaliteDAdmissionEtudiant(TZvSvcWCleEtudiant AEtudiant, const Chaine& AModalite) {
  // An unknown label such as "Concours" is created before the student is touched; if the creation
  // fails, the student's own change is not attempted and the message quotes the label.
  ModifierReference(
      AEtudiant, [&] { return ModaliteDeLibelle(AModalite); },
      [](const TypeEleve& e) { return e.InfoAnnee.NumeroModaliteAdmission; }, &ModifierModaliteAdmissionEleveCourant,
      u"SupSvcWEtudiantsEchecModificationModaliteAdmission_D");
}
TZvSvcWTableauChaines TSvcWEtudiants::ModalitesDAdmissionTableauDEtudiants(const Cles& ATableau) {
  TBaseXiZV* base = BaseProduitSvcW();
  // The base is captured by reference and was fetched once before the loop; a student without
  // admission mode holds 0 and answers "".
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(ATableau, [&](const TypeEleve& e) {
    return StrLibelleModaliteAdmission(e.InfoAnnee.NumeroModaliteAdmission, base);
  });
}

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEtudiants, Etudiant, Etudiants, D, CursusAnterieur, CursusAnterieur,
                           KCursusAnterieur)

// --- Owner (the administrator check first) ---

ZV_ATTRIBUT_PROPRIETAIRE_LIE_SVCW(TSvcWEtudiants, Etudiant, Etudiants, D, KProprietaire)
