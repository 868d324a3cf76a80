// Articles and what the data engine takes from the record descriptions.
//
// An article is an object of a table that holds one record of the table's
// record type: a header (transaction stamp, number) followed by the record.
// `TArticleXi<T>` describes the articles of record type T to the untyped
// engine in a `TypeGestionContenuArticle`: the record's description, size,
// offset, copy and clearing routines.
//
// This header is also the one place where the data engine meets the record
// descriptions of the foundation (foundation/object/TypeInfo.h,
// RTTIChamps.h): the field catalogue of a table, key comparators built from
// field names, and the texts of fields for debug views all go through the
// functions below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

#include "data/xi/AllocateurObjets.h"
#include "foundation/object/RTTIChamps.h"
#include "foundation/object/TypeInfo.h"

using TypeFcnCopie = void (*)(const void* ASource, void* ADestination);
using TypeFcnFinalise = void (*)(void* ARecord, bool AZeroFill);
// Moves ASource's contents into ADestination; ASource is left valid, its
// texts and lists empty.
using TypeFcnDeplacement = void (*)(void* ASource, void* ADestination);

// The content of the articles of one table.
struct TypeGestionContenuArticle {
  PTypeInfo FTypeInfo = nullptr;
  bool FIsManaged = false;
  bool FForcerDestructeur = false;
  int32_t FOffsetContenu = 0;
  int32_t FTailleContenu = 0;
  TypeFcnCopie FProcCopie = nullptr;
  TypeFcnDeplacement FProcDeplacement = nullptr;
  TypeFcnFinalise FProcFinalise = nullptr;
  // The article objects themselves.
  TypeGestionObjets FObjets;
};

// Stamps of an article outside any open transaction.
inline constexpr int32_t TAG_LIBERE = -1;
inline constexpr int32_t TAG_CREE_TRANSACTION_VALIDEE = -2;

// The header of every article; the record follows at the table's content
// offset.
struct TArticleXi_ {
  int32_t FTag = 0;
  uint32_t FNumero = 0;
};

template <class T>
struct TArticleXi : TArticleXi_ {
  T FContenu{};

  static void RemplirGestionContenu(TypeGestionContenuArticle& G) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    G.FTypeInfo = TypeInfo<T>();
    G.FIsManaged = !std::is_trivially_copyable_v<T>;
    G.FForcerDestructeur = false;
    G.FOffsetContenu = static_cast<int32_t>(OffsetContenu());
    G.FTailleContenu = static_cast<int32_t>(sizeof(T));
    if constexpr (std::is_trivially_copyable_v<T>) {
      G.FProcCopie = [](const void* s, void* d) { std::memcpy(d, s, sizeof(T)); };
      G.FProcDeplacement = [](void* s, void* d) { std::memcpy(d, s, sizeof(T)); };
      G.FProcFinalise = [](void* r, bool z) {
        if (z) std::memset(r, 0, sizeof(T));
      };
    } else {
      G.FProcCopie = [](const void* s, void* d) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
      G.FProcDeplacement = [](void* s, void* d) { *static_cast<T*>(d) = std::move(*static_cast<T*>(s)); };
      G.FProcFinalise = [](void* r, bool) { *static_cast<T*>(r) = T{}; };
    }
    G.FObjets.FTailleObjet = static_cast<int32_t>(sizeof(TArticleXi));
    G.FObjets.FAlignementObjet = static_cast<int32_t>(alignof(TArticleXi));
    G.FObjets.FDestructeurNecessaire = !std::is_trivially_destructible_v<T>;
    G.FObjets.FConstruire = [](void* p) { new (p) TArticleXi; };
    G.FObjets.FDetruire = [](void* p) {
      auto* a = static_cast<TArticleXi*>(p);
      a->~TArticleXi();
      static_cast<TArticleXi_*>(p)->FTag = TAG_LIBERE;
    };
  }
  static size_t OffsetContenu() {
    alignas(TArticleXi) static char stockage[sizeof(TArticleXi)];
    auto* a = reinterpret_cast<TArticleXi*>(stockage);
    return static_cast<size_t>(reinterpret_cast<char*>(&a->FContenu) - stockage);
  }
  static bool IsNil(const TArticleXi* a) { return a == nullptr; }
};

// The record of an article, given the table's content offset.
inline void* ContenuArticle(TArticleXi_* AArticle, int32_t AOffset) {
  return reinterpret_cast<char*>(AArticle) + AOffset;
}
inline const void* ContenuArticle(const TArticleXi_* AArticle, int32_t AOffset) {
  return reinterpret_cast<const char*>(AArticle) + AOffset;
}

// --- The record descriptions, as the data engine uses them ---

// The field catalogue of a record type (the caller owns it).
TInfosChamps* CreerInfosChampsArticle(PTypeInfo ATypeInfo);
// The fields a name designates ("[*]" for every cell of an array indexed by
// an enumeration); nullptr elements where none.
std::vector<TInfoChamp*> ChampsDesignes(const TInfosChamps* AInfos, const Chaine& ANomChamp);
// The field of that name (ignoring case) when it is a Cardinal, else nullptr.
TInfoChamp* ChampCardinal(const TInfosChamps* AInfos, const Chaine& ANomChamp);
// True for a one-byte enumeration field.
bool EstChampEnumerationOctet(const TInfoChamp* AChamp);
// A key comparator from field names ("!" first: descending); raises
// EExceptionErreurCreationIndex for an unknown field or a field without
// comparer.
// AChoix, when given, chooses each field's comparer.
TypeComparateurChamps CreerComparateur(const std::vector<Chaine>& ANomsChamps, const TInfosChamps* AInfos,
                                       TChoixComparateurChamp AChoix = nullptr);
// A key comparator over fields, ascending.
TypeComparateurChamps CreerComparateur(const std::vector<TInfoChamp*>& AChamps);
// The field names of a record, and the texts of its fields, one per field.
std::vector<Chaine> NomsChampsArticle(const TInfosChamps* AInfos);
std::vector<Chaine> TextesChampsArticle(const TInfosChamps* AInfos, const void* AContenu);
