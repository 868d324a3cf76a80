#include "nettables/NetTableZV_SousFamille.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/ServicesProduitZV.h"

ZV_TYPEINFO(TypeNetSousFamille);

constinit const TClasseAbstraite<> TNetSousFamille::Classe{u"TNetSousFamille", &TNetXiZV::Classe};

TNetSousFamille::TNetSousFamille(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi,
                                 TBaseXiZV* ABaseXiZV)
    : TNetXiZVType(ANetBase, std::move(ANomTable), AXi, ABaseXiZV) {
  SetGestionnaireArticlesInitiaux(
      TRef<IGestionnaireArticlesInitiaux>(::Creer<TGestionnaireArticlesInitiauxSousFamille>(ABaseXiZV)));
}

namespace {
// The sub-family of exactly that family and name, 0 when none: the search
// stops on the first article of the index not below (family, name), whose
// names compare without regard to case, and takes it only when its family
// and its name are the very ones asked for.
uint32_t SousFamilleExacte(TXiSousFamille* ATable, uint32_t AFamille, const Chaine& ANom) {
  TypeSousFamille masque{};
  masque.NumeroFamille = AFamille;
  masque.Nom = ANom;
  TypeIter<TypeSousFamille> it = ATable->FIndexParFamilleEtNom->InitSearch(masque);
  TypeSousFamille trouvee{};
  if (!it.SuivantArticle(trouvee) || trouvee.NumeroFamille != AFamille || !(trouvee.Nom == ANom)) return 0;
  return it.Numero();
}
}  // namespace

void TGestionnaireArticlesInitiauxSousFamille::GererArticlesPreExistants(bool AChercherSeulement) {
  TBaseXiZV* base = BaseXiZV();
  if (!base || !base->XiSousFamille() || !base->XiFamille() || !base->ParametresConfiguration()) return;
  if (!base->ParametresConfiguration()->CFAActive()) return;
  const uint32_t famille = base->XiFamille()->FNumeroFamilleCFA;
  if (famille == 0) return;
  TXiSousFamille* table = base->XiSousFamille();
  for (const char16_t* nom : {u"T1", u"T2", u"T3", u"A1", u"A2"}) {
    uint32_t numero = SousFamilleExacte(table, famille, nom);
    if (numero == 0 && !AChercherSeulement) {
      try {
        if (TRef<IServiceSousFamille> service = AccederServiceZV<IServiceSousFamille>(base))
          service->Creer(nom, famille, numero);
      } catch (...) {
        // A sub-family the server cannot make stays missing.
        numero = 0;
      }
    }
    table->AjouterSousFamilleCFA(numero);
  }
}

ZV_STRUCTURE_NET_ZV(TNetSousFamille, u"ZTV_SOUSFAMILLE", ColonneNet<&TypeNetSousFamille::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetSousFamille::Nom>(u"NOM", 30).NonNulle().Unique(u"IX_ZTV_SOUSFAMILLE"),
                    ColonneNet<&TypeNetSousFamille::IdentFamille>(u"IDENTFAMILLE")
                        .NonNulle()
                        .Fk(u"FK_SOUSFAMILLEFAMILLE")
                        .Unique(u"IX_ZTV_SOUSFAMILLE"))
