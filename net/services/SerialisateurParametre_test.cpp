/*
 * Checks what each kind of parameter serialiser writes to a stream, byte for byte, and what it
 * reads back. The fixture builds two small tables, their net tables and a context that finds those
 * by name; its helpers run a container, or a whole serialiser, through an in-memory stream. Tests
 * that replace the serialiser of an element or field do so through a parameter list sharing the
 * same serialiser, so the change shows when the outer one writes. Expected bytes are
 * little-endian, and article numbers follow the order in which the fixture creates the articles.
 */
#include "net/services/SerialisateurParametre.h"

#include <gtest/gtest.h>

#include "data/netbase/ContexteSerialisation.h"
#include "data/netbase/NetXi.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/object/Possede.h"
#include "foundation/object/Resultat.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/serial/FormatSerialisation.h"
#include "foundation/testing/Octets.h"
#include "net/orders/ClassesRecevables.h"

namespace EssaiSerialisateurs {
struct TypeSalleSer {
  uint32_t Ident;
  uint32_t Places;
};
// Both fields are 4 bytes, at offsets 0 and 4, which fills the 8 bytes declared; a change of field
// must keep these figures in step with the struct.
ZV_ENREGISTREMENT_FIXE(TypeSalleSer, 8, (Ident, 0, EstIdent()), (Places, 4))
class TXiSalleSer : public TXiClientServeur<TypeSalleSer> {};
}  // namespace EssaiSerialisateurs
ZV_TYPEINFO(EssaiSerialisateurs::TypeSalleSer);

namespace {

using namespace EssaiSerialisateurs;

// Two tables of rooms (idents 101, 202 and 7) with their net tables, known
// by name to a serialisation context.
class Serialisateurs : public ::testing::Test {
 protected:
  // The tests count on the creation order: in Salles, ident 101 is article 1 (10 places) and 202
  // is article 2 (20 places); in Autres, ident 7 is article 1. The names declared to the context
  // are those given to the net tables, since a table is looked up by that name when a serialiser
  // is read.
  void SetUp() override {
    DeclarerClassesRecevablesDeBase();
    DeclarerClassesSerialisateursParametre();
    for (uint32_t ident : {101u, 202u}) Salles->CreerArticle(TypeSalleSer{ident, ident / 10});
    Autres->CreerArticle(TypeSalleSer{7, 70});
    contexte->DeclarerObjetConnu(u"Salles", NetSalles);
    contexte->DeclarerObjetConnu(u"Autres", NetAutres);
  }
  // The net tables go first, because they were built on the tables freed after them.
  void TearDown() override {
    Liberer(NetSalles);
    Liberer(NetAutres);
    Liberer(Salles);
    Liberer(Autres);
  }
  // Writes the value through the serialiser, then reads it back.
  std::string Ecrire(ISerialisateurParametre* AS, const TConteneurParametre& AValeur) {
    TMemoryStream flux;
    TPossede<TBinaryFormatter> f = Formatter(&flux);
    AS->ConteneurVersFormateur(AValeur, f.get());
    return flux.Octets();
  }
  TConteneurParametre Lire(ISerialisateurParametre* AS, const std::string& AOctets) {
    TMemoryStream flux;
    flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    // Writing left the position at the end, so without this the formatter would find nothing to
    // read.
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f = Formatter(&flux);
    TConteneurParametre c;
    AS->FormateurVersConteneur(c, f.get());
    return c;
  }
  // The serialiser written whole and read back by a reader that admits
  // only the classes a peer may send, with the context.
  TRef<ISerialisateurParametre> Relire(ISerialisateurParametre* AS) {
    TMemoryStream flux;
    {
      TPossede<TBinaryFormatter> f = Formatter(&flux);
      f->SerialiserInterface(AS, &TFSComplet::Classe);
    }
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f = Formatter(&flux);
    return Supports<ISerialisateurParametre>(f->DeserialiserInterface(&TFSComplet::Classe));
  }
  // Writing and reading use the same settings: the admitted classes and the fixture's context. The
  // formatter works on the caller's stream, so callers declare the stream first and it is
  // destroyed last.
  TPossede<TBinaryFormatter> Formatter(TMemoryStream* AFlux) {
    TPossede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, AFlux, false);
    f->SetClassesAdmises(TRef<IClassesAdmises>(ClassesRecevables().get()));
    f->SetContexte(TRef<IInterface>(static_cast<IContexteSerialisation*>(contexte.get())));
    return f;
  }
  static TConteneurParametre Nombre(uint32_t AValeur) {
    TConteneurParametre c;
    c.Octets.resize(4);
    std::memcpy(c.Octets.data(), &AValeur, 4);
    return c;
  }
  // Copies at most 4 bytes over a zero, so a shorter container gives a smaller number and an empty
  // one gives 0.
  static uint32_t Nombre(const TConteneurParametre& AC) {
    uint32_t v = 0;
    std::memcpy(&v, AC.Octets.data(), std::min<size_t>(4, AC.Octets.size()));
    return v;
  }

