// The students in the structure of the timetable: the groupings reached
// through their promotions, TD groups and options, their memberships and
// the changes of them (through the student client functions), the students
// of a promotion, of a TD group or option and of a course, the courses of
// a student, and the students' iCalendar timetables. Every list is
// ascending, without repetition.
#include <set>

#include "model/base/BaseXiZV.h"
#include "model/services/WrappersServicesZV.h"
#include "model/tables/TableZV_RelationRessourceEleve.h"
#include "rules/BaseRegles.h"
#include "rules/SupRelationRessourceEleve.h"
#include "rules/SupRelationRessources.h"
#include "webservice/services/RessourcesCoursSvcW.h"
#include "webservice/services/SujetsRessourcesSvcW.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/SupSvcWEtudiants.h"
#include "webservice/services/SupSvcWImplementations.h"

namespace {

using G = TypeGenreRessource;
using Cles = TZvSvcWTableauClesEtudiants;

constexpr const char16_t* KEchecModificationDiplome = u"SupSvcWEtudiantsEchecModificationDiplome_D";

// The numbers a relation walk AParcourir(routine) hands over: ascending,
// without repetition.
template <class C, class P>
C NumerosParcourus(P&& AParcourir) {
  std::set<uint32_t> numeros;
  AParcourir([&](uint32_t ANumero) {
    numeros.insert(ANumero);
    return false;
  });
  return C(numeros.begin(), numeros.end());
}

// The resources of the current student whose genre is one of AGenres.
std::vector<uint32_t> RessourcesDeLEleveCourant(std::initializer_list<G> AGenres) {
  TXiRessource& ressources = TableDeLaCopieSvcW<TXiRessource>();
  TCurseurSauve curseur(&ressources);
  std::vector<uint32_t> numeros;
  ParcourirRessourcesDeLEleveCourant(
      [&](uint32_t ANumero) {
        for (G g : AGenres)
          if (ressources.ArticleCourant.Genre == g) numeros.push_back(ANumero);
        return false;
      },
      BaseProduitSvcW());
  return numeros;
}

// The union of the courses each resource gives.
template <class F>
TZvSvcWTableauClesCours CoursDesRessources(const std::vector<uint32_t>& ARessources, F&& ACours) {
  std::set<uint32_t> cours;
  for (uint32_t r : ARessources)
    for (uint32_t c : ACours(r)) cours.insert(c);
  return TZvSvcWTableauClesCours(cours.begin(), cours.end());
}

// The genre of the TD group or option just checked.
G GenreRessourceCourante() { return TableDeLaCopieSvcW<TXiRessource>().ArticleCourant.Genre; }

}  // namespace

// --- Groupings, through every promotion, TD group and option ---

TZvSvcWTableauClesRegroupements TSvcWEtudiants::RegroupementsEtudiant(TZvSvcWCleEtudiant AEtudiant) {
  VerifierCleEtudiant(AEtudiant);
  TBaseXiZV* base = BaseProduitSvcW();
  return RessourcesDuGenreParcouruesSvcW<TZvSvcWTableauClesRegroupements>(G::Groupe, [&](const TRoutineParcours& r) {
    for (uint32_t ressource : RessourcesDeLEleveCourant({G::Classe, G::TD, G::Option})) {
      TXiRessource& ressources = TableDeLaCopieSvcW<TXiRessource>();
      if (!ressources.AccederParNumero(ressource)) continue;
      ParcourirGroupesDeLaRessource(ressources.ArticleCourant.Genre, ressource, r, base);
    }
  });
}

// --- Promotions ---

TZvSvcWClePromotion TSvcWEtudiants::PromotionEtudiant(TZvSvcWCleEtudiant AEtudiant) {
  const TZvSvcWTableauClesPromotions promotions = PromotionsEtudiant(AEtudiant);
  if (promotions.size() > 1) LeverErreurServeurSvcW(u"SupSvcWEtudiantsEchecDiplomeEtudiant_D", {uint32_t(AEtudiant)});
  return promotions.empty() ? TZvSvcWClePromotion(0) : promotions[0];
}

TZvSvcWTableauClesPromotions TSvcWEtudiants::PromotionsEtudiant(TZvSvcWCleEtudiant AEtudiant) {
  VerifierCleEtudiant(AEtudiant);
  return NumerosParcourus<TZvSvcWTableauClesPromotions>(
      [](const TRoutineParcoursRelation& r) { ParcourirClassesDeLEleveCourant(r, BaseProduitSvcW()); });
}

