/*
 * Exercises extraction on a test base, mostly through calls that name no base and so use the
 * default one. The fixtures build on one another: Extraction makes courses and relations,
 * Partitions adds a class with partitions, and EtatUtilisateur adds user settings and a way to
 * write the extraction section and read it back. Many tests start from flags opposite to the
 * expected ones, so that a call doing nothing would fail. Results are read from the tables, not
 * from the cursors' current articles.
 */
#include "rules/SupExtra.h"

#include <gtest/gtest.h>

#include "foundation/serial/BinaryFormatter.h"
#include "rules/ReglesZV.h"
#include "rules/SupPartition.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "rules/testing/BaseReglesEssai.h"
#include "users/parametres/EnteteParametresUtilisateur.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;

struct Extraction : ::testing::Test {
  TestRegles::TBaseReglesGlobaleEssai e;
  TXiCours& cours = *e.B.XiCours();
  uint32_t CoursDe(TypeParenteCours AParente, bool AExtrait = false, bool AVisualisable = true) {
    return e.Cours([&](TypeCours& c) {
      c.ParenteCours = AParente;
      c.EstExtrait = AExtrait;
      c.EstVisualisable = AVisualisable;
    });
  }
  bool Extrait(uint32_t ACours) { return cours.GetArticle(ACours)->FContenu.EstExtrait; }
  // Resource relations are made extracted: every one set to AExtrait.
  void ToutesRelationsExtraites(bool AExtrait) {
    for (uint32_t r : e.B.XiRelationRessources()->NumerosArticles()) {
      TypeRelationRessources rel = e.B.XiRelationRessources()->GetArticle(r)->FContenu;
      rel.EstExtrait = AExtrait;
      e.B.XiRelationRessources()->ModifierArticle(r, rel);
    }
  }
  bool RelationExtraite(uint32_t ARelation) {
    return e.B.XiRelationRessources()->GetArticle(ARelation)->FContenu.EstExtrait;
  }
};

TEST_F(Extraction, ExtraireUnFilsMarqueSonPereEtTousSesFils) {
  const uint32_t pere = CoursDe(CoursPere), f1 = CoursDe(CoursFils), f2 = CoursDe(CoursFils), autre = CoursDe(CoursSimple);
  e.Parente(pere, f1);
  e.Parente(pere, f2);
  // The cursor is put on the child, not the parent: the call has to climb to the parent, mark the
  // family and come back to f1, which the last expectation checks.
  ASSERT_TRUE(cours.AccederParNumero(f1));
  ModifierExtractionCoursCourant(true, false);
  EXPECT_TRUE(Extrait(pere));
  EXPECT_TRUE(Extrait(f1));
  EXPECT_TRUE(Extrait(f2));
  EXPECT_FALSE(Extrait(autre));
  EXPECT_EQ(cours.NumeroArticleCourant(), f1);
}

TEST_F(Extraction, DesextraireUnCoursNonExtraitNeFaitRienSaufSiForce) {
  // The parent is already false while its child is true, a mixed family in which the unforced call
  // stops at the parent's value and only the forced one reaches the child.
  const uint32_t pere = CoursDe(CoursPere, false), fils = CoursDe(CoursFils, true);
  e.Parente(pere, fils);
  ASSERT_TRUE(cours.AccederParNumero(pere));
  ModifierExtractionCoursCourant(false, false);
  EXPECT_TRUE(Extrait(fils));
  ModifierExtractionCoursCourant(false, true);
  EXPECT_FALSE(Extrait(fils));
}

TEST_F(Extraction, UnFilsSuitLExtractionEtLaVisibiliteDeSonPere) {
  struct Cas {
    const char* Nom;
    bool PereExtrait, PereVisible, FilsExtrait;
  } cas[] = {
      {"père extrait et visible", true, true, true},
      {"père extrait, invisible", true, false, false},
      {"père visible, non extrait", false, true, false},
  };
  for (const Cas& c : cas) {
    // The child starts with the opposite of the expected flag, so each case needs a real write. Of
    // the three combinations, only a parent both extracted and visible gives true.
    const uint32_t pere = CoursDe(CoursPere, c.PereExtrait, c.PereVisible), fils = CoursDe(CoursFils, !c.FilsExtrait);
    e.Parente(pere, fils);
    ReglesReseauZV().ModifierExtractionCoursFils(fils);
    EXPECT_EQ(Extrait(fils), c.FilsExtrait) << c.Nom;
  }
  // Orphan: not extracted.
  const uint32_t orphelin = CoursDe(CoursFils, true);
  // No Parente call was made for this child, so no parent can be reached and its true flag has to
  // be cleared.
  ModifierExtractionCoursFils(orphelin);
  EXPECT_FALSE(Extrait(orphelin));
}

