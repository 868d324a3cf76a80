// The places that addresses and birth records name, on the network: the
// countries (row 9, datum "PAYS"), the provinces (row 10, "PROVINCE", from
// bases of 8.0.5 on) and the towns (row 11, "LIEU"). None has built-in
// articles.
//
// Stored articles, written field by field (an ident as 4 bytes, a string as
// its 4-byte byte count and its text):
//   country   Ident, Code, Nom, Nationalite
//   province  Ident, Nom
//   town      Ident, IdentPays, Libelle
// A town's country is optional: 0 is none; an unknown country ident loads
// the town with country 0 and an error, and a country number without
// article is written as ident 0 with an error (the town is written still).
//
// SQL: "ZTV_PAYS", "ZTV_PROVINCE", "ZTV_LIEU".
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Lieu.h"
#include "model/tables/TableZV_Pays.h"
#include "model/tables/TableZV_Province.h"
#include "nettables/NetXiZV.h"
#include "nettables/StructureNetXiZV.h"

struct TypeNetPays {
  uint32_t Ident;
  ChaineCompacte Code;
  ChaineCompacte Nom;
  ChaineCompacte Nationalite;
};
ZV_ENREGISTREMENT(TypeNetPays, (Ident, EstIdent()), (Code), (Nom), (Nationalite))

struct TypeNetProvince {
  uint32_t Ident;
  ChaineCompacte Nom;
};
ZV_ENREGISTREMENT(TypeNetProvince, (Ident, EstIdent()), (Nom))

struct TypeNetLieu {
  uint32_t Ident;
  uint32_t IdentPays;
  ChaineCompacte Libelle;
};
ZV_ENREGISTREMENT(TypeNetLieu, (Ident, EstIdent()), (IdentPays, ReferenceOptionnelle(u"TXiPays", "NumeroPays")),
                  (Libelle))

class TNetPays : public TNetXiZVType<TypePays, TypeNetPays> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
};

class TNetProvince : public TNetXiZVType<TypeProvince, TypeNetProvince> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
};

class TNetLieu : public TNetXiZVType<TypeLieu, TypeNetLieu> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
};
