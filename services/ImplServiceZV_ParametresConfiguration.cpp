/*
 * Carries out the configuration changes that reach beyond the block. Each stores its setting
 * first, then reads the block back or calls the group and resource services found through the
 * service list, so those see the new value.
 */
#include "services/ImplServiceZV_ParametresConfiguration.h"

#include "model/services/ServiceZV_Groupe.h"
#include "model/services/ServiceZV_Ressource.h"
#include "rules/SupRelationRessources.h"

namespace {

// The table's net table creates its built-in articles (none without one).
void CreerArticlesInitiaux(TXiClientServeur_* ATable) {
  // The reference is tested because a table may have no persistence; such a table is skipped.
  if (const TRef<IPersistanceXi>& p = ATable->GetPersistance()) p->GererArticlesInitiaux(false);
}

}  // namespace

void TServiceParametresConfiguration::ModifierActivationCFA(bool AActivationCFA) {
  Bloc()->SetCFAActive(AActivationCFA);
  if (Bloc()->CFAActive()) {
    CreerArticlesInitiaux(BaseXiZV()->XiFamille());
    CreerArticlesInitiaux(BaseXiZV()->XiSousFamille());
  }
  Bloc()->SetCFAActive(AActivationCFA);
}

void TServiceParametresConfiguration::ModifierGestionParEleves(bool AGestionParEleves) {
  Bloc()->SetGestionParEleves(AGestionParEleves);
  // Runs before the early return, so switching on and switching off both recompute.
  RecalculerEffectifsGroupes();
  if (Bloc()->GestionParEleves()) return;
  TCardinalDynArray liens;
  // The numbers are gathered before the first removal, so the loop does not walk a table that it
  // is changing.
  ListeLiensEntrePartiesDeMeresDifferentes(liens, BaseXiZV());
  const TRef<IServiceRessource> ressources = AccederServiceRessource(ListeProxies());
  for (uint32_t n : liens) {
    TypeLiensPartie l{};
    BaseXiZV()->XiLiensPartie()->Get(n, l);
    ressources->SupprimerLien(l.NumeroRessource1, l.NumeroRessource2, true);
  }
}

void TServiceParametresConfiguration::ModifierGestionEffectif(bool AGestionEffectif) {
  Bloc()->SetGestionEffectif(AGestionEffectif);
  RecalculerEffectifsGroupes();
}

void TServiceParametresConfiguration::RecalculerEffectifsGroupes() {
  AccederServiceGroupe(ListeProxies())->MettreAJourEffectifCalculeTousLesGroupes(OOT_ContinuerSiErreur);
}
