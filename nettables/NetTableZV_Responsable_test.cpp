// The guardians on the network: their stored form field by field with the
// address in its place, their references read leniently and written
// optionally, and the bounds of a teacher's working days.
#include "nettables/NetTableZV_Responsable.h"

#include <gtest/gtest.h>

#include "nettables/testing/LectureEcritureNetXiEssai.h"

namespace {
using namespace essai_net;

// One guardian as it is expected in the stored table. The references default to 0, so an object
// whose Ident alone is set describes a guardian that refers to nothing.
struct TResponsableStocke {
  uint32_t Ident = 0, Lieu = 0, Pays = 0, Province = 0, Situation = 0, Civilite = 0, Profession = 0;
  Chaine Nom = u"Martin";
  // Lays the values out in the order of TypeNetResponsable, not in that of the SQL columns:
  // situation comes before civility here, and profession is last. A field moved or added in the
  // record must be moved or added here too.
  std::string Octets() const {
    return U32(Ident) + Texte(Nom) + Texte(u"Anne Marie") + Texte(u"3 place C") + Texte(u"") + Texte(u"") +
           Texte(u"CS 12") + Texte(u"35000") + U32(Lieu) + U32(Pays) + U32(Province) + Texte(u"a.martin@exemple.fr") +
           Booleen(true) + U32(Situation) + U32(Civilite) + Texte(u"0299000000") + Booleen(false) + Texte(u"33") +
           Texte(u"0611223344") + Texte(u"") + Booleen(true) + Booleen(false) + U32(Profession);
  }
};

class NetResponsable : public BaseNetEssai {
 protected:
  // Creates one article in each table a guardian refers to. The country has to come before the
  // place, which holds the country's number.
  void SetUp() override {
    TypeCivilite c{};
    c.Nom = TypeChaineCourte5(u"M.");
    numeroCivilite = base->XiCivilite()->CreerCS(c);
    numeroPays = base->XiPays()->CreerCS(TypePays{0, u"FR", u"France", u"française"});
    numeroProvince = base->XiProvince()->CreerCS(TypeProvince{0, u"Bretagne"});
    numeroLieu = base->XiLieu()->CreerCS(TypeLieu{0, numeroPays, u"Rennes"});
    numeroSituation = base->XiSituation()->CreerCS(TypeSituation{0, u"Salarié"});
    numeroProfession = base->XiProfession()->CreerCS(TypeProfession{0, u"Boulanger"});
  }
  // Builds a guardian whose six references all exist. The fixture keeps numbers while the stored
  // form holds idents, hence the passage through each table.
  TResponsableStocke Stocke(uint32_t AIdent) {
    TResponsableStocke s;
    s.Ident = AIdent;
    s.Lieu = base->XiLieu()->NumeroEnIdent(numeroLieu);
    s.Pays = base->XiPays()->NumeroEnIdent(numeroPays);
    s.Province = base->XiProvince()->NumeroEnIdent(numeroProvince);
    s.Situation = base->XiSituation()->NumeroEnIdent(numeroSituation);
    s.Civilite = base->XiCivilite()->NumeroEnIdent(numeroCivilite);
    s.Profession = base->XiProfession()->NumeroEnIdent(numeroProfession);
    return s;
  }
  // The table is its ident counter, its article count, then each article behind its marker. The
  // counter is given apart from the count: a single guardian of ident 4 is stored with counter 4
  // and count 1.
  static std::string Table(const std::vector<std::string>& AArticles, uint32_t ACompteur) {
    std::string o = U32(ACompteur) + U32(static_cast<uint32_t>(AArticles.size()));
    for (const std::string& a : AArticles) o += KArTi + a;
    return o;
  }
  // Looks the guardian up by its stored ident. If it is missing, the expectation fails and shows
  // the ident, but the test goes on with the record returned.
  TypeResponsable Responsable(uint32_t AIdent) {
    TypeResponsable r{};
    EXPECT_TRUE(base->XiResponsable()->TryGet(base->XiResponsable()->IdentEnNumero(AIdent), r)) << AIdent;
    return r;
  }
  // Numbers in the base, not idents, of the articles made by SetUp.
  uint32_t numeroCivilite = 0, numeroPays = 0, numeroProvince = 0, numeroLieu = 0, numeroSituation = 0,
           numeroProfession = 0;
};

TEST_F(NetResponsable, AGuardianIsReadFieldByFieldAndWrittenBackByteForByte) {
  const std::string stocke = Table({Stocke(4).Octets()}, 4);
  EXPECT_TRUE(Lire(u"RSP", stocke).empty());
  const TypeResponsable r = Responsable(4);
  EXPECT_EQ(r.Nom, u"Martin");
  EXPECT_EQ(r.Prenoms, u"Anne Marie");
  EXPECT_EQ(r.Adresse.Adresse1, u"3 place C");
  EXPECT_EQ(r.Adresse.Adresse4, u"CS 12");
  EXPECT_EQ(r.Adresse.CodePostal, u"35000");
  // The stored idents must come back as the numbers the base uses, here and for the other five
  // references.
  EXPECT_EQ(r.Adresse.Ville, numeroLieu);
  EXPECT_EQ(r.Adresse.NumeroPays, numeroPays);
  EXPECT_EQ(r.Adresse.NumeroProvince, numeroProvince);
  EXPECT_EQ(r.EMail, u"a.martin@exemple.fr");
  EXPECT_TRUE(r.EMailModifier);
  EXPECT_EQ(r.NumeroSituation, numeroSituation);
  EXPECT_EQ(r.NumeroCivilite, numeroCivilite);
  EXPECT_EQ(r.TelephoneFixe, u"0299000000");
  EXPECT_FALSE(r.PortableModifie);
  EXPECT_EQ(r.TelephonePortable.Indicatif, u"33");
  EXPECT_EQ(r.TelephonePortable.Numero, u"0611223344");
  EXPECT_TRUE(r.TelephoneBureau.empty());
  EXPECT_TRUE(r.SMSAutorise);
  EXPECT_FALSE(r.DestinataireEnvoiInfo);
  EXPECT_EQ(r.NumeroProfession, numeroProfession);
  // An empty string is its count 0 alone.
  EXPECT_EQ(Ecrire(u"RSP"), stocke);
}

// The first guardian names idents 91 to 96, for which the fixture created nothing, and the second
// names 0 throughout. Both must read as 0, and the read must report nothing.
TEST_F(NetResponsable, ReferencesNamingNoArticleReadAsNoneWithoutError) {
  TResponsableStocke inconnus;
  inconnus.Ident = 1;
  inconnus.Lieu = 91;
  inconnus.Pays = 92;
  inconnus.Province = 93;
  inconnus.Situation = 94;
  inconnus.Civilite = 95;
  inconnus.Profession = 96;
  TResponsableStocke zeros;
  zeros.Ident = 2;
  // First names and address are the same in both guardians, so the name tells them apart.
  zeros.Nom = u"Durand";
  EXPECT_TRUE(Lire(u"RSP", Table({inconnus.Octets(), zeros.Octets()}, 2)).empty());
  for (uint32_t ident : {1u, 2u}) {
    const TypeResponsable r = Responsable(ident);
    EXPECT_EQ(r.Adresse.Ville, 0u);
    EXPECT_EQ(r.Adresse.NumeroPays, 0u);
    EXPECT_EQ(r.Adresse.NumeroProvince, 0u);
    EXPECT_EQ(r.NumeroSituation, 0u);
    EXPECT_EQ(r.NumeroCivilite, 0u);
    EXPECT_EQ(r.NumeroProfession, 0u);
  }
}

TEST_F(NetResponsable, ReferencesAreWrittenOptionally) {
  // The read must succeed for the rest to mean anything, so a failure stops the test here.
  ASSERT_TRUE(Lire(u"RSP", Table({Stocke(1).Octets()}, 1)).empty());
  TypeResponsable r = Responsable(1);
  // No civility: ident 0 and no error; a province that is gone: ident 0 and
  // its error; the article is written still.
  r.NumeroCivilite = 0;
  // Unlike the civility set to 0, this is a number other than 0 that leads to no province, the
  // case that has to be reported.
  r.Adresse.NumeroProvince = 555;
  base->XiResponsable()->ModifierArticle(base->XiResponsable()->IdentEnNumero(1), r);
  std::vector<std::string> m;
  const std::string octets = Ecrire(u"RSP", &m);
  // The expected bytes are those of the complete guardian with only the two references set to 0,
  // which shows that a failed reference leaves the other fields untouched.
  TResponsableStocke s = Stocke(1);
  s.Civilite = 0;
  s.Province = 0;
  EXPECT_EQ(octets, Table({s.Octets()}, 1));
  EXPECT_TRUE(Contient(m, "Article inexistant TXiProvince - Numero = 555"));
  EXPECT_FALSE(Contient(m, "TXiCivilite"));
}

// The last field is the profession's ident, on 4 bytes. Cutting 2 bytes leaves everything before
// it whole, so the failure comes at the very end of the article, and the guardian must still not
// be kept in part.
TEST_F(NetResponsable, ATruncatedGuardianStopsTheTable) {
  const std::string complet = Stocke(1).Octets();
  EXPECT_FALSE(Lire(u"RSP", Table({complet.substr(0, complet.size() - 2)}, 1)).empty());
  EXPECT_EQ(base->XiResponsable()->NombreArticles(), 0u);
}

TEST_F(NetResponsable, TheWorkingDaysBoundTheDaysATeacherMayWork) {
  EXPECT_EQ(JoursParAnMaximumAutorise(), 364u);
  // Three separate days give 3 days and 6 half-days, Monday to Saturday gives 6 and 12, and an
  // empty set gives 0 and 0.
  const struct {
    TypeEnsembleJoursZV jours;
    uint32_t parSemaine;
  } cas[] = {{static_cast<TypeEnsembleJoursZV>((1 << 2) | (1 << 4) | (1 << 6)), 3},
             {KLundiASamedi, 6},
             {static_cast<TypeEnsembleJoursZV>(0), 0}};
  for (const auto& c : cas) {
    // The same base is changed in place for each case, so a bound kept from an earlier call would
    // fail the next one.
    base->ParametresTemps()->JoursOuvres().SetValeur(c.jours);
    EXPECT_EQ(JoursParSemaineMaximumAutorise(*base), c.parSemaine);
    EXPECT_EQ(DemiJoursParSemaineMaximumAutorise(*base), 2 * c.parSemaine);
  }
}

TEST_F(NetResponsable, GuardiansAreDescribedForSQL) {
  // One target table for each of the six foreign keys of the guardian.
  TCiblesSQL cibles{u"TXiCivilite", u"TXiSituation", u"TXiProfession", u"TXiLieu", u"TXiPays", u"TXiProvince"};
  TStructureTable t(FSSQL_Aucun);
  ASSERT_TRUE(NetTable(u"RSP")->GetInfosStructure(cibles.Structures, t));
  EXPECT_EQ(t.NomTable, u"ZTV_RESPONSABLE");
  EXPECT_EQ(Colonnes(t),
            (std::vector<std::string>{
                "IDENT INTEGER NOT NULL", "NOM VARCHAR (30) NOT NULL", "PRENOMS VARCHAR (30) NOT NULL",
                "IDENTCIVILITE INTEGER", "IDENTSITUATION INTEGER", "IDENTPROFESSION INTEGER", "ADRESSE1 VARCHAR (60)",
                "ADRESSE2 VARCHAR (60)", "ADRESSE3 VARCHAR (60)", "ADRESSE4 VARCHAR (60)", "CODEPOSTAL VARCHAR (5)",
                "IDENTLIEU INTEGER", "IDENTPAYS INTEGER", "IDENTPROVINCE INTEGER", "EMAIL VARCHAR (60)",
                "TELEPHONEFIXE VARCHAR (20)", "TELEPHONEPORTABLEINDICATIF VARCHAR (20)",
                "TELEPHONEPORTABLENUMERO VARCHAR (20)", "TELEPHONEBUREAU VARCHAR (20)", "SMSAUTORISE VARCHAR (3)",
                "DESTINATAIREENVOIINFO VARCHAR (3)"}));
  // Stops the test when there is no primary key, since the next line dereferences it.
  ASSERT_TRUE(t.ContraintePK());
  EXPECT_EQ(t.ContraintePK()->FNom, u"PK_ZTV_RESPONSABLE");
  EXPECT_EQ(ClesEtrangeres(t), (std::vector<std::string>{
                                   "FK_RESPONSABLECIVILITE IDENTCIVILITE -> ZTV_TXiCivilite",
                                   "FK_RESPONSABLESITUATION IDENTSITUATION -> ZTV_TXiSituation",
                                   "FK_RESPONSABLEPROFESSION IDENTPROFESSION -> ZTV_TXiProfession",
                                   "FK_RESPONSABLELIEU IDENTLIEU -> ZTV_TXiLieu",
                                   "FK_RESPONSABLEPAYS IDENTPAYS -> ZTV_TXiPays",
                                   "FK_RESPONSABLEPROVINCE IDENTPROVINCE -> ZTV_TXiProvince"}));
  // The index columns come in their rank, with ADRESSE1 ahead of IDENTCIVILITE although the table
  // lists them the other way round.
  EXPECT_EQ(IndexUniques(t),
            (std::vector<std::string>{"IX_ZTV_RESPONSABLE: NOM, PRENOMS, ADRESSE1, IDENTCIVILITE"}));
  TypeNetResponsable n{};
  n.Ident = 3;
  n.Adresse.Adresse1 = u"3 place C";
  n.TelephonePortable.Numero = u"0611";
  n.SMSAutorise = true;
  // The values follow the column order above: 6 is ADRESSE1, 11 IDENTLIEU, 17
  // TELEPHONEPORTABLENUMERO, 19 SMSAUTORISE and 20 DESTINATAIREENVOIINFO.
  const std::vector<std::string> v = Valeurs(NetTable(u"RSP"), t, &n);
  EXPECT_EQ(v[0], "3");
  EXPECT_EQ(v[6], "'3 place C'");
  // A reference of 0 goes out as NULL, so that the foreign key does not look for a row of ident 0.
  EXPECT_EQ(v[11], "NULL");
  EXPECT_EQ(v[17], "'0611'");
  // A Boolean is written as a word, which is why its column is a VARCHAR of 3.
  EXPECT_EQ(v[19], "'oui'");
  EXPECT_EQ(v[20], "'non'");
}

}  // namespace
