/*
 * Checks the functions and rules that act on resources such as classes, groups, rooms and
 * teachers, using a test base filled article by article. One fixture puts fake services in the
 * base's service list and verifies which calls reach them and how a refusal comes back as false or
 * 0. The other writes records and relations directly into the base and compares what the rules
 * derive from them with literal results. Functions working on the current resource read the base's
 * current article, so tests position it first with AccederParNumero. Several tests also check that
 * a call leaves that position unchanged.
 */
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
#include "model/services/ServiceZV_Cours.h"
#include "rules/testing/BaseReglesEssai.h"
#include "rules/testing/ServicesBaseEssai.h"
#include "users/droits/DroitsFonctionnels.h"

namespace {

using G = TypeGenreRessource;

// The fakes return nullptr for success, so the non-null result built here is what makes the
// calling function report a failure.
TRef<IResultat> Erreur(const Chaine& AMessage) { return TRef<IResultat>(Creer<TErreur>(AMessage)); }

// The class service of the tests: records its calls; its answers are set
// by the test.
class TServiceClasseEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceClasse> {
  ZV_INTERFACES(TObjetInterfacable, IServiceClasse)
 public:
  // Keeps a plain pointer to the base, which must therefore outlive the fake.
  explicit TServiceClasseEssai(TBaseXiZV* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  // The call is recorded before the refusal test, so a refused creation also counts in Appels. On
  // success a real class article is written to the base, so the caller gets a number it can move
  // to.
  TRef<IResultat> Creer(const Chaine& ACode, const Chaine& ANom, uint32_t, uint32_t& ANumeroCree) override {
    Appels.push_back(u"Creer " + ANom);
    // Leaves before the base and ANumeroCree are touched, so a refusal creates no article.
    if (Refuser) return Erreur(u"refusé");
    TypeRessource r;
    FBase->XiRessource()->InitialiserRessource(r, G::Classe);
    // The call just recorded is already counted: after one refused creation, the next one gets
    // 1002. Since Appels grows at each call, two creations get different values unless a test
    // clears the list between them.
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
  // Only the direction is recorded, not the resource number or the weeks, so tests can check how
  // many adds and withdrawals were sent but not what they carried.
  TRef<IResultat> MettreAJourDomaineModifie(uint32_t, bool AAjout, const TypeDomaine&) override {
    Appels.push_back(AAjout ? u"MettreAJourDomaineModifie ajout" : u"MettreAJourDomaineModifie retrait");
    return nullptr;
  }
  // Numbers that are odd come back as failures: {2, 3, 4, 5} reports 3 and 5, while {2, 4}
  // succeeds. The option is checked here because a partial result like this needs a deletion that
  // goes on after an error.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    Appels.push_back(u"SupprimerTableau");
    EXPECT_EQ(AOption, OOT_ContinuerSiErreur);
    return TestRegles::ResultatImpairsEnEchec(ATableau);
  }
  TRef<IResultat> ModifierNom(uint32_t, const Chaine& ANom) override {
    Appels.push_back(u"ModifierNom " + ANom);
    return nullptr;
  }
  // Calls in order of arrival. Tests compare the whole list, so a test with several phases has to
  // clear it between them.
  std::vector<Chaine> Appels;
  // Affects Creer alone; the other operations of this fake ignore it.
  bool Refuser = false;

 private:
  TBaseXiZV* FBase;
};

// Keeps the password it receives and then always fails, so a test can prove that the value arrived
// and still run the caller's error path.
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
    // The same object answers under the class and the resource identifiers, so calls such as
    // ModifierNomRessource land in the same Appels as the class calls. Group and room services are
    // not declared, which the failure cases below rely on.
    Liste.Declarer(IServiceRessource::IID, Classes->AsIInterface());
    Liste.Declarer(IServiceProfesseur::IID, Professeurs->AsIInterface());
  }
  TRef<TServiceClasseEssai> Classes;
  TRef<TServiceProfesseurEssai> Professeurs;
  // Declared last so that it is built after both fakes, which the constructor then registers, and
  // destroyed before the references to them are released.
  TestRegles::TListeServicesEssai Liste;
};

