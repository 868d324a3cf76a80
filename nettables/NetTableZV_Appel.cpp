/*
 * Declares the SQL structure of the roll calls, leaving reading and writing to the base class.
 */
#include "nettables/NetTableZV_Appel.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetAppel);

constinit const TClasseAbstraite<> TNetAppel::Classe{u"TNetAppel", &TNetXiZV::Classe};

// Week and course share one unique index: a course may have roll calls in weeks 14 and 15, but not
// two in week 14.
ZV_STRUCTURE_NET_ZV(TNetAppel, u"ZTV_APPEL", ColonneNet<&TypeNetAppel::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetAppel::Semaine>(u"SEMAINE").NonNulle().Unique(u"IX_ZTV_APPEL"),
                    ColonneNet<&TypeNetAppel::IdentCours>(u"IDENTCOURS").Fk(u"FK_APPELCOURS").Unique(u"IX_ZTV_APPEL"))
