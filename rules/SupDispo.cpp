/*
 * Fills one process-wide grid of place words for the current resource, and turns course
 * availabilities into place bit sets and back. A grid computation zeroes the rows, lets
 * availabilities overwrite whole words, then lets course relations change just the low 26 bits;
 * that order keeps flags and numbers together. For a room group it ends by putting the largest
 * weekly counts into row 0. The bit-set functions leave the grid alone, and writing a set back
 * goes through the course services, one entry per run of places.
 */
#include "rules/SupDispo.h"

#include <algorithm>
#include <memory>

#include "net/netbase/ListeNetBases.h"
#include "nettables/GrilleHoraireLueZV.h"
#include "rules/BaseRegles.h"
#include "rules/SupOperationUtilisateur.h"
#include "rules/SupRelationRessources.h"
#include "rules/requetes/ParcoursIndex.h"

namespace {

using TRC = TypeRelationCours;
// Intersecting a domain with this keeps row 0, the summary, from being handled as a week.
constexpr TypeDomaine KSemainesGrille = TypeDomaine::Intervalle(1, KNombreLignesOccupation - 1);

// Null until GrilleCreee fills it; after LibererOccupation the next computation builds a new grid,
// so pointers taken earlier must not be kept.
std::unique_ptr<TOccupationRessource>& Grille() {
  static std::unique_ptr<TOccupationRessource> grille;
  return grille;
}

TOccupationRessource& GrilleCreee() {
  auto& g = Grille();
  if (!g) g = std::make_unique<TOccupationRessource>();
  return *g;
}

// The entry's places of the week rows (and of row 0 for a room group). An
// entry whose end lies before its start (a damaged article) marks nothing.
void MarquerDisponibilite(TOccupationRessource& G, const TypeDisponibiliteRessource& D, bool AGroupe) {
  // The zero test also protects the subtraction below, which would wrap in unsigned arithmetic.
  if (G.PlacesParSemaine == 0 || D.PlaceDebut >= G.PlacesParSemaine || D.PlaceFin < D.PlaceDebut) return;
  const uint32_t fin = std::min(D.PlaceFin, G.PlacesParSemaine - 1);
  const TypeDomaine semaines = D.DomaineDisponibilite * G.Domaine;
  // True when no week of the grid's domain is left uncovered: for a domain of weeks 1 to 4, an
  // entry on weeks 2 and 3 leaves 1 and 4, so bit 29 stays clear.
  const bool toutDomaine = (G.Domaine - D.DomaineDisponibilite).EstVide();
  uint32_t mot = 0;
  CoderOccupationPlace(true, toutDomaine, false, mot, 0, false);
  // The fill replaces whole words: a later entry overrides the flags of an earlier one, and a
  // course number already there would be lost, hence courses are marked afterwards.
  for (uint32_t w : semaines.SemainesPresentes())
    std::fill(G.Lignes[w].begin() + D.PlaceDebut, G.Lignes[w].begin() + fin + 1, mot);
  if (!AGroupe) return;
  const bool voeu = D.Genre == GRVoeu;
  uint32_t resume = 0;
  // Row 0 keeps wishes apart from unavailabilities, and the OR below lets one place carry the
  // flags of several entries.
  CoderOccupationPlace(!voeu, !voeu && toutDomaine, voeu, resume, 0, voeu && toutDomaine);
  for (uint32_t p = D.PlaceDebut; p <= fin; ++p) G.Lignes[0][p] |= resume;
}

// Every course relation of resource AR marked, but those AExclue names.
void MarquerRelationsDeRessource(TBaseXiZV& B, uint32_t AR, bool ACompter,
                                 const std::function<bool(uint32_t)>& AExclue = {}) {
  TXiCours* cours = B.XiCours();
  ParcourirCle(B.XiRelationCours()->FIndexParRessourceEtCours, &TRC::NumeroRessource, AR,
               [&](uint32_t ARelation, const TRC& r) {
                 // AExclue receives the number of the relation, not of the course; a refusal skips
                 // this relation alone.
                 if (AExclue && AExclue(ARelation)) return;
                 if (const auto* c = cours->GetArticle(r.NumeroCours))
                   MarquerCoursDansOccupation(r.NumeroCours, c->FContenu, r.DomaineRelation, ACompter);
               });
}

// The main net base's states, without creating it.
bool NetBasePrincipaleEnConversionGrille() {
  return NetBaseAssigneeDeNumero(0) && AvecEtat(NetBaseDeNumero(0)->GetEtatsBase(), ebEnConversionGrilleHoraire);
}

}  // namespace

void CoderOccupationPlace(bool AIndisponible, bool AIndisponibleToutDomaine, bool AVoeu, uint32_t& ACase,
                          uint32_t ANumero, bool AVoeuToutDomaine) {
  // The word is built from nothing, so earlier bits of ACase are lost. The mask stops a large
  // ANumero from spilling into the flags.
  ACase = (ANumero & KMasqueNumeroOccupation) | (AIndisponible ? KBitIndisponible : 0) |
          (AIndisponibleToutDomaine ? KBitIndisponibleToutDomaine : 0) | (AVoeu ? KBitVoeu : 0) |
          (AVoeuToutDomaine ? KBitVoeuToutDomaine : 0);
}

