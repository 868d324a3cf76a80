/*
 * Checks the teacher status table from three sides: reading and writing its packed article, making
 * or finding its initial statuses through a service that records its calls, and describing its
 * fields in SQL. The fixture lays out articles byte by byte without using the C++ record, so a
 * shifted field shows as a wrong value. Tests act on the network table from Statuts(), then look
 * at the outcome in Base->XiStatutProfesseur() or in Services()->Appels.
 */
#include "nettables/NetTableZV_StatutProfesseur.h"

#include "nettables/testing/TablesReseauEssaiZV.h"

namespace {
using namespace essai_reseau_zv;

class NetStatutProfesseur : public TablesReseauEssaiZV {
 protected:
  TNetXi* Statuts() { return Table(u"STATUTPROFESSEUR"); }
  // A status written by hand from its offsets (103 bytes).
  static std::string Statut(uint32_t AIdent, const Chaine& ANom, bool ADefaut, uint64_t ASemaines) {
    // Zero-filled first, so the unused end of the name stays zero and a written article can be
    // compared byte for byte. The name takes a 2-byte length at 4, then 30 characters of 2 bytes
    // from 6, ending at 66; a longer one would run into the next field.
    std::string s(103, '\0');
    auto placer = [&](size_t AOffset, const std::string& AOctets) { s.replace(AOffset, AOctets.size(), AOctets); };
    placer(0, U32(AIdent));
    const uint16_t n = static_cast<uint16_t>(ANom.size());
    placer(4, std::string(reinterpret_cast<const char*>(&n), 2));
    for (size_t i = 0; i < ANom.size(); ++i) placer(6 + 2 * i, std::string(reinterpret_cast<const char*>(&ANom[i]), 2));
    placer(66, I32(143500));
    placer(70, I32(84000));
    placer(74, I32(100));
    placer(78, I32(18450));
    placer(82, Octet(ADefaut));
    placer(83, I32(3500));
    placer(87, I32(4));
    placer(91, I32(40));
    placer(95, std::string(reinterpret_cast<const char*>(&ASemaines), 8));
    return s;
  }
  // Turns the stored ident into the table's article number before reading. EXPECT_TRUE is used
  // because a gtest ASSERT needs a function returning void, so an absent status is reported and
  // the test goes on.
  TypeStatutProfesseur Lu(uint32_t AIdent) {
    TypeStatutProfesseur s{};
    EXPECT_TRUE(Base->XiStatutProfesseur()->TryGet(Base->XiStatutProfesseur()->IdentEnNumero(AIdent), s));
    return s;
  }
  // InitialiserArticle runs before the assignments so that it cannot undo them. The result is the
  // article number, which the tests compare with the one sent in "ModifierDefaut".
  uint32_t Ajouter(const Chaine& ANom, bool ADefaut) {
    TypeStatutProfesseur s{};
    Base->XiStatutProfesseur()->InitialiserArticle(s);
    s.Ident = Base->XiStatutProfesseur()->GetIdentValide();
    s.Nom = TypeChaineCourte30(ANom);
    s.Defaut = ADefaut;
    return Base->XiStatutProfesseur()->CreerArticle(s);
  }
};

TEST_F(NetStatutProfesseur, AStatusIs103PackedBytesAndAnEmptyDomainReadsAsWeeks1To41) {
  EXPECT_EQ(Statuts()->TailleNetArticle(), 103);
  const uint64_t semaines = (uint64_t{1} << 3) | (uint64_t{1} << 52);  // weeks 3 and 52
  const std::string plein = Statut(4, u"Certifié", true, semaines);
  EXPECT_TRUE(Lire(Statuts(), 5, {plein, Statut(5, u"Vacataire", false, 0)}).empty());
  const TypeStatutProfesseur s = Lu(4);
  EXPECT_EQ(s.Nom, TypeChaineCourte30(u"Certifié"));
  EXPECT_EQ(s.Quotite, 143500);
  EXPECT_EQ(s.T2Forfait, 100);
  EXPECT_EQ(s.T3, 18450);
  EXPECT_TRUE(s.Defaut);
  EXPECT_EQ(s.QuotiteHebdomadaire, 3500);
  EXPECT_EQ(s.MaxT1ParCycle, 40);
  EXPECT_EQ(s.DomaineApplication, (TypeDomaine{3, 52}));
  EXPECT_EQ(Lu(5).DomaineApplication, TypeDomaine::Intervalle(1, 41));
  // Only weeks outside 1 to 52 count as empty too.
  Base->XiStatutProfesseur()->Vider();
  // The value 1 sets bit 0 alone, while week n is bit n, so no week from 1 to 52 is left and the
  // default interval applies.
  EXPECT_TRUE(Lire(Statuts(), 5, {Statut(5, u"Vacataire", false, 1)}).empty());
  EXPECT_EQ(Lu(5).DomaineApplication, TypeDomaine::Intervalle(1, 41));
  // Written back as read.
  Base->XiStatutProfesseur()->Vider();
  EXPECT_TRUE(Lire(Statuts(), 4, {plein}).empty());
  // The expected stream starts with the 4 given to Lire, then 1 for the single article.
  EXPECT_EQ(Ecrire(Statuts()), U32(4) + U32(1) + KArTi + plein);
}

TEST_F(NetStatutProfesseur, FullModeCreatesTheSixStatusesWithTheirQuotasAndMakesPEGTheDefault) {
  Services();
  Statuts()->GererArticlesInitiaux(false);
  const std::vector<std::string> attendus{
      "Creer PEG 143500 84000 18450",           "Creer PETT 143500 84000 18450",
      "Creer PEPTP électricité 143500 88200 18450", "Creer PEPTP autre 143500 92400 18450",
      "Creer Formateur EPS 143500 92400 18450", "Creer Educateur sportif 143500 92400 18450",
      "ModifierDefaut " + std::to_string(Base->XiStatutProfesseur()->NumeroArticleDeNom(TypeChaineCourte30(u"PEG"))) +
          " 1"};
  // Comparing whole vectors fixes the order too: the default is asked for last, since PEG has a
  // number only once it is created.
  EXPECT_EQ(Services()->Appels, attendus);
  // Each is pre-existing.
  for (const char16_t* nom : {u"PEG", u"Educateur sportif"}) {
    const uint32_t n = Base->XiStatutProfesseur()->NumeroArticleDeNom(TypeChaineCourte30(nom));
    ASSERT_NE(n, 0u);
    EXPECT_FALSE(Base->XiStatutProfesseur()->EstSupprimable(n));
  }
}

TEST_F(NetStatutProfesseur, SearchOnlyWithoutADefaultStatusAsksForPEGAndWithoutPEGSendsNothing) {
  struct TCas {
    const char* nom;
    bool peg, defaut;
    size_t appels;
  };
  // The third case gives the default to Vacataire, not to PEG: a default on any status is enough
  // to send nothing.
  const TCas cas[] = {{"PEG, no default", true, false, 1}, {"no PEG, no default", false, false, 0},
                      {"PEG and a default", true, true, 0}};
  for (const TCas& c : cas) {
    Base->XiStatutProfesseur()->Vider();
    Services()->Appels.clear();
    uint32_t peg = 0;
    if (c.peg) peg = Ajouter(u"PEG", false);
    Ajouter(u"Vacataire", c.defaut);
    Statuts()->GererArticlesInitiaux(true);
    // Stops the test on a wrong count, so Appels[0] below is read only when it exists.
    ASSERT_EQ(Services()->Appels.size(), c.appels) << c.nom << ::testing::PrintToString(Services()->Appels);
    if (c.appels) {
      EXPECT_EQ(Services()->Appels[0], "ModifierDefaut " + std::to_string(peg) + " 1") << c.nom;
    }
    // PEG becomes undeletable even when no call was sent for it.
    if (c.peg) {
      EXPECT_FALSE(Base->XiStatutProfesseur()->EstSupprimable(peg)) << c.nom;
    }
  }
}

TEST_F(NetStatutProfesseur, AFailingServiceIsSwallowed) {
  Services()->EnEchec = true;
  EXPECT_NO_THROW(Statuts()->GererArticlesInitiaux(false));
  // All six creations are tried: one failure does not stop the next.
  EXPECT_EQ(Services()->Appels.size(), 6u);  // no PEG: no default asked
  EXPECT_EQ(Base->XiStatutProfesseur()->NombreArticles(), 0u);
}

}  // namespace

