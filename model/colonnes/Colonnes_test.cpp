// The column model: the default model by access level, the helpers' lists,
// the rank repair, and the stored block read back from each layout.
#include <gtest/gtest.h>

#include <cstring>

#include "app/runtime/OptionsWrappers.h"
#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/colonnes/ColonnesHelpers.h"
#include "model/colonnes/SupColon.h"
#include "model/colonnes/Type_ChoixLangue.h"

namespace {

// An unknown pair shows up as article number 0. The check is non-fatal, so the test goes on with
// an empty static column instead of dereferencing a missing article. A column that is found is
// returned by reference into the shared table, so its values follow whatever is done to the model
// later.
const TypeInfosColonne& Colonne(TypeEnumereListe AListe, std::u16string_view ANom) {
  TXiInfosColonne& t = TableInfosColonnes();
  const uint32_t n = t.NumeroColonne(AListe, ANom);
  EXPECT_NE(n, 0u) << plat::ToUtf8(Chaine(ANom));
  static TypeInfosColonne vide{};
  return n ? t.GetArticle(n)->FContenu : vide;
}
// Colonne reports an unknown name as a failure, so an EXPECT_FALSE on this result cannot pass
// merely because the column is missing.
bool A(TypeEnumereListe AListe, std::u16string_view ANom, TypeAttributColonne AAttribut) {
  return Colonne(AListe, ANom).Attributs.Contient(AAttribut);
}

// A block in the current layout, record after record.
struct TBloc {
  // Must stay declared before F: members are built in declaration order and destroyed in reverse,
  // so the formatter gets a stream that already exists and goes away before it.
  TMemoryStream Flux;
  TPossede<TBinaryFormatter> F{Creer<TBinaryFormatter>(TEncoding::Utf8, true, &Flux, false)};
  // Goes first, before the records, and must match the number of Colonne calls unless the test
  // wants a damaged block.
  void Nombre(uint32_t ANombre) { F->Write(ANombre); }
  // The order and width of these writes are the stored layout, and RangsEcrits reads the same
  // fields back in the same order. AAttributs is a bit mask held in one byte, for example 1 <<
  // ColAutorise. AListe is a plain integer so that a test can store a list number outside the
  // enumeration, such as 200.
  void Colonne(TypeGenreInfosColonne AGenre, uint32_t AListe, const Chaine& ANom, uint8_t AAttributs, uint32_t ARang,
               uint32_t AFamille = 0) {
    F->Write(static_cast<uint32_t>(AGenre));
    F->Write(AListe);
    F->Write(ANom);
    F->Write(AAttributs);
    F->Write(Chaine(u"court"));
    F->Write(Chaine(u"long"));
    F->Write(ARang);
    F->Write(AFamille);
    // Eight distinct widths, 10 to 17, so a width read into the wrong place gives a wrong number.
    for (int32_t i = 0; i < 8; ++i) F->Write(int32_t{10 + i});
  }
  void Lire() {
    // Writing leaves the position at the end of the stream; without this the reader would find
    // nothing to read.
    Flux.SetPosition(0);
    LireColonnesDepuisFormatter(F.get(), nullptr);
  }
};

// The model is one table shared by the whole program, and other tests empty it, retitle it or
// merge blocks into it. Rebuilding it before each test of this fixture keeps the results
// independent of the order in which tests run.
class ModeleColonnes : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserColonnesParDefaut(Modification, false); }
};

