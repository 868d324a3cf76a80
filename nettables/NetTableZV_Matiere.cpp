#include "nettables/NetTableZV_Matiere.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/ReglesReseauZV.h"

ZV_TYPEINFO(TypeNetMatiere);

constinit const TClasseAbstraite<> TNetMatiere::Classe{u"TNetMatiere", &TNetXiZV::Classe};

TNetMatiere::TNetMatiere(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV)
    : TNetXiZVType(ANetBase, std::move(ANomTable), AXi, ABaseXiZV) {
  SetGestionnaireArticlesInitiaux(
      TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxMatiere>(ABaseXiZV)));
}

void TNetMatiere::SerialiserArticle(const TypeMatiere& AX, TypeNetMatiere& ANet, TRef<IErreur>& AErreur,
                                    uint32_t ANumero) {
  TNetXiZVType::SerialiserArticle(AX, ANet, AErreur, ANumero);
  ANet.IdentProprietaire = NumeroEnIdentOuErreur(BaseXiZV()->XiCopieUtilisateur(), AX.Proprietaire, false, FXi,
                                                 AErreur, false, 0);
}

void TNetMatiere::FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) {
  if (ACommande == S) ReglesReseauZV().SupprimerVisibiliteMatiere(ANumero);
  TNetXiZVType::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

void TNetMatiere::FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {
  TNetXiZVType::FaireApresNetModificationArticle(ACommande, ANumero);
  if (ACommande == C && AvecEtat(EtatsBase(), ebBaseChargee)) ReglesReseauZV().AjouterVisibiliteMatiere(ANumero);
}

void TGestionnaireArticlesInitiauxMatiere::GererArticleVide(bool AChercherSeulement) {
  TXiMatiere* matieres = BaseXiZV() ? BaseXiZV()->XiMatiere() : nullptr;
  if (!matieres) return;
  uint32_t numero = matieres->NumeroArticleDeLibelleEtCodeMatiere(Chaine(), Chaine());
  if (numero == 0 && !AChercherSeulement) {
    TypeMatiere vide{};
    matieres->InitialiserArticle(vide);
    vide.Libelle.clear();
    vide.CodeMatiere.clear();
    numero = matieres->CreerCS(vide);
  }
  matieres->FNumeroArticleVide = numero;
}
