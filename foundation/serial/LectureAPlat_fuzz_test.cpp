// The seeds of LectureAPlat_fuzz: records written field by field, whole, one
// cut in a text and one holding an enumeration out of bounds; each read the
// same from memory and through a stream.
#include <gtest/gtest.h>

#include "foundation/testing/GrainesFuzz.h"
#include "foundation/testing/LectureAPlat.h"

namespace {

std::string Ecrire(const std::vector<TypeLectureAPlatEssai>& AEnregistrements) {
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true);
  for (const TypeLectureAPlatEssai& e : AEnregistrements) f->PrmWrite(&e, TypeInfo<TypeLectureAPlatEssai>());
  std::string o = static_cast<TMemoryStream*>(f->GetStream())->Octets();
  Liberer(f);
  return o;
}

TEST(LectureAPlatFuzz, Graines) {
  TypeLectureAPlatEssai a{};
  a.Grand = -5;
  a.Code = u"B12";
  a.Texte = u"Mathématiques 3e";
  a.Reel = 0.5f;
  a.Actif = true;
  a.Salles[0].Nom = u"Salle 101";
  a.Salles[1].Nom = u"Salle d'étude";
  a.Salles[1].Genre = TypeGenreSalleEssai::Examen;
  a.Nombres = {1, 2, 3};
  TypeLectureAPlatEssai b{};
  b.Code = u"é";
  b.Salles[0].Nom = Chaine(50, u'x');
  const std::string deux = Ecrire({a, b});
  std::string horsBornes = Ecrire({a});
  horsBornes[8 + 4 + 3 + 4 + 17 + 4 + 4 + 4 + 4 + 9] = 7;  // the first room's Genre (Actif is a Cardinal)
  const std::vector<TGraineFuzz> graines = {
      {"deux", deux},
      {"coupe", deux.substr(0, 40)},
      {"genre-hors-bornes", horsBornes},
  };
  for (const TGraineFuzz& g : graines)
    for (bool exceptions : {false, true}) {
      const auto* o = reinterpret_cast<const uint8_t*>(g.Octets.data());
      EXPECT_EQ(TraceLectureAPlat(o, g.Octets.size(), exceptions, true),
                TraceLectureAPlat(o, g.Octets.size(), exceptions, false))
          << g.Nom << " " << exceptions;
    }
  const auto* o = reinterpret_cast<const uint8_t*>(horsBornes.data());
  EXPECT_NE(TraceLectureAPlat(o, horsBornes.size(), true, true).find("Erreur de lecture du flux"), std::string::npos);
  VerifierGraines("foundation/testdata/fuzz/LectureAPlat_fuzz", graines);
}

}  // namespace
