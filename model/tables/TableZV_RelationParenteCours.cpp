/*
 * Navigates course kinship through two indexes, from parent to children and from child to parent,
 * then combines both to gather the weeks held by a course's siblings.
 */
#include "model/tables/TableZV_RelationParenteCours.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeRelationParenteCours);

TCardinalDynArray TXiRelationParenteCours::ListeFils(uint32_t ANumeroPere) {
  TCardinalDynArray r;
  TypeRelationParenteCours masque{};
  masque.NumeroCoursPere = ANumeroPere;
  for (auto it = FIndexParCoursPereEtCoursFils->InitSearch(masque, 1);
       it.Suivant() && it.Article().NumeroCoursPere == ANumeroPere;)
    r.push_back(it.Article().NumeroCoursFils);
  return r;
}

uint32_t TXiRelationParenteCours::NumeroDuPere(uint32_t ANumeroFils) {
  TypeRelationParenteCours relation{};
  relation.NumeroCoursFils = ANumeroFils;
  // The search key is the child alone; a hit fills the rest of the record, including the parent.
  return FIndexParCoursFils->TrouverArticle(relation, 1) ? relation.NumeroCoursPere : 0;
}

TypeDomaine TXiRelationParenteCours::DomaineCoursDesFreres(uint32_t ANumeroFils) {
  TypeDomaine r;
  TypeCours cours;
  FTableCours->Get(ANumeroFils, cours);
  if (cours.ParenteCours == CoursPere || cours.Fractionnement == Superposable) return r;
  // Settled before the loop, because cours is overwritten by each sibling read below.
  const uint32_t fils = cours.Persistance == epLocale ? cours.NumeroCoursCopie : ANumeroFils;
  for (uint32_t frere : ListeFils(NumeroDuPere(fils))) {
    if (frere == fils) continue;
    FTableCours->Get(frere, cours);
    // With siblings 15 (placed) and 18 (unplaced, mobile), only the weeks of 15 are added.
    if (cours.Etat == Impose || cours.Etat == Pose || !cours.CoursMobile) r += cours.DomaineCours;
  }
  return r;
}
