// The half-board settings ("DP"): whether lunch breaks are managed, the
// range of places where lunch may fall, the service length, the kinds of
// resources concerned, the minimum spacings, the half-day place and four
// pauses. Orders received for a pause other than 1 to 4 change nothing and
// are logged.
//
// Thread contract: a block belongs to the thread of its base.
#pragma once

#include <array>

#include "model/parametres/ParametresZV_LibelleHeure.h"
#include "model/types/Type_RessourceEx.h"

// The settings of the block, in order (see ParametresBaseZV.h); the kinds of
// resources are stored as the text of their names; the pauses (methods 9
// and 10) are the block's own orders.
#define ZV_PP_PAUSE_DP(D, N)                                               \
  D(u"PAUSEACTIVE" #N, bool, 0, FPauseActive[N - 1])                       \
  D(u"PAUSEPLACE" #N, int32_t, 0, static_cast<int32_t>(FPausePlace[N - 1]))
#define ZV_PARAMETRES_DEMI_PENSION(P, S, D)                                                                      \
  P(Activation, bool, false, 0, u"", u"ACTIVATION", 0) P(Debut, uint32_t, 0, 1, u"", u"DEBUT", 0)                 \
  P(Fin, uint32_t, 0, 2, u"", u"FIN", 0) P(DureeService, uint32_t, 0, 3, u"", u"DUREE", 0)                         \
  P(GenresRessources, TypeGenresRessourcesEx, TypeGenresRessourcesEx{}, 4, u"", nullptr, 0)                        \
  D(u"GENRESRESSOURCES", Chaine, 100, TexteGenresRessources())                                                     \
  P(RegroupementAutourDP, bool, false, 5, u"", u"REGROUPEMENTAUTOURDP", 0)                                         \
  P(EspacementMinimumClasse, uint32_t, 0, 6, u"", u"ESPACEMENTMINIMUMCLASSE", 0)                                   \
  P(EspacementMinimumProfesseur, uint32_t, 0, 7, u"", u"ESPACEMENTMINIMUMPROFESSEUR", 0)                           \
  P(PlaceDemiJournee, uint32_t, 0, 8, u"", u"PLACEDEMIJOURNEE", 0)                                                 \
  ZV_PP_PAUSE_DP(D, 1) ZV_PP_PAUSE_DP(D, 2) ZV_PP_PAUSE_DP(D, 3) ZV_PP_PAUSE_DP(D, 4)

class TParametresDemiPension : public TParametresBaseZV {
 public:
  TParametresDemiPension(TParametresTemps* AParametresTemps, TParametresLibelleHeure* ALibelleHeure)
      : TParametresBaseZV(u"DP"), FParametresTemps(AParametresTemps), FLibelleHeure(ALibelleHeure) {}

  // Methods 0 to 10; any other changes nothing.
  // "ZTV_PARAMETRESBASES_DEMIPENS", one row.
  ZV_PP_DECLARER_BLOC_PARAMETRES(ZV_PARAMETRES_DEMI_PENSION)
  // Pauses 1 to 4 (false and 0 for any other).
  bool GetPauseActive(uint32_t APause) const;
  uint8_t GetPausePlace(uint32_t APause) const;
  // Method 9 with "APause" and "AActive"; method 10 with "APause" and "APlace".
  void SetPauseActive(uint32_t APause, bool AValeur);
  void SetPausePlace(uint32_t APause, uint32_t APlace);

  // The lunch range and service made coherent with the grid; every value
  // reset when ASeulementSiIncoherent is false. Fields written directly.
  void InitialiserAvecCorrection(bool ASeulementSiIncoherent);
  // The first place whose start label begins with "12"; PlacesParJour div 2 when none.
  uint32_t CalculerPositionPlaceDemiJournee() const;
  // The range, service and half-day place scaled from ASource to ADestination places per hour.
  void ConvertirGrilleHoraire(uint32_t ADestination, uint32_t ASource);

  TParametresTemps* FParametresTemps;
  TParametresLibelleHeure* FLibelleHeure;

 protected:
  void TraiterAutreCommande(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override;

 private:
  // The names of the kinds in the set, in value order, joined by ", ".
  Chaine TexteGenresRessources() const;
  // The index 0 to 3 of a pause 1 to 4; -1 (logged) for any other.
  int32_t IndicePause(uint32_t APause) const;

  ZV_PP_CHAMPS_BLOC(ZV_PARAMETRES_DEMI_PENSION)
  std::array<bool, 4> FPauseActive{};
  std::array<uint8_t, 4> FPausePlace{};
};
