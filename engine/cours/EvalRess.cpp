/*
 * Rates how well a course would fit at a place in a resource's week. The constructor cuts the day
 * into segments, Initialiser resets a table with one cell per place, and AjouterCousin and
 * AjouterIndisponibilite then update the cells around each occupation. A cell holds, per week, the
 * free slots on either side within its segment, the gap to a course and whether courses lie before
 * or after in the day. ValeurDeLaPlace turns these into a weighted score. Cousins go in before
 * unavailabilities, because a cousin overwrites the gaps that an unavailability shortens.
 */
#include "engine/cours/EvalRess.h"

#include <algorithm>

#include "model/base/BaseXiZV.h"

namespace {

// Week s is stored at index s - 1, so ADomaine must stay within weeks 1 to 52; MarquerOccupation
// applies the mask first. The value has to fit in a byte.
void PoserValeur(std::array<uint8_t, 52>& AOctets, uint32_t AValeur, const TypeDomaine& ADomaine) {
  for (uint32_t s : ADomaine.SemainesPresentes()) AOctets[s - 1] = static_cast<uint8_t>(AValeur);
}

// A zero marks a limit already met: the week leaves ADomaine there.
bool PoserValeurSiNonNulle(std::array<uint8_t, 52>& AOctets, uint32_t AValeur, TypeDomaine& ADomaine) {
  for (uint32_t s : ADomaine.SemainesPresentes()) {
    if (AOctets[s - 1] != 0)
      AOctets[s - 1] = static_cast<uint8_t>(AValeur);
    else
      ADomaine -= TypeDomaine{s};
  }
  return !ADomaine.EstVide();
}

// Stops at zero instead of wrapping: 3 less 5 gives 0.
void DecrementerValeur(std::array<uint8_t, 52>& AOctets, uint32_t AQuantite, const TypeDomaine& ADomaine) {
  for (uint32_t s : ADomaine.SemainesPresentes())
    AOctets[s - 1] = AOctets[s - 1] > AQuantite ? static_cast<uint8_t>(AOctets[s - 1] - AQuantite) : 0;
}

}  // namespace

TEvalRess::TEvalRess(TBaseXiZV& ABase)
    : FNombre(ABase.ParametresTemps()->PlacesParSemaine()), FPlacesParJour(ABase.ParametresTemps()->PlacesParJour()) {
  FTable.resize(FNombre);
  const TParametresDemiPension& dp = *ABase.DemiPension();
  // The first limit has to be there before AjouterLimite, which reads the last one. With 10 places
  // a day and a half-day limit at 5, the limits are 0, 5, 10 and FMaxTrou is 5.
  FBreaks.push_back(0);
  if (dp.Activation()) {
    AjouterLimite(dp.Debut());
    AjouterLimite(dp.Fin());
  } else {
    AjouterLimite(dp.PlaceDemiJournee());
  }
  AjouterLimite(FPlacesParJour);
  for (size_t i = 1; i < FBreaks.size(); ++i) FMaxTrou = std::max(FMaxTrou, FBreaks[i] - FBreaks[i - 1]);
}

// Ignores a limit that is not above the last, so the limits strictly increase and no segment is
// empty.
void TEvalRess::AjouterLimite(uint32_t ALimite) {
  if (ALimite > FBreaks.back()) FBreaks.push_back(ALimite);
}

// Must run before the occupations of a new resource are added, as it erases the previous ones.
// With limits 0, 5, 10, place 7 is at offset 2 of the second segment and gets 2 free slots before
// it and 2 after.
void TEvalRess::Initialiser(TypeGenreRessource AGenreRessource) {
  FGenreRessource = AGenreRessource;
  FCache.Valide = false;
  if (FPlacesParJour == 0) return;
  const uint32_t premier = std::min(FPlacesParJour, FNombre);
  for (uint32_t p = 0; p < premier; ++p) {
    TypeCelluleEvalRess& c = FTable[p];
    c = TypeCelluleEvalRess{};
    // The segment holding the place; past the last limit, the last one.
    size_t i = 0;
    while (i + 2 < FBreaks.size() && p >= FBreaks[i + 1]) ++i;
    const uint32_t debut = FBreaks[i], longueur = i + 1 < FBreaks.size() ? FBreaks[i + 1] - debut : 1;
    const uint32_t k = p - debut;
    c.LibresAvant.fill(static_cast<uint8_t>(k));
    c.LibresApres.fill(static_cast<uint8_t>(longueur - 1 - k));
  }
  // Each later day starts as a copy of the first, since the limits are the same every day.
  for (uint32_t p = premier; p < FNombre; ++p) FTable[p] = FTable[p % FPlacesParJour];
}

