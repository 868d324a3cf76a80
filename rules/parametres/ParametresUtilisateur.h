// The connected user's preferences for the working copy: the weeks shown,
// how plannings, occupancy, services and lists are shown, which course
// states are locked, the weights of the placement calculator, the last
// workspace, list and display, the sort and label settings, and the sets of
// extracted data. `TParametresUtilisateur` holds them, gives the defaults
// below when nothing was stored, and writes and reads the body of the
// per-user settings data (its frame belongs to the users layer,
// users/parametres/SupNetBasesUtilisateur.h, which makes the object
// through the factory the rules register).
//
// The setters follow one rule: the value is stored and the object becomes
// modified when it differs from the stored one (a setter never clears the
// flag). The exceptions are declared beside their setters.
//
// The body reads a field only when the data's version is at least the one
// the field appeared in; versions compare all four numbers. An ordinal read
// outside its enumeration, or a set holding values outside its type, keeps
// the field's value; a count of idents or columns that is negative or runs
// beyond the data is a read error raised before anything is allocated.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/containers/LongSet.h"
#include "data/xi/Publisher.h"
#include "foundation/object/ProprietesAvecEtats.h"
#include "model/colonnes/Type_ChoixLangue.h"
#include "model/SupJour.h"
#include "model/colonnes/Type_Colon.h"
#include "model/types/GenresZV.h"
#include "model/types/TypesCours.h"
#include "model/types/Type_EtatDemandeReservation.h"
#include "model/types/Type_GenreDisponibilite.h"
#include "model/types/Type_GenreFamilles.h"
#include "model/types/Type_ParametresUtilisateurZV.h"
#include "rules/PonderationsCalculateur.h"
#include "rules/parametres/LibellesAffichage.h"
#include "rules/parametres/ParametresUtilisateurTri.h"
#include "rules/parametres/TypesParametresUtilisateur.h"
#include "users/parametres/SupNetBasesUtilisateur.h"

class TBaseXiZV;
class TParametresTemps;
class TPublisherStd;

using TypeEnsembleEtatDemandeReservation = TypeEnsemble<TypeEtatDemandeReservation>;
template <class T>
using TypeParGenreFamilles = TypeTableauEnum<TypeGenreFamilles, T>;
template <class T>
using TypeParGenreRessource = TypeTableauEnum<TypeGenreRessource, T>;
using TypeTableGenreAffichageOccup = std::array<TypeAffichageOccupation, 4>;

