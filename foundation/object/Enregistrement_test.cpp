// A record declared once (foundation/testing/EnregistrementEssai.h) gives
// its catalogue, its keys, its field attributes and its reading and writing
// by the formatters, field by field and as its fixed layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "foundation/object/RTTIChamps.h"
#include "foundation/serial/TextFormatter.h"
#include "foundation/testing/EnregistrementEssai.h"
#include "foundation/testing/Octets.h"

// The cases that must not compile; the build compiles this file once per
// case with ZV_CAS_ECHEC set to it and expects the static_assert's message
// (foundation/CMakeLists.txt). With ZV_CAS_ECHEC unset they are left out.
#if defined(ZV_CAS_ECHEC)
#include "foundation/object/TypeInfoDescribe.h"
namespace CasEchec {
struct TypeOubli {
  uint32_t Ident;
  uint32_t Oublie;  // not in the declaration below
};
struct TypeDecale {
  uint32_t Ident;
  uint8_t Genre;
  uint32_t Numero;  // at 8, not 5
};
#if ZV_CAS_ECHEC == 1
// "the record's declaration leaves out a field of the struct"
ZV_ENREGISTREMENT_FIXE(TypeOubli, 8, (Ident, 0))
ZV_TYPEINFO(TypeOubli);
#elif ZV_CAS_ECHEC == 2
// "the field Numero of TypeDecale is not at its declared offset"
ZV_ENREGISTREMENT_FIXE(TypeDecale, 12, (Ident, 0), (Genre, 4), (Numero, 5))
#elif ZV_CAS_ECHEC == 3
// "the size of TypeDecale is not its declared size"
ZV_ENREGISTREMENT_FIXE(TypeDecale, 9, (Ident, 0), (Genre, 4), (Numero, 8))
#endif
}  // namespace CasEchec
#endif

