#include "foundation/calendar/ValeursPeriodiques.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TypeDomaineMensuel Mois(std::initializer_list<int> ARangs) {
  TypeDomaineMensuel m;
  for (int r : ARangs) m.FMois |= static_cast<uint16_t>(1u << r);
  return m;
}

}  // namespace

TEST(ValeursPeriodiques, Hebdomadaires) {
  TFixedArrayOfValeurHebdomadaire a, b;
  EXPECT_EQ(a.ValeurMinimale(), 0);
  EXPECT_EQ(a.ValeurMaximale(), 0);
  a.Remplir(3, TypeDomaine{1, 2, 52});
  EXPECT_EQ(a.GetValeur(2), 3);
  EXPECT_EQ(a.GetValeur(3), 0);
  EXPECT_EQ(a.GetValeur(53), 0);
  b.Copier(a);
  b.SetValeur(2, -5);
  a.Ajouter(b, TypeDomaine{2, 52});
  EXPECT_EQ(a.GetValeur(1), 3);
  EXPECT_EQ(a.GetValeur(2), -2);
  EXPECT_EQ(a.GetValeur(52), 6);
  a.Soustraire(b, TypeDomaine{1});
  EXPECT_EQ(a.GetValeur(1), 0);
  EXPECT_EQ(a.Cumuler(DomaineComplet), 4);
  EXPECT_EQ(a.Cumuler(TypeDomaine{2}), -2);
  EXPECT_EQ(a.DomaineValeursPositives(DomaineComplet), (TypeDomaine{52}));
  EXPECT_EQ(a.ValeurMinimale(), -2);
  EXPECT_EQ(a.ValeurMaximale(), 6);

  TFixedArrayOfValeurHebdomadaire negatif;
  negatif.Remplir(-4, DomaineComplet);
  EXPECT_EQ(negatif.ValeurMaximale(), 0);
  EXPECT_EQ(negatif.ValeurMinimale(), -4);
  a.Vider();
  EXPECT_EQ(a.Cumuler(DomaineComplet), 0);
}

TEST(ValeursPeriodiques, Mensuelles) {
  TFixedArrayOfValeurMensuelle a, b;
  b.SetValeur(1, 2);
  b.SetValeur(13, 5);
  b.SetValeur(14, 9);  // no such month
  a.Ajouter(b, Mois({1, 13}));
  a.Soustraire(b, Mois({1}));
  EXPECT_EQ(a.GetValeur(1), 0);
  EXPECT_EQ(a.GetValeur(13), 5);
  EXPECT_EQ(a.Cumuler(Mois({1, 2, 13})), 5);
  EXPECT_EQ(a.DomaineValeursPositives(Mois({1, 13})).FMois, Mois({13}).FMois);
  a.Copier(b);
  EXPECT_EQ(a.GetValeur(1), 2);
  a.Vider();
  EXPECT_EQ(a.GetValeur(13), 0);
}

TEST(ValeursPeriodiques, RemplirDepuisDomaine) {
  // Monday 30 August 2010: week 1 is in August (rank 1), week 2 in
  // September; week 52 starts on 22 August 2011 and counts in rank 13.
  const TDateTime premiere = plat::EncodeDate(2010, 8, 30);
  TFixedArrayOfValeurMensuelle a;
  a.RemplirDepuisDomaine(2, TypeDomaine{1, 2, 3, 52}, premiere, 0);
  EXPECT_EQ(a.GetValeur(1), 2);
  EXPECT_EQ(a.GetValeur(2), 4);
  EXPECT_EQ(a.GetValeur(13), 2);
  // Counted by day 2 (Wednesday 1 September), week 1 is in September.
  a.RemplirDepuisDomaine(1, TypeDomaine{1}, premiere, 2);
  EXPECT_EQ(a.GetValeur(1), 1);  // rank 1 is now the first day's month
  EXPECT_EQ(a.Cumuler(Mois({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})), 1);
  a.RemplirDepuisDomaine(1, DomaineComplet, premiere, -1);
  EXPECT_EQ(a.Cumuler(Mois({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})), 0);
  // Every week counts once.
  a.RemplirDepuisDomaine(1, DomaineComplet, premiere, 6);
  EXPECT_EQ(a.Cumuler(Mois({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})), 52);
}

TEST(ValeursPeriodiques, LesValeursHebdomadairesSontUneValeur) {
  TypeValeursHebdomadaires a;
  a.Remplir(7, TypeDomaine{3});
  TypeValeursHebdomadaires copie = a;
  copie.SetValeur(3, 9);
  EXPECT_EQ(a.GetValeur(3), 7);  // each copy holds its own values
  EXPECT_NE(copie, a);
  // The object form holds the same values and takes them from a value.
  TFixedArrayOfValeurHebdomadaire objet;
  objet.Copier(a);
  EXPECT_EQ(static_cast<const TypeValeursHebdomadaires&>(objet), a);
  // Described as the 52 Integers of weeks 1 to 52, in that order.
  const PTypeInfo t = TypeInfo<TypeValeursHebdomadaires>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Kind, tkArray);
  EXPECT_EQ(t->Taille, 208);
  EXPECT_EQ(t->NbElements, 52);
  EXPECT_EQ(t->TypeElement, TypeInfo<int32_t>());
  int32_t semaine3;
  std::memcpy(&semaine3, reinterpret_cast<const char*>(&a) + 2 * sizeof(int32_t), sizeof semaine3);
  EXPECT_EQ(semaine3, 7);
}
