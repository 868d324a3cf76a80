/*
 * Checks the display queries against small sets of articles made for each test. A test builds its
 * own base, adds articles with NouvelArticle or the helpers of the two derived fixtures, then
 * compares the texts or sorted arrays with literal values. Number 999 plays the missing article
 * throughout, so the empty answers are covered beside the normal ones. The query objects read the
 * tables at each call, which lets a test change an article and ask again through the same
 * reference.
 */
#include "rules/requetes/RequetesVisu.h"

#include <gtest/gtest.h>

#include "model/SupJour.h"
#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;

TEST(RequetesVisuMessage, UnModeleAbsent) {
  TestRegles::TBaseReglesEssai e;
  TRequetesVisuMessage& q = e.RequetesVisuMessage();
  // The file comes first because the model stores its number. The path has a folder, while the
  // name expected below does not.
  const uint32_t fichier = NouvelArticle(*e.B.XiFichierExterne(), e.E.Ident,
                                         [](TypeFichierExterne& f) { f.CheminRelatif = u"modeles/convocation.odt"; });
  const uint32_t modele = NouvelArticle(*e.B.XiLettreType(), e.E.Ident, [&](TypeLettreType& l) {
    l.Libelle = u"Convocation";
    l.NumeroFichierExterne = fichier;
  });
  EXPECT_EQ(q.NomFichierLettreTypeNumero(modele), u"convocation.odt");
  // The replacement text depends on the flag alone: the same missing model reads empty with false,
  // and an existing label is left as it is.
  EXPECT_EQ(q.LibelleLettreTypeNumero(999, true), u"Supprimé");
  EXPECT_EQ(q.LibelleLettreTypeNumero(999, false), u"");
  EXPECT_EQ(q.LibelleLettreTypeNumero(modele, true), u"Convocation");
  EXPECT_EQ(q.NomFichierLettreTypeNumero(999), u"");
  EXPECT_EQ(q.CategorieLettreTypeNumero(999), u"");
  EXPECT_EQ(q.LibelleSMSTypeNumero(999), u"");
  EXPECT_EQ(q.PNSMIDSMSEnvoyeNumero(999), u"");
  // Both options are on, so this also shows that joining empty parts leaves no blank.
  EXPECT_EQ(q.NomIndividuNumeroEtGenre(999, GIM_Parent, true, true), u"");
}

TEST(RequetesVisuMessage, LeNomDUnePersonne) {
  TestRegles::TBaseReglesEssai e;
  const uint32_t mme = NouvelArticle(*e.B.XiCivilite(), e.E.Ident, [](TypeCivilite& c) { c.Nom = u"Mme"; });
  // Teachers are resources, so their name and civility are read from the resource table under
  // GIM_Enseignant.
  const uint32_t prof = e.Ressource(G::Professeur, [&](TypeRessource& r) {
    r.Nom = u"Durand";
    r.Prenom = u"Claire";
    r.NumeroCivilite = mme;
  });
  const uint32_t eleve = e.Eleve(u"Martin");
  TRequetesVisuMessage& q = e.RequetesVisuMessage();
  EXPECT_EQ(q.NomIndividuNumeroEtGenre(prof, GIM_Enseignant), u"Durand");
  EXPECT_EQ(q.NomPrenomIndividuNumeroEtGenre(prof, GIM_Enseignant), u"Durand Claire");
  // The first name follows the surname and the civility goes in front of both.
  EXPECT_EQ(q.NomIndividuNumeroEtGenre(prof, GIM_Enseignant, true, true), u"Mme Durand Claire");
  EXPECT_EQ(q.NomIndividuNumeroEtGenre(prof, GIM_Enseignant, false, true), u"Mme Durand");
  // A student without first name or civility: no stray blank.
  EXPECT_EQ(q.NomIndividuNumeroEtGenre(eleve, GIM_Etudiant, true, true), u"Martin");
}

