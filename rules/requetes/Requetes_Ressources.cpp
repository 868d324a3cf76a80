/*
 * Answers questions about resources from the relation tables: the group of a room, the components
 * of a group, the parts of a class, the mother of a resource, the sites of a course and the weeks
 * in which a resource is wholly unavailable. A relation holds the container on side 1 and the
 * member on side 2, so going down uses the index led by side 1 and going up the one led by side 2.
 * A room or group may also be related to itself, and queries for members step over that relation.
 * Shared walkers hand each relation to a visitor, which gathers either its number or the resource
 * on its side 2. Number 0 stands for no resource or relation.
 */
#include "rules/requetes/Requetes_Ressources.h"

#include <bit>

#include "rules/requetes/ParcoursIndex.h"

namespace {
using G = TypeGenreRessource;

// Builds the key handed to an index walk. Fields are set by name on a zeroed record, so those that
// take no part in the search have a fixed value.
TypeRelationRessources MasqueRelation(G AGenre1, uint32_t ARessource1, G AGenre2 = G::Professeur,
                                      uint32_t ARessource2 = 0) {
  TypeRelationRessources m{};
  m.GenreRessource1 = AGenre1;
  m.NumeroRessource1 = ARessource1;
  m.GenreRessource2 = AGenre2;
  m.NumeroRessource2 = ARessource2;
  return m;
}
}  // namespace

// --- Rooms ---

bool TRequetesSalles::EstUnGroupeDeSalles(uint32_t ANumRessource) const {
  const auto* a = FXiRessource->GetArticle(ANumRessource);
  // A missing resource gives false, which lets the list overload below pass unknown numbers
  // without a test of its own.
  return a && EstUnGroupeDeSalles(a->FContenu);
}

void TRequetesSalles::EstUnGroupeDeSalles(const std::vector<TypeRessourceEx>& ARessources,
                                          EnsembleCardinal& AGroupes) const {
  // The result replaces what the caller had in the set. The genre is tested first, so other
  // resources cost no lookup.
  AGroupes.Vider();
  for (const TypeRessourceEx& r : ARessources)
    if (r.Genre == SalleEx && EstUnGroupeDeSalles(r.Numero)) AGroupes.Ajouter(r.Numero);
}

uint32_t TRequetesSalles::NumeroGroupeDeSalles(uint32_t ANumRessource) const {
  const auto* a = FXiRessource->GetArticle(ANumRessource);
  // Anything but an existing room has no group of rooms.
  if (!a || a->FContenu.Genre != G::Salle) return 0;
  TypeRelationRessources masque{};
  masque.GenreRessource2 = G::Salle;
  masque.NumeroRessource2 = ANumRessource;
  masque.GenreRessource1 = G::Salle;
  TypeIter<TypeRelationRessources> it =
      FXiRelationRessources->FIndexParGenre2Ressource2Genre1EtRessource1->InitSearch(masque, 3);
  if (!it.Suivant()) return 0;
  // Evaluation order matters: Suivant runs only when the relation found is the room's own to
  // itself, and then moves the iterator on. Room 15 with relations from 15 and from 20 reads 15
  // first, steps on, and the return below yields 20. With the self relation alone there is nothing
  // further and the answer is 0.
  if (it.Article().NumeroRessource1 == ANumRessource && it.Article().NumeroRessource2 == ANumRessource &&
      !it.Suivant())
    return 0;
  // The iterator may now stand on the relation read after the first, so its side 2 is checked
  // again before its side 1 is taken as the group.
  return it.Article().NumeroRessource2 == ANumRessource ? it.Article().NumeroRessource1 : 0;
}

// Gives the visitor the number and content of each relation from the group to another room. Both
// public lists below rest on it, so they agree on what counts as a member.
template <class V>
void TRequetesSalles::ParcourirSallesDuGroupe(uint32_t AGroupe, V&& AVisiter) const {
  ParcourirIndex(
      FXiRelationRessources->FIndexParGenre1Ressource1Genre2EtRessource2, MasqueRelation(G::Salle, AGroupe, G::Salle),
      0,
      [AGroupe](const TypeRelationRessources& r) {
        return r.GenreRessource1 == G::Salle && r.GenreRessource2 == G::Salle && r.NumeroRessource1 == AGroupe;
      },
      [&](uint32_t ANumero, const TypeRelationRessources& r) {
        // The group's relation to itself is not a member.
        if (r.NumeroRessource2 != AGroupe) AVisiter(ANumero, r);
      });
}