TEST_F(ModeleColonnes, AccessLevelsDecideWhichColumnsStayEditable) {
  InitialiserColonnesParDefaut(Modification, false);
  // A copy, not a reference: the next line builds the model again, and the title has to be
  // compared across the two access levels.
  const Chaine titreModification = Colonne(ListeAffichageGroupe, u"ColGroupeCode").LibelleLong;
  InitialiserColonnesParDefaut(Consultation, false);
  // Teachers: every column is in the consultation list.
  for (std::u16string_view n : {u"ColProfNom", u"ColProfT1", u"ColProfDiplomes"}) {
    EXPECT_TRUE(A(ListeAffichageProf, n, ColEditable)) << plat::ToUtf8(Chaine(n));
  }
  EXPECT_TRUE(A(ListeAffichageGroupe, u"ColGroupeNom", ColEditable));
  EXPECT_TRUE(A(ListeAffichageGroupe, u"ColGroupeVisible", ColEditable));
  EXPECT_FALSE(A(ListeAffichageGroupe, u"ColGroupeCode", ColEditable));
  EXPECT_EQ(Colonne(ListeAffichageGroupe, u"ColGroupeCode").LibelleLong, titreModification);
  // Courses: only the place stays editable; absences, the grid and the
  // guardians have none.
  EXPECT_TRUE(A(ListeAffichageCours, u"ColCoursJourHeure", ColEditable));
  for (std::u16string_view n : {u"ColCoursDuree", u"ColCoursMatiere", u"ColCoursMemo"})
    EXPECT_FALSE(A(ListeAffichageCours, n, ColEditable)) << plat::ToUtf8(Chaine(n));
  EXPECT_FALSE(A(ListeAffichageAbsenceEleve, u"ColAbsenceEleveEtudiant", ColEditable));
  EXPECT_FALSE(A(ListeAffichageGrilleAbsenceEleve, u"ColGrilleAbsenceEleveHCours", ColEditable));
  EXPECT_FALSE(A(ListeAffichageParents, u"ColParentsNom", ColEditable));
  // The print list of absences: attributes 11 at every access level.
  for (TypeAcces acces : {Modification, Consultation}) {
    // Rebuilt inside the loop because attributes are settled when the model is built, not when a
    // column is looked up.
    InitialiserColonnesParDefaut(acces, false);
    EXPECT_EQ(Colonne(ListeImpressionAbsenceEleve, u"ColAbsenceEleveHCours").Attributs, KAttributs11);
  }
}

TEST_F(ModeleColonnes, TheDefaultBuildShowsAndRanksTheDeclaredColumns) {
  // The request print list hides the site and calendar the display shows.
  EXPECT_TRUE(A(ListeAffichageDemandeReservation, u"ColSiteDR", ColVisible));
  EXPECT_TRUE(A(ListeAffichageDemandeReservation, u"ColCalendrierEtPeriodeDR", ColVisible));
  EXPECT_FALSE(A(ListeImpressionDemandeReservation, u"ColSiteDR", ColVisible));
  EXPECT_FALSE(A(ListeImpressionDemandeReservation, u"ColCalendrierEtPeriodeDR", ColVisible));
  EXPECT_TRUE(A(ListeImpressionDemandeReservation, u"ColEtatDR", ColVisible));
  // Non-removable columns.
  EXPECT_FALSE(A(ListeAffichageProf, u"ColProfNom", ColSupprimable));
  // Being removable belongs to the pair of list and column: ColProfNom is fixed in the display
  // list but can be removed from the print list.
  EXPECT_TRUE(A(ListeImpressionProf, u"ColProfNom", ColSupprimable));
  EXPECT_FALSE(A(ListeAffichageCours, u"ColCoursMatiere", ColSupprimable));
  // The course display list after the rank exchanges.
  const std::pair<std::u16string_view, uint32_t> rangs[] = {
      {u"ColCoursDuree", 2},          {u"ColCoursNbSeance", 3},     {u"ColCoursDureeAnnuelle", 4},
      {u"ColCoursPeriode", 5},        {u"ColCoursJourHeure", 6},    {u"ColCoursFractionnement", 7},
      {u"ColCoursMobile", 8},         {u"ColCoursEtat", 9},         {u"ColCoursTypologie", 10},
      {u"ColCoursMatiere", 11},       {u"ColCoursProf", 12},        {u"ColCoursClasse", 13},
      {u"ColCoursSalle", 14},         {u"ColCoursNbSeancesPlacables", 15}, {u"ColCoursCouleur", 16},
      {u"ColCoursDureePlaceeSurPeriode", 31}, {u"ColCoursSite", 17}};
  // The ranks run from 2 to 17 without a gap, except that ColCoursDureePlaceeSurPeriode stands
  // apart at 31. The name is added to the message because all the pairs fail on this same line.
  for (const auto& [nom, rang] : rangs) EXPECT_EQ(Colonne(ListeAffichageCours, nom).Rang, rang) << plat::ToUtf8(Chaine(nom));
  // The dummy is still an article of the list, otherwise Colonne would fail here; what marks it is
  // that it has no attribute at all.
  EXPECT_TRUE(Colonne(ListeAffichageCours, u"ColCoursBidon").Attributs.EstVide());
  // The absence course list shows and authorises only its nine columns.
  EXPECT_TRUE(A(ListeAffichageCoursPourAbsences, u"ColCoursAppelOblig", ColVisible));
  // A course column outside the nine stays in the table and merely loses ColAutorise, so its
  // presence in the model does not mean it may be used.
  EXPECT_FALSE(A(ListeAffichageCoursPourAbsences, u"ColCoursSite", ColAutorise));
  // Titles are chosen by name: the follow-up's first columns share the
  // request lists' names and titles.
  EXPECT_EQ(Colonne(ListeAffichageSuiviDeDemandes, u"ColDateDR").LibelleLong,
            Colonne(ListeAffichageDemandeReservation, u"ColDateDR").LibelleLong);
  EXPECT_EQ(Colonne(ListeAffichageProf, u"ColProfT2Th").LibelleCourt, u"T2 cv");
}

