#include "app/crypto/AssociationLoginHexaObjet.h"

#include <gtest/gtest.h>

#include "app/crypto/Brouillage.h"

namespace {

Chaine Hexa(const Chaine& ALogin) {
  TypeLoginCrypte l;
  ConvertirChaineEnLoginCrypte(l, ALogin);
  return ConvertirLoginCrypteEnHexa(l);
}

TEST(AssociationLoginHexaObjet, KeysMatchByLoginNotByScrambling) {
  auto* a = Creer<TAssociationLoginHexaObjet>(false, false);
  TObject o1, o2;
  a->SetValeur(Hexa(u"dupont"), &o1);
  a->SetValeur(Hexa(u"martin"), &o2);
  EXPECT_EQ(a->GetValeur(Hexa(u"DUPONT")), &o1);
  EXPECT_EQ(a->GetValeur(Hexa(u" Martin")), &o2);
  EXPECT_EQ(a->GetValeur(Hexa(u"durand")), nullptr);
  EXPECT_THROW(a->GetValeur(u"123"), EConvertError);
  a->Free();
}

}  // namespace
