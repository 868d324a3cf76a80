// The older layouts of the place, civility, admission-mode, establishment,
// holiday, label, grant and guardian tables: each written by
// hand at its offsets; references by position through the engine's
// position manager; grants by name making their user copies once.
#include <gtest/gtest.h>

#include "nettables/NetTableZV_CiviliteAnciennes.h"
#include "nettables/NetTableZV_EtablissementAnciennes.h"
#include "nettables/NetTableZV_JourFerieAnciennes.h"
#include "nettables/NetTableZV_LibellesRessourceAnciennes.h"
#include "nettables/NetTableZV_LieuxAnciennes.h"
#include "nettables/NetTableZV_ModaliteAdmissionAnciennes.h"
#include "nettables/NetTableZV_ProtectionsAnciennes.h"
#include "nettables/NetTableZV_ResponsableAnciennes.h"
#include "nettables/testing/ArticlesAnciensEssai.h"

using namespace EssaiNetTablesZV;

namespace {

// A fresh base and position manager for each test. A reference stored as a position resolves only
// if the referenced article was noted through Position before the table is read; a reference
// stored as an ident needs only the article in the base.
class NetPersonnesAnciennes : public ::testing::Test {
 protected:
  // The article at a stream position of an older base, for the tables read
  // after it.
  void Position(TXiClientServeur_* ATable, uint32_t ANumero, uint32_t APosition) {
    positions->NotifierCreationArticle(ATable, ANumero, APosition);
  }
  // For the layouts that store references as positions. The manager has to be attached before the
  // read: without one, DeserialiserPosition returns 0 and adds no error, so a missing article
  // would go unnoticed.
  template <class T>
  TPossede<T> AvecPositions(uint32_t ALigne) {
    TPossede<T> t = TableAncienne<T>(b, ALigne);
    t->SetGestionCleEtrangereALaPosition(positions);
    return t;
  }
  // References in memory hold article numbers while the layouts with idents store idents, so the
  // tests go from one to the other here when they write an article.
  uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) const { return ATable->NumeroEnIdent(ANumero); }
  uint32_t Nouveau(TXiClientServeur_* ATable) const { return ATable->GetIdentValide(); }

  TBaseEssai b;
  // One manager serves both helpers: what Position notes here is what a table built by
  // AvecPositions looks up.
  TRef<IGestionCleEtrangereALaPosition> positions{Creer<TGestionnaireCleEtrangereALaPosition>()};
};

TEST_F(NetPersonnesAnciennes, ATownBefore699TakesItsCountryByPositionZeroBeingNoneSilently) {
  TXiPays* pays = b.base->XiPays();
  const uint32_t france = pays->CreerCS(TypePays{Nouveau(pays), u"FR", u"France", u"fr"});
  Position(pays, france, 8);
  struct Cas {
    uint32_t Position;
    uint32_t Pays;
    bool Erreur;
  };
  // Position 8 was noted for France, 0 means no country and raises nothing, and 9999 was never
  // noted, so it gives country 0 and an error.
  const Cas cas[] = {{8, france, false}, {0, 0, false}, {9999, 0, true}};
  for (const Cas& c : cas) {
    // Only the towns are emptied between cases; the country and its noted position must outlive
    // the loop.
    b.base->XiLieu()->Vider();
    TArticleAncien a(36), autre(36);
    // The name takes bytes 0 to 30, a length byte and 30 characters, and the position bytes 32 to
    // 35. Byte 31 belongs to neither, and its 0xEE shows that what lies there does not disturb the
    // reading.
    a.Ansi(0, "Quimper", 30).O8(31, 0xEE).U32(32, c.Position);
    autre.Ansi(0, "Morlaix", 30).U32(32, 0);
    const std::vector<std::string> erreurs =
        Lire(AvecPositions<TNetLieuAvant7_0_0>(11).get(), Donnee({a.Octets, autre.Octets}, true));
    // Compared both ways: the error must appear for 9999 and must be absent for 8 and 0.
    EXPECT_EQ(Contient(erreurs, "Position = 9999"), c.Erreur) << c.Position;
    TXiLieu* lieux = b.base->XiLieu();
    // A country that is not found costs the town its reference, not its place in the table.
    ASSERT_EQ(lieux->NombreArticles(), 2u) << c.Position;
    // Fresh idents, one after the other.
    const std::vector<uint32_t> n = lieux->NumerosArticles();
    EXPECT_EQ(Ident(lieux, n[1]), Ident(lieux, n[0]) + 1);
    TypeLieu l{};
    ASSERT_TRUE(lieux->TryGet(n[0], l));
    EXPECT_EQ(l.Libelle, u"Quimper");
    EXPECT_EQ(l.NumeroPays, c.Pays) << c.Position;
  }
}

