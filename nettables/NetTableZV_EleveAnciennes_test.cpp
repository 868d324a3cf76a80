// The students of older bases: the layout each version reads, the fixed
// blocks written by hand at their offsets, the owner found or made from his
// stored login or name, the password carried in its current scrambled form,
// and the field-by-field layout before 8.0.5.
#include "nettables/NetTableZV_EleveAnciennes.h"

#include <gtest/gtest.h>

#include "nettables/testing/ArticlesAnciensEssai.h"

using namespace EssaiNetTablesZV;

namespace {

// Takes each border from both sides: the version in a class name is an upper bound that is itself
// excluded, so 5.0.8 reads with the 5.0.9 class and 5.0.9 already moves to the next one. The class
// name found for a version is then given to the factory, so a layout that is chosen but cannot be
// made fails here too.
TEST(NetEleveAnciennes, EachVersionReadsItsLayoutAndEveryLayoutIsMade) {
  struct Cas {
    TypeVersion Version;
    const char16_t* Classe;
  };
  // Two borders fall just before the version in the class name: the 7.0.0 layout ends at 6.0.98
  // and the 8.0.0 one at 7.0.98, with 6.0.99 and 7.0.99 already reading the layout after. From
  // 8.0.5 on, the current class is chosen.
  const Cas cas[] = {{V(5, 0, 8), u"TNetEleveAvant5_0_9"},   {V(5, 0, 9), u"TNetEleveAvant7_0_0"},
                     {V(6, 0, 98), u"TNetEleveAvant7_0_0"},  {V(6, 0, 99), u"TNetEleveAvant7_0_2"},
                     {V(7, 0, 1), u"TNetEleveAvant7_0_2"},   {V(7, 0, 2), u"TNetEleveAvant7_0_5"},
                     {V(7, 0, 4), u"TNetEleveAvant7_0_5"},   {V(7, 0, 5), u"TNetEleveAvant8_0_0"},
                     {V(7, 0, 98), u"TNetEleveAvant8_0_0"},  {V(7, 0, 99), u"TNetEleveAvant_8_0_5"},
                     {V(8, 0, 4), u"TNetEleveAvant_8_0_5"},  {V(8, 0, 5), u"TNetEleve"}};
  TBaseEssai b;
  for (const Cas& c : cas) {
    const std::u16string_view classe = ClasseNetXiPourVersion(Ligne(12), c.Version);
    EXPECT_EQ(classe, c.Classe) << plat::ToUtf8(c.Classe);
    // The factory is called two lines below, so a null one has to stop the test rather than just
    // be recorded.
    TFabriqueNetXiZV fabrique = FabriqueNetXiZV(classe);
    ASSERT_NE(fabrique, nullptr) << plat::ToUtf8(c.Classe);
    TPossede<TNetXi> t(fabrique(b.net.get(), Ligne(12), b.base->XiEleve()));
    EXPECT_EQ(Chaine(t->ClassType()->ClassName()), Chaine(c.Classe));
  }
}

class NetEleveAncien : public ::testing::Test {
 protected:
  // The conversions look references up in these tables, so they must be filled before a student is
  // read. The country comes before the town because the town keeps the country's number.
  void SetUp() override {
    TXiCivilite* c = b.base->XiCivilite();
    TypeCivilite vide{};
    vide.Ident = c->GetIdentValide();
    // The empty civility is an ordinary article whose number the table remembers. Without this
    // assignment, a student without a known civility could not be compared with it.
    c->FNumeroArticleVide = c->CreerCS(vide);
    TypeCivilite mme{};
    mme.Ident = c->GetIdentValide();
    mme.Nom = TypeChaineCourte5(u"Mme");
    numeroMme = c->CreerCS(mme);
    numeroPays = b.base->XiPays()->CreerCS(TypePays{b.base->XiPays()->GetIdentValide(), u"FR", u"France", u"fr"});
    numeroLieu = b.base->XiLieu()->CreerCS(TypeLieu{b.base->XiLieu()->GetIdentValide(), numeroPays, u"Rennes"});
  }
  TXiEleve* Eleves() const { return b.base->XiEleve(); }
  // Looks the student up by ident, through its number. A missing one is a recorded failure that
  // prints the ident, and the caller gets a value-initialised student, so its later comparisons
  // still run.
  TypeEleve Eleve(uint32_t AIdent) const {
    TypeEleve e{};
    EXPECT_TRUE(Eleves()->TryGet(Eleves()->IdentEnNumero(AIdent), e)) << AIdent;
    return e;
  }
  // The fixture keeps article numbers, but the old blocks from 7.0.2 on store idents; this
  // translates what is written into a block.
  uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) const { return ATable->NumeroEnIdent(ANumero); }
  // A student of the 7.0.2, 7.0.5 or 8.0.0 layout, given the offsets of
  // that layout from the surname on (AEcart: 4 for the 8.0.0 layout's
  // civility, AMobile: 21 where the dialling code comes first).
  TArticleAncien Ancien(size_t ATaille, uint32_t AIdent, size_t AEcart, size_t AMobile) const {
    // Offsets are those of the 7.0.2 layout, shifted by e from the surname on and by e + m from
    // the mobile number on. For the 8.0.0 layout the mobile number lands at 316 + 4 + 21 = 341 and
    // the login at 515 + 25 = 540. The civility, the dialling code and the consent byte are left
    // for the calling test to write.
    TArticleAncien a(ATaille);
    a.U32(0, AIdent).Ansi(4, "id-" + std::to_string(AIdent), 80);
    const size_t e = AEcart, m = AMobile;
    // Students 41 and 42 are read together and share first name and birth date; the surname tells
    // them apart.
    a.Ansi(85 + e, AIdent == 41 ? "Durand" : "Durant", 25).Ansi(111 + e, "Martin", 25).Ansi(137 + e, "Lea", 25);
    a.Ansi(163 + e, "1 rue A", 60).Ansi(224 + e, "bat B", 60).Ansi(285 + e, "35000", 5);
    a.U32(291 + e, Ident(b.base->XiLieu(), numeroLieu)).Ansi(295 + e, "0299", 20);
    a.Ansi(316 + e + m, "0607", 20).Ansi(337 + e + m, "NAT1", 16).D64(354 + e + m, 38000.0);
    a.U32(362 + e + m, Ident(b.base->XiLieu(), numeroLieu)).U32(366 + e + m, Ident(b.base->XiPays(), numeroPays));
    // 77 is the ident of an admission mode that the fixture never creates, so the reading must
    // give 0 without an error.
    a.O8(370 + e + m, 1).O8(371 + e + m, 1).Ansi(372 + e + m, "Licence", 60).U32(433 + e + m, 77);
    a.Ansi(437 + e + m, "lea@exemple.fr", 60).O8(498 + e + m, 0);
    // The sizes are those of the whole fields: 16 bytes hold a password of at most 15 characters.
    a.Brouille(499 + e + m, "secret", 16).Brouille(515 + e + m, "DUPONT", 36);
    return a;
  }

