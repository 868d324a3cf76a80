/*
 * Describes the print formats as an SQL table and fills its columns from a stored article. The
 * genre is a calculated column, so its value is set by hand after the declared ones.
 */
#include "nettables/NetTableZV_FormatImpression.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetFormatImpression);

constinit const TClasseAbstraite<> TNetFormatImpression::Classe{u"TNetFormatImpression", &TNetXiZV::Classe};

// The index ranks the genre first and the name second, the reverse of the column order; a name may
// therefore recur under another genre.
ZV_STRUCTURE_NET_ZV(TNetFormatImpression, u"ZTV_FORMATIMPRESSION", ColonneNet<&TypeNetFormatImpression::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetFormatImpression::NomDuFormat>(u"NOMFORMAT", 50)
                        .NonNulle()
                        .Unique(u"IX_ZTV_FORMATIMPRESSION", 2),
                    ColonneNetCalculee(u"GENREFORMAT", TypeColonneNetZV::Cardinal)
                        .NonNulle()
                        .Unique(u"IX_ZTV_FORMATIMPRESSION", 1),
                    ColonneNet<&TypeNetFormatImpression::IdentFichierExterne>(u"IDENTFICHIEREXTERNE")
                        .Fk(u"FK_FORMATIMPRFICHIEREXTERNE"),
                    ColonneNet<&TypeNetFormatImpression::DateModification>(u"DATEMODIFICATION"))

void TNetFormatImpression::GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) {
  TNetXiZVType::GetValeursStructure(AChamps, ANetArticle);
  // Widened to 32 bits so that the one-byte enumeration goes out as a number.
  if (TStructureChamp* c = AChamps.GetChamp(u"GENREFORMAT"))
    c->SetValeur(static_cast<uint32_t>(static_cast<const TypeNetFormatImpression*>(ANetArticle)->GenreFormat));
}
