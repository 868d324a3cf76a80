/*
 * Creates, changes and deletes the kinds of family link that student-guardian relations refer to.
 * Simple changes go straight to the table, while deletion first collects the relations using the
 * link and has the relation service clear it. The methods answer null when there is nothing to
 * report, and failures raised by the table pass to the caller.
 */
#include "services/ImplServiceZV_LienParente.h"

#include "model/services/ServiceZV_RelationEleveResponsable.h"

void TServiceLienParente::DefinirProxies() {
  TXiLienParente* t = Table();
  // The texts must match the interface's spelling exactly, including that of
  // CreerLienPareneteSurModele, as the compiler does not compare them.
  DeclarerProxyService<IServiceLienParente>({
      Article(u"CreerLienPareneteSurModele", u"ALienParente", t),
      Numeros(u"CreerLienPareneteSurModele", u"ANumeroCree", t),
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"Modifier", u"ANumeroLienParente", t),
      Article(u"Modifier", u"ALienParente", t),
      Numeros(u"ModifierLibelle", u"ANumeroLienParente", t),
      Numeros(u"Supprimer", u"ANumeroLienParente", t),
      Numeros(u"SupprimerTableau", u"ATableauLiensParente.Elements", t),
  });
}

TRef<IResultat> TServiceLienParente::CreerLienPareneteSurModele(TypeLienParente& ALienParente, uint32_t& ANumeroCree) {
  // The number is assigned only once the table has accepted the record; if that raises, the
  // caller's variable keeps its value.
  ANumeroCree = Table()->CreerCS(ALienParente);
  return nullptr;
}

TRef<IResultat> TServiceLienParente::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeLienParente& l) { l.Libelle = ALibelle; });
  return nullptr;
}

TRef<IResultat> TServiceLienParente::Modifier(uint32_t ANumeroLienParente, TypeLienParente& ALienParente) {
  TypeLienParente stocke{};
  Table()->Get(ANumeroLienParente, stocke);
  // The stored Ident wins over the caller's: with 40 stored and 0 passed, 40 is written, and the
  // caller's record also holds 40 afterwards. The other fields are taken from the caller.
  ALienParente.Ident = stocke.Ident;
  Table()->ModifierCS(ANumeroLienParente, ALienParente);
  return nullptr;
}

TRef<IResultat> TServiceLienParente::ModifierLibelle(uint32_t ANumeroLienParente, const Chaine& ALibelle) {
  ModifierArticleSansVerification(Table(), ANumeroLienParente, [&](TypeLienParente& l) { l.Libelle = ALibelle; });
  return nullptr;
}

TRef<IResultat> TServiceLienParente::Supprimer(uint32_t ANumeroLienParente) {
  return SupprimerArticle(Table(), ANumeroLienParente, [&] {
    // The relations are kept and only their link becomes 0, through the relation service of the
    // same list.
    Cascader(BaseXiZV()->XiRelationEleveResponsable()->NumerosArticlesDeLienParenteNumero(ANumeroLienParente),
             [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
               return AccederServiceRelationEleveResponsable(ListeProxies())->ModifierLienParenteTableau(n, 0, o);
             });
  });
}

TRef<IResultat> TServiceLienParente::SupprimerTableau(const TCardinalDynArray& ATableauLiensParente,
                                                      TypeOptionOperationTableau AOption) {
  // Each item goes through the single deletion, so its relations are detached in the same way.
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(Table(), ATableauLiensParente, AOption,
                                                                    [this](uint32_t n) { return Supprimer(n); });
}
