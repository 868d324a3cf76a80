// The teachers port type's keys, count and list, creation, deletion,
// lookups, identity and personal data. The hours, figures, subjects,
// courses, timetables, marks and sorts are in SupSvcWEnseignantsChiffres.cpp.
#include "webservice/services/SupSvcWEnseignants.h"

#include "model/base/BaseXiZV.h"
#include "model/services/WrappersServicesZV.h"
#include "model/tables/TableZV_Civilite.h"
#include "model/tables/TableZV_Lieu.h"
#include "rules/SupLieu.h"
#include "rules/SupParcours.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "webservice/services/SujetsRessourcesSvcW.h"
#include "webservice/services/SupSvcWRegroupements.h"

ZV_PORT_TYPE_SOAP_SERVI(IZvSvcWEnseignants, TSvcWEnseignants, 3, TZvSvcWCleEnseignant, TZvSvcWTableauClesEnseignants);

namespace {

using Sujet = TSujetSvcWEnseignant;
using Cles = TZvSvcWTableauClesEnseignants;
using Attribut = TypeAttributTexteSvcW<TypeRessource>;
constexpr TypeGenreRessource KGenre = TypeGenreRessource::Professeur;

TXiRessource& Ressources() { return TableSvcW<Sujet>(); }

// The text attributes: field, value check, client function on the current
// teacher, failure key; a code differing only in case is not stored. The
// maiden name takes the surname's keys.
const Attribut KNom{&TypeRessource::Nom,
                    {u"SupSvcWEnseignantsNomVide", u"SupSvcWEnseignantsNomAvecEspaces",
                     u"SupSvcWEnseignantsNomTropLong_D", 30},
                    &ModifierNomRessourceCourante,
                    u"SupSvcWEnseignantsEchecModificationNom_D"};
const Attribut KPrenom{&TypeRessource::Prenom,
                       {nullptr, u"SupSvcWEnseignantsPrenomAvecEspaces", u"SupSvcWEnseignantsPrenomTropLong_D", 30},
                       &ModifierPrenomRessourceCourante,
                       u"SupSvcWEnseignantsEchecModificationPrenom_D"};
const Attribut KCode{&TypeRessource::Code,
                     {nullptr, u"SupSvcWEnseignantsCodeAvecEspaces", u"SupSvcWEnseignantsACodeTropLong_D", 16},
                     &ModifierCodeRessourceCourante,
                     u"SupSvcWEnseignantsEchecModificationCode_D",
                     true};
const Attribut KIdentifiant{
    &TypeRessource::Identifiant,
    {nullptr, u"SupSvcWEnseignantsIdentifiantAvecEspaces", u"SupSvcWEnseignantsAIdentifiantTropLong_D", 80},
    &ModifierIdentifiantRessourceCourante,
    u"SupSvcWEnseignantsEchecModificationIdentifiant_D"};
const Attribut KIdentifiantCAS{
    &TypeRessource::IdentifiantCAS,
    {nullptr, u"SupSvcWEnseignantsIdentifiantCASAvecEspaces", u"SupSvcWEnseignantsAIdentifiantCASTropLong_D", 80},
    [](const Chaine& AValeur, TBaseXiZV* ABase) {
      return ModifierIdentifiantCASRessource(Ressources().NumeroArticleCourant(), AValeur, ABase);
    },
    u"SupSvcWEnseignantsEchecModificationIdentifiantCAS_D"};
const Attribut KEMail{&TypeRessource::Email,
                      {nullptr, u"SupSvcWEnseignantsEMailAvecEspaces", u"SupSvcWEnseignantsEMailTropLong_D", 60},
                      &ModifierEmailRessourceCourante,
                      u"SupSvcWEnseignantsEchecModificationEmail_D"};
const Attribut KNomJeuneFille{&TypeRessource::NomJF,
                              {nullptr, u"SupSvcWEnseignantsNomAvecEspaces", u"SupSvcWEnseignantsNomTropLong_D", 30},
                              &ModifierNomJFRessourceCourante,
                              u"SupSvcWEnseignantsEchecModificationNomJF_D"};
// The address lines, the postcode and the telephones allow blanks.
constexpr TypeValidateurTexteSvcW KAdresse{nullptr, nullptr, u"SupSvcWEnseignantsAdresseTropLong_D", 60};
constexpr TypeValidateurTexteSvcW KTelephone{nullptr, nullptr, u"SupSvcWEnseignantsTelephoneTropLong_D", 20};
const Attribut KAdresse1{nullptr, KAdresse, &ModifierAdresse1RessourceCourante,
                         u"SupSvcWEnseignantsEchecModificationNomAdresse1_D", false,
                         [](const TypeRessource& r) -> const ChaineCompacte& { return r.Adresse.Adresse1; }};
const Attribut KAdresse2{nullptr, KAdresse, &ModifierAdresse2RessourceCourante,
                         u"SupSvcWEnseignantsEchecModificationNomAdresse2_D", false,
                         [](const TypeRessource& r) -> const ChaineCompacte& { return r.Adresse.Adresse2; }};
const Attribut KCodePostal{nullptr,
                           {nullptr, nullptr, u"SupSvcWEnseignantsCodePostalTropLong_D", 5},
                           &ModifierCodePostalRessourceCourante,
                           u"SupSvcWEnseignantsEchecModificationCodePostal_D",
                           false,
                           [](const TypeRessource& r) -> const ChaineCompacte& { return r.Adresse.CodePostal; }};
const Attribut KTelephoneFixe{nullptr, KTelephone, &ModifierTelephoneFixeRessourceCourante,
                              u"SupSvcWEnseignantsEchecModificationTelephoneFixe_D", false,
                              [](const TypeRessource& r) -> const ChaineCompacte& { return r.Telephone.Fixe; }};
const Attribut KTelephonePortable{
    nullptr, KTelephone, &ModifierTelephonePortableRessourceCourante,
    u"SupSvcWEnseignantsEchecModificationTelephonePortable_D", false,
    [](const TypeRessource& r) -> const ChaineCompacte& { return r.Telephone.Portable.Numero; }};

// The password: only its length is checked, blanks allowed.
constexpr TypeValidateurTexteSvcW KMotDePasse{nullptr, nullptr, u"SupSvcWEnseignantsAMDPTropLong_D", 30};
constexpr TypeValidateurTexteSvcW KCivilite{nullptr, u"SupSvcWEnseignantsCiviliteAvecEspaces",
                                            u"SupSvcWEnseignantsCiviliteTropLongue_D", 5};
constexpr TypeValidateurTexteSvcW KVille{nullptr, nullptr, u"SupSvcWEnseignantsVilleTropLongue_D", 30};

const TypeAttributProprietaireSvcW<TypeRessource> KProprietaire{
    &TypeRessource::Proprietaire, &ModifierProprioRessourceCourante,
    u"SupSvcWEnseignantsEchecModificationProprietaireNonAdmin", u"SupSvcWMatieresProprietaireNonTrouve_S",
    u"SupSvcWEnseignantsEchecModificationProprietaire_D"};

// A change of another table on the data server (a title, a place created)
// brings its answer back into the working copy; the teacher is made
// current again after each lookup, before its own change.
void ReprendreEnseignant(TZvSvcWCleEnseignant AEnseignant) { VerifierCleEnseignant(AEnseignant); }

}  // namespace

