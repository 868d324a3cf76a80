// The relation tables on the network: their stored articles, their
// references, and what their hooks tell the business rules.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/NetTableZV_PublicationSurInternet.h"
#include "nettables/NetTableZV_Relations.h"
#include "nettables/NetTableZV_RelationsSuivies.h"
#include "nettables/ReglesReseauZV.h"

namespace {

// The four bytes as they lie in memory, so U32(5) is 05 00 00 00 on a little-endian machine. The
// tests join these to build streams by hand.
std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

// What the hooks ask of the rules, in order.
class TReglesEnregistreuses : public IReglesReseauZV {
 public:
  // Each method leaves a text with its own prefix, so a test checks at once which method was
  // called, with which article and in which order.
  void AjouterRessourceAMettreAJour(uint32_t ANumero) override { Appels.push_back("un " + std::to_string(ANumero)); }
  // One entry for each number: an empty list leaves no trace and cannot be told from no call.
  void AjouterRessourcesAMettreAJour(const std::vector<uint32_t>& ANumeros) override {
    for (uint32_t n : ANumeros) Appels.push_back("avec mere " + std::to_string(n));
  }
  void MettreAJourVisibiliteRelationRessources(uint32_t ANumero, bool AFiltrer) override {
    Appels.push_back("visibilite relation " + std::to_string(ANumero) + (AFiltrer ? " filtree" : ""));
  }
  // The number is not an argument: it is read from the course table during the call. The entry
  // therefore shows that the hook had positioned the table on the right course before calling.
  void MettreAJourVisibiliteCoursCourant() override {
    Appels.push_back("visibilite cours " + std::to_string(Base->XiCours()->NumeroArticleCourant()));
  }
  void RafraichirRessourcesDesCoursDeLaMatiereCourante() override {
    Appels.push_back("matiere " + std::to_string(Base->XiMatiere()->NumeroArticleCourant()));
  }
  std::vector<std::string> Appels;
  // Null until the fixture sets it; the two methods that read a current article need it.
  TBaseXiZV* Base = nullptr;
};

// Puts the recorder in place of the network rules for the length of a test, over an empty business
// base and a network base built on it. Articles created straight in the business tables prepare
// the data; those created through Table() go through the hooks under test.
class Relations : public ::testing::Test {
 protected:
  Relations() {
    // The rules are shared beyond this fixture, so the previous ones are kept and given back by
    // the destructor; otherwise they would point to a destroyed recorder.
    precedentes = DefinirReglesReseauZV(&regles);
    regles.Base = base.get();
  }
  ~Relations() override {
    // The rules go back first, then the network base goes before the business base it was built
    // on.
    DefinirReglesReseauZV(precedentes);
    netBase.Remplacer();
    base.Remplacer();
  }
  // The cast is not checked, so the name must be that of a table of articles.
  TNetXi* Table(const char16_t* ANom) { return static_cast<TNetXi*>(netBase->NetDonneeDeNom(ANom)); }
  // Gives the bytes written even when the writing ends in an EResultat, since some tests check
  // both the errors and what was written despite them. Without AMessages the errors are dropped.
  std::string Ecrire(const char16_t* ANom, std::vector<std::string>* AMessages = nullptr) {
    TMemoryStream flux;
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    try {
      Table(ANom)->SerialiserTout(f.get(), nullptr);
    } catch (const EResultat& e) {
      if (AMessages) Messages(e, *AMessages);
    }
    return flux.Octets();
  }
  // Reads AOctets into the named table and gives the messages of the EResultat raised; an empty
  // list means that none was raised. Articles may well have been read when there are messages.
  std::vector<std::string> Lire(const char16_t* ANom, const std::string& AOctets) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    // Writing left the position at the end; without going back to 0 the reading would find no
    // bytes.
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    std::vector<std::string> m;
    try {
      Table(ANom)->DeserialiserTout(f.get(), nullptr);
    } catch (const EResultat& e) {
      Messages(e, m);
    }
    return m;
  }
  // Appends the main message, then one for each descendant of the result. The errors on single
  // articles are looked for in this flat list.
  static void Messages(const EResultat& e, std::vector<std::string>& m) {
    m.push_back(plat::ToUtf8(e.Message()));
    // An exception may carry no result; its own message is then the only one.
    if (e.Resultat())
      for (const auto& d : e.Resultat()->Descendants()) m.push_back(plat::ToUtf8(d->GetMessage()));
  }
  // Looks for a part of a message, so that the tests name only the table and the number or ident
  // at fault.
  static bool Contient(const std::vector<std::string>& AMessages, const std::string& ATexte) {
    for (const std::string& m : AMessages)
      if (m.find(ATexte) != std::string::npos) return true;
    return false;
  }
  // Gives the number of the new resource, not its ident. Streams need the ident, which Ident()
  // finds from the number.
  uint32_t Ressource(TypeGenreRessource AGenre, const Chaine& ANom) {
    TypeRessource r{};
    base->XiRessource()->InitialiserRessource(r, AGenre);
    r.Ident = base->XiRessource()->GetIdentValide();
    r.Code = r.Nom = ANom;
    return base->XiRessource()->CreerArticle(r);
  }
  uint32_t Ident(TXi* ATable, uint32_t ANumero) { return static_cast<TXiClientServeur_*>(ATable)->NumeroEnIdent(ANumero); }

