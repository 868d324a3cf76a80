// The kinds of establishment and the establishments on the network: the
// layouts, the kind's translation, the empty and example kinds and the main
// establishment.
#include "nettables/NetTableZV_Etablissement.h"

#include <gtest/gtest.h>

#include "nettables/ServicesProduitZV.h"
#include "nettables/testing/EssaiNetTablesZV.h"

using namespace EssaiNetTablesZV;

namespace {

// Stands in for the kinds' service: it records each label it is asked for and really creates the
// kind in the table, so a test can check both the requests and their effect.
class TServiceGenreEtablissementEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceGenreEtablissement> {
  ZV_INTERFACES(TObjetInterfacable, IServiceGenreEtablissement)
 public:
  // The table is borrowed from the test base, which must outlive this object.
  explicit TServiceGenreEtablissementEssai(TXiGenreEtablissement* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  TRef<IResultat> Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    // Recorded before the cut to 25 characters, so the tests see the label exactly as the caller
    // passed it.
    Libelles.push_back(ALibelle);
    TypeGenreEtablissement g{FTable->GetIdentValide(), TypeChaineCourte25(ALibelle)};
    ANumeroCree = FTable->CreerCS(g);
    // The empty result stands for a creation without refusal; the caller then relies on
    // ANumeroCree alone.
    return {};
  }
  std::vector<Chaine> Libelles;

 private:
  TXiGenreEtablissement* FTable;
};

// Gives each test a fresh base with its kind and establishment tables and the recording service
// installed.
class NetTableEtablissement : public ::testing::Test {
 protected:
  void SetUp() override {
    // Rows 51 and 52 must hold these classes; otherwise the cast gives null and the assertions
    // below end the test before its body runs.
    genres = dynamic_cast<TNetGenreEtablissement*>(base.Table(51));
    etablissements = dynamic_cast<TNetEtablissement*>(base.Table(52));
    ASSERT_NE(genres, nullptr);
    ASSERT_NE(etablissements, nullptr);
    service = Creer<TServiceGenreEtablissementEssai>(Genres());
    // The raw pointer serves the test bodies, and this reference keeps the object alive for as
    // long as they use it.
    garde = TRef<TServiceGenreEtablissementEssai>(service);
    base.DefinirService<IServiceGenreEtablissement>(service);
  }
  TXiGenreEtablissement* Genres() const { return base.base->XiGenreEtablissement(); }
  TXiEtablissement* Etablissements() const { return base.base->XiEtablissement(); }
  // Returns the table number, not the ident; tests that build stored bytes convert it with
  // NumeroEnIdent.
  uint32_t CreerGenre(const Chaine& ALibelle) {
    TypeGenreEtablissement g{0, TypeChaineCourte25(ALibelle)};
    return Genres()->CreerCS(g);
  }
  uint32_t CreerEtablissement(const Chaine& ANom, uint32_t ARang, const Chaine& ARNE) {
    TypeEtablissement e{};
    Etablissements()->InitialiserArticle(e);
    e.Nom = ANom;
    e.RangEtablissement = ARang;
    e.NumeroRNE = ARNE;
    return Etablissements()->CreerCS(e);
  }
  // Builds the stored bytes of one establishment in the declared field order, with Sensible on one
  // byte and the origin on four. The RNE number is derived from the ident, so articles of one
  // stream differ: ident 1 gives "0750001A".
  static std::string Article(uint32_t AIdent, uint32_t AIdentGenre, uint32_t AOrigine) {
    return KArTi + U32(AIdent) + Texte("Lycée Hugo") + U32(1) + Texte("1 rue") + U32(AIdentGenre) + Texte("075000" + std::to_string(AIdent) + "A") +
           Texte("75001") + Texte("Paris") + Texte("01") + Texte("02") + O8(1) + U32(AOrigine) + Texte("C:\\export");
  }

