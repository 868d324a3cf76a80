/*
 * Turns the fixed courses of a resource into blocked starts (superposition) or into room counts
 * per slot and week (peak occupation). Cousins are contributed first; CalculerDiagnostic then
 * reads what they left behind for one start and a set of weeks. Superposition keeps a list of
 * blocking cousins per start, while peak occupation keeps counters and compares them with the
 * number of rooms. The two generators at the end choose the resources that receive each kind.
 */
#include "engine/contraintes/SupDefContrainteSuperposition_.h"

#include "engine/cours/RessourcesZV.h"

void TContrainteSuperposition::ContribuerCousinageFixe(TCousinage* ACousinage) {
  TypeParcoursGrille p;
  // The grid covers the starts at which the evaluated course would overlap the cousin, not the
  // slots the cousin fills. A cousin on slots 3 and 4 blocks a two-slot course at starts 2, 3 and
  // 4.
  p.InitialiserParcoursSimple(FContexte->GrilleEval().GrilleDesChevauchements(
      ACousinage->CoordCousin, ACousinage->DureeCousin, FContexte->DureeEvaluee()));
  while (p.ParcoursSuivant()) {
    FContexte->AjouterGenantDirect(p.Coord, ACousinage->NumeroCousin, ACousinage->DomaineCousinage);
    AjouterGenantCousinage(p.Coord, ACousinage);
  }
}

void TContrainteSuperposition::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  if (!FContexte->GenantsDirects() || ADiagCible.DomaineDiag.EstVide() || !FGenantsParPlace) return;
  for (TInfoPlace* i = FGenantsParPlace->GetInfo(ACoord); i; i = i->FInfoSuivante)
    if (i->Concerne(ADiagCible.DomaineDiag)) {
      // Reference is read back as the address of a cousinage, so that object must still exist when
      // diagnostics are computed.
      const auto* c = reinterpret_cast<const TCousinage*>(i->Reference);
      ADiagCible.AjouterCousinage(SymptomeCousinage(c), c);
    }
}

// Not pure virtual, so a derived class that forgets to override it compiles and throws at the
// first blocked place it diagnoses.
TypeSymptome TContrainteSuperposition::SymptomeCousinage(const TCousinage*) const {
  throw EOperationAbstraite("TContrainteSuperposition", "SymptomeCousinage");
}

TypeSymptome TContrainteSuperpositionCours::SymptomeCousinage(const TCousinage* ACousinage) const {
  const auto* c = static_cast<const TCousinageZV*>(ACousinage);
  // Locked is tested before protected, so a cousin that is both gives DOccupeVerrouille.
  if (c->ContenuCours.Etat == Impose) return DOccupeVerrouille;
  return c->CousinProtege ? DOccupeProtege : DOccupe;
}

TContraintePicOccupation::TContraintePicOccupation(TContexteEval* AContexte, TRessourceEvaluee* ARessource)
    : TContrainteCousins(AContexte, ARessource), FCumulsAux(TCumuls::CreateSansDetails(2, nullptr)) {
  // Borrowed from FCumulsAux, which has to live as long as this pointer is used.
  FOccupationSynchrone = FCumulsAux->GetOrCreateCumul(0);
}

bool TContraintePicOccupation::AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) {
  // Synchronous cousins skip the grid test that fixed ones must pass, because they are counted
  // without a slot.
  if (!TContrainteCousins::AccepterCousinage(ACousinage, ADependance)) return false;
  return ADependance == TypeDependanceCousinage::cSynchrone || ADependance == TypeDependanceCousinage::cSynchroneSelf ||
         CousinDansGrilleEval(ACousinage);
}

void TContraintePicOccupation::ContribuerCousinageFixe(TCousinage* ACousinage) {
  TypeParcoursGrille p;
  // An evaluated duration of 1 yields the slots the cousin really occupies: one at slot 3 lasting
  // 2 marks 3 and 4. The master grid is used because the diagnostic looks up each slot of the
  // course, not just its start.
  p.InitialiserParcoursSimple(
      FContexte->GrilleMaster().GrilleDesChevauchements(ACousinage->CoordCousin, ACousinage->DureeCousin, 1));
  while (p.ParcoursSuivant()) AjouterOccupation(p.Coord, ACousinage);
}

