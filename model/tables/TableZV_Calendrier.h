// The calendars: the school year split into five periods, each a set of
// weeks with a label. Classes, TD groups and options refer to one; a new
// one gets the default calendar (the first marked EstParDefaut), which can
// be modified but not deleted.
#pragma once

#include "foundation/calendar/Domaine.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/types/Type_GenreCalendrier.h"

using TypeTableauCalendrier = TypeTableauEnum<TypeGenreCalendrier, TypeDomaine>;
// The period labels: an array of texts indexed by the periods, described as
// such. It is not an aggregate, since g++ 12 fails (internal compiler
// error) counting the fields of a record that holds an aggregate array of
// texts when the record's declaration is checked complete.
struct TypeTabLibellePeriode : TypeTableauEnum<TypeGenreCalendrier, Chaine> {
  TypeTabLibellePeriode() {}
  friend PTypeInfo DecrireType(const TypeTabLibellePeriode*) {
    return TypeInfo<TypeTableauEnum<TypeGenreCalendrier, Chaine>>();
  }
};

struct TypeCalendrier {
  uint32_t Ident;
  ChaineCompacte Libelle;
  TypeTableauCalendrier Calendrier;
  TypeTabLibellePeriode LibPeriodes;
  bool EstParDefaut;
};
ZV_ENREGISTREMENT(TypeCalendrier, (Ident, EstIdent()), (Libelle), (Calendrier), (LibPeriodes), (EstParDefaut))

class TXiCalendrier_Base : public TXiTableZV<TypeCalendrier> {
 public:
  TXiCalendrier_Base() {
    FIndexParLibelle = CreerIndex(true, {u"Libelle"}, 2);
    FIndexParEstParDefaut = CreerIndex(false, {u"EstParDefaut"}, 3);
  }
  uint32_t NumeroArticleDeLibelle(const Chaine& ALibelle) {
    return NumeroDe(ParIndex(FIndexParLibelle), Cle(&TypeCalendrier::Libelle, ALibelle));
  }
  // The first calendar marked default in the order of index 3; 0 when none.
  uint32_t NumeroDuCalendrierParDefaut() {
    return NumeroDe(ParIndex(FIndexParEstParDefaut, 1), Cle(&TypeCalendrier::EstParDefaut, true));
  }
  TIndex* FIndexParLibelle;
  TIndex* FIndexParEstParDefaut;
};

class TXiCalendrier : public TXiCalendrier_Base {
 public:
  // Cleared, then the year (weeks 1 to 52) and its four quarters of 13
  // weeks as periods P1 to P5; no label, not the default.
  void InitialiserArticle(TypeCalendrier& ARecord) override;
  bool EstModifiable(uint32_t) override { return true; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != NumeroDuCalendrierParDefaut(); }
};
