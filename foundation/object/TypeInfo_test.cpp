#include "foundation/object/TypeInfo.h"

#include <gtest/gtest.h>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "foundation/object/RTTIComparateurs.h"
#include "foundation/object/TObject.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "platform/time/DateTime.h"

namespace TestTypeInfo {

enum class TypeCouleur : uint8_t { Rouge, Vert, Bleu };
BOOST_DESCRIBE_ENUM(TypeCouleur, Rouge, Vert, Bleu)

enum class TypeEcart : int32_t { Bas = -2, Haut = 7 };
BOOST_DESCRIBE_ENUM(TypeEcart, Bas, Haut)

struct TypePoint {
  int16_t X;
  int16_t Y;
};
BOOST_DESCRIBE_STRUCT(TypePoint, (), (X, Y))

struct TypeForme {
  uint8_t Genre;
  TypePoint Origine;
  double Echelle;
  TypeCouleur Couleur;
  TypeTableauEnum<TypeCouleur, uint16_t> Poids;
  char16_t Lettres[3];
  Chaine Nom;
  void* Lien;
  int (*Rappel)();
};
BOOST_DESCRIBE_STRUCT(TypeForme, (), (Genre, Origine, Echelle, Couleur, Poids, Lettres, Nom, Lien, Rappel))

enum class TypeJour : uint8_t { Lu, Ma, Me, Je, Ve, Sa, Di, Fe, Va };
BOOST_DESCRIBE_ENUM(TypeJour, Lu, Ma, Me, Je, Ve, Sa, Di, Fe, Va)

struct TypeAgenda {
  TypeEnsemble<TypeCouleur> Couleurs;
  TypeEnsemble<TypeJour> Jours;
  std::vector<int32_t> Valeurs;
  TObject* Proprietaire;
  TRef<IInterface> Lien;
};
BOOST_DESCRIBE_STRUCT(TypeAgenda, (), (Couleurs, Jours, Valeurs, Proprietaire, Lien))

class TComparerPoint : public TComparerDecl {
 public:
  TComparateur_ GetComparateur() const override { return &TBaseComparer::ComparerCardinal; }
};

struct TypeAnnote {
  int32_t V;
};
BOOST_DESCRIBE_STRUCT(TypeAnnote, (), (V))
inline void DeclarerAttributs(const TypeAnnote*, TListeAttributs& a) {
  a.Ajouter<DefaultComparer>(ClasseDe<TComparerPoint>());
}

}  // namespace TestTypeInfo

// Registered here as a record's own source file would.
ZV_TYPEINFO(TestTypeInfo::TypeForme);

