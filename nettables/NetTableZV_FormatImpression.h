// The print-format table on the network (row 78 of the product net base,
// datum "FIM").
//
// Stored article (field by field): Ident (Cardinal), NomDuFormat (string),
// GenreFormat (the enumeration's ordinal in 4 bytes, though one byte in
// memory: a value beyond `GFI_FormatPerso` drops the article),
// IdentFichierExterne (Cardinal: the ident of the external file that holds
// the format), DateModification (TDateTime, 8 bytes). The external file is
// required: an ident of 0 or one that names no file reads as 0 with an
// error (the format is still loaded, and its reference refuses its next
// change), and so is a number that names none on writing.
//
// SQL table "ZTV_FORMATIMPRESSION": IDENT; NOMFORMAT (50, not null);
// GENREFORMAT (the ordinal, not null), which with NOMFORMAT forms the unique
// index "IX_ZTV_FORMATIMPRESSION"; IDENTFICHIEREXTERNE with its foreign key
// "FK_FORMATIMPRFICHIEREXTERNE"; DATEMODIFICATION.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_FormatImpression.h"
#include "nettables/NetXiZV.h"

struct TypeNetFormatImpression {
  uint32_t Ident;
  ChaineCompacte NomDuFormat;
  TypeGenreFormatImpression GenreFormat;
  uint32_t IdentFichierExterne;
  TDateTime DateModification;
};
ZV_ENREGISTREMENT(TypeNetFormatImpression, (Ident, EstIdent()), (NomDuFormat), (GenreFormat),
                  (IdentFichierExterne, ReferenceStricte(u"TXiFichierExterne", "NumeroFichierExterne")),
                  (DateModification))

class TNetFormatImpression : public TNetXiZVType<TypeFormatImpression, TypeNetFormatImpression> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
  // The declared columns, then the genre's ordinal.
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override;
};
