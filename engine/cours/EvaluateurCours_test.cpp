/*
 * Checks which cousinages the course evaluator builds, the order of its generators and its entry
 * points. Most tests link courses to the one teacher of course X, evaluate a course with a
 * generator that returns no constraints but can ask for dependency kinds, and compare the recorded
 * cousins as short strings. The grid has 5 days of 10 slots, so places run from 0 to 49 and 50
 * marks a course without a place.
 */
#include "engine/cours/EvaluateurCours.h"

#include <gtest/gtest.h>

#include "app/runtime/ArticleInexistant.h"
#include "engine/contraintes/SupDefContrainteDemiPension_.h"
#include "engine/contraintes/SupDefContrainteIndispo_.h"
#include "engine/contraintes/SupDefContrainteJoursTravailles_.h"
#include "engine/contraintes/SupDefContrainteMatiere_.h"
#include "engine/contraintes/SupDefContrainteMaxHoraireRessource_.h"
#include "engine/contraintes/SupDefContrainteMaxPresenceAnnuelle_.h"
#include "engine/contraintes/SupDefContrainteSite_.h"
#include "engine/contraintes/SupDefContrainteSuperposition_.h"
#include "engine/contraintes/SupDefContrainteValeurPlace_.h"
#include "engine/testing/BaseCoursEssai.h"

namespace {

using G = TypeGenreRessource;
using enum TypeDependanceCousinage;

// A generator that asks for more dependency kinds on every resource.
TMetaContrainte DemandeDependances(TypeDependancesCousinages ADependances) {
  // Works because the evaluator prepares the cousinages after the generators have run, and reads
  // the kinds asked for at that point. The set is captured by value, so the generator can outlive
  // the call that made it.
  return [ADependances](TContexteEval* AContexte) {
    for (TRessourceEvaluee* r : AContexte->RessourcesEvaluees())
      for (int k = 0; k < KNombreDependancesCousinage; ++k)
        if (ADependances.Contient(static_cast<TypeDependanceCousinage>(k)))
          r->AjouterDependanceCousinage(static_cast<TypeDependanceCousinage>(k));
    // No constraint at all, so the tests see the cousinages alone.
    return TypeListeContraintes{};
  };
}

// The members are built in the order written: the base first, then the weeks and the teacher, then
// X and its link, which use them.
struct CousinagesCours : ::testing::Test {
  TestZV::TBaseCoursEssai e{5, 10};
  const TypeDomaine Dix = TypeDomaine::Intervalle(1, 10);
  uint32_t P = e.Ressource(G::Professeur);
  uint32_t X = e.Cours([&](TypeCours& c) {
    c.Duree = 2;
    c.DomainePotentiel = Dix;
  });
  uint32_t RX = e.RelationCours(X, P, Dix);

