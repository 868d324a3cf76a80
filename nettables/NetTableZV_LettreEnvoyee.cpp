#include "nettables/NetTableZV_LettreEnvoyee.h"

#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"

constinit const TClasseAbstraite<> TNetLettreEnvoyeeZV::Classe{u"TNetLettreEnvoyeeZV", &TNetLettreEnvoyee::Classe};

TXiClientServeur_* TableDuGenreIndividuMessage(TBaseXi* ABase, int32_t AGenre) {
  auto* base = dynamic_cast<TBaseXiZV*>(ABase);
  if (!base) return nullptr;
  switch (static_cast<uint8_t>(AGenre & 0xFF)) {
    case GIM_Enseignant: return base->XiRessource();
    case GIM_Etudiant: return base->XiEleve();
    case GIM_Parent: return base->XiResponsable();
    default: return nullptr;
  }
}

void TNetLettreEnvoyeeZV::DeserialiserDestinataireEtCible(const TypeNetLettreEnvoyee& ANet, TypeLettreEnvoyee& AX,
                                                          TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, ANet._GenreDestinataire))
    AX.NumeroDestinataire = IdentEnNumeroOuErreur(t, ANet.IdentDestinataire, false, FXi, AErreur, false, 0);
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, ANet._GenreCible))
    AX.NumeroCible = IdentEnNumeroOuErreur(t, ANet.IdentCible, false, FXi, AErreur, false, 0);
}

void TNetLettreEnvoyeeZV::SerialiserDestinataireEtCible(const TypeLettreEnvoyee& AX, TypeNetLettreEnvoyee& ANet,
                                                        TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, AX._GenreDestinataire))
    ANet.IdentDestinataire = NumeroEnIdentOuErreur(t, AX.NumeroDestinataire, false, FXi, AErreur, false, 0);
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, AX._GenreCible))
    ANet.IdentCible = NumeroEnIdentOuErreur(t, AX.NumeroCible, false, FXi, AErreur, false, 0);
}

TNetXi* TInstanciateurLettreEnvoyee::Instancier(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne,
                                                TXiClientServeur_* AXi) {
  auto* table = Creer<TNetLettreEnvoyeeZV>(ANetBase, Chaine(ALigne.Nom), AXi, ANetBase->BaseXiZV());
  table->SetBaseXi(ANetBase->BaseXiZV());
  return table;
}
