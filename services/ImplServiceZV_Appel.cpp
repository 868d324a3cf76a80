/*
 * Each roll-call request becomes one operation on the table, and the two creations and the single
 * deletion answer null once it is done. The array deletion runs the single deletion for each
 * number, so both go through the same check.
 */
#include "services/ImplServiceZV_Appel.h"

// Methods and parameters are named in text, so renaming one in the interface means changing it
// here too; ANumeroCours is tied to the course table, the other numbers to this one.
void TServiceAppel::DefinirProxies() {
  TXiAppel* t = Table();
  DeclarerProxyService<IServiceAppel>({
      Article(u"CreerSurModele", u"AAppel", t),
      Numeros(u"CreerSurModele", u"ANumeroCree", t),
      Numeros(u"Creer", u"ANumeroCours", BaseXiZV()->XiCours()),
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"Supprimer", u"ANumeroAppel", t),
      Numeros(u"SupprimerTableau", u"ATableauAppels.Elements", t),
  });
}

TRef<IResultat> TServiceAppel::CreerSurModele(TypeAppel& AAppel, uint32_t& ANumeroCree) {
  ANumeroCree = Table()->CreerCS(AAppel);
  return nullptr;
}

TRef<IResultat> TServiceAppel::Creer(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeAppel& a) {
    a.NumeroCours = ANumeroCours;
    a.Semaine = ASemaine;
  });
  return nullptr;
}

TRef<IResultat> TServiceAppel::Supprimer(uint32_t ANumeroAppel) {
  // The check has to precede the destruction, since it looks at an article that must still exist.
  VerifierSupprimable(Table(), ANumeroAppel);
  Table()->DetruireCS(ANumeroAppel);
  return nullptr;
}

TRef<IResultat> TServiceAppel::SupprimerTableau(const TCardinalDynArray& ATableauAppels,
                                                TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(Table(), ATableauAppels, AOption,
                                                                    [this](uint32_t n) { return Supprimer(n); });
}
