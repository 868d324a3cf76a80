#include "webservice/services/SupSvcWTDOptions.h"

#include <set>

#include "data/xi/TXiC.h"
#include "foundation/containers/CustomArray.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "model/services/WrappersServicesZV.h"
#include "model/tables/TableZV_RelationRessourcePartition.h"
#include "rules/SupParcours.h"
#include "rules/SupPartition.h"
#include "rules/SupRessource.h"
#include "webservice/services/SujetsRessourcesSvcW.h"
#include "webservice/services/SujetsSvcW.h"

ZV_PORT_TYPE_SOAP_SERVI(IZvSvcWTDOptions, TSvcWTDOptions, 5, TZvSvcWClePartition, TZvSvcWTableauClesPartitions,
                        TZvSvcWCleTDOption, TZvSvcWTableauClesTDOptions);

// The ranks a sort of partitions orders by: their promotion's in the
// resources by genre, name and code, then their own in the partitions by
// promotion and name.
struct TypeRangsPourTriPartitions {
  uint32_t RangDiplome;
  uint32_t RangPartition;
};
ZV_ENREGISTREMENT(TypeRangsPourTriPartitions, (RangDiplome), (RangPartition))
ZV_TYPEINFO(TypeRangsPourTriPartitions);

// The same for TD groups and options: their genre first (TD groups before
// options), their own rank in the resources by genre, name and code last.
struct TypeRangsPourTriTDOptions {
  TypeGenreRessource Genre;
  uint32_t RangDiplome;
  uint32_t RangPartition;
  uint32_t RangTDOption;
};
ZV_ENREGISTREMENT(TypeRangsPourTriTDOptions, (Genre), (RangDiplome), (RangPartition), (RangTDOption))
ZV_TYPEINFO(TypeRangsPourTriTDOptions);

