/*
 * Checks the course-model net table against hand-built bytes: loading, writing back, commands and
 * the SQL description, with a short round trip for the memos. The fixture creates the typology and
 * weighting a model must refer to, and its rules object records the visibility calls so that their
 * order can be compared.
 */
#include "nettables/NetTableZV_ModeleCours.h"

#include "nettables/NetTableZV_MemoCours.h"
#include "nettables/testing/TablesReseauEssaiZV.h"

namespace {
using namespace essai_reseau_zv;

class NetModeleCours : public TablesReseauEssaiZV {
 protected:
  void SetUp() override {
    TablesReseauEssaiZV::SetUp();
    TypeTypologieCours t{};
    Base->XiTypologieCours()->InitialiserArticle(t);
    // Idents 40 and 41 are chosen here so that articles can name them directly; the values
    // returned by CreerArticle are the table numbers a loaded model should hold.
    t.Ident = 40;
    t.Nom = u"TD";
    typologie = Base->XiTypologieCours()->CreerArticle(t);
    TypePonderation p{41, 36000};
    ponderation = Base->XiPonderation()->CreerArticle(p);
    // Gives the recording rules the model table, so that a recorded call can say whether the model
    // still exists.
    Regles.Table = Base->XiModeleCours();
  }
  TNetXi* Modeles() { return Table(u"MODELECOURS"); }
  // A model as it is stored, field by field.
  static std::string Modele(uint32_t AIdent, const Chaine& ANom, uint32_t AProprietaire, uint32_t ATypologie,
                            uint32_t APonderation) {
    // Each enumeration takes one byte: Octet(2) is Superposable and the Octet(1) after the memo is
    // AccesProtege. U32(0) means no site, and 25 is the headcount.
    return U32(AIdent) + Texte(ANom) + U32(AProprietaire) + Octet(1) + Octet(2) + U32(ATypologie) +
           U32(APonderation) + U32(0) + U32(25) + Texte(u"salle info") + Octet(1) + Octet(0);
  }
  TypeModeleCours Lu(uint32_t AIdent) {
    TypeModeleCours m{};
    EXPECT_TRUE(Base->XiModeleCours()->TryGet(Base->XiModeleCours()->IdentEnNumero(AIdent), m));
    return m;
  }
  uint32_t typologie = 0, ponderation = 0;
};

TEST_F(NetModeleCours, AModelIsWrittenFieldByFieldAndReadBack) {
  EXPECT_TRUE(Lire(Modeles(), 7, {Modele(7, u"TP chimie", 0, 40, 41)}).empty());
  const TypeModeleCours m = Lu(7);
  EXPECT_EQ(m.Nom, u"TP chimie");
  EXPECT_EQ(m.ProprietaireModele, 0u);  // owner 0: none, no error
  EXPECT_TRUE(m.CoursMobile);
  EXPECT_EQ(m.Fractionnement, Superposable);
  EXPECT_EQ(m.NumeroTypologie, typologie);
  EXPECT_EQ(m.NumeroPonderation, ponderation);
  EXPECT_EQ(m.NumeroSite, 0u);
  EXPECT_EQ(m.Effectif, 25u);
  EXPECT_EQ(m.Memo, u"salle info");
  EXPECT_EQ(m.ProtectionCours, AccesProtege);
  EXPECT_FALSE(m.AccesLimiteUtilProfil);
  // Written out, the article has the very bytes that were read, so table numbers have been turned
  // back into idents 40 and 41. Before it come the ident 7, the count 1 and KArTi.
  EXPECT_EQ(Ecrire(Modeles()), U32(7) + U32(1) + KArTi + Modele(7, u"TP chimie", 0, 40, 41));
}

TEST_F(NetModeleCours, ATypologyIdentOfZeroLoadsWithTypologyZeroAndAnError) {
  const std::vector<std::string> m = Lire(Modeles(), 7, {Modele(7, u"TP chimie", 0, 0, 41)});
  // The typology is a strict reference, so 0 is reported; the owner is optional, so its 0 is not.
  EXPECT_TRUE(Contient(m, "Article inexistant TXiTypologieCours - IDENT = 0")) << ::testing::PrintToString(m);
  EXPECT_FALSE(Contient(m, "TXiCopieUtilisateur"));
  // The failed reference does not reject the model: its typology is 0 and its weighting still
  // resolves.
  EXPECT_EQ(Lu(7).NumeroTypologie, 0u);
  EXPECT_EQ(Lu(7).NumeroPonderation, ponderation);
}

TEST_F(NetModeleCours, DeletingAModelRemovesItsVisibilityFirstAndCreatingOneInALoadedBaseRecordsIt) {
  // Before the base is loaded, a creation computes nothing.
  EXPECT_FALSE(Recevoir(Modeles(), C, 7, Modele(7, u"TP chimie", 0, 40, 41)));
  EXPECT_TRUE(Regles.Appels.empty());
  // From here on a creation counts as happening in a loaded base.
  NetBase->ActiverEtatBase(ebBaseChargee);
  EXPECT_FALSE(Recevoir(Modeles(), C, 8, Modele(8, u"TP physique", 0, 40, 41)));
  // Must be taken now, since the ident leads to number 0 once the model is deleted.
  const uint32_t n = Base->XiModeleCours()->IdentEnNumero(8);
  EXPECT_FALSE(Recevoir(Modeles(), M, 8, Modele(8, u"TP physique 2", 0, 40, 41)));
  EXPECT_EQ(Lu(8).Nom, u"TP physique 2");
  EXPECT_FALSE(Recevoir(Modeles(), S, 8, ""));
  EXPECT_EQ(Base->XiModeleCours()->IdentEnNumero(8), 0u);
  // Only two calls are expected: the creation of 7 came too early and the modification of 8
  // computes nothing. The word "existe" in the second shows that the entry was removed before the
  // model was.
  const std::vector<std::string> attendus{"CalculerVisibiliteModeleCours " + std::to_string(n) + " existe",
                                          "SupprimerVisibiliteModeleCours " + std::to_string(n) + " existe"};
  EXPECT_EQ(Regles.Appels, attendus);
}

TEST_F(NetModeleCours, AMemoIsItsIdentAndItsText) {
  TNetXi* memos = Table(u"MEMOCOURS");
  const std::string article = U32(3) + Texte(u"apporter une blouse");
  EXPECT_TRUE(Lire(memos, 3, {article}).empty());
  TypeMemoCours m{};
  ASSERT_TRUE(Base->XiMemoCours()->TryGet(Base->XiMemoCours()->IdentEnNumero(3), m));
  EXPECT_EQ(m.Texte, u"apporter une blouse");
  EXPECT_EQ(Ecrire(memos), U32(3) + U32(1) + KArTi + article);
}

}  // namespace

