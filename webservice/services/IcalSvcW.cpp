#include "webservice/services/IcalSvcW.h"

#include <ctime>
#include <iterator>

#include "model/tables/TableZV_RelationRessources.h"
#include "print/ExportIcalZV.h"
#include "rules/BaseRegles.h"
#include "rules/SupRelationRessources.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/SupSvcWImplementations.h"

namespace {

// The elements of a kind from the positions given, the highest first: each
// is on when what remains of the mask reaches its value, which is then
// taken off (so a mask beyond the highest value switches on every one).
template <class E, class F>
void AppliquerMasque(uint32_t AMasque, std::initializer_list<std::pair<uint32_t, E>> APositions, F&& AMettre) {
  for (const auto& [position, element] : APositions) {
    const uint32_t valeur = 1u << position;
    const bool actif = AMasque >= valeur;
    if (actif) AMasque -= valeur;
    AMettre(element, actif);
  }
}

// Bit 0 the label, 1 the code, 2 the long label (groupings: bits 1 and 0).
template <class F>
void MasqueEnRendu(uint32_t AMasque, bool AAvecLibelleLong, F&& AMettre) {
  if (AAvecLibelleLong)
    AppliquerMasque<TypeEltRendu>(AMasque, {{2, impAffLibLong}, {1, impAffCode}, {0, impAffLibelle}}, AMettre);
  else
    AppliquerMasque<TypeEltRendu>(AMasque, {{1, impAffCode}, {0, impAffLibelle}}, AMettre);
}

}  // namespace

uint16_t FiltreIcalSvcW(bool ACoursRessource, bool ACoursTD, bool ACoursOptions, bool ACoursDiplomes,
                        bool ACoursPartiesLiees) {
  return static_cast<uint16_t>((ACoursRessource ? KFiltreIcalCoursRessource : 0) |
                               (ACoursTD ? KFiltreIcalCoursTD : 0) | (ACoursOptions ? KFiltreIcalCoursOptions : 0) |
                               (ACoursDiplomes ? KFiltreIcalCoursDiplomes : 0) |
                               (ACoursPartiesLiees ? KFiltreIcalCoursPartiesLiees : 0));
}

TZvSvcWTableauChaines TexteIcalCours(std::span<const uint32_t> ARangs, const TypeOptionsIcalSvcW& AOptions,
                                     uint16_t AFiltre, bool AModeEleve) {
  TRenduCoursZV rendu;
  rendu.AvecDateSeance = AOptions.AvecDateSeances;
  rendu.AvecPonderation = AOptions.AvecPonderation;
  rendu.AvecMemo = AOptions.AvecMemo;
  rendu.AvecSite = AOptions.AvecSites;
  rendu.AvecTypologie = AOptions.AvecType;
  rendu.AvecEffectif = AOptions.AvecEffectif;
  const auto genre = [&](uint32_t AMasque, TypeGenreRenduZV AGenre, bool AAvecLibelleLong,
                         void (TRenduCoursZV::*AMettre)(TypeEltRendu, bool)) {
    MasqueEnRendu(AMasque, AAvecLibelleLong, [&](TypeEltRendu e, bool a) { (rendu.*AMettre)(e, a); });
    rendu.MettreGenreActif(AGenre, AMasque != 0);
  };
  genre(AOptions.Matiere, TypeGenreRenduZV::Matiere, true, &TRenduCoursZV::MettreRenduMatiere);
  genre(AOptions.Promotions, TypeGenreRenduZV::Diplome, true, &TRenduCoursZV::MettreRenduDiplome);
  genre(AOptions.TD, TypeGenreRenduZV::TD, true, &TRenduCoursZV::MettreRenduTD);
  genre(AOptions.Options, TypeGenreRenduZV::Option, true, &TRenduCoursZV::MettreRenduOption);
  genre(AOptions.Salles, TypeGenreRenduZV::Salle, true, &TRenduCoursZV::MettreRenduSalle);
  genre(AOptions.Regroupements, TypeGenreRenduZV::Groupe, false, &TRenduCoursZV::MettreRenduGroupe);
  const uint32_t enseignants = AOptions.Enseignants;
  AppliquerMasque<TypeEltRenduProf>(enseignants,
                                    {{5, impAffProfCivilite},
                                     {4, impAffProfCode},
                                     {3, impAffProfInitialePrenom},
                                     {2, impAffProfPrenom},
                                     {1, impAffProfNomMajuscule},
                                     {0, impAffProfNom}},
                                    [&](TypeEltRenduProf e, bool a) { rendu.MettreRenduProf(e, a); });
  rendu.MettreGenreActif(TypeGenreRenduZV::Prof, enseignants != 0);

  // The web service never skips an empty calendar and writes no file.
  TExportIcalZV export_(TableauSemainesEnDomaine(AOptions.Domaine), false, AModeEleve, AOptions.AvecFuseauHoraire,
                        plat::UnixToDateTime(std::time(nullptr)), {}, rendu, BaseProduitSvcW());
  std::vector<Chaine> textes;
  if (!export_.GenererFluxICAL(ARangs, AFiltre, textes)) LeverErreurSvcW(u"SupSvcWICALInvalide");
  return TZvSvcWTableauChaines(std::make_move_iterator(textes.begin()), std::make_move_iterator(textes.end()));
}

uint32_t RangIcalRessourceSvcW(uint32_t ACle) {
  TXiRelationRessources* relations = CopieChargeeSvcW().Table<TXiRelationRessources>();
  if (!relations) LeverErreurSvcW(u"SupSvcWImplementationsBaseNonChargee");
  TCurseurSauve curseur(relations);
  if (!AccederRelationRessources(ACle, ACle, BaseProduitSvcW())) return 0;
  return relations->RangArticleCourant(relations->FIndexParGenre1TrisNom1Genre2EtNom2);
}
