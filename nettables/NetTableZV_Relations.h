// The relation tables without hooks on the network: each links two (or
// three) articles of other tables, and its net class only translates the
// references and copies the other fields.
//
// Every stored article is one packed block, little-endian, its references
// the persistent idents of the articles (0 for none), behind the check
// value from bases of 8.0.2 on:
//
//   PersonnalisationCursus   12  Ident, IdentRessourceCursus, IdentApportCursus
//   RelationCoursCursus      12  Ident, IdentCours, IdentCursus
//   RelationCursusModule     12  Ident, IdentCursus, IdentModule
//   RelationDocumentJoint    12  Ident, IdentProgrammeContenu, IdentDocumentJoint
//   RelationMatieres         12  Ident, IdentMatiere1, IdentMatiere2
//   RelationProfesseurDiplome 12 Ident, IdentNumeroProfesseur, IdentNumeroDiplome
//   RelationRessourcePartition 12 Ident, IdentRessource, IdentPartition
//   RelationEleveResponsable 22  Ident, IdentEleve, IdentResponsable, Niveau,
//                                IdentLienParente, DestinataireBulletin,
//                                DestinataireCourrier
//   RelationProgrammeRessource 20 Ident, IdentProgramme, IdentMatiere,
//                                IdentRessource, IdentRPR (copied as it is)
//   RelationRessourceEleve   13  Ident, GenreRessource (1 byte), IdentRessource,
//                                IdentEleve
//   RelationRessourceMatiere 17  Ident, GenreRessource (1 byte), IdentRessource,
//                                IdentMatiere, IdentMatierePerso
//
// Every reference is strict (0 and an unknown ident are errors, the article
// is read with 0 there) except: the subject of a programme relation and the
// personal subject of a resource-subject relation are optional (0 is none);
// the guardian link reads its student, guardian and kinship leniently (0 and
// an unknown ident give 0 silently, kept so for the links the product's
// other programs store half-made) and writes the student and the guardian
// strictly, the kinship optionally.
//
// The layouts of older bases are read by the classes of
// nettables/NetTableZV_RelationsAnciennes.h.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_RelationDocumentJoint.h"
#include "model/tables/TableZV_RelationMatieres.h"
#include "model/tables/TableZV_RelationProfesseurDiplome.h"
#include "model/tables/TableZV_RelationProgrammeRessource.h"
#include "model/tables/TableZV_RelationRessourceEleve.h"
#include "model/tables/TableZV_RelationRessourceMatiere.h"
#include "model/tables/TableZV_RelationRessourcePartition.h"
#include "model/tables/TableZV_RelationsCursus.h"
#include "model/tables/TableZV_Responsable.h"
#include "model/tables/TableZV_RessourceCursus.h"
#include "nettables/NetXiZV.h"

// The stored forms lie at the offsets the product's files give them, some
// at odd offsets: packed.
#pragma pack(push, 1)

struct TypeNetPersonnalisationCursus {
  uint32_t Ident;
  uint32_t IdentRessourceCursus;
  uint32_t IdentApportCursus;
};
struct TypeNetRelationCoursCursus {
  uint32_t Ident;
  uint32_t IdentCours;
  uint32_t IdentCursus;
};
struct TypeNetRelationCursusModule {
  uint32_t Ident;
  uint32_t IdentCursus;
  uint32_t IdentModule;
};
struct TypeNetRelationDocumentJoint {
  uint32_t Ident;
  uint32_t IdentProgrammeContenu;
  uint32_t IdentDocumentJoint;
};
struct TypeNetRelationMatieres {
  uint32_t Ident;
  uint32_t IdentMatiere1;
  uint32_t IdentMatiere2;
};
struct TypeNetRelationProfesseurDiplome {
  uint32_t Ident;
  uint32_t IdentNumeroProfesseur;
  uint32_t IdentNumeroDiplome;
};
struct TypeNetRelationRessourcePartition {
  uint32_t Ident;
  uint32_t IdentRessource;
  uint32_t IdentPartition;
};
struct TypeNetRelationEleveResponsable {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentResponsable;
  uint32_t Niveau;
  uint32_t IdentLienParente;
  bool DestinataireBulletin;
  bool DestinataireCourrier;
};
struct TypeNetRelationProgrammeRessource {
  uint32_t Ident;
  uint32_t IdentProgramme;
  uint32_t IdentMatiere;
  uint32_t IdentRessource;
  uint32_t IdentRPR;
};
struct TypeNetRelationRessourceEleve {
  uint32_t Ident;
  TypeGenreRessource GenreRessource;
  uint32_t IdentRessource;
  uint32_t IdentEleve;
};
struct TypeNetRelationRessourceMatiere {
  uint32_t Ident;
  TypeGenreRessource GenreRessource;
  uint32_t IdentRessource;
  uint32_t IdentMatiere;
  uint32_t IdentMatierePerso;
};

#pragma pack(pop)

ZV_ENREGISTREMENT_FIXE(TypeNetPersonnalisationCursus, 12, (Ident, 0),
                       (IdentRessourceCursus, 4, ReferenceStricte(u"TXiRessourceCursus", "NoRessourceCursus")),
                       (IdentApportCursus, 8, ReferenceStricte(u"TXiApportCursus", "NoApportCursus")))
ZV_ENREGISTREMENT_FIXE(TypeNetRelationCoursCursus, 12, (Ident, 0),
                       (IdentCours, 4, ReferenceStricte(u"TXiCours", "NumeroCours")),
                       (IdentCursus, 8, ReferenceStricte(u"TXiCursus", "NumeroCursus")))