// The fields whose setter follows the common rule: name, type, default.
#define ZV_PREFERENCES_SIMPLES(X)                                                                    \
  X(NombreSemainePlanning, int32_t, 12)                                                              \
  X(NombreRessourcePlanning, int32_t, 12)                                                            \
  X(NombreGrilleQRT, int32_t, 1)                                                                     \
  X(AfficherLesJoursVerticalementPlanning, bool, false)                                              \
  X(AfficherLesJoursVerticalementQRT, bool, true)                                                    \
  X(CoursAAfficherRessourceLiee, TypeEnsembleCoursAAfficherRessourceLiee, {})                        \
  X(AfficherPlanningEnJourEnSemaine, int32_t, 0)                                                     \
  X(AfficherNumeroOrdreSessionCours, TypeNumeroOrdreSeance, TNOS_Sans)                               \
  X(AfficherSemainesCalendaires, bool, true)                                                         \
  X(AfficherPageHtmlModifiees, bool, true)                                                           \
  X(AfficherPageHtmlAJour, bool, true)                                                               \
  X(FermerFenetreApresImportExport, bool, false)                                                     \
  X(SaisieCodeMatiereFacultative, bool, false)                                                       \
  X(AfficherOccupAnnuelSelectionProf, bool, true)                                                    \
  X(AfficherVolHoraireAnnuelSelectionDiplome, bool, true)                                            \
  X(EffectifClasseParDefaut, uint32_t, 0)                                                            \
  X(UniquementMatieresDesDiplomes, bool, false)                                                      \
  X(AffichageRealiseSemaineConcernee, TypeAffichageRealiseSemaineConcernee, SemaineCourante)         \
  X(GenreAffichageVolumeRestant, TypeGenreAffichageVolumeRestant, VolumeRestantProgramme)            \
  X(AfficherValeursActualisees, bool, false)                                                         \
  X(SuiviHebdomadaireCFA, BitSet, 255)                                                               \
  X(RecapitulatifAnnuelCFA, BitSet, 7)                                                               \
  X(DeploiementCoursDeRessource, TypeDeploiementCoursDeRessource, TypologieDeCours)                  \
  X(GenreAffichageCoursDeRessource, TypeGenreAffichageCoursDeRessource, CumulRessource)              \
  X(ChoixColonneAffCoursDeRessource, TypeEnsembleChoixColonneAffCoursDeRessource,                    \
    (TypeEnsembleChoixColonneAffCoursDeRessource{CACR_ColSalle, CACR_ColPond, CACR_ColTotal, CACR_ColCursus})) \
  X(ComptabiliserJoursFeries, bool, false)                                                           \
  X(ComptabiliserCoursNonPlaces, bool, true)                                                         \
  X(ComptabiliserCoursExtrait, bool, false)                                                          \
  X(RattacherCoursTDOptionAvecDiplome, bool, false)                                                  \
  X(CalculEcartCursusAvecTotal, bool, false)                                                         \
  X(AfficherServicesSansRubrique, bool, true)                                                        \
  X(CalculerServicesDesCoursExtraits, bool, false)                                                   \
  X(AfficherMatierePourServices, bool, true)                                                         \
  X(EtatsOuLeVerrouillageEstActifEnMulti, TypeEnsembleEtatCours, (TypeEnsembleEtatCours{Impose}))    \
  X(PlacementAutoAvecResoluteur, bool, false)                                                        \
  X(FractionnerCoursFixes, bool, false)                                                              \
  X(ArretSur1erEchec, bool, false)                                                                   \
  X(NiveauDeploiementAffModule, uint32_t, 2)                                                         \
  X(NiveauDeploiementAffCursusAvecModule, uint32_t, 3)                                               \
  X(NiveauDeploiementAffCursusHorsModule, uint32_t, 2)                                               \
  X(NiveauDeploiementLstSelectionCursus, uint32_t, 1)                                                \
  X(ChoixAffichageApportsMatiereDiplome, uint32_t, 1)                                                \
  X(AffichageApportsMatiereAfficherModule, bool, true)                                               \
  X(NiveauDeploiementApportMatiere, uint32_t, 3)                                                     \
  X(UniquementMatieresCompatibles, bool, false)                                                      \
  X(AfficherTousLesFils, bool, false)                                                                \
  X(EffectifSallesParDefaut, int32_t, 0)                                                             \
  X(ConfirmerMessages, bool, true)                                                                   \
  X(ImprimerDates, bool, true)                                                                       \
  X(OccupationCompterCoursExtrait, bool, false)                                                      \
  X(OccupationCompterJoursFeries, bool, false)                                                       \
  X(OccupationCompterCoursNonPlaces, bool, true)                                                     \
  X(OccupationTotale, bool, true)                                                                    \
  X(OccupationDureeBrute, bool, false)                                                               \
  X(OccupationAffichageEnTaux, bool, true)                                                           \
  X(OccupationMatiereCompterCoursExtrait, bool, false)                                               \
  X(OccupationMatiereCompterJoursFeries, bool, false)                                                \
  X(OccupationMatiereCompterCoursNonPlaces, bool, true)                                              \
  X(NumeroCalendrierCourant, uint32_t, 0)                                                            \
  X(FiltrageDonneesActif, bool, false)                                                               \
  X(OptionEnvoiQrTParEMail, uint32_t, 1)                                                             \
  X(FermerFenetreEnvoiAlerteParEMail, bool, false)                                                   \
  X(AfficherTestMailObjetVide, bool, true)                                                           \
  X(AfficherMatiereDansListeIntervenant, bool, false)                                                \
  X(GroupeDeTravailCourant, Chaine, u"PLANNINGS")                                                    \
  X(ListeCourante, Chaine, u"MATIERES")                                                              \
  X(AffichageCourant, Chaine, u"LISTE")                                                              \
  X(ChoixSaisieVoeuxIndispo, TypeChoixSaisieVoeuxIndispo, svi_EnGrille)                              \
  X(AffichageHintDatePlanningHebdommadaire, bool, false)                                             \
  X(AffichageDestinataireDemandeReservation, TypeAffichageDestinataireDemandeReservation, add_Toutes) \
  X(GenreAffichageRessourceEleve, TypeParametreGenreAffichageRessourceEleve, ElevesDeClasse)         \
  X(SplitterAffichageProgramme, uint32_t, 0)                                                         \
  X(AfficherPartitionDansListe, bool, false)                                                         \
  X(RechercheSalleLibreAuMoinsUneSemaine, bool, false)                                               \
  X(CoursDeRessColRessSecondAvantMatiere, bool, false)                                               \
  X(ParametresCreationAutoTDs, TypeParametresCreationAutoTDOpt, {})                          \
  X(FamilleServiceProf, TypeFamilleServiceProf, SansFamille)                                         \
  X(GenreAffectationDispo, TypeGenreDisponibilite, GRDisponibilite)                                  \
  X(AfficherUniquementTypesUtilises, bool, false)                                                    \
  X(ApportParDefautProfesseur, int32_t, 0)                                                           \
  X(IdentModeleCoursCourant, uint32_t, 0)                                                            \
  X(ChoixLangue, TypeChoixLangue, CL_LangueFrancais)