void TEvalRess::AjouterCousin(uint32_t APlaceDebut, uint32_t ADuree, const TypeDomaine& ADomaineAjout) {
  // The end passed below is inclusive, so a zero duration would put it before the start, or wrap
  // at place 0.
  if (ADuree == 0) return;
  MarquerOccupation(true, APlaceDebut, APlaceDebut + ADuree - 1, ADomaineAjout);
}

// APlaceFin is inclusive. Free slots are cut as for a course, but no occupation mark is set and
// existing gaps shrink.
void TEvalRess::AjouterIndisponibilite(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaineAjout) {
  MarquerOccupation(false, APlaceDebut, APlaceFin, ADomaineAjout);
}

void TEvalRess::MarquerOccupation(bool ACousin, uint32_t APlaceDebut, uint32_t APlaceFin,
                                  const TypeDomaine& ADomaine) {
  // An occupation starting outside the week (a cousin placed beyond the
  // grid) has no cell to mark; one running past the week stops at its end.
  if (APlaceDebut >= FNombre || APlaceFin < APlaceDebut || FPlacesParJour == 0) return;
  const uint32_t fin = std::min(APlaceFin, FNombre - 1);
  const TypeDomaine w = ADomaine * MasqueSemainesAnnee;
  FCache.Valide = false;
  const uint32_t debutJour = APlaceDebut - APlaceDebut % FPlacesParJour;
  // Number of unavailable places to take off the gaps, counted day by day. With 10 places a day, 7
  // to 11 takes 3 off the places before it (7, 8, 9) and, after the change further down, 2 off
  // those after it (10, 11).
  uint32_t etendue = fin - APlaceDebut + 1;
  if (!ACousin) etendue = std::min(etendue, debutJour + FPlacesParJour - APlaceDebut);

  // One side of the occupation, from the place next to it outwards: the
  // free slots of the side facing it, the gap to it and the occupation mark
  // of that side, each week going on until it meets a limit or an
  // occupation already there.
  auto marquerCote = [&](uint32_t APremiere, uint32_t ANombre, bool AVersLAvant) {
    // Three separate sets of weeks, because each update stops for its own reason. Free slots stop
    // at a segment limit, gaps run across limits but stop once a course lies on the other side,
    // and marks stop where they are already set.
    TypeDomaine w1 = w, w2 = w, w3 = w;
    bool go1 = true, go2 = true, go3 = ACousin;
    for (uint32_t n = 0; n < ANombre && (go1 || go2 || go3); ++n) {
      TypeCelluleEvalRess& c = FTable[AVersLAvant ? APremiere - n : APremiere + n];
      auto& libres = AVersLAvant ? c.LibresApres : c.LibresAvant;
      TypeDomaine& marqueVersOccupation = AVersLAvant ? c.OccupeAvant : c.OccupeApres;
      TypeDomaine& marqueDuCote = AVersLAvant ? c.OccupeApres : c.OccupeAvant;
      if (go1) go1 = PoserValeurSiNonNulle(libres, n, w1);
      w2 -= marqueVersOccupation;
      go2 = !w2.EstVide();
      if (ACousin) {
        if (go2) PoserValeur(c.Ecart, n, w2);
        if (go3) {
          w3 -= marqueDuCote;
          marqueDuCote += w3;
          go3 = !w3.EstVide();
        }
      } else if (go2) {
        // The gap should reflect usable places only: with a course at 7 and places 4 and 5
        // unavailable, the gap from place 2 drops from 4 to 2.
        DecrementerValeur(c.Ecart, etendue, w2);
      }
    }
  };
  // The walk ends at the start of the day, so a gap never spans two days.
  if (APlaceDebut > debutJour) marquerCote(APlaceDebut - 1, APlaceDebut - debutJour, true);
  for (uint32_t p = APlaceDebut; p <= fin; ++p) {
    TypeCelluleEvalRess& c = FTable[p];
    // These zeros also stop the free-slot updates of occupations added later.
    PoserValeur(c.LibresAvant, 0, w);
    PoserValeur(c.LibresApres, 0, w);
    if (ACousin) {
      c.OccupeAvant += w;
      c.OccupeApres += w;
    }
  }
  const uint32_t debutJourFin = fin - fin % FPlacesParJour;
  // The last day may be incomplete, hence the second bound.
  const uint32_t dernier = std::min(debutJourFin + FPlacesParJour - 1, FNombre - 1);
  if (!ACousin && debutJourFin != debutJour) etendue = fin - debutJourFin + 1;
  if (dernier > fin) marquerCote(fin + 1, dernier - fin, false);
}

