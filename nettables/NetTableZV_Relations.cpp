#include "nettables/NetTableZV_Relations.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetPersonnalisationCursus);
ZV_TYPEINFO(TypeNetRelationCoursCursus);
ZV_TYPEINFO(TypeNetRelationCursusModule);
ZV_TYPEINFO(TypeNetRelationDocumentJoint);
ZV_TYPEINFO(TypeNetRelationMatieres);
ZV_TYPEINFO(TypeNetRelationProfesseurDiplome);
ZV_TYPEINFO(TypeNetRelationRessourcePartition);
ZV_TYPEINFO(TypeNetRelationEleveResponsable);
ZV_TYPEINFO(TypeNetRelationProgrammeRessource);
ZV_TYPEINFO(TypeNetRelationRessourceEleve);
ZV_TYPEINFO(TypeNetRelationRessourceMatiere);

#define ZV_PP_CLASSE_NET_RELATION(X) \
  constinit const TClasseAbstraite<> TNet##X::Classe{u"TNet" #X, &TNetXiZV::Classe};
ZV_PP_CLASSE_NET_RELATION(PersonnalisationCursus)
ZV_PP_CLASSE_NET_RELATION(RelationCoursCursus)
ZV_PP_CLASSE_NET_RELATION(RelationCursusModule)
ZV_PP_CLASSE_NET_RELATION(RelationDocumentJoint)
ZV_PP_CLASSE_NET_RELATION(RelationMatieres)
ZV_PP_CLASSE_NET_RELATION(RelationProfesseurDiplome)
ZV_PP_CLASSE_NET_RELATION(RelationRessourcePartition)
ZV_PP_CLASSE_NET_RELATION(RelationProgrammeRessource)
ZV_PP_CLASSE_NET_RELATION(RelationRessourceEleve)
ZV_PP_CLASSE_NET_RELATION(RelationRessourceMatiere)
ZV_PP_CLASSE_NET_RELATION(RelationEleveResponsable)
#undef ZV_PP_CLASSE_NET_RELATION

void TNetRelationEleveResponsable::SerialiserArticle(const TypeRelationEleveResponsable& AX,
                                                     TypeNetRelationEleveResponsable& ANet, TRef<IErreur>& AErreur,
                                                     uint32_t ANumero) {
  TNetXiZVType::SerialiserArticle(AX, ANet, AErreur, ANumero);
  // The student and the guardian must be given; the kinship may be none.
  ANet.IdentEleve = NumeroEnIdentOuErreur(TableDeNom(u"TXiEleve"), AX.NumeroEleve, true, FXi, AErreur, false, 0);
  ANet.IdentResponsable =
      NumeroEnIdentOuErreur(TableDeNom(u"TXiResponsable"), AX.NumeroResponsable, true, FXi, AErreur, false, 0);
  ANet.IdentLienParente =
      NumeroEnIdentOuErreur(TableDeNom(u"TXiLienParente"), AX.NumeroLienParente, false, FXi, AErreur, false, 0);
}