  TBaseEssai b;
  // Numbers in their tables, not idents: they are what a converted student must hold.
  uint32_t numeroMme = 0, numeroPays = 0, numeroLieu = 0;
};

TEST_F(NetEleveAncien, A702StudentTakesItsOwnerFromItsLoginAndOneLoginMetTwiceMakesOneCopy) {
  auto t = TableAncienne<TNetEleveAvant7_0_2>(b, 12);
  const std::vector<std::string> erreurs =
      Lire(t.get(), Donnee({Ancien(551, 41, 0, 0).Octets, Ancien(551, 42, 0, 0).Octets}, true, 42));
  // The message is streamed only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(erreurs.empty()) << erreurs.front();
  const TypeEleve e = Eleve(41);
  EXPECT_EQ(e.Identifiant, u"id-41");
  EXPECT_TRUE(e.IdentifiantCAS.empty());
  EXPECT_EQ(e.NumeroCivilite, b.base->XiCivilite()->FNumeroArticleVide);
  EXPECT_EQ(e.Nom, u"Durand");
  EXPECT_EQ(e.NomJF, u"Martin");
  EXPECT_EQ(e.Prenom, u"Lea");
  EXPECT_EQ(e.Adresse.Adresse1, u"1 rue A");
  EXPECT_EQ(e.Adresse.Adresse2, u"bat B");
  EXPECT_TRUE(e.Adresse.Adresse3.empty());
  EXPECT_EQ(e.Adresse.CodePostal, u"35000");
  EXPECT_EQ(e.Adresse.Ville, numeroLieu);
  // The block's only country is the nationality, checked further down; it must not slip into the
  // address.
  EXPECT_EQ(e.Adresse.NumeroPays, 0u);
  EXPECT_EQ(e.Adresse.NumeroProvince, 0u);
  EXPECT_EQ(e.Telephone.Fixe, u"0299");
  EXPECT_EQ(e.Telephone.Portable.Indicatif, u"33");
  EXPECT_EQ(e.Telephone.Portable.Numero, u"0607");
  EXPECT_EQ(e.NumeroNational, u"NAT1");
  EXPECT_EQ(e.InfoNaissance.Date.Value, 38000.0);
  EXPECT_EQ(e.InfoNaissance.NumeroLieu, numeroLieu);
  EXPECT_EQ(e.InfoNaissance.Nationalite, numeroPays);
  EXPECT_TRUE(e.InfoNaissance.Sexe);
  EXPECT_TRUE(e.InfoAnnee.Redoublant);
  EXPECT_EQ(e.InfoAnnee.Cursus, u"Licence");
  EXPECT_EQ(e.InfoAnnee.NumeroModaliteAdmission, 0u);  // no such mode: none, silently
  EXPECT_EQ(e.Email, u"lea@exemple.fr");
  EXPECT_FALSE(e.EstPublie);
  EXPECT_FALSE(e.AvecReceptionSMS);
  // No fixed block holds this flag, and the conversion sets it.
  EXPECT_TRUE(e.DestinataireEnvoiInfo);
  EXPECT_FALSE(e.EstExtrait);
  EXPECT_TRUE(e.EstVisualisable);
  // The password in the current scrambled form, the old one's text.
  TypeMotDePasseCrypte attendu;
  // Two scrambled forms are compared, 0 meaning equal, so the stored password is not turned back
  // into text to be checked.
  ConvertirChaineEnMotDePasseCrypte(attendu, u"secret");
  EXPECT_EQ(ComparerMotDePasseCrypte(e.Password, attendu), 0);
  // One copy of the user, named after the login, for both students.
  TXiCopieUtilisateur* copies = b.base->XiCopieUtilisateur();
  ASSERT_EQ(copies->NombreArticles(), 1u);
  ASSERT_NE(e.Proprietaire, 0u);
  EXPECT_EQ(Eleve(42).Proprietaire, e.Proprietaire);
  TypeCopieUtilisateur copie{};
  ASSERT_TRUE(copies->TryGet(e.Proprietaire, copie));
  EXPECT_EQ(copie.Nom, u"DUPONT");
}

