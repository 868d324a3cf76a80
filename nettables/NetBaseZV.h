// The product's net base and the formatter classes of its base files.
//
// The product's base files are written by `TSupFormatterSMPMonoFichier`
// (signature 2120) and read by it or by `TNetDataBaseFormatterZV7` (3342,
// the previous layout's signature), both of product `PMV_ZV`. The product
// net base reads and writes with that list; its net tables and parameter
// blocks are created by the product's own base classes, which derive from
// `TNetBaseZV` and override `CreerNetDonnees`.
//
// Thread contract: as the net base's.
#pragma once

#include "net/netbase/NetBase.h"

inline constexpr TClasseNetFormatter TSupFormatterSMPMonoFichier{u"TSupFormatterSMPMonoFichier", 2120, PMV_ZV};
inline constexpr TClasseNetFormatter TNetDataBaseFormatterZV7{u"TNetDataBaseFormatterZV7", 3342, PMV_ZV};

// Writes with TSupFormatterSMPMonoFichier; reads with it, then with
// TNetDataBaseFormatterZV7.
class TListeNetFormatterClassZV : public TListeNetFormatterClass {
 public:
  TListeNetFormatterClassZV();
};
// The one list every product base shares.
const TRef<TListeNetFormatterClass>& ListeNetFormatterClassZV();

class TNetBaseZV : public TNetBase {
 public:
  TNetBaseZV(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats);
};
