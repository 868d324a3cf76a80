// Uses a record whose description is generated in another source file:
// this file includes TypeInfo.h only, not the generation templates.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/object/RTTIChamps.h"
#include "foundation/testing/TypeInfoEssai.h"

namespace {

std::vector<Chaine> Noms(const TInfosChamps& c) {
  std::vector<Chaine> r;
  for (auto* f : c.GetListeChamps()) r.push_back(f->ToString());
  return r;
}

TEST(TypeInfoDescribe, RecordRegisteredInItsOwnSourceFile) {
  PTypeInfo t = TypeInfo<TypeArticleEssai>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Nom, u"TypeArticleEssai");
  EXPECT_EQ(t->Taille, static_cast<int32_t>(sizeof(TypeArticleEssai)));
  std::unique_ptr<TInfosChamps, void (*)(TInfosChamps*)> cat(CreerInfosChamps(t), [](TInfosChamps* c) { Liberer(c); });
  EXPECT_EQ(Noms(*cat), (std::vector<Chaine>{
                            u"Ident @0 : tkInteger",
                            u"Genre @4 : tkEnumeration",
                            u"Nom @6 : tkRecord",
                            u"Compteurs @24 : tkArray",
                            u"Compteurs[Cours] @24 : tkInteger",
                            u"Compteurs[Reunion] @28 : tkInteger",
                            u"Compteurs[Absence] @32 : tkInteger",
                        }));
  TypeArticleEssai a{}, b{};
  a.Ident = 0x80000000u;
  b.Ident = 1;
  a.Nom = u"Salle";
  b.Nom = u"SALLE";
  TypeComparateurChamps k({u"Nom", u"!Ident"}, cat.get());
  EXPECT_EQ(k.Comparer(&a, &b), -1);
  EXPECT_EQ(k.Comparer(&a, &b, 1), 0);
  EXPECT_EQ(cat->GetInfoChamp(u"Genre")->Comparateur(), &TBaseComparer::ComparerByte);
}

// An enumeration is described from its declaration alone, nested or not:
// it links in every build without a registration, and is the one
// description its records' fields hold.
TEST(TypeInfoDescribe, NestedTypesAndEnumerationsByName) {
  const PTypeInfo etat = TypeInfo<TPlanningEssai::TypeEtat>();
  ASSERT_NE(etat, nullptr);
  EXPECT_EQ(etat->Nom, u"TPlanningEssai::TypeEtat");
  EXPECT_EQ(etat->Kind, tkEnumeration);
  EXPECT_EQ(etat->Taille, 2);
  EXPECT_TRUE(etat->Signe);
  const PTypeInfo position = TypeInfo<TPlanningEssai::TypePosition>();
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->Nom, u"TPlanningEssai::TypePosition");
  ASSERT_EQ(position->Champs.size(), 2u);
  EXPECT_EQ(position->Champs[1].Type, etat);
  const PTypeInfo genre = TypeInfo<TypeGenreEssai>();
  EXPECT_EQ(TypeInfo<TypeArticleEssai>()->Champs[1].Type, genre);
  const PTypeInfo compteurs = TypeInfo<TypeTableauEnum<TypeGenreEssai, int32_t>>();
  ASSERT_NE(compteurs, nullptr);
  EXPECT_EQ(compteurs, TypeInfo<TypeArticleEssai>()->Champs[3].Type);
  ASSERT_EQ(compteurs->Dimensions.size(), 1u);
  EXPECT_EQ(compteurs->Dimensions[0], genre);
  EXPECT_EQ(etat->NomsValeurs, (std::vector<Chaine>{u"Brouillon", u"Publie", u"Archive"}));
  EXPECT_EQ(etat->Valeurs, (std::vector<int64_t>{0, 3, 7}));
}

TEST(TypeInfoDescribe, ShortStringInstancesAreRegistered) {
  EXPECT_EQ(TypeInfo<TypeChaineCourte200>()->Nom, u"TypeChaineCourte200");
  EXPECT_EQ(TypeInfo<TypeChaineCourte160Ansi>()->Taille, 161);
}

}  // namespace
