// The room service: the resource service with what only rooms have: the
// number of rooms a room stands for (a room group is a room of 2 rooms or
// more, whose rooms are attached to it by resource relations), the site,
// which a room group hands on to its rooms, the attachment of rooms to a
// group, the full label, the e-mail of the person responsible and the
// access to room reservations; and the spreading of the courses that use a
// room group over rooms chosen among its own (`GenererSallesDuGroupe`).
//
// Rights: `ModificationDeSalle` for a change, `CreationDeSalle` for the
// label of a room being created. A resource that is not a room raises the
// incorrect-context result.
//
// The spreading works week by week: for every placed course that uses the
// group, each chosen room is scored on the course's place (1 000 when the
// course already has that room in a neighbouring week, 400 when the course
// starts a day or follows an occupied place, and again 400 when it ends a
// day or precedes one, +1 per free place of its duration, -10 per
// unavailable one, +100 or +200 when the course just before holds a
// resource of the course); the best room covers the most weeks, then the
// highest score. A course in the way loses that room on those weeks and
// gets the group back, and the courses are gone through once more. Every
// relation change is made by the course service of the service's own list.
// The whole spreading is one transaction: when no chosen room is free at a
// course's place on any week, it raises "Indice de liste hors limites (0)"
// and every course stays as it was. More than `KMaxSallesChoisies` chosen
// rooms are refused before anything changes. The state of a spreading
// belongs to its call, so a spreading started from within another one does
// not disturb it.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "model/services/ServiceZV_Salle.h"
#include "services/ImplServiceZV_Ressource.h"

class TServiceSalle : public TServiceRessource, public IServiceSalle {
  ZV_INTERFACES(TServiceRessource, IServiceSalle)
 public:
  using TServiceRessource::TServiceRessource;

  // The most rooms a spreading may choose among.
  static constexpr size_t KMaxSallesChoisies = 99;
  // Raises the room result of an answer of ControlerNombreSalles that
  // refuses (5 to 10); nothing for the others.
  static void RefuserNombreSalles(uint32_t ACode);

  // A refusal of the creation arrives as its exception; the creation's own
  // result is not handed on.
  TRef<IResultat> Creer(const Chaine& ACode, const Chaine& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) override;
  // The codes of ControlerNombreSalles: 5 to 10 raise the six room results,
  // 0 to 4 write the count. A count of 0 cannot be asked.
  TRef<IResultat> ModifierNombreSalles(uint32_t ANumeroRessource, uint32_t ANombreSalles) override;
  TRef<IResultat> ModifierNBSalleDuTableau(const TCardinalDynArray& ATableauRessources, uint32_t ANbSalle,
                                           TypeOptionOperationTableau AOption) override;
  // Nothing when the room is already on the site; a room group's rooms
  // follow it.
  TRef<IResultat> ModifierSite(uint32_t ANumeroRessource, uint32_t ANumeroSite) override;
  TRef<IResultat> ModifierSiteDuTableau(const TCardinalDynArray& ATableauRessources, uint32_t ANumeroSite,
                                        TypeOptionOperationTableau AOption) override;
  // One operation, not one per room (AOption is not used): each room leaves
  // the one group it belongs to, then joins ANumeroGroupe unless it is 0.
  // More rooms than the group has free places are refused first.
  TRef<IResultat> ModifierGroupeDeSalleDuTableau(const TCardinalDynArray& ATableauSalles, uint32_t ANumeroGroupe,
                                                 TypeOptionOperationTableau AOption) override;
  TRef<IResultat> DissocierLesSallesDuGroupe(uint32_t ANumeroGroupeDeSalles) override;
  // The room's label changed, or made when it has none: its number.
  TRef<IResultat> AjouterLibelleSalle(uint32_t ANumeroRessource, const Chaine& ALibelle, bool APourCreation,
                                      uint32_t& ANumeroCree) override;
  // The label goes, so that nothing of the room's own refers to it any more
  // (the deletion of a room clears it this way). A room without label
  // succeeds.
  TRef<IResultat> EffacerLibelleSalle(uint32_t ANumeroRessource) override;
  // Answers nil; a refusal raises. See the top of the unit.
  TRef<IResultat> GenererSallesDuGroupe(uint32_t ANumeroGroupeDeSalles, const TCardinalDynArray& ASallesChoisies,
                                        const TypeDomaine& ADomaine) override;
  TRef<IResultat> ModifierEmailResponsable(uint32_t ANumeroRessource, const Chaine& AEmail) override;
  TRef<IResultat> ModifierAccessibleALaReservationTableau(const TCardinalDynArray& ATableauRessources,
                                                          bool AAccessible, TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // The room, which must be one.
  TypeRessource Salle(uint32_t ANumeroRessource) const;
  // The one group the room is attached to; 0 for none or several.
  uint32_t GroupeUniqueDeLaSalle(uint32_t ANumeroSalle) const;
  TRef<IResultat> ModifierAccessibleALaReservation(uint32_t ANumeroRessource, bool AAccessible);
};
