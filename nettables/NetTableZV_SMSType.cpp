#include "nettables/NetTableZV_SMSType.h"

#include "app/translation/Traduction.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/ReglesReseauZV.h"
#include "nettables/ServicesProduitZV.h"

constinit const TClasseAbstraite<> TNetSMSTypeZV::Classe{u"TNetSMSTypeZV", &TNetSMSType::Classe};

Chaine TGestionnaireArticlesInitiauxSMSType::LibelleExemple() { return Traduction(u"SupSMSTypeExemple"); }

Chaine TGestionnaireArticlesInitiauxSMSType::TexteExemple() {
  return u"«" + Traduction(u"RubriqueCourrierZV_BaliseCivNomProf") + u"»" + u"\r\n" +
         Traduction(u"SupSMSTypeExempleTexte");
}

void TGestionnaireArticlesInitiauxSMSType::GererArticlesExemples(int32_t ANombreArticlesInitiaux) {
  try {
    TXiSMSTypeZV* table = BaseXiZV() ? BaseXiZV()->XiSMSType() : nullptr;
    if (!table || ANombreArticlesInitiaux != 0 || table->NombreArticles() != 0) return;
    TypeSMSType exemple{};
    table->InitialiserArticle(exemple);
    exemple._GenreDestinataire = static_cast<int32_t>(GenreIndividuMessageEnCardinal(GIM_Enseignant));
    exemple._Categorie = static_cast<int32_t>(CategorieMessageEnCardinal(CM_Divers));
    exemple.Libelle = LibelleExemple();
    exemple.Texte = TexteExemple();
    if (table->NumeroArticleDeDestinataireCategorieEtLibelle(exemple._GenreDestinataire, exemple._Categorie,
                                                            exemple.Libelle))
      return;
    TRef<IServiceSMSTypeZV> service = AccederServiceZV<IServiceSMSTypeZV>(BaseXiZV());
    if (!service) return;
    uint32_t numero = 0;
    service->Creer(OCSMST_Expl_EnsBonneRentree, GIM_Enseignant, CM_Divers, exemple.Libelle, exemple.Texte,
                   TypeOptionsVisibiliteMessage{}, numero);
  } catch (...) {
    // The base then has no example.
  }
}

TNetXi* TInstanciateurSMSType::Instancier(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne,
                                          TXiClientServeur_* AXi) {
  auto* table = Creer<TNetSMSTypeZV>(ANetBase, Chaine(ALigne.Nom), AXi, ANetBase->BaseXiZV());
  table->SetGestionnaireArticlesInitiaux(
      TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxSMSType>(ANetBase->BaseXiZV())));
  table->SetBaseXi(ANetBase->BaseXiZV());
  return table;
}
