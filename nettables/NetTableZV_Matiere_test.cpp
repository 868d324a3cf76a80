// The subject table on the network: its article field by field, its owner,
// its empty subject and the per-user visibility that follows the server.
#include "nettables/NetTableZV_Matiere.h"

#include <gtest/gtest.h>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/ReglesReseauZV.h"

namespace {

// Copies the number as it lies in memory, so on a little-endian machine 1 becomes the bytes 1, 0,
// 0, 0.
std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
// The length counts UTF-8 bytes, not letters: "Mathématiques" has 13 letters but is written with
// 14, since the accented one takes two bytes.
std::string Texte(const std::string& AUtf8) { return U32(static_cast<uint32_t>(AUtf8.size())) + AUtf8; }

// The rules as a recorder of the visibility calls, noting whether the
// subject still existed when asked.
class TReglesMatiere : public IReglesReseauZV {
 public:
  void AjouterVisibiliteMatiere(uint32_t ANumero) override { Noter("Ajouter", ANumero); }
  void SupprimerVisibiliteMatiere(uint32_t ANumero) override { Noter("Supprimer", ANumero); }
  // Leaves texts such as "Ajouter 1 existe". The existence is looked up during the call, which
  // lets a test tell whether a subject was removed before or after it.
  void Noter(const std::string& AAppel, uint32_t ANumero) {
    Appels.push_back(AAppel + " " + std::to_string(ANumero) + (Matieres->Existe(ANumero) ? " existe" : " absente"));
  }
  // Must be set before the first call, since Noter uses it without a check; SetUp does so.
  TXiMatiere* Matieres = nullptr;
  // Grows with each call, so a test clears it between two steps.
  std::vector<std::string> Appels;
};

class NetMatiere : public ::testing::Test {
 protected:
  void SetUp() override {
    // Rows are numbered from 1 here, so the subject table is row 16.
    table = dynamic_cast<TNetMatiere*>(netBase->NetTableDeLigne(16));
    ASSERT_NE(table, nullptr);
    regles.Matieres = base->XiMatiere();
    // The rules are shared by the whole program, so the previous ones are kept for TearDown to put
    // back.
    avant = DefinirReglesReseauZV(&regles);
    TypeCopieUtilisateur u{0, 0, u"DUPONT", 0};
    // This first copy gets ident 1, the owner ident expected in the bytes of the article.
    proprietaire = base->XiCopieUtilisateur()->CreerCS(u);
  }
  void TearDown() override {
    // The rules belong to the fixture, and leaving them in place would keep a pointer to a
    // destroyed object. The network base is then let go before the model base it was built on.
    DefinirReglesReseauZV(avant);
    netBase.Remplacer();
    base.Remplacer();
  }
  uint32_t CreerMatiere(const Chaine& ALibelle, const Chaine& ACode) {
    TypeMatiere m{};
    base->XiMatiere()->InitialiserArticle(m);
    m.Libelle = ALibelle;
    m.CodeMatiere = ACode;
    return base->XiMatiere()->CreerCS(m);
  }
  std::string Ecrire(std::vector<std::string>* AMessages = nullptr) {
    TMemoryStream flux;
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    // A failed writing does not end the test: the bytes written so far are returned, and the
    // messages are kept if the caller gave a list.
    try {
      table->SerialiserTout(f.get(), nullptr);
    } catch (const EResultat& e) {
      if (AMessages) {
        AMessages->push_back(plat::ToUtf8(e.Message()));
        // The detail of a failure may lie in the descendants of the result rather than in the
        // exception's own message, so both are collected.
        if (e.Resultat())
          for (const auto& d : e.Resultat()->Descendants()) AMessages->push_back(plat::ToUtf8(d->GetMessage()));
      }
    }
    return flux.Octets();
  }
  bool Lire(const std::string& AOctets) {
    // Subjects left from before would hide an article that was not read.
    base->XiMatiere()->Vider();
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    // Writing leaves the position at the end, from where there would be nothing to read.
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    try {
      table->DeserialiserTout(f.get(), nullptr);
    } catch (const EResultat&) {
      return false;
    }
    return true;
  }

