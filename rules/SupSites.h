// Sites and journeys: the sites of the base, the journeys between two of
// them (a travel time or a least delay in days or weeks), the site
// parameters (activation, pauses, maximum changes a day), the sites a
// course uses and the sets of used sites with their weeks.
//
// `TSites` is made over the base it works on (`Sites(base)`): every base
// of the process answers with its own sites, journeys and parameters, so
// that our data server's base and the web service's copy never mix. It
// keeps nothing of its own beyond the tables it reads.
//
// Journey encoding (`DureeTrajet`): 0 no time; n > 0 minutes; -1 not before
// tomorrow, -2 the day after, -n not before n days; $80000001, $80000002,
// $80000003 not before next week, fortnight, month.
//
// Thread contract: main thread, as the bases.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TableInd.h"
#include "foundation/containers/TypesUtiles.h"
#include "model/parametres/ParametresZV_Site.h"
#include "model/types/GenresZV.h"
#include "model/types/Type_Couleur.h"
#include "model/types/Type_Sites.h"
#include "platform/text/Text.h"
#include "rules/requetes/Type_NomEtCouleur.h"

class TBaseXiZV;
class TXiSite;
class TXiTrajetSite;
struct TypeSite;

inline constexpr uint32_t TailleMaxNomSite = 30;

enum TypeUniteDureeTrajet : uint8_t { cDureeAucune, cDureeEnPlaces, cDureeEnJours, cDureeEnSemaines };
struct TypeDureeTrajetSite {
  TypeUniteDureeTrajet Unite = cDureeAucune;
  int32_t Duree = 0;
  bool operator==(const TypeDureeTrajetSite&) const = default;
};
enum TypePresentationDureeTrajet : uint8_t { TPDTAucun, TPDTHeure, TPDTJour, TPDTSemaine };
enum class TypeGenreSiteDeCourant : uint8_t {
  SiteDeCoursCourant,
  SiteDeSalleCourante,
  SiteDeCoursCourantEtVerifieSitesSallesDeCours
};

// The text of a journey's duration on the base's grid.
Chaine StrDureeTrajet(int32_t ADureeTrajet, TBaseXiZV* ABase = nullptr);
// Keeps the longer: the larger unit with its duration, else the larger
// duration.
void MaxDureeTrajetSite(TypeDureeTrajetSite& ADuree, const TypeDureeTrajetSite& AAutre);

// The site service, through the base's proxy list; false on an error result
// or an exception. CreerSite positions the site table on the new site.
bool CreerSite(const Chaine& ANom, TColor ACouleur, TBaseXiZV* ABase = nullptr);
bool ServiceSiteModifierNom(uint32_t ANumeroSite, const Chaine& ANom, TBaseXiZV* ABase = nullptr);
bool ServiceSiteModifierCouleur(uint32_t ANumeroSite, TColor ACouleur, TBaseXiZV* ABase = nullptr);
bool ServiceSiteModifierDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet, TBaseXiZV* ABase = nullptr);
bool ServiceSiteSupprimer(uint32_t ANumeroSite, TBaseXiZV* ABase = nullptr);
bool ServiceSiteSupprimerCourant(TBaseXiZV* ABase = nullptr);

// --- Used sites ---

class TUsedSiteAvecUtilisateur;

// One site with the weeks it is used in.
class TUsedSite {
 public:
  TUsedSite(uint32_t ANumeroSite, const TypeDomaine& ADomaine) : FNumeroSite(ANumeroSite), FDomaine(ADomaine) {}
  virtual ~TUsedSite() = default;
  // The union of the weeks.
  virtual void Add(const TypeDomaine& ADomaine, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours);
  virtual uint32_t NombreUsedSiteAvecUtilisateur() const { return 0; }
  virtual uint32_t NumeroRessource() const { return 0; }
  virtual uint32_t NumeroRelationCours() const { return 0; }
  // From AIndex + 1, the next user of the site; -1 and nil at the end.
  virtual bool GetNextUsedSiteAvecUtilisateur(int32_t& AIndex, TUsedSiteAvecUtilisateur*& AUtilisateur) const;

