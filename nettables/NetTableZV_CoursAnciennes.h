// The layouts of the course table in bases older than 7.0.99, read only: a
// base is always written in the current layout.
//
// - Bases from 6.0.99 to 7.0.98 (`TNetCoursAvant8_0_0`): a packed block of
//   166 bytes, the fields of the current block up to the typology, then the
//   grouping, the colour and the protection a little further on, and the
//   owner and the last modifier as their logins in the older scrambled form
//   (36 bytes each), each turned into the user copy of that name (created
//   when missing). The roll call is not obligatory.
// - Bases below 6.0.99 (`TNetCoursAvant7_0_0`): a packed block of 102 bytes
//   without ident (a fresh one is given), the week sets on 7 bytes, place,
//   duration and number of weeks on 16 bits, the subject, both weightings,
//   the typology and the grouping as positions in their tables' streams, the
//   owner and the last modifier as names of 3 characters (the user copy of
//   that name, created when missing), the last modification as the code of
//   the server's order. The old state 5 is a placed course (`Pose`).
//
// Both then take the current reading's steps (references with their
// defaults, extraction, the translation to a converted time grid).
//
// Thread contract: as the base's.
#pragma once

#include <array>

#include "foundation/text/Type_ChaineCourte.h"
#include "nettables/NetTableZV_Cours.h"
#include "nettables/DomaineHebdomadaireAncienZV.h"
#include "nettables/NetXiAncienZV.h"

#pragma pack(push, 1)
struct TypeNetCoursAvant8_0_0 {
  uint32_t Ident;
  TypeParenteCours ParenteCours;
  TypeEtatCours Etat;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  bool CoursMobile;
  TypeEnsembleCompactabilite Compactabilite;
  TypeGenreFractionnement Fractionnement;
  uint32_t Place;
  uint32_t Duree;
  uint32_t NombreSemaines;
  uint32_t IdentMatiere;
  uint32_t IdentPonderation;
  uint32_t IdentPonderationT2;
  uint32_t IdentTypologie;
  std::array<uint8_t, 4> NonLu53;
  uint32_t IdentRegroupement;
  uint8_t NonLu61;
  TColor Couleur;
  uint8_t NonLu66;
  TypeProtectionAcces Protection;
  std::array<uint8_t, 36> LoginProprietaire;
  uint32_t IdentMemo;
  uint32_t EffectifCours;
  std::array<uint8_t, 36> LoginDernierModifiant;
  TDateTime DateModif;
  uint32_t DerniereModif;
  uint32_t IdentSite;
  TypeStatusExportationSolvarin StatusExportationSolvarin;
  bool RespecterPauses;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetCoursAvant8_0_0, 166, (Ident, 0), (ParenteCours, 4), (Etat, 5), (DomaineCours, 6),
                       (DomainePotentiel, 14), (CoursMobile, 22), (Compactabilite, 23), (Fractionnement, 24),
                       (Place, 25), (Duree, 29), (NombreSemaines, 33), (IdentMatiere, 37), (IdentPonderation, 41),
                       (IdentPonderationT2, 45), (IdentTypologie, 49), (NonLu53, 53), (IdentRegroupement, 57),
                       (NonLu61, 61), (Couleur, 62), (NonLu66, 66), (Protection, 67), (LoginProprietaire, 68),
                       (IdentMemo, 104), (EffectifCours, 108), (LoginDernierModifiant, 112), (DateModif, 148),
                       (DerniereModif, 156), (IdentSite, 160), (StatusExportationSolvarin, 164),
                       (RespecterPauses, 165))

#pragma pack(push, 1)
struct TypeNetCoursAvant7_0_0 {
  TypeParenteCours ParenteCours;
  // 0 to 4 as today, 5 an older placed course.
  uint8_t Etat;
  std::array<uint8_t, 7> DomaineCours;
  std::array<uint8_t, 7> DomainePotentiel;
  bool CoursMobile;
  TypeEnsembleCompactabilite Compactabilite;
  TypeGenreFractionnement Fractionnement;
  uint16_t Place;
  uint16_t Duree;
  uint16_t NombreSemaines;
  std::array<uint8_t, 2> NonLu25;
  uint32_t PositionMatiere;
  uint32_t PositionPonderation;
  uint32_t PositionPonderationT2;
  uint32_t PositionTypologie;
  std::array<uint8_t, 4> NonLu43;
  uint32_t PositionRegroupement;
  std::array<uint8_t, 13> NonLu51;
  TColor Couleur;
  uint8_t NonLu68;
  TypeProtectionAcces Protection;
  TypeChaineCourte3Ansi NomProprietaire;
  uint32_t IdentMemo;
  uint32_t EffectifCours;
  TypeChaineCourte3Ansi NomDernierModifiant;
  TDateTime DateModif;
  uint32_t CodeDerniereModif;
  uint32_t IdentSite;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetCoursAvant7_0_0, 102, (ParenteCours, 0), (Etat, 1), (DomaineCours, 2),
                       (DomainePotentiel, 9), (CoursMobile, 16), (Compactabilite, 17), (Fractionnement, 18),
                       (Place, 19), (Duree, 21), (NombreSemaines, 23), (NonLu25, 25), (PositionMatiere, 27),
                       (PositionPonderation, 31), (PositionPonderationT2, 35), (PositionTypologie, 39),
                       (NonLu43, 43), (PositionRegroupement, 47), (NonLu51, 51), (Couleur, 64), (NonLu68, 68),
                       (Protection, 69), (NomProprietaire, 70), (IdentMemo, 74), (EffectifCours, 78),
                       (NomDernierModifiant, 82), (DateModif, 86), (CodeDerniereModif, 94), (IdentSite, 98))

class TNetCoursAvant8_0_0 : public TNetXiAncienne<TNetCours, TypeNetCoursAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetCoursAvant8_0_0& AAncien, TypeCours& AX, TRef<IErreur>& AErreur) override;
};

class TNetCoursAvant7_0_0 : public TNetXiAncienne<TNetCours, TypeNetCoursAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetCoursAvant7_0_0& AAncien, TypeCours& AX, TRef<IErreur>& AErreur) override;
};