  // Members are built in the order they are declared, and the network base takes a pointer to this
  // one, so it must come first.
  TPossede<TBaseXiZV> base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  TPossede<TNetBaseZV> netBase{Creer<TNetBaseZV>(0, base.get(), 0)};
  TNetMatiere* table = nullptr;
  TReglesMatiere regles;
  IReglesReseauZV* avant = nullptr;
  uint32_t proprietaire = 0;
};

TEST_F(NetMatiere, TheArticleGoesFieldByFieldWithItsOwnerByIdent) {
  TypeMatiere m{};
  base->XiMatiere()->InitialiserArticle(m);
  m.CodeMatiere = u"MA";
  m.Identifiant = u"MATH-01";
  m.Libelle = u"Mathématiques";
  m.NomComplet = u"Mathématiques générales";
  // Its four bytes all differ, so a wrong byte order would show.
  m.CouleurMatiere = 0x00112233;
  m.CoeffCCCA = 2;
  m.MaxHeuresJour = 4;
  m.MaxHeuresHebdo = 12;
  m.EstPublie = true;
  m.NonImprimable = true;
  m.Proprietaire = proprietaire;
  base->XiMatiere()->CreerCS(m);
  const std::string octets = Ecrire();
  const std::string article = U32(1) + Texte("MA") + Texte("MATH-01") + Texte("Mathématiques") +
                              Texte("Mathématiques générales") + U32(0x00112233) + U32(2) + U32(4) + U32(12) +
                              std::string("\x01\x01", 2) + U32(1);
  // The header gives ident counter 1 and one article, then comes the marker "ArTi".
  EXPECT_EQ(octets, U32(1) + U32(1) + "ArTi" + article);

  ASSERT_TRUE(Lire(octets));
  TypeMatiere lu{};
  ASSERT_TRUE(base->XiMatiere()->TryGet(base->XiMatiere()->IdentEnNumero(1), lu));
  EXPECT_EQ(lu.NomComplet, m.NomComplet);
  EXPECT_EQ(lu.MaxHeuresHebdo, 12u);
  EXPECT_EQ(lu.Proprietaire, proprietaire);
  EXPECT_TRUE(lu.NonImprimable);

  // An owner of 0 or unknown reads as none, silently.
  for (uint32_t ident : {0u, 99u}) {
    // The owner's ident ends the article, and the stream holds a single one, so changing the last
    // 4 bytes changes the owner alone.
    const std::string autre = octets.substr(0, octets.size() - 4) + U32(ident);
    ASSERT_TRUE(Lire(autre)) << ident;
    ASSERT_TRUE(base->XiMatiere()->TryGet(base->XiMatiere()->IdentEnNumero(1), lu));
    EXPECT_EQ(lu.Proprietaire, 0u) << ident;
  }
  // Without owner it is written as 0 (the reading made the empty subject
  // after it); an unknown owner is an error.
  EXPECT_EQ(base->XiMatiere()->NombreArticles(), 2u);
  // The owner stays at the same offset because the subject read back is written first with fields
  // of the same length; the empty subject comes after it.
  EXPECT_EQ(Ecrire().substr(octets.size() - 4, 4), U32(0));
  // lu still holds the article read in the loop, so just its owner changes, to a number that no
  // copy has.
  lu.Proprietaire = 77;
  base->XiMatiere()->ModifierArticle(base->XiMatiere()->IdentEnNumero(1), lu);
  std::vector<std::string> messages;
  Ecrire(&messages);
  bool trouve = false;
  // Any of the messages may be the right one, but its text must match in full.
  for (const std::string& t : messages) trouve = trouve || t == "Article inexistant TXiCopieUtilisateur - Numero = 77";
  EXPECT_TRUE(trouve) << (messages.empty() ? "" : messages.back());
}

TEST_F(NetMatiere, TheEmptySubjectIsCreatedUnlessOnlyLookingAndFoundAgain) {
  CreerMatiere(u"Physique", u"PH");
  // Only looking: none, number 0.
  table->GererArticlesInitiaux(true);
  EXPECT_EQ(base->XiMatiere()->FNumeroArticleVide, 0u);
  EXPECT_EQ(base->XiMatiere()->NombreArticles(), 1u);
  // Otherwise created, with empty label and code.
  table->GererArticlesInitiaux(false);
  const uint32_t vide = base->XiMatiere()->FNumeroArticleVide;
  ASSERT_NE(vide, 0u);
  TypeMatiere m{};
  ASSERT_TRUE(base->XiMatiere()->TryGet(vide, m));
  EXPECT_TRUE(m.Libelle.empty());
  EXPECT_TRUE(m.CodeMatiere.empty());
  // The empty subject must not be deleted by a user.
  EXPECT_FALSE(base->XiMatiere()->EstSupprimable(vide));
  // Found again in both modes, nothing more created.
  for (bool chercher : {true, false}) {
    // The remembered number is cleared first, so finding it again proves a search among the
    // articles rather than the use of the old value.
    base->XiMatiere()->FNumeroArticleVide = 0;
    table->GererArticlesInitiaux(chercher);
    EXPECT_EQ(base->XiMatiere()->FNumeroArticleVide, vide);
    EXPECT_EQ(base->XiMatiere()->NombreArticles(), 2u);
  }
}

TEST_F(NetMatiere, TheVisibilityFollowsTheServersCreationsOnceLoadedAndGoesBeforeADeletion) {
  const uint32_t numero = CreerMatiere(u"Physique", u"PH");
  const std::string n = std::to_string(numero);
  // While loading, a creation records nothing.
  table->FaireApresNetModificationArticle(C, numero);
  EXPECT_TRUE(regles.Appels.empty());
  netBase->ActiverEtatBase(ebBaseChargee);
  table->FaireApresNetModificationArticle(C, numero);
  table->FaireApresNetModificationArticle(M, numero);
  // Of the two calls above just the first leaves a record; a change to an existing subject does
  // not touch its visibility.
  EXPECT_EQ(regles.Appels, std::vector<std::string>{"Ajouter " + n + " existe"});
  regles.Appels.clear();
  // A deletion ordered by the server: the visibility goes first.
  TRef<IErreur> e;
  // The command names the subject by its ident, while the rules receive its number.
  table->TraiterCommandeArticle(S, base->XiMatiere()->NumeroEnIdent(numero), {}, e);
  EXPECT_FALSE(e);
  // "existe" proves the order: had the subject been deleted first, the record would end with
  // "absente".
  EXPECT_EQ(regles.Appels, std::vector<std::string>{"Supprimer " + n + " existe"});
  EXPECT_FALSE(base->XiMatiere()->Existe(numero));
}

}  // namespace