  TReglesEnregistreuses regles;
  IReglesReseauZV* precedentes = nullptr;
  // The order of these two members matters: netBase is initialised with base.get(), so base must
  // be built before it.
  TPossede<TBaseXiZV> base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  // The base starts as loaded, the state in which the parent course hook recomputes visibility.
  // Tests on loading change this state themselves.
  TPossede<TNetBaseZV> netBase{Creer<TNetBaseZV>(0, base.get(), EtatBase(ebBaseChargee))};
};

// The sizes are those of packed records. RELATIONRESSOURCES takes 13 bytes, three integers of 4
// and one byte, and REB takes 22, five integers and two bytes; padding in a record would change
// its size and break stored bases.
TEST_F(Relations, EveryRelationTableHasItsClass) {
  const struct {
    const char16_t* Nom;
    const char16_t* Classe;
    int32_t Taille;
  } cas[] = {
      {u"PERSONNALISATIONCURSUS", u"TNetPersonnalisationCursus", 12},
      {u"RELATIONCOURSCURSUS", u"TNetRelationCoursCursus", 12},
      {u"RELATIONCURSUSMODULE", u"TNetRelationCursusModule", 12},
      {u"RDJ", u"TNetRelationDocumentJoint", 12},
      {u"REB", u"TNetRelationEleveResponsable", 22},
      {u"RELATIONMATIERE", u"TNetRelationMatieres", 12},
      {u"RELPROFDIPLOME", u"TNetRelationProfesseurDiplome", 12},
      {u"RELATIONPROGRAMMERESSOURCE", u"TNetRelationProgrammeRessource", 20},
      {u"RelationRessourceEleve", u"TNetRelationRessourceEleve", 13},
      {u"RELATIONRESSOURCEMATIERE", u"TNetRelationRessourceMatiere", 17},
      {u"RELATIONRESSOURCEPARTITION", u"TNetRelationRessourcePartition", 12},
      {u"RELATIONCOURS", u"TNetRelationCours", 20},
      {u"RELATIONFAMILLE", u"TNetRelationFamille", 17},
      {u"RELATIONPARENTECOURS", u"TNetRelationParenteCours", 12},
      {u"RELATIONRESSOURCES", u"TNetRelationRessources", 13},
  };
  for (const auto& c : cas) {
    TNetXi* t = Table(c.Nom);
    // An assertion rather than an expectation: a table not found would be dereferenced on the next
    // line.
    ASSERT_NE(t, nullptr) << plat::ToUtf8(c.Nom);
    EXPECT_EQ(t->ClassName(), c.Classe);
    EXPECT_EQ(t->InfosArticle().TailleNetArticle, c.Taille) << plat::ToUtf8(c.Nom);
    EXPECT_TRUE(t->InfosArticle().TailleNetArticlePersistanteFixe);
  }
}

