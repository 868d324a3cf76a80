// The common walk of the generators that make at most one constraint per
// evaluated resource, in the context's order.
#pragma once

#include "engine/cours/RessourcesZV.h"

// ACreer answers the resource's constraint, or nil for none.
template <class F>
TypeListeContraintes ContraintesParRessource(TContexteEval* AContexte, F ACreer) {
  TypeListeContraintes l;
  int n = 0;
  for (TRessourceEvaluee* r : AContexte->RessourcesEvaluees())
    if (TContrainte* c = ACreer(*static_cast<TRessourceEvalueeZV*>(r))) AjouterContrainteALaListe(c, l, n);
  l.resize(static_cast<size_t>(n));
  return l;
}

// A teacher, class, TD group or option.
inline bool EstProfesseurOuEleves(TypeGenreRessource AGenre) {
  using G = TypeGenreRessource;
  return AGenre == G::Professeur || AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option;
}
