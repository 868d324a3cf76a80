// The curriculum and module tables: two tables of one shape, a labelled and
// coded item owned by a user copy. Each is declared by its line of
// ZV_TABLES_CURSUS_ZV; the two tables are independent (a curriculum and a
// module may carry the same label and code).
#pragma once

#include <vector>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_CopieUtilisateur.h"

// The indexes and lookups of a curriculum-shaped table over its record T.
template <class T>
class TXiTableCursusZV_Base : public TXiTableZV<T> {
 public:
  using TIndex = typename TXiTableZV<T>::TIndex;

  explicit TXiTableCursusZV_Base(TXiCopieUtilisateur* ATableCopieUtilisateur)
      : FTableCopieUtilisateur(ATableCopieUtilisateur) {
    FIndexParLibelleEtCode = this->CreerIndex(true, {u"Libelle", u"Code"}, 2);
    FIndexParCodeEtLibelle = this->CreerIndex(false, {u"Code", u"Libelle"}, 3);
    FIndexParProprietaire = this->CreerIndex(false, {u"Proprietaire"}, 4);
  }
  uint32_t NumeroArticleDeLibelleEtCode(const Chaine& ALibelle, const Chaine& ACode) {
    return this->NumeroDe(ParIndex(FIndexParLibelleEtCode), Cle(&T::Libelle, ALibelle), Cle(&T::Code, ACode));
  }
  // The items of one owner, in the order of index 4.
  std::vector<uint32_t> NumerosArticlesDeProprietaireNumero(uint32_t ANumero) {
    return this->NumerosDe(ParIndex(FIndexParProprietaire, 1), Cle(&T::Proprietaire, ANumero));
  }
  TXiCopieUtilisateur* FTableCopieUtilisateur;
  TIndex* FIndexParLibelleEtCode;
  TIndex* FIndexParCodeEtLibelle;
  TIndex* FIndexParProprietaire;
};

// The rules of a curriculum-shaped table over its base class B.
template <class B, class T>
class TXiTableCursusZV : public B {
 public:
  using B::B;
  // Cleared, then owned by the connected user's copy (0 without one).
  void InitialiserArticle(T& ARecord) override {
    B::InitialiserArticle(ARecord);
    ARecord.Proprietaire =
        this->FTableCopieUtilisateur ? this->FTableCopieUtilisateur->GetCopieUtilisateurDUtilisateurConnecte() : 0;
  }
};

// Each curriculum-shaped table: its name.
#define ZV_TABLES_CURSUS_ZV(F) F(Cursus) F(Module)

#define ZV_PP_TABLE_CURSUS(X)                                                                                  \
  struct Type##X {                                                                                             \
    uint32_t Ident;                                                                                            \
    ChaineCompacte Libelle;                                                                                    \
    ChaineCompacte Code;                                                                                       \
    uint32_t Proprietaire;                                                                                     \
  };                                                                                                           \
  ZV_ENREGISTREMENT(Type##X, (Ident, EstIdent()), (Libelle), (Code),                                           \
                    (Proprietaire, Reference(u"TXiCopieUtilisateur")))                                         \
  class TXi##X##_Base : public TXiTableCursusZV_Base<Type##X> {                                                \
   public:                                                                                                     \
    using TXiTableCursusZV_Base<Type##X>::TXiTableCursusZV_Base;                                               \
  };                                                                                                           \
  class TXi##X : public TXiTableCursusZV<TXi##X##_Base, Type##X> {                                             \
   public:                                                                                                     \
    using TXiTableCursusZV<TXi##X##_Base, Type##X>::TXiTableCursusZV;                                          \
  };
ZV_TABLES_CURSUS_ZV(ZV_PP_TABLE_CURSUS)
#undef ZV_PP_TABLE_CURSUS