  uint32_t FNumeroSite;
  TypeDomaine FDomaine;
};

// A site used by one course relation and resource.
class TUsedSiteAvecUtilisateur : public TUsedSite {
 public:
  TUsedSiteAvecUtilisateur(uint32_t ANumeroSite, const TypeDomaine& ADomaine, uint32_t ANumeroRessource,
                           uint32_t ANumeroRelationCours)
      : TUsedSite(ANumeroSite, ADomaine), FNumeroRessource(ANumeroRessource), FNumeroRelationCours(ANumeroRelationCours) {}
  uint32_t NumeroRessource() const override { return FNumeroRessource; }
  uint32_t NumeroRelationCours() const override { return FNumeroRelationCours; }
  uint32_t FNumeroRessource, FNumeroRelationCours;
};

// A site with every user that added it.
class TUsedSiteAvecUtilisateurs : public TUsedSite {
 public:
  TUsedSiteAvecUtilisateurs(uint32_t ANumeroSite, const TypeDomaine& ADomaine, uint32_t ANumeroRessource,
                            uint32_t ANumeroRelationCours);
  void Add(const TypeDomaine& ADomaine, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) override;
  uint32_t NombreUsedSiteAvecUtilisateur() const override { return static_cast<uint32_t>(FListe.size()); }
  bool GetNextUsedSiteAvecUtilisateur(int32_t& AIndex, TUsedSiteAvecUtilisateur*& AUtilisateur) const override;
  std::vector<std::unique_ptr<TUsedSiteAvecUtilisateur>> FListe;
};

// A list of used sites that belong to their sets (it must not outlive
// them).
class TListeUsedSite {
 public:
  explicit TListeUsedSite(const TListeUsedSite* ACopie = nullptr);
  TListeUsedSite(const TListeUsedSite&) = delete;
  TListeUsedSite& operator=(const TListeUsedSite&) = delete;
  int32_t Count() const { return static_cast<int32_t>(FElements.size()); }
  void Ajouter(TUsedSite* AUsedSite) { FElements.push_back(AUsedSite); }
  TUsedSite* GetUsedSite(int32_t AIndex) const { return FElements.at(static_cast<size_t>(AIndex)); }
  void SetUsedSite(int32_t AIndex, TUsedSite* AUsedSite) { FElements.at(static_cast<size_t>(AIndex)) = AUsedSite; }
  // From AIndex + 1 (AIndex >= -1), the next entry that is not nil; -1,
  // nil and false at the end.
  bool GetNextUsedSite(int32_t& AIndex, TUsedSite*& AUsedSite) const;

 private:
  std::vector<TUsedSite*> FElements;
};

class TSites;

// The sites a course or a selection uses, each with its weeks, in
// ascending site number. A site equal to the number to normalise (0, no
// site) counts as the main site; only the weeks of the treatment count.
// The used sites a set makes are its own, whatever ATientObjets says (kept
// for its callers); a set of sites in collision only shows those of the set
// it was taken from.
class TUsedSites {
 public:
  TUsedSites(const TSites& ASites, bool ATientObjets, uint32_t ANumeroSiteANormaliser,
             const TypeDomaine& ADomaineTraitement);
  virtual ~TUsedSites() = default;
  TUsedSites(const TUsedSites&) = delete;
  TUsedSites& operator=(const TUsedSites&) = delete;

