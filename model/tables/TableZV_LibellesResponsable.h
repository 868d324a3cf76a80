// The three lists of labels that the guardians' tables reference: the
// family ties (`LienParente`), the professions (`Profession`) and the
// professional situations (`Situation`). One shape, a unique label
// compared without regard to case; each table is declared by its line of
// ZV_TABLES_LIBELLES_RESPONSABLE_ZV. No rule of their own: a new article is
// the empty record, every article may be modified and deleted.
#pragma once

#include <cstdint>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"

template <class T>
class TXiTableLibelleResponsableZV_Base : public TXiTableZV<T> {
 public:
  using TIndex = typename TXiTableZV<T>::TIndex;

  TXiTableLibelleResponsableZV_Base() { FIndexParLibelle = this->CreerIndex(true, {u"Libelle"}, 2); }
  // 0 when no article has that label.
  uint32_t NumeroArticleDeLibelle(const Chaine& ALibelle) {
    return this->NumeroDe(ParIndex(FIndexParLibelle), Cle(&T::Libelle, ALibelle));
  }
  TIndex* FIndexParLibelle;
};

// Each label table: its name.
#define ZV_TABLES_LIBELLES_RESPONSABLE_ZV(F) F(LienParente) F(Profession) F(Situation)

#define ZV_PP_TABLE_LIBELLE_RESPONSABLE(X)                                           \
  struct Type##X {                                                                   \
    uint32_t Ident;                                                                  \
    ChaineCompacte Libelle;                                                          \
  };                                                                                 \
  ZV_ENREGISTREMENT(Type##X, (Ident, EstIdent()), (Libelle))                         \
  class TXi##X##_Base : public TXiTableLibelleResponsableZV_Base<Type##X> {};        \
  class TXi##X : public TXi##X##_Base {};
ZV_TABLES_LIBELLES_RESPONSABLE_ZV(ZV_PP_TABLE_LIBELLE_RESPONSABLE)
#undef ZV_PP_TABLE_LIBELLE_RESPONSABLE
