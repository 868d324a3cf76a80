/*
 * Gives places a value instead of forbidding them. The first constraint feeds the fixed cousins of
 * a resource to a TEvalRess and asks it for the value of each place; the second counts, per start
 * and week, placed courses of equal length held by the other resources of the same partition. Both
 * write weekly values into a TValeurPlaceCours, each under its own criterion. The generators
 * return nothing when the master context does not evaluate place values.
 */
#include "engine/contraintes/SupDefContrainteValeurPlace_.h"

#include "engine/contraintes/GenerationParRessource.h"
#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_RelationCours.h"
#include "model/tables/TableZV_RelationRessourcePartition.h"

namespace {

// An unchecked downcast: these constraints can be created only from a TContexteEvalCours.
TContexteEvalCours& ContexteCours(TContexteEval* AContexte) { return static_cast<TContexteEvalCours&>(*AContexte); }

}  // namespace

TContrainteValeurPlace::TContrainteValeurPlace(TContexteEval* AContexte, TRessourceEvaluee* ARessource)
    : TContrainteCousins(AContexte, ARessource), FEvalRess(CreerPossede<TEvalRess>(*ContexteCours(AContexte).Base())) {
  // The kind of resource is set before any cousin is contributed.
  FEvalRess->Initialiser(static_cast<TRessourceEvalueeZV*>(ARessource)->Genre());
}

void TContrainteValeurPlace::ContribuerCousinageFixe(TCousinage* ACousinage) {
  // Converts the cousin's coordinate to a place number of the master context, the same numbering
  // that CalculerValeur uses for its queries.
  FEvalRess->AjouterCousin(FContexte->ContexteMaster()->CoordEnPlace(ACousinage->CoordCousin),
                           static_cast<uint32_t>(ACousinage->DureeCousin), ACousinage->DomaineCousinage);
}

void TContrainteValeurPlace::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeurCible) {
  const uint32_t place = FContexte->ContexteMaster()->CoordEnPlace(ACoord);
  const TypePonderationsCalculateur& ponderations = ContexteCours(FContexte).MasterZV()->PonderationsCalculateur;
  const auto duree = static_cast<uint32_t>(FContexte->DureeEvaluee());
  TypeIntegerParSemaine valeurs;
  // The mask confines the week numbers used as indexes to those of the year. Values are computed
  // for the evaluated weeks alone, and the same domain is passed on below.
  for (uint32_t w : (FContexte->DomaineEvalue() * MasqueSemainesAnnee).SemainesPresentes())
    valeurs[w] = FEvalRess->ValeurDeLaPlace(place, w, duree, ponderations);
  static_cast<TValeurPlaceCours&>(AValeurCible).AjouterValeurs(valeurs, GVP_AncienneValeurEvalRess,
                                                               FContexte->DomaineEvalue());
}

TContrainteSuperposerTD::TContrainteSuperposerTD(TContexteEval* AContexte, TRessourceEvalueeZV* ARessource)
    : TContrainte(AContexte),
      FRessource(ARessource),
      FNumeroRelation(ARessource->RelationsAssociees.empty() ? 0 : ARessource->RelationsAssociees[0]),
      FCumulCousinsAttracteurs(CreerPossede<TIntegerParSemaineParPlace>(AContexte->GrilleEval())) {}

// Goes through the partition's other resources and their relations in the evaluated weeks. The
// search continues after a first success because every attractor has to be counted. The result is
// false when none of them has a placement.
bool TContrainteSuperposerTD::Appliquer() {
  TBaseXiZV& b = *ContexteCours(FContexte).Base();
  TXiRelationRessourcePartition& partitions = *b.XiRelationRessourcePartition();
  const uint32_t partition = partitions.NumeroPartitionDeRessourceNumero(FRessource->Numero);
  bool ajoute = false;
  for (uint32_t ressource : partitions.ListeRessourcesDePartitionNumero(partition)) {
    if (ressource == FRessource->Numero) continue;
    for (uint32_t relation : b.XiRelationCours()->ListeRelationsDeRessource(ressource, FContexte->DomaineEvalue()))
      if (relation != FNumeroRelation && AjouterAttracteur(relation)) ajoute = true;
  }
  return ajoute;
}

bool TContrainteSuperposerTD::AjouterAttracteur(uint32_t ANumeroRelation) {
  TBaseXiZV& b = *ContexteCours(FContexte).Base();
  TypeRelationCours relation;
  TypeCours cours;
  // The order of the tests matters: relation and cours are filled by TryGet and may be read only
  // once it has succeeded. The evaluated course itself, parent courses and courses of another
  // length are rejected.
  if (!b.XiRelationCours()->TryGet(ANumeroRelation, relation) || relation.NumeroCours == FContexte->CoursEvalue() ||
      !b.XiCours()->TryGet(relation.NumeroCours, cours) || cours.ParenteCours == CoursPere ||
      static_cast<TypeHoraire>(cours.Duree) != FContexte->DureeEvaluee())
    return false;
  // Keeps the weeks common to the three domains: a relation in 1 to 10, a presence in 3 to 8 and
  // an evaluation in 5 to 12 leave 5 to 8.
  const TypeDomaine w = relation.DomaineRelation * FRessource->DomainePresence * FContexte->DomaineEvalue();
  TContexteMaster& master = *FContexte->ContexteMaster();
  TypeDomaine nonPlace;
  const TypeNumerosEtDomaines placements = master.GetPlacements(relation.NumeroCours, w, nonPlace);
  // Counted at the start place alone. As the lengths are equal, sharing the start means
  // overlapping completely. Two such courses starting at one place in week 6 give it the value 2
  // for that week.
  for (const TypeNumeroEtDomaine& p : placements)
    FCumulCousinsAttracteurs->Add(master.PlaceEnCoord(p.Numero), p.Domaine, 1);
  // A matching course that is not placed in these weeks adds nothing and does not count as an
  // attractor.
  return !placements.empty();
}

void TContrainteSuperposerTD::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeurCible) {
  static_cast<TValeurPlaceCours&>(AValeurCible)
      .AjouterValeurs(FCumulCousinsAttracteurs->GetValeurs(ACoord), GVP_NbTDMemeDuree, FContexte->DomaineEvalue());
}

TypeListeContraintes GenererContraintesValeurPlace(TContexteEval* AContexte) {
  if (!AContexte->ContexteMaster()->EvaluerValeursPlaces()) return {};
  return ContraintesParRessource(AContexte, [&](TRessourceEvalueeZV& r) -> TContrainte* {
    // Resources that are neither teachers nor Eleves yield a null pointer instead of a constraint.
    return EstProfesseurOuEleves(r.Genre()) ? Creer<TContrainteValeurPlace>(AContexte, &r) : nullptr;
  });
}

TypeListeContraintes GenererContraintesSuperposerTD(TContexteEval* AContexte) {
  if (!AContexte->ContexteMaster()->EvaluerValeursPlaces()) return {};
  return ContraintesParRessource(AContexte, [&](TRessourceEvalueeZV& r) -> TContrainte* {
    // Limited to resources of kind TD; the others yield null here too.
    return r.Genre() == TypeGenreRessource::TD ? Creer<TContrainteSuperposerTD>(AContexte, &r) : nullptr;
  });
}
