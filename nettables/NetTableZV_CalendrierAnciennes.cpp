/*
 * Converts four older calendar layouts into the current record, after which the current net table
 * handles them. The three fixed layouts share one template that adapts at compile time to a stored
 * ident and to the width of the week sets; the fourth, stored period by period, is copied by hand.
 * Each path ends by deriving the default flag from the label, which must therefore already be
 * converted.
 */
#include "nettables/NetTableZV_CalendrierAnciennes.h"

#include <cstddef>
#include <cstring>

#include "app/translation/Traduction.h"
#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetCalendrierAvant6_0_0);
ZV_TYPEINFO(TypeNetCalendrierAvant7_0_0);
ZV_TYPEINFO(TypeNetCalendrierAvant8_0_0);
ZV_TYPEINFO(TypePeriodeNetCalendrierAvant8_0_5);
ZV_TYPEINFO(TypeNetCalendrierAvant8_0_5);

constinit const TClasseAbstraite<> TNetCalendrierAvant6_0_0::Classe{u"TNetCalendrierAvant6_0_0",
                                                                     &TNetCalendrier::Classe};
constinit const TClasseAbstraite<> TNetCalendrierAvant7_0_0::Classe{u"TNetCalendrierAvant7_0_0",
                                                                     &TNetCalendrier::Classe};
constinit const TClasseAbstraite<> TNetCalendrierAvant8_0_0::Classe{u"TNetCalendrierAvant8_0_0",
                                                                     &TNetCalendrier::Classe};
constinit const TClasseAbstraite<> TNetCalendrierAvant8_0_5::Classe{u"TNetCalendrierAvant8_0_5",
                                                                     &TNetCalendrier::Classe};

void MarquerCalendrierParDefautAncien(TypeNetCalendrier& ACalendrier) {
  // The flag is taken before the label is replaced. In the opposite order the label would no
  // longer be empty and no calendar would become the default.
  ACalendrier.EstParDefaut = ACalendrier.Libelle.empty();
  if (ACalendrier.EstParDefaut) ACalendrier.Libelle = Traduction(u"SupConstDéfaut2");
}

namespace {
// The calendar of a fixed older layout: with AIdent as its ident when the
// layout stores none.
template <class TNetAncien>
void ConvertirCalendrierAncien(const TNetAncien& AAncien, uint32_t AIdent, TypeNetCalendrier& ACourant) {
  // Decided at compile time by whether the layout has an Ident field, so a layout without one
  // still compiles.
  if constexpr (requires { AAncien.Ident; })
    ACourant.Ident = AAncien.Ident;
  else
    ACourant.Ident = AIdent;
  ACourant.Libelle = AAncien.Libelle.EnChaine();
  // The week sets through an aligned copy: the packed layout puts them at
  // an odd offset.
  decltype(TNetAncien::Calendrier) semaines;
  // The offset depends on the layout: 11, 31 or 35. The size copied is 5 x 7 = 35 bytes for the
  // two oldest and 5 x 8 = 40 for the third, which is where the period labels begin: 46, 66 and
  // 75.
  std::memcpy(static_cast<void*>(&semaines), reinterpret_cast<const char*>(&AAncien) + offsetof(TNetAncien, Calendrier),
              sizeof semaines);
  for (size_t i = 0; i < 5; ++i) {
    const auto periode = static_cast<TypeGenreCalendrier>(i);
    // The third layout already has the current set type and is copied as it is; the 7-byte sets
    // are widened first.
    if constexpr (std::is_same_v<decltype(semaines), TypeTableauCalendrier>)
      ACourant.Calendrier[periode] = semaines[periode];
    else
      ACourant.Calendrier[periode] = DomaineDeSemaines7(semaines[i]);
    ACourant.LibPeriodes[periode] = AAncien.LibPeriodes[i].EnChaine();
  }
  MarquerCalendrierParDefautAncien(ACourant);
}
}  // namespace

void TNetCalendrierAvant6_0_0::ConvertirAncien(const TypeNetCalendrierAvant6_0_0& AAncien, TypeNetCalendrier& ACourant,
                                               TRef<IErreur>&) {
  // The ident is drawn from the destination table at each conversion, so that two calendars of one
  // base do not share it.
  ConvertirCalendrierAncien(AAncien, FXi->GetIdentValide(), ACourant);
}
void TNetCalendrierAvant7_0_0::ConvertirAncien(const TypeNetCalendrierAvant7_0_0& AAncien, TypeNetCalendrier& ACourant,
                                               TRef<IErreur>&) {
  ConvertirCalendrierAncien(AAncien, FXi->GetIdentValide(), ACourant);
}
void TNetCalendrierAvant8_0_0::ConvertirAncien(const TypeNetCalendrierAvant8_0_0& AAncien, TypeNetCalendrier& ACourant,
                                               TRef<IErreur>&) {
  // The 0 is not used: this layout stores its ident, and the template takes that one.
  ConvertirCalendrierAncien(AAncien, 0, ACourant);
}

void TNetCalendrierAvant8_0_5::ConvertirAncien(const TypeNetCalendrierAvant8_0_5& AAncien,
                                               TypeNetCalendrier& ACourant, TRef<IErreur>&) {
  ACourant.Ident = AAncien.Ident;
  ACourant.Libelle = AAncien.Libelle;
  // Gives the five named fields an index, so that the loop can separate each weeks and label pair
  // into the two arrays of the current record.
  const TypePeriodeNetCalendrierAvant8_0_5* periodes[] = {&AAncien.P1, &AAncien.P2, &AAncien.P3, &AAncien.P4,
                                                          &AAncien.P5};
  for (size_t i = 0; i < 5; ++i) {
    const auto periode = static_cast<TypeGenreCalendrier>(i);
    ACourant.Calendrier[periode] = periodes[i]->Semaines;
    ACourant.LibPeriodes[periode] = periodes[i]->Libelle;
  }
  MarquerCalendrierParDefautAncien(ACourant);
}
