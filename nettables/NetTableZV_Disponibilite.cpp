#include "nettables/NetTableZV_Disponibilite.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "nettables/ReglesReseauZV.h"

ZV_TYPEINFO(TypeNetDisponibilite);

constinit const TClasseAbstraite<> TNetDisponibiliteCours::Classe{u"TNetDisponibiliteCours", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetDisponibiliteRessource::Classe{u"TNetDisponibiliteRessource",
                                                                     &TNetXiZV::Classe};

void TNetDisponibiliteCours::FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {
  TNetDisponibiliteZV::FaireApresNetModificationArticle(ACommande, ANumero);
  if (const uint32_t cours = ElementDe(ANumero); cours != 0)
    if (auto* tableCours = dynamic_cast<TXiCours*>(TableDeNom(u"TXiCours")))
      tableCours->NotifierChangementCoursIndirect(cours);
}

void TNetDisponibiliteRessource::FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero,
                                                                  void* AContenu) {
  if (ACommande == S)
    if (const uint32_t ressource = ElementDe(ANumero); ressource != 0)
      ReglesReseauZV().AjouterRessourceAMettreAJour(ressource);
  TNetDisponibiliteZV::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

void TNetDisponibiliteRessource::FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {
  TNetDisponibiliteZV::FaireApresNetModificationArticle(ACommande, ANumero);
  if (ACommande == S) return;
  if (const uint32_t ressource = ElementDe(ANumero); ressource != 0)
    ReglesReseauZV().AjouterRessourceAMettreAJour(ressource);
}
