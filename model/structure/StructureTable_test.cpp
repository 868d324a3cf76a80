/*
 * Checks how a column description turns a value into SQL text and how a table description is
 * filled from the declaration of a record table. One table of cases pairs a column factory with a
 * value setter; a single loop adds the column to a table of the wanted dialect, sets the value,
 * then compares the declaration and the rendered value. The other tests follow the decimal point,
 * a described table with its key and index, and the replacement of a primary key.
 */
#include "model/structure/StructureTable.h"

#include <gtest/gtest.h>

#include "model/tables/TableZV_Civilite.h"
#include "platform/text/Numbers.h"

namespace {

// A column set to one value and rendered in one dialect.
struct Cas {
  const char* Nom;
  std::function<std::unique_ptr<TStructureChamp>()> Colonne;
  std::function<void(TStructureChamp&)> Poser;
  TypeFormatSpecifiqueSQL Format;
  Chaine Declaration, Valeur;
};

// The arguments are captured by copy, so the returned function can be called after Col has ended
// and builds a new column per call.
template <class C, class... A>
std::function<std::unique_ptr<TStructureChamp>()> Col(A... AArgs) {
  return [=] { return std::make_unique<C>(u"COL", AArgs...); };
}
// V is deduced from the argument and decides what SetValeur receives, which is why the cases spell
// out 0u, int32_t{-3} or Chaine(...).
template <class V>
std::function<void(TStructureChamp&)> Val(V AValeur) {
  return [=](TStructureChamp& c) { c.SetValeur(AValeur); };
}

TEST(StructureTable, Rendus) {
  // Dates count in days, so minuit + 0.5 is noon of the same day and renders as 12:00:00.
  const double minuit = plat::EncodeDate(2011, 2, 23).Value;
  // Neighbouring cases differ by one thing. The same path has its backslash doubled for MySQL and
  // left single for Oracle; a reference of 0 becomes NULL while a cardinal of 0 stays 0. The last
  // case hands a text to a cardinal column, which ignores it and still renders 0.
  const Cas cas[] = {
      {"apostrophe", Col<TStructureChampChaine>(20), Val(Chaine(u"l'été")), FSSQL_Aucun, u"VARCHAR (20)", u"'l''été'"},
      {"barre MySQL", Col<TStructureChampChaine>(9), Val(Chaine(u"C:\\dir")), FSSQL_MySQL, u"VARCHAR (9)", u"'C:\\\\dir'"},
      {"barre Oracle", Col<TStructureChampChaine>(9), Val(Chaine(u"C:\\dir")), FSSQL_Oracle, u"VARCHAR (9)", u"'C:\\dir'"},
      {"semaines", Col<TStructureChampDomaine>(), Val(TypeDomaine({1, 10, 53})), FSSQL_Aucun, u"VARCHAR (160)",
       u"'01,10,53'"},
      {"aucune semaine", Col<TStructureChampDomaine>(), Val(TypeDomaine()), FSSQL_Aucun, u"VARCHAR (160)", u"''"},
      {"référence nulle", Col<TStructureChampReference>(), Val(0u), FSSQL_MySQL, u"INTEGER UNSIGNED", u"NULL"},
      {"référence", Col<TStructureChampReference>(), Val(12u), FSSQL_Aucun, u"INTEGER", u"12"},
      {"cardinal nul", Col<TStructureChampCardinal>(), Val(0u), FSSQL_Aucun, u"INTEGER", u"0"},
      {"date Oracle", Col<TStructureChampDate>(), Val(minuit), FSSQL_Oracle, u"DATE",
       u"To_Date('2011-02-23 00:00:00', 'YYYY-MM-DD HH24:MI:SS')"},
      {"date", Col<TStructureChampDate>(), Val(minuit + 0.5), FSSQL_MySQL, u"DATETIME", u"'2011-02-23 12:00:00'"},
      {"réel", Col<TStructureChampDouble>(), Val(1.5), FSSQL_Aucun, u"DOUBLE PRECISION", u"1.5"},
      {"entier", Col<TStructureChampInteger>(), Val(int32_t{-3}), FSSQL_Aucun, u"INTEGER", u"-3"},
      {"booléen", Col<TStructureChampBoolean>(), Val(true), FSSQL_Aucun, u"VARCHAR (3)", u"'oui'"},
      {"booléen nommé", Col<TStructureChampBoolean>(Chaine(u"Feminin"), Chaine(u"Masculin"), 10), Val(false),
       FSSQL_Aucun, u"VARCHAR (10)", u"'Masculin'"},
      {"autre type ignoré", Col<TStructureChampCardinal>(), Val(Chaine(u"7")), FSSQL_Aucun, u"INTEGER", u"0"},
  };
  for (const Cas& c : cas) {
    TStructureTable t(c.Format);
    // The table takes over the column, so this pointer is good for one turn of the loop, as long
    // as t lives.
    TStructureChamp* colonne = t.AjouterChamp(c.Colonne());
    c.Poser(*colonne);
    EXPECT_EQ(colonne->GetDeclaration(), c.Declaration) << c.Nom;
    EXPECT_EQ(colonne->GetValeur(), c.Valeur) << c.Nom;
  }
}

TEST(StructureTable, UnReelGardeSonPointSousUneVirguleDecimale) {
  // The machine's settings put a decimal comma.
  ASSERT_EQ(plat::FloatToStr(1.5, plat::SystemFormatSettings()), u"1,5");
  TStructureTable t(FSSQL_Aucun);
  TStructureChamp* reel = t.AjouterChamp(std::make_unique<TStructureChampDouble>(u"R"));
  reel->SetValeur(1.5);
  EXPECT_EQ(reel->GetValeur(), u"1.5");
}

TEST(StructureTable, LaCiviliteDecriteDepuisSaDeclaration) {
  TXiCivilite* civilites = Creer<TXiCivilite>();
  TStructureTable t(FSSQL_MySQL);
  DecrireStructureZV(t, *civilites, u"ZTV_CIVILITE");
  EXPECT_EQ(t.NomTable, u"ZTV_CIVILITE");
  // An ASSERT, because the lines below read columns 0 and 1.
  ASSERT_EQ(t.NombreChamps(), 2);
  EXPECT_EQ(t.Champ(0)->Nom(), u"IDENT");
  EXPECT_EQ(t.Champ(0)->GetDeclaration(), u"INTEGER UNSIGNED NOT NULL");
  EXPECT_EQ(t.Champ(1)->Nom(), u"NOM");
  EXPECT_EQ(t.Champ(1)->GetDeclaration(), u"VARCHAR (5)");
  ASSERT_NE(t.ContraintePK(), nullptr);
  EXPECT_EQ(t.ContraintePK()->FNom, u"PK_ZTV_CIVILITE");
  EXPECT_EQ(t.ContraintePK()->FChamps, std::vector<TStructureChamp*>{t.Champ(0)});
  ASSERT_EQ(t.Index().size(), 1u);
  EXPECT_EQ(t.Index()[0].FNom, u"IX_ZTV_CIVILITE");
  EXPECT_TRUE(t.Index()[0].FUnique);
  EXPECT_EQ(t.Index()[0].FChamps, std::vector<TStructureChamp*>{t.Champ(1)});
  // Column names are found whatever their case, and an unknown name gives null.
  EXPECT_EQ(t.GetChamp(u"ident"), t.Champ(0));
  EXPECT_EQ(t.GetChamp(u"prenom"), nullptr);

  TDictionnaireStructureChamp champs(t);
  const TypeCivilite mme{12, u"Mme"};
  // The record's fields reach the columns by way of the dictionary: 12 comes out bare and the text
  // comes out quoted.
  ValeursStructureZV(champs, *civilites, &mme);
  EXPECT_EQ(champs.GetChamp(u"IDENT")->GetValeur(), u"12");
  EXPECT_EQ(champs.GetChamp(u"nom")->GetValeur(), u"'Mme'");
  Liberer(civilites);
}

TEST(StructureTable, LaSecondeClePrimaireRemplaceLaPremiere) {
  TStructureTable t(FSSQL_Aucun);
  TStructureChamp* a = t.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"A"));
  TStructureChamp* b = t.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"B"));
  t.SetContraintePK({u"PK_1", {a}});
  // Name and columns are replaced together, so one column is left in the key, not two.
  t.SetContraintePK({u"PK_2", {b}});
  EXPECT_EQ(t.ContraintePK()->FNom, u"PK_2");
  EXPECT_EQ(t.ContraintePK()->NombreChamps(), 1);
}

}  // namespace
