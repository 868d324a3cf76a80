/*
 * Checks net tables by writing one to bytes in memory and reading those bytes into a second, empty
 * one. Most failure cases alter or cut the written bytes at an offset computed from the stored
 * form, so the tests depend on the 8-byte header and on each article taking 4 + TAILLE bytes. What
 * is then compared is the exception or result tree raised and the articles the second table still
 * holds. The last tests leave this path: they look at results of refused operations, received
 * commands and the smallest size of records stored field by field.
 */
#include "data/netbase/NetXi.h"

#include <gtest/gtest.h>

#include "data/netbase/ResultatsBase.h"
#include "data/testing/NetTablesTest.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"

// Stored records written field by field, for the fewest bytes they take.
struct TypeNetMinimalEssai {
  uint32_t Ident;
  Chaine Nom;
  TestXi::TypeGenreCible Genre;
  bool Actif;
  double Valeur;
  int16_t Court;
  uint8_t Octet;
  int64_t Grand;
};
ZV_ENREGISTREMENT(TypeNetMinimalEssai, (Ident), (Nom), (Genre), (Actif), (Valeur), (Court), (Octet), (Grand))
struct TypeNetImbriqueEssai {
  TypeNetMinimalEssai Premier;
  Chaine Commentaire;
};
ZV_ENREGISTREMENT(TypeNetImbriqueEssai, (Premier), (Commentaire))
ZV_TYPEINFO(TypeNetMinimalEssai);
ZV_TYPEINFO(TypeNetImbriqueEssai);