// The new promotion is added before the old one is taken off, so a refused
// addition leaves the student in his promotion; a refused removal leaves
// him in both, with the removal's message.
void TSvcWEtudiants::ModifierPromotionEtudiant(TZvSvcWCleEtudiant AEtudiant, TZvSvcWClePromotion APromotion) {
  VerifierClePromotion(APromotion);
  VerifierCleEtudiant(AEtudiant);
  TBaseXiZV* base = BaseProduitSvcW();
  if (NombreClassesDeLEleveCourant(base) > 1) LeverErreurServeurSvcW(KEchecModificationDiplome, {uint32_t(AEtudiant)});
  if (EleveAppartientALaClasse(AEtudiant, APromotion, base)) return;
  TXiRelationRessourceEleve& relations = TableDeLaCopieSvcW<TXiRelationRessourceEleve>();
  TCurseurSauve curseur(&relations);
  const uint32_t ancienne =
      AccederRelationDeGenreDeLEleve(G::Classe, AEtudiant, base) ? relations.ArticleCourant.NumeroRessource : 0;
  AjouterEtudiantALaPromotion(AEtudiant, APromotion);
  if (ancienne) EnleverEtudiantDeLaPromotion(AEtudiant, ancienne);
}

void TSvcWEtudiants::AjouterEtudiantALaPromotion(TZvSvcWCleEtudiant AEtudiant, TZvSvcWClePromotion APromotion) {
  VerifierCleEtudiant(AEtudiant);
  VerifierClePromotion(APromotion);
  if (EleveAppartientALaClasse(AEtudiant, APromotion, BaseProduitSvcW())) return;
  const TCardinalDynArray eleves{AEtudiant};
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceEleveInsererTableauDansLaRessource(eleves, APromotion, b); }))
    LeverErreurServeurSvcW(KEchecModificationDiplome, {uint32_t(AEtudiant)});
}

// The service is asked whatever the membership; the automatic links stay.
void TSvcWEtudiants::EnleverEtudiantDeLaPromotion(TZvSvcWCleEtudiant AEtudiant, TZvSvcWClePromotion APromotion) {
  VerifierCleEtudiant(AEtudiant);
  VerifierClePromotion(APromotion);
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceEleveRetirerDeLaRessource(AEtudiant, APromotion, false, b); }))
    LeverErreurServeurSvcW(u"SupSvcWEtudiantsEchecRetraitEtudiantDuDiplome_DD", {uint32_t(AEtudiant), uint32_t(APromotion)});
}

Cles TSvcWEtudiants::EtudiantsPromotion(TZvSvcWClePromotion APromotion) {
  VerifierClePromotion(APromotion);
  return NumerosParcourus<Cles>(
      [&](const TRoutineParcoursRelation& r) { ParcourirElevesDeLaClasse(APromotion, r, BaseProduitSvcW()); });
}

// --- TD groups and options ---

TZvSvcWTableauClesTDOptions TSvcWEtudiants::TDOptionsEtudiant(TZvSvcWCleEtudiant AEtudiant) {
  VerifierCleEtudiant(AEtudiant);
  return NumerosParcourus<TZvSvcWTableauClesTDOptions>([&](const TRoutineParcoursRelation& r) {
    ParcourirTDsDeLEleve(AEtudiant, r, BaseProduitSvcW());
    ParcourirOptionsDeLEleve(AEtudiant, r, BaseProduitSvcW());
  });
}

Cles TSvcWEtudiants::EtudiantsTDOption(TZvSvcWCleTDOption ATDOption) {
  VerifierCleTDOption(ATDOption);
  const G genre = GenreRessourceCourante();
  return NumerosParcourus<Cles>([&](const TRoutineParcoursRelation& r) {
    ParcourirElevesDeLaRessource(genre, ATDOption, r, BaseProduitSvcW());
  });
}

// A student who already has the TD group or option makes no call.
void TSvcWEtudiants::AjouterEtudiantATDOption(TZvSvcWCleEtudiant AEtudiant, TZvSvcWCleTDOption ATDOption) {
  VerifierCleEtudiant(AEtudiant);
  VerifierCleTDOption(ATDOption);
  if (AccederRelationRessourceEleve(GenreRessourceCourante(), ATDOption, AEtudiant, BaseProduitSvcW())) return;
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceEleveInsererDansLaRessource(AEtudiant, ATDOption, b); }))
    LeverErreurServeurSvcW(u"SupSvcWEtudiantsEchecAjoutEtudiantATDOption_DD", {uint32_t(AEtudiant), uint32_t(ATDOption)});
}

