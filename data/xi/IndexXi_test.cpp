#include "data/xi/IndexXi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>

#include "app/runtime/OptionsWrappers.h"
#include "data/testing/ArticlesTest.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "platform/locale/Collation.h"

namespace TestIndexXi {
// Integer fields of three widths and signs, for keys of several fields.
struct TypeTriple {
  uint8_t Genre;
  int32_t A;
  uint32_t B;
};
ZV_ENREGISTREMENT(TypeTriple, (Genre), (A), (B))

class TXiTriples : public TXi {
 public:
  TXiTriples() : TXi(&TArticleXi<TypeTriple>::RemplirGestionContenu, &TIndexCreation<TypeTriple>::Create) {}
};
}  // namespace TestIndexXi

ZV_TYPEINFO(TestIndexXi::TypeTriple);

namespace {

using namespace TestXi;
using Index = TIndexComparaisonRTTI<TypeElement>;
using Numeros = std::vector<uint32_t>;

Index* CreerIndex(TXiElements& t, std::vector<Chaine> champs, uint32_t numero, bool unique) {
  return Creer<Index>(&t, champs, numero, unique);
}

// What a creation answers: the number, the table's result, 1 when the index
// refused it.
std::vector<int64_t> IssueCreation(TXiElements& t, const Index* i, TypeElement a) {
  const uint32_t n = t.CreerArticle_Untyped(&a);
  return {n, t.Resultat(), t.IndexErreur() == i ? 1 : 0};
}

TEST(IndexXi, ChampInconnu) {
  TXiElements t;
  try {
    CreerIndex(t, {u"X"}, 1, true);
    FAIL();
  } catch (const EExceptionErreurCreationIndex& e) {
    EXPECT_EQ(e.Message(), u"Erreur lors de la création de l'index : Champ \"X\" inexistant ou infos RTTI non renseignées ! : ");
  }
  EXPECT_TRUE(t.Hooks().empty());
  EXPECT_EQ(t.IndexComparaison(1), nullptr);
}

TEST(IndexXi, NonUniqueEgauxParNumeroCroissant) {
  TXiElements t;
  Index* i = CreerIndex(t, {u"Cle"}, 1, false);
  t.Creer(5);
  t.Creer(3);
  t.Creer(5);
  t.Creer(1);
  EXPECT_EQ(i->ArticlesModifies().Count(), 4);  // placed lazily
  EXPECT_EQ(i->NumerosArticles(), (Numeros{4, 2, 1, 3}));
  EXPECT_EQ(i->ArticlesModifies().Count(), 0);
  t.Modifier(1, 5);  // same key: stays where it is
  t.Modifier(3, 0);
  EXPECT_EQ(i->NumerosArticles(), (Numeros{3, 4, 2, 1}));
}

// Waiting articles placed among many placed ones, at the start, between
// equal keys and at the end, some together: the order is the keys', equal
// keys by number, whether the index is in a transaction or not.
TEST(IndexXi, AttentesPlaceesParmiBeaucoupDArticles) {
  for (const bool enTransaction : {false, true}) {
    TXiElements t;
    Index* i = CreerIndex(t, {u"Cle"}, 1, false);
    std::vector<std::pair<int, uint32_t>> attendu;
    auto creer = [&](int ACle) { attendu.emplace_back(ACle, t.Creer(ACle)); };
    for (int k = 0; k < 200; ++k) creer(2 * (k % 50) + 10);
    (void)i->NumerosArticles();
    if (enTransaction) t.InitTransaction();
    for (int cle : {0, 50, 50, 51, 10, 500, 49, 108, 108, 1}) creer(cle);
    std::sort(attendu.begin(), attendu.end());
    Numeros ordre;
    for (const auto& [cle, n] : attendu) ordre.push_back(n);
    EXPECT_EQ(i->NumerosArticles(), ordre) << enTransaction;
    if (enTransaction) t.Commit();
  }
}

TEST(IndexXi, DescendantEtMultiChamps) {
  TXiElements t;
  Index* i = CreerIndex(t, {u"Groupe", u"!Cle"}, 2, true);
  EXPECT_EQ(i->ToString(), u"TIndexComparaisonRTTI [Groupe, !Cle]");
  t.Creer(1, 1);
  t.Creer(2, 1);
  t.Creer(3, 0);
  EXPECT_EQ(i->NumerosArticles(), (Numeros{3, 2, 1}));
  EXPECT_EQ(t.IndexComparaison(2), i);
  TypeElement m = Element(0, 1);
  EXPECT_EQ(i->TrouverNumeros(m, 1), (Numeros{2, 1}));
  EXPECT_EQ(i->NombreArticlesEgaux(m, 1), 2u);
  m = Element(1, 1);
  EXPECT_EQ(i->TrouverArticle(m), 1u);
}

TEST(IndexXi, UniqueEtNonUniqueMemeCle) {
  TXiElements t;
  // Even keys are unique, odd groups leave the index.
  auto mode = [](const TypeElement& e) {
    return e.Groupe == 1 ? modeNonIndexe : e.Groupe == 2 ? modeNonUnique : modeUnique;
  };
  Index* i = Creer<Index>(&t, std::vector<Chaine>{u"Cle"}, 1, true, mode);
  t.Creer(7, 2);
  t.Creer(7, 0);
  t.Creer(7, 1);
  EXPECT_EQ(i->NumerosArticles(), (Numeros{2, 1}));
  EXPECT_EQ(i->RangDuNumero(3), 0u);
  t.Modifier(3, 8, 0);
  EXPECT_EQ(i->NumerosArticles(), (Numeros{2, 1, 3}));
}

TEST(IndexXi, RangsEtRecherches) {
  TXiElements t;
  Index* i = CreerIndex(t, {u"Cle"}, 1, true);
  for (int k : {30, 10, 20}) t.Creer(k);
  TypeElement m = Element(99);
  EXPECT_EQ(i->RangArticle(&m, 0, 0), 4u);
  EXPECT_EQ(i->NumeroDuRang(4), 0u);
  m = Element(15);
  EXPECT_EQ(i->RangArticle(&m, 0, 0), 2u);
  EXPECT_EQ(i->TrouverNumero(m), 0u);
  m = Element(20);
  EXPECT_EQ(i->TrouverNumero(m), 3u);
  EXPECT_EQ(i->RangDuNumero(3), 2u);
  EXPECT_EQ(i->RangDuNumero(1), 3u);
  // A search goes on past the last equal key.
  TypeIter<TypeElement> it = i->InitSearch(m);
  Numeros vus;
  while (it.Suivant()) vus.push_back(it.Numero());
  EXPECT_EQ(vus, (Numeros{3, 1}));
  // The walk that copies what it reaches: from the first key not below the
  // mask, the stored article beside the copy; past the end, nothing.
  TypeElement lu = Element(0);
  it = i->InitSearch(Element(15));
  ASSERT_TRUE(it.SuivantArticle(lu));
  EXPECT_EQ(lu.Cle, 20);
  ASSERT_NE(it.FArticle, nullptr);
  EXPECT_EQ(it.FArticle->FContenu.Cle, 20);
  it = i->InitSearch(Element(99));
  EXPECT_FALSE(it.SuivantArticle(lu));
  EXPECT_EQ(it.FArticle, nullptr);
  EXPECT_EQ(lu.Cle, 20);
  EXPECT_EQ(i->TrierNumeros({1, 2, 3, 9}), (Numeros{2, 3, 1}));
  t.DetruireArticle(2);
  EXPECT_EQ(i->TrierNumeros({1, 2, 3}), (Numeros{3, 1}));
  EXPECT_EQ(i->RangDesNumeros({1, 3}), (Numeros{1, 2}));
}

TEST(IndexXi, RollbackRestaureOrdreEtAttente) {
  TXiElements t;
  Index* u = CreerIndex(t, {u"Cle"}, 1, true);
  Index* nu = CreerIndex(t, {u"Groupe"}, 2, false);
  for (int k = 1; k <= 20; ++k) t.Creer(k, 20 - k);
  t.Creer(50, 3);  // waiting in the non-unique index
  Numeros avantU = u->ArticlesTries().Items();
  Numeros avantNu = nu->ArticlesTries().Items();
  Numeros attente = nu->ArticlesModifies().Items();
  t.InitTransaction();
  t.Modifier(1, 100, 0);
  for (int k = 0; k < 12; ++k) t.Creer(200 + k, k);
  t.DetruireArticle(5);
  EXPECT_EQ(nu->NombreArticles(), 32u);
  t.Rollback();
  EXPECT_TRUE(u->ArticlesTries().IsEqual(avantU));
  EXPECT_TRUE(nu->ArticlesTries().IsEqual(avantNu));
  EXPECT_TRUE(nu->ArticlesModifies().IsEqual(attente));
}

struct TCreations {
  Numeros Crees, Uniques, NonUniques;
};

// Thirty creations, four of them on the same unique key (three refused).
TCreations CreerTrente(TXiElements& t, bool AReserver) {
  Index* u = CreerIndex(t, {u"Cle"}, 1, true);
  Index* nu = CreerIndex(t, {u"Groupe"}, 2, false);
  if (AReserver) t.ReserverCreations(40);
  TCreations r;
  for (int k = 1; k <= 30; ++k) r.Crees.push_back(t.Creer(k % 7 == 0 ? 7 : k * 3, k % 4));
  r.Uniques = u->ArticlesTries().Items();
  r.NonUniques = nu->NumerosArticles();
  return r;
}

TEST(IndexXi, CreationsReserveesMemesResultats) {
  TXiElements sans, avec;
  const TCreations a = CreerTrente(sans, false);
  const TCreations b = CreerTrente(avec, true);
  EXPECT_EQ(a.Crees, b.Crees);
  EXPECT_EQ(std::count(b.Crees.begin(), b.Crees.end(), 0u), 3);
  EXPECT_EQ(a.Uniques, b.Uniques);
  EXPECT_EQ(a.NonUniques, b.NonUniques);
  EXPECT_EQ(b.Uniques.size(), 27u);
  EXPECT_GE(avec.IndexComparaison(1)->ArticlesTries().Capacite(), 40);
  EXPECT_EQ(avec.NombreArticles(), 27u);
}

// The same creations, modifications and deletions on two tables with the
// same indexes: on one in a row (the unique articles whose keys are
// scattered wait in the index's tree), on the other with a query of every
// index after each operation (each article placed as it comes). Both must
// give the same numbers, results and refusing index, and the same orders.
struct TIndexesTest {
  std::vector<Chaine> Champs;
  bool Unique;
  TProcModeIndex<TypeElement> Mode;
};

struct TTableIndexee {
  explicit TTableIndexee(const std::vector<TIndexesTest>& AIndexes) {
    uint32_t numero = 1;
    for (const TIndexesTest& i : AIndexes) Indexes.push_back(Creer<Index>(&t, i.Champs, numero++, i.Unique, i.Mode));
  }
  // Each operation's outcome: number or success, result code, and the
  // rank of the refusing hook (-1 for none).
  std::vector<std::vector<int64_t>> Issues;
  void Noter(int64_t AValeur) {
    const auto& hooks = t.Hooks();
    const auto it = std::find(hooks.begin(), hooks.end(), t.IndexErreur());
    Issues.push_back({AValeur, t.Resultat(), it == hooks.end() ? -1 : it - hooks.begin(),
                      t.IndexErreur() ? t.IndexErreur()->Identifiant() : -1});
    if (UnParUn) Regler();
  }
  void Regler() {
    for (Index* i : Indexes) i->NombreArticles();
  }
  std::vector<Numeros> Ordres() {
    std::vector<Numeros> r;
    for (Index* i : Indexes) r.push_back(i->NumerosArticles());
    return r;
  }
  TXiElements t;
  std::vector<Index*> Indexes;
  bool UnParUn = false;
};

void Jouer(TTableIndexee& ATable) {
  TXiElements& t = ATable.t;
  auto cle = [](int k) { return k * 37 % 101; };
  // Scattered keys; article 40 repeats the key of article 7, article 45
  // the group and key of article 12 (both waiting when refused).
  for (int k = 1; k <= 60; ++k) {
    const int c = k == 40 ? cle(7) : k == 45 ? cle(12) : cle(k);
    ATable.Noter(t.Creer(c, k == 45 ? 12 % 5 : k % 5));
  }
  ATable.Regler();
  // A duplicate of a placed article, then new ones waiting again.
  ATable.Noter(t.Creer(cle(3), 1));
  for (int k = 61; k <= 80; ++k) ATable.Noter(t.Creer(cle(k) + 200, k % 3));
  // A modification and a deletion of waiting articles, one refused.
  ATable.Noter(t.Modifier(70, 5000, 1));
  ATable.Noter(t.Modifier(71, cle(72) + 200, 72 % 3));
  ATable.Noter(t.DetruireArticle(75));
  ATable.Noter(t.Creer(cle(75) + 200, 0));
  // Inside a transaction, rolled back, then committed.
  t.InitTransaction();
  for (int k = 81; k <= 90; ++k) ATable.Noter(t.Creer(cle(k) + 400, k % 4));
  ATable.Noter(t.Creer(cle(85) + 400, 85 % 4));
  t.Rollback();
  t.InitTransaction();
  for (int k = 91; k <= 95; ++k) ATable.Noter(t.Creer(cle(k) + 600, 1));
  t.Commit();
  for (int k = 96; k <= 99; ++k) ATable.Noter(t.Creer(cle(k) + 800, 2));
}

TEST(IndexXi, UniquesEnAttenteCommeUnParUn) {
  const TProcModeIndex<TypeElement> parGroupe = [](const TypeElement& e) {
    return e.Groupe == 0 ? modeNonIndexe : e.Groupe == 1 ? modeUnique : modeNonUnique;
  };
  const struct {
    const char* Cas;
    std::vector<TIndexesTest> Indexes;
  } cas[] = {
      {"scattered unique key, non-unique group", {{{u"Cle"}, true, nullptr}, {{u"Groupe"}, false, nullptr}}},
      {"descending unique key", {{{u"!Cle"}, true, nullptr}}},
      {"two unique indexes", {{{u"Groupe", u"!Cle"}, true, nullptr}, {{u"Cle"}, true, nullptr}}},
      {"modes by group", {{{u"Cle"}, false, parGroupe}, {{u"Cle"}, true, nullptr}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TTableIndexee enSuite(c.Indexes), unParUn(c.Indexes);
    unParUn.UnParUn = true;
    Jouer(enSuite);
    Jouer(unParUn);
    EXPECT_EQ(enSuite.Issues, unParUn.Issues);
    EXPECT_EQ(enSuite.Ordres(), unParUn.Ordres());
    EXPECT_EQ(enSuite.t.NumerosArticles(), unParUn.t.NumerosArticles());
    const auto refusees = std::count_if(enSuite.Issues.begin(), enSuite.Issues.end(),
                                        [](const std::vector<int64_t>& i) { return i[2] >= 0; });
    EXPECT_GE(refusees, 2);
  }
}

// Loads of some thousand articles (sorted by image in a few passes, the
// duplicates of waiting unique keys found in a bitmap or a hash set): in a
// row, in a row announced by their count, and with a query after each
// operation, the same numbers, refusals and orders. Each load is followed
// by more articles merged with the placed ones, and by a transaction whose
// waiting articles are placed inside it and then rolled back.
TEST(IndexXi, GrandesChargesCommeUnParUn) {
  const TProcModeIndex<TypeElement> parGroupe = [](const TypeElement& e) {
    return e.Groupe % 3 == 0 ? modeNonIndexe : e.Groupe % 3 == 1 ? modeUnique : modeNonUnique;
  };
  const std::vector<TIndexesTest> indexes = {{{u"Cle"}, true, nullptr},
                                             {{u"Groupe"}, false, nullptr},
                                             {{u"!Cle"}, false, nullptr},
                                             {{u"Groupe", u"!Cle"}, true, nullptr},
                                             {{u"Cle"}, false, parGroupe}};
  constexpr int N = 3000;
  const struct {
    const char* Cas;
    int32_t (*Cle)(int);
  } cas[] = {
      // Every 97th article repeats the key of the 50th before it.
      {"compact signed keys", [](int k) { return k % 97 == 0 ? (k - 50) * 7919 % 4001 - 2000 : k * 7919 % 4001 - 2000; }},
      // A bitmap that turns into a hash set on a far key, then meets
      // duplicates of keys it held.
      {"compact keys, then the ends of the type",
       [](int k) {
         return k == 1600 ? INT32_MAX : k == 1601 ? INT32_MIN : k > 2000 && k % 5 == 0 ? (k - 1500) * 3 % 5003 : k * 3 % 5003;
       }},
      {"keys over the whole type", [](int k) { return static_cast<int32_t>(static_cast<uint32_t>(k % 61 == 0 ? k - 7 : k) * 2654435761u); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    // 0 in a row, 1 announced, 2 one by one, 3 announced and each batch's
    // end told instead of a query (the unique articles waiting placed, the
    // others left waiting; inside the transaction nothing placed).
    constexpr int MANIERES = 4;
    std::vector<std::vector<int64_t>> issues[MANIERES];
    std::vector<Numeros> ordres[MANIERES], apresRollback[MANIERES];
    for (int maniere = 0; maniere < MANIERES; ++maniere) {
      TTableIndexee table(indexes);
      TXiElements& t = table.t;
      table.UnParUn = maniere == 2;
      if (maniere == 1 || maniere == 3) t.ReserverCreations(N);
      for (int k = 1; k <= 2 * N / 3; ++k) table.Noter(t.Creer(c.Cle(k), k % 13));
      if (maniere == 3)
        t.FinCreations();
      else
        table.Regler();
      for (int k = 2 * N / 3 + 1; k <= N; ++k) table.Noter(t.Creer(c.Cle(k), k % 13));
      if (maniere == 3) t.FinCreations();
      ordres[maniere] = table.Ordres();
      t.InitTransaction();
      for (int k = N + 1; k <= N + 400; ++k) table.Noter(t.Creer(c.Cle(k) ^ 0x5555, k % 13));
      if (maniere == 3) t.FinCreations();
      table.Regler();
      t.Rollback();
      apresRollback[maniere] = table.Ordres();
      issues[maniere] = table.Issues;
    }
    for (int maniere = 0; maniere < MANIERES; ++maniere) {
      EXPECT_EQ(issues[0], issues[maniere]);
      EXPECT_EQ(ordres[0], ordres[maniere]);
      EXPECT_EQ(apresRollback[maniere], ordres[0]);
    }
    EXPECT_GE(std::count_if(issues[0].begin(), issues[0].end(), [](const std::vector<int64_t>& i) { return i[2] >= 0; }), 20);
  }
}

// Keys at the ends of their types' ranges, a descending unsigned key whose
// zero is the largest image, a text key and a key whose first field leaves
// ties: loaded without a query in between (the out-of-order ones wait) and
// with a query after each creation, the same numbers, refusals and orders.
TEST(IndexXi, ClesExtremesEnAttenteCommeUneParUne) {
  auto e = [](uint32_t ident, int32_t cle, Chaine nom = u"") { return TypeElement{ident, cle, 0, std::move(nom)}; };
  constexpr int32_t MIN = INT32_MIN, MAX = INT32_MAX;
  const struct {
    const char* Cas;
    std::vector<Chaine> Champs;
    std::vector<TypeElement> Articles;
    int Refusees;
  } cas[] = {
      {"signed key at its ends",
       {u"Cle"},
       {e(0, 5), e(0, MIN), e(0, MAX), e(0, -1), e(0, 0), e(0, -1), e(0, MIN), e(0, 3), e(0, MAX), e(0, -7)},
       3},
      {"descending unsigned key with zero",
       {u"!Ident"},
       {e(5, 0), e(7, 0), e(0, 0), e(0, 0), e(9, 0), e(7, 0), e(UINT32_MAX, 0), e(1, 0), e(UINT32_MAX, 0)},
       3},
      {"text key", {u"Nom"}, {e(0, 0, u"m"), e(0, 0, u"c"), e(0, 0, u"x"), e(0, 0, u"c"), e(0, 0, u"a")}, 1},
      {"integer then text",
       {u"Cle", u"Nom"},
       {e(0, 3, u"b"), e(0, 1, u"a"), e(0, 3, u"a"), e(0, 1, u"a"), e(0, 2, u"z"), e(0, 3, u"b")},
       2},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    std::vector<std::vector<int64_t>> issues[2];
    Numeros ordres[2];
    for (int unParUn = 0; unParUn < 2; ++unParUn) {
      TXiElements t;
      Index* i = CreerIndex(t, c.Champs, 1, true);
      for (const TypeElement& a : c.Articles) {
        issues[unParUn].push_back(IssueCreation(t, i, a));
        if (unParUn) i->NombreArticles();
      }
      ordres[unParUn] = i->NumerosArticles();
    }
    EXPECT_EQ(issues[0], issues[1]);
    EXPECT_EQ(ordres[0], ordres[1]);
    EXPECT_EQ(std::count_if(issues[0].begin(), issues[0].end(), [](const std::vector<int64_t>& x) { return x[2] == 1; }),
              c.Refusees);
  }
}

// Text keys compared by the collation: accents, case (the comparison
// ignores it, so that case variants are duplicates), texts that share long
// beginnings, empty texts, characters beyond ASCII and the BMP. In a row,
// announced and one by one, the same numbers, refusals and orders, in the
// collation's order.
TEST(IndexXi, ClesTextesEnAttenteCommeUneParUne) {
  const std::vector<Chaine> bases = {u"Martin",        u"MARTIN",         u"Martín",         u"Léa",
                                     u"Lea",           u"Dupont-Durand",  u"Dupont-Dupuis",  u"Dupont-Dupuis ",
                                     u"Élise",         u"elise",          u"",               u"Chloé",
                                     u"Zoë",           u"Ångström",       u"abcdefghijkl1",  u"ABCDEFGHIJKL1",
                                     u"abcdefghijkl2", u"Ab\u0301cd",     u"l\u00B7l",       u"\U00010400x"};
  auto nom = [&](int k) {
    const Chaine& b = bases[static_cast<size_t>(k * 7 % static_cast<int>(bases.size()))];
    return k % 5 == 0 ? b : b + u" " + plat::FromUtf8(std::to_string(k * 37 % 61));
  };
  const struct {
    const char* Cas;
    std::vector<Chaine> Champs;
    bool Unique;
  } cas[] = {
      {"unique text", {u"Nom"}, true},
      {"descending unique text", {u"!Nom"}, true},
      {"integer then text", {u"Groupe", u"Nom"}, true},
      {"non-unique text", {u"Nom"}, false},
  };
  constexpr int N = 600;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    std::vector<std::vector<int64_t>> issues[3];
    Numeros ordres[3];
    for (int maniere = 0; maniere < 3; ++maniere) {
      TXiElements t;
      Index* i = CreerIndex(t, c.Champs, 1, c.Unique);
      if (maniere == 1) t.ReserverCreations(N);
      for (int k = 1; k <= N; ++k) {
        issues[maniere].push_back(IssueCreation(t, i, Element(k, k % 3, nom(k))));
        if (maniere == 2) i->NombreArticles();
      }
      if (maniere == 1) t.FinCreations();
      ordres[maniere] = i->NumerosArticles();
      const bool descendant = c.Champs[0] == u"!Nom";
      for (size_t r = 1; r < ordres[maniere].size(); ++r) {
        const TypeElement& x = t.Contenu(ordres[maniere][r - 1]);
        const TypeElement& y = t.Contenu(ordres[maniere][r]);
        if (c.Champs[0] == u"Groupe" && x.Groupe != y.Groupe) {
          EXPECT_LT(x.Groupe, y.Groupe);
          continue;
        }
        const int ordre = plat::CompareLocale(x.Nom, y.Nom, plat::CaseMode::Insensitive);
        EXPECT_LE(descendant ? -ordre : ordre, 0) << plat::ToUtf8(x.Nom) << " / " << plat::ToUtf8(y.Nom);
      }
    }
    EXPECT_EQ(issues[0], issues[1]);
    EXPECT_EQ(issues[0], issues[2]);
    EXPECT_EQ(ordres[0], ordres[1]);
    EXPECT_EQ(ordres[0], ordres[2]);
    const auto refusees =
        std::count_if(issues[0].begin(), issues[0].end(), [](const std::vector<int64_t>& x) { return x[2] == 1; });
    if (c.Unique)
      EXPECT_GT(refusees, 50);
    else
      EXPECT_EQ(refusees, 0);
  }
}

// The duplicate of a waiting article is refused at its creation: the same
// article, code and index as when every article is placed as it comes.
TEST(IndexXi, DoublonDUnArticleEnAttenteRefuse) {
  TXiElements t;
  Index* nu = CreerIndex(t, {u"Groupe"}, 1, false);
  Index* u = CreerIndex(t, {u"Cle"}, 2, true);
  for (int c : {50, 10, 40, 20, 30}) EXPECT_NE(t.Creer(c, 1), 0u);
  EXPECT_EQ(t.Creer(40, 2), 0u);
  EXPECT_EQ(t.Resultat(), RESULTAT_CREATION_REFUSEE);
  EXPECT_EQ(t.IndexErreur(), u);
  EXPECT_EQ(t.Creer(35, 2), 6u);
  EXPECT_EQ(u->NumerosArticles(), (Numeros{2, 4, 5, 6, 3, 1}));
  EXPECT_EQ(nu->NumerosArticles(), (Numeros{1, 2, 3, 4, 5, 6}));
}

TEST(IndexXi, IndexCreationAvecTrous) {
  TXiElements t;
  for (int k = 1; k <= 30; ++k) t.Creer(k);
  for (uint32_t n : {2u, 4u, 6u, 8u, 10u, 12u, 14u, 16u, 18u}) t.DetruireArticle(n);
  TIndexCreation_* c = t.IndexCreation_();
  Numeros attendus = t.NumerosArticles();
  for (uint32_t r = 1; r <= attendus.size(); ++r) {
    EXPECT_EQ(c->NumeroDuRang(r), attendus[r - 1]);
    EXPECT_EQ(c->RangDuNumero(attendus[r - 1]), r);
  }
  EXPECT_EQ(c->NumeroDuRang(0), 0u);
  EXPECT_EQ(c->NumeroDuRang(22), 0u);
  EXPECT_EQ(c->RangDuNumero(2), 0u);
}

// Keys of several integer fields (their image the fields one after the
// other: whole within 64 bits, cut beyond), descending ones among them, at
// the ends of their types: loaded announced in a row and one by one with a
// query after each creation, the articles kept are the first of each key,
// every later one refused by the index, and the order is the comparison's.
TEST(IndexXi, ClesDePlusieursEntiersCommeUneParUne) {
  using namespace TestIndexXi;
  using IndexTriple = TIndexComparaisonRTTI<TypeTriple>;
  // The key fields, and which of Genre, A, B they hold.
  const struct {
    std::vector<Chaine> Champs;
    bool G, A, B;
  } cles[] = {{{u"Genre", u"A", u"B"}, true, true, true},
              {{u"A", u"!B"}, false, true, true},
              {{u"!Genre", u"A"}, true, true, false},
              {{u"B", u"!Genre", u"A"}, true, true, true},
              {{u"!A", u"Genre", u"!B"}, true, true, true}};
  std::vector<TypeTriple> articles;
  const int32_t bords[] = {INT32_MIN, -1, 0, 1, INT32_MAX};
  for (uint32_t k = 0; k < 3000; ++k) {
    const uint32_t m = k * 2654435761u;
    TypeTriple t{static_cast<uint8_t>(k % 7 == 0 ? 255 : m % 3), static_cast<int32_t>(m >> 20) % 40 - 20,
                 k % 11 == 0 ? 0xFFFFFFFFu - m % 3 : m % 50};
    if (k % 13 == 0) t.A = bords[(k / 13) % 5];
    articles.push_back(t);
  }
  for (const auto& cle : cles) {
    const std::vector<Chaine>& champs = cle.Champs;
    SCOPED_TRACE(plat::ToUtf8(champs[0]) + " " + plat::ToUtf8(champs[1]));
    Numeros crees[2], ordres[2];
    std::vector<int> refus[2];
    for (int unParUn = 0; unParUn < 2; ++unParUn) {
      TXiTriples t;
      IndexTriple* i = Creer<IndexTriple>(&t, champs, 1, true);
      if (!unParUn) t.ReserverCreations(static_cast<uint32_t>(articles.size()));
      for (TypeTriple a : articles) {
        crees[unParUn].push_back(t.CreerArticle_Untyped(&a));
        refus[unParUn].push_back(t.IndexErreur() == i ? t.Resultat() : 0);
        if (unParUn) i->NombreArticles();
      }
      if (!unParUn) t.FinCreations();
      ordres[unParUn] = i->NumerosArticles();
      // The order of the comparison itself, ties by number.
      EXPECT_EQ(ordres[unParUn], i->TrierNumeros(t.NumerosArticles()));
      // The field comparer's order, and the searches on the leading fields:
      // every article equal to the mask on them, in the index's order.
      const TypeComparateurChamps& comparer = i->Comparateur();
      const Numeros& ordre = ordres[unParUn];
      for (size_t k = 1; k < ordre.size(); ++k)
        ASSERT_LE(comparer.Comparer(t.GetContenu_(ordre[k - 1]), t.GetContenu_(ordre[k]), 0), 0) << k;
      for (int32_t niveau = 0; niveau <= static_cast<int32_t>(champs.size()); ++niveau)
        for (size_t k = 0; k < articles.size(); k += 97) {
          const TypeTriple& masque = articles[k];
          Numeros attendus;
          for (uint32_t n : ordre)
            if (comparer.Comparer(t.GetContenu_(n), &masque, niveau) == 0) attendus.push_back(n);
          ASSERT_EQ(i->TrouverNumeros(masque, niveau), attendus) << niveau << " " << k;
          ASSERT_EQ(i->NombreArticlesEgaux(masque, niveau), attendus.size());
        }
    }
    EXPECT_EQ(crees[0], crees[1]);
    EXPECT_EQ(refus[0], refus[1]);
    EXPECT_EQ(ordres[0], ordres[1]);
    // The first article of each key is kept, the others refused.
    std::map<std::tuple<uint8_t, int32_t, uint32_t>, int> vus;
    size_t gardes = 0;
    for (size_t k = 0; k < articles.size(); ++k) {
      const TypeTriple& a = articles[k];
      const bool premier = vus.emplace(std::tuple{cle.G ? a.Genre : uint8_t{0}, cle.A ? a.A : 0, cle.B ? a.B : 0u}, 0).second;
      EXPECT_EQ(crees[0][k] != 0, premier) << k;
      EXPECT_EQ(refus[0][k], premier ? 0 : RESULTAT_CREATION_REFUSEE) << k;
      gardes += premier;
    }
    EXPECT_EQ(ordres[0].size(), gardes);
    EXPECT_LT(gardes, articles.size());
  }
}

TEST(IndexXi, VerificationSousOption) {
  TXiElements t;
  OptionsLibrairies.CheckIndexes = true;
  Index* i = CreerIndex(t, {u"Cle"}, 1, false);
  for (int k : {3, 1, 2, 1}) t.Creer(k);
  EXPECT_NO_THROW(i->NumerosArticles());
  OptionsLibrairies.CheckIndexes = false;
}

TEST(IndexXi, ChercherIndexSurChamps) {
  TXiElements t;
  Index* nu = CreerIndex(t, {u"Groupe", u"Cle"}, 1, false);
  Index* u = CreerIndex(t, {u"Cle", u"Groupe"}, 2, true);
  TInfosChamps* infos = t.GetInfosChamps();
  EXPECT_EQ(ChercherIndexSurChamps(&t, {infos->GetInfoChamp(u"Cle"), infos->GetInfoChamp(u"Groupe")}), u);
  EXPECT_EQ(ChercherIndexSurChamps(&t, {infos->GetInfoChamp(u"Groupe")}), nu);
  EXPECT_EQ(ChercherIndexSurChamps(&t, {infos->GetInfoChamp(u"Nom")}), nullptr);
}

}  // namespace