TEST_F(NetEleveAncien, The705And800LayoutsReadTheDiallingCodeTheConsentAndTheCivility) {
  struct Cas {
    bool Avec800;
    uint32_t IdentCivilite;
    uint32_t Attendue;  // 0: none; 1: the empty one; 2: "Mme"
  };
  const uint32_t identMme = Ident(b.base->XiCivilite(), numeroMme);
  // Ident 0 has two outcomes: the 7.0.5 layout has no civility at all and gets the empty one,
  // while a 0 stored in the 8.0.0 layout stays 0. Ident 999 exists nowhere and falls back to the
  // empty civility.
  const Cas cas[] = {{false, 0, 1}, {true, 0, 0}, {true, identMme, 2}, {true, 999, 1}};
  for (const Cas& c : cas) {
    // All four cases use ident 7, so the student of the case before has to go first.
    Eleves()->Vider();
    TArticleAncien a = c.Avec800 ? Ancien(577, 7, 4, 21) : Ancien(573, 7, 0, 21);
    // The civility follows the identifier: 4 bytes of ident, then a length byte and 80 characters,
    // gives 85.
    if (c.Avec800) a.U32(85, c.IdentCivilite);
    // The dialling code takes the place the mobile number had, at 316, or 320 after the civility.
    // The consent is the last byte of either block, 572 of 573 or 576 of 577.
    a.Ansi(c.Avec800 ? 320 : 316, "+44", 20).O8(c.Avec800 ? 576 : 572, 1);
    std::vector<std::string> erreurs;
    // The temporary table lives until the end of the full expression, so the pointer given to Lire
    // stays valid for the whole reading.
    if (c.Avec800)
      erreurs = Lire(TableAncienne<TNetEleveAvant8_0_0>(b, 12).get(), Donnee({a.Octets}, true));
    else
      erreurs = Lire(TableAncienne<TNetEleveAvant7_0_5>(b, 12).get(), Donnee({a.Octets}, true));
    EXPECT_TRUE(erreurs.empty()) << c.IdentCivilite;
    const TypeEleve e = Eleve(7);
    EXPECT_EQ(e.Telephone.Portable.Indicatif, u"44");
    // Also proves the 21-byte shift: a number read at the dialling code's offset would give "+44".
    EXPECT_EQ(e.Telephone.Portable.Numero, u"0607");
    EXPECT_TRUE(e.AvecReceptionSMS);
    EXPECT_EQ(e.InfoAnnee.Cursus, u"Licence");
    const uint32_t attendue =
        c.Attendue == 0 ? 0 : c.Attendue == 1 ? b.base->XiCivilite()->FNumeroArticleVide : numeroMme;
    EXPECT_EQ(e.NumeroCivilite, attendue) << c.Avec800 << " " << c.IdentCivilite;
  }
}

