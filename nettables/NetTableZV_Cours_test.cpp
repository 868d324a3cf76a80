// The course table on the network: its 98-byte block, its references, the
// client's extraction, local courses and its reactions to the server.
#include "nettables/NetTableZV_Cours.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/ReglesReseauZV.h"

namespace {

// Writes the raw bytes of AValeur at AOffset. The string must already be long enough, and T must
// match the width of the stored field.
template <class T>
void Poser(std::string& AOctets, size_t AOffset, T AValeur) {
  std::memcpy(AOctets.data() + AOffset, &AValeur, sizeof(T));
}
// The reverse of Poser: the bytes are copied into a local value, because a field of the packed
// block may start at an address that is not aligned for T.
template <class T>
T Lu(const std::string& AOctets, size_t AOffset) {
  T v{};
  std::memcpy(&v, AOctets.data() + AOffset, sizeof(T));
  return v;
}
// The four bytes of the value in memory order, which is how the counts and idents of the stream
// are compared.
std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

// The rules as a recorder of the calls the course table makes.
class TReglesCours : public IReglesReseauZV {
 public:
  // Answers from a plain flag, so that a test can switch the exclusive mode on and off between two
  // orders.
  bool ModeInformationExclusif() override { return Exclusif; }
  void AjouterRessourcesCoursAMettreAJour(uint32_t ANumero) override { Noter("Ressources", ANumero); }
  void CalculerVisibiliteCours(uint32_t ANumero) override { Noter("Visibilite", ANumero); }
  void ModifierExtractionCoursFils(uint32_t ANumero) override { Noter("ExtractionFils", ANumero); }
  void AjouterCoursModifieParOrdre(uint32_t ANumero) override { Noter("ModifieParOrdre", ANumero); }
  // Each call becomes a text such as "Visibilite 1", which lets one vector comparison check the
  // calls, their order and their course numbers together.
  void Noter(const std::string& AAppel, uint32_t ANumero) { Appels.push_back(AAppel + " " + std::to_string(ANumero)); }
  bool Exclusif = false;
  std::vector<std::string> Appels;
};

// Builds a base with two articles in each table a test course refers to, and a network base over
// it. Ecrire and Lire pass the course table through a memory stream, so that tests can compare
// bytes, change one field and load the result. The rules are replaced by the recorder for the
// length of a test.
class NetCours : public ::testing::Test {
 protected:
  void SetUp() override {
    table = dynamic_cast<TNetCours*>(netBase->NetTableDeLigne(32));
    ASSERT_NE(table, nullptr);
    // Two of each referenced article, so that the second has ident 2.
    for (int i = 0; i < 2; ++i) {
      // The first article of each kind serves as the default and the second is the one courses
      // refer to. A reference that wrongly fell back on its default would then show ident 1
      // instead of 2.
      TypeMatiere m{};
      base->XiMatiere()->InitialiserArticle(m);
      m.Libelle = i == 0 ? u"" : u"Mathématiques";
      matiere = base->XiMatiere()->CreerCS(m);
      if (i == 0) base->XiMatiere()->FNumeroArticleVide = matiere;
      TypePonderation p{0, 36000u + static_cast<uint32_t>(i) * 9000u};
      ponderation = base->XiPonderation()->CreerCS(p);
      if (i == 0) base->XiPonderation()->FNumeroArticleDefaut = ponderation;
      TypeTypologieCours t{0, 0, i == 0 ? u"Aucun" : u"TP", 0, {}};
      typologie = base->XiTypologieCours()->CreerCS(t);
      if (i == 0) base->XiTypologieCours()->FNumeroTypologieAucun = typologie;
      TypeCopieUtilisateur u{0, 0, i == 0 ? u"ADMIN" : u"DUPONT", 0};
      proprietaire = base->XiCopieUtilisateur()->CreerCS(u);
    }
    // The rules are global to the process, so the previous ones are kept and put back in TearDown.
    avant = DefinirReglesReseauZV(&regles);
  }
  void TearDown() override {
    // The global pointer must leave regles before the fixture is destroyed, or it would point at a
    // dead object.
    DefinirReglesReseauZV(avant);
    // The network base was built on the pointer of the base, so it is released first.
    netBase.Remplacer();
    base.Remplacer();
  }
  // A course with a value in every stored field.
  TypeCours Cours() {
    TypeCours c{};
    // Initialised first so that fields not set below, such as Persistance, have the value of a new
    // course.
    base->XiCours()->InitialiserArticle(c);
    c.ParenteCours = CoursFils;
    c.Etat = Pose;
    c.DomaineCours = TypeDomaine::Intervalle(1, 3);
    c.DomainePotentiel = TypeDomaine::Intervalle(1, 52);
    c.CoursMobile = true;
    c.Compactabilite = TypeEnsembleCompactabilite{NonCompactable};
    c.Fractionnement = Superposable;
    // Four different bytes, so that a wrong byte order or a shifted offset would show.
    c.Place = 0x01020304;
    c.Duree = 3;
    c.NombreSemaines = 5;
    c.NumeroMatiere = matiere;
    c.NumeroPonderation = ponderation;
    // Not the same article as the first weighting, so that exchanging the two fields would be
    // noticed.
    c.NumeroPonderationT2 = base->XiPonderation()->FNumeroArticleDefaut;
    c.NumeroTypologie = typologie;
    c.NumeroRegroupement = 0;
    // The block does not carry this value. It differs from a new course's reason so that the round
    // trip can show it is not kept.
    c.RaisonEchec = AucuneSolution;
    c.Couleur = 0x00A0B0C0;
    c.Protection = AccesProtege;
    c.Proprietaire = proprietaire;
    c.NumeroMemo = 0;
    c.EffectifCours = 30;
    c.DernierModifiant = 0;
    c.DateModif = TDateTime(45000.5);
    c.DerniereModif = 12;
    c.NumeroSite = 0;
    c.StatusExportationSolvarin = ESV_ExporterSeulementNotation;
    c.RespecterPauses = true;
    c.AppelOblig = true;
    c.EstExtrait = true;
    return c;
  }
  // Returns the bytes even when writing ends in an EResultat, since the stream still holds what
  // was written. The error is lost unless AMessages is given, so a test that expects success
  // relies on its comparison of the bytes.
  std::string Ecrire(std::vector<std::string>* AMessages = nullptr) {
    TMemoryStream flux;
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    try {
      table->SerialiserTout(f.get(), nullptr);
    } catch (const EResultat& e) {
      if (AMessages) Messages(e, *AMessages);
    }
    return flux.Octets();
  }
  // Empties the courses first, so what the base holds afterwards comes from AOctets alone. An
  // empty result means that no EResultat was thrown.
  std::vector<std::string> Lire(const std::string& AOctets) {
    base->XiCours()->Vider();
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    // Writing leaves the position at the end of the stream; reading has to start from the
    // beginning.
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    std::vector<std::string> messages;
    try {
      table->DeserialiserTout(f.get(), nullptr);
    } catch (const EResultat& e) {
      Messages(e, messages);
    }
    return messages;
  }
  // Collects the text of the exception, of its result and of that result's direct descendants.
  // Errors on single articles can sit below a general message, so tests search the whole list.
  static void Messages(const EResultat& e, std::vector<std::string>& AMessages) {
    AMessages.push_back(plat::ToUtf8(e.Message()));
    if (!e.Resultat()) return;
    AMessages.push_back(plat::ToUtf8(e.Resultat()->GetMessage()));
    for (const auto& d : e.Resultat()->Descendants()) AMessages.push_back(plat::ToUtf8(d->GetMessage()));
  }
  static bool Contient(const std::vector<std::string>& AMessages, const std::string& ATexte) {
    for (const std::string& m : AMessages)
      if (m.find(ATexte) != std::string::npos) return true;
    return false;
  }
  // One article in a table of one article, behind its check value.
  static std::string Table(const std::string& AArticle) {
    // With a single article the check value equals its ident, read back here from the first four
    // bytes. The count 1, the marker and the article follow.
    return U32(Lu<uint32_t>(AArticle, 0)) + U32(1) + "ArTi" + AArticle;
  }
  // The size check does not stop the test, but at(0) throws if there is no course.
  TypeCours Seul() {
    EXPECT_EQ(base->XiCours()->NombreArticles(), 1u);
    TypeCours c{};
    base->XiCours()->TryGet(base->XiCours()->NumerosArticles().at(0), c);
    return c;
  }

