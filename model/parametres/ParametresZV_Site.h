// The site settings ("SIT"): whether the establishment works on several
// sites, at any time or only on the pauses of the day, the three pauses and
// the greatest number of site changes a day for a teacher and a student.
//
// Thread contract: a block belongs to the thread of its base.
#pragma once

#include <array>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

#include "model/parametres/ParametresZV_Temps.h"

enum TypeGenreActivation : uint8_t { Aucune, ToutMoment, SurPauses };
BOOST_DESCRIBE_ENUM(TypeGenreActivation, Aucune, ToutMoment, SurPauses)

// The settings of the block, in order (see ParametresBaseZV.h); the pauses
// (method 1 with "PAU" and "ACT", 2 with "PAU" and "POS") and the maxima
// (method 3 with "GRES" and "MAX") are the block's own orders.
#define ZV_PP_PAUSE_SITE(D, N)                                   \
  D(u"PAUSE" #N "ACTIVATION", bool, 0, FPauseActivation[N - 1]) \
  D(u"PAUSE" #N "POSITION", uint32_t, 0, FPausePosition[N - 1])
#define ZV_PARAMETRES_SITE(P, S, D)                                                      \
  P(GenreActivation, TypeGenreActivation, Aucune, 0, u"", nullptr, 0)                    \
  D(u"ACTIVATION", Chaine, 50, plat::U(boost::describe::enum_to_string(FGenreActivation, ""))) \
  ZV_PP_PAUSE_SITE(D, 1) ZV_PP_PAUSE_SITE(D, 2) ZV_PP_PAUSE_SITE(D, 3)                   \
  D(u"MAXCHANGEMENTPROF", uint32_t, 0, FMaxChangements[0])                               \
  D(u"MAXCHANGEMENTELEVES", uint32_t, 0, FMaxChangements[1])

// The named accessors of pause N.
#define ZV_PP_ACCES_PAUSE_SITE(N)                                                            \
  bool Pause##N##Activation() const { return FPauseActivation[N - 1]; }                      \
  void SetPause##N##Activation(bool AValeur) { SetPauseActivation(N, AValeur); }             \
  uint32_t Pause##N##Position() const { return FPausePosition[N - 1]; }                      \
  void SetPause##N##Position(uint32_t AValeur) { SetPausePosition(N, AValeur); }

class TParametresSite : public TParametresBaseZV {
 public:
  explicit TParametresSite(TParametresTemps* AParametresTemps)
      : TParametresBaseZV(u"SIT"), FParametresTemps(AParametresTemps) {}

  // Methods 0 to 3; any other, a "PAU" outside 1 to 3 or a "GRES" other
  // than 0 or 1 changes nothing. "ZTV_PARAMETRESBASES_SITE", one row.
  ZV_PP_DECLARER_BLOC_PARAMETRES(ZV_PARAMETRES_SITE)
  bool SitesActifs() const { return FGenreActivation != Aucune; }
  bool SitesActifsSurPause() const { return FGenreActivation == SurPauses; }
  // Pause 1 to 3; another pause changes nothing.
  void SetPauseActivation(uint32_t APause, bool AValeur);
  void SetPausePosition(uint32_t APause, uint32_t AValeur);
  ZV_PP_ACCES_PAUSE_SITE(1)
  ZV_PP_ACCES_PAUSE_SITE(2)
  ZV_PP_ACCES_PAUSE_SITE(3)
  uint32_t MaxChangementsProf() const { return FMaxChangements[0]; }
  uint32_t MaxChangementsEleves() const { return FMaxChangements[1]; }
  void SetMaxChangementsProf(uint32_t AValeur) { SetMaxChangements(0, AValeur); }
  void SetMaxChangementsEleves(uint32_t AValeur) { SetMaxChangements(1, AValeur); }

  TParametresTemps* FParametresTemps;

 protected:
  void TraiterAutreCommande(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override;

 private:
  // The one setter of an indexed setting: method AMethode with the index
  // under ANomIndice, then the value under ANomValeur.
  template <class V>
  void ModifierIndice(V& AChamp, const V& AValeur, int32_t AMethode, const char16_t* ANomIndice, uint32_t AIndice,
                      TCustomParametre* AValeurEnvoyee);
  // GRES 0 (teachers) or 1 (students).
  void SetMaxChangements(uint32_t AGenre, uint32_t AValeur);

  ZV_PP_CHAMPS_BLOC(ZV_PARAMETRES_SITE)
  std::array<bool, 3> FPauseActivation{};
  std::array<uint32_t, 3> FPausePosition{};
  std::array<uint32_t, 2> FMaxChangements{};
};