TEST_F(Relations, AGuardianLinkWithoutStudentOrGuardianIsReadSilentlyAndRefusedOnWriting) {
  // Ident 5, no student, no guardian, level 2, no kinship, then the two flags. The length 2 is
  // given because a string built from the literal alone would stop at its zero byte.
  const std::string article = U32(5) + U32(0) + U32(0) + U32(2) + U32(0) + std::string("\x01\x00", 2);
  // The stream starts with two integers, here 5, the highest ident, and 1, the count of articles;
  // "ArTi" then precedes each article written with its fields.
  EXPECT_TRUE(Lire(u"REB", U32(5) + U32(1) + "ArTi" + article).empty());
  ASSERT_EQ(base->XiRelationEleveResponsable()->NombreArticles(), 1u);
  TypeRelationEleveResponsable l{};
  // Idents and numbers are distinct, so the article with ident 5 is found through IdentEnNumero.
  base->XiRelationEleveResponsable()->TryGet(base->XiRelationEleveResponsable()->IdentEnNumero(5), l);
  EXPECT_EQ(l.NumeroEleve, 0u);
  EXPECT_EQ(l.Niveau, 2u);
  EXPECT_TRUE(l.DestinataireBulletin);
  std::vector<std::string> m;
  const std::string ecrit = Ecrire(u"REB", &m);
  EXPECT_TRUE(Contient(m, "TXiEleve - Numero = 0")) << ::testing::PrintToString(m);
  EXPECT_TRUE(Contient(m, "TXiResponsable - Numero = 0"));
  // The kinship is 0 as well, yet it gives no error: it is optional, unlike the student and the
  // guardian.
  EXPECT_FALSE(Contient(m, "TXiLienParente"));
  // Written as it stands, the errors recorded.
  EXPECT_EQ(ecrit, U32(5) + U32(1) + "ArTi" + article);
}

TEST_F(Relations, AProgrammeRelationsSubjectIsOptionalAndItsIdentRPRCopied) {
  // Without subject: no error on its subject; a subject ident naming none:
  // the error.
  std::vector<std::string> m = Lire(u"RELATIONPROGRAMMERESSOURCE",
                                    U32(2) + U32(2) + "ArTi" + U32(1) + U32(0) + U32(0) + U32(0) + U32(7) + "ArTi" +
                                        U32(2) + U32(0) + U32(77) + U32(0) + U32(8));
  EXPECT_FALSE(Contient(m, "TXiMatiere - IDENT = 0"));
  EXPECT_TRUE(Contient(m, "TXiMatiere - IDENT = 77"));
  TypeRelationProgrammeRessource r{};
  auto* t = base->XiRelationProgrammeRessource();
  ASSERT_TRUE(t->TryGet(t->IdentEnNumero(1), r));
  EXPECT_EQ(r.IdentRPR, 7u);
  EXPECT_EQ(r.NumeroMatiere, 0u);
}

// The genre takes one byte after the ident, so the resource's ident starts at offset 5 and the
// student's at 9. With a padded record the resource would be read from the wrong bytes and not be
// found.
TEST_F(Relations, APackedLayoutHoldsItsFieldsAtTheirOffsets) {
  const uint32_t salle = Ressource(TypeGenreRessource::Salle, u"S1");
  const std::string article =
      U32(3) + std::string(1, '\x05') + U32(Ident(base->XiRessource(), salle)) + U32(0);
  std::vector<std::string> m = Lire(u"RelationRessourceEleve", U32(3) + U32(1) + "ArTi" + article);
  // The student 0 is an error, but the article is kept and its other fields can be checked.
  EXPECT_TRUE(Contient(m, "TXiEleve - IDENT = 0"));
  TypeRelationRessourceEleve r{};
  auto* t = base->XiRelationRessourceEleve();
  ASSERT_TRUE(t->TryGet(t->IdentEnNumero(3), r));
  EXPECT_EQ(r.GenreRessource, TypeGenreRessource::Salle);
  EXPECT_EQ(r.NumeroRessource, salle);
}

