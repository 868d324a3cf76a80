/*
 * Checks the current layouts of the reservation request and its three kinds of lines, in both
 * directions and in their SQL description. Some tests write a table to bytes, empty it and read
 * the bytes back; others call the conversion of a single article to see its errors. Articles refer
 * to each other by number in the base and by ident in the stream, so expected bytes are built from
 * idents and expected articles from numbers. The request is table 62, and its room, recipient and
 * sub-family lines are 63, 64 and 65.
 */
#include "nettables/NetTableZV_DemandeReservation.h"

#include "nettables/testing/NetTablesProduitEssai.h"

namespace {

using namespace essai_nettables;

// Holds one teacher, one user copy and one group copy, created before each test, and builds from
// them a filled request. A test creates the request in the base itself when it needs it there.
class NetDemandeReservation : public NetTablesProduit {
 protected:
  void SetUp() override {
    professeur = Professeur(u"Martin");
    copie = CopieUtilisateur(u"Durand");
    groupe = CopieGroupe(u"Secrétariat");
  }
  TNetDemandeReservation* Demandes() const { return dynamic_cast<TNetDemandeReservation*>(Table(62)); }
  // Builds a request in memory without storing it. ADemandeur has to be a number of the table that
  // AGenre stands for: a resource for ddrProfesseur, a user copy for ddrUtilisateur. The state is
  // validated, so the request also names the copy that answered it.
  TypeDemandeReservation Demande(TypeDemandeurDemandeReservation AGenre, uint32_t ADemandeur) {
    TypeDemandeReservation d{};
    // Initialised first, so that the values set below are not overwritten.
    base->XiDemandeReservation()->InitialiserArticle(d);
    d.GenreDemandeur = AGenre;
    d.NumeroDemandeur = ADemandeur;
    d.DureeDemande = 3;
    d.DomaineDemande = TypeDomaine{2, 5};
    d.Effectif = 24;
    d.Place = 17;
    d.EtatDemande = tdrDemandeValidee;
    d.TraiteePar = copie;
    d.CommentaireDemandeur = u"Salle équipée";
    d.MotifTransfert = u"";
    return d;
  }
  // Article numbers, given by SetUp; 0 stands for none.
  uint32_t professeur = 0, copie = 0, groupe = 0;
};

// The same round trip is made for a teacher and for a user, because the requester's ident comes
// from a different table in each case. The bytes are checked before the reading, so that an error
// made alike in both directions would still show.
TEST_F(NetDemandeReservation, ARequestIsWrittenDurationFirstThenTheRequesterAndReadsBackEqual) {
  ASSERT_NE(Demandes(), nullptr);
  struct TCas {
    TypeDemandeurDemandeReservation genre;
    // Points to the fixture's number, to be turned into an ident through the table beside it.
    uint32_t* demandeur;
    TXiClientServeur_* table;
  };
  const TCas cas[] = {{ddrProfesseur, &professeur, base->XiRessource()},
                      {ddrUtilisateur, &copie, base->XiCopieUtilisateur()}};
  for (const TCas& c : cas) {
    // Leaves one request in the table in each round, so that the stream holds a single article.
    base->XiDemandeReservation()->Vider();
    TypeDemandeReservation d = Demande(c.genre, *c.demandeur);
    // Set to false so that the true found at the end can come from the reading alone.
    d.EstExtrait = false;
    const uint32_t numero = base->XiDemandeReservation()->CreerCS(d);
    // Read back so that d holds the article as stored, with the ident used in the expected bytes.
    base->XiDemandeReservation()->TryGet(numero, d);
    const std::string octets = Ecrire(Demandes());
    // Ident counter, count, check value, then the fields in stream order.
    const std::string debut = U32(d.Ident) + U32(3) + U32(static_cast<uint32_t>(c.genre)) +
                              U32(c.table->NumeroEnIdent(*c.demandeur)) + Octets(d.DomaineDemande.FBits);
    // The counter and the count take 4 bytes each, so the check value is at 8 and the article
    // starts at 12.
    EXPECT_EQ(octets.substr(8, 4), KArTi);
    // Only the start of the article is compared: ident, duration, genre, requester and weeks, 24
    // bytes in all. The other fields are checked by reading them back.
    EXPECT_EQ(octets.substr(12, debut.size()), debut);

    // Emptied, so that what is found afterwards comes from the stream.
    base->XiDemandeReservation()->Vider();
    EXPECT_TRUE(Lire(Demandes(), octets).empty());
    TypeDemandeReservation lu{};
    // Found by ident, which the stream keeps; the number is the base's own.
    ASSERT_TRUE(base->XiDemandeReservation()->TryGet(base->XiDemandeReservation()->IdentEnNumero(d.Ident), lu));
    EXPECT_EQ(lu.GenreDemandeur, c.genre);
    // The requester's table was not emptied, so its ident leads back to the same number.
    EXPECT_EQ(lu.NumeroDemandeur, *c.demandeur);
    EXPECT_EQ(lu.DureeDemande, 3u);
    EXPECT_EQ(lu.DomaineDemande.FBits, d.DomaineDemande.FBits);
    EXPECT_EQ(lu.Effectif, 24u);
    EXPECT_EQ(lu.Place, 17u);
    EXPECT_EQ(lu.EtatDemande, tdrDemandeValidee);
    EXPECT_EQ(lu.TraiteePar, copie);
    EXPECT_EQ(lu.DateDemande, d.DateDemande);
    EXPECT_EQ(lu.CommentaireDemandeur, u"Salle équipée");
    EXPECT_TRUE(lu.EstExtrait);  // a load is a creation
  }
}

// A wrong genre is treated differently in the two directions: the write as a whole fails, while
// the reading loses that article and goes on.
TEST_F(NetDemandeReservation, AGenreOrdinalOfTwoFailsTheWriteAndDropsTheArticleRead) {
  TypeDemandeReservation d = Demande(ddrProfesseur, professeur);
  const uint32_t numero = base->XiDemandeReservation()->CreerCS(d);
  base->XiDemandeReservation()->TryGet(numero, d);
  // Written while the request is still correct, to serve as the model for the altered stream.
  const std::string bon = Ecrire(Demandes());

  // Writing: the ordinal 2 is no requester's genre.
  TypeDemandeReservation mauvais = d;
  mauvais.GenreDemandeur = static_cast<TypeDemandeurDemandeReservation>(2);
  // Storing the wrong genre raises nothing here; it is the write that refuses it.
  base->XiDemandeReservation()->ModifierArticle(numero, mauvais);
  EXPECT_ANY_THROW(Ecrire(Demandes()));

  // Reading: the article with the ordinal 2 is dropped, the next one read.
  std::string article = bon.substr(12);
  std::string faux = article;
  // The genre is at offset 8 of the article, after the ident and the duration.
  faux.replace(8, 4, U32(2));
  // Another ident tells the two articles apart after the reading.
  faux.replace(0, 4, U32(d.Ident + 1));
  base->XiDemandeReservation()->Vider();
  const std::vector<std::string> m =
      Lire(Demandes(), U32(d.Ident + 1) + U32(2) + KArTi + faux + KArTi + article);
  EXPECT_TRUE(Contient(m, "Erreur de convertion"));
  EXPECT_EQ(base->XiDemandeReservation()->NombreArticles(), 1u);
  // An ident that is not in the table gives the number 0.
  EXPECT_EQ(base->XiDemandeReservation()->IdentEnNumero(d.Ident + 1), 0u);
  EXPECT_NE(base->XiDemandeReservation()->IdentEnNumero(d.Ident), 0u);
}

// EstExtrait is a local choice and is not carried by the net record. Both starting values are
// tried, to tell a flag that is set from one that is left alone.
TEST_F(NetDemandeReservation, ACreationPutsTheRequestInTheExtractionAModificationKeepsTheLocalChoice) {
  TypeDemandeReservation d = Demande(ddrProfesseur, professeur);
  TypeNetDemandeReservation n{};
  TRef<IErreur> e;
  // Gives a valid net record to read from, without going through a stream.
  Demandes()->SerialiserArticle(d, n, e, 0);
  EXPECT_FALSE(e);
  for (const bool local : {false, true}) {
    TypeDemandeReservation x{};
    x.EstExtrait = local;
    Demandes()->DeserialiserArticle(n, x, e, C);
    EXPECT_TRUE(x.EstExtrait);
    // The first reading has set the flag to true, so the starting value is put back before the
    // second one.
    x.EstExtrait = local;
    Demandes()->DeserialiserArticle(n, x, e, M);
    EXPECT_EQ(x.EstExtrait, local);
  }
}

// None of the idents 997, 998 and 999 exists in the base. The three references come out as 0, but
// they differ in what is reported: the requester and the subject give an error, the user who
// answered does not.
TEST_F(NetDemandeReservation, TheRequesterIsRequiredTheAnsweringCopyReadLenientlyAndWrittenStrictly) {
  TypeNetDemandeReservation n{};
  n.Ident = 7;
  // The genre picks the table searched, hence TXiCopieUtilisateur in the message about 999.
  n.GenreDemandeur = ddrUtilisateur;
  n.IdentNumeroDemandeur = 999;
  n.IdentTraiteePar = 998;
  n.IdentMatiere = 997;
  TypeDemandeReservation x{};
  TRef<IErreur> e;
  Demandes()->DeserialiserArticle(n, x, e, C);
  EXPECT_EQ(x.NumeroDemandeur, 0u);
  EXPECT_EQ(x.TraiteePar, 0u);
  EXPECT_EQ(x.NumeroMatiere, 0u);
  // The errors of one conversion gather in e, so the messages can be searched together.
  const std::vector<std::string> m = Messages(e);
  EXPECT_TRUE(Contient(m, "Article inexistant TXiCopieUtilisateur - IDENT = 999"));
  EXPECT_TRUE(Contient(m, "Article inexistant TXiMatiere - IDENT = 997"));
  EXPECT_FALSE(Contient(m, "IDENT = 998"));

  TypeDemandeReservation d = Demande(ddrProfesseur, professeur);
  // No user copy has this number. In writing, the reference becomes 0 as well, but this time with
  // an error.
  d.TraiteePar = 4242;
  // Emptied so that the errors of the reading do not mix with those of the writing.
  e = nullptr;
  Demandes()->SerialiserArticle(d, n, e, 0);
  EXPECT_EQ(n.IdentTraiteePar, 0u);
  EXPECT_TRUE(Contient(Messages(e), "Numero = 4242"));
}

// A recipient is ident, request, genre byte and copy ident: 4 + 4 + 1 + 4 = 13. A room line is
// three idents, the weeks and the state byte: 12 + 8 + 1 = 21. A sub-family line is three idents:
// 12. The bytes written are then compared, which also fixes the order of the fields.
TEST_F(NetDemandeReservation, TheLinesAreFixedBlocksOf13_21And12Bytes) {
  EXPECT_EQ(TypeInfo<TypeNetDemandeReservationDestinataire>()->Taille, 13);
  EXPECT_EQ(TypeInfo<TypeNetDemandeReservationRessource>()->Taille, 21);
  EXPECT_EQ(TypeInfo<TypeNetDemandeReservationSousFamille>()->Taille, 12);

  TypeDemandeReservation d = Demande(ddrProfesseur, professeur);
  const uint32_t demande = base->XiDemandeReservation()->CreerCS(d);
  const uint32_t identDemande = Ident(base->XiDemandeReservation(), demande);
  const uint32_t salle = Ajouter<TypeRessource>(base->XiRessource(), [](TypeRessource& r) {
    r.Nom = u"B12";
    r.Genre = TypeGenreRessource::Salle;
  });
  // The ident is left at 0, for the creation to give one.
  TypeDemandeReservationRessource l{0, demande, salle, erd_Affectes, TypeDomaine{3}};
  base->XiDemandeReservationRessource()->CreerCS(l);
  // Read right after the creation, the counter is the ident just given.
  const uint32_t identLigne = base->XiDemandeReservationRessource()->CompteurIdent();
  // The comparison starts after the counter and the count. The last byte, 2, is the ordinal of
  // erd_Affectes.
  EXPECT_EQ(Ecrire(Table(63)).substr(8), KArTi + U32(identLigne) + U32(identDemande) +
                                             U32(Ident(base->XiRessource(), salle)) +
                                             Octets(TypeDomaine{3}.FBits) + std::string(1, '\2'));

  // The family comes first because the sub-family refers to it by number.
  const uint32_t famille = Ajouter<TypeFamille>(base->XiFamille(), [](TypeFamille& f) { f.Nom = u"Salles"; });
  const uint32_t sousFamille = Ajouter<TypeSousFamille>(base->XiSousFamille(), [&](TypeSousFamille& s) {
    s.NumeroFamille = famille;
    s.Nom = u"Labo";
  });
  TypeDemandeReservationSousFamille sf{0, demande, sousFamille};
  base->XiDemandeReservationSousFamille()->CreerCS(sf);
  EXPECT_EQ(Ecrire(Table(65)).substr(8), KArTi + U32(base->XiDemandeReservationSousFamille()->CompteurIdent()) +
                                             U32(identDemande) + U32(Ident(base->XiSousFamille(), sousFamille)));

  TypeDemandeReservationDestinataire r{0, demande, {TypeGenreAdministre::User, copie}};
  base->XiDemandeReservationDestinataire()->CreerCS(r);
  const std::string recu = Ecrire(Table(64));
  // The genre is a single byte, 1 for a user, directly followed by the ident of the copy.
  EXPECT_EQ(recu.substr(8), KArTi + U32(base->XiDemandeReservationDestinataire()->CompteurIdent()) +
                                U32(identDemande) + std::string(1, '\1') +
                                U32(Ident(base->XiCopieUtilisateur(), copie)));
  // Read back.
  base->XiDemandeReservationDestinataire()->Vider();
  EXPECT_TRUE(Lire(Table(64), recu).empty());
  TypeDemandeReservationDestinataire lu{};
  // The number after a reading is not assumed: the first one in the table is taken, and at()
  // throws if the table is empty.
  ASSERT_TRUE(base->XiDemandeReservationDestinataire()->TryGet(
      base->XiDemandeReservationDestinataire()->NumerosArticles().at(0), lu));
  EXPECT_EQ(lu.Destinataire, (TypeAdministre{TypeGenreAdministre::User, copie}));
  EXPECT_EQ(lu.NumeroDemandeReservation, demande);
}

// The genre decides in which table the copy is looked up, and an unknown genre or number gives an
// empty pair with an error when writing. When reading, a missing copy is accepted and the genre is
// kept.
TEST_F(NetDemandeReservation, ARecipientGoesByTheGenreOfItsCopy) {
  auto* t = dynamic_cast<TNetDemandeReservationDestinataire*>(Table(64));
  ASSERT_NE(t, nullptr);
  struct TCas {
    TypeAdministre destinataire;
    uint8_t genre;
    uint32_t ident;
    // Null when no error is expected.
    const char* erreur;
  };
  // The last three cases fail in different ways: the number 0, a number that no group has, and a
  // genre outside the two known ones. In the last case the number is a real copy, yet both genre
  // and ident are written as 0.
  const TCas cas[] = {
      {{TypeGenreAdministre::Grp, groupe}, 0, Ident(base->XiCopieGroupeUtilisateur(), groupe), nullptr},
      {{TypeGenreAdministre::User, copie}, 1, Ident(base->XiCopieUtilisateur(), copie), nullptr},
      {{TypeGenreAdministre::User, 0}, 1, 0, "Numero d'administré invalide !"},
      {{TypeGenreAdministre::Grp, 555}, 0, 0, "Numero d'administré invalide !"},
      {{static_cast<TypeGenreAdministre>(2), copie}, 0, 0, "Valeur hors bornes TypeGenreAdministre (2)"},
  };
  for (const TCas& c : cas) {
    TypeDemandeReservationDestinataire x{0, 0, c.destinataire};
    TypeNetDemandeReservationDestinataire n{};
    TRef<IErreur> e;
    t->SerialiserArticle(x, n, e, 0);
    // The pair is 5 bytes long, so its ident is not aligned. It is copied out, and the braces
    // below make a plain value of the ident, since EXPECT_EQ takes its arguments by reference.
    const TypeNetAdministre paire = n.NetDestinataire;
    EXPECT_EQ(paire.Genre, c.genre);
    EXPECT_EQ(uint32_t{paire.IdentAdministre}, c.ident);
    // With no error expected, the text searched is one that no message contains, so both sides are
    // false. The check thus covers presence and absence alike.
    EXPECT_EQ(Contient(Messages(e), c.erreur ? c.erreur : "\1"), c.erreur != nullptr);
  }
  // A copy gone from the base: no recipient, silently.
  TypeNetDemandeReservationDestinataire n{};
  n.NetDestinataire = TypeNetAdministre{1, 777};
  TypeDemandeReservationDestinataire x{};
  TRef<IErreur> e;
  t->DeserialiserArticle(n, x, e, C);
  // The genre User is kept with the number 0, which stands for no recipient.
  EXPECT_EQ(x.Destinataire, (TypeAdministre{TypeGenreAdministre::User, 0}));
  EXPECT_FALSE(Contient(Messages(e), "777"));
}

// Covers the description of the request table, with its columns, primary key and foreign keys,
// then the values one net record gives to those columns.
TEST_F(NetDemandeReservation, TheRequestTablesDescribeThemselvesForSQL) {
  // The tables listed are those that the foreign keys below point to.
  TDescriptionEssai d(Table(62), {u"TXiTypologieCours", u"TXiMatiere", u"TXiSite", u"TXiCours", u"TXiCopieUtilisateur",
                                  u"TXiCalendrier"});
  ASSERT_TRUE(d.Decrite);
  EXPECT_EQ(d.Table.NomTable, u"ZTV_DEMANDERESERVATION");
  // The order is that of the SQL table and not of the stream: here the genre and the requester
  // come before the duration.
  EXPECT_EQ(d.Colonnes(),
            (std::vector<std::string>{
                "IDENT INTEGER NOT NULL", "GENREDEMANDEUR VARCHAR (50)", "IDENTRESSOURCEDEMANDEUR INTEGER NOT NULL",
                "DUREEDEMANDE INTEGER", "DOMAINEDEMANDE VARCHAR (160)", "IDENTTYPOLOGIE INTEGER", "IDENTMATIERE INTEGER",
                "EFFECTIF INTEGER", "IDENTSITE INTEGER", "IDENTCALENDRIER INTEGER", "PERIODECALENDRIER VARCHAR (50)",
                "PLACE INTEGER", "ETATLORSDEMANDE VARCHAR (50)", "DATEDEMANDE DATETIME", "ETATDEMANDE VARCHAR (50)",
                "DATEREPONSE DATETIME", "IDENTTRAITEEPAR INTEGER", "IDENTCOURS INTEGER", "OBJET VARCHAR (50)",
                "COMMENTAIREDEMANDEUR VARCHAR (255)", "MOTIFTRANSFERT VARCHAR (255)", "IDENTTRANSFERERPAR INTEGER"}));
  EXPECT_EQ(d.Table.ContraintePK()->FNom, u"PK_ZTV_DEMANDERESERVATION");
  // The requester has no key in this list, as its ident belongs to one of two tables depending on
  // the genre. TXiCopieUtilisateur appears twice, for the user who answered and for the one who
  // transferred.
  EXPECT_EQ(d.ClesEtrangeres(),
            (std::vector<std::string>{"FK_DEMANDERESERVATIONTYPO IDENTTYPOLOGIE -> TXiTypologieCours",
                                      "FK_DEMANDERESERVATIONMATIERE IDENTMATIERE -> TXiMatiere",
                                      "FK_DEMANDERESERVATIONSITE IDENTSITE -> TXiSite",
                                      "FK_DEMANDERESERVCALENDRIER IDENTCALENDRIER -> TXiCalendrier",
                                      "FK_DEMANDERESERVTRAITEEPAR IDENTTRAITEEPAR -> TXiCopieUtilisateur",
                                      "FK_DEMANDERESERVATIONCOURS IDENTCOURS -> TXiCours",
                                      "FK_DEMANDERESERVTRANSFERPAR IDENTTRANSFERERPAR -> TXiCopieUtilisateur"}));

  // The fields not set here stay at zero or empty, which gives the NULL expected for the subject.
  TypeNetDemandeReservation n{};
  n.Ident = 4;
  n.GenreDemandeur = ddrUtilisateur;
  n.IdentNumeroDemandeur = 12;
  n.PeriodeCalendrier = TypeGenreCalendrier::P2;
  n.EtatDemande = tdrDemandeRefusee;
  n.CommentaireDemandeur = u"Projecteur";
  const TDictionnaireStructureChamp colonnes(d.Table);
  Supports<IStructureNetXi>(Table(62))->GetValeursStructure(colonnes, &n);
  // Three forms are expected: plain numbers for idents, quoted names for enumerations, quoted text
  // for strings. The subject's ident of 0 becomes NULL, so that it does not go against its foreign
  // key.
  const std::pair<const char16_t*, const char16_t*> attendus[] = {
      {u"IDENT", u"4"},          {u"GENREDEMANDEUR", u"'ddrUtilisateur'"}, {u"IDENTRESSOURCEDEMANDEUR", u"12"},
      {u"IDENTMATIERE", u"NULL"}, {u"PERIODECALENDRIER", u"'gcP2'"},        {u"ETATDEMANDE", u"'tdrDemandeRefusee'"},
      {u"OBJET", u"''"},         {u"COMMENTAIREDEMANDEUR", u"'Projecteur'"}};
  // Columns are found by name, so this check does not depend on their order.
  for (const auto& [nom, valeur] : attendus) EXPECT_EQ(colonnes.GetChamp(nom)->GetValeur(), valeur) << plat::ToUtf8(nom);
}

// Unlike the requester's genre, written as a quoted name, the recipient's genre is an INTEGER
// column: 0 for a group and 1 for a user.
TEST_F(NetDemandeReservation, ARecipientsSQLGenreIsItsNumber) {
  TDescriptionEssai d(Table(64), {u"TXiDemandeReservation", u"TXiCopieUtilisateur"});
  ASSERT_TRUE(d.Decrite);
  EXPECT_EQ(d.Table.NomTable, u"ZTV_DEMANDERESERVATIONDESTIN");
  EXPECT_EQ(d.Colonnes(), (std::vector<std::string>{"IDENT INTEGER NOT NULL", "IDENTDEMANDERESERVATION INTEGER NOT NULL",
                                                    "IDENTDESTINATAIRE INTEGER NOT NULL", "GENREDESTINATAIRE INTEGER"}));
  EXPECT_EQ(d.Table.ContraintePK()->FNom, u"PK_ZTV_DEMANDERESERVDESTIN");
  // The recipient's key names the user copies; it is GENREDESTINATAIRE that tells a group's ident
  // from a user's.
  EXPECT_EQ(d.ClesEtrangeres(),
            (std::vector<std::string>{"FK_DEMANDERESDESTINDEMANDERES IDENTDEMANDERESERVATION -> TXiDemandeReservation",
                                      "FK_DEMANDERESDESTINDESTIN IDENTDESTINATAIRE -> TXiCopieUtilisateur"}));
  const TDictionnaireStructureChamp colonnes(d.Table);
  // The same columns are filled twice, so the second round also shows that earlier values are
  // replaced.
  for (const auto& [genre, texte] : {std::pair{TypeGenreAdministre::Grp, u"0"}, std::pair{TypeGenreAdministre::User, u"1"}}) {
    TypeNetDemandeReservationDestinataire n{};
    n.Ident = 2;
    n.IdentDemandeReservation = 3;
    n.NetDestinataire = TypeNetAdministre{static_cast<uint8_t>(genre), 9};
    Supports<IStructureNetXi>(Table(64))->GetValeursStructure(colonnes, &n);
    EXPECT_EQ(colonnes.GetChamp(u"GENREDESTINATAIRE")->GetValeur(), texte);
    EXPECT_EQ(colonnes.GetChamp(u"IDENTDESTINATAIRE")->GetValeur(), u"9");
  }
}

// The two remaining kinds of lines are described here: the rooms with the value of their state,
// the sub-families with their index.
TEST_F(NetDemandeReservation, TheRoomAndSubFamilyLinesDescribeThemselves) {
  TDescriptionEssai r(Table(63), {u"TXiDemandeReservation", u"TXiRessource"});
  EXPECT_EQ(r.Table.NomTable, u"ZTV_DEMANDERESERVATIONRESS");
  EXPECT_EQ(r.Colonnes(), (std::vector<std::string>{"IDENT INTEGER NOT NULL", "IDENTDEMANDERESERVATION INTEGER NOT NULL",
                                                    "IDENTRESSOURCE INTEGER NOT NULL", "DOMAINERESSOURCE VARCHAR (160)",
                                                    "ETATRESSOURCEDEMANDE VARCHAR (50)"}));
  EXPECT_EQ(r.Table.ContraintePK()->FNom, u"PK_ZTV_DEMANDERESERVATIONRESS");
  EXPECT_EQ(r.ClesEtrangeres(),
            (std::vector<std::string>{"FK_DEMANDERESRESSEDEMANDERES IDENTDEMANDERESERVATION -> TXiDemandeReservation",
                                      "FK_DEMANDERESERVATIONRESSRESS IDENTRESSOURCE -> TXiRessource"}));
  TypeNetDemandeReservationRessource n{};
  n.EtatRessourceDemande = erd_Affectes;
  const TDictionnaireStructureChamp colonnes(r.Table);
  Supports<IStructureNetXi>(Table(63))->GetValeursStructure(colonnes, &n);
  // The state is one byte in the stream but a quoted name in SQL, which is why its column is a
  // VARCHAR.
  EXPECT_EQ(colonnes.GetChamp(u"ETATRESSOURCEDEMANDE")->GetValeur(), u"'erd_Affectes'");

  TDescriptionEssai f(Table(65), {u"TXiDemandeReservation", u"TXiSousFamille"});
  EXPECT_EQ(f.Table.NomTable, u"ZTV_DEMANDERESERVATIONFAMILLE");
  EXPECT_EQ(f.Table.ContraintePK()->FNom, u"PK_ZTV_DEMRESFAMILLE");
  EXPECT_EQ(f.ClesEtrangeres(),
            (std::vector<std::string>{"FK_DEMRESFAMILLEDEMRES IDENTDEMANDERESERVATION -> TXiDemandeReservation",
                                      "FK_DEMRESFAMILLESOUSFAMILLE IDENTSOUSFAMILLE -> TXiSousFamille"}));
  // Asserted, because the next lines read the first index.
  ASSERT_EQ(f.Table.Index().size(), 1u);
  EXPECT_EQ(f.Table.Index()[0].FNom, u"IX_ZTV_DEMRESFAMILLE");
  // Compared by pointer: the index has to refer to the table's own field objects, in this order.
  EXPECT_EQ(f.Table.Index()[0].FChamps, (std::vector<TStructureChamp*>{f.Table.Champ(1), f.Table.Champ(2)}));
}

}  // namespace
