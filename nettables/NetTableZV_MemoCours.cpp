/*
 * Registers the course-memo record and its net table class, and maps the record's two fields to
 * SQL columns.
 */
#include "nettables/NetTableZV_MemoCours.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetMemoCours);

constinit const TClasseAbstraite<> TNetMemoCours::Classe{u"TNetMemoCours", &TNetXiZV::Classe};

ZV_STRUCTURE_NET_ZV(TNetMemoCours, u"ZTV_MEMOCOURS", ColonneNet<&TypeNetMemoCours::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetMemoCours::Texte>(u"TEXTE", 255).NonNulle())
