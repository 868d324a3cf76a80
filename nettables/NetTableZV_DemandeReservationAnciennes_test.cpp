// The older layouts of the room reservation requests and their lines, and
// the translation of a request to a converted time grid.
#include "nettables/NetTableZV_DemandeReservationAnciennes.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/crypto/Brouillage.h"
#include "nettables/GrilleHoraireLueZV.h"
#include "nettables/testing/TablesReseauEssaiZV.h"

namespace {

using namespace essai_reseau_zv;

// Writes a value at a byte offset through memcpy, because offsets such as 45 and 54 are not
// aligned for a double. The string must already reach AOffset + sizeof(T): nothing is enlarged
// here.
template <class T>
void Poser(std::string& AOctets, size_t AOffset, T AValeur) {
  std::memcpy(AOctets.data() + AOffset, &AValeur, sizeof(T));
}
// Gives the bytes of a value as they lie in memory, for the weeks (8 bytes) and the dates (8
// bytes) of a stream.
template <class T>
std::string Brut(T AValeur) {
  return std::string(reinterpret_cast<const char*>(&AValeur), sizeof(T));
}
// Builds the 36 bytes of an older login: four leading bytes, the name from byte 4, zeros up to the
// end, then the scrambling of the block in place. The name can take at most 32 bytes, since the
// copy does not check its length.
std::string AncienLogin(const std::string& ANom) {
  uint8_t octets[36] = {3, 1, 4, 1};
  std::memcpy(octets + 4, ANom.data(), ANom.size());
  AppliquerSuitePseudoAleatoire(octets, sizeof octets, 4, true);
  return std::string(reinterpret_cast<const char*>(octets), sizeof octets);
}

// Gives the tests a base with one teacher and one room, tables chosen by version as a real reading
// would choose them, and ready-made old requests. The requests refer to the teacher by ident, so
// SetUp has to create it first.
class NetDemandeReservationAnciennes : public TablesReseauEssaiZV {
 protected:
  void SetUp() override {
    TablesReseauEssaiZV::SetUp();
    TypeRessource r{};
    Base->XiRessource()->InitialiserRessource(r, TypeGenreRessource::Professeur);
    r.Nom = u"Martin";
    professeur = Base->XiRessource()->CreerCS(r);
    Base->XiRessource()->InitialiserRessource(r, TypeGenreRessource::Salle);
    r.Nom = u"B12";
    salle = Base->XiRessource()->CreerCS(r);
  }
  // Picks the class for a line and a version, then has its factory create the table over AXi. A
  // class without a factory fails the expectation and gives a null pointer, so the test goes on to
  // its own check rather than calling through null.
  TPossede<TNetXi> Table(uint32_t ALigne, const TypeVersion& AVersion, TXiClientServeur_* AXi) {
    const TypeLigneNetBaseZV& ligne = LignesNetBaseZV()[ALigne - 1];
    TFabriqueNetXiZV fabrique = FabriqueNetXiZV(ClasseNetXiPourVersion(ligne, AVersion));
    EXPECT_NE(fabrique, nullptr);
    return TPossede<TNetXi>(fabrique ? fabrique(NetBase.get(), ligne, AXi) : nullptr);
  }
  uint32_t IdentProfesseur() const { return Base->XiRessource()->NumeroEnIdent(professeur); }
  // Goes from the ident of the stream to the article's number, then to a copy of the article. The
  // result of TryGet is not passed on, so a test that depends on the request being there checks
  // the article count first.
  TypeDemandeReservation DemandeDIdent(uint32_t AIdent) {
    TypeDemandeReservation d{};
    Base->XiDemandeReservation()->TryGet(Base->XiDemandeReservation()->IdentEnNumero(AIdent), d);
    return d;
  }
  // A request of bases below 7.0.99: 102 bytes.
  std::string DemandeAvant8_0_0(uint32_t AIdent, TypeEtatDemandeReservation AEtat, const std::string& ALogin) {
    std::string a(102, '\0');
    Poser<int32_t>(a, 0, 99);  // the position, not read
    Poser<uint32_t>(a, 4, AIdent);
    Poser<uint32_t>(a, 8, IdentProfesseur());
    Poser<uint32_t>(a, 12, 2);
    // The weeks take bytes 16 to 23; 0x3C sets bits 2 to 5.
    Poser<uint64_t>(a, 16, 0x3C);
    // Offsets 24, 28, 36 and 98 keep their zeros: no typology, subject, site or course.
    Poser<uint32_t>(a, 32, 30);
    // Place 9 is also used by the grid test: with 4 places a day it is day 2, place 1.
    Poser<uint32_t>(a, 40, 9);
    Poser<uint8_t>(a, 44, eld_Problemes);
    Poser<double>(a, 45, 44100.0);
    Poser<uint8_t>(a, 53, AEtat);
    Poser<double>(a, 54, 44101.5);
    // Replacing 36 bytes by 36 keeps the block at 102 bytes and the course at offset 98.
    a.replace(62, 36, AncienLogin(ALogin));
    return a;
  }