// The numbers come straight from the relations; the rooms themselves are not looked up.
EnsembleCardinal TRequetesSalles::ListeSallesDuGroupeDeSalles(uint32_t ANumeroGroupeDeSalle) const {
  EnsembleCardinal salles;
  ParcourirSallesDuGroupe(ANumeroGroupeDeSalle,
                          [&](uint32_t, const TypeRelationRessources& r) { salles.Ajouter(r.NumeroRessource2); });
  return salles;
}

EnsembleCardinal TRequetesSalles::ListeRelationsSallesDuGroupeDeSalles(uint32_t ANumeroGroupeDeSalle) const {
  EnsembleCardinal relations;
  ParcourirSallesDuGroupe(ANumeroGroupeDeSalle,
                          [&](uint32_t ANumero, const TypeRelationRessources&) { relations.Ajouter(ANumero); });
  return relations;
}

// --- Resources ---

bool TRequetesRessources::LaRessourceNumeroEstDansLeGroupeNumero(uint32_t ANumRessource, uint32_t ANumGroupe) const {
  // Both articles are used without a null test, so the caller must pass existing numbers.
  const G genre = FXiRessource->GetArticleEx(ANumRessource)->FContenu.Genre;
  const G genreGroupe = FXiRessource->GetArticleEx(ANumGroupe)->FContenu.Genre;
  // Only classes, TDs and options can belong to a group, and only to a resource of genre Groupe;
  // other pairs are answered without a search.
  if ((genre != G::Classe && genre != G::TD && genre != G::Option) || genreGroupe != G::Groupe) return false;
  return FXiRelationRessources->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(G::Groupe, ANumGroupe, genre,
                                                                                 ANumRessource) != 0;
}

// Takes side 2 of each relation. Missing relations and missing resources are dropped, and the set
// makes two relations to the same resource count once.
TCardinalDynArray TRequetesRessources::RelationsEnRessources(const TCardinalDynArray& ARelations) const {
  EnsembleCardinal ressources;
  for (uint32_t n : ARelations) {
    const auto* r = FXiRelationRessources->GetArticle(n);
    if (r && FXiRessource->Existe(r->FContenu.NumeroRessource2)) ressources.Ajouter(r->FContenu.NumeroRessource2);
  }
  return ressources.VersTableau();
}

// The order of the arguments matters: the relation from the first to the second is sought, not the
// reverse. Both resources must exist, since their genres are part of the key.
uint32_t TRequetesRessources::NumeroRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) const {
  const G genre1 = FXiRessource->GetArticleEx(ANumeroRessource1)->FContenu.Genre;
  const G genre2 = FXiRessource->GetArticleEx(ANumeroRessource2)->FContenu.Genre;
  return FXiRelationRessources->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(genre1, ANumeroRessource1, genre2,
                                                                                 ANumeroRessource2);
}

// Visits the relations with this resource on side 1, whatever the genre on side 2. The genre is
// read from the resource because the index is led by it. A relation of the resource to itself is
// visited too, so callers wanting members must drop it themselves.
template <class V>
void TRequetesRessources::ParcourirRelationsDeRessource1(uint32_t ANumero, V&& AVisiter) const {
  const G genre = FXiRessource->GetArticleEx(ANumero)->FContenu.Genre;
  ParcourirIndex(
      FXiRelationRessources->FIndexParGenre1Ressource1Genre2EtRessource2, MasqueRelation(genre, ANumero), 2,
      [&](const TypeRelationRessources& r) { return r.GenreRessource1 == genre && r.NumeroRessource1 == ANumero; },
      AVisiter);
}

EnsembleCardinal TRequetesRessources::ListeRelationsRessourcesAvecRessourceNumeroEnNumeroRessource1(
    uint32_t ANumero) const {
  EnsembleCardinal relations;
  ParcourirRelationsDeRessource1(ANumero,
                                 [&](uint32_t ANumeroRelation, const TypeRelationRessources&) { relations.Ajouter(ANumeroRelation); });
  return relations;
}

