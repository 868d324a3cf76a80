// The availabilities of courses: rectangles of days and places of the day
// added to or taken from a course (its parent's for a child, which holds
// the availabilities of its family), for one course or an array of them,
// and intervals of places given directly.
#include "services/ImplServiceZV_Cours.h"

#include "rules/SupParenteCours.h"

TRef<IResultat> TServiceCours::DisponibiliteJoursEtPlaces(uint32_t ANumeroCours, const TypeDemandeJoursEtPlaces& ADemande,
                                                          TypeResultatModificationDisponibilite& AResultat) {
  // The operation is held until the method returns, so the transaction and the writes inside it
  // run under the name that matches the direction of the request.
  const auto operation = OuvrirOperation(ADemande.Ajout ? u"AjouterUneDisponibilite" : u"EnleverUneDisponibilite");
  return DansTransaction([&]() -> TRef<IResultat> {
    // Set before the first check, so that a refusal for missing rights leaves RMI_Erreur. The
    // later refusals overwrite it before they raise their result, because the caller reads
    // AResultat even when the call ends in an exception.
    AResultat = RMI_Erreur;
    ExigerDroitModificationCours();
    // Tested before the weeks: a course that is both protected and on locked weeks is reported as
    // protected, for an addition as for a removal.
    if (CoursProtegePourUtilisateurConnecte(ANumeroCours, BaseXiZV())) {
      AResultat = RMI_Protege;
      DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
    }
    // One unlocked potential week is enough to go on. With weeks 1 to 12 locked, a course on weeks
    // 1 to 10 is refused and a course on weeks 1 to 13 passes thanks to week 13.
    if ((LireCours(ANumeroCours).DomainePotentiel - SemainesVerrouillees()).EstVide()) {
      // A removal on locked weeks counts as protected, an addition as failed.
      AResultat = ADemande.Ajout ? RMI_Erreur : RMI_Protege;
      DeclencherResultat<TResultatBaseModificationHorsDomaine>();
    }
    // The checks above read the course that was asked for; from here on the writes go to the
    // course that holds the availabilities, so a change asked of one child shows for its brothers
    // too.
    const uint32_t cible = NumeroPere(ANumeroCours);
    const TypeDomaine semaines = Masquer(ADemande.Domaine);
    // Days backwards add or remove nothing, whole days included.
    if (ADemande.DernierJour >= ADemande.PremierJour) {
      const uint32_t ppj = BaseXiZV()->ParametresTemps()->PlacesParJour();
      // Places are turned into places of the week. With 10 places a day, days 1 to 3 and places 2
      // to 4 give 12..14, 22..24 and 32..34, while places 0 to 9 cover whole days and give the
      // single interval 10..39.
      for (const auto& [debut, fin] : IntervallesJoursEtPlaces(
               static_cast<int32_t>(ADemande.PremierJour), static_cast<int32_t>(ADemande.DernierJour),
               static_cast<int32_t>(ADemande.PlaceJourDebut), static_cast<int32_t>(ADemande.PlaceJourFin), ppj)) {
        // The end of the interval is the last argument, after the genre and the weeks, and not
        // next to its start.
        TRef<IResultat> x;
        if (ADemande.Ajout)
          AjouterIntervalleDisponibilite(cible, debut, x, ADemande.Genre, semaines, fin);
        else
          EnleverIntervalleDisponibilite(cible, debut, x, ADemande.Genre, semaines, fin);
      }
    }
    // Reached also when no interval was written: days given backwards end as RMI_OK, not as a
    // failure.
    AResultat = RMI_OK;
    return nullptr;
  });
}

