#include "rules/SupRessource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/runtime/Options.h"
#include "app/runtime/ResultatTableau.h"
#include "app/runtime/TraceSimple.h"
#include "app/runtime/testing/DossierTemporaire.h"
#include "foundation/object/Resultat.h"
#include "model/services/ServiceZV_Classe.h"
#include "model/services/ServiceZV_Professeur.h"
#include "rules/testing/BaseReglesEssai.h"
#include "rules/testing/ServicesBaseEssai.h"
#include "users/droits/DroitsFonctionnels.h"

namespace {

using G = TypeGenreRessource;

TRef<IResultat> Erreur(const Chaine& AMessage) { return TRef<IResultat>(Creer<TErreur>(AMessage)); }

// The class service of the tests: records its calls; its answers are set
// by the test.
class TServiceClasseEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceClasse> {
  ZV_INTERFACES(TObjetInterfacable, IServiceClasse)
 public:
  explicit TServiceClasseEssai(TBaseXiZV* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  TRef<IResultat> Creer(const Chaine& ACode, const Chaine& ANom, uint32_t, uint32_t& ANumeroCree) override {
    Appels.push_back(u"Creer " + ANom);
    if (Refuser) return Erreur(u"refusé");
    TypeRessource r;
    FBase->XiRessource()->InitialiserRessource(r, G::Classe);
    r.Ident = 1000 + static_cast<uint32_t>(Appels.size());
    r.Nom = ANom;
    r.Code = ACode;
    ANumeroCree = FBase->XiRessource()->CreerCS(r);
    return nullptr;
  }
  TRef<IResultat> ModifierLiensSelonEleves(uint32_t, bool) override {
    Appels.push_back(u"ModifierLiensSelonEleves");
    return nullptr;
  }
  TRef<IResultat> MettreAJourDomaineModifie(uint32_t, bool AAjout, const TypeDomaine&) override {
    Appels.push_back(AAjout ? u"MettreAJourDomaineModifie ajout" : u"MettreAJourDomaineModifie retrait");
    return nullptr;
  }
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    Appels.push_back(u"SupprimerTableau");
    EXPECT_EQ(AOption, OOT_ContinuerSiErreur);
    return TestRegles::ResultatImpairsEnEchec(ATableau);
  }
  TRef<IResultat> ModifierNom(uint32_t, const Chaine& ANom) override {
    Appels.push_back(u"ModifierNom " + ANom);
    return nullptr;
  }
  std::vector<Chaine> Appels;
  bool Refuser = false;

