// The rooms port type's yearly figures, room groups and their rooms,
// courses, occurrences and weeks of a room in a course, timetables,
// extraction marks and sorts (the keys, lists and attributes are in
// SupSvcWSalles.cpp, which registers the class).
#include <cstdint>
#include <set>

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "model/services/WrappersServicesZV.h"
#include "rules/SupCoursRessources.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupRessource.h"
#include "webservice/services/RessourcesCoursSvcW.h"
#include "webservice/services/SujetsRessourcesSvcW.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/SupSvcWSalles.h"

// The ranks the sort of rooms by room groups orders by, both in the
// resources by genre, name and code: the group's (a room in a group: its
// group's; a single room outside any group: 2147483647, after every
// group), then the room's own (a group's record: 0, before its rooms).
struct TypeRangsPourTriSalles {
  uint32_t RangGroupe;
  uint32_t RangSalle;
};
ZV_ENREGISTREMENT(TypeRangsPourTriSalles, (RangGroupe), (RangSalle))
ZV_TYPEINFO(TypeRangsPourTriSalles);

namespace {

using Sujet = TSujetSvcWSalle;
using Cles = TZvSvcWTableauClesSalles;
constexpr TypeGenreRessource KGenre = TypeGenreRessource::Salle;
using TXiRangsPourTriSalles = TXiRangsPourTriSvcW<TypeRangsPourTriSalles>;
constexpr uint32_t KRangHorsGroupe = 2147483647;

TXiRessource& Ressources() { return TableSvcW<Sujet>(); }

// The room group's check after its key's: a single room is no group.
void VerifierGroupeDeSalles(uint32_t AGroupeDeSalles) {
  VerifierCleSalle(AGroupeDeSalles);
  if (Ressources().ArticleCourant.NombreSalles == 1)
    LeverErreurSvcW(u"SupSvcWSallesPasUnGroupeDeSalles_D", {AGroupeDeSalles});
}

// The mark a room reads: its group's when it is in one, else its own.
bool SalleOuGroupeEstExtrait(uint32_t ASalle) {
  const uint32_t groupe = GroupeDeSallesSvcW(ASalle);
  return RessourceEstExtraiteSvcW(groupe ? groupe : ASalle);
}

// The occurrence of a room in a course: always the first for a single
// room (its key just checked, the room current), the one asked for a group.
uint32_t RangOccurrence(uint32_t ARang) { return Ressources().ArticleCourant.NombreSalles == 1 ? 1 : ARang; }

// An occurrence neither there nor the next one, with n the room's
// occurrences in the course.
void LeverRangIncorrect(uint32_t ASalle, uint32_t, uint32_t ACours, uint32_t ANombre) {
  if (ANombre > 0) LeverErreurSvcW(u"SupSvcWSallesRangIncorrect_DDD", {ASalle, ACours, ANombre + 1});
  LeverErreurSvcW(u"SupSvcWSallesRangDoitEtreUn_DD", {ASalle, ACours});
}

// Each valid key's value AValeur(number) at its place; the invalid keys in
// the invalid-room message, the keys AValeur refuses (answering false) in
// the second one, raised after it.
template <class R, class F>
R ValeursOuRefusSalles(const Cles& ATableau, const TypeMessageClesSvcW& ARefus, F&& AValeur) {
  R r(ATableau.size());
  TypeChaineComposee invalides, refusees;
  InitialiserMessageInvalidesSvcW<Sujet>(invalides);
  InitialiserMessageClesSvcW(ARefus, refusees);
  for (size_t i = 0; i < ATableau.size(); ++i) {
    if (!AccederParNumeroSvcW<Sujet>(ATableau[i])) AjouterCleSvcW(ATableau[i], invalides);
    else if (!AValeur(ATableau[i], r[i])) AjouterCleSvcW(ATableau[i], refusees);
  }
  LeverSiFragmentsSvcW(invalides);
  LeverSiFragmentsSvcW(refusees);
  return r;
}

constexpr TypeMessageClesSvcW KSansGroupe{u"SupSvcWSallesUneSalleSansGroupe", u"SupSvcWSallesDeuxSallesSansGroupe",
                                          u"SupSvcWSallesTroisSallesSansGroupe"};
constexpr TypeMessageClesSvcW KExtractionDansGroupe{u"SupSvcWSallesExtractionUneSalleDansGroupeDeSalles",
                                                    u"SupSvcWSallesExtractionDeuxSallesDansGroupesDeSalles",
                                                    u"SupSvcWSallesExtractionTroisSallesDansGroupesDeSalles"};

}  // namespace