namespace {

TEST_F(NetMatiere, TheSqlTableKeepsTheOwnerAsACardinalAndIndexesLabelThenCode) {
  TStructureTable copies(FSSQL_Aucun);
  copies.NomTable = u"ZTV_COPIEUTILISATEUR";
  // The table owns the column; this pointer is kept to check later that the foreign key leads to
  // this very column.
  TStructureChamp* ident = copies.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT"));
  copies.SetContraintePK({u"PK_ZTV_COPIEUTILISATEUR", {ident}});
  TStructureTable t(FSSQL_Aucun);
  // The foreign key to the owner can be described only if the structure of the copies is supplied
  // under its table's name.
  ASSERT_TRUE(table->GetInfosStructure({{u"TXiCopieUtilisateur", &copies}}, t));
  EXPECT_EQ(t.NomTable, u"ZTV_MATIERE");
  const std::pair<const char16_t*, const char16_t*> colonnes[] = {
      {u"IDENT", u"INTEGER NOT NULL"}, {u"CODEMATIERE", u"VARCHAR (16)"},   {u"IDENTIFIANT", u"VARCHAR (80)"},
      {u"LIBELLE", u"VARCHAR (30)"},   {u"NOMCOMPLET", u"VARCHAR (65)"},    {u"COULEURMATIERE", u"INTEGER"},
      {u"COEFFCCCA", u"INTEGER"},      {u"MAXHEURESJOUR", u"INTEGER"},      {u"MAXHEURESHEBDO", u"INTEGER"},
      {u"ESTPUBLIE", u"VARCHAR (3)"},  {u"NONIMPRIMABLE", u"VARCHAR (3)"},  {u"IDENTPROPRIETAIRE", u"INTEGER"}};
  // Stops the test here if the count differs, since the loop below reads 12 positions.
  ASSERT_EQ(t.NombreChamps(), 12);
  for (int32_t i = 0; i < 12; ++i) {
    EXPECT_EQ(t.Champ(i)->Nom(), colonnes[i].first);
    EXPECT_EQ(t.Champ(i)->GetDeclaration(), colonnes[i].second) << plat::ToUtf8(colonnes[i].first);
  }
  EXPECT_EQ(t.ContraintePK()->FNom, u"PK_ZTV_MATIERE");
  ASSERT_EQ(t.ContraintesFK().size(), 1u);
  EXPECT_EQ(t.ContraintesFK()[0].FNom, u"FK_MATIEREPROPRIO");
  EXPECT_EQ(t.ContraintesFK()[0].Champ, t.GetChamp(u"IDENTPROPRIETAIRE"));
  EXPECT_EQ(t.ContraintesFK()[0].ChampFK, ident);
  ASSERT_EQ(t.Index().size(), 1u);
  EXPECT_EQ(t.Index()[0].FNom, u"IX_ZTV_MATIERE");
  EXPECT_TRUE(t.Index()[0].FUnique);
  // The index puts the label before the code, although the code is the earlier column.
  EXPECT_EQ(t.Index()[0].FChamps, (std::vector<TStructureChamp*>{t.GetChamp(u"LIBELLE"), t.GetChamp(u"CODEMATIERE")}));

  // A subject without owner: 0, not NULL.
  TypeNetMatiere n{};
  n.Ident = 3;
  n.Libelle = u"Physique";
  const TDictionnaireStructureChamp valeurs(t);
  table->GetValeursStructure(valeurs, &n);
  EXPECT_EQ(valeurs.GetChamp(u"IDENTPROPRIETAIRE")->GetValeur(), u"0");
  EXPECT_EQ(valeurs.GetChamp(u"LIBELLE")->GetValeur(), u"'Physique'");
}

}  // namespace
