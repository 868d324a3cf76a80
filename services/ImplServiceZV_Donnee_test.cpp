/*
 * Checks the interval algebra behind availabilities and wishes, then the service operations that
 * apply it to stored articles. Two pure functions, one that cuts intervals and one that lays them
 * out over days, are tested on tables of numbers. The other tests share a fixture whose lambdas
 * call the service and whose reader turns stored intervals into sorted text, so an expected state
 * reads as a short list of strings. Both genres sit in the same table and act on each other, which
 * is why the sequences check the two together. The closing test leaves intervals aside and follows
 * the compactability shared by the children of a parent course.
 */
#include "services/ImplServiceZV_Donnee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rules/ReglesZV.h"
#include "services/testing/ServicesEssai.h"

namespace {

using namespace EssaiServicesZV;
using VS = std::vector<std::string>;

// The expected results rest on how these week sets overlap: S1a10 and S11a20 are disjoint and
// together make S1a20, while S5a20 shares weeks 5 to 10 with S1a10.
const TypeDomaine S1a10 = TypeDomaine::Intervalle(1, 10);
const TypeDomaine S1a20 = TypeDomaine::Intervalle(1, 20);
const TypeDomaine S5a20 = TypeDomaine::Intervalle(5, 20);
const TypeDomaine S11a20 = TypeDomaine::Intervalle(11, 20);

// Refuses the creation of an interval that starts at a given place.
struct TRefusCreation : THookXi {
  explicit TRefusCreation(uint32_t APlace) : Place(APlace) {}
  // Returning false refuses the creation. The cast takes the content for a resource availability,
  // so the hook may only be attached to that table.
  bool AvantCreation(uint32_t, const void* AContenu) override {
    return static_cast<const TypeDisponibiliteRessource*>(AContenu)->PlaceDebut != Place;
  }
  uint32_t Place;
};

// The element's intervals of the genre.
template <class TTable>
std::vector<uint32_t> DuGenre(TTable* ATable, uint32_t AElement, TypeGenreDisponibilite AGenre) {
  std::vector<uint32_t> r;
  // The element's numbers cover both genres, so the filter is needed even when a test stores only
  // one.
  for (uint32_t n : ATable->NumerosArticlesDArticleNumero(AElement))
    if (ATable->GetArticleEx(n)->FContenu.Genre == AGenre) r.push_back(n);
  return r;
}

// Members are built in declaration order and each uses those above it: the service, the table
// pointer and the teacher all come from the test base e. Moving one above e would read an object
// not yet built.
class Intervalles : public ::testing::Test {
 protected:
  TEnregistrementReglesZV Regles;  // before the base, which asks for its queries
  TServicesEssai e;
  TRef<TServiceDonnee> s{Creer<TServiceDonnee>(e.Liste.get(), e.Base(), e.Net.get())};
  TXiDisponibiliteRessource* dispos = e.Base()->XiDisponibiliteRessource();
  const uint32_t prof = e.P.Ressource(TypeGenreRessource::Professeur, u"Martin");