// Adds to the relations on side 1 those where the resource is on side 2. A relation of resource 5
// to itself is met by both walks, and the set keeps it once.
EnsembleCardinal TRequetesRessources::ListeRelationsRessourcesDeRessourceNumero(uint32_t ANumero) const {
  EnsembleCardinal relations = ListeRelationsRessourcesAvecRessourceNumeroEnNumeroRessource1(ANumero);
  const G genre = FXiRessource->GetArticleEx(ANumero)->FContenu.Genre;
  TypeRelationRessources masque{};
  masque.GenreRessource2 = genre;
  masque.NumeroRessource2 = ANumero;
  ParcourirIndex(
      FXiRelationRessources->FIndexParGenre2Ressource2Genre1EtRessource1, masque, 2,
      [&](const TypeRelationRessources& r) { return r.GenreRessource2 == genre && r.NumeroRessource2 == ANumero; },
      [&](uint32_t ANumeroRelation, const TypeRelationRessources&) { relations.Ajouter(ANumeroRelation); });
  return relations;
}

TCardinalDynArray TRequetesRessources::ListeComposantesDuGroupe(uint32_t ANumeroGroupe) const {
  EnsembleCardinal composantes;
  ParcourirRelationsDeRessource1(ANumeroGroupe, [&](uint32_t, const TypeRelationRessources& r) {
    if (r.NumeroRessource2 != ANumeroGroupe) composantes.Ajouter(r.NumeroRessource2);
  });
  return composantes.VersTableau();
}

// Same selection as ListeComposantesDuGroupe, but returns the relations instead of the resources
// they lead to.
TCardinalDynArray TRequetesRessources::ListeRelationsDesComposantesDuGroupe(uint32_t ANumeroGroupe) const {
  EnsembleCardinal relations;
  ParcourirRelationsDeRessource1(ANumeroGroupe, [&](uint32_t ANumeroRelation, const TypeRelationRessources& r) {
    if (r.NumeroRessource2 != ANumeroGroupe) relations.Ajouter(ANumeroRelation);
  });
  return relations.VersTableau();
}

// A missing resource gives 0, while a resource without a mother gives its own number, so callers
// can compare mothers without a special case.
uint32_t TRequetesRessources::NumeroMere(uint32_t ANumeroRessource) const {
  const auto* a = FXiRessource->GetArticle(ANumeroRessource);
  if (!a) return 0;
  switch (a->FContenu.Genre) {
    case G::TD:
    case G::Option: return FXiRelationRessourcePartition->NumeroClasseMere(ANumeroRessource);
    case G::Salle: {
      // A room in no group is its own mother.
      const uint32_t groupe = FRequetesSalles->NumeroGroupeDeSalles(ANumeroRessource);
      return groupe ? groupe : ANumeroRessource;
    }
    default: return ANumeroRessource;
  }
}