  // These are article numbers in the base; streams need the ident, which IdentProfesseur gives.
  uint32_t professeur = 0, salle = 0;
};

TEST_F(NetDemandeReservationAnciennes, EachVersionReadsItsLayout) {
  const struct {
    uint32_t Ligne;
    TypeVersion Version;
    const char16_t* Classe;
  } cas[] = {{62, CreerVersion(u"ZV", 7, 0, 0, 0), u"TNetDemandeReservationAvant8_0_0"},
             {62, CreerVersion(u"ZV", 7, 0, 98, 0), u"TNetDemandeReservationAvant8_0_0"},
             {62, CreerVersion(u"ZV", 7, 0, 99, 0), u"TNetDemandeReservationAvant8_5_0"},
             {62, CreerVersion(u"ZV", 8, 0, 4, 9), u"TNetDemandeReservationAvant8_5_0"},
             {62, CreerVersion(u"ZV", 8, 0, 5, 0), u"TNetDemandeReservation"},
             {63, CreerVersion(u"ZV", 7, 0, 98, 0), u"TNetDemandeReservationRessourceAvant8_0_0"},
             {63, CreerVersion(u"ZV", 7, 0, 99, 0), u"TNetDemandeReservationRessource"},
             {64, CreerVersion(u"ZV", 7, 0, 98, 0), u"TNetDemandeReservationDestinataireAvant8_0_0"},
             {64, CreerVersion(u"ZV", 8, 0, 4, 0), u"TNetDemandeReservationDestinataire"},
             {65, CreerVersion(u"ZV", 7, 0, 1, 0), u"TNetDemandeReservationSousFamilleAvant8_0_0"},
             {65, CreerVersion(u"ZV", 7, 0, 99, 0), u"TNetDemandeReservationSousFamille"}};
  TXiClientServeur_* tables[] = {Base->XiDemandeReservation(), Base->XiDemandeReservationRessource(),
                                 Base->XiDemandeReservationDestinataire(), Base->XiDemandeReservationSousFamille()};
  for (const auto& c : cas) {
    SCOPED_TRACE(plat::ToUtf8(c.Classe));
    TPossede<TNetXi> t = Table(c.Ligne, c.Version, tables[c.Ligne - 62]);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->ClassType()->ClassName(), c.Classe);
  }
  // The stored sizes of the fixed older layouts.
  EXPECT_EQ(Table(62, CreerVersion(u"ZV", 7, 0, 0, 0), tables[0])->TailleNetArticle(), 102);
  // Four fields of 4 bytes and the state byte make 17.
  EXPECT_EQ(Table(63, CreerVersion(u"ZV", 7, 0, 0, 0), tables[1])->TailleNetArticle(), 17);
  // Position, ident and request take 12 bytes; the recipient takes the other 37, a genre byte and
  // 36 bytes of name or login.
  EXPECT_EQ(Table(64, CreerVersion(u"ZV", 7, 0, 0, 0), tables[2])->TailleNetArticle(), 49);
  EXPECT_EQ(Table(65, CreerVersion(u"ZV", 7, 0, 0, 0), tables[3])->TailleNetArticle(), 16);
}

