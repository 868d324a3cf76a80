/*
 * Keeps the availability intervals of courses and resources normalised as they are added, removed
 * and copied. A public method builds the interval algebra over its table, and ModifierIntervalles
 * runs an addition or a removal in a transaction. The algebra is recursive: it treats the first
 * stored interval that matters, cuts it against the request and calls itself on the pieces, so the
 * table carries the state from one step to the next. Apart from that, the code turns days into
 * ranges of places, recomputes the compactability of child courses and creates intervals from a
 * record.
 */
#include "services/ImplServiceZV_Donnee.h"

#include <algorithm>

#include "rules/SupCoursRessources.h"
#include "rules/requetes/Requetes_Cours.h"

TypeDecoupageIntervalles DecouperIntervalles(int64_t ADebut, int64_t AFin, int64_t APlaceDebut, int64_t APlaceFin) {
  // Request [3..4] against stored [0..9] gives [0..2] on the left and [5..9] on the right, both of
  // the stored interval, and [3..4] in common. Without an overlap the common part would start
  // after its end, so callers test for one first.
  TypeDecoupageIntervalles r;
  // Only one of the two intervals can stick out at a given end, so one part and a flag are enough.
  // With equal starts neither branch runs and Gauche keeps Debut = -1, which Presente reads as
  // absent.
  if (ADebut < APlaceDebut)
    r.Gauche = {ADebut, APlaceDebut - 1, true};
  else if (APlaceDebut < ADebut)
    r.Gauche = {APlaceDebut, ADebut - 1, false};
  if (APlaceFin < AFin)
    r.Droite = {APlaceFin + 1, AFin, true};
  else if (AFin < APlaceFin)
    r.Droite = {AFin + 1, APlaceFin, false};
  r.Commun = {std::max(ADebut, APlaceDebut), std::min(AFin, APlaceFin), false};
  return r;
}

namespace {

// The interval algebra over one availability table (T its record) and the
// table of its elements. Places are held on 64 bits so that the neighbours
// of any Cardinal place can be written.
//
// Each step reads the stored interval it examines into a copy before its
// recursive calls, which move the table's cursor: the later parts of the
// step work on that copy, never on the cursor.
template <class TTable, class T>
class TIntervallesDisponibilite {
 public:
  TIntervallesDisponibilite(TTable* ADispos, TIndexComparaisonRTTI<T>* AIndex, TXiCourant* AElements)
      : FDispos(ADispos), FIndex(AIndex), FElements(AElements) {}

  // The element's intervals of the genre, in the order of the key (element,
  // genre), ties by ascending number.
  std::vector<uint32_t> DuGenre(uint32_t AElement, TypeGenreDisponibilite AGenre) {
    // The index is ordered on these two fields, so the rest of the mask can stay zero.
    T masque{};
    masque.NumeroArticle = AElement;
    masque.Genre = AGenre;
    return FIndex->TrouverNumeros_(&masque, 0);
  }

  // The element positioned; false when the number is not one.
  bool PositionnerElement(uint32_t AElement) { return AElement != 0 && FElements->AccederParNumero(AElement); }