  TXiSalleSer* Salles = Creer<TXiSalleSer>();
  TXiSalleSer* Autres = Creer<TXiSalleSer>();
  // The net tables take the table pointers, so these members must stay declared after Salles and
  // Autres: members are initialised in declaration order.
  TNetXiEnregistrement* NetSalles = Creer<TNetXiEnregistrement>(nullptr, u"Salles", Salles, nullptr, true);
  TNetXiEnregistrement* NetAutres = Creer<TNetXiEnregistrement>(nullptr, u"Autres", Autres, nullptr, true);
  TRef<TContexteSerialisation> contexte{Creer<TContexteSerialisation>()};
};

TEST_F(Serialisateurs, EveryKindIsReadBackWholeWithItsSettings) {
  // Entries 6 and 9 are checked by index below, so a new kind belongs at the end.
  const TRef<ISerialisateurParametre> tous[] = {
      SerialisateurRaw(6),
      SerialisateurString(),
      SerialisateurWideString(),
      SerialisateurInterface(IResultat::IID),
      SerialisateurObject(),
      SerialisateurTableauDynamique(SerialisateurTableauDynamique(SerialisateurRaw(2))),
      SerialisateurTableauTailleFixe(SerialisateurRaw(4), 3),
      SerialisateurRecord(12, {{u"Ident", 0}, {u"Genre", 4}, {u"Places", 8}}),
      SerialisateurNumeroArticle(Salles),
      SerialisateurNumeroEtGenreArticle(u"AGenre", {nullptr, Salles, Autres}),
      SerialisateurArticle(Salles),
  };
  for (const TRef<ISerialisateurParametre>& s : tous) {
    TRef<ISerialisateurParametre> lu = Relire(s.get());
    ASSERT_TRUE(lu) << plat::ToUtf8(s->Decrire());
    // The serialiser read back is another object, so the two are compared by description, which
    // includes nested kinds and table names.
    EXPECT_EQ(lu->Decrire(), s->Decrire());
    EXPECT_EQ(lu->TailleMemoire(), s->TailleMemoire());
  }
  // Three elements of 4 bytes, with nothing added for a count.
  EXPECT_EQ(tous[6]->TailleMemoire(), 12);
  EXPECT_EQ(tous[9]->Decrire(), u"NumeroEtGenreArticle(AGenre, NIL, Salles, Autres)");
}

TEST_F(Serialisateurs, AnArticleNumberTravelsAsItsIdent) {
  TRef<ISerialisateurParametre> s = SerialisateurNumeroArticle(Salles);
  EXPECT_EQ(Hex(Ecrire(s.get(), Nombre(2))), "CA 00 00 00");  // 202
  // Number 0 stands for no article: it travels as 0 and raises nothing, unlike the unknown number
  // 9 below.
  EXPECT_EQ(Hex(Ecrire(s.get(), Nombre(0))), "00 00 00 00");
  // The length is passed explicitly because the literal holds zero bytes, where a plain conversion
  // to a string would stop.
  EXPECT_EQ(Nombre(Lire(s.get(), std::string("\x65\0\0\0", 4))), 1u);  // 101
  // 0x66 is 102, an ident that no article of Salles has.
  EXPECT_THROW(Lire(s.get(), std::string("\x66\0\0\0", 4)), EExceptionArticleInexistant);
  EXPECT_THROW(Ecrire(s.get(), Nombre(9)), EExceptionArticleInexistant);
}