// A relation with the persistence epLocale must not reach the stream as an article, and the
// writing must say so.
TEST_F(Relations, ALocalCourseRelationIsWrittenAsNotWritten) {
  const uint32_t salle = Ressource(TypeGenreRessource::Salle, u"S1");
  TypeRelationCours r{};
  base->XiRelationCours()->InitialiserArticle(r);
  r.Ident = base->XiRelationCours()->GetIdentValide();
  r.NumeroRessource = salle;
  r.Persistance = epLocale;
  base->XiRelationCours()->CreerArticle(r);
  std::vector<std::string> m;
  const std::string octets = Ecrire(u"RELATIONCOURS", &m);
  // After the 8 bytes of the two leading integers only the marker "AnEc" is left, in place of
  // "ArTi" and the 20 bytes of the article.
  EXPECT_EQ(octets.substr(8), "AnEc");
  EXPECT_TRUE(Contient(m, "Relation cours locale"));
}

// Follows one relation through creation, modification and deletion. The list is cleared between
// the steps so that each expectation covers a single hook.
TEST_F(Relations, TheCourseRelationHooksFeedTheRefreshSet) {
  const uint32_t r1 = Ressource(TypeGenreRessource::Salle, u"S1"), r2 = Ressource(TypeGenreRessource::Salle, u"S2");
  TNetXi* t = Table(u"RELATIONCOURS");
  TypeRelationCours r{};
  base->XiRelationCours()->InitialiserArticle(r);
  r.NumeroRessource = r1;
  TRef<IErreur> e;
  uint32_t n = 0;
  // Created through the network table, whose hook is under test. The two rooms were created
  // straight in the business table and left no entry, as the next check shows.
  t->CreerArticle(&r, n, e);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(regles.Appels, (std::vector<std::string>{"un " + std::to_string(r1)}));
  regles.Appels.clear();
  // Modified: only the resource it had before.
  r.NumeroRessource = r2;
  t->ModifierArticle(n, &r, e);
  EXPECT_EQ(regles.Appels, (std::vector<std::string>{"un " + std::to_string(r1)}));
  regles.Appels.clear();
  // The stored article now refers to r2, so the deletion names r2, though the modification had
  // named r1 only.
  t->DetruireArticle(n, e);
  EXPECT_EQ(regles.Appels, (std::vector<std::string>{"un " + std::to_string(r2)}));
}

// Three pairs: a room with itself, a room with a teacher, and two different rooms. Only the last
// asks for a refresh, and for its first room alone.
TEST_F(Relations, OnlyARelationOfTwoDifferentRoomsRefreshesTheFirstOne) {
  const uint32_t s1 = Ressource(TypeGenreRessource::Salle, u"S1"), s2 = Ressource(TypeGenreRessource::Salle, u"S2"),
                 prof = Ressource(TypeGenreRessource::Professeur, u"P1");
  TNetXi* t = Table(u"RELATIONRESSOURCES");
  const struct {
    uint32_t R1, R2;
    std::vector<std::string> Attendus;
  } cas[] = {
      {s1, s1, {}},
      {s1, prof, {}},
      {s1, s2, {"avec mere " + std::to_string(s1)}},
  };
  for (const auto& c : cas) {
    TypeRelationRessources r{};
    base->XiRelationRessources()->InitialiserArticle(r);
    r.NumeroRessource1 = c.R1;
    r.NumeroRessource2 = c.R2;
    // The relation keeps copies of the genres of its resources; they are filled here as the
    // article is built by hand.
    r.GenreRessource1 = base->XiRessource()->GenreRessourceNumero(c.R1);
    r.GenreRessource2 = base->XiRessource()->GenreRessourceNumero(c.R2);
    TRef<IErreur> e;
    uint32_t n = 0;
    t->CreerArticle(&r, n, e);
    ASSERT_NE(n, 0u);
    // Each creation first asks for the visibility of the relation, unfiltered, whatever the pair;
    // the refresh comes after it. For s1 and s2 this gives two entries, for the other pairs one.
    std::vector<std::string> creation{"visibilite relation " + std::to_string(n)};
    creation.insert(creation.end(), c.Attendus.begin(), c.Attendus.end());
    EXPECT_EQ(regles.Appels, creation);
    regles.Appels.clear();
    t->DetruireArticle(n, e);
    // The deletion asks for no visibility: only the refresh is left, and nothing at all for the
    // first two pairs.
    EXPECT_EQ(regles.Appels, c.Attendus);
    regles.Appels.clear();
  }
}

