#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "foundation/props/TSauvegardeurTLV.h"
#include "foundation/serial/BinaryFormatter.h"
#include "nettables/NetBaseZV.h"
#include "rules/SupExtra.h"
#include "rules/SupChoixAffichagePlanning.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "rules/testing/BaseReglesEssai.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using G = TypeGenreRessource;

// Settings data of the older layout, made byte by byte.
struct TDonneesAnciennes {
  std::string Octets;
  void U32(uint32_t AValeur) { Octets.append(reinterpret_cast<const char*>(&AValeur), 4); }
  void U8(uint8_t AValeur) { Octets.push_back(static_cast<char>(AValeur)); }
  void Zeros(size_t ANombre) { Octets.append(ANombre, '\0'); }
  void Poser(size_t AOffset, uint32_t AValeur) { std::memcpy(Octets.data() + AOffset, &AValeur, 4); }
  // A short text in a field of ATaille bytes: its length, then its bytes.
  void Texte(size_t ATaille, const std::string& ATexte) {
    U8(static_cast<uint8_t>(ATexte.size()));
    Octets += ATexte;
    Zeros(ATaille - 1 - ATexte.size());
  }
  // An empty tag-length-value block.
  void BlocTLVVide() {
    TProprietes vide;
    TMemoryStream flux;
    TSauvegardeurTLV::EcrireTLV(&vide, &flux);
    Octets.append(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.GetSize()));
  }
  // The two blocks of that version.
  TDonneesAnciennes(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease) {
    Zeros(256);
    Poser(0, AVersion);
    Poser(4, ASousVersion);
    Poser(8, ARelease);
  }
  // A block of the older extraction: count, size 8, the elements.
  void BlocExtraction(std::initializer_list<std::pair<uint32_t, uint8_t>> AElements) {
    U32(static_cast<uint32_t>(AElements.size()));
    U32(8);
    for (const auto& [ident, drapeau] : AElements) {
      U32(ident);
      U8(drapeau);
      Zeros(3);
    }
  }
};

struct DonneesAnciennes : ::testing::Test {
  TestUtilisateurs::TUtilisateursEnregistres U;
  TestRegles::TBaseReglesGlobaleEssai E;
  TPossede<TNetBaseZV> Net{Creer<TNetBaseZV>(0, &E.B, 0)};
  TInfosUtilisateurNetBase Infos;

  ~DonneesAnciennes() override { Infos.Fermer(Net.get()); }
  TParametresUtilisateur& P() { return *static_cast<TParametresUtilisateur*>(Infos.Parametres()); }
  void Lire(const std::string& AOctets, const std::function<void(TParametresUtilisateur&)>& AAvant = {}) {
    Infos.Initialiser(Net.get());
    if (AAvant) AAvant(P());
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    Infos.Lire(Net.get(), f.get(), [this](int AProgression) { Progressions.push_back(AProgression); });
  }
  std::vector<int> Progressions;
};

TEST_F(DonneesAnciennes, LesDeuxBlocsDonnentLeursReglagesEtLaSuiteGardeSesDefauts) {
  TDonneesAnciennes d(6, 0, 2);
  d.Poser(16, 2);   // locking in single selection: {Impose}
  d.Poser(20, 1);   // stop at the first failure
  d.Poser(24, 7);   // a state kept neither: Pose
  d.Poser(84, 5);   // planning days: at most 3
  d.Poser(108, 1);  // confirmations from block 2, offset 124
  d.Poser(128 + 124, 0);
  d.Poser(128 + 72, 0);  // second course sort field: its substitute
  d.Poser(128 + 76, ColProfNom);
  ValeursFichierParametres()[0] = 9;
  Lire(d.Octets);
  EXPECT_EQ(P().EtatsOuLeVerrouillageEstActifEnMono(), TypeEnsembleEtatCours{Impose});
  EXPECT_TRUE(P().ArretSur1erEchec());
  EXPECT_EQ(P().EtatPourCoursPoseManuellement(), Pose);
  EXPECT_LE(P().NombreJoursPlanning(), 3);
  EXPECT_FALSE(P().ConfirmerMessages());
  EXPECT_EQ(P().TriAffichage().ChampsListeCours2(), ColCoursClasse);
  EXPECT_EQ(P().TriAffichage().ChampsListeModule(), ColModuleLibelle);
  EXPECT_EQ(P().RangRessourceEleve(), -1);
  // Ending after block 2: the later elements keep their defaults.
  EXPECT_EQ(P().SuiviHebdomadaireCFA(), 255u);
  EXPECT_EQ(P().ListeCourante(), u"MATIERES");
  EXPECT_EQ(P().EtatsOuLeVerrouillageEstActifEnMulti(), TypeEnsembleEtatCours{Impose});
  EXPECT_EQ(ValeursFichierParametres(), (TypeValeursParDefautFichierParametres{3, 3, 2, 2, 1, 2, 2, 6, 14, 2, 2, 1}));
  EXPECT_FALSE(P().SontModifies());
  ASSERT_FALSE(Progressions.empty());
  EXPECT_EQ(Progressions.back(), 10);
}