namespace TestTypeInfo {
namespace {

TEST(TypeInfo, CopierOctetsCourtsCopieExactementLesOctetsDemandes) {
  // Every size around the word-wise cases, at unaligned places: the bytes
  // asked for are copied, the neighbours untouched.
  uint8_t source[48];
  for (int i = 0; i < 48; ++i) source[i] = static_cast<uint8_t>(0x40 + i);
  for (size_t taille = 0; taille <= 33; ++taille) {
    uint8_t cible[48];
    std::memset(cible, 0xEE, sizeof cible);
    CopierOctetsCourts(cible + 3, source + 5, taille);
    for (size_t i = 0; i < sizeof cible; ++i) {
      const uint8_t attendu = i >= 3 && i < 3 + taille ? source[5 + i - 3] : 0xEE;
      ASSERT_EQ(cible[i], attendu) << "taille " << taille << ", octet " << i;
    }
  }
}

TEST(TypeInfo, NamesKindsInTheirOrder) {
  const char16_t* noms[] = {u"tkUnknown", u"tkInteger", u"tkChar",    u"tkEnumeration", u"tkFloat",   u"tkString",
                            u"tkSet",     u"tkClass",   u"tkMethod",  u"tkWChar",       u"tkLString", u"tkWString",
                            u"tkVariant", u"tkArray",   u"tkRecord",  u"tkInterface",   u"tkInt64",   u"tkDynArray",
                            u"tkUString", u"tkClassRef", u"tkPointer", u"tkProcedure"};
  for (int i = 0; i < 22; ++i) EXPECT_EQ(NomTypeKind(static_cast<TTypeKind>(i)), noms[i]) << i;
  EXPECT_EQ(NomTypeKind(static_cast<TTypeKind>(40)), u"tkUnknown");
}

struct BasicCase {
  PTypeInfo info;
  TTypeKind kind;
  int32_t taille;
  const char16_t* nom;
};

TEST(TypeInfo, DescribesTheBasicTypes) {
  const BasicCase cases[] = {
      {TypeInfo<bool>(), tkEnumeration, 1, u"Boolean"},   {TypeInfo<char>(), tkChar, 1, u"AnsiChar"},
      {TypeInfo<char16_t>(), tkWChar, 2, u"Char"},        {TypeInfo<int8_t>(), tkInteger, 1, u"ShortInt"},
      {TypeInfo<uint8_t>(), tkInteger, 1, u"Byte"},       {TypeInfo<int16_t>(), tkInteger, 2, u"SmallInt"},
      {TypeInfo<uint16_t>(), tkInteger, 2, u"Word"},      {TypeInfo<int32_t>(), tkInteger, 4, u"Integer"},
      {TypeInfo<uint32_t>(), tkInteger, 4, u"Cardinal"},  {TypeInfo<int64_t>(), tkInt64, 8, u"Int64"},
      {TypeInfo<uint64_t>(), tkInt64, 8, u"UInt64"},      {TypeInfo<float>(), tkFloat, 4, u"Single"},
      {TypeInfo<double>(), tkFloat, 8, u"Double"},        {TypeInfo<TDateTime>(), tkFloat, 8, u"TDateTime"},
      {TypeInfo<Chaine>(), tkUString, sizeof(Chaine), u"string"},
      {TypeInfo<std::string>(), tkLString, sizeof(std::string), u"AnsiString"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.info, nullptr) << plat::ToUtf8(c.nom);
    EXPECT_EQ(c.info->Kind, c.kind) << plat::ToUtf8(c.nom);
    EXPECT_EQ(c.info->Taille, c.taille) << plat::ToUtf8(c.nom);
    EXPECT_EQ(c.info->Nom, c.nom);
  }
  EXPECT_EQ(TypeInfo<uint32_t>()->MaxValue, 4294967295);
  EXPECT_EQ(TypeInfo<int16_t>()->MinValue, -32768);
  EXPECT_EQ(TypeInfo<char>()->MaxValue, 255);
  char e = '\xE9';
  EXPECT_EQ(TypeInfo<char>()->LireOrdinal(&e), 0xE9);
  EXPECT_EQ(TypeInfo<char>()->ValeurEnTexte(&e), u"é");
  EXPECT_EQ(TypeInfo<bool>()->NomsValeurs, (std::vector<Chaine>{u"False", u"True"}));
  EXPECT_NE(TypeInfo<double>(), TypeInfo<TDateTime>());
  EXPECT_EQ(TypeInfo<int>(), TypeInfo<int32_t>());
}

TEST(TypeInfo, DescribesEnumerationsWithNamesAndBounds) {
  PTypeInfo e = TypeInfo<TypeCouleur>();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Kind, tkEnumeration);
  EXPECT_EQ(e->Taille, 1);
  EXPECT_EQ(e->Nom, u"TestTypeInfo::TypeCouleur");
  EXPECT_EQ(e->NomsValeurs, (std::vector<Chaine>{u"Rouge", u"Vert", u"Bleu"}));
  EXPECT_EQ(e->MinValue, 0);
  EXPECT_EQ(e->MaxValue, 2);
  EXPECT_EQ(e->NomValeur(1), u"Vert");