// Two families are used, one of subjects and one of rooms, so that the test also shows that a
// relation of another genre asks for nothing.
TEST_F(Relations, ARelationOfASubjectsFamilyRefreshesThatSubjectsCourses) {
  auto* familles = base->XiFamille();
  TypeFamille f{familles->GetIdentValide(), {GF_Matieres}, u"Pôles"};
  const uint32_t famille = familles->CreerArticle(f);
  TypeFamille g{familles->GetIdentValide(), {GF_Salles}, u"Bâtiments"};
  const uint32_t autre = familles->CreerArticle(g);
  TypeSousFamille sf{base->XiSousFamille()->GetIdentValide(), famille, u"Sciences"};
  const uint32_t sousFamille = base->XiSousFamille()->CreerArticle(sf);
  TypeMatiere m{};
  base->XiMatiere()->InitialiserArticle(m);
  m.Ident = base->XiMatiere()->GetIdentValide();
  m.Libelle = u"Physique";
  const uint32_t matiere = base->XiMatiere()->CreerArticle(m);
  TNetXi* t = Table(u"RELATIONFAMILLE");
  TRef<IErreur> e;
  uint32_t n = 0, n2 = 0;
  // The fields are ident, element, genre, family and sub-family. The element is a number in the
  // table that the genre designates, here a subject.
  TypeRelationFamille r{0, matiere, GF_Matieres, famille, sousFamille};
  t->CreerArticle(&r, n, e);
  // A room in the family of rooms. Its creation and its deletion below must add no entry, which is
  // why three entries are expected for five operations.
  TypeRelationFamille r2{0, Ressource(TypeGenreRessource::Salle, u"S1"), GF_Salles, autre, 0};
  t->CreerArticle(&r2, n2, e);
  t->ModifierArticle(n, &r, e);
  t->DetruireArticle(n, e);
  t->DetruireArticle(n2, e);
  // Created, modified, deleted: the subject's courses each time, the
  // subject table positioned on it and put back after.
  const std::string attendu = "matiere " + std::to_string(matiere);
  EXPECT_EQ(regles.Appels, (std::vector<std::string>{attendu, attendu, attendu}));
  // The table had no current article before the hooks, so 0 shows that they put the position back;
  // callers going through the subjects would otherwise lose their place.
  EXPECT_EQ(base->XiMatiere()->NumeroArticleCourant(), 0u);
}

// Creating and deleting the relation leave one entry between them, for the father and not the son.
TEST_F(Relations, AParentCourseRelationRecomputesTheParentsVisibilityOnceTheBaseIsLoaded) {
  auto cours = [&] {
    TypeCours c{};
    base->XiCours()->InitialiserArticle(c);
    c.Ident = base->XiCours()->GetIdentValide();
    return base->XiCours()->CreerArticle(c);
  };
  const uint32_t pere = cours(), fils = cours();
  TNetXi* t = Table(u"RELATIONPARENTECOURS");
  TRef<IErreur> e;
  uint32_t n = 0;
  TypeRelationParenteCours r{0, pere, fils};
  t->CreerArticle(&r, n, e);
  t->DetruireArticle(n, e);
  EXPECT_EQ(regles.Appels, (std::vector<std::string>{"visibilite cours " + std::to_string(pere)}));
  // The entry above shows the course table on the father during the call; 0 here shows that the
  // position did not stay there.
  EXPECT_EQ(base->XiCours()->NumeroArticleCourant(), 0u);
  // Not before the base is loaded.
  regles.Appels.clear();
  // Only the loaded state is removed. The same creation as above must then leave the list empty.
  netBase->DesactiverEtatBase(ebBaseChargee);
  t->CreerArticle(&r, n, e);
  EXPECT_TRUE(regles.Appels.empty());
}

