// The course table's older layouts, chosen by the base's version, and the
// translation of courses to a converted time grid.
#include "nettables/NetTableZV_CoursAnciennes.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/crypto/Brouillage.h"
#include "data/base/CleEtrangere.h"
#include "nettables/GrilleHoraireLueZV.h"
#include "nettables/testing/TablesReseauEssaiZV.h"

namespace {

using namespace essai_reseau_zv;

// Copies the raw bytes of AValeur, so T must have the exact width of the stored field; a bare int
// literal would write 4 bytes over a 1-byte field and its neighbours. The string must already
// reach AOffset + sizeof(T), since memcpy does not grow it.
template <class T>
void Poser(std::string& AOctets, size_t AOffset, T AValeur) {
  std::memcpy(AOctets.data() + AOffset, &AValeur, sizeof(T));
}
// A login in the older scrambled form of 36 bytes.
std::string AncienLogin(const std::string& ANom) {
  // The name starts at byte 4, behind four leading bytes, and the rest stays zero before
  // scrambling. A name can therefore have at most 32 characters, or the copy would run past the
  // array.
  uint8_t octets[36] = {7, 1, 9, 3};
  std::memcpy(octets + 4, ANom.data(), ANom.size());
  AppliquerSuitePseudoAleatoire(octets, sizeof octets, 4, true);
  return std::string(reinterpret_cast<const char*>(octets), sizeof octets);
}

// Fills a base with the articles that courses refer to, and builds the network table that a given
// base version calls for. The tests poke bytes into a blank block, load it through that table and
// compare the courses that reach the base.
class NetCoursAnciennes : public TablesReseauEssaiZV {
 protected:
  void SetUp() override {
    TablesReseauEssaiZV::SetUp();
    TypeMatiere vide{};
    Base->XiMatiere()->InitialiserArticle(vide);
    // The empty subject, the default weighting and the typology "Aucun" are registered in their
    // tables because the reading falls back on these numbers when a reference cannot be resolved.
    Base->XiMatiere()->FNumeroArticleVide = Base->XiMatiere()->CreerCS(vide);
    TypeMatiere maths = vide;
    maths.Libelle = u"Maths";
    matiere = Base->XiMatiere()->CreerCS(maths);
    TypePonderation p{0, 36000};
    Base->XiPonderation()->FNumeroArticleDefaut = Base->XiPonderation()->CreerCS(p);
    TypeTypologieCours t{0, 0, u"Aucun", 0, {}};
    Base->XiTypologieCours()->FNumeroTypologieAucun = Base->XiTypologieCours()->CreerCS(t);
    TypeRegroupementCours r{0, TypeChaineCourte8(u"G1")};
    regroupement = Base->XiRegroupementCours()->CreerCS(r);
  }
  // The class a row gives at AVersion, made by its factory over the row's
  // table.
  TPossede<TNetXi> Table(uint32_t ALigne, const TypeVersion& AVersion, TXiClientServeur_* AXi) {
    // Rows are numbered from 1 and the array from 0, so row 32 of the courses is element 31.
    const TypeLigneNetBaseZV& ligne = LignesNetBaseZV()[ALigne - 1];
    TFabriqueNetXiZV fabrique = FabriqueNetXiZV(ClasseNetXiPourVersion(ligne, AVersion));
    EXPECT_NE(fabrique, nullptr);
    // A missing factory is reported as a failed expectation and gives an empty pointer instead of
    // a call through null.
    return TPossede<TNetXi>(fabrique ? fabrique(NetBase.get(), ligne, AXi) : nullptr);
  }
  // Copies the courses out in the order of NumerosArticles, which lets the tests match them by
  // index with the blocks they loaded.
  std::vector<TypeCours> Cours() {
    std::vector<TypeCours> r;
    for (uint32_t n : Base->XiCours()->NumerosArticles()) {
      TypeCours c{};
      Base->XiCours()->TryGet(n, c);
      r.push_back(c);
    }
    return r;
  }
  // The grid read: 8 places a day, 4 an hour, Monday to Saturday; the grid
  // converted to: 4 places a day in 2 hours, Monday to Friday.
  void GrilleDe4A2PlacesParHeure() {
    // The grid read is held outside the base, through these free functions, while the target grid
    // belongs to the base's ParametresTemps. The translation compares the two: 4 places an hour
    // against 4 / 2 = 2.
    AffecterPlacesParJourGrilleLue(8);
    AffecterPlacesParHeureGrilleLue(4);
    JoursOuvresGrilleLue().SetValeur(KLundiASamedi);
    Base->ParametresTemps()->SetPlacesParJour(4);
    Base->ParametresTemps()->SetHeuresParJour(2);
    // Bits 1 to 5 are Monday to Friday. Saturday, bit 6, is worked in the grid read but not here,
    // which is what leaves a Saturday course without a place.
    Base->ParametresTemps()->JoursOuvres().SetValeur(0b00111110);
  }

