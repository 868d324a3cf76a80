// The relation tables on the network: their stored articles, their
// references, and what their hooks tell the business rules.
#include <gtest/gtest.h>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/NetTableZV_Relations.h"
#include "nettables/NetTableZV_RelationsSuivies.h"
#include "nettables/ReglesReseauZV.h"

namespace {

std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

// What the hooks ask of the rules, in order.
class TReglesEnregistreuses : public IReglesReseauZV {
 public:
  void AjouterRessourceAMettreAJour(uint32_t ANumero) override { Appels.push_back("un " + std::to_string(ANumero)); }
  void AjouterRessourcesAMettreAJour(const std::vector<uint32_t>& ANumeros) override {
    for (uint32_t n : ANumeros) Appels.push_back("avec mere " + std::to_string(n));
  }
  void MettreAJourVisibiliteRelationRessources(uint32_t ANumero, bool AFiltrer) override {
    Appels.push_back("visibilite relation " + std::to_string(ANumero) + (AFiltrer ? " filtree" : ""));
  }
  void MettreAJourVisibiliteCoursCourant() override { Appels.push_back("visibilite cours"); }
  std::vector<std::string> Appels;
};

class Relations : public ::testing::Test {
 protected:
  Relations() { precedentes = DefinirReglesReseauZV(&regles); }
  ~Relations() override {
    DefinirReglesReseauZV(precedentes);
    netBase.Remplacer();
    base.Remplacer();
  }
  TNetXi* Table(const char16_t* ANom) { return static_cast<TNetXi*>(netBase->NetDonneeDeNom(ANom)); }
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
  std::vector<std::string> Lire(const char16_t* ANom, const std::string& AOctets) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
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
  static void Messages(const EResultat& e, std::vector<std::string>& m) {
    m.push_back(plat::ToUtf8(e.Message()));
    if (e.Resultat())
      for (const auto& d : e.Resultat()->Descendants()) m.push_back(plat::ToUtf8(d->GetMessage()));
  }
  static bool Contient(const std::vector<std::string>& AMessages, const std::string& ATexte) {
    for (const std::string& m : AMessages)
      if (m.find(ATexte) != std::string::npos) return true;
    return false;
  }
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
  TPossede<TBaseXiZV> base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  TPossede<TNetBaseZV> netBase{Creer<TNetBaseZV>(0, base.get(), EtatBase(ebBaseChargee))};
};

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
    ASSERT_NE(t, nullptr) << plat::ToUtf8(c.Nom);
    EXPECT_EQ(t->ClassName(), c.Classe);
    EXPECT_EQ(t->InfosArticle().TailleNetArticle, c.Taille) << plat::ToUtf8(c.Nom);
    EXPECT_TRUE(t->InfosArticle().TailleNetArticlePersistanteFixe);
  }
}

