// The partitions of the classes: each a named way of dividing one class
// into parts. The parts are resources (TD groups and options) attached to a
// partition by the membership table (TableZV_RelationRessourcePartition).
// `EstExtrait` and `EstDeployee` are the client's own display state: kept
// in memory, never stored nor sent.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/types/Type_Couleur.h"

class TXiRessource;

struct TypePartition {
  uint32_t Ident;
  ChaineCompacte Nom;  // unique within its class
  uint32_t NumeroClasse;  // the class resource it divides
  TColor CouleurParties;
  bool EstExtrait;   // in the client's current extraction
  bool EstDeployee;  // shown deployed
};
ZV_ENREGISTREMENT(TypePartition, (Ident, EstIdent()), (Nom), (NumeroClasse, Reference(u"TXiRessource", false)),
                  (CouleurParties), (EstExtrait, EnMemoire()), (EstDeployee, EnMemoire()))

class TXiPartition_Base : public TXiTableZV<TypePartition> {
 public:
  explicit TXiPartition_Base(TXiRessource* ATableRessource) : FTableRessource(ATableRessource) {
    FIndexParClasseEtNom = CreerIndex(true, {u"NumeroClasse", u"Nom"}, 2);
    FIndexParEstExtraitClasseEtNom = CreerIndex(true, {u"EstExtrait", u"NumeroClasse", u"Nom"}, 3);
  }
  uint32_t NumeroArticleDeClasseEtNom(uint32_t ANumeroClasse, const Chaine& ANom) {
    return NumeroDe(ParIndex(FIndexParClasseEtNom), Cle(&TypePartition::NumeroClasse, ANumeroClasse),
                    Cle(&TypePartition::Nom, ANom));
  }
  uint32_t NumeroArticleDEstExtraitClasseEtNom(bool AEstExtrait, uint32_t ANumeroClasse, const Chaine& ANom) {
    return NumeroDe(ParIndex(FIndexParEstExtraitClasseEtNom), Cle(&TypePartition::EstExtrait, AEstExtrait),
                    Cle(&TypePartition::NumeroClasse, ANumeroClasse), Cle(&TypePartition::Nom, ANom));
  }
  // The partitions of a class, in name order.
  TCardinalDynArray NumerosArticlesDeClasseNumero(uint32_t ANumeroClasse) {
    return NumerosDe(ParIndex(FIndexParClasseEtNom, 1), Cle(&TypePartition::NumeroClasse, ANumeroClasse));
  }

  TXiRessource* FTableRessource;
  TIndex* FIndexParClasseEtNom;
  TIndex* FIndexParEstExtraitClasseEtNom;
};

class TXiPartition : public TXiPartition_Base {
 public:
  using TXiPartition_Base::TXiPartition_Base;
  // False when the partition does not exist.
  bool LaPartitionEstDeployee(uint32_t ANumeroPartition) const {
    const auto* a = GetArticle(ANumeroPartition);
    return a && a->FContenu.EstDeployee;
  }
};