  PTypeInfo f = TypeInfo<TypeEcart>();
  EXPECT_EQ(f->Taille, 4);
  EXPECT_EQ(f->MinValue, -2);
  EXPECT_EQ(f->MaxValue, 7);
  TypeEcart bas = TypeEcart::Bas;
  EXPECT_EQ(f->LireOrdinal(&bas), -2);
  EXPECT_EQ(f->ValeurEnTexte(&bas), u"Bas");
}

TEST(TypeInfo, DescribesRecordFieldsInDeclarationOrder) {
  PTypeInfo r = TypeInfo<TypeForme>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Kind, tkRecord);
  EXPECT_EQ(r->Taille, static_cast<int32_t>(sizeof(TypeForme)));
  ASSERT_EQ(r->Champs.size(), 9u);
  struct Attendu {
    const char16_t* nom;
    size_t offset;
    PTypeInfo type;
  } attendus[] = {
      {u"Genre", offsetof(TypeForme, Genre), TypeInfo<uint8_t>()},
      {u"Origine", offsetof(TypeForme, Origine), TypeInfo<TypePoint>()},
      {u"Echelle", offsetof(TypeForme, Echelle), TypeInfo<double>()},
      {u"Couleur", offsetof(TypeForme, Couleur), TypeInfo<TypeCouleur>()},
      {u"Poids", offsetof(TypeForme, Poids), TypeInfo<TypeTableauEnum<TypeCouleur, uint16_t>>()},
      {u"Lettres", offsetof(TypeForme, Lettres), TypeInfo<char16_t[3]>()},
      {u"Nom", offsetof(TypeForme, Nom), TypeInfo<Chaine>()},
      {u"Lien", offsetof(TypeForme, Lien), TypeInfo<void*>()},
      {u"Rappel", offsetof(TypeForme, Rappel), TypeInfo<void*>()},
  };
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(r->Champs[i].Nom, attendus[i].nom);
    EXPECT_EQ(r->Champs[i].Offset, static_cast<int32_t>(attendus[i].offset)) << i;
    EXPECT_EQ(r->Champs[i].Type, attendus[i].type) << i;
  }
  PTypeInfo poids = TypeInfo<TypeTableauEnum<TypeCouleur, uint16_t>>();
  EXPECT_EQ(poids->Kind, tkArray);
  EXPECT_EQ(poids->Taille, 6);
  EXPECT_EQ(poids->NbElements, 3);
  ASSERT_EQ(poids->Dimensions.size(), 1u);
  EXPECT_EQ(poids->Dimensions[0], TypeInfo<TypeCouleur>());
  EXPECT_EQ(poids->TypeElement, TypeInfo<uint16_t>());
  PTypeInfo lettres = TypeInfo<char16_t[3]>();
  EXPECT_EQ(lettres->Dimensions[0]->Kind, tkInteger);
  EXPECT_EQ(lettres->Dimensions[0]->MaxValue, 2);
}

TEST(TypeInfo, WritesValuesAsText) {
  TypeForme f{};
  f.Genre = 200;
  f.Origine = {-3, 4};
  f.Echelle = 1.5;
  f.Couleur = TypeCouleur::Bleu;
  f.Poids[TypeCouleur::Vert] = 9;
  f.Lettres[0] = u'é';
  f.Nom = u"Carré";
  PTypeInfo r = TypeInfo<TypeForme>();
  EXPECT_EQ(r->Champs[1].Type->ValeurEnTexte(&f.Origine), u"(X=-3; Y=4)");
  EXPECT_EQ(r->Champs[4].Type->ValeurEnTexte(&f.Poids), u"[0, 9, 0]");
  EXPECT_EQ(TypeInfo<uint8_t>()->ValeurEnTexte(&f.Genre), u"200");
  EXPECT_EQ(TypeInfo<double>()->ValeurEnTexte(&f.Echelle), u"1.5");
  EXPECT_EQ(TypeInfo<TypeCouleur>()->ValeurEnTexte(&f.Couleur), u"Bleu");
  EXPECT_EQ(TypeInfo<Chaine>()->ValeurEnTexte(&f.Nom), u"Carré");
  EXPECT_EQ(TypeInfo<char16_t>()->ValeurEnTexte(&f.Lettres[0]), u"é");
  uint32_t grand = 0x80000000u;
  EXPECT_EQ(TypeInfo<uint32_t>()->ValeurEnTexte(&grand), u"2147483648");
}

