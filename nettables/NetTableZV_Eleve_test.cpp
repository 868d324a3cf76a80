// The students on the network: their stored form field by field, the
// translations of their references, the dialling code, the flags that are
// this client's own and the password carried untouched.
#include "nettables/NetTableZV_Eleve.h"

#include <gtest/gtest.h>

#include "nettables/testing/LectureEcritureNetXiEssai.h"

namespace {
using namespace essai_net;

// 28 scrambled bytes, whatever they hold (0, 0xFF, "ArTi").
TypeMotDePasseCrypte MotDePasse() {
  // The password is opaque to the table, so any bytes will do. The product wraps at 256: index 0
  // gives 255, index 1 gives 292 - 256 = 36. A zero and a 0xFF are then forced in, the values that
  // a reading as text would be most likely to damage.
  TypeMotDePasseCrypte m;
  for (size_t i = 0; i < m.FValeurCryptee.size(); ++i) m.FValeurCryptee[i] = static_cast<uint8_t>(i * 37 + 255);
  m.FValeurCryptee[3] = 0;
  m.FValeurCryptee[4] = 0xFF;
  return m;
}
// The length is passed explicitly, since the zero byte at index 3 would otherwise end the string
// there.
std::string Octets(const TypeMotDePasseCrypte& m) {
  return std::string(reinterpret_cast<const char*>(m.FValeurCryptee.data()), m.FValeurCryptee.size());
}

// The stored fields of one student, as the table writes them.
struct TEleveStocke {
  // Idents as they stand in the stream, not article numbers; 0 stands for no reference.
  uint32_t Ident = 0, Civilite = 0, Lieu = 0, Pays = 0, Province = 0, LieuNaissance = 0, PaysNaissance = 0,
           Modalite = 0, Proprietaire = 0;
  // Kept without a plus by default: the plus is dropped when read, so a stored "+33" could not
  // come back byte for byte.
  Chaine Indicatif = u"33";
  std::string Octets() const {
    // The order of the terms is the stored format itself. The ident is appended to the surname,
    // giving "Dupont7" for ident 7, so students of one table differ by name. The password's bytes
    // are fetched with a leading :: because this member hides the free function of the same name.
    return U32(Ident) + Texte(u"ident.dupont") + Texte(u"cas.dupont") + U32(Civilite) + Texte(u"Dupont" + plat::FromUtf8(std::to_string(Ident))) +
           Texte(u"") + Texte(u"Zoé") + Texte(u"1 rue A") + Texte(u"bât. B") + Texte(u"") + Texte(u"") +
           Texte(u"75001") + U32(Lieu) + U32(Pays) + U32(Province) + Texte(u"0102030405") + Texte(Indicatif) +
           Texte(u"0607080910") + Texte(u"NAT123") + Reel(38000.5) + U32(LieuNaissance) + U32(PaysNaissance) +
           Booleen(true) + Booleen(false) + Texte(u"Licence") + U32(Modalite) + Texte(u"zoe@exemple.fr") +
           Booleen(true) + ::Octets(MotDePasse()) + U32(Proprietaire) + Booleen(true) + Booleen(false);
  }
};

class NetEleve : public BaseNetEssai {
 protected:
  // Fills one article in each table a student refers to, the country before the town that points
  // to it. The articles are given ident 0 here, so the tests ask the tables for the idents instead
  // of assuming them.
  void SetUp() override {
    TypeCivilite vide{};
    numeroCiviliteVide = base->XiCivilite()->CreerCS(vide);
    // The reading falls back on this number when a student's civility is 0 or unknown.
    base->XiCivilite()->FNumeroArticleVide = numeroCiviliteVide;
    TypeCivilite mme{};
    mme.Nom = TypeChaineCourte5(u"Mme");
    numeroMme = base->XiCivilite()->CreerCS(mme);
    numeroPays = base->XiPays()->CreerCS(TypePays{0, u"FR", u"France", u"française"});
    numeroProvince = base->XiProvince()->CreerCS(TypeProvince{0, u"Bretagne"});
    numeroLieu = base->XiLieu()->CreerCS(TypeLieu{0, numeroPays, u"Rennes"});
    TypeModaliteAdmission m{};
    m.Libelle = TypeChaineCourte60(u"Dossier");
    numeroModalite = base->XiModaliteAdmission()->CreerCS(m);
    numeroCopie = base->XiCopieUtilisateur()->CreerCS(TypeCopieUtilisateur{0, 0, u"ADMIN", 0});
  }
  // Gives the ident to write in a stored student for an article the fixture knows by its number.
  uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) { return ATable->NumeroEnIdent(ANumero); }
  // A student with every reference set.
  TEleveStocke Stocke(uint32_t AIdent) {
    TEleveStocke s;
    s.Ident = AIdent;
    s.Civilite = Ident(base->XiCivilite(), numeroMme);
    // One town and one country serve both the address and the birth, so the two fields of each
    // pair expect the same number.
    s.Lieu = s.LieuNaissance = Ident(base->XiLieu(), numeroLieu);
    s.Pays = s.PaysNaissance = Ident(base->XiPays(), numeroPays);
    s.Province = Ident(base->XiProvince(), numeroProvince);
    s.Modalite = Ident(base->XiModaliteAdmission(), numeroModalite);
    s.Proprietaire = Ident(base->XiCopieUtilisateur(), numeroCopie);
    return s;
  }
  // Builds a whole table stream: the counter, the number of articles, then each article behind its
  // KArTi mark. The count therefore starts at byte 4, which a test below relies on to falsify it.
  std::string Table(const std::vector<std::string>& AArticles, uint32_t ACompteur) {
    std::string o = U32(ACompteur) + U32(static_cast<uint32_t>(AArticles.size()));
    for (const std::string& a : AArticles) o += KArTi + a;
    return o;
  }
  TypeEleve Eleve(uint32_t AIdent) {
    TypeEleve e{};
    // A missing student is recorded as a failure with its ident, and a value-initialised one is
    // returned.
    EXPECT_TRUE(base->XiEleve()->TryGet(base->XiEleve()->IdentEnNumero(AIdent), e)) << AIdent;
    return e;
  }