void DecoderOccupationPlace(uint32_t ACase, bool& AIndisponible, bool& AIndisponibleToutDomaine, bool& AVoeu,
                            uint32_t& ANumero, bool& AVoeuToutDomaine) {
  AIndisponible = (ACase & KBitIndisponible) != 0;
  AIndisponibleToutDomaine = (ACase & KBitIndisponibleToutDomaine) != 0;
  AVoeu = (ACase & KBitVoeu) != 0;
  AVoeuToutDomaine = (ACase & KBitVoeuToutDomaine) != 0;
  ANumero = ACase & KMasqueNumeroOccupation;
}

TOccupationRessource* OccupationRessource() { return Grille().get(); }
void LibererOccupation() { Grille().reset(); }

// Works on the article the resource table is positioned on, so the caller positions it first.
void CalculerOccupationRessourceCourante(bool AAvecDisponibilites, const TypeDomaine& ADomaine,
                                         const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TOccupationRessource& g = GrilleCreee();
  g.Domaine = ADomaine * KSemainesGrille;
  g.PlacesParSemaine = b.ParametresTemps()->PlacesParSemaine();
  // Resizes and zeroes every row, row 0 included, so nothing survives from another resource or
  // another week length.
  for (auto& ligne : g.Lignes) ligne.assign(g.PlacesParSemaine, 0);
  TXiRessource* ressources = b.XiRessource();
  const uint32_t ressource = ressources->NumeroArticleCourant();
  // Without a current resource the grid stays valid but empty.
  if (!ressource) return;
  const bool groupe = TXiRessource::EstUnGroupeDeSalles(ressources->ArticleCourant);
  if (AAvecDisponibilites)
    for (TypeGenreDisponibilite genre : {GRDisponibilite, GRVoeu})
      ParcourirDisponibilitesDeLaRessourceCourante(
          [&] {
            MarquerDisponibilite(g, b.XiDisponibiliteRessource()->ArticleCourant, groupe);
            return false;
          },
          genre, g.Domaine, false, &b);
  // ARoutine replaces the default marking; it runs with the domain and flags already in place, so
  // it can call MarquerCoursDansOccupation itself.
  if (ARoutine) {
    ARoutine();
  } else {
    if (groupe)
      CompterRelationsGroupeDeSallesDansOccupation(ressource, {}, &b);
    else
      MarquerRelationsDeRessource(b, ressource, false);
  }
  if (!groupe) return;
  for (uint32_t p = 0; p < g.PlacesParSemaine; ++p) {
    uint32_t plusGrand = 0;
    // Masked before comparing, otherwise an unavailability flag would outweigh any count. Counts
    // of 1 in week 1 and 2 in week 2 give 2.
    for (uint32_t w : g.Domaine.SemainesPresentes()) plusGrand = std::max(plusGrand, g.Lignes[w][p] & KMasqueNumeroOccupation);
    g.Lignes[0][p] = (g.Lignes[0][p] & ~KMasqueNumeroOccupation) | plusGrand;
  }
}

// Adds to the counts already in the grid, one per relation, so calling it twice without emptying
// the grid doubles them.
void CompterRelationsGroupeDeSallesDansOccupation(uint32_t AGroupe, const std::function<bool(uint32_t)>& AExclue,
                                                  TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  MarquerRelationsDeRessource(b, AGroupe, true, AExclue);
  TCardinalDynArray salles;
  ListeSallesDuGroupe(AGroupe, salles, &b);
  for (uint32_t s : salles) MarquerRelationsDeRessource(b, s, true, AExclue);
}

void MarquerCoursDansOccupation(uint32_t ANumeroCours, const TypeCours& ACours, const TypeDomaine& ADomaineRelation,
                                bool ACompter) {
  TOccupationRessource* g = OccupationRessource();
  if (!g || ACours.ParenteCours == CoursPere || ACours.Persistance == epLocale || ACours.Duree == 0 ||
      ACours.Place >= g->PlacesParSemaine)
    return;
  // Exclusive end, cut at the week: place 98 with duration 4 in a week of 100 places marks 98 and
  // 99.
  const uint32_t fin = std::min(ACours.Place + ACours.Duree, g->PlacesParSemaine);
  const TypeDomaine semaines = g->Domaine * ADomaineRelation * ACours.DomaineCours;
  for (uint32_t w : semaines.SemainesPresentes())
    for (uint32_t p = ACours.Place; p < fin; ++p) {
      uint32_t& mot = g->Lignes[w][p];
      // A count past the mask returns to 0 instead of reaching the flag bits. Without ACompter,
      // the last course marked on a place replaces the one before.
      const uint32_t numero = ACompter ? ((mot & KMasqueNumeroOccupation) + 1) & KMasqueNumeroOccupation : ANumeroCours;
      mot = (mot & ~KMasqueNumeroOccupation) | (numero & KMasqueNumeroOccupation);
    }
}