TEST(TypeInfo, DescribesSetsDynamicArraysAndReferences) {
  PTypeInfo r = TypeInfo<TypeAgenda>();
  ASSERT_EQ(r->Champs.size(), 5u);
  PTypeInfo couleurs = r->Champs[0].Type;
  EXPECT_EQ(couleurs->Kind, tkSet);
  EXPECT_EQ(couleurs->Taille, 1);
  EXPECT_EQ(couleurs->TypeElement, TypeInfo<TypeCouleur>());
  EXPECT_EQ(r->Champs[1].Type->Taille, 2);
  EXPECT_EQ(sizeof(TypeEnsemble<TypeJour>), 2u);
  PTypeInfo valeurs = r->Champs[2].Type;
  EXPECT_EQ(valeurs->Kind, tkDynArray);
  EXPECT_EQ(valeurs->TypeElement, TypeInfo<int32_t>());
  PTypeInfo proprietaire = r->Champs[3].Type;
  EXPECT_EQ(proprietaire->Kind, tkClass);
  EXPECT_EQ(proprietaire->Nom, u"TObject");
  EXPECT_EQ(proprietaire->Taille, 8);
  EXPECT_EQ(r->Champs[4].Type->Kind, tkInterface);
  EXPECT_EQ(r->Champs[4].Type->Nom, u"IInterface");

  TypeAgenda a{{TypeCouleur::Rouge, TypeCouleur::Bleu}, {TypeJour::Va}, {4, 5}, nullptr, nullptr};
  EXPECT_TRUE(couleurs->EnsembleContient(&a.Couleurs, 2));
  EXPECT_FALSE(couleurs->EnsembleContient(&a.Couleurs, 1));
  EXPECT_FALSE(couleurs->EnsembleContient(&a.Couleurs, 9));
  // An ordinal beyond the set's bytes is in no set and cannot be put in one.
  EXPECT_FALSE(a.Couleurs.Contient(static_cast<TypeCouleur>(200)));
  EXPECT_THROW(a.Couleurs.Inclure(static_cast<TypeCouleur>(8)), std::out_of_range);
  a.Couleurs.Exclure(static_cast<TypeCouleur>(200));
  EXPECT_TRUE(a.Couleurs.Contient(TypeCouleur::Rouge));
  EXPECT_EQ(a.Jours.FOctets[1], 1);
  EXPECT_EQ(couleurs->ValeurEnTexte(&a.Couleurs), u"[Rouge,Bleu]");
  EXPECT_EQ(r->Champs[1].Type->ValeurEnTexte(&a.Jours), u"[Va]");
  EXPECT_EQ(valeurs->ValeurEnTexte(&a.Valeurs), u"[4, 5]");
  valeurs->TableauDynamique->Redimensionner(&a.Valeurs, 3);
  EXPECT_EQ(valeurs->TableauDynamique->Longueur(&a.Valeurs), 3u);
  EXPECT_EQ(valeurs->TableauDynamique->Elements(&a.Valeurs), a.Valeurs.data());
  EXPECT_EQ(a.Valeurs, (std::vector<int32_t>{4, 5, 0}));
}

TEST(TypeInfo, KeepsDeclaredAttributes) {
  PTypeInfo t = TypeInfo<TypeAnnote>();
  ASSERT_EQ(t->Attributs.Count(), 1);
  const DefaultComparer* a = t->GetAttribut<DefaultComparer>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Comparateur(), &TBaseComparer::ComparerCardinal);
  EXPECT_EQ(t->GetAttribut<DefaultStringRepr>(), nullptr);
}

}  // namespace
}  // namespace TestTypeInfo