TEST_F(Serialisateurs, AnArrayOfNumbersSendsOneIdentPerElement) {
  TRef<ISerialisateurParametre> s = SerialisateurTableauDynamique(SerialisateurRaw(4));
  TListeInfoParametres parametres{{u"ANumeros", 16, Modes({mpEntrant, mpParReference}), s}};
  // The path reaches the element description held inside s, so s itself now writes idents instead
  // of raw numbers.
  InfoParametreDeNom(parametres, u"ANumeros.Elements")->Serialisateur = SerialisateurNumeroArticle(Salles);
  TConteneurParametre c;
  c.Elements = {Nombre(1), Nombre(2)};
  // The count 2 on four bytes, then 0x65 (101) for article 1 and 0xCA (202) for article 2.
  EXPECT_EQ(Hex(Ecrire(s.get(), c)), "02 00 00 00 65 00 00 00 CA 00 00 00");
  const TConteneurParametre lu = Lire(s.get(), std::string("\x01\0\0\0\xCA\0\0\0", 8));
  ASSERT_EQ(lu.Elements.size(), 1u);
  EXPECT_EQ(Nombre(lu.Elements[0]), 2u);
}

TEST_F(Serialisateurs, ANumberAndGenreTakesItsTableFromTheGenre) {
  TRef<ISerialisateurParametre> s = SerialisateurNumeroEtGenreArticle(u"AGenre", {nullptr, Salles, Autres});
  TConteneurParametre c = Nombre(1);
  // Plays the rest of the call: it answers only for AGenre, with the single byte 2, which selects
  // Autres.
  s->LireAutresParametres(c, [](const Chaine& ANom, TConteneurParametre& AGenre) {
    if (ANom != u"AGenre") return false;
    AGenre.Octets = {2};
    return true;
  });
  EXPECT_EQ(c.Genre, 2);
  // The genre byte comes first, then the ident: article 1 is 7 in Autres, where Salles would have
  // given 101.
  EXPECT_EQ(Hex(Ecrire(s.get(), c)), "02 07 00 00 00");
  const TConteneurParametre lu = Lire(s.get(), std::string("\x01\xCA\0\0\0", 5));
  EXPECT_EQ(lu.Genre, 1);
  EXPECT_EQ(Nombre(lu), 2u);
  // Genre 0 has a nil table and genre 3 lies past the three entries; both end in the same error.
  for (const char* sansTable : {"\x00\x07\0\0\0", "\x03\x07\0\0\0"}) {
    try {
      Lire(s.get(), std::string(sansTable, 5));
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Il ne peut pas y avoir de numéro associé à cette valeur du genre");
    }
  }
}

// The elements of an array of numbers whose table a genre parameter
// chooses each take that genre.
TEST_F(Serialisateurs, AnArrayOfNumbersAndGenreTakesTheGenreForEachElement) {
  TRef<ISerialisateurParametre> s = SerialisateurTableauDynamique(SerialisateurRaw(4));
  TListeInfoParametres parametres{{u"ANumeros", 16, Modes({mpEntrant, mpParReference}), s}};
  InfoParametreDeNom(parametres, u"ANumeros.Elements")->Serialisateur =
      SerialisateurNumeroEtGenreArticle(u"AGenre", {nullptr, Salles, Autres});
  TConteneurParametre c;
  c.Elements = {Nombre(1), Nombre(2)};
  // The call is made on the array, which has to pass it on to its elements: neither container has
  // a genre of its own beforehand.
  s->LireAutresParametres(c, [](const Chaine& ANom, TConteneurParametre& AGenre) {
    if (ANom != u"AGenre") return false;
    AGenre.Octets = {1};
    return true;
  });
  // Each element repeats its genre byte before its ident, so two elements take 4 + 2 * 5 = 14
  // bytes.
  EXPECT_EQ(Hex(Ecrire(s.get(), c)), "02 00 00 00 01 65 00 00 00 01 CA 00 00 00");
}

