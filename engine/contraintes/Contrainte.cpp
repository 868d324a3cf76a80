/*
 * Gives constraints fed by a resource's cousinages their common course: select the cousinages that
 * matter, record per start place those that block it, then turn the records into symptoms.
 * `Appliquer` must run first, since it creates the table that the recording methods fill and
 * `DiagnostiquerGenants` reads. Derived classes plug in through the `Contribuer` methods,
 * `Initialiser` and `Finaliser`.
 */
#include "engine/contraintes/Contrainte.h"

#include "app/runtime/TraceSimple.h"
#include "engine/evaluation/Evaluation.h"
#include "platform/text/Numbers.h"

bool TContrainte::Appliquer() { throw EOperationAbstraite("TContrainte", "Appliquer"); }

void TContrainte::CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) {
  throw EOperationAbstraite("TContrainte", "CalculerDiagnostic");
}

void TContrainteCousins::AfterConstruction() {
  TContrainteRessource::AfterConstruction();
  // A virtual call made in a constructor would not reach a derived override, so the answer is read
  // here and kept.
  FAvecSurDiagnostic = AvecSurDiagnostic();
}

bool TContrainteCousins::Appliquer() {
  // Created before `Initialiser`, so that hook can already register blockers.
  FGenantsParPlace = CreerPossede<TInfosParPlace>(FContexte->GrilleMaster());
  Initialiser();
  TypeDependancesCousinages geres = DependancesGerees();
  for (int k = 0; k < KNombreDependancesCousinage; ++k) {
    // The cast relies on the kinds being numbered from 0 without gaps.
    auto d = static_cast<TypeDependanceCousinage>(k);
    if (!geres.Contient(d)) continue;
    for (TCousinage* c : FRessource->GetCousinages(d)) {
      if (!AccepterCousinage(c, d)) continue;
      switch (d) {
        case TypeDependanceCousinage::cFixe: ContribuerCousinageFixe(c); break;
        case TypeDependanceCousinage::cSynchrone:
        case TypeDependanceCousinage::cSynchroneSelf: ContribuerCousinageSynchrone(c); break;
        case TypeDependanceCousinage::cHorsDomaine: ContribuerCousinageHorsDomaine(c, false); break;
        case TypeDependanceCousinage::cHorsDomaineSelf: ContribuerCousinageHorsDomaine(c, true); break;
        case TypeDependanceCousinage::cNonPlace: ContribuerCousinageNonPlace(c); break;
      }
    }
  }
  // The derived class has the last word: false drops the constraint.
  return Finaliser();
}

bool TContrainteCousins::AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) {
  // Out-of-domain cousinages skip the week test below, which asks for at least one week in common
  // with the evaluated ones.
  if (ADependance == TypeDependanceCousinage::cHorsDomaine || ADependance == TypeDependanceCousinage::cHorsDomaineSelf)
    return true;
  return !(ACousinage->DomaineCousinage * FContexte->DomaineEvalue()).EstVide();
}

// Reached as soon as a fixed cousinage is accepted. As fixed ones are handled by default, a
// derived class must override this or leave them out of `DependancesGerees`.
void TContrainteCousins::ContribuerCousinageFixe(TCousinage*) {
  throw EOperationAbstraite("TContrainteCousins", "ContribuerCousinageFixe");
}

TypeDomaine TContrainteCousins::DomaineGenantDirect(const TypeCoordGrille& ACoord, const TCousinage* ACousinage) const {
  if (FAvecSurDiagnostic || !FContexte->GenantsDirects()) return {};
  return FContexte->GenantsDirects()->GetDomaine(ACoord, ACousinage->NumeroCousin);
}

TypeDomaine TContrainteCousins::AjouterGenantCousinage(const TypeCoordGrille& ACoord, TCousinage* ACousinage) {
  // With cousinage weeks {1, 2, 3} and week 2 already blocked directly, {1, 3} is registered and
  // answered.
  TypeDomaine d = ACousinage->DomaineCousinage - DomaineGenantDirect(ACoord, ACousinage);
  AjouterGenantSurDomaine(ACoord, ACousinage, d);
  return d;
}

void TContrainteCousins::AjouterGenantSurDomaine(const TypeCoordGrille& ACoord, TCousinage* ACousinage,
                                                 const TypeDomaine& ADomaine) {
  // The entry keeps the cousinage's address as an integer, not a copy, so the cousinage must live
  // as long as the diagnostics that read it. An empty set of weeks leaves no entry.
  if (!ADomaine.EstVide() && FGenantsParPlace)
    FGenantsParPlace->AjouterReferenceSurDomaine(ACoord, reinterpret_cast<intptr_t>(ACousinage), ADomaine);
}

bool TContrainteCousins::CousinDansGrilleEval(const TCousinage* ACousinage) const {
  return FContexte->GrilleEval().ContientJour(ACousinage->CoordCousin.Jour);
}

bool TContrainteCousins::CousinAUnJour(const TCousinage* ACousinage, const char16_t* AGenre) const {
  // Day 0 is a real day; only a negative one means no place.
  if (ACousinage->CoordCousin.Jour >= 0) return true;
  TTraceSimple::Tracer(u"Moteur",
                       Chaine(AGenre) + u" : cours " + plat::UIntToStr(ACousinage->NumeroCousin) +
                           u" sans place, aucun jour compté",
                       1);
  return false;
}

void TContrainteCousins::DiagnostiquerGenants(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible,
                                              TypeSymptome ASymptome, bool ASurDomaine) const {
  if (ADiagCible.DomaineDiag.EstVide() || !FGenantsParPlace) return;
  for (TInfoPlace* i = FGenantsParPlace->GetInfo(ACoord); i; i = i->FInfoSuivante) {
    if (!i->Concerne(ADiagCible.DomaineDiag)) continue;
    const auto* c = reinterpret_cast<const TCousinage*>(i->Reference);
    // For an entry on weeks {1, 2, 3} and weeks {3, 4} to diagnose, this branch reports week 3
    // alone.
    if (ASurDomaine)
      ADiagCible.AjouterCousinageSurDomaine(ASymptome, c, i->Domaine * ADiagCible.DomaineDiag);
    else
      ADiagCible.AjouterCousinage(ASymptome, c);
  }
}

void AjouterContrainteALaListe(TContrainte* AContrainte, TypeListeContraintes& AListe, int& ANombre) {
  // `ANombre`, not the list's size, counts the constraints: the first addition to an empty list
  // makes 10 slots and the eleventh makes 20. Unused slots are null until the generator cuts the
  // list.
  if (static_cast<size_t>(ANombre) >= AListe.size()) AListe.resize(AListe.size() + 10);
  AListe[static_cast<size_t>(ANombre++)] = AContrainte;
}