struct ClientRessources : ::testing::Test {
  TestRegles::TBaseReglesEssai e;
  TBaseAvecServices s{e.B};
  TBaseXiZV* b = &e.B;
};

// The current article starts on a teacher, so a refused creation can be seen to return 0 without
// moving it, and an accepted one to move it to the new class.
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
  // No number is passed: the resource is taken from the current article, here the class created
  // above.
  EXPECT_TRUE(ModifierNomRessourceCourante(u"Nouveau", b));
  EXPECT_EQ(s.Classes->Appels.back(), u"ModifierNom Nouveau");
}

TEST_F(ClientRessources, DomaineModifieEtLiensSelonEleves) {
  // With the page follow-up off, an added domain is not sent and the function returns false,
  // whereas a withdrawal is sent all the same. Turning it on lets the add through, hence the order
  // retrait, ajout in the final list.
  e.B.ParametresConfiguration()->SetSuiviModificationPageHTML(false);
  // Stops the test at once if an application functionality object is present, since the results
  // below are stated for the case without one.
  ASSERT_EQ(FonctionnaliteZVApplication(), nullptr);
  EXPECT_FALSE(MettreAJourDomaineModifieRessource(3, true, {1}, b));
  EXPECT_TRUE(s.Classes->Appels.empty());
  EXPECT_TRUE(MettreAJourDomaineModifieRessource(3, false, {1}, b));
  e.B.ParametresConfiguration()->SetSuiviModificationPageHTML(true);
  EXPECT_TRUE(MettreAJourDomaineModifieRessource(3, true, {1}, b));
  EXPECT_EQ(s.Classes->Appels, (std::vector<Chaine>{u"MettreAJourDomaineModifie retrait", u"MettreAJourDomaineModifie ajout"}));

  s.Classes->Appels.clear();
  e.B.ParametresConfiguration()->SetGestionParEleves(false);
  // The empty confirmation function is acceptable here because the call fails on the disabled
  // setting, before any service call.
  EXPECT_FALSE(ModifierLiensSelonElevesClasse(4, true, {}, b));
  e.B.ParametresConfiguration()->SetGestionParEleves(true);
  uint32_t demandee = 0;
  // The comma expression stores the class number and then returns false. This shows that the
  // question is asked about class 4 and that a negative answer prevents the service call.
  EXPECT_FALSE(ModifierLiensSelonElevesClasse(4, true, [&](uint32_t c) { return demandee = c, false; }, b));
  EXPECT_EQ(demandee, 4u);
  EXPECT_TRUE(s.Classes->Appels.empty());
  EXPECT_TRUE(ModifierLiensSelonElevesClasse(4, true, [](uint32_t) { return true; }, b));
  EXPECT_EQ(s.Classes->Appels, (std::vector<Chaine>{u"ModifierLiensSelonEleves"}));
}

TEST_F(ClientRessources, SuppressionDUnTableau) {
  // The 77 is a marker: an empty request succeeds, calls no service and leaves the caller's
  // failure list as it was. A request that is really sent replaces the content, so 77 is gone
  // after the second call.
  TCardinalDynArray echecs{77};
  EXPECT_TRUE(SupprimerTableauRessources({}, &echecs, b));
  EXPECT_EQ(echecs, (TCardinalDynArray{77}));
  EXPECT_TRUE(s.Classes->Appels.empty());
  EXPECT_FALSE(SupprimerTableauRessources({2, 3, 4, 5}, &echecs, b));
  EXPECT_EQ(echecs, (TCardinalDynArray{3, 5}));
  EXPECT_TRUE(SupprimerTableauRessources({2, 4}, &echecs, b));
  EXPECT_TRUE(ModifierGroupeDeSallesDesSalles({}, 1, b));  // no call: no room service needed
  // With one room to change the service is needed, and since none is declared the function returns
  // false.
  EXPECT_FALSE(ModifierGroupeDeSallesDesSalles({3}, 1, b));
}