TEST_F(NetDemandeReservationAnciennes, ARequestBefore805HasATeacherRequester) {
  // In 8.0.4 the request is a run of fields with two texts, so its size varies; it has no leading
  // position and no genre.
  TPossede<TNetXi> t = Table(62, CreerVersion(u"ZV", 8, 0, 4, 0), Base->XiDemandeReservation());
  // Ident, duration, teacher, then from the weeks on as today.
  const std::string a = U32(12) + U32(3) + U32(IdentProfesseur()) + Brut<uint64_t>(0x06) + U32(0) + U32(0) +
                        U32(18) + U32(0) + U32(0) + U32(2) /* gcP3 */ + U32(21) + U32(0) + Brut(44000.0) +
                        U32(tdrDemandeAttente) + Brut(0.0) + U32(0) + U32(0) + Texte(u"Vidéoprojecteur") +
                        Texte(u"") + U32(0);
  // In these tests the second argument is the highest ident among the articles given, here 12.
  const std::vector<std::string> m = Lire(t.get(), 12, {a});
  EXPECT_TRUE(m.empty()) << (m.empty() ? "" : m[0]);
  const TypeDemandeReservation d = DemandeDIdent(12);
  EXPECT_EQ(d.GenreDemandeur, ddrProfesseur);
  // The stream carried the teacher's ident; the article holds the number found from it.
  EXPECT_EQ(d.NumeroDemandeur, professeur);
  EXPECT_EQ(d.DureeDemande, 3u);
  EXPECT_EQ(d.DomaineDemande.FBits, 0x06u);
  EXPECT_EQ(d.Effectif, 18u);
  EXPECT_EQ(d.PeriodeCalendrier, static_cast<TypeGenreCalendrier>(2));
  EXPECT_EQ(d.Place, 21u);
  EXPECT_EQ(d.CommentaireDemandeur, u"Vidéoprojecteur");
  // The stream has no such field: the current reading sets it when it creates an article, and the
  // older layouts go through that same step.
  EXPECT_TRUE(d.EstExtrait);
}

// Four requests differ by state and login. The two answered ones write the same login in different
// case and must share a copy; the pending and the cancelled ones carry a login too, which must be
// ignored.
TEST_F(NetDemandeReservationAnciennes, ARequestBefore7099TakesTheUserWhoAnsweredFromItsLoginOnlyWhenAnswered) {
  TPossede<TNetXi> t = Table(62, CreerVersion(u"ZV", 7, 0, 5, 0), Base->XiDemandeReservation());
  // Counted before the reading, so that the check bears on the increase, whatever the base already
  // holds.
  const size_t copies = Base->XiCopieUtilisateur()->NombreArticles();
  const std::vector<std::string> m =
      Lire(t.get(), 4,
           {DemandeAvant8_0_0(1, tdrDemandeValidee, "leroy"), DemandeAvant8_0_0(2, tdrDemandeRefusee, "LEROY"),
            DemandeAvant8_0_0(3, tdrDemandeAttente, "ROUX"), DemandeAvant8_0_0(4, tdrDemandeAnnulee, "ROUX")});
  EXPECT_TRUE(m.empty()) << (m.empty() ? "" : m[0]);
  // Checked first, because the lookups by ident below do not report a missing request.
  ASSERT_EQ(Base->XiDemandeReservation()->NombreArticles(), 4u);
  // One copy for the login met in both answered requests, none for the others.
  ASSERT_EQ(Base->XiCopieUtilisateur()->NombreArticles(), copies + 1);
  const TypeDemandeReservation validee = DemandeDIdent(1);
  TypeCopieUtilisateur copie{};
  // TraiteePar is a number in the table of user copies, so it can be used directly.
  ASSERT_TRUE(Base->XiCopieUtilisateur()->TryGet(validee.TraiteePar, copie));
  EXPECT_EQ(copie.Nom, u"LEROY");
  // "leroy" and "LEROY" lead to one copy, whose name is in capitals.
  EXPECT_EQ(DemandeDIdent(2).TraiteePar, validee.TraiteePar);
  EXPECT_EQ(DemandeDIdent(3).TraiteePar, 0u);
  EXPECT_EQ(DemandeDIdent(4).TraiteePar, 0u);

  EXPECT_EQ(validee.GenreDemandeur, ddrProfesseur);
  EXPECT_EQ(validee.NumeroDemandeur, professeur);
  EXPECT_EQ(validee.DureeDemande, 2u);
  EXPECT_EQ(validee.DomaineDemande.FBits, 0x3Cu);
  EXPECT_EQ(validee.Effectif, 30u);
  EXPECT_EQ(validee.Place, 9u);
  EXPECT_EQ(validee.EtatLorsDemande, eld_Problemes);
  EXPECT_EQ(validee.DateDemande, TDateTime(44100.0));
  EXPECT_EQ(validee.DateReponse, TDateTime(44101.5));
  // The old block has no calendar, comment or reason of transfer, so the three come out empty.
  EXPECT_EQ(validee.NumeroCalendrier, 0u);
  EXPECT_EQ(validee.CommentaireDemandeur, u"");
  EXPECT_EQ(validee.MotifTransfert, u"");
}

