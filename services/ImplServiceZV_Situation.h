// The family-situation service over the working copy's situation table
// (the labels a guardian's record may point to), in the shape of the
// guardians' label services (services/ImplServiceZV_LibelleResponsable.h):
// deleting a situation gives its guardians no situation, then destroys it,
// in one transaction.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Situation.h"
#include "services/ImplServiceZV_LibelleResponsable.h"

inline constexpr TypeFormeLibelleResponsable<TypeSituation> KFormeSituation{
    [](TBaseXiZV& ABase) -> TXiTableLibelleResponsableZV_Base<TypeSituation>* { return ABase.XiSituation(); },
    &TXiResponsable::NumerosArticlesDeSituationNumero,
    &IServiceResponsable::ModifierSituationTableau,
    u"ASituation",
    u"ANumeroSituation",
    u"ATableauSituations.Elements"};

class TServiceSituation
    : public TServiceLibelleResponsable_<IServiceSituation, TypeSituation, Chaine, KFormeSituation> {
 public:
  using TServiceLibelleResponsable_::TServiceLibelleResponsable_;
};
