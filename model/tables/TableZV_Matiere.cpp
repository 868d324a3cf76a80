/*
 * Sets a new subject's defaults and forgets the empty subject on clearing.
 */
#include "model/tables/TableZV_Matiere.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeMatiere);

void TXiMatiere::Vider() {
  TXiMatiere_Base::Vider();
  // A number kept here would block changes to a later article bearing it.
  FNumeroArticleVide = 0;
}

void TXiMatiere::InitialiserArticle(TypeMatiere& ARecord) {
  TXiMatiere_Base::InitialiserArticle(ARecord);
  ARecord.EstPublie = true;
  ARecord.Proprietaire = FTableCopieUtilisateur ? FTableCopieUtilisateur->GetCopieUtilisateurDUtilisateurConnecte() : 0;
  ARecord.CouleurMatiere = 8421504;
}