TEST_F(Extraction, UnLotDOrdresRefaitLExtractionDesFamillesDeSesCours) {
  // A family with one child extracted and visible, one whose child is
  // extracted but hidden, a simple course hidden and extracted.
  const uint32_t pere = CoursDe(CoursPere, false), fils = CoursDe(CoursFils, true), autre = CoursDe(CoursFils, false);
  e.Parente(pere, fils);
  e.Parente(pere, autre);
  const uint32_t pereCache = CoursDe(CoursPere, false), filsCache = CoursDe(CoursFils, true, false);
  e.Parente(pereCache, filsCache);
  const uint32_t simple = CoursDe(CoursSimple, true, false);
  const uint32_t hors = CoursDe(CoursSimple, true, false);  // changed before the batch
  // Added before the batch opens, and CommencerTraitementOrdres empties the set; hors is therefore
  // not handled and keeps its true flag although it is hidden.
  ReglesReseauZV().AjouterCoursModifieParOrdre(hors);
  ReglesReseauZV().CommencerTraitementOrdres();
  EXPECT_EQ(CoursModifiesParOrdre().Count(), 0);
  // The orders, as the net table of courses reports them.
  for (uint32_t c : {autre, pere, filsCache, simple, autre}) ReglesReseauZV().AjouterCoursModifieParOrdre(c);
  EXPECT_EQ(CoursModifiesParOrdre().Count(), 4);
  // Handles the four courses: autre leaves its extraction to pere, whose family holds the visible,
  // extracted fils and so becomes true throughout. filsCache has its parent outside the set and is
  // hidden, so that family becomes false, and simple loses its flag for the same reason.
  ReglesReseauZV().TerminerTraitementOrdres();
  EXPECT_TRUE(Extrait(pere));
  EXPECT_TRUE(Extrait(autre));
  EXPECT_FALSE(Extrait(pereCache));
  EXPECT_FALSE(Extrait(filsCache));
  EXPECT_FALSE(Extrait(simple));
  EXPECT_TRUE(Extrait(hors));
  EXPECT_EQ(CoursModifiesParOrdre().Count(), 0);
}

TEST_F(Extraction, ExtraireUnTDExtraitDAbordSaClasse) {
  const uint32_t classe = e.Ressource(G::Classe);
  const uint32_t td = e.Partie(G::TD, classe);
  const uint32_t rClasse = e.RelationRessources(classe, classe), rTD = e.RelationRessources(td, td);
  // With every relation false the class is folded, so the call marks the class with itself and
  // does not go down to the TD.
  ToutesRelationsExtraites(false);
  ASSERT_TRUE(e.B.XiRessource()->AccederParNumero(td));
  ModifierExtractionRessourceCourante(true);
  EXPECT_TRUE(RelationExtraite(rClasse));
  EXPECT_FALSE(RelationExtraite(rTD));
  EXPECT_EQ(e.B.XiRessource()->NumeroArticleCourant(), td);
}

