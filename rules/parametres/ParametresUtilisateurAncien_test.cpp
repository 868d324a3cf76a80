/*
 * Feeds hand-made settings data of versions 6.0.2, 6.0.99 and 7.0.6 to the per-user settings and
 * checks what the preferences and the article tables hold afterwards. TDonneesAnciennes builds the
 * bytes: 256 zero bytes carrying the version, which the tests patch with Poser or extend with the
 * later elements. The fixture opens the settings, reads those bytes and closes the settings on its
 * way out. Nothing in the data names its fields, so one byte too many or too few shifts what
 * follows.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/serial/BinaryFormatter.h"
#include "nettables/NetBaseZV.h"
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
  // Overwrites without growing Octets: AOffset + 4 must already lie within it, as it does for the
  // offsets below 256 used after construction.
  void Poser(size_t AOffset, uint32_t AValeur) { std::memcpy(Octets.data() + AOffset, &AValeur, 4); }
  // The two blocks of that version.
  TDonneesAnciennes(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease) {
    // Two blocks of 128 bytes, the second starting at 128; offset 124 of block 2 is therefore 252,
    // its last four bytes.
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
      // 4 + 1 + 3 padding bytes make the 8 announced in front of the elements.
      U32(ident);
      U8(drapeau);
      Zeros(3);
    }
  }
};

struct DonneesAnciennes : ::testing::Test {
  TestUtilisateurs::TUtilisateursEnregistres U;
  TestRegles::TBaseReglesGlobaleEssai E;
  // Net is built over E.B and Infos works on Net, hence the order of the members; the destructor
  // closes Infos while both are still alive.
  TPossede<TNetBaseZV> Net{Creer<TNetBaseZV>(0, &E.B, 0)};
  TInfosUtilisateurNetBase Infos;

  ~DonneesAnciennes() override { Infos.Fermer(Net.get()); }
  TParametresUtilisateur& P() { return *static_cast<TParametresUtilisateur*>(Infos.Parametres()); }
  void Lire(const std::string& AOctets) {
    Infos.Initialiser(Net.get());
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
  // 0 comes out as ColCoursClasse, the value SetChampsListeCours2 stores for 0, and not as the
  // creation value ColCoursProf.
  d.Poser(128 + 72, 0);  // second course sort field: its substitute
  d.Poser(128 + 76, ColProfNom);
  // Spoiled beforehand, so the 3 expected at index 0 below has to come from opening or reading the
  // settings.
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
  // 0x0E is binary 1110: bits 1, 2 and 3 are set, one bit per week number. The next word completes
  // the 8 bytes of the domain.
  d.U32(0x0000000Eu);  // weeks 1 to 3
  d.U32(0);
  d.Zeros(64);
  d.U32(3);  // SuiviHebdomadaireCFA
  d.U32(1);  // RecapitulatifAnnuelCFA
  d.Zeros(64);
  // Groupe comes out true and Salle false, the reverse of a new object, so both expectations
  // depend on these bytes.
  for (uint8_t c : {0, 1, 1, 0, 0, 0}) d.U8(c);
  for (int32_t p : {1, 2, 3, 4, 5, 6, 7, 8, 9}) d.U32(static_cast<uint32_t>(p));
  d.U32(0);  // the timetable choices: none, their defaults
  d.U32(8);
  // The data holds persistent idents, which NumeroEnIdent gets from the article numbers. Flag 0
  // takes the subject out of the extraction; the one not listed stays in.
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
  // The same relation is sent twice with flag 1, first in 6.0.2 data and then in 6.0.99 data, and
  // the outcome must differ.
  for (bool recent : {false, true}) {
    TDonneesAnciennes d(6, 0, recent ? 99 : 2);
    // 186 bytes for the recent layout and 441 for the older one, which starts with 7 bytes instead
    // of 8 and has 256 bytes more in the middle.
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
    // Closed here so the second pass opens fresh settings; the destructor then closes once more,
    // which Fermer has to accept.
    Infos.Fermer(Net.get());
  }
}

}  // namespace
