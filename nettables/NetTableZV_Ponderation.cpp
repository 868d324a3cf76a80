/*
 * Gives the weighting table its initial articles and describes its SQL columns. The constructor
 * hands the table a manager whose two hooks share one find-or-create method: the first settles the
 * default 36000, the second adds examples to a table that began empty. New articles are made
 * through the weighting service, not written here directly.
 */
#include "nettables/NetTableZV_Ponderation.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/ServicesProduitZV.h"

ZV_TYPEINFO(TypeNetPonderation);

constinit const TClasseAbstraite<> TNetPonderation::Classe{u"TNetPonderation", &TNetXiZV::Classe};

TNetPonderation::TNetPonderation(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi,
                                 TBaseXiZV* ABaseXiZV)
    : TNetXiZVType(ANetBase, std::move(ANomTable), AXi, ABaseXiZV) {
  SetGestionnaireArticlesInitiaux(
      TRef<IGestionnaireArticlesInitiaux>(::Creer<TGestionnaireArticlesInitiauxPonderation>(ABaseXiZV)));
}

uint32_t TGestionnaireArticlesInitiauxPonderation::ChercherOuCreerPonderation(bool AChercherSeulement,
                                                                                uint32_t AValeur) {
  TXiPonderation* table = BaseXiZV() ? BaseXiZV()->XiPonderation() : nullptr;
  if (!table) return 0;
  if (const uint32_t numero = table->NumeroArticleDeValeur(AValeur)) return numero;
  if (AChercherSeulement) return 0;
  uint32_t cree = 0;
  try {
    // The service reports the new number through cree, which stays 0 without a service; the
    // handler resets it in case the call filled it before throwing.
    if (TRef<IServicePonderation> service = AccederServiceZV<IServicePonderation>(BaseXiZV())) service->Creer(AValeur, cree);
  } catch (...) {
    // A weighting the server cannot make stays missing.
    cree = 0;
  }
  return cree;
}

void TGestionnaireArticlesInitiauxPonderation::GererArticlesPreExistants(bool AChercherSeulement) {
  if (!BaseXiZV() || !BaseXiZV()->XiPonderation()) return;
  const uint32_t defaut = ChercherOuCreerPonderation(AChercherSeulement, 36000);
  // Stored even when 0, so a default kept from an earlier run does not survive a search that finds
  // none.
  BaseXiZV()->XiPonderation()->FNumeroArticleDefaut = defaut;
}

void TGestionnaireArticlesInitiauxPonderation::GererArticlesExemples(int32_t ANombreArticlesInitiaux) {
  // The count is passed in, not taken from the table, which may already hold the default created
  // just before.
  if (ANombreArticlesInitiaux != 0) return;
  for (uint32_t valeur : {0u, 9000u, 12000u, 18000u, 24000u, 27000u, 45000u, 48000u, 54000u, 60000u, 63000u, 72000u})
    ChercherOuCreerPonderation(false, valeur);
}

ZV_STRUCTURE_NET_ZV(TNetPonderation, u"ZTV_PONDERATION", ColonneNet<&TypeNetPonderation::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetPonderation::Valeur>(u"VALEUR").NonNulle().Unique(u"IX_ZTV_PONDERATION"))
