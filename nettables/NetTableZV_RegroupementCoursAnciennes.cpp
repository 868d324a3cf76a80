/*
 * Converts the two older stored groupings into the current stored layout rather than into the
 * table's record. The two conversions differ only in where the ident comes from, and neither
 * touches the error it is handed.
 */
#include "nettables/NetTableZV_RegroupementCoursAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetRegroupementCoursAvant8_0_0);
ZV_TYPEINFO(TypeNetRegroupementCoursAvant7_0_0);

constinit const TClasseAbstraite<> TNetRegroupementCoursAvant8_0_0::Classe{u"TNetRegroupementCoursAvant8_0_0",
                                                                           &TNetRegroupementCours::Classe};
constinit const TClasseAbstraite<> TNetRegroupementCoursAvant7_0_0::Classe{u"TNetRegroupementCoursAvant7_0_0",
                                                                           &TNetRegroupementCours::Classe};

void TNetRegroupementCoursAvant8_0_0::ConvertirAncien(const TypeNetRegroupementCoursAvant8_0_0& AAncien,
                                                      TypeNetRegroupementCours& ACourant, TRef<IErreur>&) {
  ACourant.Ident = AAncien.Ident;
  // Both name types have a capacity of 8 characters, so a full old name needs no shortening.
  ACourant.Nom = TypeChaineCourte8(AAncien.Nom);
}

void TNetRegroupementCoursAvant7_0_0::ConvertirAncien(const TypeNetRegroupementCoursAvant7_0_0& AAncien,
                                                      TypeNetRegroupementCours& ACourant, TRef<IErreur>&) {
  // The stored bytes hold nothing but the name, so the ident has to come from the table being
  // filled.
  ACourant.Ident = FXi->GetIdentValide();
  ACourant.Nom = TypeChaineCourte8(AAncien.Nom);
}