TCardinalDynArray TRequetesRessources::ListePartiesDeRessourceNumero(uint32_t ANumeroRessource,
                                                                     bool AElargirAuxPartiesLieesHorsDiplome) const {
  // The order is part of the result: own parts or the resource itself first, linked ones after. A
  // missing resource or a teacher has no parts and gives an empty array.
  TCardinalDynArray parties;
  const auto* a = FXiRessource->GetArticle(ANumeroRessource);
  if (!a || a->FContenu.Genre == G::Professeur) return parties;
  const G genre = a->FContenu.Genre;
  if (genre == G::Groupe || genre == G::Classe || genre == G::Salle) {
    // Relies on the declaration order of TypeGenreRessource, where the genre after a group or a
    // class is that of its parts. Inserting a genre between them would change the search. A room's
    // parts are rooms, so it keeps its own genre.
    const G suivant = genre == G::Salle ? G::Salle : static_cast<G>(static_cast<int>(genre) + 1);
    ParcourirIndex(
        FXiRelationRessources->FIndexParGenre1Ressource1Genre2EtRessource2,
        MasqueRelation(genre, ANumeroRessource, suivant), 0,
        [&](const TypeRelationRessources& r) {
          // The genre on side 2 is not tested here; it enters only through the search key.
          return r.GenreRessource1 == genre && r.NumeroRessource1 == ANumeroRessource;
        },
        [&](uint32_t, const TypeRelationRessources& r) {
          if (genre == G::Salle && r.NumeroRessource2 == ANumeroRessource) return;
          if (FXiRessource->Existe(r.NumeroRessource2)) parties.push_back(r.NumeroRessource2);
        });
    // Adds what is linked to the class from outside. If class 10 is linked to 11, one of its own
    // parts, and to 30, whose mother is 20, only 30 is added: 11 is skipped because NumeroMere(11)
    // is 10. The set removes repeated links before they reach the array.
    if (genre == G::Classe && AElargirAuxPartiesLieesHorsDiplome) {
      EnsembleCardinal liees;
      for (uint32_t l : FXiLiensPartie->NumerosRessourcesLiees1ou2(ANumeroRessource))
        if (l != ANumeroRessource && NumeroMere(l) != ANumeroRessource) liees.Ajouter(l);
      for (uint32_t l : liees)
        if (FXiRessource->Existe(l)) parties.push_back(l);
    }
    return parties;
  }
  // A part, then the parts linked to it.
  parties.push_back(ANumeroRessource);
  const uint32_t mere = NumeroMere(ANumeroRessource);
  // Without widening, a linked part is kept only if it shares the mother: for a TD of class 10, a
  // linked TD of class 20 is left out. With widening the mother is not looked up at all.
  auto retenir = [&](uint32_t AAutre) {
    if (AAutre == ANumeroRessource || !FXiRessource->Existe(AAutre)) return;
    if (AElargirAuxPartiesLieesHorsDiplome || NumeroMere(AAutre) == mere) parties.push_back(AAutre);
  };
  // A link has no direction, but its two ends are stored in separate fields. Link (5, 9) is found
  // for 5 by this walk and for 9 by the next, so both are needed.
  ParcourirCle(FXiLiensPartie->FIndexParRessource1EtRessource2, &TypeLiensPartie::NumeroRessource1, ANumeroRessource,
               [&](uint32_t, const TypeLiensPartie& l) { retenir(l.NumeroRessource2); });
  ParcourirCle(FXiLiensPartie->FIndexParRessource2EtRessource1, &TypeLiensPartie::NumeroRessource2, ANumeroRessource,
               [&](uint32_t, const TypeLiensPartie& l) { retenir(l.NumeroRessource1); });
  return parties;
}

// --- Classes ---

template <class V>
void TRequetesClasses::ParcourirPartiesDeClasse(uint32_t ANumeroClasse, bool AAvecOptions, V&& AVisiter) const {
  // The resource must exist; one that is not a class simply yields no visits.
  if (FXiRessource->GetArticleEx(ANumeroClasse)->FContenu.Genre != G::Classe) return;
  ParcourirIndex(
      FXiRelationRessources->FIndexParGenre1Ressource1Genre2EtRessource2,
      MasqueRelation(G::Classe, ANumeroClasse, G::TD), 0,
      [&](const TypeRelationRessources& r) {
        // One walk serves the lists with and without options. TD relations pass in both cases,
        // option relations only when AAvecOptions is set.
        return r.GenreRessource1 == G::Classe && r.NumeroRessource1 == ANumeroClasse &&
               (r.GenreRessource2 == G::TD || (AAvecOptions && r.GenreRessource2 == G::Option));
      },
      AVisiter);
}

EnsembleCardinal TRequetesClasses::ListeTdsOptionsDeClasseNumero(uint32_t ANumeroClasse) const {
  EnsembleCardinal parties;
  ParcourirPartiesDeClasse(ANumeroClasse, true,
                           [&](uint32_t, const TypeRelationRessources& r) { parties.Ajouter(r.NumeroRessource2); });
  return parties;
}

EnsembleCardinal TRequetesClasses::ListeTdsDeClasseNumero(uint32_t ANumeroClasse) const {
  EnsembleCardinal parties;
  ParcourirPartiesDeClasse(ANumeroClasse, false,
                           [&](uint32_t, const TypeRelationRessources& r) { parties.Ajouter(r.NumeroRessource2); });
  return parties;
}

EnsembleCardinal TRequetesClasses::ListeRelationsTdsOptionsDeClasseNumero(uint32_t ANumeroClasse) const {
  EnsembleCardinal relations;
  ParcourirPartiesDeClasse(ANumeroClasse, true,
                           [&](uint32_t ANumero, const TypeRelationRessources&) { relations.Ajouter(ANumero); });
  return relations;
}

