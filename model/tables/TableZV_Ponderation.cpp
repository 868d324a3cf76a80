/*
 * Starts new weightings at coefficient 1 and forgets the default weighting when the table is
 * emptied.
 */
#include "model/tables/TableZV_Ponderation.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypePonderation);

void TXiPonderation::Vider() {
  TXiPonderation_Base::Vider();
  // The article it named is gone; a stale number would keep blocking changes to whichever article
  // later bore it.
  FNumeroArticleDefaut = 0;
}

void TXiPonderation::InitialiserArticle(TypePonderation& ARecord) {
  TXiPonderation_Base::InitialiserArticle(ARecord);
  // Set after the base call, whose clearing would otherwise wipe it.
  ARecord.Valeur = 36000;
}