namespace {

using namespace TestXi;

// A table, its net table, and a memory stream with a binary formatter.
struct Table {
  // Xi is declared before Net, so it is already built when its pointer is passed to Net. The
  // destructor goes the other way and releases Net while the table it wraps still exists.
  explicit Table(bool ACanary = true) : Xi(Creer<TXiVille>()), Net(Creer<TNetVille>(nullptr, Xi, ACanary)) {}
  ~Table() {
    Liberer(Net);
    Liberer(Xi);
  }
  // Returns the article's number in the table, not its ident. The ident is passed as 0 and the
  // table assigns it from its counter: the first town of a new table gets 1, the second 2.
  uint32_t Ajouter(const Chaine& ANom, uint32_t APopulation) {
    TypeVille v{0, ANom, APopulation, TypeGenreCible::Lieu};
    return Xi->CreerCS(v);
  }
  TXiVille* Xi;
  TNetVille* Net;
};

// When SerialiserTout throws, the local stream goes with it and the caller gets no bytes. A test
// that needs the output of a failed write must keep its own stream.
std::string Ecrire(TCustomNetDonnee* ADonnee) {
  TMemoryStream flux;
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  try {
    ADonnee->SerialiserTout(f, &TFSComplet::Classe);
  } catch (...) {
    Liberer(f);
    throw;
  }
  Liberer(f);
  return flux.Octets();
}

// Articles created before a failure stay in the table, and the callers count them after catching
// the exception.
void Lire(TCustomNetDonnee* ADonnee, const std::string& AOctets) {
  TMemoryStream flux;
  flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  // Writing leaves the position at the end, so without this the formatter would find nothing to
  // read.
  flux.SetPosition(0);
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  try {
    ADonnee->DeserialiserTout(f, &TFSComplet::Classe);
  } catch (...) {
    Liberer(f);
    throw;
  }
  Liberer(f);
}

// Reads four little-endian bytes, so 41 72 54 69 gives 0x69547241. Each char goes through uint8_t
// first, because a signed char of 0x80 or more would otherwise spread its sign over the higher
// bytes. The caller must ensure that p + 3 is inside the string.
uint32_t U32(const std::string& o, size_t p) {
  return uint32_t(uint8_t(o[p])) | uint32_t(uint8_t(o[p + 1])) << 8 | uint32_t(uint8_t(o[p + 2])) << 16 |
         uint32_t(uint8_t(o[p + 3])) << 24;
}

// The messages of a result tree, depth first, the root first.
std::vector<Chaine> Messages(const TRef<IResultat>& r) {
  std::vector<Chaine> m{r->GetMessage()};
  for (const auto& d : r->Descendants()) m.push_back(d->GetMessage());
  return m;
}

// 76 bytes, with the ident at 0, the population at 68 and the genre at 72. The second article's
// check value is therefore at 8 + 4 + 76 = 88.
constexpr size_t TAILLE = sizeof(TypeVille);

TEST(NetXi, UneSectionFaitLAllerRetour) {
  Table a;
  a.Ajouter(u"Lyon", 500000);
  a.Ajouter(u"Nice", 340000);
  EXPECT_EQ(a.Xi->CompteurIdent(), 2u);
  const std::string o = Ecrire(a.Net);
  ASSERT_EQ(o.size(), 8 + 2 * (4 + TAILLE));
  EXPECT_EQ(U32(o, 0), 2u);  // ident counter
  EXPECT_EQ(U32(o, 4), 2u);  // count
  EXPECT_EQ(o.substr(8, 4), "ArTi");
  EXPECT_EQ(U32(o, 12), 1u);  // the first town's ident, in its fixed layout
  EXPECT_EQ(U32(o, 12 + 68), 500000u);
  Table b;
  Lire(b.Net, o);
  ASSERT_EQ(b.Xi->NombreArticles(), 2u);
  EXPECT_EQ(b.Xi->CompteurIdent(), 2u);
  TypeVille v{};
  // Articles are looked up by ident and then read by number, since the two are separate values.
  b.Xi->Get(b.Xi->IdentEnNumero(2), v);
  EXPECT_EQ(Chaine(v.Nom), u"Nice");
  EXPECT_EQ(v.Population, 340000u);
  EXPECT_EQ(v.Genre, TypeGenreCible::Lieu);
  // A later local creation gets the ident after the counter.
  EXPECT_EQ(b.Xi->NumeroEnIdent(b.Ajouter(u"Pau", 77000)), 3u);
}

TEST(NetXi, UnArticleNonConvertiEstSignaleEtLaLectureContinue) {
  Table a;
  a.Ajouter(u"Lyon", 1);
  a.Ajouter(u"Atlantide", 2);
  a.Ajouter(u"Nice", 3);
  std::string o;
  try {
    Ecrire(a.Net);
    FAIL() << "the failed article is reported";
  } catch (EExceptionSerializationNetDonnee& e) {
    EXPECT_EQ(Messages(e.Resultat()),
              (std::vector<Chaine>{u"Erreur de sérialisation NetDonnee Villes", u"Erreur écriture données de la table Villes",
                                   u"Erreur conversion sérialisation Villes", u"Nom introuvable"}));
  }
  // Written anyway: the failed article is its check value alone.
  TMemoryStream flux;
  // The write is repeated on a stream that outlives the exception, because Ecrire returns nothing
  // when it throws.
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  EXPECT_THROW(a.Net->SerialiserTout(f, &TFSComplet::Classe), EExceptionSerializationNetDonnee);
  Liberer(f);
  o = flux.Octets();
  // Three check values but two bodies: 8 + 12 + 152 = 172 bytes.
  ASSERT_EQ(o.size(), 8 + 3 * 4 + 2 * TAILLE);
  EXPECT_EQ(U32(o, 8 + 4 + TAILLE), 0x63456E41u);
  EXPECT_EQ(o.substr(8 + 4 + TAILLE, 4), "AnEc");
  Table b;
  try {
    Lire(b.Net, o);
    FAIL() << "the article that was not written is reported";
  } catch (EExceptionDeserializationNetDonnee& e) {
    EXPECT_EQ(Messages(e.Resultat()),
              (std::vector<Chaine>{u"Erreur de désérialisation NetDonnee Villes", u"LireDonnee Villes : Erreur chargement",
                                   u"Villes - Article non écrit"}));
  }
  EXPECT_EQ(b.Xi->NombreArticles(), 2u);
  // Ident 3 comes after the failed article, so finding it proves that the reader went on right
  // behind the lone check value, without skipping a body.
  EXPECT_NE(b.Xi->IdentEnNumero(3), 0u);
}

TEST(NetXi, UnCanaryInconnuArreteLaLecture) {
  Table a;
  a.Ajouter(u"Lyon", 1);
  a.Ajouter(u"Nice", 2);
  std::string o = Ecrire(a.Net);
  // Offset 88, just behind the first article. With an unknown value there, the reader cannot tell
  // whether a body follows, so it stops instead of going on to the next article.
  o[8 + 4 + TAILLE] = 'X';  // the second check value
  Table b;
  try {
    Lire(b.Net, o);
    FAIL();
  } catch (EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), u"Villes - Canary article non vérifié (décalage ?)");
  }
  EXPECT_EQ(b.Xi->NombreArticles(), 1u);
  // A stream cut inside the check value fails the same way.
  Table c;
  // Keeps 90 bytes, which is two of the four bytes of the second check value.
  EXPECT_THROW(Lire(c.Net, o.substr(0, 8 + 4 + TAILLE + 2)), EExceptionLectureFichier);
}

