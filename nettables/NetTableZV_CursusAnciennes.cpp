/*
 * Registers the older layouts of the curriculum tables and turns their records into current ones.
 * Every layout gets a type description and a class descriptor whose parent is TNetXiZV. The two
 * layouts with whole credits go through ConvertirAncien, from old record to current record; the
 * links by position override DeserialiserAncien instead and fill the in-memory record directly.
 */
#include "nettables/NetTableZV_CursusAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"

// The header declares the 8.0.0 structures one by one because their sizes differ (76 and 77
// bytes), but their names follow the same pattern, so one macro can define all three layouts of a
// table.
#define ZV_PP_DEFINIR_NET_CURSUS_ANCIENS(X)                                                              \
  ZV_TYPEINFO(TypeNet##X##Avant8_0_4);                                                                   \
  ZV_TYPEINFO(TypeNet##X##Avant8_0_0);                                                                   \
  ZV_TYPEINFO(TypeNet##X##Avant7_0_0);                                                                   \
  constinit const TClasseAbstraite<> TNet##X##Avant8_0_4::Classe{u"TNet" #X "Avant8_0_4", &TNetXiZV::Classe}; \
  constinit const TClasseAbstraite<> TNet##X##Avant8_0_0::Classe{u"TNet" #X "Avant8_0_0", &TNetXiZV::Classe}; \
  constinit const TClasseAbstraite<> TNet##X##Avant7_0_0::Classe{u"TNet" #X "Avant7_0_0", &TNetXiZV::Classe};
ZV_NET_TABLES_CURSUS_ZV(ZV_PP_DEFINIR_NET_CURSUS_ANCIENS)
#undef ZV_PP_DEFINIR_NET_CURSUS_ANCIENS

ZV_TYPEINFO(TypeNetLibelleMatiereCursusAvant8_0_5);
ZV_TYPEINFO(TypeNetMatiereCursusAvant8_0_5);
ZV_TYPEINFO(TypeNetRelationCursusModuleAvant7_0_0);
constinit const TClasseAbstraite<> TNetLibelleMatiereCursusAvant8_0_5::Classe{u"TNetLibelleMatiereCursusAvant8_0_5",
                                                                               &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetMatiereCursusAvant8_0_5::Classe{u"TNetMatiereCursusAvant8_0_5",
                                                                        &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetRelationCursusModuleAvant7_0_0::Classe{u"TNetRelationCursusModuleAvant7_0_0",
                                                                               &TNetXiZV::Classe};

// Widening int32_t to double is exact, so no credit value can fail here and the error parameter
// stays unnamed.
void TNetLibelleMatiereCursusAvant8_0_5::ConvertirAncien(const TypeNetLibelleMatiereCursusAvant8_0_5& AAncien,
                                                         TypeNetLibelleMatiereCursus& ACourant, TRef<IErreur>&) {
  ACourant.Ident = AAncien.Ident;
  ACourant.Libelle = AAncien.Libelle;
  ACourant.ECTS = static_cast<double>(AAncien.ECTS);
}

void TNetMatiereCursusAvant8_0_5::ConvertirAncien(const TypeNetMatiereCursusAvant8_0_5& AAncien,
                                                  TypeNetMatiereCursus& ACourant, TRef<IErreur>&) {
  const TypeNetMatiereCursusAvant8_0_5 a = AAncien;  // an aligned copy of the packed layout
  // Value-initialised, so a field of the current layout that is not copied below is zero and
  // nothing ACourant held before survives.
  TypeNetMatiereCursus c{};
  c.Ident = a.Ident;
  c.IdentMatiere = a.IdentMatiere;
  c.GenreApport = a.GenreApport;
  c.IdentElement = a.IdentElement;
  c.IdentLibelleMatiereCursus = a.IdentLibelleMatiereCursus;
  c.Nature = a.Nature;
  c.ECTS = static_cast<double>(a.ECTS);
  ACourant = c;
}

// Positions are turned into article numbers, which the current layout's idents could not express.
// A position without an article gives an error and the number 0, yet the link is kept.
void TNetRelationCursusModuleAvant7_0_0::DeserialiserAncien(const TypeNetRelationCursusModuleAvant7_0_0& AAncien,
                                                            TypeRelationCursusModule& AX, TRef<IErreur>& AErreur) {
  AX.Ident = FXi->GetIdentValide();
  AX.NumeroCursus = DeserialiserPosition(this, TableDeNom(u"TXiCursus"), static_cast<uint32_t>(AAncien.PositionCursus),
                                         true, AErreur, false, 0);
  AX.NumeroModule = DeserialiserPosition(this, TableDeNom(u"TXiModule"), static_cast<uint32_t>(AAncien.PositionModule),
                                         true, AErreur, false, 0);
}
