// The query objects of the product base and the week-and-place factory.
//
// The query classes are the rules' (a higher layer): the base declares their
// 23 slots, in the order it creates them, and asks the factory the rules
// register (`IFabriqueRequetesZV`, in the extension registry) for each. The
// week-and-place factory is the base's own; its place-to-day routine is the
// time-parameter queries' when the rules give one, otherwise the same
// computation over the time parameters.
#pragma once

#include <cstdint>
#include <functional>

#include "data/base/BaseXi.h"
#include "foundation/object/Interface.h"
#include "model/Type_SemaineEtPlace.h"
#include "model/parametres/ParametresZV_Configuration.h"
#include "model/parametres/ParametresZV_DemiPension.h"
#include "model/parametres/ParametresZV_EtablissementEntete.h"
#include "model/parametres/ParametresZV_LibelleHeure.h"
#include "model/parametres/ParametresZV_ParametresTaches.h"
#include "model/parametres/ParametresZV_Site.h"
#include "model/parametres/ParametresZV_StatutProfesseur.h"
#include "model/parametres/ParametresZV_Temps.h"

// The slots, in creation order: 18 queries, then 5 display queries.
#define ZV_REQUETES_ZV(F)                                                                                    \
  F(RequetesSalles) F(RequetesClasses) F(RequetesRessources) F(RequetesCours) F(RequetesSites) F(RequetesEleves) \
  F(RequetesAdministreUtilisateur) F(RequetesAdministre) F(RequetesParametresTemps) F(RequetesDemandeReservation) \
  F(RequetesSeance) F(RequetesCursus) F(RequetesLieu) F(RequetesModelesCours) F(RequetesPays) F(RequetesProvince)  \
  F(RequetesAbsenceEleve) F(RequetesDisponibilite) F(RequetesVisuRessources) F(RequetesVisuMessage)               \
  F(RequetesVisuResponsable) F(RequetesVisuLibelleHeure) F(RequetesVisuDemandeReservation)

#define ZV_PP_VALEUR_REQUETE(N) N,
enum class TypeRequeteZV : uint8_t { ZV_REQUETES_ZV(ZV_PP_VALEUR_REQUETE) };
#undef ZV_PP_VALEUR_REQUETE
inline constexpr int32_t KNombreRequetesZV = static_cast<int32_t>(TypeRequeteZV::RequetesVisuDemandeReservation) + 1;
// The first display query: the slots before it are created by InstancierRequetes.
inline constexpr TypeRequeteZV KPremiereRequeteVisuZV = TypeRequeteZV::RequetesVisuRessources;
// "TRequetesSalles" ...
Chaine NomClasseRequete(TypeRequeteZV ARequete);

class TBaseXiZV;
// The product day (1 = Monday ... 7) of a place of the week grid.
using TFonctionPlaceEnJourZV = std::function<int32_t(uint32_t APlace)>;

struct IFabriqueRequetesZV : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{3B8E5D2A-6C41-4F7B-9A0E-1D2C7F5B8E63}");
  // A new query object of that slot over ABase (which holds every table and
  // block it needs, and the slots created before it); nullptr for none. The
  // base owns it.
  virtual TRequetesXi* CreerRequetes(TypeRequeteZV ARequete, TBaseXiZV& ABase) = 0;
  // The place-to-day routine of the time-parameter queries it created (nil:
  // the base's own computation).
  virtual TFonctionPlaceEnJourZV PlaceDansLaGrilleEnJourZV(TRequetesXi* ARequetesParametresTemps) = 0;
};

// The week-and-place factory: it hands out week-and-place values and
// intervals bound to its one parameter object, whose functions read the
// live time grid (and its working days, shared), its hour labels and the
// place-to-day routine: a value handed out before a change of the grid
// reads the grid as it is now. The factory outlives every value it hands
// out (the base frees it first).
class TFactoryTypeSemaineEtPlace {
 public:
  TFactoryTypeSemaineEtPlace(TParametresTemps* AParametresTemps, TRequetesXi* ARequetesParametresTemps,
                             TParametresLibelleHeure* ALibelleHeure, TFonctionPlaceEnJourZV APlaceEnJour);
  TFactoryTypeSemaineEtPlace(const TFactoryTypeSemaineEtPlace&) = delete;
  TFactoryTypeSemaineEtPlace& operator=(const TFactoryTypeSemaineEtPlace&) = delete;

  int32_t PlaceDansLaGrilleEnJourZV(uint32_t APlace) const {
    return FParametresSemaineEtPlace.FuncPlaceDansLaGrilleEnJourZV(APlace);
  }
  const TParametresSemaineEtPlace* ParametresSemaineEtPlace() const { return &FParametresSemaineEtPlace; }

  // Week 0, place 0.
  TypeSemaineEtPlace GetSemaineEtPlace() const { return GetSemaineEtPlace(0, 0); }
  TypeSemaineEtPlace GetSemaineEtPlace(uint8_t ASemaine, uint32_t APlace) const;
  // The first place of the moment's day.
  TypeSemaineEtPlace GetSemaineEtPlace(TDateTime ADate) const;
  // From week 0, place 0 to week 0, place 0.
  TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace() const { return GetIntervalSemaineEtPlace(0, 0, 0, 0); }
  TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace(uint8_t ASemaineDebut, uint32_t APlaceDebut,
                                                       uint8_t ASemaineFin, uint32_t APlaceFin) const;
  TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace(TDateTime ADebut, TDateTime AFin) const;
  // The later start and the earlier end (AIntervalle2's on a tie), bound to
  // this factory; the start may lie after the end.
  TypeIntervalSemaineEtPlace GetIntersectionIntervals(const TypeIntervalSemaineEtPlace& AIntervalle1,
                                                      const TypeIntervalSemaineEtPlace& AIntervalle2) const;

  TParametresTemps* FParametresTemps;
  TRequetesXi* FRequetesParametresTemps;
  TParametresLibelleHeure* FLibelleHeure;

 private:
  TParametresSemaineEtPlace FParametresSemaineEtPlace;
};

// The place's day over the time grid: the working day of grid column
// APlace div PlacesParJour + first working day - 1.
int32_t PlaceDansLaGrilleEnJourZV(const TParametresTemps& AParametresTemps, uint32_t APlace);
