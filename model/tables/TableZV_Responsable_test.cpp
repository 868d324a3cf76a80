/*
 * Tests the responsible persons, their ties to students, and the label tables for family ties,
 * professions and situations. The first fixture builds a full base and creates the referenced
 * articles before any person, since references are checked on creation; the helpers then add
 * persons and relations and return the new number, or 0 when a unique key is already taken. The
 * label tables need no base and are each run through the same typed test.
 */
#include "model/tables/TableZV_Responsable.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/base/BaseXiZV.h"
#include "model/testing/ArticleEssai.h"
#include "platform/text/Numbers.h"

namespace {

using Numeros = std::vector<uint32_t>;

// A product base with two students, two places in one country, two
// provinces, a civility, a profession, a situation and a family tie.
struct Responsables : ::testing::Test {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TXiResponsable* t = b->XiResponsable();
  TXiRelationEleveResponsable* rel = b->XiRelationEleveResponsable();
  uint32_t ident = 0;
  uint32_t pays = 0, paris = 0, lyon = 0, nord = 0, sud = 0, mme = 0, medecin = 0, cadre = 0, mere = 0;
  Numeros eleves;
  Responsables() {
    pays = TestZV::NouvelArticle(*b->XiPays(), ident, [](TypePays& p) { p.Nom = p.Nationalite = u"F"; });
    paris = TestZV::NouvelArticle(*b->XiLieu(), ident, [&](TypeLieu& l) { l.Libelle = u"Paris"; l.NumeroPays = pays; });
    lyon = TestZV::NouvelArticle(*b->XiLieu(), ident, [&](TypeLieu& l) { l.Libelle = u"Lyon"; });
    nord = TestZV::NouvelArticle(*b->XiProvince(), ident, [](TypeProvince& p) { p.Nom = u"Nord"; });
    sud = TestZV::NouvelArticle(*b->XiProvince(), ident, [](TypeProvince& p) { p.Nom = u"Sud"; });
    mme = TestZV::NouvelArticle(*b->XiCivilite(), ident, [](TypeCivilite& c) { c.Nom = u"Mme"; });
    medecin = TestZV::NouvelArticle(*b->XiProfession(), ident, [](TypeProfession& p) { p.Libelle = u"Médecin"; });
    cadre = TestZV::NouvelArticle(*b->XiSituation(), ident, [](TypeSituation& s) { s.Libelle = u"Cadre"; });
    mere = TestZV::NouvelArticle(*b->XiLienParente(), ident, [](TypeLienParente& l) { l.Libelle = u"Mère"; });
    for (const Chaine& nom : {Chaine(u"Martin"), Chaine(u"Petit")})
      eleves.push_back(TestZV::NouvelArticle(*b->XiEleve(), ident, [&](TypeEleve& e) { e.Nom = nom; }));
  }
  ~Responsables() override { Liberer(b); }
  // The name is set first and AChanger runs afterwards, so a test states only the fields it cares
  // about and could even replace the name.
  uint32_t Nouveau(const Chaine& ANom, const std::function<void(TypeResponsable&)>& AChanger = {}) {
    return TestZV::NouvelArticle(*t, ident, [&](TypeResponsable& r) {
      r.Nom = ANom;
      // AChanger is empty by default, and calling an empty std::function throws, hence the test.
      if (AChanger) AChanger(r);
    });
  }
  // Responsible persons 1 to ANombre, named by their number.
  void Numerotes(int ANombre) {
    // The numbers match only if the table is still empty, so this must run before any other person
    // is created. A failed ASSERT leaves this function only, not the test that called it.
    for (int i = 1; i <= ANombre; ++i) ASSERT_EQ(Nouveau(plat::IntToStr(i)), static_cast<uint32_t>(i));
  }
  // ALien defaults to 0, a tie not given. AEleve with AResponsable and AEleve with ANiveau must
  // both be new for the relation to be accepted.
  uint32_t Relation(uint32_t AEleve, uint32_t AResponsable, uint32_t ANiveau, uint32_t ALien = 0) {
    return TestZV::NouvelArticle(*rel, ident, [&](TypeRelationEleveResponsable& r) {
      r.NumeroEleve = AEleve;
      r.NumeroResponsable = AResponsable;
      r.Niveau = ANiveau;
      r.NumeroLienParente = ALien;
    });
  }
};

TEST_F(Responsables, ReconnuParNomPrenomsAdresseEtCivilite) {
  // Returns a modifier for one fixed person whose civility alone varies. The civility is captured
  // by value because the returned lambda runs after this call has ended.
  const auto durand = [](uint32_t ACivilite) {
    return [ACivilite](TypeResponsable& r) {
      r.Prenoms = u"Anne";
      r.Adresse.Adresse1 = u"3 rue Haute";
      r.NumeroCivilite = ACivilite;
    };
  };
  // Civility is part of the key, so two persons alike in everything else are both accepted.
  const uint32_t sans = Nouveau(u"Durand", durand(0)), avec = Nouveau(u"Durand", durand(mme));
  EXPECT_EQ(Nouveau(u"DURAND", [](TypeResponsable& r) {
              r.Prenoms = u"anne";
              r.Adresse.Adresse1 = u"3 RUE HAUTE";
            }),
            0u);  // the same key without regard to case
  // Lookup ignores case just as the uniqueness check does, and civility 0 picks the person without
  // one.
  EXPECT_EQ(t->NumeroArticleDeNomPrenomAdresseEtCivilite(u"durand", u"Anne", u"3 rue haute", 0), sans);
  EXPECT_EQ(t->NumeroArticleDeNomPrenomAdresseEtCivilite(u"Durand", u"Anne", u"3 rue Haute", mme), avec);
  // One different character in the first address line is enough for no match.
  EXPECT_EQ(t->NumeroArticleDeNomPrenomAdresseEtCivilite(u"Durand", u"Anne", u"4 rue Haute", 0), 0u);
  // A person without civility is found only with civility 0.
  const uint32_t seul = Nouveau(u"Seul");
  // Empty first names and address are ordinary key values and have to be passed as such.
  EXPECT_EQ(t->NumeroArticleDeNomPrenomAdresseEtCivilite(u"Seul", u"", u"", 0), seul);
  EXPECT_EQ(t->NumeroArticleDeNomPrenomAdresseEtCivilite(u"Seul", u"", u"", mme), 0u);
}

TEST_F(Responsables, LesReferences) {
  // Every optional reference may be 0.
  EXPECT_NE(Nouveau(u"Sans"), 0u);
  // Fills each optional reference with an existing article, which also makes those articles
  // undeletable for the checks further down.
  const uint32_t r = Nouveau(u"Avec", [&](TypeResponsable& x) {
    x.NumeroCivilite = mme;
    x.Adresse.Ville = paris;
    x.Adresse.NumeroPays = pays;
    x.Adresse.NumeroProvince = nord;
    x.NumeroProfession = medecin;
    x.NumeroSituation = cadre;
  });
  EXPECT_NE(r, 0u);
  // Each modifier spoils a single reference, so a missing check on one field cannot hide behind
  // another. No table here reaches 99 articles.
  for (const auto& changer : std::vector<std::function<void(TypeResponsable&)>>{
           [](TypeResponsable& x) { x.NumeroCivilite = 99; }, [](TypeResponsable& x) { x.Adresse.Ville = 99; },
           [](TypeResponsable& x) { x.Adresse.NumeroPays = 99; },
           [](TypeResponsable& x) { x.Adresse.NumeroProvince = 99; },
           [](TypeResponsable& x) { x.NumeroProfession = 99; }, [](TypeResponsable& x) { x.NumeroSituation = 99; }})
    EXPECT_THROW(Nouveau(u"Faux", changer), EExceptionReferencementInvalide);
  // Number 1 is the fixture's only article in each of these tables, and the person created above
  // refers to all three.
  for (TXiClientServeur_* cible : std::initializer_list<TXiClientServeur_*>{b->XiCivilite(), b->XiProfession(), b->XiSituation()})
    EXPECT_THROW(cible->DetruireCS(1), EExceptionReferencementArticleSurSuppression) << plat::ToUtf8(cible->NomClasse());
  EXPECT_THROW(b->XiLieu()->DetruireCS(paris), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(b->XiProvince()->DetruireCS(nord), EExceptionReferencementArticleSurSuppression);
  // A relation needs its student and its person; the tie may be none.
  EXPECT_NE(Relation(eleves[0], r, 1), 0u);
  // The rank is 2 because this student already has rank 1, which keeps the unique keys out of the
  // matter: only the missing student can cause the failure.
  EXPECT_THROW(Relation(0, r, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(eleves[1], 0, 1), EExceptionReferencementInvalide);
  // An optional reference accepts 0 but not a number without article.
  EXPECT_THROW(Relation(eleves[1], r, 1, 99), EExceptionReferencementInvalide);
  // The relation accepted above now holds both the person and the first student.
  EXPECT_THROW(t->DetruireCS(r), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(b->XiEleve()->DetruireCS(eleves[0]), EExceptionReferencementArticleSurSuppression);
  // The earlier relation has no tie, so a second one is needed to make the family tie referenced.
  // The same person at rank 1 is accepted because the student differs.
  Relation(eleves[1], r, 1, mere);
  EXPECT_THROW(b->XiLienParente()->DetruireCS(mere), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Responsables, LesRecherchesParAdresseDansLOrdreDeCreation) {
  // The first article is deleted and its number reused: the creation index
  // holds the new article in the number's place.
  const auto a = [&](uint32_t AVille, uint32_t AProvince) {
    return [&, AVille, AProvince](TypeResponsable& r) {
      r.Adresse.Ville = AVille;
      r.Adresse.NumeroPays = pays;
      r.Adresse.NumeroProvince = AProvince;
      r.NumeroCivilite = mme;
      r.NumeroProfession = medecin;
      r.NumeroSituation = cadre;
    };
  };
  const uint32_t premier = Nouveau(u"Premier", a(paris, nord));
  const uint32_t b2 = Nouveau(u"B", a(paris, nord)), c = Nouveau(u"C", a(lyon, sud));
  // Frees the lowest number so that the next person created takes it.
  t->DetruireCS(premier);
  const uint32_t d = Nouveau(u"D", a(paris, nord));
  // The comparisons below mean something only if the number was reused and sorts before B, so the
  // test stops here otherwise.
  ASSERT_EQ(d, premier);
  ASSERT_LT(d, b2);
  // D was created after B and C, yet comes first: it stands where the deleted article stood.
  EXPECT_EQ(t->NumerosArticlesDeVilleAdresseNumero(paris), (Numeros{d, b2}));
  EXPECT_EQ(t->NumerosArticlesDePaysAdresseNumero(pays), (Numeros{d, b2, c}));
  EXPECT_EQ(t->NumerosArticlesDeProvinceAdresseNumero(nord), (Numeros{d, b2}));
  EXPECT_EQ(t->NumerosArticlesDeCiviliteNumero(mme), (Numeros{d, b2, c}));
  EXPECT_EQ(t->NumerosArticlesDeProfessionNumero(medecin), (Numeros{d, b2, c}));
  EXPECT_EQ(t->NumerosArticlesDeSituationNumero(cadre), (Numeros{d, b2, c}));
  // Each person here has a town, so searching for town 0 finds nobody.
  EXPECT_EQ(t->NumerosArticlesDeVilleAdresseNumero(0), Numeros{});
}

TEST_F(Responsables, LesResponsablesDUnEleve) {
  Numerotes(9);
  EXPECT_EQ(rel->NumerosResponsablesDEleveNumero(eleves[0]), Numeros{});
  // Person 9 gets rank 1 and person 4 rank 2, so order by person number and order by rank are
  // opposite.
  const uint32_t r9 = Relation(eleves[0], 9, 1), r4 = Relation(eleves[0], 4, 2);
  const uint32_t autre = Relation(eleves[1], 4, 1);
  // The same two relations seen through two indexes: persons come as 4 then 9, articles as rank 1
  // (person 9) then rank 2 (person 4).
  EXPECT_EQ(rel->NumerosResponsablesDEleveNumero(eleves[0]), (Numeros{4, 9}));
  EXPECT_EQ(rel->NumerosArticlesDEleveNumero(eleves[0]), (Numeros{r9, r4}));
  EXPECT_EQ(rel->NumeroArticleDEleveEtNiveau(eleves[0], 2), r4);
  EXPECT_EQ(rel->NumeroArticleDEleveEtNiveau(eleves[0], 3), 0u);
  EXPECT_EQ(rel->NumeroArticleDEleveEtResponsable(eleves[0], 9), r9);
  EXPECT_EQ(rel->NumeroArticleDEleveEtResponsable(eleves[1], 9), 0u);
  // Person 4 is shared by both students, with rank 2 for one and rank 1 for the other; the order
  // follows the student number.
  EXPECT_EQ(rel->NumerosArticlesDeResponsableNumero(4), (Numeros{r4, autre}));
  EXPECT_EQ(rel->NumerosElevesDeResponsableNumero(4), (Numeros{eleves[0], eleves[1]}));
  // One person once per student, one rank once per student.
  EXPECT_EQ(Relation(eleves[0], 9, 3), 0u);
  // Person 5 is new to this student but rank 1 is taken by person 9. The line before is the
  // reverse case: rank 3 is free but the person is already there.
  EXPECT_EQ(Relation(eleves[0], 5, 1), 0u);
  EXPECT_NE(Relation(eleves[1], 9, 2, mere), 0u);
  EXPECT_EQ(rel->NumerosArticlesDeLienParenteNumero(mere).size(), 1u);
  // Searching for tie 0 returns the relations whose tie was not given. The one just created has a
  // tie and is left out, and the two refused ones left nothing.
  EXPECT_EQ(rel->NumerosArticlesDeLienParenteNumero(0), (Numeros{r9, r4, autre}));
}

TEST_F(Responsables, DestinatairesDesMessagesDAbsence) {
  // The arguments are copied into the returned lambda, which therefore does not depend on this
  // call's parameters.
  const auto avec = [](bool ASMS, bool AInfo, const Chaine& AEMail) {
    return [=](TypeResponsable& r) {
      r.SMSAutorise = ASMS;
      r.DestinataireEnvoiInfo = AInfo;
      r.EMail = AEMail;
    };
  };
  // Has a usable address but does not receive what the establishment sends, so only a text message
  // can reach this person.
  const uint32_t sms = Nouveau(u"SMS", avec(true, false, u"a@b.fr"));
  // Receives letters, but the address holds only spaces and a tab and counts as none.
  const uint32_t info = Nouveau(u"Info", avec(false, true, u" \t "));
  // Blanks around an address do not make it blank.
  const uint32_t mail = Nouveau(u"Mail", avec(false, true, u" a@b.fr "));
  // Past the last number created, hence without article.
  const uint32_t absent = mail + 10;
  struct Cas {
    Numeros Personnes;
    bool Lettre, Texto, EMail;
  };
  // In the second case set with a missing number, that number comes before the valid one to show
  // that the scan goes on past it. In the last case one person has the address and the other the
  // permission: e-mail stays false because both must hold for the same person.
  for (const Cas& c : {Cas{{}, false, false, false}, Cas{{sms}, false, true, false}, Cas{{info}, true, false, false},
                       Cas{{absent, mail}, true, false, true}, Cas{{absent}, false, false, false},
                       Cas{{sms, info}, true, true, false}}) {
    EXPECT_EQ(t->AuMoinsUnResponsableDestinataireDesMessagesAbsence(c.Personnes, true), c.Lettre) << c.Personnes.size();
    EXPECT_EQ(t->AuMoinsUnResponsableDestinataireDesMessagesAbsence(c.Personnes, false), c.Texto) << c.Personnes.size();
    EXPECT_EQ(t->AuMoinsUnResponsableDestinataireDesEmailAbsence(c.Personnes), c.EMail) << c.Personnes.size();
  }
}

// The three label tables, one case set.
template <class X>
struct Libelles : ::testing::Test {
  // The table is created on its own, without a base around it.
  X* t = Creer<X>();
  ~Libelles() override { Liberer(t); }
};
using LesTrois = ::testing::Types<TXiLienParente, TXiProfession, TXiSituation>;
TYPED_TEST_SUITE(Libelles, LesTrois);

TYPED_TEST(Libelles, UnLibelleUniqueSansEgardALaCasse) {
  using Type = std::remove_reference_t<decltype(this->t->ArticleCourant)>;
  // The number given in the article is only a starting value for the call; the number to use
  // afterwards is the one returned.
  const uint32_t a = this->t->CreerCS(Type{1, u"Tuteur"});
  // A label differing only by case is a duplicate, refused with 0.
  EXPECT_EQ(this->t->CreerCS(Type{2, u"TUTEUR"}), 0u);
  // An empty label is a key like another: it can be stored once and found again.
  const uint32_t vide = this->t->CreerCS(Type{3, u""});
  EXPECT_EQ(this->t->NumeroArticleDeLibelle(u"tuteur"), a);
  EXPECT_EQ(this->t->NumeroArticleDeLibelle(u""), vide);
  EXPECT_EQ(this->t->NumeroArticleDeLibelle(u"Oncle"), 0u);
  // Starts from non-empty values so that the reset of both fields can be seen.
  Type r{7, u"x"};
  this->t->InitialiserArticle(r);
  EXPECT_EQ(r.Ident, 0u);
  EXPECT_TRUE(r.Libelle.empty());
  EXPECT_TRUE(this->t->EstModifiable(a) && this->t->EstSupprimable(a));
}

}  // namespace