// Adds guardians, students with a first name, and the links between them to the base of the tests.
struct TVisuResponsableEssai : TestRegles::TBaseReglesEssai {
  uint32_t Responsable(const std::function<void(TypeResponsable&)>& AChanger) {
    return NouvelArticle(*B.XiResponsable(), E.Ident, AChanger);
  }
  uint32_t Eleve(const Chaine& APrenom, const Chaine& ANom) {
    // The qualified name is required: this two-argument Eleve hides the one of the base, which
    // sets the surname only. The first name is then added by reading the article, changing the
    // copy and writing it back.
    const uint32_t n = TBaseReglesEssai::Eleve(ANom);
    TypeEleve el;
    B.XiEleve()->Get(n, el);
    el.Prenom = APrenom;
    B.XiEleve()->ModifierCS(n, el);
    return n;
  }
  // Both parameters are plain numbers, so a swapped call would compile: the student comes first,
  // the guardian second.
  void Lier(uint32_t AEleve, uint32_t AResponsable) {
    NouvelArticle(*B.XiRelationEleveResponsable(), E.Ident, [&](TypeRelationEleveResponsable& r) {
      r.NumeroEleve = AEleve;
      r.NumeroResponsable = AResponsable;
    });
  }
};

TEST(RequetesVisuResponsable, LesEtudiantsDUnResponsable) {
  TVisuResponsableEssai e;
  const uint32_t parent = e.Responsable([](TypeResponsable& r) { r.Nom = u"Martin-Durand"; });
  // Anne is created and linked before Paul, yet Paul is expected first: the order comes from the
  // surnames, Durand before Martin, and not from the links.
  const uint32_t anne = e.Eleve(u"Anne", u"Martin"), paul = e.Eleve(u"Paul", u"Durand");
  e.Lier(anne, parent);
  e.Lier(paul, parent);
  TRequetesVisuResponsable& q = e.RequetesVisuResponsable();
  EXPECT_EQ(q.ListeEtudiants(parent, false), u"Paul Durand, Anne Martin");
  // The blanks around 1A are deliberate: class names are trimmed before they are put in the
  // brackets.
  const uint32_t c1a = e.Ressource(G::Classe, u" 1A "), c1b = e.Ressource(G::Classe, u"1B"),
                 c2c = e.Ressource(G::Classe, u"2C");
  e.EleveDe(paul, c1a);
  e.EleveDe(paul, c1b);
  e.EleveDe(anne, c2c);
  // The entry's blank, then " (": two blanks before the bracket.
  EXPECT_EQ(q.ListeEtudiants(parent, true), u"Paul Durand  (1A, 1B), Anne Martin  (2C)");
  // An unknown guardian has no linked student, so the loop adds nothing.
  EXPECT_EQ(q.ListeEtudiants(999, true), u"");
}

TEST(RequetesVisuResponsable, LesCompositions) {
  TVisuResponsableEssai e;
  const uint32_t m = NouvelArticle(*e.B.XiCivilite(), e.E.Ident, [](TypeCivilite& c) { c.Nom = u"M."; });
  // This guardian has padded fields and a gap, Adresse2, between two filled lines; the next one
  // has a surname alone. Together they show that neither padding nor empty parts leave blanks
  // behind.
  const uint32_t avec = e.Responsable([&](TypeResponsable& r) {
    r.Nom = u"Durand";
    r.Prenoms = u"Jean Marc";
    r.NumeroCivilite = m;
    r.Adresse.Adresse1 = u"  12 rue ";
    r.Adresse.Adresse3 = u"B";
    r.Adresse.CodePostal = u" 75001 ";
  });
  const uint32_t sans = e.Responsable([&](TypeResponsable& r) { r.Nom = u"Martin"; });
  TRequetesVisuResponsable& q = e.RequetesVisuResponsable();
  // Each row holds the answers for the two guardians, computed here and compared in the loop
  // below.
  struct Cas {
    const char* Nom;
    Chaine Avec, Sans;
  } cas[] = {{"Adresses", q.Adresses(avec), q.Adresses(sans)},
             {"Adresse1", q.Adresse1(avec), q.Adresse1(sans)},
             {"CodePostal", q.CodePostal(avec), q.CodePostal(sans)},
             {"Civilite", q.Civilite(avec), q.Civilite(sans)},
             {"CiviliteNom", q.CiviliteNom(avec), q.CiviliteNom(sans)},
             {"CivilitePrenomsNom", q.CivilitePrenomsNom(avec), q.CivilitePrenomsNom(sans)},
             {"NomPrenoms", q.NomPrenoms(avec), q.NomPrenoms(sans)},
             {"Ville", q.Ville(avec), q.Ville(sans)}};
  // The rows follow the order of cas, with the full guardian first in each pair. The loop runs
  // over the size of cas, so a row added there needs its counterpart here. The last row is empty
  // twice because neither guardian has a city.
  const Chaine attendus[][2] = {{u"12 rue B", u""},       {u"12 rue", u""},
                                {u"75001", u""},          {u"M.", u""},
                                {u"M. Durand", u"Martin"}, {u"M. Jean Marc Durand", u"Martin"},
                                {u"Durand Jean Marc", u"Martin"}, {u"", u""}};
  for (size_t i = 0; i < std::size(cas); ++i) {
    // The row name is printed on failure, as the line alone would not tell which query differs.
    EXPECT_EQ(cas[i].Avec, attendus[i][0]) << cas[i].Nom;
    EXPECT_EQ(cas[i].Sans, attendus[i][1]) << cas[i].Nom;
  }
  EXPECT_EQ(q.NomPrenoms(999), u"");
  EXPECT_EQ(q.Pays(999), u"");
}

