/*
 * Writes rooms to the demonstration base for the tests, with one operation that succeeds and one
 * that raises.
 */
#include "peers/testing/ServiceSallesEssai.h"

namespace TestPairs {

TRef<IResultat> TServiceSallesEssai::CreerSalle(const Chaine& ANom, uint32_t ACapacite) {
  TypeSalleDemonstration s{};
  s.Nom = ANom;
  s.Capacite = ACapacite;
  FBase->Salles->CreerCS(s);
  return nullptr;
}

TRef<IResultat> TServiceSallesEssai::Echouer(uint32_t ASalle) {
  TypeSalleDemonstration s{};
  s.Nom = u"Fantôme";
  s.Capacite = ASalle;
  FBase->Salles->CreerCS(s);
  // Raised after the creation, so there is a write to undo.
  throw Exception(u"Échec voulu");
}

}  // namespace TestPairs

ZV_DEFINIR_SERVICE(IServiceSallesEssai)