namespace {

using SujetPartition = TSujetSvcWPartition;
using Sujet = TSujetSvcWTDOption;
using ClesPartitions = TZvSvcWTableauClesPartitions;
using Cles = TZvSvcWTableauClesTDOptions;
using G = TypeGenreRessource;

TXiRessource& Ressources() { return TableSvcW<Sujet>(); }
TXiPartition& Partitions() { return TableSvcW<SujetPartition>(); }
TXiRelationRessourcePartition& RelationsPartitions() {
  return TableDeLaCopieSvcW<TXiRelationRessourcePartition>();
}

using TXiRangsPourTriPartitions = TXiRangsPourTriSvcW<TypeRangsPourTriPartitions>;
using TXiRangsPourTriTDOptions = TXiRangsPourTriSvcW<TypeRangsPourTriTDOptions>;

// The rank of a promotion among the resources, and of a partition among
// the partitions by promotion and name; 0 for no promotion or partition.
uint32_t RangPromotion(uint32_t APromotion) {
  return APromotion ? Ressources().FIndexParGenreNomEtCode->RangDuNumero(APromotion) : 0;
}
uint32_t RangPartition(uint32_t APartition) {
  return APartition ? Partitions().FIndexParClasseEtNom->RangDuNumero(APartition) : 0;
}

// --- Value checks ---

// The name of a partition: empty, then blanks at either end, then longer
// than 30.
const TypeAttributTexteSvcW<TypePartition> KNomPartition{
    &TypePartition::Nom,
    {u"SupSvcWTDOptionsNomPartitionVide", u"SupSvcWTDOptionsNomPartitionAvecEspaces",
     u"SupSvcWTDOptionsNomPartitionTropLong_D", 30},
    &ModifierNomPartitionCourante, u"SupSvcWTDOptionsEchecModificationNomPartition_D"};

// The text attributes of TD groups and options: field, value check, client
// function on the current resource, failure key. A code is compared
// ignoring case: a change of case alone stores nothing.
const TypeAttributTexteSvcW<TypeRessource> KNom{
    &TypeRessource::Nom,
    {u"SupSvcWTDOptionsNomTDOptionVide", u"SupSvcWTDOptionsNomTDOptionAvecEspaces",
     u"SupSvcWTDOptionsNomTDOptionTropLong_D", 30},
    &ModifierNomRessourceCourante, u"SupSvcWTDOptionsEchecModificationNomTDOption_D"};
const TypeAttributTexteSvcW<TypeRessource> KCode{
    &TypeRessource::Code, {nullptr, u"SupSvcWTDOptionsCodeAvecEspaces", u"SupSvcWTDOptionsACodeTropLong_D", 16},
    &ModifierCodeRessourceCourante, u"SupSvcWTDOptionsEchecModificationCode_D", true};
const TypeAttributTexteSvcW<TypeRessource> KIdentifiant{
    &TypeRessource::Identifiant,
    {nullptr, u"SupSvcWTDOptionsIdentifiantTDOptionAvecEspaces", u"SupSvcWTDOptionsIdentifiantTDOptionTropLong_D",
     80},
    &ModifierIdentifiantRessourceCourante, u"SupSvcWTDOptionsEchecModificationIdentifiantTDOption_D"};

// The hour maxima; the failure keys are the product's own as they stand.
const TypeAttributHeuresSvcW<TypeRessource> KMHJ{&TypeRessource::MaxHeuresJour, &PlacesParJourSvcW,
                                                 &ModifierMaxHeuresJourRessourceCourante,
                                                 u"SupSvcTDOptionsEchecModificationMHJ_D"};
const TypeAttributHeuresSvcW<TypeRessource> KMHH{&TypeRessource::MaxHeuresHebdo, &PlacesParSemaineSvcW,
                                                 &ModifierMaxHeuresHebdoRessourceCourante,
                                                 u"SupSvcTDOptionsEchecModificationMHH_D"};

const TypeAttributProprietaireSvcW<TypeRessource> KProprietaire{
    &TypeRessource::Proprietaire, &ModifierProprioRessourceCourante,
    u"SupSvcWTDOptionsEchecModificationProprietaireNonAdmin", u"SupSvcWMatieresProprietaireNonTrouve_S",
    u"SupSvcWTDOptionsEchecModificationProprietaire_D"};

// The long label is the class label, blanks allowed.
constexpr uint32_t KLibelleLongMaximum = 73;
// The entered head count's bound.
constexpr uint32_t KEffectifMaximum = 999;

// The name and code checks of a creation or a lookup, in that order.
void VerifierNomEtCode(const Chaine& ANom, const Chaine& ACode) {
  ValiderTexteSvcW(KNom.Validateur, ANom);
  ValiderTexteSvcW(KCode.Validateur, ACode);
}

// The valid keys of the genre AGenre, in input order with repetitions (the
// invalid ones raised together, nothing answered).
Cles Restreindre(const Cles& ATableau, G AGenre) {
  TypeChaineComposee message;
  InitialiserMessageInvalidesSvcW<Sujet>(message);
  Cles r;
  for (const auto cle : ATableau) {
    if (!AccederParNumeroSvcW<Sujet>(cle)) AjouterCleSvcW(cle, message);
    else if (Ressources().ArticleCourant.Genre == AGenre) r.push_back(cle);
  }
  LeverSiFragmentsSvcW(message);
  return r;
}

// A TD group or an option just created: its number, or the failure raised
// with AArguments.
TZvSvcWCleTDOption Cree(uint32_t ANumero, const char16_t* ACleImpossible_DSS,
                        std::initializer_list<plat::FormatArg> AArguments) {
  if (!ANumero) LeverErreurServeurSvcW(ACleImpossible_DSS, AArguments);
  return ANumero;
}

}  // namespace

// --- Keys ---

bool TSvcWTDOptions::ClePartitionEstValide(TZvSvcWClePartition APartition) {
  return ::ClePartitionEstValide(APartition);
}
ClesPartitions TSvcWTDOptions::ClesPartitionsValidesTableauDePartitions(const ClesPartitions& ATableau) {
  return ClesSelonValiditeSvcW<SujetPartition>(ATableau, true);
}
ClesPartitions TSvcWTDOptions::ClesPartitionsInvalidesTableauDePartitions(const ClesPartitions& ATableau) {
  return ClesSelonValiditeSvcW<SujetPartition>(ATableau, false);
}

