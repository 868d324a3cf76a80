#include "model/tables/TableZV_Etablissement.h"

#include "foundation/object/Ressources.h"
#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeGenreEtablissement);
ZV_TYPEINFO(TypeOrigineConstruction);
ZV_TYPEINFO(TypeEtablissement);

namespace {
ZV_RESSOURCE(RS_NomEtablissementParDefaut, u"Etablissement");
}  // namespace

void TXiGenreEtablissement::Vider() {
  TXiGenreEtablissement_Base::Vider();
  FNumeroArticleVide = 0;
}

void TXiEtablissement::Vider() {
  TXiEtablissement_Base::Vider();
  FNumeroEtablissementPrincipal = 0;
}

void TXiEtablissement::InitialiserArticle(TypeEtablissement& AArticle) {
  TXiEtablissement_Base::InitialiserArticle(AArticle);
  AArticle.RangEtablissement = 0;
  AArticle.Nom = NomEtablissementParDefaut();
  AArticle.NumeroGenreEtablissement = FTableGenreEtablissement ? FTableGenreEtablissement->FNumeroArticleVide : 0;
  AArticle.Sensible = false;
  AArticle.OrigineConstruction = OC_NouvelleBase;
}

Chaine TXiEtablissement::NomEtablissementParDefaut() { return LoadResString(RS_NomEtablissementParDefaut); }

Chaine RangEtablissementEnChaine(uint32_t ARang) {
  switch (ARang) {
    case 0:
      return u"Principal";
    case 1:
      return u"Secondaire";
    default:
      return Chaine();
  }
}
