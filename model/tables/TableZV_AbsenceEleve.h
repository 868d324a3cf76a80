// The absences of the students: each a span of the timetable from a start
// (week, place) to an end (week, place), both included, ordered week first
// and place second; whether it is settled; the letter and SMS templates
// used to notify the student and the student's guardians (0 for none) and
// the numbers of letters and SMS sent. A student has at most one absence
// ending at one (week, place). The student is required; a template that an
// absence uses cannot be deleted. No rule of their own: every absence may
// be modified and deleted, a new one starts empty.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableCP_LettreType.h"
#include "model/tables/TableCP_SMSType.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Eleve.h"
#include "platform/time/DateTime.h"

struct TypeAbsenceEleve {
  uint32_t Ident;
  uint32_t SemaineDebut;
  uint32_t PlaceDebut;
  uint32_t SemaineFin;
  uint32_t PlaceFin;  // included
  uint32_t NumeroEleve;
  bool Reglee;
  uint32_t NumeroLettreTypeEleve;
  uint32_t NumeroLettreTypeResponsable;
  uint32_t NumeroSMSTypeEleve;
  uint32_t NumeroSMSTypeResponsable;
  int32_t CompteurLettresEnvoyees;
  int32_t CompteurSMSEnvoyes;
};
ZV_ENREGISTREMENT(TypeAbsenceEleve, (Ident, EstIdent()), (SemaineDebut), (PlaceDebut), (SemaineFin), (PlaceFin),
                  (NumeroEleve, Reference(u"TXiEleve", false)), (Reglee), (NumeroLettreTypeEleve),
                  (NumeroLettreTypeResponsable), (NumeroSMSTypeEleve), (NumeroSMSTypeResponsable),
                  (CompteurLettresEnvoyees), (CompteurSMSEnvoyes))

// A summary of the hours an absence makes a student miss.
struct TSommaireAbsenceEleve {
  TDateTime HCours;
  TDateTime HOblig;
};

class TXiAbsenceEleve_Base : public TXiTableZV<TypeAbsenceEleve> {
 public:
  TXiAbsenceEleve_Base(TXiEleve* ATableEleve, TXiLettreType* ATableLettreType, TXiSMSType* ATableSMSType);

  // After the student (the record's), the four templates, null allowed.
  void DeclarerReferences() override;

  uint32_t NumeroArticleDEleveSemaineEtPlaceFin(uint32_t ANumeroEleve, uint32_t ASemaineFin, uint32_t APlaceFin) {
    return NumeroDe(ParIndex(FIndexParEleveSemaineEtPlaceFin), Cle(&TypeAbsenceEleve::NumeroEleve, ANumeroEleve),
                    Cle(&TypeAbsenceEleve::SemaineFin, ASemaineFin), Cle(&TypeAbsenceEleve::PlaceFin, APlaceFin));
  }
  // The student's absences, by end.
  TCardinalDynArray NumerosArticlesDEleveNumero(uint32_t ANumeroEleve) {
    return NumerosDe(ParIndex(FIndexParEleveSemaineEtPlaceFin, 1), Cle(&TypeAbsenceEleve::NumeroEleve, ANumeroEleve));
  }
  // The absences using that template, in creation order.
  TCardinalDynArray NumerosArticlesDeLettreTypeEleveNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeAbsenceEleve::NumeroLettreTypeEleve, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeLettreTypeResponsableNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeAbsenceEleve::NumeroLettreTypeResponsable, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeSMSTypeEleveNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeAbsenceEleve::NumeroSMSTypeEleve, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeSMSTypeResponsableNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeAbsenceEleve::NumeroSMSTypeResponsable, ANumero));
  }

  TXiEleve* FTableEleve;
  TXiLettreType* FTableLettreType;
  TXiSMSType* FTableSMSType;
  TIndex* FIndexParEleveSemaineEtPlaceFin;
  TIndex* FIndexParPlaceDebut;
  TIndex* FIndexParPlaceFin;
};

class TXiAbsenceEleve : public TXiAbsenceEleve_Base {
 public:
  using TXiAbsenceEleve_Base::TXiAbsenceEleve_Base;

  // The student's absences that share at least one place with the period
  // (touching ends overlap), by end: the walk starts at the first absence
  // of the student ending at or after the period's start.
  TCardinalDynArray NumerosAbsenceEleveParEleveEtPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut,
                                                         uint32_t APlaceDebut, uint32_t ASemaineFin,
                                                         uint32_t APlaceFin);
  // The same over every student, in the order of the ends.
  TCardinalDynArray NumerosAbsenceEleveSurPeriode(uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin,
                                                  uint32_t APlaceFin);
  // At least one absence uses that template, for the student or for the
  // guardians.
  bool AuMoinsUneAbsenceRefereLaLettreTypeNumero(uint32_t ANumero) {
    return !NumerosArticlesDeLettreTypeEleveNumero(ANumero).empty() ||
           !NumerosArticlesDeLettreTypeResponsableNumero(ANumero).empty();
  }
  bool AuMoinsUneAbsenceRefereLeSMSTypeNumero(uint32_t ANumero) {
    return !NumerosArticlesDeSMSTypeEleveNumero(ANumero).empty() ||
           !NumerosArticlesDeSMSTypeResponsableNumero(ANumero).empty();
  }
  // Kept for the product's other programs, which declare it: computes
  // nothing, ASommaire is left as the caller gave it.
  void SommaireAbsenceMatiereParEleveEtPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                               uint32_t ASemaineFin, uint32_t APlaceFin,
                                               TSommaireAbsenceEleve& ASommaire) {}
};