  // Numbers in the base, not idents. Blocks that store idents need NumeroEnIdent first.
  uint32_t matiere = 0, regroupement = 0;
};

TEST_F(NetCoursAnciennes, EachVersionReadsItsLayout) {
  const struct {
    TypeVersion Version;
    const char16_t* Classe;
    int32_t Taille;
  } cas[] = {{CreerVersion(u"ZV", 5, 0, 9, 0), u"TNetCoursAvant7_0_0", 102},
             {CreerVersion(u"ZV", 6, 0, 98, 7), u"TNetCoursAvant7_0_0", 102},
             {CreerVersion(u"ZV", 6, 0, 99, 0), u"TNetCoursAvant8_0_0", 166},
             {CreerVersion(u"ZV", 7, 0, 0, 0), u"TNetCoursAvant8_0_0", 166},
             {CreerVersion(u"ZV", 7, 0, 98, 9), u"TNetCoursAvant8_0_0", 166},
             {CreerVersion(u"ZV", 7, 0, 99, 0), u"TNetCours", 98}};
  for (const auto& c : cas) {
    SCOPED_TRACE(plat::ToUtf8(c.Classe));
    // The name chosen for the version is checked first, then the class the factory really builds,
    // so a row that names one class and makes another is caught.
    EXPECT_EQ(ClasseNetXiPourVersion(LignesNetBaseZV()[31], c.Version), c.Classe);
    TPossede<TNetXi> t = Table(32, c.Version, Base->XiCours());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->ClassType()->ClassName(), c.Classe);
    EXPECT_EQ(t->TailleNetArticle(), c.Taille);
    EXPECT_TRUE(t->InfosArticle().TailleNetArticlePersistanteFixe);
  }
}