void TContraintePicOccupation::AjouterOccupation(const TypeCoordGrille& ACoord, TCousinage* ACousinage) {
  if (!FOccupation) FOccupation = CreerPossede<TCumulParPlace>(FContexte->GrilleMaster(), FRessource);
  FOccupation->IncrementerCumul(ACoord, ACousinage, ACousinage->DomaineCousinage, 1);
}

// These courses take place together with the evaluated one, so their rooms are counted once here
// and applied to every slot by the diagnostic.
void TContraintePicOccupation::ContribuerCousinageSynchrone(TCousinage* ACousinage) {
  FOccupationSynchrone->Incrementer(ACousinage->RessourceCousine, ACousinage->DomaineCousinage, 1);
}

// Adds the synchronous and fixed counts for each slot covered from ACoord and keeps the weeks
// above the number of rooms. With 2 rooms, the evaluated course in weeks 1 to 10 and fixed ones in
// 1 to 5 and 3 to 8, the count reaches 3 in weeks 3 to 5. An element is held back until the weeks
// change or a slot is free, which merges equal neighbours.
void TContraintePicOccupation::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  const int32_t seuil = static_cast<int32_t>(RessourceEvalueeDeContrainte(this)->Contenu.NombreSalles);
  const TypeGrille& master = FContexte->GrilleMaster();
  TCumul& brouillon = *FCumulsAux->GetOrCreateCumul(1);
  bool enAttente = false;
  TypeElementDiagnostic attente;
  auto deposer = [&] {
    if (enAttente) ADiagCible.Ajouter(attente);
    enAttente = false;
  };
  for (TypeHoraire k = 0; k < FContexte->DureeEvaluee(); ++k) {
    // Restarts the scratch counter from the synchronous courses; otherwise the previous slot's
    // fixed courses would be counted again.
    brouillon.SetCumul(*FOccupationSynchrone);
    const TypeCoordGrille creneau{ACoord.Jour, ACoord.Horaire + k};
    if (creneau.Horaire > master.FCoordFin.Horaire) break;
    if (FOccupation)
      if (const TCumul* c = FOccupation->GetCumul(creneau))
        brouillon.Cumuler(nullptr, c->CumulParSemaine, ADiagCible.DomaineDiag);
    if (brouillon.CumulMax > seuil) {
      const TypeDomaine w = brouillon.DomaineDepassantSeuil(seuil, ADiagCible.DomaineDiag);
      // CumulMax can be exceeded in weeks outside the diagnosed domain, which leaves w empty and
      // nothing to report.
      if (!w.EstVide() && (!enAttente || !(w == attente.Domaine))) {
        deposer();
        attente = ElementDiagnostic(DGroupeSature, FRessource, w);
        enAttente = true;
      }
    } else {
      deposer();
    }
  }
  // Delivers the element still pending when saturation lasts up to the final slot examined.
  deposer();
}

namespace {

template <class TKind, class F>
TypeListeContraintes ParRessource(TContexteEval* AContexte, F ARetenue) {
  TypeListeContraintes l;
  int n = 0;
  for (TRessourceEvaluee* r : AContexte->RessourcesEvaluees())
    if (ARetenue(*static_cast<TRessourceEvalueeZV*>(r))) AjouterContrainteALaListe(Creer<TKind>(AContexte, r), l, n);
  l.resize(static_cast<size_t>(n));
  return l;
}

}  // namespace

TypeListeContraintes GenererContraintesSuperposition(TContexteEval* AContexte) {
  return ParRessource<TContrainteSuperpositionCours>(AContexte, [](const TRessourceEvalueeZV& r) {
    return r.GetCategorie() == TypeCategorieCousinage::cParSuperposition;
  });
}

TypeListeContraintes GenererContraintesPicOccupation(TContexteEval* AContexte) {
  return ParRessource<TContraintePicOccupation>(AContexte, [](const TRessourceEvalueeZV& r) {
    // The category alone is not enough: a resource counted by occurrences that is not a room group
    // gets no constraint here.
    return r.GetCategorie() == TypeCategorieCousinage::cParOccurrences && r.EstGroupeSalles();
  });
}
