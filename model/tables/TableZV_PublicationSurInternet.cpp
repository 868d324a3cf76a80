/*
 * Lists an article's children by first turning its number into its ident, since children name
 * their parent by ident, then scanning in creation order.
 */
#include "model/tables/TableZV_PublicationSurInternet.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypePublicationSurInternet);

TCardinalDynArray TXiPublicationSurInternet::NumerosArticlesDePereNumero(uint32_t ANumero) {
  const TArticleXi<TypePublicationSurInternet>* pere = GetArticle(ANumero);
  if (!pere) return {};
  const uint32_t ident = pere->FContenu.Ident;
  return NumerosDe(ParParcoursCreation(), Cle(&TypePublicationSurInternet::IdentPere, ident));
}
