#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/SupParenteCours.h"
#include "services/ImplServiceZV_Cours.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using G = TypeGenreRessource;
using V = std::vector<std::string>;
using A = TypeAdministre;

struct CreationCours : ::testing::Test {
  EssaiServicesZV::TServicesCoursEssai E;
  TServiceCours* S = E.S.Service<TServiceCours>();
  TXiCours* cours = E.Base()->XiCours();
  TXiProtectionCours* protections = E.Base()->XiProtectionCours();
  const uint32_t moi = E.S.P.Copie;
  // Another user copy (the connected user's copy was made before the net
  // base counted idents).
  const uint32_t autre = [this] {
    E.Base()->XiCopieUtilisateur()->SetCompteurIdent(100);
    return E.Base()->XiCopieUtilisateur()->CreerCS({0, 6, u"Autre", 0});
  }();
  const uint32_t groupe = E.Base()->XiCopieGroupeUtilisateur()->CreerCS({0, 3, u"Groupe"});

  static std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
  uint32_t Protection(uint32_t ACours, const A& AAdministre) {
    return TestZV::NouvelArticle(*protections, E.S.P.Ident, [&](TypeProtectionCours& p) {
      p.NumeroCours = ACours;
      p.Administre = AAdministre;
    });
  }
  std::vector<A> Protections(uint32_t ACours) {
    std::vector<A> r;
    for (uint32_t n : protections->NumerosArticlesDeCoursNumero(ACours))
      r.push_back(protections->GetArticleEx(n)->FContenu.Administre);
    return r;
  }
  // A room that the connected user (made ordinary) cannot use.
  uint32_t SalleProtegee() {
    const uint32_t salle = E.Ressource(G::Salle, u"B12");
    TypeRessource r = E.Lire(salle);
    r.Protection = AccesProtege;
    r.Proprietaire = 0;
    E.Base()->XiRessource()->ModifierCS(salle, r);
    return salle;
  }
  // The (parent, child) pairs of the parent links.
  std::vector<std::pair<uint32_t, uint32_t>> Liens() {
    std::vector<std::pair<uint32_t, uint32_t>> r;
    TXiRelationParenteCours* t = E.Base()->XiRelationParenteCours();
    for (uint32_t n : t->NumerosArticles()) {
      const TypeRelationParenteCours& l = t->GetArticleEx(n)->FContenu;
      r.emplace_back(l.NumeroCoursPere, l.NumeroCoursFils);
    }
    return r;
  }
};

// --- Parent links, relations and protections of a copy ---

TEST_F(CreationCours, AParentLinkJoinsTwoCoursesOnly) {
  const uint32_t pere = E.Cours({1, 2}), fils = E.Cours({1});
  const uint32_t lien = S->CreerRelationParenteCours(pere, fils);
  EXPECT_NE(lien, 0u);
  EXPECT_EQ(Liens(), (std::vector<std::pair<uint32_t, uint32_t>>{{pere, fils}}));
  EXPECT_ANY_THROW(S->CreerRelationParenteCours(pere, fils + 100));
  EXPECT_ANY_THROW(S->CreerRelationParenteCours(0, fils));
  EXPECT_EQ(Liens().size(), 1u);
}

TEST_F(CreationCours, TheCopiedRelationsReplaceTheDestinationsWithinTheDomain) {
  const uint32_t source = E.Cours(TypeDomaine::Intervalle(1, 10)), dest = E.Cours(TypeDomaine::Intervalle(1, 10));
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand"), classe = E.Ressource(G::Classe, u"6A");
  const uint32_t ancien = E.Ressource(G::Professeur, u"Martin");
  E.Relation(source, prof, TypeDomaine::Intervalle(1, 10));
  E.Relation(source, classe, TypeDomaine::Intervalle(7, 10));
  E.Relation(dest, ancien, TypeDomaine::Intervalle(1, 10));
  S->CopierRelationsCours(source, dest, true, TypeDomaine::Intervalle(3, 6));
  EXPECT_EQ(E.Relations(dest), V{N(prof) + ":[3..6]"});  // the class has no week left
  EXPECT_EQ(E.Relations(source), (V{N(prof) + ":[1..10]", N(classe) + ":[7..10]"}));
}

TEST_F(CreationCours, AProtectedResourceIsCopiedOnlyWithoutTheTest) {
  const uint32_t source = E.Cours(TypeDomaine::Intervalle(1, 4)), salle = SalleProtegee();
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  E.Relation(source, salle, TypeDomaine::Intervalle(1, 4));
  E.Relation(source, prof, TypeDomaine::Intervalle(1, 4));
  E.Utilisateurs.Connecte->SetValeurLogin(u"INV");  // an ordinary user, no right on the room
  ASSERT_TRUE(RessourceProtegeePourUtilisateurConnecte(salle, E.Base()));
  const uint32_t avec = E.Cours(TypeDomaine::Intervalle(1, 4)), sans = E.Cours(TypeDomaine::Intervalle(1, 4));
  S->CopierRelationsCours(source, avec, true, DomaineComplet);
  S->CopierRelationsCours(source, sans, false, DomaineComplet);
  EXPECT_EQ(E.Relations(avec), V{N(prof) + ":[1..4]"});
  EXPECT_EQ(E.Relations(sans), (V{N(prof) + ":[1..4]", N(salle) + ":[1..4]"}));
}

TEST_F(CreationCours, TheCopysProtectionsLeaveOutItsOwnerAndLetTheFormerOwnerIn) {
  const uint32_t source = E.Cours({1}, [&](TypeCours& c) {
    c.Protection = AccesProtege;
    c.Proprietaire = autre;
  });
  Protection(source, {TypeGenreAdministre::User, moi});
  Protection(source, {TypeGenreAdministre::Grp, groupe});
  const uint32_t copie = E.Cours({1}, [&](TypeCours& c) {
    c.Protection = AccesProtege;
    c.Proprietaire = moi;
  });
  ASSERT_TRUE(CoursProtegePourUtilisateur(copie, autre, E.Base()));
  S->CopierProtectionsCours(source, copie);
  EXPECT_EQ(Protections(copie),
            (std::vector<A>{{TypeGenreAdministre::Grp, groupe}, {TypeGenreAdministre::User, autre}}));
  EXPECT_FALSE(CoursProtegePourUtilisateur(copie, autre, E.Base()));
  // A copy the former owner can reach gets no more.
  const uint32_t libre = E.Cours({1}, [&](TypeCours& c) { c.Proprietaire = moi; });
  S->CopierProtectionsCours(source, libre);
  EXPECT_EQ(Protections(libre), (std::vector<A>{{TypeGenreAdministre::Grp, groupe}}));
}

}  // namespace
