/*
 * Ties each field of the five-ident network record to its SQL column, so that the table of
 * resources and their curricula can be described and filled from stored articles; the class itself
 * adds no code of its own.
 */
#include "nettables/NetTableZV_RessourceCursus.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetRessourceCursus);

constinit const TClasseAbstraite<> TNetRessourceCursus::Classe{u"TNetRessourceCursus", &TNetXiZV::Classe};

using TR = TypeNetRessourceCursus;
// Both required references carry the same index name. The calendar may be absent, 0 in the
// article, so its column has a foreign key but no NonNulle.
ZV_STRUCTURE_NET_ZV(TNetRessourceCursus, u"ZTV_RESSOURCECURSUS", ColonneNet<&TR::Ident>(u"IDENT"),
                    ColonneNet<&TR::IdentRessource>(u"IDENTRESSOURCE")
                        .NonNulle()
                        .Fk(u"FK_RESSOURCECURSUSRESS")
                        .Unique(u"IX_ZTV_RESSOURCECURSUS"),
                    ColonneNet<&TR::IdentCursus>(u"IDENTCURSUS")
                        .NonNulle()
                        .Fk(u"FK_RESSOURCECURSUSCURS")
                        .Unique(u"IX_ZTV_RESSOURCECURSUS"),
                    ColonneNet<&TR::IdentCalendrier>(u"IDENTCALENDRIER").Fk(u"FK_RESSOURCECURSUSCALEN"),
                    ColonneNet<&TR::PeriodeCalendrier>(u"PERIODECALENDRIER"))