TEST_F(ClientRessources, UnMotDePasseNApparaitDansAucuneTrace) {
  // Declared before the traces, so it is destroyed after them and the folder outlives the objects
  // writing into it.
  TDossierTemporaire dossier;
  std::vector<TRef<TTraceSimple>> traces;
  // The traces must exist and be active before the password call, otherwise nothing that call
  // writes would end up in the folder searched below.
  for (const char16_t* nom : {u"Reseau", u"Services", u"ServiceWeb", u"Regles"}) {
    traces.emplace_back(Creer<TTraceSimple>(nom, plat::FromUtf8((dossier.Chemin() / plat::ToUtf8(nom)).string()),
                                            true, 9, true, 0));
    traces.back()->Activer(9);
  }
  EXPECT_FALSE(ModifierMotDePasseRessource(5, u"Secret-4711", b));
  // Proves the password travelled as far as the service; without this, finding no match in the
  // files could simply mean that the call was never made.
  EXPECT_EQ(s.Professeurs->Recu, u"Secret-4711");
  for (const auto& f : std::filesystem::directory_iterator(dossier.Chemin())) {
    std::ifstream flux(f.path());
    // Reads the file character by character, spaces and line breaks included, so the search covers
    // its full text.
    const std::string texte((std::istreambuf_iterator<char>(flux)), {});
    EXPECT_EQ(texte.find("Secret-4711"), std::string::npos) << f.path();
  }
}

TEST(ClientRessourcesBases, LaFonctionAppelleLeServiceDeLaBaseDonnee) {
  // This is the base used by calls that name none, as the ModifierNomRessource call without a
  // third argument shows. The other base is reached only when passed explicitly.
  TestRegles::TBaseReglesGlobaleEssai copieDeTravail;
  TestRegles::TBaseReglesEssai serveur;
  TBaseAvecServices servicesCopie(copieDeTravail.B), servicesServeur(serveur.B);
  EXPECT_TRUE(ModifierNomRessource(1, u"Serveur", &serveur.B));
  EXPECT_EQ(servicesServeur.Classes->Appels, (std::vector<Chaine>{u"ModifierNom Serveur"}));
  EXPECT_TRUE(servicesCopie.Classes->Appels.empty());
  EXPECT_TRUE(ModifierNomRessource(1, u"Copie"));
  EXPECT_EQ(servicesCopie.Classes->Appels, (std::vector<Chaine>{u"ModifierNom Copie"}));
  // Without a service list the call returns false instead of throwing, the same outcome as for a
  // service that refuses.
  TSetupBaseXi::SetListeProxies(&serveur.B, nullptr);
  EXPECT_FALSE(ModifierNomRessource(1, u"Sans liste", &serveur.B));
}

TEST_F(ClientRessources, AjoutEtRetraitDeRessourcesDansLesCours) {
  // Nobody connected in the user database: no right to modify courses.
  const uint32_t salle = e.Ressource(G::Salle);
  // A valid room is current, so the two refusals below come from the missing right and not from
  // the lack of a resource.
  ASSERT_TRUE(e.B.XiRessource()->AccederParNumero(salle));
  EXPECT_FALSE(DroitModificationDeCours());
  EXPECT_FALSE(AjoutRessourceAutorise(b));
  EXPECT_FALSE(RetraitRessourceAutorise(b));
}


// --- Resource model rules ---

struct ReglesRessources : ::testing::Test {
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  // The grid is set before a test creates its first article; the placed courses and the conversion
  // of places into hours depend on it.
  ReglesRessources() { e.Grille20PlacesLundiAVendredi(); }

  // Reads the full record, lets the caller alter it and writes it back, so fields the caller does
  // not touch keep their values.
  void Changer(uint32_t ARessource, const std::function<void(TypeRessource&)>& AChanger) {
    TypeRessource r;
    e.B.XiRessource()->Get(ARessource, r);
    AChanger(r);
    e.B.XiRessource()->ModifierCS(ARessource, r);
  }
  // A room group standing for ANombre rooms, related to itself and to the
  // rooms given.
  uint32_t GroupeDeSalles(uint32_t ANombre, std::initializer_list<uint32_t> ASalles = {}) {
    const uint32_t groupe = e.Ressource(G::Salle, [&](TypeRessource& r) { r.NombreSalles = ANombre; });
    e.RelationRessources(groupe, groupe);
    // These extra relations are what distinguish a group holding rooms from one related only to
    // itself; ControlerNombreSalles gives different answers for the two.
    for (uint32_t s : ASalles) e.RelationRessources(groupe, s);
    return groupe;
  }
  uint32_t Controler(uint32_t ASalle, uint32_t ANombre) { return ControlerNombreSalles(ASalle, ANombre, b); }
};