namespace {
using namespace essai_reseau_zv;

TEST_F(NetStatutProfesseur, TheSQLDescriptionReadsThePackedFields) {
  TStructureTable t(FSSQL_Aucun);
  ASSERT_TRUE(dynamic_cast<TNetXiZV*>(Statuts())->GetInfosStructure({}, t));
  EXPECT_EQ(t.NomTable, u"ZTV_STATUTPROFESSEUR");
  // One column for each of the 11 fields that Statut places. Champ(1) is the name, second after
  // the ident, so columns count from 0.
  ASSERT_EQ(t.NombreChamps(), 11);
  EXPECT_EQ(t.Champ(1)->GetDeclaration(), u"VARCHAR (30) NOT NULL");
  const TDictionnaireStructureChamp colonnes(t);
  TypeNetStatutProfesseur n{};
  n.Ident = 4;
  n.Nom = TypeChaineCourte30(u"PEG");
  n.MaxT1ParSemaine = 6;
  n.Defaut = true;
  const TypeDomaine domaine{1, 2};  // the field is at an odd offset
  // Copied as bytes, because an ordinary assignment would work on a TypeDomaine that is not
  // aligned in the packed record.
  std::memcpy(static_cast<void*>(&n.DomaineApplication), &domaine, sizeof domaine);
  dynamic_cast<TNetXiZV*>(Statuts())->GetValeursStructure(colonnes, &n);
  EXPECT_EQ(colonnes.GetChamp(u"NOM")->GetValeur(), u"'PEG'");
  EXPECT_EQ(colonnes.GetChamp(u"MAXT1PARSEMAINE")->GetValeur(), u"6");
  EXPECT_EQ(colonnes.GetChamp(u"DEFAUT")->GetValeur(), u"'oui'");
  EXPECT_EQ(colonnes.GetChamp(u"DOMAINEAPPLICATION")->GetValeur(), u"'01,02'");
}

}  // namespace
