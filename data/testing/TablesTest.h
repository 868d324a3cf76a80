// Small client/server tables for the data engine's tests: countries and
// places, a place referencing its country by number (zero allowed), and
// notes referencing, by ident, a country or a place as their genre says.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

#include "data/xi/TXiClientServeur.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/text/Type_ChaineCourte.h"

namespace TestXi {

struct TypePays {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
};
ZV_ENREGISTREMENT(TypePays, (Ident), (Nom))

struct TypeLieu {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  uint32_t NumeroPays;
  uint32_t NumeroVoisin;  // another place of the same table
};
ZV_ENREGISTREMENT(TypeLieu, (Ident), (Nom), (NumeroPays, Reference(u"TXiPays")), (NumeroVoisin, Reference(u"TXiLieu")))

enum class TypeGenreCible : uint8_t { Pays, Lieu, Autre };
BOOST_DESCRIBE_ENUM(TypeGenreCible, Pays, Lieu, Autre)

struct TypeNote {
  uint32_t Ident;
  TypeGenreCible Genre;
  uint32_t IdentCible;
};
ZV_ENREGISTREMENT(TypeNote, (Ident), (Genre), (IdentCible))

// A record without ident.
struct TypeSansIdent {
  int32_t Valeur;
};
ZV_ENREGISTREMENT(TypeSansIdent, (Valeur))

class TXiPays : public TXiClientServeur<TypePays> {
 public:
  TXiPays();
  TIndexComparaisonRTTI<TypePays>* FIndexParNom;
};

// Its references come from its record's declaration.
class TXiLieu : public TXiClientServeur<TypeLieu> {
 public:
  explicit TXiLieu(TXiPays* APays);
  TXiPays* FPays;
};

class TXiNote : public TXiClientServeur<TypeNote> {
 public:
  TXiNote(TAssocParGenreValeurEtTable* AGenres);
  void DeclarerReferences() override;
};

class TXiSansIdent : public TXiClientServeur<TypeSansIdent> {};

// A new country or place, created through the client/server path.
uint32_t CreerPays(TXiPays* APays, const Chaine& ANom);
uint32_t CreerLieu(TXiLieu* ALieux, const Chaine& ANom, uint32_t APays, uint32_t AVoisin);

// A base of the three tables, references declared.
struct TBaseTest {
  TBaseTest();
  ~TBaseTest();
  TAssocParGenreValeurEtTable Genres;
  TXiPays* Pays;
  TXiLieu* Lieux;
  TXiNote* Notes;
  uint32_t CreerPays(const Chaine& ANom);
  uint32_t CreerLieu(const Chaine& ANom, uint32_t APays, uint32_t AVoisin = 0);
};

}  // namespace TestXi
