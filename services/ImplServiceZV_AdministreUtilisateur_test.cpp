#include "services/ImplServiceZV_AdministreUtilisateur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/ReglesZV.h"
#include "rules/requetes/Requetes_AdministreUtilisateur.h"
#include "services/ProxiesServicesLocauxZV.h"
#include "services/testing/PersistanceEssai.h"
#include "services/testing/ServicesEssai.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using namespace EssaiServicesZV;

// A user base with a profile made current, a working copy whose copy
// tables already hold what each test puts there, and the service.
class Synchronisation : public ::testing::Test {
 protected:
  Synchronisation() {
    Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(U.Profils->NumeroEnIdent(Profil));
    Copies->SetCompteurIdent(100);
    Groupes->SetCompteurIdent(100);
  }
  ~Synchronisation() override { Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(0); }

  TRef<IResultat> Synchroniser(uint32_t AVersion = 8) {
    return Service->Synchroniser(CreerVersion(u"ZENTAVIO", AVersion, 0, 6, 7));
  }
  TypeCopieUtilisateur Copie(uint32_t ANumero) const { return Copies->GetArticleEx(ANumero)->FContenu; }
  TypeCopieGroupeUtilisateur CopieGroupe(uint32_t ANumero) const { return Groupes->GetArticleEx(ANumero)->FContenu; }
  // The user's name in the user base, changed.
  void Renommer(uint32_t AUtilisateur, const Chaine& ANom) {
    TypeUtilisateur u;
    U.Utilisateurs->Get(AUtilisateur, u);
    u.NomUtilisateur = ANom;
    U.Utilisateurs->ModifierCS(AUtilisateur, u);
  }
  // Every copy of both tables, in number order, "ident:original:name:group".
  std::vector<std::string> ToutesLesCopies() const {
    std::vector<std::string> r;
    for (uint32_t n : Copies->NumerosArticles()) {
      const TypeCopieUtilisateur c = Copie(n);
      r.push_back(Texte(c.Ident, c.NoOriginal, c.Nom.EnChaine()) + ":" + std::to_string(c.NoCopieGroupe));
    }
    for (uint32_t n : Groupes->NumerosArticles()) {
      const TypeCopieGroupeUtilisateur c = CopieGroupe(n);
      r.push_back(Texte(c.Ident, c.NoOriginal, c.Nom.EnChaine()));
    }
    return r;
  }
  static std::string Texte(uint32_t AIdent, uint32_t AOriginal, const Chaine& ANom) {
    return std::to_string(AIdent) + ":" + std::to_string(AOriginal) + ":" + plat::ToUtf8(ANom);
  }

  TEnregistrementReglesZV Regles;
  TestUtilisateurs::TUtilisateursEnregistres U;
  TServicesEssai S;
  uint32_t Profil = U.AjouterProfil(u"Lycée", u"49300");
  TServiceAdministreUtilisateur* Service = S.Service<TServiceAdministreUtilisateur>();
  TXiCopieUtilisateur* Copies = S.Base()->XiCopieUtilisateur();
  TXiCopieGroupeUtilisateur* Groupes = S.Base()->XiCopieGroupeUtilisateur();
};

TEST_F(Synchronisation, EachSourceGetsOneCopyWithItsGroupAndARenamedUserKeepsHis) {
  const uint32_t profs = U.AjouterGroupe(u"Profs", GA_Modif);
  const uint32_t martin = U.AjouterUtilisateur(u"MARTIN", u"", GU_Standard, u"Paul Martin");
  U.Affecter(martin, profs, Profil);
  EXPECT_EQ(Synchroniser(), nullptr);
  const uint32_t copieProfs = Groupes->GetCopieGroupeUtilisateurDeNoOriginal(profs);
  ASSERT_NE(copieProfs, 0u);
  EXPECT_EQ(CopieGroupe(copieProfs).Nom.EnChaine(), u"Profs");
  const uint32_t copie = Copies->GetCopieUtilisateurDeNoOriginal(martin);
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(Copie(copie).Nom.EnChaine(), u"Paul Martin");
  EXPECT_EQ(Copie(copie).NoCopieGroupe, copieProfs);
  EXPECT_NE(Copies->GetCopieUtilisateurDeNoOriginal(U.Utilisateurs->NumeroSuperviseur), 0u);

  const size_t nombre = Copies->NumerosArticles().size();
  Renommer(martin, u"Paul Martin-Dubois");
  EXPECT_EQ(Synchroniser(), nullptr);
  EXPECT_EQ(Copies->NumerosArticles().size(), nombre);
  EXPECT_EQ(Copies->GetCopieUtilisateurDeNoOriginal(martin), copie);
  EXPECT_EQ(Copie(copie).Nom.EnChaine(), u"Paul Martin-Dubois");
  // A run with nothing to change changes nothing.
  const auto avant = ToutesLesCopies();
  EXPECT_EQ(Synchroniser(), nullptr);
  EXPECT_EQ(ToutesLesCopies(), avant);
}

