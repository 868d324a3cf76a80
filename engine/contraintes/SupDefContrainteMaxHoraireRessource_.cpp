/*
 * Creates the daily and weekly hour-maximum constraints of the evaluated resources, and decides
 * which courses count for a class. Both generators go through ParMaximum, which differs between
 * them by the constraint type and the resource field it reads.
 */
#include "engine/contraintes/SupDefContrainteMaxHoraireRessource_.h"

bool CousinCompteePourLaClasse(const TCousinage* ACousinage) {
  const auto* c = static_cast<const TCousinageZV*>(ACousinage);
  // A class evaluated against a course of its TD group gives false; a TD group evaluated against a
  // course of its class gives true.
  return c->RessourceEvalueeZV()->Genre() != TypeGenreRessource::Classe ||
         c->RessourceCousineZV()->Contenu.Genre == TypeGenreRessource::Classe;
}

namespace {

template <class TKind>
TypeListeContraintes ParMaximum(TContexteEval* AContexte, uint32_t TypeRessource::*AMaximum) {
  using G = TypeGenreRessource;
  TypeListeContraintes l;
  int n = 0;
  for (TRessourceEvaluee* r : AContexte->RessourcesEvaluees()) {
    const auto& z = *static_cast<TRessourceEvalueeZV*>(r);
    const G g = z.Genre();
    // A maximum of 0 means no limit, so no constraint is created.
    const uint32_t maximum = z.Contenu.*AMaximum;
    if (z.GetCategorie() == TypeCategorieCousinage::cParSuperposition && maximum != 0 &&
        (g == G::Professeur || g == G::Classe || g == G::TD || g == G::Option))
      AjouterContrainteALaListe(Creer<TKind>(AContexte, r, static_cast<int32_t>(maximum)), l, n);
  }
  l.resize(static_cast<size_t>(n));
  return l;
}

}  // namespace

TypeListeContraintes GenererContraintesMaxHoraireSemaineRessource(TContexteEval* AContexte) {
  return ParMaximum<TContrainteMaxHoraireSemaineRessource>(AContexte, &TypeRessource::MaxHeuresHebdo);
}

TypeListeContraintes GenererContraintesMaxHoraireJourRessource(TContexteEval* AContexte) {
  return ParMaximum<TContrainteMaxHoraireJourRessource>(AContexte, &TypeRessource::MaxHeuresJour);
}