  // A new set of the same class and sites, owning or not.
  virtual std::unique_ptr<TUsedSites> CreerVide(bool ATientObjets, const TypeDomaine& ADomaineTraitement) const;
  // Adds a used site of another set (with its users for the set with users).
  virtual void AjouterUsedSite(const TUsedSite& AUsedSite);
  virtual void Add(uint32_t ANumeroSite, const TypeDomaine& ADomaine, uint32_t ANumeroRelationCours,
                   uint32_t ANumeroRessource);
  // The room's site, relation and resource 0; true.
  bool AddSiteDeSalle(uint32_t ANumeroRessourceSalle, const TypeDomaine& ADomaine);
  // None: true, 0, no week, coherent; one: true, it and its weeks,
  // coherent; more: false, 0, coherent when no two share a week.
  bool GetNumeroSite(uint32_t& ANumeroSite, TypeDomaine& ADomaine, bool& AbCoherent) const;
  // Another site than ANumeroSite shares a week with ADomaine.
  bool EstEnCollision(uint32_t ANumeroSite, const TypeDomaine& ADomaine) const;
  bool EstSalleEnCollision(uint32_t ANumeroRessourceSalle, const TypeDomaine& ADomaine) const;
  // The sites in collision within ADomaineDeRecherche, in a set that does
  // not own them (it must not outlive this one); whether it holds one.
  bool GetUsedSitesDesSitesEnCollision(const TypeDomaine& ADomaineDeRecherche,
                                       std::unique_ptr<TUsedSites>& AEnCollision) const;
  TypeDomaine GetDomaineDesUsedSites() const;
  // Keeps the weeks within ADomaineDeTraitement, drops empty sites; the
  // union of what remains (the new treatment weeks).
  TypeDomaine ReduitUsedSites(const TypeDomaine& ADomaineDeTraitement);
  // With ADansUnNouveau a new owning set of both, else both in this one
  // (answered then).
  TUsedSites* Fusionne(const TUsedSites* AAutres, bool ADansUnNouveau, std::unique_ptr<TUsedSites>* ANouveau = nullptr);
  // A new set: AAutres whole, and this one's sites on the weeks outside
  // AAutres' weeks; nil for a nil or empty AAutres.
  std::unique_ptr<TUsedSites> FusionneMasquant(const TUsedSites* AAutres) const;
  uint32_t GetNombre() const { return static_cast<uint32_t>(FAssoc.size()); }
  bool EstSitePresent(uint32_t ANumeroSite) const { return FAssoc.count(ANumeroSite) != 0; }
  // Inserts every site into the sorted table; how many were new.
  uint32_t NumerosDeSite(TypeTableauIndices& ATableauIndices) const;
  bool MemesNumerosDeSite(const TUsedSites& AAutres) const;
  // A new list of the used sites (not owning them), ascending.
  std::unique_ptr<TListeUsedSite> ListeDesUsedSite() const;
  // Each used site in ascending order until the routine answers true.
  bool ParcourirParSites(const std::function<bool(const TUsedSite&)>& ARoutine) const;
  // The site whose weeks start earliest (the lower number on a tie).
  bool NumeroSitePremierUtilise(uint32_t& ANumeroSite) const;

  const TSites& FTSites;
  uint32_t FNumeroSiteParDefaut;
  uint32_t FNumeroSiteANormaliser;
  TypeDomaine FDomaineTraitement;
  std::map<uint32_t, TUsedSite*> FAssoc;

 protected:
  // The used site a set of this class makes for a first use.
  virtual std::unique_ptr<TUsedSite> CreerUsedSite(uint32_t ANumeroSite, const TypeDomaine& ADomaine,
                                                   uint32_t ANumeroRelationCours, uint32_t ANumeroRessource) const;
  void Stocker(std::unique_ptr<TUsedSite> AUsedSite) {
    const uint32_t site = AUsedSite->FNumeroSite;
    FAssoc[site] = AUsedSite.get();
    FPropres[site] = std::move(AUsedSite);
  }
  void Oublier(uint32_t ANumeroSite) {
    FAssoc.erase(ANumeroSite);
    FPropres.erase(ANumeroSite);
  }
  bool FTientObjets;

 private:
  std::map<uint32_t, std::unique_ptr<TUsedSite>> FPropres;
};

// The same, each site remembering the relations and resources that used it.
class TUsedSitesAvecUtilisateurs : public TUsedSites {
 public:
  using TUsedSites::TUsedSites;
  std::unique_ptr<TUsedSites> CreerVide(bool ATientObjets, const TypeDomaine& ADomaineTraitement) const override;
  void AjouterUsedSite(const TUsedSite& AUsedSite) override;

 protected:
  std::unique_ptr<TUsedSite> CreerUsedSite(uint32_t ANumeroSite, const TypeDomaine& ADomaine,
                                           uint32_t ANumeroRelationCours, uint32_t ANumeroRessource) const override;
};