  // Declared first, hence destroyed last, after garde has released the service that points into
  // its tables.
  TBaseEssai base;
  TNetGenreEtablissement* genres = nullptr;
  TNetEtablissement* etablissements = nullptr;
  TServiceGenreEtablissementEssai* service = nullptr;
  TRef<TServiceGenreEtablissementEssai> garde;
};

// The ident takes 4 of the 56 bytes and the label the other 52, whatever its length: the 7
// characters of "Collège" occupy as much room as 25 would.
TEST_F(NetTableEtablissement, AKindIsTheIdentThenTheShortStringIn56Bytes) {
  const uint32_t n = CreerGenre(u"Collège");
  const uint32_t ident = Genres()->NumeroEnIdent(n);
  EXPECT_EQ(Ecrire(genres), U32(ident) + U32(1) + KArTi + U32(ident) + ChaineCourte(u"Collège", 25));
}

// Reads four articles of which three remain, because a bad kind only loses the reference while a
// bad origin loses the whole article.
TEST_F(NetTableEtablissement, AnEstablishmentIsReadFieldByFieldWithItsKind) {
  const uint32_t genre = CreerGenre(u"Lycée");
  const uint32_t identGenre = Genres()->NumeroEnIdent(genre);
  // Its kind; kind 0 (none); an unknown kind (none, with an error); an
  // origin beyond OC_AUTRE (dropped).
  const std::vector<std::string> m = Lire(
      etablissements, U32(4) + U32(4) + Article(1, identGenre, 1) + Article(2, 0, 0) + Article(3, 77, 0) + Article(4, identGenre, 2));
  EXPECT_TRUE(Contient(m, "Article inexistant TXiGenreEtablissement - IDENT = 77"));
  EXPECT_TRUE(Contient(m, "Erreur de convertion"));
  EXPECT_EQ(Etablissements()->NombreArticles(), 3u);
  TypeEtablissement lu{};
  ASSERT_TRUE(Etablissements()->TryGet(Etablissements()->IdentEnNumero(1), lu));
  EXPECT_EQ(lu.Nom, u"Lycée Hugo");
  // The stream held the kind's ident; the loaded record holds its table number.
  EXPECT_EQ(lu.NumeroGenreEtablissement, genre);
  EXPECT_EQ(lu.Ville, u"Paris");
  EXPECT_TRUE(lu.Sensible);
  // Stored origin 1 is OC_AUTRE, the last valid value, which is why the 2 of article 4 is out of
  // range.
  EXPECT_EQ(lu.OrigineConstruction, OC_AUTRE);
  EXPECT_EQ(lu.CheminExportationSolvarin, u"C:\\export");
  // Ident 0 and the unknown ident 77 both end as kind number 0.
  for (uint32_t ident : {2u, 3u}) {
    ASSERT_TRUE(Etablissements()->TryGet(Etablissements()->IdentEnNumero(ident), lu));
    EXPECT_EQ(lu.NumeroGenreEtablissement, 0u);
  }
  EXPECT_EQ(Etablissements()->IdentEnNumero(4), 0u);
  // Written back as read.
  Etablissements()->Vider();
  // Article 1 suits the round trip because its kind exists. Article 3 would come back with kind
  // ident 0 in place of 77, so its bytes would differ.
  Lire(etablissements, U32(1) + U32(1) + Article(1, identGenre, 1));
  EXPECT_EQ(Ecrire(etablissements), U32(1) + U32(1) + Article(1, identGenre, 1));
}

// The table holds no kind here, so 41 names nothing: it is written as ident 0 with an error,
// whereas 0 is written as ident 0 without one.
TEST_F(NetTableEtablissement, WritingAKindNumberThatNamesNoKindIsAnError) {
  TypeEtablissement e{};
  Etablissements()->InitialiserArticle(e);
  TypeNetEtablissement net{};
  for (uint32_t genre : {0u, 41u}) {
    e.NumeroGenreEtablissement = genre;
    // A new reference on each pass keeps the outcome of one number from showing up in the next.
    TRef<IErreur> erreur;
    etablissements->SerialiserArticle(e, net, erreur, 1);
    EXPECT_EQ(net.IdentGenreEtablissement, 0u);
    EXPECT_EQ(static_cast<bool>(erreur), genre != 0) << genre;
  }
}

// Search-only mode must leave the service untouched and the empty kind's number at 0; full mode
// then fills the same table.
TEST_F(NetTableEtablissement, AnEmptyKindTableGetsTheEmptyKindAndTheExamplesInFullModeOnly) {
  genres->GererArticlesInitiaux(true);
  EXPECT_TRUE(service->Libelles.empty());
  EXPECT_EQ(Genres()->FNumeroArticleVide, 0u);
  genres->GererArticlesInitiaux(false);
  // The empty label comes first, and the examples still follow although the table already holds
  // one kind by then.
  EXPECT_EQ(service->Libelles, (std::vector<Chaine>{u"", u"Centre de formation", u"Université", u"Lycée"}));
  TypeGenreEtablissement lu{};
  ASSERT_TRUE(Genres()->TryGet(Genres()->FNumeroArticleVide, lu));
  EXPECT_TRUE(lu.Libelle.EnChaine().empty());
  // Run again: everything is found.
  service->Libelles.clear();
  // The table now holds four kinds, so GererArticlesExemples returns at once and only the empty
  // kind is searched for.
  genres->GererArticlesInitiaux(false);
  EXPECT_TRUE(service->Libelles.empty());
}

TEST_F(NetTableEtablissement, WithoutAMainEstablishmentFullModeCreatesOneSearchOnlyNone) {
  const uint32_t vide = CreerGenre(u"");
  // Set by hand because only the establishments' initial articles run here; the new main
  // establishment is expected to take this kind.
  Genres()->FNumeroArticleVide = vide;
  // Rank 1 is not main, so this establishment must neither be chosen nor prevent the creation of
  // one.
  CreerEtablissement(u"Annexe", 1, u"0750002B");
  etablissements->GererArticlesInitiaux(true);
  EXPECT_EQ(Etablissements()->FNumeroEtablissementPrincipal, 0u);
  EXPECT_EQ(Etablissements()->NombreArticles(), 1u);

  struct TCas {
    Chaine configure;
    Chaine attendu;
  };
  // An empty configured name keeps the default one; any other replaces it.
  for (const TCas& c : {TCas{u"", TXiEtablissement::NomEtablissementParDefaut()}, TCas{u"Lycée Victor Hugo", u"Lycée Victor Hugo"}}) {
    // No establishment of rank 0.
    Etablissements()->FNumeroEtablissementPrincipal = 0;
    // On the second pass this removes the main establishment made by the first. Left in place, it
    // would be found again and "Lycée Victor Hugo" would never be used.
    for (uint32_t n : Etablissements()->NumerosArticles()) {
      TypeEtablissement e{};
      if (Etablissements()->TryGet(n, e) && e.RangEtablissement == 0) Etablissements()->DetruireCS(n);
    }
    base.base->ParametresConfiguration()->SetNomEtablissementDIZ(c.configure);
    etablissements->GererArticlesInitiaux(false);
    const uint32_t principal = Etablissements()->FNumeroEtablissementPrincipal;
    TypeEtablissement lu{};
    ASSERT_TRUE(Etablissements()->TryGet(principal, lu));
    EXPECT_EQ(lu.Nom, c.attendu);
    EXPECT_EQ(lu.RangEtablissement, 0u);
    EXPECT_EQ(lu.NumeroGenreEtablissement, vide);
    EXPECT_FALSE(lu.Sensible);
    EXPECT_EQ(lu.OrigineConstruction, OC_NouvelleBase);
    // Found again, not created twice, in either mode.
    const size_t nombre = Etablissements()->NombreArticles();
    for (bool recherche : {true, false}) {
      // Cleared so that the equality below proves a new search and not a leftover number.
      Etablissements()->FNumeroEtablissementPrincipal = 0;
      etablissements->GererArticlesInitiaux(recherche);
      EXPECT_EQ(Etablissements()->FNumeroEtablissementPrincipal, principal);
      EXPECT_EQ(Etablissements()->NombreArticles(), nombre);
    }
  }
}

}  // namespace

