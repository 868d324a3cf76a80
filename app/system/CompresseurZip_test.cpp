/*
 * Checks through a minimal subclass that a name given at creation has reached the override when
 * Creer returns, that no name means no call, and that the base class refuses a stream.
 */
#include "app/system/CompresseurZip.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
class TCompresseurEssai : public TCompresseurZip {
 public:
  using TCompresseurZip::TCompresseurZip;
  void DefinirNomFichierZip(const Chaine& ANom) override { Nom = ANom; ++Appels; }
  bool AjouterFichier(const Chaine&, bool) override { return true; }
  Chaine Nom;
  int Appels = 0;
};
}  // namespace

TEST(TCompresseurZip, NomDonneALaCreation) {
  auto* a = Creer<TCompresseurEssai>(u"envoi.zip");
  EXPECT_EQ(a->Nom, u"envoi.zip");
  auto* b = Creer<TCompresseurEssai>();
  EXPECT_EQ(b->Appels, 0);
  std::istringstream flux("x");
  EXPECT_FALSE(b->AjouterFichierDepuisStream(u"x", flux, false));
  Liberer(a);
  Liberer(b);
}
