// The older layouts of the subjects and subject pairs: the layout per
// version, the owners named by their user's name or login, the owner name
// that would run past its record, and the pairs by position.
#include "nettables/NetTableZV_MatiereAnciennes.h"

#include "app/crypto/Brouillage.h"
#include "nettables/NetBaseZV.h"
#include "nettables/testing/NetTablesAnciennesEssai.h"

namespace {

using namespace essai_anciennes;

// Old records are built by hand as byte strings and read through the real table classes; Lues and
// Copies then show what reached the model. A test sets the version and takes the matching table
// before it reads.
class NetMatiereAnciennes : public NetTablesAnciennes {
 protected:
  // The fields the three layouts share, from offset 0 (the code) to 215.
  static std::string Tronc(const std::string& ACode, const std::string& ALibelle, uint32_t AMaxJour) {
    // Each Ansi field takes one byte more than its size, so the four strings end at 17 + 81 + 31 +
    // 66 = 195. The zero byte at 195 brings the colour to 196; the other numbers follow at 200,
    // 204 and 208, and the four zeros at 212 complete the 216 bytes.
    return Ansi(ACode, 16) + Ansi("ID-" + ACode, 80) + Ansi(ALibelle, 30) + Ansi(ALibelle + " complet", 65) + O8(0) +
           U32(0x00FF00) + U32(2) + U32(AMaxJour) + U32(12) + Zeros(4);
  }
  static std::string Nom(const std::string& ANom, size_t ATaille) {
    // The count comes first, then the characters, then zeros: Nom("Marc", 6) is 4, the four
    // letters and one zero. As resize also cuts, a name longer than ATaille - 1 would lose its end
    // while its count stayed the same.
    std::string s = O8(static_cast<uint8_t>(ANom.size())) + ANom;
    s.resize(ATaille, '\0');
    return s;
  }
  // The subjects read (the empty subject the table adds left out).
  std::vector<TypeMatiere> Lues() {
    std::vector<TypeMatiere> v;
    for (const TypeMatiere& m : Articles<TypeMatiere>(base->XiMatiere()))
      if (!m.Libelle.empty() || !m.CodeMatiere.empty()) v.push_back(m);
    return v;
  }
  std::vector<TypeCopieUtilisateur> Copies() { return Articles<TypeCopieUtilisateur>(base->XiCopieUtilisateur()); }
};

TEST_F(NetMatiereAnciennes, EachVersionReadsTheLayoutItWrote) {
  // The cases stand on both sides of each change. The class names give the next major version, but
  // the change comes at release 99 before it: 6.0.98 still takes Avant7_0_0, 6.0.99 already
  // Avant8_0_0.
  const std::pair<TypeVersion, const char16_t*> cas[] = {
      {CreerVersion(u"ZV", 5, 0, 98, 0), u"TNetMatiereAvant5_0_99"},
      {CreerVersion(u"ZV", 5, 0, 99, 0), u"TNetMatiereAvant7_0_0"},
      {CreerVersion(u"ZV", 6, 0, 98, 0), u"TNetMatiereAvant7_0_0"},
      {CreerVersion(u"ZV", 6, 0, 99, 0), u"TNetMatiereAvant8_0_0"},
      {CreerVersion(u"ZV", 7, 0, 98, 0), u"TNetMatiereAvant8_0_0"},
      {CreerVersion(u"ZV", 7, 0, 99, 0), u"TNetMatiere"},
  };
  for (const auto& [version, classe] : cas) {
    EXPECT_EQ(ClasseNetXiPourVersion(LignesNetBaseZV()[15], version), classe);
    // The row yields just a name, so the factory must also know how to make that class.
    EXPECT_NE(FabriqueNetXiZV(classe), nullptr);
  }
  EXPECT_EQ(ClasseNetXiPourVersion(LignesNetBaseZV()[16], CreerVersion(u"ZV", 6, 0, 98, 0)),
            u"TNetRelationMatieresAvant7_0_0");
  EXPECT_NE(FabriqueNetXiZV(u"TNetRelationMatieresAvant7_0_0"), nullptr);
}

TEST_F(NetMatiereAnciennes, TheOldestLayoutsNameTheOwnerOnceForEachNameAndTheOldestPublishesAll) {
  // Below 5.0.99 a record has a single flag byte, at 216. "Durand" fills the owner field exactly,
  // its count at 217 and its six letters up to 223.
  Version(5, 0, 50);
  auto* t = Table<TNetMatiereAvant5_0_99>(base->XiMatiere());
  // 216 non-printable, 217 the owner's name, 224 the ident.
  const std::vector<std::string> m =
      LireArticles(t, 0, {Tronc("ANG", "Anglais", 4) + O8(1) + Nom("Durand", 7) + U32(11),
                          Tronc("ESP", "Espagnol", 6) + O8(0) + Nom("Durand", 7) + U32(12),
                          Tronc("ALL", "Allemand", 2) + O8(0) + Nom("", 7) + U32(13)});
  EXPECT_TRUE(m.empty());
  const auto lus = Lues();
  ASSERT_EQ(lus.size(), 3u);
  EXPECT_EQ(lus[0].Ident, 11u);
  EXPECT_EQ(lus[0].CodeMatiere, u"ANG");
  EXPECT_EQ(lus[0].Identifiant, u"ID-ANG");
  EXPECT_EQ(lus[0].NomComplet, u"Anglais complet");
  EXPECT_EQ(lus[0].CouleurMatiere, static_cast<TColor>(0x00FF00));
  EXPECT_EQ(lus[0].MaxHeuresJour, 4u);
  EXPECT_EQ(lus[0].MaxHeuresHebdo, 12u);
  // This layout has no published byte: the 1 at 216 is the non-printable flag, and the second
  // subject is published with a 0 there.
  EXPECT_TRUE(lus[0].EstPublie);
  EXPECT_TRUE(lus[0].NonImprimable);
  EXPECT_TRUE(lus[1].EstPublie);
  const auto copies = Copies();
  ASSERT_EQ(copies.size(), 1u);  // one name, one copy
  EXPECT_EQ(copies[0].Nom, u"Durand");
  EXPECT_EQ(lus[0].Proprietaire, lus[1].Proprietaire);
  EXPECT_NE(lus[0].Proprietaire, 0u);
  // An empty name gives no owner, and adds no copy to the one counted above.
  EXPECT_EQ(lus[2].Proprietaire, 0u);
}

TEST_F(NetMatiereAnciennes, AnOwnerNameRunningPastByte223IsRefusedAndTheNextSubjectRead) {
  struct TCas {
    uint32_t Release;
    size_t Taille;  // the owner field's bytes: 7 before 5.0.99, 6 after
    uint8_t LongueurMax;
  };
  // The owner field ends at 223 in both layouts: 216 + 1 flag + 7 bytes, or 216 + 2 flags + 6
  // bytes.
  for (const TCas c : {TCas{50, 7, 6}, TCas{80, 6, 5}}) {
    // Without this the subject kept from the first case would be counted in the second.
    base->XiMatiere()->Vider();
    Version(c.Release == 50 ? 5 : 6, 0, c.Release);
    TNetXi* t = c.Release == 50 ? static_cast<TNetXi*>(Table<TNetMatiereAvant5_0_99>(base->XiMatiere()))
                                : static_cast<TNetXi*>(Table<TNetMatiereAvant7_0_0>(base->XiMatiere()));
    const std::string flags = c.Release == 50 ? O8(0) : O8(1) + O8(0);
    std::string exact = Nom(std::string(c.LongueurMax, 'x'), c.Taille);
    std::string trop = exact;
    // Only the count changes: 7 where six characters fit, or 6 where five do. Followed blindly, it
    // would take the first byte of the ident at 224 as a letter.
    trop[0] = static_cast<char>(c.LongueurMax + 1);
    const std::vector<std::string> m = LireArticles(
        t, 0, {Tronc("A", "A", 1) + flags + trop + U32(1), Tronc("B", "B", 1) + flags + exact + U32(2)});
    EXPECT_TRUE(Contient(m, "au-delà de l'article")) << c.Release;
    const auto lus = Lues();
    ASSERT_EQ(lus.size(), 1u) << c.Release;
    EXPECT_EQ(lus[0].Ident, 2u);
    TypeCopieUtilisateur proprietaire{};
    // The subject holds its owner as a number, so the name is checked in the copies. A name that
    // fills its field must arrive whole.
    ASSERT_TRUE(base->XiCopieUtilisateur()->TryGet(lus[0].Proprietaire, proprietaire));
    EXPECT_EQ(proprietaire.Nom, Chaine(c.LongueurMax, u'x'));
  }
}

TEST_F(NetMatiereAnciennes, The60And70SubjectsKeepTheirPublishedFlagAndTheOwnersLogin) {
  Version(6, 0, 50);
  auto* t = Table<TNetMatiereAvant7_0_0>(base->XiMatiere());
  // Byte 216 is the published flag and 217 the non-printable one; their different values would
  // reveal a swap.
  EXPECT_TRUE(LireArticles(t, 0, {Tronc("ANG", "Anglais", 4) + O8(0) + O8(1) + Nom("Marc", 6) + U32(5)}).empty());
  const auto lus = Lues();
  ASSERT_EQ(lus.size(), 1u);
  EXPECT_FALSE(lus[0].EstPublie);
  EXPECT_TRUE(lus[0].NonImprimable);

  base->XiMatiere()->Vider();
  Version(7, 0, 50);
  auto* u = Table<TNetMatiereAvant8_0_0>(base->XiMatiere());
  // 253 packed bytes: the ident first, no byte between the fields, the
  // login in the scrambled form of its time at 217.
  const std::string tronc = Tronc("ANG", "Anglais", 4);
  // Keeps the strings (bytes 0 to 194) and the four numbers (196 to 211), 211 bytes in all.
  const std::string champs = tronc.substr(0, 195) + tronc.substr(196, 16);  // without byte 195 and the 4 unread
  // The sizes add up to 4 + 211 + 2 + 36 = 253. The flags are the reverse of those in the 6.0
  // record, so both values of each are tried.
  const std::string article = U32(21) + champs + O8(1) + O8(0) + Zeros(36);
  ASSERT_EQ(article.size(), 253u);
  EXPECT_TRUE(LireArticles(u, 21, {article}).empty());
  const auto v = Lues();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].Ident, 21u);
  EXPECT_EQ(v[0].NomComplet, u"Anglais complet");
  EXPECT_EQ(v[0].MaxHeuresHebdo, 12u);
  EXPECT_TRUE(v[0].EstPublie);
  EXPECT_FALSE(v[0].NonImprimable);
}

