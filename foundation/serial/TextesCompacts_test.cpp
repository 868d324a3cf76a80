// A record whose texts are compact goes through every formatter, the field
// catalogue and the key comparers exactly as the same record with `Chaine`
// texts: same bytes written, same values read back, same listings, same
// orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/object/Enregistrement.h"
#include "foundation/object/RTTIChamps.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "foundation/serial/TextFormatter.h"
#include "foundation/text/ChaineCompacte.h"
#include "platform/text/Text.h"

namespace TestTextesCompacts {

// The same record twice: texts as Chaine, texts compact.
struct TypeLieuChaine {
  Chaine Ville;
  uint16_t Code;
};
ZV_ENREGISTREMENT(TypeLieuChaine, (Ville), (Code))
struct TypeFicheChaine {
  uint32_t Ident;
  Chaine Nom;
  TypeLieuChaine Lieu;
  bool Actif;
  Chaine Note;
  Chaine Memoire;
};
// EnMemoire() keeps Memoire out of the binary form: the tests give it different values on each
// side of a round trip and still expect identical bytes.
ZV_ENREGISTREMENT(TypeFicheChaine, (Ident, EstIdent()), (Nom), (Lieu), (Actif), (Note), (Memoire, EnMemoire()))

struct TypeLieuCompact {
  ChaineCompacte Ville;
  uint16_t Code;
};
ZV_ENREGISTREMENT(TypeLieuCompact, (Ville), (Code))
struct TypeFicheCompacte {
  uint32_t Ident;
  ChaineCompacte Nom;
  TypeLieuCompact Lieu;
  bool Actif;
  ChaineCompacte Note;
  ChaineCompacte Memoire;
};
ZV_ENREGISTREMENT(TypeFicheCompacte, (Ident, EstIdent()), (Nom), (Lieu), (Actif), (Note), (Memoire, EnMemoire()))

}  // namespace TestTextesCompacts

using namespace TestTextesCompacts;
// These stand at global scope, where the using directive above lets the record names be found
// unqualified.
ZV_TYPEINFO(TypeLieuChaine);
ZV_TYPEINFO(TypeFicheChaine);
ZV_TYPEINFO(TypeLieuCompact);
ZV_TYPEINFO(TypeFicheCompacte);