// The service is asked whatever the membership; the automatic links stay.
void TSvcWEtudiants::EnleverEtudiantDeTDOption(TZvSvcWCleEtudiant AEtudiant, TZvSvcWCleTDOption ATDOption) {
  VerifierCleEtudiant(AEtudiant);
  VerifierCleTDOption(ATDOption);
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceEleveRetirerDeLaRessource(AEtudiant, ATDOption, false, b); }))
    LeverErreurServeurSvcW(u"SupSvcWEtudiantsEchecRetraitEtudiantDeTDOption_DD", {uint32_t(AEtudiant), uint32_t(ATDOption)});
}

// --- Courses ---

// The courses of the student's promotions alone, whatever the weeks.
TZvSvcWTableauClesCours TSvcWEtudiants::CoursEtudiant(TZvSvcWCleEtudiant AEtudiant) {
  VerifierCleEtudiant(AEtudiant);
  return CoursDesRessources(RessourcesDeLEleveCourant({G::Classe}), &CoursDeLaRessourceSvcW);
}

// The courses of his promotions, TD groups and options, by the courses'
// date rule.
TZvSvcWTableauClesCours TSvcWEtudiants::CoursEtudiantEntre2Dates(TZvSvcWCleEtudiant AEtudiant, const TXSDate& ADate1,
                                                                 const TXSDate& ADate2) {
  VerifierCleEtudiant(AEtudiant);
  return CoursDesRessources(RessourcesDeLEleveCourant({G::Classe, G::TD, G::Option}), [&](uint32_t r) {
    return CoursDeLaRessourceEntre2DatesSvcW(r, ADate1, ADate2);
  });
}

// Every student of the promotions, TD groups and options of the course.
Cles TSvcWEtudiants::EtudiantsCours(TZvSvcWCleCours ACours) {
  VerifierCleCours(ACours);
  TCurseurSauve curseur(&TableDeLaCopieSvcW<TXiEleve>());
  return NumerosParcourus<Cles>([&](const TRoutineParcoursRelation& r) {
    for (G genre : {G::Classe, G::TD, G::Option})
      for (uint32_t ressource : RessourcesDuCoursSvcW(ACours, {genre}))
        ParcourirElevesDeLaRessource(genre, ressource, r, BaseProduitSvcW());
  });
}

// --- Timetables: the export's student mode, every course filter off ---

Chaine TSvcWEtudiants::IcalEmploiDuTempsEtudiant(TZvSvcWCleEtudiant AEtudiant,
                                                 ZV_PARAMETRES_ICAL_SVCW(ZV_MASQUES_ICAL_ETUDIANTS_SVCW)) {
  return std::move(
      IcalEmploiDuTempsTableauDEtudiants(Cles{AEtudiant}, ZV_TRANSMETTRE_ICAL_SVCW(ZV_MASQUES_ICAL_ETUDIANTS_SVCW))[0]);
}

// One text per key, in the order of the keys, a repeated key repeated, as
// every port type's timetables (a client matches the texts to its keys by
// position); an invalid key is reported after the loop, before any text.
TZvSvcWTableauChaines TSvcWEtudiants::IcalEmploiDuTempsTableauDEtudiants(
    const Cles& ATableau, ZV_PARAMETRES_ICAL_SVCW(ZV_MASQUES_ICAL_ETUDIANTS_SVCW)) {
  if (ATableau.empty()) return {};
  TypeChaineComposee message;
  InitialiserMessageEtudiantsInvalides(message);
  std::vector<uint32_t> eleves;
  eleves.reserve(ATableau.size());
  for (const uint32_t cle : ATableau) {
    if (!AccederEleveParNumero(cle)) AjouterCleSvcW(cle, message);
    eleves.push_back(cle);
  }
  LeverSiFragmentsSvcW(message);
  return TexteIcalCours(eleves, ZV_OPTIONS_ICAL_SVCW(ZV_MASQUES_ICAL_ETUDIANTS_SVCW), FiltreIcalSvcW(false, false, false),
                        true);
}