TEST_F(ReglesRessources, LesComposantesDUnGroupeEtDUneClasse) {
  const uint32_t classe = e.Ressource(G::Classe);
  const uint32_t td = e.Partie(G::TD, classe);
  const uint32_t groupe = e.Ressource(G::Groupe);
  const uint32_t professeur = e.Ressource(G::Professeur);
  e.RelationRessources(groupe, classe);
  e.RelationRessources(groupe, td);
  e.RelationRessources(groupe, professeur);  // not a component
  // Starts with a foreign number to show that the set is replaced: asking for the components of a
  // class, which is not a group, must leave it empty.
  EnsembleCardinal composantes{99};
  TGroupe::ListeComposantesDeGroupeNumero(classe, composantes, b);
  EXPECT_EQ(composantes.Count(), 0);
  TGroupe::ListeComposantesDeGroupeNumero(groupe, composantes, b);
  EXPECT_EQ(composantes.VersTableau(), (TCardinalDynArray{classe, td}));
  TEnsembleRessourceEx ex;
  TGroupe::ListeComposantesExDeGroupeEx({GroupeEx, groupe}, ex, b);
  // This variant pairs each number with its kind, and the TD comes out under the general kind
  // PartieEx.
  EXPECT_EQ(ex.VersTableau(), (std::vector<TypeRessourceEx>{{ClasseEx, classe}, {PartieEx, td}}));
  TGroupe::ListeComposantesExDeGroupeEx({ClasseEx, classe}, ex, b);
  EXPECT_EQ(ex.Count(), 0);
}

TEST_F(ReglesRessources, RessourcesLieesEtAssociees) {
  const uint32_t classe = e.Ressource(G::Classe);
  const uint32_t td = e.Partie(G::TD, classe);
  const uint32_t option = e.Partie(G::Option, classe);
  const uint32_t groupe = e.Ressource(G::Groupe);
  e.RelationRessources(groupe, classe);
  const uint32_t professeur = e.Ressource(G::Professeur);
  TCardinalDynArray r;
  TRessource::AjouterRessourcesLiees({td, professeur, td}, r, 0, b);
  EXPECT_EQ(r, (TCardinalDynArray{td, professeur, td}));  // a copy, not sorted
  // Once a flag is given, the result is in ascending order and still holds the input. The previous
  // content of r is dropped, despite the Ajouter in the name.
  TRessource::AjouterRessourcesLiees({classe}, r, KLieesPartiesDesClasses, b);
  EXPECT_EQ(r, (TCardinalDynArray{classe, td, option}));
  TRessource::AjouterRessourcesLiees({option, professeur}, r, KLieesClasseMere, b);
  EXPECT_EQ(r, (TCardinalDynArray{classe, option, professeur}));
  // The group brings in its component, the class, but not the parts of that class, since
  // KLieesPartiesDesClasses is not set.
  TRessource::AjouterRessourcesLiees({groupe}, r, KLieesComposantesDuGroupe, b);
  EXPECT_EQ(r, (TCardinalDynArray{classe, groupe}));

  struct Cas {
    TCardinalDynArray Entree;
    uint8_t Flags;
    TCardinalDynArray Attendu;
  };
  // Reading the rows: from the group, KAssocieesGroupe goes down to the class and on to its parts,
  // while KAssocieesClasse has no effect on a group. From the TD, KAssocieesClasseMere adds the
  // class but not the sibling option. Adding KAssocieesPartie removes the class again, even when
  // it was in the input. A teacher yields only itself with all the bits set.
  for (const Cas& c : std::vector<Cas>{
           {{professeur}, 0xFF, {professeur}},
           {{groupe}, KAssocieesGroupe, {classe, td, option, groupe}},
           {{groupe}, KAssocieesClasse, {groupe}},
           {{classe}, KAssocieesClasse, {classe, td, option}},
           {{td}, KAssocieesClasseMere, {classe, td}},
           {{td}, KAssocieesClasseMere | KAssocieesPartie, {td}},
           {{classe, td}, KAssocieesPartie, {td}},  // the mother is taken out
       }) {
    TRessource::GetRessourceAssociee(c.Entree, r, c.Flags, b);
    // Converted to int because a uint8_t would be printed as a character in the failure message.
    EXPECT_EQ(r, c.Attendu) << int{c.Flags};
  }
  const uint32_t salle = e.Ressource(G::Salle);
  const uint32_t groupeDeSalles = GroupeDeSalles(2, {salle});
  TRessource::GetRessourceAssociee({salle}, r, KAssocieesGroupeDeSalles, b);
  EXPECT_EQ(r, (TCardinalDynArray{salle, groupeDeSalles}));
  TRessource::GetRessourceAssociee({groupeDeSalles}, r, KAssocieesGroupeDeSalles | KAssocieesSallesDuGroupe, b);
  EXPECT_EQ(r, (TCardinalDynArray{salle, groupeDeSalles}));
  // Number 0 is skipped without error. An unknown non-zero number given to Genre throws, unlike
  // StrIdentifiantRessource and EffectifRessource, which answer an empty text and 0.
  EXPECT_EQ(TRessource::Genres({0, td, salle}, b), (TypeListeGenreRessource{G::TD, G::Salle}));
  EXPECT_THROW(TRessource::Genre(999, b), EExceptionArticleInexistant);
}

