/*
 * Moves a site between its model article and its stored block, describes the table in SQL, and
 * settles which site is the main one. The constructor hands the table a manager for that last
 * task; the manager works on the model's site table, reached through the base, and leaves its
 * result in `FNumeroSitePrincipal`.
 */
#include "nettables/NetTableZV_Site.h"

#include "app/translation/Traduction.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"

ZV_TYPEINFO(TypeNetSite);

constinit const TClasseAbstraite<> TNetSite::Classe{u"TNetSite", &TNetXiZV::Classe};

TNetSite::TNetSite(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV)
    : TNetXiZVType(ANetBase, std::move(ANomTable), AXi, ABaseXiZV) {
  SetGestionnaireArticlesInitiaux(
      TRef<IGestionnaireArticlesInitiaux>(::Creer<TGestionnaireArticlesInitiauxSite>(ABaseXiZV)));
}

void TNetSite::DeserialiserArticle(const TypeNetSite& ANet, TypeSite& AX, TRef<IErreur>&, T_NetCommande) {
  AX.Ident = ANet.Ident;
  AX.Nom = ANet.Nom;
  AX.Couleur = ANet.Couleur;
  AX.EstParDefaut = ANet.EstParDefaut;
}

void TNetSite::SerialiserArticle(const TypeSite& AX, TypeNetSite& ANet, TRef<IErreur>&, uint32_t) {
  ANet.Ident = AX.Ident;
  ANet.Nom = AX.Nom;
  ANet.Couleur = AX.Couleur;
  ANet.EstParDefaut = AX.EstParDefaut;
}

// COULEUR is bound to no member here; GetValeursStructure fills it.
ZV_STRUCTURE_NET_ZV(TNetSite, u"ZTV_SITE", ColonneNet<&TypeNetSite::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetSite::Nom>(u"NOM", 30).NonNulle().Unique(u"IX_ZTV_SITE"),
                    ColonneNetCalculee(u"COULEUR", TypeColonneNetZV::Couleur),
                    ColonneNet<&TypeNetSite::EstParDefaut>(u"PARDEFAUT"))

void TNetSite::GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) {
  TNetXiZVType::GetValeursStructure(AChamps, ANetArticle);
  // A dictionary without this column stays as the inherited call left it.
  if (TStructureChamp* c = AChamps.GetChamp(u"COULEUR"))
    c->SetValeur(static_cast<uint32_t>(static_cast<const TypeNetSite*>(ANetArticle)->Couleur));
}

void TGestionnaireArticlesInitiauxSite::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiSite* sites = BaseXiZV() ? BaseXiZV()->XiSite() : nullptr;
  if (!sites) return;
  TypeSite masque{};
  masque.EstParDefaut = true;
  uint32_t numero = sites->FIndexParEstParDefaut->TrouverNumero(masque);
  if (numero == 0 && !AChercherSeulement) {
    TypeSite site{};
    // Defaults first, or they would overwrite the three fields set below.
    sites->InitialiserArticle(site);
    // The translation may be longer than the name can hold.
    site.Nom = Chaine(Traduction(u"SupEtatNomSiteDefaut")).substr(0, TypeChaineCourte30::Capacite);
    site.Couleur = clBtnFace;
    site.EstParDefaut = true;
    numero = sites->CreerCS(site);
  }
  // Written on both paths: a search that finds nothing resets an earlier main site to 0.
  sites->FNumeroSitePrincipal = numero;
}
