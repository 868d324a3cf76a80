/*
 * Writes the text and visibility of the start and end labels of the day's places into the working
 * copy's hour-label block. The single operations pass straight to the block, and the array
 * operations are loops over them. Array sizes are checked before the first write, so a short array
 * changes nothing.
 */
#include "services/ImplServiceZV_LibelleHeure.h"

#include <algorithm>

namespace {
// Refuses arrays read at the positions of the places that hold fewer
// positions, before anything changes.
void VerifierTailles(size_t APlaces, size_t ADebut, size_t AFin) {
  // The shorter array decides: 3 places with 3 starts and 2 ends are refused, since 2 is less than
  // 3. Longer arrays pass and their extra values are not read; with no places, nothing is refused
  // or changed.
  if (std::min(ADebut, AFin) < APlaces) DeclencherResultat<TResultatBaseContexteIncorrect>();
}
}  // namespace

// The declaration list is empty: places are positions in the day, not numbers of articles in a
// table.
void TServiceLibelleHeure::DefinirProxies() { DeclarerProxyService<IServiceLibelleHeure>({}); }

void TServiceLibelleHeure::ModifierHoraire(TypePositionPlage APosition, uint32_t APlace, const Chaine& AHoraire) {
  Bloc()->SetHoraire(APosition, APlace, AHoraire);
}

void TServiceLibelleHeure::ModifierVisibleEcran(TypePositionPlage APosition, uint32_t APlace, bool AVisible) {
  Bloc()->SetVisibleEcran(APosition, APlace, AVisible);
}

void TServiceLibelleHeure::ModifierVisibleImpression(TypePositionPlage APosition, uint32_t APlace, bool AVisible) {
  Bloc()->SetVisibleImpression(APosition, APlace, AVisible);
}

void TServiceLibelleHeure::ModifierTableauHoraire(TCardinalDynArray ATableauPlaces,
                                                  const TStringDynArray& ATableauHorairesDebut,
                                                  const TStringDynArray& ATableauHorairesFin) {
  VerifierTailles(ATableauPlaces.size(), ATableauHorairesDebut.size(), ATableauHorairesFin.size());
  for (size_t i = 0; i < ATableauPlaces.size(); ++i) {
    // Start and end of a place come from the same position here, unlike in the visibility arrays.
    ModifierHoraire(H_Debut, ATableauPlaces[i], ATableauHorairesDebut[i]);
    ModifierHoraire(H_Fin, ATableauPlaces[i], ATableauHorairesFin[i]);
  }
}

void TServiceLibelleHeure::ModifierTableauVisible(const TCardinalDynArray& APlaces, const TBooleanDynArray& ADebut,
                                                  const TBooleanDynArray& AFin,
                                                  void (TServiceLibelleHeure::*AModifier)(TypePositionPlage, uint32_t,
                                                                                          bool)) {
  VerifierTailles(APlaces.size(), ADebut.size(), AFin.size());
  // Places count from 0, so a day of 10 places ends at place 9.
  const uint32_t derniere = Bloc()->FParametresTemps->PlacesParJour() - 1;
  const bool avecPlace0 = std::find(APlaces.begin(), APlaces.end(), 0u) != APlaces.end();
  for (size_t i = 0; i < APlaces.size(); ++i) {
    (this->*AModifier)(H_Debut, APlaces[i], ADebut[i]);
    // The first position sets a start label only. With places 0, 1, 2 in a day of 10, the ends of
    // 0 and 1 come from AFin[0] and AFin[1]; with places 3, 4, the end of 3 comes from AFin[1].
    if (i > 0 && APlaces[i] != derniere) (this->*AModifier)(H_Fin, APlaces[i] - 1, AFin[avecPlace0 ? i - 1 : i]);
  }
}

void TServiceLibelleHeure::ModifierTableauVisibleEcran(TCardinalDynArray ATableauPlaces,
                                                       TBooleanDynArray ATableauVisiblesDebut,
                                                       TBooleanDynArray ATableauVisiblesFin) {
  // The member pointer is the only difference between the screen and print variants, so both keep
  // the same pairing of starts and ends.
  ModifierTableauVisible(ATableauPlaces, ATableauVisiblesDebut, ATableauVisiblesFin,
                         &TServiceLibelleHeure::ModifierVisibleEcran);
}

void TServiceLibelleHeure::ModifierTableauVisibleImpression(TCardinalDynArray ATableauPlaces,
                                                            TBooleanDynArray ATableauVisiblesDebut,
                                                            TBooleanDynArray ATableauVisiblesFin) {
  ModifierTableauVisible(ATableauPlaces, ATableauVisiblesDebut, ATableauVisiblesFin,
                         &TServiceLibelleHeure::ModifierVisibleImpression);
}
