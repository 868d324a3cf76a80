// The long labels of resources: the full name that lists and prints show
// beside a resource's short name, in `LibelleClasse` for classes, parts and
// options and in `LibelleSalle` for rooms. Two tables of one shape, each
// declared by its line of ZV_TABLES_LIBELLES_RESSOURCE_ZV: a resource has at
// most one long label (index 2 is unique), two resources may share one, and
// the label references its resource (0 refused; the resource's genre is not
// checked), so a resource that still has a label cannot be deleted. No rule
// of their own: a new label is the empty record.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Ressource.h"

// Each long-label table: the kind of resource it labels (which names its
// table, `Libelle<X>`, and its resource field, `Numero<X>`).
#define ZV_TABLES_LIBELLES_RESSOURCE_ZV(F) F(Classe) F(Salle)

#define ZV_PP_TABLE_LIBELLE_RESSOURCE(X)                                                                   \
  struct TypeLibelle##X {                                                                                  \
    uint32_t Ident;                                                                                        \
    uint32_t Numero##X;                                                                                    \
    ChaineCompacte NomComplet;                                                                             \
  };                                                                                                       \
  ZV_ENREGISTREMENT(TypeLibelle##X, (Ident, EstIdent()), (Numero##X, Reference(u"TXiRessource", false)),   \
                    (NomComplet))                                                                          \
  class TXiLibelle##X##_Base : public TXiTableZV<TypeLibelle##X> {                                         \
   public:                                                                                                 \
    explicit TXiLibelle##X##_Base(TXiRessource* ATableRessource) : FTableRessource(ATableRessource) {      \
      FIndexPar##X = CreerIndex(true, {u"Numero" #X}, 2);                                                  \
      FIndexParLibelle = CreerIndex(false, {u"NomComplet"}, 3);                                            \
    }                                                                                                      \
    /* The label of that resource; 0 when it has none. */                                                 \
    uint32_t NumeroArticleDe##X##Numero(uint32_t ANumero##X) {                                             \
      return NumeroDe(ParIndex(FIndexPar##X), Cle(&TypeLibelle##X::Numero##X, ANumero##X));                \
    }                                                                                                      \
    /* The labels of that resource: at most one. */                                                        \
    std::vector<uint32_t> NumerosArticlesDe##X##Numero(uint32_t ANumero) {                                 \
      return NumerosDe(ParIndex(FIndexPar##X, 1), Cle(&TypeLibelle##X::Numero##X, ANumero));               \
    }                                                                                                      \
    TXiRessource* FTableRessource;                                                                         \
    TIndex* FIndexPar##X;                                                                                  \
    TIndex* FIndexParLibelle;                                                                              \
  };                                                                                                       \
  class TXiLibelle##X : public TXiLibelle##X##_Base {                                                      \
   public:                                                                                                 \
    using TXiLibelle##X##_Base::TXiLibelle##X##_Base;                                                      \
  };
ZV_TABLES_LIBELLES_RESSOURCE_ZV(ZV_PP_TABLE_LIBELLE_RESSOURCE)
#undef ZV_PP_TABLE_LIBELLE_RESSOURCE