TEST_F(Extraction, DesextraireUneClasseDesextraitSesRelationsEtSesPartitions) {
  const uint32_t classe = e.Ressource(G::Classe);
  const uint32_t td = e.Partie(G::TD, classe);
  const uint32_t rClasse = e.RelationRessources(classe, classe);
  const uint32_t partition = e.B.XiPartition()->NumerosArticlesDeClasseNumero(classe).at(0);
  // Sets both partition flags, so that the end of the test can show EstExtrait cleared and
  // EstDeployee left true.
  ModifierExtractionPartitions({partition}, true);
  EXPECT_TRUE(e.B.XiPartition()->GetArticle(partition)->FContenu.EstDeployee);
  ToutesRelationsExtraites(true);
  ASSERT_TRUE(e.B.XiRessource()->AccederParNumero(classe));
  ModifierExtractionRessourceCourante(false);
  for (uint32_t r : e.B.XiRelationRessources()->NumerosArticles()) EXPECT_FALSE(RelationExtraite(r)) << r;
  EXPECT_FALSE(RelationExtraite(rClasse));
  EXPECT_FALSE(e.B.XiPartition()->GetArticle(partition)->FContenu.EstExtrait);
  EXPECT_TRUE(e.B.XiPartition()->GetArticle(partition)->FContenu.EstDeployee);
  (void)td;
}

struct Partitions : Extraction {
  uint32_t classe = e.Ressource(G::Classe);
  uint32_t PartitionDe(const Chaine& ANom, int ANombreRessources, uint32_t ACouleur = 0x123456) {
    const uint32_t p = NouvelArticle(*e.B.XiPartition(), e.E.Ident, [&](TypePartition& p) {
      p.NumeroClasse = classe;
      p.Nom = ANom;
      p.CouleurParties = ACouleur;
    });
    // Each TD is tied to the partition by its own relation article; a count of 0 leaves the
    // partition without resources, the case of C in the test below.
    for (int i = 0; i < ANombreRessources; ++i) {
      const uint32_t td = e.Ressource(G::TD);
      NouvelArticle(*e.B.XiRelationRessourcePartition(), e.E.Ident, [&](TypeRelationRessourcePartition& r) {
        r.NumeroRessource = td;
        r.NumeroPartition = p;
      });
    }
    return p;
  }
  uint32_t Couleur(uint32_t APartition) {
    return static_cast<uint32_t>(e.B.XiPartition()->GetArticle(APartition)->FContenu.CouleurParties);
  }
};

TEST_F(Partitions, LesCouleursAlternentSurLesPartitionsNommeesAvecRessources) {
  const uint32_t a = PartitionDe(u"A", 1), b = PartitionDe(u"B", 2), c = PartitionDe(u"C", 0), d = PartitionDe(u"D", 1);
  const uint32_t sansNom = PartitionDe(u"", 1);
  // Recolouring goes through a, b and d with two colours in turn. c has no resource, so it keeps
  // 0x123456 and does not use up a turn, and d gets the same colour as a. The nameless partition
  // takes neither of the two.
  EXPECT_TRUE(RecolorerPartitionsDeLaClasse(classe));
  EXPECT_EQ(Couleur(a), 0x808000u);
  EXPECT_EQ(Couleur(b), 0x800080u);
  EXPECT_EQ(Couleur(c), 0x123456u);
  EXPECT_EQ(Couleur(d), 0x808000u);
  EXPECT_EQ(Couleur(sansNom), 0xFFFFu);

  TCardinalDynArray liste;
  // The genre chooses the side: TD lists the named partitions, including c which has no resource,
  // and Option lists the nameless one.
  EXPECT_EQ(ListePartitionsDeLaClasse(classe, G::TD, liste), 4u);
  EXPECT_EQ(liste, (TCardinalDynArray{a, b, c, d}));
  EXPECT_EQ(ListePartitionsDeLaClasse(classe, G::Option, liste), 1u);
  EXPECT_EQ(liste, (TCardinalDynArray{sansNom}));
  EXPECT_EQ(NumeroPartitionDeNomDansClasse(classe, u"B"), b);
  EXPECT_EQ(NumeroPartitionDeNomDansClasse(classe, u"Z"), 0u);
  EXPECT_EQ(NumeroPartitionSansNomDeLaClasse(classe), sansNom);
  EnsembleCardinal nommees;
  // False means that no call asked to stop; the count of 4 shows that the walk leaves out the
  // nameless partition but not c.
  EXPECT_FALSE(ParcourirPartitionsNommeesDeLaClasse(classe, [&] { return AjouterPartitionCourante(nommees); }));
  EXPECT_EQ(nommees.Count(), 4);
}

}  // namespace

