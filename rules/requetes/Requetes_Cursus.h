// The curriculum queries: totals, the subjects of a curriculum or a
// module, common subjects and modules, and the checks made before a
// curriculum subject is created.
//
// A curriculum holds modules (curriculum-module relations) and subjects; a
// module holds subjects. Their subjects are curriculum-subject articles
// (`GenreApport` says of which kind of element, `NumeroElement` which one),
// compulsory or elective, an elective one carrying a label; each has
// contributions by type of teaching. A resource follows curricula and
// chooses contributions (personalisation articles).
//
// Query objects as the course queries (rules/requetes/Requetes_Cours.h).
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "data/base/BaseXi.h"
#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/containers/TypesUtiles.h"
#include "model/tables/TableZV_Cursus.h"
#include "model/tables/TableZV_MatiereCursus.h"
#include "model/tables/TableZV_RelationsCursus.h"
#include "model/tables/TableZV_RessourceCursus.h"

class TRequetesCursus : public TRequetesXi {
 public:
  TRequetesCursus(TXiCursus* AXiCursus, TXiLibelleMatiereCursus* AXiLibelleMatiereCursus,
                  TXiRessourceCursus* AXiRessourceCursus, TXiPersonnalisationCursus* AXiPersonnalisationCursus,
                  TXiApportCursus* AXiApportCursus, TXiMatiereCursus* AXiMatiereCursus,
                  TXiRelationCursusModule* AXiRelationCursusModule, TXiModule* AXiModule)
      : FXiCursus(AXiCursus),
        FXiModule(AXiModule),
        FXiRelationCursusModule(AXiRelationCursusModule),
        FXiMatiereCursus(AXiMatiereCursus),
        FXiApportCursus(AXiApportCursus),
        FXiRessourceCursus(AXiRessourceCursus),
        FXiPersonnalisationCursus(AXiPersonnalisationCursus),
        FXiLibelleMatiereCursus(AXiLibelleMatiereCursus) {}

  // Totals of contributions.
  int32_t DureeTotaleMatiereCursus(uint32_t ANumeroMatiereCursus) const;
  int32_t DureeTotaleModule(uint32_t ANumeroModule) const;
  int32_t DureeTotaleCursus(uint32_t ANumeroCursus) const;
  // 36 times the amount of the resource's first contribution of that type
  // for that subject; 0 when none.
  int32_t DureeMatiereDeTypeDansCursusDeRessource(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                                  uint32_t ANumeroType) const;

  EnsembleCardinal NumerosApportsCursusDeRessource(uint32_t ANumeroRessource) const;
  EnsembleCardinal NumerosMatieresDesCursusDeLaRessource(uint32_t ANumeroRessource) const;
  // 0 when the contribution is missing.
  uint32_t NumeroMatiereDeLApportCursus(uint32_t ANumeroApportCursus) const;
  EnsembleCardinal NumerosMatiereCursusDeRessourceCursus(uint32_t ANumeroRessourceCursus) const;
  // The subjects of an element: a module's; a curriculum's own, and with
  // AAvecHorsModules its modules' too.
  EnsembleCardinal NumerosMatieresDeLElementDuGenre(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                    bool AAvecHorsModules) const;
  EnsembleCardinal NumerosMatieresObligatoiresDeLElementDuGenre(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                                bool AAvecHorsModules) const;
  // The subjects of that nature (an elective one with a label of exactly
  // that text); a curriculum's modules' too unless AUniquementHorsModules.
  EnsembleCardinal NoMatieresDeLElementDuGenreDeNatureEtLibelle(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                                TypeNatureApport ANature, const Chaine& ALibelle,
                                                                bool AUniquementHorsModules) const;
  EnsembleCardinal MatieresCommunesAuxElementsDuGenre(const TCardinalDynArray& ANumerosElements,
                                                      TypeGenreApport AGenre) const;
  EnsembleCardinal ModulesCommunsAuxCursus(const TCardinalDynArray& ANumerosCursus) const;
  // The label of the element's first elective subject whose label text is
  // ALibelle without regard to case; 0 when none.
  uint32_t NumeroLibelleMatiereAuChoixDeNomPourLElementDuGenre(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                               const Chaine& ALibelle) const;
  // Of the first curriculum subject carrying the label: its element (0
  // when none), its kind (ApportModule when none).
  uint32_t NumeroElementDeLibelleMatiereCursus(uint32_t ALibelle) const;
  TypeGenreApport GenreApportDeLibelleMatiereCursus(uint32_t ALibelle) const;

  bool LaMatiereEstDansTousLesElementsDuGenre(uint32_t ANumeroMatiere, TypeGenreApport AGenreApport,
                                              TypeNatureApport ANature, const Chaine& ALibelle,
                                              const TCardinalDynArray& AListeElements,
                                              bool AUniquementHorsModules) const;
  bool LeModuleEstDansTousLesCursus(uint32_t ANumeroModule, const TCardinalDynArray& AListeCursus) const;
  bool LaMatiereCursusEstDansLeCursus(uint32_t ANumeroCursus, uint32_t ANumeroMatiereCursus) const;
  bool LeLibelleMatCursusEstDansTsLesElements(const Chaine& ALibelle, const TCardinalDynArray& AListeElements,
                                              TypeGenreApport AGenre, bool AUniquementHorsModules) const;
  bool VerificationMatiereExisteDansLesCursus(uint32_t ANumeroMatiere, const TCardinalDynArray& ATableauCursus) const;
  bool VerificationLibelleExisteDansLesCursus(const Chaine& ALibelle, const TCardinalDynArray& ATableauCursus) const;
  bool VerificationLibelleExisteDansLeModule(const Chaine& ALibelle, uint32_t ANumeroModule) const;

  TXiCursus* FXiCursus;
  TXiModule* FXiModule;
  TXiRelationCursusModule* FXiRelationCursusModule;
  TXiMatiereCursus* FXiMatiereCursus;
  TXiApportCursus* FXiApportCursus;
  TXiRessourceCursus* FXiRessourceCursus;
  TXiPersonnalisationCursus* FXiPersonnalisationCursus;
  TXiLibelleMatiereCursus* FXiLibelleMatiereCursus;

 private:
  TCardinalDynArray MatieresCursusDe(uint32_t AElement, TypeGenreApport AGenre) const {
    return FXiMatiereCursus->NumerosArticlesDElementNumeroEtGenre(AElement, AGenre);
  }
  TCardinalDynArray ModulesDe(uint32_t ACursus) const {
    return FXiRelationCursusModule->NumerosModulesDeCursusNumero(ACursus);
  }
  // The labels whose text is exactly ALibelle.
  EnsembleCardinal LibellesDuTexte(const Chaine& ALibelle) const;
  // Some curriculum subject of AMatieresCursus carries a label of ALibelles.
  bool PorteUnLibelle(const TCardinalDynArray& AMatieresCursus, const EnsembleCardinal& ALibelles) const;
};
