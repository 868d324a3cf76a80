#include "webservice/services/SupSvcWAbsences.h"

#include <vector>

#include "foundation/calendar/Domaine.h"
#include "model/base/BaseXiZV.h"
#include "model/services/WrappersServicesZV.h"
#include "model/tables/TableZV_AbsenceEleve.h"
#include "model/tables/TableZV_Appel.h"
#include "rules/SupOperationUtilisateur.h"
#include "rules/requetes/Requetes_Seance.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/SupSvcWEtudiants.h"
#include "webservice/services/TempsSvcW.h"

ZV_PORT_TYPE_SOAP_SERVI(IZvSvcWAbsences, TSvcWAbsences, 11, TZvSvcWCleAbsenceEtudiant,
                        TZvSvcWTableauClesAbsencesEtudiants, TZvSvcWTypeAbsence, TZvSvcWTableauTypesAbsences);

namespace {

using Cours = TSujetSvcWCours;
using Absence = TSujetSvcWAbsenceEtudiant;
using ClesCours = TZvSvcWTableauClesCours;
using ClesAbsences = TZvSvcWTableauClesAbsencesEtudiants;
using Booleens = TZvSvcWTableauBooleens;

TXiAbsenceEleve& Absences() { return TableSvcW<Absence>(); }
TXiAppel& Appels() { return TableDeLaCopieSvcW<TXiAppel>(); }

const TRequetesSeance& RequetesSeance() {
  return static_cast<const TRequetesSeance&>(RequetesSvcW(TypeRequeteZV::RequetesSeance));
}

// --- Absence keys: persistent idents ---

// The article numbers of the absences, in the order of the keys; the idents
// that designate no absence are raised together before any value is read.
std::vector<uint32_t> IdentsEnNumerosAbsences(const ClesAbsences& ATableau) {
  const std::vector<uint32_t> idents(ATableau.begin(), ATableau.end());
  std::vector<uint32_t> numeros;
  IdentsEnNumerosArticles(InitialiserMessageAbsencesEtudiantsInvalides, Absences(), idents,
                          static_cast<int32_t>(idents.size()) - 1, numeros);
  return numeros;
}

// One value per key, ALire(article number, record), in an array of type R.
template <class R, class F>
R ValeursAbsences(const ClesAbsences& ATableau, F&& ALire) {
  const std::vector<uint32_t> numeros = IdentsEnNumerosAbsences(ATableau);
  TXiAbsenceEleve& t = Absences();
  R r;
  r.reserve(numeros.size());
  for (const uint32_t n : numeros) r.push_back(ALire(n, t.GetArticle(n)->FContenu));
  return r;
}

// The absence of that ident, read by the table, whose missing-article error
// leaves the call.
TypeAbsenceEleve LireAbsence(TZvSvcWCleAbsenceEtudiant AAbsence, uint32_t& ANumero) {
  TXiAbsenceEleve& t = Absences();
  ANumero = t.IdentEnNumero(AAbsence);
  TypeAbsenceEleve a;
  t.Get(ANumero, a);
  return a;
}

TXSDateTime DebutAbsence(const TypeAbsenceEleve& A) { return {DebutSeanceSvcW(A.SemaineDebut, A.PlaceDebut), false}; }
// An absence ends with its last absent place: at that place's end label.
TXSDateTime FinAbsence(const TypeAbsenceEleve& A) { return {FinDePlaceSvcW(A.SemaineFin, A.PlaceFin), false}; }

TypeHeuresAbsences HeuresAbsence(uint32_t ANumero) {
  return RequetesSeance().GetHeuresAbsencesDeAbsence(ANumero);
}

// The course of every session of the student's resources over the absence,
// in the order of the sessions (a course once per session).
ClesCours CoursManques(const TypeAbsenceEleve& A) {
  TListeSeances seances;
  RequetesSeance()
      .AjouterSeancesSurPeriodePourEleve(seances, A.NumeroEleve, TypeDomaine::Intervalle(A.SemaineDebut, A.SemaineFin),
                                         A.PlaceDebut, A.PlaceFin);
  ClesCours r;
  r.reserve(seances.size());
  for (const TypeSeance& s : seances) r.push_back(s.NumeroCours);
  return r;
}

// --- Periods of absence ---

// Two date-times as the first and last weeks and the first and last absent
// places.
struct TypePeriodeAbsence {
  uint32_t SemaineDebut = 0, PlaceDebut = 0, SemaineFin = 0, PlaceFin = 0;
  TypeDomaine Semaines() const { return TypeDomaine::Intervalle(SemaineDebut, SemaineFin); }
};

// A time since the first day of a week as a place of absence. Unlike a
// course's place, 0h00 asks for no "not placed": it lies outside the places
// like any other time out of the grid.
uint32_t DateHeureEnPlace(TZvSvcWDuree ATemps) {
  if (ATemps.Valeur == 0.0) LeverErreurSvcW(u"SupSvcWCoursMauvaisePlace");
  return DureeEnPlace(ATemps);
}

// The date-times taken in either order; every week from the start's to the
// end's within 1..52, then the places of both.
TypePeriodeAbsence ConvertirPeriodeAbsence(const TXSDateTime& ADebut, const TXSDateTime& AFin) {
  TDateTime debut = ADebut.Valeur, fin = AFin.Valeur;
  OrdonnerDatesSvcW(debut, fin);
  TZvSvcWDuree tempsDebut, tempsFin;
  const int semaineDebut = SemaineDeDateHeureSvcW(debut, tempsDebut);
  const int semaineFin = SemaineDeDateHeureSvcW(fin, tempsFin);
  for (const int s : {semaineDebut, semaineFin}) VerifierSemaineSvcW(s < 0 ? 0 : static_cast<uint32_t>(s));
  TypePeriodeAbsence p;
  p.SemaineDebut = static_cast<uint32_t>(semaineDebut);
  p.SemaineFin = static_cast<uint32_t>(semaineFin);
  p.PlaceDebut = DateHeureEnPlace(tempsDebut);
  p.PlaceFin = DateHeureEnPlace(tempsFin);
  return p;
}

// The absences (their idents) lying in the period, of one student or, for
// 0, of every student, in the order of the query.
ClesAbsences AbsencesEntreDeuxDates(uint32_t AEleve, const TXSDateTime& ADebut, const TXSDateTime& AFin) {
  const TypePeriodeAbsence p = ConvertirPeriodeAbsence(ADebut, AFin);
  const auto& requetes =
      static_cast<const TRequetesAbsenceEleve&>(RequetesSvcW(TypeRequeteZV::RequetesAbsenceEleve));
  const TCardinalDynArray numeros =
      AEleve ? requetes.ListeAbsencesEleveNumeroSurDomaineEtPlaces(AEleve, p.Semaines(), p.PlaceDebut, p.PlaceFin)
             : requetes.ListeAbsencesSurDomaineEtPlace(p.Semaines(), p.PlaceDebut, p.PlaceFin);
  TXiAbsenceEleve& t = Absences();
  ClesAbsences r;
  r.reserve(numeros.size());
  for (const uint32_t n : numeros) r.push_back(t.NumeroEnIdent(n));
  return r;
}

}  // namespace

