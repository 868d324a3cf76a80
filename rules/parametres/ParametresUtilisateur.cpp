/*
 * Holds the per-user preferences of a base and moves them to and from the versioned settings data.
 * A settings object registers itself for its base when built, and the lookup functions find it
 * there until it is destroyed or replaced. A single templated walk over the fields serves both
 * directions: a writing or a reading visitor decides what each step does, so the order of the walk
 * is the data layout. Sections puts that body first and adds the sections of the other owners
 * after it. Around a load, Initialiser resets the user's state and tables, ApresChargement
 * completes the visibilities and Fermer releases the tables.
 */
#include "rules/parametres/ParametresUtilisateur.h"

#include <algorithm>
#include <map>

#include "data/xi/IndexXi.h"
#include "data/xi/Publisher.h"
#include "foundation/props/TSauvegardeurTLV.h"
#include "model/SupJour.h"
#include "model/base/BaseXiZV.h"
#include "model/colonnes/SupColon.h"
#include "model/parametres/ParametresZV_Site.h"
#include "model/parametres/ParametresZV_StatutProfesseur.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "rules/SupChoixAffichagePlanning.h"
#include "rules/SupExtra.h"
#include "rules/SupVisibilite.h"
#include "users/droits/AutorisationEdition.h"
#include "users/parametres/EnteteParametresUtilisateur.h"

namespace {

// The map holds plain pointers and owns neither side; it is created at the first call. An entry
// lives until it is erased or replaced through AttacherParametresUtilisateur.
std::map<const TBaseXiZV*, TParametresUtilisateur*>& Attaches() {
  static std::map<const TBaseXiZV*, TParametresUtilisateur*> attaches;
  return attaches;
}

TypeVersion Version(uint32_t A, uint32_t B, uint32_t C, uint32_t D = 0) { return CreerVersion(u"", A, B, C, D); }

// Every threshold compares the four numbers.
bool AuMoins(const TypeVersion& A, const TypeVersion& B) { return !VersionInferieure(A, B, 4); }

// The room occupancy availability is stored as one Boolean per place of a
// week of 7 days of 144 places, whatever the base's grid.
constexpr uint32_t KPlacesDisponibiliteStockees = 1008;

// Writes the body in the layout of version V: the fields it holds.
struct TEcritureCorps {
  IBinaryFormatter* F;
  TypeVersion V;
  // ParcourirCorps and its helpers test this constant with if constexpr, so each visitor compiles
  // only the branches of its own direction.
  static constexpr bool Lecture = false;

  template <class T>
  void Valeur(T& AValeur) {
    F->Write(AValeur);
  }
  template <class E>
  void Enum(E& AValeur) {
    // An enumeration takes four bytes in the data whatever its underlying type; the reader's Enum
    // expects the same width.
    F->Write(static_cast<uint32_t>(AValeur));
  }
  template <class S>
  void Ensemble(S& AValeur) {
    F->Write(AValeur.FOctets, static_cast<int>(sizeof AValeur.FOctets));
  }
  void Octets(uint8_t& AValeur, unsigned) { Valeur(AValeur); }
  template <class T, class A>
  void ParSetter(T AValeur, A&&) {
    // The setter is ignored when writing, because the argument already carries the current value.
    if constexpr (std::is_enum_v<T>)
      Enum(AValeur);
    else
      Valeur(AValeur);
  }
  template <class A>
  void Depuis(const TypeVersion& AVersion, A&& AFaire) {
    // A field newer than V is left out entirely, which is how a body in an older layout is
    // produced.
    if (AuMoins(V, AVersion)) AFaire();
  }
  // The element size only serves the reader's bound check.
  void Compte(int32_t& ACompte, uint32_t) { Valeur(ACompte); }
};

// Reads the body: a field from the version it appeared in; an ordinal or a
// set outside its type keeps the field.
struct TLectureCorps {
  IBinaryFormatter* F;
  TypeVersion V;
  static constexpr bool Lecture = true;

