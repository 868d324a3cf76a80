// What curricula and modules are made of, on the network (rows 39 to 41 of
// the product net base): the labels of choices, the subjects in a
// curriculum or module, and their contributions per course type.
//
// - A label (field by field): Ident (Cardinal), Libelle (string), ECTS
//   (Double).
// - A subject-in-curriculum, a packed block of 26 bytes: Ident 0,
//   IdentMatiere 4 (required), GenreApport 8 (one byte), IdentElement 9 (a
//   curriculum for `ApportCursus`, a module for `ApportModule`, required:
//   an ident found only in the other table is an error), IdentLibelleMatiereCursus
//   13 (0: no label; an unknown one is an error), Nature 17 (one byte),
//   ECTS 18 (Double). Both one-byte enumerations are checked on reading.
// - A contribution, a block of 16 bytes: Ident 0, IdentMatiereCursus 4
//   (required), IdentType 8 (the course type: 0 or unknown gives none,
//   silently), QuotiteMatiere 12 (Integer, hundredths of an hour).
//
// SQL: "ZTV_LIBELLEMATIERECURSUS"; "ZTV_MatiereCursus" (spelled so, as its
// constraints, for the product's other programs), whose APPORT column comes
// second and is never filled, whose element has no foreign key (it is a
// curriculum or a module) and whose unique index is (GENREAPPORT,
// IDENTELEMENT, IDENTMATIERE); "ZTV_APPORTCURSUS".
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_MatiereCursus.h"
#include "nettables/NetXiZV.h"

struct TypeNetLibelleMatiereCursus {
  uint32_t Ident;
  ChaineCompacte Libelle;
  double ECTS;
};
ZV_ENREGISTREMENT(TypeNetLibelleMatiereCursus, (Ident, EstIdent()), (Libelle), (ECTS))

class TNetLibelleMatiereCursus : public TNetXiZVType<TypeLibelleMatiereCursus, TypeNetLibelleMatiereCursus> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
};

#pragma pack(push, 1)
struct TypeNetMatiereCursus {
  uint32_t Ident;
  uint32_t IdentMatiere;
  TypeGenreApport GenreApport;
  uint32_t IdentElement;
  uint32_t IdentLibelleMatiereCursus;
  TypeNatureApport Nature;
  double ECTS;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetMatiereCursus, 26, (Ident, 0, EstIdent()),
                       (IdentMatiere, 4, ReferenceStricte(u"TXiMatiere", "NumeroMatiere")), (GenreApport, 8),
                       (IdentElement, 9),
                       (IdentLibelleMatiereCursus, 13, ReferenceOptionnelle(u"TXiLibelleMatiereCursus", "NumeroLibelle")),
                       (Nature, 17), (ECTS, 18))

class TNetMatiereCursus : public TNetXiZVType<TypeMatiereCursus, TypeNetMatiereCursus> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  // The element by its genre; another genre leaves it as it was.
  void DeserialiserArticle(const TypeNetMatiereCursus& ANet, TypeMatiereCursus& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
  // The element in the curricula for `ApportCursus`, in the modules for any
  // other genre.
  void SerialiserArticle(const TypeMatiereCursus& AX, TypeNetMatiereCursus& ANet, TRef<IErreur>& AErreur,
                         uint32_t ANumero) override;
  ZV_STRUCTURE_NET_DECLAREE
  // The declared description, then its unique index in its own order.
  bool GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) override;
  // The declared columns, then the element's ident and the nature's text.
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override;
};

struct TypeNetApportCursus {
  uint32_t Ident;
  uint32_t IdentMatiereCursus;
  uint32_t IdentType;
  int32_t QuotiteMatiere;
};
ZV_ENREGISTREMENT_FIXE(TypeNetApportCursus, 16, (Ident, 0, EstIdent()),
                       (IdentMatiereCursus, 4, ReferenceStricte(u"TXiMatiereCursus", "NumeroMatiereCursus")),
                       (IdentType, 8, ReferenceSouple(u"TXiTypologieCours", "NumeroType")), (QuotiteMatiere, 12))

class TNetApportCursus : public TNetXiZVType<TypeApportCursus, TypeNetApportCursus> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
};
