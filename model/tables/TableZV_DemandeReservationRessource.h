// The rooms of the reservation requests: one line per request and room,
// each with its own weeks and state.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_DemandeReservation.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/types/Type_EtatRessourceDemande.h"

struct TypeDemandeReservationRessource {
  uint32_t Ident;
  uint32_t NumeroDemandeReservation;
  uint32_t NumeroRessource;  // in practice a room
  TypeEtatRessourceDemande EtatRessourceDemande;
  TypeDomaine DomaineRessource;  // the weeks this room is asked for
};
ZV_ENREGISTREMENT(TypeDemandeReservationRessource, (Ident, EstIdent()),
                  (NumeroDemandeReservation, Reference(u"TXiDemandeReservation", false)),
                  (NumeroRessource, Reference(u"TXiRessource", false)), (DomaineRessource), (EtatRessourceDemande))

class TXiDemandeReservationRessource_Base : public TXiTableZV<TypeDemandeReservationRessource> {
 public:
  TXiDemandeReservationRessource_Base(TXiDemandeReservation* ATableDemandeReservation, TXiRessource* ATableRessource)
      : FTableDemandeReservation(ATableDemandeReservation), FTableRessource(ATableRessource) {
    FIndexParNumeroDemande = CreerIndex(false, {u"NumeroDemandeReservation"}, 2);
    FIndexParNumeroRessource = CreerIndex(false, {u"NumeroRessource"}, 3);
  }
  TCardinalDynArray NumerosArticlesDeDemandeReservationNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParNumeroDemande, 1),
                     Cle(&TypeDemandeReservationRessource::NumeroDemandeReservation, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeRessourceNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParNumeroRessource, 1), Cle(&TypeDemandeReservationRessource::NumeroRessource, ANumero));
  }
  TXiDemandeReservation* FTableDemandeReservation;
  TXiRessource* FTableRessource;
  TIndex* FIndexParNumeroDemande;
  TIndex* FIndexParNumeroRessource;
};

class TXiDemandeReservationRessource : public TXiDemandeReservationRessource_Base {
 public:
  using TXiDemandeReservationRessource_Base::TXiDemandeReservationRessource_Base;

  // The lines of resource ANoRessource, in the order of index 3, whose
  // weeks meet ADomaine and whose request is in state AEtat.
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtDomaine(uint32_t ANoRessource, const TypeDomaine& ADomaine,
                                                              TypeEtatDemandeReservation AEtat);
  // Some line is of that resource.
  bool IlExisteAuMoinsUneRelationRessource(uint32_t ANumeroRessource) {
    return NumeroDe(ParIndex(FIndexParNumeroRessource, 1),
                    Cle(&TypeDemandeReservationRessource::NumeroRessource, ANumeroRessource)) != 0;
  }
};