  template <class T>
  void Valeur(T& AValeur) {
    // A negative result from Read is the failure case.
    if (F->Read(AValeur) < 0) ErreurLectureParametresUtilisateur();
  }
  template <class E>
  void Enum(E& AValeur) {
    // The ordinal is consumed before it is judged, so a refused value does not shift the fields
    // after it. With an enumeration of 4 values, 0 to 3 are taken and 4 leaves the field as it
    // was.
    uint32_t o = 0;
    Valeur(o);
    if (o < NbValeursEnum<E>()) AValeur = static_cast<E>(o);
  }
  template <class S>
  void Ensemble(S& AValeur) {
    S lu;
    if (F->Read(lu.FOctets, static_cast<int>(sizeof lu.FOctets)) != static_cast<int>(sizeof lu.FOctets))
      ErreurLectureParametresUtilisateur();
    // Looks for bits beyond the last member. With Max at 9 and two bytes, bits 10 to 15 must be
    // clear; a single one set rejects the whole set, whose bytes have already been consumed.
    for (size_t b = static_cast<size_t>(S::Max) + 1; b < sizeof lu.FOctets * 8; ++b)
      if ((lu.FOctets[b / 8] >> (b % 8)) & 1) return;
    AValeur = lu;
  }
  // A set of one byte over ANombre values.
  void Octets(uint8_t& AValeur, unsigned ANombre) {
    uint8_t lu = 0;
    Valeur(lu);
    // With three values, 7 shifted right by 3 is 0 and is accepted, while 8 gives 1 and is
    // refused. The shift works on an int after promotion, so a count of 8 is valid and accepts
    // every byte.
    if (!(lu >> ANombre)) AValeur = lu;
  }
  // Read into a temporary given to the setter.
  template <class T, class A>
  void ParSetter(T AValeur, A&& AAffecter) {
    if constexpr (std::is_enum_v<T>)
      Enum(AValeur);
    else
      Valeur(AValeur);
    // AValeur arrives holding the current value, and an ordinal outside its type leaves it so; the
    // setter then simply receives the current value again. The setter may still refuse or adjust
    // what was read.
    AAffecter(AValeur);
  }
  template <class A>
  void Depuis(const TypeVersion& AVersion, A&& AFaire) {
    if (AuMoins(V, AVersion)) AFaire();
  }
  // A count of elements of ATaille bytes each: a negative count or one
  // beyond the bytes left is a read error.
  void Compte(int32_t& ACompte, uint32_t ATaille) {
    Valeur(ACompte);
    TStream* flux = F->GetStream();
    const int64_t restant = flux->GetSize() - flux->GetPosition();
    // The product is computed in 64 bits, since a large count times the element size could
    // overflow 32. Five elements of 4 bytes need 20 bytes, so with 16 left the count is refused
    // before callers allocate for it.
    if (ACompte < 0 || static_cast<int64_t>(ACompte) * ATaille > restant) ErreurLectureParametresUtilisateur();
  }
};

// A set of article numbers as the count and the persistent idents, in
// ascending number order; read back through the table's ident index (an
// ident that is gone gives 0).
template <class C, class X>
void EnsembleIdents(C& ACorps, EnsembleCardinal& AEnsemble, X* ATable) {
  // When reading, this initial count is overwritten by the stored one.
  int32_t n = AEnsemble.Count();
  ACorps.Compte(n, sizeof(uint32_t));
  if constexpr (C::Lecture) {
    std::vector<uint32_t> numeros(static_cast<size_t>(n));
    for (uint32_t& numero : numeros) {
      uint32_t ident = 0;
      ACorps.Valeur(ident);
      // Without a table the idents are still consumed, which keeps the stream aligned, and each
      // becomes 0.
      numero = ATable ? ATable->IdentEnNumero(ident) : 0;
    }
    // The idents were stored in the number order of the time of writing. The numbers they map to
    // now may come in another order, and AssignSorted needs them ascending.
    std::sort(numeros.begin(), numeros.end());
    AEnsemble.AssignSorted(numeros);
  } else {
    for (uint32_t numero : AEnsemble) {
      // Without a table a 0 is written for each element, so the number of idents still matches the
      // count already stored.
      uint32_t ident = ATable ? ATable->NumeroEnIdent(numero) : 0;
      ACorps.Valeur(ident);
    }
  }
}

// A property set as one tag-length-value block at the stream's position;
// what was read is what is stored, not a change.
template <class C>
void BlocProprietes(C& ACorps, TProprietesAvecEtats& AProprietes) {
  if constexpr (C::Lecture) {
    TSauvegardeurTLV::LireTLV(&AProprietes, ACorps.F->GetStream());
    AProprietes.Reset();
  } else {
    TSauvegardeurTLV::EcrireTLV(&AProprietes, ACorps.F->GetStream());
  }
}

}  // namespace

// Gives null for a base that has no settings attached.
TParametresUtilisateur* ParametresUtilisateurDe(const TBaseXiZV* ABaseXi) {
  auto it = Attaches().find(ABaseXi);
  return it == Attaches().end() ? nullptr : it->second;
}

TParametresUtilisateur* ParametresUtilisateur() { return BaseXiZV() ? ParametresUtilisateurDe(BaseXiZV()) : nullptr; }

// A null AParametres detaches the base; otherwise any earlier entry for it is replaced. Ownership
// does not move here.
void AttacherParametresUtilisateur(TBaseXiZV* ABaseXi, TParametresUtilisateur* AParametres) {
  if (AParametres)
    Attaches()[ABaseXi] = AParametres;
  else
    Attaches().erase(ABaseXi);
}

std::unique_ptr<TParametresUtilisateur_> CreerParametresUtilisateur(TNetBase* ABase) {
  // The cast filters the base: a null ABase, or one whose BaseXi is not a TBaseXiZV, gives no
  // settings object.
  auto* base = ABase ? dynamic_cast<TBaseXiZV*>(ABase->BaseXi()) : nullptr;
  if (!base) return nullptr;
  return std::make_unique<TParametresUtilisateur>(base, base->ParametresTemps());
}

TParametresUtilisateur::TParametresUtilisateur(TBaseXiZV* ABaseXi, TParametresTemps* AParametresTemps)
    : FBaseXi(ABaseXi), FParametresTemps(AParametresTemps), FParametresUtilisateurCreationCours(ABaseXi) {
  // The time settings may be absent. The planning days then keep their declared initial values and
  // the room availability has no words yet; ParcourirCorps enlarges it when needed.
  if (FParametresTemps) {
    FPremierJourPlanning = FParametresTemps->JoursOuvres().RecupererLePremierJourOuvre();
    FDernierJourPlanning = FParametresTemps->JoursOuvres().RecupererLeDernierJourOuvre();
    FDisponibiliteTauxOccupationSalle.assign(static_cast<size_t>(FParametresTemps->BitsetsParSemaine()), 0);
  }
  InitialiserGenreAffichageOccupation();
  InitialiserDatesArchivageCourriers(FDatesArchivageCourriers);
  InitialiserDeploiementsArchivageCourriers(FDeploiementsArchivageCourriers);
  InitialiserTrisArchivageCourriers(FTrisArchivageCourriers);
  InitialiserAffSurPeriodeArchivageCourriers(FAffSurPeriodeArchivageCourriers);
  InitialiserLibellesAffichage(FLibellesAffichage);
  // Needs the labels initialised on the line before, because the sort defaults depend on what the
  // labels show.
  InitialiserChampsTri(FParamsChampsTri, FLibellesAffichage);
  if (FBaseXi && FBaseXi->ParametresStatutProfesseur())
    FApportParDefautProfesseur = FBaseXi->ParametresStatutProfesseur()->AncienApportParDefautProfesseur;
  FChoixLangue = TChoixLangue::TypeChoixLangueEnCours();
  // Registration comes last, so a lookup by base finds an object whose fields are already set. It
  // takes the place of any settings attached to the same base.
  if (FBaseXi) AttacherParametresUtilisateur(FBaseXi, this);
}

