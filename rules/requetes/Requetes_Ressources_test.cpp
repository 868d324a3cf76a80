/*
 * Checks the resource queries against small in-memory scenes. Each test builds its own base,
 * inserts the resources, relations and links it needs, takes the query object from that base, and
 * compares its answers with the numbers returned at insertion. Rows are inserted before the query
 * that must see them, and several tests add rows between two queries to show the answer following
 * the tables. Creation or link order is sometimes deliberately unlike the expected order, so that
 * the sorting or grouping is tested too.
 */
#include "rules/requetes/Requetes_Ressources.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;

TEST(RequetesSalles, UnGroupeDeSallesLieASoiMeme) {
  TestRegles::TBaseReglesEssai e;
  // The room count of 2 makes this resource a group; the relations below merely say which rooms it
  // holds.
  const uint32_t groupe = e.Ressource(G::Salle, [](TypeRessource& r) { r.NombreSalles = 2; });
  const uint32_t s1 = e.Ressource(G::Salle), s2 = e.Ressource(G::Salle), seule = e.Ressource(G::Salle);
  // A group may carry a relation with itself. It must appear neither among the rooms nor among the
  // relations listed, and must not make the group its own parent: NumeroGroupeDeSalles(groupe) is
  // expected to be 0.
  const uint32_t rSoi = e.RelationRessources(groupe, groupe);
  const uint32_t r1 = e.RelationRessources(groupe, s1), r2 = e.RelationRessources(groupe, s2);
  TRequetesSalles& q = e.RequetesSalles();
  EXPECT_EQ(q.ListeSallesDuGroupeDeSalles(groupe).VersTableau(), (TCardinalDynArray{s1, s2}));
  EXPECT_EQ(q.ListeRelationsSallesDuGroupeDeSalles(groupe).VersTableau(), (TCardinalDynArray{r1, r2}));
  EXPECT_FALSE(q.ListeRelationsSallesDuGroupeDeSalles(groupe).Contient(rSoi));
  struct Cas {
    const char* Nom;
    uint32_t Salle, Groupe;
  } cas[] = {{"une salle du groupe", s1, groupe},
             {"le groupe, lié à lui-même", groupe, 0},
             {"une salle sans groupe", seule, 0},
             {"une classe", e.Ressource(G::Classe), 0},
             {"une ressource absente", 999, 0}};
  // The last case relies on 999 not having been given to a resource. The streamed name tells which
  // case failed, since EXPECT_EQ lets the loop go on.
  for (const Cas& c : cas) EXPECT_EQ(q.NumeroGroupeDeSalles(c.Salle), c.Groupe) << c.Nom;
  EXPECT_TRUE(q.EstUnGroupeDeSalles(groupe));
  EXPECT_FALSE(q.EstUnGroupeDeSalles(s1));
  // Starts with a stray 7 to prove that the query empties the set before filling it.
  EnsembleCardinal groupes{7};
  q.EstUnGroupeDeSalles({{SalleEx, s1}, {SalleEx, groupe}, {ClasseEx, groupe}}, groupes);
  EXPECT_EQ(groupes.VersTableau(), (TCardinalDynArray{groupe}));
}

TEST(RequetesSites, LeSiteDUneSalle) {
  TestRegles::TBaseReglesEssai e;
  auto site = [&](const Chaine& ANom) {
    return NouvelArticle(*e.B.XiSite(), e.E.Ident, [&](TypeSite& s) { s.Nom = ANom; });
  };
  const uint32_t siteA = site(u"A"), siteB = site(u"B");
  // The group gets no site while its room below has site B, so the test can tell which of the two
  // is read.
  const uint32_t groupe = e.Ressource(G::Salle, [](TypeRessource& r) { r.NombreSalles = 3; });
  const uint32_t dansGroupe = e.Ressource(G::Salle, [&](TypeRessource& r) { r.NumeroSite = siteB; });
  const uint32_t seule = e.Ressource(G::Salle, [&](TypeRessource& r) { r.NumeroSite = siteA; });
  e.RelationRessources(groupe, dansGroupe);
  TRequetesSites& q = e.RequetesSites();
  EXPECT_EQ(q.NumeroSiteDeRessourceNumero(dansGroupe), 0u);  // its group's, which has none
  EXPECT_EQ(q.NumeroSiteDeRessourceNumero(seule), siteA);
  EXPECT_EQ(q.NumeroSiteDeRessourceNumero(e.Ressource(G::Classe)), 0u);

  TAssociationCardinalDomaine sites;
  const uint32_t vide = e.Cours();
  EXPECT_FALSE(q.GetSitesConcernesParCours(vide, DomaineComplet, sites, false));
  EXPECT_EQ(sites.NombreCles(), 0);
  // The potential weeks stop at 10 while the query below asks for 5 to 12, so weeks 11 and 12 fall
  // outside them.
  const uint32_t cours = e.Cours([&](TypeCours& c) {
    c.NumeroSite = siteB;
    c.DomainePotentiel = TypeDomaine::Intervalle(1, 10);
  });
  // Weeks 30 to 40 share nothing with the 5 to 12 asked for, so this room brings no week for site
  // A.
  e.RelationCours(cours, seule, TypeDomaine::Intervalle(30, 40));
  // The course's own site is expected on the whole domain asked for, 11 and 12 included.
  EXPECT_TRUE(q.GetSitesConcernesParCours(cours, TypeDomaine::Intervalle(5, 12), sites, true));
  EXPECT_EQ(sites.GetValeur(siteB), TypeDomaine::Intervalle(5, 12));
  // The room's relation misses the weeks: its site is entered with no
  // week, which the association does not keep (no week is its default).
  EXPECT_FALSE(sites.CleEstPresente(siteA));
  // A fresh association, so that site B from the previous query cannot hide an empty result.
  TAssociationCardinalDomaine sansSemaine;
  const uint32_t sansSite = e.Cours();
  e.RelationCours(sansSite, seule, {40});
  // The course has no site of its own and its room is used in week 40 alone: asking for week 5
  // leaves nothing, hence false, while week 40 below yields site A.
  EXPECT_FALSE(q.GetSitesConcernesParCours(sansSite, {5}, sansSemaine, false));
  EXPECT_EQ(sansSemaine.NombreCles(), 0);
  EXPECT_TRUE(q.GetSitesConcernesParCours(sansSite, {40}, sansSemaine, true));
  EXPECT_EQ(sansSemaine.GetValeur(siteA), (TypeDomaine{40}));
}

