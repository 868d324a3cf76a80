// The base of the services of the tables that carry availabilities (the
// resources and the courses): it declares no proxy of its own, and it keeps
// their availability intervals normalised.
//
// An interval is a range of places of the week (`PlaceDebut` to `PlaceFin`,
// both included, numbered across the working days) that holds on a set of
// weeks, of one genre: a wish (`GRVoeu`) or an availability
// (`GRDisponibilite`). For one article and one genre, two stored intervals
// that overlap or touch never carry the same weeks (they are merged), and a
// wish is never stored where an availability of the same weeks lies:
//
//   holds [0..3] on weeks 1-10; adding [4..6] on 1-10 leaves [0..6] on 1-10
//   holds [0..5] on 5-20; adding [2..8] on 1-10 leaves [2..5] on 1-20,
//     [0..1] on 5-20 and [6..8] on 1-10
//   holds [0..9]; removing [3..4] on every week leaves [0..2] and [5..9]
//
// The intervals of one article and genre are examined in the order of the
// key (article, genre) of their table, ties by ascending number. A number
// that is not an article of the course or resource table changes nothing.
// An addition or a removal runs in a transaction of its own (nested in the
// caller's): an interval that cannot be re-created, shortened or destroyed
// raises, and the whole operation is rolled back, so that an interval is cut
// whole or not at all.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/services/TypesServicesZV.h"
#include "model/tables/TableZV_Disponibilite.h"
#include "services/ServiceZV.h"

// One part of the split of two overlapping intervals: its places, or
// Debut = -1 when there is no such part; DeLaDemande: it belongs to the
// requested interval (else to the stored one).
struct TypePartieIntervalle {
  int64_t Debut = -1;
  int64_t Fin = -1;
  bool DeLaDemande = false;
  bool Presente() const { return Debut >= 0; }
};
struct TypeDecoupageIntervalles {
  TypePartieIntervalle Gauche;
  TypePartieIntervalle Droite;
  TypePartieIntervalle Commun;
};
// The split of the requested [ADebut..AFin] against the stored
// [APlaceDebut..APlaceFin], which overlap: the left part ([ADebut..PD-1] of
// the request, or [PD..ADebut-1] of the stored one, none when both start
// together), the right part likewise, and the common part.
TypeDecoupageIntervalles DecouperIntervalles(int64_t ADebut, int64_t AFin, int64_t APlaceDebut, int64_t APlaceFin);

// The intervals of a request by days and places of the day, on a grid of
// APlacesParJour places a day: one, from the first day's APlaceJourDebut to
// the last day's APlaceJourFin, when the request holds a single day or whole
// days (places 0 to the last of the day); else one a day, from the first day
// to the last (none when the last lies before the first). Whole days whose
// last day lies before the first give one interval that starts after its
// end: a caller that wants none there checks the days first.
//
//   days 1 to 3, places 2 to 4, 10 places a day: 12..14, 22..24, 32..34
//   days 1 to 3, places 0 to 9: 10..39
std::vector<std::pair<uint32_t, uint32_t>> IntervallesJoursEtPlaces(int32_t APremierJour, int32_t ADernierJour,
                                                                    int32_t APlaceJourDebut, int32_t APlaceJourFin,
                                                                    uint32_t APlacesParJour);

// Counts one item of an array operation on availabilities by the outcome
// it reached: fully treated, partly treated or protected (a failure counts
// in none).
template <class N>
void CompterResultatDisponibilite(TypeResultatModificationDisponibilite AResultat, N& ANbTotalementTraites,
                                  N& ANbTraitesPartiellement, N& ANbProteges) {
  switch (AResultat) {
    case RMI_OK:
      ++ANbTotalementTraites;
      break;
    case RMI_Partielle:
      ++ANbTraitesPartiellement;
      break;
    case RMI_Protege:
      ++ANbProteges;
      break;
    case RMI_Erreur:
      break;
  }
}

class TServiceDonnee : public TServiceZV {
 public:
  using TServiceZV::TServiceZV;

  // --- Intervals of a course (FDisponibiliteCours) ---
  // Adds [ADebut..AFin] on ADomaine to the course's intervals of the genre:
  // an availability first takes the wishes it covers away; a wish is kept
  // only where no availability of its weeks lies; then it merges with the
  // intervals of its genre it overlaps or touches. AResultat is the
  // operation's result (nil).
  void AjouterIntervalleDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, TRef<IResultat>& AResultat,
                                      TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine, uint32_t AFin);
  // Takes [ADebut..AFin] on ADomaine out of the course's intervals of the
  // genre: an interval it overlaps keeps the places outside the request,
  // and the weeks outside ADomaine on the places within it.
  void EnleverIntervalleDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, TRef<IResultat>& AResultat,
                                      TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine, uint32_t AFin);
  // A copy, for the destination, of every interval of the source (both
  // genres, in key order).
  void RecopierDisponibilitesCours(uint32_t ANumeroCoursSource, uint32_t ANumeroCoursDestination);
  void SupprimerDisponibilitesDuCours(uint32_t ANumeroCours);
  void SupprimerDisponibilitesDuGenreDuCours(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre);
  // Recomputes the compactability of the children of the course's parent
  // (of its own children for a parent): the union of the comparisons
  // (ComparerCours on the mask 26367) of each child with every following
  // one, given to every child; nothing for a simple course. The course
  // table's cursor is restored.
  void MAJCompactabiliteFils(uint32_t ANumeroCours);

  // --- Intervals of a resource (FDisponibiliteRessource), the same ---
  void AjouterIntervalleDisponibiliteRessource(uint32_t ANumeroRessource, uint32_t ADebut, TRef<IResultat>& AResultat,
                                               TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine,
                                               uint32_t AFin);
  void EnleverIntervalleDisponibiliteRessource(uint32_t ANumeroRessource, uint32_t ADebut, TRef<IResultat>& AResultat,
                                               TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine,
                                               uint32_t AFin);
  void RecopierDisponibilitesRessource(uint32_t ANumeroRessourceSource, uint32_t ANumeroRessourceDestination);
  void SupprimerDisponibilitesDeRessource(uint32_t ANumeroRessource);

 protected:
  void DefinirProxies() override {}
};

// The course-availability buffer becomes a new interval (its pending edit
// cancelled), the table on it (on 0 when the creation failed); every
// exception is swallowed.
void CreerDisponibiliteCoursDepuisCourant(TServiceZV* AService);
// ARecord becomes a new resource interval, the table on it (on 0 when the
// creation failed); every exception is swallowed.
void CreerDisponibiliteRessource(TServiceZV* AService, const TypeDisponibiliteRessource& ARecord);