TEST_F(NetPersonnesAnciennes, CountriesAndTownsBefore799KeepTheirIdentsAndCountriesBefore699GetFreshOnes) {
  // The recent layout is the ancient one moved 4 bytes on by the ident in front: the code goes
  // from 0 to 4, the name from 4 to 8, the nationality from 35 to 39, and the size from 66 to 70.
  TArticleAncien ancien(66), recent(70);
  ancien.Ansi(0, "BEL", 3).Ansi(4, "Belgique", 30).Ansi(35, "belge", 30);
  recent.U32(0, 31).Ansi(4, "ITA", 3).Ansi(8, "Italie", 30).Ansi(39, "italienne", 30);
  EXPECT_TRUE(Lire(TableAncienne<TNetPaysAvant7_0_0>(b, 9).get(), Donnee({ancien.Octets}, true)).empty());
  EXPECT_TRUE(Lire(TableAncienne<TNetPaysAvant8_0_0>(b, 9).get(), Donnee({recent.Octets}, true, 31)).empty());
  TXiPays* pays = b.base->XiPays();
  TypePays p{};
  ASSERT_TRUE(pays->TryGet(pays->IdentEnNumero(31), p));
  EXPECT_EQ(p.Code, u"ITA");
  EXPECT_EQ(p.Nom, u"Italie");
  EXPECT_EQ(p.Nationalite, u"italienne");
  ASSERT_EQ(pays->NombreArticles(), 2u);
  // Belgium was read first, so it comes first in the list. Its layout stores no ident, hence only
  // the check that it was given a non-zero one.
  ASSERT_TRUE(pays->TryGet(pays->NumerosArticles().front(), p));
  EXPECT_EQ(p.Nom, u"Belgique");
  EXPECT_NE(p.Ident, 0u);

  TArticleAncien ville(39);
  ville.U32(0, 12).U32(4, 31).Ansi(8, "Rome", 30);
  TArticleAncien sansPays(39);
  // No country has ident 77: the town is expected to load under its own ident 13, with country 0
  // and an error naming the ident looked for.
  sansPays.U32(0, 13).U32(4, 77).Ansi(8, "Nulle part", 30);
  const std::vector<std::string> erreurs =
      Lire(TableAncienne<TNetLieuAvant8_0_0>(b, 11).get(), Donnee({ville.Octets, sansPays.Octets}, true, 13));
  EXPECT_TRUE(Contient(erreurs, "IDENT = 77"));
  TypeLieu l{};
  ASSERT_TRUE(b.base->XiLieu()->TryGet(b.base->XiLieu()->IdentEnNumero(12), l));
  // The stored ident 31 has become the country's article number, which need not be 31.
  EXPECT_EQ(l.NumeroPays, pays->IdentEnNumero(31));
  ASSERT_TRUE(b.base->XiLieu()->TryGet(b.base->XiLieu()->IdentEnNumero(13), l));
  EXPECT_EQ(l.NumeroPays, 0u);
}