TEST_F(ReglesRessources, RecherchesParTexteExact) {
  const uint32_t vide = e.Ressource(G::Salle);
  const uint32_t b1 = e.E.Ressource(G::Salle, u"B", u"2");
  const uint32_t a1 = e.E.Ressource(G::Salle, u"A", u"3");
  Changer(a1, [](TypeRessource& r) { r.Identifiant = u"Id"; });
  const uint32_t professeur = e.Ressource(G::Professeur, u"P");
  Changer(professeur, [](TypeRessource& r) { r.IdentifiantCAS = u"cas"; });
  EXPECT_EQ(PremiereRessourceDuGenre(G::Salle, b), vide);
  EXPECT_EQ(PremiereRessourceDuGenre(G::Groupe, b), 0u);
  // Placed on b1, which is not the first room, so a search that moved the current article would be
  // noticed here and after the traversals below.
  e.B.XiRessource()->AccederParNumero(b1);
  EXPECT_EQ(NumeroPremiereRessourceDuGenre(G::Salle, b), vide);
  EXPECT_EQ(e.B.XiRessource()->NumeroArticleCourant(), b1);
  EXPECT_EQ(NumeroRessourceDeGenreEtIdentifiant(G::Salle, u"Id", b), a1);
  // The comparison respects case, and the next line shows that the genre must match as well.
  EXPECT_EQ(NumeroRessourceDeGenreEtIdentifiant(G::Salle, u"ID", b), 0u);
  EXPECT_EQ(NumeroRessourceDeGenreEtIdentifiant(G::Professeur, u"Id", b), 0u);
  EXPECT_EQ(NumeroProfesseurDeIdentifiantCAS(u"cas", b), professeur);
  EXPECT_EQ(NumeroProfesseurDeIdentifiantCAS(u"CAS", b), 0u);
  // Once vide is declared the empty article of its genre, ListeRessourcesDuGenre leaves it out and
  // finds 2 rooms, while CompterRessourcesDuGenre and the traversal still include it and find 3.
  e.B.XiRessource()->SetNumeroArticleVide(G::Salle, vide);
  TCardinalDynArray salles;
  EXPECT_EQ(ListeRessourcesDuGenre(G::Salle, salles, b), 2u);
  EXPECT_EQ(salles, (TCardinalDynArray{b1, a1}));  // code order
  EXPECT_EQ(CompterRessourcesDuGenre(G::Salle, b), 3u);
  TCardinalDynArray vus;
  // Each visited room is made current while the callback runs, which is how the callback learns
  // its number. The result is false when no callback answered true; the search by code below
  // answers true and gets true back.
  EXPECT_FALSE(ParcourirRessourcesDuGenre(
      G::Salle, [&] { return vus.push_back(e.B.XiRessource()->NumeroArticleCourant()), false; }, b));
  EXPECT_EQ(vus, (TCardinalDynArray{vide, a1, b1}));  // name order
  vus.clear();
  EXPECT_TRUE(ParcourirRessourcesDuGenreDeCode(
      G::Salle, u"3", [&] { return vus.push_back(e.B.XiRessource()->NumeroArticleCourant()), true; }, b));
  EXPECT_EQ(vus, (TCardinalDynArray{a1}));
  EXPECT_EQ(e.B.XiRessource()->NumeroArticleCourant(), b1);
  EXPECT_EQ(StrIdentifiantRessource(a1, b), u"Id");
  // A room without an identifier gives one space, whereas an unknown number gives an empty text;
  // callers can tell the two apart.
  EXPECT_EQ(StrIdentifiantRessource(b1, b), u" ");
  EXPECT_EQ(StrIdentifiantRessource(999, b), u"");
}

