#include "nettables/NetTableZV_RelationsAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "platform/text/Format.h"

ZV_TYPEINFO(TypeNetRelationCursusModuleAvant7_0_0);
ZV_TYPEINFO(TypeNetRelationMatieresAvant7_0_0);
ZV_TYPEINFO(TypeNetRelationRessourceEleveAvant7_0_0);
ZV_TYPEINFO(TypeNetRelationRessourceMatiereAvant7_0_0);
ZV_TYPEINFO(TypeNetRelationProfesseurDiplomeAvant8_0_0);
ZV_TYPEINFO(TypeNetRelationProgrammeRessourceAvant8_0_4);

constinit const TClasseAbstraite<> TNetRelationCursusModuleAvant7_0_0::Classe{
    u"TNetRelationCursusModuleAvant7_0_0", &TNetRelationCursusModule::Classe};
constinit const TClasseAbstraite<> TNetRelationMatieresAvant7_0_0::Classe{u"TNetRelationMatieresAvant7_0_0",
                                                                          &TNetRelationMatieres::Classe};
constinit const TClasseAbstraite<> TNetRelationRessourceEleveAvant7_0_0::Classe{
    u"TNetRelationRessourceEleveAvant7_0_0", &TNetRelationRessourceEleve::Classe};
constinit const TClasseAbstraite<> TNetRelationRessourceMatiereAvant7_0_0::Classe{
    u"TNetRelationRessourceMatiereAvant7_0_0", &TNetRelationRessourceMatiere::Classe};
constinit const TClasseAbstraite<> TNetRelationProfesseurDiplomeAvant8_0_0::Classe{
    u"TNetRelationProfesseurDiplomeAvant8_0_0", &TNetRelationProfesseurDiplome::Classe};
constinit const TClasseAbstraite<> TNetRelationProgrammeRessourceAvant8_0_4::Classe{
    u"TNetRelationProgrammeRessourceAvant8_0_4", &TNetRelationProgrammeRessource::Classe};

namespace {
// A resource's genre stored as its ordinal on 4 bytes: another value drops
// the relation.
TypeGenreRessource GenreRessourceAncien(TNetXi* ATable, uint32_t AOrdinal) {
  if (AOrdinal > static_cast<uint32_t>(TypeInfo<TypeGenreRessource>()->MaxValue))
    ErreurDeserialisationArticle(ATable, plat::Format(u"Valeur hors bornes TypeGenreRessource (%d)", {AOrdinal}));
  return static_cast<TypeGenreRessource>(AOrdinal);
}
}  // namespace

void TNetRelationCursusModuleAvant7_0_0::DeserialiserAncien(const TypeNetRelationCursusModuleAvant7_0_0& AAncien,
                                                            TypeRelationCursusModule& AX, TRef<IErreur>& AErreur) {
  AX.Ident = FXi->GetIdentValide();
  AX.NumeroCursus = DeserialiserPosition(this, BaseXiZV()->XiCursus(), AAncien.PositionCursus, true, AErreur, false, 0);
  AX.NumeroModule = DeserialiserPosition(this, BaseXiZV()->XiModule(), AAncien.PositionModule, true, AErreur, false, 0);
}

void TNetRelationMatieresAvant7_0_0::DeserialiserAncien(const TypeNetRelationMatieresAvant7_0_0& AAncien,
                                                        TypeRelationMatieres& AX, TRef<IErreur>& AErreur) {
  AX.Ident = FXi->GetIdentValide();
  TXiMatiere* matieres = BaseXiZV()->XiMatiere();
  AX.NumeroMatiere1 = DeserialiserPosition(this, matieres, AAncien.PositionMatiere1, true, AErreur, false, 0);
  AX.NumeroMatiere2 = DeserialiserPosition(this, matieres, AAncien.PositionMatiere2, true, AErreur, false, 0);
}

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

void TNetRelationProgrammeRessourceAvant8_0_4::DeserialiserAncien(
    const TypeNetRelationProgrammeRessourceAvant8_0_4& AAncien, TypeRelationProgrammeRessource& AX,
    TRef<IErreur>& AErreur) {
  AX.Ident = AAncien.Ident;
  TXiProgramme* programmes = BaseXiZV()->XiProgramme();
  AX.NumeroProgramme = IdentEnNumeroOuErreur(programmes, AAncien.IdentProgramme, true, FXi, AErreur, false, 0);
  AX.NumeroRessource =
      IdentEnNumeroOuErreur(BaseXiZV()->XiRessource(), AAncien.IdentRessource, true, FXi, AErreur, false, 0);
  AX.NumeroMatiere = 0;
  if (programmes && AX.NumeroProgramme != 0) {
    const auto& dictionnaire = programmes->LDictionnaireConversionProgrammme8040;
    if (auto it = dictionnaire.find(AX.NumeroProgramme); it != dictionnaire.end()) AX.NumeroMatiere = it->second;
  }
  AX.IdentRPR = 1;
}