TEST_F(NetPersonnesAnciennes, AClassLabelWhosePositionNamesNoResourceLoadsWithoutItAndTheError) {
  TXiRessource* ressources = b.base->XiRessource();
  TypeRessource r{};
  ressources->InitialiserRessource(r, TypeGenreRessource::Classe);
  r.Ident = Nouveau(ressources);
  r.Nom = u"6A";
  const uint32_t sixieme = ressources->CreerCS(r);
  // Position 4 is the only one noted in this test, so the second label's 5 can match nothing.
  Position(ressources, sixieme, 4);
  TArticleAncien bon(80), perdu(80);
  // The position fills bytes 0 to 3 and the text, a length byte and 73 characters, bytes 4 to 77;
  // the last two of the 80 bytes belong to no field set here.
  bon.U32(0, 4).Ansi(4, "Sixieme A", 73);
  perdu.U32(0, 5).Ansi(4, "Sixieme B", 73);
  const std::vector<std::string> erreurs =
      Lire(AvecPositions<TNetLibelleClasseAvant7_0_0>(29).get(), Donnee({bon.Octets, perdu.Octets}, true));
  EXPECT_TRUE(Contient(erreurs, "Position = 5"));
  TXiLibelleClasse* libelles = b.base->XiLibelleClasse();
  ASSERT_EQ(libelles->NombreArticles(), 2u);
  TypeLibelleClasse l{};
  ASSERT_TRUE(libelles->TryGet(libelles->NumerosArticles()[0], l));
  EXPECT_EQ(l.NumeroClasse, sixieme);
  EXPECT_EQ(l.NomComplet, u"Sixieme A");
  ASSERT_TRUE(libelles->TryGet(libelles->NumerosArticles()[1], l));
  EXPECT_EQ(l.NumeroClasse, 0u);

  // A room label before 7.0.99: by the resource's ident.
  TArticleAncien salle(82);
  // The reference is the ident of the class 6A, not of a room: the label takes the resource that
  // the ident names, whatever its kind. The size is 4 + 4 + 74 = 82 bytes.
  salle.U32(0, 3).U32(4, Ident(ressources, sixieme)).Ansi(8, "Salle des fetes", 73);
  EXPECT_TRUE(Lire(TableAncienne<TNetLibelleSalleAvant8_0_0>(b, 50).get(), Donnee({salle.Octets}, true, 3)).empty());
  TypeLibelleSalle s{};
  ASSERT_TRUE(b.base->XiLibelleSalle()->TryGet(b.base->XiLibelleSalle()->IdentEnNumero(3), s));
  EXPECT_EQ(s.NumeroSalle, sixieme);
  EXPECT_EQ(s.NomComplet, u"Salle des fetes");
}

TEST_F(NetPersonnesAnciennes, AResourceGrantBefore699NamingAUserMakesItsCopyOnceAndAGroupByItsName) {
  TXiRessource* ressources = b.base->XiRessource();
  TypeRessource r{};
  ressources->InitialiserRessource(r, TypeGenreRessource::Salle);
  r.Ident = Nouveau(ressources);
  r.Nom = u"B12";
  const uint32_t salle = ressources->CreerCS(r);
  Position(ressources, salle, 2);
  uint32_t position = 0;
  // Makes a new room, notes it at 100 plus its rank and returns a grant on it, so the four grants
  // refer to positions 101 to 104. The stored name takes bytes 9 to 41, a length byte and 32
  // characters.
  auto grant = [&](uint8_t AGenre, const std::string& ANom) {
    // Each grant on its own room (one person is granted a room once).
    TypeRessource s{};
    ressources->InitialiserRessource(s, TypeGenreRessource::Salle);
    s.Ident = Nouveau(ressources);
    s.Nom = plat::FromUtf8("S" + std::to_string(++position));
    Position(ressources, ressources->CreerCS(s), 100 + position);
    TArticleAncien a(44);
    a.O8(0, static_cast<uint8_t>(TypeGenreRessource::Salle)).U32(4, 100 + position).O8(8, AGenre).Ansi(9, ANom, 32);
    return a.Octets;
  };
  // The elements of a braced list are evaluated from left to right, so the rooms are created in
  // the order of the grants, which the checks by index below rely on.
  const std::vector<std::string> erreurs =
      Lire(AvecPositions<TNetProtectionRessourceAvant7_0_0>(45).get(),
           Donnee({grant(1, "DURAND"), grant(1, "DURAND"), grant(0, "Profs"), grant(7, "X")}, true));
  EXPECT_TRUE(Contient(erreurs, "Valeur hors bornes TypeGenreAdministre (7)"));
  // The second DURAND grant finds the copy made by the first, so the two share one article number.
  EXPECT_EQ(b.base->XiCopieUtilisateur()->NombreArticles(), 1u);
  EXPECT_EQ(b.base->XiCopieGroupeUtilisateur()->NombreArticles(), 1u);
  TXiProtectionRessource* grants = b.base->XiProtectionRessource();
  // The grant of genre 7 is loaded too: the unknown genre adds an error and leaves the person's
  // number at 0 without refusing the article.
  ASSERT_EQ(grants->NombreArticles(), 4u);
  std::vector<TypeProtectionRessource> g(4);
  for (size_t i = 0; i < 4; ++i) ASSERT_TRUE(grants->TryGet(grants->NumerosArticles()[i], g[i]));
  // The first grant's room was created just after B12 and so has the next article number.
  EXPECT_EQ(g[0].NumeroRessource, salle + 1);
  EXPECT_EQ(g[0].GenreRessource, TypeGenreRessource::Salle);
  EXPECT_EQ(g[0].Administre.Genre, TypeGenreAdministre::User);
  EXPECT_NE(g[0].Administre.NumeroAdministre, 0u);
  EXPECT_EQ(g[1].Administre.NumeroAdministre, g[0].Administre.NumeroAdministre);
  EXPECT_EQ(g[2].Administre.Genre, TypeGenreAdministre::Grp);
  TypeCopieGroupeUtilisateur groupe{};
  ASSERT_TRUE(b.base->XiCopieGroupeUtilisateur()->TryGet(g[2].Administre.NumeroAdministre, groupe));
  EXPECT_EQ(groupe.Nom, u"Profs");
  EXPECT_EQ(g[3].Administre.NumeroAdministre, 0u);
}

