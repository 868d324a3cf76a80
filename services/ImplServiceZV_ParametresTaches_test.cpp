/*
 * Drives the settings service on a test working copy and looks at two things after a call: what
 * the block now holds, and what a recorder attached to that block saw being sent. The first
 * fixture tests cover the task settings, by distinct values per field and by repeating a call that
 * must stay silent. The last test applies the same method to the teacher status service, with its
 * own working copy and recorder.
 */
#include "services/ImplServiceZV_ParametresTaches.h"

#include <gtest/gtest.h>

#include "services/ImplServiceZV_ParametresStatutProfesseur.h"
#include "services/testing/EnregistreurBlocEssai.h"
#include "services/testing/ServicesEssai.h"

namespace {

using V = std::vector<int32_t>;
using N = std::vector<Chaine>;

// The order of the members matters: Service and Taches are obtained from S, and Bloc attaches to
// Taches, so S must be built first and destroyed last.
struct ServiceParametresTaches : ::testing::Test {
  EssaiServicesZV::TServicesEssai S;
  TServiceParametresTaches* Service = S.Service<TServiceParametresTaches>();
  TParametresParametresTaches* Taches = S.Base()->ParametresTaches();
  EssaiServicesZV::TEnregistreurBloc Bloc{Taches};

  // The names of the parameters sent, in order.
  N Envoyes() const {
    // Read just after the first modification of a test, when the names can be compared with that
    // single call.
    N noms;
    for (const auto& p : Bloc.Espion->FParametres) noms.push_back(p->Nom());
    return noms;
  }
};

// Each argument lands in its own field of the record; only the changed
// fields are sent.
TEST_F(ServiceParametresTaches, TheArgumentsAreCopiedFieldByFieldAndOnlyTheChangedFieldsSent) {
  const TDateTime heure = plat::EncodeTime(21, 30, 0, 0);
  // Starts from the block's present values, so that the folder, frequency and hour passed below
  // are unchanged ones.
  TParametresExportAutoSQL sql = Taches->ExportAutoSQL();
  Service->ModifierParametresExportAutoSQL(sql.Repertoire, true, sql.Frequence, sql.Heure, 45, FSSQL_Oracle,
                                           u"base.sql");
  // The expected record is the earlier copy with the four changes applied; comparing whole records
  // also shows that no other field moved.
  sql.Actif = true;
  sql.Intervalle = 45;
  sql.Format = FSSQL_Oracle;
  sql.NomFichier = u"base.sql";
  EXPECT_TRUE(Taches->ExportAutoSQL() == sql);
  // Seven arguments were passed but three equal the stored values, so exactly four names are
  // expected.
  EXPECT_EQ(Envoyes(), (N{u"AC", u"INT", u"FO", u"FI"}));

  // Format, folder, file name and extension are four different strings, so that two crossed fields
  // would fail a check below.
  Service->ModifierParametresExportASCII(teaSalle, u"Fmt", u"/exp", u"salles", u"csv", true, FE_HeureFixe, heure, 0);
  const TParametresExportAutoASCII ascii = Taches->GetParametresExportASCII(teaSalle);
  EXPECT_EQ(ascii.NomFormat, u"Fmt");
  EXPECT_EQ(ascii.Repertoire, u"/exp");
  EXPECT_EQ(ascii.NomFichier, u"salles");
  EXPECT_EQ(ascii.Extension, u"csv");
  EXPECT_TRUE(ascii.Actif);
  EXPECT_EQ(ascii.Frequence, FE_HeureFixe);
  EXPECT_EQ(ascii.Heure, heure);

  // The interval is 3 here and 0 in the export above, so a value taken from the wrong record would
  // show.
  Service->ModifierParametresImportASCII(tiaLienTDOptions, u"F", u"/imp", true, FE_Enregistrement, heure, 3);
  const TParametresImportAutoASCII import = Taches->GetParametresImportASCII(tiaLienTDOptions);
  EXPECT_EQ(import.NomFormat, u"F");
  EXPECT_EQ(import.Intervalle, 3);

  // The two flags get opposite values: if they were swapped on the way, both checks below would
  // fail.
  Service->ModifierParametresExportICAL(SalleImp, u"/ical", u"salles", u"ics", true, FE_IntervalleRegulier, heure, 6,
                                        true, false);
  const TParametresExportAutoICAL ical = Taches->GetParametresExportICAL(SalleImp);
  EXPECT_EQ(ical.NomFichier, u"salles");
  EXPECT_EQ(ical.Extension, u"ics");
  EXPECT_TRUE(ical.NomFichierAvecUID);
  EXPECT_FALSE(ical.NomFichierAvecCleUnique);

  Service->ModifierParametresExportationSolvarin(u"/notes", true, FE_Fermeture, heure, 2,
                                                 GGES_ConservationDansListeGroupe);
  EXPECT_EQ(Taches->ExportationAutoSolvarin().Repertoire, u"/notes");
  EXPECT_EQ(Taches->ExportationAutoSolvarin().GestionGroupe, GGES_ConservationDansListeGroupe);

  // The count is taken before the ICAL call is repeated with identical arguments. The record then
  // equals the stored entry, so the count must not move.
  const size_t envoyes = Bloc.Methodes().size();
  Service->ModifierParametresExportICAL(SalleImp, u"/ical", u"salles", u"ics", true, FE_IntervalleRegulier, heure, 6,
                                        true, false);
  EXPECT_EQ(Bloc.Methodes().size(), envoyes);
}

// The folders of the server's backup and archiving are stored without the
// blanks around them.
TEST_F(ServiceParametresTaches, TheBackupAndArchiveFoldersAreTrimmed) {
  const TDateTime prochaine = plat::EncodeDate(2027, 1, 4);
  // The tab among the trailing blanks shows that more than plain spaces is removed.
  Service->ModifierParametresSauvegardeServeur(true, 3, u"  /sauvegardes\t ", prochaine);
  EXPECT_TRUE(Taches->SauvegardeServeur().SauvegardeActive);
  EXPECT_EQ(Taches->SauvegardeServeur().FrequenceSauvegarde, 3u);
  EXPECT_EQ(Taches->SauvegardeServeur().RepertoireSauvegarde, u"/sauvegardes");
  EXPECT_EQ(Taches->SauvegardeServeur().DateProchaineSauvegarde, prochaine);
  // The two flags stand first and last in the call but side by side in the record.
  Service->ModifierParametresArchivageServeur(true, plat::EncodeTime(2, 0, 0, 0), 7, u" /archives ", prochaine, true);
  const TypeParametresArchivage& a = Taches->ArchivageServeur();
  EXPECT_TRUE(a.ArchivageActif);
  EXPECT_TRUE(a.AvecFichierExterne);
  EXPECT_EQ(a.HeureArchivage, plat::EncodeTime(2, 0, 0, 0));
  EXPECT_EQ(a.NombreArchives, 7u);
  EXPECT_EQ(a.RepertoireArchivage, u"/archives");
  EXPECT_EQ(a.DateProchainArchivage, prochaine);
}

TEST(ServiceParametresStatutProfesseur, EachDefaultReachesTheBlockAndAnUnchangedOneSendsNothing) {
  EssaiServicesZV::TServicesEssai s;
  auto* service = s.Service<TServiceParametresStatutProfesseur>();
  TParametresStatutProfesseur* b = s.Base()->ParametresStatutProfesseur();
  EssaiServicesZV::TEnregistreurBloc bloc{b};
  // Writing the stored value back comes before any real change, so an empty recorder proves that
  // this call sent nothing.
  service->ModifierNbMoisParDefaut(b->NbMoisParDefaut());
  EXPECT_TRUE(bloc.Methodes().empty());
  // The seven values all differ, so a setter wired to the wrong field would show. The -6 also
  // checks that a negative value passes through unaltered.
  service->ModifierNbMoisParDefaut(10);
  service->ModifierT3MinParDefaut(1);
  service->ModifierCycleT1(2);
  service->ModifierSeuilHSS(3);
  service->ModifierMaxHSS(4);
  service->ModifierSeuilHSA(5);
  service->ModifierMaxHSA(-6);
  // One entry per changing call, in call order. This relies on none of the new values being equal
  // to the block's starting value, as an equal one would send nothing.
  EXPECT_EQ(bloc.Methodes(), (V{2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ((std::vector<int32_t>{b->NbMoisParDefaut(), b->T3MinParDefaut(), b->CycleT1(), b->SeuilHSS(), b->MaxHSS(),
                                  b->SeuilHSA(), b->MaxHSA()}),
            (V{10, 1, 2, 3, 4, 5, -6}));
}

}  // namespace
