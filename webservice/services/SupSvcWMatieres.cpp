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

ZV_PORT_TYPE_SOAP_SERVI(IZvSvcWMatieres, TSvcWMatieres, 1, TZvSvcWCleMatiere, TZvSvcWTableauClesMatieres);

namespace {

using Sujet = TSujetSvcWMatiere;

TXiMatiere& Matieres() { return TableSvcW<Sujet>(); }

// AAppeler(base) calls a client function on the product base the working
// copy hands over; no such base is a refusal.
template <class F>
bool SurLaBase(F&& AAppeler) {
  TBaseXiZV* base = CopieChargeeSvcW().BaseProduit();
  return base && AAppeler(base);
}

// The text attributes: field, value check, client function on the current
// subject, failure key.
struct TypeAttributTexte {
  ChaineCompacte TypeMatiere::*Champ;
  TypeValidateurTexteSvcW Validateur;
  bool (*Modifier)(const Chaine&, TBaseXiZV*);
  const char16_t* CleEchec_D;
};
const TypeAttributTexte KLibelle{&TypeMatiere::Libelle,
                                 {u"SupSvcWMatieresLibelleVide", u"SupSvcWMatieresLibelleAvecEspaces",
                                  u"SupSvcWMatieresLibelleTropLong_D", 30},
                                 &ModifierLibelleMatiereCourante, u"SupSvcWMatieresEchecModificationLibelle_D"};
const TypeAttributTexte KCode{&TypeMatiere::CodeMatiere,
                              {nullptr, u"SupSvcWMatieresCodeAvecEspaces", u"SupSvcWMatieresCodeTropLong_D", 16},
                              &ModifierCodeMatiereCourante, u"SupSvcWMatieresEchecModificationCode_D"};
const TypeAttributTexte KLibelleLong{
    &TypeMatiere::NomComplet,
    {nullptr, u"SupSvcWMatieresLibelleLongAvecEspaces", u"SupSvcWMatieresLibelleLongTropLong_D", 65},
    &ModifierNomCompletMatiereCourante, u"SupSvcWMatieresEchecModificationLibelleLong_D"};
const TypeAttributTexte KIdentifiant{
    &TypeMatiere::Identifiant,
    {nullptr, u"SupSvcWMatieresIdentifiantAvecEspaces", u"SupSvcWMatieresIdentifiantTropLong_D", 80},
    &ModifierIdentifiantMatiereCourante, u"SupSvcWMatieresEchecModificationIdentifiant_D"};

TZvSvcWTableauChaines LireTexte(const TZvSvcWTableauClesMatieres& ATableau, const TypeAttributTexte& AAttribut) {
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(ATableau,
                                               [&](const TypeMatiere& m) { return (m.*AAttribut.Champ).EnChaine(); });
}

void ModifierTexte(uint32_t AMatiere, const Chaine& AValeur, const TypeAttributTexte& AAttribut) {
  ModifierSvcW<Sujet>(
      AMatiere,
      [&] {
        ValiderTexteSvcW(AAttribut.Validateur, AValeur);
        return AValeur;
      },
      [&](const TypeMatiere& m) { return (m.*AAttribut.Champ).EnChaine(); },
      [&](const Chaine& v) { return SurLaBase([&](TBaseXiZV* b) { return AAttribut.Modifier(v, b); }); },
      AAttribut.CleEchec_D);
}

// The hour maxima: field, bound of the time grid, client function, failure key.
struct TypeAttributHeures {
  uint32_t TypeMatiere::*Champ;
  uint32_t (*Maximum)();
  bool (*Modifier)(uint32_t, TBaseXiZV*);
  const char16_t* CleEchec_D;
};
const TypeAttributHeures KMHJ{&TypeMatiere::MaxHeuresJour, &PlacesParJourSvcW, &ModifierMaxHeuresJourMatiereCourante,
                              u"SupSvcWMatieresEchecModificationMHJ_D"};
const TypeAttributHeures KMHH{&TypeMatiere::MaxHeuresHebdo, &PlacesParSemaineSvcW,
                              &ModifierMaxHeuresHebdoMatiereCourante, u"SupSvcWMatieresEchecModificationMHH_D"};

// The places of an hour text, bounded by the grid's day (or week); the
// weekly limit reports the daily key too, as the product's other programs
// show it.
uint32_t ChaineEnHeures(const Chaine& ATexte, uint32_t AMaximum) {
  if (!ATexte.empty() && (ATexte.front() <= u' ' || ATexte.back() <= u' '))
    LeverErreurSvcW(u"SupSvcWMatieresMHAvecEspaces");
  int32_t places = 0;
  switch (ChaineEnVolumeHoraire(ATexte, 0, static_cast<int32_t>(AMaximum), places)) {
    case 2: LeverErreurSvcW(u"SupSvcWMatieresSeuilJourDepasse");
    case 3: LeverErreurSvcW(u"SupSvcWMatieresMHChampMalForme");
    case 4: LeverErreurSvcW(u"SupSvcWMatieresMHNonCompatiblepasHoraire");
    default: break;
  }
  return places < 0 ? 0 : static_cast<uint32_t>(places);
}

TZvSvcWTableauChaines LireHeures(const TZvSvcWTableauClesMatieres& ATableau, const TypeAttributHeures& AAttribut,
                                 const Chaine& ASeparateur) {
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(ATableau, [&](const TypeMatiere& m) {
    return FormaterVolumeHoraireSvcW(m.*AAttribut.Champ, false, false, ASeparateur);
  });
}

void ModifierHeures(uint32_t AMatiere, const Chaine& AValeur, const TypeAttributHeures& AAttribut) {
  ModifierSvcW<Sujet>(
      AMatiere, [&] { return ChaineEnHeures(AValeur, AAttribut.Maximum()); },
      [&](const TypeMatiere& m) { return m.*AAttribut.Champ; },
      [&](uint32_t v) { return SurLaBase([&](TBaseXiZV* b) { return AAttribut.Modifier(v, b); }); },
      AAttribut.CleEchec_D);
}

// The coefficient in hundredths: empty reads as 0; the text under the
// program's decimal separator; 0 to 100; to the nearest hundredth, halves
// to even.
uint32_t VerifierCoefficientMatiere(const Chaine& ATexte) {
  const Chaine texte = ATexte.empty() ? Chaine(u"0") : ATexte;
  if (texte.front() <= u' ' || texte.back() <= u' ') LeverErreurSvcW(u"SupSvcWMatieresCoefficientAvecEspaces");
  double valeur = 0;
  if (!plat::TryStrToFloat(texte, valeur, plat::SystemFormatSettings()) || !std::isfinite(valeur))
    throw EErreurSvcW(Traduction(u"SupImportErreurChampMalForme") + u" : XX,XX");
  if (valeur < 0 || valeur > 100) LeverErreurSvcW(u"EcrMatiereCoeffCompris0Et100");
  return static_cast<uint32_t>(std::nearbyint(valeur * 100));
}

constexpr const char16_t* KProprietaireNonTrouve_S = u"SupSvcWMatieresProprietaireNonTrouve_S";
constexpr const char16_t* KProprietaireNonAdmin = u"SupSvcWMatieresEchecModificationProprietaireNonAdmin";

bool ArticleMatiereCourantEstVide(const TypeMatiere& AMatiere) {
  return AMatiere.CodeMatiere.EnChaine().empty() && AMatiere.Libelle.EnChaine().empty();
}

// Saves the cursor of the incompatibility table and restores it on leaving.
class TCurseurRelationsSauve {
 public:
  explicit TCurseurRelationsSauve(TXiRelationMatieres& ATable) : FTable(ATable) { FTable.SauverCourant(); }
  ~TCurseurRelationsSauve() { FTable.RestaurerCourant(); }
  TCurseurRelationsSauve(const TCurseurRelationsSauve&) = delete;
  TCurseurRelationsSauve& operator=(const TCurseurRelationsSauve&) = delete;

