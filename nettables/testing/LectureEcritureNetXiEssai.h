// A product base with its net base at the version of writing, for the tests
// of the product's net tables: a datum written to bytes and read back from
// bytes, with the messages of the errors reported, and the pieces of a
// stored article (little-endian numbers, strings as their 4-byte UTF-8 byte
// count and their bytes) to write expected bytes by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"

namespace essai_net {

inline std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
inline std::string Octet(uint8_t v) { return std::string(1, static_cast<char>(v)); }
inline std::string Booleen(bool v) { return Octet(v ? 1 : 0); }
inline std::string Reel(double v) { return std::string(reinterpret_cast<const char*>(&v), 8); }
inline std::string Texte(const Chaine& ATexte) {
  const std::string t = plat::ToUtf8(ATexte);
  return U32(static_cast<uint32_t>(t.size())) + t;
}
inline const std::string KArTi = "ArTi";

// The messages of an error and of its descendants.
inline void AjouterMessages(IResultat* AResultat, std::vector<std::string>& AMessages) {
  if (!AResultat) return;
  AMessages.push_back(plat::ToUtf8(AResultat->GetMessage()));
  for (const auto& d : AResultat->Descendants()) AMessages.push_back(plat::ToUtf8(d->GetMessage()));
}
inline bool Contient(const std::vector<std::string>& AMessages, const std::string& ATexte) {
  for (const std::string& m : AMessages)
    if (m.find(ATexte) != std::string::npos) return true;
  return false;
}

class BaseNetEssai : public ::testing::Test {
 protected:
  void TearDown() override {
    netBase.Remplacer();
    base.Remplacer();
  }
  TCustomNetDonnee* Donnee(const char16_t* ANom) { return netBase->NetDonneeDeNom(ANom); }
  // The datum's stored form; AMessages receives the errors reported.
  std::string Ecrire(const char16_t* ANom, std::vector<std::string>* AMessages = nullptr) {
    TMemoryStream flux;
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    try {
      Donnee(ANom)->SerialiserTout(f.get(), nullptr);
    } catch (const EResultat& e) {
      if (AMessages) {
        AMessages->push_back(plat::ToUtf8(e.Message()));
        AjouterMessages(e.Resultat().get(), *AMessages);
      }
    }
    return flux.Octets();
  }
  // Reads the datum from AOctets; the messages of the errors reported.
  std::vector<std::string> Lire(const char16_t* ANom, const std::string& AOctets) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    std::vector<std::string> messages;
    try {
      Donnee(ANom)->DeserialiserTout(f.get(), nullptr);
    } catch (const EResultat& e) {
      messages.push_back(plat::ToUtf8(e.Message()));
      AjouterMessages(e.Resultat().get(), messages);
    } catch (const Exception& e) {
      messages.push_back(plat::ToUtf8(e.Message()));
    }
    return messages;
  }
  // Applies an order of the server to the table ANom: the command, the
  // article's ident and its stored form (without check value), read as the
  // order's article is read. The errors' messages.
  std::vector<std::string> AppliquerOrdre(const char16_t* ANom, T_NetCommande ACommande, uint32_t AIdent,
                                          const std::string& AArticle) {
    auto* table = dynamic_cast<TNetXiTrans*>(Donnee(ANom));
    TMemoryStream flux;
    flux.WriteBuffer(AArticle.data(), static_cast<int64_t>(AArticle.size()));
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    std::vector<uint8_t> tampon(static_cast<size_t>(std::max(table->TailleNetArticle(), 0)), 0);
    table->LireNetArticle_(f.get(), tampon);
    TRef<IErreur> e;
    table->TraiterCommandeArticle(ACommande, AIdent, tampon, e);
    std::vector<std::string> messages;
    AjouterMessages(e.get(), messages);
    return messages;
  }

  TPossede<TBaseXiZV> base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  TPossede<TNetBaseZV> netBase{Creer<TNetBaseZV>(0, base.get(), 0)};
};

}  // namespace essai_net