// --- The site rules of one base ---

class TSites {
 public:
  explicit TSites(TBaseXiZV& ABase);

  // Sites.
  uint32_t GetNombreSites() const;
  // At that 1-based rank of the name index; 0 beyond.
  uint32_t GetNumeroSite(uint32_t AOrdreTri) const;
  // Its rank in the name index; the count + 1 for a missing site.
  uint32_t GetOrdreDansTri(uint32_t ANumeroSite) const;
  Chaine GetNomSite(uint32_t ANumeroSite) const;
  // False for a missing site; the name cut to TailleMaxNomSite.
  bool SetNomSite(uint32_t ANumeroSite, const Chaine& ANom) const;
  TColor GetCouleurSite(uint32_t ANumeroSite) const;
  bool SetCouleurSite(uint32_t ANumeroSite, TColor ACouleur) const;
  bool EstUnSiteParDefaut(uint32_t ANumeroSite) const;
  bool Creer(const Chaine& ANom, TColor ACouleur) const;
  bool Supprimer(uint32_t ANumeroSite) const;
  // Some course has that site, else some room.
  bool EstSiteUtilise(uint32_t ANumeroSite) const;
  const TypeSite& GetPointeurSite() const;

  // Choice lists.
  uint32_t SelectionSiteNbreSites() const { return GetNombreSites(); }
  uint32_t SelectionSiteSurChoix(int32_t ARow) const { return GetNumeroSite(static_cast<uint32_t>(ARow + 1)); }
  Chaine SelectionSitePourChoix(int32_t ARow) const { return GetNomSite(SelectionSiteSurChoix(ARow)); }
  bool GetAAfficherColonneDe(TypeGenreSiteDe) const { return GetGenreActivation() != Aucune; }
  bool GetAAfficherMenuDe(TypeGenreSiteDe) const { return GetGenreActivation() != Aucune; }

