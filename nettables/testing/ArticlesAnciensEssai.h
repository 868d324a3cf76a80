// For the tests of older layouts: an old article's bytes written by hand at
// their offsets (little-endian numbers, ANSI short strings, old scrambled
// forms), a table of an older layout made over a test base, and the
// engine's position manager the bases below 6.0.99 are read with.
//
// Thread contract: tests only, main thread.
#pragma once

#include <cstring>
#include <string>

#include "app/crypto/Brouillage.h"
#include "app/system/InformationApplication.h"
#include "data/base/CleEtrangere.h"
#include "nettables/NetBaseZV.h"
#include "nettables/testing/EssaiNetTablesZV.h"

namespace EssaiNetTablesZV {

// A base version of three numbers.
inline TypeVersion V(uint32_t A, uint32_t B, uint32_t C) { return CreerVersion(u"ZV", A, B, C, 0); }
// The product net base's row of that number.
inline const TypeLigneNetBaseZV& Ligne(uint32_t ANumero) { return LignesNetBaseZV().at(ANumero - 1); }

// An article of ATaille bytes, zero where nothing is put.
struct TArticleAncien {
  explicit TArticleAncien(size_t ATaille) : Octets(ATaille, '\0') {}
  TArticleAncien& U32(size_t AOffset, uint32_t AValeur) { return Brut(AOffset, &AValeur, 4); }
  TArticleAncien& O8(size_t AOffset, uint8_t AValeur) { return Brut(AOffset, &AValeur, 1); }
  TArticleAncien& D64(size_t AOffset, double AValeur) { return Brut(AOffset, &AValeur, 8); }
  // An ANSI short string (the text is ASCII here): its length, its bytes.
  TArticleAncien& Ansi(size_t AOffset, const std::string& ATexte, size_t ACapacite) {
    O8(AOffset, static_cast<uint8_t>(ATexte.size()));
    return Brut(AOffset + 1, ATexte.data(), std::min(ATexte.size(), ACapacite));
  }
  // An ANSI text scrambled the old way into ATaille bytes (a login, a
  // password).
  TArticleAncien& Brouille(size_t AOffset, const std::string& ATexte, size_t ATaille) {
    std::string b(ATaille, '\0');
    CrypterBuffer(reinterpret_cast<const uint8_t*>(ATexte.data()), ATexte.size(), reinterpret_cast<uint8_t*>(b.data()),
                  ATaille, true);
    return Brut(AOffset, b.data(), ATaille);
  }
  TArticleAncien& Brut(size_t AOffset, const void* AValeur, size_t ATaille) {
    std::memcpy(Octets.data() + AOffset, AValeur, ATaille);
    return *this;
  }
  std::string Octets;
};

// A whole datum: the header (ident counter, count), then each article
// behind the check value of the bases from 8.0.2 on when ACanary.
inline std::string Donnee(const std::vector<std::string>& AArticles, bool ACanary, uint32_t ACompteur = 0) {
  std::string s = U32(ACompteur) + U32(static_cast<uint32_t>(AArticles.size()));
  for (const std::string& a : AArticles) s += (ACanary ? KArTi : std::string()) + a;
  return s;
}

// The table of class T over the test base's table of that row, as the net
// base's row makes it (its own, not registered in the net base).
template <class T>
TPossede<T> TableAncienne(TBaseEssai& ABase, uint32_t ALigne) {
  const TypeLigneNetBaseZV* l = nullptr;
  for (const TypeLigneNetBaseZV& ligne : LignesNetBaseZV())
    if (ligne.Numero == ALigne) l = &ligne;
  return TPossede<T>(Creer<T>(ABase.net.get(), Chaine(l->Nom), ABase.base->TableDeNom(l->ClasseXi), ABase.base.get()));
}

// The version of a base being read, standing for its net base.
class TVersionLueEssai : public TVersionsNetBaseEssai {
 public:
  TVersionLueEssai(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease)
      : TVersionsNetBaseEssai(CreerVersion(u"ZV", AVersion, ASousVersion, ARelease, 0)) {}
};

// The same over a base being read at AVersion (no check value before 8.0.2).
template <class T>
TPossede<T> TableAncienne(TBaseEssai& ABase, uint32_t ALigne, TVersionLueEssai& AVersion) {
  const TypeLigneNetBaseZV* l = nullptr;
  for (const TypeLigneNetBaseZV& ligne : LignesNetBaseZV())
    if (ligne.Numero == ALigne) l = &ligne;
  return TPossede<T>(Creer<T>(&AVersion, Chaine(l->Nom), ABase.base->TableDeNom(l->ClasseXi), ABase.base.get()));
}

}  // namespace EssaiNetTablesZV
