// The programmes, their contents and the attached documents on the network,
// and their SQL tables.
#include <gtest/gtest.h>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/NetTableZV_Programme.h"

namespace {

// Copies the bytes as they lie in memory, so the expected streams follow the byte order of the
// machine running the test.
std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
// The length counts UTF-8 bytes, not letters: "Algèbre" has 7 letters but is announced as 8.
std::string Texte(const std::string& AUtf8) { return U32(static_cast<uint32_t>(AUtf8.size())) + AUtf8; }

// The formatter works on `flux`, which is declared before it and so outlives it.
std::string Ecrire(TCustomNetDonnee* ADonnee) {
  TMemoryStream flux;
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  ADonnee->SerialiserTout(f.get(), nullptr);
  return flux.Octets();
}
// Reads AOctets; the messages of the errors met, in order.
std::vector<std::string> Lire(TCustomNetDonnee* ADonnee, const std::string& AOctets) {
  TMemoryStream flux;
  flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  // Writing leaves the position at the end of the stream; without this return to 0 the table would
  // find nothing to read.
  flux.SetPosition(0);
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  std::vector<std::string> messages;
  try {
    // Errors met in the reading arrive together as one exception, whose result holds them as
    // descendants. An empty list therefore stands for a reading that threw no such result.
    ADonnee->DeserialiserTout(f.get(), nullptr);
  } catch (const EResultat& e) {
    if (e.Resultat())
      for (const auto& d : e.Resultat()->Descendants()) messages.push_back(plat::ToUtf8(d->GetMessage()));
  }
  return messages;
}
// Looks for a fragment, so a test can name the table and ident without repeating the whole
// message.
bool Contient(const std::vector<std::string>& AMessages, const std::string& ATexte) {
  for (const std::string& m : AMessages)
    if (m.find(ATexte) != std::string::npos) return true;
  return false;
}

// A base with one record in each table, linked together, and a net base over it. The plain members
// are the numbers used inside the base; those starting with `i` are the idents the articles carry.
class NetProgrammes : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeRessource r{};
    r.Genre = TypeGenreRessource::Professeur;
    r.Nom = u"Durand";
    // What is referred to is created first: teacher and file, then the programme, then its content
    // and the document, since each record needs the numbers returned before it.
    professeur = base->XiRessource()->CreerCS(r);
    fichier = base->XiFichierExterne()->CreerCS({0, 1, u"1\\cours.pdf", 10, u""});
    programme = base->XiProgramme()->CreerCS({0, u"Algèbre", professeur, true});
    // The order of -1 makes the tests cover a negative value.
    contenu = base->XiProgrammeContenu()->CreerCS({0, programme, u"Équations", u"Du premier degré", 3, -1});
    document = base->XiDocumentJoint()->CreerCS({0, professeur, fichier, u"C:\\cours.pdf"});
    iProfesseur = base->XiRessource()->NumeroEnIdent(professeur);
    iFichier = base->XiFichierExterne()->NumeroEnIdent(fichier);
    iProgramme = base->XiProgramme()->NumeroEnIdent(programme);
    iContenu = base->XiProgrammeContenu()->NumeroEnIdent(contenu);
    iDocument = base->XiDocumentJoint()->NumeroEnIdent(document);
  }
  // The net base was built on the raw pointer of `base`, so it is released first.
  void TearDown() override {
    netBase.Remplacer();
    base.Remplacer();
  }
  // `base` must stay declared before `netBase`: members are initialised in that order, and the
  // second initialiser uses the first.
  TPossede<TBaseXiZV> base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  TPossede<TNetBaseZV> netBase{Creer<TNetBaseZV>(0, base.get(), 0)};
  uint32_t professeur = 0, fichier = 0, programme = 0, contenu = 0, document = 0;
  uint32_t iProfesseur = 0, iFichier = 0, iProgramme = 0, iContenu = 0, iDocument = 0;
};