TEST_F(DonneesAnciennes, LesElementsEtLExtractionSuiventLesBlocs) {
  const uint32_t matiere =
      TestRegles::NouvelArticle(*E.B.XiMatiere(), E.E.Ident, [](TypeMatiere& m) { m.Libelle = u"Maths"; });
  const uint32_t autreMatiere =
      TestRegles::NouvelArticle(*E.B.XiMatiere(), E.E.Ident, [](TypeMatiere& m) { m.Libelle = u"Chimie"; });
  const uint32_t cache = E.Cours(), libre = E.Cours();
  const uint32_t eleve = E.Eleve();
  TDonneesAnciennes d(7, 0, 6);
  d.U32(0x0000000Eu);  // weeks 1 to 3
  d.U32(0);
  d.Zeros(64);
  d.U32(3);  // SuiviHebdomadaireCFA
  d.U32(1);  // RecapitulatifAnnuelCFA
  d.Zeros(64);
  for (uint8_t c : {0, 1, 1, 0, 0, 0}) d.U8(c);
  for (int32_t p : {1, 2, 3, 4, 5, 6, 7, 8, 9}) d.U32(static_cast<uint32_t>(p));
  d.U32(0);  // the timetable choices: none, their defaults
  d.U32(8);
  d.BlocExtraction({{E.B.XiMatiere()->NumeroEnIdent(matiere), 0}});
  d.BlocExtraction({});
  d.BlocExtraction({{E.B.XiCours()->NumeroEnIdent(cache), 0}});
  d.BlocExtraction({{E.B.XiEleve()->NumeroEnIdent(eleve), 0}});
  d.U32(0);
  d.U32(12);  // the modules' block of another size: nothing more is read there
  Lire(d.Octets);

  EXPECT_EQ(P().DomaineAffichage(), (TypeDomaine{1, 2, 3}));
  EXPECT_EQ(P().SuiviHebdomadaireCFA(), 3u);
  EXPECT_EQ(P().RecapitulatifAnnuelCFA(), 1u);
  EXPECT_FALSE(P().AvecComposantes(G::Professeur));
  EXPECT_TRUE(P().AvecComposantes(G::Groupe));
  EXPECT_FALSE(P().AvecComposantes(G::Salle));
  EXPECT_EQ(P().PonderationsCalculateur()[static_cast<TypeGenrePonderationCalculateur>(8)], 9);
  EXPECT_FALSE(P().MatieresExtraites().Contient(matiere));
  EXPECT_TRUE(P().MatieresExtraites().Contient(autreMatiere));
  EXPECT_FALSE(E.B.XiCours()->GetArticle(cache)->FContenu.EstExtrait);
  EXPECT_TRUE(E.B.XiCours()->GetArticle(libre)->FContenu.EstExtrait);
  EXPECT_FALSE(E.B.XiEleve()->GetArticle(eleve)->FContenu.EstExtrait);
  EXPECT_NE(TableInfosAfficheesPlanning(), nullptr);
}

TEST_F(DonneesAnciennes, AvantLaVersion699LExtractionEstLueSansEtreAppliquee) {
  const uint32_t classe = E.Ressource(G::Classe);
  const uint32_t td = E.Partie(G::TD, classe);
  const uint32_t relation = E.B.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(classe, td);
  const uint32_t ident = E.B.XiRelationRessources()->NumeroEnIdent(relation);
  for (bool recent : {false, true}) {
    TDonneesAnciennes d(6, 0, recent ? 99 : 2);
    d.Zeros(recent ? 8 + 64 + 4 + 4 + 64 + 6 + 36 : 7 + 64 + 4 + 4 + 256 + 64 + 6 + 36);
    d.U32(0);  // the timetable choices
    d.U32(8);
    for (int bloc = 0; bloc < (recent ? 8 : 6); ++bloc) {
      d.U32(bloc == 1 ? 1 : 0);
      if (!recent) d.U32(0);  // ignored
      d.U32(8);
      if (bloc == 1) {
        d.U32(ident);  // the class's relation to its TD, shown
        d.U8(1);
        d.Zeros(3);
      }
    }
    Lire(d.Octets);
    // A new user's settings hide the TD; only recent data shows it.
    EXPECT_EQ(E.B.XiRelationRessources()->GetArticle(relation)->FContenu.EstExtrait, recent) << recent;
    Infos.Fermer(Net.get());
  }
}