// The student is dropped with the short string's own error, and the next
// one loads.
TEST_F(NetEleveAncien, AStoredLengthBeyondItsCapacityRefusesTheStudent) {
  for (const bool avec800 : {false, true}) {
    SCOPED_TRACE(avec800 ? "8.0.0 layout" : "7.0.2 layout");
    Eleves()->Vider();
    auto ancien = [&](uint32_t AIdent) { return avec800 ? Ancien(577, AIdent, 4, 21) : Ancien(551, AIdent, 0, 0); };
    TArticleAncien a = ancien(9);
    // Only the length byte is overwritten; the characters behind it stay as they were. It lies at
    // 85, or at 89 when the civility's 4 bytes come first.
    a.O8(avec800 ? 89 : 85, 26);  // the surname's capacity is 25
    const std::vector<std::string> erreurs =
        avec800 ? Lire(TableAncienne<TNetEleveAvant8_0_0>(b, 12).get(), Donnee({a.Octets, ancien(10).Octets}, true))
                : Lire(TableAncienne<TNetEleveAvant7_0_2>(b, 12).get(), Donnee({a.Octets, ancien(10).Octets}, true));
    // Has to stop the test when no error came, since back() needs a message to return.
    ASSERT_FALSE(erreurs.empty());
    EXPECT_EQ(erreurs.back(), "Une chaîne courte ANSI de taille 26 ne peut être traitée en tant que TypeChaineCourte25Ansi");
    // Number 0 means that the ident is unknown to the table.
    EXPECT_EQ(Eleves()->IdentEnNumero(9), 0u);
    EXPECT_NE(Eleves()->IdentEnNumero(10), 0u);
  }
}