bool TSvcWTDOptions::CleTDOptionEstValide(TZvSvcWCleTDOption ATDOption) { return ::CleTDOptionEstValide(ATDOption); }
Cles TSvcWTDOptions::ClesTDOptionsValidesTableauDeTDOptions(const Cles& ATableau) {
  return ClesSelonValiditeSvcW<Sujet>(ATableau, true);
}
Cles TSvcWTDOptions::ClesTDOptionsInvalidesTableauDeTDOptions(const Cles& ATableau) {
  return ClesSelonValiditeSvcW<Sujet>(ATableau, false);
}

// --- Count and lists ---

// Only the named partitions: the unnamed ones are no partition keys, and
// listing them would make every array operation of the list fail.
uint32_t TSvcWTDOptions::NombrePartitions() { return static_cast<uint32_t>(ToutesLesPartitions().size()); }
ClesPartitions TSvcWTDOptions::ToutesLesPartitions() {
  return TousSvcW<SujetPartition>([](const TypePartition&) { return false; });
}

// Each genre's count leaves out its reserved first resource.
uint32_t TSvcWTDOptions::NombreTDOptions() {
  Ressources();
  return NombreRessourcesDuGenre(G::TD, 0, BaseProduitSvcW()) + NombreRessourcesDuGenre(G::Option, 0, BaseProduitSvcW());
}
// The creation index holds the articles in ascending numbers; the key rule
// leaves out every other genre and the reserved ones.
Cles TSvcWTDOptions::TousLesTDOptions() {
  return TousSvcW<Sujet>([](const TypeRessource&) { return false; });
}
// The code as given, neither checked nor trimmed.
Cles TSvcWTDOptions::TousLesTDOptionsDeCode(const Chaine& ACode) {
  TXiRessource& t = Ressources();
  std::set<uint32_t> numeros;
  for (const G genre : {G::TD, G::Option})
    ParcourirRessourcesDuGenreDeCode(
        genre, ACode,
        [&] {
          if (AccederTDOptionParNumero(t.NumeroArticleCourant())) numeros.insert(t.NumeroArticleCourant());
          return false;
        },
        BaseProduitSvcW());
  return Cles(numeros.begin(), numeros.end());
}

bool TSvcWTDOptions::TDOptionEstUnTD(TZvSvcWCleTDOption ATDOption) {
  VerifierCleTDOption(ATDOption);
  return Ressources().ArticleCourant.Genre == G::TD;
}
Cles TSvcWTDOptions::RestreindreTableauDeTDOptionsAuxTD(const Cles& ATableau) { return Restreindre(ATableau, G::TD); }
Cles TSvcWTDOptions::RestreindreTableauDeTDOptionsAuxOptions(const Cles& ATableau) {
  return Restreindre(ATableau, G::Option);
}

// --- Creation (an existing one of the same name is not looked for: the
// data server decides) ---

TZvSvcWClePartition TSvcWTDOptions::CreerPartitionDeLaPromotion(TZvSvcWClePromotion APromotion, const Chaine& ANom) {
  VerifierClePromotion(APromotion);
  ValiderTexteSvcW(KNomPartition.Validateur, ANom);
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ServicePartitionCreer(ANom, APromotion, b); }))
    LeverErreurServeurSvcW(u"SupSvcWTDOptionsCreationPartitionImpossible_DS", {static_cast<uint32_t>(APromotion), ANom});
  return Partitions().NumeroArticleCourant();
}

