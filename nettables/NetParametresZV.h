// The network forms of the product base's eight parameter blocks, and the
// one list of them in the order the base's parameter datum holds them.
//
// Every block begins with its name, except where a class says otherwise;
// version tests compare the base's version on three components (major,
// minor, release), "before X" meaning strictly lower. Values read are given
// to the blocks through their setters, which apply their own corrections.
//
// Thread contract: as the base's.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "foundation/object/Possede.h"
#include "model/parametres/ParametresZV_Configuration.h"
#include "model/parametres/ParametresZV_DemiPension.h"
#include "model/parametres/ParametresZV_EtablissementEntete.h"
#include "model/parametres/ParametresZV_LibelleHeure.h"
#include "model/parametres/ParametresZV_ParametresTaches.h"
#include "model/parametres/ParametresZV_Site.h"
#include "model/parametres/ParametresZV_StatutProfesseur.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "nettables/NetParametresBaseZV.h"

// The network form of a block of class B, which it keeps.
template <class B>
class TNetParametresBlocZV : public TNetParametresBaseZV {
 public:
  TNetParametresBlocZV(TObjetInterfacable* ANetBase, B* AParametresBase)
      : TNetParametresBaseZV(ANetBase, AParametresBase), FBloc(AParametresBase) {}
  B* Bloc() const { return FBloc; }

 protected:
  B* FBloc;
};

// The common declarations of a block's network form.
#define ZV_PP_NET_PARAMETRES_ZV(C, B)                                  \
 public:                                                               \
  using TNetParametresBlocZV<B>::TNetParametresBlocZV;                  \
                                                                       \
 protected:                                                            \
  void LireBloc(IFormatter* AFormatter, const TypeVersion& AVersion) override; \
  void EcrireValeurs(IFormatter* AFormatter) override;

// "CFG": the options, the HTML root file, the trainers' dates;
// IndicatifSMSDefaut from 7.0.2, BaseConsultable from 7.0.7 (written true).
class TNetParametresConfiguration : public TNetParametresBlocZV<TParametresConfiguration> {
  ZV_PP_NET_PARAMETRES_ZV(TNetParametresConfiguration, TParametresConfiguration)
};

// "DP": the lunch range, service, kinds of resources (before 8.0.2 in the
// older encoding of resource genres, converted; a converted set with the
// classes also gets the groups and the students), spacings, half-day place;
// the four pauses from 7.0.0.
class TNetParametresDemiPension : public TNetParametresBlocZV<TParametresDemiPension> {
  ZV_PP_NET_PARAMETRES_ZV(TNetParametresDemiPension, TParametresDemiPension)
};

// "ETAB": the logo's byte count, then, when not 0, the logo as a bitmap file
// of that many bytes; the logo's flags and sizes, the alignment, the five
// lines (lines 3 to 5 carry an empty font, ignored on reading). A count
// beyond what remains, or above the block's TailleMaximaleLogo, is refused
// before anything is allocated; a picture that the checked bitmap reader
// refuses keeps the current logo (logged) and the reading goes on.
class TNetParametresEtablissementEntete : public TNetParametresBlocZV<TParametresEtablissementEntete> {
  ZV_PP_NET_PARAMETRES_ZV(TNetParametresEtablissementEntete, TParametresEtablissementEntete)
};

// "LIBH": the name from 7.0.0.0 (four components), then the start and end
// labels of each place of the day (the time block's PlacesParJour), 16
// bytes each (before 7.0.99: 9), trimmed; then the labels are made coherent.
// Places beyond the last one the block holds (144) are read and dropped,
// with one line in the events journal, so the next block stays in step.
// While the base's grid is converted, the labels are read for the old grid
// (IGrilleHoraireConvertieZV of the net base) and mapped onto the new one.
class TNetParametresLibelleHeure : public TNetParametresBlocZV<TParametresLibelleHeure> {
  ZV_PP_NET_PARAMETRES_ZV(TNetParametresLibelleHeure, TParametresLibelleHeure)

 public:
  // The labels of a grid of AAnciennesPlaces places and AAnciennesHeures
  // hours a day put onto the time block's grid: place for place when both
  // have as many places an hour, otherwise boundary by boundary on the
  // full (and, toward a finer grid, half) hours; a day that had fewer hours
  // goes on from the end of the last converted one.
  void ConvertirLibelles(const TypeLibelleHeures& AAnciens, uint32_t AAnciennesPlaces, uint32_t AAnciennesHeures);

 private:
  // Through the block's setters: the text, the two visibilities, or both.
  void Poser(TypePositionPlage APosition, uint32_t APlace, const TypeInfosHeure& AInfo, bool ATexte,
             bool AVisibilites);
};

