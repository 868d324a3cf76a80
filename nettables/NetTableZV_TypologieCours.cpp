/*
 * Connects the course typology table to the network and supplies its initial articles. The manager
 * installed by the constructor looks names up in the model table and asks the typology service for
 * the missing ones; both the "Aucun" typology and the examples go through
 * ChercherOuCreerTypologie.
 */
#include "nettables/NetTableZV_TypologieCours.h"

#include "app/translation/Traduction.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/ServicesProduitZV.h"

ZV_TYPEINFO(TypeNetTypologieCours);

constinit const TClasseAbstraite<> TNetTypologieCours::Classe{u"TNetTypologieCours", &TNetXiZV::Classe};

TNetTypologieCours::TNetTypologieCours(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi,
                                       TBaseXiZV* ABaseXiZV)
    : TNetXiZVType(ANetBase, std::move(ANomTable), AXi, ABaseXiZV) {
  SetGestionnaireArticlesInitiaux(
      TRef<IGestionnaireArticlesInitiaux>(::Creer<TGestionnaireArticlesInitiauxTypologieCours>(ABaseXiZV)));
}

// Looks by name first, so a typology already present is never asked for twice. A result of 0
// covers every way of having none: no base or table, search-only mode, no service, or a failed
// creation.
uint32_t TGestionnaireArticlesInitiauxTypologieCours::ChercherOuCreerTypologie(bool AChercherSeulement,
                                                                               const Chaine& ANom) {
  TXiTypologieCours* table = BaseXiZV() ? BaseXiZV()->XiTypologieCours() : nullptr;
  if (!table) return 0;
  if (const uint32_t numero = table->NumeroArticleDeNom(ANom)) return numero;
  if (AChercherSeulement) return 0;
  uint32_t cree = 0;
  try {
    if (TRef<IServiceTypologieCours> service = AccederServiceZV<IServiceTypologieCours>(BaseXiZV()))
      service->Creer(ANom, cree);
  } catch (...) {
    // A typology the server cannot make stays missing.
    cree = 0;
  }
  return cree;
}

void TGestionnaireArticlesInitiauxTypologieCours::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiTypologieCours* table = BaseXiZV() ? BaseXiZV()->XiTypologieCours() : nullptr;
  if (!table) return;
  const uint32_t aucun = ChercherOuCreerTypologie(AChercherSeulement, u"Aucun");
  table->AjouterPreExistants(aucun);
  // Assigned even when it is 0, so a search that finds nothing replaces a number kept from an
  // earlier run.
  table->FNumeroTypologieAucun = aucun;
}

void TGestionnaireArticlesInitiauxTypologieCours::GererArticlesExemples(int32_t ANombreArticlesInitiaux) {
  // The count is the one passed by the caller; "Aucun" may already be in the table by now, so
  // counting here could give 1.
  if (ANombreArticlesInitiaux != 0) return;
  for (const char16_t* cle :
       {u"SupAffTypologieCoursParDefaut", u"SupTypologieCoursTD", u"SupTypologieCoursTP", u"SupTypologieCoursOption"})
    if (const Chaine nom = Traduction(cle); !nom.empty()) ChercherOuCreerTypologie(false, nom);
}

ZV_STRUCTURE_NET_ZV(TNetTypologieCours, u"ZTV_TYPOLOGIECOURS", ColonneNet<&TypeNetTypologieCours::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetTypologieCours::Couleur>(u"COULEUR").EnCouleur(),
                    ColonneNet<&TypeNetTypologieCours::Nom>(u"NOM", 13).NonNulle().Unique(u"IX_ZTV_TYPOLOGIECOURS"),
                    ColonneNet<&TypeNetTypologieCours::Duree>(u"DUREE"))
