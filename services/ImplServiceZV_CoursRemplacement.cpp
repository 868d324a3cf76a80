// The course service: replacing a resource by others in courses.
#include <algorithm>
#include <map>
#include <set>

#include "rules/SupEdite.h"
#include "services/ImplServiceZV_Cours.h"

namespace {

// The course that now stands for ANumero after the merges recorded in
// ARenumerotation (each merged course mapped to the course it became).
uint32_t CoursRenumerote(const std::map<uint32_t, uint32_t>& ARenumerotation, uint32_t ANumero) {
  for (size_t pas = 0; pas <= ARenumerotation.size(); ++pas) {
    const auto i = ARenumerotation.find(ANumero);
    if (i == ARenumerotation.end() || i->second == ANumero) break;
    ANumero = i->second;
  }
  return ANumero;
}

// The first relation of the course with the resource (by the relation
// table's key on course and resource), 0 when none.
uint32_t PremiereRelationDuCours(TXiRelationCours* ARelations, uint32_t ANumeroCours, uint32_t ANumeroRessource) {
  const TCardinalDynArray relations = ARelations->NumerosArticlesDeCoursEtRessource(ANumeroCours, ANumeroRessource);
  return relations.empty() ? 0 : relations.front();
}

}  // namespace

TRef<IResultat> TServiceCours::RemplacerRessourcesPourTableau(
    const TCardinalDynArray& ATableauCoursSource, TCardinalDynArray& ATableauCoursDest,
    uint32_t ANumeroAncienneRessource, TCardinalDynArray ATableauNouvellesRessources,
    const TypeDomaine& ADomaineTraitement, bool AAffectationPartielle, TypeOptionOperationTableau AOption) {
  // The source may be the caller's destination array, which is cleared.
  const TCardinalDynArray source = ATableauCoursSource;
  const TypeDomaine domaine = Masquer(ADomaineTraitement);
  ATableauCoursDest.clear();
  // Each item is a new resource, recorded under its own number: the array
  // result's numbers are therefore those of the resource table.
  if (ATableauNouvellesRessources.empty()) {
    TRef<IResultat> r;
    RemplacerRessourceDansCours(ANumeroAncienneRessource, 0, r, AAffectationPartielle, domaine, ATableauCoursDest,
                                source);
    return OperationTableau<TResultatBaseModificationTableauPartielle>(Ressources(), {}, AOption, {});
  }
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Ressources(), ATableauNouvellesRessources, AOption, [&](uint32_t ANouvelle) {
        TRef<IResultat> r;
        RemplacerRessourceDansCours(ANumeroAncienneRessource, ANouvelle, r, AAffectationPartielle, domaine,
                                    ATableauCoursDest, source);
        return r;
      });
}

void TServiceCours::RemplacerRessourceDansCours(uint32_t AAncienne, uint32_t ANouvelle, TRef<IResultat>& AResultat,
                                                bool AAffectationPartielle, const TypeDomaine& ADomaine,
                                                TCardinalDynArray& ATableauCoursDest,
                                                const TCardinalDynArray& ATableauCoursSource) {
  AResultat = nullptr;
  ATableauCoursDest.clear();
  const TCardinalDynArray source = ATableauCoursSource;
  const TypeDomaine domaine = Masquer(ADomaine);
  TRef<INotifieurDebutFinOperationCours> operation = TOperationUtilisateur::SetOperation(
      !AAncienne ? To_CoursAjoutRessource : (ANouvelle ? TO_CoursRemplacementRessources : TO_CoursRetraitRessources),
      Cours());
  {
    TSuspensionCompactage suspension;
    TCurseurSauve curseurCours(Cours());
    TCurseurSauve curseurRessources(Ressources());
    for (uint32_t c : source) {
      try {
        DansTransaction([&]() -> TRef<IResultat> {
          TypeDomaine libres = DomaineComplet;
          bool complet = false;
          const TypeCours cours = LireCours(c);
          const TypeDomaine potentiel = DomainePotentielDeReference(cours, c);
          if (ANouvelle) {
            if (cours.ParenteCours == CoursPere) DeclencherResultat<TResultatBaseContexteIncorrect>();
            uint32_t remplacee = 0;
            TypeDomaine semaines = DomaineComplet;
            if (AAncienne) {
              remplacee = PremiereRelationDuCours(RelationsCours(), c, AAncienne);
              if (!remplacee) DeclencherResultat<TResultatBaseModificationElementImpossible>();
              semaines = LireRelation(remplacee).DomaineRelation;
            }
            Ressources()->AccederParNumero(ANouvelle);
            Cours()->AccederParNumero(c);
            const TypeDomaine demandees = semaines * domaine * potentiel;
            DomaineCoursCourantSurRessources(true, demandees, 1, remplacee, libres, BaseXiZV());
            complet = libres == demandees;
          }
          TypeDomaine traitees = domaine * potentiel * libres;
          if (AAncienne) {
            const uint32_t relation = PremiereRelationDuCours(RelationsCours(), c, AAncienne);
            if (!relation) return nullptr;  // the course does not hold it: left as it is
            traitees *= LireRelation(relation).DomaineRelation;
            SoustraireRessourceNumero(c, AAncienne, traitees, domaine, relation, ANouvelle != 0);
          }
          // The last resource of a course is not taken away.
          if (!ANouvelle && RelationsCours()->NombreRelationsDuCours(c) == 0)
            DeclencherResultat<TResultatBaseModificationElementImpossible>();
          if (ANouvelle && (complet || AAffectationPartielle))
            AjouterRessourceNumero(c, ANouvelle, traitees, AAffectationPartielle);
          return nullptr;
        });
      } catch (Exception&) {
        // The course is left as its own transaction left it; the next one
        // is treated. A skipped course is not reported.
      }
    }
  }
  // Compaction resumed: each family compacted, the courses as they are
  // numbered afterwards. A course an earlier compaction merged stands for
  // the course it became.
  std::set<uint32_t> resultants;
  std::map<uint32_t, uint32_t> renumerotation;
  try {
    for (uint32_t c : source) {
      const uint32_t courant = CoursRenumerote(renumerotation, c);
      if (!Cours()->Existe(courant)) continue;
      uint32_t resultant = courant;
      TRef<IResultat> r;
      std::map<uint32_t, uint32_t> fusionnes;
      CompacterFamilleCours(courant, resultant, r, &fusionnes);
      for (const auto& [ancien, nouveau] : fusionnes) renumerotation[ancien] = nouveau;
      resultants.insert(resultant);
    }
  } catch (...) {
    ATableauCoursDest.assign(resultants.begin(), resultants.end());
    throw;
  }
  ATableauCoursDest.assign(resultants.begin(), resultants.end());
}