TEST_F(ReglesRessources, PartiesParCodeNomEtPartition) {
  const uint32_t classe = e.Ressource(G::Classe);
  const uint32_t td = e.Partie(G::TD, classe);
  Changer(td, [](TypeRessource& r) {
    r.Nom = u"Td";
    r.Code = u"T";
  });
  const uint32_t partition = e.B.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(td);
  EXPECT_EQ(TTD::NumeroTDDeCodeNomEtNoPartition(u"T", u"Td", partition, b), td);
  EXPECT_EQ(TTD::NumeroTDDeCodeNomEtNoPartition(u"T", u"TD", partition, b), 0u);
  // The partition is part of the key: the right code and name under another partition number find
  // nothing.
  EXPECT_EQ(TTD::NumeroTDDeCodeNomEtNoPartition(u"T", u"Td", partition + 100, b), 0u);
  const uint32_t sansNom = TestRegles::NouvelArticle(*e.B.XiPartition(), e.E.Ident, [&](TypePartition& p) {
    p.NumeroClasse = classe;
  });
  // The option is attached by hand in three steps: a partition owned by the class, a relation from
  // the option to that partition, and the relation between class and option below.
  const uint32_t option = e.E.Ressource(G::Option, u"Opt", u"O");
  TestRegles::NouvelArticle(*e.B.XiRelationRessourcePartition(), e.E.Ident, [&](TypeRelationRessourcePartition& r) {
    r.NumeroRessource = option;
    r.NumeroPartition = sansNom;
  });
  e.RelationRessources(classe, option);
  EXPECT_EQ(TOption::NumeroOptionDeCodeNomEtNoClasse(u"O", u"Opt", classe, b), option);
  TCardinalDynArray parties;
  EXPECT_EQ(ListePartiesDeGenreDeClasse(G::Option, classe, parties, b), 1u);
  EXPECT_EQ(parties, (TCardinalDynArray{option}));
  EXPECT_EQ(ListeTDsDeClasse(classe, parties, b), 1u);
  EXPECT_EQ(parties, (TCardinalDynArray{td}));
  // Two ways to get an empty list: a genre that is not a kind of part, and a number that is not a
  // class. In both cases the count returned is 0.
  EXPECT_EQ(ListePartiesDeGenreDeClasse(G::Classe, classe, parties, b), 0u);
  EXPECT_EQ(ListePartiesDeGenreDeClasse(G::TD, td, parties, b), 0u);
}

TEST_F(ReglesRessources, EffectifSelonLaConfiguration) {
  struct Cas {
    G Genre;
    bool ParEleves, Effectif;
    uint32_t Saisi, Attendu;
  };
  // The calculated figure is 30 in every row, so 30 in the last column means it was chosen over
  // the entered one. A class needs both settings for that, a group takes it with GestionEffectif
  // alone, and teachers and rooms keep the entered figure even with both on.
  for (const Cas& c : std::vector<Cas>{
           {G::Classe, false, false, 12, 12},
           {G::Classe, false, false, 0, 0},
           {G::Classe, true, true, 12, 30},
           {G::Classe, true, false, 12, 12},
           {G::Classe, false, true, 12, 12},
           {G::Groupe, false, true, 12, 30},
           {G::TD, true, true, 12, 30},
           {G::Professeur, true, true, 12, 12},
           {G::Salle, true, true, 12, 12},
       }) {
    e.B.ParametresConfiguration()->SetGestionParEleves(c.ParEleves);
    e.B.ParametresConfiguration()->SetGestionEffectif(c.Effectif);
    const uint32_t r = e.Ressource(c.Genre, [&](TypeRessource& x) {
      x.EffectifSaisi = c.Saisi;
      x.EffectifCalcule = 30;
    });
    // The streamed values identify the failing row, since a loop gives one source position for
    // them all.
    EXPECT_EQ(EffectifRessource(r, b), c.Attendu) << int(c.Genre) << c.ParEleves << c.Effectif << c.Saisi;
    e.B.XiRessource()->AccederParNumero(r);
    EXPECT_EQ(EffectifRessourceCourante(b), c.Attendu);
  }
  EXPECT_EQ(EffectifRessource(999, b), 0u);
}

