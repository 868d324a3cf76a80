/*
 * Connects the journey table to the network and gives it a manager that completes the journeys of
 * the main site. The constructor installs that manager; when run outside search-only mode, it
 * walks the sites and creates the missing journeys directly in the model table, without going
 * through a service.
 */
#include "nettables/NetTableZV_TrajetSite.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"

ZV_TYPEINFO(TypeNetTrajetSite);

constinit const TClasseAbstraite<> TNetTrajetSite::Classe{u"TNetTrajetSite", &TNetXiZV::Classe};

TNetTrajetSite::TNetTrajetSite(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi,
                               TBaseXiZV* ABaseXiZV)
    : TNetXiZVType(ANetBase, std::move(ANomTable), AXi, ABaseXiZV) {
  SetGestionnaireArticlesInitiaux(
      TRef<IGestionnaireArticlesInitiaux>(::Creer<TGestionnaireArticlesInitiauxTrajetSite>(ABaseXiZV)));
}

ZV_STRUCTURE_NET_ZV(
    TNetTrajetSite, u"ZTV_TRAJETSITE", ColonneNet<&TypeNetTrajetSite::Ident>(u"IDENT"),
    ColonneNet<&TypeNetTrajetSite::IdentSiteA>(u"IDENTSITEA").NonNulle().Fk(u"FK_TRAJETSITESITEA").Unique(u"IX_ZTV_TRAJETSITE"),
    ColonneNet<&TypeNetTrajetSite::IdentSiteB>(u"IDENTSITEB").NonNulle().Fk(u"FK_TRAJETSITESITEB").Unique(u"IX_ZTV_TRAJETSITE"),
    ColonneNet<&TypeNetTrajetSite::DureeTrajet>(u"DUREETRAJET"))

void TGestionnaireArticlesInitiauxTrajetSite::GererArticlesPreExistants(bool AChercherSeulement) {
  if (AChercherSeulement || !BaseXiZV()) return;
  TXiSite* sites = BaseXiZV()->XiSite();
  TXiTrajetSite* trajets = BaseXiZV()->XiTrajetSite();
  if (!sites || !trajets) return;
  const uint32_t principal = sites->FNumeroSitePrincipal;
  // A journey from or to no site would name a site that does not exist.
  if (principal == 0) return;
  // Looks the pair up in the given order, so A to B and B to A are separate journeys, and an
  // existing one is left untouched with its duration.
  auto assurer = [&](uint32_t ASiteA, uint32_t ASiteB) {
    if (trajets->NumeroArticleDeSiteAEtSiteB(ASiteA, ASiteB)) return;
    TypeTrajetSite t{};
    trajets->InitialiserArticle(t);
    t.NumeroSiteA = ASiteA;
    t.NumeroSiteB = ASiteB;
    t.DureeTrajet = 0;
    trajets->CreerCS(t);
  };
  // With sites 1, 2 and 3 and main site 1, this ensures 1-2, 2-1, 1-3 and 3-1, but nothing between
  // 2 and 3.
  for (uint32_t site : sites->NumerosArticles()) {
    if (site == principal) continue;
    assurer(principal, site);
    assurer(site, principal);
  }
}
