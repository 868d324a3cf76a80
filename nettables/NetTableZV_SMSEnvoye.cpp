#include "nettables/NetTableZV_SMSEnvoye.h"

#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/NetTableZV_LettreEnvoyee.h"

constinit const TClasseAbstraite<> TNetSMSEnvoyeZV::Classe{u"TNetSMSEnvoyeZV", &TNetSMSEnvoye::Classe};

void TNetSMSEnvoyeZV::DeserialiserDestinataireEtCible(const TypeNetSMSEnvoye& ANet, TypeSMSEnvoye& AX,
                                                      TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, ANet._GenreDestinataire))
    AX.NumeroDestinataire = IdentEnNumeroOuErreur(t, ANet.IdentDestinataire, true, FXi, AErreur, false, 0);
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, ANet._GenreCible))
    AX.NumeroCible = IdentEnNumeroOuErreur(t, ANet.IdentCible, true, FXi, AErreur, false, 0);
}

void TNetSMSEnvoyeZV::SerialiserDestinataireEtCible(const TypeSMSEnvoye& AX, TypeNetSMSEnvoye& ANet,
                                                    TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, AX._GenreDestinataire))
    ANet.IdentDestinataire = NumeroEnIdentOuErreur(t, AX.NumeroDestinataire, true, FXi, AErreur, false, 0);
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, AX._GenreCible))
    ANet.IdentCible = NumeroEnIdentOuErreur(t, AX.NumeroCible, true, FXi, AErreur, false, 0);
}

TNetXi* TInstanciateurSMSEnvoye::Instancier(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne,
                                            TXiClientServeur_* AXi) {
  auto* table = Creer<TNetSMSEnvoyeZV>(ANetBase, Chaine(ALigne.Nom), AXi, ANetBase->BaseXiZV());
  table->SetBaseXi(ANetBase->BaseXiZV());
  return table;
}
