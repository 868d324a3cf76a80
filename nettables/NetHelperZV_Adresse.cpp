#include "nettables/NetHelperZV_Adresse.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/serial/Formatter.h"
#include "model/base/BaseXiZV.h"
#include "users/netbase/ConversionsIdent.h"

ZV_TYPEINFO(TypeNetAdresse);

namespace {
void Textes(TypeAdresse& AAdresse, const TypeNetAdresse& ANet) {
  AAdresse.Adresse1 = ANet.Adresse1;
  AAdresse.Adresse2 = ANet.Adresse2;
  AAdresse.Adresse3 = ANet.Adresse3;
  AAdresse.Adresse4 = ANet.Adresse4;
  AAdresse.CodePostal = ANet.CodePostal;
}
void Textes(TypeNetAdresse& ANet, const TypeAdresse& AAdresse) {
  ANet.Adresse1 = AAdresse.Adresse1;
  ANet.Adresse2 = AAdresse.Adresse2;
  ANet.Adresse3 = AAdresse.Adresse3;
  ANet.Adresse4 = AAdresse.Adresse4;
  ANet.CodePostal = AAdresse.CodePostal;
}
}  // namespace

bool TAdresseNetHelper::Lire(IFormatter* AFormatter, TypeNetAdresse& ANetAdresse) {
  return AFormatter->Read(ANetAdresse.Adresse1) >= 0 && AFormatter->Read(ANetAdresse.Adresse2) >= 0 &&
         AFormatter->Read(ANetAdresse.Adresse3) >= 0 && AFormatter->Read(ANetAdresse.Adresse4) >= 0 &&
         AFormatter->Read(ANetAdresse.CodePostal) >= 0 && AFormatter->Read(ANetAdresse.IdentLieu) >= 0 &&
         AFormatter->Read(ANetAdresse.IdentPays) >= 0 && AFormatter->Read(ANetAdresse.IdentProvince) >= 0;
}

bool TAdresseNetHelper::Ecrire(IFormatter* AFormatter, const TypeNetAdresse& ANetAdresse) {
  return AFormatter->Write(ANetAdresse.Adresse1) >= 0 && AFormatter->Write(ANetAdresse.Adresse2) >= 0 &&
         AFormatter->Write(ANetAdresse.Adresse3) >= 0 && AFormatter->Write(ANetAdresse.Adresse4) >= 0 &&
         AFormatter->Write(ANetAdresse.CodePostal) >= 0 && AFormatter->Write(ANetAdresse.IdentLieu) >= 0 &&
         AFormatter->Write(ANetAdresse.IdentPays) >= 0 && AFormatter->Write(ANetAdresse.IdentProvince) >= 0;
}

void TAdresseNetHelper::NetAdresseToAdresse(TBaseXiZV* ABase, TXiClientServeur_* ATableAppelante,
                                            TRef<IErreur>& AErreur, TypeAdresse& AAdresse,
                                            const TypeNetAdresse& ANetAdresse) {
  Textes(AAdresse, ANetAdresse);
  AAdresse.Ville = IdentEnNumeroOuErreur(ABase->XiLieu(), ANetAdresse.IdentLieu, false, ATableAppelante, AErreur, true, 0);
  AAdresse.NumeroPays =
      IdentEnNumeroOuErreur(ABase->XiPays(), ANetAdresse.IdentPays, false, ATableAppelante, AErreur, true, 0);
  AAdresse.NumeroProvince =
      IdentEnNumeroOuErreur(ABase->XiProvince(), ANetAdresse.IdentProvince, false, ATableAppelante, AErreur, true, 0);
}

void TAdresseNetHelper::AdresseToNetAdresse(TBaseXiZV* ABase, TXiClientServeur_* ATableAppelante,
                                            TRef<IErreur>& AErreur, TypeNetAdresse& ANetAdresse,
                                            const TypeAdresse& AAdresse) {
  Textes(ANetAdresse, AAdresse);
  ANetAdresse.IdentLieu = NumeroEnIdentOuErreur(ABase->XiLieu(), AAdresse.Ville, false, ATableAppelante, AErreur, false, 0);
  ANetAdresse.IdentPays =
      NumeroEnIdentOuErreur(ABase->XiPays(), AAdresse.NumeroPays, false, ATableAppelante, AErreur, false, 0);
  ANetAdresse.IdentProvince =
      NumeroEnIdentOuErreur(ABase->XiProvince(), AAdresse.NumeroProvince, false, ATableAppelante, AErreur, false, 0);
}
