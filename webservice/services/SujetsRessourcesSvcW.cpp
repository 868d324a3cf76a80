#include "webservice/services/SujetsRessourcesSvcW.h"

#include <set>

#include "foundation/calendar/Domaine.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_RessourceCursus.h"
#include "model/services/WrappersServicesZV.h"
#include "model/tables/TableZV_RelationRessources.h"
#include "model/tables/TableZV_RessourceCursus.h"
#include "rules/ClientServicesZV.h"
#include "rules/SupExtra.h"
#include "rules/SupMatiere.h"
#include "rules/SupRelationRessourceMatiere.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupTauxOccupation.h"
#include "webservice/services/SupSvcWImplementations.h"

void DonnerIdentifiantALaCreationSvcW(uint32_t ARessource, const Chaine& AIdentifiant, const char16_t* ACleImpossible,
                                      std::initializer_list<plat::FormatArg> AArguments) {
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierIdentifiantRessource(ARessource, AIdentifiant, b); }))
    LeverErreurServeurSvcW(ACleImpossible, AArguments);
}

uint32_t MatierePersoSvcW(uint32_t ARessource, uint32_t AMatiere) {
  return TRelationRessourceMatiere::NumeroMatierePersoDeRessourceEtMatiere(ARessource, AMatiere, true);
}

TZvSvcWTableauClesMatieres MatieresPersoDeLaRessourceSvcW(uint32_t ARessource,
                                                          const TZvSvcWTableauClesMatieres& ATableau) {
  TXiMatiere& matieres = TableSvcW<TSujetSvcWMatiere>();
  return ValeursSvcW<TSujetSvcWMatiere, TZvSvcWTableauClesMatieres>(
      ATableau, [&](const TypeMatiere&) { return MatierePersoSvcW(ARessource, matieres.NumeroArticleCourant()); });
}

TZvSvcWTableauClesMatieres MatieresPersonnaliseesSvcW(uint32_t ARessource) {
  TXiMatiere& matieres = TableSvcW<TSujetSvcWMatiere>();
  std::set<uint32_t> numeros;
  ParcourirMatieres(
      [&] {
        const uint32_t m = matieres.NumeroArticleCourant();
        if (MatierePersoSvcW(ARessource, m) != m) numeros.insert(m);
        return false;
      },
      BaseProduitSvcW());
  return TZvSvcWTableauClesMatieres(numeros.begin(), numeros.end());
}

Chaine OccupationAnnuelleSvcW(const TypeRessource& ARessource, int32_t AMode, const Chaine& ASeparateur) {
  Chaine texte;
  StrOccupationAnnuelleRessourceCourante(ARessource.TauxOccupation1, MasqueSemainesAnnee, AMode, texte, ASeparateur,
                                         false, false, BaseProduitSvcW());
  return texte;
}

bool RessourceEstExtraiteSvcW(uint32_t ANumero) {
  TXiRelationRessources* relations = CopieChargeeSvcW().Table<TXiRelationRessources>();
  return relations && AccederRelationRessources(ANumero, ANumero, BaseProduitSvcW()) &&
         relations->ArticleCourant.EstExtrait;
}

void MarquerRessourceExtraiteSvcW(uint32_t, bool AExtraite) {
  ModifierExtractionRessourceCourante(AExtraite, BaseProduitSvcW());
}

bool SupprimerRessourcesSvcW(const TCardinalDynArray& ANumeros, TCardinalDynArray& AEchecs) {
  return SurLaBaseSvcW([&](TBaseXiZV* b) { return SupprimerTableauRessources(ANumeros, &AEchecs, b); });
}

// --- Curricula and groupings ---

namespace {

template <class F>
void ModifierCursusSvcW(bool AAppeler, F&& AAppel, const char16_t* ACleEchec_D, uint32_t AArgumentEchec) {
  if (!AAppeler) return;
  TBaseXiZV* base = BaseProduitSvcW();
  if (!base || !AppelerServiceZV<IServiceRessourceCursus>(*base, std::forward<F>(AAppel)))
    LeverErreurServeurSvcW(ACleEchec_D, {AArgumentEchec});
}

}  // namespace

