/*
 * Builds the subject constraints of the evaluated course and feeds them with the fixed courses
 * around it. A lister turns the course's subject into the set of subjects to watch, and
 * GenererMatiere creates one constraint for each student resource that takes one course at a time.
 * AccepterCousinage then filters the fixed courses by resource genre and subject. The daily kind
 * also collects a repulsion per place and week, which CalculerValeur later adds to the value of
 * the place.
 */
#include "engine/contraintes/SupDefContrainteMatiere_.h"

#include "model/base/BaseXiZV.h"

namespace {

bool EstEleves(TypeGenreRessource AGenre) {
  using G = TypeGenreRessource;
  return AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option;
}

}  // namespace

bool TContrainteMatiere::AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) {
  // The genre tested here is that of the fixed course's resource; GenererMatiere has already
  // tested that of the evaluated one.
  const auto* c = static_cast<const TCousinageZV*>(ACousinage);
  return TContrainteMaxHoraire::AccepterCousinage(ACousinage, ADependance) &&
         EstEleves(c->RessourceCousineZV()->Contenu.Genre) &&
         FMatieresConcernees.contains(c->ContenuCours.NumeroMatiere);
}

void TContrainteMaxHoraireJourMatiere::ContribuerCousinageFixe(TCousinage* ACousinage) {
  const TypeGrille& eval = FContexte->GrilleEval();
  const int32_t jc = ACousinage->CoordCousin.Jour;
  const int32_t dc = ACousinage->DureeCousin;
  for (TypeHoraire h = eval.FCoordDebut.Horaire; h <= eval.FCoordFin.Horaire; ++h) {
    // The weeks returned here drive both the hour count and the same-day repulsion, so a place
    // where none come back gets neither. The neighbouring days below take the cousin's whole
    // domain instead.
    const TypeDomaine w = AjouterGenantCousinage({jc, h}, ACousinage);
    if (!w.EstVide()) {
      ContribuerALaPlace({jc, h}, w, ACousinage);
      AjouterRepulsion({jc, h}, w, true, dc);
    }
    // The first and last days have a single neighbour; the week does not wrap round.
    if (jc - 1 >= 0) AjouterRepulsion({jc - 1, h}, ACousinage->DomaineCousinage, false, dc);
    if (jc + 1 < FContexte->GrilleMaster().FNbJours)
      AjouterRepulsion({jc + 1, h}, ACousinage->DomaineCousinage, false, dc);
  }
}

void TContrainteMaxHoraireJourMatiere::AjouterRepulsion(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                                        bool AMultiplier, int32_t AIncrement) {
  // The table covers the evaluation grid alone, while a neighbouring day may lie outside it.
  if (!FContexte->GrilleEval().Contient(ACoord)) return;
  if (!FSemainesRepulsivesParPlace)
    FSemainesRepulsivesParPlace = CreerPossede<TIntegerParSemaineParPlace>(FContexte->GrilleEval());
  // With 5 days, a cousin of 2 slots adds 10 on its own day and 2 on a neighbouring one.
  const int32_t montant = AMultiplier ? AIncrement * FContexte->GrilleMaster().FNbJours : AIncrement;
  FSemainesRepulsivesParPlace->Add(ACoord, ADomaine, montant);
}

void TContrainteMaxHoraireJourMatiere::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeurCible) {
  // The table is created by the first repulsion, so it is null when no cousin contributed one.
  if (!FSemainesRepulsivesParPlace) return;
  static_cast<TValeurPlaceCours&>(AValeurCible)
      .AjouterValeurs(FSemainesRepulsivesParPlace->GetValeurs(ACoord), GVP_RepulsionMatiere, FContexte->DomaineEvalue());
}

namespace {

// The subjects a kind watches for the subject of the evaluated course,
// and the maximum of the first one.
struct TypeMatieresConcernees {
  std::set<uint32_t> Matieres;
  int32_t Maximum = 0;
};
using TListerMatieres = TypeMatieresConcernees (*)(TBaseXiZV& ABase, uint32_t AMatiere);

template <uint32_t TypeMatiere::*AMaximum>
TypeMatieresConcernees LaMatiereSiMaximum(TBaseXiZV& ABase, uint32_t AMatiere) {
  TypeMatiere m{};
  // An unknown subject or a maximum of 0 gives an empty set, and GenererMatiere then creates
  // nothing.
  if (!ABase.XiMatiere()->TryGet(AMatiere, m) || m.*AMaximum == 0) return {};
  return {{AMatiere}, static_cast<int32_t>(m.*AMaximum)};
}

TypeMatieresConcernees LesMatieresIncompatibles(TBaseXiZV& ABase, uint32_t AMatiere) {
  // Maximum stays 0 and has no effect: TContrainteIncompatibiliteMatiere overrides CalculerSeuil
  // to return 0.
  TypeMatieresConcernees r;
  for (uint32_t m : ABase.XiRelationMatieres()->MatieresIncompatibles(AMatiere)) r.Matieres.insert(m);
  return r;
}

template <class TKind>
TypeListeContraintes GenererMatiere(TContexteEval* AContexte, TListerMatieres ALister) {
  auto& contexte = static_cast<TContexteEvalCours&>(*AContexte);
  const TypeMatieresConcernees m = ALister(*contexte.Base(), contexte.ContenuCoursEvalue().NumeroMatiere);
  TypeListeContraintes l;
  if (m.Matieres.empty()) return l;
  int n = 0;
  for (TRessourceEvaluee* r : AContexte->RessourcesEvaluees()) {
    const auto& z = *static_cast<TRessourceEvalueeZV*>(r);
    if (z.GetCategorie() == TypeCategorieCousinage::cParSuperposition && EstEleves(z.Genre()))
      AjouterContrainteALaListe(Creer<TKind>(AContexte, r, m.Matieres, m.Maximum), l, n);
  }
  l.resize(static_cast<size_t>(n));
  return l;
}

}  // namespace

TypeListeContraintes GenererContraintesMaxHoraireSemaineMatiere(TContexteEval* AContexte) {
  return GenererMatiere<TContrainteMaxHoraireSemaineMatiere>(AContexte, LaMatiereSiMaximum<&TypeMatiere::MaxHeuresHebdo>);
}

TypeListeContraintes GenererContraintesMaxHoraireJourMatiere(TContexteEval* AContexte) {
  return GenererMatiere<TContrainteMaxHoraireJourMatiere>(AContexte, LaMatiereSiMaximum<&TypeMatiere::MaxHeuresJour>);
}

TypeListeContraintes GenererContraintesIncompatibiliteMatiere(TContexteEval* AContexte) {
  return GenererMatiere<TContrainteIncompatibiliteMatiere>(AContexte, LesMatieresIncompatibles);
}
