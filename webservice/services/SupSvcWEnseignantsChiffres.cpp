// The teachers port type's hours, figures, subjects, courses, timetables,
// extraction marks and sorts (the identity and personal data are in
// SupSvcWEnseignants.cpp, which registers the class).
#include <cstdint>

#include "foundation/text/Temps.h"
#include "model/base/BaseXiZV.h"
#include "model/parametres/ParametresZV_Configuration.h"
#include "model/services/ServiceZV_Ressource.h"
#include "model/tables/TableZV_RelationRessourceMatiere.h"
#include "rules/ClientServicesZV.h"
#include "rules/SupControleCFA.h"
#include "rules/SupRessource.h"
#include "webservice/services/RessourcesCoursSvcW.h"
#include "webservice/services/SujetsRessourcesSvcW.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/SupSvcWEnseignants.h"

namespace {

using Sujet = TSujetSvcWEnseignant;
using Cles = TZvSvcWTableauClesEnseignants;
constexpr TypeGenreRessource KGenre = TypeGenreRessource::Professeur;

TXiRessource& Ressources() { return TableSvcW<Sujet>(); }

// The hour maxima, in places of the time grid.
const TypeAttributHeuresSvcW<TypeRessource> KMHJ{&TypeRessource::MaxHeuresJour, &PlacesParJourSvcW,
                                                 &ModifierMaxHeuresJourRessourceCourante,
                                                 u"SupSvcWEnseignantsEchecModificationMHJ_D"};
const TypeAttributHeuresSvcW<TypeRessource> KMHH{&TypeRessource::MaxHeuresHebdo, &PlacesParSemaineSvcW,
                                                 &ModifierMaxHeuresHebdoRessourceCourante,
                                                 u"SupSvcWEnseignantsEchecModificationMHH_D"};

// The yearly contribution of a text ("12h20"), in hundredths of an hour to
// the nearest; empty is 0. The blanks key is spelled as the product's
// language file holds it.
int32_t ChaineEnApportAnnuelEnseignant(const Chaine& ATexte) {
  if (RognerSvcW(ATexte).size() != ATexte.size()) LeverErreurSvcW(u"SupSvcEnseigantsApportAvecEspaces");
  int32_t minutes = 0;
  if (ChaineEnDureeMinutes(ATexte, minutes) != 0) LeverErreurSvcW(u"SupSvcWMatieresMHChampMalForme");
  return TCustomTime::MinuteToCentihour(minutes);
}

// A total of the apprenticeship control for the current teacher, computed
// afresh. With the control off nothing is computed and every total reads
// empty, rather than the totals of the teacher computed before.
Chaine TotalControleCFA(Chaine (*ALire)()) {
  TBaseXiZV* base = BaseProduitSvcW();
  if (!base || !base->ParametresConfiguration()->CFAActive()) return {};
  CalculerControleCFA(true, base);
  return ALire();
}
TZvSvcWTableauChaines TotauxControleCFA(const Cles& ATableau, Chaine (*ALire)()) {
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(ATableau,
                                                   [&](const TypeRessource&) { return TotalControleCFA(ALire); });
}

// The resource service's subject of a teacher, added (with no personal
// subject) or removed; true when the answer holds no error. An added one
// leaves the resource-subject relations on the new relation.
bool ServiceRessourceAjouterMatiere(uint32_t ARessource, uint32_t AMatiere) {
  TBaseXiZV* base = BaseProduitSvcW();
  uint32_t cree = 0;
  if (!base || !AppelerServiceZV<IServiceRessource>(*base, [&](IServiceRessource& s) {
        return s.AjouterMatiere(ARessource, AMatiere, KGenre, cree, 0);
      }))
    return false;
  TableDeLaCopieSvcW<TXiRelationRessourceMatiere>().AccederParNumero(cree);
  return true;
}
bool ServiceRessourceEnleverMatiere(uint32_t ARessource, uint32_t AMatiere) {
  TBaseXiZV* base = BaseProduitSvcW();
  return base && AppelerServiceZV<IServiceRessource>(
                     *base, [&](IServiceRessource& s) { return s.EnleverMatiere(ARessource, KGenre, AMatiere); });
}

// The key of the teacher, then of the subject, then the change; a refusal
// raises AEchec_DD with both keys.
void ChangerMatiereEnseignant(uint32_t AEnseignant, uint32_t AMatiere, bool (*AChanger)(uint32_t, uint32_t),
                              const char16_t* AEchec_DD) {
  VerifierCleEnseignant(AEnseignant);
  VerifierCleMatiere(AMatiere);
  if (!AChanger(AEnseignant, AMatiere)) LeverErreurServeurSvcW(AEchec_DD, {AEnseignant, AMatiere});
}

}  // namespace

