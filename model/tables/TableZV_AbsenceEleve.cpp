/*
 * Answers which absences overlap a period of the timetable, for one student or for all of them.
 * Both queries turn the period into a week-and-place interval, enter an index ordered by the
 * absences' ends at the period's start, then test each article met with the same overlap function.
 * The constructor creates those indexes, and the reference declarations tie each absence to its
 * templates.
 */
#include "model/tables/TableZV_AbsenceEleve.h"

#include <algorithm>

#include "foundation/object/TypeInfoDescribe.h"
#include "model/Type_SemaineEtPlace.h"

ZV_TYPEINFO(TypeAbsenceEleve);

namespace {

// A stored week as the week of a week-and-place value (weeks above 255,
// which no grid has, stay after every other).
uint8_t Semaine(uint32_t ASemaine) { return static_cast<uint8_t>(std::min<uint32_t>(ASemaine, 255)); }

// Stored absences and requested periods both pass through here, so weeks are capped alike on the
// two sides. A plain cast would turn week 300 into 44; the cap gives 255.
TypeIntervalSemaineEtPlace Intervalle(uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin,
                                      uint32_t APlaceFin) {
  TypeIntervalSemaineEtPlace r;
  InitialiserIntervalleSemaineEtPlace(r, nullptr, Semaine(ASemaineDebut), APlaceDebut, Semaine(ASemaineFin),
                                      APlaceFin);
  return r;
}

bool Chevauche(const TypeAbsenceEleve& AAbsence, const TypeIntervalSemaineEtPlace& APeriode) {
  return IntervallesSemaineEtPlaceSeChevauchent(
      Intervalle(AAbsence.SemaineDebut, AAbsence.PlaceDebut, AAbsence.SemaineFin, AAbsence.PlaceFin), APeriode);
}

}  // namespace

TXiAbsenceEleve_Base::TXiAbsenceEleve_Base(TXiEleve* ATableEleve, TXiLettreType* ATableLettreType,
                                           TXiSMSType* ATableSMSType)
    : FTableEleve(ATableEleve), FTableLettreType(ATableLettreType), FTableSMSType(ATableSMSType) {
  FIndexParEleveSemaineEtPlaceFin = CreerIndex(true, {u"NumeroEleve", u"SemaineFin", u"PlaceFin"}, 2);
  // No query in this class walks this index; the period queries enter by the ends.
  FIndexParPlaceDebut = CreerIndex(false, {u"SemaineDebut", u"PlaceDebut"}, 3);
  FIndexParPlaceFin = CreerIndex(false, {u"SemaineFin", u"PlaceFin"}, 4);
}

void TXiAbsenceEleve_Base::DeclarerReferences() {
  TXiTableZV<TypeAbsenceEleve>::DeclarerReferences();
  // The final true lets 0 stand for no template; any other number must name an existing one.
  DeclarerReference(u"NumeroLettreTypeEleve", FTableLettreType, true);
  DeclarerReference(u"NumeroLettreTypeResponsable", FTableLettreType, true);
  DeclarerReference(u"NumeroSMSTypeEleve", FTableSMSType, true);
  DeclarerReference(u"NumeroSMSTypeResponsable", FTableSMSType, true);
}

TCardinalDynArray TXiAbsenceEleve::NumerosAbsenceEleveParEleveEtPeriode(uint32_t ANumeroEleve,
                                                                        uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                                                        uint32_t ASemaineFin, uint32_t APlaceFin) {
  const TypeIntervalSemaineEtPlace periode = Intervalle(ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin);
  TCardinalDynArray r;
  TypeAbsenceEleve masque{};
  masque.NumeroEleve = ANumeroEleve;
  // The period's start goes into the end fields: an absence that ends earlier cannot overlap. For
  // a period from 5/40, one ending at 5/39 is skipped and one ending at 5/40 is met.
  masque.SemaineFin = ASemaineDebut;
  masque.PlaceFin = APlaceDebut;
  // The walk stops when the student changes, not at the period's end: an absence from 4/0 to 7/0
  // ends after a period 5/40 to 6/10 and still overlaps it.
  for (TypeIter<TypeAbsenceEleve> it = FIndexParEleveSemaineEtPlaceFin->InitSearch(masque, 3);
       it.Suivant() && it.Article().NumeroEleve == ANumeroEleve;)
    if (Chevauche(it.Article(), periode)) r.push_back(it.Numero());
  return r;
}

TCardinalDynArray TXiAbsenceEleve::NumerosAbsenceEleveSurPeriode(uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                                                 uint32_t ASemaineFin, uint32_t APlaceFin) {
  const TypeIntervalSemaineEtPlace periode = Intervalle(ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin);
  TCardinalDynArray r;
  TypeAbsenceEleve masque{};
  masque.SemaineFin = ASemaineDebut;
  masque.PlaceFin = APlaceDebut;
  for (TypeIter<TypeAbsenceEleve> it = FIndexParPlaceFin->InitSearch(masque, 2); it.Suivant();)
    if (Chevauche(it.Article(), periode)) r.push_back(it.Numero());
  return r;
}
