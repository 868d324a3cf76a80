// For the tests of the course engine: a product base with the rules
// registered, on a grid of D working days of H places (Monday onwards),
// with rooms grouped, protections, and a constraint kind that marks the
// start places each fixed cousin occupies (DOccupeVerrouille for a locked
// cousin, DOccupe otherwise) and adds fixed weekly values to every place.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/cours/EvaluateurCours.h"
#include "rules/testing/BaseReglesEssai.h"

namespace TestZV {

struct TBaseCoursEssai : TestRegles::TBaseReglesEssai {
  TBaseCoursEssai(int32_t ANbJours, int32_t APlacesParJour) {
    B.ParametresTemps()->JoursOuvres().SetValeur(static_cast<TypeEnsembleJoursZV>(((1u << ANbJours) - 1) << 1));
    B.ParametresTemps()->SetPlacesParJour(static_cast<uint32_t>(APlacesParJour));
  }
  // A room group (a room of two rooms) holding the rooms.
  uint32_t GroupeDeSalles(const std::vector<uint32_t>& ASalles) {
    const uint32_t groupe = Ressource(TypeGenreRessource::Salle, [](TypeRessource& r) { r.NombreSalles = 2; });
    RelationRessources(groupe, groupe);
    for (uint32_t s : ASalles) RelationRessources(groupe, s);
    return groupe;
  }
  uint32_t Protection(uint32_t ACours, const TypeAdministre& AAdministre) {
    return NouvelArticle(*B.XiProtectionCours(), E.Ident, [&](TypeProtectionCours& p) {
      p.NumeroCours = ACours;
      p.Administre = AAdministre;
    });
  }
  // A master over the base's grid, owned by whoever takes it.
  TContexteMasterZV* Master(const TypeDomaine& ADomaine = DomaineComplet) {
    return TContexteMasterZV::SurGrilleDeLaBase(&B, ADomaine);
  }
  // The base's week grid.
  TypeGrille Grille() { return TPossede<TContexteMasterZV>(Master())->GrilleMaster(); }
  TPossede<TContexteEvalCours> Contexte(uint32_t ACours, const TypeDomaine& ADomaine = DomaineComplet) {
    TypeCours c;
    B.XiCours()->Get(ACours, c);
    return TPossede<TContexteEvalCours>(
        Creer<TContexteEvalCours>(Master(ADomaine), ACours, static_cast<TypeHoraire>(c.Duree)));
  }
};

class TContrainteOccupationEssai : public TContrainteCousins {
 public:
  TContrainteOccupationEssai(TContexteEval* AContexte, TRessourceEvaluee* ARessource,
                             const TypeIntegerParSemaine& AValeurs)
      : TContrainteCousins(AContexte, ARessource), FValeurs(AValeurs) {}
  void ContribuerCousinageFixe(TCousinage* ACousinage) override {
    TypeParcoursGrille p;
    p.InitialiserParcoursSimple(FContexte->GrilleEval().GrilleDesChevauchements(
        ACousinage->CoordCousin, ACousinage->DureeCousin, FContexte->DureeEvaluee()));
    while (p.ParcoursSuivant()) AjouterGenantCousinage(p.Coord, ACousinage);
  }
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override {
    for (TInfoPlace* i = GenantsParPlace()->GetInfo(ACoord); i; i = i->FInfoSuivante) {
      const auto* c = reinterpret_cast<const TCousinageZV*>(i->Reference);
      const TypeDomaine d = i->Domaine * ADiag.DomaineDiag;
      if (!d.EstVide())
        ADiag.AjouterCousinageSurDomaine(c->ContenuCours.Etat == Impose ? DOccupeVerrouille : DOccupe, c, d);
    }
  }
  void CalculerValeur(const TypeCoordGrille&, TValeurPlace& AValeur) override {
    static_cast<TValeurPlaceCours&>(AValeur).AjouterValeurs(FValeurs, GVP_AncienneValeurEvalRess, DomaineComplet);
  }

 private:
  TypeIntegerParSemaine FValeurs;
};

// One occupation constraint per evaluated resource, adding AValeurs.
inline TMetaContrainte MetaContrainteOccupationEssai(const TypeIntegerParSemaine& AValeurs = {}) {
  return [AValeurs](TContexteEval* AContexte) {
    TypeListeContraintes l;
    for (TRessourceEvaluee* r : AContexte->RessourcesEvaluees())
      l.push_back(Creer<TContrainteOccupationEssai>(AContexte, r, AValeurs));
    return l;
  };
}

}  // namespace TestZV
