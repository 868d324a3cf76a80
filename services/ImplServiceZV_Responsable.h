// The guardian service over the working copy's guardian table.
//
// A guardian's situation, civility and profession are each 0 (none) or an
// article of its table, tested in that order on every whole record; a
// whole-record modification keeps the stored `Ident`. No functional right
// and no rule of the table is tested: the references are the only guards.
//
// Deleting a guardian (it must be an article, 0 refused, before anything)
// runs in one transaction: its links to students are deleted through the
// student-guardian service (stopping at the first failure), the letters and
// SMS sent to them or about them forget them, then the guardian is
// destroyed, whatever else still names them. A failure anywhere leaves the
// guardian, its links and the journals as they were.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Responsable.h"
#include "services/ServiceZV.h"

class TServiceResponsable : public TServiceZV, public IServiceResponsable {
  ZV_INTERFACES(TServiceZV, IServiceResponsable)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> CreerSurModele(TypeResponsable& AResponsable, uint32_t& ANumeroCree) override;
  TRef<IResultat> Modifier(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) override;
  TRef<IResultat> ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroNumeroCivilite) override;
  TRef<IResultat> ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroNumeroSituation) override;
  TRef<IResultat> ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroNumeroProfession) override;
  TRef<IResultat> ModifierAutorisationEmail(uint32_t ANumeroResponsable, bool AAutorisationEmail) override;
  TRef<IResultat> ModifierAutorisationSMS(uint32_t ANumeroResponsable, bool AAutorisationSMS) override;
  TRef<IResultat> ModifierCiviliteTableau(const TCardinalDynArray& ATableauResponsables, uint32_t ANumeroNumeroCivilite,
                                          TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierSituationTableau(const TCardinalDynArray& ATableauResponsables,
                                           uint32_t ANumeroNumeroSituation, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierProfessionTableau(const TCardinalDynArray& ATableauResponsables,
                                            uint32_t ANumeroNumeroProfession,
                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierAutorisationEmailTableau(const TCardinalDynArray& ATableauResponsables,
                                                   bool AAutorisationEmail, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierAutorisationSMSTableau(const TCardinalDynArray& ATableauResponsables, bool AAutorisationSMS,
                                                 TypeOptionOperationTableau AOption) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroResponsable) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauResponsables,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;
  // Situation, civility, profession: each 0 or an article of its table.
  void VerifierClesEtrangeres(const TypeResponsable& AResponsable) const;

 private:
  TXiResponsable* Table() const { return BaseXiZV()->XiResponsable(); }
  // The guardian's reference AChamp := ANumero, 0 or an article of ATable.
  TRef<IResultat> ModifierReference(uint32_t ANumeroResponsable, TXiClientServeur_* ATable,
                                    uint32_t TypeResponsable::*AChamp, uint32_t ANumero);
  TRef<IResultat> ModifierTableau(const TCardinalDynArray& ATableauResponsables, TypeOptionOperationTableau AOption,
                                  const std::function<TRef<IResultat>(uint32_t)>& AOperation);
};