// Counts the parts of the class filed under the rubric in the given family. A part with several
// sub-families counts for each of them, but once at most per call. With three parts filed under
// {4}, {} and {4, 6}, rubric 4 gives 2, rubric 6 gives 1 and rubric 0 gives 1.
int32_t TRequetesClasses::NombreTDOptDeLaClassePourLaRubrique(uint32_t ANumeroClasse, uint32_t ANumeroFamille,
                                                              uint32_t ANumeroRubrique) const {
  int32_t nombre = 0;
  for (uint32_t n : ListeRelationsTdsOptionsDeClasseNumero(ANumeroClasse)) {
    const auto* r = FXiRelationRessources->GetArticle(n);
    if (!r) continue;
    TCardinalDynArray sousFamilles = FXiRelationFamille->NumerosSousFamillesDeFamilleDElementNumeroEtGenre(
        ANumeroFamille, r->FContenu.NumeroRessource2, GF_Classes);
    // A part with no sub-family is filed under 0, so rubric 0 counts the unfiled parts.
    if (sousFamilles.empty()) sousFamilles.push_back(0);
    if (std::find(sousFamilles.begin(), sousFamilles.end(), ANumeroRubrique) != sousFamilles.end()) ++nombre;
  }
  return nombre;
}

bool TRequetesClasses::IlExisteUneRessourceDeNomEtPartition(const Chaine& ANomRessource,
                                                            uint32_t ANumeroPartition) const {
  for (uint32_t n : FXiRelRessourcePartition->ListeRessourcesDePartitionNumero(ANumeroPartition)) {
    const auto* a = FXiRessource->GetArticle(n);
    if (a && a->FContenu.Nom == ANomRessource) return true;
  }
  return false;
}

// The first existing resource sets the calendar that the others must match. Missing resources are
// ignored, so an empty list, or one with a single existing resource, gives true.
bool TRequetesClasses::LesRessourcesOntLeMemeCalendrier(const TCardinalDynArray& ANumerosRessources) const {
  bool premier = true;
  uint32_t calendrier = 0;
  for (uint32_t n : ANumerosRessources) {
    const auto* a = FXiRessource->GetArticle(n);
    if (!a) continue;
    // A flag marks the first resource because 0 cannot: with calendars 0 then 3, taking 0 for not
    // yet set would accept 3 and answer true.
    if (premier) {
      calendrier = a->FContenu.NumeroCalendrier;
      premier = false;
    } else if (a->FContenu.NumeroCalendrier != calendrier) {
      return false;
    }
  }
  return true;
}

// Unlike the query of the same name on TRequetesRessources, a room is not led to its group here
// and returns its own number.
uint32_t TRequetesClasses::NumeroMere(uint32_t ANumeroRessource) const {
  const auto* a = FXiRessource->GetArticle(ANumeroRessource);
  if (!a) return 0;
  const G genre = a->FContenu.Genre;
  return genre == G::TD || genre == G::Option ? FXiRelRessourcePartition->NumeroClasseMere(ANumeroRessource)
                                              : ANumeroRessource;
}

// --- Students ---

TCardinalDynArray TRequetesEleves::RessourcesDuGenre(uint32_t ANumeroEleve, TypeGenreRessource AGenre) const {
  // The relation table returns classes, TDs and options together; the genre is read from each
  // resource to keep one kind. Numbers without a resource are dropped.
  EnsembleCardinal ressources;
  for (uint32_t n : FXiRelationRessourceEleve->NumerosArticlesClassesTdsEtOptionsDEleveNumero(ANumeroEleve)) {
    const auto* a = FXiRessource->GetArticle(n);
    if (a && a->FContenu.Genre == AGenre) ressources.Ajouter(n);
  }
  return ressources.VersTableau();
}

// --- Sites ---