// --- Keys, count and list ---

bool TSvcWEnseignants::CleEnseignantEstValide(TZvSvcWCleEnseignant AEnseignant) {
  return ::CleEnseignantEstValide(AEnseignant);
}

Cles TSvcWEnseignants::ClesEnseignantsValidesTableauDEnseignants(const Cles& ATableau) {
  return ClesSelonValiditeSvcW<Sujet>(ATableau, true);
}

Cles TSvcWEnseignants::ClesEnseignantsInvalidesTableauDEnseignants(const Cles& ATableau) {
  return ClesSelonValiditeSvcW<Sujet>(ATableau, false);
}

uint32_t TSvcWEnseignants::NombreEnseignants() {
  TableSvcW<Sujet>();
  return NombreRessourcesDuGenre(KGenre, 0, BaseProduitSvcW());
}

// The creation index holds the articles in ascending numbers; the key rule
// leaves out every resource that is not a teacher and the reserved one.
Cles TSvcWEnseignants::TousLesEnseignants() {
  return TousSvcW<Sujet>([](const TypeRessource&) { return false; });
}

// --- Creation and deletion ---

// The new teacher takes the connected user's default yearly contribution.
TZvSvcWCleEnseignant TSvcWEnseignants::CreerEnseignant(const Chaine& ANom, const Chaine& APrenom,
                                                       const Chaine& ACode) {
  ValiderTexteSvcW(KNom.Validateur, ANom);
  ValiderTexteSvcW(KPrenom.Validateur, APrenom);
  ValiderTexteSvcW(KCode.Validateur, ACode);
  const TParametresUtilisateur* parametres = ParametresUtilisateur();
  const int32_t apport = parametres ? parametres->ApportParDefautProfesseur() : 0;
  uint32_t numero = 0;
  SurLaBaseSvcW([&](TBaseXiZV* b) { return (numero = CreerProfesseur(ACode, ANom, APrenom, apport, b)) != 0; });
  if (!numero) LeverErreurServeurSvcW(u"SupSvcWEnseignantsCreationImpossible_SSS", {ANom, APrenom, ACode});
  return numero;
}

