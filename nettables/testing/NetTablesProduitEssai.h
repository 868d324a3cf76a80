// A small fixture for the tests of the product's net tables: a product base
// with its net base at the version of writing, the stored bytes of a table
// and its reading back, the articles a test needs, and a recorder of the
// rules' hooks.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "net/services/ServiceInvocable.h"
#include "nettables/NetBaseZV.h"
#include "nettables/ReglesReseauZV.h"

namespace essai_nettables {

// The SQL description of a net table over stand-in descriptions of the
// tables it refers to (an IDENT column, its primary key), by Xi class name.
struct TDescriptionEssai {
  explicit TDescriptionEssai(TNetXi* ATable, std::initializer_list<const char16_t*> ACibles = {}) {
    for (const char16_t* c : ACibles) {
      auto cible = std::make_unique<TStructureTable>(FSSQL_Aucun);
      cible->NomTable = c;
      TStructureChamp* ident = cible->AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT"));
      cible->SetContraintePK({Chaine(u"PK_") + c, {ident}});
      Structures[c] = cible.get();
      Cibles.push_back(std::move(cible));
    }
    Decrite = Supports<IStructureNetXi>(ATable)->GetInfosStructure(Structures, Table);
  }
  // "NAME DECLARATION" of each column, in order.
  std::vector<std::string> Colonnes() const {
    std::vector<std::string> r;
    for (int i = 0; i < Table.NombreChamps(); ++i)
      r.push_back(plat::ToUtf8(Table.Champ(i)->Nom() + u" " + Table.Champ(i)->GetDeclaration()));
    return r;
  }
  // "FK_NAME COLUMN -> TARGET" of each foreign key, in order.
  std::vector<std::string> ClesEtrangeres() const {
    std::vector<std::string> r;
    for (const auto& fk : Table.ContraintesFK())
      r.push_back(plat::ToUtf8(fk.FNom + u" " + fk.Champ->Nom() + u" -> " + fk.TableFK->NomTable));
    return r;
  }
  std::vector<std::unique_ptr<TStructureTable>> Cibles;
  TStructuresTable Structures;
  TStructureTable Table{FSSQL_Aucun};
  bool Decrite = false;
};

// The little-endian bytes of a value.
template <class T>
std::string Octets(T AValeur) {
  std::string s(sizeof(T), '\0');
  std::memcpy(s.data(), &AValeur, sizeof(T));
  return s;
}
inline std::string U32(uint32_t v) { return Octets(v); }
// A text as the binary formatter writes it: its byte count, its UTF-8 bytes.
inline std::string Texte(const std::string& AUtf8) { return U32(static_cast<uint32_t>(AUtf8.size())) + AUtf8; }
inline const std::string KArTi = "ArTi";

// The calls of the rules' hooks, in order.
class TReglesEnregistreuses : public IReglesReseauZV {
 public:
  TReglesEnregistreuses() : FAvant(DefinirReglesReseauZV(this)) {}
  ~TReglesEnregistreuses() override { DefinirReglesReseauZV(FAvant); }
  void AjouterRessourceAMettreAJour(uint32_t ANumero) override { Noter("Ressource", ANumero); }
  bool CreerVisibiliteCursus(uint32_t ANumero) override { return Noter("CreerVisibiliteCursus", ANumero); }
  bool SupprimerVisibiliteCursus(uint32_t ANumero) override { return Noter("SupprimerVisibiliteCursus", ANumero); }
  bool Noter(const std::string& AAppel, uint32_t ANumero) {
    Appels.push_back(AAppel + " " + std::to_string(ANumero));
    return true;
  }
  std::vector<std::string> Appels;

 private:
  IReglesReseauZV* FAvant;
};

// A local proxy over an implementation.
class TProxyLocalEssai : public TProxyServiceInvocable {
 public:
  void InvoquerLocalement(int32_t, const TRef<IInterface>&, TMemoryStream*) override {}
};

class NetTablesProduit : public ::testing::Test {
 protected:
  void TearDown() override {
    net.Remplacer();
    base.Remplacer();
  }
  TNetXi* Table(uint32_t ALigne) const { return net->NetTableDeLigne(ALigne); }

  // The datum as written: ident counter, count, then each article behind
  // its check value.
  static std::string Ecrire(TCustomNetDonnee* ADonnee) {
    TMemoryStream flux;
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    ADonnee->SerialiserTout(f.get(), nullptr);
    return flux.Octets();
  }
  // Reads AOctets into the datum; the messages of the errors, in order.
  static std::vector<std::string> Lire(TCustomNetDonnee* ADonnee, const std::string& AOctets) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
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
  // The messages of an error tree.
  static std::vector<std::string> Messages(const TRef<IErreur>& AErreur) {
    std::vector<std::string> m;
    if (!AErreur) return m;
    m.push_back(plat::ToUtf8(AErreur->GetMessage()));
    for (const auto& d : AErreur->Descendants()) m.push_back(plat::ToUtf8(d->GetMessage()));
    return m;
  }
  static bool Contient(const std::vector<std::string>& AMessages, const std::string& ATexte) {
    for (const std::string& m : AMessages)
      if (m.find(ATexte) != std::string::npos) return true;
    return false;
  }

  // A new article of table AXi: initialised, then filled by AFaire.
  template <class T, class TXi, class Fn>
  static uint32_t Ajouter(TXi* AXi, Fn AFaire) {
    T r{};
    AXi->InitialiserArticle(r);
    AFaire(r);
    return AXi->CreerCS(r);
  }
  template <class TXi>
  static uint32_t Ident(TXi* AXi, uint32_t ANumero) {
    return AXi->NumeroEnIdent(ANumero);
  }
  uint32_t Professeur(const Chaine& ANom) {
    return Ajouter<TypeRessource>(base->XiRessource(), [&](TypeRessource& r) {
      r.Nom = ANom;
      r.Genre = Professeur_;
    });
  }
  uint32_t CopieUtilisateur(const Chaine& ANom) {
    return Ajouter<TypeCopieUtilisateur>(base->XiCopieUtilisateur(), [&](TypeCopieUtilisateur& r) { r.Nom = ANom; });
  }
  uint32_t CopieGroupe(const Chaine& ANom) {
    return Ajouter<TypeCopieGroupeUtilisateur>(base->XiCopieGroupeUtilisateur(), [&](TypeCopieGroupeUtilisateur& r) { r.Nom = ANom; });
  }

  // Registers AService under I in the base's list of proxies.
  template <class I, class T>
  void DefinirService(T* AService) {
    TRef<IProxyServiceInvocable> proxy(Creer<TProxyLocalEssai>());
    proxy->SetServiceImpl(TRef<IInterface>(AService->AsIInterface()));
    proxies->DefinirProxy(I::IID, proxy);
    TSetupBaseXi::SetListeProxies(base.get(), proxies.get());
  }

  static constexpr TypeGenreRessource Professeur_ = TypeGenreRessource::Professeur;
  TPossede<TBaseXiZV> base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  TPossede<TNetBaseZV> net{Creer<TNetBaseZV>(0, base.get(), 0)};
  TPossede<TListeProxiesServicesInvocables> proxies{Creer<TListeProxiesServicesInvocables>()};
};

}  // namespace essai_nettables
