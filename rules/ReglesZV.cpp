#include "rules/ReglesZV.h"

#include "foundation/object/DictionnaireExtensions.h"
#include "model/base/BaseXiZV.h"
#include "rules/SupCumulFamille.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "rules/requetes/FabriqueRequetesZV.h"
#include "rules/requetes/RequetesVisu.h"

namespace {
int GNombreEnregistrements = 0;
TReglesReseauZV GReglesReseau;
IReglesReseauZV* GReglesPrecedentes = nullptr;
TFabriqueParametresUtilisateur GFabriquePrecedente;
}  // namespace

Chaine TReglesReseauZV::StrNomRessource(TBaseXi* ABase, uint32_t ANumeroRessource) {
  auto* base = dynamic_cast<TBaseXiZV*>(ABase);
  auto* visu = base ? static_cast<TRequetesVisuRessources*>(base->RequetesVisuRessources()) : nullptr;
  return visu ? visu->StrNomRessource(ANumeroRessource) : IReglesReseauZV::StrNomRessource(ABase, ANumeroRessource);
}

void EnregistrerReglesZV() {
  if (GNombreEnregistrements++ > 0) return;
  EnregistrerExtension<IFabriqueRequetesZV>(Creer<TFabriqueRequetesZV>());
  GReglesPrecedentes = DefinirReglesReseauZV(&GReglesReseau);
  GFabriquePrecedente = DefinirFabriqueParametresUtilisateur(CreerParametresUtilisateur);
}

void SupprimerReglesZV() {
  if (GNombreEnregistrements == 0 || --GNombreEnregistrements > 0) return;
  DefinirReglesReseauZV(GReglesPrecedentes);
  GReglesPrecedentes = nullptr;
  DefinirFabriqueParametresUtilisateur(std::move(GFabriquePrecedente));
  GFabriquePrecedente = nullptr;
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueRequetesZV::IID);
}

bool ReglesZVEnregistrees() { return GNombreEnregistrements > 0; }

void TReglesReseauZV::DeterminerFamillesCFA() {
  if (BaseXiZV()) ::DeterminerFamillesCFA(BaseXiZV());
}

bool TReglesReseauZV::NumeroCalendrierCourant(uint32_t& ANumero) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  if (!p) return false;
  ANumero = p->NumeroCalendrierCourant();
  return true;
}

void TReglesReseauZV::SetNumeroCalendrierCourant(uint32_t ANumero) {
  if (TParametresUtilisateur* p = ParametresUtilisateur()) p->SetNumeroCalendrierCourant(ANumero);
}