// The TD group's relations with the other TD groups of its promotion are
// created with it.
TZvSvcWCleTDOption TSvcWTDOptions::CreerTD(TZvSvcWClePartition APartition, const Chaine& ANom, const Chaine& ACode) {
  VerifierClePartition(APartition);
  VerifierNomEtCode(ANom, ACode);
  uint32_t numero = 0;
  SurLaBaseSvcW([&](TBaseXiZV* b) { return (numero = ::CreerTD(ACode, ANom, APartition, true, 0, b)) != 0; });
  return Cree(numero, u"SupSvcWTDOptionsCreationTDImpossible_DSS", {static_cast<uint32_t>(APartition), ANom, ACode});
}

// The TD group created stays when its identifier is refused.
TZvSvcWCleTDOption TSvcWTDOptions::CreerTDAvecIdentifiant(TZvSvcWClePartition APartition, const Chaine& ANom,
                                                          const Chaine& ACode, const Chaine& AIdentifiant) {
  VerifierClePartition(APartition);
  VerifierNomEtCode(ANom, ACode);
  ValiderTexteSvcW(KIdentifiant.Validateur, AIdentifiant);
  const TZvSvcWCleTDOption cle = CreerTD(APartition, ANom, ACode);
  DonnerIdentifiantALaCreationSvcW(cle, AIdentifiant, u"SupSvcWTDOptionCreationIdentifiantTDImpossible_SDSS",
                                   {AIdentifiant, static_cast<uint32_t>(APartition), ANom, ACode});
  return cle;
}

// The option goes into the promotion's unnamed partition (none: 0).
TZvSvcWCleTDOption TSvcWTDOptions::CreerOptionDeLaPromotion(TZvSvcWClePromotion APromotion, const Chaine& ANom,
                                                            const Chaine& ACode) {
  VerifierClePromotion(APromotion);
  VerifierNomEtCode(ANom, ACode);
  uint32_t numero = 0;
  SurLaBaseSvcW([&](TBaseXiZV* b) {
    return (numero = CreerOption(ACode, ANom, NumeroPartitionSansNomDeLaClasse(APromotion, b), 0, b)) != 0;
  });
  return Cree(numero, u"SupSvcWTDOptionsCreationOptionImpossible_DSS", {static_cast<uint32_t>(APromotion), ANom, ACode});
}

TZvSvcWCleTDOption TSvcWTDOptions::CreerOptionDeLaPromotionAvecIdentifiant(TZvSvcWClePromotion APromotion,
                                                                           const Chaine& ANom, const Chaine& ACode,
                                                                           const Chaine& AIdentifiant) {
  VerifierClePromotion(APromotion);
  VerifierNomEtCode(ANom, ACode);
  ValiderTexteSvcW(KIdentifiant.Validateur, AIdentifiant);
  const TZvSvcWCleTDOption cle = CreerOptionDeLaPromotion(APromotion, ANom, ACode);
  DonnerIdentifiantALaCreationSvcW(cle, AIdentifiant, u"SupSvcWTDOptionCreationIdentifiantOptionImpossible_SDSS",
                                   {AIdentifiant, static_cast<uint32_t>(APromotion), ANom, ACode});
  return cle;
}

// --- Deletion ---

void TSvcWTDOptions::SupprimerPartition(TZvSvcWClePartition APartition) {
  SupprimerTableauDePartitions(ClePartitionEnTableauClesPartitions(APartition));
}

// Every key checked first; the service's answer is not read: the
// partitions still there are the ones it did not delete.
void TSvcWTDOptions::SupprimerTableauDePartitions(const ClesPartitions& ATableau) {
  SupprimerEnsembleSvcW<SujetPartition>(ATableau, true, [](const TCardinalDynArray& ANumeros, TCardinalDynArray& AEchecs) {
    TPossede<TArrayOfNumero> numeros(CreerPossede<TArrayOfNumero>(true, false));
    numeros->SetItems(ANumeros);
    SurLaBaseSvcW([&](TBaseXiZV* b) { return ServicePartitionSupprimerTableau(*numeros, b); });
    for (const uint32_t n : ANumeros)
      if (AccederPartitionParNumero(n)) AEchecs.push_back(n);
    return AEchecs.empty();
  });
}

