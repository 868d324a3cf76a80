// The students port type's refusal of a base that does not manage students
// one by one, keys, count and list, creation, deletion, lookups,
// extraction marks and sorts. The attributes are in
// SupSvcWEtudiantsAttributs.cpp, the memberships, courses and timetables in
// SupSvcWEtudiantsRelations.cpp.
#include "webservice/services/SupSvcWEtudiants.h"

#include "model/base/BaseXiZV.h"
#include "model/services/WrappersServicesZV.h"
#include "platform/time/DateTimeText.h"
#include "rules/SupEleve.h"

ZV_PORT_TYPE_SOAP_SERVI(IZvSvcWEtudiants, TSvcWEtudiants, 6, TZvSvcWCleEtudiant, TZvSvcWTableauClesEtudiants);

bool AccederEleveParNumero(TZvSvcWCleEtudiant AEtudiant) { return AccederEtudiantParNumero(AEtudiant); }

namespace {

using Sujet = TSujetSvcWEtudiant;
using Cles = TZvSvcWTableauClesEtudiants;

TXiEleve& Eleves() { return TableSvcW<Sujet>(); }

// A date in the messages: the long date format ("vendredi 14 mars 2008").
Chaine DateLongue(const TXSDate& ADate) { return plat::FormatDateTime(u"dddddd", ADate.Valeur); }

}  // namespace

TSvcWEtudiants::TSvcWEtudiants() {
  TBaseXiZV* base = BaseProduitSvcW();
  if (!base || !base->ParametresConfiguration()->GestionParEleves())
    LeverErreurSvcW(u"SupSvcWEtudiantsGestionDesactivee");
}

// --- Keys, count and list ---

bool TSvcWEtudiants::CleEtudiantEstValide(TZvSvcWCleEtudiant AEtudiant) { return AccederEleveParNumero(AEtudiant); }

Cles TSvcWEtudiants::ClesEtudiantsValidesTableauDEtudiants(const Cles& ATableau) {
  return ClesSelonValiditeSvcW<Sujet>(ATableau, true);
}

Cles TSvcWEtudiants::ClesEtudiantsInvalidesTableauDEtudiants(const Cles& ATableau) {
  return ClesSelonValiditeSvcW<Sujet>(ATableau, false);
}

uint32_t TSvcWEtudiants::NombreEtudiants() {
  Eleves();
  return NombreEleves(0, BaseProduitSvcW());
}

Cles TSvcWEtudiants::TousLesEtudiants() {
  return TousSvcW<Sujet>([](const TypeEleve&) { return false; });
}

// --- Creation and deletion ---

// A new student is male (sex false) until told otherwise.
TZvSvcWCleEtudiant TSvcWEtudiants::CreerEtudiant(const Chaine& ANom, const Chaine& APrenom,
                                                 const TXSDate& ADateDeNaissance) {
  VerifierNomEtudiant(ANom);
  VerifierPrenomEtudiant(APrenom);
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceEleveCreer(ANom, APrenom, ADateDeNaissance.Valeur, false, b); }))
    LeverErreurServeurSvcW(u"SupSvcWEtudiantsCreationImpossible_SSS", {ANom, APrenom, DateLongue(ADateDeNaissance)});
  return Eleves().NumeroArticleCourant();
}

// The names, then the identifier are checked; the student created stays
// when its identifier is refused. The refusal's key is spelled as the
// product's language files have it.
TZvSvcWCleEtudiant TSvcWEtudiants::CreerEtudiantAvecIdentifiant(const Chaine& ANom, const Chaine& APrenom,
                                                                const TXSDate& ADateDeNaissance,
                                                                const Chaine& AIdentifiant) {
  VerifierNomEtudiant(ANom);
  VerifierPrenomEtudiant(APrenom);
  VerifierIdentifiantEtudiant(AIdentifiant);
  const TZvSvcWCleEtudiant cle = CreerEtudiant(ANom, APrenom, ADateDeNaissance);
  if (!AccederEleveParNumero(cle) ||
      !SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierIdentifiantEleveCourant(AIdentifiant, b); }))
    LeverErreurServeurSvcW(u"SupSvcWEtudiantCreationIdentifiantImpossible_SSSS",
                           {AIdentifiant, ANom, APrenom, DateLongue(ADateDeNaissance)});
  return cle;
}

