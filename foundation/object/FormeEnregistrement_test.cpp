// A record's form declared from the record: the exchange between them
// (fields by name, a translated field, a reference by ident, a value of the
// form alone), its attributes, its packed size, and its values on a
// formatter; and the declarations that must not compile.
#include "foundation/object/FormeEnregistrement.h"

#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>

#include <map>
#include <stdexcept>

#include "foundation/serial/EchangeValeurs.h"
#include "foundation/testing/Octets.h"

enum TypeGenreLivreEssai : uint8_t { GL_Roman, GL_Essai, GL_Poesie };
BOOST_DESCRIBE_ENUM(TypeGenreLivreEssai, GL_Roman, GL_Essai, GL_Poesie)

struct TypeLivreEssai {
  uint32_t Ident;
  Chaine Titre;
  TypeGenreLivreEssai Genre;
  uint16_t Pages;
  uint32_t NumeroAuteur;
  bool Marque;
};
ZV_ENREGISTREMENT(TypeLivreEssai, (Ident, EstIdent()), (Titre, ColonneSQL(u"TITRE")), (Genre), (Pages),
                  (NumeroAuteur, Reference(u"TXiAuteur", false)), (Marque))

// The stored book keeps its pages as a Cardinal.
template <>
struct TTraductionChamp<uint16_t, uint32_t> {
  static void VersForme(uint16_t ARecord, uint32_t& AForme) { AForme = ARecord; }
  static void DepuisForme(uint32_t AForme, uint16_t& ARecord) { ARecord = static_cast<uint16_t>(AForme); }
};

ZV_FORME(TypeLivreStockeEssai, TypeLivreEssai, (Marque), (Ident), (NumeroAuteur), (Titre),
         (Pages, uint32_t, Traduit()), (Reserve, uint8_t, HorsEnregistrement()),
         (Cache, uint8_t, HorsEnregistrement() | EnMemoire()), (Genre))

// The cases that must not compile; the build compiles this file once per
// case with ZV_CAS_ECHEC set to it and expects the static_assert's message
// (foundation/CMakeLists.txt).
#if defined(ZV_CAS_ECHEC)
#if ZV_CAS_ECHEC == 1
// "a field of TypeLivreEssai is neither in its form TypeOubliEssai nor left out of it"
ZV_FORME(TypeOubliEssai, TypeLivreEssai, (Marque), (Ident), (NumeroAuteur), (Titre), (Genre))
#elif ZV_CAS_ECHEC == 2
// "the field Pages of TypeAutreTypeEssai has another type than in TypeLivreEssai"
ZV_FORME(TypeAutreTypeEssai, TypeLivreEssai, (Marque), (Ident), (NumeroAuteur), (Titre), (Pages, uint32_t),
         (Genre))
#elif ZV_CAS_ECHEC == 3
// The same for a field declared translated without a translation.
ZV_FORME(TypeSansTraductionEssai, TypeLivreEssai, (Marque, Pages), (Ident), (NumeroAuteur),
         (Titre, int32_t, Traduit()), (Genre))
#elif ZV_CAS_ECHEC == 4
// "the field Inconnu of TypeInconnuEssai is not a field of TypeLivreEssai"
ZV_FORME(TypeInconnuEssai, TypeLivreEssai, (Marque, Pages), (Ident), (NumeroAuteur), (Titre), (Genre),
         (Inconnu, uint8_t, EnMemoire()))
#elif ZV_CAS_ECHEC == 5
// "the field Oublie left out of a form is not a field of TypeLivreEssai"
ZV_FORME(TypeLaisseInconnuEssai, TypeLivreEssai, (Marque, Pages, Oublie), (Ident), (NumeroAuteur), (Titre),
         (Genre))
#endif
#endif

