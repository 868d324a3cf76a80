/*
 * Checks how a table description built from a record's stored fields turns into SQL column
 * declarations, keys and indexes, and how one record's values are then written as SQL literals. A
 * record type with varied field kinds is paired with a constexpr column list, and both tests go
 * through that same structure. The first describes it into an empty table and compares the result;
 * the second describes it again, indexes the columns by name and fills them from a sample record.
 */
#include "nettables/StructureNetXiZV.h"

#include <gtest/gtest.h>

#include "foundation/object/TypeInfoDescribe.h"
#include "model/types/TypesCours.h"

// A stored record of every column kind.
struct TypeNetDecritEssaiZV {
  uint32_t Ident;
  uint32_t IdentPays;
  TypeEtatCours Etat;
  TypeEnsembleCompactabilite Compactabilite;
  Chaine Nom;
  TypeChaineCourte30 Code;
  bool Actif;
  TypeDomaine Domaine;
  uint32_t Couleur;
  int32_t Ecart;
  double Coefficient;
  TDateTime DateModif;
};
ZV_ENREGISTREMENT(TypeNetDecritEssaiZV, (Ident), (IdentPays, ReferenceStricte(u"TXiPays", "NumeroPays")), (Etat),
                  (Compactabilite), (Nom), (Code), (Actif), (Domaine), (Couleur), (Ecart), (Coefficient), (DateModif))
ZV_TYPEINFO(TypeNetDecritEssaiZV);

namespace {

// The order here fixes the positions the first test relies on: IDENT is field 0, IDENTPAYS 1, NOM
// 4 and CODE 5. NOM and CODE name the same unique index, so they must end up as one index over two
// fields, not two indexes.
constexpr TColonneNetZV KColonnes[] = {
    ColonneNet<&TypeNetDecritEssaiZV::Ident>(u"IDENT"),
    ColonneNet<&TypeNetDecritEssaiZV::IdentPays>(u"IDENTPAYS").NonNulle().Fk(u"FK_ESSAIPAYS"),
    ColonneNet<&TypeNetDecritEssaiZV::Etat>(u"ETAT"),
    ColonneNet<&TypeNetDecritEssaiZV::Compactabilite>(u"COMPACTABILITE"),
    ColonneNet<&TypeNetDecritEssaiZV::Nom>(u"NOM", 30).NonNulle().Unique(u"IX_ZTV_ESSAI"),
    ColonneNet<&TypeNetDecritEssaiZV::Code>(u"CODE", 30).Unique(u"IX_ZTV_ESSAI"),
    ColonneNet<&TypeNetDecritEssaiZV::Actif>(u"ACTIF"),
    ColonneNet<&TypeNetDecritEssaiZV::Domaine>(u"DOMAINE"),
    ColonneNet<&TypeNetDecritEssaiZV::Couleur>(u"COULEUR").EnCouleur(),
    ColonneNet<&TypeNetDecritEssaiZV::Ecart>(u"ECART"),
    ColonneNet<&TypeNetDecritEssaiZV::Coefficient>(u"COEFFICIENT"),
    ColonneNet<&TypeNetDecritEssaiZV::DateModif>(u"DATEMODIF"),
    ColonneNetCalculee(u"OBJET", TypeColonneNetZV::Chaine, 50),
};
constexpr TStructureNetZV KStructure{u"ZTV_ESSAI", KColonnes};

TEST(StructureNetXiZV, KindsComeFromTheStoredFieldsAndKeysFromTheirDeclarations) {
  TStructureTable pays(FSSQL_Aucun);
  pays.NomTable = u"ZTV_PAYS";
  // The referenced table needs its primary key before the description runs, because the foreign
  // key is expected to point at this very field object.
  TStructureChamp* identPays = pays.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT"));
  pays.SetContraintePK({u"PK_ZTV_PAYS", {identPays}});
  // The map is keyed by the name given in the record's ReferenceStricte, not by the table name
  // ZTV_PAYS.
  const TStructuresTable structures{{u"TXiPays", &pays}};

  TStructureTable t(FSSQL_Aucun);
  ASSERT_TRUE(DecrireStructureNetZV(KStructure, structures, t));
  EXPECT_EQ(t.NomTable, u"ZTV_ESSAI");
  // A fatal check, since the loop below indexes 13 fields and 13 expected pairs.
  ASSERT_EQ(t.NombreChamps(), 13);
  const std::pair<const char16_t*, const char16_t*> attendus[] = {
      {u"IDENT", u"INTEGER NOT NULL"},     {u"IDENTPAYS", u"INTEGER NOT NULL"}, {u"ETAT", u"VARCHAR (50)"},
      {u"COMPACTABILITE", u"VARCHAR (255)"}, {u"NOM", u"VARCHAR (30) NOT NULL"}, {u"CODE", u"VARCHAR (30)"},
      {u"ACTIF", u"VARCHAR (3)"},          {u"DOMAINE", u"VARCHAR (160)"},      {u"COULEUR", u"INTEGER"},
      {u"ECART", u"INTEGER"},              {u"COEFFICIENT", u"DOUBLE PRECISION"}, {u"DATEMODIF", u"DATETIME"},
      {u"OBJET", u"VARCHAR (50)"}};
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(t.Champ(i)->Nom(), attendus[i].first);
    EXPECT_EQ(t.Champ(i)->GetDeclaration(), attendus[i].second) << plat::ToUtf8(attendus[i].first);
  }
  ASSERT_TRUE(t.ContraintePK());
  // No column declares the primary key: its name is the table name behind "PK_", and its field is
  // IDENT.
  EXPECT_EQ(t.ContraintePK()->FNom, u"PK_ZTV_ESSAI");
  EXPECT_EQ(t.ContraintePK()->FChamps, std::vector<TStructureChamp*>{t.Champ(0)});
  ASSERT_EQ(t.ContraintesFK().size(), 1u);
  EXPECT_EQ(t.ContraintesFK()[0].FNom, u"FK_ESSAIPAYS");
  EXPECT_EQ(t.ContraintesFK()[0].Champ, t.Champ(1));
  EXPECT_EQ(t.ContraintesFK()[0].TableFK, &pays);
  EXPECT_EQ(t.ContraintesFK()[0].ChampFK, identPays);
  ASSERT_EQ(t.Index().size(), 1u);
  EXPECT_EQ(t.Index()[0].FNom, u"IX_ZTV_ESSAI");
  EXPECT_TRUE(t.Index()[0].FUnique);
  EXPECT_EQ(t.Index()[0].FChamps, (std::vector<TStructureChamp*>{t.Champ(4), t.Champ(5)}));

