/*
 * Compares each UI picture file with the drawing made for it in code, then checks that lookup
 * depends on type and whole name but not on case.
 */
#include "ui/base/Ressources.h"

#include <gtest/gtest.h>


#include "ui/testing/DessinsRessources.h"
#include "ui/testing/FichiersAttendus.h"

namespace {

TEST(Ressources, LesImagesSontCellesQuiSontDessinees) {
  for (const auto& [nom, octets] : DessinsRessourcesUi()) {
    // Stops at an empty drawing, since the comparison below would say little about it.
    ASSERT_FALSE(octets.empty()) << nom;
    EXPECT_EQ(FichierAttendu("resources/ui/" + nom, octets), octets)
        << nom << " differs from its drawing (ZV_ECRIRE_RESSOURCES=1 writes it)";
  }
}

TEST(Ressources, TrouveesParTypeEtNom) {
  // Proves that the next comparison is not between two empty results.
  EXPECT_FALSE(TrouverRessource(TTypeRessource::Png, u"VerrouRouge").empty());
  EXPECT_EQ(TrouverRessource(TTypeRessource::Png, u"verrourouge"), TrouverRessource(TTypeRessource::Png, u"VerrouRouge"));
  EXPECT_TRUE(TrouverRessource(TTypeRessource::Bitmap, u"VerrouRouge").empty());  // another type
  // The beginning of a name is not enough to find it.
  EXPECT_TRUE(TrouverRessource(TTypeRessource::Png, u"Verrou").empty());
  EXPECT_FALSE(TrouverRessource(TTypeRessource::Curseur, u"CurseurClicDroit").empty());
  EXPECT_FALSE(TrouverRessource(TTypeRessource::Bitmap, u"Coche").empty());
}

}  // namespace