  // Article numbers, to be compared with the references of a student once read.
  uint32_t numeroCiviliteVide = 0, numeroMme = 0, numeroPays = 0, numeroProvince = 0, numeroLieu = 0,
           numeroModalite = 0, numeroCopie = 0;
};

// References go from ident to number on reading and back to ident on writing, so a mistake in one
// direction shows in the fields or in the final bytes. The comparison covers the header too,
// including the counter of 7.
TEST_F(NetEleve, AStudentIsReadFromItsStoredFormAndWrittenBackByteForByte) {
  const std::string stocke = Table({Stocke(7).Octets()}, 7);
  EXPECT_TRUE(Lire(u"ELEVE", stocke).empty());
  const TypeEleve e = Eleve(7);
  EXPECT_EQ(e.Identifiant, u"ident.dupont");
  EXPECT_EQ(e.IdentifiantCAS, u"cas.dupont");
  EXPECT_EQ(e.NumeroCivilite, numeroMme);
  EXPECT_EQ(e.Prenom, u"Zoé");
  EXPECT_EQ(e.Adresse.Adresse2, u"bât. B");
  EXPECT_EQ(e.Adresse.Ville, numeroLieu);
  EXPECT_EQ(e.Adresse.NumeroPays, numeroPays);
  EXPECT_EQ(e.Adresse.NumeroProvince, numeroProvince);
  EXPECT_EQ(e.Telephone.Fixe, u"0102030405");
  EXPECT_EQ(e.Telephone.Portable.Numero, u"0607080910");
  // The half day must survive: the date is a floating value, and 38000.5 is held exactly.
  EXPECT_EQ(e.InfoNaissance.Date.Value, 38000.5);
  EXPECT_EQ(e.InfoNaissance.NumeroLieu, numeroLieu);
  EXPECT_EQ(e.InfoNaissance.Nationalite, numeroPays);
  EXPECT_TRUE(e.InfoNaissance.Sexe);
  EXPECT_EQ(e.InfoAnnee.Cursus, u"Licence");
  EXPECT_EQ(e.InfoAnnee.NumeroModaliteAdmission, numeroModalite);
  EXPECT_EQ(e.Proprietaire, numeroCopie);
  EXPECT_TRUE(e.AvecReceptionSMS);
  EXPECT_FALSE(e.DestinataireEnvoiInfo);
  // The 28 password bytes come back unchanged, and go out unchanged.
  EXPECT_EQ(Octets(e.Password), Octets(MotDePasse()));
  // The expected bytes are the very string that was read, so a field written out of order or with
  // another length fails here.
  EXPECT_EQ(Ecrire(u"ELEVE"), stocke);
}

