// What the tests of the product's net tables share: a product base with its
// net base at the version of writing, the stored bytes of values, a table
// written and read through the binary formatter, a recorder of the rules'
// hooks and a list of service proxies over fakes.
//
// Thread contract: tests only, main thread.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "app/system/InformationApplication.h"
#include "model/base/BaseXiZV.h"
#include "net/services/ServiceInvocable.h"
#include "nettables/NetBaseZV.h"
#include "nettables/ReglesReseauZV.h"

namespace EssaiNetTablesZV {

inline std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
inline std::string D64(double v) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &v, 8);
  return s;
}
inline std::string O8(uint8_t v) { return std::string(1, static_cast<char>(v)); }
// A text in the formatter's string form (UTF-8 here): its byte count, then
// its bytes.
inline std::string Texte(const std::string& AUtf8) { return U32(static_cast<uint32_t>(AUtf8.size())) + AUtf8; }
// A wide short string of capacity N: its length, then N UTF-16 units.
inline std::string ChaineCourte(const std::u16string& ATexte, size_t N) {
  std::string s(2 + 2 * N, '\0');
  const uint16_t n = static_cast<uint16_t>(ATexte.size());
  std::memcpy(s.data(), &n, 2);
  std::memcpy(s.data() + 2, ATexte.data(), 2 * ATexte.size());
  return s;
}
inline const std::string KArTi = "ArTi";

// The versions a net base answers its data, for a table made without one:
// the base is at AVersion (the version of writing unless given), written at
// the version of writing.
class TVersionsNetBaseEssai : public TObjetInterfacable, public virtual IInfosNetBase {
  ZV_INTERFACES(TObjetInterfacable, IInfosNetBase)
 public:
  explicit TVersionsNetBaseEssai(const TypeVersion& AVersion = VersionProduitZV())
      : TObjetInterfacable(false), Version(AVersion) {}
  TypeVersion GetVersionFichier() override { return Version; }
  TypeVersion GetVersionBase() override { return Version; }
  TypeVersion GetVersionEcriture() override { return VersionProduitZV(); }
  TypeEtatsBase GetEtatsBase() override { return 0; }
  uint32_t GetRangBase() override { return 0; }
  TypeVersion Version;
};

// The table's whole datum: header, then each article behind its check value.
inline std::string Ecrire(TCustomNetDonnee* ATable) {
  TMemoryStream flux;
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  ATable->SerialiserTout(f.get(), nullptr);
  return flux.Octets();
}
// Reads AOctets into the table; the messages of the errors, in order.
inline std::vector<std::string> Lire(TCustomNetDonnee* ATable, const std::string& AOctets) {
  TMemoryStream flux;
  flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  flux.SetPosition(0);
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  std::vector<std::string> messages;
  try {
    ATable->DeserialiserTout(f.get(), nullptr);
  } catch (const EResultat& e) {
    messages.push_back(plat::ToUtf8(e.Message()));
    if (e.Resultat()) {
      messages.push_back(plat::ToUtf8(e.Resultat()->GetMessage()));
      for (const auto& d : e.Resultat()->Descendants()) messages.push_back(plat::ToUtf8(d->GetMessage()));
    }
  }
  return messages;
}
inline bool Contient(const std::vector<std::string>& AMessages, const std::string& ATexte) {
  for (const std::string& m : AMessages)
    if (m.find(ATexte) != std::string::npos) return true;
  return false;
}
// The messages of an error and of its descendants.
inline std::vector<std::string> Messages(const TRef<IErreur>& AErreur) {
  std::vector<std::string> m;
  if (!AErreur) return m;
  m.push_back(plat::ToUtf8(AErreur->GetMessage()));
  for (const auto& d : AErreur->Descendants()) m.push_back(plat::ToUtf8(d->GetMessage()));
  return m;
}

// A product base and its net base at the version of writing.
struct TBaseEssai {
  TBaseEssai() : base(Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())), net(Creer<TNetBaseZV>(0, base.get(), 0)) {}
  ~TBaseEssai() {
    if (proxies) TSetupBaseXi::SetListeProxies(base.get(), nullptr);
    net.Remplacer();
    base.Remplacer();
  }
  TNetXi* Table(uint32_t ALigne) const { return net->NetTableDeLigne(ALigne); }
  // The service S (an implementation of I) reached through the base's
  // proxies by I's GUID.
  template <class I, class S>
  void DefinirService(S* AService) {
    if (!proxies) {
      proxies.Remplacer(Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(base.get(), proxies.get());
    }
    TRef<IProxyServiceInvocable> proxy(Creer<TProxyLocal>());
    proxy->SetServiceImpl(TRef<IInterface>(AService->AsIInterface()));
    proxies->DefinirProxy(I::IID, proxy);
  }
  class TProxyLocal : public TProxyServiceInvocable {
   public:
    void InvoquerLocalement(int32_t, const TRef<IInterface>&, TMemoryStream*) override {}
  };

  TPossede<TBaseXiZV> base;
  TPossede<TNetBaseZV> net;
  TPossede<TListeProxiesServicesInvocables> proxies;
};

// Records the rules' hooks that the net tables call, in order.
class TReglesEnregistreuses : public IReglesReseauZV {
 public:
  TReglesEnregistreuses() : FPrecedentes(DefinirReglesReseauZV(this)) {}
  ~TReglesEnregistreuses() override { DefinirReglesReseauZV(FPrecedentes); }
  void AjouterRessourceAMettreAJour(uint32_t ANumero) override { Noter("AjouterRessourceAMettreAJour", ANumero); }
  void AjouterToutesRessourcesAMettreAJour() override { Noter("AjouterToutesRessourcesAMettreAJour", 0); }
  bool CreerVisibiliteCursus(uint32_t ANumero) override { return Noter("CreerVisibiliteCursus", ANumero); }
  bool SupprimerVisibiliteCursus(uint32_t ANumero) override { return Noter("SupprimerVisibiliteCursus", ANumero); }
  bool CreerVisibiliteModule(uint32_t ANumero) override { return Noter("CreerVisibiliteModule", ANumero); }
  bool SupprimerVisibiliteModule(uint32_t ANumero) override { return Noter("SupprimerVisibiliteModule", ANumero); }
  std::vector<std::string> Appels;

 private:
  bool Noter(const std::string& AAppel, uint32_t ANumero) {
    Appels.push_back(AAppel + " " + std::to_string(ANumero));
    return true;
  }
  IReglesReseauZV* FPrecedentes;
};

}  // namespace EssaiNetTablesZV
