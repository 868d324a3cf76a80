#include <gtest/gtest.h>

#include "model/types/Type_GenreIndividuMessage.h"
#include "model/types/Type_RessourceEx.h"
#include "model/types/Type_TelephonePortable.h"
#include "platform/exception/Exception.h"
#include "platform/text/Numbers.h"

namespace {

TEST(TypeRessourceEx, TexteDesGenresEtOrdre) {
  EXPECT_EQ(GenresRessourcesExToStr({GroupeEx, SalleEx}), u"GroupeEx, SalleEx");
  EXPECT_EQ(GenresRessourcesExToStr({}), u"");
  EXPECT_EQ(GenreRessourceExToStr(static_cast<TypeGenreRessourceEx>(9)), u"");
  EXPECT_TRUE((TypeRessourceEx{GroupeEx, 500} < TypeRessourceEx{SalleEx, 1}));
  EXPECT_FALSE((TypeRessourceEx{SalleEx, 1} < TypeRessourceEx{GroupeEx, 500}));
  EXPECT_EQ(TMethodesGenresRessources::GenresRessourcesExEnCardinal({ProfesseurEx, EleveEx}), 33u);
  EXPECT_EQ(TMethodesGenresRessources::CardinalEnGenresRessourcesEx(0x104), (TypeGenresRessourcesEx{ClasseEx}));
}

TEST(TypeRessourceEx, EnsembleSansDoublons) {
  TEnsembleRessourceEx e;
  EXPECT_TRUE(e.Ajouter({SalleEx, 1}));
  EXPECT_TRUE(e.Ajouter({GroupeEx, 500}));
  EXPECT_FALSE(e.Ajouter({SalleEx, 1}));
  ASSERT_EQ(e.Count(), 2);
  EXPECT_EQ(e[0], (TypeRessourceEx{GroupeEx, 500}));
}

TEST(TypeGenreIndividuMessage, ConversionsEtTextes) {
  EXPECT_EQ(GenreIndividuMessageEnCardinal(GIM_Parent), 2u);
  EXPECT_EQ(GenreIndividuMessageToStr(GIM_Etudiant), u"Etudiant");
  // A Cardinal converts unchanged; its text is empty when it is out of range.
  EXPECT_EQ(GenreIndividuMessageToStr(CardinalEnGenreIndividuMessage(7)), u"");
  const uint8_t horsBornes = 7;
  try {
    OrdinalEnCardinal(TypeInfo<TypeGenreIndividuMessage>(), &horsBornes);
    ADD_FAILURE();
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Valeur hors limites");
  }
  const int32_t entier = 1;
  try {
    OrdinalEnCardinal(TypeInfo<int32_t>(), &entier);
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"AValeur doit être un énuméré ou un ensemble");
  }
}

TEST(TypeTelephonePortable, SupprimerPlus) {
  EXPECT_EQ(SupprimerPlusTelephonePortable(u"+33612"), u"33612");
  EXPECT_EQ(SupprimerPlusTelephonePortable(u"0612"), u"0612");
  EXPECT_EQ(SupprimerPlusTelephonePortable(u""), u"");
}

}  // namespace