// Checks the exact bytes of each table, then empties the three tables and rebuilds them from those
// bytes.
TEST_F(NetProgrammes, EachIsWrittenFieldByFieldInItsOrderAndReadBack) {
  struct Cas {
    uint32_t Ligne;
    const char16_t* Nom;
    std::string Article;
  };
  // The expected articles, field after field with no padding: the flag is a single byte, and the
  // order of -1 appears as 0xFFFFFFFF.
  const Cas cas[] = {
      {57, u"PRO", U32(iProgramme) + Texte("Algèbre") + U32(iProfesseur) + "\x01"},
      {58, u"CTN", U32(iContenu) + U32(iProgramme) + Texte("Équations") + Texte("Du premier degré") + U32(3) +
                       U32(0xFFFFFFFF)},
      {60, u"DOJ", U32(iDocument) + U32(iProfesseur) + U32(iFichier) + Texte("C:\\cours.pdf")},
  };
  for (const Cas& c : cas) {
    TNetXi* table = netBase->NetTableDeLigne(c.Ligne);
    EXPECT_EQ(table->NomDonnee(), c.Nom);
    const std::string octets = Ecrire(table);
    // The first four bytes are left out of the comparison; all that follows must match exactly, so
    // a field too many or too few fails as well.
    EXPECT_EQ(octets.substr(4), U32(1) + "ArTi" + c.Article) << c.Ligne;
  }
  // Read back in the order of the base: the programme before its content.
  const std::string pro = Ecrire(netBase->NetTableDeLigne(57)), ctn = Ecrire(netBase->NetTableDeLigne(58)),
                    doj = Ecrire(netBase->NetTableDeLigne(60));
  // The bytes were taken while the tables were still full. Contents go before programmes, so that
  // no content is left naming a programme already removed.
  base->XiDocumentJoint()->Vider();
  base->XiProgrammeContenu()->Vider();
  base->XiProgramme()->Vider();
  // Programmes come back before contents: a content's programme ident can only be translated once
  // that programme is in the base.
  EXPECT_TRUE(Lire(netBase->NetTableDeLigne(57), pro).empty());
  EXPECT_TRUE(Lire(netBase->NetTableDeLigne(58), ctn).empty());
  EXPECT_TRUE(Lire(netBase->NetTableDeLigne(60), doj).empty());
  TypeProgramme p{};
  // The ident is what survives the round trip; the number is looked up again rather than assumed
  // to be the one from `SetUp`.
  ASSERT_TRUE(base->XiProgramme()->TryGet(base->XiProgramme()->IdentEnNumero(iProgramme), p));
  EXPECT_EQ(p.NoRessource, professeur);
  EXPECT_TRUE(p.EstDeploye);
  TypeProgrammeContenu c{};
  ASSERT_TRUE(base->XiProgrammeContenu()->TryGet(base->XiProgrammeContenu()->IdentEnNumero(iContenu), c));
  // Compared with the programme's number after the reading, not with `programme`, which dates from
  // before the emptying.
  EXPECT_EQ(c.NoProgramme, base->XiProgramme()->IdentEnNumero(iProgramme));
  EXPECT_EQ(c.NoOrdre, -1);
  TypeDocumentJoint d{};
  ASSERT_TRUE(base->XiDocumentJoint()->TryGet(base->XiDocumentJoint()->IdentEnNumero(iDocument), d));
  // The teachers and files were not emptied, so their first numbers still hold and can be compared
  // directly.
  EXPECT_EQ(d.NumeroProfesseur, professeur);
  EXPECT_EQ(d.NumeroFichierExterne, fichier);
  EXPECT_EQ(d.PathOriginalSurClient, u"C:\\cours.pdf");
}