  // Declared before netBase, whose initialiser takes base.get(): members are built in the order of
  // their declaration.
  TPossede<TBaseXiZV> base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  TPossede<TNetBaseZV> netBase{Creer<TNetBaseZV>(0, base.get(), 0)};
  TNetCours* table = nullptr;
  uint32_t matiere = 0, ponderation = 0, typologie = 0, proprietaire = 0;
  TReglesCours regles;
  IReglesReseauZV* avant = nullptr;
};

TEST_F(NetCours, TheArticleIsA98ByteBlockAtTheStoredOffsets) {
  EXPECT_EQ(table->TailleNetArticle(), 98);
  EXPECT_TRUE(table->InfosArticle().TailleNetArticlePersistanteFixe);
  TypeCours c = Cours();
  base->XiCours()->CreerCS(c);
  const std::string octets = Ecrire();
  // 8 bytes for the check value and the count, 4 for the marker, then the 98-byte article. Other
  // tests drop the first 12 bytes to get the article alone.
  ASSERT_EQ(octets.size(), 8u + 4u + 98u);
  EXPECT_EQ(octets.substr(0, 12), U32(1) + U32(1) + "ArTi");

  // Starts as zeros and receives the expected fields, so the final comparison also proves that the
  // offsets left alone are written as zero.
  std::string attendu(98, '\0');
  Poser<uint32_t>(attendu, 0, 1);
  Poser<uint8_t>(attendu, 4, 1);   // CoursFils
  Poser<uint8_t>(attendu, 5, 2);   // Pose
  // Bit n is week n: 1 to 3 gives 0x0E, and 1 to 52 sets bits 1 to 52, or 2^53 - 2.
  Poser<uint64_t>(attendu, 6, 0x0E);
  Poser<uint64_t>(attendu, 14, 0x001FFFFFFFFFFFFEull);
  Poser<uint8_t>(attendu, 22, 1);
  Poser<uint8_t>(attendu, 23, 0x02);  // {NonCompactable}
  Poser<uint8_t>(attendu, 24, 2);     // Superposable
  Poser<uint32_t>(attendu, 25, 0x01020304);
  Poser<uint32_t>(attendu, 29, 3);
  Poser<uint32_t>(attendu, 33, 5);
  // References are stored as idents. The second weighting at 45 is 1 because it uses the default
  // article, while the first is 2.
  Poser<uint32_t>(attendu, 37, 2);  // the second subject
  Poser<uint32_t>(attendu, 41, 2);
  Poser<uint32_t>(attendu, 45, 1);
  Poser<uint32_t>(attendu, 49, 2);
  // 53: no grouping; 57: the failure reason is not written.
  Poser<uint32_t>(attendu, 58, 0x00A0B0C0);
  Poser<uint8_t>(attendu, 62, 1);
  Poser<uint32_t>(attendu, 63, 2);
  Poser<uint32_t>(attendu, 71, 30);
  Poser<double>(attendu, 79, 45000.5);
  Poser<uint32_t>(attendu, 87, 12);
  Poser<uint8_t>(attendu, 95, 3);  // ESV_ExporterSeulementNotation
  Poser<uint8_t>(attendu, 96, 1);
  Poser<uint8_t>(attendu, 97, 1);
  EXPECT_EQ(octets.substr(12), attendu);

  // Read back: the course as written, its extraction and failure reason as a
  // new course has them.
  EXPECT_TRUE(Lire(octets).empty());
  // Lire emptied the table before loading, so this course comes from the bytes and not from the
  // one created above.
  const TypeCours lu = Seul();
  TypeCours neuf{};
  base->XiCours()->InitialiserArticle(neuf);
  EXPECT_EQ(lu.NumeroMatiere, matiere);
  EXPECT_EQ(lu.NumeroPonderation, ponderation);
  EXPECT_EQ(lu.NumeroPonderationT2, base->XiPonderation()->FNumeroArticleDefaut);
  EXPECT_EQ(lu.NumeroTypologie, typologie);
  EXPECT_EQ(lu.Proprietaire, proprietaire);
  EXPECT_EQ(lu.Place, 0x01020304u);
  EXPECT_EQ(lu.DomaineCours, c.DomaineCours);
  EXPECT_EQ(lu.Compactabilite, c.Compactabilite);
  EXPECT_EQ(lu.DateModif.Value, 45000.5);
  EXPECT_EQ(lu.StatusExportationSolvarin, ESV_ExporterSeulementNotation);
  EXPECT_TRUE(lu.AppelOblig);
  EXPECT_FALSE(lu.EstExtrait);
  // Compared with a freshly initialised course: the AucuneSolution set before writing must not
  // come back.
  EXPECT_EQ(lu.RaisonEchec, neuf.RaisonEchec);
  EXPECT_EQ(lu.Persistance, epBase);
  // Written again, the same bytes.
  EXPECT_EQ(Ecrire(), octets);
}

TEST_F(NetCours, MissingReferencesTakeTheirDefaultsOrReportTheIdent) {
  base->XiCours()->CreerCS(Cours());
  const std::string article = Ecrire().substr(12);
  struct TCas {
    size_t offset;
    uint32_t ident;
    // A pointer to member lets one loop check a different field of the course for each case.
    uint32_t TypeCours::*champ;
    uint32_t attendu;
    const char* erreur;  // nullptr: silent
  };
  const uint32_t vide = base->XiMatiere()->FNumeroArticleVide;
  const uint32_t defaut = base->XiPonderation()->FNumeroArticleDefaut;
  const uint32_t aucun = base->XiTypologieCours()->FNumeroTypologieAucun;
  // Offset 49 shows the two outcomes apart: ident 0 leaves the typology at 0, while the unknown
  // ident 99 takes "Aucun". An unknown memo or site is reported; the other unknown references are
  // replaced silently.
  const TCas cas[] = {
      {37, 0, &TypeCours::NumeroMatiere, vide, nullptr},
      {37, 99, &TypeCours::NumeroMatiere, vide, nullptr},
      {41, 0, &TypeCours::NumeroPonderation, defaut, nullptr},
      {45, 99, &TypeCours::NumeroPonderationT2, defaut, nullptr},
      {49, 0, &TypeCours::NumeroTypologie, 0, nullptr},
      {49, 99, &TypeCours::NumeroTypologie, aucun, nullptr},
      {53, 99, &TypeCours::NumeroRegroupement, 0, nullptr},
      {63, 99, &TypeCours::Proprietaire, 0, nullptr},
      {75, 99, &TypeCours::DernierModifiant, 0, nullptr},
      {67, 99, &TypeCours::NumeroMemo, 0, "Article inexistant TXiMemoCours - IDENT = 99"},
      {91, 77, &TypeCours::NumeroSite, 0, "Article inexistant TXiSite - IDENT = 77"},
  };
  for (const TCas& k : cas) {
    // A fresh copy for each case, so that one wrong reference at a time is tested.
    std::string a = article;
    Poser<uint32_t>(a, k.offset, k.ident);
    const std::vector<std::string> m = Lire(Table(a));
    if (k.erreur) {
      EXPECT_TRUE(Contient(m, k.erreur)) << k.offset;
      // The error comes with a general conversion message besides the one that names the table and
      // the ident.
      EXPECT_TRUE(Contient(m, "Erreur conversion déserialisation")) << k.offset;
    } else {
      EXPECT_TRUE(m.empty()) << k.offset << ": " << (m.empty() ? "" : m.back());
    }
    EXPECT_EQ(Seul().*k.champ, k.attendu) << k.offset;  // the course is loaded all the same
  }
}

TEST_F(NetCours, AValueOutOfItsTypeDropsTheArticle) {
  base->XiCours()->CreerCS(Cours());
  const std::string article = Ecrire().substr(12);
  // The state at 5, the compactability set at 23 (three members), the
  // export status at 95.
  for (const auto& [offset, octet] : {std::pair{5u, 5}, std::pair{23u, 0x08}, std::pair{95u, 4}}) {
    std::string a = article;
    Poser<uint8_t>(a, offset, static_cast<uint8_t>(octet));
    const std::vector<std::string> m = Lire(Table(a));
    EXPECT_TRUE(Contient(m, "LireArticle COURS : Erreur de convertion")) << offset;
    // Unlike an unknown reference, which loads the course with a default, a value outside its type
    // keeps the article out of the base.
    EXPECT_EQ(base->XiCours()->NombreArticles(), 0u) << offset;
  }
}

TEST_F(NetCours, AnOrderedModificationKeepsTheLocalExtractionACreationResetsIt) {
  const uint32_t numero = base->XiCours()->CreerCS(Cours());
  const uint32_t ident = base->XiCours()->NumeroEnIdent(numero);
  std::string article = Ecrire().substr(12);
  // Cours() sets the extraction locally and the block does not carry it, so this confirms the
  // starting point of the test.
  ASSERT_TRUE(Seul().EstExtrait);
  // The stored length was 3; the change to 4 proves that the order was applied and that the
  // extraction was not kept simply because nothing happened.
  Poser<uint32_t>(article, 29, 4);  // another length
  TRef<IErreur> e;
  table->TraiterCommandeArticle(M, ident, std::vector<uint8_t>(article.begin(), article.end()), e);
  EXPECT_FALSE(e);
  TypeCours c = Seul();
  EXPECT_EQ(c.Duree, 4u);
  EXPECT_TRUE(c.EstExtrait);

  // A creation ordered by the server starts not extracted.
  Poser<uint32_t>(article, 0, 50);
  table->TraiterCommandeArticle(C, 50, std::vector<uint8_t>(article.begin(), article.end()), e);
  EXPECT_FALSE(e);
  TypeCours cree{};
  ASSERT_TRUE(base->XiCours()->TryGet(base->XiCours()->IdentEnNumero(50), cree));
  EXPECT_FALSE(cree.EstExtrait);
  // A modification order that fails before its article is read does not
  // make the next article read a modification: a load resets the
  // extraction.
  e = nullptr;
  // Ten bytes cannot hold a 98-byte article, so the order fails before its article is read.
  table->TraiterCommandeArticle(M, ident, std::vector<uint8_t>(10, 0), e);
  EXPECT_TRUE(e);
  // The block still carries ident 50 from the creation, so it is set back to that of the first
  // course.
  Poser<uint32_t>(article, 0, 1);
  EXPECT_TRUE(Lire(Table(article)).empty());
  // If the failed order had left the table in its modification mode, this load would have tried to
  // keep an extraction.
  EXPECT_FALSE(Seul().EstExtrait);
}

// A local course cannot be stored for others. Its slot is still counted, but the marker changes to
// "AnEc" and no article bytes follow, which makes 12 bytes in all.
TEST_F(NetCours, ALocalCourseIsWrittenAsNotConvertedWithCoursLocal) {
  TypeCours local = Cours();
  local.Persistance = epLocale;
  base->XiCours()->CreerCS(local);
  std::vector<std::string> messages;
  const std::string octets = Ecrire(&messages);
  EXPECT_EQ(octets, U32(1) + U32(1) + "AnEc");
  // The reason travels in the exception, not in the bytes.
  EXPECT_TRUE(Contient(messages, "Cours local")) << (messages.empty() ? "" : messages.back());
}

TEST_F(NetCours, TheServersOrdersDriveTheReactionsUnlessExclusiveOrSimulating) {
  const uint32_t numero = base->XiCours()->CreerCS(Cours());
  const uint32_t ident = base->XiCours()->NumeroEnIdent(numero);
  const std::string texte = Ecrire().substr(12);
  const std::vector<uint8_t> article(texte.begin(), texte.end());
  const std::string n = std::to_string(numero);
  // Creating the course may already have called the rules, so the record is cleared before the
  // order under test.
  regles.Appels.clear();
  TRef<IErreur> e;
  table->TraiterCommandeArticle(M, ident, article, e);
  EXPECT_FALSE(e);
  // A child course takes its parent's extraction.
  EXPECT_EQ(regles.Appels, (std::vector<std::string>{"Ressources " + n, "Visibilite " + n, "ExtractionFils " + n,
                                                     "ModifieParOrdre " + n}));

  regles.Appels.clear();
  regles.Exclusif = true;
  // The same order as above, so the flag is the one difference that can explain the missing calls.
  table->TraiterCommandeArticle(M, ident, article, e);
  EXPECT_TRUE(regles.Appels.empty());
  regles.Exclusif = false;

  {
    TRef<ITransactionBase> simulation = netBase->CreerTransaction(true);
    ASSERT_TRUE(base->EnSimulation());
    table->TraiterCommandeArticle(M, ident, article, e);
    EXPECT_TRUE(regles.Appels.empty());
    // Ends the simulation before the next orders, whose reactions are expected again.
    simulation->Rollback();
  }

  // A simple course created by the server; then deleted.
  std::string simple = texte;
  Poser<uint32_t>(simple, 0, 60);
  Poser<uint8_t>(simple, 4, 2);  // CoursSimple
  // The record is empty here, because the exclusive and the simulated orders added nothing to it.
  table->TraiterCommandeArticle(C, 60, std::vector<uint8_t>(simple.begin(), simple.end()), e);
  EXPECT_FALSE(e);
  // The base gives its own number, different in kind from the ident 60 of the order. It is looked
  // up now because the deletion below still has to be matched with it.
  const std::string cree = std::to_string(base->XiCours()->IdentEnNumero(60));
  // A simple course has no parent to take its extraction from, so the call for child courses is
  // absent.
  EXPECT_EQ(regles.Appels, (std::vector<std::string>{"Ressources " + cree, "Visibilite " + cree,
                                                     "ModifieParOrdre " + cree}));
  regles.Appels.clear();
  // A deletion carries no article. The resources still need an update, but visibility and
  // extraction no longer apply to a course that is gone.
  table->TraiterCommandeArticle(S, 60, {}, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(regles.Appels, (std::vector<std::string>{"Ressources " + cree}));
}

}  // namespace

namespace {

// A described target table: its IDENT column as its primary key.
struct TCibleDecrite {
  // Ident is set in the body, after its null initialiser has run. The structure receives the
  // column as a unique_ptr, and the raw pointer kept here names it in the primary key.
  explicit TCibleDecrite(const char16_t* ANom) : Table(FSSQL_Aucun) {
    Table.NomTable = ANom;
    Ident = Table.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT"));
    Table.SetContraintePK({u"PK", {Ident}});
  }
  TStructureTable Table;
  TStructureChamp* Ident = nullptr;
};

TEST_F(NetCours, TheSqlTableHasEveryStoredFieldAndTheReferencesKeys) {
  // The targets are held by pointer because structures keeps the address of each Table; objects
  // stored directly in the vector would move when it grows.
  std::vector<std::unique_ptr<TCibleDecrite>> cibles;
  TStructuresTable structures;
  for (const char16_t* classe : {u"TXiMatiere", u"TXiPonderation", u"TXiTypologieCours", u"TXiRegroupementCours",
                                 u"TXiMemoCours", u"TXiSite", u"TXiCopieUtilisateur"}) {
    cibles.push_back(std::make_unique<TCibleDecrite>(classe));
    structures[classe] = &cibles.back()->Table;
  }
  TStructureTable t(FSSQL_Aucun);
  // The course table looks up the structures of the tables it refers to, so all seven are
  // described before this call.
  ASSERT_TRUE(table->GetInfosStructure(structures, t));
  EXPECT_EQ(t.NomTable, u"ZTV_COURS");
  const std::vector<Chaine> noms{
      u"IDENT",        u"PARENTECOURS",      u"ETAT",           u"DOMAINECOURS",      u"DOMAINEPOTENTIEL",
      u"COURSMOBILE",  u"COMPACTABILITE",    u"FRACTIONNEMENT", u"PLACE",             u"DUREE",
      u"NOMBRESEMAINES", u"IDENTMATIERE",    u"IDENTPONDERATION", u"IDENTPONDERATIONT2", u"IDENTTYPOLOGIE",
      u"IDENTREGROUPEMENT", u"RAISONECHEC",  u"COULEUR",        u"PROTECTION",        u"IDENTPROPRIETAIRE",
      u"IDENTMEMO",    u"EFFECTIFCOURS",     u"IDENTDERNIERMODIFIANT", u"DATEMODIF",  u"DERNIEREMODIF",
      u"IDENTSITE",    u"STATUSEXPORTATIONSOLVARIN", u"RESPECTERPAUSES", u"APPELOBLIG"};
  // Stops the test when the counts differ, since the loop below uses the same index on both lists.
  ASSERT_EQ(t.NombreChamps(), static_cast<int32_t>(noms.size()));
  std::vector<Chaine> nonNuls;
  for (int32_t i = 0; i < t.NombreChamps(); ++i) {
    EXPECT_EQ(t.Champ(i)->Nom(), noms[static_cast<size_t>(i)]);
    // Collected in column order, so that one comparison shows both a missing and an unexpected NOT
    // NULL.
    if (t.Champ(i)->GetDeclaration().find(u"NOT NULL") != Chaine::npos) nonNuls.push_back(t.Champ(i)->Nom());
  }
  // The ident and the four references that fall back on an article are required; grouping, memo,
  // site and users may be absent.
  EXPECT_EQ(nonNuls, (std::vector<Chaine>{u"IDENT", u"IDENTMATIERE", u"IDENTPONDERATION", u"IDENTPONDERATIONT2",
                                          u"IDENTTYPOLOGIE"}));
  EXPECT_EQ(t.GetChamp(u"COMPACTABILITE")->GetDeclaration(), u"VARCHAR (255)");
  EXPECT_EQ(t.GetChamp(u"STATUSEXPORTATIONSOLVARIN")->GetDeclaration(), u"VARCHAR (50)");
  ASSERT_TRUE(t.ContraintePK());
  EXPECT_EQ(t.ContraintePK()->FNom, u"PK_ZTV_COURS");
  std::vector<Chaine> fks;
  for (const TStructureContrainteFK& fk : t.ContraintesFK()) fks.push_back(fk.FNom + u" " + fk.TableFK->NomTable);
  // Seven targets give nine keys, because both weightings point at one table, and so do the owner
  // and the last modifier.
  EXPECT_EQ(fks, (std::vector<Chaine>{u"FK_COURSMATIERE TXiMatiere", u"FK_COURSPONDERATION TXiPonderation",
                                      u"FK_COURSPONDERATIONT2 TXiPonderation", u"FK_COURSTYPOLOGIE TXiTypologieCours",
                                      u"FK_COURSREGROUPEMENT TXiRegroupementCours",
                                      u"FK_COURSPROPRIETAIRE TXiCopieUtilisateur", u"FK_COURSMEMO TXiMemoCours",
                                      u"FK_COURSDERNIERMODIFIANT TXiCopieUtilisateur", u"FK_COURSSITE TXiSite"}));

  // The values of one stored article: the export status with its own
  // identifiers, the compactability as its members, no grouping as NULL.
  TypeNetCours n{};
  const TypeCours c = Cours();
  TRef<IErreur> e;
  // Fills the network block straight from the course, without a stream, as the column values are
  // taken from that block.
  table->SerialiserArticle(c, n, e, 0);
  EXPECT_FALSE(e);
  const TDictionnaireStructureChamp colonnes(t);
  table->GetValeursStructure(colonnes, &n);
  // Enumerations are compared as quoted names, idents as bare numbers and a true flag as 'oui'.
  // The failure reason reads 'Indetermine' although the course had AucuneSolution, because the
  // block does not keep it.
  const std::pair<const char16_t*, const char16_t*> attendus[] = {
      {u"PARENTECOURS", u"'CoursFils'"},       {u"ETAT", u"'Pose'"},
      {u"COMPACTABILITE", u"'NonCompactable'"}, {u"FRACTIONNEMENT", u"'Superposable'"},
      {u"IDENTMATIERE", u"2"},                 {u"IDENTREGROUPEMENT", u"NULL"},
      {u"RAISONECHEC", u"'Indetermine'"},      {u"PROTECTION", u"'AccesProtege'"},
      {u"STATUSEXPORTATIONSOLVARIN", u"'ESV_ExporterSeulementNotation'"},
      {u"APPELOBLIG", u"'oui'"}};
  for (const auto& [nom, valeur] : attendus) EXPECT_EQ(colonnes.GetChamp(nom)->GetValeur(), valeur) << plat::ToUtf8(nom);
}

}  // namespace
