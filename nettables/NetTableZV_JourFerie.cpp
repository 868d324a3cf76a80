#include "nettables/NetTableZV_JourFerie.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "nettables/ReglesReseauZV.h"

ZV_TYPEINFO(TypeNetJourFerie);

constinit const TClasseAbstraite<> TNetJourFerie::Classe{u"TNetJourFerie", &TNetXiZV::Classe};
ZV_STRUCTURE_NET_ZV(TNetJourFerie, u"ZTV_JOURFERIE", ColonneNet<&TypeNetJourFerie::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetJourFerie::DateDebut>(u"DATEDEBUT").NonNulle().Unique(u"IX_ZTV_JOURFERIE_DATEDEBUT"),
                    ColonneNet<&TypeNetJourFerie::DateFin>(u"DATEFIN").NonNulle())

void TNetJourFerie::FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {
  TNetXiZVType::FaireApresNetModificationArticle(ACommande, ANumero);
  ReglesReseauZV().AjouterToutesRessourcesAMettreAJour();
}
