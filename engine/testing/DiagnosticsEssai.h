// For the tests of the constraint kinds: a course of a resource, its
// evaluation by the kinds given, and the diagnostic elements of one start
// place, each written "symptom resource weeks [blocker:weeks ...]"
// (resource 0 for the course itself), in the order the kinds added them.
#pragma once

#include <boost/describe/enum_to_string.hpp>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/cours/EvaluationCours.h"
#include "engine/cours/RessourcesZV.h"
#include "engine/testing/BaseCoursEssai.h"

namespace TestZV {

// A course of ADuree slots on the potential weeks APotentiel, linked to
// ARessource on APresence.
inline uint32_t CoursDeRessource(TBaseCoursEssai& E, uint32_t ADuree, uint32_t ARessource,
                                 const TypeDomaine& APotentiel, const TypeDomaine& APresence,
                                 const std::function<void(TypeCours&)>& AChanger = {}) {
  const uint32_t x = E.Cours([&](TypeCours& c) {
    c.Duree = ADuree;
    c.DomainePotentiel = APotentiel;
    if (AChanger) AChanger(c);
  });
  E.RelationCours(x, ARessource, APresence);
  return x;
}

// The course evaluated on ADomaine by the kinds given, in order; with
// AValeursPlaces the calculation also evaluates place values, under the
// default weights.
inline TPossede<TEvaluationCours> EvaluationDesGenres(TBaseCoursEssai& E, uint32_t ACours, const TypeDomaine& ADomaine,
                                                     std::initializer_list<TypeMetaContrainteCours> AGenres,
                                                     bool AValeursPlaces = false) {
  TMetaContrainteClassDynArray generateurs;
  for (TypeMetaContrainteCours g : AGenres) generateurs.push_back(MetaContrainteCours(g));
  if (!AValeursPlaces)
    return TPossede<TEvaluationCours>(
        TEvaluateurCours::CreerEvaluationSimple(&E.B, ACours, ADomaine, generateurs, E.Grille()));
  TPossede<TContexteMasterZV> master(TContexteMasterZV::SurGrilleDeLaBase(&E.B, ADomaine));
  master->SetGrilleUser(E.Grille());
  master->ActiverValeursPlaces(PonderationsCalculateurParDefaut);
  TPossede<TEvaluateurCours> evaluateur(Creer<TEvaluateurCours>(generateurs));
  return TPossede<TEvaluationCours>(evaluateur->CreerEvaluationSure(ACours, master.Detacher(), 0));
}

// "2,3,10".
inline std::string SemainesEnTexte(const TypeDomaine& D) {
  std::string r;
  for (uint32_t s : D.SemainesPresentes()) r += (r.empty() ? "" : ",") + std::to_string(s);
  return r;
}

inline std::vector<std::string> ElementsALaPlace(TEvaluation& AEval, const TypeCoordGrille& ACoord) {
  TPossede<TDiagnosticPlace> d(AEval.CreerDiagnosticPlace());
  AEval.GetDiagnosticPlace(ACoord, *d, false);
  std::vector<std::string> r;
  for (int32_t i = 0; i < d->NombreElements(); ++i) {
    const TypeElementDiagnostic& e = d->Element(i);
    const char* nom = boost::describe::enum_to_string(e.Symptome, "?");
    const uint32_t ressource = e.Ressource ? static_cast<TRessourceEvalueeZV*>(e.Ressource)->Numero : 0;
    std::string s = std::string(nom) + " " + std::to_string(ressource) + " " + SemainesEnTexte(e.Domaine) + " [";
    bool premier = true;
    for (const TypeNumeroEtDomaine& g : d->GetGenants(e)) {
      if (!premier) s += " ";
      premier = false;
      s += std::to_string(g.Numero) + ":" + SemainesEnTexte(g.Domaine);
    }
    r.push_back(s + "]");
  }
  return r;
}

}  // namespace TestZV