// --- Hour maxima and yearly contribution ---

ZV_ATTRIBUT_HEURES_LIE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, D, MHJ, KMHJ)

ZV_ATTRIBUT_HEURES_LIE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, D, MHH, KMHH)

Chaine TSvcWEnseignants::ApportAnnuelEnseignant(TZvSvcWCleEnseignant AEnseignant, const Chaine& ASeparateur) {
  return ApportsAnnuelsTableauDEnseignants(CleEnseignantEnTableauClesEnseignants(AEnseignant), ASeparateur)[0];
}
void TSvcWEnseignants::ModifierApportAnnuelEnseignant(TZvSvcWCleEnseignant AEnseignant, const Chaine& AApportAnnuel) {
  ModifierSvcW<Sujet>(
      AEnseignant, [&] { return ChaineEnApportAnnuelEnseignant(AApportAnnuel); },
      [](const TypeRessource& r) { return r.QuotiteService; },
      [](int32_t v) {
        return SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierQuotiteServiceRessourceCourante(v, b); });
      },
      u"SupSvcWEnseignantsEchecModificationApportAnnuel_D");
}
// Each element from its own teacher: one without contribution reads empty.
TZvSvcWTableauChaines TSvcWEnseignants::ApportsAnnuelsTableauDEnseignants(const Cles& ATableau,
                                                                         const Chaine& ASeparateur) {
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(ATableau, [&](const TypeRessource&) {
    return StrQuotiteServiceRessourceCourante(false, false, ASeparateur, BaseProduitSvcW());
  });
}

// --- Yearly figures (read only) ---

ZV_OCCUPATIONS_RESSOURCE_LIE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, D)

Chaine TSvcWEnseignants::PonderationEnseignant(TZvSvcWCleEnseignant AEnseignant) {
  return PonderationsTableauDEnseignants(CleEnseignantEnTableauClesEnseignants(AEnseignant))[0];
}
TZvSvcWTableauChaines TSvcWEnseignants::PonderationsTableauDEnseignants(const Cles& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(ATableau, [](const TypeRessource&) {
    return StrEcartOccupationPondereeRessourceCourante(false, false, {}, BaseProduitSvcW());
  });
}

// The four totals of the apprenticeship control, each a single getter over
// its array getter.
#define ZV_TOTAL_CFA_ENSEIGNANT(Total)                                                                        \
  Chaine TSvcWEnseignants::Total##Enseignant(TZvSvcWCleEnseignant AEnseignant) {                             \
    return Total##TableauDEnseignants(CleEnseignantEnTableauClesEnseignants(AEnseignant))[0];                 \
  }                                                                                                           \
  TZvSvcWTableauChaines TSvcWEnseignants::Total##TableauDEnseignants(const Cles& ATableau) {                  \
    return TotauxControleCFA(ATableau, &StrTotal##Total##ControleCFA);                                        \
  }
ZV_TOTAL_CFA_ENSEIGNANT(T1)
ZV_TOTAL_CFA_ENSEIGNANT(T2Conv)
ZV_TOTAL_CFA_ENSEIGNANT(T2Real)
ZV_TOTAL_CFA_ENSEIGNANT(T3)
#undef ZV_TOTAL_CFA_ENSEIGNANT

// --- Subjects taught ---

// The subjects of the teacher's relations, read through the index by genre,
// resource and subject (ascending subjects, each once); the relations'
// cursor does not move.
TZvSvcWTableauClesMatieres TSvcWEnseignants::MatieresEnseignant(TZvSvcWCleEnseignant AEnseignant) {
  VerifierCleEnseignant(AEnseignant);
  const std::vector<uint32_t> matieres =
      TableDeLaCopieSvcW<TXiRelationRessourceMatiere>().NumerosMatieresDeGenreEtRessource(KGenre, AEnseignant);
  return TZvSvcWTableauClesMatieres(matieres.begin(), matieres.end());
}

