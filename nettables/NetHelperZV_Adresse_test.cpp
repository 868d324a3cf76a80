// The stored postal address on its own: its fields in order, and its
// references read leniently and written optionally.
#include "nettables/NetHelperZV_Adresse.h"

#include <gtest/gtest.h>

#include "nettables/testing/LectureEcritureNetXiEssai.h"

namespace {
using namespace essai_net;

class AdresseNetHelper : public BaseNetEssai {
 protected:
  void SetUp() override {
    // The country is created first because the town's record holds its number.
    numeroPays = base->XiPays()->CreerCS(TypePays{0, u"FR", u"France", u"française"});
    numeroLieu = base->XiLieu()->CreerCS(TypeLieu{0, numeroPays, u"Rennes"});
  }
  uint32_t numeroPays = 0, numeroLieu = 0;
};

TEST_F(AdresseNetHelper, TheEightFieldsAreWrittenAndReadInTheirOrder) {
  // Idents 4, 5 and 6 designate no article created here: streaming the record resolves no
  // reference. An empty line still takes its 4-byte count, and "bât. C" counts 7 bytes in UTF-8,
  // not 6.
  const TypeNetAdresse a{u"1 rue A", u"", u"bât. C", u"", u"35000", 4, 5, 6};
  const std::string attendu = Texte(u"1 rue A") + Texte(u"") + Texte(u"bât. C") + Texte(u"") + Texte(u"35000") +
                              U32(4) + U32(5) + U32(6);
  TMemoryStream flux;
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  ASSERT_TRUE(TAdresseNetHelper::Ecrire(f.get(), a));
  EXPECT_EQ(flux.Octets(), attendu);
  flux.SetPosition(0);
  TypeNetAdresse lue{};
  ASSERT_TRUE(TAdresseNetHelper::Lire(f.get(), lue));
  EXPECT_EQ(lue.Adresse3, u"bât. C");
  EXPECT_EQ(lue.IdentProvince, 6u);

  // A short address fails to read.
  TMemoryStream court;
  // One byte less leaves the last ident, the province, with three of its four bytes, so the
  // failure comes at the eighth field.
  court.WriteBuffer(attendu.data(), static_cast<int64_t>(attendu.size() - 1));
  court.SetPosition(0);
  TPossede<TBinaryFormatter> fc(Creer<TBinaryFormatter>(TEncoding::Utf8, false, &court, false));
  EXPECT_FALSE(TAdresseNetHelper::Lire(fc.get(), lue));
}

TEST_F(AdresseNetHelper, ReferencesAreReadLenientlyAndWrittenOptionally) {
  TXiClientServeur_* eleves = base->XiEleve();
  // An earlier error of the article is kept.
  TRef<IErreur> e;
  eleves->GetIdentValide();
  // Country number 99 doesn't exist, which puts a first error in e before any address is
  // converted.
  NumeroEnIdentOuErreur(base->XiPays(), 99, true, eleves, e, false, 0);
  ASSERT_TRUE(e);
  const size_t avant = e->Descendants().size();

  TypeAdresse a{};
  const uint32_t identLieu = base->XiLieu()->NumeroEnIdent(numeroLieu);
  // The three idents cover the three cases of reading: a known town, an unknown country (77) and
  // no province (0).
  TAdresseNetHelper::NetAdresseToAdresse(base.get(), eleves, e, a,
                                         TypeNetAdresse{u"l1", u"", u"", u"", u"35000", identLieu, 77, 0});
  EXPECT_EQ(a.Adresse1, u"l1");
  EXPECT_EQ(a.Ville, numeroLieu);
  EXPECT_EQ(a.NumeroPays, 0u);  // unknown: none, silently
  EXPECT_EQ(a.NumeroProvince, 0u);
  // An unchanged count shows both that the unknown country added nothing and that the earlier
  // error was not replaced.
  EXPECT_EQ(e->Descendants().size(), avant);

  TypeNetAdresse n{};
  a.NumeroPays = 0;
  // Number 321 designates no province, so writing must report it, whereas the country's 0 must
  // stay silent.
  a.NumeroProvince = 321;
  TAdresseNetHelper::AdresseToNetAdresse(base.get(), eleves, e, n, a);
  EXPECT_EQ(n.IdentLieu, identLieu);
  EXPECT_EQ(n.IdentPays, 0u);      // none: no error
  EXPECT_EQ(n.IdentProvince, 0u);  // gone: an error
  std::vector<std::string> m;
  AjouterMessages(e.get(), m);
  // This message is the one raised before the conversions, still there after both.
  EXPECT_TRUE(Contient(m, "Article inexistant TXiPays - Numero = 99"));
  EXPECT_TRUE(Contient(m, "Article inexistant TXiProvince - Numero = 321"));
  EXPECT_FALSE(Contient(m, "TXiPays - Numero = 0"));
}

}  // namespace
