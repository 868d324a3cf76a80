/*
 * Checks partitions with the two tables that surround them: the memberships, which attach a part
 * to a partition, and the links, which join two parts. Classes and parts are resources created
 * through the shared product base, and they must exist before a partition, membership or link can
 * name them. The tests follow the path from a part to its partition and on to its class, and check
 * uniqueness, result order and the display flags.
 */
#include "model/tables/TableZV_Partition.h"

#include <gtest/gtest.h>

#include "model/tables/TableZV_LiensPartie.h"
#include "model/tables/TableZV_RelationRessourcePartition.h"
#include "model/testing/BaseProduitEssai.h"

namespace {

using Numeros = std::vector<uint32_t>;
using G = TypeGenreRessource;

// Classes, their partitions, the parts in them and the links between parts.
struct Partitions : ::testing::Test {
  // Comes first because the three tables below are taken from its base.
  TestZV::TBaseProduitEssai e;
  TXiPartition* t = e.B->XiPartition();
  TXiLiensPartie* liens = e.B->XiLiensPartie();
  TXiRelationRessourcePartition* membres = e.B->XiRelationRessourcePartition();
  uint32_t Partition(uint32_t AClasse, const Chaine& ANom) {
    return TestZV::NouvelArticle(*t, e.Ident, [&](TypePartition& p) {
      p.NumeroClasse = AClasse;
      p.Nom = ANom;
    });
  }
  // A link is a directed pair: swapping A1 and A2 makes another link, not a duplicate.
  uint32_t Lien(uint32_t A1, uint32_t A2) {
    return TestZV::NouvelArticle(*liens, e.Ident, [&](TypeLiensPartie& l) {
      l.NumeroRessource1 = A1;
      l.NumeroRessource2 = A2;
    });
  }
  uint32_t Membre(uint32_t APartie, uint32_t APartition) {
    return TestZV::NouvelArticle(*membres, e.Ident, [&](TypeRelationRessourcePartition& r) {
      r.NumeroRessource = APartie;
      r.NumeroPartition = APartition;
    });
  }
};

TEST_F(Partitions, UnNomParClasseEtParOrdreDeNom) {
  const uint32_t c1 = e.Ressource(G::Classe, u"6A"), c2 = e.Ressource(G::Classe, u"6B");
  // Langues is created before Groupes, yet the search by class must return Groupes first, in name
  // order.
  const uint32_t langues = Partition(c1, u"Langues"), groupes = Partition(c1, u"Groupes");
  // The same name is accepted in another class, while the next line shows it refused in the same
  // one, whatever the case.
  EXPECT_NE(Partition(c2, u"Langues"), 0u);
  EXPECT_EQ(Partition(c1, u"LANGUES"), 0u);
  EXPECT_EQ(t->NumerosArticlesDeClasseNumero(c1), (Numeros{groupes, langues}));
  EXPECT_EQ(t->NumeroArticleDeClasseEtNom(c1, u"groupes"), groupes);
  // A new partition is not extracted, so it is found under false and not under true.
  EXPECT_EQ(t->NumeroArticleDEstExtraitClasseEtNom(false, c1, u"Langues"), langues);
  EXPECT_EQ(t->NumeroArticleDEstExtraitClasseEtNom(true, c1, u"Langues"), 0u);
  EXPECT_THROW(Partition(0, u"Sans classe"), EExceptionReferencementInvalide);
  EXPECT_THROW(Partition(99, u"Classe inconnue"), EExceptionReferencementInvalide);
}

TEST_F(Partitions, ExtraiteEtDeployeeRestentEnMemoire) {
  // The flag is read from the field descriptions, by name; CouleurParties serves as the ordinary,
  // stored field for contrast.
  for (const char16_t* champ : {u"EstExtrait", u"EstDeployee"})
    EXPECT_TRUE(t->GetInfosChamps()->GetInfoChamp(champ)->Attributs().EnMemoire);
  EXPECT_FALSE(t->GetInfosChamps()->GetInfoChamp(u"CouleurParties")->Attributs().EnMemoire);
  const uint32_t p = Partition(e.Ressource(G::Classe, u"6A"), u"Langues");
  EXPECT_FALSE(t->LaPartitionEstDeployee(p));
  TypePartition r;
  // The whole record is read first, so that writing it back changes the one flag and keeps the
  // name and class.
  t->Get(p, r);
  r.EstDeployee = true;
  t->ModifierCS(p, r);
  EXPECT_TRUE(t->LaPartitionEstDeployee(p));
  EXPECT_FALSE(t->LaPartitionEstDeployee(99));
}

TEST_F(Partitions, LesPartiesLieesDansLesDeuxSens) {
  const uint32_t a = e.Ressource(G::TD, u"A"), b = e.Ressource(G::TD, u"B"), c = e.Ressource(G::Option, u"C"),
                 d = e.Ressource(G::Option, u"D");
  ASSERT_NE(Lien(a, b), 0u);
  ASSERT_NE(Lien(b, a), 0u);  // the reverse pair is another link
  EXPECT_EQ(Lien(a, b), 0u);  // but one pair is linked once in a direction
  ASSERT_NE(Lien(d, a), 0u);
  ASSERT_NE(Lien(c, c), 0u);
  // Three links touch a: (a, b), (b, a) and (d, a). The other ends are b, b and d, and b is listed
  // once.
  EXPECT_EQ(liens->NumerosRessourcesLiees1ou2(a), (Numeros{b, d}));
  EXPECT_EQ(liens->NumerosRessourcesLiees1ou2(b), (Numeros{a}));
  // A part linked to itself matches at both ends of its link and still appears once.
  EXPECT_EQ(liens->NumerosRessourcesLiees1ou2(c), (Numeros{c}));
  EXPECT_EQ(liens->NumerosRessourcesLiees1ou2(e.Ressource(G::TD, u"Seule")), Numeros{});
  // One end at a time: a comes first in (a, b) alone, giving {b}, and second in (b, a) and (d, a),
  // giving {b, d}.
  EXPECT_EQ(liens->NumerosRessource2sDeRessource1Numero(a), (Numeros{b}));
  EXPECT_EQ(liens->NumerosRessource1sDeRessource2Numero(a), (Numeros{b, d}));
  // d is the first end of a single link, so the first article found must be that link; at() throws
  // if the list is empty.
  EXPECT_EQ(liens->NumeroArticleDeRessource1EtRessource2(d, a), liens->NumerosArticlesDeRessource1Numero(d).at(0));
  EXPECT_EQ(liens->NumeroArticleDeRessource1EtRessource2(a, d), 0u);
  EXPECT_THROW(Lien(a, 0), EExceptionReferencementInvalide);
}

TEST_F(Partitions, LaClasseMereDUnePartie) {
  const uint32_t classe = e.Ressource(G::Classe, u"6A");
  const uint32_t langues = Partition(classe, u"Langues");
  const uint32_t anglais = e.Ressource(G::Option, u"Anglais"), seule = e.Ressource(G::TD, u"Seule");
  ASSERT_NE(Membre(anglais, langues), 0u);
  // Found in two steps: the membership gives the partition, and the partition gives its class.
  EXPECT_EQ(membres->NumeroClasseMere(anglais), classe);
  EXPECT_EQ(membres->NumeroPartitionDeRessourceNumero(anglais), langues);
  // A part without a membership has no mother class and no partition; both answers are 0.
  EXPECT_EQ(membres->NumeroClasseMere(seule), 0u);
  EXPECT_EQ(membres->NumeroPartitionDeRessourceNumero(seule), 0u);
  // A part belongs to one partition at most.
  EXPECT_EQ(Membre(anglais, Partition(classe, u"Autre")), 0u);
  // A partition that still has parts cannot go.
  EXPECT_THROW(t->DetruireCS(langues), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Partitions, LesRessourcesDUnePartitionEtLaDerniereDeNomCodeEtGenre) {
  const uint32_t langues = Partition(e.Ressource(G::Classe, u"6A"), u"Langues");
  // o1 and o2 share name, code and genre on purpose; td differs from them by genre alone.
  const uint32_t o1 = e.Ressource(G::Option, u"Anglais", u"ANG"), autre = e.Ressource(G::Option, u"Allemand", u"ALL"),
                 o2 = e.Ressource(G::Option, u"Anglais", u"ANG"), td = e.Ressource(G::TD, u"Anglais", u"ANG");
  // Attached in another order than the resources were created, so the {o1, autre, o2, td} expected
  // below follows the resources and not the memberships.
  for (uint32_t r : {o2, td, autre, o1}) ASSERT_NE(Membre(r, langues), 0u);
  EXPECT_EQ(membres->ListeRessourcesDePartitionNumero(langues), (Numeros{o1, autre, o2, td}));
  // Both o1 and o2 match and the later resource wins. Going by memberships, the last one would
  // have been o1.
  EXPECT_EQ(membres->NumeroRessourceDeNomEtNumeroPartition(langues, u"Anglais", u"ANG", G::Option), o2);
  EXPECT_EQ(membres->NumeroRessourceDeNomEtNumeroPartition(langues, u"Anglais", u"ANG", G::TD), td);
  // Name and code are compared exactly.
  EXPECT_EQ(membres->NumeroRessourceDeNomEtNumeroPartition(langues, u"anglais", u"ANG", G::Option), 0u);
  EXPECT_EQ(membres->NumeroRessourceDeNomEtNumeroPartition(langues, u"Anglais", u"ang", G::Option), 0u);
  // An unknown partition gives an empty list and does not raise.
  EXPECT_EQ(membres->ListeRessourcesDePartitionNumero(99), Numeros{});
}

}  // namespace
