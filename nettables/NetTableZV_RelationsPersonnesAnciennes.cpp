/*
 * Reads two old relation layouts by two different routes. The teachers' diplomas already carry
 * idents, so their block is only rearranged into the current layout, whose own reading then
 * resolves them. The students' resources carry positions, which the current layout cannot hold, so
 * the article in memory is filled directly.
 */
#include "nettables/NetTableZV_RelationsPersonnesAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"

ZV_TYPEINFO(TypeNetRelationProfesseurDiplomeAvant8_0_0);
ZV_TYPEINFO(TypeNetRelationRessourceEleveAvant7_0_0);

constinit const TClasseAbstraite<> TNetRelationProfesseurDiplomeAvant8_0_0::Classe{
    u"TNetRelationProfesseurDiplomeAvant8_0_0", &TNetRelationProfesseurDiplome::Classe};
constinit const TClasseAbstraite<> TNetRelationRessourceEleveAvant7_0_0::Classe{
    u"TNetRelationRessourceEleveAvant7_0_0", &TNetRelationRessourceEleve::Classe};

void TNetRelationProfesseurDiplomeAvant8_0_0::ConvertirAncien(const TypeNetRelationProfesseurDiplomeAvant8_0_0& AAncien,
                                                              TypeNetRelationProfesseurDiplome& ACourant,
                                                              TRef<IErreur>&) {
  // NonLu0 is left behind; the idents are moved as they are, not yet turned into numbers.
  ACourant.Ident = AAncien.Ident;
  ACourant.IdentNumeroProfesseur = AAncien.IdentProfesseur;
  ACourant.IdentNumeroDiplome = AAncien.IdentDiplome;
}

void TNetRelationRessourceEleveAvant7_0_0::DeserialiserAncien(const TypeNetRelationRessourceEleveAvant7_0_0& AAncien,
                                                              TypeRelationRessourceEleve& AX, TRef<IErreur>& AErreur) {
  TBaseXiZV* base = BaseXiZV();
  // The old block has no ident to keep, so the table supplies an unused one.
  AX.Ident = FXi->GetIdentValide();
  AX.GenreRessource = AAncien.GenreRessource;
  AX.NumeroRessource = DeserialiserPosition(this, base->XiRessource(), AAncien.PositionRessource, true, AErreur, false, 0);
  AX.NumeroEleve = DeserialiserPosition(this, base->XiEleve(), AAncien.PositionEleve, true, AErreur, false, 0);
}