TEST_F(NetPersonnesAnciennes, AResourceGrantBefore799TakesItsUserFromTheOldLogin) {
  TXiRessource* ressources = b.base->XiRessource();
  TypeRessource r{};
  ressources->InitialiserRessource(r, TypeGenreRessource::Professeur);
  r.Ident = Nouveau(ressources);
  r.Nom = u"Durand";
  const uint32_t prof = ressources->CreerCS(r);
  TArticleAncien a(46);
  // The person is a packed pair of 37 bytes at offset 9: the genre, then 36 bytes from 10 to 45
  // that hold the scrambled login of a user. The resource ident at 5 is unaligned, as the record
  // is packed.
  a.U32(0, 8).O8(4, 0).U32(5, Ident(ressources, prof)).O8(9, 1).Brouille(10, "LEGRAND", 36);
  TArticleAncien sansRessource(46);
  // A group's name is stored unscrambled in the same 36 bytes and uses 33 of them, a length byte
  // and 32 characters.
  sansRessource.U32(0, 9).O8(4, 0).U32(5, 0).O8(9, 0).Ansi(10, "Profs", 32);
  const std::vector<std::string> erreurs = Lire(TableAncienne<TNetProtectionRessourceAvant8_0_0>(b, 45).get(),
                                                Donnee({a.Octets, sansRessource.Octets}, true, 9));
  // Ident 0 is reported here, unlike position 0 for a town's country. The grant still loads,
  // without its resource but with its group.
  EXPECT_TRUE(Contient(erreurs, "IDENT = 0"));
  TXiProtectionRessource* grants = b.base->XiProtectionRessource();
  TypeProtectionRessource g{};
  ASSERT_TRUE(grants->TryGet(grants->IdentEnNumero(8), g));
  EXPECT_EQ(g.NumeroRessource, prof);
  EXPECT_EQ(g.Administre.Genre, TypeGenreAdministre::User);
  TypeCopieUtilisateur copie{};
  ASSERT_TRUE(b.base->XiCopieUtilisateur()->TryGet(g.Administre.NumeroAdministre, copie));
  // The copy bears the name obtained by unscrambling the login, not the stored bytes.
  EXPECT_EQ(copie.Nom, u"LEGRAND");
  ASSERT_TRUE(grants->TryGet(grants->IdentEnNumero(9), g));
  EXPECT_EQ(g.NumeroRessource, 0u);
  EXPECT_EQ(g.Administre.Genre, TypeGenreAdministre::Grp);
  TypeCopieGroupeUtilisateur groupe{};
  ASSERT_TRUE(b.base->XiCopieGroupeUtilisateur()->TryGet(g.Administre.NumeroAdministre, groupe));
  EXPECT_EQ(groupe.Nom, u"Profs");
}