TEST_F(NetDemandeReservationAnciennes, ARoomLineBefore7099TakesTheWeeksOfItsRequest) {
  TPossede<TNetXi> demandes = Table(62, CreerVersion(u"ZV", 7, 0, 5, 0), Base->XiDemandeReservation());
  // A pending request's login is not looked at, so an empty one will do.
  ASSERT_TRUE(Lire(demandes.get(), 1, {DemandeAvant8_0_0(1, tdrDemandeAttente, "")}).empty());
  TPossede<TNetXi> lignes = Table(63, CreerVersion(u"ZV", 7, 0, 5, 0), Base->XiDemandeReservationRessource());
  const uint32_t identSalle = Base->XiRessource()->NumeroEnIdent(salle);
  // The first value is the position, which is not read; four fields of 4 bytes and the state byte
  // give 17 bytes.
  auto ligne = [&](uint32_t AIdent, uint32_t ADemande) {
    return U32(5) + U32(AIdent) + U32(ADemande) + U32(identSalle) + Octet(erd_Affectes);
  };
  // The second line's request is not in the base: it is dropped.
  const std::vector<std::string> m = Lire(lignes.get(), 8, {ligne(7, 1), ligne(8, 2)});
  EXPECT_TRUE(Contient(m, "Article inexistant TXiDemandeReservation - IDENT = 2"));
  ASSERT_EQ(Base->XiDemandeReservationRessource()->NombreArticles(), 1u);
  TypeDemandeReservationRessource r{};
  ASSERT_TRUE(Base->XiDemandeReservationRessource()->TryGet(
      Base->XiDemandeReservationRessource()->IdentEnNumero(7), r));
  EXPECT_EQ(r.NumeroRessource, salle);
  EXPECT_EQ(r.NumeroDemandeReservation, Base->XiDemandeReservation()->IdentEnNumero(1));
  // The line's 17 bytes hold no weeks: 0x3C was copied from request 1.
  EXPECT_EQ(r.DomaineRessource.FBits, 0x3Cu);
  EXPECT_EQ(r.EtatRessourceDemande, erd_Affectes);
}

// Three lines differ by their genre byte: 0 for a group name, 1 for a user login, 3 outside the
// known genres. The recipient part has to be 37 bytes long in each, whatever the genre.
TEST_F(NetDemandeReservationAnciennes, ARecipientBefore7099IsAGroupByNameOrAUserByLogin) {
  TPossede<TNetXi> demandes = Table(62, CreerVersion(u"ZV", 7, 0, 5, 0), Base->XiDemandeReservation());
  ASSERT_TRUE(Lire(demandes.get(), 1, {DemandeAvant8_0_0(1, tdrDemandeAttente, "")}).empty());
  TPossede<TNetXi> t = Table(64, CreerVersion(u"ZV", 7, 0, 5, 0), Base->XiDemandeReservationDestinataire());
  // The length 7 is given because the text begins with a zero byte, which would otherwise end it.
  // Genre 0, length 5 and the five letters make 7 bytes, and 30 zeros fill up to 37.
  std::string groupe = std::string("\x00\x05PROFS", 7) + std::string(30, '\0');
  const std::string utilisateur = Octet(1) + AncienLogin("roux");
  const std::string autre = Octet(3) + std::string(36, '\0');
  const std::vector<std::string> m = Lire(t.get(), 3,
                                          {U32(0) + U32(1) + U32(1) + groupe, U32(0) + U32(2) + U32(1) + utilisateur,
                                           U32(0) + U32(3) + U32(1) + autre});
  EXPECT_TRUE(Contient(m, "Valeur hors bornes TypeGenreAdministre (3)"));
  TXiDemandeReservationDestinataire* d = Base->XiDemandeReservationDestinataire();
  TypeDemandeReservationDestinataire r{};
  ASSERT_TRUE(d->TryGet(d->IdentEnNumero(1), r));
  EXPECT_EQ(r.NumeroDemandeReservation, Base->XiDemandeReservation()->IdentEnNumero(1));
  EXPECT_EQ(r.Destinataire.Genre, TypeGenreAdministre::Grp);
  TypeCopieGroupeUtilisateur g{};
  ASSERT_TRUE(Base->XiCopieGroupeUtilisateur()->TryGet(r.Destinataire.NumeroAdministre, g));
  EXPECT_EQ(g.Nom, u"PROFS");
  ASSERT_TRUE(d->TryGet(d->IdentEnNumero(2), r));
  EXPECT_EQ(r.Destinataire.Genre, TypeGenreAdministre::User);
  TypeCopieUtilisateur u{};
  ASSERT_TRUE(Base->XiCopieUtilisateur()->TryGet(r.Destinataire.NumeroAdministre, u));
  EXPECT_EQ(u.Nom, u"ROUX");
}

