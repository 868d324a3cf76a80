/*
 * Checks how a resource table fills new records, filters lookups by genre, protects its reserved
 * entries and refuses broken references. The fixture creates the tables, passes them to the
 * resource table and declares their references together, so a test starts with nothing stored.
 * Records come from Ressource, which applies the defaults of a genre; tests adjust them, and
 * CreerCS returns the number that the lookups are compared with. Configuration, status, main site
 * and default calendar must be set before a record is initialised, because its defaults are taken
 * at that moment. The last test covers the genre conversions and needs no table.
 */
#include "model/tables/TableZV_Ressource.h"

#include <gtest/gtest.h>

#include "data/testing/PersistanceEspion.h"
#include "foundation/object/Resultat.h"
#include "model/testing/UtilisateurConnecteEssai.h"

namespace {

using Numeros = std::vector<uint32_t>;
using G = TypeGenreRessource;

// A resource table over its eight tables, the connected user's copy and
// the two blocks it reads.
struct Ressources : ::testing::Test {
  TestZV::TCopiesUtilisateurEssai copies;
  TestXi::TBlocEspionne<TParametresConfiguration> config;
  TestXi::TBlocEspionne<TParametresStatutProfesseur> statuts;
  TXiCalendrier* calendriers = Creer<TXiCalendrier>();
  TXiCivilite* civilites = Creer<TXiCivilite>();
  TXiPays* pays = Creer<TXiPays>();
  // Members are initialised in declaration order, so pays already exists here; for the same reason
  // t, which receives the other tables, is declared after them.
  TXiLieu* lieux = Creer<TXiLieu>(pays);
  TXiProvince* provinces = Creer<TXiProvince>();
  TXiSite* sites = Creer<TXiSite>();
  TXiStatutProfesseur* statutsProfesseur = Creer<TXiStatutProfesseur>();
  TXiRessource* t = Creer<TXiRessource>(copies.Connecte, statuts.FBloc, config.FBloc, calendriers, civilites,
                                        copies.Table, lieux, pays, provinces, sites, statutsProfesseur);
  Ressources() {
    DeclarerReferencesDesTables(
        {copies.Table, calendriers, civilites, pays, lieux, provinces, sites, statutsProfesseur, t});
  }
  ~Ressources() override {
    // t goes first because it was built on the other tables. Those follow in reverse order of
    // creation, which frees lieux before the pays it was given. copies.Table is not in the list,
    // since it comes from copies and not from a Creer of this fixture.
    Liberer(t);
    for (TXiClientServeur_* x : std::initializer_list<TXiClientServeur_*>{statutsProfesseur, sites, provinces, lieux,
                                                                          pays, civilites, calendriers})
      Liberer(x);
  }
  TypeRessource Ressource(G AGenre, const Chaine& ANom = u"") {
    TypeRessource r;
    // Initialising blanks the name, so Nom can only be set afterwards. The counter rises even when
    // the record is never stored, so two records made in one test never share an Ident.
    t->InitialiserRessource(r, AGenre);
    r.Ident = ++ident;
    r.Nom = ANom;
    return r;
  }
  uint32_t Nouvelle(G AGenre, const Chaine& ANom = u"") { return t->CreerCS(Ressource(AGenre, ANom)); }
  uint32_t StatutParDefaut() {
    TypeStatutProfesseur s{};
    statutsProfesseur->InitialiserArticle(s);
    // Out of 100, T1 takes 40 and the next two values 30 together, which leaves 30 for T2. The
    // coefficient is then 30 / 40 = 0.75, and a T1 of 40 gives a T2 of 30. InitialiserArticle has
    // to run first because this line reads DomaineApplication back from s.
    s = {1, u"Certifié", 100, 40, 10, 20, true, 3500, 5, 9, s.DomaineApplication};
    return statutsProfesseur->CreerCS(s);
  }
  uint32_t ident = 0;
};

TEST_F(Ressources, UnNouveauProfesseurSelonLeStatutParDefaut) {
  civilites->FNumeroArticleVide = civilites->CreerCS({1, u""});
  const uint32_t statut = StatutParDefaut();
  struct Cas {
    bool CFA;
    int32_t Service, T3;
  };
  // T1 40 and T2 30 (three quarters of T1) either way; without apprenticeship
  // no service quota, so T3 is minus their sum.
  for (const Cas& c : {Cas{false, 0, -70}, Cas{true, 100, 30}}) {
    // Set before Ressource is called, since the quotas are worked out during initialisation. With
    // the mode on, T3 is 100 - 40 - 30 = 30.
    config.FBloc->SetCFAActive(c.CFA);
    const TypeRessource p = Ressource(G::Professeur);
    EXPECT_EQ(p.QuotiteService, c.Service) << c.CFA;
    EXPECT_EQ(p.QuotiteT1, 40);
    EXPECT_EQ(p.QuotiteT2, 30);
    EXPECT_EQ(p.QuotiteT3, c.T3) << c.CFA;
    EXPECT_EQ(p.NumeroStatut, statut);
    EXPECT_EQ(p.QuotiteT1MaxHebdo, 5);
    EXPECT_EQ(p.QuotiteT1MaxCycle, 9);
    EXPECT_EQ(p.NombreMoisDeTravail, 12);
    EXPECT_EQ(p.NumeroCivilite, civilites->FNumeroArticleVide);
    EXPECT_EQ(p.Telephone.Portable.Indicatif, u"33");
    EXPECT_FALSE(p.AvecReceptionSMS);
    // The second pass stores another teacher with the same empty name; a new Ident is enough for
    // it to be accepted.
    EXPECT_NE(t->CreerCS(p), 0u);
  }
}

TEST_F(Ressources, SansStatutParDefautLesQuotitesSontNulles) {
  // Apprenticeship is on, so the zero service quota comes from the lack of a default status and
  // not from the mode. The record can still be stored, as a status number of 0 counts as no
  // reference.
  config.FBloc->SetCFAActive(true);
  const TypeRessource p = Ressource(G::Professeur);
  EXPECT_EQ(p.NumeroStatut, 0u);
  EXPECT_EQ(p.QuotiteService, 0);
  EXPECT_EQ(p.QuotiteT1 + p.QuotiteT2 + p.QuotiteT3, 0);
  EXPECT_NE(t->CreerCS(p), 0u);
}

TEST_F(Ressources, UneNouvelleSalleEtUneNouvelleClasse) {
  // The main site and the default calendar both exist before any resource is initialised. A 0
  // found below therefore means that the genre takes no site or calendar, not that there was none
  // to take.
  TypeSite s{};
  sites->InitialiserArticle(s);
  s.Ident = 1;
  s.Nom = u"Principal";
  sites->FNumeroSitePrincipal = sites->CreerCS(s);
  TypeCalendrier c{};
  calendriers->InitialiserArticle(c);
  c.Ident = 1;
  c.Libelle = u"Année";
  c.EstParDefaut = true;
  const uint32_t annee = calendriers->CreerCS(c);

  TypeRessource r;
  // Leftover values, planted to show that initialising overwrites a used record: the name must
  // come back empty and the room count 1.
  r.Nom = u"reste";
  r.NombreSalles = 7;
  t->InitialiserRessource(r, G::Salle);
  EXPECT_EQ(r.Genre, G::Salle);
  EXPECT_TRUE(r.Nom.empty());
  EXPECT_EQ(r.Protection, AccesLibre);
  EXPECT_TRUE(r.AccessibleALaReservation);
  EXPECT_EQ(r.NombreSalles, 1u);
  // A count of 1 is a plain room; GenreEtGroupesDeSalles shows a count of 3 making a group.
  EXPECT_FALSE(TXiRessource::EstUnGroupeDeSalles(r));
  EXPECT_EQ(r.NumeroSite, sites->FNumeroSitePrincipal);
  EXPECT_EQ(r.NumeroCalendrier, 0u);
  // Every genre: all weeks, the connected user's copy, published.
  EXPECT_EQ(r.DomaineModifie, TypeDomaine::Intervalle(1, 52));
  EXPECT_EQ(r.Proprietaire, copies.Copie);
  EXPECT_TRUE(r.EstPublie);

  const TypeRessource classe = Ressource(G::Classe);
  EXPECT_EQ(classe.NumeroCalendrier, annee);
  EXPECT_TRUE(classe.LiensSelonEleves);
  EXPECT_EQ(classe.NumeroSite, 0u);
  const TypeRessource td = Ressource(G::TD);
  EXPECT_EQ(td.NumeroCalendrier, 0u);
  EXPECT_FALSE(td.LiensSelonEleves);
  EXPECT_EQ(td.NombreSalles, 0u);
  EXPECT_EQ(td.Proprietaire, copies.Copie);
}

TEST_F(Ressources, LesSixRessourcesVides) {
  // While a genre has none, 0 stands in its entry.
  EXPECT_TRUE(t->EstUnNumeroArticleVide(0));
  EXPECT_FALSE(t->EstModifiable(0));
  EXPECT_FALSE(t->EstSupprimable(0));
  std::vector<uint32_t> vides;
  // The loop has to cover the six genres before the checks: a single entry left at 0 would keep 0
  // recognised as an empty resource.
  for (G g : {G::Professeur, G::Groupe, G::Classe, G::TD, G::Option, G::Salle}) {
    vides.push_back(Nouvelle(g));
    t->SetNumeroArticleVide(g, vides.back());
  }
  // Same genre as one of the empty resources, yet it can be modified and deleted: protection goes
  // by number, not by genre.
  const uint32_t autre = Nouvelle(G::Salle, u"B12");
  EXPECT_FALSE(t->EstUnNumeroArticleVide(0));
  for (uint32_t v : vides) {
    EXPECT_TRUE(t->EstUnNumeroArticleVide(v));
    EXPECT_FALSE(t->EstModifiable(v));
    EXPECT_FALSE(t->EstSupprimable(v));
  }
  EXPECT_TRUE(t->EstModifiable(autre));
  EXPECT_TRUE(t->EstSupprimable(autre));
  // Emptying puts the entries back to 0, so 0 is recognised again and a number registered earlier
  // is not.
  t->Vider();
  EXPECT_TRUE(t->EstUnNumeroArticleVide(0));
  EXPECT_FALSE(t->EstUnNumeroArticleVide(vides.front()));
}

TEST_F(Ressources, NumerosArticlesDeGenre) {
  // Declarators are initialised from left to right, so the creation order is o1, p, td, s, o2,
  // with other genres between the two options.
  const uint32_t o1 = Nouvelle(G::Option), p = Nouvelle(G::Professeur), td = Nouvelle(G::TD),
                 s = Nouvelle(G::Salle), o2 = Nouvelle(G::Option);
  struct Cas {
    G Genre;
    bool AvecTDOpt;
    Numeros Attendus;
  };
  // With the flag on, options and TD join the genre asked for, and the result is one list in
  // creation order: asking for rooms gives o1, td, s, o2 rather than the room first. With it off,
  // TD and Option stay apart.
  for (const Cas& c : {Cas{G::TD, true, {o1, td, o2}}, Cas{G::TD, false, {td}}, Cas{G::Option, false, {o1, o2}},
                       Cas{G::Salle, true, {o1, td, s, o2}}, Cas{G::Professeur, false, {p}},
                       Cas{G::Classe, false, {}}})
    EXPECT_EQ(t->NumerosArticlesDeGenre(c.Genre, c.AvecTDOpt), c.Attendus) << static_cast<int>(c.Genre);
}

TEST_F(Ressources, LesAccesseursDeTXiRessourceNeGardentQueLesGenresPorteurs) {
  const uint32_t mme = civilites->CreerCS({1, u"Mme"});
  const uint32_t statut = StatutParDefaut();
  TypeCalendrier c{};
  calendriers->InitialiserArticle(c);
  c.Ident = 1;
  const uint32_t calendrier = calendriers->CreerCS(c);
  const uint32_t site = sites->CreerCS({1, u"Nord", 0, false});
  std::vector<uint32_t> n;
  for (G g : {G::Salle, G::Professeur, G::Classe, G::Option, G::Groupe}) {
    // Each record gets the four links whatever its genre, so that differences between the lists
    // below can come only from filtering by genre.
    TypeRessource r = Ressource(g);
    r.NumeroCivilite = mme;
    r.NumeroStatut = statut;
    r.NumeroCalendrier = calendrier;
    r.NumeroSite = site;
    n.push_back(t->CreerCS(r));
  }
  // Through this reference the base versions are called, and they return the five records. The
  // versions of TXiRessource keep n[1], the teacher, for civility and status, n[2] and n[3], class
  // and option, for the calendar, and n[0], the room, for the site.
  TXiRessource_Base& base = *t;
  struct Cas {
    Numeros Base, Table;
  };
  for (const Cas& c : {Cas{base.NumerosArticlesDeCiviliteNumero(mme), t->NumerosArticlesDeCiviliteNumero(mme)},
                       Cas{base.NumerosArticlesDeStatutNumero(statut), t->NumerosArticlesDeStatutNumero(statut)}})
  {
    EXPECT_EQ(c.Base, n);
    EXPECT_EQ(c.Table, (Numeros{n[1]}));
  }
  EXPECT_EQ(base.NumerosArticlesDeCalendrierNumero(calendrier), n);
  EXPECT_EQ(t->NumerosArticlesDeCalendrierNumero(calendrier), (Numeros{n[2], n[3]}));
  EXPECT_EQ(base.NumerosArticlesDeSiteNumero(site), n);
  EXPECT_EQ(t->NumerosArticlesDeSiteNumero(site), (Numeros{n[0]}));
  // An unknown number gives an empty list, not an exception.
  EXPECT_EQ(t->NumerosArticlesDeCiviliteNumero(99), Numeros{});
}

TEST_F(Ressources, AdresseEnOrdreDeCreationProprietaireParIndex) {
  const uint32_t fr = pays->CreerCS({1, u"F", u"France", u"française"});
  const uint32_t paris = lieux->CreerCS({1, fr, u"Paris"});
  const uint32_t autre = copies.Table->CreerCS({2, 9, u"Autre", 0});
  // The names Z, A, M are stored against alphabetical order, so getting z before m shows that the
  // lists do not follow the name.
  TypeRessource r = Ressource(G::Professeur, u"Z");
  r.Adresse.Ville = paris;
  r.Adresse.NumeroPays = fr;
  const uint32_t z = t->CreerCS(r);
  r = Ressource(G::Salle, u"A");
  r.Proprietaire = autre;
  const uint32_t a = t->CreerCS(r);
  r = Ressource(G::Classe, u"M");
  r.Adresse.Ville = paris;
  const uint32_t m = t->CreerCS(r);
  EXPECT_EQ(t->NumerosArticlesDeVilleAdresseNumero(paris), (Numeros{z, m}));
  EXPECT_EQ(t->NumerosArticlesDePaysAdresseNumero(fr), (Numeros{z}));
  // A country's number asked for as a province finds nothing: the address fields are searched
  // separately.
  EXPECT_EQ(t->NumerosArticlesDeProvinceAdresseNumero(fr), Numeros{});
  EXPECT_EQ(t->NumerosArticlesDeProprietaireNumero(copies.Copie), (Numeros{z, m}));
  EXPECT_EQ(t->NumerosArticlesDeProprietaireNumero(autre), (Numeros{a}));
  // z and m still have this city in their address, so deleting it is refused.
  EXPECT_THROW(lieux->DetruireCS(paris), EExceptionReferencementArticleSurSuppression);
  r = Ressource(G::Salle, u"X");
  // No site was created in this test, so 42 refers to nothing and creation fails.
  r.NumeroSite = 42;
  EXPECT_THROW(t->CreerCS(r), EExceptionReferencementInvalide);
}

TEST_F(Ressources, GenreEtGroupesDeSalles) {
  TypeRessource r = Ressource(G::Salle);
  r.NombreSalles = 3;
  const uint32_t groupe = t->CreerCS(r);
  r = Ressource(G::Professeur);
  // A teacher with three rooms is still no group: the genre must be Salle as well. The limit on
  // days per year is what gives this teacher a constraint across weeks, as the default teacher
  // below has none.
  r.NombreSalles = 3;
  r.JoursParAnMaximum = 1;
  const uint32_t prof = t->CreerCS(r);
  const uint32_t classe = Nouvelle(G::Classe), td = Nouvelle(G::TD);
  EXPECT_TRUE(t->EstUnGroupeDeSalles(groupe));
  EXPECT_FALSE(t->EstUnGroupeDeSalles(prof));
  EXPECT_FALSE(t->EstUnGroupeDeSalles(99));
  EXPECT_TRUE(t->AvecContrainteInterSemaines(prof));
  EXPECT_FALSE(t->AvecContrainteInterSemaines(Nouvelle(G::Professeur)));
  EXPECT_FALSE(t->AvecContrainteInterSemaines(99));
  EXPECT_EQ(t->GenreRessourceNumero(classe), G::Classe);
  // Salle is also the answer for a number that does not exist, so this result alone does not prove
  // there is a room. ArticleNumeroEstDeGenre tells the two apart: for 99 it is false even when
  // Salle is in the set.
  EXPECT_EQ(t->GenreRessourceNumero(99), G::Salle);
  EXPECT_TRUE(t->ArticleNumeroEstDeGenre(classe, {G::Classe, G::TD}));
  EXPECT_FALSE(t->ArticleNumeroEstDeGenre(classe, {G::TD}));
  EXPECT_FALSE(t->ArticleNumeroEstDeGenre(99, {G::Professeur, G::Groupe, G::Classe, G::TD, G::Option, G::Salle}));
  EXPECT_EQ(t->GetRessourceEx(td), (TypeRessourceEx{PartieEx, td}));
  EXPECT_EQ(t->GetRessourceEx(prof), (TypeRessourceEx{ProfesseurEx, prof}));
  EXPECT_THROW(t->GetRessourceEx(99), EExceptionArticleInexistant);
}

TEST_F(Ressources, LeMotDePasseNeSAfficheJamais) {
  TypeRessource r = Ressource(G::Professeur, u"Durand");
  r.MotDePasse = u"Sésame";
  const uint32_t n = t->CreerCS(r);
  Chaine texte;
  for (const Chaine& c : TextesChampsArticle(t->GetInfosChamps(), &t->GetArticleEx(n)->FContenu)) texte += c + u"\n";
  // Finding the name first shows that the text really holds the record's fields; without that, the
  // missing password at the end would prove nothing.
  EXPECT_NE(texte.find(u"Nom:Durand"), Chaine::npos);
  EXPECT_NE(texte.find(u"MotDePasse:***"), Chaine::npos);
  EXPECT_EQ(texte.find(u"Sésame"), Chaine::npos);
}

TEST(GenresRessources, TextesEtConversions) {
  struct Cas {
    G Genre;
    const char16_t* Texte;
    TypeGenreRessourceEx Ex;
  };
  for (const Cas& c : {Cas{G::Professeur, u"Professeur", ProfesseurEx}, Cas{G::Groupe, u"Groupe", GroupeEx},
                       Cas{G::Classe, u"Classe", ClasseEx}, Cas{G::TD, u"TD", PartieEx},
                       Cas{G::Option, u"Option", PartieEx}, Cas{G::Salle, u"Salle", SalleEx}}) {
    Chaine texte;
    GenreRessourceToStr(c.Genre, texte);
    EXPECT_EQ(texte, c.Texte);
    EXPECT_EQ(GenreRessourceEnGenreRessourceEx(c.Genre), c.Ex);
  }
  Chaine texte = u"inchangé";
  // The genres run from 0 to 5, so 6 has no text and the string passed in is left alone. Callers
  // must not expect it to be cleared.
  GenreRessourceToStr(static_cast<G>(6), texte);
  ModeCalculHSToStr(static_cast<TypeModeCalculHS>(2), texte);
  EXPECT_EQ(texte, u"inchangé");
  EXPECT_EQ(GenreRessourceEnGenreRessourceEx(static_cast<G>(6)), InvalideEx);
  ModeCalculHSToStr(AvecT3Min, texte);
  EXPECT_EQ(texte, u"AvecT3Min");
  ModeCalculHSToStr(CalculReel, texte);
  EXPECT_EQ(texte, u"CalculReel");

  // TD and Option both become PartieEx, so three genres shrink to a set of two.
  EXPECT_EQ(GenresRessourcesEnGenresRessourcesEx({G::TD, G::Option, G::Salle}), (TypeGenresRessourcesEx{PartieEx, SalleEx}));
  EXPECT_EQ(GenresRessourcesEnGenresRessourcesEx({}), TypeGenresRessourcesEx{});
  const TypeListeGenreRessource l{G::Groupe, G::Salle};
  // One bit per genre, at the position of its value: Groupe is bit 1 and Salle bit 5, which makes
  // 0x22. Reading back ignores the high bits, so 0xFFFF0022 gives the same list.
  EXPECT_EQ(TMethodesListeGenreRessource::ListeGenreRessourceEnCardinal(l), 0b100010u);
  EXPECT_EQ(TMethodesListeGenreRessource::CardinalEnListeGenreRessource(0xFFFF0022u), l);
}

}  // namespace
