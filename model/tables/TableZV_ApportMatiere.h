// The subject contributions of bases written before 7.0.99 (the table
// "APPORTMATIERE" of those bases): per subject and per curriculum, module
// or class, the hours (in hundredths) of one course type. The table exists
// only while such a base is read: its net table creates it and adds it to
// the product base; the current model holds subjects in curricula and their
// contributions per course type (TableZV_MatiereCursus.h), and a class's
// contribution is a personalisation of the curriculum the class follows.
//
// `Convertir` turns the contributions read into that model, once the whole
// base is loaded:
// - each contribution gives (or finds) the subject-in-curriculum of its
//   genre (a class contribution counts as a module one), element and subject,
//   mandatory, without label and with no ECTS;
// - a non-zero quota gives a contribution of that subject-in-curriculum for
//   the course type;
// - when that course type is of class genre (`NoTypesDeGenreClasse` of the
//   typologies, filled while an older base's typologies are read), each
//   class following a curriculum concerned (the element's curriculum, or
//   the curricula of the element's module) gets a personalisation toward
//   the new contribution.
// The articles are created through each table's client/server creation;
// a table read without its net table gets a fresh ident of its own.
//
// Thread contract: as the base's.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/types/GenresZV.h"

class TXiApportCursus;
class TXiMatiereCursus;
class TXiTypologieCours;
class TXiRessourceCursus;
class TXiPersonnalisationCursus;
class TXiRelationCursusModule;
class TXiRessource;

// What an old contribution's element is (one byte in the stored layouts).
enum class TypeGenreApportAvant8_0_0 : uint8_t { ApportCursus, ApportClasse, ApportModule };
BOOST_DESCRIBE_ENUM(TypeGenreApportAvant8_0_0, ApportCursus, ApportClasse, ApportModule)

struct TypeApportMatiereAvant8_0_0 {
  uint32_t Ident;
  int32_t QuotiteMatiere;  // hundredths of an hour
  uint32_t NumeroMatiere;
  TypeGenreApportAvant8_0_0 GenreApport;
  uint32_t NumeroElement;  // a curriculum or a module by GenreApport; 0 for a class
  uint32_t NumeroType;     // a course typology, 0 for none
};
ZV_ENREGISTREMENT(TypeApportMatiereAvant8_0_0, (Ident, EstIdent()), (QuotiteMatiere), (NumeroMatiere), (GenreApport),
                  (NumeroElement), (NumeroType))

class TXiApportMatiere : public TXiTableZV<TypeApportMatiereAvant8_0_0> {
 public:
  // The tables the conversion fills and reads (not owned).
  TXiApportMatiere(TXiMatiereCursus* AXiMatiereCursus, TXiApportCursus* AXiApportCursus,
                   TXiTypologieCours* AXiTypologieCours, TXiRessourceCursus* AXiRessourceCursus,
                   TXiPersonnalisationCursus* AXiPersonnalisationCursus,
                   TXiRelationCursusModule* AXiRelationCursusModule, TXiRessource* AXiRessource);

  // A curriculum's contribution stays one; a class's or a module's is a
  // module's.
  static TypeGenreApport ConvertirGenreApport(TypeGenreApportAvant8_0_0 AOldGenreApport) {
    return AOldGenreApport == TypeGenreApportAvant8_0_0::ApportCursus ? TypeGenreApport::ApportCursus
                                                                      : TypeGenreApport::ApportModule;
  }
  // The old contributions into the current model (above), in creation
  // order; one whose articles a table refuses is left as read.
  void Convertir();

  TXiApportCursus* FXiApportCursus;
  TXiMatiereCursus* FXiMatiereCursus;
  TXiTypologieCours* FXiTypologieCours;
  TXiRessourceCursus* FXiRessourceCursus;
  TXiPersonnalisationCursus* FXiPersonnalisationCursus;
  TXiRelationCursusModule* FXiRelationCursusModule;
  TXiRessource* FXiRessource;

 private:
  void ConvertirApport(const TypeApportMatiereAvant8_0_0& AAncien);
};

// Creates ARecord through ATable's client/server path; a table without its
// net table (which numbers the idents itself) gives it a fresh ident first.
template <class TTable, class TRecord>
uint32_t CreerCSAvecIdentZV(TTable* ATable, TRecord ARecord) {
  if (!ATable->GetPersistance()) ARecord.Ident = ATable->GetIdentValide();
  return ATable->CreerCS(ARecord);
}
