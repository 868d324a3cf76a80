// The availabilities of courses: rectangles of days and places of the day
// added to or taken from a course (its parent's for a child, which holds
// the availabilities of its family), for one course or an array of them,
// and intervals of places given directly.
#include "services/ImplServiceZV_Cours.h"

#include "rules/SupParenteCours.h"

TRef<IResultat> TServiceCours::DisponibiliteJoursEtPlaces(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo,
                                                          const TypeDomaine& ADomaine, uint32_t APremierJour,
                                                          uint32_t ADernierJour, uint32_t APlaceJourDebut,
                                                          uint32_t APlaceJourFin,
                                                          TypeResultatModificationDisponibilite& AResultat,
                                                          bool AAjout) {
  const auto operation = OuvrirOperation(AAjout ? u"AjouterUneDisponibilite" : u"EnleverUneDisponibilite");
  return DansTransaction([&]() -> TRef<IResultat> {
    AResultat = RMI_Erreur;
    ExigerDroitModificationCours();
    if (CoursProtegePourUtilisateurConnecte(ANumeroCours, BaseXiZV())) {
      AResultat = RMI_Protege;
      DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
    }
    if ((LireCours(ANumeroCours).DomainePotentiel - SemainesVerrouillees()).EstVide()) {
      // A removal on locked weeks counts as protected, an addition as failed.
      AResultat = AAjout ? RMI_Erreur : RMI_Protege;
      DeclencherResultat<TResultatBaseModificationHorsDomaine>();
    }
    const uint32_t cible = NumeroPere(ANumeroCours);
    const TypeDomaine semaines = Masquer(ADomaine);
    // Days backwards add or remove nothing, whole days included.
    if (ADernierJour >= APremierJour) {
      const uint32_t ppj = BaseXiZV()->ParametresTemps()->PlacesParJour();
      for (const auto& [debut, fin] :
           IntervallesJoursEtPlaces(static_cast<int32_t>(APremierJour), static_cast<int32_t>(ADernierJour),
                                    static_cast<int32_t>(APlaceJourDebut), static_cast<int32_t>(APlaceJourFin), ppj)) {
        TRef<IResultat> x;
        if (AAjout)
          AjouterIntervalleDisponibilite(cible, debut, x, AGenreDispo, semaines, fin);
        else
          EnleverIntervalleDisponibilite(cible, debut, x, AGenreDispo, semaines, fin);
      }
    }
    AResultat = RMI_OK;
    return nullptr;
  });
}

TRef<IResultat> TServiceCours::DisponibiliteDuTableau(
    const TCardinalDynArray& ATableauCours,
    const std::function<TRef<IResultat>(uint32_t, TypeResultatModificationDisponibilite&)>& AOperation,
    uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
    TypeOptionOperationTableau AOption, bool AAjout) {
  ANbTotalementTraites = ANbTraitesPartiellement = ANbProteges = 0;
  const auto operation =
      OuvrirOperation(AAjout ? u"AjouterUneDisponibiliteDuTableau" : u"EnleverUneDisponibiliteDuTableau");
  TRef<TResultatBaseModificationTableauPartielle> tableau(::Creer<TResultatBaseModificationTableauPartielle>());
  tableau->SetTableXi(Cours());
  const TCardinalDynArray numeros = ATableauCours;  // the operation may change the caller's array
  for (uint32_t n : numeros) {
    TypeResultatModificationDisponibilite resultat = RMI_Erreur;
    try {
      tableau->GererResultat(AOperation(n, resultat), n, AOption);
    } catch (Exception& e) {
      // The course's failure is recorded and the walk goes on whatever the
      // option: under OOT_AnnulerSiErreur the array result that the record
      // raises (or that reaches here from GererResultat) is not let out.
      try {
        tableau->GererException(e, n, AOption);
      } catch (Exception&) {
      }
    }
    switch (resultat) {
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
  TRef<IResultat> r;
  tableau->Renseigner(r, AOption);
  return r;
}

TRef<IResultat> TServiceCours::AjouterUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo,
                                                       const TypeDomaine& ADomaine, uint32_t APremierJour,
                                                       uint32_t ADernierJour, uint32_t APlaceJourDebut,
                                                       uint32_t APlaceJourFin,
                                                       TypeResultatModificationDisponibilite& AResultat) {
  return DisponibiliteJoursEtPlaces(ANumeroCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                                    APlaceJourFin, AResultat, true);
}

TRef<IResultat> TServiceCours::AjouterUneDisponibiliteDuTableau(
    const TCardinalDynArray& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
    uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
    TypeOptionOperationTableau AOption) {
  return DisponibiliteDuTableau(
      ATableauCours,
      [&](uint32_t n, TypeResultatModificationDisponibilite& x) {
        return AjouterUneDisponibilite(n, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                                       APlaceJourFin, x);
      },
      ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption, true);
}

TRef<IResultat> TServiceCours::AjouterDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin,
                                                    const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) {
  TRef<IResultat> r;
  AjouterIntervalleDisponibilite(ANumeroCours, ADebut, r, AGenre, Masquer(ADomaine), AFin);
  return nullptr;
}

TRef<IResultat> TServiceCours::EnleverUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo,
                                                       const TypeDomaine& ADomaine, uint32_t APremierJour,
                                                       uint32_t ADernierJour, uint32_t APlaceJourDebut,
                                                       uint32_t APlaceJourFin,
                                                       TypeResultatModificationDisponibilite& AResultat) {
  return DisponibiliteJoursEtPlaces(ANumeroCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                                    APlaceJourFin, AResultat, false);
}

TRef<IResultat> TServiceCours::EnleverUneDisponibiliteDuTableau(
    const TCardinalDynArray& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
    uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
    TypeOptionOperationTableau AOption) {
  return DisponibiliteDuTableau(
      ATableauCours,
      [&](uint32_t n, TypeResultatModificationDisponibilite& x) {
        return EnleverUneDisponibilite(n, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                                       APlaceJourFin, x);
      },
      ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption, false);
}

TRef<IResultat> TServiceCours::EnleverDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin,
                                                    const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) {
  TRef<IResultat> r;
  EnleverIntervalleDisponibilite(ANumeroCours, ADebut, r, AGenre, Masquer(ADomaine), AFin);
  return nullptr;
}

TRef<IResultat> TServiceCours::SupprimerDisponibilitesDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) {
  SupprimerDisponibilitesDuGenreDuCours(ANumeroCours, AGenre);
  return nullptr;
}
