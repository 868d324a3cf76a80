/*
 * Changes the holiday table in two stages: functions of the holiday rules first compute what to
 * delete and what to write, then the methods apply that plan within the same transaction. The
 * operations that take a period check its dates before opening the transaction, while Supprimer
 * checks a holiday number instead.
 */
#include "services/ImplServiceZV_JourFerie.h"

namespace {

// A period must end on or after its first day.
void VerifierPeriode(TDateTime ADebut, TDateTime AFin) {
  // Equal dates pass, since a one-day holiday starts and ends on the same day.
  if (AFin < ADebut) DeclencherResultat<TResultatBaseContexteIncorrect>();
}

}  // namespace

void TServiceJourFerie::DefinirProxies() {
  TXiJourFerie* t = Table();
  DeclarerProxyService<IServiceJourFerie>({
      Numeros(u"Ajouter", u"ANumeroCree", t),
      Numeros(u"Supprimer", u"ANumeroJourFerie", t),
  });
}

TRef<IResultat> TServiceJourFerie::Ajouter(TDateTime ADebut, TDateTime AFin, uint32_t& ANumeroCree) {
  // Cleared before the check, so that a refused period leaves 0 and not the caller's old value.
  ANumeroCree = 0;
  VerifierPeriode(ADebut, AFin);
  return DansTransaction([&]() -> TRef<IResultat> {
    TypeJourFerie j{};
    Table()->InitialiserArticle(j);
    TCardinalDynArray fusionnes;
    // Adding 24 to 26 December beside a holiday of 27 to 31 December puts the old number in
    // fusionnes and makes j run from 24 to 31.
    JoursFeriesAFusionner(*Table(), fusionnes, j, ADebut, AFin);
    // Deleted before the merged period is created: it may start on the
    // first day of one of them.
    for (uint32_t n : fusionnes) Table()->DetruireCS(n);
    ANumeroCree = Table()->CreerCS(j);
    return nullptr;
  });
}

TRef<IResultat> TServiceJourFerie::Supprimer(uint32_t ANumeroJourFerie) {
  TXi::VerifierReference(Table(), ANumeroJourFerie, false);
  Table()->DetruireCS(ANumeroJourFerie);
  return nullptr;
}

TRef<IResultat> TServiceJourFerie::SupprimerPeriode(TDateTime ADebut, TDateTime AFin) {
  return AppliquerModifications(ADebut, AFin, &ModifsJoursFeriesPourSuppressionPeriode);
}

TRef<IResultat> TServiceJourFerie::SupprimerHorsDates(TDateTime ADebut, TDateTime AFin) {
  return AppliquerModifications(ADebut, AFin, &ModifsJoursFeriesHorsDates);
}

TRef<IResultat> TServiceJourFerie::AppliquerModifications(TDateTime ADebut, TDateTime AFin,
                                                          TCalculJoursFeries ACalculer) {
  VerifierPeriode(ADebut, AFin);
  return DansTransaction([&]() -> TRef<IResultat> {
    TCardinalDynArray supprimes;
    TypeListeModifsJours modifs;
    ACalculer(*Table(), supprimes, modifs, ADebut, AFin);
    for (uint32_t n : supprimes) Table()->DetruireCS(n);
    for (TypeModifJours& m : modifs) {
      // Cutting 2 to 3 May out of 1 to 5 May leaves 1 May and 4 to 5 May, two articles where there
      // was one, so a change may need a new article.
      if (m.Numero)
        Table()->ModifierCS(m.Numero, m.Contenu);
      else
        Table()->CreerCS(m.Contenu);
    }
    return nullptr;
  });
}