TParametresUtilisateur::~TParametresUtilisateur() {
  // Another settings object may have been attached to the same base since. Without the comparison,
  // destroying the older one would detach its successor.
  if (FBaseXi && ParametresUtilisateurDe(FBaseXi) == this) AttacherParametresUtilisateur(FBaseXi, nullptr);
}

bool TParametresUtilisateur::SontModifies() const {
  bool r = FSontModifies || FLibellesAffichage.FSontModifies || FParamsChampsTri.FSontModifies ||
           FParametresUtilisateurAffichageTri.SontModifies() || FParametresUtilisateurSelectionTri.SontModifies() ||
           FParametresUtilisateurCreationCours.SontModifies();
// The macro expands once per name in ZV_PREFERENCES_PROPRIETES, so a property set added to that
// list takes part here and in SetSontModifies without further code.
#define ZV_PP_PROPRIETES(N) r = r || F##N.SontModifies();
  ZV_PREFERENCES_PROPRIETES(ZV_PP_PROPRIETES)
#undef ZV_PP_PROPRIETES
  return r;
}

void TParametresUtilisateur::SetSontModifies(bool AValeur) {
  FSontModifies = AValeur;
  // Setting true marks only this object's own flag. Setting false must clear every part as well,
  // otherwise SontModifies would go on answering true after a save.
  if (AValeur) return;
  FLibellesAffichage.FSontModifies = false;
  FParamsChampsTri.FSontModifies = false;
  FParametresUtilisateurAffichageTri.SetSontModifies(false);
  FParametresUtilisateurSelectionTri.SetSontModifies(false);
  FParametresUtilisateurCreationCours.SetSontModifies(false);
#define ZV_PP_PROPRIETES(N) F##N.Reset();
  ZV_PREFERENCES_PROPRIETES(ZV_PP_PROPRIETES)
#undef ZV_PP_PROPRIETES
}

TypeCheminEvenement TParametresUtilisateur::Evenement(TypeOperation AOperation, const Chaine& ANomParametre) const {
  return {EVT_PARAMBASE, u"UTILISATEUR", TexteOperation(AOperation), ANomParametre};
}

void TParametresUtilisateur::Publier(const Chaine& ANom, void* AValeur) {
  // Subscribers receive an untyped pointer to the value, so they must know its type from the
  // parameter name. Nothing happens when there is no Publisher.
  if (Publisher) Publisher->Notifier(Evenement(cNotifApresModification, ANom), AValeur);
}

TDateTime TParametresUtilisateur::DateDansSemaine(TDateTime ADateCourante, int32_t AJourParDefaut,
                                                  uint32_t ASemaine) const {
  // Keeps the weekday of the existing date and changes only the week: a start on day 3 moved to
  // week 10 becomes day 3 of week 10. A zero date has no weekday, so the default day is used.
  // FParametresTemps must not be null, which SetDomaineAffichage ensures through its empty case.
  const int32_t jour = ADateCourante.Value == 0 ? AJourParDefaut : TJourZV::JourZVDuJourDeDate(ADateCourante);
  return TJourZV::DateDuJourZVEtDeLaSemaineNumero(static_cast<uint8_t>(jour), static_cast<int32_t>(ASemaine),
                                                  FParametresTemps->PremiereDate());
}

void TParametresUtilisateur::SetDomaineAffichage(const TypeDomaine& ADomaine) {
  // The intersection drops weeks outside the year before the first and last weeks are looked up.
  Affecter(FDomaineAffichage, ADomaine * MasqueSemainesAnnee);
  // Absent time settings count as an empty domain, because DateDansSemaine cannot convert a week
  // without them.
  const bool vide = FDomaineAffichage.EstVide() || !FParametresTemps;
  const uint32_t premiere = FDomaineAffichage.ChercherLaPremiereSemaine();
  const uint32_t derniere = FDomaineAffichage.ChercherLaDerniereSemaine();
  const int32_t premierJour = FParametresTemps ? FParametresTemps->JoursOuvres().RecupererLePremierJourOuvre() : 1;
  const int32_t dernierJour = FParametresTemps ? FParametresTemps->JoursOuvres().RecupererLeDernierJourOuvre() : 1;
  // For a domain from week 5 to week 20, each start moves to week 5 and each end to week 20. An
  // empty domain zeroes both dates, so the next non-empty one starts again from the first and last
  // working days.
  auto recalculer = [&](TDateTime& ADebut, TDateTime& AFin) {
    ADebut = vide ? TDateTime() : DateDansSemaine(ADebut, premierJour, premiere);
    AFin = vide ? TDateTime() : DateDansSemaine(AFin, dernierJour, derniere);
  };
  for (TypeDateService& d : FDatesServices) recalculer(d.DateDebutService, d.DateFinService);
  for (TypeDateArchivageCourriers& d : FDatesArchivageCourriers) recalculer(d.DateDebut, d.DateFin);
  Publier(u"DomaineAffichage", &FDomaineAffichage);
}

void TParametresUtilisateur::SetPlacementSurJourFerie(bool AValeur) {
  Affecter(FPlacementSurJourFerie, AValeur);
  Publier(u"PlacementSurJourFerie", &FPlacementSurJourFerie);
}

