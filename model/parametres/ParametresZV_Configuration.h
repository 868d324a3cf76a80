// The configuration block ("CFG"): options of the base (links, modules and
// courses of study, apprenticeship, traces and journals, head counts, the
// default dialling code of mobile numbers), its HTML publication's file and
// the trainers' dates.
//
// Thread contract: a block belongs to the thread of its base.
#pragma once

#include "model/parametres/ParametresBaseZV.h"
#include "model/parametres/SupNomFichierComplet.h"

// Two whole day numbers (days since 1899-12-30).
struct TypeDatesFormateurs {
  uint32_t DateDebutFormation = 0;
  uint32_t DateDernierEnregistrement = 0;
  friend bool operator==(const TypeDatesFormateurs&, const TypeDatesFormateurs&) = default;
};

// The settings of the block, in order (see ParametresBaseZV.h): CFAActive
// always stores, sends and notifies "ACTCFA"; IndicatifSMSDefaut drops a
// leading "+" after the comparison; OldEffectifDesCoursCalcule and
// BaseConsultable are written directly; DatesFormateurs is never sent.
#define ZV_PARAMETRES_CONFIGURATION(P, S, D)                                                                        \
  P(LienSelonAutresClasses, bool, false, 0, u"", u"LIENSELONAUTRESCLASSES", 0)                                       \
  P(ModulesEtCursusActives, bool, false, 1, u"", u"MODULESETCURSUSACTIVES", 0)                                       \
  P(SuiviModificationPageHTML, bool, false, 2, u"", u"SUIVIMODIFICATIONPAGEHTML", 0)                                 \
  S(CFAActive, bool, false, 3, u"ACTCFA", u"ACTIVATIONCFA", 0)                                                       \
  P(NomEtablissementDIZ, Chaine, Chaine(), 4, u"", u"NOMETABLISSEMENTSPR", 255)                                      \
  P(FichierRacineHTML, Chaine, TNomFichierCompletHTML::FichierCompletParDefaut(NomFichierBase()), 5, u"",           \
    u"NOMFICHIERCOMPLETHTML", 255)                                                                                   \
  P(ConserverTrace, bool, false, 8, u"", u"CONSERVERTRACE", 0)                                                       \
  P(JoursConservationJournaux, uint32_t, 5, 9, u"", u"JOURSCONSERVATIONJOURNAUX", 0)                                 \
  D(u"OLDEFFECTIFDESCOURSCALCULE", bool, 0, OldEffectifDesCoursCalcule)                                             \
  D(u"DATESFORMATEURSDEBUT", uint32_t, 0, FDatesFormateurs.DateDebutFormation)                                       \
  D(u"DATESFORMATEURSDERNIERENR", uint32_t, 0, FDatesFormateurs.DateDernierEnregistrement)                          \
  P(GestionParEleves, bool, true, 6, u"", u"GESTIONPARELEVES", 0)                                                    \
  P(GestionEffectif, bool, true, 7, u"", u"GESTIONEFFECTIFSAISI", 0)                                                 \
  S(IndicatifSMSDefaut, Chaine, Chaine(u"33"), 10, u"", u"INDICATIFSMSDEFAUT", 50)                                   \
  D(u"BASECONSULTABLE", bool, 0, BaseConsultable)

class TParametresConfiguration : public TParametresBaseZV {
 public:
  TParametresConfiguration() : TParametresBaseZV(u"CFG") {}

  // Methods 0 to 10 through their setters; any other changes nothing.
  // "ZTV_PARAMETRESBASES_CONFIG", one row.
  ZV_PP_DECLARER_BLOC_PARAMETRES(ZV_PARAMETRES_CONFIGURATION)
  TNomFichierCompletHTML NomFichierHTML() const { return TNomFichierCompletHTML(FFichierRacineHTML); }
  const TypeDatesFormateurs& DatesFormateurs() const { return FDatesFormateurs; }
  // Compared, then stored in the block's change; never sent.
  void SetDatesFormateurs(const TypeDatesFormateurs& AValeur);

  bool OldEffectifDesCoursCalcule = true;
  bool BaseConsultable = false;

 private:
  // The base file name the persistence reports ("" without one).
  Chaine NomFichierBase() const;

  ZV_PP_CHAMPS_BLOC(ZV_PARAMETRES_CONFIGURATION)
  TypeDatesFormateurs FDatesFormateurs;
};
