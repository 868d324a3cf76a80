// Time as a week of the school year and a place (a time slot of the week,
// counted from 0), and spans of such values. Values compare by week first,
// then by place.
//
// A value carries the parameters of its grid, which its owner (the
// week-and-place factory) supplies as functions of the live blocks: a value
// taken before a change of the grid reads the grid as it is now.
//
// Thread contract: plain values; the parameters' functions belong to the
// thread of the base that supplies them.
#pragma once

#include <cstdint>
#include <functional>

#include "model/SupJour.h"
#include "platform/text/Text.h"
#include "platform/time/DateTime.h"

// What a week-and-place value needs of its grid.
class TParametresSemaineEtPlace {
 public:
  std::function<uint32_t()> PlacesParSemaine;
  std::function<TDateTime()> PremiereDate;
  // The start (AFin false) or end hour text of a place of the day.
  std::function<Chaine(uint32_t APlaceDuJour, bool AFin)> LibelleHeures;
  std::function<uint32_t()> PlacesParJour;
  // The product day of a place of the week.
  std::function<int32_t(uint32_t APlace)> FuncPlaceDansLaGrilleEnJourZV;
  const TJoursOuvres* FJoursOuvres = nullptr;
};

struct TypeSemaineEtPlace {
  const TParametresSemaineEtPlace* Parametres = nullptr;
  uint32_t Place = 0;
  uint8_t Semaine = 0;  // 1-based week of the school year
};

// From Du to Au, both included.
struct TypeIntervalSemaineEtPlace {
  const TParametresSemaineEtPlace* FParametres = nullptr;
  TypeSemaineEtPlace Du;
  TypeSemaineEtPlace Au;
};

void InitialiserSemaineEtPlace(TypeSemaineEtPlace& AValeur, uint8_t ASemaine, uint32_t APlace,
                               const TParametresSemaineEtPlace* AParametres);
void InitialiserIntervalleSemaineEtPlace(TypeIntervalSemaineEtPlace& AIntervalle,
                                         const TParametresSemaineEtPlace* AParametres, uint8_t ASemaineDebut,
                                         uint32_t APlaceDebut, uint8_t ASemaineFin, uint32_t APlaceFin);
void AffecterParametresIntervalle(TypeIntervalSemaineEtPlace& AIntervalle, const TParametresSemaineEtPlace* AParametres);
// ANombre places later: after the week's last place comes place 0 of the next week.
void AvancerSemaineEtPlace(TypeSemaineEtPlace& AValeur, uint32_t ANombre = 1);
// ANombre places earlier: before place 0 comes the last place of the previous week.
void ReculerSemaineEtPlace(TypeSemaineEtPlace& AValeur, uint32_t ANombre = 1);

bool SemaineEtPlaceEgales(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B);
bool SemaineEtPlaceSuperieure(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B);
bool SemaineEtPlaceSuperieureOuEgale(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B);
bool SemaineEtPlaceInferieure(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B);
bool SemaineEtPlaceInferieureOuEgale(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B);

bool IntervallesSemaineEtPlaceEgaux(const TypeIntervalSemaineEtPlace& I, const TypeIntervalSemaineEtPlace& J);
// J lies inside I.
bool IntervalleSemaineEtPlaceContient(const TypeIntervalSemaineEtPlace& I, const TypeIntervalSemaineEtPlace& J);
// I and J share at least one place (touching ends overlap).
bool IntervallesSemaineEtPlaceSeChevauchent(const TypeIntervalSemaineEtPlace& I, const TypeIntervalSemaineEtPlace& J);
// From the later start to the earlier end (J's on a tie): empty (Du after Au)
// when I and J are disjoint.
void IntersectionIntervallesSemaineEtPlace(const TypeIntervalSemaineEtPlace& I, const TypeIntervalSemaineEtPlace& J,
                                           TypeIntervalSemaineEtPlace& K);
// The last place of week 52.
bool EstDernierePlaceDeLAnnee(const TypeSemaineEtPlace& AValeur);
// One span starts on the place just after the other's end (never after the
// year's last place).
bool IntervallesSemaineEtPlaceContigus(const TypeIntervalSemaineEtPlace& I, const TypeIntervalSemaineEtPlace& J);

// The first place of the date's day: its week of the school year and the
// places of the working days before it in that week. The time is not used.
void SemaineEtPlaceDepuisDate(TypeSemaineEtPlace& AValeur, const TParametresSemaineEtPlace* AParametres,
                              TDateTime ADate);
// The date of the place's day with the time of its start hour (end hour when
// AFin); an hour text that cannot be read counts as midnight.
TDateTime SemaineEtPlaceEnDateHeure(const TypeSemaineEtPlace& AValeur, bool AFin);
// The time of an hour label such as "08h30" or "9h5", read with the hour
// separator and long time format of this unit's resource strings ("h",
// "hhnn"); false when the text is no time of day.
bool LireHeureLibelle(const Chaine& ATexte, TDateTime& AHeure);