// --- Yearly figures (read only; a group's reads its minutes in every mode) ---

ZV_OCCUPATIONS_RESSOURCE_SVCW(TSvcWSalles, Salle, Salles)

// --- Room groups ---

TZvSvcWCleSalle TSvcWSalles::GroupeDeSallesSalle(TZvSvcWCleSalle ASalle) {
  return GroupesDeSallesTableauDeSalles(CleSalleEnTableauClesSalles(ASalle))[0];
}

// Only rooms in a group are accepted: the others are reported after the
// invalid keys.
Cles TSvcWSalles::GroupesDeSallesTableauDeSalles(const Cles& ATableau) {
  return ValeursOuRefusSalles<Cles>(ATableau, KSansGroupe, [](uint32_t ASalle, TZvSvcWCleSalle& AGroupe) {
    const uint32_t groupe = GroupeDeSallesSvcW(ASalle);
    AGroupe = groupe;
    return groupe != 0;
  });
}

// The rooms related to the group, ascending.
Cles TSvcWSalles::SallesGroupeDeSalles(TZvSvcWCleSalle AGroupeDeSalles) {
  VerifierGroupeDeSalles(AGroupeDeSalles);
  return RessourcesDuGenreParcouruesSvcW<Cles>(KGenre, [](const TRoutineParcours& r) {
    ParcourirRessourcesLieesALaRessourceCourante(false, r, BaseProduitSvcW());
  });
}

// The room already in that group calls nothing; what becomes of a room in
// another group, and whether a group may go into a group, is the data
// server's decision.
void TSvcWSalles::AjouterSalleAuGroupeDeSalles(TZvSvcWCleSalle ASalle, TZvSvcWCleSalle AGroupeDeSalles) {
  const uint32_t salle = ASalle, groupe = AGroupeDeSalles;
  VerifierCleSalle(salle);
  VerifierGroupeDeSalles(groupe);
  if (GroupeDeSallesSvcW(salle) == groupe) return;
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierGroupeDeSallesDesSalles({salle}, groupe, b); }))
    LeverErreurServeurSvcW(u"SupSvcWSallesEchecAjoutSalleAGroupeDeSalles_DD", {salle, groupe});
}

// A room not related to the group calls nothing.
void TSvcWSalles::EnleverSalleDuGroupeDeSalles(TZvSvcWCleSalle ASalle, TZvSvcWCleSalle AGroupeDeSalles) {
  const uint32_t salle = ASalle, groupe = AGroupeDeSalles;
  VerifierCleSalle(salle);
  VerifierGroupeDeSalles(groupe);
  if (!AccederRelationRessources(groupe, salle, BaseProduitSvcW())) return;
  if (!SurLaBaseSvcW([](TBaseXiZV* b) { return SupprimerRelationRessourcesCourante(b); }))
    LeverErreurServeurSvcW(u"SupSvcWSallesEchecRetraitSalleDeGroupeDeSalles_DD", {salle, groupe});
}

// --- Courses, occurrences and weeks in a course (a group in a course
// several times is listed once; each of its relations there is an
// occurrence) ---

ZV_LISTES_COURS_RESSOURCE_SVCW(TSvcWSalles, Salle, Salles, KGenre)

uint32_t TSvcWSalles::NombreOccurencesSalleDansLeCours(TZvSvcWCleSalle ASalle, TZvSvcWCleCours ACours) {
  return NombresOccurencesTableauDeSallesDansLeCours(CleSalleEnTableauClesSalles(ASalle), ACours)[0];
}

TZvSvcWTableauEntiersNS TSvcWSalles::NombresOccurencesTableauDeSallesDansLeCours(const Cles& ATableau,
                                                                               TZvSvcWCleCours ACours) {
  VerifierCleCours(ACours);
  return ValeursSvcW<Sujet, TZvSvcWTableauEntiersNS>(ATableau, [&](const TypeRessource&) {
    return NombreRelationsCoursDeCoursEtRessource(Ressources().NumeroArticleCourant(), ACours, BaseProduitSvcW());
  });
}

// An occurrence that is not there gives no weeks.
TZvSvcWTableauSemaines TSvcWSalles::DomaineSalleDansLeCours(TZvSvcWCleSalle ASalle, uint32_t ARang,
                                                            TZvSvcWCleCours ACours) {
  VerifierCleSalle(ASalle);
  const uint32_t rang = RangOccurrence(ARang);
  VerifierCleCours(ACours);
  return DomaineRessourceDansLeCoursSvcW(ASalle, ACours, rang);
}

