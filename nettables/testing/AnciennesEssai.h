// What the tests of the older layouts share: a product base whose net base
// is set to an older version without making its tables (each unit reads
// its own rows), the table a row gives for a version, made through the
// row's factory as the net base makes it, and the bytes of ANSI short
// strings.
//
// Thread contract: tests only, main thread.
#pragma once

#include <string>

#include "nettables/testing/EssaiNetTablesZV.h"

namespace EssaiNetTablesZV {

// An ANSI short string of capacity N: its length byte, then N bytes
// (single-byte code page).
inline std::string ChaineCourteAnsi(const std::string& AOctets, size_t N) {
  std::string s(1 + N, '\0');
  s[0] = static_cast<char>(AOctets.size());
  s.replace(1, AOctets.size(), AOctets);
  return s;
}
inline std::string O(size_t ANombre, char AOctet = '\0') { return std::string(ANombre, AOctet); }

class TNetBaseSansTablesEssai : public TNetBaseZV {
 public:
  using TNetBaseZV::TNetBaseZV;
  bool SansTables = false;

 protected:
  void CreerNetDonnees() override {
    if (!SansTables) TNetBaseZV::CreerNetDonnees();
  }
};

struct TBaseAncienneEssai {
  TBaseAncienneEssai()
      : base(Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())),
        net(Creer<TNetBaseSansTablesEssai>(0, base.get(), 0)) {
    net->SetProduitLu(PMV_ZV);
  }
  ~TBaseAncienneEssai() {
    table.Remplacer();
    net.Remplacer();
    base.Remplacer();
  }
  // The base read at that version, with no table made.
  void Version(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease) {
    table.Remplacer();
    net->SansTables = true;
    net->SetVersion(CreerVersion(u"ZENTAVIO", AVersion, ASousVersion, ARelease, 0), true);
  }
  // The table of row ALigne for that version, as the net base makes it;
  // its class's name in AClasse.
  TNetXi* Table(uint32_t ALigne, uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease) {
    Version(AVersion, ASousVersion, ARelease);
    const TypeLigneNetBaseZV& ligne = LignesNetBaseZV()[ALigne - 1];
    classe = Chaine(ClasseNetXiPourVersion(ligne, net->GetVersionBase()));
    TFabriqueNetXiZV fabrique = FabriqueNetXiZV(classe);
    if (!fabrique) return nullptr;
    table.Remplacer(fabrique(net.get(), ligne, base->TableDeNom(ligne.ClasseXi)));
    return table.get();
  }

  TPossede<TBaseXiZV> base;
  TPossede<TNetBaseSansTablesEssai> net;
  TPossede<TNetXi> table;
  Chaine classe;
};

}  // namespace EssaiNetTablesZV