TEST_F(NetEleveAncien, TheLayoutBefore805IsReadFieldByFieldWithoutProvince) {
  const uint32_t identLieu = Ident(b.base->XiLieu(), numeroLieu), identPays = Ident(b.base->XiPays(), numeroPays);
  // The texts carry their own length, so no offset can be checked here: the order of the writes
  // must be the field order of TypeNetEleveAvant_8_0_5. The fixed telephone follows the country
  // directly, where the current layout has the province. The run of 28 equal bytes is the
  // password.
  const std::string article = U32(5) + Texte("id5") + Texte("cas5") + U32(0) + Texte("Petit") + Texte("") +
                              Texte("Jean") + Texte("a1") + Texte("a2") + Texte("a3") + Texte("a4") +
                              Texte("29000") + U32(identLieu) + U32(identPays) + Texte("02") + Texte("+33") +
                              Texte("06") + Texte("N5") + D64(39000.0) + U32(0) + U32(identPays) + O8(0) + O8(1) +
                              Texte("BTS") + U32(0) + Texte("j@p.fr") + O8(1) + std::string(28, '\x11') + U32(0) +
                              O8(1) + O8(0);
  const std::vector<std::string> erreurs =
      Lire(TableAncienne<TNetEleveAvant_8_0_5>(b, 12).get(), Donnee({article}, true, 5));
  EXPECT_TRUE(erreurs.empty());
  const TypeEleve e = Eleve(5);
  EXPECT_EQ(e.IdentifiantCAS, u"cas5");
  // The stored civility is 0, which here gives the empty one, unlike the 8.0.0 block where 0 stays
  // 0.
  EXPECT_EQ(e.NumeroCivilite, b.base->XiCivilite()->FNumeroArticleVide);
  EXPECT_EQ(e.Adresse.Adresse4, u"a4");
  EXPECT_EQ(e.Adresse.Ville, numeroLieu);
  EXPECT_EQ(e.Adresse.NumeroPays, numeroPays);
  EXPECT_EQ(e.Adresse.NumeroProvince, 0u);
  EXPECT_EQ(e.Telephone.Portable.Indicatif, u"33");
  EXPECT_EQ(e.InfoNaissance.Nationalite, numeroPays);
  EXPECT_EQ(e.InfoAnnee.Cursus, u"BTS");
  // This layout already holds the current scrambled form, so the bytes are copied, not converted;
  // index 27 is the last of the 28.
  EXPECT_EQ(e.Password.FValeurCryptee[27], 0x11);
  EXPECT_TRUE(e.AvecReceptionSMS);
  EXPECT_FALSE(e.DestinataireEnvoiInfo);
}

// A student of the two oldest layouts (536 bytes): references by their
// position in the stream, the owner by his user name.
TArticleAncien AncienAvant7_0_0(bool A700, uint32_t AIdent, const std::string& ANom, const std::string& AProprietaire) {
  TArticleAncien a(536);
  a.U32(0, AIdent).Ansi(4, "old" + std::to_string(AIdent), 80).Ansi(85, ANom, 25).Ansi(137, "Paul", 25);
  // Byte 163 belongs to no field, and a value other than zero there must change nothing. Position
  // 0x40 is used for both the town and the town of birth, 0x80 for the nationality.
  a.O8(163, 0x77).Ansi(164, "3 place", 60).Ansi(286, "56000", 5).U32(292, 0x40).Ansi(296, "0297", 20);
  a.Ansi(317, "0699", 20).Ansi(338, "N9", 16).D64(360, 36000.0).U32(368, 0x40).U32(372, 0x80).O8(376, 0);
  a.O8(384, 1).Ansi(385, "CAP", 60).U32(448, 0x99).Ansi(452, "p@ex.fr", 60);
  // Both ends fill 536 bytes: 513 + 13 + 10 without the published flag, 513 + 1 + 13 + 9 with it.
  // The flag pushes the password to 514 and leaves the owner's name one character less.
  if (A700)
    a.O8(513, 0).Brouille(514, "secret", 13).Ansi(527, AProprietaire, 8);
  else
    a.Brouille(513, "secret", 13).Ansi(526, AProprietaire, 9);
  return a;
}