  TPossede<TEvaluationCours> Evaluation(TypeDependancesCousinages ADependances = {}) {
    // The list holds one generator even when no kind is asked for. An empty list would bring in
    // the complete set, whose generators may ask for kinds of their own.
    return TPossede<TEvaluationCours>(
        TEvaluateurCours::CreerEvaluationSimple(&e.B, X, Dix, {DemandeDependances(ADependances)}, e.Grille()));
  }
  // "cousin:place:weeks" of each cousinage of the kind on the teacher.
  static std::vector<std::string> Vus(TEvaluationCours& AEval, TypeDependanceCousinage ADependance) {
    // Reads resource 0, the teacher, the only one these tests link to the evaluated course. The
    // strings keep the order of the cousinages, so the comparisons check that order too.
    std::vector<std::string> r;
    for (TCousinage* c : AEval.ContexteCours()->RessourceEvalueeZV(0)->GetCousinages(ADependance)) {
      auto* z = static_cast<TCousinageZV*>(c);
      r.push_back(std::to_string(z->NumeroCousin) + ":" + std::to_string(z->ContenuCours.Place) + ":" +
                  plat::ToUtf8(TMethodesDomaine::ToStringWithoutBracket(z->DomaineCousinage)).substr(0, 32));
    }
    return r;
  }
  // Cut to 32 characters exactly as in Vus, so that expected and actual strings stay comparable
  // for long week lists.
  static std::string Semaines(const TypeDomaine& D) {
    return plat::ToUtf8(TMethodesDomaine::ToStringWithoutBracket(D)).substr(0, 32);
  }
  std::string Vu(uint32_t ACours, uint32_t APlace, const TypeDomaine& D) {
    return std::to_string(ACours) + ":" + std::to_string(APlace) + ":" + Semaines(D);
  }
};

TEST_F(CousinagesCours, FixeEtSoiMeme) {
  const uint32_t y = e.CoursPlace(4, 2, TypeDomaine::Intervalle(1, 6));
  e.RelationCours(y, P, TypeDomaine::Intervalle(1, 6));
  TPossede<TEvaluationCours> ev = Evaluation();
  EXPECT_EQ(Vus(*ev, cFixe), (std::vector<std::string>{Vu(y, 4, TypeDomaine::Intervalle(1, 6))}));
  // X meets its own link to the teacher: it is recorded as itself and not as a fixed cousin, at 50
  // because it has no place.
  EXPECT_EQ(Vus(*ev, cSynchroneSelf), (std::vector<std::string>{Vu(X, 50, Dix)}));
  TCousinageZV* k = static_cast<TCousinageZV*>(ev->ContexteCours()->RessourceEvalueeZV(0)->GetCousinages(cFixe)[0]);
  // Place 4 in days of 10 slots is day 0, slot 4.
  EXPECT_EQ(k->CoordCousin, CoordGrille(0, 4));
  EXPECT_EQ(k->ContenuCours.Etat, Pose);
  EXPECT_EQ(k->NumeroRelation, e.B.XiRelationCours()->NumerosArticlesDeCoursNumero(y)[0]);
  EXPECT_TRUE(Vus(*ev, cNonPlace).empty());
}

TEST_F(CousinagesCours, HorsDomaineSeulementQuandOnLeDemande) {
  // Weeks 20 to 30 share nothing with the evaluated weeks 1 to 10, so this course can only show up
  // as outside the domain.
  const uint32_t w = e.CoursPlace(3, 1, TypeDomaine::Intervalle(20, 30));
  e.RelationCours(w, P, TypeDomaine::Intervalle(20, 30));
  // Linked to the same teacher, yet it must not appear under any of the kinds checked, being a
  // parent.
  const uint32_t pere = e.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; });
  e.RelationCours(pere, P);
  TPossede<TEvaluationCours> ev = Evaluation();
  for (TypeDependanceCousinage d : {cFixe, cHorsDomaine, cNonPlace}) EXPECT_TRUE(Vus(*ev, d).empty());
  ev = Evaluation({cHorsDomaine});
  EXPECT_EQ(Vus(*ev, cHorsDomaine), (std::vector<std::string>{Vu(w, 3, TypeDomaine::Intervalle(20, 30))}));
  EXPECT_TRUE(Vus(*ev, cFixe).empty());
}

TEST_F(CousinagesCours, ChaquePlacementGardeSesSemainesEtLesNonPlacees) {
  const uint32_t y = e.CoursPlace(4, 2, TypeDomaine::Intervalle(1, 6));
  // The link covers weeks 1 to 10 but the course sits at 4 only in weeks 1 to 6, which leaves room
  // for the temporary placement in 8 and 9.
  e.RelationCours(y, P, Dix);
  const uint32_t libre = e.Cours([](TypeCours& c) { c.DomainePotentiel = TypeDomaine::Intervalle(8, 20); });
  e.RelationCours(libre, P);
  // The temporary placement lives in the master, so this test builds its own instead of using
  // CreerEvaluationSimple, which makes a new one.
  TPossede<TContexteMasterZV> master(e.Master(Dix));
  master->Placer(y, 7, {8, 9});
  TPossede<TEvaluateurCours> evaluateur(Creer<TEvaluateurCours>(TMetaContrainteClassDynArray{DemandeDependances({cNonPlace})}));
  TPossede<TEvaluationCours> ev(evaluateur->CreerEvaluationSure(X, master.Detacher(), 0));
  // The temporary place first, then its own place on the other weeks.
  EXPECT_EQ(Vus(*ev, cFixe),
            (std::vector<std::string>{Vu(y, 7, {8, 9}), Vu(y, 4, TypeDomaine::Intervalle(1, 6))}));
  // Potential weeks 8 to 20 cut down to the evaluated 1 to 10.
  EXPECT_EQ(Vus(*ev, cNonPlace), (std::vector<std::string>{Vu(libre, 50, {8, 9, 10})}));
}