TEST_F(NetPersonnesAnciennes, CivilitiesAndAdmissionModesTurnTheirAnsiTextsWide) {
  TArticleAncien c0(6), c1(10), m0(61), m1(65);
  // Each text is a length byte and its capacity, 1 + 5 = 6 and 1 + 60 = 61 bytes; the layouts with
  // an ident add 4, giving 10 and 65.
  c0.Ansi(0, "Mlle", 5);
  c1.U32(0, 21).Ansi(4, "Dr", 5);
  // A text that fills its capacity leaves no room for a terminator, so only the length byte tells
  // where it ends.
  m0.Ansi(0, std::string(60, 'x'), 60);
  m1.U32(0, 5).Ansi(4, "Concours", 60);
  EXPECT_TRUE(Lire(TableAncienne<TNetCiviliteAvant7_0_0>(b, 2).get(), Donnee({c0.Octets}, true)).empty());
  EXPECT_TRUE(Lire(TableAncienne<TNetCiviliteAvant8_0_0>(b, 2).get(), Donnee({c1.Octets}, true, 21)).empty());
  EXPECT_TRUE(Lire(TableAncienne<TNetModaliteAdmissionAvant7_0_0>(b, 8).get(), Donnee({m0.Octets}, true)).empty());
  EXPECT_TRUE(Lire(TableAncienne<TNetModaliteAdmissionAvant8_0_0>(b, 8).get(), Donnee({m1.Octets}, true, 5)).empty());
  TXiCivilite* civilites = b.base->XiCivilite();
  TypeCivilite c{};
  ASSERT_TRUE(civilites->TryGet(civilites->IdentEnNumero(21), c));
  EXPECT_EQ(c.Nom.EnChaine(), u"Dr");
  ASSERT_EQ(civilites->NombreArticles(), 2u);
  ASSERT_TRUE(civilites->TryGet(civilites->NumerosArticles().front(), c));
  EXPECT_EQ(c.Nom.EnChaine(), u"Mlle");
  TXiModaliteAdmission* modes = b.base->XiModaliteAdmission();
  TypeModaliteAdmission m{};
  ASSERT_TRUE(modes->TryGet(modes->IdentEnNumero(5), m));
  EXPECT_EQ(m.Libelle.EnChaine(), u"Concours");
  ASSERT_TRUE(modes->TryGet(modes->NumerosArticles().front(), m));
  EXPECT_EQ(m.Libelle.EnChaine(), Chaine(60, u'x'));  // the whole 60 characters
  // A length beyond the capacity refuses the article.
  TArticleAncien long6(6);
  // The length byte announces 6 characters where the layout has room for 5.
  long6.O8(0, 6);
  EXPECT_FALSE(Lire(TableAncienne<TNetCiviliteAvant7_0_0>(b, 2).get(), Donnee({long6.Octets}, true)).empty());
}