// Places go from 2 to 4 an hour, so durations and places within the day double, while the day
// itself keeps its rank. The function is first tried directly on cases, then through the reading
// of an old request.
TEST_F(NetDemandeReservationAnciennes, FromTwoToFourPlacesAnHourARequestDoublesOrLosesItsPlace) {
  // The grid read: 4 places a day in 2 hours, Monday to Saturday; the grid
  // converted to: 8 places a day in 2 hours, Monday to Friday.
  AffecterPlacesParJourGrilleLue(4);
  // 4 places a day over 2 hours make 2 an hour.
  AffecterPlacesParHeureGrilleLue(2);
  JoursOuvresGrilleLue().SetValeur(KLundiASamedi);
  TParametresTemps& temps = *Base->ParametresTemps();
  temps.SetPlacesParJour(8);
  temps.SetHeuresParJour(2);
  // Bits 1 to 5 are Monday to Friday, whereas a place number counts Monday as day 0.
  temps.JoursOuvres().SetValeur(0b00111110);
  // Place 5 is day 1, place 1, and becomes 1 * 8 + 2 = 10. In the third case place 3 becomes 6,
  // and 4 places from there end at 10, past the 8 of the day. In the last one 5 doubles to 10 and
  // is cut to 8.
  const struct {
    uint32_t Duree, Place;
    uint32_t DureeAttendue, PlaceAttendue;
  } cas[] = {
      {1, 1 * 4 + 1, 2, 1 * 8 + 2},                             // Tuesday, place 1: both double
      {2, 5 * 4 + 0, 4, KPlaceCreneauInvalide},                 // Saturday is no longer worked
      {2, 0 * 4 + 3, 4, KPlaceCreneauInvalide},                 // ends past the new day's end
      {3, KPlaceCreneauInvalide, 6, KPlaceCreneauInvalide},     // no place asked
      {0, 2 * 4, 1, 2 * 8},                                     // a duration of 0 becomes 1
      {5, 0, 8, 0},                                             // at most a day
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Place);
    TypeDemandeReservation d{};
    d.DureeDemande = c.Duree;
    d.Place = c.Place;
    // Changes the request in place, reading the old grid from the settings made above and the new
    // one from temps.
    TraduireDemandeReservation(d, temps);
    EXPECT_EQ(d.DureeDemande, c.DureeAttendue);
    EXPECT_EQ(d.Place, c.PlaceAttendue);
  }

  // Read in a base being converted, the request is translated.
  NetBase->ActiverEtatBase(ebEnConversionGrilleHoraire);
  TPossede<TNetXi> t = Table(62, CreerVersion(u"ZV", 7, 0, 5, 0), Base->XiDemandeReservation());
  ASSERT_TRUE(Lire(t.get(), 1, {DemandeAvant8_0_0(1, tdrDemandeAttente, "")}).empty());
  // 2 places at place 9 (Wednesday, place 1) of the grid read.
  EXPECT_EQ(DemandeDIdent(1).DureeDemande, 4u);
  // Place 9 is 2 * 4 + 1; place 1 doubles to 2, and the 4 places from there end at 6, within the
  // day.
  EXPECT_EQ(DemandeDIdent(1).Place, 2u * 8 + 2);
  NetBase->DesactiverEtatBase(ebEnConversionGrilleHoraire);
}

}  // namespace