// The names, the code, then the identifier are checked; the teacher created
// stays when its identifier is refused. The refusal's key is spelled as the
// product's language files have it.
TZvSvcWCleEnseignant TSvcWEnseignants::CreerEnseignantAvecIdentifiant(const Chaine& ANom, const Chaine& APrenom,
                                                                      const Chaine& ACode,
                                                                      const Chaine& AIdentifiant) {
  ValiderTexteSvcW(KNom.Validateur, ANom);
  ValiderTexteSvcW(KPrenom.Validateur, APrenom);
  ValiderTexteSvcW(KCode.Validateur, ACode);
  ValiderTexteSvcW(KIdentifiant.Validateur, AIdentifiant);
  const TZvSvcWCleEnseignant cle = CreerEnseignant(ANom, APrenom, ACode);
  DonnerIdentifiantALaCreationSvcW(cle, AIdentifiant, u"SupSvcWEnseignantCreationIdentifiantImpossible_SSSS",
                                   {AIdentifiant, ANom, APrenom, ACode});
  return cle;
}

void TSvcWEnseignants::SupprimerEnseignant(TZvSvcWCleEnseignant AEnseignant) {
  SupprimerTableauDEnseignants(CleEnseignantEnTableauClesEnseignants(AEnseignant));
}

void TSvcWEnseignants::SupprimerTableauDEnseignants(const Cles& ATableau) {
  SupprimerTableauRessourcesSvcW<Sujet>(ATableau);
}

// --- Lookups (their not-found messages carry no server-error line) ---

TZvSvcWCleEnseignant TSvcWEnseignants::AccederEnseignantParNomPrenomEtCode(const Chaine& ANom, const Chaine& APrenom,
                                                                           const Chaine& ACode) {
  ValiderTexteSvcW(KNom.Validateur, ANom);
  ValiderTexteSvcW(KPrenom.Validateur, APrenom);
  ValiderTexteSvcW(KCode.Validateur, ACode);
  TZvSvcWCleEnseignant cle;
  if (!ChercherSvcW<Sujet>(Ressources().FIndexParGenreEtNomEtPrenomEtCode,
                           [&](TypeRessource& r) {
                             r.Genre = KGenre;
                             r.Nom = ANom;
                             r.Prenom = APrenom;
                             r.Code = ACode;
                           },
                           cle))
    LeverErreurSvcW(u"SupSvcWEnseignantsIntrouvable_SSS", {ANom, APrenom, ACode});
  return cle;
}

TZvSvcWCleEnseignant TSvcWEnseignants::AccederEnseignantParIdentifiant(const Chaine& AIdentifiant) {
  return AccederRessourceParIdentifiantSvcW<Sujet>(KGenre, AIdentifiant, KIdentifiant,
                                                   u"SupSvcWEnseignantsIdentifiantIntrouvable_S");
}

// --- Identity ---

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, D, Nom, Noms, KNom)

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, D, Prenom, Prenoms, KPrenom)

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, D, Code, Codes, KCode)

// The length first, then the administrator check; the password is compared
// and sent, never answered nor put into a message.
void TSvcWEnseignants::ModifierMotDePasseEnseignant(TZvSvcWCleEnseignant AEnseignant, const Chaine& AMotDePasse) {
  ModifierSvcW<Sujet>(
      AEnseignant,
      [&] {
        ValiderTexteSvcW(KMotDePasse, AMotDePasse);
        if (!EstAdministrateurSvcW())
          LeverErreurServeurSvcW(u"SupSvcWEnseignantsEchecModificationMdPNonAdmin", {AEnseignant.Valeur});
        return AMotDePasse;
      },
      [](const TypeRessource& r) { return r.MotDePasse.EnChaine(); },
      [](const Chaine& v) {
        return SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierMotDePasseRessourceCourante(v, b); });
      },
      u"SupSvcWEnseignantsEchecModificationMdP_D");
}