TEST_F(NetCoursAnciennes, ACourseBefore800TakesItsUsersFromTheirLogins) {
  TPossede<TNetXi> t = Table(32, CreerVersion(u"ZV", 7, 0, 0, 0), Base->XiCours());
  // The base may already hold user copies, so the test compares with this count instead of
  // expecting an absolute number.
  const size_t copiesAvant = Base->XiCopieUtilisateur()->NombreArticles();
  std::string a(166, '\0');
  Poser<uint32_t>(a, 0, 41);
  Poser<uint8_t>(a, 4, 2);   // CoursSimple
  Poser<uint8_t>(a, 5, 1);   // Impose
  // Week n is bit n, so 0x0E is weeks 1 to 3 and 0x1E, in the next field, weeks 1 to 4. Different
  // sets would reveal two swapped fields.
  Poser<uint64_t>(a, 6, 0x0E);
  Poser<uint64_t>(a, 14, 0x1E);
  Poser<uint8_t>(a, 22, 1);
  Poser<uint8_t>(a, 23, 0x01);  // {NonIdentique}
  Poser<uint8_t>(a, 24, 1);     // SansSuperposition
  Poser<uint32_t>(a, 25, 10);
  Poser<uint32_t>(a, 29, 2);
  Poser<uint32_t>(a, 33, 3);
  Poser<uint32_t>(a, 37, Base->XiMatiere()->NumeroEnIdent(matiere));
  // The filler bytes are set to ones so that a field read at a wrong offset would pick them up and
  // fail its comparison.
  Poser<uint32_t>(a, 53, 0xFFFFFFFF);  // not read
  Poser<uint32_t>(a, 57, Base->XiRegroupementCours()->NumeroEnIdent(regroupement));
  Poser<uint8_t>(a, 61, 0xFF);  // not read
  Poser<uint32_t>(a, 62, 0x00112233);
  Poser<uint8_t>(a, 66, 0xFF);  // not read
  Poser<uint8_t>(a, 67, 1);     // AccesProtege
  a.replace(68, 36, AncienLogin("dupont"));
  Poser<uint32_t>(a, 108, 25);
  // Differs from the owner's login in case and by a trailing space, yet has to lead to the same
  // user copy.
  a.replace(112, 36, AncienLogin("DUPONT "));
  Poser<double>(a, 148, 44000.25);
  Poser<uint32_t>(a, 156, 14);
  Poser<uint8_t>(a, 164, 2);  // ESV_NonExporte
  Poser<uint8_t>(a, 165, 1);
  const std::vector<std::string> messages = Lire(t.get(), 41, {a});
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0]);

  const std::vector<TypeCours> cours = Cours();
  ASSERT_EQ(cours.size(), 1u);
  const TypeCours& c = cours[0];
  EXPECT_EQ(c.Ident, 41u);
  EXPECT_EQ(c.ParenteCours, CoursSimple);
  EXPECT_EQ(c.Etat, Impose);
  EXPECT_EQ(c.DomaineCours.FBits, 0x0Eu);
  EXPECT_EQ(c.DomainePotentiel.FBits, 0x1Eu);
  EXPECT_TRUE(c.CoursMobile);
  EXPECT_EQ(c.Fractionnement, SansSuperposition);
  EXPECT_EQ(c.Place, 10u);
  EXPECT_EQ(c.Duree, 2u);
  EXPECT_EQ(c.NombreSemaines, 3u);
  EXPECT_EQ(c.NumeroMatiere, matiere);
  // Weightings and typology of ident 0 take their defaults.
  EXPECT_EQ(c.NumeroPonderation, Base->XiPonderation()->FNumeroArticleDefaut);
  // Ident 0 stays number 0 for the typology, whereas the weighting above falls back on its default
  // article.
  EXPECT_EQ(c.NumeroTypologie, 0u);
  EXPECT_EQ(c.NumeroRegroupement, regroupement);
  EXPECT_EQ(c.Couleur, 0x00112233u);
  EXPECT_EQ(c.Protection, AccesProtege);
  EXPECT_EQ(c.EffectifCours, 25u);
  EXPECT_EQ(c.DateModif, TDateTime(44000.25));
  EXPECT_EQ(c.DerniereModif, 14u);
  EXPECT_EQ(c.StatusExportationSolvarin, ESV_NonExporte);
  EXPECT_TRUE(c.RespecterPauses);
  // The block has no byte for the roll call, so this value comes from the conversion itself.
  EXPECT_FALSE(c.AppelOblig);
  // One login met twice: one user copy, the owner and the last modifier.
  ASSERT_EQ(Base->XiCopieUtilisateur()->NombreArticles(), copiesAvant + 1);
  TypeCopieUtilisateur copie{};
  // Proprietaire holds a number in the user copy table by now, neither a login nor an ident.
  ASSERT_TRUE(Base->XiCopieUtilisateur()->TryGet(c.Proprietaire, copie));
  EXPECT_EQ(copie.Nom, u"DUPONT");
  EXPECT_EQ(c.DernierModifiant, c.Proprietaire);
}

// A course is put in the base first so that the old table has an article to write, and the attempt
// has to throw.
TEST_F(NetCoursAnciennes, AnOlderLayoutIsNeverWritten) {
  TPossede<TNetXi> t = Table(32, CreerVersion(u"ZV", 7, 0, 0, 0), Base->XiCours());
  TypeCours c{};
  Base->XiCours()->InitialiserArticle(c);
  c.NumeroMatiere = matiere;
  Base->XiCours()->CreerArticle(c);
  EXPECT_ANY_THROW(Ecrire(t.get()));
}

