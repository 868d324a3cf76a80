/*
 * Defines the public-holiday table and has every resource refreshed after a holiday changes
 * through the network.
 */
#include "nettables/NetTableZV_JourFerie.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "nettables/ReglesReseauZV.h"

ZV_TYPEINFO(TypeNetJourFerie);

constinit const TClasseAbstraite<> TNetJourFerie::Classe{u"TNetJourFerie", &TNetXiZV::Classe};

void TNetJourFerie::FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {
  TNetXiZVType::FaireApresNetModificationArticle(ACommande, ANumero);
  // No resource is singled out, since a holiday belongs to none.
  ReglesReseauZV().AjouterToutesRessourcesAMettreAJour();
}