// The resources are created before the loading state is set, and their real idents go in the
// stream, so the relation read refers to existing rooms. With two different rooms, the same
// article would ask for a visibility and a refresh outside loading.
TEST_F(Relations, NoHookRunsWhileABaseLoads) {
  const uint32_t s1 = Ressource(TypeGenreRessource::Salle, u"S1"), s2 = Ressource(TypeGenreRessource::Salle, u"S2");
  const uint32_t i1 = Ident(base->XiRessource(), s1), i2 = Ident(base->XiRessource(), s2);
  // The loaded state is not removed: the loading state is enough to silence the hooks.
  netBase->ActiverEtatBase(ebEnChargement);
  Lire(u"RELATIONRESSOURCES", U32(1) + U32(1) + "ArTi" + U32(1) + U32(i1) + U32(i2) + std::string(1, '\x01'));
  // Makes sure that the article was read; without it, an empty list of calls would prove nothing.
  EXPECT_EQ(base->XiRelationRessources()->NombreArticles(), 1u);
  TRef<IErreur> e;
  // A deletion through the network table during loading is silent too.
  Table(u"RELATIONRESSOURCES")->DetruireArticle(base->XiRelationRessources()->IdentEnNumero(1), e);
  EXPECT_TRUE(regles.Appels.empty());
}

}  // namespace