uint32_t OccupationMaxGrille(uint32_t APremierePlace, uint32_t ADernierePlace) {
  const TOccupationRessource* g = OccupationRessource();
  // Guards the subtraction below against wrapping; a first place after the last simply yields 0
  // from the empty loop.
  if (!g || g->PlacesParSemaine == 0 || APremierePlace >= g->PlacesParSemaine) return 0;
  const uint32_t fin = std::min(ADernierePlace, g->PlacesParSemaine - 1);
  uint32_t plusGrand = 0;
  for (uint32_t w : g->Domaine.SemainesPresentes())
    for (uint32_t p = APremierePlace; p <= fin; ++p)
      plusGrand = std::max(plusGrand, g->Lignes[w][p] & KMasqueNumeroOccupation);
  return plusGrand;
}

void CreerOccupationCours(TypeOccupation& AOccupation, TBaseXiZV* ABase) {
  AOccupation.assign(static_cast<size_t>(BaseDesRegles(ABase).ParametresTemps()->BitsetsParSemaine()), 0);
}
// Swapping with an empty temporary hands the storage over to be freed, whereas
// ViderOccupationCours keeps the size.
void LibererOccupationCours(TypeOccupation& AOccupation) { TypeOccupation().swap(AOccupation); }
void ViderOccupationCours(TypeOccupation& AOccupation) { std::fill(AOccupation.begin(), AOccupation.end(), 0); }

bool PlaceDansOccupation(const TypeOccupation& AOccupation, uint32_t APlace) {
  // Place 40 is bit 8 of word 1. A place beyond the last word reads as unset.
  return APlace / 32 < AOccupation.size() && ((AOccupation[APlace / 32] >> (APlace % 32)) & 1) != 0;
}

void MarquerPlaceOccupation(TypeOccupation& AOccupation, uint32_t APlace, bool AValeur) {
  // The bound is the last word, not the last place: four words accept places up to 127, even for a
  // week of 100.
  if (APlace / 32 >= AOccupation.size()) return;
  BitSet& mot = AOccupation[APlace / 32];
  mot = AValeur ? (mot | (BitSet{1} << (APlace % 32))) : (mot & ~(BitSet{1} << (APlace % 32)));
}

void OccupationDisponibilitesCours(uint32_t ANumeroCours, TypeOccupation& AOccupation, TypeGenreDisponibilite AGenre,
                                   TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  CreerOccupationCours(AOccupation, &b);
  const uint32_t places = b.ParametresTemps()->PlacesParSemaine();
  TXiDisponibiliteCours* dispos = b.XiDisponibiliteCours();
  for (uint32_t n : dispos->NumerosArticlesDArticleNumero(ANumeroCours)) {
    const auto* d = dispos->GetArticle(n);
    if (!d || d->FContenu.Genre != AGenre) continue;
    // Weeks are not looked at, so entries on different weeks merge. The second bound stops an
    // entry that runs past the week.
    for (uint32_t p = d->FContenu.PlaceDebut; p <= d->FContenu.PlaceFin && p < places; ++p)
      MarquerPlaceOccupation(AOccupation, p, true);
  }
}

bool AppliquerOccupationAuxDisponibilitesCours(uint32_t ANumeroCours, const TypeOccupation& AOccupation,
                                               TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine,
                                               TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TParametresTemps& temps = *b.ParametresTemps();
  const uint32_t placesSemaine = temps.PlacesParSemaine();
  // A failed removal does not stop the additions; it only makes the final result false.
  bool succes = (ADomaine == MasqueSemainesAnnee)
                    ? SupprimerDisponibilitesCoursDuGenre(ANumeroCours, AGenre, &b)
                    : EnleverDisponibiliteCours(ANumeroCours, 0, placesSemaine == 0 ? 0 : placesSemaine - 1, ADomaine,
                                                AGenre, &b);
  const bool conversion = NetBasePrincipaleEnConversionGrille();
  const uint32_t longueur =
      conversion ? PlacesParJourGrilleLue() * static_cast<uint32_t>(JoursOuvresGrilleLue().Count()) : placesSemaine;
  for (uint32_t p = 0; p < longueur;) {
    if (!PlaceDansOccupation(AOccupation, p)) {
      ++p;
      continue;
    }
    // Extends the run to its last set place: with 0, 1, 40 and 99 set, the runs are 0-1, 40-40 and
    // 99-99.
    uint32_t debut = p, fin = p;
    while (fin + 1 < longueur && PlaceDansOccupation(AOccupation, fin + 1)) ++fin;
    // Advanced before the conversion, which changes debut and fin to places of the other grid.
    p = fin + 1;
    if (conversion && !ConvertirIntervallePlacesGrilleLue(debut, fin, temps)) continue;
    // The call stands left of the && so that a run is still added after an earlier failure.
    succes = AjouterDisponibiliteCours(ANumeroCours, debut, fin, ADomaine, AGenre, &b) && succes;
  }
  return succes;
}
