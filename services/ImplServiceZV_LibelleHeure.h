// The hour-label service over the working copy's hour-label block: the
// text and the on-screen and printed visibility of the start and end label
// of each place of the day. The operations answer nothing; the block's own
// refusals pass to the caller.
//
// The array operations read their arrays at the same positions, the places
// array giving the count; an array shorter than the places is refused
// (`TResultatBaseContexteIncorrect`) before any label changes. The
// visibility arrays set the start label of each place given and the end
// label of the place before it (not past the last place of the day): from
// the previous position's end flag when place 0 is among the places given,
// else from the position's own. The end of the last place given is left.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_LibelleHeure.h"
#include "services/ServiceZV.h"

class TServiceLibelleHeure : public TServiceZV, public IServiceLibelleHeure {
  ZV_INTERFACES(TServiceZV, IServiceLibelleHeure)
 public:
  using TServiceZV::TServiceZV;

  void ModifierHoraire(TypePositionPlage APosition, uint32_t APlace, const Chaine& AHoraire) override;
  void ModifierVisibleEcran(TypePositionPlage APosition, uint32_t APlace, bool AVisible) override;
  void ModifierVisibleImpression(TypePositionPlage APosition, uint32_t APlace, bool AVisible) override;
  void ModifierTableauHoraire(TCardinalDynArray ATableauPlaces, const TStringDynArray& ATableauHorairesDebut,
                              const TStringDynArray& ATableauHorairesFin) override;
  void ModifierTableauVisibleEcran(TCardinalDynArray ATableauPlaces, TBooleanDynArray ATableauVisiblesDebut,
                                   TBooleanDynArray ATableauVisiblesFin) override;
  void ModifierTableauVisibleImpression(TCardinalDynArray ATableauPlaces, TBooleanDynArray ATableauVisiblesDebut,
                                        TBooleanDynArray ATableauVisiblesFin) override;

 protected:
  void DefinirProxies() override;

 private:
  TParametresLibelleHeure* Bloc() const { return BaseXiZV()->LibelleHeure(); }
  // The visibility arrays, AModifier the single operation.
  void ModifierTableauVisible(const TCardinalDynArray& APlaces, const TBooleanDynArray& ADebut,
                              const TBooleanDynArray& AFin,
                              void (TServiceLibelleHeure::*AModifier)(TypePositionPlage, uint32_t, bool));
};
