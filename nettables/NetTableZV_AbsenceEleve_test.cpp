/*
 * Checks the stored bytes of absences and roll calls by loading articles built by hand, reading
 * them back from the model and, for valid ones, writing them out again to compare the bytes. The
 * fixture creates one student of ident 30 and keeps its model number in `eleve`, because loading
 * replaces stored idents with model numbers.
 */
#include "nettables/NetTableZV_AbsenceEleve.h"

#include "nettables/NetTableZV_Appel.h"
#include "nettables/testing/TablesReseauEssaiZV.h"

namespace {
using namespace essai_reseau_zv;

class NetAbsenceEleve : public TablesReseauEssaiZV {
 protected:
  void SetUp() override {
    TablesReseauEssaiZV::SetUp();
    TypeEleve e{};
    Base->XiEleve()->InitialiserArticle(e);
    e.Ident = 30;
    e.Nom = u"Martin";
    eleve = Base->XiEleve()->CreerArticle(e);
  }
  // An absence written by hand from its offsets (49 bytes).
  static std::string Absence(uint32_t AIdent, uint32_t AIdentEleve) {
    // Starting from zeros leaves the four template idents, at offsets 25 to 40, at 0 for none.
    // Reglee takes a single byte at 24, so every later field sits at an odd offset.
    std::string a(49, '\0');
    auto placer = [&](size_t AOffset, const std::string& AOctets) { a.replace(AOffset, AOctets.size(), AOctets); };
    placer(0, U32(AIdent));
    placer(4, U32(12));   // SemaineDebut
    placer(8, U32(3));    // PlaceDebut
    placer(12, U32(13));  // SemaineFin
    placer(16, U32(17));  // PlaceFin
    placer(20, U32(AIdentEleve));
    placer(24, Octet(1));  // Reglee
    placer(41, I32(2));    // CompteurLettresEnvoyees
    // A negative value shows that the counter is read and written as signed.
    placer(45, I32(-1));   // CompteurSMSEnvoyes
    return a;
  }
  TypeAbsenceEleve Lue(uint32_t AIdent) {
    TypeAbsenceEleve a{};
    // EXPECT does not stop the test: if the lookup fails, the caller gets a zeroed absence and its
    // own checks go on.
    EXPECT_TRUE(Base->XiAbsenceEleve()->TryGet(Base->XiAbsenceEleve()->IdentEnNumero(AIdent), a));
    return a;
  }
  uint32_t eleve = 0;
};

TEST_F(NetAbsenceEleve, AnAbsenceIsFortyNineRawBytes) {
  TNetXi* absences = Table(u".ABE");
  ASSERT_NE(absences, nullptr);
  EXPECT_EQ(absences->TailleNetArticle(), 49);
  const std::string absence = Absence(6, 30);
  // Lire returns the error messages, so an empty result means a load without error.
  EXPECT_TRUE(Lire(absences, 6, {absence}).empty());
  const TypeAbsenceEleve a = Lue(6);
  EXPECT_EQ(a.SemaineDebut, 12u);
  EXPECT_EQ(a.PlaceDebut, 3u);
  EXPECT_EQ(a.SemaineFin, 13u);
  EXPECT_EQ(a.PlaceFin, 17u);
  EXPECT_EQ(a.NumeroEleve, eleve);
  EXPECT_TRUE(a.Reglee);
  EXPECT_EQ(a.NumeroLettreTypeEleve, 0u);  // template idents 0: none, no error
  EXPECT_EQ(a.NumeroSMSTypeResponsable, 0u);
  EXPECT_EQ(a.CompteurLettresEnvoyees, 2);
  EXPECT_EQ(a.CompteurSMSEnvoyes, -1);
  // The 49 bytes must come back unchanged behind the prefix, which exposes a field lost or shifted
  // in either direction.
  EXPECT_EQ(Ecrire(absences), U32(6) + U32(1) + KArTi + absence);
}

TEST_F(NetAbsenceEleve, AStudentIdentZeroOrUnknownLoadsWithStudentZeroAndAnError) {
  TNetXi* absences = Table(u".ABE");
  // The reference to the student is strict, so 0 is an error just like 31, which no student bears.
  for (uint32_t ident : {0u, 31u}) {
    // Both passes load an absence of ident 6, so the table is emptied to keep the first from
    // standing in for the second.
    Base->XiAbsenceEleve()->Vider();
    const std::vector<std::string> m = Lire(absences, 6, {Absence(6, ident)});
    EXPECT_TRUE(Contient(m, "Article inexistant TXiEleve - IDENT = " + std::to_string(ident)))
        << ::testing::PrintToString(m);
    EXPECT_EQ(Lue(6).NumeroEleve, 0u);
  }
  // A template ident that names no template is an error too.
  Base->XiAbsenceEleve()->Vider();
  std::string a = Absence(6, 30);
  // Offset 33 is IdentSMSTypeEleve. An optional reference accepts 0 as none, but 8 has to name an
  // existing template.
  a.replace(33, 4, U32(8));
  EXPECT_TRUE(Contient(Lire(absences, 6, {a}), "Article inexistant TXiSMSTypeZV - IDENT = 8"));
}

TEST_F(NetAbsenceEleve, ARollCallIsTwelveRawBytes) {
  TypeCours c{};
  Base->XiCours()->InitialiserArticle(c);
  c.Ident = 50;
  const uint32_t cours = Base->XiCours()->CreerArticle(c);
  ASSERT_NE(cours, 0u);
  TNetXi* appels = Table(u"APPEL");
  EXPECT_EQ(appels->TailleNetArticle(), 12);
  // The stored order is ident 2, course 50, week 14, four bytes each; the SQL structure lists the
  // week before the course.
  const std::string appel = U32(2) + U32(50) + U32(14);
  EXPECT_TRUE(Lire(appels, 2, {appel}).empty());
  TypeAppel a{};
  ASSERT_TRUE(Base->XiAppel()->TryGet(Base->XiAppel()->IdentEnNumero(2), a));
  EXPECT_EQ(a.NumeroCours, cours);
  EXPECT_EQ(a.Semaine, 14u);
  EXPECT_EQ(Ecrire(appels), U32(2) + U32(1) + KArTi + appel);
}

}  // namespace
