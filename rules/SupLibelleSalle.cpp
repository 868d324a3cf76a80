/*
 * Goes from a room's number to the number of its label article, then to the label itself. One
 * function moves the label table's cursor there; the two text functions share a helper that reads
 * into a local copy instead.
 */
#include "rules/SupLibelleSalle.h"

#include "rules/BaseRegles.h"

namespace {

Chaine LibelleDeSalle(TBaseXiZV& ABase, uint32_t ANumeroSalle) {
  TXiLibelleSalle& table = *ABase.XiLibelleSalle();
  TypeLibelleSalle libelle{};
  // Number 0 means no room and skips the lookup; 0 from the lookup means no label.
  const uint32_t numero = ANumeroSalle ? table.NumeroArticleDeSalleNumero(ANumeroSalle) : 0;
  return numero != 0 && table.TryGet(numero, libelle) ? libelle.NomComplet.EnChaine() : Chaine();
}

}  // namespace

bool AccederLibelleSalleRessourceCourante(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t salle = b.XiRessource()->NumeroArticleCourant();
  const uint32_t numero = salle ? b.XiLibelleSalle()->NumeroArticleDeSalleNumero(salle) : 0;
  return numero != 0 && b.XiLibelleSalle()->AccederParNumero(numero);
}

Chaine StrLibelleSalleRessourceCourante(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return LibelleDeSalle(b, b.XiRessource()->NumeroArticleCourant());
}

Chaine StrLibelleSalle(uint32_t ANumeroSalle, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return b.XiRessource()->Existe(ANumeroSalle) ? LibelleDeSalle(b, ANumeroSalle) : Chaine();
}
