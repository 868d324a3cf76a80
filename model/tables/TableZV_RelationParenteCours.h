// The kinship of the courses: a child course belongs to a parent course; a
// child has at most one parent.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Cours.h"

struct TypeRelationParenteCours {
  uint32_t Ident;
  uint32_t NumeroCoursPere;
  uint32_t NumeroCoursFils;
};
ZV_ENREGISTREMENT(TypeRelationParenteCours, (Ident, EstIdent()), (NumeroCoursPere, Reference(u"TXiCours", false)),
                  (NumeroCoursFils, Reference(u"TXiCours", false)))

class TXiRelationParenteCours_Base : public TXiTableZV<TypeRelationParenteCours> {
 public:
  explicit TXiRelationParenteCours_Base(TXiCours* ATableCours) : FTableCours(ATableCours) {
    FIndexParCoursPereEtCoursFils = CreerIndex(false, {u"NumeroCoursPere", u"NumeroCoursFils"}, 2);
    FIndexParCoursFils = CreerIndex(true, {u"NumeroCoursFils"}, 3);
  }
  // The relation of a child, 0 when none.
  uint32_t NumeroArticleDeCoursFilsNumero(uint32_t ANumeroFils) {
    return NumeroDe(ParIndex(FIndexParCoursFils), Cle(&TypeRelationParenteCours::NumeroCoursFils, ANumeroFils));
  }
  TCardinalDynArray NumerosArticlesDeCoursFilsNumero(uint32_t ANumeroFils) {
    return NumerosDe(ParIndex(FIndexParCoursFils, 1), Cle(&TypeRelationParenteCours::NumeroCoursFils, ANumeroFils));
  }
  // In child order.
  TCardinalDynArray NumerosArticlesDeCoursPereNumero(uint32_t ANumeroPere) {
    return NumerosDe(ParIndex(FIndexParCoursPereEtCoursFils, 1),
                     Cle(&TypeRelationParenteCours::NumeroCoursPere, ANumeroPere));
  }

  TXiCours* FTableCours;
  TIndex* FIndexParCoursPereEtCoursFils;
  TIndex* FIndexParCoursFils;
};

class TXiRelationParenteCours : public TXiRelationParenteCours_Base {
 public:
  using TXiRelationParenteCours_Base::TXiRelationParenteCours_Base;
  // The children of a parent, in ascending number.
  TCardinalDynArray ListeFils(uint32_t ANumeroPere);
  // The parent of a child, 0 when it has none.
  uint32_t NumeroDuPere(uint32_t ANumeroFils);
  int32_t NombreDeFils(uint32_t ANumeroPere) {
    return static_cast<int32_t>(NumerosArticlesDeCoursPereNumero(ANumeroPere).size());
  }
  // The weeks taken by the siblings of a child course: the course weeks of
  // each other child of its parent that is placed or not mobile (unplaced
  // mobile siblings left out). Empty for a parent course, a superposable
  // course or a course without parent. A local copy answers for the course
  // it copies. A missing course raises EExceptionArticleInexistant.
  TypeDomaine DomaineCoursDesFreres(uint32_t ANumeroFils);
};