// Covers an ident of 0 and an ident that names nothing; both must give an error without losing the
// article.
TEST_F(NetProgrammes, AMissingReferenceLoadsAsZeroWithAnError) {
  struct Cas {
    uint32_t Ligne;
    std::string Article;
    const char* Erreur;
  };
  // The two document cases break one reference each and keep the other valid, so the expected
  // message can only come from the broken one.
  const Cas cas[] = {
      {57, U32(20) + Texte("Géométrie") + U32(0) + std::string(1, '\0'), "TXiRessource - IDENT = 0"},
      {58, U32(21) + U32(999) + Texte("Aires") + Texte("") + U32(1) + U32(1), "TXiProgramme - IDENT = 999"},
      {60, U32(22) + U32(iProfesseur) + U32(0) + Texte(""), "TXiFichierExterne - IDENT = 0"},
      {60, U32(23) + U32(998) + U32(iFichier) + Texte(""), "TXiRessource - IDENT = 998"},
  };
  for (const Cas& c : cas) {
    TNetXi* table = netBase->NetTableDeLigne(c.Ligne);
    // Emptied first, so that a count of 1 afterwards can only be the article just read.
    table->XiObj()->Vider();
    const std::vector<std::string> erreurs = Lire(table, U32(100) + U32(1) + "ArTi" + c.Article);
    EXPECT_TRUE(Contient(erreurs, c.Erreur)) << c.Erreur;
    // The error is reported, yet the article is in the table.
    EXPECT_EQ(table->XiObj()->NombreArticles(), 1u) << c.Erreur;
  }
}

// Lists the columns in order as name and declaration, so one comparison checks names, types and
// order and shows the whole list when it fails.
std::vector<std::pair<Chaine, Chaine>> Declarations(const TStructureTable& AInfos) {
  std::vector<std::pair<Chaine, Chaine>> d;
  for (int i = 0; i < AInfos.NombreChamps(); ++i) d.emplace_back(AInfos.Champ(i)->Nom(), AInfos.Champ(i)->GetDeclaration());
  return d;
}