// Whether a subject taught may be added again, or one not taught removed,
// is the data server's decision.
void TSvcWEnseignants::AjouterMatiereEnseignant(TZvSvcWCleEnseignant AEnseignant, TZvSvcWCleMatiere AMatiere) {
  ChangerMatiereEnseignant(AEnseignant, AMatiere, &ServiceRessourceAjouterMatiere,
                           u"SupSvcWEnseignantsEchecAjoutMatiere_DD");
}
// The failure key is spelled as the product's language file holds it.
void TSvcWEnseignants::EnleverMatiereEnseignant(TZvSvcWCleEnseignant AEnseignant, TZvSvcWCleMatiere AMatiere) {
  ChangerMatiereEnseignant(AEnseignant, AMatiere, &ServiceRessourceEnleverMatiere,
                           u"SupSvcWEnseignantsEchecSuppressionMAtiere_DD");
}

// --- Courses and weeks in a course (an empty week array: the teacher is not
// in the course; a refused change is reported) ---

ZV_COURS_RESSOURCE_SVCW(TSvcWEnseignants, Enseignant, Enseignants, u"SupSvcWEnseignantsEchecModificationDomaine_DD",
                        KGenre)

// --- Timetables (teacher keys only; no course filter, no student mode) ---

Chaine TSvcWEnseignants::IcalEmploiDuTempsEnseignant(TZvSvcWCleEnseignant AEnseignant,
                                                     ZV_PARAMETRES_ICAL_SVCW(ZV_MASQUES_ICAL_ENSEIGNANTS_SVCW)) {
  return IcalEmploiDuTempsTableauDEnseignants(CleEnseignantEnTableauClesEnseignants(AEnseignant),
                                              ZV_TRANSMETTRE_ICAL_SVCW(ZV_MASQUES_ICAL_ENSEIGNANTS_SVCW))[0];
}

TZvSvcWTableauChaines TSvcWEnseignants::IcalEmploiDuTempsTableauDEnseignants(
    const Cles& ATableau, ZV_PARAMETRES_ICAL_SVCW(ZV_MASQUES_ICAL_ENSEIGNANTS_SVCW)) {
  return IcalSvcW<Sujet>(ATableau, ZV_OPTIONS_ICAL_SVCW(ZV_MASQUES_ICAL_ENSEIGNANTS_SVCW),
                         FiltreIcalSvcW(false, false, false), true);
}

// --- Extraction marks (the working copy only) ---

bool TSvcWEnseignants::EnseignantEstExtrait(TZvSvcWCleEnseignant AEnseignant) {
  return EstExtraitSvcW<Sujet>(AEnseignant, &RessourceEstExtraiteSvcW);
}

Cles TSvcWEnseignants::RestreindreTableauDEnseignantsAuxEnseignantsExtraits(const Cles& ATableau) {
  return RestreindreAuxExtraitsSvcW<Sujet>(ATableau, &RessourceEstExtraiteSvcW);
}

void TSvcWEnseignants::ExtraireEnseignant(TZvSvcWCleEnseignant AEnseignant, bool AEstExtrait) {
  ExtraireTableauDEnseignants(CleEnseignantEnTableauClesEnseignants(AEnseignant), AEstExtrait);
}

void TSvcWEnseignants::ExtraireTableauDEnseignants(const Cles& ATableau, bool ASontExtraits) {
  ExtraireSvcW<Sujet>(ATableau, ASontExtraits, &MarquerRessourceExtraiteSvcW);
}

// --- Sorts ---

Cles TSvcWEnseignants::TrierTableauDEnseignantsParCle(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexCreation);
}
Cles TSvcWEnseignants::TrierTableauDEnseignantsParNomPrenomEtCode(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexParGenreEtNomEtPrenomEtCode);
}
Cles TSvcWEnseignants::TrierTableauDEnseignantsParPrenomEtNom(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexParGenrePrenomEtNom);
}
Cles TSvcWEnseignants::TrierTableauDEnseignantsParIdentifiant(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexParIdentifiant);
}