void TSvcWEtudiants::SupprimerEtudiant(TZvSvcWCleEtudiant AEtudiant) {
  SupprimerTableauDEtudiants(CleEtudiantEnTableauClesEtudiants(AEtudiant));
}

// Every key checked first, each sent once in ascending order; the server's
// answer is not read: the students still there afterwards are reported.
void TSvcWEtudiants::SupprimerTableauDEtudiants(const Cles& ATableau) {
  SupprimerEnsembleSvcW<Sujet>(ATableau, true, [](const TCardinalDynArray& ANumeros, TCardinalDynArray&) {
    SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceEleveSupprimerTableau(ANumeros, b); });
    return false;
  });
}

// --- Lookups (their not-found messages carry no server-error line) ---

// On a miss the student table stays on the student it was on.
TZvSvcWCleEtudiant TSvcWEtudiants::AccederEtudiantParNomPrenomEtDateDeNaissance(const Chaine& ANom,
                                                                                const Chaine& APrenom,
                                                                                const TXSDate& ADateDeNaissance) {
  VerifierNomEtudiant(ANom);
  VerifierPrenomEtudiant(APrenom);
  TXiEleve& eleves = Eleves();
  if (!AccederEleveParNomPrenomEtDateNaissance(ANom, APrenom, ADateDeNaissance.Valeur, BaseProduitSvcW()))
    LeverErreurSvcW(u"SupSvcWEtudiantsIntrouvable_SSS", {ANom, APrenom, DateLongue(ADateDeNaissance)});
  return eleves.NumeroArticleCourant();
}

// An empty identifier finds the first student without one.
TZvSvcWCleEtudiant TSvcWEtudiants::AccederEtudiantParIdentifiant(const Chaine& AIdentifiant) {
  VerifierIdentifiantEtudiant(AIdentifiant);
  TZvSvcWCleEtudiant cle;
  if (!ChercherSvcW<Sujet>(Eleves().FIndexParIdentifiant, [&](TypeEleve& e) { e.Identifiant = AIdentifiant; }, cle))
    LeverErreurSvcW(u"SupSvcWEtudiantIdentifiantIntrouvable_S", {AIdentifiant});
  return cle;
}

// --- Extraction marks: the student record's own, in the working copy only ---

namespace {

bool EleveEstExtrait(uint32_t) { return Eleves().ArticleCourant.EstExtrait; }

void MarquerEleveExtrait(uint32_t, bool AEstExtrait) {
  TXiEleve& eleves = Eleves();
  eleves.ArticleCourant.EstExtrait = AEstExtrait;
  eleves.ModifierArticleCourant();
}

}  // namespace

bool TSvcWEtudiants::EtudiantEstExtrait(TZvSvcWCleEtudiant AEtudiant) {
  return EstExtraitSvcW<Sujet>(AEtudiant, &EleveEstExtrait);
}

Cles TSvcWEtudiants::RestreindreTableauDEtudiantsAuxEtudiantsExtraits(const Cles& ATableau) {
  return RestreindreAuxExtraitsSvcW<Sujet>(ATableau, &EleveEstExtrait);
}

void TSvcWEtudiants::ExtraireEtudiant(TZvSvcWCleEtudiant AEtudiant, bool AEstExtrait) {
  ExtraireTableauDEtudiants(CleEtudiantEnTableauClesEtudiants(AEtudiant), AEstExtrait);
}

void TSvcWEtudiants::ExtraireTableauDEtudiants(const Cles& ATableau, bool ASontExtraits) {
  ExtraireSvcW<Sujet>(ATableau, ASontExtraits, &MarquerEleveExtrait);
}

// --- Sorts ---

Cles TSvcWEtudiants::TrierTableauDEtudiantsParCle(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Eleves().FIndexCreation);
}

Cles TSvcWEtudiants::TrierTableauDEtudiantsParNomPrenomEtDateDeNaissance(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Eleves().FIndexParNomPrenomEtDateNaissance);
}

Cles TSvcWEtudiants::TrierTableauDEtudiantsParIdentifiant(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Eleves().FIndexParIdentifiant);
}