// The descriptions are built in the order of their references, because a foreign key points at the
// structure of a table described earlier.
TEST_F(NetProgrammes, TheirSQLTablesHaveTheirKeysAndUniqueIndexes) {
  // The tables they point at, described before them.
  TStructureTable ressources(FSSQL_Aucun), fichiers(FSSQL_Aucun), programmes(FSSQL_Aucun);
  // Maps a table's name to its structure. The addresses are kept, so the structures must live as
  // long as the map is used.
  TStructuresTable structures{{u"TXiRessource", &ressources}, {u"TXiFichierExterne", &fichiers}};
  // The two referenced tables get just an IDENT column and a primary key on it.
  for (TStructureTable* t : {&ressources, &fichiers}) {
    TStructureChamp* ident = t->AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT"));
    t->SetContraintePK({u"PK", {ident}});
  }
  // Gives false when the net table offers no `IStructureNetXi` or when the description fails.
  // `structures` is captured by reference, so a table added to the map later is seen by the next
  // call.
  auto decrire = [&](uint32_t ALigne, TStructureTable& AInfos) {
    TRef<IStructureNetXi> s = Supports<IStructureNetXi>(netBase->NetTableDeLigne(ALigne)->AsIInterface());
    return s && s->GetInfosStructure(structures, AInfos);
  };
  ASSERT_TRUE(decrire(57, programmes));
  // Added only once described, and before the contents, whose foreign key needs it.
  structures[u"TXiProgramme"] = &programmes;
  EXPECT_EQ(programmes.NomTable, u"ZTV_PROGRAMME");
  EXPECT_EQ(Declarations(programmes), (std::vector<std::pair<Chaine, Chaine>>{{u"IDENT", u"INTEGER NOT NULL"},
                                                                               {u"NOM", u"VARCHAR (40) NOT NULL"},
                                                                               {u"IDENTRESSOURCE", u"INTEGER NOT NULL"},
                                                                               {u"ESTDEPLOYE", u"VARCHAR (3)"}}));
  EXPECT_EQ(programmes.ContraintePK()->FNom, u"PK_ZTV_PROGRAMME");
  ASSERT_EQ(programmes.ContraintesFK().size(), 1u);
  EXPECT_EQ(programmes.ContraintesFK()[0].FNom, u"FK_PROGRAMMERESSOURCE");
  // Compares addresses: the key must point at the very structure in the map, not at a copy of it.
  EXPECT_EQ(programmes.ContraintesFK()[0].TableFK, &ressources);
  ASSERT_EQ(programmes.Index().size(), 1u);
  EXPECT_EQ(programmes.Index()[0].FNom, u"IX_ZTV_PROGRAMME");
  // The order of the columns counts: the name first, then the resource.
  EXPECT_EQ(programmes.Index()[0].FChamps,
            (std::vector<TStructureChamp*>{programmes.GetChamp(u"NOM"), programmes.GetChamp(u"IDENTRESSOURCE")}));

  TStructureTable contenus(FSSQL_Aucun);
  ASSERT_TRUE(decrire(58, contenus));
  EXPECT_EQ(Declarations(contenus), (std::vector<std::pair<Chaine, Chaine>>{{u"IDENT", u"INTEGER NOT NULL"},
                                                                             {u"IDENTPROGRAMME", u"INTEGER NOT NULL"},
                                                                             {u"NOM", u"VARCHAR (20) NOT NULL"},
                                                                             {u"DESCRIPTION", u"VARCHAR (80)"},
                                                                             {u"NBSEANCE", u"INTEGER"},
                                                                             {u"NOORDRE", u"INTEGER"}}));
  ASSERT_EQ(contenus.ContraintesFK().size(), 1u);
  EXPECT_EQ(contenus.ContraintesFK()[0].FNom, u"FK_PROGRAMMECONTENUPROGRAMME");
  // The entry added to the map after the first description is the one found here.
  EXPECT_EQ(contenus.ContraintesFK()[0].TableFK, &programmes);
  // Two contents named alike in two programmes are allowed: the name and
  // the programme together are unique.
  ASSERT_EQ(contenus.Index().size(), 1u);
  EXPECT_EQ(contenus.Index()[0].FNom, u"IX_ZTV_PROGRAMMECONTENU");
  EXPECT_TRUE(contenus.Index()[0].FUnique);
  EXPECT_EQ(contenus.Index()[0].FChamps,
            (std::vector<TStructureChamp*>{contenus.GetChamp(u"NOM"), contenus.GetChamp(u"IDENTPROGRAMME")}));

  TStructureTable documents(FSSQL_Aucun);
  ASSERT_TRUE(decrire(60, documents));
  EXPECT_EQ(documents.NomTable, u"ZTV_DOCUMENTJOINT");
  EXPECT_EQ(documents.GetChamp(u"PATHORIGINALSURCLIENT")->GetDeclaration(), u"VARCHAR (255)");
  // A document has two references and so two keys, the teacher's before the file's, as in the
  // record.
  ASSERT_EQ(documents.ContraintesFK().size(), 2u);
  EXPECT_EQ(documents.ContraintesFK()[0].FNom, u"FK_DOCUMENTJOINTPROFESSEUR");
  EXPECT_EQ(documents.ContraintesFK()[1].FNom, u"FK_DOCUMENTJOINTFICHIEREXT");
  EXPECT_EQ(documents.ContraintesFK()[1].TableFK, &fichiers);
  EXPECT_TRUE(documents.Index().empty());

  // The values of a stored record: idents, an ident of 0 as no value.
  const TDictionnaireStructureChamp colonnes(documents);
  // Teacher 0 and file 9 put both cases in one record: a reference that is absent and one that is
  // present.
  TypeNetDocumentJoint n{5, 0, 9, u"C:\\x.pdf"};
  TRef<IStructureNetXi>(Supports<IStructureNetXi>(netBase->NetTableDeLigne(60)->AsIInterface()))
      ->GetValeursStructure(colonnes, &n);
  // With NULL the foreign key is not checked; a literal 0 would need a teacher whose IDENT is 0.
  EXPECT_EQ(colonnes.GetChamp(u"IDENTPROFESSEUR")->GetValeur(), u"NULL");
  EXPECT_EQ(colonnes.GetChamp(u"IDENTFICHIEREXTERNE")->GetValeur(), u"9");
  // Text comes back already between SQL quotes, with the single backslash of the path unchanged.
  EXPECT_EQ(colonnes.GetChamp(u"PATHORIGINALSURCLIENT")->GetValeur(), u"'C:\\x.pdf'");
}

}  // namespace