TEST_F(NetCoursAnciennes, FromFourToTwoPlacesAnHourCoursesAreTranslatedAndRemembered) {
  GrilleDe4A2PlacesParHeure();
  // The translation depends on this state of the base. The same kind of block loaded without it
  // keeps its place and duration, as a later test checks.
  NetBase->ActiverEtatBase(ebEnConversionGrilleHoraire);
  TNetCours* table = dynamic_cast<TNetCours*>(NetBase->NetTableDeLigne(32));
  ASSERT_NE(table, nullptr);
  // Ident, state, place, duration.
  const struct {
    // A place counts from the start of the week, as day * places a day + index. Tuesday, index 2
    // is 1 * 8 + 2 = 10 in the grid read, and 6 * 8 = 48 is one past the last place of the six
    // days.
    uint32_t Ident;
    TypeEtatCours Etat;
    uint32_t Place, Duree;
  } lus[] = {
      {1, Pose, 1 * 8 + 2, 3},    // Tuesday, index 2, 3 places
      {2, Impose, 5 * 8 + 0, 2},  // Saturday, no longer worked
      {3, Pose, 0 * 8 + 7, 1},    // Monday's last place: 1 place a quarter, still 1
      {4, APoser, 6 * 8, 4},      // not placed in the grid read
  };
  std::vector<std::string> articles;
  for (const auto& l : lus) {
    // Whatever is not poked stays zero, so the weightings and the typology are references of ident
    // 0 and load without a message.
    std::string a(98, '\0');
    Poser<uint32_t>(a, 0, l.Ident);
    Poser<uint8_t>(a, 4, 2);
    Poser<uint8_t>(a, 5, l.Etat);
    Poser<uint32_t>(a, 25, l.Place);
    Poser<uint32_t>(a, 29, l.Duree);
    Poser<uint32_t>(a, 37, Base->XiMatiere()->NumeroEnIdent(matiere));
    articles.push_back(a);
  }
  EXPECT_TRUE(Lire(table, 4, articles).empty());

  const uint32_t nonPlace = Base->ParametresTemps()->NONPLACE();
  // The unplaced value follows the last place of the target grid: 5 days * 4 places = 20, after
  // places 0 to 19.
  ASSERT_EQ(nonPlace, 20u);
  const struct {
    // Durations are halved and rounded down, but not below one place: 3 gives 1, 1 stays 1 and 4
    // gives 2. Indexes in the day are halved too, so 7 becomes 3. The Saturday course loads as
    // EnEchec, while its former state Impose is remembered.
    uint32_t Duree;
    TypeEtatCours Etat;
    uint32_t PlaceRetenue;
    TypeEtatCours EtatRetenu;
  } attendus[] = {
      {1, Pose, 1 * 4 + 1, Pose},
      {1, EnEchec, nonPlace, Impose},
      {1, Pose, 0 * 4 + 3, Pose},
      {2, APoser, nonPlace, APoser},
  };
  const std::vector<TypeCours> cours = Cours();
  ASSERT_EQ(cours.size(), 4u);
  for (size_t i = 0; i < cours.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cours[i].Duree, attendus[i].Duree);
    EXPECT_EQ(cours[i].Etat, attendus[i].Etat);
    // Loaded unplaced, its place remembered for the service that places the
    // courses again.
    EXPECT_EQ(cours[i].Place, nonPlace);
    TypeInfosPositionCours infos{};
    // The lookup goes by ident. The remembered state can differ from the loaded one, as with the
    // Saturday course, so both are compared.
    ASSERT_TRUE(table->GetInfosDeReplacement(cours[i].Ident, infos));
    EXPECT_EQ(infos.Place, attendus[i].PlaceRetenue);
    EXPECT_EQ(infos.Etat, attendus[i].EtatRetenu);
  }

  // The places remembered go with the state.
  NetBase->DesactiverEtatBase(ebEnConversionGrilleHoraire);
  TypeInfosPositionCours infos{};
  EXPECT_FALSE(table->GetInfosDeReplacement(1, infos));
}

TEST_F(NetCoursAnciennes, AGridReadWithoutPlacesConvertsNothingAndSaysSo) {
  GrilleDe4A2PlacesParHeure();
  TNetCours* table = dynamic_cast<TNetCours*>(NetBase->NetTableDeLigne(32));
  std::string a(98, '\0');
  Poser<uint32_t>(a, 0, 1);
  Poser<uint8_t>(a, 4, 2);
  Poser<uint8_t>(a, 5, Pose);
  Poser<uint32_t>(a, 25, 13);
  Poser<uint32_t>(a, 29, 3);
  Poser<uint32_t>(a, 37, Base->XiMatiere()->NumeroEnIdent(matiere));
  // Each pair is places a day, then places an hour. One zero at a time shows that either is enough
  // to stop the conversion.
  for (const auto& grille : {std::pair<uint32_t, uint32_t>{0, 4}, std::pair<uint32_t, uint32_t>{8, 0}}) {
    AffecterPlacesParJourGrilleLue(grille.first);
    AffecterPlacesParHeureGrilleLue(grille.second);
    NetBase->ActiverEtatBase(ebEnConversionGrilleHoraire);
    const std::vector<std::string> m = Lire(table, 1, {a});
    NetBase->DesactiverEtatBase(ebEnConversionGrilleHoraire);
    EXPECT_TRUE(Contient(m, "Grille horaire lue sans place"));
    // The course is kept as the base holds it.
    ASSERT_EQ(Cours().size(), 1u);
    EXPECT_EQ(Cours()[0].Place, 13u);
    EXPECT_EQ(Cours()[0].Duree, 3u);
    // Empties the table so that the next pass counts one course again.
    Base->XiCours()->Vider();
  }
}