  // The pieces go back through Ajouter and so are compared again with all that is stored, which
  // lets one addition join several intervals. With [0..2] and [4..6] stored on the same weeks,
  // adding [3..3] gives [0..3], then [0..6].
  void Ajouter(uint32_t A, TypeGenreDisponibilite G, int64_t D, int64_t F, const TypeDomaine& W) {
    // An availability replaces the wishes it covers.
    if (G == GRDisponibilite) Enlever(A, GRVoeu, D, F, W);
    // A wish is kept only outside the places, or the weeks, of the first
    // availability it meets.
    if (G == GRVoeu)
      for (uint32_t n : DuGenre(A, GRDisponibilite)) {
        const T s = Lire(n);
        const int64_t PD = s.PlaceDebut, PF = s.PlaceFin;
        const TypeDomaine V = s.DomaineDisponibilite;
        if (F < PD || PF < D || (V * W).EstVide()) continue;
        // Take a wish [0..9] on weeks 1-10 and an availability [3..5] on 1-4. The calls add [0..2]
        // and [6..9] on 1-10, then [0..9] on 5-10, which merges with them and leaves [3..5] on
        // 5-10 between the two.
        if (D < PD) Ajouter(A, G, D, PD - 1, W);
        if (PF < F) Ajouter(A, G, PF + 1, F, W);
        // W - V shares no week with this availability, so the nested call passes over it. When V
        // covers W there is nothing left to place.
        if (!(W - V).EstVide()) Ajouter(A, G, D, F, W - V);
        // The calls above have dealt with the whole request; going on to the next availability
        // would add it again.
        return;
      }
    for (uint32_t n : DuGenre(A, G)) {
      const T s = Lire(n);
      const int64_t PD = s.PlaceDebut, PF = s.PlaceFin;
      const TypeDomaine V = s.DomaineDisponibilite;
      const bool chevauche = F >= PD && PF >= D;
      if (chevauche && V == W) {
        // The same weeks: one interval over both.
        const int64_t debut = std::min(D, PD), fin = std::max(F, PF);
        // Stored [0..3] and request [1..2]: the bounds stay 0 and 3 and nothing is written. With a
        // request [2..6] the union is [0..6], and the stored interval must be destroyed first, or
        // the nested call would meet it again.
        if (debut != PD || fin != PF) {
          FDispos->DetruireCS(n);
          Ajouter(A, G, debut, fin, W);
        }
        // The nested call may have destroyed intervals whose numbers are still in the list, so the
        // loop must not go on.
        return;
      }
      if (chevauche) {
        // Other weeks: the common places on both sets of weeks, each part
        // outside on the weeks of the interval it comes from.
        FDispos->DetruireCS(n);
        const TypeDecoupageIntervalles p = DecouperIntervalles(D, F, PD, PF);
        // Stored [0..5] on 1-10, adding [1..2] on 1-5: the common [1..2] is put back on 1-10, then
        // [0..0] and [3..5] on 1-10 touch it and are joined, which gives [0..5] again.
        Ajouter(A, G, p.Commun.Debut, p.Commun.Fin, V + W);
        for (const TypePartieIntervalle& partie : {p.Gauche, p.Droite})
          if (partie.Presente()) Ajouter(A, G, partie.Debut, partie.Fin, partie.DeLaDemande ? W : V);
        return;
      }
      // Neighbours are joined on identical weeks only; on different weeks both stay as they are.
      if (V == W && (PD == F + 1 || D == PF + 1)) {
        FDispos->DetruireCS(n);
        if (D == PF + 1)
          Ajouter(A, G, PD, F, W);
        else
          Ajouter(A, G, D, PF, W);
        return;
      }
    }
    // Reached when no stored interval of the genre shares a place with the request and none on the
    // same weeks touches it, so a plain creation keeps the intervals normalised.
    Creer(A, G, D, F, W);
  }

  // Handles the first interval that overlaps the request on some of its
  // weeks; the parts of the request outside it are removed in turn.
  void Enlever(uint32_t A, TypeGenreDisponibilite G, int64_t D, int64_t F, const TypeDomaine& W) {
    for (uint32_t n : DuGenre(A, G)) {
      const T s = Lire(n);
      const int64_t PD = s.PlaceDebut, PF = s.PlaceFin;
      const TypeDomaine V = s.DomaineDisponibilite;
      if (F < PD || PF < D || (V * W).EstVide()) continue;
      const TypeDecoupageIntervalles p = DecouperIntervalles(D, F, PD, PF);
      // Stored [0..9] on 1-10, removing [3..4] on 1-5: the weeks left are 6-10, so the article
      // becomes [3..4] on 6-10, and [0..2] and [5..9] are created on 1-10.
      const TypeDomaine reste = V - W;
      if (reste.EstVide()) {
        FDispos->DetruireCS(n);
      } else {
        // The stored article is reused for the common places, so it keeps its number and its other
        // fields.
        T commun = s;
        commun.PlaceDebut = static_cast<uint32_t>(p.Commun.Debut);
        commun.PlaceFin = static_cast<uint32_t>(p.Commun.Fin);
        commun.DomaineDisponibilite = reste;
        FDispos->ModifierCS(n, commun);
      }
      for (const TypePartieIntervalle& partie : {p.Gauche, p.Droite}) {
        if (!partie.Presente()) continue;
        // A part of the request may meet other stored intervals and goes back through Enlever. A
        // part of the stored interval only keeps what it had, so it is created directly on its
        // weeks V.
        if (partie.DeLaDemande)
          Enlever(A, G, partie.Debut, partie.Fin, W);
        else
          Creer(A, G, partie.Debut, partie.Fin, V);
      }
      // The common places are not looked for in the remaining intervals. This relies on the
      // intervals of one genre sharing no place, as Ajouter leaves them.
      return;
    }
  }

