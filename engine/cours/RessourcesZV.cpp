/*
 * Fills the records that tie an evaluated resource to a cousin resource and to the course where
 * they meet, and answers whether one covers the other. Week sets are cut to the year on entry.
 */
#include "engine/cours/RessourcesZV.h"

#include "rules/SupParenteCours.h"

bool EstGroupeSalles(const TypeRessource& AContenu) {
  // A group needs at least two rooms; a Salle with NombreSalles at 1 is treated as a single
  // resource.
  return AContenu.Genre == TypeGenreRessource::Salle && AContenu.NombreSalles > 1;
}

void TRessourceZV::Initialiser(uint32_t ANumero, const TypeRessource& AContenu) {
  Numero = ANumero;
  Contenu = AContenu;
}

void TRessourceEvalueeZV::Initialiser(const TRessourceZV& ARessource, const TCardinalDynArray& ARelations,
                                      const TypeDomaine& ADomainePresence) {
  Numero = ARessource.Numero;
  Contenu = ARessource.Contenu;
  RelationsAssociees.assign(ARelations.begin(), ARelations.end());
  RelationsAssociees.shrink_to_fit();
  DomainePresence = ADomainePresence * MasqueSemainesAnnee;
}

TypeCategorieCousinage TRessourceEvalueeZV::GetCategorie() const {
  return EstGroupeSalles() ? TypeCategorieCousinage::cParOccurrences : TypeCategorieCousinage::cParSuperposition;
}

bool TRessourceEvalueeZV::CouvertePar(const TRessourceCousine* ACousine) const {
  const auto* cousine = static_cast<const TRessourceZV*>(ACousine);
  // A null cousin covers nothing; casting a null pointer leaves it null, so testing after the cast
  // is valid.
  if (!cousine) return false;
  if (cousine->Numero == Numero) return true;
  // A TD or Option is covered by a cousin of genre Classe whatever its number; other genres are
  // covered only by the same number.
  if (Genre() == TypeGenreRessource::TD || Genre() == TypeGenreRessource::Option)
    return cousine->Contenu.Genre == TypeGenreRessource::Classe;
  return false;
}

void TCousinageZV::Initialiser(TRessourceEvalueeZV* ARessourceEvaluee, TRessourceZV* ARessourceCousine,
                               uint32_t ANumeroRelation, uint32_t ANumeroCours, const TypeCoordGrille& ACoordCousin,
                               const TypeDomaine& ADomaineCousinage, const TypeCours& AContenuCours,
                               TBaseXiZV* ABase) {
  RessourceEvaluee = ARessourceEvaluee;
  RessourceCousine = ARessourceCousine;
  DureeCousin = static_cast<TypeHoraire>(AContenuCours.Duree);
  NumeroCousin = ANumeroCours;
  DomaineCousinage = ADomaineCousinage * MasqueSemainesAnnee;
  CoordCousin = ACoordCousin;
  ContenuCours = AContenuCours;
  NumeroRelation = ANumeroRelation;
  // The user-dependent check runs only for a course under AccesProtege; the others are settled
  // without that call.
  CousinProtege = AContenuCours.Protection == TypeProtectionAcces::AccesProtege &&
                  CoursProtegePourUtilisateurConnecte(ANumeroCours, ABase);
}