namespace {

struct TCasFiche {
  // Label of the case, for the failure traces and for telling cases apart; the text given to the
  // record's own Nom field is Nom_.
  const char* Nom;
  Chaine Nom_, Ville, Note;
};

const std::vector<TCasFiche>& Cas() {
  // Built once and kept, so the references and label pointers handed out stay valid and
  // comparable. The lengths run from 0 to 1002 units, and any two cases differ in at least one
  // text, which the comparison test relies on.
  static const std::vector<TCasFiche> cas = {
      {"vides", u"", u"", u""},
      {"courts", u"Li", u"Pau", u"ok"},
      {"sept et huit", u"abcdefg", u"abcdefgh", u"x"},
      {"accents", u"\u00c9lodie", u"Saint-\u00c9tienne", u"d\u00e9j\u00e0 vu"},
      {"hors BMP", u"\U0001F600", u"\U0001D11E clef", u"\uffff\U00010000"},
      {"surrogates seuls", Chaine(1, char16_t(0xD800)), Chaine{u'a', char16_t(0xDC00)}, u"fin"},
      {"long", Chaine(300, u'w'), Chaine(70, u'\u00e8'), Chaine(1000, u'q') + u"\U0001F600"},
  };
  return cas;
}

// The initialisers follow the declaration order of the fields. This function and the next must
// give equal values, or the tests would compare two different records; only the three texts vary
// from case to case.
TypeFicheChaine FicheChaine(const TCasFiche& c) {
  return {7, c.Nom_, {c.Ville, 75}, true, c.Note, u"jamais ecrit"};
}
TypeFicheCompacte FicheCompacte(const TCasFiche& c) {
  return {7, c.Nom_, {c.Ville, 75}, true, c.Note, u"jamais ecrit"};
}

std::string Contenu(const TMemoryStream& AFlux) { return AFlux.Octets(); }

// The stream is a local object, so the formatter must not own it: it is released first and the
// stream is still there to be read.
template <class T>
std::string EcrireBinaire(const T& AFiche) {
  TMemoryStream flux;
  TBinaryFormatter* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  EXPECT_GT(f->PrmWrite(&AFiche, TypeInfo<T>()), 0);
  Liberer(f);
  return Contenu(flux);
}

// Reads ABytes into AFiche, from a memory stream as it lies (the flattened
// reading) or from a stream that is not (field by field).
template <class T>
int LireBinaire(const std::string& AOctets, T& AFiche, bool ADirect) {
  // This subclass adds nothing; its type is all that distinguishes it from a plain TMemoryStream,
  // and that is what leads to the field by field reading.
  struct TFluxIndirect : TMemoryStream {};
  TMemoryStream direct;
  TFluxIndirect indirect;
  TMemoryStream& flux = ADirect ? direct : indirect;
  flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  // Writing leaves the position at the end, so without this the formatter would find nothing to
  // read.
  flux.SetPosition(0);
  TBinaryFormatter* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  const int r = f->PrmRead(&AFiche, TypeInfo<T>());
  Liberer(f);
  return r;
}

template <class T>
std::string EcrireTexte(const T& AFiche) {
  TMemoryStream flux;
  TFormateurTexte* f = Creer<TFormateurTexte>(TEncoding::Utf8, true, &flux, false, u"", u"  ");
  f->PrmWrite(&AFiche, TypeInfo<T>());
  Liberer(f);
  return Contenu(flux);
}

template <class T>
std::vector<Chaine> Listage(const T& AFiche) {
  TPossede<TInfosChamps> infos(CreerInfosChamps(TypeInfo<T>()));
  std::vector<Chaine> r = infos->StrContenu(&AFiche, true);
  // Each field's name and kind (offsets differ with the texts' size).
  for (TInfoChamp* c : infos->GetListeChamps()) r.push_back(c->NomChamp() + u":" + NomTypeKind(c->TypeKind()));
  return r;
}

TEST(TextesCompacts, BinaryAndTextFormsAreThoseOfTheSameRecordWithChaine) {
  for (const TCasFiche& c : Cas()) {
    SCOPED_TRACE(c.Nom);
    const TypeFicheChaine a = FicheChaine(c);
    const TypeFicheCompacte b = FicheCompacte(c);
    // The bytes of the Chaine record are the reference for both records and both ways of reading,
    // so an error in writing compact texts cannot be hidden by a matching error in reading them.
    const std::string octets = EcrireBinaire(a);
    EXPECT_EQ(EcrireBinaire(b), octets);
    EXPECT_EQ(EcrireTexte(b), EcrireTexte(a));
    EXPECT_EQ(Listage(b), Listage(a));
    for (bool direct : {true, false}) {
      SCOPED_TRACE(direct ? "direct" : "field by field");
      TypeFicheChaine la{};
      TypeFicheCompacte lb{};
      // The preset differs from both the empty text and the "jamais ecrit" of the source record,
      // so clearing the field or overwriting it would show.
      lb.Memoire = u"garde";
      la.Memoire = u"garde";
      const int ra = LireBinaire(octets, la, direct);
      EXPECT_EQ(LireBinaire(octets, lb, direct), ra);
      // The count must cover the whole stream: a reader that stopped early would leave bytes
      // behind.
      EXPECT_EQ(ra, static_cast<int>(octets.size()));
      // What was read is what the Chaine record read (a lone surrogate
      // travels as U+FFFD in both), and writes the same bytes again.
      EXPECT_EQ(lb.Nom, la.Nom);
      EXPECT_EQ(lb.Lieu.Ville, la.Lieu.Ville);
      EXPECT_EQ(lb.Note, la.Note);
      EXPECT_EQ(lb.Memoire, u"garde");
      EXPECT_EQ(lb.Lieu.Code, 75);
      // Memoire now holds "garde" where the source had "jamais ecrit", so equal bytes also prove
      // that the field is not written.
      EXPECT_EQ(EcrireBinaire(lb), octets);
    }
  }
}

TEST(TextesCompacts, CataloguesCompareAndOrderAsWithChaine) {
  TPossede<TInfosChamps> infosA(CreerInfosChamps(TypeInfo<TypeFicheChaine>()));
  TPossede<TInfosChamps> infosB(CreerInfosChamps(TypeInfo<TypeFicheCompacte>()));
  const TypeComparateurChamps ordreA({u"Nom", u"!Lieu.Ville", u"Note"}, infosA.get());
  const TypeComparateurChamps ordreB({u"Nom", u"!Lieu.Ville", u"Note"}, infosB.get());
  // With a field missing from the order, both comparers could agree while comparing less than
  // intended, so the test stops here.
  ASSERT_EQ(ordreA.FNbChamps, 3);
  ASSERT_EQ(ordreB.FNbChamps, 3);
  // Each case meets every case, itself included and in both orders: 7 x 7 = 49 pairs, which covers
  // equality and both directions.
  for (const TCasFiche& x : Cas())
    for (const TCasFiche& y : Cas()) {
      SCOPED_TRACE(std::string(x.Nom) + " / " + y.Nom);
      const TypeFicheChaine ax = FicheChaine(x), ay = FicheChaine(y);
      const TypeFicheCompacte bx = FicheCompacte(x), by = FicheCompacte(y);
      EXPECT_EQ(ordreB.Comparer(&bx, &by), ordreA.Comparer(&ax, &ay));
      EXPECT_EQ(ordreB.Comparer(&bx, &by, 1), ordreA.Comparer(&ax, &ay, 1));
      // The values that differ (a nested record compares by its bytes,
      // which hold a Chaine's storage address: it is left out).
      std::vector<Chaine> da, db;
      for (TInfoChamp* ch : infosA->CompareContenus(&ax, &ay))
        if (ch->TypeKind() != tkRecord) da.push_back(ch->NomChamp());
      for (TInfoChamp* ch : infosB->CompareContenus(&bx, &by))
        if (ch->TypeKind() != tkRecord) db.push_back(ch->NomChamp());
      EXPECT_EQ(db, da);
      // The labels are compared as pointers. That works because both come from the same static
      // list, where the same address means the same case.
      EXPECT_EQ(da.empty(), x.Nom == y.Nom);
    }
}

TEST(TextesCompacts, DescriptionTakesCompactTextsAsTexts) {
  const PTypeInfo t = TypeInfo<TypeFicheCompacte>();
  std::vector<TNatureValeur> natures;
  for (const TValeurAPlat& v : t->ValeursAPlat) natures.push_back(v.Nature);
  // The nested record is flattened in place, giving Ident, Nom, Lieu.Ville, Lieu.Code, Actif and
  // Note. A bool counts as an enumeration, and Memoire is absent because it stays in memory.
  EXPECT_EQ(natures, (std::vector<TNatureValeur>{nvNombre4, nvTexteCompact, nvTexteCompact, nvNombre2, nvEnumeration,
                                                 nvTexteCompact}));
  EXPECT_FALSE(t->DispositionFixe);
  // This fits compact texts of 8 bytes aligned on 8: Ident padded to 8, Nom 8, Lieu 8 + 2 padded
  // to 16, Actif padded to 8, then Note and Memoire at 8 each, which makes 56.
  EXPECT_EQ(sizeof(TypeFicheCompacte), 56u);
}

}  // namespace