TEST(Colonnes, TheCourseNumberOptionRetitlesTwoCourseColumns) {
  const bool avant = OptionsDebug.NumeroCoursDansColonne;
  OptionsDebug.NumeroCoursDansColonne = true;
  InitialiserColonnesParDefaut(Modification, false);
  // Restored straight after the build, so the global option does not leak into other tests. The
  // checks below still see the special titles because titles are fixed when the model is built.
  OptionsDebug.NumeroCoursDansColonne = avant;
  EXPECT_EQ(Colonne(ListeAffichageCours, u"ColCoursDureeAnnuelle").LibelleLong, u"Ident article");
  EXPECT_EQ(Colonne(ListeImpressionCours, u"ColCoursDureePlaceeSurPeriode").LibelleCourt, u"#");
  // This build uses the option's former value, so the last check relies on the option being off
  // when the test starts.
  InitialiserColonnesParDefaut(Modification, false);
  EXPECT_NE(Colonne(ListeAffichageCours, u"ColCoursDureeAnnuelle").LibelleLong, u"Ident article");
}

TEST(Colonnes, LookUpsAndLanguageChoice) {
  // The search goes by stored name, not by the enumerator's spelling: the name ending in Maxi
  // gives ColProfDemiJoursParSemaineMaximum, while the enumerator's own spelling is unknown and
  // gives 0.
  EXPECT_EQ(ChercherTypeColonneProf(u"ColProfDemiJoursParSemaineMaximum"), 0u);
  EXPECT_EQ(ChercherTypeColonneProf(u"ColProfDemiJoursParSemaineMaxi"), uint32_t{ColProfDemiJoursParSemaineMaximum});
  // The stored name and the enumerator differ here too: ColDateDR is found in the follow-up list
  // as ColDateSD.
  EXPECT_EQ(ChercherTypeColonneSuiviDeDemandes(u"ColDateDR"), uint32_t{ColDateSD});
  EXPECT_EQ(ChercherTypeColonneCours(u"ColCoursCursus"), ColCoursCursus);
  EXPECT_TRUE(ColonneExisteDansListe(ListeImpressionCoursPourAbsences, u"ColCoursMemo"));
  // The default model does hold ColParentsNom for this list, so a false answer here does not mean
  // that the table lacks the column.
  EXPECT_FALSE(ColonneExisteDansListe(ListeAffichageParents, u"ColParentsNom"));
  // An unknown language name falls back to French instead of failing, whereas an unknown value
  // turned into text gives question marks.
  EXPECT_EQ(TChoixLangue::StrToTypeChoixLangue(u"Klingon"), CL_LangueFrancais);
  EXPECT_EQ(TChoixLangue::TypeChoixLangueToStr(static_cast<TypeChoixLangue>(7)), u"???");
  EXPECT_EQ(TChoixLangue::StrToTypeChoixLangue(TChoixLangue::TypeChoixLangueToStr(CL_LangueAnglais)), CL_LangueAnglais);
  // 1040 is the Windows locale identifier for Italian (Italy).
  EXPECT_EQ(TChoixLangue::TypeChoixLangueToLCID(CL_LangueItalien), 1040u);
  EXPECT_EQ(NomColonneCoursManques(ColCoursManquesHOblig), u"ColCoursManqHOblig");
}

// The ranks written for one list's columns.
std::vector<uint32_t> RangsEcrits(TypeEnumereListe AListe) {
  TMemoryStream flux;
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  EcrireColonnes(f.get(), nullptr);
  flux.SetPosition(0);
  uint32_t nombre = 0;
  f->Read(nombre);
  std::vector<uint32_t> r;
  for (uint32_t i = 0; i < nombre; ++i) {
    // The variable types choose how many bytes each Read consumes, so they must match what is
    // written: four bytes for these and one for the attributes.
    uint32_t genre, liste, rang, famille;
    uint8_t attributs;
    Chaine nom, court, long_;
    int32_t taille;
    f->Read(genre);
    f->Read(liste);
    f->Read(nom);
    f->Read(attributs);
    f->Read(court);
    f->Read(long_);
    f->Read(rang);
    f->Read(famille);
    // The widths are read into one variable and dropped. They still have to be consumed, since
    // records carry no length and the next one starts right after them.
    for (int k = 0; k < 8; ++k) f->Read(taille);
    if (liste == AListe) r.push_back(rang);
  }
  return r;
}