TEST_F(ReglesRessources, TextesDesHeures) {
  const uint32_t professeur = e.Ressource(G::Professeur, [](TypeRessource& r) {
    r.MaxHeuresJour = 5;  // 2 places an hour: 2h30
    r.MaxHeuresHebdo = 0;
    // Hundredths of an hour: 1234 is 12.34 hours, and 0.34 of an hour is 20.4 minutes, cut to 20,
    // hence 12:20 in minutes and 12,34 in decimal form.
    r.QuotiteService = 1234;
  });
  // Ten hours spread over the 20 places of a day give the 2 places an hour used above. In decimal
  // form the separator passed is not used: 5 places read 2,50 and not 2h50.
  e.B.ParametresTemps()->SetHeuresParJour(10);
  e.B.XiRessource()->AccederParNumero(professeur);
  EXPECT_EQ(StrMaxHeuresJourRessourceCourante(false, false, u"h", b), u"2h30");
  EXPECT_EQ(StrMaxHeuresJourRessourceCourante(true, false, u"h", b), u"2,50");
  EXPECT_EQ(StrMaxHeuresHebdoRessourceCourante(false, false, u"h", b), u"");
  EXPECT_EQ(StrQuotiteServiceRessourceCourante(false, false, u":", b), u"12:20");
  EXPECT_EQ(StrQuotiteServiceRessourceCourante(true, false, u"", b), u"12,34");
  EXPECT_EQ(StrEcartOccupationPondereeRessourceCourante(false, false, u"h", b), u"");
  // With no resource to read, the text is empty and nothing is thrown.
  e.B.XiRessource()->AccederParNumero(0);
  EXPECT_EQ(StrMaxHeuresJourRessourceCourante(false, false, u"h", b), u"");
}

TEST_F(ReglesRessources, MatieresDesCoursDeLaRessource) {
  const uint32_t professeur = e.Ressource(G::Professeur);
  const uint32_t m1 = e.E.Matiere(u"M1"), m2 = e.E.Matiere(u"M2");
  // The subjects are linked out of order and M2 twice, so the expected list shows both the sorting
  // and the removal of duplicates.
  for (uint32_t matiere : {m2, m1, m2})
    e.RelationCours(e.Cours([&](TypeCours& c) {
      c.NumeroMatiere = matiere;
      c.DomaineCours = c.DomainePotentiel = {1, 2};
    }),
                    professeur);
  TCardinalDynArray matieres;
  ListeMatieresDeRessource(professeur, matieres, b);
  EXPECT_EQ(matieres, (TCardinalDynArray{m1, m2}));
}