// Data of 7.0.4 up to its last element, every section empty; the skin
// colours and the archive sort columns stand at their places.
TEST_F(DonneesAnciennes, LesCouleursDuSkinEtLesTrisDArchivageSontGardes) {
  TDonneesAnciennes d(7, 0, 4);
  d.Zeros(8 + 64 + 8 + 64 + 6 + 36);
  d.U32(0);  // the timetable choices
  d.U32(8);
  for (int bloc = 0; bloc < 8; ++bloc) d.BlocExtraction({});
  d.U32(0);  // the columns
  d.U32(124);
  d.Zeros(9 + 3 + 4 + 1);
  for (uint32_t taille : {8, 8, 8, 12}) {  // the visibility sections
    d.U32(0);
    d.U32(taille);
  }
  d.Zeros(1 + 1 + 1);
  d.U32(1);  // OptionEnvoiQrTParEMail
  d.Zeros(1 + 1 + 1);
  d.U32(0);  // the occupancy availability: none
  d.Zeros(2 + 4);
  d.U32(1);  // ChoixAffichageApportsMatiereDiplome
  d.Zeros(6 + 1);
  d.U32(3);  // NiveauDeploiementApportMatiere
  d.Zeros(1 + 16 + 3 + 3 + 8);
  d.Texte(256, "SALLES");
  d.Texte(256, "GRILLE");
  d.Zeros(256);
  d.Texte(256, "Bleu");  // the skin colour of the boxes
  d.U8(0);
  d.Texte(256, "Vert");  // that of the course cards
  d.Zeros(28);
  d.BlocTLVVide();  // the separators
  d.Zeros(1 + 1);
  d.U32(0x336699);  // the skin colour of the domains
  d.U32(1);         // locking in multiple selection
  d.Zeros(1 + 1 + 4 + 3);
  d.BlocTLVVide();  // the session details
  d.Zeros(4 + 1 + 1 + 4 + 4);
  d.BlocTLVVide();  // the display labels
  d.Zeros(1 + 64 + 16 + 1);
  for (const char* tri : {"A1", "A2", "B1", "B2", "D1", "", "E1", "E2"}) d.Texte(31, tri);
  d.U8(5);  // ParametresCreationAutoTDs
  Lire(d.Octets, [](TParametresUtilisateur& AP) {
    AP.ChoixCouleurSkin().Ajouter(u"Boite", TProprietes::TypeValeurProp::ImplicitDepuisChaine(u"Gris"));
    AP.ChoixCouleurSkin().Ajouter(u"Domaine", TProprietes::TypeValeurProp::ImplicitDepuisInteger(0));
  });

  EXPECT_EQ(P().ListeCourante(), u"SALLES");
  EXPECT_EQ(P().AffichageCourant(), u"GRILLE");
  TProprietes& skin = P().ChoixCouleurSkin();
  EXPECT_EQ(skin.Get(u"Boite", u""), u"Bleu");
  EXPECT_FALSE(skin.ProprieteExiste(u"FicheCours"));  // not among the current colours
  EXPECT_EQ(skin.Get(u"Domaine", int32_t{0}), 0x336699);
  TypeTableTrisArchivageCourriers attendus;
  InitialiserTrisArchivageCourriers(attendus);
  attendus[0] = {u"A1", u"A2"};
  attendus[1] = {u"B1", u"B2"};
  attendus[3] = {u"D1", u""};
  attendus[4] = {u"E1", u"E2"};
  for (size_t e = 0; e < attendus.size(); ++e) {
    EXPECT_EQ(P().TrisArchivageCourriers()[e].NomColTri1, attendus[e].NomColTri1) << e;
    EXPECT_EQ(P().TrisArchivageCourriers()[e].NomColTri2, attendus[e].NomColTri2) << e;
  }
  EXPECT_EQ(P().ParametresCreationAutoTDs(), 5);
  EXPECT_FALSE(P().SontModifies());
}

// Data of 6.0.4 and 6.0.5 with a visible course among the empty ones tell
// the user; other versions, or the course hidden, tell nothing.
TEST_F(DonneesAnciennes, LesCoursVidesVisiblesDe604Et605SontSignales) {
  const uint32_t cours = E.Cours();
  struct TCas {
    uint32_t Release;
    bool Visible;
    bool Signale;
  };
  CoursVides().Vider();
  CoursVides().Ajouter(cours);
  for (const TCas& c : {TCas{3, true, false}, TCas{4, true, true}, TCas{5, true, true}, TCas{5, false, false},
                        TCas{6, true, false}}) {
    E.B.XiCours()->GetArticle(cours)->FContenu.EstVisualisable = c.Visible;
    EXPECT_EQ(AvertirCoursVidesVisibles(CreerVersion(u"", 6, 0, c.Release, 0), &E.B), c.Signale)
        << c.Release << c.Visible;
  }
  CoursVides().Vider();
  EXPECT_FALSE(AvertirCoursVidesVisibles(CreerVersion(u"", 6, 0, 4, 0), &E.B));
}

}  // namespace
