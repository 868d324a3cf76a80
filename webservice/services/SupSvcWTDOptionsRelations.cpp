// The TD groups' and options' relations with the rest of the timetable:
// their curricula, students, promotion and partition, the groupings that
// hold them, their courses and weeks in a course, their timetables and the
// links between parts. Keys and messages are the port type's (SujetsSvcW.h).
#include "model/base/BaseXiZV.h"
#include "model/services/WrappersServicesZV.h"
#include "model/tables/TableZV_RelationRessourcePartition.h"
#include "app/translation/Traduction.h"
#include "rules/SupGroup.h"
#include "rules/SupParcours.h"
#include "rules/SupRelationRessources.h"
#include "webservice/services/RessourcesCoursSvcW.h"
#include "webservice/services/SujetsRessourcesSvcW.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/SupSvcWImplementations.h"
#include "webservice/services/SupSvcWTDOptions.h"

namespace {

using Sujet = TSujetSvcWTDOption;
using Cles = TZvSvcWTableauClesTDOptions;
using G = TypeGenreRessource;

// The curricula's failure key; its argument is the curriculum, 0 when every
// curriculum is taken off.
constexpr const char16_t* KEchecCursus = u"SupSvcWTDOptionsEchecModificationCursus_D";

TCardinalDynArray Numeros(const Cles& ATableau) { return TCardinalDynArray(ATableau.begin(), ATableau.end()); }

}  // namespace

// --- Curricula (no key checked, as the product's other programs do; a
// refusal is reported) ---

TZvSvcWTableauClesCursus TSvcWTDOptions::TableauCursusDeTDOption(TZvSvcWCleTDOption ATDOption) {
  return CursusDeLaRessourceSvcW(ATDOption);
}

void TSvcWTDOptions::AffecterCursusPourLaPeriodeAuTDOption(TZvSvcWCleTDOption ATDOption, TZvSvcWCleCursus ACursus,
                                                           uint32_t APeriode) {
  AffecterCursusRessourceSvcW(ATDOption, ACursus, APeriode, KEchecCursus, ACursus);
}

void TSvcWTDOptions::EnleverCursusTDOption(TZvSvcWCleTDOption ATDOption, TZvSvcWCleCursus ACursus) {
  EnleverCursusTableauTDOptions(CleTDOptionEnTableauClesTDOptions(ATDOption), ACursus);
}

void TSvcWTDOptions::EnleverCursusTableauTDOptions(const Cles& ATableau, TZvSvcWCleCursus ACursus) {
  EnleverCursusRessourcesSvcW(Numeros(ATableau), ACursus, KEchecCursus, ACursus);
}

void TSvcWTDOptions::EnleverTousLesCursusTDOption(TZvSvcWCleTDOption ATDOption) {
  EnleverTousLesCursusRessourceSvcW(ATDOption, KEchecCursus, 0);
}

void TSvcWTDOptions::EnleverTousLesCursusTableauTDOptions(const Cles& ATableau) {
  EnleverTousLesCursusRessourcesSvcW(Numeros(ATableau), KEchecCursus, 0);
}

// --- Students ---

uint32_t TSvcWTDOptions::NombreEtudiantsTDOption(TZvSvcWCleTDOption ATDOption) {
  return NombresEtudiantsTableauDeTDOptions(CleTDOptionEnTableauClesTDOptions(ATDOption))[0];
}

TZvSvcWTableauEntiersNS TSvcWTDOptions::NombresEtudiantsTableauDeTDOptions(const Cles& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauEntiersNS>(ATableau,
                                                     [](const TypeRessource& r) { return r.EffectifCalcule; });
}

// --- Promotion and partition ---

TZvSvcWClePromotion TSvcWTDOptions::PromotionTDOption(TZvSvcWCleTDOption ATDOption) {
  return PromotionsTableauDeTDOptions(CleTDOptionEnTableauClesTDOptions(ATDOption))[0];
}

// The class of the part's partition (0 for a part without one).
TZvSvcWTableauClesPromotions TSvcWTDOptions::PromotionsTableauDeTDOptions(const Cles& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauClesPromotions>(
      ATableau, [](const TypeRessource&) { return NumeroClasseDeLaRessourceCourante(BaseProduitSvcW()); });
}

// The TD groups, then the options, related to the promotion: ascending.
Cles TSvcWTDOptions::TDOptionsPromotion(TZvSvcWClePromotion APromotion) {
  VerifierClePromotion(APromotion);
  return RessourcesParcouruesSvcW<Cles>(
      [](const TRoutineParcours& r) {
        for (G genre : {G::TD, G::Option}) ParcourirRessourcesDeGenreDeLaClasseCourante(genre, 0, r, BaseProduitSvcW());
      },
      [](G) { return true; });
}

TZvSvcWClePartition TSvcWTDOptions::PartitionTD(TZvSvcWCleTDOption ATD) {
  return PartitionsTableauDeTD(CleTDEnTableauClesTD(ATD))[0];
}

// TD groups alone: an option is an invalid key here.
TZvSvcWTableauClesPartitions TSvcWTDOptions::PartitionsTableauDeTD(const Cles& ATableau) {
  TXiRelationRessourcePartition& parties = TableDeLaCopieSvcW<TXiRelationRessourcePartition>();
  TXiRessource& ressources = TableSvcW<TSujetSvcWTD>();
  return ValeursSvcW<TSujetSvcWTD, TZvSvcWTableauClesPartitions>(ATableau, [&](const TypeRessource&) {
    return parties.NumeroPartitionDeRessourceNumero(ressources.NumeroArticleCourant());
  });
}