 private:
  TBaseXiZV* FBase;
};

class TServiceProfesseurEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceProfesseur> {
  ZV_INTERFACES(TObjetInterfacable, IServiceProfesseur)
 public:
  TServiceProfesseurEssai() : TObjetInterfacable(true) {}
  TRef<IResultat> ModifierMotDePasse(uint32_t, const Chaine& AMotDePasse) override {
    Recu = AMotDePasse;
    return Erreur(u"mot de passe refusé");
  }
  Chaine Recu;
};

// A base with its own service list holding the two fakes.
struct TBaseAvecServices {
  explicit TBaseAvecServices(TBaseXiZV& ABase)
      : Classes(Creer<TServiceClasseEssai>(&ABase)), Professeurs(Creer<TServiceProfesseurEssai>()), Liste(ABase) {
    Liste.Declarer(IServiceClasse::IID, Classes->AsIInterface());
    Liste.Declarer(IServiceRessource::IID, Classes->AsIInterface());
    Liste.Declarer(IServiceProfesseur::IID, Professeurs->AsIInterface());
  }
  TRef<TServiceClasseEssai> Classes;
  TRef<TServiceProfesseurEssai> Professeurs;
  TestRegles::TListeServicesEssai Liste;
};

struct ClientRessources : ::testing::Test {
  TestRegles::TBaseReglesEssai e;
  TBaseAvecServices s{e.B};
  TBaseXiZV* b = &e.B;
};

TEST_F(ClientRessources, UneCreationRefuseeRend0SansBouger) {
  const uint32_t avant = e.Ressource(G::Professeur);
  ASSERT_TRUE(e.B.XiRessource()->AccederParNumero(avant));
  s.Classes->Refuser = true;
  EXPECT_EQ(CreerClasse(u"C", u"Classe", 20, b), 0u);
  EXPECT_EQ(e.B.XiRessource()->NumeroArticleCourant(), avant);
  s.Classes->Refuser = false;
  const uint32_t classe = CreerClasse(u"C", u"Classe", 20, b);
  EXPECT_NE(classe, 0u);
  EXPECT_EQ(e.B.XiRessource()->NumeroArticleCourant(), classe);
  EXPECT_EQ(CreerGroupe(u"G", u"Groupe", 1, b), 0u);  // no group service: a failure, not an exception
  EXPECT_TRUE(ModifierNomRessourceCourante(u"Nouveau", b));
  EXPECT_EQ(s.Classes->Appels.back(), u"ModifierNom Nouveau");
}

TEST_F(ClientRessources, DomaineModifieEtLiensSelonEleves) {
  e.B.ParametresConfiguration()->SetSuiviModificationPageHTML(false);
  ASSERT_EQ(FonctionnaliteZVApplication(), nullptr);
  EXPECT_FALSE(MettreAJourDomaineModifieRessource(3, true, {1}, b));
  EXPECT_TRUE(s.Classes->Appels.empty());
  EXPECT_TRUE(MettreAJourDomaineModifieRessource(3, false, {1}, b));
  e.B.ParametresConfiguration()->SetSuiviModificationPageHTML(true);
  EXPECT_TRUE(MettreAJourDomaineModifieRessource(3, true, {1}, b));
  EXPECT_EQ(s.Classes->Appels, (std::vector<Chaine>{u"MettreAJourDomaineModifie retrait", u"MettreAJourDomaineModifie ajout"}));

  s.Classes->Appels.clear();
  e.B.ParametresConfiguration()->SetGestionParEleves(false);
  EXPECT_FALSE(ModifierLiensSelonElevesClasse(4, true, {}, b));
  e.B.ParametresConfiguration()->SetGestionParEleves(true);
  uint32_t demandee = 0;
  EXPECT_FALSE(ModifierLiensSelonElevesClasse(4, true, [&](uint32_t c) { return demandee = c, false; }, b));
  EXPECT_EQ(demandee, 4u);
  EXPECT_TRUE(s.Classes->Appels.empty());
  EXPECT_TRUE(ModifierLiensSelonElevesClasse(4, true, [](uint32_t) { return true; }, b));
  EXPECT_EQ(s.Classes->Appels, (std::vector<Chaine>{u"ModifierLiensSelonEleves"}));
}

TEST_F(ClientRessources, SuppressionDUnTableau) {
  TCardinalDynArray echecs{77};
  EXPECT_TRUE(SupprimerTableauRessources({}, &echecs, b));
  EXPECT_EQ(echecs, (TCardinalDynArray{77}));
  EXPECT_TRUE(s.Classes->Appels.empty());
  EXPECT_FALSE(SupprimerTableauRessources({2, 3, 4, 5}, &echecs, b));
  EXPECT_EQ(echecs, (TCardinalDynArray{3, 5}));
  EXPECT_TRUE(SupprimerTableauRessources({2, 4}, &echecs, b));
  EXPECT_TRUE(ModifierGroupeDeSallesDesSalles({}, 1, b));  // no call: no room service needed
  EXPECT_FALSE(ModifierGroupeDeSallesDesSalles({3}, 1, b));
}

TEST_F(ClientRessources, UnMotDePasseNApparaitDansAucuneTrace) {
  TDossierTemporaire dossier;
  std::vector<TRef<TTraceSimple>> traces;
  for (const char16_t* nom : {u"Reseau", u"Services", u"ServiceWeb", u"Regles"}) {
    traces.emplace_back(Creer<TTraceSimple>(nom, plat::FromUtf8((dossier.Chemin() / plat::ToUtf8(nom)).string()),
                                            true, 9, true, 0));
    traces.back()->Activer(9);
  }
  EXPECT_FALSE(ModifierMotDePasseRessource(5, u"Secret-4711", b));
  EXPECT_EQ(s.Professeurs->Recu, u"Secret-4711");
  for (const auto& f : std::filesystem::directory_iterator(dossier.Chemin())) {
    std::ifstream flux(f.path());
    const std::string texte((std::istreambuf_iterator<char>(flux)), {});
    EXPECT_EQ(texte.find("Secret-4711"), std::string::npos) << f.path();
  }
}

TEST(ClientRessourcesBases, LaFonctionAppelleLeServiceDeLaBaseDonnee) {
  TestRegles::TBaseReglesGlobaleEssai copieDeTravail;
  TestRegles::TBaseReglesEssai serveur;
  TBaseAvecServices servicesCopie(copieDeTravail.B), servicesServeur(serveur.B);
  EXPECT_TRUE(ModifierNomRessource(1, u"Serveur", &serveur.B));
  EXPECT_EQ(servicesServeur.Classes->Appels, (std::vector<Chaine>{u"ModifierNom Serveur"}));
  EXPECT_TRUE(servicesCopie.Classes->Appels.empty());
  EXPECT_TRUE(ModifierNomRessource(1, u"Copie"));
  EXPECT_EQ(servicesCopie.Classes->Appels, (std::vector<Chaine>{u"ModifierNom Copie"}));
  TSetupBaseXi::SetListeProxies(&serveur.B, nullptr);
  EXPECT_FALSE(ModifierNomRessource(1, u"Sans liste", &serveur.B));
}

TEST_F(ClientRessources, AjoutEtRetraitDeRessourcesDansLesCours) {
  // Nobody connected in the user database: no right to modify courses.
  const uint32_t salle = e.Ressource(G::Salle);
  ASSERT_TRUE(e.B.XiRessource()->AccederParNumero(salle));
  EXPECT_FALSE(DroitModificationDeCours());
  EXPECT_FALSE(AjoutRessourceAutorise(b));
  EXPECT_FALSE(RetraitRessourceAutorise(b));
}

}  // namespace