// An occurrence there takes the weeks; the next one is added on weeks that
// are not empty; a refusal of the data server, of a change or of an
// addition, is reported as the other week setters report it.
void TSvcWSalles::ModifierDomaineSalleDansLeCours(TZvSvcWCleSalle ASalle, uint32_t ARang, TZvSvcWCleCours ACours,
                                                  const TZvSvcWTableauSemaines& ADomaine) {
  VerifierCleSalle(ASalle);
  const uint32_t rang = RangOccurrence(ARang);
  VerifierCleCours(ACours);
  ModifierDomaineRessourceDansLeCoursSvcW(ASalle, ACours, ADomaine, u"SupSvcWSallesEchecModificationDomaine_DD", rang,
                                          &LeverRangIncorrect);
}

// --- Timetables (room keys only; no course filter, no student mode) ---

Chaine TSvcWSalles::IcalEmploiDuTempsSalle(TZvSvcWCleSalle ASalle,
                                           ZV_PARAMETRES_ICAL_SVCW(ZV_MASQUES_ICAL_SALLES_SVCW)) {
  return IcalEmploiDuTempsTableauDeSalles(CleSalleEnTableauClesSalles(ASalle),
                                          ZV_TRANSMETTRE_ICAL_SVCW(ZV_MASQUES_ICAL_SALLES_SVCW))[0];
}

TZvSvcWTableauChaines TSvcWSalles::IcalEmploiDuTempsTableauDeSalles(
    const Cles& ATableau, ZV_PARAMETRES_ICAL_SVCW(ZV_MASQUES_ICAL_SALLES_SVCW)) {
  return IcalSvcW<Sujet>(ATableau, ZV_OPTIONS_ICAL_SVCW(ZV_MASQUES_ICAL_SALLES_SVCW),
                         FiltreIcalSvcW(false, false, false), true);
}

// --- Extraction marks (the working copy only; a room in a group follows
// its group's and cannot be marked itself) ---

bool TSvcWSalles::SalleEstExtraite(TZvSvcWCleSalle ASalle) {
  return EstExtraitSvcW<Sujet>(ASalle, &SalleOuGroupeEstExtrait);
}

Cles TSvcWSalles::RestreindreTableauDeSallesAuxSallesExtraites(const Cles& ATableau) {
  return RestreindreAuxExtraitsSvcW<Sujet>(ATableau, &SalleOuGroupeEstExtrait);
}

void TSvcWSalles::ExtraireSalle(TZvSvcWCleSalle ASalle, bool AEstExtraite) {
  ExtraireTableauDeSalles(CleSalleEnTableauClesSalles(ASalle), AEstExtraite);
}

// The marks set before a refused key stay.
void TSvcWSalles::ExtraireTableauDeSalles(const Cles& ATableau, bool ASontExtraites) {
  ValeursOuRefusSalles<Cles>(ATableau, KExtractionDansGroupe, [&](uint32_t ASalle, TZvSvcWCleSalle&) {
    if (GroupeDeSallesSvcW(ASalle)) return false;
    MarquerRessourceExtraiteSvcW(ASalle, ASontExtraites);
    return true;
  });
}

// --- Sorts ---

Cles TSvcWSalles::TrierTableauDeSallesParCle(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexCreation);
}
Cles TSvcWSalles::TrierTableauDeSallesParNomEtCode(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexParGenreNomEtCode);
}
Cles TSvcWSalles::TrierTableauDeSallesParIdentifiant(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexParIdentifiant);
}

// The groups by name and code, each followed by its rooms by name and code
// (at the group's place even when the group is not in the array), then
// the single rooms outside groups by name and code.
Cles TSvcWSalles::TrierTableauDeSallesParGroupeDeSalles(const Cles& ATableau) {
  TIndexXi* index = Ressources().FIndexParGenreNomEtCode;
  return TrierParRangsSvcW<Sujet, TXiRangsPourTriSalles>(
      ATableau, {u"RangGroupe", u"RangSalle"},
      [&](const TypeRessource& r) {
        const uint32_t salle = Ressources().NumeroArticleCourant();
        const uint32_t rang = index->RangDuNumero(salle);
        if (r.NombreSalles != 1) return TypeRangsPourTriSalles{rang, 0};
        const uint32_t groupe = GroupeDeSallesSvcW(salle);
        return TypeRangsPourTriSalles{groupe ? index->RangDuNumero(groupe) : KRangHorsGroupe, rang};
      },
      [&](const TypeRangsPourTriSalles& r) { return index->NumeroDuRang(r.RangSalle ? r.RangSalle : r.RangGroupe); });
}
