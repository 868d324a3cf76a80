// What a curriculum or a module is made of: each subject it teaches is one
// subject-in-curriculum (`MatiereCursus`: the subject, the curriculum or
// module by its genre, mandatory or optional, ECTS credits), optional
// subjects that form one choice share a label (`LibelleMatiereCursus`), and
// each subject-in-curriculum contributes, per course type, a number of
// hours (`ApportCursus`). A subject is taught at most once in one curriculum
// or module; a subject-in-curriculum has at most one contribution per
// course type. No rule beyond the references: a new article is the zero
// record, every article may be modified and deleted.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Cursus.h"
#include "model/tables/TableZV_Matiere.h"
#include "model/tables/TableZV_TypologieCours.h"
#include "model/types/GenresZV.h"
#include "model/types/Type_NatureApport.h"

struct TypeLibelleMatiereCursus {
  uint32_t Ident;
  ChaineCompacte Libelle;
  double ECTS;
};
ZV_ENREGISTREMENT(TypeLibelleMatiereCursus, (Ident, EstIdent()), (Libelle), (ECTS))

class TXiLibelleMatiereCursus_Base : public TXiTableZV<TypeLibelleMatiereCursus> {
 public:
  TXiLibelleMatiereCursus_Base() { FIndexParLibelle = CreerIndex(false, {u"Libelle"}, 2); }
  TIndex* FIndexParLibelle;
};

class TXiLibelleMatiereCursus : public TXiLibelleMatiereCursus_Base {
 public:
  // The labels of that text (compared without regard to case), in the order
  // of index 2; two labels may share a text.
  std::vector<uint32_t> NumerosArticlesDeLibelle(const Chaine& ALibelle) {
    return NumerosDe(ParIndex(FIndexParLibelle), Cle(&TypeLibelleMatiereCursus::Libelle, ALibelle));
  }
};

struct TypeMatiereCursus {
  uint32_t Ident;
  uint32_t NumeroMatiere;
  TypeGenreApport GenreApport;
  uint32_t NumeroElement;  // a curriculum or a module, by GenreApport
  TypeNatureApport Nature;
  uint32_t NumeroLibelle;  // 0: no choice label
  double ECTS;
};
ZV_ENREGISTREMENT(TypeMatiereCursus, (Ident, EstIdent()),
                  (NumeroMatiere, Reference(u"TXiMatiere", false)), (GenreApport), (NumeroElement), (Nature),
                  (NumeroLibelle, Reference(u"TXiLibelleMatiereCursus")), (ECTS))

class TXiMatiereCursus_Base : public TXiTableZV<TypeMatiereCursus> {
 public:
  TXiMatiereCursus_Base(TXiCursus* ATableCursus, TXiLibelleMatiereCursus* ATableLibelleMatiereCursus,
                        TXiMatiere* ATableMatiere, TXiModule* ATableModule)
      : FTableCursus(ATableCursus),
        FTableLibelleMatiereCursus(ATableLibelleMatiereCursus),
        FTableMatiere(ATableMatiere),
        FTableModule(ATableModule) {
    FIndexParGenreElementEtMatiere = CreerIndex(true, {u"GenreApport", u"NumeroElement", u"NumeroMatiere"}, 2);
    FIndexParMatiere = CreerIndex(false, {u"NumeroMatiere"}, 3);
  }
  // After the record's own references: NumeroElement designates a
  // curriculum or a module by GenreApport (never 0).
  void DeclarerReferences() override;

  uint32_t NumeroArticleDeGenreElementEtMatiere(TypeGenreApport AGenreApport, uint32_t ANumeroElement,
                                                uint32_t ANumeroMatiere) {
    return NumeroDe(ParIndex(FIndexParGenreElementEtMatiere), Cle(&TypeMatiereCursus::GenreApport, AGenreApport),
                    Cle(&TypeMatiereCursus::NumeroElement, ANumeroElement),
                    Cle(&TypeMatiereCursus::NumeroMatiere, ANumeroMatiere));
  }
  // The subjects of one curriculum or module, by ascending subject number.
  std::vector<uint32_t> NumerosArticlesDElementNumeroEtGenre(uint32_t ANumero, TypeGenreApport AGenre) {
    return NumerosDe(ParIndex(FIndexParGenreElementEtMatiere, 2), Cle(&TypeMatiereCursus::GenreApport, AGenre),
                     Cle(&TypeMatiereCursus::NumeroElement, ANumero));
  }
  // In creation order.
  std::vector<uint32_t> NumerosArticlesDeLibelleNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeMatiereCursus::NumeroLibelle, ANumero));
  }
  std::vector<uint32_t> NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParMatiere, 1), Cle(&TypeMatiereCursus::NumeroMatiere, ANumero));
  }

  TXiCursus* FTableCursus;
  TXiLibelleMatiereCursus* FTableLibelleMatiereCursus;
  TXiMatiere* FTableMatiere;
  TXiModule* FTableModule;
  TIndex* FIndexParGenreElementEtMatiere;
  TIndex* FIndexParMatiere;
};