int32_t TEvalRess::ValeurDeLaPlace(uint32_t APlace, uint32_t ASemaine, uint32_t ADuree,
                                   const TypePonderationsCalculateur& P) {
  if (APlace >= FNombre || ASemaine < 1 || ASemaine > 52 || FPlacesParJour == 0) return 0;
  const TypeCelluleEvalRess& c = FTable[APlace];
  const bool a = c.OccupeAvant.Contient(ASemaine), b = c.OccupeApres.Contient(ASemaine);
  const uint8_t f = c.Ecart[ASemaine - 1], g = c.LibresAvant[ASemaine - 1], h = c.LibresApres[ASemaine - 1];
  if (FCache.Valide && FCache.Place == APlace && FCache.Duree == ADuree && FCache.A == a && FCache.B == b &&
      FCache.F == f && FCache.G == g && FCache.H == h)
    return FCache.Resultat;
  const int64_t trou = FGenreRessource == TypeGenreRessource::Professeur ? P[TrouProf] : P[TrouClasse];
  const int64_t duree = ADuree, regroupement = P[Regroupement];
  // The DemiHeureStupide weight applies to an even duration starting on an odd slot of the day,
  // such as duration 2 at slot 3.
  int64_t r = (APlace % FPlacesParJour) % 2 == 1 && ADuree % 2 == 0 ? P[DemiHeureStupide] : 0;
  if (a && b) {
    // Between two courses the place fills a gap, so it takes back the gap weight for each slot it
    // uses.
    r -= duree * trou;
  } else {
    // Slots left after the course in its segment: h = 4 with duration 2 leaves 3. A negative
    // result means that the course runs past the free block, so l and the size m of the block
    // reached are read from its last place.
    int64_t l = int64_t{h} - duree + 1, m = 0;
    if (l < 0) {
      const uint32_t derniere = APlace + ADuree - 1;
      if (derniere < FNombre) {
        const TypeCelluleEvalRess& c2 = FTable[derniere];
        l = c2.LibresApres[ASemaine - 1];
        m = int64_t{c2.LibresAvant[ASemaine - 1]} + c2.LibresApres[ASemaine - 1] + 1;
      }
    }
    // Compares the squares of the free pieces left with that of the initial block t. With g = h =
    // 2, duration 1 and no course that day, this gives 4 + 4 - 25 - 100 = -117 hundredths of the
    // grouping weight. Beside a course, the piece facing it is left out of the squares and counted
    // as a gap instead.
    const int64_t t = int64_t{g} + h + 1;
    const int64_t gg = int64_t{g} * g;
    if (a)
      r += (l * l - t * t - m * m) * regroupement / 100 + int64_t{f} * trou;
    else if (b)
      r += (gg - t * t - m * m) * regroupement / 100 + (int64_t{f} - duree + 1) * trou;
    else
      r += (gg + l * l - t * t - m * m - 100) * regroupement / 100;
  }
  if (r > 32767) r = 32766;
  if (r < -32767) r = -32766;
  FCache = {true, APlace, ADuree, a, b, f, g, h, static_cast<int32_t>(r)};
  return FCache.Resultat;
}
