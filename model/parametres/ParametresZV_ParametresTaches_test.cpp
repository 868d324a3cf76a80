/*
 * Exercises the scheduled-task block through a spy persistence that records the method numbers and
 * parameters it is handed, so a test can compare what is stored with what is sent. The cases cover
 * defaults derived from the base file name, changes sent field by field, received commands applied
 * to the records, and the description as a table row. A test that needs a block builds its own, so
 * recorded sends don't carry over from one test to the next.
 */
#include "model/parametres/ParametresZV_ParametresTaches.h"

#include <gtest/gtest.h>

#include "app/runtime/OptionsWrappers.h"
#include "data/testing/PersistanceEspion.h"
#include "model/testing/TableBlocEssai.h"

namespace {

using TEspionne = TestXi::TBlocEspionne<TParametresParametresTaches>;
// Dates count in days, so an hour is 1/24 and four hours are about 0.1667.
constexpr double KUneHeure = 1.0 / 24;

// The names of the parameters the recorder was handed.
std::vector<Chaine> Noms(const TestXi::TPersistanceEspion& AEspion) {
  std::vector<Chaine> noms;
  // The spy's list grows over the life of the block, so a later expectation also repeats the names
  // sent earlier in the same test.
  for (const auto& p : AEspion.FParametres) noms.push_back(p->Nom());
  return noms;
}

TEST(ParametresTaches, ConvertirFrequenceEnNbHeures) {
  // Codes 0 and 6 lie just outside 1 to 5 and take the one-hour fallback.
  const std::pair<uint32_t, uint32_t> cas[] = {{1, 2}, {2, 4}, {3, 6}, {4, 12}, {5, 24}, {0, 1}, {6, 1}};
  for (const auto& [code, heures] : cas) EXPECT_EQ(ConvertirFrequenceEnNbHeures(code), heures) << code;
}

TEST(ParametresTaches, Initialisation) {
  // The block computes its dates from the clock while it is built; the two readings around the
  // construction bracket them.
  const TDateTime avant = plat::Now();
  TEspionne e(u"D:\\Bases\\Lycee.zvb");
  const TDateTime apres = plat::Now();
  const TParametresParametresTaches& b = *e.FBloc;
  EXPECT_EQ(b.Nom(), u"PT");
  // The values follow the field order of the record's list; 0.75 of a day is 18:00.
  EXPECT_EQ(b.ExportationAutoSolvarin(),
            (TParametresExportAutoSolvarin{u"", false, FE_Fermeture, TDateTime{0.75}, 12,
                                           GGES_ConservationDansListeGroupe}));
  // The file name ends with the kind at the record's index: number 7 is Cours, counting from 0.
  EXPECT_EQ(b.GetParametresExportASCII(7), (TParametresExportAutoASCII{u"ExportAuto.XML", u"", u"EXPAUTO_Cours",
                                                                       u".TXT", false, FE_Fermeture,
                                                                       TDateTime{0.75}, 12}));
  EXPECT_EQ(b.GetParametresImportASCII(11).NomFormat, u"ImportAuto.XML");
  EXPECT_EQ(b.GetParametresExportICAL(0), (TParametresExportAutoICAL{u"C:\\ICAL", u"", u".ics", false, FE_Fermeture,
                                                                     TDateTime{0.75}, 12, false, true}));
  EXPECT_EQ(b.ExportAutoSQL().NomFichier, u"_ZV_SQL.SQL");
  EXPECT_EQ(b.ExportAutoSQL().Format, FSSQL_Aucun);
  const TypeParametresSauvegarde& s = b.SauvegardeServeur();
  EXPECT_TRUE(s.SauvegardeActive);
  EXPECT_EQ(s.FrequenceSauvegarde, 4u);
  EXPECT_EQ(s.RepertoireSauvegarde, u"D:\\Bases\\Sauvegardes\\Lycee");
  // The server's frequency is a number of hours, so 4 means four hours here, whereas the automatic
  // backup's code 4 would convert to 12. The 1e-9 only absorbs rounding.
  EXPECT_GE(s.DateProchaineSauvegarde.Value, avant.Value + 4 * KUneHeure - 1e-9);
  EXPECT_LE(s.DateProchaineSauvegarde.Value, apres.Value + 4 * KUneHeure + 1e-9);
  const TypeParametresArchivage& a = b.ArchivageServeur();
  EXPECT_TRUE(a.ArchivageActif);
  EXPECT_FALSE(a.AvecFichierExterne);
  EXPECT_EQ(a.NombreArchives, 15u);
  EXPECT_EQ(a.RepertoireArchivage, u"D:\\Bases\\Archives\\Lycee");
  // Taking off the date part leaves the time of day, 8:00. The next archiving must come after now
  // and within a day: built at 9:00, today's 8:00 is past, so tomorrow's is expected.
  EXPECT_NEAR(a.DateProchainArchivage.Value - plat::DateOf(a.DateProchainArchivage).Value, 8 * KUneHeure, 1e-6);
  EXPECT_GT(a.DateProchainArchivage.Value, avant.Value);
  EXPECT_LE(a.DateProchainArchivage.Value, apres.Value + 1);
  EXPECT_TRUE(b.SauvegardeAutomatiqueActive());
  EXPECT_EQ(b.SauvegardeAutomatiqueRepertoire(), u"D:\\Bases\\");
  EXPECT_EQ(b.SauvegardeAutomatiqueFrequence(), 0u);
  // Frequency code 0 converts to one hour; the tolerance is one second, 1/86400 of a day.
  EXPECT_NEAR(b.SauvegardeAutomatiqueDateProchaine().Value, avant.Value + KUneHeure, 1.0 / 86400);
  EXPECT_TRUE(e.FEspion->FMethodes.empty());
}

TEST(ParametresTaches, SauvegardeEnMinutes) {
  // The option is global and is read while the block is built, so it is set before the
  // construction and restored right after, leaving the other tests unaffected.
  const TypeOptionsDebug ancien = OptionsDebug;
  OptionsDebug.SauvegardeEnMinutes = true;
  const TDateTime avant = plat::Now();
  TEspionne e;
  OptionsDebug = ancien;
  EXPECT_NEAR(e.FBloc->SauvegardeAutomatiqueDateProchaine().Value, avant.Value + 1.0 / (24 * 60), 1.0 / 86400);
  EXPECT_EQ(e.FBloc->SauvegardeAutomatiqueRepertoire(), u"");
}

TEST(ParametresTaches, SeulsLesChampsChangesSontEnvoyes) {
  TEspionne e;
  TParametresParametresTaches& b = *e.FBloc;
  TParametresExportAutoASCII ascii = b.GetParametresExportASCII(7);
  b.SetParametresExportASCII(7, ascii);  // equal: nothing, no transaction
  EXPECT_EQ(e.FEspion->FNbVerifications, 0);
  ascii.Repertoire = u"E:\\Exports";
  b.SetParametresExportASCII(7, ascii);
  EXPECT_EQ(e.FEspion->FMethodes, std::vector<int32_t>{3});
  EXPECT_EQ(Noms(*e.FEspion), std::vector<Chaine>{u"REP7"});
  EXPECT_EQ(b.GetParametresExportASCII(7).Repertoire, u"E:\\Exports");
  // The local automatic backup sends nothing.
  b.SetSauvegardeAutomatiqueRepertoire(u"F:\\");
  b.SetSauvegardeAutomatiqueFrequence(3);
  EXPECT_EQ(b.SauvegardeAutomatiqueRepertoire(), u"F:\\");
  EXPECT_EQ(e.FEspion->FMethodes.size(), 1u);
  // Several fields, with their kinds; an unnumbered record's keys alone.
  TypeParametresArchivage archivage = b.ArchivageServeur();
  archivage.AvecFichierExterne = true;
  archivage.NombreArchives = 3;
  b.SetArchivageServeur(archivage);
  TParametresExportAutoSQL sql = b.ExportAutoSQL();
  sql.Format = FSSQL_Oracle;
  sql.Heure = TDateTime{0.5};
  b.SetExportAutoSQL(sql);
  TParametresExportAutoICAL ical = b.GetParametresExportICAL(2);
  ical.NomFichierAvecCleUnique = false;
  b.SetParametresExportICAL(2, ical);
  EXPECT_EQ(e.FEspion->FMethodes, (std::vector<int32_t>{3, 2, 5, 6}));
  // Names come out in the order of the record's field list, not of the assignments: Format was
  // changed before Heure, yet H precedes FO.
  EXPECT_EQ(Noms(*e.FEspion), (std::vector<Chaine>{u"REP7", u"Ext", u"NB", u"H", u"FO", u"CLE2"}));
  // An enumeration travels as its ordinal in a cardinal parameter; index 4 is FO in the list just
  // checked.
  EXPECT_EQ(static_cast<TParametreCardinal*>(e.FEspion->FParametres[4].get())->GetValeur(), 2u);
  // A number beyond the records changes nothing.
  b.SetParametresExportASCII(11, ascii);
  // Twelve and eight are the first numbers past the import and iCal records, whose last ones are
  // 11 and 7.
  b.SetParametresImportASCII(12, b.GetParametresImportASCII(0));
  b.SetParametresExportICAL(8, ical);
  EXPECT_EQ(e.FEspion->FMethodes.size(), 4u);
  // Beyond the range the getter answers a blank record, not the defaults, which would have a
  // folder filled in.
  EXPECT_EQ(b.GetParametresExportICAL(8), TParametresExportAutoICAL{});
}

TEST(ParametresTaches, OrdresRecus) {
  TEspionne e;
  e.FEspion->FLocale = true;
  TParametresParametresTaches& b = *e.FBloc;
  // Keys each parameter by its own name, number included, as the block looks it up. The dictionary
  // only has to live for the call, since the checks read the records after its release.
  auto recevoir = [&](int32_t AMethode, std::initializer_list<TCustomParametre*> AParametres) {
    auto* d = Creer<TDictionnaireParametres>();
    for (TCustomParametre* p : AParametres) d->SetValeur(p->Nom(), p);
    b.TraiterCommandeModification(AMethode, *d);
    Liberer(d);
  };
  // One command may touch several records: REP7, AC2 and FR10 each reach their own, the last with
  // a two-digit number. Record 0, named by no key, keeps its empty folder.
  recevoir(3, {TParametresBase::MakeChaine(u"X:\\", u"REP7"), TParametresBase::MakeBoolean(true, u"AC2"),
               TParametresBase::MakeCardinal(FE_HeureFixe, u"FR10")});
  EXPECT_EQ(b.GetParametresExportASCII(7).Repertoire, u"X:\\");
  EXPECT_TRUE(b.GetParametresExportASCII(2).Actif);
  EXPECT_EQ(b.GetParametresExportASCII(10).Frequence, FE_HeureFixe);
  EXPECT_EQ(b.GetParametresExportASCII(0).Repertoire, u"");
  recevoir(0, {TParametresBase::MakeCardinal(GGES_Suppression, u"GG"), TParametresBase::MakeInteger(6, u"INT")});
  EXPECT_EQ(b.ExportationAutoSolvarin().GestionGroupe, GGES_Suppression);
  EXPECT_EQ(b.ExportationAutoSolvarin().Intervalle, 6);
  recevoir(1, {TParametresBase::MakeDateTime(TDateTime{45000.5}, u"DATE")});
  EXPECT_EQ(b.SauvegardeServeur().DateProchaineSauvegarde.Value, 45000.5);
  recevoir(4, {TParametresBase::MakeChaine(u"I.XML", u"FMT11")});
  EXPECT_EQ(b.GetParametresImportASCII(11).NomFormat, u"I.XML");
  recevoir(6, {TParametresBase::MakeBoolean(true, u"UID7")});
  EXPECT_TRUE(b.GetParametresExportICAL(7).NomFichierAvecUID);
  recevoir(5, {TParametresBase::MakeChaine(u"Z.SQL", u"FI")});
  EXPECT_EQ(b.ExportAutoSQL().NomFichier, u"Z.SQL");
  recevoir(2, {TParametresBase::MakeBoolean(true, u"Ext")});
  EXPECT_TRUE(b.ArchivageServeur().AvecFichierExterne);
}

TEST(ParametresTaches, TableSQL) {
  TEspionne e(u"C:\\B\\Base.zvb");
  const TestZV::TypeTableBloc table = TestZV::TableBloc(*e.FBloc);
  ASSERT_TRUE(table.Decrite);
  EXPECT_EQ(table.NomTable, u"ZTV_PARAMETRESBASES_TACHES");
  // 184 columns in all. Archiving has six because its external-file flag is added last, and the
  // SQL export has eight because an extension column follows its seven fields. The fixed indexes
  // below rely on this total, hence the assertion that stops the test.
  ASSERT_EQ(table.Colonnes.size(), 6u + 4u + 6u + 11u * 8u + 12u * 6u + 8u);
  const std::vector<Chaine> debut(table.Colonnes.begin(), table.Colonnes.begin() + 6);
  EXPECT_EQ(debut, (std::vector<Chaine>{u"EXPORTAUTOSOLVARIN_REPERTOIRE=''", u"EXPORTAUTOSOLVARIN_ACTIF='non'",
                                        u"EXPORTAUTOSOLVARIN_FREQUENCE='FE_Fermeture'",
                                        table.Colonnes[3], u"EXPORTAUTOSOLVARIN_INTERVALLE=12",
                                        u"EXPORTAUTOSOLVARIN_GESTIONGP='GGES_ConservationDansListeGroupe'"}));
  // The hour's column was compared with itself above, so its name is checked here, trailing space
  // included.
  EXPECT_EQ(table.Declarations[3].substr(0, 25), u"EXPORTAUTOSOLVARIN_HEURE ");
  EXPECT_EQ(table.Colonnes[10], u"ARCHSERVEUR_ARCHIVAGEACTIF='oui'");
  EXPECT_EQ(table.Colonnes[15], u"ARCHSERVEUR_AVECFICHIEREXTERNE='non'");
  EXPECT_EQ(table.Colonnes[16], u"EXPORAUTOMatieres_FORMAT='ExportAuto.XML'");
  // "Calendrier" and "Promotions" fill their ten characters; "BaseStat" is shorter.
  EXPECT_EQ(table.Colonnes[16 + 8 * 8 + 2], u"EXPORAUTOCalendrier_NOMFICHIER='EXPAUTO_Calendrier'");
  // All 88 export columns and eleven imports of six come first, so index 170 opens import 11.
  EXPECT_EQ(table.Colonnes[16 + 11 * 8 + 11 * 6], u"IMPORAUTOLiensTDOpt_FORMAT='ImportAuto.XML'");
  EXPECT_EQ(table.Colonnes[table.Colonnes.size() - 3], u"EXPORTAUTOSQL_FORMAT='FSSQL_Aucun'");
  EXPECT_EQ(table.Declarations.back(), u"EXPORTAUTOSQL_EXTENTION VARCHAR (255)");
}

}  // namespace