// --- Compulsory attendance ---

bool TSvcWAbsences::PresenceObligatoireCours(TZvSvcWCleCours ACours) {
  return PresencesObligatoiresTableauDeCours(CleCoursEnTableauClesCours(ACours))[0];
}

void TSvcWAbsences::ModifierPresenceObligatoireCours(TZvSvcWCleCours ACours, bool APresenceObligatoire) {
  ModifierSvcW<Cours>(
      ACours, [&] { return APresenceObligatoire; }, [](const ::TypeCours& c) { return c.AppelOblig; },
      [&](bool v) { return SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierAppelObligCours(ACours, v, b); }); },
      u"SupSvcWCoursEchecAModifPresenceObligatoireCours_D");
}

Booleens TSvcWAbsences::PresencesObligatoiresTableauDeCours(const ClesCours& ATableau) {
  return ValeursSvcW<Cours, Booleens>(ATableau, [](const ::TypeCours& c) { return TBooleenSoap(c.AppelOblig); });
}

// --- Roll calls: finished for a course and a week when one exists ---

bool TSvcWAbsences::AppelTermineCours(TZvSvcWCleCours ACours, TZvSvcWSemaine ASemaine) {
  return AppelsTerminesTableauDeCours(CleCoursEnTableauClesCours(ACours), ASemaine)[0];
}

