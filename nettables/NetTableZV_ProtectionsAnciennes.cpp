/*
 * Turns course and resource grants of two older layouts into today's in-memory records. The class
 * objects place each reader under the current net table of the same grant. Each
 * `DeserialiserAncien` fills one record: the older pair finds the object by position and the
 * person by genre and name, the later pair starts from idents and the old person block. Errors are
 * gathered in `AErreur`, and no step tests it before going on to the next.
 */
#include "nettables/NetTableZV_ProtectionsAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"

ZV_TYPEINFO(TypeNetProtectionCoursAvant7_0_0);
ZV_TYPEINFO(TypeNetProtectionCoursAvant8_0_0);
ZV_TYPEINFO(TypeNetProtectionRessourceAvant7_0_0);
ZV_TYPEINFO(TypeNetProtectionRessourceAvant8_0_0);

constinit const TClasseAbstraite<> TNetProtectionCoursAvant7_0_0::Classe{u"TNetProtectionCoursAvant7_0_0",
                                                                         &TNetProtectionCours::Classe};
constinit const TClasseAbstraite<> TNetProtectionCoursAvant8_0_0::Classe{u"TNetProtectionCoursAvant8_0_0",
                                                                         &TNetProtectionCours::Classe};
constinit const TClasseAbstraite<> TNetProtectionRessourceAvant7_0_0::Classe{u"TNetProtectionRessourceAvant7_0_0",
                                                                             &TNetProtectionRessource::Classe};
constinit const TClasseAbstraite<> TNetProtectionRessourceAvant8_0_0::Classe{u"TNetProtectionRessourceAvant8_0_0",
                                                                             &TNetProtectionRessource::Classe};

void TNetProtectionCoursAvant7_0_0::DeserialiserAncien(const TypeNetProtectionCoursAvant7_0_0& AAncien,
                                                       TypeProtectionCours& AX, TRef<IErreur>& AErreur) {
  // This layout stores no ident, so the table supplies one.
  AX.Ident = FXi->GetIdentValide();
  // The position counts articles read of the courses' table, so the courses must be loaded before
  // their grants.
  AX.NumeroCours = DeserialiserPosition(this, BaseXiZV()->XiCours(), AAncien.PositionCours, true, AErreur, false, 0);
  AX.Administre = AdministreDeGenreEtNom(BaseXiZV(), AAncien.GenreAdministre, AAncien.NomAdministre.EnChaine(), AErreur);
}

void TNetProtectionCoursAvant8_0_0::DeserialiserAncien(const TypeNetProtectionCoursAvant8_0_0& AAncien,
                                                       TypeProtectionCours& AX, TRef<IErreur>& AErreur) {
  // Here the stored ident is kept, unlike in the older layout.
  AX.Ident = AAncien.Ident;
  // An ident that names no course leaves 0 and an error; the person is still converted.
  AX.NumeroCours = IdentEnNumeroOuErreur(BaseXiZV()->XiCours(), AAncien.IdentCours, true, FXi, AErreur, false, 0);
  ConvertirAncienAdministre(BaseXiZV(), AAncien.NetAdministre, AX.Administre, AErreur);
}

void TNetProtectionRessourceAvant7_0_0::DeserialiserAncien(const TypeNetProtectionRessourceAvant7_0_0& AAncien,
                                                           TypeProtectionRessource& AX, TRef<IErreur>& AErreur) {
  AX.Ident = FXi->GetIdentValide();
  // The genre is taken as stored and is not compared with that of the resource found next.
  AX.GenreRessource = AAncien.GenreRessource;
  AX.NumeroRessource =
      DeserialiserPosition(this, BaseXiZV()->XiRessource(), AAncien.PositionRessource, true, AErreur, false, 0);
  AX.Administre = AdministreDeGenreEtNom(BaseXiZV(), AAncien.GenreAdministre, AAncien.NomAdministre.EnChaine(), AErreur);
}

void TNetProtectionRessourceAvant8_0_0::DeserialiserAncien(const TypeNetProtectionRessourceAvant8_0_0& AAncien,
                                                           TypeProtectionRessource& AX, TRef<IErreur>& AErreur) {
  AX.Ident = AAncien.Ident;
  AX.GenreRessource = AAncien.GenreRessource;
  // Looked up by ident alone; the genre copied above plays no part in the search.
  AX.NumeroRessource =
      IdentEnNumeroOuErreur(BaseXiZV()->XiRessource(), AAncien.IdentRessource, true, FXi, AErreur, false, 0);
  ConvertirAncienAdministre(BaseXiZV(), AAncien.NetAdministre, AX.Administre, AErreur);
}