TZvSvcWTableauClesCursus CursusDeLaRessourceSvcW(uint32_t ARessource) {
  auto* cursus = CopieChargeeSvcW().Table<TXiRessourceCursus>();
  return cursus ? NumerosEnTableauClesCursus(cursus->NumerosCursusDeRessourceNumero(ARessource))
                : TZvSvcWTableauClesCursus{};
}

void AffecterCursusRessourceSvcW(uint32_t ARessource, uint32_t ACursus, uint32_t APeriode,
                                 const char16_t* ACleEchec_D, uint32_t AArgumentEchec) {
  TypeRessource ressource;
  TableDeLaCopieSvcW<TXiRessource>().Get(ARessource, ressource);
  ModifierCursusSvcW(
      true,
      [&](IServiceRessourceCursus& s) {
        uint32_t cree = 0;
        return s.AffecterUnCursusALaRessource(ARessource, ACursus, ressource.NumeroCalendrier, APeriode, cree);
      },
      ACleEchec_D, AArgumentEchec);
}

void EnleverCursusRessourcesSvcW(const TCardinalDynArray& ARessources, uint32_t ACursus, const char16_t* ACleEchec_D,
                                 uint32_t AArgumentEchec) {
  ModifierCursusSvcW(
      !ARessources.empty(),
      [&](IServiceRessourceCursus& s) {
        return s.EnleverCursusAuxRessources(ARessources, ACursus, OOT_ContinuerSiErreur);
      },
      ACleEchec_D, AArgumentEchec);
}

void EnleverTousLesCursusRessourceSvcW(uint32_t ARessource, const char16_t* ACleEchec_D, uint32_t AArgumentEchec) {
  ModifierCursusSvcW(
      true,
      [&](IServiceRessourceCursus& s) { return s.EnleverTousLesCursusDeLaRessource(ARessource, OOT_ContinuerSiErreur); },
      ACleEchec_D, AArgumentEchec);
}

void EnleverTousLesCursusRessourcesSvcW(const TCardinalDynArray& ARessources, const char16_t* ACleEchec_D,
                                        uint32_t AArgumentEchec) {
  ModifierCursusSvcW(
      !ARessources.empty(),
      [&](IServiceRessourceCursus& s) {
        return s.EnleverTousLesCursusAuxRessources(ARessources, OOT_ContinuerSiErreur);
      },
      ACleEchec_D, AArgumentEchec);
}

void AjouterAuRegroupementSvcW(uint32_t ARessource, uint32_t ARegroupement, const char16_t* ACleEchec_DD) {
  if (AccederRelationRessources(ARegroupement, ARessource, BaseProduitSvcW())) return;
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return AjouterComposanteAuGroupe(ARessource, ARegroupement, b); }))
    LeverErreurServeurSvcW(ACleEchec_DD, {ARessource, ARegroupement});
}

void EnleverDuRegroupementSvcW(uint32_t ARessource, uint32_t ARegroupement, const char16_t* ACleEchec_DD) {
  if (!AccederRelationRessources(ARegroupement, ARessource, BaseProduitSvcW())) return;
  if (!SurLaBaseSvcW([](TBaseXiZV* b) { return SupprimerRelationRessourcesCourante(b); }))
    LeverErreurServeurSvcW(ACleEchec_DD, {ARessource, ARegroupement});
}

TZvSvcWTableauClesRegroupements RegroupementsDeLaRessourceCouranteSvcW() {
  TXiRessource& t = TableDeLaCopieSvcW<TXiRessource>();
  const TypeGenreRessource genre = t.ArticleCourant.Genre;
  const uint32_t ressource = t.NumeroArticleCourant();
  return RessourcesDuGenreParcouruesSvcW<TZvSvcWTableauClesRegroupements>(
      TypeGenreRessource::Groupe,
      [&](const TRoutineParcours& r) { ParcourirGroupesDeLaRessource(genre, ressource, r, BaseProduitSvcW()); });
}