void TSvcWTDOptions::SupprimerTDOption(TZvSvcWCleTDOption ATDOption) {
  SupprimerTableauDeTDOptions(CleTDOptionEnTableauClesTDOptions(ATDOption));
}
void TSvcWTDOptions::SupprimerTableauDeTDOptions(const Cles& ATableau) {
  SupprimerTableauRessourcesSvcW<Sujet>(ATableau);
}

// --- Lookups (their not-found messages carry no server-error line) ---

TZvSvcWClePartition TSvcWTDOptions::AccederPartitionParPromotionEtNom(TZvSvcWClePromotion APromotion,
                                                                      const Chaine& ANom) {
  VerifierClePromotion(APromotion);
  ValiderTexteSvcW(KNomPartition.Validateur, ANom);
  TZvSvcWClePartition cle;
  if (!ChercherSvcW<SujetPartition>(Partitions().FIndexParClasseEtNom,
                                    [&](TypePartition& p) {
                                      p.NumeroClasse = APromotion;
                                      p.Nom = ANom;
                                    },
                                    cle))
    LeverErreurSvcW(u"SupSvcWTDOptionsPartitionIntrouvable_DS", {static_cast<uint32_t>(APromotion), ANom});
  return cle;
}

TZvSvcWCleTDOption TSvcWTDOptions::AccederTDParPartitionNomEtCode(TZvSvcWClePartition APartition, const Chaine& ANom,
                                                                  const Chaine& ACode) {
  VerifierClePartition(APartition);
  VerifierNomEtCode(ANom, ACode);
  const uint32_t numero = TTD::NumeroTDDeCodeNomEtNoPartition(ACode, ANom, APartition, BaseProduitSvcW());
  if (!numero) LeverErreurSvcW(u"SupSvcWTDOptionsTDIntrouvable_DSS", {static_cast<uint32_t>(APartition), ANom, ACode});
  return numero;
}

TZvSvcWCleTDOption TSvcWTDOptions::AccederOptionParPromotionNomEtCode(TZvSvcWClePromotion APromotion,
                                                                      const Chaine& ANom, const Chaine& ACode) {
  VerifierClePromotion(APromotion);
  VerifierNomEtCode(ANom, ACode);
  const uint32_t numero = TOption::NumeroOptionDeCodeNomEtNoClasse(ACode, ANom, APromotion, BaseProduitSvcW());
  if (!numero)
    LeverErreurSvcW(u"SupSvcWTDOptionsOptionIntrouvable_DSS", {static_cast<uint32_t>(APromotion), ANom, ACode});
  return numero;
}

// A TD group wins over an option of the same identifier; an empty
// identifier finds the first resource of the genre without one.
TZvSvcWCleTDOption TSvcWTDOptions::AccederTDOptionParIdentifiant(const Chaine& AIdentifiant) {
  ValiderTexteSvcW(KIdentifiant.Validateur, AIdentifiant);
  TZvSvcWCleTDOption cle;
  for (const G genre : {G::TD, G::Option})
    if (ChercherSvcW<Sujet>(Ressources().FIndexParGenreEtIdentifiant,
                            [&](TypeRessource& r) {
                              r.Genre = genre;
                              r.Identifiant = AIdentifiant;
                            },
                            cle))
      return cle;
  LeverErreurSvcW(u"SupSvcWTDOptionsTDOptionIdentifiantIntrouvable_S", {AIdentifiant});
}

// --- Attributes ---

ZV_ATTRIBUT_TEXTE_SVCW(TSvcWTDOptions, Partition, Partitions, Nom, Noms, KNomPartition)

ZV_ATTRIBUT_TEXTE_SVCW(TSvcWTDOptions, TDOption, TDOptions, Nom, Noms, KNom)

ZV_ATTRIBUT_TEXTE_SVCW(TSvcWTDOptions, TDOption, TDOptions, Code, Codes, KCode)

ZV_ATTRIBUT_TEXTE_SVCW(TSvcWTDOptions, TDOption, TDOptions, Identifiant, Identifiants, KIdentifiant)

