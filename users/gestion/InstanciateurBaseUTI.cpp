/*
 * Builds and frees pairs of working copy and net base, and attaches the remote proxy list to the
 * main one. InstancierBase assembles a pair, then publishes it; publishing calls the process-wide
 * loader only for rank 0, without a list yet and with the link up. FProxies owns each list while
 * the working copy holds a plain pointer to it, so that pointer has to be reset when the list
 * goes.
 */
#include "users/gestion/InstanciateurBaseUTI.h"

#include "foundation/object/Possede.h"
#include "users/netbase/GestionnairesArticlesInitiauxUTI.h"

namespace {
TChargeurProxiesDistants& Chargeur() {
  static TChargeurProxiesDistants chargeur;
  return chargeur;
}
}  // namespace

TInstanciateurBaseUTI::~TInstanciateurBaseUTI() {
  // Each base lets its list go before the list is freed.
  for (auto& [base, liste] : FProxies) {
    base->DefinirListeProxies(nullptr);
    liste.Remplacer();
  }
}

void TInstanciateurBaseUTI::AffecterProxies(TBaseXiUtilisateurs* ABaseXi,
                                            TPossede<TListeProxiesServicesInvocables> AListe) {
  FProxies.erase(ABaseXi);  // the former list is freed
  TListeProxiesServicesInvocables* liste = AListe.get();
  // A null list gets no entry, so AvecProxies stays false and a later publication can still load
  // one. The erase above is needed because emplace would not replace an existing entry.
  if (liste) FProxies.emplace(ABaseXi, std::move(AListe));
  ABaseXi->DefinirListeProxies(liste);
}

void TInstanciateurBaseUTI::LibererBase(TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase) {
  // The net base first: its tables are the working copy's persistence.
  if (ANetBase) {
    ANetBase->FermerBase();
    Liberer(ANetBase);
  }
  if (ABaseXi) {
    // Must come before the working copy is freed: its address is the key in FProxies, and a later
    // base at the same address would otherwise pass for one that already has proxies.
    AffecterProxies(ABaseXi, {});
    Liberer(ABaseXi);
  }
  ANetBase = nullptr;
  ABaseXi = nullptr;
}

TInterlocuteur* TInstanciateurBaseUTIClient::GetInterlocuteurServeur() {
  return TGestionnaireInterlocuteurs::InterlocuteurServeurActif();
}

void TInstanciateurBaseUTIClient::PublierSiBasePrincipale(TNetBaseUtilisateurs* ANetBase) {
  // Makes repeated publication harmless: once a list is attached, the loader is not called again.
  if (!ANetBase || ANetBase->GetRangBase() != 0 || AvecProxies(ANetBase->BaseXiUTI()) || !Chargeur()) return;
  auto* interlocuteur = dynamic_cast<TInterlocuteurReseau*>(GetInterlocuteurServeur());
  if (!interlocuteur || !interlocuteur->EstActif()) return;
  try {
    AffecterProxies(ANetBase->BaseXiUTI(), TPossede<TListeProxiesServicesInvocables>(Chargeur()(interlocuteur)));
  } catch (...) {
    // No proxies yet; the next publication tries again.
  }
}

TChargeurProxiesDistants TInstanciateurBaseUTIClient::DefinirChargeurProxiesDistants(TChargeurProxiesDistants AChargeur) {
  TChargeurProxiesDistants ancien = std::move(Chargeur());
  Chargeur() = std::move(AChargeur);
  return ancien;
}

void TInstanciateurBaseUTIZVClient::InstancierBase(uint32_t ARangBase, TBaseXiUtilisateurs*& ABaseXi,
                                                   TNetBaseUtilisateurs*& ANetBase) {
  ABaseXi = nullptr;
  // Held by an owner until the net base exists: if creating that raises, the working copy is freed
  // and ABaseXi is still null.
  TPossede<TBaseXiUtilisateurs> baseXi = CreerPossede<TBaseXiUtilisateurs>(ARangBase, Mode());
  ANetBase = Creer<TNetBaseUtilisateurs>(ARangBase, baseXi.get());
  ABaseXi = baseXi.Detacher();
  ANetBase->InitVersion(u"ZENTAVIO", 0);
  TNetBaseUtilisateurs::TGestionnairesArticlesInitiaux g;
  g.Utilisateurs = TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireUtilisateursInitiaux>(ABaseXi));
  g.GroupesUtilisateurs = TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireGroupesUtilisateursInitiauxZV>(ABaseXi));
  ANetBase->SetGestionnairesArticlesInitiaux(g);
  PublierSiBasePrincipale(ANetBase);
}
