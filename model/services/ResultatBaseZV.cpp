/*
 * Expands the list of results three times over: into their message methods, their class
 * descriptions and their admission for reading back when the unit starts.
 */
#include "model/services/ResultatBaseZV.h"

#include "app/translation/Traduction.h"
#include "foundation/object/Ressources.h"
#include "net/NiveauUniteReseau.h"
#include "net/orders/ClassesRecevables.h"
#include "platform/init/Unites.h"

// Expands inside the body of GetMessage, so the resource is local to it: the two "already
// assigned" results can declare the same resource name without clashing.
#define ZV_TEXTE_RESULTAT(Ressource, Texte) \
  ZV_RESSOURCE(Ressource, Texte);           \
  return LoadResString(Ressource);
#define ZV_CLE_RESULTAT(Cle) return Traduction(Cle);
#define ZV_RESULTAT_BASE_ZV_(Nom, Base, Message, Corps) \
  Chaine Nom::GetMessage() { Message }                   \
  ZV_CLASSE_DECRITE(Nom, Base);
ZV_RESULTATS_BASE_ZV(ZV_RESULTAT_BASE_ZV_)
#undef ZV_RESULTAT_BASE_ZV_
#undef ZV_CLE_RESULTAT
#undef ZV_TEXTE_RESULTAT

namespace {
// Every class declared, in the list's order, and admitted in the answers of
// peers (the unit runs once).
void DeclarerResultatsBaseZV() {
#define ZV_ADMETTRE_RESULTAT_(Nom, Base, Message, Corps) DeclarerClasseRecevable(&Nom::Classe);
  ZV_RESULTATS_BASE_ZV(ZV_ADMETTRE_RESULTAT_)
#undef ZV_ADMETTRE_RESULTAT_
}
}  // namespace
ZV_UNITE(ResultatBaseZV, KNiveauUniteReseau + 5, &DeclarerResultatsBaseZV, nullptr);