// The two grids differ exactly as in the conversion tests, but the state is not activated: place
// 13 and duration 3 come through as stored and no place is remembered.
TEST_F(NetCoursAnciennes, OutsideAConversionTheGridIsNotTouched) {
  GrilleDe4A2PlacesParHeure();
  TNetCours* table = dynamic_cast<TNetCours*>(NetBase->NetTableDeLigne(32));
  std::string a(98, '\0');
  Poser<uint32_t>(a, 0, 1);
  Poser<uint8_t>(a, 4, 2);
  Poser<uint8_t>(a, 5, Pose);
  Poser<uint32_t>(a, 25, 13);
  Poser<uint32_t>(a, 29, 3);
  Poser<uint32_t>(a, 37, Base->XiMatiere()->NumeroEnIdent(matiere));
  EXPECT_TRUE(Lire(table, 1, {a}).empty());
  ASSERT_EQ(Cours().size(), 1u);
  EXPECT_EQ(Cours()[0].Place, 13u);
  EXPECT_EQ(Cours()[0].Duree, 3u);
  TypeInfosPositionCours infos{};
  EXPECT_FALSE(table->GetInfosDeReplacement(1, infos));
}

TEST_F(NetCoursAnciennes, ACourseBefore700HasNoIdentItsReferencesArePositionsAndItsState5IsPlaced) {
  TPossede<TNetXi> t = Table(32, CreerVersion(u"ZV", 6, 0, 50, 0), Base->XiCours());
  // The articles of the other tables, by their position in their files.
  TRef<IGestionCleEtrangereALaPosition> positions(Creer<TGestionnaireCleEtrangereALaPosition>());
  // Position 3 is tied to the subject and position 1 to the grouping. The table must receive this
  // register before the load, as the block holds positions where later layouts hold idents.
  positions->NotifierCreationArticle(Base->XiMatiere(), matiere, 3);
  positions->NotifierCreationArticle(Base->XiRegroupementCours(), regroupement, 1);
  t->SetGestionCleEtrangereALaPosition(positions);
  auto cours = [&](uint8_t AEtat, uint32_t APositionMatiere, uint32_t APositionRegroupement) {
    std::string a(102, '\0');
    Poser<uint8_t>(a, 0, 0);  // CoursPere
    Poser<uint8_t>(a, 1, AEtat);
    // The length is given because the literal contains zero bytes. 0x06 is bits 1 and 2, and 0x10
    // in the seventh byte is bit 6 * 8 + 4 = 52.
    a.replace(2, 7, std::string("\x06\0\0\0\0\0\x10", 7));  // weeks 1, 2 and 52
    // Sets bits 0 to 55, more than the weeks that exist. The reading must keep 1 to 52 and drop
    // bit 0 and bits 53 to 55.
    a.replace(9, 7, std::string(7, '\xFF'));
    Poser<uint8_t>(a, 16, 1);
    Poser<uint8_t>(a, 18, 2);  // Superposable
    Poser<uint16_t>(a, 19, 12);
    Poser<uint16_t>(a, 21, 2);
    Poser<uint16_t>(a, 23, 30);
    Poser<uint32_t>(a, 27, APositionMatiere);
    Poser<uint32_t>(a, 47, APositionRegroupement);
    Poser<uint32_t>(a, 64, 0x00ABCDEF);
    Poser<uint8_t>(a, 69, 1);
    // A length byte of 3, then the three characters. The literal is split because A, B and C are
    // hexadecimal digits and would otherwise extend the escape.
    a.replace(70, 4, std::string("\x03" "ABC", 4));
    Poser<uint32_t>(a, 78, 28);
    a.replace(82, 4, std::string("\x03" "ABC", 4));
    Poser<double>(a, 86, 40000.5);
    Poser<uint32_t>(a, 94, 0x80190213);
    return a;
  };
  const size_t copies = Base->XiCopieUtilisateur()->NombreArticles();
  // The second names a subject position no article had: the empty subject,
  // silently; a grouping position of 0 is no grouping.
  const std::vector<std::string> m = Lire(t.get(), 0, {cours(5, 3, 1), cours(3, 9, 0)});
  EXPECT_TRUE(m.empty()) << (m.empty() ? "" : m[0]);
  const std::vector<TypeCours> c = Cours();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_NE(c[0].Ident, 0u);
  // The block has no ident, so each course draws a fresh one, here one after the other.
  EXPECT_EQ(c[1].Ident, c[0].Ident + 1);
  EXPECT_EQ(c[0].Etat, Pose);
  EXPECT_EQ(c[1].Etat, APoser);
  EXPECT_EQ(c[0].ParenteCours, CoursPere);
  EXPECT_EQ(c[0].DomaineCours, (TypeDomaine{1, 2, 52}));
  EXPECT_EQ(c[0].DomainePotentiel, TypeDomaine::Intervalle(1, 52));
  // The interval comparison above is completed by this one, which checks that the surplus bits of
  // the seven 0xFF bytes left nothing behind.
  EXPECT_EQ(c[0].DomainePotentiel.FEmpty(), 0u);
  EXPECT_TRUE(c[0].CoursMobile);
  EXPECT_EQ(c[0].Fractionnement, Superposable);
  EXPECT_EQ(c[0].Place, 12u);
  EXPECT_EQ(c[0].Duree, 2u);
  EXPECT_EQ(c[0].NombreSemaines, 30u);
  EXPECT_EQ(c[0].NumeroMatiere, matiere);
  // Position 9 was not registered, so the course gets the empty subject and the load stays silent.
  EXPECT_EQ(c[1].NumeroMatiere, Base->XiMatiere()->FNumeroArticleVide);
  EXPECT_EQ(c[0].NumeroPonderation, Base->XiPonderation()->FNumeroArticleDefaut);
  EXPECT_EQ(c[0].NumeroTypologie, Base->XiTypologieCours()->FNumeroTypologieAucun);
  EXPECT_EQ(c[0].NumeroRegroupement, regroupement);
  EXPECT_EQ(c[1].NumeroRegroupement, 0u);
  EXPECT_EQ(c[0].Couleur, 0x00ABCDEFu);
  EXPECT_EQ(c[0].Protection, AccesProtege);
  EXPECT_EQ(c[0].EffectifCours, 28u);
  EXPECT_EQ(c[0].DateModif, TDateTime(40000.5));
  EXPECT_EQ(c[0].DerniereModif, static_cast<uint32_t>(TO_CoursPlacement));
  EXPECT_EQ(c[0].StatusExportationSolvarin, ESV_ExporterNotation);
  EXPECT_FALSE(c[0].RespecterPauses);
  EXPECT_FALSE(c[0].AppelOblig);
  // The owner and the last modifier by their names: one copy for the four.
  ASSERT_EQ(Base->XiCopieUtilisateur()->NombreArticles(), copies + 1);
  EXPECT_NE(c[0].Proprietaire, 0u);
  EXPECT_EQ(c[0].DernierModifiant, c[0].Proprietaire);
  EXPECT_EQ(c[1].Proprietaire, c[0].Proprietaire);
}

TEST_F(NetCoursAnciennes, AnOldStateBeyondThePlacedOneDropsTheCourse) {
  TPossede<TNetXi> t = Table(32, CreerVersion(u"ZV", 6, 0, 50, 0), Base->XiCours());
  std::string a(102, '\0');
  // 6 is the first value past the old placed state 5; the rest of the block is zero, so the state
  // is what causes the refusal.
  Poser<uint8_t>(a, 1, 6);
  const std::vector<std::string> m = Lire(t.get(), 0, {a});
  EXPECT_FALSE(m.empty());
  // The refusal drops the whole course; no partly filled article remains in the base.
  EXPECT_TRUE(Cours().empty());
}

}  // namespace
