/*
 * Defines the current curriculum and module tables: type descriptions, class descriptors and
 * database columns. Both tables share one column list, with widths 50 and 20 equal to the
 * capacities of the old ANSI strings.
 */
#include "nettables/NetTableZV_CursusModule.h"

#include "foundation/object/TypeInfoDescribe.h"

// The descriptor's name is built from X, giving u"TNetCursus" for Cursus, the name the version
// lookup returns from 8.0.4 on.
#define ZV_PP_DEFINIR_NET_TABLE_CURSUS(X) \
  ZV_TYPEINFO(TypeNet##X);                \
  constinit const TClasseAbstraite<> TNet##X::Classe{u"TNet" #X, &TNetXiZV::Classe};
ZV_NET_TABLES_CURSUS_ZV(ZV_PP_DEFINIR_NET_TABLE_CURSUS)
#undef ZV_PP_DEFINIR_NET_TABLE_CURSUS

// The one description of both, by the table's upper-case name.
#define ZV_PP_STRUCTURE_NET_CURSUS(X, NOM)                                                         \
  ZV_STRUCTURE_NET_ZV(TNet##X, u"ZTV_" NOM, ColonneNet<&TypeNet##X::Ident>(u"IDENT"),              \
                      ColonneNet<&TypeNet##X::Libelle>(u"LIBELLE", 50).NonNulle().Unique(u"IX_ZTV_" NOM), \
                      ColonneNet<&TypeNet##X::Code>(u"CODE", 20).Unique(u"IX_ZTV_" NOM),          \
                      ColonneNet<&TypeNet##X::IdentProprietaire>(u"IDENTPROPRIETAIRE").Fk(u"FK_" NOM "PROPRIO"))
ZV_PP_STRUCTURE_NET_CURSUS(Cursus, "CURSUS")
ZV_PP_STRUCTURE_NET_CURSUS(Module, "MODULE")
#undef ZV_PP_STRUCTURE_NET_CURSUS
