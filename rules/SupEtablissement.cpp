/*
 * Looks up a school's name or national number in the establishment table and falls back to a
 * default name or an empty text when the record or its name is missing.
 */
#include "rules/SupEtablissement.h"

#include "rules/BaseRegles.h"

namespace {

bool LireEtablissement(TBaseXiZV& ABase, uint32_t ANumero, TypeEtablissement& AEtablissement) {
  // Number 0 stands for no establishment and is refused before the table is searched.
  return ANumero != 0 && ABase.XiEtablissement()->TryGet(ANumero, AEtablissement);
}

}  // namespace

Chaine TEtablissement::StrNomEtablissementPrincipal(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TypeEtablissement etablissement{};
  Chaine nom;
  if (LireEtablissement(b, b.XiEtablissement()->FNumeroEtablissementPrincipal, etablissement))
    nom = etablissement.Nom.EnChaine();
  return nom.empty() ? TXiEtablissement::NomEtablissementParDefaut() : nom;
}

Chaine TEtablissement::StrNumeroRNE(uint32_t ANumeroEtablissement, TBaseXiZV* ABase) {
  TypeEtablissement etablissement{};
  return LireEtablissement(BaseDesRegles(ABase), ANumeroEtablissement, etablissement)
             ? etablissement.NumeroRNE.EnChaine()
             : Chaine();
}
