// A small fixture for the tests of the product's net tables: a product base
// with its net base at the version of writing, the tables' datum bytes
// written and read back, orders received from the server, the product
// services answered by a fake registered in the base's list of proxies, and
// the rules recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "net/services/ServiceInvocable.h"
#include "nettables/NetBaseZV.h"
#include "nettables/ReglesReseauZV.h"
#include "nettables/ServicesProduitZV.h"

namespace essai_reseau_zv {

inline std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
inline std::string I32(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
inline std::string Octet(uint8_t v) { return std::string(1, static_cast<char>(v)); }
// A text as the binary formatter writes it: its byte count, then UTF-8.
inline std::string Texte(const Chaine& ATexte) {
  const std::string u = plat::ToUtf8(ATexte);
  return U32(static_cast<uint32_t>(u.size())) + u;
}
inline const std::string KArTi = "ArTi";

// A local proxy over an implementation.
class TProxyLocalEssai : public TProxyServiceInvocable {
 public:
  void InvoquerLocalement(int32_t, const TRef<IInterface>&, TMemoryStream*) override {}
};

// The rules as a recorder: each call with its number, and whether the
// article of that number still existed in the table watched.
class TReglesEnregistreuses : public IReglesReseauZV {
 public:
  void CalculerVisibiliteModeleCours(uint32_t ANumero) override { Noter("CalculerVisibiliteModeleCours", ANumero); }
  bool SupprimerVisibiliteModeleCours(uint32_t ANumero) override {
    Noter("SupprimerVisibiliteModeleCours", ANumero);
    return true;
  }
  void Noter(const std::string& AAppel, uint32_t ANumero) {
    Appels.push_back(AAppel + " " + std::to_string(ANumero) +
                     (Table ? (Table->Existe(ANumero) ? " existe" : " absent") : ""));
  }
  TXiClientServeur_* Table = nullptr;
  std::vector<std::string> Appels;
};

// The product services the managers call, over the base's tables: each
// call recorded ("Creer 36000", "ModifierDefaut 3 1"); creations made in
// the table, unless the service is set to fail, when it raises.
class TServicesProduitEssai : public TObjetInterfacable,
                              public TOperationsNonDisponibles<IServicePonderation>,
                              public TOperationsNonDisponibles<IServiceSousFamille>,
                              public TOperationsNonDisponibles<IServiceStatutProfesseur>,
                              public TOperationsNonDisponibles<IServiceTypologieCours> {
  ZV_INTERFACES(TObjetInterfacable, IServicePonderation, IServiceSousFamille, IServiceStatutProfesseur,
                IServiceTypologieCours)
 public:
  explicit TServicesProduitEssai(TBaseXiZV* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  TRef<IResultat> Creer(uint32_t AValeur, uint32_t& ANumeroCree) override {
    Noter("Creer " + std::to_string(AValeur));
    TypePonderation p{FBase->XiPonderation()->GetIdentValide(), AValeur};
    ANumeroCree = FBase->XiPonderation()->CreerArticle(p);
    return {};
  }
  TRef<IResultat> Creer(const Chaine& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) override {
    Noter("Creer " + plat::ToUtf8(ANom) + " " + std::to_string(ANumeroFamille));
    TypeSousFamille f{FBase->XiSousFamille()->GetIdentValide(), ANumeroFamille, ANom};
    ANumeroCree = FBase->XiSousFamille()->CreerArticle(f);
    return {};
  }
  TRef<IResultat> Creer(const Chaine& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3,
                        uint32_t& ANumeroCree) override {
    Noter("Creer " + plat::ToUtf8(ANom) + " " + std::to_string(AQuotite) + " " + std::to_string(AT1) + " " +
          std::to_string(AT3));
    TypeStatutProfesseur s{};
    FBase->XiStatutProfesseur()->InitialiserArticle(s);
    s.Ident = FBase->XiStatutProfesseur()->GetIdentValide();
    s.Nom = TypeChaineCourte30(ANom);
    s.Quotite = AQuotite;
    s.T1 = AT1;
    s.T3 = AT3;
    ANumeroCree = FBase->XiStatutProfesseur()->CreerArticle(s);
    return {};
  }
  TRef<IResultat> ModifierDefaut(uint32_t ANumero, bool ADefaut) override {
    Noter("ModifierDefaut " + std::to_string(ANumero) + " " + std::to_string(ADefaut));
    return {};
  }
  TRef<IResultat> Creer(const Chaine& ANom, uint32_t& ANumeroCree) override {
    Noter("Creer " + plat::ToUtf8(ANom));
    TypeTypologieCours t{};
    FBase->XiTypologieCours()->InitialiserArticle(t);
    t.Ident = FBase->XiTypologieCours()->GetIdentValide();
    t.Nom = ANom;
    ANumeroCree = FBase->XiTypologieCours()->CreerArticle(t);
    return {};
  }

  std::vector<std::string> Appels;
  bool EnEchec = false;

 private:
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (EnEchec) throw Exception(u"service en échec");
  }
  TBaseXiZV* FBase;
};

class TablesReseauEssaiZV : public ::testing::Test {
 protected:
  void SetUp() override { FReglesAvant = DefinirReglesReseauZV(&Regles); }
  void TearDown() override {
    DefinirReglesReseauZV(FReglesAvant);
    if (FProxies) TSetupBaseXi::SetListeProxies(Base.get(), nullptr);
    FProxies.Remplacer();
    FServices = nullptr;
    NetBase.Remplacer();
    Base.Remplacer();
  }

  TNetXi* Table(const Chaine& ANom) { return dynamic_cast<TNetXi*>(NetBase->NetDonneeDeNom(ANom)); }

  // The datum's bytes; the messages of the errors in AMessages.
  static std::string Ecrire(TCustomNetDonnee* ADonnee, std::vector<std::string>* AMessages = nullptr) {
    TMemoryStream flux;
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    try {
      ADonnee->SerialiserTout(f.get(), nullptr);
    } catch (const EResultat& e) {
      if (!AMessages) throw;
      AMessages->push_back(plat::ToUtf8(e.Message()));
      if (e.Resultat())
        for (const auto& d : e.Resultat()->Descendants()) AMessages->push_back(plat::ToUtf8(d->GetMessage()));
    }
    return flux.Octets();
  }
  // The services, registered for the four interfaces.
  TServicesProduitEssai* Services() {
    if (!FServices) {
      FServices = TRef<TServicesProduitEssai>(Creer<TServicesProduitEssai>(Base.get()));
      Recenser<IServicePonderation>(FServices->AsIInterface());
      Recenser<IServiceSousFamille>(FServices->AsIInterface());
      Recenser<IServiceStatutProfesseur>(FServices->AsIInterface());
      Recenser<IServiceTypologieCours>(FServices->AsIInterface());
    }
    return FServices.get();
  }
  // Reads the datum from AOctets (its header, then AArticles articles, each
  // behind its check value); the messages of the errors, in order.
  static std::vector<std::string> Lire(TCustomNetDonnee* ADonnee, uint32_t ACompteur,
                                       const std::vector<std::string>& AArticles) {
    std::string octets = U32(ACompteur) + U32(static_cast<uint32_t>(AArticles.size()));
    for (const std::string& a : AArticles) octets += KArTi + a;
    TMemoryStream flux;
    flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    std::vector<std::string> messages;
    try {
      ADonnee->DeserialiserTout(f.get(), nullptr);
    } catch (const EResultat& e) {
      messages.push_back(plat::ToUtf8(e.Message()));
      if (e.Resultat()) {
        messages.push_back(plat::ToUtf8(e.Resultat()->GetMessage()));
        for (const auto& d : e.Resultat()->Descendants()) messages.push_back(plat::ToUtf8(d->GetMessage()));
      }
    }
    return messages;
  }
  // An order of the server on the table: the command, the article's ident
  // and its stored form (as the order carries it); the error, nil when none.
  static TRef<IErreur> Recevoir(TNetXi* ATable, T_NetCommande ACommande, uint32_t AIdent, const std::string& AArticle) {
    TMemoryStream flux;
    flux.WriteBuffer(AArticle.data(), static_cast<int64_t>(AArticle.size()));
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    std::vector<uint8_t> tampon(static_cast<size_t>(ATable->TailleNetArticle()), 0);
    if (ACommande != S) ATable->LireNetArticle_(f.get(), tampon);
    TRef<IErreur> e;
    dynamic_cast<TNetXiTrans*>(ATable)->TraiterCommandeArticle(ACommande, AIdent, tampon, e);
    return e;
  }
  static std::string Messages(const TRef<IErreur>& AErreur) {
    std::string r;
    if (!AErreur) return r;
    r = plat::ToUtf8(AErreur->GetMessage());
    for (const auto& d : AErreur->Descendants()) r += " / " + plat::ToUtf8(d->GetMessage());
    return r;
  }
  static bool Contient(const std::vector<std::string>& AMessages, const std::string& ATexte) {
    for (const std::string& m : AMessages)
      if (m.find(ATexte) != std::string::npos) return true;
    return false;
  }

  // Registers AService (kept alive by the caller) for the interface I.
  template <class I>
  void Recenser(IInterface* AService) {
    if (!FProxies) {
      FProxies.Remplacer(Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(Base.get(), FProxies.get());
    }
    TRef<IProxyServiceInvocable> proxy(Creer<TProxyLocalEssai>());
    proxy->SetServiceImpl(TRef<IInterface>(AService));
    FProxies->DefinirProxy(I::IID, proxy);
  }

  TPossede<TBaseXiZV> Base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  TPossede<TNetBaseZV> NetBase{Creer<TNetBaseZV>(0, Base.get(), 0)};
  TReglesEnregistreuses Regles;

 private:
  IReglesReseauZV* FReglesAvant = nullptr;
  TPossede<TListeProxiesServicesInvocables> FProxies;
  TRef<TServicesProduitEssai> FServices;
};

}  // namespace essai_reseau_zv
