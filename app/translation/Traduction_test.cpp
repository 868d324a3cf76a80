#include "app/translation/Traduction.h"

#include <gtest/gtest.h>

#include "app/translation/testing/LangueTest.h"
#include "app/translation/HooksTraduction.h"
#include "foundation/object/Ressources.h"

namespace {

ZV_RESSOURCE(TraductionTest_RS_Traduite, u"texte du code");
ZV_RESSOURCE(TraductionTest_RS_NonTraduite, u"reste tel quel");

TEST(TTableTraductions, KeysIgnoreCaseAndTheFirstWins) {
  TTableTraductions t;
  EXPECT_TRUE(t.CreerTraduction(u"SupSvcWEnseignantsPrenomTropLong_D", 0, 0, u"Prénom trop long (%d)"));
  EXPECT_FALSE(t.CreerTraduction(u"SUPSVCWENSEIGNANTSPRENOMTROPLONG_D", 0, 0, u"autre"));
  ASSERT_NE(t.ChercherTraduction(u"supsvcwenseignantsprenomtroplong_d"), nullptr);
  EXPECT_EQ(t.ChercherTraduction(u"supsvcwenseignantsprenomtroplong_d")->Valeur, u"Prénom trop long (%d)");
  EXPECT_EQ(t.ChercherTraduction(u"supsvcwenseignantsprenomtroplong_d")->Cle, u"SupSvcWEnseignantsPrenomTropLong_D");
  EXPECT_EQ(t.ChercherTraduction(u"Inconnue"), nullptr);
  EXPECT_EQ(t.Count(), 1);
}

TEST(TTableTraductions, LookupByNumberAndModule) {
  TTableTraductions t;
  t.CreerTraduction(u"A", 0, 0, u"a");
  t.CreerTraduction(u"B", 64263, 1, u"b");
  t.CreerTraduction(u"C", 64263, 2, u"c");
  EXPECT_EQ(t.ChercherTraduction(64263, 2)->Valeur, u"c");
  EXPECT_EQ(t.ChercherTraduction(0, 0)->Valeur, u"a");
  EXPECT_EQ(t.ChercherTraduction(64263, 3), nullptr);
  EXPECT_TRUE(t.ModifierTraduction(t.ChercherTraduction(u"a"), 65535, 1));
  EXPECT_EQ(t.ChercherTraduction(65535, 1)->Valeur, u"a");
  EXPECT_EQ(t.ChercherTraduction(0, 0), nullptr);
}

TEST(ChargerChaines, ReadsEntriesWithEntitiesAndLineBreaks) {
  TTableTraductions t;
  ChargerChainesDepuisTexte(
      "<chaines>\n"
      "<chaine cle=\"Deux&amp;Lignes\">un\ndeux\rtrois\r\nquatre</chaine>\n"
      "<chaine cle=\"deux&amp;lignes\">doublon</chaine>\n"
      "<chaine cle=\"Mauvaise\">a & b</chaine>\n"
      "<chaine cle=\"Entites\">&lt;b&gt; &#233;t&#233; &amp;</chaine>\n"
      "<chaine cle=\"Vide\"></chaine>\n"
      "<chaine cle=\"Coupee\">sans fin\n",
      t);
  EXPECT_EQ(t.Count(), 3);
  EXPECT_EQ(t.ChercherTraduction(u"DEUX&LIGNES")->Valeur, u"un\r\ndeux\r\ntrois\r\nquatre");
  EXPECT_EQ(t.ChercherTraduction(u"Entites")->Valeur, u"<b> été &");
  EXPECT_EQ(t.ChercherTraduction(u"Vide")->Valeur, u"");
  EXPECT_EQ(t.ChercherTraduction(u"Mauvaise"), nullptr);
  EXPECT_EQ(t.ChercherTraduction(u"Coupee"), nullptr);
}

TEST(AnalyserDRC, NumbersKnownNamesAndKeepsTheCodeTextOfOthers) {
  TTableTraductions t;
  t.CreerTraduction(u"ApplicationServiceWeb_RS_ServiceWeb", 0, 0, u"Web Service");
  AnalyserDRC(t,
              u"#define ApplicationServiceWeb_RS_ServiceWeb 64263\r\n"
              u"#define Unite_RS_DeuxLignes 64262\r\n"
              u"#define Unite_RS_Vide 64261\r\n"
              u"STRINGTABLE\r\n{\r\n"
              u"\tApplicationServiceWeb_RS_ServiceWeb,\t\"Service Web\"\r\n"
              u"\tUnite_RS_DeuxLignes,\t\"un\\r\\ndeux \\\"cit\\\\\\xe\\\"\"\r\n"
              u"\tUnite_RS_Vide,\t\"\"\r\n}\r\n",
              7);
  EXPECT_EQ(t.ChercherTraduction(64263, 7)->Valeur, u"Web Service");
  EXPECT_EQ(t.ChercherTraduction(64262, 7)->Valeur, u"un\r\ndeux \"cit\\xe\"");
  EXPECT_EQ(t.ChercherTraduction(64262, 7)->Cle, u"Unite_RS_DeuxLignes");
  EXPECT_EQ(t.ChercherTraduction(64261, 7), nullptr);
}

using DictionnaireTest = TLangueTest;

TEST_F(DictionnaireTest, WithoutLanguageModuleTheEmbeddedTablesServe) {
  EXPECT_EQ(Traduction(u"JournalEvenements_RS_PrioriteInfo"), u"Informations");
  EXPECT_EQ(Traduction(u"journalevenements_rs_prioriteinfo"), u"Informations");
  EXPECT_EQ(Traduction(u"CleQuiNExistePas_D"), u"");
  EXPECT_TRUE(TraductionsChargees());
  EXPECT_EQ(UNatureExecutable.load(), 5);
  EXPECT_EQ(TDictionnaire::Acceder()->Module(), HInstanceExecutable);
  TDictionnaire::Liberer();
  EXPECT_EQ(LoadResString(TraductionTest_RS_Traduite), u"texte du code");
}

TEST_F(DictionnaireTest, TheLanguageModuleOfTheLocaleReplacesTheTables) {
  FDossier.Ecrire("Config.lng", "Defaut=Module.lng\r\n");
  FDossier.Ecrire("Module.lng",
                  "<chaine cle=\"TraductionTest_RS_Traduite\">texte traduit</chaine>"
                  "<chaine cle=\"Cle\">Valeur</chaine>");
  TDictionnaire::Reinitialiser();
  EXPECT_EQ(Traduction(u"cle"), u"Valeur");  // the first access builds the dictionary and installs the hook
  EXPECT_EQ(LoadResString(TraductionTest_RS_Traduite), u"texte traduit");
  EXPECT_EQ(LoadResString(TraductionTest_RS_NonTraduite), u"reste tel quel");
  EXPECT_EQ(Traduction(u"JournalEvenements_RS_PrioriteInfo"), u"");
  EXPECT_EQ(UNatureExecutable.load(), 2);
  EXPECT_TRUE(TraductionsChargees());
}

TEST_F(DictionnaireTest, AModuleWithoutTranslationsIsRefused) {
  FDossier.Ecrire("Vide.lng", "rien ici");
  FDossier.Ecrire("Autre.lng", "<chaine cle=\"Cle\">Autre</chaine>");
  EXPECT_EQ(Traduction(u"JournalEvenements_RS_PrioriteInfo"), u"Informations");
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(FDossier.Texte() + u"Vide.lng"));
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(FDossier.Texte() + u"Absent.lng"));
  EXPECT_EQ(Traduction(u"JournalEvenements_RS_PrioriteInfo"), u"Informations");
  EXPECT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(FDossier.Texte() + u"Autre.lng"));
  EXPECT_EQ(Traduction(u"Cle"), u"Autre");
  EXPECT_EQ(Traduction(u"JournalEvenements_RS_PrioriteInfo"), u"");
}

TEST_F(DictionnaireTest, PostFinalisationKeepsTextsAvailable) {
  TDictionnaire::PasserEnModePostFinalisation();
  EXPECT_EQ(Traduction(u"JournalEvenements_RS_PrioriteErreur"), u"Anomalie");
  EXPECT_EQ(Traduction(u"JournalEvenements_RS_PrioriteErreur"), u"Anomalie");
}

}  // namespace