TEST_F(NetEleveAncien, StudentsBefore699TakeTheirPlacesByPositionAndTheirOwnerByNameMadeOnce) {
  // Links a position in a table's stream to the number of the article found there. The town and
  // the country are declared by hand under the positions the students store; 0x99, their admission
  // mode, is left undeclared on purpose.
  TRef<IGestionCleEtrangereALaPosition> positions(Creer<TGestionnaireCleEtrangereALaPosition>());
  positions->NotifierCreationArticle(b.base->XiLieu(), numeroLieu, 0x40);
  positions->NotifierCreationArticle(b.base->XiPays(), numeroPays, 0x80);
  for (bool a700 : {false, true}) {
    Eleves()->Vider();
    // The copies are emptied as well: otherwise the second layout would find the first one's
    // "PROF" and never have to make it.
    b.base->XiCopieUtilisateur()->Vider();
    std::vector<std::string> erreurs;
    const std::vector<std::string> articles{AncienAvant7_0_0(a700, 3, "Le Gall", "PROF").Octets,
                                            AncienAvant7_0_0(a700, 4, "Le Goff", "PROF").Octets,
                                            AncienAvant7_0_0(a700, 5, "Le Bras", "").Octets};
    if (a700) {
      auto t = TableAncienne<TNetEleveAvant7_0_0>(b, 12);
      // Must come before the reading, because the references are resolved while the students are
      // converted.
      t->SetGestionCleEtrangereALaPosition(positions);
      erreurs = Lire(t.get(), Donnee(articles, true, 5));
    } else {
      auto t = TableAncienne<TNetEleveAvant5_0_9>(b, 12);
      t->SetGestionCleEtrangereALaPosition(positions);
      erreurs = Lire(t.get(), Donnee(articles, true, 5));
    }
    EXPECT_TRUE(erreurs.empty()) << a700 << " " << (erreurs.empty() ? "" : erreurs.front());
    const TypeEleve e = Eleve(3);
    EXPECT_EQ(e.Nom, u"Le Gall");
    EXPECT_EQ(e.Adresse.Adresse1, u"3 place");
    EXPECT_EQ(e.Adresse.Ville, numeroLieu);
    EXPECT_EQ(e.InfoNaissance.NumeroLieu, numeroLieu);
    EXPECT_EQ(e.InfoNaissance.Nationalite, numeroPays);
    EXPECT_EQ(e.InfoAnnee.NumeroModaliteAdmission, 0u);  // a position not read: none, silently
    EXPECT_EQ(e.Telephone.Portable.Indicatif, u"33");
    EXPECT_EQ(e.Telephone.Portable.Numero, u"0699");
    EXPECT_EQ(e.InfoAnnee.Cursus, u"CAP");
    // Published always in the oldest layout; as stored after.
    EXPECT_EQ(e.EstPublie, !a700);
    TypeMotDePasseCrypte attendu;
    ConvertirChaineEnMotDePasseCrypte(attendu, u"secret");
    EXPECT_EQ(ComparerMotDePasseCrypte(e.Password, attendu), 0);
    // One user name met twice: one copy, found the second time; no name, no owner.
    ASSERT_EQ(b.base->XiCopieUtilisateur()->NombreArticles(), 1u) << a700;
    EXPECT_NE(e.Proprietaire, 0u);
    EXPECT_EQ(Eleve(4).Proprietaire, e.Proprietaire);
    EXPECT_EQ(Eleve(5).Proprietaire, 0u);
    TypeCopieUtilisateur copie{};
    ASSERT_TRUE(b.base->XiCopieUtilisateur()->TryGet(e.Proprietaire, copie));
    EXPECT_EQ(copie.Nom, u"PROF");
  }
}

}  // namespace