TEST_F(Serialisateurs, ARecordSendsEachFieldAndAFieldCanTravelAsAnIdent) {
  TRef<ISerialisateurParametre> s = SerialisateurRecord(8, {{u"Numero", 0}, {u"Places", 4}});
  TListeInfoParametres parametres{{u"ASalle", 16, Modes({mpEntrant, mpParReference}), s}};
  // Both segments differ in case from the declared names and still match.
  TInfoParametreServiceInvocable* champ = InfoParametreDeNom(parametres, u"asalle.NUMERO");
  ASSERT_NE(champ, nullptr);
  EXPECT_EQ(champ->Offset, 0);
  EXPECT_EQ(InfoParametreDeNom(parametres, u"ASalle.Inconnu"), nullptr);
  champ->Serialisateur = SerialisateurNumeroArticle(Salles);
  TConteneurParametre c;
  c.Octets = {1, 0, 0, 0, 30, 0, 0, 0};  // article 1 (ident 101), 30 places
  EXPECT_EQ(Hex(Ecrire(s.get(), c)), "65 00 00 00 1E 00 00 00");
  // The ident 202 becomes article number 2 in the record's bytes, while Places, still raw, passes
  // unchanged.
  EXPECT_EQ(Lire(s.get(), std::string("\xCA\0\0\0\x05\0\0\0", 8)).Octets, (std::vector<uint8_t>{2, 0, 0, 0, 5, 0, 0, 0}));
  // Travelled whole, the field keeps its serialiser.
  EXPECT_EQ(Relire(s.get())->Decrire(), u"Record(8, Numero@0:NumeroArticle(Salles), Places@4:Raw(4))");
}

TEST_F(Serialisateurs, AFixedArrayHasNoCountAndAWideStringIsAText) {
  TRef<ISerialisateurParametre> fixe = SerialisateurTableauTailleFixe(SerialisateurRaw(2), 2);
  TConteneurParametre c;
  c.Elements = {TConteneurParametre{}, TConteneurParametre{}};
  c.Elements[0].Octets = {1, 0};
  c.Elements[1].Octets = {2, 0};
  // Two elements of two bytes and no count before them, so the reader relies on the size set in
  // the serialiser.
  EXPECT_EQ(Hex(Ecrire(fixe.get(), c)), "01 00 02 00");
  EXPECT_EQ(Lire(fixe.get(), std::string("\x03\0\x04\0", 4)).Elements[1].Octets, (std::vector<uint8_t>{4, 0}));
  TConteneurParametre texte;
  texte.Texte = u"Salle é";
  EXPECT_EQ(Ecrire(SerialisateurWideString().get(), texte), Ecrire(SerialisateurString().get(), texte));
}

TEST_F(Serialisateurs, AnObjectIsWrittenWholeOrAsNil) {
  TRef<ISerialisateurParametre> s = SerialisateurObject();
  // A counted object is kept alive by its reference while it is written.
  auto* objet = Creer<TErreur>(Chaine(u"salle occupée"));
  TRef<IResultat> garde(objet);
  TConteneurParametre c;
  // The deleter does nothing because the counted reference above owns the object; an ordinary
  // shared_ptr would destroy it a second time.
  c.Objet = std::shared_ptr<TObject>(objet, [](TObject*) {});
  const std::string octets = Ecrire(s.get(), c);
  const TConteneurParametre lu = Lire(s.get(), octets);
  auto* erreur = dynamic_cast<TErreur*>(lu.Objet.get());
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->GetMessage(), u"salle occupée");
  EXPECT_EQ(Lire(s.get(), Ecrire(s.get(), TConteneurParametre{})).Objet, nullptr);  // "NIL"
}

TEST_F(Serialisateurs, AWholeArticleTravelsInItsStoredForm) {
  TRef<ISerialisateurParametre> s = SerialisateurArticle(Salles);
  TConteneurParametre c;
  // The record's memory image: ident 202 at offset 0, 20 places at offset 4.
  c.Octets = {0xCA, 0, 0, 0, 20, 0, 0, 0};
  const std::string octets = Ecrire(s.get(), c);
  EXPECT_EQ(Lire(s.get(), octets).Octets, c.Octets);
}

TEST_F(Serialisateurs, ATableTheReaderDoesNotKnowIsRefused) {
  TRef<ISerialisateurParametre> s = SerialisateurNumeroArticle(Salles);
  // Withdraws the name from the context after s was built, so s still has its table but the name
  // no longer leads to one.
  contexte->DeclarerObjetConnu(u"Salles", nullptr);
  EXPECT_ANY_THROW(Relire(s.get()));
}

}  // namespace