TEST_F(ReglesRessources, ControleDuNombreDeSalles) {
  const uint32_t professeur = e.Ressource(G::Professeur);
  const uint32_t simple = e.Ressource(G::Salle);
  const uint32_t s1 = e.Ressource(G::Salle), s2 = e.Ressource(G::Salle);
  const uint32_t groupe = GroupeDeSalles(3, {s1, s2});
  const uint32_t seul = GroupeDeSalles(3);
  // Gives the current article a known position, checked after the series of calls to show that the
  // control does not move it.
  e.B.XiRessource()->AccederParNumero(simple);
  EXPECT_EQ(Controler(professeur, 1), KNombreSallesRessourceErronee);
  EXPECT_EQ(Controler(999, 1), KNombreSallesRessourceErronee);
  EXPECT_EQ(Controler(s1, 2), KNombreSallesDansUnGroupe);
  EXPECT_EQ(Controler(simple, 2), KNombreSallesSalleSimple);
  EXPECT_EQ(Controler(simple, 1), KNombreSallesAccepte);
  EXPECT_EQ(Controler(groupe, 4), KNombreSallesGroupeTropPetit);
  EXPECT_EQ(Controler(groupe, 3), KNombreSallesAccepte);
  // Going from 3 down to 1 is refused while rooms are related to the group. For the group without
  // rooms, going to 1 is reported as a dissociation and going to 2 as a reduction.
  EXPECT_EQ(Controler(groupe, 1), KNombreSallesGroupeNonVide);
  EXPECT_EQ(Controler(seul, 1), KNombreSallesDissociation);
  EXPECT_EQ(Controler(seul, 2), KNombreSallesReduction);
  EXPECT_EQ(e.B.XiRessource()->NumeroArticleCourant(), simple);
  // One course at place 4 on week 1: still one room used.
  const uint32_t premier = e.CoursPlace(4, 2, {1});
  e.RelationCours(premier, seul, {1});
  EXPECT_EQ(Controler(seul, 1), KNombreSallesDissociation);
  // A second course on that place and week.
  e.RelationCours(e.CoursPlace(5, 1, {1, 2}), seul, {1});
  EXPECT_EQ(Controler(seul, 1), KNombreSallesPlusDUneSimultanee);
  // The first course uses two of its rooms on week 1.
  e.RelationCours(premier, seul, {1});
  EXPECT_EQ(Controler(seul, 1), KNombreSallesPlusDUneUtilisee);
  // Three of its rooms in use at place 5 on week 1.
  EXPECT_EQ(Controler(seul, 2), KNombreSallesTropFaible);
}

TEST_F(ReglesRessources, SuperpositionSurLesSemainesDesRelations) {
  const uint32_t professeur = e.Ressource(G::Professeur);
  // Covers places 10 and 11. The next course is also at 11 and both run on weeks 1 and 2, yet the
  // teacher attends one on week 1 and the other on week 2, so there is no overlap: the weeks of
  // the relation decide, not those of the course.
  e.RelationCours(e.CoursPlace(10, 2, {1, 2}), professeur, {1});
  e.RelationCours(e.CoursPlace(11, 1, {1, 2}), professeur, {2});
  e.B.XiRessource()->AccederParNumero(professeur);
  EXPECT_FALSE(SuperpositionCoursRessourceCourante(b));
  // Shares place 11 and week 1 with the first course, but a course marked CoursPere is left out of
  // the comparison.
  const uint32_t pere = e.CoursPlace(11, 1, {1}, [](TypeCours& c) { c.ParenteCours = CoursPere; });
  e.RelationCours(pere, professeur, {1});
  EXPECT_FALSE(SuperpositionCoursRessourceCourante(b));
  // Meets the second course at place 11 on week 2, the first real overlap for this teacher.
  e.RelationCours(e.CoursPlace(11, 1, {2, 3}), professeur, {2, 3});
  EXPECT_TRUE(SuperpositionCoursRessourceCourante(b));
}

TEST_F(ReglesRessources, LesCoursSansSiteDUneSalle) {
  TBaseAvecServices services{e.B};
  // Must be on, because an added domain is not sent to the service while this setting is off.
  e.B.ParametresConfiguration()->SetSuiviModificationPageHTML(true);
  const uint32_t salle = e.Ressource(G::Salle);
  e.RelationCours(e.CoursPlace(0, 1, {1}), salle);
  const uint32_t site = TestRegles::NouvelArticle(*e.B.XiSite(), e.E.Ident, [](TypeSite&) {});
  // This course has a site, so it must not contribute to the report. Relations made through the
  // fixture are not recorded in Appels, which leaves only the calls of
  // ReappliquerDomainesCoursSansSite there.
  e.RelationCours(e.CoursPlace(2, 1, {1}, [&](TypeCours& c) { c.NumeroSite = site; }), salle);
  ReappliquerDomainesCoursSansSite(salle, b);
  // The weeks of the course without site reported to the room, once.
  EXPECT_EQ(services.Classes->Appels, (std::vector<Chaine>{u"MettreAJourDomaineModifie ajout"}));
}

}  // namespace