  // A target not yet described gives no foreign key.
  TStructureTable seule(FSSQL_Aucun);
  DecrireStructureNetZV(KStructure, {}, seule);
  EXPECT_TRUE(seule.ContraintesFK().empty());
}

TEST(StructureNetXiZV, ValuesAreTheStoredRecordsAndComputedColumnsAreLeftToTheTable) {
  TStructureTable t(FSSQL_Aucun);
  DecrireStructureNetZV(KStructure, {}, t);
  const TDictionnaireStructureChamp colonnes(t);
  TypeNetDecritEssaiZV n{};
  n.Ident = 7;
  // A zero reference is expected as NULL, while Ident, a plain number, is written as 7.
  n.IdentPays = 0;
  n.Etat = APoser;
  // Listed in the opposite order to the expected text, so the output must follow the set's own
  // order rather than that of insertion.
  n.Compactabilite = TypeEnsembleCompactabilite{NonEvaluable, NonIdentique};
  // The apostrophe must come out doubled inside the quoted literal.
  n.Nom = u"L'atelier";
  n.Code = u"AT";
  n.Actif = true;
  // Included as 2 then 1, expected as '01,02': sorted and padded to two digits.
  n.Domaine.Inclure(2);
  n.Domaine.Inclure(1);
  n.Couleur = 0x0000FF;
  n.Ecart = -3;
  n.Coefficient = 0.5;
  ValeursStructureNetZV(KStructure, colonnes, &n);
  const std::pair<const char16_t*, const char16_t*> attendus[] = {
      {u"IDENT", u"7"},         {u"IDENTPAYS", u"NULL"},  {u"ETAT", u"'APoser'"},
      {u"COMPACTABILITE", u"'NonIdentique, NonEvaluable'"}, {u"NOM", u"'L''atelier'"},
      {u"CODE", u"'AT'"},       {u"ACTIF", u"'oui'"},     {u"DOMAINE", u"'01,02'"},
      {u"ECART", u"-3"},        {u"COEFFICIENT", u"0.5"}, {u"OBJET", u"''"}};
  for (const auto& [nom, valeur] : attendus)
    EXPECT_EQ(colonnes.GetChamp(nom)->GetValeur(), valeur) << plat::ToUtf8(nom);
}

}  // namespace