ZV_ENREGISTREMENT_FIXE(TypeNetRelationCursusModule, 12, (Ident, 0),
                       (IdentCursus, 4, ReferenceStricte(u"TXiCursus", "NumeroCursus")),
                       (IdentModule, 8, ReferenceStricte(u"TXiModule", "NumeroModule")))
ZV_ENREGISTREMENT_FIXE(TypeNetRelationDocumentJoint, 12, (Ident, 0),
                       (IdentProgrammeContenu, 4, ReferenceStricte(u"TXiProgrammeContenu", "NumeroProgrammeContenu")),
                       (IdentDocumentJoint, 8, ReferenceStricte(u"TXiDocumentJoint", "NumeroDocumentJoint")))
ZV_ENREGISTREMENT_FIXE(TypeNetRelationMatieres, 12, (Ident, 0),
                       (IdentMatiere1, 4, ReferenceStricte(u"TXiMatiere", "NumeroMatiere1")),
                       (IdentMatiere2, 8, ReferenceStricte(u"TXiMatiere", "NumeroMatiere2")))
ZV_ENREGISTREMENT_FIXE(TypeNetRelationProfesseurDiplome, 12, (Ident, 0),
                       (IdentNumeroProfesseur, 4, ReferenceStricte(u"TXiRessource", "NumeroProfesseur")),
                       (IdentNumeroDiplome, 8, ReferenceStricte(u"TXiRessource", "NumeroDiplome")))
ZV_ENREGISTREMENT_FIXE(TypeNetRelationRessourcePartition, 12, (Ident, 0),
                       (IdentRessource, 4, ReferenceStricte(u"TXiRessource", "NumeroRessource")),
                       (IdentPartition, 8, ReferenceStricte(u"TXiPartition", "NumeroPartition")))
ZV_ENREGISTREMENT_FIXE(TypeNetRelationEleveResponsable, 22, (Ident, 0),
                       (IdentEleve, 4, ReferenceSouple(u"TXiEleve", "NumeroEleve")),
                       (IdentResponsable, 8, ReferenceSouple(u"TXiResponsable", "NumeroResponsable")), (Niveau, 12),
                       (IdentLienParente, 16, ReferenceSouple(u"TXiLienParente", "NumeroLienParente")),
                       (DestinataireBulletin, 20), (DestinataireCourrier, 21))
ZV_ENREGISTREMENT_FIXE(TypeNetRelationProgrammeRessource, 20, (Ident, 0),
                       (IdentProgramme, 4, ReferenceStricte(u"TXiProgramme", "NumeroProgramme")),
                       (IdentMatiere, 8, ReferenceOptionnelle(u"TXiMatiere", "NumeroMatiere")),
                       (IdentRessource, 12, ReferenceStricte(u"TXiRessource", "NumeroRessource")), (IdentRPR, 16))
ZV_ENREGISTREMENT_FIXE(TypeNetRelationRessourceEleve, 13, (Ident, 0), (GenreRessource, 4),
                       (IdentRessource, 5, ReferenceStricte(u"TXiRessource", "NumeroRessource")),
                       (IdentEleve, 9, ReferenceStricte(u"TXiEleve", "NumeroEleve")))
ZV_ENREGISTREMENT_FIXE(TypeNetRelationRessourceMatiere, 17, (Ident, 0), (GenreRessource, 4),
                       (IdentRessource, 5, ReferenceStricte(u"TXiRessource", "NumeroRessource")),
                       (IdentMatiere, 9, ReferenceStricte(u"TXiMatiere", "NumeroMatiere")),
                       (IdentMatierePerso, 13, ReferenceOptionnelle(u"TXiMatiere", "NumeroMatierePerso")))

// The members whose declaration says everything: one line each.
#define ZV_PP_NET_RELATION(X)                                                   \
  class TNet##X : public TNetXiZVType<Type##X, TypeNet##X> {                    \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                                  \
   public:                                                                      \
    using TNetXiZVType::TNetXiZVType;                                           \
    ZV_STRUCTURE_NET_DECLAREE                                                   \
  };
ZV_PP_NET_RELATION(PersonnalisationCursus)
ZV_PP_NET_RELATION(RelationCoursCursus)
ZV_PP_NET_RELATION(RelationCursusModule)
ZV_PP_NET_RELATION(RelationDocumentJoint)
ZV_PP_NET_RELATION(RelationMatieres)
ZV_PP_NET_RELATION(RelationProfesseurDiplome)
ZV_PP_NET_RELATION(RelationRessourcePartition)
ZV_PP_NET_RELATION(RelationRessourceEleve)
ZV_PP_NET_RELATION(RelationRessourceMatiere)
#undef ZV_PP_NET_RELATION

// The programme relation: its unique index is not in the columns' order.
class TNetRelationProgrammeRessource
    : public TNetXiZVType<TypeRelationProgrammeRessource, TypeNetRelationProgrammeRessource> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
  bool GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) override;
};

// The guardian link: read leniently as declared, written strictly; the
// student column is in both its unique indexes.
class TNetRelationEleveResponsable
    : public TNetXiZVType<TypeRelationEleveResponsable, TypeNetRelationEleveResponsable> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  void SerialiserArticle(const TypeRelationEleveResponsable& AX, TypeNetRelationEleveResponsable& ANet,
                         TRef<IErreur>& AErreur, uint32_t ANumero) override;
  ZV_STRUCTURE_NET_DECLAREE
  bool GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) override;
};
