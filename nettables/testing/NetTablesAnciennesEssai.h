// A fixture for the older layouts of the product's net tables: a product
// base without net base, the version of the base being read given by the
// test, the net tables of the layouts made over the product base's tables,
// and the bytes of a datum fed to them (ident counter, count, articles).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/base/CleEtrangere.h"
#include "nettables/testing/EssaiNetTablesZV.h"

namespace essai_anciennes {

using namespace EssaiNetTablesZV;

// A base read at 7.0.50 unless a test sets its version.
class TInfosVersionsEssai : public TVersionsNetBaseEssai {
 public:
  TInfosVersionsEssai() : TVersionsNetBaseEssai(CreerVersion(u"ZENTAVIO", 7, 0, 50, 0)) {}
};

// An ANSI short string of capacity N: its length byte, then N bytes.
inline std::string Ansi(const std::string& ATexte, size_t N) {
  std::string s(1 + N, '\0');
  s[0] = static_cast<char>(ATexte.size());
  s.replace(1, ATexte.size(), ATexte);
  return s.substr(0, 1 + N);
}
inline std::string I32(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
inline std::string Zeros(size_t N) { return std::string(N, '\0'); }

class NetTablesAnciennes : public ::testing::Test {
 protected:
  void Version(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease) {
    infos->Version = CreerVersion(u"ZENTAVIO", AVersion, ASousVersion, ARelease, 0);
  }
  // The net table of class C over AXi (attached to it as its persistence).
  template <class C>
  C* Table(TXiClientServeur_* AXi, const Chaine& ANom = u"ESSAI") {
    C* t = Creer<C>(infos.get(), ANom, AXi, base.get());
    tables.emplace_back(t);
    return t;
  }
  // The reading of ATable's datum: ACompteur, then the articles.
  std::vector<std::string> LireArticles(TNetXi* ATable, uint32_t ACompteur, const std::vector<std::string>& AArticles) {
    std::string octets = U32(ACompteur) + U32(static_cast<uint32_t>(AArticles.size()));
    for (const std::string& a : AArticles) octets += a;
    return Lire(ATable, octets);
  }
  // The article read at APosition of ATable's datum is ANumero.
  void Position(TNetXi* ALecteur, TXiClientServeur_* ATable, uint32_t ANumero, uint32_t APosition) {
    if (!positions) {
      positions = TRef<IGestionCleEtrangereALaPosition>(Creer<TGestionnaireCleEtrangereALaPosition>());
    }
    positions->NotifierCreationArticle(ATable, ANumero, APosition);
    ALecteur->SetGestionCleEtrangereALaPosition(positions);
  }
  template <class T, class TXi>
  static std::vector<T> Articles(TXi* AXi) {
    std::vector<T> v;
    for (uint32_t n : AXi->NumerosArticles()) {
      T a{};
      AXi->TryGet(n, a);
      v.push_back(a);
    }
    return v;
  }
  template <class T, class TXi, class Fn>
  static uint32_t Ajouter(TXi* AXi, Fn AFaire) {
    T r{};
    AXi->InitialiserArticle(r);
    r.Ident = AXi->GetIdentValide();
    AFaire(r);
    return AXi->CreerCS(r);
  }
  template <class TXi>
  static uint32_t Ident(TXi* AXi, uint32_t ANumero) {
    return AXi->NumeroEnIdent(ANumero);
  }

  TPossede<TBaseXiZV> base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  TPossede<TInfosVersionsEssai> infos{Creer<TInfosVersionsEssai>()};
  TRef<IGestionCleEtrangereALaPosition> positions;
  std::vector<TPossede<TNetXi>> tables;
};

}  // namespace essai_anciennes