void TSvcWAbsences::ModifierAppelTermineCours(TZvSvcWCleCours ACours, TZvSvcWSemaine ASemaine, bool AAppelTermine) {
  VerifierCleCours(ACours);
  VerifierSemaineSvcW(ASemaine);
  const uint32_t appel = Appels().NumeroArticleDeCoursEtSemaine(ACours, ASemaine);
  if (AAppelTermine == (appel != 0)) return;
  const bool fait = SurLaBaseSvcW([&](TBaseXiZV* b) {
    if (!AAppelTermine) return ServiceAppelSupprimer(appel, b);
    TypeAppel modele{0, ACours, ASemaine};
    return ServiceAppelCreerSurModele(modele, b);
  });
  if (!fait)
    LeverErreurServeurSvcW(u"SupSvcWCoursEchecAModifAppelTermineCours_DD",
                           {static_cast<uint32_t>(ACours), static_cast<uint32_t>(ASemaine)});
}

// The week is checked before any key.
Booleens TSvcWAbsences::AppelsTerminesTableauDeCours(const ClesCours& ATableau, TZvSvcWSemaine ASemaine) {
  VerifierSemaineSvcW(ASemaine);
  TXiAppel& appels = Appels();
  TXiCours& cours = TableSvcW<Cours>();
  return ValeursSvcW<Cours, Booleens>(ATableau, [&](const ::TypeCours&) {
    return TBooleenSoap(appels.NumeroArticleDeCoursEtSemaine(cours.NumeroArticleCourant(), ASemaine) != 0);
  });
}

// --- Periods of absence ---

void TSvcWAbsences::AjouterAbsenceEtudiant(TZvSvcWCleEtudiant AEtudiant, const TXSDateTime& ADateDebut,
                                           const TXSDateTime& ADateFin, bool AJustifie) {
  VerifierCleEtudiant(AEtudiant);
  const TypePeriodeAbsence p = ConvertirPeriodeAbsence(ADateDebut, ADateFin);
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) {
        return ServiceAbsenceEleveAjouterPeriodeAbsence(AEtudiant, p.SemaineDebut, p.PlaceDebut, p.SemaineFin,
                                                        p.PlaceFin, AJustifie, b);
      }))
    LeverErreurServeurSvcW(u"SupSvcWAbsencesEchecAjout_D", {static_cast<uint32_t>(AEtudiant)});
}

void TSvcWAbsences::EnleverAbsenceEtudiant(TZvSvcWCleEtudiant AEtudiant, const TXSDateTime& ADateDebut,
                                           const TXSDateTime& ADateFin) {
  VerifierCleEtudiant(AEtudiant);
  const TypePeriodeAbsence p = ConvertirPeriodeAbsence(ADateDebut, ADateFin);
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) {
        return ServiceAbsenceEleveSupprimerPeriodeAbsence(AEtudiant, p.SemaineDebut, p.PlaceDebut, p.SemaineFin,
                                                          p.PlaceFin, b);
      }))
    LeverErreurServeurSvcW(u"SupSvcWAbsencesEchecEnlever_D", {static_cast<uint32_t>(AEtudiant)});
}

// --- Listing: the student as received, 0 for every student ---

ClesAbsences TSvcWAbsences::AbsencesEtudiantEntre2Dates(TZvSvcWCleEtudiant AEtudiant, const TXSDateTime& ADateDebut,
                                                        const TXSDateTime& ADateFin) {
  return AbsencesEntreDeuxDates(AEtudiant, ADateDebut, ADateFin);
}

ClesAbsences TSvcWAbsences::AbsencesEntre2Dates(const TXSDateTime& ADateDebut, const TXSDateTime& ADateFin) {
  return AbsencesEntreDeuxDates(0, ADateDebut, ADateFin);
}

// --- Reading absences ---

TZvSvcWCleEtudiant TSvcWAbsences::EtudiantAbsenceEtudiant(TZvSvcWCleAbsenceEtudiant AAbsence) {
  return EtudiantTableauDAbsencesEtudiants(CleAbsenceEnTableauClesAbsences(AAbsence))[0];
}

TZvSvcWTableauClesEtudiants TSvcWAbsences::EtudiantTableauDAbsencesEtudiants(const ClesAbsences& ATableau) {
  return ValeursAbsences<TZvSvcWTableauClesEtudiants>(
      ATableau, [](uint32_t, const TypeAbsenceEleve& a) { return TZvSvcWCleEtudiant(a.NumeroEleve); });
}

TXSDateTime TSvcWAbsences::DateHeureDebutAbsenceEtudiant(TZvSvcWCleAbsenceEtudiant AAbsence) {
  return DateHeureDebutTableauDAbsencesEtudiants(CleAbsenceEnTableauClesAbsences(AAbsence))[0];
}