// --- Groupings (the grouping is the first resource of the relation, the
// part the second) ---

ZV_REGROUPEMENTS_RESSOURCE_SVCW(TSvcWTDOptions, TDOption, TDOptions, &EstTDOuOptionSvcW,
                                u"SupSvcWTDOptionsEchecAjoutTDOptionAuRegroupement_DD",
                                u"SupSvcWTDOptionsEchecRetraitTDOptionDuRegroupement_DD")

// --- Courses and the part's weeks in a course (a refusal reported, as every
// week setter of a resource in a course) ---

ZV_COURS_RESSOURCE_SVCW(TSvcWTDOptions, TDOption, TDOptions, u"SupSvcWTDOptionsEchecModificationDomaine_DD", G::TD,
                        G::Option)

// --- Timetables: the part's promotion's courses and its linked parts' as
// asked, the student mode off ---

#define ZV_PARAMETRES_ICAL_TDOPTIONS                                                                           \
  ZV_PARAMETRES_ICAL_SVCW(ZV_MASQUES_ICAL_TDOPTIONS_SVCW), bool AAvecCoursDeLaPromotion,                        \
      bool AAvecCoursDesTDOptionsLies

Chaine TSvcWTDOptions::IcalEmploiDuTempsTDOption(TZvSvcWCleTDOption ATDOption, ZV_PARAMETRES_ICAL_TDOPTIONS) {
  return IcalEmploiDuTempsTableauDeTDOptions(CleTDOptionEnTableauClesTDOptions(ATDOption),
                                             ZV_TRANSMETTRE_ICAL_SVCW(ZV_MASQUES_ICAL_TDOPTIONS_SVCW),
                                             AAvecCoursDeLaPromotion, AAvecCoursDesTDOptionsLies)[0];
}

TZvSvcWTableauChaines TSvcWTDOptions::IcalEmploiDuTempsTableauDeTDOptions(const Cles& ATableau,
                                                                          ZV_PARAMETRES_ICAL_TDOPTIONS) {
  return IcalSvcW<Sujet>(ATableau, ZV_OPTIONS_ICAL_SVCW(ZV_MASQUES_ICAL_TDOPTIONS_SVCW),
                         FiltreIcalSvcW(false, false, false, AAvecCoursDeLaPromotion, AAvecCoursDesTDOptionsLies));
}

// --- Links between parts (either direction) ---

bool TSvcWTDOptions::TDOptionsSontLies(TZvSvcWCleTDOption ATDOption1, TZvSvcWCleTDOption ATDOption2) {
  VerifierCleTDOption(ATDOption1);
  VerifierCleTDOption(ATDOption2);
  return ExisteLienEntreParties(ATDOption1, ATDOption2, BaseProduitSvcW());
}

// A link the parts' class or courses forbid raises why; one between parts
// without students in common, or of a part with itself, is false.
bool TSvcWTDOptions::AjouterLien(TZvSvcWCleTDOption ATDOption1, TZvSvcWCleTDOption ATDOption2) {
  VerifierCleTDOption(ATDOption1);
  VerifierCleTDOption(ATDOption2);
  TBaseXiZV* base = BaseProduitSvcW();
  if (ExisteLienEntreParties(ATDOption1, ATDOption2, base)) return false;
  switch (LienEntreRessources(ATDOption1, ATDOption2, base)) {
    case KLienPossible:
      return SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceRessourceAjouterLien(ATDOption1, ATDOption2, false, b); });
    case KLienAffiliation:
      throw EErreurSvcW(Traduction(u"EcrAffLiensLienImpossible") + u":" +
                        Traduction(u"SupConstLien_impossible_:_les_ressources_apparti7"));
    case KLienCoursIncompatibles:
      throw EErreurSvcW(Traduction(u"EcrAffLiensLienImpossible") + u":" + Traduction(u"EcrAffLiensCoursCommun"));
    default:
      return false;
  }
}

// A mandatory link is never taken off here.
bool TSvcWTDOptions::EnleverLien(TZvSvcWCleTDOption ATDOption1, TZvSvcWCleTDOption ATDOption2) {
  VerifierCleTDOption(ATDOption1);
  VerifierCleTDOption(ATDOption2);
  bool obligatoire = false;
  if (!ExisteLienEntreParties(ATDOption1, ATDOption2, obligatoire, BaseProduitSvcW()) || obligatoire) return false;
  return SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceRessourceSupprimerLien(ATDOption1, ATDOption2, false, b); });
}

Cles TSvcWTDOptions::TDOptionsLiesATDOption(TZvSvcWCleTDOption ATDOption) {
  VerifierCleTDOption(ATDOption);
  return PartiesLieesALaRessourceCouranteSvcW<Cles>(&EstTDOuOptionSvcW);
}

TZvSvcWTableauClesPromotions TSvcWTDOptions::PromotionsLieesATDOption(TZvSvcWCleTDOption ATDOption) {
  VerifierCleTDOption(ATDOption);
  return PartiesLieesALaRessourceCouranteSvcW<TZvSvcWTableauClesPromotions>([](G g) { return g == G::Classe; });
}