  void Recopier(uint32_t ASource, uint32_t ADestination) {
    for (uint32_t n : FDispos->NumerosArticlesDArticleNumero(ASource)) {
      // Copies are written as they stand, not through Ajouter, so they are not merged with
      // intervals the destination already holds. The source's ident is not carried over.
      T copie = Lire(n);
      copie.Ident = 0;
      copie.NumeroArticle = ADestination;
      Positionner(FDispos->CreerCS(copie));
    }
  }
  void Supprimer(uint32_t AElement) {
    for (uint32_t n : FDispos->NumerosArticlesDArticleNumero(AElement)) FDispos->DetruireCS(n);
  }
  void SupprimerDuGenre(uint32_t AElement, TypeGenreDisponibilite G) {
    for (uint32_t n : DuGenre(AElement, G)) FDispos->DetruireCS(n);
  }

 private:
  T Lire(uint32_t n) const {
    T r{};
    FDispos->Get(n, r);
    return r;
  }
  // A new interval, the table on it; a refusal raises.
  void Creer(uint32_t A, TypeGenreDisponibilite G, int64_t D, int64_t F, const TypeDomaine& W) {
    T r{};
    FDispos->InitialiserArticle(r);
    r.Genre = G;
    r.NumeroArticle = A;
    // The casts lose nothing: a bound is either a given place or a neighbour computed only where
    // the other interval reaches further, so it stays between 0 and the greatest Cardinal.
    r.PlaceDebut = static_cast<uint32_t>(D);
    r.PlaceFin = static_cast<uint32_t>(F);
    r.DomaineDisponibilite = W;
    Positionner(FDispos->CreerCS(r));
  }
  void Positionner(uint32_t ANumero) { FDispos->AccederParNumero(ANumero); }

  TTable* FDispos;
  TIndexComparaisonRTTI<T>* FIndex;
  TXiCourant* FElements;
};

using TIntervallesCours = TIntervallesDisponibilite<TXiDisponibiliteCours, TypeDisponibiliteCours>;
using TIntervallesRessource = TIntervallesDisponibilite<TXiDisponibiliteRessource, TypeDisponibiliteRessource>;

TIntervallesCours IntervallesCours(TBaseXiZV* ABase) {
  TXiDisponibiliteCours* t = ABase->XiDisponibiliteCours();
  return TIntervallesCours(t, t->FIndexParNumeroCoursEtGenre, ABase->XiCours());
}
TIntervallesRessource IntervallesRessource(TBaseXiZV* ABase) {
  TXiDisponibiliteRessource* t = ABase->XiDisponibiliteRessource();
  return TIntervallesRessource(t, t->FIndexParNumeroRessourceEtGenre, ABase->XiRessource());
}

// An addition (AAjout) or a removal of [D..F] on W of the element's
// intervals of genre G, in a transaction of its own, whose result it
// gives: nothing when the number is not an element.
template <class I>
void ModifierIntervalles(TServiceZV* AService, I AIntervalles, uint32_t AElement, bool AAjout, uint32_t D, uint32_t F,
                         TypeGenreDisponibilite G, const TypeDomaine& W, TRef<IResultat>& AResultat) {
  // Cleared first, so that an exception leaves no earlier result in the caller's variable.
  AResultat = nullptr;
  AResultat = DansTransactionService(AService, [&]() -> TRef<IResultat> {
    // An unknown number gives nil just as a success does, so AResultat does not tell the two
    // apart.
    if (!AIntervalles.PositionnerElement(AElement)) return nullptr;
    if (AAjout)
      AIntervalles.Ajouter(AElement, G, D, F, W);
    else
      AIntervalles.Enlever(AElement, G, D, F, W);
    return nullptr;
  });
}

}  // namespace