bool TRequetesSites::GetSitesConcernesParCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                               TAssociationCardinalDomaine& ASitesConcernes,
                                               bool AAussiHorsPotentiel) const {
  // Emptied before the course is looked up, so a missing course returns false with no stale sites
  // left in the result.
  ASitesConcernes.Vider();
  const auto* cours = FXiCours->GetArticle(ACours);
  if (!cours) return false;
  const TypeDomaine horsPotentiel = AAussiHorsPotentiel ? ADomaine - cours->FContenu.DomainePotentiel : DomaineVide;
  // The course's own site holds for all the weeks asked, whatever weeks its rooms cover.
  if (cours->FContenu.NumeroSite != 0) ASitesConcernes.SetValeur(cours->FContenu.NumeroSite, ADomaine * DomaineComplet);
  for (uint32_t n : FXiRelationCours->NumerosArticlesDeCoursEtGenre(ACours, G::Salle)) {
    const TypeRelationCours& relation = FXiRelationCours->GetArticleEx(n)->FContenu;
    const uint32_t site = NumeroSiteDeRessourceNumero(relation.NumeroRessource);
    if (site == 0) continue;
    TypeDomaine semaines = relation.DomaineRelation * ADomaine;
    // Weeks outside the potential are added only to a room already used in the weeks asked. With
    // weeks {1, 2, 3, 4} asked and a potential of {1, 2, 3}, a room on week 2 gives {2, 4}, while
    // a room on week 7 does not gain week 4.
    if (!semaines.EstVide()) semaines += horsPotentiel;
    ASitesConcernes.AjouterDomaine(site, semaines);
  }
  return ASitesConcernes.NombreCles() > 0;
}

uint32_t TRequetesSites::NumeroSiteDeRessourceNumero(uint32_t ANumeroRessource) const {
  const auto* a = FXiRessource->GetArticle(ANumeroRessource);
  if (!a || a->FContenu.Genre != G::Salle) return 0;
  // A group of rooms carries its own site, so it is settled before any search for a group above
  // it.
  if (TRequetesSalles::EstUnGroupeDeSalles(a->FContenu)) return a->FContenu.NumeroSite;
  // The group's site takes precedence over the room's: a room with site 2 in a group with site 5
  // gives 5, and 0 if the group has none. The room's own site serves only when it is in no group.
  if (const uint32_t groupe = FRequetesSalles->NumeroGroupeDeSalles(ANumeroRessource)) {
    const auto* g = FXiRessource->GetArticle(groupe);
    return g ? g->FContenu.NumeroSite : 0;
  }
  return a->FContenu.NumeroSite;
}

// --- Availability ---

TypeDomaine TRequetesDisponibilite::DomaineRessourceTotalementIndisponible(uint32_t ANoRessource) const {
  // Places beyond the week (a grid made smaller since) count for nothing.
  const uint32_t places = FParametresTemps->NONPLACE();
  TypeDomaine resultat;
  if (places == 0) return resultat;
  // Rounded up to whole words: 64 places take 1 word, 65 take 2.
  const uint32_t mots = (places + 63) / 64;
  std::vector<uint64_t> occupees;  // week w's places in words (w - 1) * mots ..
  // The field compared with the resource's number is NumeroArticle: that is where an availability
  // record holds its resource.
  ParcourirCle(
      FXiDisponibiliteRessource->FIndexParNumeroRessourceEtGenre, &TypeDisponibiliteRessource::NumeroArticle,
      ANoRessource, [&](uint32_t, const TypeDisponibiliteRessource& d) {
        // Dropping ranges that are reversed or start past the week also ensures that the clamped
        // end below is never before the start.
        if (d.Genre != GRDisponibilite || d.PlaceFin < d.PlaceDebut || d.PlaceDebut >= places) return;
        // Allocated at the first record kept, so a resource with none costs no memory and leaves
        // by the empty test after the walk.
        if (occupees.empty()) occupees.assign(52 * mots, 0);
        // A range running past the week is cut: with 20 places, 15 to 30 becomes 15 to 19, which
        // also keeps the bit index inside the week's words.
        const uint32_t fin = std::min(d.PlaceFin, places - 1);
        // Restricting to DomaineComplet keeps the week numbers within the 52 weeks allocated.
        for (uint32_t semaine : (d.DomaineDisponibilite * DomaineComplet).SemainesPresentes())
          for (uint32_t p = d.PlaceDebut; p <= fin; ++p)
            occupees[(semaine - 1) * mots + p / 64] |= uint64_t{1} << (p % 64);
      });
  if (occupees.empty()) return resultat;
  for (uint32_t semaine = 1; semaine <= 52; ++semaine) {
    uint32_t compte = 0;
    // Counting bits rather than adding range lengths makes overlaps count once: ranges 0 to 11 and
    // 8 to 19 fill 20 places, not 24.
    for (uint32_t m = 0; m < mots; ++m) compte += static_cast<uint32_t>(std::popcount(occupees[(semaine - 1) * mots + m]));
    // Only a week with all its places taken is included; one free place is enough to leave it out.
    if (compte == places) resultat.Inclure(semaine);
  }
  return resultat;
}
