// The subject contributions of bases written before 7.0.99 (row 38 of the
// product net base, "APPORTMATIERE"): read only, into `TXiApportMatiere`
// (model/tables/TableZV_ApportMatiere.h), which the table's factory creates
// and adds to the product base when such a base is read; a base of 7.0.99
// or later has neither the table nor its net table.
//
// Stored layouts (fixed blocks):
//   before 8.0.0 (21 bytes, packed): Ident, Apport (Integer, hundredths),
//     IdentMatiere, GenreApport (1 byte), IdentElement, IdentType;
//   before 7.0.0 (20 bytes): Apport, PositionMatiere, GenreApport (1 byte
//     and 3 ignored), PositionElement, PositionType; no ident (a fresh one).
// Reading: the course type, 0 or unknown, is none without error; the
// element is the curriculum or the module of its genre, 0 or unknown being
// an error; a class contribution has no element any more: element 0 and
// "Plus d'apport de classe dans RelationApportMatiere" under "Export
// TNetRelationApportMatiere"; the subject, 0 or unknown, is an error.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_ApportMatiere.h"
#include "nettables/NetXiAncienZV.h"

class TNetBaseZV;
struct TypeLigneNetBaseZV;

// The net table of a table that exists only to read an older base (no
// current layout): its older layout read through the common form, with
// the declared conversion of that layout; writing raises.
template <class TX, class TNetAncien>
class TNetXiZVLectureSeule : public TNetXiAncienne<TNetXiZVType<TX, TNetAncien>, TNetAncien> {
 public:
  using TNetXiAncienne<TNetXiZVType<TX, TNetAncien>, TNetAncien>::TNetXiAncienne;
};

#pragma pack(push, 1)
struct TypeNetApportMatiereAvant8_0_0 {
  uint32_t Ident;
  int32_t Apport;
  uint32_t IdentMatiere;
  TypeGenreApportAvant8_0_0 GenreApport;
  uint32_t IdentElement;
  uint32_t IdentType;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetApportMatiereAvant8_0_0, 21, (Ident, 0), (Apport, 4), (IdentMatiere, 8),
                       (GenreApport, 12), (IdentElement, 13), (IdentType, 17))

struct TypeNetApportMatiereAvant7_0_0 {
  int32_t Apport;
  int32_t PositionMatiere;
  TypeGenreApportAvant8_0_0 GenreApport;
  int32_t PositionElement;
  int32_t PositionType;
};
ZV_ENREGISTREMENT_FIXE(TypeNetApportMatiereAvant7_0_0, 20, (Apport, 0), (PositionMatiere, 4), (GenreApport, 8),
                       (PositionElement, 12), (PositionType, 16))

// What both layouts share: the steps of reading, over a way to find the
// article of a stored reference (an ident or a position).
template <class TNetX>
class TNetApportMatiere_Base : public TNetXiZVLectureSeule<TypeApportMatiereAvant8_0_0, TNetX> {
  using Base = TNetXiZVLectureSeule<TypeApportMatiereAvant8_0_0, TNetX>;

 public:
  using Base::Base;

 protected:
  // AReference(table's class name, stored value, 0 missing, default allowed).
  template <class FReference>
  void Lire(uint32_t AIdent, int32_t AApport, TypeGenreApportAvant8_0_0 AGenre, TypeApportMatiereAvant8_0_0& AX,
            TRef<IErreur>& AErreur, FReference AReference, uint32_t AMatiere, uint32_t AElement, uint32_t AType);
};

class TNetApportMatiereAvant8_0_0 : public TNetApportMatiere_Base<TypeNetApportMatiereAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetApportMatiere_Base::TNetApportMatiere_Base;
  void DeserialiserArticle(const TypeNetApportMatiereAvant8_0_0& ANet, TypeApportMatiereAvant8_0_0& AX,
                           TRef<IErreur>& AErreur, T_NetCommande ACommande) override;
};

class TNetApportMatiereAvant7_0_0 : public TNetApportMatiere_Base<TypeNetApportMatiereAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetApportMatiere_Base::TNetApportMatiere_Base;
  void DeserialiserArticle(const TypeNetApportMatiereAvant7_0_0& ANet, TypeApportMatiereAvant8_0_0& AX,
                           TRef<IErreur>& AErreur, T_NetCommande ACommande) override;
};

// The factory of a row without current class: its table, created over the
// product base's tables and added to it when the base has none yet, then
// the net table of class C.
template <class C>
TNetXi* FabriqueNetApportMatiere(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne, TXiClientServeur_* AXi);