void TParametresUtilisateur::SetEtatsOuLeVerrouillageEstActifEnMono(const TypeEnsembleEtatCours& AValeur) {
  Affecter(FEtatsOuLeVerrouillageEstActifEnMono, AValeur);
  Publier(u"EtatsOuLeVerrouillageEstActifEnMono", &FEtatsOuLeVerrouillageEstActifEnMono);
}

// A day that is not worked is replaced rather than refused. With days 1 to 5 worked, 7 becomes 1
// here and 5 in SetDernierJourPlanning. Without time settings the day is taken as given.
void TParametresUtilisateur::SetPremierJourPlanning(int32_t AJour) {
  if (FParametresTemps && !FParametresTemps->JoursOuvres().EstUnJourOuvre(AJour))
    AJour = FParametresTemps->JoursOuvres().RecupererLePremierJourOuvre();
  Affecter(FPremierJourPlanning, AJour);
}

void TParametresUtilisateur::SetDernierJourPlanning(int32_t AJour) {
  if (FParametresTemps && !FParametresTemps->JoursOuvres().EstUnJourOuvre(AJour))
    AJour = FParametresTemps->JoursOuvres().RecupererLeDernierJourOuvre();
  Affecter(FDernierJourPlanning, AJour);
}

void TParametresUtilisateur::SetNombreJoursPlanning(int32_t AValeur) {
  // Caps the count at the number of working days: 7 becomes 5 when five days are worked.
  if (FParametresTemps) AValeur = std::min(AValeur, FParametresTemps->JoursOuvres().Count());
  Affecter(FNombreJoursPlanning, AValeur);
}

void TParametresUtilisateur::SetEtatPourCoursPoseManuellement(TypeEtatCours AValeur) {
  // Any other state is ignored without notice, so a stored value outside these two keeps the
  // current one when the body is read.
  if (AValeur == Impose || AValeur == Pose) Affecter(FEtatPourCoursPoseManuellement, AValeur);
}

void TParametresUtilisateur::SetFormatParDefautDAffichagePonderations(TypeFormatPonderationStr AValeur) {
  // FPDefaut is turned into a concrete format before it is stored.
  Affecter(FFormatParDefautDAffichagePonderations, AValeur == FPDefaut ? FPFractionSimplifiee : AValeur);
}

void TParametresUtilisateur::SetParametresCreationAutoOptions(const TypeParametresCreationAutoTDOpt& AValeur) {
  // Removes the two flags from the requested set and keeps the others. The complement is computed
  // as a wider integer, hence the cast back.
  Affecter(FParametresCreationAutoOptions, static_cast<TypeParametresCreationAutoTDOpt>(
                                              AValeur & ~((1u << PrefixeParNomPartition) | (1u << HorsDecomptesHoraires))));
}

TypeGenreAffichageCouleurCours TParametresUtilisateur::GenreAffichageCouleurCours() const {
  const bool sites = FBaseXi && FBaseXi->ParametresSite() && FBaseXi->ParametresSite()->SitesActifs();
  // Only the answer is replaced; the stored choice stays ACP_Site and takes effect again once
  // sites are active.
  return FGenreAffichageCouleurCours == ACP_Site && !sites ? ACP_Matiere : FGenreAffichageCouleurCours;
}

void TParametresUtilisateur::InitialiserGenreAffichageOccupation() {
  FGenreAffichageOccup = {AOccup_Duree, AOccup_Duree, AOccup_Duree, AOccup_Taux};
}

const std::vector<TypeColonneCoursManques>& TParametresUtilisateur::CumulsListeCoursManques() {
  // The defaults are filled in at the first request, which is why the method is not const. An
  // empty list read from the data therefore also shows the default columns.
  if (FCumulsListeCoursManques.empty())
    FCumulsListeCoursManques = {ColCoursManquesEtudiant, ColCoursManquesMatiere, ColCoursManquesType,
                                ColCoursManquesEnseignant};
  return FCumulsListeCoursManques;
}

bool TParametresUtilisateur::AfficherPartieSeuleSurGrille() const {
  // Parts count as shown alone only when neither way of showing them with something else is in the
  // set.
  return !FCoursAAfficherRessourceLiee.Contient(carl_PartiesAvecClasse) &&
         !FCoursAAfficherRessourceLiee.Contient(carl_PartiesAvecPartieLiee);
}
bool TParametresUtilisateur::AfficherClasseSeuleSurGrille() const {
  return !FCoursAAfficherRessourceLiee.Contient(carl_ClasseAvecParties);
}
bool TParametresUtilisateur::AfficherGroupeSeuleSurGrille() const {
  return !FCoursAAfficherRessourceLiee.Contient(carl_GroupeAvecComposantes);
}

namespace {
void Basculer(TypeEnsembleCoursAAfficherRessourceLiee& AEnsemble, TypeParametreCoursAAfficherRessourceLiee AValeur,
              bool ASeule) {
  // The set records what is displayed together with linked resources, so asking for display alone
  // means removing the value.
  if (ASeule)
    AEnsemble.Exclure(AValeur);
  else
    AEnsemble.Inclure(AValeur);
}
}  // namespace

void TParametresUtilisateur::SetAfficherPartieSeuleSurGrille(bool AValeur) {
  Basculer(FCoursAAfficherRessourceLiee, carl_PartiesAvecPartieLiee, AValeur);
}
void TParametresUtilisateur::SetAfficherClasseSeuleSurGrille(bool AValeur) {
  Basculer(FCoursAAfficherRessourceLiee, carl_ClasseAvecParties, AValeur);
}
void TParametresUtilisateur::SetAfficherGroupeSeuleSurGrille(bool AValeur) {
  Basculer(FCoursAAfficherRessourceLiee, carl_GroupeAvecComposantes, AValeur);
}