std::vector<std::pair<uint32_t, uint32_t>> IntervallesJoursEtPlaces(int32_t APremierJour, int32_t ADernierJour,
                                                                    int32_t APlaceJourDebut, int32_t APlaceJourFin,
                                                                    uint32_t APlacesParJour) {
  std::vector<std::pair<uint32_t, uint32_t>> r;
  // Made signed so that the products and ppj - 1 stay signed; mixed with an unsigned value, the
  // days and places would be converted too.
  const auto ppj = static_cast<int32_t>(APlacesParJour);
  // Whole days touch one another: with 10 places a day, day 1 ends at 19 and day 2 starts at 20,
  // so one range holds them all.
  if (APremierJour == ADernierJour || (APlaceJourDebut == 0 && APlaceJourFin == ppj - 1)) {
    r.emplace_back(APremierJour * ppj + APlaceJourDebut, ADernierJour * ppj + APlaceJourFin);
  } else {
    for (int32_t d = APremierJour; d <= ADernierJour; ++d)
      r.emplace_back(d * ppj + APlaceJourDebut, d * ppj + APlaceJourFin);
  }
  return r;
}

void TServiceDonnee::AjouterIntervalleDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, TRef<IResultat>& AResultat,
                                                    TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine,
                                                    uint32_t AFin) {
  ModifierIntervalles(this, IntervallesCours(BaseXiZV()), ANumeroCours, true, ADebut, AFin, AGenre, ADomaine, AResultat);
}

void TServiceDonnee::EnleverIntervalleDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, TRef<IResultat>& AResultat,
                                                    TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine,
                                                    uint32_t AFin) {
  ModifierIntervalles(this, IntervallesCours(BaseXiZV()), ANumeroCours, false, ADebut, AFin, AGenre, ADomaine,
                      AResultat);
}

void TServiceDonnee::AjouterIntervalleDisponibiliteRessource(uint32_t ANumeroRessource, uint32_t ADebut,
                                                             TRef<IResultat>& AResultat, TypeGenreDisponibilite AGenre,
                                                             const TypeDomaine& ADomaine, uint32_t AFin) {
  ModifierIntervalles(this, IntervallesRessource(BaseXiZV()), ANumeroRessource, true, ADebut, AFin, AGenre, ADomaine,
                      AResultat);
}

void TServiceDonnee::EnleverIntervalleDisponibiliteRessource(uint32_t ANumeroRessource, uint32_t ADebut,
                                                             TRef<IResultat>& AResultat, TypeGenreDisponibilite AGenre,
                                                             const TypeDomaine& ADomaine, uint32_t AFin) {
  ModifierIntervalles(this, IntervallesRessource(BaseXiZV()), ANumeroRessource, false, ADebut, AFin, AGenre, ADomaine,
                      AResultat);
}

void TServiceDonnee::RecopierDisponibilitesCours(uint32_t ANumeroCoursSource, uint32_t ANumeroCoursDestination) {
  TIntervallesCours i = IntervallesCours(BaseXiZV());
  // No transaction is opened here, so a caller that wants all the copies or none has to open its
  // own.
  if (BaseXiZV()->XiCours()->Existe(ANumeroCoursDestination)) i.Recopier(ANumeroCoursSource, ANumeroCoursDestination);
}

void TServiceDonnee::RecopierDisponibilitesRessource(uint32_t ANumeroRessourceSource,
                                                     uint32_t ANumeroRessourceDestination) {
  TIntervallesRessource i = IntervallesRessource(BaseXiZV());
  if (BaseXiZV()->XiRessource()->Existe(ANumeroRessourceDestination))
    i.Recopier(ANumeroRessourceSource, ANumeroRessourceDestination);
}

void TServiceDonnee::SupprimerDisponibilitesDuCours(uint32_t ANumeroCours) {
  if (BaseXiZV()->XiCours()->Existe(ANumeroCours)) IntervallesCours(BaseXiZV()).Supprimer(ANumeroCours);
}