// "PT": the export toward the sibling grades product (from 5.0.4; its group
// handling from 6.0.5), check value, server backup (a frequency 0 reads
// 1), check value, server archiving (external files from 7.0.0), check
// value, the ASCII exports and imports (all from 8.0.4; from 7.0.0 one of
// each without format, export 7 and import 1), the iCal exports (from
// 8.0.4), the automatic backup and SQL export (from 7.0.7).
class TNetParametresParametresTaches : public TNetParametresBlocZV<TParametresParametresTaches> {
  ZV_PP_NET_PARAMETRES_ZV(TNetParametresParametresTaches, TParametresParametresTaches)

 public:
  // The exports and imports that bases from 7.0.0 to 8.0.3 hold alone.
  static constexpr uint32_t KExportASCIIUnique = 7;
  static constexpr uint32_t KImportASCIIUnique = 1;

  // The parts of the block, without name or check value, as the block and
  // the parameter section of bases below 7 hold them (a base of AVersion).
  void LireParametresExportSolvarin(IFormatter* AFormatter, const TypeVersion& AVersion);
  void LireSauvegardeServeur(IFormatter* AFormatter);
  void LireArchivageServeur(IFormatter* AFormatter, const TypeVersion& AVersion);
  void LireSauvegardeAutomatique(IFormatter* AFormatter);

 private:
  // A task record's fields in their declaration order (each in the
  // encoding of its type, an enumeration in 1 byte), but those whose keys
  // are in AAbsents, which keep their values.
  template <class R>
  void LireTache(IFormatter* AFormatter, R& ATache, std::initializer_list<std::u16string_view> AAbsents) const;
  template <class R>
  void EcrireTache(IFormatter* AFormatter, const R& ATache) const;
};

// "SIT": the activation, three pauses, the two maxima; before 7.0.0 no name
// but one raw record of nine 4-byte slots in the same order (each
// enumeration and Boolean in the low byte of its slot).
class TNetParametresSite : public TNetParametresBlocZV<TParametresSite> {
  ZV_PP_NET_PARAMETRES_ZV(TNetParametresSite, TParametresSite)
};

// "STPR": eight Integers. `LireAvant8_0_0`, for the reader of old product
// files, reads after the name a Boolean (AncienApportEnAnnuel) before them.
class TNetParametresStatutProfesseur : public TNetParametresBlocZV<TParametresStatutProfesseur> {
  ZV_PP_NET_PARAMETRES_ZV(TNetParametresStatutProfesseur, TParametresStatutProfesseur)

 public:
  void LireAvant8_0_0(IFormatter* AFormatter);

 private:
  void LireEntiers(IFormatter* AFormatter);
};

// "TPS": first date, locked weeks, automatic closing, working days, date of
// the text-message update; places and hours a day from 8.0.0.
class TNetParametresTemps : public TNetParametresBlocZV<TParametresTemps> {
  ZV_PP_NET_PARAMETRES_ZV(TNetParametresTemps, TParametresTemps)
};

#undef ZV_PP_NET_PARAMETRES_ZV

// The eight blocks in the order the product's parameter datum holds, reads
// and writes them: F(network class, block class, the product base's
// accessor of the block).
#define ZV_NET_PARAMETRES_BASE_ZV(F)                                                                   \
  F(TNetParametresDemiPension, TParametresDemiPension, DemiPension)                                    \
  F(TNetParametresLibelleHeure, TParametresLibelleHeure, LibelleHeure)                                 \
  F(TNetParametresParametresTaches, TParametresParametresTaches, ParametresTaches)                     \
  F(TNetParametresStatutProfesseur, TParametresStatutProfesseur, ParametresStatutProfesseur)           \
  F(TNetParametresSite, TParametresSite, ParametresSite)                                               \
  F(TNetParametresConfiguration, TParametresConfiguration, ParametresConfiguration)                    \
  F(TNetParametresTemps, TParametresTemps, ParametresTemps)                                            \
  F(TNetParametresEtablissementEntete, TParametresEtablissementEntete, ParametresEtablissementEntete)

#define ZV_PP_COMPTER_NET_PARAMETRES(C, B, A) +1
inline constexpr size_t KNombreNetParametresBaseZV = 0 ZV_NET_PARAMETRES_BASE_ZV(ZV_PP_COMPTER_NET_PARAMETRES);
#undef ZV_PP_COMPTER_NET_PARAMETRES

// The network forms of ABase's eight blocks over ANetBase, in that order;
// the caller hands each to the parameter datum (which takes it).
std::vector<TPossede<TNetParametresBaseZV>> CreerNetParametresBaseZV(TObjetInterfacable* ANetBase,
                                                                     const TBaseXiZV& ABase);