TypeEnsembleJoursZV TParametresUtilisateur::EnsJoursAAfficherPlanning() const {
  TypeEnsembleJoursZV r = 0;
  // Day j sets bit j, leaving bit 0 unused. From day 1 to day 5 with day 3 not worked, bits 1, 2,
  // 4 and 5 give 54. A first day after the last gives an empty set.
  for (int32_t j = FPremierJourPlanning; j <= FDernierJourPlanning && j <= 7; ++j)
    if (j >= 1 && (!FParametresTemps || FParametresTemps->JoursOuvres().EstUnJourOuvre(j)))
      r = static_cast<TypeEnsembleJoursZV>(r | (1u << j));
  return r;
}

TypeDomaine TParametresUtilisateur::DomaineAffichageNonVerrouille() const {
  // Subtracts the locked weeks from the displayed ones; without time settings no week counts as
  // locked.
  return FParametresTemps ? FDomaineAffichage - FParametresTemps->DomaineVerrouillage() : FDomaineAffichage;
}

// The body, field after field, in the order of the settings data.
template <class C>
void TParametresUtilisateur::ParcourirCorps(C& c) {
  // Both directions follow the same statements, so moving, removing or adding a field changes the
  // layout for reading and writing alike. A field that appeared later has to stay behind the
  // threshold of its version, or data of earlier versions would be read out of step from there on.
  const TypeVersion v801 = Version(8, 0, 1), v802 = Version(8, 0, 2), v803 = Version(8, 0, 3),
                    v804 = Version(8, 0, 4), v805 = Version(8, 0, 5), v806 = Version(8, 0, 6),
                    v8062 = Version(8, 0, 6, 2);
  c.Ensemble(FEtatsOuLeVerrouillageEstActifEnMono);
  c.Valeur(FArretSur1erEchec);
  c.ParSetter(FEtatPourCoursPoseManuellement, [this](TypeEtatCours e) { SetEtatPourCoursPoseManuellement(e); });
  c.Valeur(FOccupationTotale);
  c.Valeur(FAfficherSemainesCalendaires);
  c.Enum(FGenreAffichageCouleurCours);
  c.Valeur(FAfficherValeursActualisees);
  c.Valeur(FPlacementSurJourFerie);
  c.Enum(FAfficherNumeroOrdreSessionCours);
  c.Valeur(FAfficherTousLesFils);
  c.Valeur(FEffectifClasseParDefaut);
  c.Valeur(FEffectifSallesParDefaut);
  // The stored number is unsigned, so it is limited to 8 before the conversion to int; a huge
  // value cannot turn negative. 8 lies just past the days 1 to 7 that the planning shows, and the
  // setter can then replace it with a working day.
  c.ParSetter(static_cast<uint32_t>(FPremierJourPlanning),
              [this](uint32_t j) { SetPremierJourPlanning(static_cast<int32_t>(std::min<uint32_t>(j, 8))); });
  c.ParSetter(static_cast<uint32_t>(FDernierJourPlanning),
              [this](uint32_t j) { SetDernierJourPlanning(static_cast<int32_t>(std::min<uint32_t>(j, 8))); });
  c.Valeur(FNombreJoursPlanning);
  c.Depuis(v805, [&] {
    c.Valeur(FNombreSemainePlanning);
    c.Valeur(FNombreRessourcePlanning);
  });
  c.Valeur(FComptabiliserJoursFeries);
  c.Valeur(FAfficherServicesSansRubrique);
  c.ParSetter(FFormatParDefautDAffichagePonderations,
                  [this](TypeFormatPonderationStr f) { SetFormatParDefautDAffichagePonderations(f); });
  c.Valeur(FAfficherMatierePourServices);
  c.Valeur(FImprimerDates);
  c.Valeur(FConfirmerMessages);
  c.Valeur(FCalculerServicesDesCoursExtraits);
  c.Valeur(FRangRessourceEleve);
  // When reading, the setter recomputes the service and archive dates and publishes the change.
  // The domain therefore has to precede both groups of dates, whose stored values then overwrite
  // the recomputed ones.
  c.ParSetter(TMethodesDomaine::DomaineEnInt64(FDomaineAffichage), [this](int64_t d) { SetDomaineAffichage(TMethodesDomaine::Int64EnDomaine(d)); });
  c.Valeur(FSuiviHebdomadaireCFA);
  c.Valeur(FRecapitulatifAnnuelCFA);
  for (TypeDateService& d : FDatesServices) {
    c.Valeur(d.DateDebutService);
    c.Valeur(d.DateFinService);
  }
  for (bool& b : FAvecComposantes.FElements) c.Valeur(b);
  for (int32_t& p : FPonderationsCalculateur.FElements) c.Valeur(p);
  c.Enum(FAffichageRealiseSemaineConcernee);
  c.Enum(FGenreAffichageVolumeRestant);
  c.Enum(FDeploiementCoursDeRessource);
  {
    // The current calendar as its rank in the calendars' index by label.
    TIndexXi* index = FBaseXi && FBaseXi->XiCalendrier() ? FBaseXi->XiCalendrier()->IndexDeNumero(2) : nullptr;
    // Rank 0 stands for no calendar, and is also written when the index is unavailable. Since a
    // rank is only a position, the calendars must already be loaded when it is turned back into a
    // number.
    int32_t rang = index && FNumeroCalendrierCourant ? static_cast<int32_t>(index->RangDuNumero(FNumeroCalendrierCourant)) : 0;
    c.Valeur(rang);
    if constexpr (C::Lecture)
      FNumeroCalendrierCourant = index && rang > 0 ? index->NumeroDuRang(static_cast<uint32_t>(rang)) : 0;
  }
  c.Valeur(FFiltrageDonneesActif);
  c.Valeur(FAfficherMatiereDansListeIntervenant);
  c.Enum(FGenreAffichageCoursDeRessource);
  c.Ensemble(FChoixColonneAffCoursDeRessource);
  c.Valeur(FOptionEnvoiQrTParEMail);
  c.Valeur(FFermerFenetreEnvoiAlerteParEMail);
  c.Enum(FFamilleServiceProf);
  // The order inside these braces is the stored order of the flags, here and in the similar lists
  // below.
  for (bool* b : {&FAfficherTestMailObjetVide, &FFractionnerCoursFixes, &FComptabiliserCoursNonPlaces,
                  &FAfficherOccupAnnuelSelectionProf, &FAfficherVolHoraireAnnuelSelectionDiplome,
                  &FOccupationAffichageEnTaux, &FPlacementAutoAvecResoluteur})
    c.Valeur(*b);
  c.Valeur(FChoixAffichageApportsMatiereDiplome);
  for (bool* b : {&FOccupationCompterCoursExtrait, &FOccupationCompterJoursFeries, &FOccupationCompterCoursNonPlaces,
                  &FComptabiliserCoursExtrait, &FAfficherPageHtmlModifiees, &FAfficherPageHtmlAJour,
                  &FAffichageApportsMatiereAfficherModule})
    c.Valeur(*b);
  c.Valeur(FNiveauDeploiementApportMatiere);
  c.Valeur(FUniquementMatieresCompatibles);
  for (uint32_t* n : {&FNiveauDeploiementAffModule, &FNiveauDeploiementAffCursusAvecModule,
                      &FNiveauDeploiementAffCursusHorsModule, &FNiveauDeploiementLstSelectionCursus})
    c.Valeur(*n);
  for (bool* b : {&FFermerFenetreApresImportExport, &FSaisieCodeMatiereFacultative,
                  &FAfficherLesJoursVerticalementPlanning, &FAfficherLesJoursVerticalementQRT})
    c.Valeur(*b);
  c.Valeur(FAfficherPlanningEnJourEnSemaine);
  c.Ensemble(FCoursAAfficherRessourceLiee);
  c.Valeur(FGroupeDeTravailCourant);
  c.Valeur(FListeCourante);
  c.Valeur(FAffichageCourant);
  c.Enum(FChoixSaisieVoeuxIndispo);
  // The values are interleaved per family kind, not stored as three arrays: from 8.0.3 each entry
  // holds a rank, an ident and a flag, before that only the rank and the flag.
  for (size_t g = 0; g < FRangFamilleCourante.NbElements; ++g) {
    c.Valeur(FRangFamilleCourante.FElements[g]);
    c.Depuis(v803, [&] { c.Valeur(FIdentFamillePourCumul.FElements[g]); });
    c.Valeur(FAffichageParCumulFamilleCourante.FElements[g]);
  }
  c.Valeur(FAffichageHintDatePlanningHebdommadaire);
  c.Valeur(FOccupationDureeBrute);
  c.Ensemble(FEtatsOuLeVerrouillageEstActifEnMulti);
  c.Valeur(FRattacherCoursTDOptionAvecDiplome);
  c.Valeur(FUniquementMatieresDesDiplomes);
  for (TypeAffichageOccupation& o : FGenreAffichageOccup) c.Enum(o);
  c.Valeur(FOccupationMatiereCompterCoursExtrait);
  c.Valeur(FOccupationMatiereCompterJoursFeries);
  c.Valeur(FOccupationMatiereCompterCoursNonPlaces);
  c.Ensemble(FAffichageEtatListeDemandeReservation);
  c.Enum(FAffichageDestinataireDemandeReservation);
  c.Valeur(FAfficherPartitionDansListe);
  c.Valeur(FSplitterAffichageProgramme);
  c.Valeur(FRechercheSalleLibreAuMoinsUneSemaine);
  for (TypeDateArchivageCourriers& d : FDatesArchivageCourriers) {
    c.Valeur(d.DateDebut);
    c.Valeur(d.DateFin);
  }
  for (TypeNiveauDeploiementArchivageCourriers& d : FDeploiementsArchivageCourriers) c.Valeur(d.Niveau);
  c.Valeur(FCoursDeRessColRessSecondAvantMatiere);
  for (TypeTrisArchivageCourriers& t : FTrisArchivageCourriers) {
    c.Valeur(t.NomColTri1);
    c.Valeur(t.NomColTri2);
  }
  // The second argument is a number of flags, hence the 1 added to the last accepted one.
  c.Octets(FParametresCreationAutoTDs, HorsDecomptesHoraires + 1);
  c.Octets(FParametresCreationAutoOptions, HorsDecomptesHoraires + 1);
  c.Enum(FGenreAffectationDispo);
  if constexpr (C::Lecture) {
    // The three groups must keep this order, which differs from the order used in SontModifies.
    FParametresUtilisateurAffichageTri.Lire(c.F, c.V);
    FParametresUtilisateurCreationCours.Lire(c.F, c.V);
    FParametresUtilisateurSelectionTri.Lire(c.F, c.V);
  } else {
    FParametresUtilisateurAffichageTri.Ecrire(c.F, c.V);
    FParametresUtilisateurCreationCours.Ecrire(c.F);
    FParametresUtilisateurSelectionTri.Ecrire(c.F);
  }
  {
    // The room occupancy availability: one Boolean per stored place.
    uint32_t taille = KPlacesDisponibiliteStockees;
    c.Valeur(taille);
    const uint32_t places = FParametresTemps ? FParametresTemps->PlacesParSemaine() : 0;
    // The reader and the writer index words by place, so the vector must cover the base's week
    // first. For 1008 places, 1008 / 32 + 1 gives 32 words, or 1024 bits.
    if (FDisponibiliteTauxOccupationSalle.size() * 32 < places) FDisponibiliteTauxOccupationSalle.resize(places / 32 + 1);
    for (uint32_t i = 0; i < KPlacesDisponibiliteStockees; ++i) {
      // Place 40 is bit 8 of word 1. Places beyond the base's grid have no word: they are written
      // as false, and read then dropped so that the stream stays aligned. With 480 places this
      // concerns 480 to 1007.
      BitSet* mot = i < places ? &FDisponibiliteTauxOccupationSalle[i / 32] : nullptr;
      bool b = mot && ((*mot >> (i % 32)) & 1);
      c.Valeur(b);
      // Setting or clearing the bit explicitly lets a stored false erase an earlier true; when
      // writing, the word is left alone.
      if (C::Lecture && mot) *mot = b ? (*mot | (1u << (i % 32))) : (*mot & ~(1u << (i % 32)));
    }
  }
  TStream* flux = c.F->GetStream();
  if constexpr (C::Lecture) {
    // The labels are read before the sort sets, which are checked against them. A body older than
    // 8.0.6 has no sort block, so its sort sets are deduced from the labels just read.
    LireLibellesAffichage(flux);
    if (AuMoins(c.V, v806))
      LireParamsChampsTri(flux);
    else
      DeduireChampsTriDesLibelles(FParamsChampsTri, FLibellesAffichage);
  } else {
    EcrireLibellesAffichage(flux);
    if (AuMoins(c.V, v806)) EcrireParamsChampsTri(flux);
  }
  for (TProprietesAvecEtats* p : {&FAffichageDetailsDesSeances, &FAffichageCoursManques, &FAffichageAppelsNonFaits,
                                  &FAffichageReleveAbsences, &FAffichageGrilleAbsence, &FAffichageFeuillleAppel})
    BlocProprietes(c, *p);
  // These blocks sit in the middle of the body, so an 8.0.3 body goes straight on to FListeSplits.
  c.Depuis(v804, [&] {
    for (TProprietesAvecEtats* p : {&FAffichageTypesModules, &FAffichageTypesCursus, &FAffichageTypesCursusDePromo})
      BlocProprietes(c, *p);
  });
  BlocProprietes(c, FListeSplits);
  if constexpr (C::Lecture) {
    // The skin colours read are merged into the current ones, when any.
    TProprietes lues;
    TSauvegardeurTLV::LireTLV(&lues, flux);
    // An empty block leaves the current colours untouched. After a merge, Reset keeps the loaded
    // colours from counting as a user change.
    if (lues.NbProprietes() > 0) {
      FChoixCouleurSkin.Update(&lues, false);
      FChoixCouleurSkin.Reset();
    }
  } else {
    BlocProprietes(c, FChoixCouleurSkin);
  }
  EnsembleIdents(c, FMatieresExtraites, FBaseXi ? FBaseXi->XiMatiere() : nullptr);
  EnsembleIdents(c, FCursusExtraits, FBaseXi ? FBaseXi->XiCursus() : nullptr);
  EnsembleIdents(c, FModulesExtraits, FBaseXi ? FBaseXi->XiModule() : nullptr);
  c.Depuis(v805, [&] { EnsembleIdents(c, FMesDemandesExtraites, FBaseXi ? FBaseXi->XiDemandeReservation() : nullptr); });
  // The threshold has a fourth number: a body written as 8.0.6 has the sort block but not this
  // set.
  c.Depuis(v8062, [&] { EnsembleIdents(c, FParentsExtraits, FBaseXi ? FBaseXi->XiResponsable() : nullptr); });
  for (int32_t& i : FIndexesListesModelesCourrier) c.Valeur(i);
  {
    int32_t n = static_cast<int32_t>(FCumulsListeCoursManques.size());
    // When reading, the count is checked against the bytes left before the reserve below relies on
    // it.
    c.Compte(n, sizeof(int32_t));
    if constexpr (C::Lecture) {
      std::vector<TypeColonneCoursManques> colonnes;
      colonnes.reserve(static_cast<size_t>(n));
      for (int32_t i = 0; i < n; ++i) {
        int32_t o = 0;
        c.Valeur(o);
        // A column outside the type is dropped.
        if (o >= 0 && static_cast<size_t>(o) < NbValeursEnum<TypeColonneCoursManques>())
          colonnes.push_back(static_cast<TypeColonneCoursManques>(o));
      }
      // Replaces the whole list; if nothing valid was stored, CumulsListeCoursManques supplies the
      // defaults on request.
      FCumulsListeCoursManques = std::move(colonnes);
    } else {
      for (TypeColonneCoursManques col : FCumulsListeCoursManques) {
        int32_t o = col;
        c.Valeur(o);
      }
    }
  }
  c.Depuis(v801, [&] { c.Valeur(FAfficherUniquementTypesUtilises); });
  c.Depuis(v802, [&] { c.Valeur(FCalculEcartCursusAvecTotal); });
  c.Depuis(v804, [&] { c.Valeur(FApportParDefautProfesseur); });
  c.Depuis(v805, [&] {
    // Each flag is stored twice, both copies read into the same entry.
    for (bool& b : FAffSurPeriodeArchivageCourriers) {
      c.Valeur(b);
      // When reading, the second copy overwrites the first and so decides the value.
      c.Valeur(b);
    }
    c.Valeur(FIdentModeleCoursCourant);
  });
  c.Depuis(v806, [&] { c.Enum(FChoixLangue); });
}