Chaine TSvcWEnseignants::CiviliteEnseignant(TZvSvcWCleEnseignant AEnseignant) {
  return CivilitesTableauDEnseignants(CleEnseignantEnTableauClesEnseignants(AEnseignant))[0];
}
void TSvcWEnseignants::ModifierCiviliteEnseignant(TZvSvcWCleEnseignant AEnseignant, const Chaine& ACivilite) {
  ModifierValeurSvcW<Sujet>(
      AEnseignant,
      [&] {
        ValiderTexteSvcW(KCivilite, ACivilite);
        const uint32_t numero = CiviliteDeNomSvcW(ACivilite);
        ReprendreEnseignant(AEnseignant);
        return numero;
      },
      [](const TypeRessource& r) { return r.NumeroCivilite; }, &ModifierCiviliteRessourceCourante,
      u"SupSvcWEnseignantsEchecModificationCivilite_D");
}
TZvSvcWTableauChaines TSvcWEnseignants::CivilitesTableauDEnseignants(const Cles& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(
      ATableau, [](const TypeRessource& r) { return NomCiviliteDeNumero(r.NumeroCivilite); });
}

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, D, Identifiant, Identifiants, KIdentifiant)

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, D, IdentifiantCAS, IdentifiantsCAS,
                           KIdentifiantCAS)

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, D, EMail, EMails, KEMail)

// --- Personal data ---

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, D, NomJeuneFille, NomsJeuneFille, KNomJeuneFille)

// A teacher without birth date answers the date 0 (30 December 1899).
TXSDate TSvcWEnseignants::DateDeNaissanceEnseignant(TZvSvcWCleEnseignant AEnseignant) {
  return DatesDeNaissanceTableauDEnseignants(CleEnseignantEnTableauClesEnseignants(AEnseignant))[0];
}
void TSvcWEnseignants::ModifierDateDeNaissanceEnseignant(TZvSvcWCleEnseignant AEnseignant,
                                                         const TXSDate& ADateDeNaissance) {
  ModifierValeurSvcW<Sujet>(
      AEnseignant, [&] { return ADateDeNaissance.Valeur; },
      [](const TypeRessource& r) { return r.InfoNaissance.Date; }, &ModifierDateRessourceCourante,
      u"SupSvcWEnseignantsEchecModificationDateDeNaissance_D");
}
TZvSvcWTableauDates TSvcWEnseignants::DatesDeNaissanceTableauDEnseignants(const Cles& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauDates>(
      ATableau, [](const TypeRessource& r) { return TXSDate{r.InfoNaissance.Date, false}; });
}

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, D, Adresse1, Adresses1, KAdresse1)

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, D, Adresse2, Adresses2, KAdresse2)

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, D, CodePostal, CodesPostaux, KCodePostal)

Chaine TSvcWEnseignants::VilleEnseignant(TZvSvcWCleEnseignant AEnseignant) {
  return VillesTableauDEnseignants(CleEnseignantEnTableauClesEnseignants(AEnseignant))[0];
}
void TSvcWEnseignants::ModifierVilleEnseignant(TZvSvcWCleEnseignant AEnseignant, const Chaine& AVille) {
  ModifierValeurSvcW<Sujet>(
      AEnseignant,
      [&] {
        const uint32_t numero = LieuDeLibelleSvcW(AVille, KVille);
        ReprendreEnseignant(AEnseignant);
        return numero;
      },
      [](const TypeRessource& r) { return r.Adresse.Ville; }, &ModifierVilleRessourceCourante,
      u"SupSvcWEnseignantsEchecModificationVille_D");
}
TZvSvcWTableauChaines TSvcWEnseignants::VillesTableauDEnseignants(const Cles& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(
      ATableau, [](const TypeRessource& r) { return StrLibelleLieu(r.Adresse.Ville, BaseProduitSvcW()); });
}

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, D, TelephoneFixe, TelephonesFixes, KTelephoneFixe)

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, D, TelephonePortable, TelephonesPortables,
                           KTelephonePortable)

ZV_ATTRIBUT_PROPRIETAIRE_LIE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, D, KProprietaire)
