/*
 * Converts relation records that name their articles by position into the current relation types.
 * Each DeserialiserAncien takes a fresh ident from the local table, resolves the positions in
 * tables found by name and reports failures through AErreur. The tables referred to must therefore
 * be filled before the relations are read.
 */
#include "nettables/NetTableZV_RelationsAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"

ZV_TYPEINFO(TypeNetRelationFamilleAvant7_0_0);
ZV_TYPEINFO(TypeNetRelationRessourcesAvant7_0_0);
ZV_TYPEINFO(TypeNetRelationRessourceMatiereAvant7_0_0);

constinit const TClasseAbstraite<> TNetRelationFamilleAvant7_0_0::Classe{u"TNetRelationFamilleAvant7_0_0",
                                                                          &TNetRelationFamille::Classe};
constinit const TClasseAbstraite<> TNetRelationRessourcesAvant7_0_0::Classe{u"TNetRelationRessourcesAvant7_0_0",
                                                                             &TNetRelationRessources::Classe};
constinit const TClasseAbstraite<> TNetRelationRessourceMatiereAvant7_0_0::Classe{
    u"TNetRelationRessourceMatiereAvant7_0_0", &TNetRelationRessourceMatiere::Classe};

// Finds the one genre under which a family's elements are looked up. The first loop returns at its
// first match.
TypeGenreFamilles TNetRelationFamilleAvant7_0_0::GenreElementDeFamille(const TypeGenresFamilles& AGenres) {
  for (TypeGenreFamilles g : {GF_Matieres, GF_Eleves, GF_Cursus, GF_Modules})
    if (AGenres.Contient(g)) return g;
  TypeGenreFamilles genre{};
  // There is no early return here, so the last match wins: a family of GF_Professeurs and
  // GF_Salles gives GF_Salles. With no match at all the zero value is returned.
  for (TypeGenreFamilles g : {GF_Professeurs, GF_Classes, GF_Salles})
    if (AGenres.Contient(g)) genre = g;
  return genre;
}

void TNetRelationFamilleAvant7_0_0::DeserialiserAncien(const TypeNetRelationFamilleAvant7_0_0& AAncien,
                                                       TypeRelationFamille& AX, TRef<IErreur>& AErreur) {
  AX.Ident = FXi->GetIdentValide();
  TXiClientServeur_* familles = TableDeNom(u"TXiFamille");
  AX.NumeroFamille = DeserialiserPosition(this, familles, AAncien.PositionFamille, true, AErreur, false, 0);
  AX.NumeroSousFamille =
      DeserialiserPosition(this, TableDeNom(u"TXiSousFamille"), AAncien.PositionSousFamille, true, AErreur, false, 0);
  TypeFamille famille{};
  // The element's position means nothing until the family tells which table it counts in. Without
  // a base or a known family, the genre and the element are left as they came.
  if (!BaseXiZV() || AX.NumeroFamille == 0 || !BaseXiZV()->XiFamille()->TryGet(AX.NumeroFamille, famille)) return;
  AX.GenreFamille = GenreElementDeFamille(famille.Genres);
  AX.NumeroElement =
      DeserialiserPosition(this, TableDeNom(TableDuGenre(AX.GenreFamille)), AAncien.PositionElement, true, AErreur,
                           false, 0);
}

void TNetRelationRessourcesAvant7_0_0::DeserialiserAncien(const TypeNetRelationRessourcesAvant7_0_0& AAncien,
                                                          TypeRelationRessources& AX, TRef<IErreur>& AErreur) {
  TXiClientServeur_* ressources = TableDeNom(u"TXiRessource");
  AX.Ident = FXi->GetIdentValide();
  // Both positions count in the same resource table.
  AX.NumeroRessource1 = DeserialiserPosition(this, ressources, AAncien.PositionRessource1, true, AErreur, false, 0);
  AX.NumeroRessource2 = DeserialiserPosition(this, ressources, AAncien.PositionRessource2, true, AErreur, false, 0);
  AX.Obligatoire = AAncien.Obligatoire;
  // Runs last, once both resources and the flag are set.
  CompleterArticle(AX, C);
}

void TNetRelationRessourceMatiereAvant7_0_0::DeserialiserAncien(const TypeNetRelationRessourceMatiereAvant7_0_0& AAncien,
                                                                TypeRelationRessourceMatiere& AX,
                                                                TRef<IErreur>& AErreur) {
  AX.Ident = FXi->GetIdentValide();
  AX.GenreRessource = AAncien.GenreRessource;
  AX.NumeroRessource =
      DeserialiserPosition(this, TableDeNom(u"TXiRessource"), AAncien.PositionRessource, true, AErreur, false, 0);
  AX.NumeroMatiere =
      DeserialiserPosition(this, TableDeNom(u"TXiMatiere"), AAncien.PositionMatiere, true, AErreur, false, 0);
  // The old record brings no personal subject; 0 means none.
  AX.NumeroMatierePerso = 0;
}