void TParametresUtilisateur::EcrireParametresUtilisateur(IBinaryFormatter* AFormatter, const TypeVersion& AVersion) {
  // AVersion selects the layout: a value below 8.0.6, for instance, leaves out the sort block and
  // the language.
  TEcritureCorps c{AFormatter, AVersion};
  ParcourirCorps(c);
}

void TParametresUtilisateur::LireParametresUtilisateur(IBinaryFormatter* AFormatter, const TypeVersion& AVersion) {
  // Fields change as they are read, not all at the end, so a read error met midway comes after the
  // earlier fields have taken their new values.
  TLectureCorps c{AFormatter, AVersion};
  ParcourirCorps(c);
}

namespace {
// The list column model, merged from the data into the model the base's
// access level made; the twelve list and print values go back to their
// defaults once it is read or rebuilt.
TSectionParametresUtilisateur SectionColonnes(TBaseXiZV* ABaseXi) {
  TSectionParametresUtilisateur s;
  s.Nom = u"Colonnes";
  // The functions keep the bare base pointer, so the section can only be used while the base
  // exists.
  s.Ecrire = [ABaseXi](IBinaryFormatter* f) { EcrireColonnes(f, ABaseXi->XiFamille()); };
  s.Lire = [ABaseXi](IBinaryFormatter* f, const TypeVersion&) {
    // The defaults for the list and print values are applied here only after a successful read;
    // after a failure, Defauts applies them together with the default columns.
    const bool lu = LireColonnesDepuisFormatter(f, ABaseXi->XiFamille());
    if (lu) InitialiserValeursParDefautFichierParametres();
    return lu;
  };
  s.Defauts = [] {
    InitialiserColonnesParDefautSelonAutorisation();
    InitialiserValeursParDefautFichierParametres();
  };
  s.DefautsSurErreur = true;
  return s;
}

// The sections the other owners of the settings data add after the
// preferences' body, in the data's order: the timetable display choices
// (TXiInfoAfficheePlanning), the extraction, the list column model, the visibility of
// subjects, resources and students, of modules and curricula (from 8.0.4),
// of course models (from 8.0.5), and the visibility preferences. The print
// definitions, which end the data, are added by the print layer above.
void AjouterSectionsAutresProprietaires(std::vector<TSectionParametresUtilisateur>& ASections,
                                        TParametresUtilisateur& AParametres) {
  ASections.push_back(SectionInfosAfficheesPlanning());
  // The functions below copy this pointer and hold AParametres by reference, so the sections must
  // not outlive either object.
  TBaseXiZV* base = AParametres.BaseXi();
  // An extraction that fails to read leaves the per-user state as a new
  // user's.
  ASections.push_back({u"Extraction",
                       {},
                       [base](IBinaryFormatter* f) { EcrireExtraction(f, base); },
                       [base](IBinaryFormatter* f, const TypeVersion&) {
                         // The function reports success whenever LireExtraction returns.
                         LireExtraction(f, base);
                         return true;
                       },
                       [base, &AParametres] { InitialiserEtatUtilisateur(AParametres, base); },
                       true});
  ASections.push_back(SectionColonnes(AParametres.BaseXi()));
  for (TSectionParametresUtilisateur& s : SectionsVisibilite()) ASections.push_back(std::move(s));
}
}  // namespace