  // One resource operation: (resource, genre, first place, last place, weeks).
  using TOperation = std::function<void(uint32_t, TypeGenreDisponibilite, uint32_t, uint32_t, const TypeDomaine&)>;
  // The service takes the last place after the weeks, whereas the lambda keeps both places side by
  // side. A nil result means the addition went through, so every use of the lambda also checks
  // success.
  TOperation Ajouter = [this](uint32_t r, TypeGenreDisponibilite g, uint32_t d, uint32_t f, const TypeDomaine& w) {
    TRef<IResultat> res;
    s->AjouterIntervalleDisponibiliteRessource(r, d, res, g, w, f);
    EXPECT_EQ(res.get(), nullptr);
  };
  TOperation Enlever = [this](uint32_t r, TypeGenreDisponibilite g, uint32_t d, uint32_t f, const TypeDomaine& w) {
    TRef<IResultat> res;
    s->EnleverIntervalleDisponibiliteRessource(r, d, res, g, w, f);
    EXPECT_EQ(res.get(), nullptr);
  };
  // The intervals of the resource and genre, as "first..last weeks", sorted.
  VS Lus(uint32_t ARessource, TypeGenreDisponibilite AGenre) const {
    VS r;
    for (uint32_t n : DuGenre(dispos, ARessource, AGenre)) {
      const TypeDisponibiliteRessource& d = dispos->GetArticleEx(n)->FContenu;
      r.push_back(std::to_string(d.PlaceDebut) + ".." + std::to_string(d.PlaceFin) + " " +
                  plat::ToUtf8(d.DomaineDisponibilite.ToStringCourte()));
    }
    // The sort is on text, not on places: "12..15" comes before "5..9". Expected lists must be
    // written in that order.
    std::sort(r.begin(), r.end());
    return r;
  }
};

TEST(DecouperIntervalles, TheLeftRightAndCommonPartsSayWhomTheyBelongTo) {
  struct Cas {
    // D and F bound the requested interval, PD and PF the one already present. A part's flag is
    // true when it comes from the request.
    int64_t D, F, PD, PF;
    TypePartieIntervalle Gauche, Droite, Commun;
  };
  // In the first case 2..8 is asked against 0..5: places 0..1 belong to the present interval only,
  // 6..8 to the request only, and 2..5 to both. The second case swaps the two intervals, so the
  // flags swap as well.
  const Cas cas[] = {
      {2, 8, 0, 5, {0, 1, false}, {6, 8, true}, {2, 5, false}},
      {0, 5, 2, 8, {0, 1, true}, {6, 8, false}, {2, 5, false}},
      {3, 4, 0, 9, {0, 2, false}, {5, 9, false}, {3, 4, false}},
      {0, 9, 3, 4, {0, 2, true}, {5, 9, true}, {3, 4, false}},
      {3, 4, 3, 4, {}, {}, {3, 4, false}},
  };
  for (const Cas& c : cas) {
    const TypeDecoupageIntervalles p = DecouperIntervalles(c.D, c.F, c.PD, c.PF);
    for (const auto& [lu, attendu] : {std::pair{p.Gauche, c.Gauche}, {p.Droite, c.Droite}, {p.Commun, c.Commun}}) {
      EXPECT_EQ(lu.Debut, attendu.Debut) << c.D << ".." << c.F << " / " << c.PD << ".." << c.PF;
      EXPECT_EQ(lu.Fin, attendu.Fin);
      if (attendu.Presente() && &attendu != &c.Commun) {
        EXPECT_EQ(lu.DeLaDemande, attendu.DeLaDemande);
      }
    }
  }
  EXPECT_FALSE(DecouperIntervalles(3, 4, 3, 4).Gauche.Presente());
  // Equal intervals leave nothing on either side. An absent part starts at -1, since 0 is a real
  // place.
  EXPECT_EQ(DecouperIntervalles(3, 4, 3, 4).Droite.Debut, -1);
}

// With ten places a day, a place is numbered day * 10 + place in the day: days 1 to 3 at places 2
// to 4 give 12..14, 22..24 and 32..34. Whole days touch each other, so they become one interval,
// 10..39. For days 3 to 1, the same sum gives 30..19 on whole days, and no interval otherwise.
TEST(IntervallesJoursEtPlaces, OneIntervalForADayOrWholeDaysElseOneADay) {
  using VI = std::vector<std::pair<uint32_t, uint32_t>>;
  struct Cas {
    int32_t PremierJour, DernierJour, PlaceDebut, PlaceFin;
    VI Attendu;
  };
  const Cas cas[] = {
      {1, 3, 2, 4, {{12, 14}, {22, 24}, {32, 34}}},
      {1, 3, 0, 9, {{10, 39}}},
      {2, 2, 3, 5, {{23, 25}}},
      {3, 1, 2, 4, {}},
      {3, 1, 0, 9, {{30, 19}}},  // whole days backwards: the caller decides
  };
  for (const Cas& c : cas)
    EXPECT_EQ(IntervallesJoursEtPlaces(c.PremierJour, c.DernierJour, c.PlaceDebut, c.PlaceFin, 10), c.Attendu)
        << c.PremierJour << "-" << c.DernierJour << " " << c.PlaceDebut << "-" << c.PlaceFin;
}

TEST_F(Intervalles, AdditionsAndRemovalsKeepTheIntervalsNormalised) {
  struct Etape {
    // True adds the interval, false removes it.
    bool Ajout;
    TypeGenreDisponibilite Genre;
    uint32_t D, F;
    TypeDomaine W;
  };
  struct Cas {
    const char* Nom;
    std::vector<Etape> Etapes;
    VS Disponibilites, Voeux;
  };
  // Reads back as [1..52] in the expected strings.
  const TypeDomaine tout = DomaineComplet;
  // Take the wish on more weeks. The availability holds 2..5 on weeks 1 to 10, and the wish asks
  // for 0..7 on weeks 1 to 20. Outside the common places, 0..1 and 6..7 keep all 20 weeks of the
  // wish; on 2..5 only weeks 11 to 20 remain for it. An availability thus wins over a wish on the
  // same place and week, whichever is stored first.
  const Cas cas[] = {
      {"touching on the same weeks: merged",
       {{true, GRDisponibilite, 0, 3, S1a10}, {true, GRDisponibilite, 4, 6, S1a10}},
       {"0..6 [1..10]"},
       {}},
      {"overlapping on other weeks: the common places on both",
       {{true, GRDisponibilite, 0, 5, S5a20}, {true, GRDisponibilite, 2, 8, S1a10}},
       {"0..1 [5..20]", "2..5 [1..20]", "6..8 [1..10]"},
       {}},
      {"overlapping on the same weeks: one interval over both",
       {{true, GRVoeu, 0, 5, S1a10}, {true, GRVoeu, 3, 9, S1a10}, {true, GRVoeu, 1, 2, S1a10}},
       {},
       {"0..9 [1..10]"}},
      {"a wish under an availability of the same weeks stores nothing",
       {{true, GRDisponibilite, 0, 9, S1a10}, {true, GRVoeu, 2, 4, S1a10}},
       {"0..9 [1..10]"},
       {}},
      {"a wish on more weeks: only the weeks and places left uncovered",
       {{true, GRDisponibilite, 2, 5, S1a10}, {true, GRVoeu, 0, 7, S1a20}},
       {"2..5 [1..10]"},
       {"0..1 [1..20]", "2..5 [11..20]", "6..7 [1..20]"}},
      {"an availability removes the wishes it covers",
       {{true, GRVoeu, 0, 9, S1a10}, {true, GRDisponibilite, 3, 5, S1a10}},
       {"3..5 [1..10]"},
       {"0..2 [1..10]", "6..9 [1..10]"}},
      {"removing on every week cuts the interval in two",
       {{true, GRDisponibilite, 0, 9, tout}, {false, GRDisponibilite, 3, 4, tout}},
       {"0..2 [1..52]", "5..9 [1..52]"},
       {}},
      {"removing on some weeks keeps the places on the others",
       {{true, GRDisponibilite, 0, 9, tout}, {false, GRDisponibilite, 3, 4, S1a10}},
       {"0..2 [1..52]", "3..4 [11..52]", "5..9 [1..52]"},
       {}},
      {"removing more than an interval also removes what overlaps the others",
       {{true, GRDisponibilite, 0, 2, S1a10}, {true, GRDisponibilite, 5, 7, S1a10},
        {false, GRDisponibilite, 1, 6, S1a10}},
       {"0..0 [1..10]", "7..7 [1..10]"},
       {}},
      {"removing on other weeks changes nothing",
       {{true, GRDisponibilite, 0, 9, S1a10}, {false, GRDisponibilite, 3, 4, S11a20}},
       {"0..9 [1..10]"},
       {}},
      {"removing a wish leaves the availabilities",
       {{true, GRDisponibilite, 0, 3, S1a10}, {true, GRVoeu, 5, 8, S1a10}, {false, GRVoeu, 0, 9, S1a10}},
       {"0..3 [1..10]"},
       {}},
  };
  for (const Cas& c : cas) {
    // Each case gets a room of its own, named after it, so no interval left by one case can merge
    // with those of the next.
    const uint32_t r = e.P.Ressource(TypeGenreRessource::Salle, plat::FromUtf8(c.Nom));
    for (const Etape& x : c.Etapes) (x.Ajout ? Ajouter : Enlever)(r, x.Genre, x.D, x.F, x.W);
    // Only the state after the last step is compared, and both genres are read even when a case
    // touches one.
    EXPECT_EQ(Lus(r, GRDisponibilite), c.Disponibilites) << c.Nom;
    EXPECT_EQ(Lus(r, GRVoeu), c.Voeux) << c.Nom;
  }
}

TEST_F(Intervalles, ANumberThatIsNotAResourceChangesNothing) {
  const uint32_t avant = dispos->NombreArticles();
  // Neither number designates a resource here. The operations must end quietly, with a nil result
  // and no exception, and the copy is tried from a real teacher to the missing target.
  for (uint32_t n : {0u, 9999u}) {
    Ajouter(n, GRDisponibilite, 0, 3, S1a10);
    Enlever(n, GRDisponibilite, 0, 3, S1a10);
    s->SupprimerDisponibilitesDeRessource(n);
    s->RecopierDisponibilitesRessource(prof, n);
  }
  EXPECT_EQ(dispos->NombreArticles(), avant);
}

TEST_F(Intervalles, ARecreationThatFailsLeavesTheIntervalsAsTheyWere) {
  Ajouter(prof, GRDisponibilite, 0, 9, DomaineComplet);
  Ajouter(prof, GRDisponibilite, 12, 15, S1a10);
  // Taking 3..4 out of 0..9 leaves 0..2 and 5..9. The hook lets the first piece through and
  // refuses the second, so the failure comes in the middle of the cut.
  dispos->AjouterHook(Creer<TRefusCreation>(5));
  const VS avant = Lus(prof, GRDisponibilite);
  TRef<IResultat> res;
  // [5..9] cannot be stored again: the interval is not cut at all.
  EXPECT_ANY_THROW(s->EnleverIntervalleDisponibiliteRessource(prof, 3, res, GRDisponibilite, DomaineComplet, 4));
  EXPECT_EQ(Lus(prof, GRDisponibilite), avant);
  // Nor an addition whose parts cannot all be stored.
  EXPECT_ANY_THROW(s->AjouterIntervalleDisponibiliteRessource(prof, 5, res, GRDisponibilite, S1a10, 11));
  // The refused addition, 5..11, overlaps 0..9 and touches 12..15, so a half-done change would
  // show in one or the other.
  EXPECT_EQ(Lus(prof, GRDisponibilite), avant);
  // A removal that needs no such creation goes through.
  Enlever(prof, GRDisponibilite, 6, 9, DomaineComplet);
  EXPECT_EQ(Lus(prof, GRDisponibilite), (VS{"0..5 [1..52]", "12..15 [1..10]"}));
}

TEST_F(Intervalles, CopiesAndDeletionsTakeBothGenresOrOne) {
  Ajouter(prof, GRDisponibilite, 0, 3, S1a10);
  Ajouter(prof, GRVoeu, 6, 8, S1a10);
  const uint32_t autre = e.P.Ressource(TypeGenreRessource::Professeur, u"Durand");
  s->RecopierDisponibilitesRessource(prof, autre);
  EXPECT_EQ(Lus(autre, GRDisponibilite), (VS{"0..3 [1..10]"}));
  EXPECT_EQ(Lus(autre, GRVoeu), (VS{"6..8 [1..10]"}));
  // Deleting the source's intervals shows that the copy has articles of its own.
  s->SupprimerDisponibilitesDeRessource(prof);
  EXPECT_TRUE(dispos->NumerosArticlesDArticleNumero(prof).empty());
  EXPECT_EQ(dispos->NumerosArticlesDArticleNumero(autre).size(), 2u);

  // The course table: the same algebra, and the deletion of one genre.
  TXiDisponibiliteCours* dc = e.Base()->XiDisponibiliteCours();
  const uint32_t cours = e.P.Cours(), copie = e.P.Cours();
  TRef<IResultat> res;
  s->AjouterIntervalleDisponibilite(cours, 0, res, GRDisponibilite, S1a10, 3);
  s->AjouterIntervalleDisponibilite(cours, 4, res, GRDisponibilite, S1a10, 6);
  s->AjouterIntervalleDisponibilite(cours, 10, res, GRVoeu, S1a10, 12);
  // Asserted rather than expected, because the next line reads element 0. One article is left
  // since 0..3 and 4..6 touch on the same weeks.
  ASSERT_EQ(DuGenre(dc, cours, GRDisponibilite).size(), 1u);
  const TypeDisponibiliteCours& d = dc->GetArticleEx(DuGenre(dc, cours, GRDisponibilite)[0])->FContenu;
  EXPECT_EQ(d.PlaceDebut, 0u);
  EXPECT_EQ(d.PlaceFin, 6u);
  s->RecopierDisponibilitesCours(cours, copie);
  // Two articles: the merged availability 0..6 and the wish 10..12.
  EXPECT_EQ(dc->NumerosArticlesDArticleNumero(copie).size(), 2u);
  s->EnleverIntervalleDisponibilite(cours, 0, res, GRDisponibilite, S1a10, 6);
  EXPECT_TRUE(DuGenre(dc, cours, GRDisponibilite).empty());
  s->SupprimerDisponibilitesDuGenreDuCours(copie, GRVoeu);
  EXPECT_EQ(DuGenre(dc, copie, GRDisponibilite).size(), 1u);
  EXPECT_TRUE(DuGenre(dc, copie, GRVoeu).empty());
  s->SupprimerDisponibilitesDuCours(copie);
  EXPECT_TRUE(dc->NumerosArticlesDArticleNumero(copie).empty());
}

TEST_F(Intervalles, TheChildrenOfAParentShareTheUnionOfTheirComparisons) {
  TXiCours* cours = e.Base()->XiCours();
  const uint32_t pere = e.P.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; });
  // Creates a child course and the relation that ties it to the parent. A typology of 0 leaves the
  // field at its default.
  auto fils = [&](uint32_t ADuree, uint32_t ATypologie) {
    const uint32_t f = e.P.Cours([&](TypeCours& c) {
      c.ParenteCours = CoursFils;
      c.Duree = ADuree;
      if (ATypologie) c.NumeroTypologie = ATypologie;
    });
    TestZV::NouvelArticle(*e.Base()->XiRelationParenteCours(), e.P.Ident, [&](TypeRelationParenteCours& r) {
      r.NumeroCoursPere = pere;
      r.NumeroCoursFils = f;
    });
    return f;
  };
  const uint32_t a = fils(2, 0), b = fils(2, 0), c = fils(2, e.Typologie(u"TP"));
  // Neither parent nor child, with a value set beforehand so that any write to it would show.
  const uint32_t simple = e.P.Cours([](TypeCours& x) { x.Compactabilite = {NonIdentique}; });
  // Makes this course the table's current article; the check further down verifies that the update
  // leaves the cursor there.
  cours->AccederParNumero(simple);
  auto compactabilite = [&](uint32_t n) { return cours->GetArticleEx(n)->FContenu.Compactabilite; };

  // a and b are alike and c differs from them by its typology, yet all three receive the same set.
  s->MAJCompactabiliteFils(b);  // from a child: its parent's children
  for (uint32_t f : {a, b, c}) EXPECT_EQ(compactabilite(f), (TypeEnsembleCompactabilite{NonCompactable}));
  EXPECT_EQ(cours->NumeroArticleCourant(), simple);

  TypeCours x;
  cours->Get(c, x);
  x.Duree = 3;
  // c now has the typology of a but a length of 3 against 2. The new difference adds NonEvaluable
  // for all three children.
  x.NumeroTypologie = cours->GetArticleEx(a)->FContenu.NumeroTypologie;
  cours->ModifierCS(c, x);
  s->MAJCompactabiliteFils(pere);
  for (uint32_t f : {a, b, c})
    EXPECT_EQ(compactabilite(f), (TypeEnsembleCompactabilite{NonCompactable, NonEvaluable}));

  s->MAJCompactabiliteFils(simple);
  EXPECT_EQ(compactabilite(simple), (TypeEnsembleCompactabilite{NonIdentique}));
}

}  // namespace
