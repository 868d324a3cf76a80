/*
 * Carries out resource operations through the rule routines: identifier changes and deletions run
 * inside `SurLaBaseSvcW`, whose false result signals a refusal, while occupation figures and
 * extraction marks use `BaseProduitSvcW()` directly.
 */
#include "webservice/services/SujetsRessourcesSvcW.h"

#include "foundation/calendar/Domaine.h"
#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_RelationRessources.h"
#include "rules/SupExtra.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupTauxOccupation.h"

void DonnerIdentifiantALaCreationSvcW(uint32_t ARessource, const Chaine& AIdentifiant, const char16_t* ACleImpossible,
                                      std::initializer_list<plat::FormatArg> AArguments) {
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierIdentifiantRessource(ARessource, AIdentifiant, b); }))
    LeverErreurServeurSvcW(ACleImpossible, AArguments);
}

void DonnerIdentifiantALaCreationSvcW(uint32_t ARessource, const Chaine& AIdentifiant, const Chaine& ANom,
                                      const Chaine& ACode, const char16_t* ACleImpossible_SSS) {
  DonnerIdentifiantALaCreationSvcW(ARessource, AIdentifiant, ACleImpossible_SSS, {AIdentifiant, ANom, ACode});
}

Chaine OccupationAnnuelleSvcW(const TypeRessource& ARessource, int32_t AMode, const Chaine& ASeparateur) {
  Chaine texte;
  StrOccupationAnnuelleRessourceCourante(ARessource.TauxOccupation1, MasqueSemainesAnnee, AMode, texte, ASeparateur,
                                         false, false, BaseProduitSvcW());
  return texte;
}

bool RessourceEstExtraiteSvcW(uint32_t ANumero) {
  TXiRelationRessources* relations = CopieChargeeSvcW().Table<TXiRelationRessources>();
  // Resource 12 is looked up as the pair (12, 12). The access must come before the read, since
  // `ArticleCourant` is whatever relation the table's cursor is on; no table or no such relation
  // gives false.
  return relations && AccederRelationRessources(ANumero, ANumero, BaseProduitSvcW()) &&
         relations->ArticleCourant.EstExtrait;
}

// The number is ignored: the mark goes to whichever resource is current, so the caller must
// position the table first.
void MarquerRessourceExtraiteSvcW(uint32_t, bool AExtraite) {
  ModifierExtractionRessourceCourante(AExtraite, BaseProduitSvcW());
}

// `SupprimerTableauRessourcesSvcW` passes this function by address, so its signature must stay
// compatible with `SupprimerEnsembleSvcW`.
bool SupprimerRessourcesSvcW(const TCardinalDynArray& ANumeros, TCardinalDynArray& AEchecs) {
  return SurLaBaseSvcW([&](TBaseXiZV* b) { return SupprimerTableauRessources(ANumeros, &AEchecs, b); });
}
