// The access-grant net tables: their packed layouts, the object's and the
// person's translations, and the person's routines over the copies.
#include "nettables/NetTableZV_Protections.h"

#include <gtest/gtest.h>

#include "nettables/testing/EssaiNetTablesZV.h"

using namespace EssaiNetTablesZV;

namespace {

// Builds a base holding one group copy, one person copy and one room, and keeps both the number
// and the ident of each. Both are needed because the model's grants point to articles by number
// while the stored grants point to them by ident.
class NetTablesProtection : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeCopieGroupeUtilisateur g{0, 0, u"Profs"};
    groupe = CopiesGroupe()->CreerCS(g);
    identGroupe = CopiesGroupe()->NumeroEnIdent(groupe);
    TypeCopieUtilisateur u{0, 0, u"Durand", groupe};
    copie = Copies()->CreerCS(u);
    identCopie = Copies()->NumeroEnIdent(copie);
    TypeRessource r{};
    // The name is set after this call, so the initialisation cannot overwrite it.
    base.base->XiRessource()->InitialiserRessource(r, TypeGenreRessource::Salle);
    r.Nom = u"B12";
    salle = base.base->XiRessource()->CreerCS(r);
    identSalle = base.base->XiRessource()->NumeroEnIdent(salle);
    // Row 45 holds the resource grants. The cast gives null for any other class, and the assertion
    // then stops the setup before a test can use the pointer.
    table = dynamic_cast<TNetProtectionRessource*>(base.Table(45));
    ASSERT_NE(table, nullptr);
  }
  TXiCopieUtilisateur* Copies() const { return base.base->XiCopieUtilisateur(); }
  TXiCopieGroupeUtilisateur* CopiesGroupe() const { return base.base->XiCopieGroupeUtilisateur(); }
  TXiProtectionRessource* Grants() const { return base.base->XiProtectionRessource(); }
  // Builds a stored grant by hand: the marker, then 4 + 1 + 4 + 1 + 4 = 14 bytes for the ident,
  // the resource's genre (5, a room), the resource's ident, the person's genre and the person's
  // ident.
  static std::string Grant(uint32_t AIdent, uint32_t AIdentRessource, uint8_t AGenre, uint32_t AIdentAdministre) {
    return KArTi + U32(AIdent) + O8(5) + U32(AIdentRessource) + O8(AGenre) + U32(AIdentAdministre);
  }

  TBaseEssai base;
  TNetProtectionRessource* table = nullptr;
  uint32_t groupe = 0, identGroupe = 0, copie = 0, identCopie = 0, salle = 0, identSalle = 0;
};

TEST_F(NetTablesProtection, TheGrantsAre13_13And14PackedBytes) {
  EXPECT_EQ(sizeof(TypeNetAdministre), 5u);
  EXPECT_EQ(sizeof(TypeNetProtectionCours), 13u);
  EXPECT_EQ(sizeof(TypeNetProtectionModeleCours), 13u);
  EXPECT_EQ(sizeof(TypeNetProtectionRessource), 14u);
  TypeProtectionRessource p{0, TypeGenreRessource::Salle, salle, {TypeGenreAdministre::User, copie}};
  const uint32_t n = Grants()->CreerCS(p);
  const uint32_t ident = Grants()->NumeroEnIdent(n);
  const std::string octets = Ecrire(table);
  // The two leading values are the table's ident counter, equal here to the only grant's ident,
  // and the number of articles.
  EXPECT_EQ(octets, U32(ident) + U32(1) + Grant(ident, identSalle, 1, identCopie));
  Grants()->Vider();
  EXPECT_TRUE(Lire(table, octets).empty());
  TypeProtectionRessource lu{};
  // The lookup goes through the ident, which is what the bytes carry; the number given on reading
  // need not be the one from before.
  ASSERT_TRUE(Grants()->TryGet(Grants()->IdentEnNumero(ident), lu));
  EXPECT_EQ(lu.NumeroRessource, salle);
  EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Salle);
  EXPECT_EQ(lu.Administre, (TypeAdministre{TypeGenreAdministre::User, copie}));
  // The two course tables are empty, so they come down to a counter of 0 and a count of 0.
  for (uint32_t ligne : {46u, 47u}) {
    EXPECT_EQ(Ecrire(base.Table(ligne)), U32(0) + U32(0)) << ligne;
    EXPECT_TRUE(Lire(base.Table(ligne), U32(0) + U32(0)).empty()) << ligne;
  }
}