class TXiMatiereCursus : public TXiMatiereCursus_Base {
 public:
  using TXiMatiereCursus_Base::TXiMatiereCursus_Base;
  int32_t NombreMatiereCursusDeLElementDuGenre(uint32_t ANumeroElement, TypeGenreApport AGenreApport) {
    return static_cast<int32_t>(NumerosArticlesDElementNumeroEtGenre(ANumeroElement, AGenreApport).size());
  }
  int32_t NombreMatiereCursusDeMatiereNumero(uint32_t ANumeroMatiere) {
    return static_cast<int32_t>(NumerosArticlesDeMatiereNumero(ANumeroMatiere).size());
  }
  // 0 when the article does not exist.
  uint32_t NumeroMatiereDeMatiereCursusNumero(uint32_t ANumeroMatiereCursus) const;
  // True at the first article of the array that teaches the subject; each
  // article is read until then, a number without article raising
  // EExceptionArticleInexistant.
  bool IlYAUneMatiereCursusDeMatiere(const std::vector<uint32_t>& ATabMatieresCursus, uint32_t ANumeroMatiere) const;
};

struct TypeApportCursus {
  uint32_t Ident;
  uint32_t NumeroMatiereCursus;
  uint32_t NumeroType;      // the course type
  int32_t QuotiteMatiere;  // in hundredths of an hour
};
ZV_ENREGISTREMENT(TypeApportCursus, (Ident, EstIdent()),
                  (NumeroMatiereCursus, Reference(u"TXiMatiereCursus", false)),
                  (NumeroType, Reference(u"TXiTypologieCours", false)), (QuotiteMatiere))

class TXiApportCursus_Base : public TXiTableZV<TypeApportCursus> {
 public:
  TXiApportCursus_Base(TXiMatiereCursus* ATableMatiereCursus, TXiTypologieCours* ATableTypologieCours)
      : FTableMatiereCursus(ATableMatiereCursus), FTableTypologieCours(ATableTypologieCours) {
    FIndexParMatiereCursusEtType = CreerIndex(true, {u"NumeroMatiereCursus", u"NumeroType"}, 2);
    FIndexParMatiereCursus = CreerIndex(false, {u"NumeroMatiereCursus"}, 3);
  }
  uint32_t NumeroArticleDeMatiereCursusEtType(uint32_t ANumeroMatiereCursus, uint32_t ANumeroType) {
    return NumeroDe(ParIndex(FIndexParMatiereCursusEtType),
                    Cle(&TypeApportCursus::NumeroMatiereCursus, ANumeroMatiereCursus),
                    Cle(&TypeApportCursus::NumeroType, ANumeroType));
  }
  std::vector<uint32_t> NumerosArticlesDeMatiereCursusNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParMatiereCursus, 1), Cle(&TypeApportCursus::NumeroMatiereCursus, ANumero));
  }
  // In creation order.
  std::vector<uint32_t> NumerosArticlesDeTypeNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeApportCursus::NumeroType, ANumero));
  }
  // The course types of one subject-in-curriculum's contributions, ascending.
  std::vector<uint32_t> NumerosTypesDeMatiereCursusNumero(uint32_t ANumero) {
    return ValeursDe(&TypeApportCursus::NumeroType, ParIndex(FIndexParMatiereCursusEtType, 1),
                     Cle(&TypeApportCursus::NumeroMatiereCursus, ANumero));
  }

  TXiMatiereCursus* FTableMatiereCursus;
  TXiTypologieCours* FTableTypologieCours;
  TIndex* FIndexParMatiereCursusEtType;
  TIndex* FIndexParMatiereCursus;
};

class TXiApportCursus : public TXiApportCursus_Base {
 public:
  using TXiApportCursus_Base::TXiApportCursus_Base;
  uint32_t GetNumeroArticleDeMatiereCursusEtType(uint32_t ANumeroMatiereCursus, uint32_t ANumeroType) {
    return NumeroArticleDeMatiereCursusEtType(ANumeroMatiereCursus, ANumeroType);
  }
  int32_t NombreArticlesDeTypeNumero(uint32_t ANumeroType) {
    return static_cast<int32_t>(NumerosArticlesDeTypeNumero(ANumeroType).size());
  }
};