namespace {

TEST_F(Extraction, LesMatieresCursusEtModulesExtraitsVontAuxParametres) {
  SetMatiereExtraite(3, true);  // without settings: nothing
  // From here on ParametresUtilisateur() finds an object to write to. 3 is added and then removed,
  // so only 5 remains among the subjects.
  TParametresUtilisateur p{&e.B, e.B.ParametresTemps()};
  SetMatiereExtraite(3, true);
  SetMatiereExtraite(5, true);
  SetCursusExtrait(7, true);
  SetModuleExtrait(9, true);
  SetMatiereExtraite(3, false);
  EXPECT_EQ(p.MatieresExtraites().Count(), 1);
  EXPECT_TRUE(p.MatieresExtraites().Contient(5));
  EXPECT_TRUE(p.CursusExtraits().Contient(7));
  EXPECT_TRUE(p.ModulesExtraits().Contient(9));
}

}  // namespace

namespace {

// The per-user state a new user sees, and the extraction read back.
struct EtatUtilisateur : Extraction {
  // Points into e.B from the base fixture, which is built before it and destroyed after it.
  TParametresUtilisateur p{&e.B, e.B.ParametresTemps()};
  void AvecComposantes(bool AValeur) {
    for (G g : {G::Professeur, G::Groupe, G::Classe, G::TD, G::Option, G::Salle}) p.SetAvecComposantes(g, AValeur);
  }
  // Takes the class's first partition, and at(0) throws when there is none, so the class needs a
  // TD made with Partie first.
  TypePartition Partition(uint32_t AClasse) {
    return e.B.XiPartition()->GetArticle(e.B.XiPartition()->NumerosArticlesDeClasseNumero(AClasse).at(0))->FContenu;
  }
  void SetRelationExtraite(uint32_t ARelation, bool AValeur) {
    TypeRelationRessources r = e.B.XiRelationRessources()->GetArticle(ARelation)->FContenu;
    r.EstExtrait = AValeur;
    e.B.XiRelationRessources()->ModifierArticle(ARelation, r);
  }
  std::string Ecrire() {
    TMemoryStream flux;
    TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    EcrireExtraction(f.get());
    return flux.Octets();
  }
  void Lire(const std::string& AOctets) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    // Writing leaves the position at the end of the stream, so it goes back to 0 before the
    // formatter reads.
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    LireExtraction(f.get());
  }
};

TEST_F(EtatUtilisateur, LesRelationsSuiventLeursGenresEtLesComposantes) {
  const uint32_t prof = e.Ressource(G::Professeur), groupe = e.Ressource(G::Groupe), classe = e.Ressource(G::Classe);
  const uint32_t td = e.Partie(G::TD, classe), option = e.Partie(G::Option, classe);
  const uint32_t groupeDeSalles = e.Ressource(G::Salle), salle = e.Ressource(G::Salle), seule = e.Ressource(G::Salle);
  struct Cas {
    const char* Nom;
    uint32_t R1, R2;
    bool SansComposantes, AvecComposantes;
  } cas[] = {
      {"groupe, TD", groupe, td, false, true},
      {"classe, option", classe, option, false, true},
      {"professeur, TD", prof, td, false, false},
      {"TD avec lui-même", td, td, false, false},
      {"salle d'un groupe avec elle-même", salle, salle, false, true},
      {"salle seule avec elle-même", seule, seule, true, true},
      {"groupe de salles, salle", groupeDeSalles, salle, false, true},
      {"groupe, classe", groupe, classe, false, true},
      {"classe avec elle-même", classe, classe, true, true},
      {"professeur avec lui-même", prof, prof, true, true},
  };
  std::vector<uint32_t> relations;
  for (const Cas& c : cas) {
    // Partie has already tied the option to its class, so that relation is reused; a second one
    // for the same pair would leave two flags to tell apart.
    const uint32_t existante = e.B.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(c.R1, c.R2);
    relations.push_back(existante ? existante : e.RelationRessources(c.R1, c.R2));
    ASSERT_NE(relations.back(), 0u) << c.Nom;
  }
  for (bool composantes : {false, true}) {
    AvecComposantes(composantes);
    // Each pass starts from the opposite of the setting: the cases that follow it have to be
    // written, while the fixed ones, such as a teacher over a TD, show that the setting has no say
    // there.
    ToutesRelationsExtraites(!composantes);
    InitialiserEtatUtilisateur(p);
    for (size_t i = 0; i < std::size(cas); ++i)
      EXPECT_EQ(RelationExtraite(relations[i]), composantes ? cas[i].AvecComposantes : cas[i].SansComposantes)
          << cas[i].Nom << (composantes ? " (avec composantes)" : " (sans composantes)");
  }
}

