// Reads an arbitrary byte stream as a peer's frames would arrive: the first
// byte chooses the reception setting (plain, encrypted with the key "k",
// encrypted refusing plain frames), opens the rest as an envelope, or reads
// it as the payload of each order of the TCP link (its records); the
// remaining bytes reach the frame reader in pieces whose sizes come from the
// input, as socket reads would deliver them.
#include <cstddef>
#include <cstdint>

#include "net/transport/EnregistrementsTcp.h"
#include "net/transport/RegistreOrdres.h"
#include "net/transport/Trame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t mode = data[0] % 5;
  const uint8_t pas = static_cast<uint8_t>(data[1] | 1);
  data += 2;
  size -= 2;
  TClassCryptageClientServeur crypteur;
  if (mode == 3) {
    std::vector<uint8_t> clair;
    crypteur.Decrypter(u"k", data, size, clair);
    return 0;
  }
  if (mode == 4) {
    const uint8_t* buffer = nullptr;
    TypeEnteteRequete requete;
    TypeEnteteOrdreReseau ordre;
    TypeEnteteReponseOrdre reponse;
    TypeEtatTraitementLong traitement;
    TypeEnvoiVersion version;
    TypeInfoClient client;
    try {
      LireEnveloppe(data, size, requete, buffer);
      LireEnveloppe(data, size, ordre, buffer);
      LireEnveloppe(data, size, reponse, buffer);
      LireEnregistrement(data, size, traitement);
      LireEnregistrement(data, size, version);
      LireEnregistrement(data, size, client);
    } catch (const Exception&) {
    }
    return 0;
  }
  TypeReglageReception reglage;
  if (mode >= 1) {
    reglage.GenreTrame = GenreTrameCryptee;
    reglage.Clef = u"k";
    reglage.RefuserTramesEnClair = mode == 2;
  }
  TRegistreOrdresReseau registre;
  registre.DefinirOrdreReseau(0x10, u"CM_TEST", 0, 64,
                              [](const auto&, const auto&, uint32_t, const uint8_t* p, uint32_t n) {
                                volatile uint8_t somme = 0;
                                for (uint32_t i = 0; i < n; ++i) somme = static_cast<uint8_t>(somme + p[i]);
                                return true;
                              });
  TBufferDynamique buffer;
  for (size_t lu = 0; lu < size;) {
    const size_t n = std::min<size_t>(pas, size - lu);
    buffer.Put(data + lu, n);
    lu += n;
    RecevoirTrames(buffer, reglage, crypteur, registre, {});
  }
  TTraceProtocole::Instance().Vider();
  return 0;
}
