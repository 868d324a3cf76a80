/*
 * Checks the three curriculum tables against exact bytes and exact SQL descriptions. The fixture
 * creates one subject, one curriculum, one module and one label, and the tests combine them into
 * articles. Writing is compared with blocks assembled by hand, reading goes back through the same
 * tables, and the choice of the element's table is tried directly on DeserialiserArticle. The
 * model links articles by number while the network uses idents, so the tests convert with Ident
 * before they compare bytes.
 */
#include "nettables/NetTableZV_MatiereCursus.h"

#include "nettables/testing/NetTablesProduitEssai.h"

namespace {

using namespace essai_nettables;

// The members hold the numbers given by the model, not idents; a test that needs network bytes
// must convert them first.
class NetMatiereCursus : public NetTablesProduit {
 protected:
  void SetUp() override {
    matiere = Ajouter<TypeMatiere>(base->XiMatiere(), [](TypeMatiere& m) {
      m.Libelle = u"Mathématiques";
      m.CodeMatiere = u"MATH";
    });
    cursus = Ajouter<TypeCursus>(base->XiCursus(), [](TypeCursus& c) { c.Libelle = u"Licence 1"; });
    module = Ajouter<TypeModule>(base->XiModule(), [](TypeModule& m) { m.Libelle = u"Analyse"; });
    libelle = Ajouter<TypeLibelleMatiereCursus>(base->XiLibelleMatiereCursus(), [](TypeLibelleMatiereCursus& l) {
      l.Libelle = u"Option A";
      l.ECTS = 2.5;
    });
  }
  // Gives null if row 40 holds another class. The concrete type is needed to call
  // DeserialiserArticle without a stream.
  TNetMatiereCursus* Matieres() const { return dynamic_cast<TNetMatiereCursus*>(Table(40)); }
  static std::string Bloc(uint32_t AIdent, uint32_t AMatiere, uint8_t AGenre, uint32_t AElement, uint32_t ALibelle,
                          uint8_t ANature, double AECTS) {
    // Fields follow one another without padding: 4 + 4 + 1 + 4 + 4 + 1 + 8 = 26 bytes, which puts
    // the element at 9, the label at 13, the nature at 17 and the ECTS at 18. A struct with normal
    // alignment would not match.
    return U32(AIdent) + U32(AMatiere) + std::string(1, static_cast<char>(AGenre)) + U32(AElement) + U32(ALibelle) +
           std::string(1, static_cast<char>(ANature)) + Octets(AECTS);
  }
  uint32_t matiere = 0, cursus = 0, module = 0, libelle = 0;
};

TEST_F(NetMatiereCursus, ASubjectInCurriculumIs26BytesWithItsECTSAsADoubleAt18) {
  EXPECT_EQ(TypeInfo<TypeNetMatiereCursus>()->Taille, 26);
  // The initial ident of 0 is replaced on creation, so the real one is asked for below.
  TypeMatiereCursus m{0, matiere, TypeGenreApport::ApportModule, module, NA_AuChoix, libelle, 1.75};
  const uint32_t n = base->XiMatiereCursus()->CreerCS(m);
  const uint32_t ident = Ident(base->XiMatiereCursus(), n);
  const std::string octets = Ecrire(Table(40));
  const std::string bloc = Bloc(ident, Ident(base->XiMatiere(), matiere), 1, Ident(base->XiModule(), module),
                                Ident(base->XiLibelleMatiereCursus(), libelle), 1, 1.75);
  // The first 8 bytes are the table's header, an ident counter and a number of articles; the
  // article's marker and its block come after them.
  EXPECT_EQ(octets.substr(8), KArTi + bloc);
  EXPECT_EQ(bloc.substr(18), Octets(1.75));
  // The table is emptied so that what is found afterwards can come only from the bytes.
  base->XiMatiereCursus()->Vider();
  EXPECT_TRUE(Lire(Table(40), octets).empty());
  TypeMatiereCursus lu{};
  // The search goes by ident, which the bytes carry; the number is given anew by the model and
  // need not be the same.
  ASSERT_TRUE(base->XiMatiereCursus()->TryGet(base->XiMatiereCursus()->IdentEnNumero(ident), lu));
  EXPECT_EQ(lu.NumeroMatiere, matiere);
  EXPECT_EQ(lu.GenreApport, TypeGenreApport::ApportModule);
  EXPECT_EQ(lu.NumeroElement, module);
  EXPECT_EQ(lu.NumeroLibelle, libelle);
  EXPECT_EQ(lu.Nature, NA_AuChoix);
  EXPECT_EQ(lu.ECTS, 1.75);
}

TEST_F(NetMatiereCursus, TheElementIsLookedForInTheTableOfItsGenreAndTheLabelIsOptional) {
  const uint32_t identCursus = Ident(base->XiCursus(), cursus);
  const uint32_t identModule = Ident(base->XiModule(), module);
  const uint32_t identMatiere = Ident(base->XiMatiere(), matiere);
  struct TCas {
    const char* quoi;
    TypeGenreApport genre;
    uint32_t element, libelle;
    uint32_t numeroElement, numeroLibelle;
    const char* erreur;  // nullptr: none
  };
  // The last two cases fail on different fields. A wrong element gives number 0 and an error
  // naming TXiModule; a wrong label gives 0 and an error too, but the element beside it is still
  // resolved.
  const TCas cas[] = {
      {"curriculum", TypeGenreApport::ApportCursus, identCursus, 0, cursus, 0, nullptr},
      {"module, label", TypeGenreApport::ApportModule, identModule, Ident(base->XiLibelleMatiereCursus(), libelle),
       module, libelle, nullptr},
      {"module ident that exists only among curricula", TypeGenreApport::ApportModule, identCursus + 100, 0, 0, 0,
       "Article inexistant TXiModule - IDENT ="},
      {"unknown label", TypeGenreApport::ApportCursus, identCursus, 4321, cursus, 0,
       "Article inexistant TXiLibelleMatiereCursus - IDENT = 4321"},
  };
  // An ident among curricula only.
  TypeCursus autre{};
  base->XiCursus()->InitialiserArticle(autre);
  // The ident is chosen by hand, 100 above the first curriculum's, so that it exists among
  // curricula and not among modules. A search that ignored the genre would find it.
  autre.Ident = identCursus + 100;
  autre.Libelle = u"Licence 2";
  base->XiCursus()->CreerArticle(autre);
  for (const TCas& c : cas) {
    TypeNetMatiereCursus n{};
    n.Ident = 9;
    n.IdentMatiere = identMatiere;
    n.GenreApport = c.genre;
    n.IdentElement = c.element;
    n.IdentLibelleMatiereCursus = c.libelle;
    // Starts at zero, so an element or label that is not found must show as 0.
    TypeMatiereCursus x{};
    TRef<IErreur> e;
    Matieres()->DeserialiserArticle(n, x, e, C);
    EXPECT_EQ(x.NumeroElement, c.numeroElement) << c.quoi;
    EXPECT_EQ(x.NumeroLibelle, c.numeroLibelle) << c.quoi;
    if (c.erreur) {
      EXPECT_TRUE(Contient(Messages(e), c.erreur)) << c.quoi;
    } else {
      EXPECT_FALSE(e) << c.quoi;
    }
  }
}

TEST_F(NetMatiereCursus, TheLabelKeepsItsECTSAsADoubleAndAContributionIs16Bytes) {
  const std::string octets = Ecrire(Table(39));
  const uint32_t identLibelle = Ident(base->XiLibelleMatiereCursus(), libelle);
  // The label is written field by field: its ident, the text with its length, then the 8 bytes of
  // the double.
  EXPECT_EQ(octets.substr(8), KArTi + U32(identLibelle) + Texte("Option A") + Octets(2.5));

  EXPECT_EQ(TypeInfo<TypeNetApportCursus>()->Taille, 16);
  // A contribution refers to a subject-in-curriculum, so that one must be created first, and the
  // course type after it.
  TypeMatiereCursus m{0, matiere, TypeGenreApport::ApportCursus, cursus, NA_Obligatoire, 0, 0};
  const uint32_t mc = base->XiMatiereCursus()->CreerCS(m);
  const uint32_t type = Ajouter<TypeTypologieCours>(base->XiTypologieCours(), [](TypeTypologieCours& t) { t.Nom = u"TD"; });
  // 150 hundredths are one and a half hours.
  TypeApportCursus a{0, mc, type, 150};
  base->XiApportCursus()->CreerCS(a);
  // CompteurIdent stands for the ident of the contribution just created, as it is the latest one
  // given in that table.
  EXPECT_EQ(Ecrire(Table(41)).substr(8), KArTi + U32(base->XiApportCursus()->CompteurIdent()) +
                                             U32(Ident(base->XiMatiereCursus(), mc)) +
                                             U32(Ident(base->XiTypologieCours(), type)) + Octets(int32_t{150}));
  // An unknown course type reads as none, silently.
  base->XiApportCursus()->Vider();
  // The stream is made by hand: counter 4, one article, then ident 4, a valid
  // subject-in-curriculum, course type 777, which does not exist, and 75 hundredths. The empty
  // result shows that no message was raised.
  EXPECT_TRUE(Lire(Table(41), U32(4) + U32(1) + KArTi + U32(4) + U32(Ident(base->XiMatiereCursus(), mc)) + U32(777) +
                                  Octets(int32_t{75}))
                  .empty());
  TypeApportCursus lu{};
  ASSERT_TRUE(base->XiApportCursus()->TryGet(base->XiApportCursus()->IdentEnNumero(4), lu));
  // Only the type is lost; the rest of the contribution is kept.
  EXPECT_EQ(lu.NumeroType, 0u);
  EXPECT_EQ(lu.QuotiteMatiere, 75);
}

TEST_F(NetMatiereCursus, TheSubjectsInCurriculaDescribeAnUnfilledContributionSecondAndTheirTexts) {
  // The two names are the tables that the foreign keys point to.
  TDescriptionEssai d(Table(40), {u"TXiMatiere", u"TXiLibelleMatiereCursus"});
  ASSERT_TRUE(d.Decrite);
  EXPECT_EQ(d.Table.NomTable, u"ZTV_MatiereCursus");
  EXPECT_EQ(d.Colonnes(), (std::vector<std::string>{"IDENT INTEGER NOT NULL", "APPORT INTEGER",
                                                    "IDENTMATIERE INTEGER NOT NULL", "GENREAPPORT VARCHAR (50)",
                                                    "IDENTELEMENT INTEGER NOT NULL", "IDENTLIBELLEMATIERECURSUS INTEGER",
                                                    "NATUREAPPORT VARCHAR (50)", "ECTS DOUBLE PRECISION"}));
  EXPECT_EQ(d.Table.ContraintePK()->FNom, u"PK_ZTV_MatiereCursus");
  // The element has no foreign key: it is a curriculum or a module.
  EXPECT_EQ(d.ClesEtrangeres(),
            (std::vector<std::string>{"FK_MatiereCursusMATIERE IDENTMATIERE -> TXiMatiere",
                                      "FK_MatiereCursusLIBELLE IDENTLIBELLEMATIERECURSUS -> TXiLibelleMatiereCursus"}));
  ASSERT_EQ(d.Table.Index().size(), 1u);
  EXPECT_EQ(d.Table.Index()[0].FNom, u"IX_ZTV_MatiereCursus");
  // Positions count from 0, so 3, 4 and 2 are GENREAPPORT, IDENTELEMENT and IDENTMATIERE: the
  // index does not follow the order of the columns.
  EXPECT_EQ(d.Table.Index()[0].FChamps,
            (std::vector<TStructureChamp*>{d.Table.Champ(3), d.Table.Champ(4), d.Table.Champ(2)}));

  const TDictionnaireStructureChamp colonnes(d.Table);
  // Kept from before the filling, so that the last check can show the column was left as it was.
  const Chaine apport = colonnes.GetChamp(u"APPORT")->GetValeur();
  TypeNetMatiereCursus n{};
  n.Ident = 5;
  n.IdentMatiere = 6;
  n.GenreApport = TypeGenreApport::ApportModule;
  n.IdentElement = 7;
  n.Nature = NA_AuChoix;
  n.ECTS = 1.5;
  Supports<IStructureNetXi>(Table(40))->GetValeursStructure(colonnes, &n);
  // Texts come out as quoted SQL literals, numbers without quotes.
  EXPECT_EQ(colonnes.GetChamp(u"GENREAPPORT")->GetValeur(), u"'ApportModule'");
  EXPECT_EQ(colonnes.GetChamp(u"NATUREAPPORT")->GetValeur(), u"'AuChoix'");
  EXPECT_EQ(colonnes.GetChamp(u"IDENTELEMENT")->GetValeur(), u"7");
  EXPECT_EQ(colonnes.GetChamp(u"ECTS")->GetValeur(), u"1.5");
  EXPECT_EQ(colonnes.GetChamp(u"APPORT")->GetValeur(), apport);  // never filled
}

TEST_F(NetMatiereCursus, TheLabelsAndContributionsDescribeThemselves) {
  TDescriptionEssai l(Table(39));
  EXPECT_EQ(l.Table.NomTable, u"ZTV_LIBELLEMATIERECURSUS");
  EXPECT_EQ(l.Colonnes(),
            (std::vector<std::string>{"IDENT INTEGER NOT NULL", "LIBELLE VARCHAR (50)", "ECTS DOUBLE PRECISION"}));
  // A label refers to no other table, and its description asks for no index.
  EXPECT_TRUE(l.Table.ContraintesFK().empty());
  EXPECT_TRUE(l.Table.Index().empty());

  TDescriptionEssai a(Table(41), {u"TXiMatiereCursus", u"TXiTypologieCours"});
  EXPECT_EQ(a.Table.NomTable, u"ZTV_APPORTCURSUS");
  EXPECT_EQ(a.Colonnes(), (std::vector<std::string>{"IDENT INTEGER NOT NULL", "APPORT INTEGER",
                                                    "IDENTMATIERECURSUS INTEGER NOT NULL", "IDENTTYPE INTEGER NOT NULL"}));
  EXPECT_EQ(a.ClesEtrangeres(),
            (std::vector<std::string>{"FK_APPORTCURSUSMATIERECURSUS IDENTMATIERECURSUS -> TXiMatiereCursus",
                                      "FK_APPORTCURSUSTYPE IDENTTYPE -> TXiTypologieCours"}));
  // Both key columns are declared unique under one index name, and this must give one index rather
  // than two.
  ASSERT_EQ(a.Table.Index().size(), 1u);
  EXPECT_EQ(a.Table.Index()[0].FNom, u"IX_ZTV_APPORTCURSUS");
  // The values are ident, subject-in-curriculum, course type and contribution; the last must reach
  // APPORT, a column with another name than its field.
  TypeNetApportCursus n{1, 2, 3, 150};
  const TDictionnaireStructureChamp colonnes(a.Table);
  Supports<IStructureNetXi>(Table(41))->GetValeursStructure(colonnes, &n);
  EXPECT_EQ(colonnes.GetChamp(u"APPORT")->GetValeur(), u"150");
}

}  // namespace