TEST_F(NetEleve, TheDiallingCodeIsReadWithoutItsPlus) {
  // Just one leading plus is removed: "++44" keeps its second one, and "+" alone becomes empty.
  const struct {
    Chaine stocke, lu;
  } cas[] = {{u"+33", u"33"}, {u"33", u"33"}, {u"+", u""}, {u"", u""}, {u"++44", u"+44"}};
  uint32_t ident = 1;
  for (const auto& c : cas) {
    TEleveStocke s = Stocke(ident);
    s.Indicatif = c.stocke;
    // Each case starts from an empty table, with a new ident that also serves as the counter.
    base->XiEleve()->Vider();
    EXPECT_TRUE(Lire(u"ELEVE", Table({s.Octets()}, ident)).empty());
    EXPECT_EQ(Eleve(ident).Telephone.Portable.Indicatif, c.lu) << plat::ToUtf8(c.stocke);
    ++ident;
  }
}

TEST_F(NetEleve, MissingReferencesReadSilentlyAsTheEmptyCivilityOrNone) {
  // Civility 0 and an unknown one: the empty civility; every other
  // reference unknown: none. No error.
  TEleveStocke zero = Stocke(1);
  // Only the civility is missing in this student, whose other references are valid.
  zero.Civilite = 0;
  // Built from the defaults and not from Stocke, so that no valid ident remains; 900 to 905 belong
  // to no article of the fixture.
  TEleveStocke inconnus;
  inconnus.Ident = 2;
  inconnus.Civilite = 900;
  inconnus.Lieu = inconnus.LieuNaissance = 901;
  inconnus.Pays = inconnus.PaysNaissance = 902;
  inconnus.Province = 903;
  inconnus.Modalite = 904;
  inconnus.Proprietaire = 905;
  EXPECT_TRUE(Lire(u"ELEVE", Table({zero.Octets(), inconnus.Octets()}, 2)).empty());
  EXPECT_EQ(Eleve(1).NumeroCivilite, numeroCiviliteVide);
  const TypeEleve e = Eleve(2);
  EXPECT_EQ(e.NumeroCivilite, numeroCiviliteVide);
  EXPECT_EQ(e.Adresse.Ville, 0u);
  EXPECT_EQ(e.Adresse.NumeroPays, 0u);
  EXPECT_EQ(e.Adresse.NumeroProvince, 0u);
  EXPECT_EQ(e.InfoNaissance.NumeroLieu, 0u);
  EXPECT_EQ(e.InfoNaissance.Nationalite, 0u);
  EXPECT_EQ(e.InfoAnnee.NumeroModaliteAdmission, 0u);
  EXPECT_EQ(e.Proprietaire, 0u);
}

TEST_F(NetEleve, AStudentWithoutCivilityIsWrittenWithIdentZeroAndAnError) {
  TEleveStocke s = Stocke(1);
  ASSERT_TRUE(Lire(u"ELEVE", Table({s.Octets()}, 1)).empty());
  TypeEleve e = Eleve(1);
  // Reading replaces a missing civility by the empty one, so a 0 can only be put in by modifying
  // the article directly.
  e.NumeroCivilite = 0;
  // And a town that is gone: ident 0 with its error; none: ident 0 without.
  e.Adresse.Ville = 777;
  e.InfoNaissance.NumeroLieu = 0;
  base->XiEleve()->ModifierArticle(base->XiEleve()->IdentEnNumero(1), e);
  std::vector<std::string> m;
  // The second argument collects the errors of the writing, which do not stop it.
  const std::string octets = Ecrire(u"ELEVE", &m);
  // The expected student has 0 in all three places, whatever the cause; only the messages tell
  // them apart.
  s.Civilite = 0;
  s.Lieu = 0;
  s.LieuNaissance = 0;
  EXPECT_EQ(octets, Table({s.Octets()}, 1));  // the article is written still
  // The civility is the reference for which number 0 is itself an error. A town of 0 simply means
  // none, hence the last check that no message mentions it.
  EXPECT_TRUE(Contient(m, "Article inexistant TXiCivilite - Numero = 0"));
  EXPECT_TRUE(Contient(m, "Article inexistant TXiLieu - Numero = 777"));
  EXPECT_FALSE(Contient(m, "TXiLieu - Numero = 0"));
}

