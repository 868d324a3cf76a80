#include "model/tables/TableZV_Eleve.h"

#include <gtest/gtest.h>

#include "app/runtime/OptionsWrappers.h"
#include "data/testing/PersistanceEspion.h"
#include "foundation/object/Possede.h"
#include "foundation/object/RTTIChamps.h"
#include "foundation/object/Resultat.h"
#include "model/testing/UtilisateurConnecteEssai.h"

namespace {

using Numeros = std::vector<uint32_t>;

TDateTime Le(int AAn, int AMois, int AJour) { return plat::EncodeDate(AAn, AMois, AJour); }

// A student table over its six reference tables, the connected user's copy
// and a configuration block.
struct Eleves : ::testing::Test {
  TestZV::TCopiesUtilisateurEssai copies;
  TestXi::TBlocEspionne<TParametresConfiguration> config;
  TXiCivilite* civilites = Creer<TXiCivilite>();
  TXiPays* pays = Creer<TXiPays>();
  TXiLieu* lieux = Creer<TXiLieu>(pays);
  TXiModaliteAdmission* modalites = Creer<TXiModaliteAdmission>();
  TXiProvince* provinces = Creer<TXiProvince>();
  TXiEleve* t = Creer<TXiEleve>(copies.Connecte, config.FBloc, civilites, copies.Table, lieux, modalites, pays,
                                provinces);
  Eleves() { DeclarerReferencesDesTables({copies.Table, civilites, pays, lieux, modalites, provinces, t}); }
  ~Eleves() override {
    Liberer(t);
    Liberer(provinces);
    Liberer(modalites);
    Liberer(lieux);
    Liberer(pays);
    Liberer(civilites);
  }
  TypeEleve Eleve(const Chaine& ANom, const Chaine& APrenom, TDateTime ANaissance = {}) {
    TypeEleve e;
    t->InitialiserArticle(e);
    e.Ident = ++ident;
    e.Nom = ANom;
    e.Prenom = APrenom;
    e.InfoNaissance.Date = ANaissance;
    return e;
  }
  uint32_t Nouveau(const Chaine& ANom, const Chaine& APrenom, TDateTime ANaissance = {}) {
    return t->CreerCS(Eleve(ANom, APrenom, ANaissance));
  }
  uint32_t ident = 0;
};

TEST_F(Eleves, NomPrenomEtNaissanceUniques) {
  const uint32_t a = Nouveau(u"Martin", u"Léa", Le(2008, 3, 4));
  EXPECT_EQ(Nouveau(u"Martin", u"Léa", Le(2008, 3, 4)), 0u);
  const uint32_t b = Nouveau(u"Martin", u"Léa", Le(2009, 3, 4));
  EXPECT_NE(b, 0u);
  EXPECT_EQ(t->NumeroArticleDeNomPrenomEtDateNaissance(u"Martin", u"Léa", Le(2008, 3, 4)), a);
  EXPECT_EQ(t->NumeroArticleDeNomPrenomEtDateNaissance(u"Martin", u"Léa", Le(2009, 3, 4)), b);
  EXPECT_EQ(t->NumeroArticleDeNomPrenomEtDateNaissance(u"Martin", u"Léa", Le(2010, 3, 4)), 0u);
}

// Nested records compare by their fields' values: two equal long texts lie
// in two blocks, short ones in the text's word.
TEST(ContenusEleve, AdressesEtTelephonesComparesParLeursTextes) {
  TPossede<TInfosChamps> infos(CreerInfosChamps(TypeInfo<TypeEleve>()));
  auto differents = [&](const TypeEleve& a, const TypeEleve& b) {
    std::vector<Chaine> r;
    for (TInfoChamp* c : infos->CompareContenus(&a, &b)) r.push_back(c->NomChamp());
    return r;
  };
  TypeEleve x{}, y{};
  x.Adresse.Adresse1 = u"12 rue des Lilas, bâtiment B";
  y.Adresse.Adresse1 = Chaine(u"12 rue des Lilas, bâtiment B");
  x.Adresse.CodePostal = y.Adresse.CodePostal = u"75011";
  x.Adresse.Ville = y.Adresse.Ville = 3;
  x.Telephone.Portable.Numero = y.Telephone.Portable.Numero = u"06 12 34 56 78";
  EXPECT_EQ(differents(x, y), std::vector<Chaine>{});
  y.Adresse.Adresse1 = u"14 rue des Lilas, bâtiment B";
  EXPECT_EQ(differents(x, y), (std::vector<Chaine>{u"Adresse", u"Adresse.Adresse1"}));
  y.Adresse.Adresse1 = x.Adresse.Adresse1;
  y.Adresse.CodePostal = u"75012";
  EXPECT_EQ(differents(x, y), (std::vector<Chaine>{u"Adresse", u"Adresse.CodePostal"}));
  y.Adresse.CodePostal = x.Adresse.CodePostal;
  y.Telephone.Portable.Numero = u"06 12 34 56 79";
  EXPECT_EQ(differents(x, y), (std::vector<Chaine>{u"Telephone", u"Telephone.Portable", u"Telephone.Portable.Numero"}));
}

TEST_F(Eleves, NonModifieSelonLesValeurs) {
  TypeEleve e = Eleve(u"Martin", u"Léa");
  e.Adresse.Adresse1 = u"12 rue des Lilas, bâtiment B";
  e.Telephone.Fixe = u"01 23 45 67 89";
  e.Telephone.Portable.Numero = u"06 12 34 56 78";
  const uint32_t n = t->CreerCS(e);
  TXiCourant& courant = *t;
  OptionsLibrairies.VerifXiModifie = true;
  ASSERT_TRUE(courant.AccederParNumero(n));
  EXPECT_TRUE(courant.NonModifie());
  t->ArticleCourant.Telephone.Portable.Numero = u"06 12 34 56 79";
  EXPECT_FALSE(courant.NonModifie());
  OptionsLibrairies.VerifXiModifie = false;
}

TEST_F(Eleves, ValeursInitiales) {
  civilites->FNumeroArticleVide = civilites->CreerCS({1, u""});
  TypeEleve e;
  e.Nom = u"reste";
  e.InfoNaissance.NumeroLieu = 4;
  e.AvecReceptionSMS = true;
  t->InitialiserArticle(e);
  EXPECT_TRUE(e.Nom.empty());
  EXPECT_EQ(e.NumeroCivilite, civilites->FNumeroArticleVide);
  EXPECT_TRUE(e.EstVisualisable && e.EstExtrait && e.EstPublie && e.DestinataireEnvoiInfo);
  EXPECT_FALSE(e.AvecReceptionSMS);
  EXPECT_EQ(e.Proprietaire, copies.Copie);
  EXPECT_EQ(e.InfoNaissance.NumeroLieu, 0u);
  EXPECT_EQ(e.Telephone.Portable.Indicatif, u"33");
  const uint32_t avant = t->CreerCS(Eleve(u"Avant", u"A"));
  config.FBloc->SetIndicatifSMSDefaut(u"+44");
  EXPECT_EQ(Eleve(u"Apres", u"B").Telephone.Portable.Indicatif, u"44");
  EXPECT_EQ(t->GetArticleEx(avant)->FContenu.Telephone.Portable.Indicatif, u"33");
  EXPECT_EQ(t->GetRessourceEx(avant), (TypeRessourceEx{EleveEx, avant}));
}

TEST(EstMajeurLe, DixHuitAnsRevolus) {
  struct Cas {
    TDateTime Naissance, Jour;
    bool Majeur;
  };
  const Cas cas[] = {
      {Le(2000, 5, 10), Le(2018, 5, 10), true},           // the 18th birthday
      {Le(2000, 5, 10), Le(2018, 5, 9), false},           // the day before
      {Le(2000, 5, 10), Le(2018, 5, 9) + 0.99, false},    // the hour does not count
      {Le(2000, 5, 10), Le(2018, 4, 30), false},
      {Le(2000, 5, 10), Le(2018, 6, 1), true},
      {Le(2000, 5, 10), Le(2019, 1, 1), true},
      {Le(2000, 5, 10), Le(2017, 12, 31), false},
      {Le(2000, 2, 29), Le(2018, 2, 28), false},          // born on 29 February
      {Le(2000, 2, 29), Le(2018, 3, 1), true},            // of age on 1 March of a common year
      {Le(2000, 2, 29), Le(2016, 2, 29), false},
      {TDateTime(0), Le(2100, 1, 1), false},              // no birth date
      {TDateTime(-5), Le(2100, 1, 1), false},
  };
  for (const Cas& c : cas) EXPECT_EQ(EstMajeurLe(c.Naissance, c.Jour), c.Majeur) << c.Naissance.Value << " " << c.Jour.Value;
}

TEST_F(Eleves, MajeurAujourdhui) {
  int an, mois, jour, anDemain, moisDemain, jourDemain;
  plat::DecodeDate(plat::Date(), an, mois, jour);
  plat::DecodeDate(plat::Date() + 1, anDemain, moisDemain, jourDemain);
  TDateTime anniversaire, veille;
  if (!plat::TryEncodeDate(an - 18, mois, jour, anniversaire) ||
      !plat::TryEncodeDate(anDemain - 18, moisDemain, jourDemain, veille))
    GTEST_SKIP() << "today or tomorrow is 29 February";
  const uint32_t majeur = Nouveau(u"A", u"A", anniversaire), mineur = Nouveau(u"B", u"B", veille),
                 sansDate = Nouveau(u"C", u"C");
  EXPECT_TRUE(t->LEleveNumeroEstMajeur(majeur));
  EXPECT_FALSE(t->LEleveNumeroEstMajeur(mineur));
  EXPECT_FALSE(t->LEleveNumeroEstMajeur(sansDate));
  EXPECT_THROW(t->LEleveNumeroEstMajeur(99), EExceptionArticleInexistant);
}

TEST_F(Eleves, ChaqueReferenceEtSonChemin) {
  const uint32_t fr = pays->CreerCS({1, u"F", u"France", u"française"});
  const uint32_t paris = lieux->CreerCS({1, fr, u"Paris"}), lyon = lieux->CreerCS({2, fr, u"Lyon"});
  const uint32_t autre = copies.Table->CreerCS({2, 9, u"Autre", 0});
  TypeEleve e = Eleve(u"Z", u"Z");
  e.Adresse.Ville = paris;
  e.Proprietaire = autre;
  const uint32_t z = t->CreerCS(e);
  e = Eleve(u"A", u"A");
  e.Adresse.Ville = paris;
  e.InfoNaissance.NumeroLieu = lyon;
  e.InfoNaissance.Nationalite = fr;
  const uint32_t a = t->CreerCS(e);
  e = Eleve(u"M", u"M");
  e.Adresse.Ville = lyon;
  e.Adresse.NumeroPays = fr;
  e.Proprietaire = autre;
  const uint32_t m = t->CreerCS(e);
  // The walk answers in creation order, the owner's index in its own order;
  // among equal owners the index keeps ascending numbers.
  EXPECT_EQ(t->NumerosArticlesDeVilleAdresseNumero(paris), (Numeros{z, a}));
  EXPECT_EQ(t->NumerosArticlesDeVilleAdresseNumero(lyon), (Numeros{m}));
  EXPECT_EQ(t->NumerosArticlesDeProprietaireNumero(autre), (Numeros{z, m}));
  EXPECT_EQ(t->NumerosArticlesDeProprietaireNumero(copies.Copie), (Numeros{a}));
  EXPECT_EQ(t->NumerosArticlesDeLieuNaissanceNumero(lyon), (Numeros{a}));
  EXPECT_EQ(t->NumerosArticlesDeNationaliteNaissanceNumero(fr), (Numeros{a}));
  EXPECT_EQ(t->NumerosArticlesDePaysAdresseNumero(fr), (Numeros{m}));
  EXPECT_EQ(t->NumerosArticlesDeProvinceAdresseNumero(fr), Numeros{});
  EXPECT_EQ(t->NumerosArticlesDeCiviliteNumero(0), (Numeros{z, a, m}));
  // A place in use cannot go; a student with every reference at 0 is valid.
  EXPECT_THROW(lieux->DetruireCS(lyon), EExceptionReferencementArticleSurSuppression);
  e = Eleve(u"N", u"N");
  e.Proprietaire = 0;
  EXPECT_NE(t->CreerCS(e), 0u);
  e = Eleve(u"O", u"O");
  e.InfoAnnee.NumeroModaliteAdmission = 7;
  EXPECT_THROW(t->CreerCS(e), EExceptionReferencementInvalide);
}

TEST_F(Eleves, LeMotDePasseNeSAfficheJamais) {
  TypeEleve e = Eleve(u"Secret", u"S");
  ConvertirChaineEnMotDePasseCrypte(e.Password, u"motdepasse");
  const uint32_t n = t->CreerCS(e);
  Chaine texte;
  for (const Chaine& c : TextesChampsArticle(t->GetInfosChamps(), &t->GetArticleEx(n)->FContenu)) texte += c + u"\n";
  EXPECT_NE(texte.find(u"Nom:Secret"), Chaine::npos);
  EXPECT_NE(texte.find(u"Password:***"), Chaine::npos);
  for (TInfoChamp* c : t->GetInfosChamps()->GetListeChamps())
    if (c->NomChamp().starts_with(u"Password")) {
      EXPECT_NE(texte.find(c->NomChamp() + u":***"), Chaine::npos);
    }
}

}  // namespace
