// The profession service over the working copy's profession table (the
// professions of guardians), in the shape of the guardians' label services
// (services/ImplServiceZV_LibelleResponsable.h): deleting a profession
// gives its guardians no profession, then destroys it, in one transaction.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Profession.h"
#include "services/ImplServiceZV_LibelleResponsable.h"

inline constexpr TypeFormeLibelleResponsable<TypeProfession> KFormeProfession{
    [](TBaseXiZV& ABase) -> TXiTableLibelleResponsableZV_Base<TypeProfession>* { return ABase.XiProfession(); },
    &TXiResponsable::NumerosArticlesDeProfessionNumero,
    &IServiceResponsable::ModifierProfessionTableau,
    u"AProfession",
    u"ANumeroProfession",
    u"ATableauProfessions.Elements"};

class TServiceProfession
    : public TServiceLibelleResponsable_<IServiceProfession, TypeProfession, const Chaine&, KFormeProfession> {
 public:
  using TServiceLibelleResponsable_::TServiceLibelleResponsable_;
};
