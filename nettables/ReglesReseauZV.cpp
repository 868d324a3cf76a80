/*
 * Keeps one process-wide pointer to the registered rules and answers a built-in default object
 * while it is null, so callers need no test of their own. It also finds a service in a base's
 * proxy list and builds the default display names from the base's tables, the class list reusing
 * the virtual resource lookup.
 */
#include "nettables/ReglesReseauZV.h"

#include "data/base/BaseXi.h"
#include "model/base/BaseXiZV.h"
#include "net/services/ServiceInvocable.h"

namespace {
IReglesReseauZV GReglesParDefaut;
IReglesReseauZV* GRegles = nullptr;
}  // namespace

IReglesReseauZV& ReglesReseauZV() { return GRegles ? *GRegles : GReglesParDefaut; }

// The previous pointer comes back so that a caller can restore it later; it is null, not the
// default object, when nothing was registered.
IReglesReseauZV* DefinirReglesReseauZV(IReglesReseauZV* ARegles) { return std::exchange(GRegles, ARegles); }

TRef<IInterface> AccederServiceZV(TBaseXi* ABase, const TGUID& AGuid) {
  TListeProxiesServicesInvocables* liste = ABase ? ABase->ListeProxies() : nullptr;
  if (!liste || !liste->ProxyRecense(AGuid)) return {};
  return liste->GetService(AGuid);
}

Chaine IReglesReseauZV::StrNomRessource(TBaseXi* ABase, uint32_t ANumeroRessource) {
  auto* base = dynamic_cast<TBaseXiZV*>(ABase);
  TypeRessource ressource{};
  return base && ANumeroRessource != 0 && base->XiRessource()->TryGet(ANumeroRessource, ressource)
             ? ressource.Nom.EnChaine()
             : Chaine();
}

Chaine IReglesReseauZV::StrNomEleve(TBaseXi* ABase, uint32_t ANumeroEleve) {
  auto* base = dynamic_cast<TBaseXiZV*>(ABase);
  TypeEleve eleve{};
  return base && ANumeroEleve != 0 && base->XiEleve()->TryGet(ANumeroEleve, eleve) ? eleve.Nom.EnChaine() : Chaine();
}

Chaine IReglesReseauZV::StrClassesDeLEleve(TBaseXi* ABase, uint32_t ANumeroEleve) {
  auto* base = dynamic_cast<TBaseXiZV*>(ABase);
  if (!base || ANumeroEleve == 0) return {};
  EnsembleCardinal classes;
  base->XiRelationRessourceEleve()->ListeClassesDeLEleve(ANumeroEleve, classes);
  Chaine texte;
  for (uint32_t classe : classes) {
    // Testing the text built so far puts no separator before the first name: "6A" then "6B" gives
    // "6A, 6B".
    if (!texte.empty()) texte += u", ";
    texte += StrNomRessource(ABase, classe);
  }
  return texte;
}