 private:
  TXiRelationMatieres& FTable;
};

TXiRelationMatieres& Relations() {
  TXiRelationMatieres* r = CopieChargeeSvcW().Table<TXiRelationMatieres>();
  if (!r) LeverErreurSvcW(u"SupSvcWImplementationsBaseNonChargee");
  return *r;
}

bool EstExtraite(uint32_t ANumero) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p && p->MatieresExtraites().Contient(ANumero);
}

}  // namespace

// --- Keys, count and list ---

bool TSvcWMatieres::CleMatiereEstValide(TZvSvcWCleMatiere AMatiere) { return ::CleMatiereEstValide(AMatiere); }

TZvSvcWTableauClesMatieres TSvcWMatieres::ClesMatieresValidesTableauDeMatieres(
    const TZvSvcWTableauClesMatieres& ATableau) {
  return ClesSelonValiditeSvcW<Sujet>(ATableau, true);
}

TZvSvcWTableauClesMatieres TSvcWMatieres::ClesMatieresInvalidesTableauDeMatieres(
    const TZvSvcWTableauClesMatieres& ATableau) {
  return ClesSelonValiditeSvcW<Sujet>(ATableau, false);
}

uint32_t TSvcWMatieres::NombreMatieres() { return NombreSvcW<Sujet>(); }

