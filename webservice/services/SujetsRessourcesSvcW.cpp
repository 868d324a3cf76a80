#include "webservice/services/SujetsRessourcesSvcW.h"

#include <set>

#include "foundation/calendar/Domaine.h"
#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_RelationRessources.h"
#include "rules/SupExtra.h"
#include "rules/SupMatiere.h"
#include "rules/SupRelationRessourceMatiere.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupTauxOccupation.h"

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