void TServiceDonnee::SupprimerDisponibilitesDuGenreDuCours(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) {
  if (BaseXiZV()->XiCours()->Existe(ANumeroCours)) IntervallesCours(BaseXiZV()).SupprimerDuGenre(ANumeroCours, AGenre);
}

void TServiceDonnee::SupprimerDisponibilitesDeRessource(uint32_t ANumeroRessource) {
  if (BaseXiZV()->XiRessource()->Existe(ANumeroRessource))
    IntervallesRessource(BaseXiZV()).Supprimer(ANumeroRessource);
}

void TServiceDonnee::MAJCompactabiliteFils(uint32_t ANumeroCours) {
  TXiCours* cours = BaseXiZV()->XiCours();
  // The cast is not checked at run time: RequetesCours() must really give a TRequetesCours.
  const auto* requetes = static_cast<const TRequetesCours*>(BaseXiZV()->RequetesCours());
  cours->SauverCourant();
  // The table's cursor and article buffer serve as working space below. The destructor puts them
  // back on every way out, early return and exceptions included, so it has to be in place before
  // the first move.
  struct TRestauration {
    TXiCours* Table;
    ~TRestauration() { Table->RestaurerCourant(); }
  } restauration{cours};
  if (!cours->AccederParNumero(ANumeroCours) || cours->ArticleCourant.ParenteCours == CoursSimple) return;
  // A child leads to its parent, so a call for any course of the family works on the same list of
  // children.
  const uint32_t pere =
      cours->ArticleCourant.ParenteCours == CoursFils ? requetes->NumeroPere(ANumeroCours) : ANumeroCours;
  const TCardinalDynArray fils = requetes->ListeFils(pere);
  constexpr uint16_t KCriteres = 26367;  // every criterion but the state and the place
  const TypeEnsembleCompactabilite arret{NonCompactable, NonEvaluable};
  TypeEnsembleCompactabilite ensemble;
  // With three children the pairs run 0-1, 0-2, 1-2. Writing i + 1 < size avoids size - 1, which
  // would wrap on an empty list. A single child forms no pair.
  for (size_t i = 0; i + 1 < fils.size(); ++i)
    for (size_t j = i + 1; j < fils.size(); ++j) {
      const TypeEnsembleCompactabilite c = ComparerCours(fils[i], fils[j], KCriteres, BaseXiZV());
      // Only these three outcomes enter the union; anything else the comparison reports is
      // dropped.
      for (TypeGenreCompactabilite g : {NonIdentique, NonCompactable, NonEvaluable})
        if (c.Contient(g)) ensemble.Inclure(g);
      if (ensemble == arret) break;
    }
  // A second pass, because the union must be finished before it is given to the children. Each one
  // is positioned first, as the change is made in the article buffer that EnregistrerCoursCourant
  // saves.
  for (uint32_t f : fils) {
    if (!cours->AccederParNumero(f)) continue;
    cours->ArticleCourant.Compactabilite = ensemble;
    EnregistrerCoursCourant(this);
  }
}

void CreerDisponibiliteCoursDepuisCourant(TServiceZV* AService) {
  TXiDisponibiliteCours* dispos = AService->BaseXiZV()->XiDisponibiliteCours();
  uint32_t numero = 0;
  try {
    // Copied before the rollback, which discards the edit held in the buffer.
    const TypeDisponibiliteCours copie = dispos->ArticleCourant;
    dispos->RollbackCourant();
    numero = dispos->CreerCS(copie);
  } catch (...) {
    numero = 0;
  }
  // Nothing is returned, so the cursor is how a caller learns the outcome: on the new interval, or
  // on 0 after a failure.
  dispos->AccederParNumero(numero);
}

void CreerDisponibiliteRessource(TServiceZV* AService, const TypeDisponibiliteRessource& ARecord) {
  TXiDisponibiliteRessource* dispos = AService->BaseXiZV()->XiDisponibiliteRessource();
  uint32_t numero = 0;
  try {
    // The record comes from the caller, so there is no pending edit to copy and cancel as there is
    // for a course.
    numero = dispos->CreerCS(ARecord);
  } catch (...) {
    numero = 0;
  }
  dispos->AccederParNumero(numero);
}