TEST_F(Relations, AGuardianLinkWithoutStudentOrGuardianIsReadSilentlyAndRefusedOnWriting) {
  const std::string article = U32(5) + U32(0) + U32(0) + U32(2) + U32(0) + std::string("\x01\x00", 2);
  EXPECT_TRUE(Lire(u"REB", U32(5) + U32(1) + "ArTi" + article).empty());
  ASSERT_EQ(base->XiRelationEleveResponsable()->NombreArticles(), 1u);
  TypeRelationEleveResponsable l{};
  base->XiRelationEleveResponsable()->TryGet(base->XiRelationEleveResponsable()->IdentEnNumero(5), l);
  EXPECT_EQ(l.NumeroEleve, 0u);
  EXPECT_EQ(l.Niveau, 2u);
  EXPECT_TRUE(l.DestinataireBulletin);
  std::vector<std::string> m;
  const std::string ecrit = Ecrire(u"REB", &m);
  EXPECT_TRUE(Contient(m, "TXiEleve - Numero = 0")) << ::testing::PrintToString(m);
  EXPECT_TRUE(Contient(m, "TXiResponsable - Numero = 0"));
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

TEST_F(Relations, APackedLayoutHoldsItsFieldsAtTheirOffsets) {
  const uint32_t salle = Ressource(TypeGenreRessource::Salle, u"S1");
  const std::string article =
      U32(3) + std::string(1, '\x05') + U32(Ident(base->XiRessource(), salle)) + U32(0);
  std::vector<std::string> m = Lire(u"RelationRessourceEleve", U32(3) + U32(1) + "ArTi" + article);
  EXPECT_TRUE(Contient(m, "TXiEleve - IDENT = 0"));
  TypeRelationRessourceEleve r{};
  auto* t = base->XiRelationRessourceEleve();
  ASSERT_TRUE(t->TryGet(t->IdentEnNumero(3), r));
  EXPECT_EQ(r.GenreRessource, TypeGenreRessource::Salle);
  EXPECT_EQ(r.NumeroRessource, salle);
}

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
  EXPECT_EQ(octets.substr(8), "AnEc");
  EXPECT_TRUE(Contient(m, "Relation cours locale"));
}

TEST_F(Relations, TheCourseRelationHooksFeedTheRefreshSet) {
  const uint32_t r1 = Ressource(TypeGenreRessource::Salle, u"S1"), r2 = Ressource(TypeGenreRessource::Salle, u"S2");
  TNetXi* t = Table(u"RELATIONCOURS");
  TypeRelationCours r{};
  base->XiRelationCours()->InitialiserArticle(r);
  r.NumeroRessource = r1;
  TRef<IErreur> e;
  uint32_t n = 0;
  t->CreerArticle(&r, n, e);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(regles.Appels, (std::vector<std::string>{"un " + std::to_string(r1)}));
  regles.Appels.clear();
  // Modified: only the resource it had before.
  r.NumeroRessource = r2;
  t->ModifierArticle(n, &r, e);
  EXPECT_EQ(regles.Appels, (std::vector<std::string>{"un " + std::to_string(r1)}));
  regles.Appels.clear();
  t->DetruireArticle(n, e);
  EXPECT_EQ(regles.Appels, (std::vector<std::string>{"un " + std::to_string(r2)}));
}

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
    r.GenreRessource1 = base->XiRessource()->GenreRessourceNumero(c.R1);
    r.GenreRessource2 = base->XiRessource()->GenreRessourceNumero(c.R2);
    TRef<IErreur> e;
    uint32_t n = 0;
    t->CreerArticle(&r, n, e);
    ASSERT_NE(n, 0u);
    std::vector<std::string> creation{"visibilite relation " + std::to_string(n)};
    creation.insert(creation.end(), c.Attendus.begin(), c.Attendus.end());
    EXPECT_EQ(regles.Appels, creation);
    regles.Appels.clear();
    t->DetruireArticle(n, e);
    EXPECT_EQ(regles.Appels, c.Attendus);
    regles.Appels.clear();
  }
}

TEST_F(Relations, NoHookRunsWhileABaseLoads) {
  const uint32_t s1 = Ressource(TypeGenreRessource::Salle, u"S1"), s2 = Ressource(TypeGenreRessource::Salle, u"S2");
  const uint32_t i1 = Ident(base->XiRessource(), s1), i2 = Ident(base->XiRessource(), s2);
  netBase->ActiverEtatBase(ebEnChargement);
  Lire(u"RELATIONRESSOURCES", U32(1) + U32(1) + "ArTi" + U32(1) + U32(i1) + U32(i2) + std::string(1, '\x01'));
  EXPECT_EQ(base->XiRelationRessources()->NombreArticles(), 1u);
  TRef<IErreur> e;
  Table(u"RELATIONRESSOURCES")->DetruireArticle(base->XiRelationRessources()->IdentEnNumero(1), e);
  EXPECT_TRUE(regles.Appels.empty());
}

}  // namespace
