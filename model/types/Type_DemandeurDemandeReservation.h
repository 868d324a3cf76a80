// Who asked for a room reservation: a teacher (an article of the resource
// table) or a user (a user copy).
#pragma once

#include "model/types/TexteEnumere.h"

ZV_ENUMERE_ZV(DemandeurDemandeReservation, ddrProfesseur, ddrUtilisateur)
using TypeEnsembleDemandeurDemandeReservation = TypeEnsemble<TypeDemandeurDemandeReservation>;
