// The roll calls: one article per course and week.
#pragma once

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"

// Stores roll calls keyed by course and week, one index serving both the exact search and the list
// of a course. The exact search gives 0 when that week has no roll call.
class TXiCours;

struct TypeAppel {
  uint32_t Ident;
  uint32_t NumeroCours;
  uint32_t Semaine;
};
ZV_ENREGISTREMENT(TypeAppel, (Ident, EstIdent()), (NumeroCours, Reference(u"TXiCours", false)), (Semaine))

class TXiAppel_Base : public TXiTableZV<TypeAppel> {
 public:
  explicit TXiAppel_Base(TXiCours* ATableCours) : FTableCours(ATableCours) {
    // Unique, so a course has at most one article per week; the course comes first because the
    // list by course searches on that field alone.
    FIndexParCoursEtSemaine = CreerIndex(true, {u"NumeroCours", u"Semaine"}, 2);
  }
  uint32_t NumeroArticleDeCoursEtSemaine(uint32_t ANumeroCours, uint32_t ASemaine) {
    return NumeroDe(ParIndex(FIndexParCoursEtSemaine), Cle(&TypeAppel::NumeroCours, ANumeroCours),
                    Cle(&TypeAppel::Semaine, ASemaine));
  }
  // The roll calls of one course, in week order (index 2).
  std::vector<uint32_t> NumerosArticlesDeCoursNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParCoursEtSemaine, 1), Cle(&TypeAppel::NumeroCours, ANumero));
  }
  TXiCours* FTableCours;
  TIndex* FIndexParCoursEtSemaine;
};

class TXiAppel : public TXiAppel_Base {
 public:
  using TXiAppel_Base::TXiAppel_Base;
};
