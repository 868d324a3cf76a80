// The older layouts of the teacher statuses (row 20), read only. Fixed
// blocks; the name is an ANSI short string of 30, read into the wide one.
// - before 8.0.0 (72 bytes, packed): the current fields, the name in ANSI;
// - before 7.0.0 (72 bytes, from 5.0.3): no ident (a fresh one), the week
//   set on 7 bytes;
// - before 5.0.2 (68 bytes, bases below 5.0.3): no ident, no lump sum (0);
//   the weekly service is 3500, the weekly and per-cycle maxima 0 and the
//   weeks 1 to 41, whatever the record stored.
// As in the current layout, a week set holding none of the weeks 1 to 52
// is read as the weeks 1 to 41.
//
// Thread contract: as the base's.
#pragma once

#include <array>

#include "nettables/NetTableZV_StatutProfesseur.h"
#include "nettables/NetXiAncienZV.h"

// A week set of the oldest layouts: 7 bytes, weeks from bit 0 of the first.
using TypeDomaineSurSeptOctets = std::array<uint8_t, 7>;
TypeDomaine DomaineDeSeptOctets(const TypeDomaineSurSeptOctets& AOctets);

#pragma pack(push, 1)
struct TypeNetStatutProfesseurAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<30> Nom;
  int32_t Quotite;
  int32_t T1;
  int32_t T2Forfait;
  int32_t T3;
  bool Defaut;
  int32_t QuotiteHebdomadaire;
  int32_t MaxT1ParSemaine;
  int32_t MaxT1ParCycle;
  TypeDomaine DomaineApplication;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetStatutProfesseurAvant8_0_0, 72, (Ident, 0), (Nom, 4), (Quotite, 35), (T1, 39),
                       (T2Forfait, 43), (T3, 47), (Defaut, 51), (QuotiteHebdomadaire, 52), (MaxT1ParSemaine, 56),
                       (MaxT1ParCycle, 60), (DomaineApplication, 64))

struct TypeNetStatutProfesseurAvant7_0_0 {
  TypeChaineCourteAnsi_<30> Nom;
  int32_t Quotite;
  int32_t T1;
  int32_t T2Forfait;
  int32_t T3;
  bool Defaut;
  int32_t QuotiteHebdomadaire;
  int32_t MaxT1ParSemaine;
  int32_t MaxT1ParCycle;
  TypeDomaineSurSeptOctets DomaineApplication;
};
ZV_ENREGISTREMENT_FIXE(TypeNetStatutProfesseurAvant7_0_0, 72, (Nom, 0), (Quotite, 32), (T1, 36), (T2Forfait, 40),
                       (T3, 44), (Defaut, 48), (QuotiteHebdomadaire, 52), (MaxT1ParSemaine, 56), (MaxT1ParCycle, 60),
                       (DomaineApplication, 64))

struct TypeNetStatutProfesseurAvant5_0_2 {
  TypeChaineCourteAnsi_<30> Nom;
  int32_t Quotite;
  int32_t T1;
  int32_t T3;
  bool Defaut;
  int32_t QuotiteHebdomadaire;  // not used
  int32_t MaxT1ParSemaine;      // not used
  int32_t MaxT1ParCycle;        // not used
  TypeDomaineSurSeptOctets DomaineApplication;  // not used
};
ZV_ENREGISTREMENT_FIXE(TypeNetStatutProfesseurAvant5_0_2, 68, (Nom, 0), (Quotite, 32), (T1, 36), (T3, 40),
                       (Defaut, 44), (QuotiteHebdomadaire, 48), (MaxT1ParSemaine, 52), (MaxT1ParCycle, 56),
                       (DomaineApplication, 60))

#define ZV_PP_NET_STATUT_ANCIEN(V)                                                                             \
  class TNetStatutProfesseur##V : public TNetXiAncienne<TNetStatutProfesseur, TypeNetStatutProfesseur##V> {    \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                                                                 \
   public:                                                                                                     \
    using TNetXiAncienne::TNetXiAncienne;                                                                      \
    void ConvertirAncien(const TypeNetStatutProfesseur##V& AAncien, TypeNetStatutProfesseur& ACourant,         \
                         TRef<IErreur>& AErreur) override;                                                     \
  };
ZV_PP_NET_STATUT_ANCIEN(Avant8_0_0)
ZV_PP_NET_STATUT_ANCIEN(Avant7_0_0)
ZV_PP_NET_STATUT_ANCIEN(Avant5_0_2)
#undef ZV_PP_NET_STATUT_ANCIEN