TZvSvcWTableauClesMatieres TSvcWMatieres::ToutesLesMatieres() { return TousSvcW<Sujet>(&ArticleMatiereCourantEstVide); }

// --- Creation and deletion ---

TZvSvcWCleMatiere TSvcWMatieres::CreerMatiere(const Chaine& ALibelle, const Chaine& ACode) {
  ValiderTexteSvcW(KLibelle.Validateur, ALibelle);
  ValiderTexteSvcW(KCode.Validateur, ACode);
  if (!SurLaBase([&](TBaseXiZV* b) { return ::CreerMatiere(ACode, ALibelle, b); }))
    LeverErreurServeurSvcW(u"SupSvcWMatieresCreationImpossible_SS", {ALibelle, ACode});
  return CleCouranteSvcW<Sujet>();
}

TZvSvcWCleMatiere TSvcWMatieres::CreerMatiereAvecIdentifiant(const Chaine& ALibelle, const Chaine& ACode,
                                                             const Chaine& AIdentifiant) {
  ValiderTexteSvcW(KIdentifiant.Validateur, AIdentifiant);
  const TZvSvcWCleMatiere cle = CreerMatiere(ALibelle, ACode);
  if (!SurLaBase([&](TBaseXiZV* b) { return ModifierIdentifiantMatiereCourante(AIdentifiant, b); }))
    LeverErreurServeurSvcW(u"SupSvcWMatieresCreationIdentifiantImpossible_SS", {AIdentifiant, ALibelle, ACode});
  return cle;
}

void TSvcWMatieres::SupprimerMatiere(TZvSvcWCleMatiere AMatiere) {
  SupprimerTableauDeMatieres(CleMatiereEnTableauClesMatieres(AMatiere));
}

void TSvcWMatieres::SupprimerTableauDeMatieres(const TZvSvcWTableauClesMatieres& ATableau) {
  SupprimerSvcW<Sujet>(ATableau, [](const TCardinalDynArray& ANumeros, TCardinalDynArray& AEchecs) {
    return SurLaBase([&](TBaseXiZV* b) { return SupprimerTableauMatieres(ANumeros, &AEchecs, b); });
  });
}

// --- Lookups ---

TZvSvcWCleMatiere TSvcWMatieres::AccederMatiereParLibelleEtCode(const Chaine& ALibelle, const Chaine& ACode) {
  ValiderTexteSvcW(KLibelle.Validateur, ALibelle);
  ValiderTexteSvcW(KCode.Validateur, ACode);
  TZvSvcWCleMatiere cle;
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
  if (!ChercherSvcW<Sujet>(Matieres().FIndexParIdentifiant, [&](TypeMatiere& m) { m.Identifiant = AIdentifiant; }, cle))
    LeverErreurSvcW(u"SupSvcWMatieresIdentifiantIntrouvable_SS", {AIdentifiant});
  return cle;
}

// --- Attributes ---

// A text attribute's three operations: the single getter, the setter and
// the array getter, over the attribute's row.
#define ZV_ATTRIBUT_TEXTE_MATIERE(Attribut, Attributs, KAttribut)                                           \
  Chaine TSvcWMatieres::Attribut##Matiere(TZvSvcWCleMatiere AMatiere) {                                     \
    return Attributs##TableauDeMatieres(CleMatiereEnTableauClesMatieres(AMatiere))[0];                       \
  }                                                                                                          \
  void TSvcWMatieres::Modifier##Attribut##Matiere(TZvSvcWCleMatiere AMatiere, const Chaine& AValeur) {      \
    ModifierTexte(AMatiere, AValeur, KAttribut);                                                             \
  }                                                                                                          \
  TZvSvcWTableauChaines TSvcWMatieres::Attributs##TableauDeMatieres(const TZvSvcWTableauClesMatieres& ATableau) { \
    return LireTexte(ATableau, KAttribut);                                                                   \
  }

