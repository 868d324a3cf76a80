// The curricula that classes, TD groups and options follow: the service
// assigns a curriculum to a resource for one period of a calendar (or for
// the whole year, calendar 0), copies a resource's curricula onto another,
// removes them, and keeps the personalisations of a resource's curriculum
// (the contributions it follows in its own way, one article per ticked
// pair).
//
// Rules of an assignment: only a class, a TD group or an option follows a
// curriculum ("Contexte d'appel incorrect" otherwise); the connected user
// needs the modification right of the resource's genre; a resource that
// follows a curriculum for the whole year follows no other, and one that
// follows any curriculum takes none for the whole year ("Création
// impossible"); assigning a curriculum the resource already follows moves
// that article to the new calendar and period. The single assignment takes
// any calendar number; the assignment by period takes only the resource's
// own calendar.
//
// A personalisation of a subject and a course type that has no
// contribution is cancelled, not failed.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "model/services/ServiceZV_RessourceCursus.h"
#include "services/ServiceZV.h"

class TServiceRessourceCursus : public TServiceZV, public IServiceRessourceCursus {
  ZV_INTERFACES(TServiceZV, IServiceRessourceCursus)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> AffecterUnCursusALaRessource(uint32_t ANumeroRessource, uint32_t ANumeroCursus,
                                               uint32_t ANumeroCalendrier, uint32_t APeriodeCalendrier,
                                               uint32_t& ANumeroCree) override;
  TRef<IResultat> AffecterUnCursusAuxRessources(const TCardinalDynArray& ATableauRessources, uint32_t ANumeroCursus,
                                                uint32_t ANumeroCalendrier, uint32_t APeriodeCalendrier,
                                                TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AffecterLesCursusDeLaRessource(uint32_t ANumeroRessourceInit, uint32_t ANumeroRessourceDest,
                                                 TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AffecterLesNumerosCursusParPeriode(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier,
                                                     const TCardinalDynArray& ANumerosCursus) override;
  TRef<IResultat> PersonnaliserLeCursus(uint32_t ANumeroRessourceCursus, uint32_t ANumeroMatiereCursus,
                                        uint32_t ANumeroType, bool AEstCoche) override;
  TRef<IResultat> PersonnaliserTableauCursus(const TCardinalDynArray& ATableauRessourceCursus,
                                             uint32_t ANumeroMatiereCursus, uint32_t ANumeroType, bool AEstCoche,
                                             TypeOptionOperationTableau AOption) override;
  TRef<IResultat> PersonnaliserCursusDeRessourcesEtType(const TCardinalDynArray& ATableauRessources,
                                                        uint32_t ANumeroType, bool AEstCoche,
                                                        TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EnleverCursusAuxRessources(const TCardinalDynArray& ATableauRessources, uint32_t ACursus,
                                             TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EnleverTousLesCursusDeLaRessource(uint32_t ANumeroRessource,
                                                    TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EnleverTousLesCursusAuxRessources(const TCardinalDynArray& ATableauRessources,
                                                    TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EnleverToutesLesPersonnalisationsDApportCursus(uint32_t ANumeroApportCursus,
                                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiRessourceCursus* Table() const { return BaseXiZV()->XiRessourceCursus(); }
  // The removal of one resource-curriculum article with its
  // personalisations, in a transaction of its own.
  TRef<IResultat> EnleverRessourceCursus(uint32_t ANumeroRessourceCursus);
  // An array operation in a transaction that commits unless an exception
  // leaves: the items that succeeded under a "go on" option stay done.
  TRef<IResultat> DansTransactionGardantLesSucces(const std::function<TRef<IResultat>()>& AOperationTableau);
  // The personalisations of the article copied onto another, in a
  // transaction of their own; the pairs the other already has are kept once.
  void CopierPersonnalisations(uint32_t ANumeroSource, uint32_t ANumeroDestination);
};
