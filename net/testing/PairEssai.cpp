/*
 * Plays both ends of an exchange, so the sender's order and the executed one are separate objects
 * linked only by bytes. Execution finishes before either send method returns.
 */
#include "net/testing/PairEssai.h"

#include "foundation/serial/FormatSerialisation.h"
#include "net/orders/ClassesRecevables.h"

namespace {
TBinaryFormatter* FormatterSur(const std::string& AOctets) {
  auto* flux = Creer<TMemoryStream>();
  flux->Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  // Writing left the position at the end; reading must start from the first byte.
  flux->SetPosition(0);
  return CreerFormatterPair(flux, true);
}

struct TFormatterLibere {
  TBinaryFormatter* F;
  ~TFormatterLibere() { Liberer(F); }
};
}  // namespace

std::string EcrireOctets(TObject* AObjet, TypeClasseFormatSerialisation AFormat) {
  auto* flux = Creer<TMemoryStream>();
  TFormatterLibere f{CreerFormatterPair(flux, true)};
  f.F->SerialiserObjet(AObjet, AFormat);
  // The returned string is built before f is destroyed, while the formatter still exists.
  return flux->Octets();
}

std::string ExecuterOrdreEnOctets(const std::string& ARequete) {
  TFormatterLibere lecteur{FormatterSur(ARequete)};
  TObject* lu = lecteur.F->DeserialiserObjet(&TFSModeRequete::Classe);
  // A nil object or one of another class gives a null pointer here, and the answer is then empty.
  auto* ordre = dynamic_cast<TOrdreReseau*>(lu);
  if (!ordre) {
    Liberer(lu);
    return {};
  }
  auto* flux = Creer<TMemoryStream>();
  TFormatterLibere ecrivain{CreerFormatterPair(flux, true)};
  try {
    TRef<IResultat> r;
    ordre->TraiterLocalement(r);
    if (ordre->ReponseAttendue()) EcrireReponseOrdre(ecrivain.F, ordre);
  } catch (const std::exception& e) {
    // Drops any part of a normal answer already written, so the bytes hold the exception order
    // alone.
    flux->Clear();
    if (ordre->ReponseAttendue()) EcrireReponseOrdre(ecrivain.F, ordre, &e);
  }
  Liberer(ordre);
  return flux->Octets();
}

void TPairEssai::EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre,
                                             TRef<IResultat>& AResultat, int32_t) {
  // A completed send adds one entry to each of the three lists, so the same index describes the
  // same exchange.
  Infos.push_back(AInfos);
  Requetes.push_back(EcrireOctets(AOrdre, &TFSModeRequete::Classe));
  Reponses.push_back(ExecuterOrdreEnOctets(Requetes.back()));
  TFormatterLibere lecteur{FormatterSur(Reponses.back())};
  LireReponseOrdre(lecteur.F, AOrdre, AResultat);
}

void TPairEssai::EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre,
                                              TRef<IResultat>& AResultat, int32_t) {
  Infos.push_back(AInfos);
  Requetes.push_back(EcrireOctets(AOrdre, &TFSModeRequete::Classe));
  Reponses.push_back(ExecuterOrdreEnOctets(Requetes.back()));
  // The answer stays in Reponses for inspection but is not read into AOrdre.
  AResultat = nullptr;
}
