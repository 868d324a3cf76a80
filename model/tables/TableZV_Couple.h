// The declaration of the tables of directed pairs: a record Type<X> whose
// fields Numero<C>1 and Numero<C>2 name two articles of the table TXi<T>
// (the links between parts, the pairs of subjects). The pair is unique in
// its direction (index 2, first then second); index 3 holds it the other
// way round (second then first), not unique, so the reverse pair is another
// article. `ZV_TABLE_COUPLE_ZV(X, C, T)` declares `TXi<X>_Base` with its
// target table, its two indexes and its lookups:
//   NumeroArticleDe<C>1Et<C>2      index 2, both fields; 0 when none
//   NumerosArticlesDe<C>1Numero    index 2, first field: in second order
//   NumerosArticlesDe<C>2Numero    index 3, first field: in first order
//   Numeros<C>2sDe<C>1Numero       the seconds of the former, in its order
//   Numeros<C>1sDe<C>2Numero       the firsts of the latter, in its order
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "model/tables/TableZV.h"

#define ZV_TABLE_COUPLE_ZV(X, C, T)                                                                           \
  class TXi##X##_Base : public TXiTableZV<Type##X> {                                                          \
   public:                                                                                                    \
    explicit TXi##X##_Base(TXi##T* ATable##T) : FTable##T(ATable##T) {                                        \
      FIndexPar##C##1Et##C##2 = CreerIndex(true, {u"Numero" #C "1", u"Numero" #C "2"}, 2);                     \
      FIndexPar##C##2Et##C##1 = CreerIndex(false, {u"Numero" #C "2", u"Numero" #C "1"}, 3);                    \
    }                                                                                                         \
    uint32_t NumeroArticleDe##C##1Et##C##2(uint32_t ANumero1, uint32_t ANumero2) {                            \
      return NumeroDe(ParIndex(FIndexPar##C##1Et##C##2), Cle(&Type##X::Numero##C##1, ANumero1),               \
                      Cle(&Type##X::Numero##C##2, ANumero2));                                                 \
    }                                                                                                         \
    TCardinalDynArray NumerosArticlesDe##C##1Numero(uint32_t ANumero) {                                       \
      return NumerosDe(ParIndex(FIndexPar##C##1Et##C##2, 1), Cle(&Type##X::Numero##C##1, ANumero));           \
    }                                                                                                         \
    TCardinalDynArray NumerosArticlesDe##C##2Numero(uint32_t ANumero) {                                       \
      return NumerosDe(ParIndex(FIndexPar##C##2Et##C##1, 1), Cle(&Type##X::Numero##C##2, ANumero));           \
    }                                                                                                         \
    TCardinalDynArray Numeros##C##2sDe##C##1Numero(uint32_t ANumero) {                                        \
      return ValeursDe(&Type##X::Numero##C##2, ParIndex(FIndexPar##C##1Et##C##2, 1),                          \
                       Cle(&Type##X::Numero##C##1, ANumero));                                                 \
    }                                                                                                         \
    TCardinalDynArray Numeros##C##1sDe##C##2Numero(uint32_t ANumero) {                                        \
      return ValeursDe(&Type##X::Numero##C##1, ParIndex(FIndexPar##C##2Et##C##1, 1),                          \
                       Cle(&Type##X::Numero##C##2, ANumero));                                                 \
    }                                                                                                         \
    TXi##T* FTable##T;                                                                                        \
    TIndex* FIndexPar##C##1Et##C##2;                                                                          \
    TIndex* FIndexPar##C##2Et##C##1;                                                                          \
  };