namespace {

// Checks the table descriptions first, then the values an establishment puts into the columns.
TEST_F(NetTableEtablissement, TheSqlDescriptionsNameTheKindsKeyAndTheTextsOfRankAndOrigin) {
  TStructureTable tg(FSSQL_Aucun);
  ASSERT_TRUE(genres->GetInfosStructure({}, tg));
  EXPECT_EQ(tg.NomTable, u"ZTV_GENREETABLISSEMENT");
  ASSERT_EQ(tg.Index().size(), 1u);
  EXPECT_EQ(tg.Index()[0].FNom, u"IX_ZTV_LIBELLE");
  // The kinds' structure has to be built beforehand and listed under the name the establishment's
  // reference uses, so that the foreign key can point to it.
  const TStructuresTable structures{{u"TXiGenreEtablissement", &tg}};
  TStructureTable t(FSSQL_Aucun);
  ASSERT_TRUE(etablissements->GetInfosStructure(structures, t));
  EXPECT_EQ(t.NomTable, u"ZTV_ETABLISSEMENT");
  // One column for each field of TypeNetEtablissement. Positions count from 0, so the rank, third
  // field, is column 2.
  ASSERT_EQ(t.NombreChamps(), 13);
  EXPECT_EQ(t.Champ(2)->Nom(), u"RANGETABLISSEMENT");
  EXPECT_EQ(t.Champ(11)->Nom(), u"ORIGINECONSTRUCTION");
  EXPECT_EQ(t.ContraintePK()->FNom, u"PK_ZTV_ETABLISSEMENT");
  ASSERT_EQ(t.ContraintesFK().size(), 1u);
  EXPECT_EQ(t.ContraintesFK()[0].FNom, u"FK_ETABLISSEMENTGENREETABL");
  EXPECT_EQ(t.ContraintesFK()[0].TableFK, &tg);
  ASSERT_EQ(t.Index().size(), 1u);
  EXPECT_EQ(t.Index()[0].FNom, u"IX_ZTV_NUMERORNE");

  const TDictionnaireStructureChamp colonnes(t);
  // IdentGenreEtablissement stays 0 from this initialisation, which is what yields NULL among the
  // expected values.
  TypeNetEtablissement n{};
  n.Ident = 4;
  n.Nom = u"Lycée Hugo";
  n.RangEtablissement = 1;
  n.Sensible = true;
  n.OrigineConstruction = OC_NouvelleBase;
  // The values land in the columns of t, where GetChamp reads them back through the dictionary.
  etablissements->GetValeursStructure(colonnes, &n);
  const std::pair<const char16_t*, const char16_t*> attendus[] = {
      {u"IDENT", u"4"}, {u"NOM", u"'Lycée Hugo'"}, {u"RANGETABLISSEMENT", u"'Secondaire'"},
      {u"IDENTGENREETABLISSEMENT", u"NULL"}, {u"SENSIBLE", u"'oui'"}, {u"ORIGINECONSTRUCTION", u"'NouvelleBase'"}};
  for (const auto& [nom, valeur] : attendus) EXPECT_EQ(colonnes.GetChamp(nom)->GetValeur(), valeur) << plat::ToUtf8(nom);
  // The same columns are filled a second time with the other rank and origin, so the new texts
  // must replace the earlier ones.
  n.RangEtablissement = 0;
  n.OrigineConstruction = OC_AUTRE;
  etablissements->GetValeursStructure(colonnes, &n);
  EXPECT_EQ(colonnes.GetChamp(u"RANGETABLISSEMENT")->GetValeur(), u"'Principal'");
  EXPECT_EQ(colonnes.GetChamp(u"ORIGINECONSTRUCTION")->GetValeur(), u"'Autre'");
}

}  // namespace