// Adds columns named Col1, Col2 and so on, one per rank. Up to nine columns, name order equals
// argument order, which the checks through ColonnesParNom depend on.
void ListeDeRangs(TypeEnumereListe AListe, std::initializer_list<uint32_t> ARangs) {
  TXiInfosColonne& t = TableInfosColonnes();
  int i = 0;
  for (uint32_t rang : ARangs) {
    TypeInfosColonne c{};
    c.Liste = AListe;
    c.NomColonne = u"Col" + plat::FromUtf8(std::to_string(++i));
    c.Rang = rang;
    c.Attributs = KAttributs15;
    t.CreerArticle(c);
  }
}

TEST(Colonnes, RanksAreWrittenAscendingAndRepairedAfterTheHighest) {
  InitialiserColonnesParDefaut(Modification, false);
  // Removes the default columns so that the lists hold just the ranks given below.
  TableInfosColonnes().Vider();
  ListeDeRangs(ListeAffichageMatiere, {0, 2, 2, 5});
  ListeDeRangs(ListeImpressionMatiere, {1, 1, 1});
  // The repeated 2 is moved to 3, while 0 and 5 are written unchanged. In the print list the three
  // equal ranks 1, 1, 1 spread out to 1, 2, 3.
  EXPECT_EQ(RangsEcrits(ListeAffichageMatiere), (std::vector<uint32_t>{0, 2, 3, 5}));
  EXPECT_EQ(RangsEcrits(ListeImpressionMatiere), (std::vector<uint32_t>{1, 2, 3}));

  // Ranks 2 and 3 but none of 1: the rank-0 columns are numbered from 1.
  TableInfosColonnes().Vider();
  ListeDeRangs(ListeAffichageModule, {2, 3, 0, 0});
  RenumeroterRangsListe(ListeAffichageModule);
  std::vector<uint32_t> rangs;
  for (uint32_t n : TableInfosColonnes().ColonnesParNom(ListeAffichageModule))
    rangs.push_back(TableInfosColonnes().GetArticle(n)->FContenu.Rang);
  // The two zeros become 1 and 2, so rank 2 now occurs twice: renumbering fills in zeros and
  // leaves the ranks already set alone. Equal ranks are separated on writing, as the checks above
  // show.
  EXPECT_EQ(rangs, (std::vector<uint32_t>{2, 3, 1, 2}));
  // With a rank 1 they follow the highest.
  TableInfosColonnes().Vider();
  ListeDeRangs(ListeAffichageModule, {1, 4, 0});
  RenumeroterRangsListe(ListeAffichageModule);
  rangs.clear();
  for (uint32_t n : TableInfosColonnes().ColonnesParNom(ListeAffichageModule))
    rangs.push_back(TableInfosColonnes().GetArticle(n)->FContenu.Rang);
  // The highest rank is 4, so the zero becomes 5; the gap between 1 and 4 is kept.
  EXPECT_EQ(rangs, (std::vector<uint32_t>{1, 4, 5}));
}

TEST_F(ModeleColonnes, AStoredBlockIsMergedIntoTheModel) {
  // Taken before the block is read, to compare with the rank after a record that stores 0.
  const uint32_t rangNom = Colonne(ListeAffichageProf, u"ColProfNom").Rang;
  TBloc b;
  b.Nombre(5);
  // A known column without ColVisible is hidden, unless it is authorised
  // and not removable; rank 0 keeps the default rank; an unknown family
  // gives 0.
  b.Colonne(Affichage, ListeAffichageProf, u"ColProfPrenom", 1 << ColAutorise, 0, 77);
  b.Colonne(Affichage, ListeAffichageProf, u"ColProfNom", 1 << ColAutorise, 0);
  // The teaching-service lists always start from the default model.
  b.Colonne(Affichage, ListeAffichageServiceProf, u"ColTypeSP", 1 << ColAutorise, 9);
  // A column of the set the model does not have yet is added whole.
  b.Colonne(Affichage, ListeAffichageProf, u"ColProfBidon", 1 << ColAutorise, 40);
  b.Colonne(Affichage, ListeAffichageProf, u"ColInconnue", 1 << ColAutorise, 41);
  // Compared with the count after reading: none of the five records changes the number of
  // articles, not even the one with the unknown name ColInconnue.
  const uint32_t avant = TableInfosColonnes().NombreArticles();
  b.Lire();
  EXPECT_FALSE(A(ListeAffichageProf, u"ColProfPrenom", ColVisible));
  EXPECT_TRUE(A(ListeAffichageProf, u"ColProfNom", ColVisible));
  EXPECT_EQ(Colonne(ListeAffichageProf, u"ColProfNom").Rang, rangNom);
  EXPECT_EQ(Colonne(ListeAffichageProf, u"ColProfPrenom").NumeroFamille, 0u);
  // Widths are taken from the record even when its rank is 0: 17 is the eighth value written, 10 +
  // 7.
  EXPECT_EQ(Colonne(ListeAffichageProf, u"ColProfPrenom").Taille[TailleImp], 17);
  EXPECT_TRUE(A(ListeAffichageServiceProf, u"ColTypeSP", ColVisible));
  EXPECT_EQ(TableInfosColonnes().NombreArticles(), avant);
}

