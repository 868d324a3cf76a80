// The relation tables whose changes by the server are followed: the
// resources of the courses, the families of the elements, the parent and
// child courses and the relations between resources. Besides translating
// their references, they tell the business rules what an article created,
// modified or deleted by an order of the server touches: the resources
// whose occupation figures must be recomputed, the visibility flags. No
// hook acts while a base is loading.
//
// Stored articles, packed blocks, little-endian, behind the check value
// from bases of 8.0.2 on; every reference strict:
//
//   RelationCours         20  Ident, IdentRessource, IdentCours,
//                             DomaineRelation (8 bytes)
//   RelationFamille       17  Ident, IdentElement (in the table of the
//                             genre), GenreFamille (1 byte), IdentFamille,
//                             IdentSousFamille
//   RelationParenteCours  12  Ident, IdentCoursPere, IdentCoursFils
//   RelationRessources    13  Ident, IdentRessource1, IdentRessource2,
//                             Obligatoire
//
// A resource-course relation that exists only in the working copy
// (`epLocale`) is never written: "Relation cours locale", and the article
// stands as the marker of an article not written.
//
// The layouts of older bases are read by the classes of
// nettables/NetTableZV_RelationsSuiviesAnciennes.h.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_RelationCours.h"
#include "model/tables/TableZV_RelationFamille.h"
#include "model/tables/TableZV_RelationParenteCours.h"
#include "model/tables/TableZV_RelationRessources.h"
#include "nettables/NetXiZV.h"

#pragma pack(push, 1)
struct TypeNetRelationCours {
  uint32_t Ident;
  uint32_t IdentRessource;
  uint32_t IdentCours;
  TypeDomaine DomaineRelation;
};
struct TypeNetRelationFamille {
  uint32_t Ident;
  uint32_t IdentElement;
  TypeGenreFamilles GenreFamille;
  uint32_t IdentFamille;
  uint32_t IdentSousFamille;
};
struct TypeNetRelationParenteCours {
  uint32_t Ident;
  uint32_t IdentCoursPere;
  uint32_t IdentCoursFils;
};
struct TypeNetRelationRessources {
  uint32_t Ident;
  uint32_t IdentRessource1;
  uint32_t IdentRessource2;
  bool Obligatoire;
};
#pragma pack(pop)

ZV_ENREGISTREMENT_FIXE(TypeNetRelationCours, 20, (Ident, 0),
                       (IdentRessource, 4, ReferenceStricte(u"TXiRessource", "NumeroRessource")),
                       (IdentCours, 8, ReferenceStricte(u"TXiCours", "NumeroCours")), (DomaineRelation, 12))
// The element's table follows the genre: translated by the member.
ZV_ENREGISTREMENT_FIXE(TypeNetRelationFamille, 17, (Ident, 0), (IdentElement, 4), (GenreFamille, 8),
                       (IdentFamille, 9, ReferenceStricte(u"TXiFamille", "NumeroFamille")),
                       (IdentSousFamille, 13, ReferenceStricte(u"TXiSousFamille", "NumeroSousFamille")))
ZV_ENREGISTREMENT_FIXE(TypeNetRelationParenteCours, 12, (Ident, 0),
                       (IdentCoursPere, 4, ReferenceStricte(u"TXiCours", "NumeroCoursPere")),
                       (IdentCoursFils, 8, ReferenceStricte(u"TXiCours", "NumeroCoursFils")))
ZV_ENREGISTREMENT_FIXE(TypeNetRelationRessources, 13, (Ident, 0),
                       (IdentRessource1, 4, ReferenceStricte(u"TXiRessource", "NumeroRessource1")),
                       (IdentRessource2, 8, ReferenceStricte(u"TXiRessource", "NumeroRessource2")), (Obligatoire, 12))

// The resource-course relation: the resource's genre copied on reading;
// the refresh set gets the former resource of a relation modified or
// deleted, the resource of one created.
class TNetRelationCours : public TNetXiZVType<TypeRelationCours, TypeNetRelationCours> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  void DeserialiserArticle(const TypeNetRelationCours& ANet, TypeRelationCours& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
  // EExceptionSerialisationArticle "Relation cours locale" for a local one.
  void SerialiserArticle(const TypeRelationCours& AX, TypeNetRelationCours& ANet, TRef<IErreur>& AErreur,
                         uint32_t ANumero) override;
  void FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) override;
  void FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) override;
  ZV_STRUCTURE_NET_DECLAREE
};

// The element-family relation: its element in the table of its genre; a
// relation of a subjects' family created, modified or deleted refreshes
// the resources of that subject's courses.
class TNetRelationFamille : public TNetXiZVType<TypeRelationFamille, TypeNetRelationFamille> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  void DeserialiserArticle(const TypeNetRelationFamille& ANet, TypeRelationFamille& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
  void SerialiserArticle(const TypeRelationFamille& AX, TypeNetRelationFamille& ANet, TRef<IErreur>& AErreur,
                         uint32_t ANumero) override;
  void FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) override;
  void FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) override;
  // The class of the table holding the elements of a genre.
  static std::u16string_view TableDuGenre(TypeGenreFamilles AGenre);
  ZV_STRUCTURE_NET_DECLAREE
  // Its unique index is not in the columns' order.
  bool GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) override;

 private:
  void RafraichirMatiere(uint32_t ANumero);
};

// The parent-child course relation: once the base is loaded, a relation
// created or modified recomputes its parent course's visibility.
class TNetRelationParenteCours : public TNetXiZVType<TypeRelationParenteCours, TypeNetRelationParenteCours> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  void FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) override;
  ZV_STRUCTURE_NET_DECLAREE
};

// The relation between two resources: the resources' genre, code and name
// copied on reading. Once the base is loaded, a relation between two
// different rooms adds the first room and its mother to the refresh set
// when it is created or deleted, and a relation created has its visibility
// recomputed.
class TNetRelationRessources : public TNetXiZVType<TypeRelationRessources, TypeNetRelationRessources> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  void DeserialiserArticle(const TypeNetRelationRessources& ANet, TypeRelationRessources& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
  void FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) override;
  void FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) override;
  ZV_STRUCTURE_NET_DECLAREE

 protected:
  // Its resources' numbers set: their genre, code and name copied; on a
  // creation, not extracted and visible.
  void CompleterArticle(TypeRelationRessources& AX, T_NetCommande ACommande);

 private:
  void RafraichirSallesDifferentes(const TypeRelationRessources& AArticle);
};
