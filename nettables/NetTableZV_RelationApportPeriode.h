// The period relations of the subject contributions of bases written before
// 7.0.99 (row 56 of the product net base, "RELATIONAPPORTPERIODE"): which
// resource has which old contribution (`TXiApportMatiere`) on which period
// of which calendar, ticked or not. The product base no longer has this
// table: the unit brings its own record and table, which its factory
// creates and adds to the product base only when such a base is read, and
// reads only.
//
// Stored layouts (fixed blocks):
//   6.0.99 up to 7.0.99 (21 bytes, packed): Ident, IdentRessource (strict),
//     IdentApportMatiere (strict), IdentCalendrier (0 and an unknown ident
//     give none, silently), IndicePeriode (0 without calendar), EstCoche;
//   before 6.0.99 (20 bytes): the resource, the contribution and the
//     calendar by position (a calendar position of 0 is none: no calendar,
//     no period), IndicePeriode, EstCoche (then 3 ignored bytes); a fresh
//     ident.
//
// `Convertir` turns each ticked relation whose resource follows exactly one
// curriculum into a personalisation of that curriculum toward the
// contribution of the converted subject-in-curriculum for the old
// contribution's course type; a relation whose resource follows none or
// several, or whose subject-in-curriculum or contribution is not found, is
// left. Each personalisation is created through the table's client/server
// creation, with a fresh ident.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV.h"
#include "nettables/NetTableZV_ApportMatiere.h"

class TXiPersonnalisationCursus;
class TXiApportCursus;
class TXiMatiereCursus;
class TXiRessourceCursus;

struct TypeRelationApportPeriodeAvant8_0_0 {
  uint32_t Ident;
  uint32_t NoRessource;
  uint32_t NoApportMatiere;
  uint32_t NoCalendrier;   // 0: none
  uint32_t IndicePeriode;  // 0 without calendar
  bool EstCoche;
};
ZV_ENREGISTREMENT(TypeRelationApportPeriodeAvant8_0_0, (Ident, EstIdent()), (NoRessource), (NoApportMatiere),
                  (NoCalendrier), (IndicePeriode), (EstCoche))

class TXiRelationApportPeriode : public TXiTableZV<TypeRelationApportPeriodeAvant8_0_0> {
 public:
  // The tables the conversion reads and fills (not owned).
  TXiRelationApportPeriode(TXiPersonnalisationCursus* AXiPersonnalisationCursus, TXiApportCursus* AXiApportCursus,
                           TXiMatiereCursus* AXiMatiereCursus, TXiApportMatiere* AXiApportMatiere,
                           TXiRessourceCursus* AXiRessourceCursus);
  void Convertir();

  TXiPersonnalisationCursus* FXiPersonnalisationCursus;
  TXiApportCursus* FXiApportCursus;
  TXiMatiereCursus* FXiMatiereCursus;
  TXiApportMatiere* FXiApportMatiere;
  TXiRessourceCursus* FXiRessourceCursus;
};

#pragma pack(push, 1)
struct TypeNetRelationApportPeriodeAvant8_0_0 {
  uint32_t Ident;
  uint32_t IdentRessource;
  uint32_t IdentApportMatiere;
  uint32_t IdentCalendrier;
  uint32_t IndicePeriode;
  bool EstCoche;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetRelationApportPeriodeAvant8_0_0, 21, (Ident, 0),
                       (IdentRessource, 4, ReferenceStricte(u"TXiRessource", "NoRessource")),
                       (IdentApportMatiere, 8, ReferenceStricte(u"TXiApportMatiere", "NoApportMatiere")),
                       (IdentCalendrier, 12, ReferenceSouple(u"TXiCalendrier", "NoCalendrier")),
                       (IndicePeriode, 16), (EstCoche, 20))

struct TypeNetRelationApportPeriodeAvant7_0_0 {
  int32_t PositionRessource;
  int32_t PositionApportMatiere;
  int32_t PositionCalendrier;
  uint32_t IndicePeriode;
  bool EstCoche;
};
ZV_ENREGISTREMENT_FIXE(TypeNetRelationApportPeriodeAvant7_0_0, 20, (PositionRessource, 0),
                       (PositionApportMatiere, 4), (PositionCalendrier, 8), (IndicePeriode, 12), (EstCoche, 16))

// The layout of bases from 6.0.99 up to 7.0.99.
class TNetRelationApportPeriode
    : public TNetXiZVLectureSeule<TypeRelationApportPeriodeAvant8_0_0, TypeNetRelationApportPeriodeAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVLectureSeule::TNetXiZVLectureSeule;
  void DeserialiserArticle(const TypeNetRelationApportPeriodeAvant8_0_0& ANet, TypeRelationApportPeriodeAvant8_0_0& AX,
                           TRef<IErreur>& AErreur, T_NetCommande ACommande) override;
};

class TNetRelationApportPeriodeAvant7_0_0
    : public TNetXiZVLectureSeule<TypeRelationApportPeriodeAvant8_0_0, TypeNetRelationApportPeriodeAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVLectureSeule::TNetXiZVLectureSeule;
  void DeserialiserArticle(const TypeNetRelationApportPeriodeAvant7_0_0& ANet, TypeRelationApportPeriodeAvant8_0_0& AX,
                           TRef<IErreur>& AErreur, T_NetCommande ACommande) override;
};

// The factory of the row: the local table over the product base's tables
// (added to it when it has none yet), then the net table of class C.
template <class C>
TNetXi* FabriqueNetRelationApportPeriode(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne,
                                         TXiClientServeur_* AXi);
