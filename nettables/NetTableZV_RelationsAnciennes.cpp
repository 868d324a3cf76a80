#include "nettables/NetTableZV_RelationsAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "platform/text/Format.h"

ZV_TYPEINFO(TypeNetRelationRessourceEleveAvant7_0_0);
ZV_TYPEINFO(TypeNetRelationRessourceMatiereAvant7_0_0);
ZV_TYPEINFO(TypeNetRelationProfesseurDiplomeAvant8_0_0);

constinit const TClasseAbstraite<> TNetRelationRessourceEleveAvant7_0_0::Classe{
    u"TNetRelationRessourceEleveAvant7_0_0", &TNetRelationRessourceEleve::Classe};
constinit const TClasseAbstraite<> TNetRelationRessourceMatiereAvant7_0_0::Classe{
    u"TNetRelationRessourceMatiereAvant7_0_0", &TNetRelationRessourceMatiere::Classe};
constinit const TClasseAbstraite<> TNetRelationProfesseurDiplomeAvant8_0_0::Classe{
    u"TNetRelationProfesseurDiplomeAvant8_0_0", &TNetRelationProfesseurDiplome::Classe};

namespace {
// A resource's genre stored as its ordinal on 4 bytes: another value drops
// the relation.
TypeGenreRessource GenreRessourceAncien(TNetXi* ATable, uint32_t AOrdinal) {
  if (AOrdinal > static_cast<uint32_t>(TypeInfo<TypeGenreRessource>()->MaxValue))
    ErreurDeserialisationArticle(ATable, plat::Format(u"Valeur hors bornes TypeGenreRessource (%d)", {AOrdinal}));
  return static_cast<TypeGenreRessource>(AOrdinal);
}
}  // namespace

void TNetRelationRessourceEleveAvant7_0_0::DeserialiserAncien(const TypeNetRelationRessourceEleveAvant7_0_0& AAncien,
                                                              TypeRelationRessourceEleve& AX, TRef<IErreur>& AErreur) {
  AX.GenreRessource = GenreRessourceAncien(this, AAncien.GenreRessource);
  AX.Ident = FXi->GetIdentValide();
  AX.NumeroRessource =
      DeserialiserPosition(this, BaseXiZV()->XiRessource(), AAncien.PositionRessource, true, AErreur, false, 0);
  AX.NumeroEleve = DeserialiserPosition(this, BaseXiZV()->XiEleve(), AAncien.PositionEleve, true, AErreur, false, 0);
}

void TNetRelationRessourceMatiereAvant7_0_0::DeserialiserAncien(
    const TypeNetRelationRessourceMatiereAvant7_0_0& AAncien, TypeRelationRessourceMatiere& AX,
    TRef<IErreur>& AErreur) {
  AX.GenreRessource = GenreRessourceAncien(this, AAncien.GenreRessource);
  AX.Ident = FXi->GetIdentValide();
  AX.NumeroRessource =
      DeserialiserPosition(this, BaseXiZV()->XiRessource(), AAncien.PositionRessource, true, AErreur, false, 0);
  AX.NumeroMatiere = DeserialiserPosition(this, BaseXiZV()->XiMatiere(), AAncien.PositionMatiere, true, AErreur, false, 0);
  AX.NumeroMatierePerso = 0;
}