uint32_t TSvcWTDOptions::EffectifSaisiTDOption(TZvSvcWCleTDOption ATDOption) {
  return EffectifsSaisisTableauDeTDOptions(CleTDOptionEnTableauClesTDOptions(ATDOption))[0];
}
void TSvcWTDOptions::ModifierEffectifSaisiTDOption(TZvSvcWCleTDOption ATDOption, uint32_t AEffectif) {
  ModifierEffectifSaisiSvcW<Sujet>(ATDOption, AEffectif, KEffectifMaximum, u"SupSvcWTDOptionsEffectifTropGrand",
                                   u"SupSvcWTDOptionsEchecModificationEffectif_D");
}
TZvSvcWTableauEntiersNS TSvcWTDOptions::EffectifsSaisisTableauDeTDOptions(const Cles& ATableau) {
  return EffectifsSaisisSvcW<Sujet>(ATableau);
}

ZV_ATTRIBUT_HEURES_SVCW(TSvcWTDOptions, TDOption, TDOptions, MHJ, KMHJ)

ZV_ATTRIBUT_HEURES_SVCW(TSvcWTDOptions, TDOption, TDOptions, MHH, KMHH)

Chaine TSvcWTDOptions::LibelleLongTDOption(TZvSvcWCleTDOption ATDOption) {
  return LibellesLongsTableauDeTDOptions(CleTDOptionEnTableauClesTDOptions(ATDOption))[0];
}
void TSvcWTDOptions::ModifierLibelleLongTDOption(TZvSvcWCleTDOption ATDOption, const Chaine& ALibelleLong) {
  ModifierLibelleLongSvcW<Sujet>(ATDOption, ALibelleLong, KLibelleLongMaximum, u"SupSvcWTDOptionsLibelleLongTropLong_D",
                                 u"SupSvcWTDOptionsEchecModificationLibelleLong_D");
}
TZvSvcWTableauChaines TSvcWTDOptions::LibellesLongsTableauDeTDOptions(const Cles& ATableau) {
  return LibellesLongsSvcW<Sujet>(ATableau);
}

ZV_ATTRIBUT_PROPRIETAIRE_SVCW(TSvcWTDOptions, TDOption, TDOptions, KProprietaire)

// --- Personal subjects (the subject itself where none replaces it) ---

ZV_MATIERES_PERSO_RESSOURCE_SVCW(TSvcWTDOptions, TDOption, TDOptions,
                                 u"SupSvcWTDOptionsEchecModificationPersoMatiere_DDD")

// --- Yearly figures and calendar (read only) ---

ZV_OCCUPATIONS_RESSOURCE_SVCW(TSvcWTDOptions, TDOption, TDOptions)

ZV_CALENDRIER_RESSOURCE_SVCW(TSvcWTDOptions, TDOption, TDOptions)

// --- Exclusion from the hour counts (the TD service's, for options too) ---

bool TSvcWTDOptions::HorsDecompteHoraireTDOption(TZvSvcWCleTDOption ATDOption) {
  return HorsDecompteHoraireTableauDeTDOptions(CleTDOptionEnTableauClesTDOptions(ATDOption))[0];
}
void TSvcWTDOptions::NePasPrendreEnCompteLeTDOptionDansLesDecomptesHoraires(TZvSvcWCleTDOption ATDOption,
                                                                            bool AHorsDecompte) {
  ModifierSvcW<Sujet>(
      ATDOption, [&] { return AHorsDecompte; }, [](const TypeRessource& r) { return r.HorsEnseignement; },
      [](bool v) {
        return SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierHorsEnseignementRessourceCourante(v, b); });
      },
      u"SupSvcWTDOptionsEchecModificationHD_D");
}
TZvSvcWTableauBooleens TSvcWTDOptions::HorsDecompteHoraireTableauDeTDOptions(const Cles& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauBooleens>(ATableau,
                                                    [](const TypeRessource& r) { return r.HorsEnseignement; });
}

