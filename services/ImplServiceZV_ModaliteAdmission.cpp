/*
 * Creates, relabels and deletes admission modes through the inherited article helpers, and
 * declares which parameters carry numbers of their table.
 */
#include "services/ImplServiceZV_ModaliteAdmission.h"

#include "foundation/text/MethodesChaine.h"
#include "model/services/ServiceZV_Eleve.h"

namespace {
// Creation and relabelling both cut here, so they store the same text for the same label: one of
// 75 characters loses its last 15 and is not refused.
TypeChaineCourte60 Libelle(const Chaine& ALibelle) {
  return TMethodesChaine::CouperA(ALibelle, TypeChaineCourte60::Capacite);
}
}  // namespace

void TServiceModaliteAdmission::DefinirProxies() {
  TXiModaliteAdmission* t = Table();
  DeclarerProxyService<IServiceModaliteAdmission>({
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"ModifierLibelle", u"ANumeroModaliteAdmission", t),
      Numeros(u"Supprimer", u"ANumeroModaliteAdmission", t),
  });
}

TRef<IResultat> TServiceModaliteAdmission::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  // The caller's number is assigned once CreerArticle has returned, so an exception leaves it as
  // it was.
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeModaliteAdmission& m) { m.Libelle = Libelle(ALibelle); });
  return nullptr;
}

TRef<IResultat> TServiceModaliteAdmission::ModifierLibelle(uint32_t ANumeroModaliteAdmission,
                                                           const Chaine& ALibelleModalite) {
  ModifierArticleSansVerification(Table(), ANumeroModaliteAdmission,
                                  [&](TypeModaliteAdmission& m) { m.Libelle = Libelle(ALibelleModalite); });
  return nullptr;
}

TRef<IResultat> TServiceModaliteAdmission::Supprimer(uint32_t ANumeroModaliteAdmission) {
  return SupprimerArticle(Table(), ANumeroModaliteAdmission, [&] {
    // The students are found by the mode's number and changed by their own service, not in the
    // table directly; 0 is the number that stands for no mode.
    Cascader(BaseXiZV()->XiEleve()->NumerosArticlesDeModaliteAdmissionNumero(ANumeroModaliteAdmission),
             [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
               return AccederServiceEleve(ListeProxies())->ModifierModaliteAdmissionTableau(n, 0, o);
             });
  });
}