TEST_F(NetTablesProtection, TheStoredPersonIsTranslatedByGenre) {
  struct TCas {
    uint8_t genre;
    // In the cases, 0 stands for the real ident, the group's for genre 0 and the person's
    // otherwise; 999 is an ident that no copy has.
    uint32_t identAdministre;
    TypeAdministre attendu;
    std::string erreur;
  };
  const TCas cas[] = {
      {0, 0, {TypeGenreAdministre::Grp, groupe}, ""},
      {1, 0, {TypeGenreAdministre::User, copie}, ""},
      // A person not found keeps the genre with number 0, silently.
      {1, 999, {TypeGenreAdministre::User, 0}, ""},
      {0, 999, {TypeGenreAdministre::Grp, 0}, ""},
      // Another genre: an empty person and the error.
      {2, 0, {}, "Valeur hors bornes TypeGenreAdministre (2)"},
  };
  uint32_t ident = 0;
  for (const TCas& c : cas) {
    // The table is emptied and the ident changed at each turn, so a grant left by the previous
    // case cannot answer the lookup.
    Grants()->Vider();
    ++ident;
    const uint32_t identAdministre = c.identAdministre ? c.identAdministre : c.genre == 0 ? identGroupe : identCopie;
    const std::vector<std::string> m =
        Lire(table, U32(ident) + U32(1) + Grant(ident, identSalle, c.genre, identAdministre));
    if (c.erreur.empty()) {
      EXPECT_TRUE(m.empty()) << m.front();
    } else {
      EXPECT_TRUE(Contient(m, c.erreur)) << c.erreur;
    }
    TypeProtectionRessource lu{};
    // The grant is kept even when its genre is out of range: only the person is blanked, and the
    // resource is still translated.
    ASSERT_TRUE(Grants()->TryGet(Grants()->IdentEnNumero(ident), lu)) << int(c.genre);
    EXPECT_EQ(lu.Administre, c.attendu) << int(c.genre) << " " << c.identAdministre;
    EXPECT_EQ(lu.NumeroRessource, salle);
  }
}

// The number copie + 50 belongs to no copy. The genre is still written, with ident 0, and the
// error goes into e without stopping the call.
TEST_F(NetTablesProtection, WritingAGrantWhoseCopyWasDeletedRecordsTheError) {
  TypeProtectionRessource p{9, TypeGenreRessource::Salle, salle, {TypeGenreAdministre::User, copie + 50}};
  TypeNetProtectionRessource net{};
  TRef<IErreur> e;
  table->SerialiserArticle(p, net, e, 1);
  EXPECT_TRUE(Contient(Messages(e), "Numero d'administré invalide !"));
  // The fields are copied into locals first, because the assertions take references and a packed
  // field may be misaligned.
  const TypeNetAdministre administre = net.NetAdministre;
  const uint32_t genre = administre.Genre, identAdministre = administre.IdentAdministre;
  EXPECT_EQ(genre, 1u);
  EXPECT_EQ(identAdministre, 0u);
  // An unknown resource as well.
  p.NumeroRessource = salle + 50;
  // The person is valid this time and e is emptied, so the messages can come from the resource
  // alone.
  p.Administre = {TypeGenreAdministre::Grp, groupe};
  e = nullptr;
  table->SerialiserArticle(p, net, e, 1);
  EXPECT_TRUE(Contient(Messages(e), "Article inexistant TXiRessource - Numero = " + std::to_string(salle + 50)));
  EXPECT_FALSE(Contient(Messages(e), "administré"));
}

TEST_F(NetTablesProtection, ThePersonsRoutinesWorkOverTheCopies) {
  TypeNetAdministre net{};
  TRef<IErreur> e;
  AdministreEnNetAdministre(CopiesGroupe(), Copies(), {TypeGenreAdministre::Grp, groupe}, net, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(uint32_t{net.Genre}, 0u);
  const uint32_t identLu = net.IdentAdministre;
  EXPECT_EQ(identLu, identGroupe);
  // Number 0 gives the same error as the number of a deleted copy.
  AdministreEnNetAdministre(CopiesGroupe(), Copies(), {TypeGenreAdministre::User, 0}, net, e);
  EXPECT_EQ(Messages(e), std::vector<std::string>{"Numero d'administré invalide !"});
  e = nullptr;
  // The record is reused from the calls above, so the zeros expected below show that an unknown
  // genre clears it.
  AdministreEnNetAdministre(CopiesGroupe(), Copies(), {static_cast<TypeGenreAdministre>(3), copie}, net, e);
  EXPECT_EQ(Messages(e), std::vector<std::string>{"Valeur hors bornes TypeGenreAdministre (3)"});
  EXPECT_EQ(uint32_t{net.Genre}, 0u);
  const uint32_t identVide = net.IdentAdministre;
  EXPECT_EQ(identVide, 0u);
  // Starting from 77 makes sure that the number found at the end was written by the call.
  TypeAdministre a{TypeGenreAdministre::User, 77};
  e = nullptr;
  NetAdministreEnAdministre(CopiesGroupe(), Copies(), TypeNetAdministre{1, identCopie}, a, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(a, (TypeAdministre{TypeGenreAdministre::User, copie}));
}

// The tables do offer the structure interface, so the cast must succeed; it is the description
// itself that is declined, by returning false.
TEST_F(NetTablesProtection, TheGrantTablesDescribeNothingForSql) {
  for (uint32_t ligne : {45u, 46u, 47u}) {
    auto* structure = dynamic_cast<IStructureNetXi*>(base.Table(ligne));
    ASSERT_NE(structure, nullptr) << ligne;
    TStructureTable description(FSSQL_Aucun);
    EXPECT_FALSE(structure->GetInfosStructure({}, description)) << ligne;
  }
  EXPECT_EQ(base.Table(46)->ClassName(), u"TNetProtectionCours");
  EXPECT_EQ(base.Table(47)->ClassName(), u"TNetProtectionModeleCours");
}

}  // namespace
