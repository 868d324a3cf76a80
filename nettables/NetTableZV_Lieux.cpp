/*
 * Describes countries, provinces and towns to the network layer: record types, run-time classes
 * and SQL columns. The reading and writing come from TNetXiZVType, driven by the record
 * descriptions in the header. SQL columns follow the order given here and not the stored one: a
 * town's label precedes its country in SQL but follows it in the article.
 */
#include "nettables/NetTableZV_Lieux.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetPays);
ZV_TYPEINFO(TypeNetProvince);
ZV_TYPEINFO(TypeNetLieu);

constinit const TClasseAbstraite<> TNetPays::Classe{u"TNetPays", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetProvince::Classe{u"TNetProvince", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetLieu::Classe{u"TNetLieu", &TNetXiZV::Classe};

// Name and nationality each have a unique index of their own; the code has none, so two countries
// may share a code.
ZV_STRUCTURE_NET_ZV(TNetPays, u"ZTV_PAYS", ColonneNet<&TypeNetPays::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetPays::Code>(u"CODE", 3).NonNulle(),
                    ColonneNet<&TypeNetPays::Nom>(u"NOM", 30).NonNulle().Unique(u"IX_ZTV_PAYS_NOM"),
                    ColonneNet<&TypeNetPays::Nationalite>(u"NATIONALITE", 30).NonNulle().Unique(u"IX_ZTV_PAYS_NATIONALITE"))
// The provinces' description declares no primary key and no column that
// may not be null, as the product's other programs describe them.
ZV_STRUCTURE_NET_ZV(TNetProvince, u"ZTV_PROVINCE", ColonneNet<&TypeNetProvince::Ident>(u"IDENT").SansCle(),
                    ColonneNet<&TypeNetProvince::Nom>(u"NOM", 80).Unique(u"IX_ZTV_PROVINCE"))
ZV_STRUCTURE_NET_ZV(TNetLieu, u"ZTV_LIEU", ColonneNet<&TypeNetLieu::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetLieu::Libelle>(u"LIBELLE", 30).NonNulle().Unique(u"IX_ZTV_LIEU"),
                    ColonneNet<&TypeNetLieu::IdentPays>(u"IDENTPAYS").Fk(u"FK_LIEUPAYS"))
