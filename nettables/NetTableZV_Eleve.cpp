#include "nettables/NetTableZV_Eleve.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"

ZV_TYPEINFO(TypeNetTelephoneEleve);
ZV_TYPEINFO(TypeNetInfoNaissance);
ZV_TYPEINFO(TypeNetInfoAnnee);
ZV_TYPEINFO(TypeNetEleve);

constinit const TClasseAbstraite<> TNetEleve::Classe{u"TNetEleve", &TNetXiZV::Classe};

TXiCivilite* TNetEleve::TableCivilite() const { return BaseXiZV() ? BaseXiZV()->XiCivilite() : nullptr; }

void TNetEleve::DeserialiserArticle(const TypeNetEleve& ANet, TypeEleve& AX, TRef<IErreur>& AErreur,
                                    T_NetCommande ACommande) {
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  TXiCivilite* civilites = TableCivilite();
  AX.NumeroCivilite = IdentEnNumeroOuErreur(civilites, ANet.IdentCivilite, true, FXi, AErreur, true,
                                            civilites ? civilites->FNumeroArticleVide : 0);
  // Numbers typed elsewhere may carry the international "+".
  AX.Telephone.Portable.Indicatif = SupprimerPlusTelephonePortable(ANet.Telephone.Portable.Indicatif);
  // Whether a student is extracted or hidden is this client's own choice.
  if (ACommande != M) {
    AX.EstExtrait = false;
    AX.EstVisualisable = true;
  }
}

void TNetEleve::SerialiserArticle(const TypeEleve& AX, TypeNetEleve& ANet, TRef<IErreur>& AErreur, uint32_t ANumero) {
  TNetXiZVType::SerialiserArticle(AX, ANet, AErreur, ANumero);
  ANet.IdentCivilite = NumeroEnIdentOuErreur(TableCivilite(), AX.NumeroCivilite, true, FXi, AErreur, false, 0);
}
