// The links that place curricula among the other objects of the timetable:
// the curricula a course serves (`RelationCoursCursus`) and the modules a
// curriculum contains (`RelationCursusModule`; a curriculum takes its
// modules' subjects besides its own). Each pair is linked at most once; no
// rule beyond the references.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Cours.h"
#include "model/tables/TableZV_Cursus.h"

struct TypeRelationCoursCursus {
  uint32_t Ident;
  uint32_t NumeroCours;
  uint32_t NumeroCursus;
};
ZV_ENREGISTREMENT(TypeRelationCoursCursus, (Ident, EstIdent()), (NumeroCours, Reference(u"TXiCours", false)),
                  (NumeroCursus, Reference(u"TXiCursus", false)))

class TXiRelationCoursCursus_Base : public TXiTableZV<TypeRelationCoursCursus> {
 public:
  TXiRelationCoursCursus_Base(TXiCours* ATableCours, TXiCursus* ATableCursus)
      : FTableCours(ATableCours), FTableCursus(ATableCursus) {
    FIndexParCoursEtCursus = CreerIndex(true, {u"NumeroCours", u"NumeroCursus"}, 2);
    FIndexParCours = CreerIndex(false, {u"NumeroCours"}, 3);
    FIndexParCursus = CreerIndex(false, {u"NumeroCursus"}, 4);
  }
  uint32_t NumeroArticleDeCoursEtCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus) {
    return NumeroDe(ParIndex(FIndexParCoursEtCursus), Cle(&TypeRelationCoursCursus::NumeroCours, ANumeroCours),
                    Cle(&TypeRelationCoursCursus::NumeroCursus, ANumeroCursus));
  }
  std::vector<uint32_t> NumerosArticlesDeCoursNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParCours, 1), Cle(&TypeRelationCoursCursus::NumeroCours, ANumero));
  }
  std::vector<uint32_t> NumerosArticlesDeCursusNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParCursus, 1), Cle(&TypeRelationCoursCursus::NumeroCursus, ANumero));
  }
  // Ascending.
  std::vector<uint32_t> NumerosCursusDeCoursNumero(uint32_t ANumero) {
    return ValeursDe(&TypeRelationCoursCursus::NumeroCursus, ParIndex(FIndexParCoursEtCursus, 1),
                     Cle(&TypeRelationCoursCursus::NumeroCours, ANumero));
  }
  // In the order of index 4.
  std::vector<uint32_t> NumerosCoursDeCursusNumero(uint32_t ANumero) {
    return ValeursDe(&TypeRelationCoursCursus::NumeroCours, ParIndex(FIndexParCursus, 1),
                     Cle(&TypeRelationCoursCursus::NumeroCursus, ANumero));
  }

  TXiCours* FTableCours;
  TXiCursus* FTableCursus;
  TIndex* FIndexParCoursEtCursus;
  TIndex* FIndexParCours;
  TIndex* FIndexParCursus;
};

class TXiRelationCoursCursus : public TXiRelationCoursCursus_Base {
 public:
  using TXiRelationCoursCursus_Base::TXiRelationCoursCursus_Base;
  // The curricula of the course, each link read, in the order of index 3.
  std::vector<uint32_t> NumerosCursusDuCours(uint32_t ANumero);
  // Every course of the array has the curriculum (true for an empty array);
  // the walk stops at the first course without it.
  bool LeCursusEstDansTousLesCours(uint32_t ANumeroCursus, const std::vector<uint32_t>& ATableauCours);
  // At least one course of the array has the curriculum (false for an empty
  // array).
  bool LeCursusEstDansAuMoinsUnCours(uint32_t ANumeroCursus, const std::vector<uint32_t>& ATableauCours);

 private:
  bool LeCoursALeCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus);
};

struct TypeRelationCursusModule {
  uint32_t Ident;
  uint32_t NumeroCursus;
  uint32_t NumeroModule;
};
ZV_ENREGISTREMENT(TypeRelationCursusModule, (Ident, EstIdent()), (NumeroCursus, Reference(u"TXiCursus", false)),
                  (NumeroModule, Reference(u"TXiModule", false)))

class TXiRelationCursusModule_Base : public TXiTableZV<TypeRelationCursusModule> {
 public:
  TXiRelationCursusModule_Base(TXiCursus* ATableCursus, TXiModule* ATableModule)
      : FTableCursus(ATableCursus), FTableModule(ATableModule) {
    FIndexParCursusEtModule = CreerIndex(true, {u"NumeroCursus", u"NumeroModule"}, 2);
    FIndexParModuleEtCursus = CreerIndex(false, {u"NumeroModule", u"NumeroCursus"}, 3);
  }
  uint32_t NumeroArticleDeCursusEtModule(uint32_t ANumeroCursus, uint32_t ANumeroModule) {
    return NumeroDe(ParIndex(FIndexParCursusEtModule), Cle(&TypeRelationCursusModule::NumeroCursus, ANumeroCursus),
                    Cle(&TypeRelationCursusModule::NumeroModule, ANumeroModule));
  }
  // By module number.
  std::vector<uint32_t> NumerosArticlesDeCursusNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParCursusEtModule, 1), Cle(&TypeRelationCursusModule::NumeroCursus, ANumero));
  }
  // By curriculum number.
  std::vector<uint32_t> NumerosArticlesDeModuleNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParModuleEtCursus, 1), Cle(&TypeRelationCursusModule::NumeroModule, ANumero));
  }
  // Ascending.
  std::vector<uint32_t> NumerosModulesDeCursusNumero(uint32_t ANumero) {
    return ValeursDe(&TypeRelationCursusModule::NumeroModule, ParIndex(FIndexParCursusEtModule, 1),
                     Cle(&TypeRelationCursusModule::NumeroCursus, ANumero));
  }
  // Ascending.
  std::vector<uint32_t> NumerosCursusDeModuleNumero(uint32_t ANumero) {
    return ValeursDe(&TypeRelationCursusModule::NumeroCursus, ParIndex(FIndexParModuleEtCursus, 1),
                     Cle(&TypeRelationCursusModule::NumeroModule, ANumero));
  }

  TXiCursus* FTableCursus;
  TXiModule* FTableModule;
  TIndex* FIndexParCursusEtModule;
  TIndex* FIndexParModuleEtCursus;
};

class TXiRelationCursusModule : public TXiRelationCursusModule_Base {
 public:
  using TXiRelationCursusModule_Base::TXiRelationCursusModule_Base;
};
