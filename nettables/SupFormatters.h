// The formatter classes of the product's base files.
//
// A base file's layout is recognised by asking the reading classes, in
// order, whether they read it: `TSupFormatterSMPMultiFichier` (the oldest
// multi-file bases, recognised by their 24-byte parameter header: Word 0 at
// most 7, Word 1 at most 1, Word 2 and the Word at offset 22 at most 99),
// `TSupXiFormatterCompteur` (multi-file bases with a counter, signature
// 43965), the engine's multi-file layout without header,
// `TSupFormatterSMPMonoFichier` (the current single file, signature 2120,
// texts in UTF-8) and `TNetDataBaseFormatterZV7` (the single files of
// version 7, signature 3342). All are of product `PMV_ZV`. Bases are always
// written by `TSupFormatterSMPMonoFichier`.
//
// This program reads the current single file; the older layouts are
// recognised and refused with "Format de base %s non lu par ce programme".
//
// Thread contract: constant data.
#pragma once

#include "net/netbase/FormatNetFichier.h"

// True for a stream whose first 24 bytes are an old parameter header.
bool EstEnteteBaseMultiFichierZV(TStream* AStream);

inline constexpr TClasseNetFormatter TSupFormatterSMPMultiFichier{
    u"TSupFormatterSMPMultiFichier", 0, PMV_ZV, GNF_NonLu, nullptr, EstEnteteBaseMultiFichierZV};
inline constexpr TClasseNetFormatter TSupXiFormatterCompteur{u"TSupXiFormatterCompteur", 43965, PMV_ZV, GNF_NonLu};
inline constexpr TClasseNetFormatter TSupFormatterSMPMonoFichier{u"TSupFormatterSMPMonoFichier", 2120, PMV_ZV};
inline constexpr TClasseNetFormatter TNetDataBaseFormatterZV7{u"TNetDataBaseFormatterZV7", 3342, PMV_ZV, GNF_NonLu};

class TListeNetFormatterClassZV : public TListeNetFormatterClass {
 public:
  TListeNetFormatterClassZV();
};
// The one list every product base shares.
const TRef<TListeNetFormatterClass>& ListeNetFormatterClassZV();