TEST_F(Synchronisation, ADeletedGroupsCopyStaysUnlinkedAndAGoneUsersCopyKeepsIt) {
  const uint32_t profs = U.AjouterGroupe(u"Profs", GA_Modif);
  const uint32_t martin = U.AjouterUtilisateur(u"MARTIN");
  const uint32_t affectation = U.Affecter(martin, profs, Profil);
  Synchroniser();
  const uint32_t copieProfs = Groupes->GetCopieGroupeUtilisateurDeNoOriginal(profs);
  const uint32_t copie = Copies->GetCopieUtilisateurDeNoOriginal(martin);
  ASSERT_NE(copieProfs, 0u);
  ASSERT_EQ(Copie(copie).NoCopieGroupe, copieProfs);
  U.Affectations->DetruireCS(affectation);
  U.Utilisateurs->DetruireCS(martin);
  U.Groupes->DetruireCS(profs);
  EXPECT_EQ(Synchroniser(), nullptr);
  EXPECT_EQ(CopieGroupe(copieProfs).NoOriginal, 0u);
  EXPECT_EQ(CopieGroupe(copieProfs).Nom.EnChaine(), u"Profs");
  EXPECT_EQ(Copie(copie).NoOriginal, 0u);
  EXPECT_EQ(Copie(copie).NoCopieGroupe, copieProfs);  // the group copy is still there
  // Once the group copy is gone, the user copy stops pointing at it.
  Groupes->DetruireCS(copieProfs);
  EXPECT_EQ(Synchroniser(), nullptr);
  EXPECT_EQ(Copie(copie).NoCopieGroupe, 0u);
}

// A copy not linked yet is found by name (for a base before 8.0.0.0, by the
// user's login in clear) and linked, so that the next run finds it by the
// user's number.
TEST_F(Synchronisation, ACopyFoundByNameOrByAnOldBasesLoginIsLinkedAndRenamed) {
  const uint32_t profs = U.AjouterGroupe(u"Profs", GA_Modif);
  const uint32_t martin = U.AjouterUtilisateur(u"PMARTIN", u"", GU_Standard, u"Paul Martin");
  const uint32_t copieGroupe = Groupes->CreerCS({0, 0, u"Profs"});
  struct Cas {
    const char* Nom;
    uint32_t Version;
    Chaine NomCopie;
  } cas[] = {
      {"par le nom", 8, u"Paul Martin"},
      {"par le login d'une base 7", 7, u"PMARTIN"},
  };
  for (const Cas& c : cas) {
    const uint32_t copie = Copies->CreerCS({0, 0, c.NomCopie, 0});
    EXPECT_EQ(Synchroniser(c.Version), nullptr) << c.Nom;
    EXPECT_EQ(Copies->GetCopieUtilisateurDeNoOriginal(martin), copie) << c.Nom;
    EXPECT_EQ(Copie(copie).Nom.EnChaine(), u"Paul Martin") << c.Nom;
    EXPECT_EQ(Groupes->GetCopieGroupeUtilisateurDeNoOriginal(profs), copieGroupe) << c.Nom;
    Renommer(martin, u"Paul Martin-Dubois");
    Synchroniser(c.Version);
    EXPECT_EQ(Copies->GetCopieUtilisateurDeNoOriginal(martin), copie) << c.Nom;
    EXPECT_EQ(Copie(copie).Nom.EnChaine(), u"Paul Martin-Dubois") << c.Nom;
    Copies->DetruireCS(copie);
    Renommer(martin, u"Paul Martin");
  }
  // From 8.0.0.0 on the login names nothing: a copy named after it is left
  // alone and the user gets a copy of his own.
  const uint32_t parLogin = Copies->CreerCS({0, 0, u"PMARTIN", 0});
  Synchroniser(8);
  EXPECT_EQ(Copie(parLogin).NoOriginal, 0u);
  EXPECT_NE(Copies->GetCopieUtilisateurDeNoOriginal(martin), parLogin);
}