// A stream that ends inside an article stops the table with an error that
// names it and the article's rank; the articles before are kept.
TEST(NetXi, UnFluxCoupeDansUnArticleNommeLaTableEtLeRang) {
  Table a;
  a.Ajouter(u"Lyon", 1);
  a.Ajouter(u"Nice", 2);
  const std::string o = Ecrire(a.Net);
  // The cuts fall at 102, ten bytes into the second body, and at 167, one byte short of the full
  // 168.
  for (const size_t coupe : {8 + 4 + TAILLE + 4 + 10, 8 + 4 + TAILLE + 4 + TAILLE - 1}) {
    Table b;
    try {
      Lire(b.Net, o.substr(0, coupe));
      FAIL();
    } catch (EExceptionLectureFichier& e) {
      EXPECT_EQ(e.Message(), u"LireArticle Villes : Erreur de lecture de l'article de rang 2");
    }
    EXPECT_EQ(b.Xi->NombreArticles(), 1u);
  }
}

TEST(NetXi, LesArticlesViergesSontIgnores) {
  Table a;
  a.Ajouter(u"Lyon", 1);
  a.Ajouter(u"Nice", 2);
  std::string o = Ecrire(a.Net);
  // Fills bytes 12 to 87 only. The check value at 8 stays valid, so the article is skipped for its
  // content and not for its marker.
  std::fill(o.begin() + 8 + 4, o.begin() + 8 + 4 + TAILLE, '\xFF');
  Table b;
  Lire(b.Net, o);
  EXPECT_EQ(b.Xi->NombreArticles(), 1u);
  EXPECT_TRUE(b.Net->EstArticleVierge({}));
  // The writer always writes the check value; a reader of a table without
  // them reads the articles one after the other.
  Table sans(false), lu(false);
  sans.Ajouter(u"Pau", 3);
  std::string s = Ecrire(sans.Net);
  EXPECT_EQ(s.size(), 8 + 4 + TAILLE);
  // Removes the check value that the writer put at offset 8. This reader does not expect one and
  // would take those four bytes for the start of the article.
  s.erase(8, 4);
  Lire(lu.Net, s);
  EXPECT_EQ(lu.Xi->NombreArticles(), 1u);
}

