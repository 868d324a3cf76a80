/*
 * Checks the field catalogue, the debug stream and the key comparator on small records whose
 * layouts make the expected offsets, sizes and texts easy to work out by hand. A catalogue test
 * builds a catalogue from a type description, then looks fields up, prints or compares records
 * through it, or builds comparators from its fields. The catalogue is declared first because
 * fields and key comparators point into it and must not outlive it. The stream tests work on exact
 * bytes, including damaged ones that must end the reading quietly.
 */
#include "foundation/object/RTTIChamps.h"

#include <gtest/gtest.h>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstring>

#include "foundation/object/Enregistrement.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "platform/text/Numbers.h"

namespace TestChamps {

enum class TypeIndice : uint8_t { X, Y };
BOOST_DESCRIBE_ENUM(TypeIndice, X, Y)

struct TypeB {
  int32_t c;
};
BOOST_DESCRIBE_STRUCT(TypeB, (), (c))
struct TypeD {
  int32_t d;
};
BOOST_DESCRIBE_STRUCT(TypeD, (), (d))
struct TypeR {
  // Four-byte members keep the layout free of padding: a at 0, b at 4, t at 8, and the second cell
  // of t at 8 + 4 = 12.
  int32_t a;
  TypeB b;
  TypeTableauEnum<TypeIndice, TypeD> t;
};
BOOST_DESCRIBE_STRUCT(TypeR, (), (a, b, t))

struct TypeArticle {
  int32_t Ident;
  int32_t Numero;
  uint32_t Masque;
  // Mot and Voisin are adjacent two-byte fields, so a comparer that read four bytes for Mot would
  // also see Voisin.
  uint16_t Mot;
  uint16_t Voisin;
  Chaine Nom;
  void* Lien;
};
BOOST_DESCRIBE_STRUCT(TypeArticle, (), (Ident, Numero, Masque, Mot, Voisin, Nom, Lien))

// A record with its own text form: its fields are covered by it.
struct TypeHeure {
  uint8_t H;
  uint8_t M;
};
BOOST_DESCRIBE_STRUCT(TypeHeure, (), (H, M))
class TReprHeure : public TStringReprDecl {
 public:
  Chaine ToStringRepr(const void* p) const override {
    const auto* h = static_cast<const TypeHeure*>(p);
    // Gives the tests a content that fails: an hour of 99 raises here and must come out as the
    // fixed error text.
    if (h->H > 23) throw Exception(u"heure invalide");
    return plat::IntToStr(h->H) + u"h" + plat::IntToStr(h->M);
  }
};
inline void DeclarerAttributs(const TypeHeure*, TListeAttributs& a) { a.Ajouter<DefaultStringRepr>(ClasseDe<TReprHeure>()); }

// Holds the three cases the standard filter tells apart: a nested record with a text form, one
// without, and a plain field. Debut takes two bytes, so Autre starts at 4 after alignment.
struct TypeCreneau {
  TypeHeure Debut;
  TypeB Autre;
  int32_t Duree;
};
BOOST_DESCRIBE_STRUCT(TypeCreneau, (), (Debut, Autre, Duree))

namespace {

// Neither field is declared secret here; they become so only through the secret field Cle of
// TypeCompte.
struct TypeCle {
  uint32_t Octets;
  int32_t Version;
};
ZV_ENREGISTREMENT(TypeCle, (Octets), (Version))
struct TypeCompte {
  Chaine Nom;
  Chaine MotDePasse;
  TypeCle Cle;
};
ZV_ENREGISTREMENT(TypeCompte, (Nom), (MotDePasse, Secret()), (Cle, Secret()))

struct Catalogue {
  explicit Catalogue(PTypeInfo t) : c(CreerInfosChamps(t)) {}
  ~Catalogue() { Liberer(c); }
  TInfosChamps* operator->() const { return c; }
  TInfosChamps* c;
};

// Names instead of pointers make a failed comparison readable, and a missing field shows as
// "(nil)" without being dereferenced.
std::vector<Chaine> Noms(const std::vector<TInfoChamp*>& champs) {
  std::vector<Chaine> r;
  for (auto* c : champs) r.push_back(c ? c->NomChamp() : u"(nil)");
  return r;
}

TEST(InfosChamps, ListsNestedRecordsAndEnumIndexedCells) {
  Catalogue cat(TypeInfo<TypeR>());
  EXPECT_EQ(Noms(cat->GetListeChamps()),
            (std::vector<Chaine>{u"a", u"b", u"b.c", u"t", u"t[X]", u"t[X].d", u"t[Y]", u"t[Y].d"}));
  EXPECT_EQ(cat->ToString(),
            u"a @0 : tkInteger; b @4 : tkRecord; b.c @4 : tkInteger; t @8 : tkArray; t[X] @8 : tkRecord; "
            u"t[X].d @8 : tkInteger; t[Y] @12 : tkRecord; t[Y].d @12 : tkInteger; ");
  TInfoChamp* t = cat->GetInfoChamp(u"t");
  EXPECT_EQ(t->ValeursEnum(), (std::vector<Chaine>{u"X", u"Y"}));
  EXPECT_EQ(t->Size(), 8);
  EXPECT_EQ(cat->GetInfoChamp(u"t[Y].d")->Parent(), cat->GetInfoChamp(u"t[Y]"));
  EXPECT_EQ(cat->GetInfoChamp(u"t[Y]")->Parent(), t);
  EXPECT_EQ(cat->GetInfoChamp(u"a")->Parent(), nullptr);
}

TEST(InfosChamps, FindsFieldsIgnoringCaseAndByEnumerationWildcard) {
  Catalogue cat(TypeInfo<TypeR>());
  EXPECT_EQ(cat->GetInfoChamp(u"B.C"), cat->GetInfoChamp(u"b.c"));
  EXPECT_NE(cat->GetInfoChamp(u"b.c"), nullptr);
  EXPECT_EQ(cat->GetInfoChamp(u"z"), nullptr);
  EXPECT_EQ(Noms(cat->GetChamps(u"t[*].d")), (std::vector<Chaine>{u"t[X].d", u"t[Y].d"}));
  EXPECT_EQ(Noms(cat->GetChamps(u"t[*]")), (std::vector<Chaine>{u"t[X]", u"t[Y]"}));
  // A record is not an array, so the wildcard yields an empty list, as an unknown name does;
  // without a wildcard an unknown name yields one nullptr.
  EXPECT_TRUE(cat->GetChamps(u"b[*].c").empty());
  EXPECT_TRUE(cat->GetChamps(u"z[*]").empty());
  EXPECT_EQ(Noms(cat->GetChamps(u"a")), (std::vector<Chaine>{u"a"}));
  EXPECT_EQ(Noms(cat->GetChamps(u"z")), (std::vector<Chaine>{u"(nil)"}));
}

TEST(InfosChamps, RefusesADuplicateFullNameIgnoringCase) {
  Catalogue cat(TypeInfo<TypeR>());
  int avant = cat->Count();
  try {
    // Names are keyed in lower case, so "B.C" collides with the "b.c" already listed, whatever the
    // offset or parent.
    cat->Ajouter(Creer<TInfoChamp>(u"B.C", nullptr, 0, TypeInfo<int32_t>(), 4));
    ADD_FAILURE() << "no error";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Doublons non autorisés");
  }
  EXPECT_EQ(cat->Count(), avant);
}

TEST(InfosChamps, FieldTextsAndContents) {
  Catalogue cat(TypeInfo<TypeArticle>());
  EXPECT_EQ(cat->GetInfoChamp(u"Numero")->ToString(), u"Numero @4 : tkInteger");
  // Masque has its top bit set: printed as unsigned it gives 2147483648, as signed it would be
  // -2147483648.
  TypeArticle x{7, 12, 0x80000000u, 3, 4, u"Éa", nullptr};
  EXPECT_EQ(cat->GetInfoChamp(u"Nom")->StrContenuChamp(&x), u"Éa");
  std::vector<Chaine> avec = cat->StrContenu(&x, true);
  ASSERT_EQ(avec.size(), 7u);
  EXPECT_EQ(avec[0], u"Ident:7");
  EXPECT_EQ(avec[2], u"Masque:2147483648");
  EXPECT_EQ(cat->StrContenu(&x, false)[1], u"12");

  // Only the two changed fields may be reported: Mot, next to Voisin, and the copied text Nom stay
  // equal.
  TypeArticle y = x;
  y.Numero = 13;
  y.Voisin = 5;
  EXPECT_EQ(Noms(cat->CompareContenus(&x, &y)), (std::vector<Chaine>{u"Numero", u"Voisin"}));
}

TEST(InfosChamps, StandardFilterLeavesOutWhatATextFormCovers) {
  Catalogue cat(TypeInfo<TypeCreneau>());
  TypeCreneau c{{8, 30}, {5}, 60};
  TDebugStream brut, std_, contenu, absent;
  cat->AjouterNomsChamps(brut, mfRaw);
  cat->AjouterNomsChamps(std_, mfStd);
  cat->AjouterStrContenu(&c, contenu, mfStd);
  cat->AjouterContenuInexistant(absent, mfStd);
  auto lire = [](const TDebugStream& s) {
    return TDebugStream::Decoder(s.Octets().data(), static_cast<int64_t>(s.Octets().size()));
  };
  // Raw lists Debut, Debut.H, Debut.M, Autre, Autre.c and Duree. Standard drops H and M, covered
  // by Debut's text form, and Autre, which has none of its own.
  EXPECT_EQ(lire(brut).size(), 6u);
  EXPECT_EQ(lire(std_), (std::vector<Chaine>{u"Debut @0 : tkRecord", u"Autre.c @4 : tkInteger", u"Duree @8 : tkInteger"}));
  EXPECT_EQ(lire(contenu), (std::vector<Chaine>{u"8h30", u"5", u"60"}));
  EXPECT_EQ(lire(absent), (std::vector<Chaine>{u"<>", u"<>", u"<>"}));
  EXPECT_TRUE(cat->GetInfoChamp(u"Debut.H")->Parent_Has_Repr());
  EXPECT_FALSE(cat->GetInfoChamp(u"Autre.c")->Parent_Has_Repr());

  c.Debut.H = 99;
  EXPECT_EQ(cat->GetInfoChamp(u"Debut")->StrContenuChamp(&c), u"<Invalide, exception dans TInfoChamp.StrContenuChamp>");
}

TEST(DebugStream, EntriesAreCountedUtf8) {
  TDebugStream s;
  s.AjouterChaine(u"é");
  s.AjouterChaine(u"");
  // The count is in bytes, so one accented letter gives 2; the empty text still writes its four
  // count bytes, hence 4 + 2 + 4 = 10. The explicit length keeps the zero bytes in the string.
  EXPECT_EQ(s.Octets(), std::string("\x02\x00\x00\x00\xC3\xA9\x00\x00\x00\x00", 10));
  EXPECT_EQ(TDebugStream::Decoder(s.Octets().data(), s.GetSize()), (std::vector<Chaine>{u"é", u""}));
}

struct DecodeCase {
  std::string octets;
  std::vector<Chaine> attendu;
};

TEST(DebugStream, DamagedInputEndsTheReading) {
  // The literals are split after the count because a hexadecimal escape would otherwise take the
  // following "a" as another digit. In the first case 5 bytes are announced and 2 remain, so the
  // reading keeps "a" and stops.
  const DecodeCase cases[] = {
      {std::string("\x01\x00\x00\x00" "a\x05\x00\x00\x00" "ab", 11), {u"a"}},  // bytes past the end
      {std::string("\x01\x00\x00\x00" "a\x01\x00", 7), {u"a"}},              // count cut short
      {std::string("\xFF\xFF\xFF\xFF" "abcd", 8), {}},                        // negative count
      {std::string("\xFF\xFF\xFF\x7F", 4), {}},                               // huge count
      {std::string("\x00", 1), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(TDebugStream::Decoder(c.octets.data(), static_cast<int64_t>(c.octets.size())), c.attendu);
  EXPECT_TRUE(TDebugStream::Decoder(nullptr, 0).empty());
}

TEST(ComparateurChamps, OrdersByKeysInOrderAndDirection) {
  Catalogue cat(TypeInfo<TypeArticle>());
  TypeArticle a{1, 5, 1, 0, 0, u"Paris", nullptr};
  TypeArticle b{2, 5, 0x80000000u, 0, 0, u"paris", nullptr};

  TypeComparateurChamps parIdent({u"Ident"}, cat.c);
  TypeComparateurChamps parIdentDecroissant({u"!Ident"}, cat.c);
  EXPECT_EQ(parIdent.Comparer(&a, &b), -1);
  EXPECT_EQ(parIdentDecroissant.Comparer(&a, &b), 1);
  EXPECT_EQ(parIdentDecroissant.ToStr(), u"[!Ident]");

  TypeComparateurChamps parNom({u"Nom"}, cat.c);
  EXPECT_EQ(parNom.Comparer(&a, &b), 0);

  TypeComparateurChamps parMasque({u"Masque"}, cat.c);
  // The key must compare as unsigned: read as signed, 0x80000000 would be negative and sort before
  // 1.
  EXPECT_EQ(parMasque.Comparer(&b, &a), 1);

  TypeComparateurChamps composee({u"Numero", u"!Ident"}, cat.c);
  EXPECT_EQ(composee.FNbChamps, 2);
  // Numero ties at 5, then Ident gives -1 for 1 against 2, negated to 1 by "!"; limited to one
  // key, the tie stands.
  EXPECT_EQ(composee.Comparer(&a, &b), 1);
  EXPECT_EQ(composee.Comparer(&a, &b, 1), 0);
  EXPECT_EQ(Noms(composee.GetChamps()), (std::vector<Chaine>{u"Numero", u"Ident"}));
  EXPECT_EQ(composee.ToStr(), u"[Numero, !Ident]");

  TypeComparateurChamps parChamps(std::vector<TInfoChamp*>{cat->GetInfoChamp(u"Ident"), nullptr});
  EXPECT_EQ(parChamps.ToStr(), u"[Ident, (nil)]");
  // Ident already decides, so the second key, which has no comparer, is not reached.
  EXPECT_EQ(parChamps.Comparer(&b, &a), 1);
}

TEST(ComparateurChamps, WordKeyComparesItsTwoBytesOnly) {
  Catalogue cat(TypeInfo<TypeArticle>());
  TypeArticle a{}, b{};
  a.Mot = b.Mot = 0x0102;
  a.Voisin = 1;
  b.Voisin = 9;
  TypeComparateurChamps parMot({u"Mot"}, cat.c);
  EXPECT_EQ(parMot.Comparer(&a, &b), 0);
  // As unsigned, 0x0102 is 258 and 0x8000 is 32768; a signed reading would reverse the result.
  b.Mot = 0x8000;
  EXPECT_EQ(parMot.Comparer(&a, &b), -1);
}

struct ErreurCase {
  std::vector<Chaine> noms;
  const char16_t* message;
};

TEST(ComparateurChamps, UnknownFieldOrFieldWithoutComparerLeavesNoKey) {
  Catalogue cat(TypeInfo<TypeArticle>());
  const ErreurCase cases[] = {
      {{u"Ident", u"!Absent"},
       u"Erreur lors de la création de l'index : Champ \"Absent\" inexistant ou infos RTTI non renseignées ! : "},
      {{u"Lien"}, u"Erreur lors de la création de l'index : par de comparateur pour le champ \"Lien\""},
  };
  for (const auto& c : cases) {
    // Starting from a working key shows that a failed rebuild drops the earlier key too, as well
    // as Ident, accepted before the unknown name.
    TypeComparateurChamps k({u"Numero"}, cat.c);
    try {
      k.Initialiser(c.noms, cat.c);
      ADD_FAILURE() << "no error";
    } catch (const EExceptionErreurCreationIndex& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(k.FNbChamps, 0);
    EXPECT_EQ(k.ToStr(), u"[]");
  }
  EXPECT_THROW(TypeComparateurChamps({u"Ident"}, nullptr), EExceptionErreurCreationIndex);
}

TEST(InfosChamps, SecretFieldsAreMaskedInListings) {
  Catalogue cat(TypeInfo<TypeCompte>());
  const TypeCompte x{u"anne", u"sesame", {0xCAFE, 3}};
  // Cle.Octets and Cle.Version are masked through their parent, and the names stay visible.
  EXPECT_EQ(cat->StrContenu(&x, true),
            (std::vector<Chaine>{u"Nom:anne", u"MotDePasse:***", u"Cle:***", u"Cle.Octets:***", u"Cle.Version:***"}));
  TDebugStream contenu;
  cat->AjouterStrContenu(&x, contenu, mfRaw);
  const std::vector<Chaine> lu =
      TDebugStream::Decoder(contenu.Octets().data(), static_cast<int64_t>(contenu.Octets().size()));
  EXPECT_EQ(lu, (std::vector<Chaine>{u"anne", u"***", u"***", u"***", u"***"}));
  // The field's own content is unchanged for those that need it (SQL values).
  EXPECT_EQ(cat->GetInfoChamp(u"MotDePasse")->StrContenuChamp(&x), u"sesame");
  EXPECT_TRUE(cat->GetInfoChamp(u"Cle.Version")->EstSecret());
  EXPECT_FALSE(cat->GetInfoChamp(u"Nom")->EstSecret());
}

}  // namespace
}  // namespace TestChamps