namespace {

// The SQL descriptions of the product's tables in the rows' order, each
// table finding the descriptions of the tables it refers to.
class DescriptionsSQL : public Relations {
 protected:
  // Works in two passes over the same rows. The first gives each row a structure with a single key
  // column, the second replaces it with the full description where the table gives one. A table
  // can thus refer to one that comes later in the rows.
  DescriptionsSQL() {
    // A stand-in (its ident column) for each table not yet described, so
    // that every foreign key finds its target.
    for (const TypeLigneNetBaseZV& l : LignesNetBaseZV()) {
      auto s = std::make_unique<TStructureTable>(FSSQL_Aucun);
      s->NomTable = Chaine(l.Table);
      // NomTable must be set before, as the key's name is made from it. The column is added to the
      // structure and becomes its primary key in the same expression.
      s->SetContraintePK({u"PK_" + s->NomTable, {s->AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT"))}});
      structures[Chaine(l.ClasseXi)] = s.get();
      tables.push_back(std::move(s));
    }
    for (const TypeLigneNetBaseZV& l : LignesNetBaseZV()) {
      auto* t = dynamic_cast<TNetXiZV*>(netBase->NetTableDeLigne(l.Numero));
      // Rows whose table is not a TNetXiZV, or which declines to describe itself below, keep the
      // structure of the first pass and do not appear in parNom.
      if (!t) continue;
      auto s = std::make_unique<TStructureTable>(FSSQL_Aucun);
      if (!t->GetInfosStructure(structures, *s)) continue;
      // Replaced only once described, so the rows that follow find the full structure. The former
      // one stays owned by tables, and a pointer already taken to it remains valid.
      structures[Chaine(l.ClasseXi)] = s.get();
      parNom[s->NomTable] = s.get();
      tables.push_back(std::move(s));
    }
  }
  // Keeps the order of the columns, which counts in the comparison of the indexes.
  static std::vector<Chaine> Noms(const std::vector<TStructureChamp*>& AChamps) {
    std::vector<Chaine> r;
    for (const TStructureChamp* c : AChamps) r.push_back(c->Nom());
    return r;
  }
  // Owns the structures of both passes; structures and parNom hold plain pointers into it.
  std::vector<std::unique_ptr<TStructureTable>> tables;
  TStructuresTable structures;
  // Holds only the structures of the second pass, by SQL name, so finding a name here proves that
  // the table described itself.
  std::map<Chaine, TStructureTable*> parNom;
};

// Compares names and order exactly for six tables: columns, primary key, foreign keys, and indexes
// with their columns. Moving a column or renaming a key in a description makes this fail.
TEST_F(DescriptionsSQL, EachRelationTableIsDescribedWithItsKeys) {
  const struct {
    Chaine Table, PK;
    std::vector<Chaine> Colonnes, FK;
    std::vector<std::pair<Chaine, std::vector<Chaine>>> IX;
  } cas[] = {
      {u"ZTV_RELATIONETUDIANTRESPONSABLE",
       u"PK_ZTV_RELETUDIANTRESPONSABLE",
       {u"IDENT", u"NIVEAU", u"IDENTETUDIANT", u"IDENTRESPONSABLE", u"IDENTLIENPARENTE", u"DESTINATAIREBULLETIN",
        u"DESTINATAIRECOURRIER"},
       {u"FK_RELETUDIANTRESPETUDIANT", u"FK_RELETUDIANTRESPRESPONSABLE", u"FK_RELETUDIANTRESPLIENPARENTE"},
       {{u"IX_ZTV_RELETUDIANTRESP", {u"IDENTETUDIANT", u"IDENTRESPONSABLE"}},
        {u"IX_ZTV_RELETUDIANTNIVEAU", {u"IDENTETUDIANT", u"NIVEAU"}}}},
      {u"ZTV_RELATIONPROGRAMMERESSOURCE",
       u"PK_ZTV_RELPROGRAMMERESSOURCE",
       {u"IDENT", u"IDENTPROGRAMME", u"IDENTMATIERE", u"IDENTRESSOURCE", u"IDENTRPR"},
       {u"FK_RELPROGRAMMERESSPROGRAMME", u"FK_RELPROGRAMMERESSMATIERE", u"FK_RELPROGRAMMERESSRESSOURCE"},
       {{u"IX_ZTV_RELPRGRRESSETMATIERE", {u"IDENTPROGRAMME", u"IDENTMATIERE", u"IDENTRPR", u"IDENTRESSOURCE"}}}},
      {u"ZTV_PersonnalisationCursus",
       u"PK_ZTV_PERSONNALISATIONCURSUS",
       {u"IDENT", u"IDENTRESSOURCECURSUS", u"IDENTAPPORTCURSUS"},
       {u"FK_PERSONNALISATIONCURSUSRESS", u"FK_PERSONNALISATIONCURSUSAPP"},
       {{u"IX_ZTV_PERSONNALISATIONCURSUS", {u"IDENTRESSOURCECURSUS", u"IDENTAPPORTCURSUS"}}}},
      {u"ZTV_RELATIONFAMILLE",
       u"PK_ZTV_RELATIONFAMILLE",
       {u"IDENT", u"IDENTELEMENT", u"GENREFAMILLE", u"IDENTFAMILLE", u"IDENTSOUSFAMILLE"},
       {u"FK_RELATIONFAMILLEFAMILLE", u"FK_RELATIONFAMILLESOUSFAMILLE"},
       {{u"IX_ZTV_RELATIONFAMILLE", {u"IDENTELEMENT", u"IDENTFAMILLE", u"GENREFAMILLE", u"IDENTSOUSFAMILLE"}}}},
      {u"ZTV_RELATIONCOURS",
       u"PK_ZTV_RELATIONCOURS",
       {u"IDENT", u"IDENTRESSOURCE", u"IDENTCOURS", u"DOMAINERELATION"},
       {u"FK_RELATIONCOURSRESSOURCE", u"FK_RELATIONCOURSCOURS"},
       {}},
      {u"ZTV_PUBLICATIONSURINTERNET",
       u"PK_ZTV_PUBLICATIONSURINTERNET",
       {u"IDENT", u"IDENTPERE", u"NOM", u"INDICE", u"VALEUR", u"VALEURPARDEFAUT", u"TYPEVARIABLE", u"PUBLIE",
        u"MODIFIE"},
       {},
       {{u"IX_ZTV_PUBLICATIONSURINTERNET", {u"NOM", u"IDENTPERE", u"INDICE"}}}},
  };
  for (const auto& c : cas) {
    // Checked before the access below, since operator[] on a missing name would insert a null
    // pointer that is then dereferenced.
    ASSERT_TRUE(parNom.count(c.Table)) << plat::ToUtf8(c.Table);
    const TStructureTable& t = *parNom[c.Table];
    std::vector<Chaine> colonnes, fk;
    for (int i = 0; i < t.NombreChamps(); ++i) colonnes.push_back(t.Champ(i)->Nom());
    EXPECT_EQ(colonnes, c.Colonnes) << plat::ToUtf8(c.Table);
    ASSERT_TRUE(t.ContraintePK());
    EXPECT_EQ(t.ContraintePK()->FNom, c.PK);
    for (const auto& f : t.ContraintesFK()) fk.push_back(f.FNom);
    EXPECT_EQ(fk, c.FK) << plat::ToUtf8(c.Table);
    std::vector<std::pair<Chaine, std::vector<Chaine>>> ix;
    for (const auto& i : t.Index()) {
      // Each index of these six tables must be unique; ZTV_RELATIONCOURS has none, so the loop
      // does not run for it.
      EXPECT_TRUE(i.FUnique);
      ix.push_back({i.FNom, Noms(i.FChamps)});
    }
    EXPECT_EQ(ix, c.IX) << plat::ToUtf8(c.Table);
  }
  // The eleven and the four, and the settings.
  for (const char16_t* nom :
       {u"ZTV_RELATIONCOURSCURSUS", u"ZTV_RELATIONCURSUSMODULE", u"ZTV_RELATIONDOCUMENTJOINT", u"ZTV_RELATIONMATIERES",
        u"ZTV_RELATIONPROFESSEURDIPLOME", u"ZTV_RELATIONRESSOURCEELEVE", u"ZTV_RELATIONRESSOURCEMATIERE",
        u"ZTV_RELATIONRESSOURCEPARTITION", u"ZTV_RELATIONPARENTECOURS", u"ZTV_RELATIONRESSOURCES"})
    EXPECT_TRUE(parNom.count(nom)) << plat::ToUtf8(nom);
}

// Fills the columns from network records and reads back their SQL texts. Numbers are bare, while
// enumerations and booleans are quoted words.
TEST_F(DescriptionsSQL, TheValuesAreTheStoredRecordsIdentRPRIncluded) {
  const TDictionnaireStructureChamp programme(*parNom[u"ZTV_RELATIONPROGRAMMERESSOURCE"]);
  // Ident 4, programme 10, no subject, resource 12, IdentRPR 3. The subject 0 must become NULL, as
  // no subject has the ident 0 and a foreign key on it would fail.
  TypeNetRelationProgrammeRessource p{4, 10, 0, 12, 3};
  dynamic_cast<TNetXiZV*>(Table(u"RELATIONPROGRAMMERESSOURCE"))->GetValeursStructure(programme, &p);
  EXPECT_EQ(programme.GetChamp(u"IDENTRPR")->GetValeur(), u"3");
  EXPECT_EQ(programme.GetChamp(u"IDENTMATIERE")->GetValeur(), u"NULL");
  EXPECT_EQ(programme.GetChamp(u"IDENTRESSOURCE")->GetValeur(), u"12");

  const TDictionnaireStructureChamp famille(*parNom[u"ZTV_RELATIONFAMILLE"]);
  // The genre is written by the name of its enumerator, so GF_Salles gives 'GF_Salles' and not its
  // number; the element 9 stays a number.
  TypeNetRelationFamille f{1, 9, GF_Salles, 2, 3};
  dynamic_cast<TNetXiZV*>(Table(u"RELATIONFAMILLE"))->GetValeursStructure(famille, &f);
  EXPECT_EQ(famille.GetChamp(u"GENREFAMILLE")->GetValeur(), u"'GF_Salles'");
  EXPECT_EQ(famille.GetChamp(u"IDENTELEMENT")->GetValeur(), u"9");

  const TDictionnaireStructureChamp publication(*parNom[u"ZTV_PUBLICATIONSURINTERNET"]);
  // A setting with ident 5 and father 2. Its published flag is true and gives 'oui'.
  TypeNetPublicationSurInternet n{5, 2, u"Couleur", TypeHttpColor, 1, u"#990000", u"#990000", true, false};
  dynamic_cast<TNetXiZV*>(Table(u"PUBLICATIONSURINTERNET"))->GetValeursStructure(publication, &n);
  EXPECT_EQ(publication.GetChamp(u"TYPEVARIABLE")->GetValeur(), u"'TypeHttpColor'");
  EXPECT_EQ(publication.GetChamp(u"IDENTPERE")->GetValeur(), u"2");
  EXPECT_EQ(publication.GetChamp(u"PUBLIE")->GetValeur(), u"'oui'");

  const TDictionnaireStructureChamp eleve(*parNom[u"ZTV_RELATIONRESSOURCEELEVE"]);
  // The enumerator of a scoped enumeration is written without its type: TypeGenreRessource::Classe
  // gives 'Classe'.
  TypeNetRelationRessourceEleve e{1, TypeGenreRessource::Classe, 7, 8};
  dynamic_cast<TNetXiZV*>(Table(u"RelationRessourceEleve"))->GetValeursStructure(eleve, &e);
  EXPECT_EQ(eleve.GetChamp(u"GENRERESSOURCE")->GetValeur(), u"'Classe'");
}

}  // namespace
