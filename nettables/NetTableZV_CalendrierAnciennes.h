// The calendars of older bases (row 6): read only, written back in the
// current layout. None of these layouts has the default flag: the default
// calendar was the one with an empty label, which becomes the default and
// takes the text of "SupConstDéfaut2" (a second one with an empty label
// then takes the same label and the table's unique label refuses it).
//
// - Below 5.0.99 (`TNetCalendrierAvant6_0_0`), 111 raw bytes, no ident:
//   label (ANSI short string of 10, 0), the five periods' weeks (7 bytes
//   each, 11), the five period labels (ANSI short strings of 12, 46).
// - Below 6.0.99 (`TNetCalendrierAvant7_0_0`), 131 raw bytes, no ident:
//   label (ANSI short string of 30, 0), weeks (31), period labels (66).
// - Below 7.0.99 (`TNetCalendrierAvant8_0_0`), 140 raw bytes: Ident (0),
//   label (ANSI short string of 30, 4), weeks (8 bytes each, 35), period
//   labels (75).
// - Below 8.0.5 (`TNetCalendrierAvant8_0_5`), field by field: Ident,
//   label (string), then for each period its weeks (8 raw bytes) followed
//   by its label (string).
// The layouts without ident give each calendar a fresh one.
//
// Thread contract: as the base's.
#pragma once

#include <cstddef>
#include <cstring>

#include "nettables/NetTableZV_Calendrier.h"
#include "nettables/NetXiAncienZV.h"

// The 7-byte set of the weeks 1 to 52 of the oldest layouts.
using TypeSemaines7 = std::array<uint8_t, 7>;
// As a week set (its filler byte 0).
inline TypeDomaine DomaineDeSemaines7(const TypeSemaines7& ASemaines) {
  uint64_t bits = 0;
  std::memcpy(&bits, ASemaines.data(), ASemaines.size());
  return TypeDomaine::DepuisBits(bits);
}

#pragma pack(push, 1)
struct TypeNetCalendrierAvant6_0_0 {
  TypeChaineCourte10Ansi Libelle;
  std::array<TypeSemaines7, 5> Calendrier;
  std::array<TypeChaineCourte12Ansi, 5> LibPeriodes;
};
struct TypeNetCalendrierAvant7_0_0 {
  TypeChaineCourte30Ansi Libelle;
  std::array<TypeSemaines7, 5> Calendrier;
  std::array<TypeChaineCourte12Ansi, 5> LibPeriodes;
};
struct TypeNetCalendrierAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourte30Ansi Libelle;
  TypeTableauCalendrier Calendrier;
  std::array<TypeChaineCourte12Ansi, 5> LibPeriodes;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetCalendrierAvant6_0_0, 111, (Libelle, 0), (Calendrier, 11), (LibPeriodes, 46))
ZV_ENREGISTREMENT_FIXE(TypeNetCalendrierAvant7_0_0, 131, (Libelle, 0), (Calendrier, 31), (LibPeriodes, 66))
ZV_ENREGISTREMENT_FIXE(TypeNetCalendrierAvant8_0_0, 140, (Ident, 0), (Libelle, 4), (Calendrier, 35),
                       (LibPeriodes, 75))

// One period of the layout below 8.0.5: its weeks, then its label.
struct TypePeriodeNetCalendrierAvant8_0_5 {
  TypeDomaine Semaines;
  Chaine Libelle;
};
ZV_ENREGISTREMENT(TypePeriodeNetCalendrierAvant8_0_5, (Semaines), (Libelle))
struct TypeNetCalendrierAvant8_0_5 {
  uint32_t Ident;
  Chaine Libelle;
  TypePeriodeNetCalendrierAvant8_0_5 P1, P2, P3, P4, P5;
};
ZV_ENREGISTREMENT(TypeNetCalendrierAvant8_0_5, (Ident), (Libelle), (P1), (P2), (P3), (P4), (P5))

// The default flag of a calendar of an older layout, from its label: an
// empty label is the default calendar's, which takes the translated
// default label.
void MarquerCalendrierParDefautAncien(TypeNetCalendrier& ACalendrier);

// Each layout converts in its own unit (where the current record's
// description is), which also holds the class's table of virtual members.
#define ZV_PP_CALENDRIER_ANCIEN(V)                                                                        \
  class TNetCalendrierAvant##V : public TNetXiAncienne<TNetCalendrier, TypeNetCalendrierAvant##V> {      \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                                                           \
   public:                                                                                               \
    using TNetXiAncienne::TNetXiAncienne;                                                                \
    void ConvertirAncien(const TypeNetCalendrierAvant##V& AAncien, TypeNetCalendrier& ACourant,          \
                         TRef<IErreur>& AErreur) override;                                               \
  };
ZV_PP_CALENDRIER_ANCIEN(6_0_0)
ZV_PP_CALENDRIER_ANCIEN(7_0_0)
ZV_PP_CALENDRIER_ANCIEN(8_0_0)
#undef ZV_PP_CALENDRIER_ANCIEN

class TNetCalendrierAvant8_0_5 : public TNetXiAncienne<TNetCalendrier, TypeNetCalendrierAvant8_0_5> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetCalendrierAvant8_0_5& AAncien, TypeNetCalendrier& ACourant,
                       TRef<IErreur>& AErreur) override;
};