void InitialiserColonnesParDefautSelonAutorisation() {
  // A user limited to consultation gets the consultation columns; every other authorisation gets
  // those for modification.
  InitialiserColonnesParDefaut(AutorisationEdition() == KAutorisationConsultation ? Consultation : Modification, false);
}

void TParametresUtilisateur::Initialiser(bool ABasePrincipale) {
  if (!ABasePrincipale) return;
  // The working copy shows what a new user sees; the user's own tables
  // start over: the default columns and timetable choices, the visibility
  // tables empty until the data or the fills after the load give them.
  InitialiserEtatUtilisateur(*this, BaseXi());
  InitialiserColonnesParDefautSelonAutorisation();
  InitialiserInfosAfficheesPlanningParDefaut();
  // Releasing before creating leaves tables that exist but hold nothing from an earlier user.
  LibererTablesVisibilite();
  CreerTablesVisibilite();
}

void TParametresUtilisateur::ApresChargement(bool ABasePrincipale, bool) {
  // Runs once the sections are loaded, because only then is it known which objects still lack a
  // visibility.
  if (!ABasePrincipale) return;
  // Every object without a stored visibility gets its owner's default.
  InitialiserVisibilites();
}

void TParametresUtilisateur::Fermer(bool ABasePrincipale) {
  if (!ABasePrincipale) return;
  // Releases the tables that Initialiser created, so they must not be used again before the next
  // Initialiser.
  LibererTablesVisibilite();
  LibererTableInfosAfficheesPlanning();
  InitialiserValeursParDefautFichierParametres();
}

std::vector<TSectionParametresUtilisateur> TParametresUtilisateur::Sections() {
  std::vector<TSectionParametresUtilisateur> sections;
  // The body has to be the first section, since the others follow it in the data. It is written
  // with the current version but read with the version handed over by the loader, and it has no
  // defaults function of its own. The functions capture this object, which must outlive the
  // returned list.
  sections.push_back({u"ParametresUtilisateur",
                      {},
                      [this](IBinaryFormatter* f) { EcrireParametresUtilisateur(f, VersionParametresUtilisateur()); },
                      [this](IBinaryFormatter* f, const TypeVersion& v) {
                        LireParametresUtilisateur(f, v);
                        return true;
                      },
                      {}});
  AjouterSectionsAutresProprietaires(sections, *this);
  return sections;
}
