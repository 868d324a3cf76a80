/*
 * Gives the links between two parts their network table: the type description of the stored
 * record, the run-time class under TNetXiZV, and the SQL columns. No reading or writing is coded
 * here, since TNetXiZVType works from the record description in the header.
 */
#include "nettables/NetTableZV_LiensPartie.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetLiensPartie);

constinit const TClasseAbstraite<> TNetLiensPartie::Classe{u"TNetLiensPartie", &TNetXiZV::Classe};

// Both resource columns carry the same unique index name, while each has a foreign key name of its
// own.
ZV_STRUCTURE_NET_ZV(TNetLiensPartie, u"ZTV_LIENSPARTIE", ColonneNet<&TypeNetLiensPartie::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetLiensPartie::IdentRessource1>(u"IDENTRESSOURCE1")
                        .NonNulle()
                        .Fk(u"FK_LIENSPARTIERESSOURCE1")
                        .Unique(u"IX_ZTV_LIENSPARTIE"),
                    ColonneNet<&TypeNetLiensPartie::IdentRessource2>(u"IDENTRESSOURCE2")
                        .NonNulle()
                        .Fk(u"FK_LIENSPARTIERESSOURCE2")
                        .Unique(u"IX_ZTV_LIENSPARTIE"),
                    ColonneNet<&TypeNetLiensPartie::Obligatoire>(u"OBLIGATOIRE"))