TEST(RequetesVisuLibelleHeure, LeTexteDUnePlace) {
  TestRegles::TBaseReglesEssai e;
  e.B.ParametresTemps()->SetPlacesParJour(8);
  // Bit 0 is clear and bits 1 to 5 are set, which makes day 2 the second working day.
  e.B.ParametresTemps()->JoursOuvres().SetValeur(0b111110);
  TParametresLibelleHeure& l = *e.B.LibelleHeure();
  // The labels are set at the indexes the query should compute for place 9: 9 % 8 = 1 for the
  // start, and (9 + 2 - 1) % 8 = 2 for the end with duration 2.
  l.SetHoraire(H_Debut, 1, u"09h00");
  l.SetHoraire(H_Fin, 2, u"11h00");
  TRequetesVisuLibelleHeure& q = e.RequetesVisuLibelleHeure();
  // The expected day comes from the same function as the query, so the test does not depend on how
  // the day is worded.
  const Chaine mardi = TJourZV::JourToStr(2, false, false, false);
  // An empty day text would let the comparisons below pass without showing a day.
  ASSERT_FALSE(mardi.empty());
  // Place 9: the second place of the second working day.
  EXPECT_EQ(q.StrPlace(9, 0), mardi + u" 09h00");
  EXPECT_EQ(q.StrPlace(9, 2), mardi + u" 09h00-11h00");
}

// Adds sites, rooms and classes or parts with the fields that the sort keys read.
struct TVisuRessourcesEssai : TestRegles::TBaseReglesEssai {
  uint32_t Site(const Chaine& ANom) {
    return NouvelArticle(*B.XiSite(), E.Ident, [&](TypeSite& s) { s.Nom = ANom; });
  }
  // ASite 0 leaves the room without a site.
  uint32_t Salle(const Chaine& ANom, uint32_t ASite = 0, const Chaine& ACode = u"") {
    return Ressource(G::Salle, [&](TypeRessource& r) {
      r.Nom = ANom;
      r.Code = ACode;
      r.NumeroSite = ASite;
    });
  }
  uint32_t Promotion(G AGenre, const Chaine& ANom, const Chaine& ACode) {
    return Ressource(AGenre, [&](TypeRessource& r) {
      r.Nom = ANom;
      r.Code = ACode;
    });
  }
};

TEST(RequetesVisuRessources, LesSallesParSite) {
  TVisuRessourcesEssai e;
  const uint32_t nord = e.Site(u"Nord"), sud = e.Site(u"Sud");
  // The last two rooms differ only by case, in name and in code, so their keys count as equal.
  const uint32_t s1 = e.Salle(u"A1", sud), s2 = e.Salle(u"Z9", nord), sansSite = e.Salle(u"Parloir"),
                 egale1 = e.Salle(u"B", nord, u"c"), egale2 = e.Salle(u"b", nord, u"C");
  TRequetesVisuRessources& q = e.RequetesVisuRessources();
  // The room without site sorts by its name among the site names; equal
  // values keep their input order.
  EXPECT_EQ(q.GetTableauSallesTrieesParSite({s1, egale2, sansSite, 999, egale1, s2}),
            (TCardinalDynArray{egale2, egale1, s2, sansSite, s1}));
  // The same two rooms in the opposite input order come out in that order, which shows that the
  // sort is stable.
  EXPECT_EQ(q.GetTableauSallesTrieesParSite({egale1, egale2}), (TCardinalDynArray{egale1, egale2}));
  EXPECT_EQ(q.StrSiteRessourceNumero(s1), u"Sud");
  EXPECT_EQ(q.StrSiteRessourceNumero(sansSite), u"");
  EXPECT_EQ(q.StrNomRessource(999), u"");
}