// An hour maximum's three operations, the getters given the separator.
#define ZV_ATTRIBUT_HEURES_MATIERE(Attribut)                                                                 \
  Chaine TSvcWMatieres::Attribut##Matiere(TZvSvcWCleMatiere AMatiere, const Chaine& ASeparateur) {          \
    return Attribut##TableauDeMatieres(CleMatiereEnTableauClesMatieres(AMatiere), ASeparateur)[0];           \
  }                                                                                                          \
  void TSvcWMatieres::Modifier##Attribut##Matiere(TZvSvcWCleMatiere AMatiere, const Chaine& AValeur) {      \
    ModifierHeures(AMatiere, AValeur, K##Attribut);                                                          \
  }                                                                                                          \
  TZvSvcWTableauChaines TSvcWMatieres::Attribut##TableauDeMatieres(const TZvSvcWTableauClesMatieres& ATableau, \
                                                                   const Chaine& ASeparateur) {             \
    return LireHeures(ATableau, K##Attribut, ASeparateur);                                                   \
  }

ZV_ATTRIBUT_TEXTE_MATIERE(Libelle, Libelles, KLibelle)

ZV_ATTRIBUT_TEXTE_MATIERE(Code, Codes, KCode)

TZvSvcWCouleur TSvcWMatieres::CouleurMatiere(TZvSvcWCleMatiere AMatiere) {
  return CouleursTableauDeMatieres(CleMatiereEnTableauClesMatieres(AMatiere))[0];
}
void TSvcWMatieres::ModifierCouleurMatiere(TZvSvcWCleMatiere AMatiere, TZvSvcWCouleur ACouleur) {
  ModifierSvcW<Sujet>(
      AMatiere,
      [&] {
        if (ACouleur.Valeur < 0) LeverErreurSvcW(u"SupSvcWMatieresCouleurInvalide");
        return static_cast<TColor>(ACouleur.Valeur);
      },
      [](const TypeMatiere& m) { return m.CouleurMatiere; },
      [&](TColor v) { return SurLaBase([&](TBaseXiZV* b) { return ::ModifierCouleurMatiere(AMatiere, v, b); }); },
      u"SupSvcWMatieresEchecModificationCouleur_D");
}
TZvSvcWTableauCouleurs TSvcWMatieres::CouleursTableauDeMatieres(const TZvSvcWTableauClesMatieres& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauCouleurs>(
      ATableau, [](const TypeMatiere& m) { return TZvSvcWCouleur(static_cast<int32_t>(m.CouleurMatiere)); });
}

ZV_ATTRIBUT_TEXTE_MATIERE(LibelleLong, LibellesLongs, KLibelleLong)

ZV_ATTRIBUT_TEXTE_MATIERE(Identifiant, Identifiants, KIdentifiant)

ZV_ATTRIBUT_HEURES_MATIERE(MHJ)

ZV_ATTRIBUT_HEURES_MATIERE(MHH)

Chaine TSvcWMatieres::CoefficientMatiere(TZvSvcWCleMatiere AMatiere) {
  return CoefficientsTableauDeMatieres(CleMatiereEnTableauClesMatieres(AMatiere))[0];
}
void TSvcWMatieres::ModifierCoefficientMatiere(TZvSvcWCleMatiere AMatiere, const Chaine& ACoefficient) {
  ModifierSvcW<Sujet>(
      AMatiere, [&] { return VerifierCoefficientMatiere(ACoefficient); },
      [](const TypeMatiere& m) { return m.CoeffCCCA; },
      [](uint32_t v) { return SurLaBase([&](TBaseXiZV* b) { return ModifierCoeffMatiereCourante(v, b); }); },
      u"SupSvcWMatieresEchecModificationCoefficient_D");
}
TZvSvcWTableauChaines TSvcWMatieres::CoefficientsTableauDeMatieres(const TZvSvcWTableauClesMatieres& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(ATableau, [](const TypeMatiere& m) {
    return plat::FloatToStr(m.CoeffCCCA / 100.0, plat::SystemFormatSettings());
  });
}

Chaine TSvcWMatieres::ProprietaireMatiere(TZvSvcWCleMatiere AMatiere) {
  return ProprietairesTableauDeMatieres(CleMatiereEnTableauClesMatieres(AMatiere))[0];
}
void TSvcWMatieres::ModifierProprietaireMatiere(TZvSvcWCleMatiere AMatiere, const Chaine& AProprietaire) {
  TMisesAJourSuspenduesSvcW tenue(CopieChargeeSvcW());
  ModifierSvcW<Sujet>(
      AMatiere,
      [&] {
        VerifierAdministrateurSvcW(KProprietaireNonAdmin);
        return ChercherProprietaireSvcW(AProprietaire, KProprietaireNonTrouve_S);
      },
      [](const TypeMatiere& m) { return m.Proprietaire; },
      [](uint32_t v) { return SurLaBase([&](TBaseXiZV* b) { return ModifierProprioMatiereCourante(v, b); }); },
      u"SupSvcWMatieresEchecModificationProprietaire_D");
}
TZvSvcWTableauChaines TSvcWMatieres::ProprietairesTableauDeMatieres(const TZvSvcWTableauClesMatieres& ATableau) {
  TMisesAJourSuspenduesSvcW tenue(CopieChargeeSvcW());
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(
      ATableau, [](const TypeMatiere& m) { return NomProprietaireSvcW(m.Proprietaire); });
}

// --- Incompatibilities ---

TZvSvcWTableauClesMatieres TSvcWMatieres::IncompatibiliteMatiere(TZvSvcWCleMatiere AMatiere) {
  TMisesAJourSuspenduesSvcW tenue(CopieChargeeSvcW());
  VerifierCleMatiere(AMatiere);
  TXiRelationMatieres& relations = Relations();
  std::set<uint32_t> incompatibles;
  {
    const TCurseurRelationsSauve sauve(relations);
    relations.ArticleCourant.NumeroMatiere1 = AMatiere;
    relations.ArticleCourant.NumeroMatiere2 = 0;
    bool trouve = relations.ChercherCourant(relations.FIndexParMatiere1EtMatiere2) <= relations.NombreArticles();
    while (trouve && relations.ArticleCourant.NumeroMatiere1 == AMatiere.Valeur) {
      incompatibles.insert(relations.ArticleCourant.NumeroMatiere2);
      trouve = relations.Avancer(relations.FIndexParMatiere1EtMatiere2);
    }
  }
  return TZvSvcWTableauClesMatieres(incompatibles.begin(), incompatibles.end());
}

void TSvcWMatieres::AjouterIncompatibiliteMatiere(TZvSvcWCleMatiere AMatiere1, TZvSvcWCleMatiere AMatiere2) {
  VerifierCleMatiere(AMatiere1);
  VerifierCleMatiere(AMatiere2);
  if (!SurLaBase([&](TBaseXiZV* b) { return ServiceIncompatibiliteMatieresCreer(AMatiere1, AMatiere2, b); }))
    LeverErreurServeurSvcW(u"SupSvcWMatieresEchecAjoutImcompatibilite_DD", {uint32_t{AMatiere1}, uint32_t{AMatiere2}});
}

void TSvcWMatieres::EnleverIncompatibiliteMatiere(TZvSvcWCleMatiere AMatiere1, TZvSvcWCleMatiere AMatiere2) {
  TMisesAJourSuspenduesSvcW tenue(CopieChargeeSvcW());
  VerifierCleMatiere(AMatiere1);
  VerifierCleMatiere(AMatiere2);
  TXiRelationMatieres& relations = Relations();
  bool enleve = false;
  {
    const TCurseurRelationsSauve sauve(relations);
    relations.ArticleCourant.NumeroMatiere1 = AMatiere1;
    relations.ArticleCourant.NumeroMatiere2 = AMatiere2;
    relations.ChercherCourant(relations.FIndexParMatiere1EtMatiere2);
    if (ResultatDerniereRecherche() == 1 && relations.ArticleCourant.NumeroMatiere1 == AMatiere1.Valeur &&
        relations.ArticleCourant.NumeroMatiere2 == AMatiere2.Valeur)
      enleve = SurLaBase(
          [&](TBaseXiZV* b) { return ServiceIncompatibiliteMatieresRendreCompatible(AMatiere1, AMatiere2, b); });
  }
  if (!enleve)
    LeverErreurServeurSvcW(u"SupSvcWMatieresEchecSuppressionImcompatibilite_DD",
                           {uint32_t{AMatiere1}, uint32_t{AMatiere2}});
}

// --- Extraction marks ---

bool TSvcWMatieres::MatiereEstExtraite(TZvSvcWCleMatiere AMatiere) { return EstExtraitSvcW<Sujet>(AMatiere, &EstExtraite); }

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
  return TrierSvcW<Sujet>(ATableau, Matieres().FIndexCreation);
}
TZvSvcWTableauClesMatieres TSvcWMatieres::TrierTableauDeMatieresParLibelleEtCode(
    const TZvSvcWTableauClesMatieres& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Matieres().FIndexParLibelleEtCodeMatiere);
}
TZvSvcWTableauClesMatieres TSvcWMatieres::TrierTableauDeMatieresParCodeEtLibelle(
    const TZvSvcWTableauClesMatieres& ATableau) {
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