namespace {
using namespace essai_reseau_zv;

TEST_F(NetModeleCours, TheSQLDescriptionNamesItsColumnsKeysAndValueIdentifiers) {
  // Typology and weighting are described first, because a foreign key needs the structure of the
  // table it points to.
  TStructureTable typologies(FSSQL_Aucun), ponderations(FSSQL_Aucun);
  ASSERT_TRUE(dynamic_cast<TNetXiZV*>(Table(u"TYPOLOGIECOURS"))->GetInfosStructure({}, typologies));
  ASSERT_TRUE(dynamic_cast<TNetXiZV*>(Table(u"PONDERATION"))->GetInfosStructure({}, ponderations));
  // Owner and site tables are left out on purpose, so two of the four declared keys must be absent
  // below.
  const TStructuresTable structures{{u"TXiTypologieCours", &typologies}, {u"TXiPonderation", &ponderations}};
  TStructureTable t(FSSQL_Aucun);
  ASSERT_TRUE(dynamic_cast<TNetXiZV*>(Modeles())->GetInfosStructure(structures, t));
  EXPECT_EQ(t.NomTable, u"ZTV_MODELECOURS");
  std::vector<Chaine> noms;
  for (int i = 0; i < t.NombreChamps(); ++i) noms.push_back(t.Champ(i)->Nom());
  EXPECT_EQ(noms, (std::vector<Chaine>{u"IDENT", u"NOM", u"IDENTPROPRIETAIREMODELE", u"COURSMOBILE", u"FRACTIONNEMENT",
                                       u"IDENTTYPOLOGIE", u"IDENTPONDERATION", u"IDENTSITE", u"EFFECTIF", u"MEMO",
                                       u"PROTECTIONCOURS", u"ACCESLIMITEUTILPROFIL"}));
  EXPECT_EQ(t.ContraintePK()->FNom, u"PK_ZTV_MODELECOURS");
  // Fields count from 0, so 5 is IDENTTYPOLOGIE, one of the two required references.
  EXPECT_EQ(t.Champ(5)->GetDeclaration(), u"INTEGER NOT NULL");
  // Only the targets already described get their key.
  std::vector<Chaine> fk;
  for (const auto& k : t.ContraintesFK()) fk.push_back(k.FNom);
  EXPECT_EQ(fk, (std::vector<Chaine>{u"FK_MODELECOURSTYPOLOGIE", u"FK_MODELECOURSPONDERATION"}));
  const TDictionnaireStructureChamp colonnes(t);
  // Built directly as a stored record, so it holds idents. The checks below show how values become
  // SQL text: enumerations by name, owner 0 as NULL and true as 'oui'.
  TypeNetModeleCours n{7, u"TP", 0, true, SansSuperposition, 40, 41, 0, 25, u"", AccesProtege, false};
  dynamic_cast<TNetXiZV*>(Modeles())->GetValeursStructure(colonnes, &n);
  EXPECT_EQ(colonnes.GetChamp(u"FRACTIONNEMENT")->GetValeur(), u"'SansSuperposition'");
  EXPECT_EQ(colonnes.GetChamp(u"PROTECTIONCOURS")->GetValeur(), u"'AccesProtege'");
  EXPECT_EQ(colonnes.GetChamp(u"IDENTPROPRIETAIREMODELE")->GetValeur(), u"NULL");
  EXPECT_EQ(colonnes.GetChamp(u"COURSMOBILE")->GetValeur(), u"'oui'");
}

}  // namespace