TEST_F(NetPersonnesAnciennes, AnEstablishmentBefore799ReadsItsKindAndItsTexts) {
  TArticleAncien genre(30);
  // The kind is loaded before the establishment, whose reference at offset 520 names it by its
  // ident 4.
  genre.U32(0, 4).Ansi(4, "Lycee agricole", 25);
  EXPECT_TRUE(
      Lire(TableAncienne<TNetGenreEtablissementAvant8_0_0>(b, 51).get(), Donnee({genre.Octets}, true, 4)).empty());
  TArticleAncien e(870);
  e.U32(0, 2).Ansi(4, "Lycee Jean Moulin", 255).U32(260, 0).Ansi(264, "Place X", 255).U32(520, 4);
  e.Ansi(524, "0290001A", 8).Ansi(533, "29000", 5).Ansi(539, "Quimper", 30).Ansi(570, "0298", 20);
  e.Ansi(591, "0299", 20).O8(612, 1).O8(613, 1).Ansi(614, "C:\\export", 255);
  TArticleAncien horsType = e;
  // A copy of the valid article that differs only in its ident and in the origin at offset 613, so
  // its refusal can come only from the origin 2.
  horsType.U32(0, 3).O8(613, 2);
  const std::vector<std::string> erreurs = Lire(TableAncienne<TNetEtablissementAvant8_0_0>(b, 52).get(),
                                                Donnee({e.Octets, horsType.Octets}, true, 3));
  EXPECT_FALSE(erreurs.empty());
  TXiEtablissement* etablissements = b.base->XiEtablissement();
  TypeEtablissement et{};
  ASSERT_TRUE(etablissements->TryGet(etablissements->IdentEnNumero(2), et));
  EXPECT_EQ(et.Nom, u"Lycee Jean Moulin");
  EXPECT_EQ(et.NumeroGenreEtablissement, b.base->XiGenreEtablissement()->IdentEnNumero(4));
  EXPECT_EQ(et.NumeroRNE, u"0290001A");
  EXPECT_EQ(et.Ville, u"Quimper");
  EXPECT_TRUE(et.Sensible);
  EXPECT_EQ(et.OrigineConstruction, OC_AUTRE);
  EXPECT_EQ(et.CheminExportationSolvarin, u"C:\\export");
  // Unlike a reference that is not found, an origin out of range drops the whole article; the
  // valid one read before it stays.
  EXPECT_EQ(etablissements->IdentEnNumero(3), 0u);  // an origin out of its type
}

TEST_F(NetPersonnesAnciennes, HolidaysBefore699GetFreshIdentsInReadingOrder) {
  TArticleAncien j(16), k(16);
  // Two doubles, the first and last day, make up the 16 bytes. The second holiday starts and ends
  // on the same day.
  j.D64(0, 45000.0).D64(8, 45001.0);
  k.D64(0, 45100.0).D64(8, 45100.0);
  EXPECT_TRUE(Lire(TableAncienne<TNetJourFerieAvant7_0_0>(b, 7).get(), Donnee({j.Octets, k.Octets}, true)).empty());
  TXiJourFerie* jours = b.base->XiJourFerie();
  ASSERT_EQ(jours->NombreArticles(), 2u);
  TypeJourFerie a{}, c{};
  ASSERT_TRUE(jours->TryGet(jours->NumerosArticles()[0], a));
  ASSERT_TRUE(jours->TryGet(jours->NumerosArticles()[1], c));
  EXPECT_EQ(c.Ident, a.Ident + 1);
  EXPECT_EQ(a.DateDebut.Value, 45000.0);
  EXPECT_EQ(a.DateFin.Value, 45001.0);
}

TEST_F(NetPersonnesAnciennes, AGuardianBefore805HasNoProvince) {
  TXiPays* pays = b.base->XiPays();
  const uint32_t france = pays->CreerCS(TypePays{Nouveau(pays), u"FR", u"France", u"fr"});
  // This record has no fixed offsets: its fields are read one after the other, so their order here
  // must be the layout's. The phone texts all differ, so that a shifted or swapped field shows in
  // the checks.
  const std::string article = U32(3) + Texte("Petit") + Texte("Anne") + Texte("a1") + Texte("") + Texte("") +
                              Texte("") + Texte("29000") + U32(0) + U32(Ident(pays, france)) + Texte("a@p.fr") +
                              O8(1) + U32(0) + U32(0) + Texte("02") + O8(0) + Texte("33") + Texte("06") +
                              Texte("03") + O8(1) + O8(1) + U32(0);
  EXPECT_TRUE(Lire(TableAncienne<TNetResponsableAvant_8_0_5>(b, 69).get(), Donnee({article}, true, 3)).empty());
  TypeResponsable r{};
  ASSERT_TRUE(b.base->XiResponsable()->TryGet(b.base->XiResponsable()->IdentEnNumero(3), r));
  EXPECT_EQ(r.Nom, u"Petit");
  EXPECT_EQ(r.Adresse.NumeroPays, france);
  // The layout has no province to read, so the field keeps 0 while the country beside it is
  // resolved from its ident.
  EXPECT_EQ(r.Adresse.NumeroProvince, 0u);
  EXPECT_EQ(r.TelephoneBureau, u"03");
  EXPECT_TRUE(r.SMSAutorise);
}

}  // namespace