namespace {

using Catalogue = std::unique_ptr<TInfosChamps, void (*)(TInfosChamps*)>;
Catalogue CatalogueSalle() {
  return Catalogue(CreerInfosChamps(TypeInfo<TypeSalleEssai>()), [](TInfosChamps* c) { Liberer(c); });
}

TypeSalleEssai Salle(uint32_t AIdent, const char16_t* ANom, uint16_t APlaces) {
  TypeSalleEssai s{};
  s.Ident = AIdent;
  s.Nom = ANom;
  s.Genre = TypeGenreSalleEssai::Reunion;
  s.Places[TypeGenreSalleEssai::Cours] = 30;
  s.Places[TypeGenreSalleEssai::Reunion] = 12;
  s.Places[TypeGenreSalleEssai::Examen] = 0x0102;
  s.Domaine = TypeDomaine{1, 2, 3, 52};
  s.Capacite = {APlaces, 2};
  s.Etat = TypeEtatSalleEssai::Reservee;
  s.DateCreation = TDateTime(40597.5);
  s.NumeroSite = 4;
  s.EstExtrait = true;
  return s;
}

// Little-endian bytes of v at offset o of a layout.
template <class T>
void Placer(std::string& ADisposition, size_t o, const T& v) {
  std::memcpy(ADisposition.data() + o, &v, sizeof v);
}

std::vector<Chaine> Noms(const TInfosChamps& c) {
  std::vector<Chaine> r;
  for (auto* f : c.GetListeChamps()) r.push_back(f->ToString());
  return r;
}

TEST(Enregistrement, CatalogueListsShortStringsAndWeekSetsAsOneField) {
  Catalogue cat = CatalogueSalle();
  EXPECT_EQ(Noms(*cat), (std::vector<Chaine>{
                            u"Ident @0 : tkInteger",
                            u"Nom @4 : tkRecord",
                            u"Genre @106 : tkEnumeration",
                            u"Places @108 : tkArray",
                            u"Places[Cours] @108 : tkInteger",
                            u"Places[Reunion] @110 : tkInteger",
                            u"Places[Examen] @112 : tkInteger",
                            u"Domaine @120 : tkRecord",
                            u"Capacite @128 : tkRecord",
                            u"Capacite.Places @128 : tkInteger",
                            u"Capacite.Niveau @130 : tkInteger",
                            u"Etat @132 : tkEnumeration",
                            u"DateCreation @136 : tkFloat",
                            u"NumeroSite @144 : tkInteger",
                            u"EstExtrait @148 : tkEnumeration",
                        }));
  const TypeSalleEssai s = Salle(7, u"Salle 101", 40);
  EXPECT_EQ(cat->StrContenu(&s, true)[1], u"Nom:Salle 101");
  EXPECT_EQ(cat->GetInfoChamp(u"Domaine")->StrContenuChamp(&s), u"[1,2,3,52]");
  // The generic text of the whole record carries no NUL of the short string.
  const Chaine texte = TypeInfo<TypeSalleEssai>()->ValeurEnTexte(&s);
  EXPECT_EQ(texte.find(u'\0'), Chaine::npos);
  EXPECT_NE(texte.find(u"Nom=Salle 101; Genre=Reunion"), Chaine::npos);
}

TEST(Enregistrement, FieldAttributesAreDeclaredOnce) {
  Catalogue cat = CatalogueSalle();
  const TAttributsChamp& ident = cat->GetInfoChamp(u"Ident")->Attributs();
  EXPECT_TRUE(ident.EstIdent);
  EXPECT_EQ(ident.ColonneSQL, u"IDENT");
  const TAttributsChamp& nom = cat->GetInfoChamp(u"Nom")->Attributs();
  EXPECT_EQ(nom.ColonneSQL, u"NOM");
  EXPECT_EQ(nom.LongueurSQL, 50);
  const TAttributsChamp& site = cat->GetInfoChamp(u"NumeroSite")->Attributs();
  EXPECT_EQ(site.TableReferencee, u"Site");
  EXPECT_FALSE(site.ReferenceNulle);
  EXPECT_FALSE(site.ReferenceParIdent);
  EXPECT_TRUE(cat->GetInfoChamp(u"EstExtrait")->Attributs().EnMemoire);
  EXPECT_EQ(cat->GetInfoChamp(u"Genre")->Attributs(), TAttributsChamp{});
}

TEST(Enregistrement, KeysOnTheShortStringAndDescendingOnANestedField) {
  Catalogue cat = CatalogueSalle();
  std::vector<TypeSalleEssai> salles = {Salle(1, u"salle B", 10), Salle(2, u"Salle a", 20), Salle(3, u"Salle b", 30),
                                        Salle(4, u"Atelier", 20)};
  auto ordre = [&](const std::vector<Chaine>& cles) {
    TypeComparateurChamps k(cles, cat.get());
    std::vector<TypeSalleEssai> v = salles;
    std::stable_sort(v.begin(), v.end(),
                     [&](const TypeSalleEssai& a, const TypeSalleEssai& b) { return k.Comparer(&a, &b) < 0; });
    std::vector<uint32_t> r;
    for (const TypeSalleEssai& s : v) r.push_back(s.Ident);
    return r;
  };
  // Texts ignoring case, in collation order; equal names keep their order.
  EXPECT_EQ(ordre({u"Nom"}), (std::vector<uint32_t>{4, 2, 1, 3}));
  EXPECT_EQ(ordre({u"!Capacite.Places"}), (std::vector<uint32_t>{3, 2, 4, 1}));
  EXPECT_EQ(ordre({u"!Capacite.Places", u"Nom"}), (std::vector<uint32_t>{3, 4, 2, 1}));
}

// The fixed layout of Salle(7, "Salle 101", 40), written by hand from the
// declared offsets: padding and the field kept only in memory are zeros.
std::string DispositionSalle() {
  std::string d(152, '\0');
  Placer(d, 0, uint32_t{7});
  Placer(d, 4, uint16_t{9});
  const char16_t nom[] = u"Salle 101";
  std::memcpy(d.data() + 6, nom, 18);
  d[106] = 1;
  Placer(d, 108, uint16_t{30});
  Placer(d, 110, uint16_t{12});
  Placer(d, 112, uint16_t{0x0102});
  Placer(d, 120, uint64_t{(1ull << 1) | (1ull << 2) | (1ull << 3) | (1ull << 52)});
  Placer(d, 128, uint16_t{40});
  d[130] = 2;
  Placer(d, 132, int32_t{1});
  Placer(d, 136, 40597.5);
  Placer(d, 144, uint32_t{4});
  return d;
}

TEST(Enregistrement, FixedLayoutBytesAreTheDeclaredLayout) {
  const TypeSalleEssai s = Salle(7, u"Salle 101", 40);
  ASSERT_TRUE(TypeInfo<TypeSalleEssai>()->DispositionFixe);
  Formateur<> w(true);
  EXPECT_EQ(w.f->PrmWriteFixe(&s, TypeInfo<TypeSalleEssai>()), 152);
  EXPECT_EQ(w.Hex(), Hex(DispositionSalle()));

  // Read back equal, the field kept only in memory as it was.
  w.Rembobiner();
  TypeSalleEssai lu{};
  EXPECT_EQ(w.f->PrmReadFixe(&lu, TypeInfo<TypeSalleEssai>()), 152);
  EXPECT_FALSE(lu.EstExtrait);
  lu.EstExtrait = true;
  EXPECT_EQ(lu, s);

  // The sized formatter: one raw value.
  Formateur<TBinaryFormatterWithSize> ws(true);
  EXPECT_EQ(ws.f->PrmWriteFixe(&s, TypeInfo<TypeSalleEssai>()), 156);
  EXPECT_EQ(ws.Hex(), "98 00 00 00 " + Hex(DispositionSalle()));
  ws.Rembobiner();
  TypeSalleEssai lu2{};
  lu2.EstExtrait = true;
  EXPECT_EQ(ws.f->PrmReadFixe(&lu2, TypeInfo<TypeSalleEssai>()), 156);
  EXPECT_EQ(lu2, s);
}

TEST(Enregistrement, FixedLayoutReadChecksStoredValues) {
  const TypeSalleEssai avant = Salle(9, u"Avant", 1);
  struct Cas {
    size_t Offset;
    std::string Octets;
  };
  const Cas cas[] = {
      {106, "\x03"},                 // Genre beyond Examen
      {132, std::string("\x03\0\0\0", 4)},  // Etat beyond Fermee
      {4, std::string("\x33\0", 2)},  // a length of 51 in a TypeChaineCourte50
  };
  for (const Cas& c : cas) {
    std::string d = DispositionSalle();
    d.replace(c.Offset, c.Octets.size(), c.Octets);
    Formateur<> r(false, d);
    TypeSalleEssai lu = avant;
    EXPECT_THROW(r.f->PrmReadFixe(&lu, TypeInfo<TypeSalleEssai>()), ERangeError) << c.Offset;
    EXPECT_EQ(lu, avant) << c.Offset;
  }
  // Bytes after a short string's length read as zeros; a short stream fails.
  std::string d = DispositionSalle();
  d[6 + 2 * 9] = 'X';
  Formateur<> r(false, d);
  TypeSalleEssai lu{};
  r.f->PrmReadFixe(&lu, TypeInfo<TypeSalleEssai>());
  EXPECT_EQ(lu.Nom.FCaracteres[9], u'\0');
  Formateur<> court(false, d.substr(0, 100));
  EXPECT_EQ(court.f->PrmReadFixe(&lu, TypeInfo<TypeSalleEssai>()), -1);
  // A record holding a text has no fixed layout.
  EXPECT_FALSE(TypeInfo<Chaine>()->DispositionFixe);
}

TEST(Enregistrement, FieldByFieldBinaryFormReadsBackEqual) {
  const TypeSalleEssai s = Salle(7, u"Salle 101", 40);
  Formateur<> w(true);
  EXPECT_EQ(w.f->PrmWrite(&s, TypeInfo<TypeSalleEssai>()), 4 + 13 + 4 + 6 + 8 + 3 + 4 + 8 + 4);
  // Each field by its own type: the short string as a text, the
  // enumerations as Cardinals, the week set as its 8 bytes; EstExtrait
  // stays in memory.
  EXPECT_EQ(w.Hex(), "07 00 00 00 " + HexTexte("Salle 101") +
                         " 01 00 00 00 1E 00 0C 00 02 01 0E 00 00 00 00 00 10 00 28 00 02 01 00 00 00"
                         " 00 00 00 00 B0 D2 E3 40 04 00 00 00");
  for (int taille = 0; taille < 2; ++taille) {
    Formateur<> a(true);
    Formateur<TBinaryFormatterWithSize> b(true);
    IFormatter* f = taille ? static_cast<IFormatter*>(b.f) : a.f;
    f->PrmWrite(&s, TypeInfo<TypeSalleEssai>());
    f->GetStream()->SetPosition(0);
    TypeSalleEssai lu{};
    lu.EstExtrait = true;
    f->PrmRead(&lu, TypeInfo<TypeSalleEssai>());
    EXPECT_EQ(lu, s) << taille;
    EXPECT_EQ(f->GetStream()->Restant(), 0) << taille;
  }
}

TEST(Enregistrement, FieldByFieldReadRefusesATextLongerThanTheShortString) {
  Formateur<> w(true);
  w.f->Write(static_cast<uint32_t>(7));
  w.f->Write(Chaine(51, u'x'));
  w.Rembobiner();
  TypeSalleEssai lu{};
  EXPECT_THROW(w.f->PrmRead(&lu, TypeInfo<TypeSalleEssai>()), ERangeError);
}

// The values a formatter takes field by field, flattened once: the nested
// record and the array give their own values in their place, the short
// string and the week set are one value each, the field kept in memory is
// left out.
TEST(Enregistrement, FieldByFieldValuesAreFlattenedOnce) {
  PTypeInfo t = TypeInfo<TypeSalleEssai>();
  ASSERT_TRUE(t->ValeursAPlatConnues);
  std::vector<std::pair<int32_t, TNatureValeur>> valeurs;
  for (const TValeurAPlat& v : t->ValeursAPlat) valeurs.emplace_back(v.Offset, v.Nature);
  const std::vector<std::pair<int32_t, TNatureValeur>> attendues = {
      {0, nvNombre4},     {4, nvChaineCourte}, {106, nvEnumeration}, {108, nvNombre2},
      {110, nvNombre2},   {112, nvNombre2},    {120, nvDisposition}, {128, nvNombre2},
      {130, nvNombre1},   {132, nvEnumeration}, {136, nvNombre8},    {144, nvNombre4}};
  EXPECT_EQ(valeurs, attendues);
  EXPECT_EQ(t->ValeursAPlat[2].Type, TypeInfo<TypeGenreSalleEssai>());
  // A value of one piece is not flattened.
  EXPECT_FALSE(TypeInfo<TypeChaineCourte50>()->ValeursAPlatConnues);
  EXPECT_FALSE(TypeInfo<TypeDomaine>()->ValeursAPlatConnues);
}

// The plain formatter reads a record from its own memory stream value by
// value where the bytes lie; any other stream goes field by field through
// the stream. Both must give the same answer, error, record and position,
// whatever the bytes: whole, cut anywhere, or holding a value the record
// refuses or that cannot be taken in place.
TEST(Enregistrement, FieldByFieldReadFromMemoryAnswersAsThroughTheStream) {
  struct TFluxDerive : TMemoryStream {};
  struct Lecture {
    int Reponse = 0;
    std::string Erreur;
    std::string Octets;
    int64_t Position = 0;
    bool operator==(const Lecture&) const = default;
  };
  auto lire = [](const std::string& AContenu, bool AExceptions, bool AEnMemoire) {
    TMemoryStream* flux = AEnMemoire ? Creer<TMemoryStream>() : Creer<TFluxDerive>();
    flux->Write(AContenu.data(), static_cast<int64_t>(AContenu.size()));
    flux->SetPosition(0);
    auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, AExceptions, flux, true);
    TypeSalleEssai lu = Salle(99, u"avant", 1);
    Lecture r;
    try {
      r.Reponse = f->PrmRead(&lu, TypeInfo<TypeSalleEssai>());
    } catch (const Exception& e) {
      r.Erreur = plat::ToUtf8(e.Message());
    }
    r.Octets.assign(reinterpret_cast<const char*>(&lu), sizeof lu);
    r.Position = flux->GetPosition();
    Liberer(f);
    return r;
  };
  auto ecrire = [](const TypeSalleEssai& s) {
    Formateur<> w(true);
    w.f->PrmWrite(&s, TypeInfo<TypeSalleEssai>());
    return w.flux->Octets();
  };
  std::vector<std::pair<std::string, std::string>> cas = {
      {"ASCII", ecrire(Salle(7, u"Salle 101", 40))},
      {"accents", ecrire(Salle(7, u"Salle d'étude n°2", 40))},
      {"vide", ecrire(Salle(7, u"", 40))},
      {"pleine", ecrire(Salle(7, Chaine(50, u'x').c_str(), 40))},
      // 50 units in 100 bytes: more bytes than the capacity, yet it fits.
      {"pleine d'accents", ecrire(Salle(7, Chaine(50, u'é').c_str(), 40))},
  };
  std::string trop = ecrire(Salle(7, u"x", 40));
  trop.replace(4, 5, Octets("33 00 00 00") + std::string(51, 'y'));
  cas.push_back({"trop longue", trop});
  std::string negatif = ecrire(Salle(7, u"x", 40));
  negatif.replace(4, 5, Octets("FF FF FF FF"));
  cas.push_back({"compte négatif", negatif});
  std::string genre = ecrire(Salle(7, u"x", 40));
  genre[9] = 3;  // Genre past Examen
  cas.push_back({"énumération hors bornes", genre});
  std::string domaine = ecrire(Salle(7, u"x", 40));
  domaine[26] = 0x7F;  // bits past the last week: kept as they are
  cas.push_back({"domaine hors semaines", domaine});
  for (const auto& [nom, contenu] : cas)
    for (size_t taille = 0; taille <= contenu.size(); ++taille)
      for (bool exceptions : {false, true}) {
        const std::string coupe = contenu.substr(0, taille);
        EXPECT_EQ(lire(coupe, exceptions, true), lire(coupe, exceptions, false))
            << nom << ", " << taille << " octets, exceptions " << exceptions;
      }
  // The cases read whole as they should.
  EXPECT_EQ(lire(cas[1].second, true, true).Erreur, "");
  EXPECT_EQ(lire(cas[4].second, true, true).Erreur, "");
  EXPECT_EQ(lire(trop, true, true).Erreur, "Erreur de lecture du flux");
  EXPECT_EQ(lire(genre, true, true).Erreur, "Erreur de lecture du flux");
  EXPECT_EQ(lire(trop, false, true).Erreur, "Erreur de lecture du flux");
}

TEST(Enregistrement, TextFormatterWritesOneLinePerField) {
  const TypeSalleEssai s = Salle(7, u"Salle 101", 40);
  TFormateurTexte f(TEncoding::Utf8, true, nullptr, false, Chaine(), u"  ");
  f.PrmWrite(&s, TypeInfo<TypeSalleEssai>());
  auto* m = static_cast<TMemoryStream*>(f.GetStream());
  EXPECT_EQ(m->Octets(),
            "7\r\nSalle 101\r\nReunion\r\n30\r\n12\r\n258\r\n[1,2,3,52]\r\n40\r\n2\r\nReservee\r\n"
            "40597.5\r\n4\r\n");
}

}  // namespace