TZvSvcWTableauDatesHeures TSvcWAbsences::DateHeureDebutTableauDAbsencesEtudiants(const ClesAbsences& ATableau) {
  return ValeursAbsences<TZvSvcWTableauDatesHeures>(ATableau,
                                                    [](uint32_t, const TypeAbsenceEleve& a) { return DebutAbsence(a); });
}

TXSDateTime TSvcWAbsences::DateHeureFinAbsenceEtudiant(TZvSvcWCleAbsenceEtudiant AAbsence) {
  return DateHeureFinTableauDAbsencesEtudiants(CleAbsenceEnTableauClesAbsences(AAbsence))[0];
}

TZvSvcWTableauDatesHeures TSvcWAbsences::DateHeureFinTableauDAbsencesEtudiants(const ClesAbsences& ATableau) {
  return ValeursAbsences<TZvSvcWTableauDatesHeures>(ATableau,
                                                    [](uint32_t, const TypeAbsenceEleve& a) { return FinAbsence(a); });
}

bool TSvcWAbsences::AbsenceEtudiantEstJustifiee(TZvSvcWCleAbsenceEtudiant AAbsence) {
  return TableauDAbsencesEtudiantsEstJustifiee(CleAbsenceEnTableauClesAbsences(AAbsence))[0];
}

Booleens TSvcWAbsences::TableauDAbsencesEtudiantsEstJustifiee(const ClesAbsences& ATableau) {
  return ValeursAbsences<Booleens>(ATableau, [](uint32_t, const TypeAbsenceEleve& a) { return TBooleenSoap(a.Reglee); });
}

ClesCours TSvcWAbsences::CoursManquesAbsenceEtudiant(TZvSvcWCleAbsenceEtudiant AAbsence) {
  uint32_t numero = 0;
  return CoursManques(LireAbsence(AAbsence, numero));
}

TZvSvcWDuree TSvcWAbsences::HeuresManqueesTousCoursAbsenceEtudiant(TZvSvcWCleAbsenceEtudiant AAbsence) {
  return HeuresManqueesTousCoursTableauDAbsencesEtudiants(CleAbsenceEnTableauClesAbsences(AAbsence))[0];
}

TZvSvcWTableauDurees TSvcWAbsences::HeuresManqueesTousCoursTableauDAbsencesEtudiants(const ClesAbsences& ATableau) {
  return ValeursAbsences<TZvSvcWTableauDurees>(
      ATableau, [](uint32_t n, const TypeAbsenceEleve&) { return TZvSvcWDuree(HeuresAbsence(n).HCours.Value); });
}

TZvSvcWDuree TSvcWAbsences::HeuresManqueesCoursObligatoiresAbsenceEtudiant(TZvSvcWCleAbsenceEtudiant AAbsence) {
  return HeuresManqueesCoursObligatoiresTableauDAbsencesEtudiants(CleAbsenceEnTableauClesAbsences(AAbsence))[0];
}

TZvSvcWTableauDurees TSvcWAbsences::HeuresManqueesCoursObligatoiresTableauDAbsencesEtudiants(
    const ClesAbsences& ATableau) {
  return ValeursAbsences<TZvSvcWTableauDurees>(
      ATableau, [](uint32_t n, const TypeAbsenceEleve&) { return TZvSvcWDuree(HeuresAbsence(n).HOblig.Value); });
}

// Each key read by its ident, without the composed message: the first
// unknown ident leaves with the table's missing-article error.
TZvSvcWTableauTypesAbsences TSvcWAbsences::ConvertirClesAbsencesEtudiantsEnTypesAbsencesEtudiants(
    const ClesAbsences& ATableau) {
  TZvSvcWTableauTypesAbsences r;
  r.reserve(ATableau.size());
  for (const TZvSvcWCleAbsenceEtudiant cle : ATableau) {
    uint32_t numero = 0;
    const TypeAbsenceEleve a = LireAbsence(cle, numero);
    const TypeHeuresAbsences heures = HeuresAbsence(numero);
    TZvSvcWTypeAbsence& t = r.emplace_back();
    t.Etudiant = a.NumeroEleve;
    t.DateHeureDebut = DebutAbsence(a);
    t.DateHeureFin = FinAbsence(a);
    t.HeuresManqueesTousCours = heures.HCours.Value;
    t.HeuresManqueesCoursOblig = heures.HOblig.Value;
    t.AbsenceJustifiee = a.Reglee;
    t.CoursManques = CoursManques(a);
  }
  return r;
}
