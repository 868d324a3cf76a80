// The absence service over the working copy's absence table.
//
// A student's absences are kept disjoint and maximal: adding a period merges
// it with the student's overlapping and touching absences of the same
// settlement, cuts those of the other settlement, and never covers a locked
// week (weeks above 55 count as unlocked); removing a period cuts what it
// overlaps. The merge of one request is worked out whole before anything is
// written, its references checked first, and written in one transaction, so
// that a refused request leaves the student's absences as they were.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_AbsenceEleve.h"
#include "services/ServiceZV.h"

class TServiceAbsenceEleve : public TServiceZV, public IServiceAbsenceEleve {
  ZV_INTERFACES(TServiceZV, IServiceAbsenceEleve)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> AjouterPeriodeAbsence(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                        uint32_t ASemaineFin, uint32_t APlaceFin, bool AReglee) override;
  TRef<IResultat> SupprimerPeriodeAbsence(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                          uint32_t ASemaineFin, uint32_t APlaceFin) override;
  TRef<IResultat> ModifierReglement(uint32_t ANumeroAbsenceEleve, bool AReglee) override;
  TRef<IResultat> ModifierReglementTableau(const TCardinalDynArray& ATableauAbsences, bool AReglee,
                                           TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierLettreTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreTypeEleve) override;
  TRef<IResultat> ModifierLettreTypeResponsable(uint32_t ANumeroAbsenceEleve,
                                                uint32_t ANumeroLettreTypeResponsable) override;
  TRef<IResultat> ModifierLettreTypeEleveTableau(const TCardinalDynArray& ATableauAbsences,
                                                 uint32_t ANumeroLettreTypeEleve,
                                                 TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierLettreTypeResponsableTableau(const TCardinalDynArray& ATableauAbsences,
                                                       uint32_t ANumeroLettreTypeResponsable,
                                                       TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierSMSTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSTypeEleve) override;
  TRef<IResultat> ModifierSMSTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSTypeResponsable) override;
  TRef<IResultat> ModifierSMSTypeEleveTableau(const TCardinalDynArray& ATableauAbsences, uint32_t ANumeroSMSTypeEleve,
                                              TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierSMSTypeResponsableTableau(const TCardinalDynArray& ATableauAbsences,
                                                    uint32_t ANumeroSMSTypeResponsable,
                                                    TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierCompteurLettresEnvoyees(uint32_t ANumeroAbsenceEleve, int32_t ANombreLettresEnvoyees) override;
  TRef<IResultat> ModifierCompteurSMSEnvoyes(uint32_t ANumeroAbsenceEleve, int32_t ANombreSMSEnvoyes) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroAbsenceEleve) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauAbsences, TypeOptionOperationTableau AOption) override;

  // The student must exist; each model number is 0 or an article of its
  // model table. Raises EExceptionArticleInexistant.
  void VerifierClesEtrangeres(const TypeAbsenceEleve& AArticle) const;

  TXiAbsenceEleve* Table() const { return BaseXiZV()->XiAbsenceEleve(); }

 protected:
  void DefinirProxies() override;

 private:
  TRef<IResultat> ModifierChamp(uint32_t ANumero, const std::function<void(TypeAbsenceEleve&)>& AChanger);
  TRef<IResultat> ModifierChampTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption,
                                       const std::function<TRef<IResultat>(uint32_t)>& AOperation);
};

// The merge of one request into one student's absences: worked out whole,
// checked, then applied (deletions, modifications, creations, and the new
// absence when adding). Made for one request and freed after it.
class TMergeHandler {
 public:
  explicit TMergeHandler(TServiceAbsenceEleve* AServiceAbsenceEleve) : FServiceAbsenceEleve(AServiceAbsenceEleve) {}

  // AInterval: the first and last positions, both included, as (week, place).
  void HandleMerge(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin,
                   uint32_t APlaceFin, bool ASuppression, bool AReglee);

 private:
  TServiceAbsenceEleve* FServiceAbsenceEleve;
};