TEST_F(CousinagesCours, LesFilsDuPereEvalueNeSontPasSesCousins) {
  const uint32_t pere = e.Cours([&](TypeCours& c) {
    c.ParenteCours = CoursPere;
    c.DomainePotentiel = Dix;
  });
  e.RelationCours(pere, P, Dix);
  const uint32_t fils = e.CoursPlace(2, 1, {3}, [](TypeCours& c) { c.ParenteCours = CoursFils; });
  // This tie is what sets the two children apart: the evaluator compares the number of the child's
  // parent with the evaluated course.
  e.Parente(pere, fils);
  e.RelationCours(fils, P, {3});
  const uint32_t autreFils = e.CoursPlace(5, 1, {4}, [](TypeCours& c) { c.ParenteCours = CoursFils; });
  e.Parente(e.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; }), autreFils);
  e.RelationCours(autreFils, P, {4});
  TPossede<TEvaluationCours> ev(TEvaluateurCours::CreerEvaluationSimple(&e.B, pere, Dix, {DemandeDependances({})},
                                                                        e.Grille()));
  // The parent's own child in week 3 is dropped, while the child of another parent stays.
  EXPECT_EQ(Vus(*ev, cFixe), (std::vector<std::string>{Vu(autreFils, 5, {4})}));
  // For another course of the teacher, both children are cousins, no parent is.
  ev = TPossede<TEvaluationCours>(TEvaluateurCours::CreerEvaluationSimple(
      &e.B, X, Dix, {DemandeDependances({})}, e.Grille()));
  EXPECT_EQ(Vus(*ev, cFixe), (std::vector<std::string>{Vu(fils, 2, {3}), Vu(autreFils, 5, {4})}));
}

TEST_F(CousinagesCours, CoursAbsentEtDuree) {
  TPossede<TEvaluateurCours> evaluateur(TEvaluateurCours::CreateComplet());
  TPossede<TContexteMasterZV> master(e.Master());
  // The exception comes before anything takes the master, which is why the same one can be used
  // again below.
  EXPECT_THROW(evaluateur->CreerContexte(999, master.get(), 0), EExceptionArticleInexistant);
  // Here the master is handed over at once, so the evaluator frees it when the course is missing.
  EXPECT_THROW(evaluateur->CreerEvaluationSure(999, e.Master(), 0), EExceptionArticleInexistant);
  // A duration of 0 falls back on the 2 slots of X; the 3 given further down replaces them.
  TPossede<TContexteEval> c(evaluateur->CreerContexte(X, master.Detacher(), 0));
  EXPECT_EQ(c->DureeEvaluee(), 2);
  TPossede<TContexteEval> c3(evaluateur->CreerContexte(X, e.Master(), 3));
  EXPECT_EQ(c3->DureeEvaluee(), 3);
  EXPECT_EQ(ListeCompleteMetaContraintesCours().size(), 20u);
  EXPECT_EQ(ListeCompleteMetaContraintesCours({TypeMetaContrainteCours::JourFerie}).size(), 19u);
}

TEST(GenerateursCours, UnGenerateurParGenreDansLOrdre) {
  using Generateur = TypeListeContraintes (*)(TContexteEval*);
  using enum TypeMetaContrainteCours;
  // Written out by hand, apart from the evaluator's table, so that a swap in the enum or in the
  // table shows up as a mismatch.
  const std::pair<TypeMetaContrainteCours, Generateur> attendus[] = {
      {Superposition, GenererContraintesSuperposition},
      {PicOccupation, GenererContraintesPicOccupation},
      {Indispo, GenererContraintesIndispo},
      {JourFerie, GenererContraintesJourFerie},
      {DemiPension, GenererContraintesDemiPension},
      {MaxHoraireSemaineMatiere, GenererContraintesMaxHoraireSemaineMatiere},
      {MaxHoraireJourMatiere, GenererContraintesMaxHoraireJourMatiere},
      {IncompatibiliteMatiere, GenererContraintesIncompatibiliteMatiere},
      {MaxHoraireSemaineRessource, GenererContraintesMaxHoraireSemaineRessource},
      {MaxHoraireJourRessource, GenererContraintesMaxHoraireJourRessource},
      {SiteTrajet, GenererContraintesSiteTrajet},
      {SiteTrajetLong, GenererContraintesSiteTrajetLong},
      {SitePauses, GenererContraintesSitePauses},
      {SiteNbChangements, GenererContraintesSiteNbChangements},
      {ValeurPlace, GenererContraintesValeurPlace},
      {SuperposerTD, GenererContraintesSuperposerTD},
      {MaxPresenceAnnuelle, GenererContraintesMaxPresenceAnnuelle},
      {DJT, GenererContraintesDJT},
      {EspacementCours, GenererContraintesEspacementCours},
      {Recreation, GenererContraintesRecreation},
  };
  // Catches a kind added to the count but not to this list, and protects the indexing in the loop.
  ASSERT_EQ(std::size(attendus), KNombreMetaContraintesCours);
  const TypeMetaContraintesCours tous = ListeCompleteMetaContraintesCours();
  ASSERT_EQ(tous.size(), KNombreMetaContraintesCours);
  for (size_t i = 0; i < KNombreMetaContraintesCours; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tous[i], attendus[i].first);
    // Gives a pointer only if the entry holds a plain function of exactly this type, and null
    // otherwise, an empty entry included; hence the check before it is read.
    const Generateur* g = MetaContrainteCours(attendus[i].first).target<Generateur>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(*g, attendus[i].second);
  }
}

