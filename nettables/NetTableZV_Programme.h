// The programmes, their contents and the documents attached to them on the
// network (rows 57, 58 and 60 of the product net base).
//
// Stored articles, each written field by field (they hold texts), behind
// the check value from bases of 8.0.2 on:
// - a programme: Ident, Nom, IdentRessource (the owning resource), EstDeploye;
// - a content: Ident, IdentProgramme, Nom, Description, NbSeance, NoOrdre;
// - a document: Ident, IdentProfesseur (the teacher), IdentFichierExterne
//   (its file), PathOriginalSurClient.
// Every reference is mandatory: an ident of 0 or one that its table does
// not hold loads as 0 with the conversion error, and the article is still
// loaded. None of the three has built-in articles or hooks.
//
// SQL tables "ZTV_PROGRAMME" (a programme's name is unique for its
// resource), "ZTV_PROGRAMMECONTENU" (a content's name is unique in its
// programme) and "ZTV_DOCUMENTJOINT".
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_DocumentJoint.h"
#include "model/tables/TableZV_Programme.h"
#include "model/tables/TableZV_ProgrammeContenu.h"
#include "nettables/NetXiZV.h"

struct TypeNetProgramme {
  uint32_t Ident;
  ChaineCompacte Nom;
  uint32_t IdentRessource;
  bool EstDeploye;
};
ZV_ENREGISTREMENT(TypeNetProgramme, (Ident, EstIdent()), (Nom),
                  (IdentRessource, ReferenceStricte(u"TXiRessource", "NoRessource")), (EstDeploye))

struct TypeNetProgrammeContenu {
  uint32_t Ident;
  uint32_t IdentProgramme;
  ChaineCompacte Nom;
  ChaineCompacte Description;
  int32_t NbSeance;
  int32_t NoOrdre;
};
ZV_ENREGISTREMENT(TypeNetProgrammeContenu, (Ident, EstIdent()),
                  (IdentProgramme, ReferenceStricte(u"TXiProgramme", "NoProgramme")), (Nom), (Description),
                  (NbSeance), (NoOrdre))

struct TypeNetDocumentJoint {
  uint32_t Ident;
  uint32_t IdentProfesseur;
  uint32_t IdentFichierExterne;
  ChaineCompacte PathOriginalSurClient;
};
ZV_ENREGISTREMENT(TypeNetDocumentJoint, (Ident, EstIdent()),
                  (IdentProfesseur, ReferenceStricte(u"TXiRessource", "NumeroProfesseur")),
                  (IdentFichierExterne, ReferenceStricte(u"TXiFichierExterne", "NumeroFichierExterne")),
                  (PathOriginalSurClient))

class TNetProgramme : public TNetXiZVType<TypeProgramme, TypeNetProgramme> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
};

class TNetProgrammeContenu : public TNetXiZVType<TypeProgrammeContenu, TypeNetProgrammeContenu> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
  // The declared description, with its unique index on the name, then the
  // programme.
  bool GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) override;
};

class TNetDocumentJoint : public TNetXiZVType<TypeDocumentJoint, TypeNetDocumentJoint> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
};
