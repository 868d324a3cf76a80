/*
 * Gives the net tables common to several products their version, their search for other tables and
 * their choice of whether articles carry a check value.
 */
#include "nettables/NetXiCommunProduits.h"

#include "net/netbase/NetBase.h"

constinit const TClasseAbstraite<> TNetXiCommunProduits::Classe{u"TNetXiCommunProduits", &TNetXiMonoFichier::Classe};

TypeVersion TNetXiCommunProduits::VersionBase() const {
  return InfosNetBase() ? InfosNetBase()->GetVersionBase() : TypeVersion{};
}

bool TNetXiCommunProduits::AvecCanaryArticle() const {
  const auto* base = dynamic_cast<const TNetBase*>(NetBase());
  // A missing base, or one that is not a TNetBase, gives null from the cast and so false. Three
  // numbers are compared, so 8.0.2 itself passes whatever its fourth number.
  return base && base->ProduitLu() == PMV_ZV && !VersionInferieureAuxNumeros(VersionBase(), 8, 0, 2, 0, 3);
}

void TNetXiCommunProduits::InitialiserInfosArticle(TypeInfosArticle& AInfos) {
  AInfos.GestionCanaryArticle = AvecCanaryArticle();
}

void TNetXiCommunProduits::LireEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  // The tables are made once per layout, before the base to read is known:
  // its product decides here.
  FInfosArticle.GestionCanaryArticle = AvecCanaryArticle();
  TNetXiMonoFichier::LireEntete(AFormatter, AErreur);
}

TXiClientServeur_* TNetXiCommunProduits::TableDeNom(std::u16string_view ANomClasse) const {
  return FBaseXi ? FBaseXi->TableDeNom(ANomClasse) : nullptr;
}
