/*
 * Completes the civility table once it is loaded. Both entry points go through one find-or-create
 * step, which searches the base first and calls the civility service only when creation is
 * allowed. A failure gives 0 instead of an exception, so loading goes on.
 */
#include "nettables/NetTableZV_Civilite.h"

#include "app/translation/Traduction.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/ServicesProduitZV.h"

ZV_TYPEINFO(TypeNetCivilite);

constinit const TClasseAbstraite<> TNetCivilite::Classe{u"TNetCivilite", &TNetXiZV::Classe};

uint32_t TGestionnaireArticlesInitiauxCivilite::ChercherOuCreerCivilite(bool AChercherSeulement, const Chaine& ANom) {
  TXiCivilite* table = BaseXiZV() ? BaseXiZV()->XiCivilite() : nullptr;
  if (!table) return 0;
  uint32_t numero = table->NumeroArticleDeNom(TypeChaineCourte5(ANom));
  if (numero != 0 || AChercherSeulement) return numero;
  TRef<IServiceCivilite> service = AccederServiceZV<IServiceCivilite>(BaseXiZV());
  if (!service) return 0;
  try {
    numero = 0;
    const TRef<IResultat> resultat = service->Creer(ANom, numero);
    // The result is passed with the number because a refusing service may have written one, which
    // must then give 0.
    return NumeroCreeParService(resultat, numero);
  } catch (...) {
    // A failed creation leaves the table without that civility.
    return 0;
  }
}

void TGestionnaireArticlesInitiauxCivilite::GererArticleVide(bool AChercherSeulement) {
  const uint32_t numero = ChercherOuCreerCivilite(AChercherSeulement, Chaine());
  // Written even when 0, so a number from an earlier load does not remain.
  if (BaseXiZV() && BaseXiZV()->XiCivilite()) BaseXiZV()->XiCivilite()->FNumeroArticleVide = numero;
}

void TGestionnaireArticlesInitiauxCivilite::GererArticlesExemples(int32_t ANombreArticlesInitiaux) {
  if (ANombreArticlesInitiaux != 0) return;
  for (const char16_t* cle : {u"SupCivilite/DefautM", u"SupCivilite/DefautMlle", u"SupCivilite/DefautMme"})
    ChercherOuCreerCivilite(false, Traduction(cle));
}