TEST(RequetesRessources, LesPartiesDUneRessource) {
  TestRegles::TBaseReglesEssai e;
  // The option is created and linked before the TD, yet the TD is expected first: the parts of a
  // class come out by genre, not by number or order of insertion.
  const uint32_t classe = e.Ressource(G::Classe), option = e.Ressource(G::Option), td = e.Ressource(G::TD);
  const uint32_t autreTd = e.Ressource(G::TD), groupe = e.Ressource(G::Groupe);
  e.RelationRessources(classe, option);
  e.RelationRessources(classe, td);
  e.RelationRessources(groupe, classe);
  auto lien = [&](uint32_t A1, uint32_t A2) {
    NouvelArticle(*e.B.XiLiensPartie(), e.E.Ident, [&](TypeLiensPartie& l) {
      l.NumeroRessource1 = A1;
      l.NumeroRessource2 = A2;
    });
  };
  // Here td is the second end of the link, and asking for its parts must still find autreTd: a
  // link counts from either end.
  lien(autreTd, td);
  lien(classe, autreTd);  // a part of another class linked to the class
  TRequetesRessources& q = e.RequetesRessources();
  struct Cas {
    const char* Nom;
    uint32_t Ressource;
    bool Elargir;
    TCardinalDynArray Attendu;
  } cas[] = {
      {"une classe : ses TD puis ses options", classe, false, {td, option}},
      {"une classe, élargie", classe, true, {td, option, autreTd}},
      {"un TD : lui-même d'abord", td, false, {td, autreTd}},
      {"un groupe", groupe, false, {classe}},
      {"un enseignant", e.Ressource(G::Professeur), false, {}},
      {"une ressource absente", 999, false, {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(q.ListePartiesDeRessourceNumero(c.Ressource, c.Elargir), c.Attendu) << c.Nom;
  EXPECT_TRUE(q.LaRessourceNumeroEstDansLeGroupeNumero(classe, groupe));
  // Membership is direct: td belongs to a class of the group, but has no relation with the group
  // itself.
  EXPECT_FALSE(q.LaRessourceNumeroEstDansLeGroupeNumero(td, groupe));
  EXPECT_EQ(q.ListeComposantesDuGroupe(groupe), (TCardinalDynArray{classe}));
  EXPECT_EQ(q.NumeroRelationRessources(classe, td), e.B.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(classe, td));
  // Three relations: two with the class as first resource (option and TD), and one with it as
  // second (the group).
  EXPECT_EQ(q.ListeRelationsRessourcesDeRessourceNumero(classe).Count(), 3);
  // The genres are read from the resources themselves, so a missing one raises instead of giving
  // the 0 of two unrelated resources.
  EXPECT_THROW(q.NumeroRelationRessources(classe, 999), EExceptionArticleInexistant);
}

TEST(RequetesClasses, PartiesRubriquesEtCalendriers) {
  TestRegles::TBaseReglesEssai e;
  const uint32_t classe = e.Ressource(G::Classe), td = e.Ressource(G::TD), option = e.Ressource(G::Option);
  e.RelationRessources(classe, td);
  e.RelationRessources(classe, option);
  const uint32_t famille = NouvelArticle(*e.B.XiFamille(), e.E.Ident, [](TypeFamille& f) { f.Nom = u"F"; });
  const uint32_t rubrique = NouvelArticle(*e.B.XiSousFamille(), e.E.Ident, [&](TypeSousFamille& s) {
    s.NumeroFamille = famille;
    s.Nom = u"R";
  });
  // The TD alone receives a rubric; the option stays without one, so that the two counts below
  // each find a different part.
  NouvelArticle(*e.B.XiRelationFamille(), e.E.Ident, [&](TypeRelationFamille& r) {
    r.NumeroElement = td;
    r.GenreFamille = GF_Classes;
    r.NumeroFamille = famille;
    r.NumeroSousFamille = rubrique;
  });
  TRequetesClasses& q = e.RequetesClasses();
  EXPECT_EQ(q.ListeTdsOptionsDeClasseNumero(classe).VersTableau(), (TCardinalDynArray{td, option}));
  EXPECT_EQ(q.ListeTdsDeClasseNumero(classe).VersTableau(), (TCardinalDynArray{td}));
  // An existing resource that is no class gives an empty set; a missing one, on the next line,
  // raises.
  EXPECT_TRUE(q.ListeTdsOptionsDeClasseNumero(td).VersTableau().empty());
  EXPECT_THROW(q.ListeTdsOptionsDeClasseNumero(999), EExceptionArticleInexistant);
  EXPECT_EQ(q.NombreTDOptDeLaClassePourLaRubrique(classe, famille, 0), 1);  // the option, without rubric
  EXPECT_EQ(q.NombreTDOptDeLaClassePourLaRubrique(classe, famille, rubrique), 1);
  struct Cas {
    const char* Nom;
    TCardinalDynArray Ressources;
    bool Attendu;
  } cas[] = {{"aucune", {}, true},
             {"une", {classe}, true},
             {"absentes", {998, 999}, true},
             {"deux du même calendrier", {classe, td}, true}};
  // Missing resources are skipped, so a list with none or one left to compare answers true.
  for (const Cas& c : cas) EXPECT_EQ(q.LesRessourcesOntLeMemeCalendrier(c.Ressources), c.Attendu) << c.Nom;
  EXPECT_EQ(q.NumeroMere(classe), classe);
  EXPECT_EQ(q.NumeroMere(999), 0u);
}

TEST(RequetesEleves, LesRessourcesDUnEleveParGenre) {
  TestRegles::TBaseReglesEssai e;
  const uint32_t c1 = e.Ressource(G::Classe), c2 = e.Ressource(G::Classe), td = e.Ressource(G::TD);
  const uint32_t eleve = e.Eleve();
  // Linked as c2, td, c1: the expected {c1, c2} shows that the result is sorted by number, not by
  // order of linking.
  e.EleveDe(eleve, c2);
  e.EleveDe(eleve, td);
  e.EleveDe(eleve, c1);
  TRequetesEleves& q = e.RequetesEleves();
  EXPECT_EQ(q.ListeClassesDeLEleveNumero(eleve), (TCardinalDynArray{c1, c2}));
  EXPECT_EQ(q.ListeTdDeLEleveNumero(eleve), (TCardinalDynArray{td}));
  EXPECT_TRUE(q.ListeOptionsDeLEleveNumero(eleve).empty());
}

TEST(RequetesDisponibilite, SemainesTotalementIndisponibles) {
  TestRegles::TBaseReglesEssai e;
  e.B.ParametresTemps()->SetPlacesParJour(4);
  // Five days are set in the mask, and 5 x 4 places give places 0 to 19, the range the entries
  // below have to cover.
  e.B.ParametresTemps()->JoursOuvres().SetValeur(0b111110);  // 20 places a week
  const uint32_t prof = e.Ressource(G::Professeur);
  auto entree = [&](TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines) {
    NouvelArticle(*e.B.XiDisponibiliteRessource(), e.E.Ident, [&](TypeDisponibiliteRessource& d) {
      d.Genre = AGenre;
      d.NumeroArticle = prof;
      d.PlaceDebut = ADebut;
      d.PlaceFin = AFin;
      d.DomaineDisponibilite = ASemaines;
    });
  };
  TRequetesDisponibilite& q = e.RequetesDisponibilite();
  EXPECT_TRUE(q.DomaineRessourceTotalementIndisponible(prof).EstVide());
  // A wish over the whole week, in every week, must leave the result empty.
  entree(GRVoeu, 0, 19, DomaineComplet);
  EXPECT_TRUE(q.DomaineRessourceTotalementIndisponible(prof).EstVide());
  // Neither this entry nor the next fills a week alone; their union does. Week 1 has places 0 to 9
  // only, week 4 has 10 to 19 only, and weeks 2 and 3 have both, hence {2, 3}.
  entree(GRDisponibilite, 0, 9, TypeDomaine::Intervalle(1, 3));
  entree(GRDisponibilite, 10, 19, {2, 3, 4});
  // Its start is after its end, so it covers no place and week 1 stays out of the result.
  entree(GRDisponibilite, 12, 5, {1});  // an empty range
  EXPECT_EQ(q.DomaineRessourceTotalementIndisponible(prof), (TypeDomaine{2, 3}));
}

}  // namespace
