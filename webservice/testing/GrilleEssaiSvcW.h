// The time grid of the port types' tests, the demonstration's: 20 places a
// day from 8:00, 30 minutes each, Monday to Friday, week 1 from Monday 31
// August 2026; and week sets written as lists.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "foundation/calendar/Domaine.h"
#include "model/base/BaseXiZV.h"
#include "model/parametres/ParametresZV_LibelleHeure.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "webservice/soap/TypesSoap.h"

namespace TestSvcW {

inline constexpr TypeEnsembleJoursZV KLundiAVendredi = 62;
inline TDateTime PremierLundi() { return plat::EncodeDate(2026, 8, 31); }
// A day as an xs:date argument.
inline TXSDate Date(int AAnnee, int AMois, int AJour) { return {plat::EncodeDate(AAnnee, AMois, AJour), false}; }

inline void GrilleDeDemonstration(TBaseXiZV& ABase) {
  TParametresTemps& temps = *ABase.ParametresTemps();
  temps.Initialiser();
  temps.SetPremiereDate(PremierLundi());
  temps.JoursOuvres().SetValeur(KLundiAVendredi);
  ABase.LibelleHeure()->Initialiser();
}

inline TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines) {
  TypeDomaine d;
  for (uint32_t s : ASemaines) d.Inclure(s);
  return d;
}

}  // namespace TestSvcW
