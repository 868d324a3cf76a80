// The formatter classes of the product's base files.
//
// A base file's layout is recognised by asking the reading classes, in
// order, whether they read it:
// - `TSupFormatterSMPMultiFichier`: the main file of the oldest multi-file
//   bases (one file per table), recognised by the 24-byte parameter header
//   it begins with (Word 0 at most 7, Word 1 at most 1, Word 2 and the Word
//   at offset 22 at most 99; the signature is not looked at). Its version is
//   Words 0, 1, 2 and, from 3.1.1 on, the sub-release at offset 22 (0
//   before); the product's parameter section is the head of the file
//   (nettables/SupParametresBaseZV.h), and the file holds no datum.
// - `TSupXiFormatterCompteur`: the tables' files of multi-file bases with a
//   316-byte header (signature 43965, the version of the writing base, the
//   base identifier at offset 276), read by the engine's class of that
//   layout.
// - the engine's multi-file layout without header.
// - `TSupFormatterSMPMonoFichier`: the current single file (signature 2120,
//   texts in UTF-8), the one class bases are written with.
// - `TNetDataBaseFormatterZV7`: the single files of version 7 (signature
//   3342): the single-file layout, texts in the system's single-byte code
//   page, commands in their form before serialised articles, and the names
//   of two data of bases below 7.0.99 translated ("COURRIERENVOYE" is
//   "LETTREENVOYEE", "SMS" is "SMSENVOYE", compared without case).
// The three older layouts keep their texts in the single-byte code page.
// All are of product `PMV_ZV`.
//
// Thread contract: constant data.
#pragma once

#include "foundation/serial/FormatSerialisation.h"
#include "net/netbase/FormatNetFichier.h"

// True for a stream whose first 24 bytes are an old parameter header.
bool EstEnteteBaseMultiFichierZV(TStream* AStream);

// The names of data of version-7 files as the current layout has them.
Chaine TraduireNomNetDonneeZV7(const Chaine& ANom, const TypeVersion& AVersionLue);
// The reading formatter of a multi-file base's main file.
TNetFormatter* CreerLectureSMPMultiFichier(const TClasseNetFormatter* AClasse, TStream* AStream,
                                           TNetFichier* ANetFichier);

inline constexpr TClasseNetFormatter TSupFormatterSMPMultiFichier{
    u"TSupFormatterSMPMultiFichier", 0, PMV_ZV, GNF_Propre, nullptr, EstEnteteBaseMultiFichierZV,
    {TEncoding::Ansi, nullptr, &CreerLectureSMPMultiFichier}};
inline constexpr TClasseNetFormatter TSupXiFormatterCompteur{
    u"TSupXiFormatterCompteur", 43965, PMV_ZV, GNF_MultiFichierAvecEntete, nullptr, nullptr,
    {TEncoding::Ansi, nullptr, nullptr}};
inline constexpr TClasseNetFormatter TSupFormatterSMPMonoFichier{u"TSupFormatterSMPMonoFichier", 2120, PMV_ZV};
inline constexpr TClasseNetFormatter TNetDataBaseFormatterZV7{
    u"TNetDataBaseFormatterZV7", 3342, PMV_ZV, GNF_Database, &TraduireNomNetDonneeZV7, nullptr,
    {TEncoding::Ansi, &TFSFichierCommandesAvantArticleNetXiSerialise::Classe, nullptr}};

// The main file of a multi-file base: the parameter section at its head,
// no datum, no command.
class TLectureSMPMultiFichier : public TNetFormatter {
 public:
  using TNetFormatter::TNetFormatter;
  std::u16string_view ClassName() const override { return u"TLectureSMPMultiFichier"; }
  // The section, when the file read is the control file (it has the
  // parameters); nothing otherwise.
  void LireEnteteFichier(TRef<IErreur>& AErreur) override;
  // 1 and the version of the 24-byte header; 255 and version 0 when it
  // cannot be read.
  int InfosVersionFichier(TypeVersion& AVersion, TypeProduitMorvane& AProduit) override;
};

class TListeNetFormatterClassZV : public TListeNetFormatterClass {
 public:
  TListeNetFormatterClassZV();
};
// The one list every product base shares.
const TRef<TListeNetFormatterClass>& ListeNetFormatterClassZV();