TEST(NetXi, EntetesEtComptesIncoherents) {
  Table a;
  a.Ajouter(u"Lyon", 1);
  a.Ajouter(u"Nice", 2);
  // In full mode the count announced must match the articles written.
  TMemoryStream flux;
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  TRef<IErreur> e;
  // EcrireDonnee is called without SerialiserTout, which sets the announced count, so that count
  // does not match the two articles in the table. The empty stream checked below shows that the
  // mismatch is found before any byte is written.
  EXPECT_THROW(a.Net->EcrireDonnee(f, e), EExceptionEcritureFichier);
  Liberer(f);
  EXPECT_EQ(flux.Octets().size(), 0u);
  // A count that does not fit in what remains is refused before reading.
  std::string o = Ecrire(a.Net);
  // Byte 7 is the high byte of the count, so the value becomes 0x01000002.
  o[7] = 1;  // 16 777 218 articles announced
  Table b;
  try {
    Lire(b.Net, o);
    FAIL();
  } catch (EExceptionLectureStream& x) {
    EXPECT_EQ(x.Message(), u"Villes : Erreur lecture entête");
  }
  EXPECT_EQ(b.Xi->NombreArticles(), 0u);
  Table c;
  // Six bytes hold the whole ident counter but only half of the count.
  EXPECT_THROW(Lire(c.Net, o.substr(0, 6)), EExceptionLectureStream);
}

TEST(NetXi, UnArticleIllisibleNEstPasCree) {
  Table a;
  a.Ajouter(u"Lyon", 1);
  a.Ajouter(u"Nice", 2);
  std::string o = Ecrire(a.Net);
  // Offset 84. The body keeps its length, so the reader is still aligned on the next article, and
  // Nice is created although Lyon fails.
  o[8 + 4 + 72] = 9;  // the first town's genre is out of its type
  Table b;
  try {
    Lire(b.Net, o);
    FAIL();
  } catch (EExceptionDeserializationNetDonnee& e) {
    const auto m = Messages(e.Resultat());
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[2], u"LireArticle Villes : Erreur de convertion");
    EXPECT_EQ(m[3], u"Erreur conversion déserialisation Villes (TXiVille)");
    EXPECT_EQ(m[4], u"Erreur de lecture du flux");  // the cause, kept under the conversion error
  }
  EXPECT_EQ(b.Xi->NombreArticles(), 1u);
}

TEST(NetXi, UneCreationRefuseeGardeSonIndexAuTravers) {
  Table a;
  a.Ajouter(u"Lyon", 1);
  TRef<IResultat> r;
  try {
    // The same name with another population: the name alone is enough for the refusal.
    a.Ajouter(u"Lyon", 2);
    FAIL();
  } catch (EResultat& e) {
    // The reference keeps the result alive after the exception is gone; the pointer c below relies
    // on it.
    r = e.Resultat();
  }
  auto* c = dynamic_cast<TResultatBaseCreationImpossible*>(r.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetMessage(), u"Cet article existe déjà");
  EXPECT_EQ(c->FIdentifiantIndexErreur, 2);
  EXPECT_TRUE(c->ErreurDoublon());
  EXPECT_TRUE(c->GetEstAnnulation());
  EXPECT_EQ(c->FNetTable, a.Net);
  EXPECT_EQ(c->FTableXi, a.Xi);
  TMemoryStream flux;
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  f->SerialiserInterface(r.get(), &TFSComplet::Classe);
  flux.SetPosition(0);
  const TRef<IResultat> lu = Supports<IResultat>(f->DeserialiserInterface(&TFSComplet::Classe));
  Liberer(f);
  auto* l = dynamic_cast<TResultatBaseCreationImpossible*>(lu.get());
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->FIdentifiantIndexErreur, 2);
  EXPECT_EQ(l->GetMessage(), u"Cet article existe déjà");
  // The table pointers are not written to the stream, so the copy has their default, while the
  // index identifier survives the trip.
  EXPECT_EQ(l->FNetTable, nullptr);
  EXPECT_EQ(l->FTableXi, nullptr);
  // No index in question: -1, and a failure rather than a cancellation.
  auto* sans = Creer<TResultatBaseCreationImpossible>();
  // Takes ownership of the new result, which sans then only points to.
  TRef<IResultat> garde(sans);
  EXPECT_EQ(sans->FIdentifiantIndexErreur, -1);
  EXPECT_FALSE(sans->ErreurDoublon());
  EXPECT_FALSE(sans->GetEstAnnulation());
  EXPECT_TRUE(sans->GetEstUneErreur());
}