TEST_F(EtatUtilisateur, CoursProgrammesEtPartitionsRepartentDuDebut) {
  const uint32_t classe = e.Ressource(G::Classe);
  e.Partie(G::TD, classe);
  const uint32_t c = CoursDe(CoursSimple, false);
  TypeCours cours0 = cours.GetArticle(c)->FContenu;
  cours0.DansDomaine = false;
  cours.ModifierArticle(c, cours0);
  const uint32_t programme = NouvelArticle(*e.B.XiProgramme(), e.E.Ident, [&](TypeProgramme& pr) {
    pr.NoRessource = classe;
    pr.EstDeploye = false;
  });
  // True first, then false: the second pass has to clear EstDeployee as well, which
  // ModifierExtractionPartitions alone would leave true.
  for (bool composantes : {true, false}) {
    p.SetAvecComposantes(G::Classe, composantes);
    InitialiserEtatUtilisateur(p);
    EXPECT_EQ(Partition(classe).EstExtrait, composantes);
    EXPECT_EQ(Partition(classe).EstDeployee, composantes);
  }
  EXPECT_TRUE(cours.GetArticle(c)->FContenu.DansDomaine);
  EXPECT_TRUE(Extrait(c));
  EXPECT_TRUE(e.B.XiProgramme()->GetArticle(programme)->FContenu.EstDeploye);
}

TEST_F(EtatUtilisateur, UneClasseDeplieeAuRelirePlieToutesSesParties) {
  // A class with one TD shown and one not, and a class showing none.
  const uint32_t depliee = e.Ressource(G::Classe), pliee = e.Ressource(G::Classe);
  const uint32_t td1 = e.Partie(G::TD, depliee), td2 = e.Partie(G::TD, depliee), td3 = e.Partie(G::TD, pliee);
  const uint32_t r1 = e.B.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(depliee, td1);
  const uint32_t r2 = e.B.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(depliee, td2);
  const uint32_t r3 = e.B.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(pliee, td3);
  ToutesRelationsExtraites(false);
  // Only td1 is shown in the written data. On reading, one shown TD makes the class unfolded, and
  // that state is given to r2 too although it was written false; the other class has none shown
  // and stays folded.
  SetRelationExtraite(r1, true);
  const std::string octets = Ecrire();
  // After these two calls r3 and the partition of the unfolded class hold the reverse of what is
  // expected, so reading has to change them.
  ToutesRelationsExtraites(true);
  ModifierExtractionPartitions(e.B.XiPartition()->NumerosArticles(), false);

  Lire(octets);
  EXPECT_TRUE(RelationExtraite(r1));
  EXPECT_TRUE(RelationExtraite(r2));
  EXPECT_FALSE(RelationExtraite(r3));
  EXPECT_TRUE(Partition(depliee).EstExtrait);
  EXPECT_TRUE(Partition(depliee).EstDeployee);
  EXPECT_FALSE(Partition(pliee).EstExtrait);
}

TEST_F(EtatUtilisateur, UneExtractionIlliseeRevientALEtatDUnNouvelUtilisateur) {
  const uint32_t c = CoursDe(CoursSimple, false);
  // c is written as not extracted, and the courses are applied before the programmes are read, so
  // the failed reading leaves c false. The final expectation therefore depends on Defauts.
  std::string octets = Ecrire();
  octets.resize(octets.size() - 3);  // the programmes' count cut short
  for (const TSectionParametresUtilisateur& s : p.Sections()) {
    if (s.Nom != u"Extraction") continue;
    EXPECT_TRUE(s.DefautsSurErreur);
    TMemoryStream flux;
    flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    EXPECT_ANY_THROW(s.Lire(f.get(), VersionParametresUtilisateur()));
    s.Defauts();
  }
  EXPECT_TRUE(Extrait(c));
}

}  // namespace
