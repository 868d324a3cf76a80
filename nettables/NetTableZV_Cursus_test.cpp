// The curriculum net table (the module table's twin): its owner, its
// visibility hooks and the SQL description both tables share.
#include "nettables/NetTableZV_CursusModule.h"

#include "nettables/testing/NetTablesProduitEssai.h"

namespace {

using namespace essai_nettables;

// The same setting as for the modules, on the fixture shared by the product's net tables; the
// tests use `base` for the in-memory tables and `net` for the state of the net base.
class NetCursus : public NetTablesProduit {
 protected:
  void SetUp() override {
    copie = CopieUtilisateur(u"Durand");
    table = dynamic_cast<TNetCursus*>(Table(18));
    ASSERT_NE(table, nullptr);
  }
  static std::string Article(uint32_t AIdent, const std::string& ALibelle, const std::string& ACode,
                             uint32_t AIdentProprietaire) {
    return KArTi + U32(AIdent) + Texte(ALibelle) + Texte(ACode) + U32(AIdentProprietaire);
  }
  TNetCursus* table = nullptr;
  uint32_t copie = 0;
};

TEST_F(NetCursus, ACurriculumIsWrittenWithItsOwnerAndAnOwnerNamingNoCopyLoadsWithNoneSilently) {
  TypeCursus c{0, u"Licence 1", u"L1", copie};
  // The record goes in with ident 0, so the expected bytes use the ident that the table gives for
  // this number after the creation.
  const uint32_t n = base->XiCursus()->CreerCS(c);
  const uint32_t ident = Ident(base->XiCursus(), n);
  EXPECT_EQ(Ecrire(table), U32(ident) + U32(1) + Article(ident, "Licence 1", "L1", Ident(base->XiCopieUtilisateur(), copie)));

  base->XiCursus()->Vider();
  // The articles cover both ways of having no owner: ident 0, and 999, which names no user copy.
  // The leading 9 is the higher of the two idents, the 2 their count.
  const std::vector<std::string> m =
      Lire(table, U32(9) + U32(2) + Article(8, "Master", "M", 0) + Article(9, "Licence 2", "L2", 999));
  EXPECT_TRUE(m.empty());
  for (uint32_t i : {8u, 9u}) {
    TypeCursus lu{};
    // Articles are looked up through their ident, since the bytes carry no in-memory number.
    ASSERT_TRUE(base->XiCursus()->TryGet(base->XiCursus()->IdentEnNumero(i), lu));
    EXPECT_EQ(lu.Proprietaire, 0u);
  }
}

TEST_F(NetCursus, ACreationInALoadedBaseRecordsItsVisibilityAndADeletionRemovesItFirst) {
  TReglesEnregistreuses regles;
  TypeCursus c{0, u"Licence 1", u"L1", copie};
  const uint32_t n = base->XiCursus()->CreerCS(c);
  table->FaireApresNetModificationArticle(C, n);
  EXPECT_TRUE(regles.Appels.empty());  // the base is not loaded yet
  net->ActiverEtatBase(ebBaseChargee);
  table->FaireApresNetModificationArticle(M, n);
  table->FaireApresNetModificationArticle(C, n);
  // Of the three calls made, only the creation after the base was marked loaded leaves a trace.
  EXPECT_EQ(regles.Appels, std::vector<std::string>{"CreerVisibiliteCursus " + std::to_string(n)});
  regles.Appels.clear();
  TRef<IErreur> e;
  // The order goes through the whole command path, so it checks the hook and the removal of the
  // article together.
  table->TraiterCommandeArticle(S, Ident(base->XiCursus(), n), {}, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(regles.Appels, std::vector<std::string>{"SupprimerVisibiliteCursus " + std::to_string(n)});
  EXPECT_FALSE(base->XiCursus()->Existe(n));
}

TEST_F(NetCursus, CurriculaAndModulesDescribeOneShapeUnderTheirOwnNames) {
  for (const auto& [ligne, nom] : {std::pair{18u, std::string("CURSUS")}, std::pair{19u, std::string("MODULE")}}) {
    TDescriptionEssai d(Table(ligne), {u"TXiCopieUtilisateur"});
    ASSERT_TRUE(d.Decrite);
    EXPECT_EQ(plat::ToUtf8(d.Table.NomTable), "ZTV_" + nom);
    // The owner's column accepts NULL, unlike IDENT and LIBELLE, because a curriculum without
    // owner is stored that way.
    EXPECT_EQ(d.Colonnes(), (std::vector<std::string>{"IDENT INTEGER NOT NULL", "LIBELLE VARCHAR (50) NOT NULL",
                                                      "CODE VARCHAR (20)", "IDENTPROPRIETAIRE INTEGER"}));
    EXPECT_EQ(plat::ToUtf8(d.Table.ContraintePK()->FNom), "PK_ZTV_" + nom);
    EXPECT_EQ(d.ClesEtrangeres(),
              std::vector<std::string>{"FK_" + nom + "PROPRIO IDENTPROPRIETAIRE -> TXiCopieUtilisateur"});
    ASSERT_EQ(d.Table.Index().size(), 1u);
    EXPECT_EQ(plat::ToUtf8(d.Table.Index()[0].FNom), "IX_ZTV_" + nom);
    // Fields count from 0, so 1 and 2 are LIBELLE and CODE. The comparison is on pointers: the
    // index must hold the table's own fields, in this order.
    EXPECT_EQ(d.Table.Index()[0].FChamps, (std::vector<TStructureChamp*>{d.Table.Champ(1), d.Table.Champ(2)}));
  }
  // No owner is written as no value.
  TDescriptionEssai d(Table(18), {u"TXiCopieUtilisateur"});
  const TDictionnaireStructureChamp colonnes(d.Table);
  TypeNetCursus n{3, u"Licence 1", u"L1", 0};
  // The record is passed as an untyped pointer, so its type must be the stored record of the table
  // asked, here `TypeNetCursus` for row 18.
  Supports<IStructureNetXi>(Table(18))->GetValeursStructure(colonnes, &n);
  // Values are held as SQL text: ident 0 of a reference becomes NULL, and a string comes with its
  // quotes.
  EXPECT_EQ(colonnes.GetChamp(u"IDENTPROPRIETAIRE")->GetValeur(), u"NULL");
  EXPECT_EQ(colonnes.GetChamp(u"LIBELLE")->GetValeur(), u"'Licence 1'");
}

}  // namespace