TEST(NetXi, MessagesDesResultats) {
  const struct {
    TRef<IResultat> r;
    const char16_t* message;
  } cas[] = {
      {TRef<IResultat>(Creer<TResultatBaseArticleInexistant>()), u"Article Inexistant"},
      {TRef<IResultat>(Creer<TResultatBaseModificationImpossible>()), u"Modification impossible"},
      {TRef<IResultat>(Creer<TResultatBaseSuppressionImpossible>()), u"Suppression impossible"},
      {TRef<IResultat>(Creer<TResultatBaseArticleParDefaut>()),
       u"Le traitement n'est pas autorisé sur un article par défaut"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.r->GetMessage(), c.message);
    EXPECT_TRUE(c.r->GetEstUneErreur());
    EXPECT_FALSE(c.r->GetEstAnnulation());
  }
}

TEST(NetXi, CommandesRecues) {
  Table a;
  const uint32_t lyon = a.Ajouter(u"Lyon", 1);
  TRef<IErreur> e;
  // A deletion is given by its ident alone, so the stored article can be empty.
  a.Net->TraiterCommandeArticle(S, 99, {}, e);  // unknown ident: nothing
  EXPECT_FALSE(e);
  std::vector<uint8_t> stocke;
  uint32_t ident = 0;
  a.Net->SerialisationXiArticle(lyon, ident, stocke);
  EXPECT_EQ(ident, 1u);
  Table b;
  b.Net->TraiterCommandeArticle(C, ident, stocke, e);
  EXPECT_FALSE(e);
  ASSERT_EQ(b.Xi->NombreArticles(), 1u);
  // No header was read here: the counter moved up to the ident carried by the command.
  EXPECT_EQ(b.Xi->CompteurIdent(), 1u);
  b.Net->TraiterCommandeArticle(C, ident, stocke, e);  // the unique index refuses it
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Impossible de créer un article (Villes) - Erreur = 2");
  // The error is cleared between commands so that each check sees only what its own command
  // reported.
  e = nullptr;
  // The size is checked against the fixed layout, and the article already stored under this ident
  // is still there for the deletion that follows.
  b.Net->TraiterCommandeArticle(M, ident, std::vector<uint8_t>(3), e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Villes : article reçu de 3 octets au lieu de 76");
  e = nullptr;
  b.Net->TraiterCommandeArticle(S, ident, {}, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(b.Xi->NombreArticles(), 0u);
  EXPECT_EQ(a.Net->StrTexteErreurArticleInexistant(), u"Article inexistant Villes (TXiVille)");
}

TEST(NetXi, LaTailleMinimaleDUnArticleLuChampParChamp) {
  // Numbers at their width, an enumeration or a Boolean one byte, a text its
  // 4-byte count; a nested record in its place.
  const struct {
    PTypeInfo Type;
    int32_t Taille;
  } cas[] = {
      {TypeInfo<TypeNetMinimalEssai>(), 4 + 4 + 1 + 1 + 8 + 2 + 1 + 8},
      {TypeInfo<TypeNetImbriqueEssai>(), 29 + 4},
      {TypeInfo<uint32_t>(), 0},
      {nullptr, 0},
  };
  // The last case has a null type, so the failure text must not read its name.
  for (const auto& c : cas) EXPECT_EQ(TailleMinimaleChampParChamp(c.Type), c.Taille) << (c.Type ? plat::ToUtf8(c.Type->Nom) : "nul");
}

}  // namespace
