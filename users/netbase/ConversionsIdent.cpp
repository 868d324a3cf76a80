#include "users/netbase/ConversionsIdent.h"

#include "platform/text/Format.h"

namespace {
Chaine NomDe(TXiClientServeur_* ATable) { return ATable ? ATable->NomClasse() : Chaine(); }

void AjouterErreur(TRef<IErreur>& AErreur, const char16_t* AContexte, TXiClientServeur_* ATableAppelante,
                   const char16_t* ADetail, TXiClientServeur_* ATable, uint32_t AValeur) {
  const Chaine detail = plat::Format(ADetail, {plat::Format(u"Article inexistant %s", {NomDe(ATable)}),
                                               static_cast<int64_t>(AValeur)});
  EncapsulerErreurFmt(TRef<IResultat>(NouvelleErreurNet(detail)), AErreur, AContexte, {NomDe(ATableAppelante)});
}

template <class FTraduire>
uint32_t Traduire(TXiClientServeur_* ATable, uint32_t AValeur, bool AZeroManquant, TXiClientServeur_* ATableAppelante,
                  TRef<IErreur>& AErreur, bool AAvecDefaut, uint32_t ADefaut, const char16_t* AContexte,
                  const char16_t* ADetail, FTraduire ATraduire) {
  // The texts stay pointers until an error needs them: measuring them on
  // each translation would cost more than the translation.
  if (AValeur == 0 && !AZeroManquant) return 0;
  const uint32_t r = AValeur == 0 || !ATable ? 0 : ATraduire(AValeur);
  if (r != 0) return r;
  if (AAvecDefaut) return ADefaut;
  AjouterErreur(AErreur, AContexte, ATableAppelante, ADetail, ATable, AValeur);
  return 0;
}
}  // namespace

uint32_t IdentEnNumeroOuErreur(TXiClientServeur_* ATable, uint32_t AIdent, bool AZeroManquant,
                               TXiClientServeur_* ATableAppelante, TRef<IErreur>& AErreur, bool AAvecDefaut,
                               uint32_t ADefaut) {
  return Traduire(ATable, AIdent, AZeroManquant, ATableAppelante, AErreur, AAvecDefaut, ADefaut,
                  u"Erreur conversion déserialisation %s", u"%s - IDENT = %d",
                  [ATable](uint32_t v) { return ATable->IdentEnNumero(v); });
}

uint32_t NumeroEnIdentOuErreur(TXiClientServeur_* ATable, uint32_t ANumero, bool AZeroManquant,
                               TXiClientServeur_* ATableAppelante, TRef<IErreur>& AErreur, bool AAvecDefaut,
                               uint32_t ADefaut) {
  return Traduire(ATable, ANumero, AZeroManquant, ATableAppelante, AErreur, AAvecDefaut, ADefaut,
                  u"Erreur conversion sérialisation %s", u"%s - Numero = %d",
                  [ATable](uint32_t v) { return ATable->NumeroEnIdent(v); });
}