namespace {

// Authors by number 1, 2, 3 hold the idents 1001, 1002, 1003.
class TContexteEssai final : public IContexteForme {
 public:
  uint32_t NumeroEnIdent(std::u16string_view ATable, uint32_t ANumero) const override {
    if (ATable != u"TXiAuteur") throw std::logic_error("another table");
    return ANumero ? 1000 + ANumero : 0;
  }
  uint32_t IdentEnNumero(std::u16string_view ATable, uint32_t AIdent) const override {
    if (ATable != u"TXiAuteur") throw std::logic_error("another table");
    return AIdent ? AIdent - 1000 : 0;
  }
};

TypeLivreEssai Livre() { return TypeLivreEssai{7, u"Alcools", GL_Poesie, 0x0102, 3, true}; }

TEST(FormeEnregistrement, LesChampsPassentParLeurNomEtLesReferencesParIdent) {
  const TContexteEssai contexte;
  TypeLivreStockeEssai forme;
  forme.Reserve = 9;
  VersForme(Livre(), forme, &contexte);
  EXPECT_EQ(forme.Ident, 7u);
  EXPECT_EQ(forme.NumeroAuteur, 1003u);
  EXPECT_EQ(forme.Titre, u"Alcools");
  EXPECT_EQ(forme.Pages, 0x0102u);
  EXPECT_EQ(forme.Reserve, 0);  // the form's own value starts again from zero
  EXPECT_EQ(forme.Genre, GL_Poesie);

  forme.NumeroAuteur = 1002;
  forme.Pages = 50;
  TypeLivreEssai relu{};
  relu.Marque = true;
  DepuisForme(forme, relu, &contexte);
  EXPECT_EQ(relu.Ident, 7u);
  EXPECT_EQ(relu.NumeroAuteur, 2u);
  EXPECT_EQ(relu.Pages, 50);
  EXPECT_EQ(relu.Titre, u"Alcools");
  EXPECT_EQ(relu.Genre, GL_Poesie);
  EXPECT_TRUE(relu.Marque);  // left out of the form: as it was
}

TEST(FormeEnregistrement, AttributsEtTaillePackeeDerivesDuRecord) {
  constexpr const TypeLivreStockeEssai* f = nullptr;
  static_assert(AttributsChampDeclares(f, "Ident").EstIdent);
  static_assert(AttributsChampDeclares(f, "NumeroAuteur").ReferenceParIdent);
  static_assert(AttributsChampDeclares(f, "NumeroAuteur").TableReferencee == u"TXiAuteur");
  static_assert(AttributsChampDeclares(f, "Titre").ColonneSQL == u"TITRE");
  static_assert(AttributsChampDeclares(f, "Pages").Traduit);
  static_assert(AttributsChampDeclares(f, "Cache").EnMemoire && AttributsChampDeclares(f, "Reserve").HorsEnregistrement);
  // Ident, author, the text's reference, the record's 2-byte pages, the two
  // bytes of the form, the 1-byte genre.
  static_assert(TaillePackeeForme<TypeLivreStockeEssai>() == 4 + 4 + 4 + 2 + 1 + 1 + 1);
  SUCCEED();
}

[[noreturn]] void Echec(bool AEcrire) { throw std::runtime_error(AEcrire ? "écriture" : "lecture"); }

TEST(FormeEnregistrement, LaFormeVaSurLeFormateurDansLOrdreDeSaDeclaration) {
  const TContexteEssai contexte;
  TypeLivreStockeEssai forme;
  VersForme(Livre(), forme, &contexte);
  forme.Cache = 0x55;  // in memory only: not written
  Formateur<> ecrit;
  TEchangeValeurs(ecrit.f, true, &Echec).Valeur(forme);
  const std::string octets = ecrit.flux->Octets();
  // Ident, author's ident, title, pages as a Cardinal, the reserved byte,
  // the genre as a Cardinal.
  EXPECT_EQ(Hex(octets), "07 00 00 00 EB 03 00 00 " + HexTexte("Alcools") + " 02 01 00 00 00 02 00 00 00");

  Formateur<> lu(false, octets);
  TypeLivreStockeEssai relu;
  TEchangeValeurs(lu.f, false, &Echec).Valeur(relu);
  EXPECT_EQ(relu.NumeroAuteur, 1003u);
  EXPECT_EQ(relu.Titre, u"Alcools");
  EXPECT_EQ(relu.Genre, GL_Poesie);
  EXPECT_EQ(relu.Cache, 0);

  // A genre past the last one, or a stream that ends early, is a failure.
  std::string mauvais = octets;
  mauvais[mauvais.size() - 4] = 3;
  Formateur<> faux(false, mauvais);
  EXPECT_THROW(TEchangeValeurs(faux.f, false, &Echec).Valeur(relu), std::runtime_error);
  Formateur<> court(false, octets.substr(0, 10));
  EXPECT_THROW(TEchangeValeurs(court.f, false, &Echec).Valeur(relu), std::runtime_error);
}

}  // namespace