// --- Promotions and TD groups of partitions ---

TZvSvcWClePromotion TSvcWTDOptions::PromotionPartition(TZvSvcWClePartition APartition) {
  return PromotionsTableauDePartitions(ClePartitionEnTableauClesPartitions(APartition))[0];
}
TZvSvcWTableauClesPromotions TSvcWTDOptions::PromotionsTableauDePartitions(const ClesPartitions& ATableau) {
  return ValeursSvcW<SujetPartition, TZvSvcWTableauClesPromotions>(
      ATableau, [](const TypePartition& p) { return p.NumeroClasse; });
}

// The named partitions of the promotion, ascending (the walk restores the
// partitions' cursor).
ClesPartitions TSvcWTDOptions::PartitionsPromotion(TZvSvcWClePromotion APromotion) {
  VerifierClePromotion(APromotion);
  TXiPartition& t = Partitions();
  std::set<uint32_t> numeros;
  ParcourirPartitionsNommeesDeLaClasse(
      APromotion,
      [&] {
        numeros.insert(t.NumeroArticleCourant());
        return false;
      },
      BaseProduitSvcW());
  return ClesPartitions(numeros.begin(), numeros.end());
}

Cles TSvcWTDOptions::TDPartition(TZvSvcWClePartition APartition) {
  VerifierClePartition(APartition);
  const TCardinalDynArray ressources = RelationsPartitions().ListeRessourcesDePartitionNumero(APartition);
  return Cles(ressources.begin(), ressources.end());
}

// --- Sorts ---

ClesPartitions TSvcWTDOptions::TrierTableauDePartitionsParCle(const ClesPartitions& ATableau) {
  return TrierSvcW<SujetPartition>(ATableau, Partitions().FIndexCreation);
}

// By the name and code of their promotion, then by their name.
ClesPartitions TSvcWTDOptions::TrierTableauDePartitionsParPromotion(const ClesPartitions& ATableau) {
  return TrierParRangsSvcW<SujetPartition, TXiRangsPourTriPartitions>(
      ATableau, {u"RangDiplome", u"RangPartition"},
      [](const TypePartition& p) {
        return TypeRangsPourTriPartitions{RangPromotion(p.NumeroClasse),
                                          RangPartition(Partitions().NumeroArticleCourant())};
      },
      [](const TypeRangsPourTriPartitions& r) { return Partitions().FIndexParClasseEtNom->NumeroDuRang(r.RangPartition); });
}

Cles TSvcWTDOptions::TrierTableauDeTDOptionsParCle(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexCreation);
}

// The TD groups by the name and code of their promotion, the name of their
// partition and their own name and code, then the options alike (their
// unnamed partition ranks the same for all the options of a promotion). A
// resource in no partition ranks first, its promotion and partition ranks
// 0, rather than taking those of whatever partition is current.
Cles TSvcWTDOptions::TrierTableauDeTDOptionsParPromotionEtPartition(const Cles& ATableau) {
  return TrierParRangsSvcW<Sujet, TXiRangsPourTriTDOptions>(
      ATableau, {u"Genre", u"RangDiplome", u"RangPartition", u"RangTDOption"},
      [](const TypeRessource& r) {
        const uint32_t numero = Ressources().NumeroArticleCourant();
        const uint32_t partition = RelationsPartitions().NumeroPartitionDeRessourceNumero(numero);
        TypePartition p{};
        if (partition) Partitions().TryGet(partition, p);
        return TypeRangsPourTriTDOptions{r.Genre, partition ? RangPromotion(p.NumeroClasse) : 0, RangPartition(partition),
                                         Ressources().FIndexParGenreNomEtCode->RangDuNumero(numero)};
      },
      [](const TypeRangsPourTriTDOptions& r) {
        return Ressources().FIndexParGenreNomEtCode->NumeroDuRang(r.RangTDOption);
      });
}

Cles TSvcWTDOptions::TrierTableauDeTDOptionsParIdentifiant(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexParIdentifiant);
}