TEST_F(NetEleve, LoadingShowsTheStudentAndAModificationKeepsTheLocalFlags) {
  ASSERT_TRUE(Lire(u"ELEVE", Table({Stocke(1).Octets()}, 1)).empty());
  TypeEleve e = Eleve(1);
  // The table initialises a student as extracted: loading resets it.
  EXPECT_FALSE(e.EstExtrait);
  EXPECT_TRUE(e.EstVisualisable);

  // This client's own choices, then a modification ordered by the server.
  const uint32_t numero = base->XiEleve()->IdentEnNumero(1);
  // Both flags are set to the opposite of what a loading gives, so a modification that reset them
  // would be seen.
  e.EstExtrait = true;
  e.EstVisualisable = false;
  base->XiEleve()->ModifierArticle(numero, e);
  TEleveStocke s = Stocke(1);
  // A changed field proves that the order was really applied; without it, kept flags could just
  // mean that nothing happened.
  s.Indicatif = u"+44";
  EXPECT_TRUE(AppliquerOrdre(u"ELEVE", M, 1, s.Octets()).empty());
  e = Eleve(1);
  EXPECT_EQ(e.Telephone.Portable.Indicatif, u"44");
  // The stored form does not hold these two flags, so the modification has to take them from the
  // article already in the table.
  EXPECT_TRUE(e.EstExtrait);
  EXPECT_FALSE(e.EstVisualisable);

  // A student created by an order is shown as a loaded one is.
  EXPECT_TRUE(AppliquerOrdre(u"ELEVE", C, 2, Stocke(2).Octets()).empty());
  e = Eleve(2);
  EXPECT_FALSE(e.EstExtrait);
  EXPECT_TRUE(e.EstVisualisable);
  EXPECT_EQ(Octets(e.Password), Octets(MotDePasse()));
}

TEST_F(NetEleve, ATruncatedStudentStopsTheTable) {
  const std::string complet = Stocke(1).Octets();
  // The header still announces one student, but its last 40 bytes are gone, among them the whole
  // password and the owner. The reading runs out in the middle of the article.
  const std::vector<std::string> m = Lire(u"ELEVE", Table({complet.substr(0, complet.size() - 40)}, 1));
  EXPECT_FALSE(m.empty());
  // The half-read student must not stay behind.
  EXPECT_EQ(base->XiEleve()->NombreArticles(), 0u);
}

TEST_F(NetEleve, StudentsReadTakeTheirRoomAtOnceAndACountTheStreamCannotHoldNoMore) {
  std::vector<std::string> eleves;
  // Idents start at 1, and the surnames run from "Dupont1" to "Dupont30".
  for (uint32_t i = 1; i <= 30; ++i) eleves.push_back(Stocke(i).Octets());
  EXPECT_TRUE(Lire(u"ELEVE", Table(eleves, 30)).empty());
  EXPECT_EQ(base->XiEleve()->NombreArticles(), 30u);
  // One block holds the 30 announced students: the next one is half as
  // large again (grown by steps, the blocks would be 10, 16 and 25).
  EXPECT_EQ(base->XiEleve()->NbElementsProchaineAllocArticles(), 30 + 15 + 1);

  // 50 announced, one held (the header's count passes its check, four bytes
  // an article): the room made is what the bytes can hold.
  base->XiEleve()->Vider();
  std::string un = Table({Stocke(1).Octets()}, 1);
  // Bytes 4 to 7 hold the number of articles; the counter before them and the single student after
  // them are left alone.
  un.replace(4, 4, U32(50));
  EXPECT_FALSE(Lire(u"ELEVE", un).empty());
  // Had room been made for the 50 announced, the next block would be 50 + 25 + 1 = 76.
  EXPECT_LT(base->XiEleve()->NbElementsProchaineAllocArticles(), 50);
}