TEST_F(ModeleColonnes, ADamagedBlockIsRefusedAndKeepsWhatWasMerged) {
  // A count beyond what remains: refused before anything is sized by it.
  {
    TBloc b;
    // Only the count is written, so no record follows it.
    b.Nombre(100000000);
    b.Flux.SetPosition(0);
    EXPECT_ANY_THROW(LireColonnesDepuisFormatter(b.F.get(), nullptr));
  }
  // A list out of range in the current layout: the records before it stay.
  {
    TBloc b;
    b.Nombre(2);
    b.Colonne(Affichage, ListeAffichageProf, u"ColProfPrenom", 1 << ColAutorise, 0);
    b.Colonne(Affichage, 200, u"ColProfNom", 1 << ColAutorise, 0);
    b.Flux.SetPosition(0);
    // A try block rather than a throw macro, because the message is checked as well. The
    // ADD_FAILURE line is reached only if the read returns normally.
    try {
      LireColonnesDepuisFormatter(b.F.get(), nullptr);
      ADD_FAILURE() << "read";
    } catch (const Exception& x) {
      EXPECT_EQ(x.Message(), u"Erreur de lecture du flux");
    }
    EXPECT_FALSE(A(ListeAffichageProf, u"ColProfPrenom", ColVisible));
  }
  // Older files: a record size other than 108 or 124 is refused.
  {
    TMemoryStream flux;
    // The older layout starts with two 32-bit numbers, the record count and the size of one
    // record. No record follows here, as the size alone must cause the refusal.
    const uint32_t entete[] = {1, 100};
    flux.Write(entete, sizeof entete);
    flux.SetPosition(0);
    try {
      LireColonnes(&flux, CreerVersion(u"ZENTAVIO", 7, 0, 50, 0), nullptr);
      ADD_FAILURE() << "read";
    } catch (const Exception& x) {
      EXPECT_EQ(x.Message(), u"Erreur de lecture du flux");
    }
  }
}

TEST_F(ModeleColonnes, OlderRecordsAreReadAndAnOutOfRangeListIsSkipped) {
  // Builds one 124-byte older record, with unset bytes left at zero. The name is stored as a
  // length byte followed by its characters: ColProfNom puts 10 in byte 2 and fills bytes 3 to 12.
  // The attributes sit at byte 33, so a name longer than 30 characters would be overwritten there.
  auto enregistrement = [](uint8_t AListe, const char* ANom, uint8_t AAttributs, uint32_t ARang) {
    std::vector<uint8_t> r(124, 0);
    r[0] = 0;
    r[1] = AListe;
    r[2] = static_cast<uint8_t>(std::strlen(ANom));
    std::memcpy(&r[3], ANom, std::strlen(ANom));
    r[33] = AAttributs;
    // Copied as raw bytes, so the rank is stored in the machine's own byte order.
    std::memcpy(&r[84], &ARang, 4);
    return r;
  };
  TMemoryStream flux;
  const uint32_t entete[] = {2, 124};
  flux.Write(entete, sizeof entete);
  // The bad record comes first on purpose: the second one is read correctly only if exactly one
  // record size is skipped. The current layout, by contrast, throws on list 200.
  for (const auto& r : {enregistrement(200, "ColProfNom", 1, 3), enregistrement(ListeAffichageProf, "ColProfPrenom", 1, 33)})
    flux.Write(r.data(), static_cast<int64_t>(r.size()));
  flux.SetPosition(0);
  LireColonnes(&flux, CreerVersion(u"ZENTAVIO", 7, 0, 50, 0), nullptr);
  // A stored rank other than 0 replaces the default one.
  EXPECT_EQ(Colonne(ListeAffichageProf, u"ColProfPrenom").Rang, 33u);
  EXPECT_FALSE(A(ListeAffichageProf, u"ColProfPrenom", ColVisible));
}

}  // namespace