TEST_F(NetMatiereAnciennes, OldestSubjectPairsNameTheirSubjectsByPosition) {
  Version(6, 0, 50);
  const uint32_t a = Ajouter<TypeMatiere>(base->XiMatiere(), [](TypeMatiere& m) { m.Libelle = u"A"; });
  const uint32_t b = Ajouter<TypeMatiere>(base->XiMatiere(), [](TypeMatiere& m) { m.Libelle = u"B"; });
  auto* t = Table<TNetRelationMatieresAvant7_0_0>(base->XiRelationMatieres());
  // The record holds positions, not idents, so the table must be told which subject stood at 1 and
  // at 2 before it reads them.
  Position(t, base->XiMatiere(), a, 1);
  Position(t, base->XiMatiere(), b, 2);
  EXPECT_TRUE(LireArticles(t, 0, {I32(1) + I32(2)}).empty());
  const auto lus = Articles<TypeRelationMatieres>(base->XiRelationMatieres());
  ASSERT_EQ(lus.size(), 1u);
  // The record is just two positions, so this ident was given during the reading.
  EXPECT_NE(lus[0].Ident, 0u);
  EXPECT_EQ(lus[0].NumeroMatiere1, a);
  EXPECT_EQ(lus[0].NumeroMatiere2, b);
}

}  // namespace