  // Journeys.
  uint32_t GetNombreTrajetsSite() const;
  Chaine GetNomSiteA(uint32_t ANumeroTrajetSite) const;
  Chaine GetNomSiteB(uint32_t ANumeroTrajetSite) const;
  int32_t GetDureeTrajet(uint32_t ANumeroTrajetSite) const;
  bool SetDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet) const;
  bool GetTrajetAutorise(uint32_t ANumeroTrajetSite) const { return GetDureeTrajet(ANumeroTrajetSite) >= 0; }
  bool SetTrajetAutoriseInverse(uint32_t ANumeroTrajetSite) const;
  Chaine GetStrDureeTrajet(uint32_t ANumeroTrajetSite) const;
  // Only the journey stored from the first to the second site counts.
  TypeDureeTrajetSite GetDureeTrajetEntreSites(uint32_t ASiteDepart, uint32_t ASiteArrivee) const;
  bool BaseContientSiteLointain() const;
  TypePresentationDureeTrajet GetTypePresentationDureeTrajet(int32_t ADureeTrajet, int32_t& ARow) const;

  // Duration choice lists: hours, days, weeks.
  uint32_t DureeTrajetNombreDeChoix() const;
  int32_t DureeTrajetSurChoix(int32_t ARow) const;
  static uint32_t DureeTrajetEnJourNombreDeChoix() { return 14; }
  static int32_t DureeTrajetEnJourSurChoix(int32_t ARow);
  static uint32_t DureeTrajetEnSemaineNombreDeChoix() { return 3; }
  static int32_t DureeTrajetEnSemaineSurChoix(int32_t ARow);
  Chaine DureeTrajet2ChainePourChoix(int32_t ARow) const { return Texte(DureeTrajetSurChoix(ARow)); }
  Chaine DureeTrajetEnJour2ChainePourChoix(int32_t ARow) const { return Texte(DureeTrajetEnJourSurChoix(ARow)); }
  Chaine DureeTrajetEnSemaine2ChainePourChoix(int32_t ARow) const { return Texte(DureeTrajetEnSemaineSurChoix(ARow)); }

  // Site parameters. With ADepuisService (the site service running) the
  // value goes into the block; otherwise the site service is called.
  TypeGenreActivation GetGenreActivation() const;
  bool SetGenreActivation(TypeGenreActivation AGenreActivation, bool ADepuisService) const;
  bool GetActivationPause(uint32_t ANumeroPause) const;
  bool SetActivationPause(uint32_t ANumeroPause, bool AActivation, bool ADepuisService) const;
  uint32_t GetPlacePause(uint32_t ANumeroPause) const;
  bool SetPlacePause(uint32_t ANumeroPause, uint32_t APosition, bool ADepuisService) const;
  uint32_t GetMaxChangements(TypeGenreRessource AGenreRessource) const;
  bool SetMaxChangements(TypeGenreRessource AGenreRessource, uint32_t AValeur, bool ADepuisService) const;

  // Sites of a course.
  bool GetNumeroSiteDeCourant(TypeGenreSiteDeCourant AGenre, uint32_t& ANumeroSite, bool& AbSitesDesSalles,
                              const TypeDomaine& ADomaineTraitement) const;
  bool GetNumeroSiteDeCoursCourant(uint32_t& ANumeroSiteCours, TypeTableauIndices* ATableauSitesSalles,
                                   const TypeDomaine& ADomaineTraitement) const;
  bool GetNumeroSiteDeCoursNumero(uint32_t ANumeroCours, uint32_t& ANumeroSiteCours,
                                  TypeTableauIndices* ATableauSitesSalles, const TypeDomaine& ADomaineTraitement) const;
  // A course with its own site: true and no set; else its rooms' sites and
  // their coherence.
  bool GetUsedSitesDeCoursCourant(uint32_t& ANumeroSite, std::unique_ptr<TUsedSites>& ASalles,
                                  const TypeDomaine& ADomaineTraitement) const;
  // Always a set: the rooms' sites of a course without site, else its own
  // site on its course weeks (AAvecDomaineCours) or potential weeks.
  bool GetUsedSitesDeCoursCourant(std::unique_ptr<TUsedSites>& ASallesOuCours, const TypeDomaine& ADomaineTraitement,
                                  bool AAvecUtilisateurs, bool AAvecDomaineCours) const;
  bool GetUsedSitesDeCoursNumero(uint32_t ANumeroCours, std::unique_ptr<TUsedSites>& ASallesOuCours,
                                 const TypeDomaine& ADomaineTraitement, bool AAvecUtilisateurs,
                                 bool AAvecDomaineCours) const;
  // The rooms' sites of the listed courses without site (one room left
  // out); nil when that leaves nothing; empty without list.
  std::unique_ptr<TUsedSites> CreateAUsedSites(const TypeDomaine& ADomaineTraitement, const TCardinalDynArray* ACours,
                                               uint32_t ASaufSalleNumero) const;
  // One entry per distinct site, ascending: {0} when incoherent; the
  // rooms' sites (with chevrons) for a course without site.
  void NomsEtCouleursSitesDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                  std::vector<TypeNomEtCouleur>& ANomsEtCouleurs, bool& ASiteIncoherent,
                                  bool& AAvecChevrons) const;

  // The room's site (its group's for a room of a group); 0 for another
  // resource.
  uint32_t NumeroSiteDeSalle(uint32_t ANumeroRessource) const;
  uint32_t NumeroSitePrincipal() const;

  TBaseXiZV& FBase;
  TXiSite* FTableSite;
  TXiTrajetSite* FTableTrajetSite;

 private:
  Chaine Texte(int32_t ADuree) const { return StrDureeTrajet(ADuree, &FBase); }
  // With ADepuisService AEcrire(block), else AAppeler(site service).
  template <class E, class A>
  bool Parametre(bool ADepuisService, E&& AEcrire, A&& AAppeler) const;
  // The rooms of the current course (a group once) within the weeks, each
  // room but ASauf added to ASites with its relation's weeks.
  void AjouterSitesDesSallesDuCoursCourant(TUsedSites& ASites, const TypeDomaine& ADomaine, uint32_t ASauf) const;
};

// The site rules of that base (the working copy without).
TSites Sites(TBaseXiZV* ABase = nullptr);