TRef<IResultat> TServiceCours::DisponibiliteDuTableau(const TCardinalDynArray& ATableauCours,
                                                      const TypeDemandeJoursEtPlaces& ADemande,
                                                      uint32_t& ANbTotalementTraites,
                                                      uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
                                                      TypeOptionOperationTableau AOption) {
  // Reset before the walk, since the counters are only added to afterwards; an empty array
  // therefore leaves three zeros whatever the caller had in them.
  ANbTotalementTraites = ANbTraitesPartiellement = ANbProteges = 0;
  const auto operation =
      OuvrirOperation(ADemande.Ajout ? u"AjouterUneDisponibiliteDuTableau" : u"EnleverUneDisponibiliteDuTableau");
  // The walk never stops on a course's failure: under OOT_AnnulerSiErreur
  // the courses are recorded as under OOT_ContinuerSiErreur, which hands
  // the same result out at the end.
  const TypeOptionOperationTableau option = AOption == OOT_AnnulerSiErreur ? OOT_ContinuerSiErreur : AOption;
  // Each course goes through the single-course method, with its own checks and its own outcome, so
  // a refused course does not keep the next ones from being treated.
  return OperationTableauCours(ATableauCours, option, [&](uint32_t n, uint32_t&) -> TRef<IResultat> {
    // The course counts by the outcome its step reached, refused or not.
    TypeResultatModificationDisponibilite resultat = RMI_Erreur;
    // The outcome is declared outside the try block so that the handler can still read what the
    // step wrote before it was refused.
    try {
      TRef<IResultat> r = DisponibiliteJoursEtPlaces(n, ADemande, resultat);
      CompterResultatDisponibilite(resultat, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges);
      return r;
    } catch (...) {
      // Counted here because a refusal skips the count above, then thrown again so that the walk
      // records the course among the failures. A protected course followed by a free one gives one
      // protected, one fully treated and one failure.
      CompterResultatDisponibilite(resultat, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges);
      throw;
    }
  });
}

// The request is filled by position, and its last value, true, makes it an addition. Four
// neighbouring fields are plain integers, so a change in the order of the fields of
// TypeDemandeJoursEtPlaces would compile and swap days with places.
TRef<IResultat> TServiceCours::AjouterUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo,
                                                       const TypeDomaine& ADomaine, uint32_t APremierJour,
                                                       uint32_t ADernierJour, uint32_t APlaceJourDebut,
                                                       uint32_t APlaceJourFin,
                                                       TypeResultatModificationDisponibilite& AResultat) {
  return DisponibiliteJoursEtPlaces(
      ANumeroCours, {AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, true},
      AResultat);
}

TRef<IResultat> TServiceCours::AjouterUneDisponibiliteDuTableau(
    const TCardinalDynArray& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
    uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
    TypeOptionOperationTableau AOption) {
  return DisponibiliteDuTableau(
      ATableauCours, {AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, true},
      ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption);
}

// Same path as the addition, with false as the last value of the request; the direction also
// decides the operation's name and the outcome given on locked weeks.
TRef<IResultat> TServiceCours::EnleverUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo,
                                                       const TypeDomaine& ADomaine, uint32_t APremierJour,
                                                       uint32_t ADernierJour, uint32_t APlaceJourDebut,
                                                       uint32_t APlaceJourFin,
                                                       TypeResultatModificationDisponibilite& AResultat) {
  return DisponibiliteJoursEtPlaces(
      ANumeroCours, {AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, false},
      AResultat);
}

TRef<IResultat> TServiceCours::EnleverUneDisponibiliteDuTableau(
    const TCardinalDynArray& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
    uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
    TypeOptionOperationTableau AOption) {
  return DisponibiliteDuTableau(
      ATableauCours, {AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, false},
      ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption);
}

// ADebut and AFin are places of the week, not of a day. No right, protection or locked week is
// tested, no user operation is opened, and the course number is passed on as given, without going
// to the parent.
TRef<IResultat> TServiceCours::AjouterDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin,
                                                    const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) {
  TRef<IResultat> r;
  AjouterIntervalleDisponibilite(ANumeroCours, ADebut, r, AGenre, Masquer(ADomaine), AFin);
  return nullptr;
}

// Removing the middle of an interval splits it: 2..5 less 3..4 leaves 2..2 and 5..5.
TRef<IResultat> TServiceCours::EnleverDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin,
                                                    const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) {
  TRef<IResultat> r;
  EnleverIntervalleDisponibilite(ANumeroCours, ADebut, r, AGenre, Masquer(ADomaine), AFin);
  return nullptr;
}

// Works on one genre: the intervals of the other genre stay, and as with the two methods above
// nothing is checked first.
TRef<IResultat> TServiceCours::SupprimerDisponibilitesDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) {
  SupprimerDisponibilitesDuGenreDuCours(ANumeroCours, AGenre);
  return nullptr;
}