// The property sets the preferences own, each written as one
// tag-length-value block.
#define ZV_PREFERENCES_PROPRIETES(X)                                                                  \
  X(AffichageCoursManques) X(AffichageAppelsNonFaits) X(AffichageReleveAbsences) X(AffichageGrilleAbsence) \
  X(AffichageFeuillleAppel) X(AffichageTypesModules) X(AffichageTypesCursus) X(AffichageTypesCursusDePromo) \
  X(ChoixCouleurSkin) X(ListeSplits) X(AffichageDetailsDesSeances)

class TParametresUtilisateur : public TParametresUtilisateur_ {
 public:
  // Attached to ABaseXi for its lifetime (a later object replaces it).
  TParametresUtilisateur(TBaseXiZV* ABaseXi, TParametresTemps* AParametresTemps);
  ~TParametresUtilisateur() override;
  TParametresUtilisateur(const TParametresUtilisateur&) = delete;
  TParametresUtilisateur& operator=(const TParametresUtilisateur&) = delete;

  TBaseXiZV* BaseXi() const { return FBaseXi; }
  TParametresTemps* ParametresTemps() const { return FParametresTemps; }
  TPublisherStd* Publisher = nullptr;

  // The settings data's sections after the frame's header.
  std::vector<TSectionParametresUtilisateur> Sections() override;
  // The main base only: the settings open with the default column model and
  // timetable choices and empty visibility tables; after the load every
  // object lacking a visibility gets its default; closing frees the tables
  // and puts the list and print values back to their defaults.
  void Initialiser(bool ABasePrincipale) override;
  void ApresChargement(bool ABasePrincipale, bool ACreees) override;
  void Fermer(bool ABasePrincipale) override;
  // The older layout (5.0.0 to below 8.0.0) from the raw stream
  // (rules/parametres/ParametresUtilisateurAncien.cpp).
  void LireAncienneDisposition(TStream* AFlux, const TypeVersion& AVersion,
                               const std::function<void(int)>& AProgression) override;

  // The body of the settings data, in the layout of AVersion (the data of
  // this system are written as VersionParametresUtilisateur(); an older
  // layout lacks the fields that appeared after it).
  void EcrireParametresUtilisateur(IBinaryFormatter* AFormatter, const TypeVersion& AVersion);
  void LireParametresUtilisateur(IBinaryFormatter* AFormatter, const TypeVersion& AVersion);