TEST_F(NetEleve, StudentsAreDescribedForSQLWithoutThePassword) {
  // The structures of the six tables a student refers to. The foreign keys are built from them, so
  // their names come back in the expected targets behind "ZTV_".
  TCiblesSQL cibles{u"TXiCivilite", u"TXiLieu", u"TXiPays", u"TXiProvince", u"TXiModaliteAdmission",
                    u"TXiCopieUtilisateur"};
  TStructureTable t(FSSQL_Aucun);
  ASSERT_TRUE(NetTable(u"ELEVE")->GetInfosStructure(cibles.Structures, t));
  EXPECT_EQ(t.NomTable, u"ZTV_ETUDIANT");
  // The order matters beyond this check: the values tested at the end are picked by their index in
  // this list, from 0 for IDENT to 30 for IDENTPROPRIETAIRE.
  EXPECT_EQ(Colonnes(t),
            (std::vector<std::string>{
                "IDENT INTEGER NOT NULL", "IDENTIFIANT VARCHAR (80)", "IDENTIFIANTCAS VARCHAR (80)",
                "IDENTCIVILITE INTEGER NOT NULL", "NOM VARCHAR (30) NOT NULL", "NOMJF VARCHAR (30)",
                "PRENOM VARCHAR (25)", "ADRESSE1 VARCHAR (60)", "ADRESSE2 VARCHAR (60)", "ADRESSE3 VARCHAR (60)",
                "ADRESSE4 VARCHAR (60)", "CODEPOSTAL VARCHAR (5)", "IDENTLIEU INTEGER", "IDENTPAYS INTEGER",
                "IDENTPROVINCE INTEGER", "TELEPHONEFIXE VARCHAR (20)", "TELEPHONEPORTABLEINDICATIF VARCHAR (20)",
                "TELEPHONEPORTABLENUMERO VARCHAR (20)", "NUMERONATIONAL VARCHAR (16)", "NAISSANCEDATE DATETIME",
                "NAISSANCEIDENTLIEU INTEGER", "NAISSANCEIDENTPAYS INTEGER", "NAISSANCESEXE VARCHAR (10)",
                "REDOUBLANT VARCHAR (3)", "CURSUS VARCHAR (60)", "IDENTMODALITEADMISSION INTEGER",
                "EMAIL VARCHAR (60)", "ESTPUBLIE VARCHAR (3)", "AVECRECEPTIONSMS VARCHAR (3)",
                "DESTENVOIINFO VARCHAR (3)", "IDENTPROPRIETAIRE INTEGER"}));
  // Stops the test if there is no primary key, as the next line reads its name through the
  // pointer.
  ASSERT_TRUE(t.ContraintePK());
  EXPECT_EQ(t.ContraintePK()->FNom, u"PK_ZTV_ETUDIANT");
  // Eight keys for six tables: the town and the country are each referred to twice, by the address
  // and by the birth.
  EXPECT_EQ(ClesEtrangeres(t),
            (std::vector<std::string>{
                "FK_ETUDIANTCIVILITE IDENTCIVILITE -> ZTV_TXiCivilite", "FK_ETUDIANTLIEU IDENTLIEU -> ZTV_TXiLieu",
                "FK_ETUDIANTPAYS IDENTPAYS -> ZTV_TXiPays", "FK_ETUDIANTPROVINCE IDENTPROVINCE -> ZTV_TXiProvince",
                "FK_ETUDIANTNAISSANCELIEU NAISSANCEIDENTLIEU -> ZTV_TXiLieu",
                "FK_ETUDIANTNAISSANCEPAYS NAISSANCEIDENTPAYS -> ZTV_TXiPays",
                "FK_ETUDIANTMODALITEADMISSION IDENTMODALITEADMISSION -> ZTV_TXiModaliteAdmission",
                "FK_ETUDIANTPROPRIETAIRE IDENTPROPRIETAIRE -> ZTV_TXiCopieUtilisateur"}));
  EXPECT_EQ(IndexUniques(t), (std::vector<std::string>{"IX_ZTV_ETUDIANT: NOM, PRENOM, NAISSANCEDATE"}));

  // The values of one stored student: idents, the sex as its text, no
  // password anywhere.
  TypeNetEleve n{};
  // This is the stored form, filled without going through the table, so references are already
  // idents: 12 is given out as it stands, though no such town was read.
  n.Ident = 7;
  n.Nom = u"Dupont";
  n.Adresse.IdentLieu = 12;
  n.Telephone.Portable.Indicatif = u"33";
  n.InfoNaissance.Sexe = true;
  n.IdentProprietaire = 0;
  n.Password = MotDePasse();
  const std::vector<std::string> v = Valeurs(NetTable(u"ELEVE"), t, &n);
  EXPECT_EQ(v[0], "7");
  EXPECT_EQ(v[4], "'Dupont'");
  EXPECT_EQ(v[12], "12");
  EXPECT_EQ(v[16], "'33'");
  EXPECT_EQ(v[22], "'Feminin'");
  // An owner of 0 becomes NULL and not 0, which the foreign key would look for among the users'
  // copies.
  EXPECT_EQ(v[30], "NULL");
  n.InfoNaissance.Sexe = false;
  EXPECT_EQ(Valeurs(NetTable(u"ELEVE"), t, &n)[22], "'Masculin'");
}

}  // namespace