TEST_F(Synchronisation, AUserWithoutNameAndWithoutCopyGetsNone) {
  const uint32_t anonyme = U.AjouterUtilisateur(u"ANONYME");
  Renommer(anonyme, u"");
  const size_t nombre = Copies->NumerosArticles().size();
  EXPECT_EQ(Synchroniser(), nullptr);
  EXPECT_EQ(Copies->GetCopieUtilisateurDeNoOriginal(anonyme), 0u);
  // The others (the supervisor and the guest) got theirs.
  EXPECT_EQ(Copies->NumerosArticles().size(), nombre + 2);
}

// The whole synchronisation is one transaction: a copy the table refuses
// leaves every copy as it was, those changed before it included.
TEST_F(Synchronisation, ARefusedCreationLeavesEveryCopyAsBefore) {
  const uint32_t profs = U.AjouterGroupe(u"Profs", GA_Modif);
  const uint32_t martin = U.AjouterUtilisateur(u"MARTIN");
  Synchroniser();
  U.AjouterUtilisateur(u"NOUVEAU");
  TypeGroupeUtilisateurs g;
  U.Groupes->Get(profs, g);
  g.Nom = u"Enseignants";
  U.Groupes->ModifierCS(profs, g);
  Renommer(martin, u"Martin Paul");
  const auto copies = ToutesLesCopies();
  {
    TEspionPersistance refus(Copies, [](uint32_t) {}, {}, [] { throw Exception(u"Création refusée"); });
    EXPECT_THROW(Synchroniser(), Exception);
  }
  EXPECT_EQ(ToutesLesCopies(), copies);
  // Without the refusal the same run goes through.
  EXPECT_EQ(Synchroniser(), nullptr);
  EXPECT_EQ(CopieGroupe(Groupes->GetCopieGroupeUtilisateurDeNoOriginal(profs)).Nom.EnChaine(), u"Enseignants");
}

TEST(SynchronisationSansBase, WithoutAUserBaseNothingChanges) {
  TEnregistrementReglesZV regles;
  TServicesEssai s;
  s.Base()->XiCopieUtilisateur()->SetCompteurIdent(100);
  const uint32_t copie = s.Base()->XiCopieUtilisateur()->CreerCS({0, 42, u"Martin", 0});
  auto* service = s.Service<TServiceAdministreUtilisateur>();
  EXPECT_EQ(service->Synchroniser(CreerVersion(u"ZENTAVIO", 8, 0, 6, 7)), nullptr);
  EXPECT_EQ(s.Base()->XiCopieUtilisateur()->GetArticleEx(copie)->FContenu.NoOriginal, 42u);
}

TEST(SynchronisationSansBase, TheLocalListBuildsTheService) {
  TServicesEssai s;
  TPossede<TProxiesServicesLocauxZV> liste(Creer<TProxiesServicesLocauxZV>(s.Base(), s.Net.get()));
  EXPECT_NE(dynamic_cast<TServiceAdministreUtilisateur*>(AccederServiceAdministreUtilisateur(liste.get()).get()),
            nullptr);
  EXPECT_EQ(liste->ProxyDeService(IServiceAdministreUtilisateur::IID)->GetVisibilite(), KVisibiliteServicesZV);
  liste->Vider();
}

}  // namespace