TEST_F(CousinagesCours, UnCousinProtegeContreLUtilisateurConnecte) {
  // A second user, to own the courses that the connected one must not be able to move.
  const uint32_t autre = e.B.XiCopieUtilisateur()->CreerCS({++e.E.Ident, 6, u"Autre", 0});
  auto protege = [&](uint32_t AProprietaire) {
    // The three courses share place and week, so only the owner and the permission can make their
    // results differ.
    const uint32_t c = e.CoursPlace(4, 1, {2}, [&](TypeCours& k) {
      k.Protection = AccesProtege;
      k.Proprietaire = AProprietaire;
    });
    e.RelationCours(c, P, {2});
    return c;
  };
  const uint32_t aLAutre = protege(autre), aLui = protege(e.E.Copie), ouvert = protege(autre);
  // Grants the connected user access to one of the two courses owned by the other.
  e.Protection(ouvert, {TypeGenreAdministre::User, e.E.Copie});
  TPossede<TEvaluationCours> ev = Evaluation();
  std::map<uint32_t, bool> proteges;
  for (TCousinage* c : ev->ContexteCours()->RessourceEvalueeZV(0)->GetCousinages(cFixe))
    proteges[c->NumeroCousin] = static_cast<TCousinageZV*>(c)->CousinProtege;
  // Only the course that belongs to the other user and carries no permission is protected.
  // Ownership alone frees the second, the permission the third.
  EXPECT_EQ(proteges, (std::map<uint32_t, bool>{{aLAutre, true}, {aLui, false}, {ouvert, false}}));
}

}  // namespace

namespace {

TEST_F(CousinagesCours, GenantsDirectsEtEvaluationsDesPointsDEntree) {
  const uint32_t y = e.CoursPlace(4, 2, TypeDomaine::Intervalle(1, 6));
  e.RelationCours(y, P, TypeDomaine::Intervalle(1, 6));
  // X of 2 slots at 3 or 5 meets Y at 4; at 6 it does not.
  for (uint32_t place : {3u, 5u}) {
    // Y covers slots 4 and 5. X covers 3 and 4 from place 3, and 5 and 6 from place 5, so each
    // shares one slot with it; from 6 it covers 6 and 7.
    const TypeNumerosEtDomaines g = TEvaluateurCours::GetGenantsDirects(&e.B, X, Dix, place);
    ASSERT_EQ(g.size(), 1u) << place;
    EXPECT_EQ(g[0].Numero, y);
    // The weeks are those in which Y is in the way, 1 to 6, not the whole of the weeks asked
    // about.
    EXPECT_EQ(g[0].Domaine, TypeDomaine::Intervalle(1, 6));
  }
  EXPECT_TRUE(TEvaluateurCours::GetGenantsDirects(&e.B, X, Dix, 6).empty());
  EXPECT_THROW(TEvaluateurCours::GetGenantsDirects(&e.B, 999, Dix, 6), EExceptionArticleInexistant);

  TPossede<TEvaluationCours> unique(TEvaluateurCours::CreerEvaluationPlaceUnique(&e.B, X, Dix, 6));
  // Restricting the evaluation to one start place keeps the grid at its five days.
  EXPECT_EQ(unique->ContexteCours()->GrilleMaster().FNbJours, 5);
  TPossede<TEvaluationCours> master(
      TEvaluateurCours::CreerEvaluationMaster(&e.B, X, Dix, {oeAvecValeursPlaces}, PonderationsCalculateurParDefaut));
  EXPECT_EQ(master->ContexteCours()->DomaineEvalue(), Dix);
}

}  // namespace
