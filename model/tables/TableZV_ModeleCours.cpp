/*
 * Fills in a new course model from the tables it refers to.
 */
#include "model/tables/TableZV_ModeleCours.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeModeleCours);

void TXiModeleCours::InitialiserArticle(TypeModeleCours& ARecord) {
  // Must come first: it clears the record, name and protection included, and would wipe the values
  // set below. Any of the four tables may be null, which gives 0.
  TXiModeleCours_Base::InitialiserArticle(ARecord);
  ARecord.ProprietaireModele =
      FTableCopieUtilisateur ? FTableCopieUtilisateur->GetCopieUtilisateurDUtilisateurConnecte() : 0;
  ARecord.NumeroTypologie = FTableTypologieCours ? FTableTypologieCours->FNumeroTypologieAucun : 0;
  ARecord.NumeroPonderation = FTablePonderation ? FTablePonderation->FNumeroArticleDefaut : 0;
  ARecord.NumeroSite = FTableSite ? FTableSite->FNumeroSitePrincipal : 0;
  ARecord.Effectif = 0;
  ARecord.Memo.clear();
  ARecord.CoursMobile = false;
  ARecord.Fractionnement = NonFractionnable;
}