  // True when this object or one it owns was changed; false clears them
  // all, true marks this object alone.
  bool SontModifies() const;
  void SetSontModifies(bool AValeur);

#define ZV_PP_PREFERENCE(N, T, D)      \
  const T& N() const { return F##N; } \
  void Set##N(const T& AValeur) { Affecter(F##N, AValeur); }
  ZV_PREFERENCES_SIMPLES(ZV_PP_PREFERENCE)
#undef ZV_PP_PREFERENCE

#define ZV_PP_PROPRIETES(N) \
  TProprietesAvecEtats& N() { return F##N; }
  ZV_PREFERENCES_PROPRIETES(ZV_PP_PROPRIETES)
#undef ZV_PP_PROPRIETES

  // --- Setters with a rule of their own ---
  // Published: {"PARAMBASE", "UTILISATEUR", "ApresModification", name}.
  const TypeDomaine& DomaineAffichage() const { return FDomaineAffichage; }
  // The domain within the year's weeks; the service and archive periods
  // follow its first and last weeks (both dates 0 for an empty domain).
  void SetDomaineAffichage(const TypeDomaine& ADomaine);
  bool PlacementSurJourFerie() const { return FPlacementSurJourFerie; }
  void SetPlacementSurJourFerie(bool AValeur);
  const TypeEnsembleEtatCours& EtatsOuLeVerrouillageEstActifEnMono() const {
    return FEtatsOuLeVerrouillageEstActifEnMono;
  }
  void SetEtatsOuLeVerrouillageEstActifEnMono(const TypeEnsembleEtatCours& AValeur);
  TypeCheminEvenement Evenement(TypeOperation AOperation, const Chaine& ANomParametre) const;

  // A day that is not a working day (or beyond 7) becomes the first / last
  // working day.
  int32_t PremierJourPlanning() const { return FPremierJourPlanning; }
  int32_t DernierJourPlanning() const { return FDernierJourPlanning; }
  void SetPremierJourPlanning(int32_t AJour);
  void SetDernierJourPlanning(int32_t AJour);
  // At most the number of working days.
  int32_t NombreJoursPlanning() const { return FNombreJoursPlanning; }
  void SetNombreJoursPlanning(int32_t AValeur);
  // Only Impose and Pose are taken.
  TypeEtatCours EtatPourCoursPoseManuellement() const { return FEtatPourCoursPoseManuellement; }
  void SetEtatPourCoursPoseManuellement(TypeEtatCours AValeur);
  // FPDefaut stores FPFractionSimplifiee.
  TypeFormatPonderationStr FormatParDefautDAffichagePonderations() const {
    return FFormatParDefautDAffichagePonderations;
  }
  void SetFormatParDefautDAffichagePonderations(TypeFormatPonderationStr AValeur);
  // PrefixeParNomPartition and HorsDecomptesHoraires are dropped.
  const TypeParametresCreationAutoTDOpt& ParametresCreationAutoOptions() const {
    return FParametresCreationAutoOptions;
  }
  void SetParametresCreationAutoOptions(const TypeParametresCreationAutoTDOpt& AValeur);
  const TypePonderationsCalculateur& PonderationsCalculateur() const { return FPonderationsCalculateur; }
  void SetPonderationsCalculateur(const TypePonderationsCalculateur& AValeur) { Affecter(FPonderationsCalculateur, AValeur); }
  // ACP_Site reads ACP_Matiere while the site rules are off.
  TypeGenreAffichageCouleurCours GenreAffichageCouleurCours() const;
  void SetGenreAffichageCouleurCours(TypeGenreAffichageCouleurCours AValeur) {
    Affecter(FGenreAffichageCouleurCours, AValeur);
  }
  bool AvecComposantes(TypeGenreRessource AGenre) const { return FAvecComposantes[AGenre]; }
  void SetAvecComposantes(TypeGenreRessource AGenre, bool AValeur) { Affecter(FAvecComposantes[AGenre], AValeur); }
  uint32_t RangFamilleCourante(TypeGenreFamilles AGenre) const { return FRangFamilleCourante[AGenre]; }
  void SetRangFamilleCourante(TypeGenreFamilles AGenre, uint32_t ARang) { Affecter(FRangFamilleCourante[AGenre], ARang); }
  bool AffichageParCumulFamilleCourante(TypeGenreFamilles AGenre) const {
    return FAffichageParCumulFamilleCourante[AGenre];
  }
  void SetAffichageParCumulFamilleCourante(TypeGenreFamilles AGenre, bool AValeur) {
    Affecter(FAffichageParCumulFamilleCourante[AGenre], AValeur);
  }
  uint32_t IdentFamillePourCumul(TypeGenreFamilles AGenre) const { return FIdentFamillePourCumul[AGenre]; }
  void SetIdentFamillePourCumul(TypeGenreFamilles AGenre, uint32_t AValeur) {
    Affecter(FIdentFamillePourCumul[AGenre], AValeur);
  }

  // Always marked modified, whatever the value.
  const TypeTableDateService& DatesServices() const { return FDatesServices; }
  void SetDatesServices(const TypeTableDateService& AValeur) { Marquer(FDatesServices, AValeur); }
  const TypeTableDatesArchivageCourriers& DatesArchivageCourriers() const { return FDatesArchivageCourriers; }
  void SetDatesArchivageCourriers(const TypeTableDatesArchivageCourriers& AValeur) {
    Marquer(FDatesArchivageCourriers, AValeur);
  }
  const TypeTableAffSurPeriodeArchivageCourriers& AffSurPeriodeArchivageCourriers() const {
    return FAffSurPeriodeArchivageCourriers;
  }
  void SetAffSurPeriodeArchivageCourriers(const TypeTableAffSurPeriodeArchivageCourriers& AValeur) {
    Marquer(FAffSurPeriodeArchivageCourriers, AValeur);
  }
  const TypeTableDeploiementsArchivageCourriers& DeploiementsArchivageCourriers() const {
    return FDeploiementsArchivageCourriers;
  }
  void SetDeploiementsArchivageCourriers(const TypeTableDeploiementsArchivageCourriers& AValeur) {
    Marquer(FDeploiementsArchivageCourriers, AValeur);
  }
  const TypeTableTrisArchivageCourriers& TrisArchivageCourriers() const { return FTrisArchivageCourriers; }
  void SetTrisArchivageCourriers(const TypeTableTrisArchivageCourriers& AValeur) {
    Marquer(FTrisArchivageCourriers, AValeur);
  }
  const TypeTableGenreAffichageOccup& TabGenreAffichageOccup() const { return FGenreAffichageOccup; }
  void SetTabGenreAffichageOccup(const TypeTableGenreAffichageOccup& AValeur) { Marquer(FGenreAffichageOccup, AValeur); }
  void InitialiserGenreAffichageOccupation();
  const TypeEnsembleEtatDemandeReservation& AffichageEtatListeDemandeReservation() const {
    return FAffichageEtatListeDemandeReservation;
  }
  void SetAffichageEtatListeDemandeReservation(const TypeEnsembleEtatDemandeReservation& AValeur) {
    Marquer(FAffichageEtatListeDemandeReservation, AValeur);
  }
  int32_t RangRessourceEleve() const { return FRangRessourceEleve; }
  void SetRangRessourceEleve(int32_t AValeur) { Marquer(FRangRessourceEleve, AValeur); }

  // Never marked modified. A fresh (empty) list of columns first becomes
  // the four default columns.
  const std::vector<TypeColonneCoursManques>& CumulsListeCoursManques();
  void SetCumulsListeCoursManques(const std::vector<TypeColonneCoursManques>& AValeur) {
    FCumulsListeCoursManques = AValeur;
  }
  bool AfficherPartieSeuleSurGrille() const;
  bool AfficherClasseSeuleSurGrille() const;
  bool AfficherGroupeSeuleSurGrille() const;
  void SetAfficherPartieSeuleSurGrille(bool AValeur);
  void SetAfficherClasseSeuleSurGrille(bool AValeur);
  void SetAfficherGroupeSeuleSurGrille(bool AValeur);

  // --- Derived answers ---
  // The working days from the first to the last planning day (bit d for day d).
  TypeEnsembleJoursZV EnsJoursAAfficherPlanning() const;
  TypeDomaine DomaineAffichageNonVerrouille() const;
  const TypeEnsembleEtatCours& EtatsOuLeVerrouillageEstActif(bool AMonoSelection) const {
    return AMonoSelection ? FEtatsOuLeVerrouillageEstActifEnMono : FEtatsOuLeVerrouillageEstActifEnMulti;
  }

  // --- Owned settings ---
  TParametresUtilisateurAffichageTri& TriAffichage() { return FParametresUtilisateurAffichageTri; }
  TParametresUtilisateurSelectionTri& TriSelection() { return FParametresUtilisateurSelectionTri; }
  TParametresUtilisateurCreationCours& CreationCours() { return FParametresUtilisateurCreationCours; }
  TypeLibellesAffichage& LibellesAffichage() { return FLibellesAffichage; }
  TypeChampsTri& ParamsChampsTri() { return FParamsChampsTri; }
  std::vector<int32_t>& ListeAbscissesSeparateur() { return FListeAbscissesSeparateur; }
  std::vector<uint32_t>& ListeRessourceGrilleQRT() { return FListeRessourceGrilleQRT; }
  EnsembleCardinal& ListeRessourcesPlanningGeneral() { return FListeRessourcesPlanningGeneral; }
  EnsembleCardinal& RubriquesDeployeesDeFamilleCourante(TypeGenreFamilles AGenre) {
    return FRubriquesDeployeesDeFamilleCourante[AGenre];
  }
  TypeOccupation& DisponibiliteTauxOccupationSalle() { return FDisponibiliteTauxOccupationSalle; }
  EnsembleCardinal& MatieresExtraites() { return FMatieresExtraites; }
  EnsembleCardinal& CursusExtraits() { return FCursusExtraits; }
  EnsembleCardinal& ModulesExtraits() { return FModulesExtraits; }
  EnsembleCardinal& MesDemandesExtraites() { return FMesDemandesExtraites; }
  EnsembleCardinal& ParentsExtraits() { return FParentsExtraits; }
  std::array<int32_t, 2>& IndexesListesModelesCourrier() { return FIndexesListesModelesCourrier; }

  // The label and sort-field blocks and the property-set blocks, at the
  // stream's position.
  void LireLibellesAffichage(TStream* AFlux) { LireTLVLibellesAffichage(FLibellesAffichage, AFlux); }
  void EcrireLibellesAffichage(TStream* AFlux) const { EcrireTLVLibellesAffichage(FLibellesAffichage, AFlux); }
  void InitialiserParametresPourLibelleAffichage() { InitialiserLibellesAffichage(FLibellesAffichage); }
  void LireParamsChampsTri(TStream* AFlux) { LireTLVChampsTri(FParamsChampsTri, AFlux, FLibellesAffichage); }
  void EcrireParamsChampsTri(TStream* AFlux) const { EcrireTLVChampsTri(FParamsChampsTri, AFlux); }
  void InitialiserParamsChampsTri() { InitialiserChampsTri(FParamsChampsTri, FLibellesAffichage); }

 private:
  template <class C>
  friend struct TCorpsParametresUtilisateur;
  template <class C>
  void ParcourirCorps(C& ACorps);

  template <class T>
  void Affecter(T& AChamp, const T& AValeur) {
    if (!(AChamp == AValeur)) FSontModifies = true;
    AChamp = AValeur;
  }
  template <class T>
  void Marquer(T& AChamp, const T& AValeur) {
    AChamp = AValeur;
    FSontModifies = true;
  }
  void Publier(const Chaine& ANom, void* AValeur);
  // The date of day AJour (0: ADefaut) of week ASemaine.
  TDateTime DateDansSemaine(TDateTime ADateCourante, int32_t AJourParDefaut, uint32_t ASemaine) const;

  TBaseXiZV* FBaseXi;
  TParametresTemps* FParametresTemps;
  bool FSontModifies = false;
  TypeDomaine FDomaineAffichage = MasqueSemainesAnnee;
  bool FPlacementSurJourFerie = false;
  int32_t FPremierJourPlanning = 1;
  int32_t FDernierJourPlanning = 7;
  int32_t FNombreJoursPlanning = 3;
  std::vector<uint32_t> FListeRessourceGrilleQRT;
  EnsembleCardinal FListeRessourcesPlanningGeneral;
  TypeParGenreFamilles<EnsembleCardinal> FRubriquesDeployeesDeFamilleCourante{};
  TypeGenreAffichageCouleurCours FGenreAffichageCouleurCours = ACP_Matiere;
  TypeTableDateService FDatesServices{};
  TypeTableGenreAffichageOccup FGenreAffichageOccup{};
  TypeEnsembleEtatCours FEtatsOuLeVerrouillageEstActifEnMono{};
  TypeEtatCours FEtatPourCoursPoseManuellement = Pose;
  TypePonderationsCalculateur FPonderationsCalculateur = PonderationsCalculateurParDefaut;
  std::vector<int32_t> FListeAbscissesSeparateur;
  TypeEnsembleEtatDemandeReservation FAffichageEtatListeDemandeReservation{
      tdrDemandeAttente, tdrDemandeAnnulee, tdrDemandeValidee, tdrDemandeRefusee};
  int32_t FRangRessourceEleve = 0;
  TypeLibellesAffichage FLibellesAffichage;
  TypeChampsTri FParamsChampsTri;
  TypeTableDatesArchivageCourriers FDatesArchivageCourriers{};
  TypeTableDeploiementsArchivageCourriers FDeploiementsArchivageCourriers{};
  TypeTableTrisArchivageCourriers FTrisArchivageCourriers;
  TypeTableAffSurPeriodeArchivageCourriers FAffSurPeriodeArchivageCourriers{};
  TypeParametresCreationAutoTDOpt FParametresCreationAutoOptions{};
  TypeParGenreRessource<bool> FAvecComposantes{{false, false, false, false, false, true}};
  TParametresUtilisateurAffichageTri FParametresUtilisateurAffichageTri;
  TParametresUtilisateurSelectionTri FParametresUtilisateurSelectionTri;
  TypeParGenreFamilles<uint32_t> FRangFamilleCourante{{1, 1, 1, 1, 1, 1, 1}};
  TypeParGenreFamilles<bool> FAffichageParCumulFamilleCourante{};
  TypeParGenreFamilles<uint32_t> FIdentFamillePourCumul{};
  TypeFormatPonderationStr FFormatParDefautDAffichagePonderations = FPFractionSimplifiee;
  TParametresUtilisateurCreationCours FParametresUtilisateurCreationCours;
  TypeOccupation FDisponibiliteTauxOccupationSalle;
  EnsembleCardinal FMatieresExtraites, FCursusExtraits, FModulesExtraits, FMesDemandesExtraites, FParentsExtraits;
  std::array<int32_t, 2> FIndexesListesModelesCourrier{};
  std::vector<TypeColonneCoursManques> FCumulsListeCoursManques;
#define ZV_PP_CHAMP_PREFERENCE(N, T, D) T F##N = D;
  ZV_PREFERENCES_SIMPLES(ZV_PP_CHAMP_PREFERENCE)
#undef ZV_PP_CHAMP_PREFERENCE
#define ZV_PP_PROPRIETES(N) TProprietesAvecEtats F##N;
  ZV_PREFERENCES_PROPRIETES(ZV_PP_PROPRIETES)
#undef ZV_PP_PROPRIETES
};

// The list column model at its defaults for the connected user's edit
// rights (consultation: the columns not editable then are read-only).
void InitialiserColonnesParDefautSelonAutorisation();

// The preferences attached to the working copy (BaseXiZV()); nil when none.
TParametresUtilisateur* ParametresUtilisateur();
// The preferences attached to ABaseXi; nil when none.
TParametresUtilisateur* ParametresUtilisateurDe(const TBaseXiZV* ABaseXi);
// Attaches AParametres to ABaseXi (nil detaches); a later attach replaces
// the earlier object.
void AttacherParametresUtilisateur(TBaseXiZV* ABaseXi, TParametresUtilisateur* AParametres);

// The factory the rules register with the users layer: the preferences
// over the base's working copy and its time parameters (none for a base
// that is not a product base).
std::unique_ptr<TParametresUtilisateur_> CreerParametresUtilisateur(TNetBase* ABase);
