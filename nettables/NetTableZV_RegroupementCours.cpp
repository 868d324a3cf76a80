/*
 * Gives the course groupings their two SQL columns, the ident and a required, unique name; reading
 * and writing are left to the base template.
 */
#include "nettables/NetTableZV_RegroupementCours.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetRegroupementCours);

constinit const TClasseAbstraite<> TNetRegroupementCours::Classe{u"TNetRegroupementCours", &TNetXiZV::Classe};

ZV_STRUCTURE_NET_ZV(TNetRegroupementCours, u"ZTV_REGROUPEMENTCOURS",
                    ColonneNet<&TypeNetRegroupementCours::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetRegroupementCours::Nom>(u"NOM", 8).NonNulle().Unique(u"IX_ZTV_REGROUPEMENTCOURS"))