TEST(RequetesVisuRessources, LesSallesParLibelleLong) {
  TVisuRessourcesEssai e;
  // S2 gets no label, so it must drop out of the sorted array and have an empty long label.
  const uint32_t s1 = e.Salle(u"S1"), s2 = e.Salle(u"S2"), s3 = e.Salle(u"S3");
  auto libelle = [&](uint32_t ASalle, const Chaine& ATexte) {
    NouvelArticle(*e.B.XiLibelleSalle(), e.E.Ident, [&](TypeLibelleSalle& l) {
      l.NumeroSalle = ASalle;
      l.NomComplet = ATexte;
    });
  };
  libelle(s1, u"Gymnase");
  libelle(s3, u"Amphithéâtre");
  TRequetesVisuRessources& q = e.RequetesVisuRessources();
  // "Amphithéâtre" sorts before "Gymnase", so the result reverses the input order of the two
  // labelled rooms.
  EXPECT_EQ(q.GetTableauSallesTrieesParLibelleLong({s1, s2, s3}), (TCardinalDynArray{s3, s1}));
  EXPECT_EQ(q.StrLibelleLongRessourceNumero(s3), u"Amphithéâtre");
  EXPECT_EQ(q.StrLibelleLongRessourceNumero(s2), u"");
}

TEST(RequetesVisuRessources, LesPromotionsSelonLesCriteres) {
  TVisuRessourcesEssai e;
  // "A" and "a" count as the same name, which leaves the code to decide between cA2 and cA1.
  const uint32_t cB = e.Promotion(G::Classe, u"B", u"1"), cA2 = e.Promotion(G::Classe, u"A", u"2"),
                 cA1 = e.Promotion(G::Classe, u"a", u"1"), td = e.Promotion(G::TD, u"TD", u"0");
  // Only cB has a long label. By that criterion the two others have an empty first text and come
  // before it, although "Aaa" starts with an A.
  NouvelArticle(*e.B.XiLibelleClasse(), e.E.Ident, [&](TypeLibelleClasse& l) {
    l.NumeroClasse = cB;
    l.NomComplet = u"Aaa";
  });
  TRequetesVisuRessources& q = e.RequetesVisuRessources();
  // The input is in none of the expected orders and holds a missing number, which must vanish from
  // each result.
  const TCardinalDynArray tout{cB, td, cA2, 999, cA1};
  // In the last case the part key starts with the code "0", which falls between the empty labels
  // and "Aaa"; elsewhere TD is sorted by its name and comes last.
  struct Cas {
    const char* Nom;
    TypeParamsChampTri Params;
    TCardinalDynArray Attendu;
  } cas[] = {{"vide: nom puis code", {}, {cA1, cA2, cB, td}},
             {"code puis nom: le dernier critère de classe gagne", {CT_Code, CT_Nom}, {cA1, cA2, cB, td}},
             {"par code", {CT_Code}, {cA1, cB, cA2, td}},
             {"par libellé long, puis nom", {CT_LibelleLong}, {cA1, cA2, cB, td}},
             {"parties par code", {CT_CodeTDOpt, CT_LibelleLong}, {cA1, cA2, td, cB}}};
  for (const Cas& c : cas) EXPECT_EQ(q.GetTableauPromotionsTrieesSelonParams(tout, c.Params), c.Attendu) << c.Nom;
}

TEST(RequetesVisuRessources, LEtatDeploye) {
  TVisuRessourcesEssai e;
  const uint32_t classe = e.Promotion(G::Classe, u"1A", u"");
  const uint32_t td = e.Promotion(G::TD, u"TD", u"");
  TRequetesVisuRessources& q = e.RequetesVisuRessources();
  EXPECT_FALSE(q.LaRessourceNumeroEstDeployee(classe, true));  // no partition
  EXPECT_FALSE(q.LaRessourceNumeroEstDeployee(td, false));
  EXPECT_FALSE(q.LaRessourceNumeroEstDeployee(999, false));
  // A partition alone is not enough: EstExtrait has not been set yet, so the class still counts as
  // not deployed.
  const uint32_t partition = NouvelArticle(*e.B.XiPartition(), e.E.Ident, [&](TypePartition& p) {
    p.NumeroClasse = classe;
    p.Nom = u"Groupes";
  });
  EXPECT_FALSE(q.LaRessourceNumeroEstDeployee(classe, true));
  // The article is read, changed and written back; q was obtained before this and must still see
  // the new state.
  TypePartition p;
  e.B.XiPartition()->Get(partition, p);
  p.EstExtrait = true;
  e.B.XiPartition()->ModifierCS(partition, p);
  EXPECT_TRUE(q.LaRessourceNumeroEstDeployee(classe, true));
}

}  // namespace
