/*
 * Checks the default weekly quotas inside and outside apprenticeship-centre mode, that copies of
 * an article keep their own values, that a teacher has at most one article and, last, the table
 * linking teachers to diplomas. The fixture creates teachers and statuses, runs the computation on
 * a record already filled with other values, and compares whole 52-week vectors. Teachers and
 * statuses draw their idents from one shared counter.
 */
#include "model/tables/TableZV_QuotitesProfesseur.h"

#include <gtest/gtest.h>

#include "foundation/object/TypeInfo.h"
#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_RelationProfesseurDiplome.h"

namespace {

using Numeros = std::vector<uint32_t>;

// The 52 weekly values, week 1 first.
std::vector<int32_t> Valeurs(const TypeValeursHebdomadaires& AQuotites) {
  std::vector<int32_t> r;
  for (uint32_t s = 1; s <= 52; ++s) r.push_back(AQuotites.GetValeur(s));
  return r;
}
// AValeur in the weeks ADebut to AFin, 0 in the others.
std::vector<int32_t> Semaines(int32_t AValeur, uint32_t ADebut = 1, uint32_t AFin = 52) {
  std::vector<int32_t> r(52, 0);
  // Weeks count from 1 and the vector from 0: Semaines(10, 1, 26) fills slots 0 to 25.
  for (uint32_t s = ADebut; s <= AFin; ++s) r[s - 1] = AValeur;
  return r;
}

// A product base with teachers and statuses.
struct Quotites : ::testing::Test {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TXiQuotitesProfesseur* t = b->XiQuotitesProfesseur();
  ~Quotites() override { Liberer(b); }
  // AVerifier false: stored as read from a file, its status unchecked.
  uint32_t Professeur(int32_t AService, uint32_t AStatut = 0, bool AVerifier = true) {
    TypeRessource r{};
    r.Ident = ++ident;
    r.Genre = TypeGenreRessource::Professeur;
    r.Nom = u"P" + plat::IntToStr(ident);
    r.QuotiteService = AService;
    r.NumeroStatut = AStatut;
    return AVerifier ? b->XiRessource()->CreerCS(r) : b->XiRessource()->CreerArticle(r);
  }
  uint32_t Statut(int32_t AQuotite, TypeDomaine ASemaines, bool ADefaut = false) {
    TypeStatutProfesseur s{};
    s.Ident = ++ident;
    s.Nom = plat::IntToStr(ident);
    s.Quotite = AQuotite;
    s.Defaut = ADefaut;
    s.DomaineApplication = ASemaines;
    return b->XiStatutProfesseur()->CreerCS(s);
  }
  std::vector<int32_t> Initialiser(uint32_t AProfesseur) {
    TypeQuotitesProfesseur q{};
    // The record starts with a foreign ident and 5 in every week, so anything left over would show
    // in the result.
    q.Ident = 77;
    q.Quotites.Remplir(5, TypeDomaine::Intervalle(1, 52));
    t->InitialiserPourProfesseur(AProfesseur, q);
    // The ident comes back as 0, so a caller must set one before creating the article, as the
    // later tests do.
    EXPECT_EQ(q.Ident, 0u);
    EXPECT_EQ(q.NumeroProfesseur, AProfesseur);
    return Valeurs(q.Quotites);
  }
  uint32_t ident = 0;
};

TEST_F(Quotites, HorsCFALeServiceSurLes52Semaines) {
  Statut(300, TypeDomaine::Intervalle(1, 10), true);  // not read outside that mode
  struct Cas {
    int32_t Service, ParSemaine;
  };
  // 1040 / 52 is exactly 20, 51 / 52 truncates to 0, -104 / 52 is -2, and 1070 / 52 gives 20 with
  // the remainder of 30 dropped.
  for (const Cas& c : {Cas{1040, 20}, Cas{51, 0}, Cas{-104, -2}, Cas{1070, 20}})
    EXPECT_EQ(Initialiser(Professeur(c.Service)), Semaines(c.ParSemaine)) << c.Service;
  EXPECT_EQ(Initialiser(0), Semaines(0));
  EXPECT_EQ(Initialiser(99), Semaines(0));  // no such teacher
}

TEST_F(Quotites, EnCFALesSemainesDuStatut) {
  b->ParametresConfiguration()->SetCFAActive(true);
  const uint32_t dix = Statut(500, TypeDomaine::Intervalle(1, 10));
  // 260 over 26 weeks gives 10, the same weekly value as 100 over the 10 weeks of the other
  // status, so the range of weeks tells which status was used.
  Statut(260, TypeDomaine::Intervalle(1, 26), true);
  // An empty week set makes the week count 0, the case where the division has to be skipped.
  const uint32_t sansSemaine = Statut(400, TypeDomaine{});
  // The quota is the teacher's 100, not the status's 500, which would give 50 a week.
  EXPECT_EQ(Initialiser(Professeur(100, dix)), Semaines(10, 1, 10));
  // A missing status: the default status's quota over its weeks, not the
  // teacher's service.
  EXPECT_EQ(Initialiser(Professeur(100, 0)), Semaines(10, 1, 26));
  // Status 99 does not exist, which is why this teacher is stored without the check.
  EXPECT_EQ(Initialiser(Professeur(100, 99, false)), Semaines(10, 1, 26));
  EXPECT_EQ(Initialiser(0), Semaines(10, 1, 26));
  // A status without any week: no weekly value.
  EXPECT_EQ(Initialiser(Professeur(100, sansSemaine)), Semaines(0));
}

TEST_F(Quotites, EnCFASansStatutParDefaut) {
  b->ParametresConfiguration()->SetCFAActive(true);
  // With no status found, the quota stays 0 and the week set empty, whatever the teacher's own
  // 100.
  EXPECT_EQ(Initialiser(Professeur(100)), Semaines(0));
  EXPECT_EQ(Initialiser(0), Semaines(0));
}

TEST_F(Quotites, UneCopieALuiSesValeurs) {
  const uint32_t p = Professeur(1040);
  TypeQuotitesProfesseur q{};
  t->InitialiserPourProfesseur(p, q);
  q.Ident = 1;
  const uint32_t n = t->CreerCS(q);
  TypeQuotitesProfesseur copie;
  t->Get(n, copie);
  // This changes the copy only; the article read next must still hold 1040 / 52 = 20 in every
  // week.
  copie.Quotites.Remplir(3, TypeDomaine::Intervalle(1, 4));
  TypeQuotitesProfesseur stocke;
  t->Get(n, stocke);
  EXPECT_EQ(Valeurs(stocke.Quotites), Semaines(20));
  // The changed copy replaces the article; the earlier copy keeps its values.
  t->ModifierCS(n, copie);
  t->Get(n, q);
  // Remplir also put 0 outside weeks 1 to 4, so none of the former 20s remain.
  EXPECT_EQ(Valeurs(q.Quotites), Semaines(3, 1, 4));
  EXPECT_EQ(Valeurs(stocke.Quotites), Semaines(20));
  t->DetruireCS(n);
  EXPECT_EQ(Valeurs(stocke.Quotites), Semaines(20));
  // What is stored and sent: the ident, the teacher, the 52 weeks in order.
  const PTypeInfo info = TypeInfo<TypeQuotitesProfesseur>();
  // Two numbers of 4 bytes and 52 values of 4 bytes: 8 + 208 = 216.
  EXPECT_EQ(info->Taille, 216);
  EXPECT_EQ(TypeInfo<TypeValeursHebdomadaires>()->NbElements, 52);
}

TEST_F(Quotites, UnSeulArticleParProfesseur) {
  const uint32_t p = Professeur(1040), autre = Professeur(520);
  TypeQuotitesProfesseur q{};
  t->InitialiserPourProfesseur(p, q);
  q.Ident = 1;
  const uint32_t n = t->CreerCS(q);
  // A new ident, so that the refusal below comes from the teacher already having an article and
  // not from a repeated ident.
  q.Ident = 2;
  EXPECT_EQ(t->CreerCS(q), 0u);
  EXPECT_EQ(t->NumeroArticleDeProfesseurNumero(p), n);
  EXPECT_EQ(t->NumerosArticlesDeProfesseurNumero(p), Numeros{n});
  EXPECT_EQ(t->NumeroArticleDeProfesseurNumero(autre), 0u);
  EXPECT_EQ(t->NumerosArticlesDeProfesseurNumero(autre), Numeros{});
  // Quotas can be computed for teacher 0, but an article must refer to an existing resource to be
  // stored.
  q.NumeroProfesseur = 0;
  EXPECT_THROW(t->CreerCS(q), EExceptionReferencementInvalide);
}

TEST_F(Quotites, LesDiplomesDUnProfesseur) {
  TXiRelationProfesseurDiplome* d = b->XiRelationProfesseurDiplome();
  const uint32_t p = Professeur(0), q = Professeur(0), bts = Professeur(0), licence = Professeur(0);
  // The link to licence is created before the link to bts, so lists in diploma order differ from
  // lists in creation order.
  const uint32_t r1 = d->CreerCS({1, p, licence}), r2 = d->CreerCS({2, p, bts}), r3 = d->CreerCS({3, q, bts});
  EXPECT_EQ(d->CreerCS({4, p, bts}), 0u);  // the pair is unique
  EXPECT_EQ(d->NumerosDiplomesDeProfesseurNumero(p), (Numeros{bts, licence}));
  EXPECT_EQ(d->NumerosArticlesDeProfesseurNumero(p), (Numeros{r2, r1}));
  EXPECT_EQ(d->NumeroArticleDeProfesseurDiplome(q, bts), r3);
  EXPECT_EQ(d->NumeroArticleDeProfesseurDiplome(q, licence), 0u);
  EXPECT_EQ(d->NumerosArticlesDeDiplomeNumero(bts), (Numeros{r2, r3}));
  EXPECT_EQ(d->NumerosProfesseursDeDiplomeNumero(bts), (Numeros{p, q}));
  EXPECT_EQ(d->NumerosDiplomesDeProfesseurNumero(99), Numeros{});
  EXPECT_THROW(d->CreerCS({5, p, 0}), EExceptionReferencementInvalide);
}

}  // namespace
