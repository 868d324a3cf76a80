#include "nettables/NetTableZV_Calendrier.h"

#include "app/translation/Traduction.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/ServicesProduitZV.h"

ZV_TYPEINFO(TypeNetCalendrier);

constinit const TClasseAbstraite<> TNetCalendrier::Classe{u"TNetCalendrier", &TNetXiZV::Classe};

TNetCalendrier::TNetCalendrier(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi,
                               TBaseXiZV* ABaseXiZV)
    : TNetXiZVType(ANetBase, std::move(ANomTable), AXi, ABaseXiZV) {
  SetGestionnaireArticlesInitiaux(
      TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxCalendrier>(ABaseXiZV)));
}

void TNetCalendrier::FaireApresTraitementCommande(T_NetCommande ACommande, uint32_t ANumero) {
  TNetXiZVType::FaireApresTraitementCommande(ACommande, ANumero);
  if (ACommande != S) return;
  uint32_t courant = 0;
  if (ReglesReseauZV().NumeroCalendrierCourant(courant) && courant != 0 && !FXi->Existe(courant))
    ReglesReseauZV().SetNumeroCalendrierCourant(0);
}

void TGestionnaireArticlesInitiauxCalendrier::GererArticlesPreExistants(bool) {
  TXiCalendrier* calendriers = BaseXiZV() ? BaseXiZV()->XiCalendrier() : nullptr;
  if (!calendriers || calendriers->NumeroDuCalendrierParDefaut() != 0) return;
  try {
    if (TRef<IServiceCalendrier> service = AccederServiceZV<IServiceCalendrier>(BaseXiZV())) {
      uint32_t cree = 0;
      service->Creer(Traduction(u"SupConstDéfaut2"), 0, true, cree);
    }
  } catch (...) {
    // The base loads without a default calendar; the next loading tries again.
  }
}
