/*
 * Carries the calls of the business rules to the search and placement functions, and turns their
 * results into the rules' own evaluation and result types. A search works in a place table made
 * for the call and copies out the weeks asked; a placement is judged by reading the course back.
 * The two functions at the end put one engine in the process-wide registry and take it off again,
 * with the returned reference as proof of who registered it.
 */
#include "engine/placement/MoteurPlacement.h"

#include "app/runtime/ArticleInexistant.h"
#include "engine/placement/Diagnostics.h"
#include "engine/placement/MoteurCours.h"
#include "engine/placement/PlacementCours.h"
#include "engine/placement/ValPlaces.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "model/base/BaseXiZV.h"

bool TMoteurPlacementCours::ChercherMeilleurePlaceCours(TBaseXiZV& ABase, uint32_t ANumeroCours,
                                                        const TypeDomaine& ADomaine,
                                                        TypeEvaluationPlacesCours& AEvaluation) {
  if (!ABase.XiCours()->Existe(ANumeroCours)) return false;
  const uint32_t places = ABase.ParametresTemps()->PlacesParSemaine();
  // The caller asks for causes by passing an evaluation whose cause table is not empty. This is
  // read before Dimensionner sizes the evaluation again.
  const bool avecDiagnostics = !AEvaluation.DomainesParDiagnostic.empty();
  AEvaluation.Dimensionner(places, avecDiagnostics);
  TPossede<TValPlaces> table(Creer<TValPlaces>(places));
  // The search fills the base's shared diagnostics, which the rules read
  // afterwards; a base without them (or whose week changed since they were
  // made) gets diagnostics of this call alone.
  TDiagnostics* diagnostics = nullptr;
  // Declared outside the block below so that diagnostics made for this call outlive the search
  // that writes to them.
  TPossede<TDiagnostics> propres;
  if (avecDiagnostics) {
    diagnostics = DiagnosticsPartagesDe(ABase);
    if (!diagnostics || diagnostics->FNombrePlaces() != places) {
      propres = TPossede<TDiagnostics>(Creer<TDiagnostics>(places, ABase));
      diagnostics = propres.get();
    }
  }
  TypeResultatRecherchePlace resultat;
  ::ChercherMeilleurePlaceCours(ABase, ANumeroCours, ADomaine, table.get(), diagnostics, true, true, false, {},
                                PonderationsCalculateurParDefaut, resultat);
  for (uint32_t p = 0; p < places && p < table->FNombre(); ++p) {
    // The table may hold weeks beyond the request; the intersection keeps the answer to the weeks
    // asked.
    AEvaluation.DomainesImpossibles[p] = table->DomaineImpossible(p) * ADomaine;
    if (!avecDiagnostics) continue;
    // The mask limits the weeks to those of a year, since each one serves as an index into the
    // place's diagnostics.
    for (uint32_t s : (ADomaine * MasqueSemainesAnnee).SemainesPresentes())
      for (size_t c = 0; c < KNombreDiagnostics; ++c)
        if (table->Place(p).Diagnostics[s].Contient(static_cast<TypeDiagnostic>(c)))
          AEvaluation.DomainesParDiagnostic[p][c].Inclure(s);
  }
  return true;
}

bool TMoteurPlacementCours::PlacerCours(TBaseXiZV& ABase, uint32_t ANumeroCours, uint32_t APlace,
                                        const TypeDomaine& ADomaine, const TypeDomaine& APotentiel,
                                        TypeResultatPlacementCours& AResultat) {
  AResultat = TypeResultatPlacementCours();
  if (!ABase.XiCours()->Existe(ANumeroCours)) return false;
  const uint32_t nonPlace = ABase.ParametresTemps()->NONPLACE();
  // A place at or past NONPLACE means unplacing, and is brought back to exactly NONPLACE for the
  // call.
  const bool deposer = APlace >= nonPlace;
  const TypeEtatCours etat = deposer ? APoser : Pose;
  const TypeResultatPose r = ::PlacerCours(ABase, ANumeroCours, etat, deposer ? nonPlace : APlace, ADomaine,
                                           {cExtraireCours}, {}, APotentiel, false);
  // A split or a compaction can leave the placement under another course number, which is the one
  // to report and to check.
  AResultat.NumeroCours = r.NumCoursPose ? r.NumCoursPose : ANumeroCours;
  TypeCours c;
  // A refused placement still returns a course number, so only the stored record tells success.
  // The place is not compared for a parent, because its children receive it.
  return ABase.XiCours()->TryGet(AResultat.NumeroCours, c) && c.Etat == etat &&
         (deposer || c.ParenteCours == CoursPere || c.Place == APlace);
}

TRef<IInterface> TMoteurPlacementCours::CreerDiagnosticsPartages(TBaseXiZV& ABase) {
  return TRef<IInterface>(Creer<TDiagnosticsPartages>(ABase)->AsIInterface());
}

TRef<IInterface> EnregistrerMoteurPlacement() {
  if (TSingletonDictionnaireExtensions::GetExtension(IMoteurPlacementZV::IID)) return TRef<IInterface>();
  auto* moteur = Creer<TMoteurPlacementCours>();
  TRef<IInterface> r(RacineDe(moteur));
  EnregistrerExtension<IMoteurPlacementZV>(moteur);
  return r;
}

void RetirerMoteurPlacement(const TRef<IInterface>& AEnregistre) {
  // Ownership is tested by pointer identity, so a caller that got nil from
  // EnregistrerMoteurPlacement removes nothing.
  if (!AEnregistre || TSingletonDictionnaireExtensions::GetExtension(IMoteurPlacementZV::IID).get() != AEnregistre.get())
    return;
  TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurPlacementZV::IID);
}
