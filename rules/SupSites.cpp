/*
 * Answers questions about the sites of one base: their names and colours, the journeys between
 * them, the site parameters, and which sites a course uses in which weeks. Reads go straight to
 * the base's tables and parameter block, while most changes go through the site service, wrapped
 * here so that callers see a plain bool. For a course without a site of its own, the rooms are
 * walked and each room's site is gathered with its weeks into a used-sites set, which then tells
 * whether two sites fall in the same week. Many routines work on the current article of a table,
 * so the table must be positioned first; the variants taking a number do this themselves.
 */
#include "rules/SupSites.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>

#include "app/translation/Traduction.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_Site.h"
#include "model/tables/TableZV_Site.h"
#include "model/tables/TableZV_TrajetSite.h"
#include "platform/text/Format.h"
#include "rules/BaseRegles.h"
#include "rules/ClientServicesZV.h"
#include "rules/SupParcours.h"
#include "rules/requetes/Requetes_Cours.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {

using G = TypeGenreRessource;

// A value held in 32 bits; beyond, the largest.
int32_t Borne(int64_t AValeur) {
  // Only the top is bounded. The computation must already be in 64 bits when it gets here,
  // otherwise it would have overflowed before the cut.
  return static_cast<int32_t>(std::min<int64_t>(AValeur, std::numeric_limits<int32_t>::max()));
}

uint32_t PlacesParHeure(TBaseXiZV& B) { return B.ParametresTemps()->PlacesParHeure(); }

// Article number 0 means that the course table is on no course. Callers test for nil before
// reading the site, so that no stale article is taken for a course.
const TypeCours* CoursCourant(TBaseXiZV& B) {
  return B.XiCours()->NumeroArticleCourant() ? &B.XiCours()->ArticleCourant : nullptr;
}

TRef<IResultat> Aucun() { return TRef<IResultat>(); }

}  // namespace

// --- Free routines ---

Chaine StrDureeTrajet(int32_t ADureeTrajet, TBaseXiZV* ABase) {
  // The base is resolved once, so the grid used for the computation and for the text is the same
  // one.
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (ADureeTrajet >= 0) {
    // Counts half places, rounded down: 45 minutes at 4 places an hour give 45 * 2 * 4 / 60 = 6
    // half places. A duration shorter than half a place, such as 5 minutes on that grid (40 / 60 =
    // 0), reads as no delay.
    const int64_t demiPlaces = int64_t{ADureeTrajet} * 2 * PlacesParHeure(b) / 60;
    if (demiPlaces == 0) return Traduction(u"SupTrajetSiteDelaiAucun");
    Chaine texte;
    FormaterDureeTrajetSurGrille(Borne(demiPlaces), PlacesParHeure(b), texte);
    return texte;
  }
  // Negative values are delays, not minutes. The named ones must be caught before the default,
  // which negates the value to get a number of days: -5 gives 5. The week, fortnight and month
  // codes are huge negative numbers that would otherwise be shown as billions of days.
  switch (ADureeTrajet) {
    case KDelaiTrajetLendemain:
      return Traduction(u"SupTrajetSitePasAvantDemain");
    case KDelaiTrajetSurlendemain:
      return Traduction(u"SupTrajetSitePasAvantApresDemain");
    case KDelaiTrajetSemaineSuivante:
      return Traduction(u"SupTrajetSitePasAvantSemaineProchaine");
    case KDelaiTrajetQuinzaineSuivante:
      return Traduction(u"SupTrajetSitePasAvantQuinzaineProchaine");
    case KDelaiTrajetMoisSuivant:
      return Traduction(u"SupTrajetSitePasAvantMoisProchain");
    default:
      return plat::Format(Traduction(u"SupTrajetSitePasAvantNJours"), {static_cast<long>(-int64_t{ADureeTrajet})});
  }
}

void MaxDureeTrajetSite(TypeDureeTrajetSite& ADuree, const TypeDureeTrajetSite& AAutre) {
  // Relies on the order of TypeUniteDureeTrajet, from none through places and days to weeks: the
  // unit decides first, so 1 week outweighs 10 days. Reordering that enumeration would change the
  // result. On equality ADuree is left as it is.
  if (AAutre.Unite > ADuree.Unite || (AAutre.Unite == ADuree.Unite && AAutre.Duree > ADuree.Duree)) ADuree = AAutre;
}

// --- Service wrappers ---

bool CreerSite(const Chaine& ANom, TColor ACouleur, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t cree = 0;
  // The service fills cree during the call, so the table can be positioned only afterwards; &&
  // ensures that this is not tried when the call failed. False can therefore also mean that the
  // new site could not be reached in the table.
  return AppelerServiceZV<IServiceSite>(b, [&](IServiceSite& s) { return s.Creer(ANom, ACouleur, cree); }) &&
         b.XiSite()->AccederParNumero(cree);
}

bool ServiceSiteModifierNom(uint32_t ANumeroSite, const Chaine& ANom, TBaseXiZV* ABase) {
  return AppelerServiceZV<IServiceSite>(BaseDesRegles(ABase),
                                        [&](IServiceSite& s) { return s.ModifierNom(ANumeroSite, ANom); });
}

bool ServiceSiteModifierCouleur(uint32_t ANumeroSite, TColor ACouleur, TBaseXiZV* ABase) {
  return AppelerServiceZV<IServiceSite>(BaseDesRegles(ABase),
                                        [&](IServiceSite& s) { return s.ModifierCouleur(ANumeroSite, ACouleur); });
}

bool ServiceSiteModifierDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet, TBaseXiZV* ABase) {
  return AppelerServiceZV<IServiceSite>(
      BaseDesRegles(ABase), [&](IServiceSite& s) { return s.ModifierDureeTrajet(ANumeroTrajetSite, ADureeTrajet); });
}

bool ServiceSiteSupprimer(uint32_t ANumeroSite, TBaseXiZV* ABase) {
  return AppelerServiceZV<IServiceSite>(BaseDesRegles(ABase), [&](IServiceSite& s) { return s.Supprimer(ANumeroSite); });
}

bool ServiceSiteSupprimerCourant(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Passes the resolved base on, so that the number and the deletion concern the same base even
  // when ABase is nil.
  return ServiceSiteSupprimer(b.XiSite()->NumeroArticleCourant(), &b);
}

// --- Used sites ---

void TUsedSite::Add(const TypeDomaine& ADomaine, uint32_t, uint32_t) { FDomaine += ADomaine; }

// A plain used site has no users, so the walk ends at once. The subclass with users also calls
// this to reset the index and the pointer at the end of its own walk.
bool TUsedSite::GetNextUsedSiteAvecUtilisateur(int32_t& AIndex, TUsedSiteAvecUtilisateur*& AUtilisateur) const {
  AIndex = -1;
  AUtilisateur = nullptr;
  return false;
}

TUsedSiteAvecUtilisateurs::TUsedSiteAvecUtilisateurs(uint32_t ANumeroSite, const TypeDomaine& ADomaine,
                                                     uint32_t ANumeroRessource, uint32_t ANumeroRelationCours)
    : TUsedSite(ANumeroSite, ADomaine) {
  // The first user is recorded at construction, so the list is never empty from the start, and
  // FDomaine begins as that user's weeks.
  FListe.push_back(std::make_unique<TUsedSiteAvecUtilisateur>(ANumeroSite, ADomaine, ANumeroRessource,
                                                              ANumeroRelationCours));
}

void TUsedSiteAvecUtilisateurs::Add(const TypeDomaine& ADomaine, uint32_t ANumeroRessource,
                                    uint32_t ANumeroRelationCours) {
  // FDomaine holds the union over all users, while each entry keeps only its own weeks. A user
  // added twice gets two entries, as nothing is merged here.
  FDomaine += ADomaine;
  FListe.push_back(
      std::make_unique<TUsedSiteAvecUtilisateur>(FNumeroSite, ADomaine, ANumeroRessource, ANumeroRelationCours));
}

bool TUsedSiteAvecUtilisateurs::GetNextUsedSiteAvecUtilisateur(int32_t& AIndex,
                                                               TUsedSiteAvecUtilisateur*& AUtilisateur) const {
  // Start with AIndex at -1; anything lower is treated as -1. Since the end of the walk sets the
  // index back to -1, calling again after false starts over from the first user.
  const size_t suivant = static_cast<size_t>(std::max(AIndex, -1) + 1);
  if (suivant >= FListe.size()) return TUsedSite::GetNextUsedSiteAvecUtilisateur(AIndex, AUtilisateur);
  AIndex = static_cast<int32_t>(suivant);
  AUtilisateur = FListe[suivant].get();
  return true;
}

TListeUsedSite::TListeUsedSite(const TListeUsedSite* ACopie) {
  // Copies the pointers only: both lists then show the same used sites, which still belong to
  // their set.
  if (ACopie) FElements = ACopie->FElements;
}

bool TListeUsedSite::GetNextUsedSite(int32_t& AIndex, TUsedSite*& AUsedSite) const {
  // Nil entries, which SetUsedSite can leave, are skipped, so the index answered may jump by more
  // than one.
  for (size_t i = static_cast<size_t>(std::max(AIndex, -1) + 1); i < FElements.size(); ++i)
    if (FElements[i]) {
      AIndex = static_cast<int32_t>(i);
      AUsedSite = FElements[i];
      return true;
    }
  AIndex = -1;
  AUsedSite = nullptr;
  return false;
}

// The set keeps a reference to ASites, which must therefore outlive it, as must every set made
// from it by CreerVide. The main site's number is read once here; a later change of main site does
// not reach an existing set.
TUsedSites::TUsedSites(const TSites& ASites, bool ATientObjets, uint32_t ANumeroSiteANormaliser,
                       const TypeDomaine& ADomaineTraitement)
    : FTSites(ASites),
      FNumeroSiteParDefaut(ASites.NumeroSitePrincipal()),
      FNumeroSiteANormaliser(ANumeroSiteANormaliser),
      FDomaineTraitement(ADomaineTraitement),
      FTientObjets(ATientObjets) {}

// Virtual so that merging a set with users gives a set with users again. The new set takes over
// the number to normalise, but not the treatment weeks, which the caller chooses.
std::unique_ptr<TUsedSites> TUsedSites::CreerVide(bool ATientObjets, const TypeDomaine& ADomaineTraitement) const {
  return std::make_unique<TUsedSites>(FTSites, ATientObjets, FNumeroSiteANormaliser, ADomaineTraitement);
}

std::unique_ptr<TUsedSite> TUsedSites::CreerUsedSite(uint32_t ANumeroSite, const TypeDomaine& ADomaine, uint32_t,
                                                   uint32_t) const {
  return std::make_unique<TUsedSite>(ANumeroSite, ADomaine);
}

void TUsedSites::AjouterUsedSite(const TUsedSite& AUsedSite) { Add(AUsedSite.FNumeroSite, AUsedSite.FDomaine, 0, 0); }

// The single way in for used sites that the set owns. Relation comes before resource here, but
// after it in TUsedSite::Add: both are plain numbers, so the compiler does not notice a swap.
void TUsedSites::Add(uint32_t ANumeroSite, const TypeDomaine& ADomaine, uint32_t ANumeroRelationCours,
                     uint32_t ANumeroRessource) {
  // Must come before the lookup, so that a room without site and a room on the main site end up in
  // the same entry rather than appearing as two sites.
  if (ANumeroSite == FNumeroSiteANormaliser) ANumeroSite = FNumeroSiteParDefaut;
  const TypeDomaine semaines = ADomaine * FDomaineTraitement;
  // Weeks outside the treatment are dropped silently, and a site left with none gets no entry.
  // GetNombre therefore counts only sites used in at least one treated week, which the coherence
  // checks rely on.
  if (semaines.EstVide()) return;
  auto it = FAssoc.find(ANumeroSite);
  if (it != FAssoc.end())
    it->second->Add(semaines, ANumeroRessource, ANumeroRelationCours);
  else
    Stocker(CreerUsedSite(ANumeroSite, semaines, ANumeroRelationCours, ANumeroRessource));
}

bool TUsedSites::AddSiteDeSalle(uint32_t ANumeroRessourceSalle, const TypeDomaine& ADomaine) {
  Add(FTSites.NumeroSiteDeSalle(ANumeroRessourceSalle), ADomaine, 0, 0);
  return true;
}

// The boolean answered tells whether there is at most one site, and AbCoherent whether the sites
// can live together. Site 1 on weeks 1 to 5 with site 2 on weeks 6 to 10 answers false but
// coherent; if site 2 began in week 5, it would be incoherent.
bool TUsedSites::GetNumeroSite(uint32_t& ANumeroSite, TypeDomaine& ADomaine, bool& AbCoherent) const {
  ANumeroSite = 0;
  ADomaine = TypeDomaine();
  AbCoherent = true;
  if (FAssoc.empty()) return true;
  if (FAssoc.size() == 1) {
    if (const TUsedSite* u = FAssoc.begin()->second) {
      ANumeroSite = u->FNumeroSite;
      ADomaine = u->FDomaine;
    }
    return true;
  }
  TypeDomaine vus;
  for (const auto& [site, u] : FAssoc) {
    // Comparing with the union of the sites already seen is enough to find an overlap between any
    // two, without testing each pair. The test must come before the site's own weeks are added, or
    // it would collide with itself.
    if (!(u->FDomaine * vus).EstVide()) AbCoherent = false;
    vus += u->FDomaine;
  }
  return false;
}

bool TUsedSites::EstEnCollision(uint32_t ANumeroSite, const TypeDomaine& ADomaine) const {
  // Weeks that lie wholly outside the year's mask collide with nothing. The mask only serves this
  // test; the comparison below uses ADomaine as given.
  if ((ADomaine * MasqueSemainesAnnee).EstVide()) return false;
  for (const auto& [site, u] : FAssoc)
    if (site != ANumeroSite && !(u->FDomaine * ADomaine).EstVide()) return true;
  return false;
}

bool TUsedSites::EstSalleEnCollision(uint32_t ANumeroRessourceSalle, const TypeDomaine& ADomaine) const {
  return EstEnCollision(FTSites.NumeroSiteDeSalle(ANumeroRessourceSalle), ADomaine);
}

bool TUsedSites::GetUsedSitesDesSitesEnCollision(const TypeDomaine& ADomaineDeRecherche,
                                                 std::unique_ptr<TUsedSites>& AEnCollision) const {
  // Created with no treatment weeks, so Add would refuse everything. The entries are put directly
  // into FAssoc instead, which leaves FPropres empty: the result borrows the used sites and does
  // not destroy them.
  AEnCollision = CreerVide(false, TypeDomaine());
  TypeDomaine cumul;
  for (const auto& [i, ui] : FAssoc) {
    const TypeDomaine di = ui->FDomaine * ADomaineDeRecherche;
    if (di.EstVide()) continue;
    // Every ordered pair is visited, so each of two colliding sites gets in when the other is the
    // outer one. With site 1 on weeks 1 to 10, site 2 on 8 to 12 and site 3 on 20 to 22, the
    // result holds sites 1 and 2.
    for (const auto& [j, uj] : FAssoc) {
      if (j == i || (uj->FDomaine * di).EstVide()) continue;
      AEnCollision->FAssoc[j] = uj;
      cumul += uj->FDomaine * di;
    }
  }
  // The treatment weeks become the colliding weeks alone, 8 to 10 in the example above, while the
  // borrowed used sites keep their full weeks.
  AEnCollision->FDomaineTraitement = cumul;
  return AEnCollision->GetNombre() > 0;
}

TypeDomaine TUsedSites::GetDomaineDesUsedSites() const {
  TypeDomaine d;
  for (const auto& [site, u] : FAssoc) d += u->FDomaine;
  return d;
}

TypeDomaine TUsedSites::ReduitUsedSites(const TypeDomaine& ADomaineDeTraitement) {
  // Empty sites are noted first and removed after the loop, because erasing from the map during
  // the walk would invalidate the iterator in use.
  std::vector<uint32_t> vides;
  for (auto& [site, u] : FAssoc) {
    u->FDomaine *= ADomaineDeTraitement;
    if (u->FDomaine.EstVide()) vides.push_back(site);
  }
  // Destroys the used sites that this set owns. Lists and collision sets taken from it earlier
  // would then hold dangling pointers, so take them after reducing.
  for (uint32_t site : vides) Oublier(site);
  // From here on, Add accepts only the weeks that are still used. If nothing remains, the set
  // refuses every addition until a merge widens its weeks again.
  FDomaineTraitement = GetDomaineDesUsedSites();
  return FDomaineTraitement;
}

TUsedSites* TUsedSites::Fusionne(const TUsedSites* AAutres, bool ADansUnNouveau, std::unique_ptr<TUsedSites>* ANouveau) {
  if (ADansUnNouveau) {
    // Starts with this set's treatment weeks; each of the two merges then widens them as needed.
    // Neither source is changed.
    std::unique_ptr<TUsedSites> nouveau = CreerVide(true, FDomaineTraitement);
    nouveau->Fusionne(this, false);
    nouveau->Fusionne(AAutres, false);
    TUsedSites* resultat = nouveau.get();
    if (ANouveau) *ANouveau = std::move(nouveau);
    // Without ANouveau nobody would own the new set and it is destroyed on return, hence nil. With
    // it, the pointer answered is the object that ANouveau now owns.
    return ANouveau ? resultat : nullptr;
  }
  if (!AAutres || AAutres->FAssoc.empty()) return this;
  // Must come before the additions: Add cuts to the treatment weeks, so the other set's weeks
  // outside the present ones would be lost.
  FDomaineTraitement += AAutres->FDomaineTraitement + AAutres->GetDomaineDesUsedSites();
  // Goes through the virtual AjouterUsedSite, so a set with users takes over each user separately,
  // whereas a plain set takes the united weeks.
  for (const auto& [site, u] : AAutres->FAssoc) AjouterUsedSite(*u);
  return this;
}

std::unique_ptr<TUsedSites> TUsedSites::FusionneMasquant(const TUsedSites* AAutres) const {
  // Nil means that there is nothing to mask with, so the caller goes on with this set.
  if (!AAutres || AAutres->FAssoc.empty()) return nullptr;
  const TypeDomaine masque = AAutres->GetDomaineDesUsedSites();
  // The mask is added to the treatment weeks so that all of AAutres gets in.
  std::unique_ptr<TUsedSites> nouveau = CreerVide(true, FDomaineTraitement + masque);
  nouveau->Fusionne(AAutres, false);
  for (const auto& [site, u] : FAssoc) {
    // AAutres wins on every week it uses, whatever the site. With site 1 here on weeks 1 to 10 and
    // site 2 there on weeks 4 to 6, the result has site 2 on 4 to 6 and site 1 on 1 to 3 and 7 to
    // 10.
    const TypeDomaine reste = u->FDomaine - masque;
    if (!reste.EstVide()) nouveau->Add(site, reste, 0, 0);
  }
  return nouveau;
}

uint32_t TUsedSites::NumerosDeSite(TypeTableauIndices& ATableauIndices) const {
  uint32_t nouveaux = 0;
  for (const auto& [site, u] : FAssoc)
    if (AjouterUnIndiceTableauIndices(site, ATableauIndices)) ++nouveaux;
  return nouveaux;
}

bool TUsedSites::MemesNumerosDeSite(const TUsedSites& AAutres) const {
  // With equal counts and distinct numbers on both sides, finding each of these sites in the other
  // set proves equality; the reverse check is not needed. Weeks are not compared.
  if (GetNombre() != AAutres.GetNombre()) return false;
  for (const auto& [site, u] : FAssoc)
    if (!AAutres.EstSitePresent(site)) return false;
  return true;
}

std::unique_ptr<TListeUsedSite> TUsedSites::ListeDesUsedSite() const {
  auto liste = std::make_unique<TListeUsedSite>();
  for (const auto& [site, u] : FAssoc) liste->Ajouter(u);
  return liste;
}

bool TUsedSites::ParcourirParSites(const std::function<bool(const TUsedSite&)>& ARoutine) const {
  for (const auto& [site, u] : FAssoc)
    if (ARoutine(*u)) return true;
  return false;
}

bool TUsedSites::NumeroSitePremierUtilise(uint32_t& ANumeroSite) const {
  ANumeroSite = 0;
  // Only a first week below 53 can be chosen. The strict comparison further down keeps the site
  // met first on a tie, which is the lower number because the map is ascending.
  uint32_t meilleure = 53;
  for (const auto& [site, u] : FAssoc) {
    const uint32_t premiere = u->FDomaine.ChercherLaPremiereSemaine();
    if (premiere < meilleure) {
      meilleure = premiere;
      ANumeroSite = site;
    }
  }
  return !FAssoc.empty();
}

std::unique_ptr<TUsedSites> TUsedSitesAvecUtilisateurs::CreerVide(bool ATientObjets,
                                                                  const TypeDomaine& ADomaineTraitement) const {
  return std::make_unique<TUsedSitesAvecUtilisateurs>(FTSites, ATientObjets, FNumeroSiteANormaliser,
                                                      ADomaineTraitement);
}

void TUsedSitesAvecUtilisateurs::AjouterUsedSite(const TUsedSite& AUsedSite) {
  int32_t index = -1;
  TUsedSiteAvecUtilisateur* utilisateur = nullptr;
  // A used site without users, such as one from a plain set, is recorded as a single user with
  // relation and resource 0, so its weeks are not lost.
  if (!AUsedSite.GetNextUsedSiteAvecUtilisateur(index, utilisateur)) {
    Add(AUsedSite.FNumeroSite, AUsedSite.FDomaine, 0, 0);
    return;
  }
  // The test above has already fetched the first user, so the loop adds before it advances. Each
  // user brings its own weeks, and their union forms again in the receiving site.
  do
    Add(AUsedSite.FNumeroSite, utilisateur->FDomaine, utilisateur->FNumeroRelationCours, utilisateur->FNumeroRessource);
  while (AUsedSite.GetNextUsedSiteAvecUtilisateur(index, utilisateur));
}

std::unique_ptr<TUsedSite> TUsedSitesAvecUtilisateurs::CreerUsedSite(uint32_t ANumeroSite, const TypeDomaine& ADomaine,
                                                                 uint32_t ANumeroRelationCours,
                                                                 uint32_t ANumeroRessource) const {
  // The two numbers change places here: the set takes relation then resource, the used site
  // resource then relation.
  return std::make_unique<TUsedSiteAvecUtilisateurs>(ANumeroSite, ADomaine, ANumeroRessource, ANumeroRelationCours);
}

// --- TSites ---

TSites::TSites(TBaseXiZV& ABase) : FBase(ABase), FTableSite(ABase.XiSite()), FTableTrajetSite(ABase.XiTrajetSite()) {}

TSites Sites(TBaseXiZV* ABase) { return TSites(BaseDesRegles(ABase)); }

uint32_t TSites::NumeroSitePrincipal() const { return FTableSite->FNumeroSitePrincipal; }

uint32_t TSites::NumeroSiteDeSalle(uint32_t ANumeroRessource) const {
  // The cast is unchecked and relies on the base handing out a TRequetesSites.
  return static_cast<TRequetesSites*>(FBase.RequetesSites())->NumeroSiteDeRessourceNumero(ANumeroRessource);
}

uint32_t TSites::GetNombreSites() const { return FTableSite->NombreArticles(); }

uint32_t TSites::GetNumeroSite(uint32_t AOrdreTri) const { return FTableSite->FIndexParNom->NumeroDuRang(AOrdreTri); }

uint32_t TSites::GetOrdreDansTri(uint32_t ANumeroSite) const {
  // A missing site ranks just after the last one, so it sorts behind all real sites: 6 when there
  // are 5.
  if (!FTableSite->Existe(ANumeroSite)) return GetNombreSites() + 1;
  return FTableSite->FIndexParNom->RangDuNumero(ANumeroSite);
}

Chaine TSites::GetNomSite(uint32_t ANumeroSite) const { return FTableSite->GetNom(ANumeroSite); }

bool TSites::SetNomSite(uint32_t ANumeroSite, const Chaine& ANom) const {
  if (!FTableSite->Existe(ANumeroSite)) return false;
  return ServiceSiteModifierNom(ANumeroSite, ANom.substr(0, TailleMaxNomSite), &FBase);
}

TColor TSites::GetCouleurSite(uint32_t ANumeroSite) const { return FTableSite->GetColCouleur(ANumeroSite); }

bool TSites::SetCouleurSite(uint32_t ANumeroSite, TColor ACouleur) const {
  return FTableSite->Existe(ANumeroSite) && ServiceSiteModifierCouleur(ANumeroSite, ACouleur, &FBase);
}

bool TSites::EstUnSiteParDefaut(uint32_t ANumeroSite) const { return ANumeroSite == NumeroSitePrincipal(); }

bool TSites::Creer(const Chaine& ANom, TColor ACouleur) const { return CreerSite(ANom, ACouleur, &FBase); }

bool TSites::Supprimer(uint32_t ANumeroSite) const {
  // The deletion works on the current site, so the table has to be moved to it; the cursor guard
  // is there because of that move. A missing site answers false without calling the service.
  TCurseurSauve curseur(FTableSite);
  return FTableSite->AccederParNumero(ANumeroSite) && ServiceSiteSupprimerCourant(&FBase);
}

bool TSites::EstSiteUtilise(uint32_t ANumeroSite) const {
  // The courses are asked first; only if none has the site are all resources scanned for a room on
  // it. Sites on resources of other genres do not count.
  if (!FBase.XiCours()->NumerosArticlesDeSiteNumero(ANumeroSite).empty()) return true;
  TXiRessource* ressources = FBase.XiRessource();
  for (uint32_t r : ressources->NumerosArticles()) {
    const TypeRessource& ressource = ressources->GetArticle(r)->FContenu;
    if (ressource.Genre == G::Salle && ressource.NumeroSite == ANumeroSite) return true;
  }
  return false;
}

const TypeSite& TSites::GetPointeurSite() const { return FTableSite->ArticleCourant; }

// Journeys.

uint32_t TSites::GetNombreTrajetsSite() const { return FTableTrajetSite->NombreArticles(); }

Chaine TSites::GetNomSiteA(uint32_t ANumeroTrajetSite) const {
  return GetNomSite(FTableTrajetSite->NumeroSiteATrajetSite(ANumeroTrajetSite));
}

Chaine TSites::GetNomSiteB(uint32_t ANumeroTrajetSite) const {
  return GetNomSite(FTableTrajetSite->NumeroSiteBTrajetSite(ANumeroTrajetSite));
}

int32_t TSites::GetDureeTrajet(uint32_t ANumeroTrajetSite) const {
  return FTableTrajetSite->DureeTrajetSite(ANumeroTrajetSite);
}

bool TSites::SetDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet) const {
  return ServiceSiteModifierDureeTrajet(ANumeroTrajetSite, ADureeTrajet, &FBase);
}

bool TSites::SetTrajetAutoriseInverse(uint32_t ANumeroTrajetSite) const {
  // The former travel time is not kept: a journey of 45 minutes becomes "not before tomorrow", and
  // switching it again gives 0, not 45.
  return SetDureeTrajet(ANumeroTrajetSite, GetTrajetAutorise(ANumeroTrajetSite) ? KDelaiTrajetLendemain : 0);
}

Chaine TSites::GetStrDureeTrajet(uint32_t ANumeroTrajetSite) const { return Texte(GetDureeTrajet(ANumeroTrajetSite)); }

// Turns the stored code into a unit and an amount that MaxDureeTrajetSite can compare. Minutes are
// rounded up to whole places, so the time is never understated: 20 minutes at 4 places an hour
// give (80 + 59) / 60 = 2 places. Next week, fortnight and month become 1, 2 and 4 weeks, and -3
// becomes 3 days.
TypeDureeTrajetSite TSites::GetDureeTrajetEntreSites(uint32_t ASiteDepart, uint32_t ASiteArrivee) const {
  const int32_t duree = GetDureeTrajet(FTableTrajetSite->NumeroArticleDeSiteAEtSiteB(ASiteDepart, ASiteArrivee));
  if (duree == 0) return {};
  // In 64 bits: minutes times places per hour, and the negation of the
  // lowest value, stay exact.
  if (duree > 0) return {cDureeEnPlaces, Borne((int64_t{duree} * PlacesParHeure(FBase) + 59) / 60)};
  switch (duree) {
    case KDelaiTrajetSemaineSuivante:
      return {cDureeEnSemaines, 1};
    case KDelaiTrajetQuinzaineSuivante:
      return {cDureeEnSemaines, 2};
    case KDelaiTrajetMoisSuivant:
      return {cDureeEnSemaines, 4};
    default:
      return {cDureeEnJours, Borne(-int64_t{duree})};
  }
}

bool TSites::BaseContientSiteLointain() const {
  // A negative duration is a delay in days or more, so one such journey is enough to say that two
  // sites cannot be joined on the same day.
  for (uint32_t t : FTableTrajetSite->NumerosArticles())
    if (GetDureeTrajet(t) < 0) return true;
  return false;
}

// Finds which choice list shows a duration and at which row, counted from 0; the
// DureeTrajet...SurChoix routines go the other way. ARow is -1 when there is no duration.
TypePresentationDureeTrajet TSites::GetTypePresentationDureeTrajet(int32_t ADureeTrajet, int32_t& ARow) const {
  if (ADureeTrajet == 0) {
    ARow = -1;
    return TPDTAucun;
  }
  if (ADureeTrajet > 0) {
    // 45 minutes at 4 places an hour give 180 / 60 - 1 = row 2, and DureeTrajetSurChoix(2) gives
    // 180 / 4 = 45 again. A duration shorter than one place gives row -1.
    ARow = Borne(int64_t{ADureeTrajet} * PlacesParHeure(FBase) / 60 - 1);
    return TPDTHeure;
  }
  switch (ADureeTrajet) {
    case KDelaiTrajetSemaineSuivante:
    case KDelaiTrajetQuinzaineSuivante:
    case KDelaiTrajetMoisSuivant:
      // Works because the three codes follow one another: week is row 0, fortnight 1 and month 2.
      ARow = ADureeTrajet - KDelaiTrajetSemaineSuivante;
      return TPDTSemaine;
    default:
      ARow = Borne(-int64_t{ADureeTrajet} - 1);
      return TPDTJour;
  }
}

uint32_t TSites::DureeTrajetNombreDeChoix() const { return FBase.ParametresTemps()->PlacesParJour(); }

int32_t TSites::DureeTrajetSurChoix(int32_t ARow) const {
  const uint32_t pph = PlacesParHeure(FBase);
  // Row 0 stands for one place, hence the extra 60. The test on 0 avoids a division by zero when
  // the grid has no places per hour.
  return pph == 0 ? 0 : Borne((int64_t{ARow} * 60 + 60) / pph);
}

int32_t TSites::DureeTrajetEnJourSurChoix(int32_t ARow) { return -(ARow + 1); }

int32_t TSites::DureeTrajetEnSemaineSurChoix(int32_t ARow) {
  // Any row outside 0 to 2 is read as in the day list, so row 3 gives -4, not before 4 days.
  return ARow >= 0 && ARow <= 2 ? KDelaiTrajetSemaineSuivante + ARow : -(ARow + 1);
}

// Site parameters.

TypeGenreActivation TSites::GetGenreActivation() const { return FBase.ParametresSite()->GenreActivation(); }

// Shared by the parameter setters. When the site service itself is running, the block is written
// directly, since calling the service again would lead back here; that path always answers true.
// Passing the wrong ADepuisService either bypasses the service or re-enters it.
template <class E, class A>
bool TSites::Parametre(bool ADepuisService, E&& AEcrire, A&& AAppeler) const {
  if (ADepuisService) {
    AEcrire(*FBase.ParametresSite());
    return true;
  }
  return AppelerServiceZV<IServiceSite>(FBase, [&](IServiceSite& s) {
    AAppeler(s);
    // The parameter calls hand nothing back to this lambda, which supplies the empty result that
    // the common caller expects.
    return Aucun();
  });
}

bool TSites::SetGenreActivation(TypeGenreActivation AGenreActivation, bool ADepuisService) const {
  return Parametre(
      ADepuisService, [&](TParametresSite& p) { p.SetGenreActivation(AGenreActivation); },
      [&](IServiceSite& s) { s.ModifierActivation(AGenreActivation); });
}

bool TSites::GetActivationPause(uint32_t ANumeroPause) const {
  const TParametresSite& p = *FBase.ParametresSite();
  const std::array<bool, 3> activations{p.Pause1Activation(), p.Pause2Activation(), p.Pause3Activation()};
  // Pauses are numbered from 1 to 3. The range tests must stay before the indexing, as && is what
  // prevents a read outside the array.
  return ANumeroPause >= 1 && ANumeroPause <= 3 && activations[ANumeroPause - 1];
}

bool TSites::SetActivationPause(uint32_t ANumeroPause, bool AActivation, bool ADepuisService) const {
  return Parametre(
      ADepuisService, [&](TParametresSite& p) { p.SetPauseActivation(ANumeroPause, AActivation); },
      [&](IServiceSite& s) { s.ModifierActivationPause(ANumeroPause, AActivation); });
}

uint32_t TSites::GetPlacePause(uint32_t ANumeroPause) const {
  const TParametresSite& p = *FBase.ParametresSite();
  const std::array<uint32_t, 3> positions{p.Pause1Position(), p.Pause2Position(), p.Pause3Position()};
  // An unknown pause number gives the last place of the day, 47 on a day of 48 places, rather than
  // an error.
  return ANumeroPause >= 1 && ANumeroPause <= 3 ? positions[ANumeroPause - 1]
                                                 : FBase.ParametresTemps()->PlacesParJour() - 1;
}

bool TSites::SetPlacePause(uint32_t ANumeroPause, uint32_t APosition, bool ADepuisService) const {
  return Parametre(
      ADepuisService, [&](TParametresSite& p) { p.SetPausePosition(ANumeroPause, APosition); },
      [&](IServiceSite& s) { s.ModifierPositionPause(ANumeroPause, APosition); });
}

// Groups, classes, TD and options share a single pupils' maximum, so setting it for one changes it
// for all four. A room may change at every place of the day, and genres not listed get 0.
uint32_t TSites::GetMaxChangements(TypeGenreRessource AGenreRessource) const {
  switch (AGenreRessource) {
    case G::Professeur:
      return FBase.ParametresSite()->MaxChangementsProf();
    case G::Groupe:
    case G::Classe:
    case G::TD:
    case G::Option:
      return FBase.ParametresSite()->MaxChangementsEleves();
    case G::Salle:
      return FBase.ParametresTemps()->PlacesParJour();
  }
  return 0;
}

bool TSites::SetMaxChangements(TypeGenreRessource AGenreRessource, uint32_t AValeur, bool ADepuisService) const {
  // A room's maximum is the day's places: nothing to write, nothing to ask.
  if (AGenreRessource == G::Salle) return ADepuisService;
  const bool prof = AGenreRessource == G::Professeur;
  return Parametre(
      ADepuisService,
      [&](TParametresSite& p) { prof ? p.SetMaxChangementsProf(AValeur) : p.SetMaxChangementsEleves(AValeur); },
      [&](IServiceSite& s) { prof ? s.ModifierMaxChangementsProf(AValeur) : s.ModifierMaxChangementsEleves(AValeur); });
}

// Sites of a course.

void TSites::AjouterSitesDesSallesDuCoursCourant(TUsedSites& ASites, const TypeDomaine& ADomaine, uint32_t ASauf) const {
  ParcourirRessourcesDeGenreDuCoursCourant(
      G::Salle,
      [&] {
        // The walk positions both the resource and the relation tables before each call, so the
        // room and its weeks are read from the current articles. They are valid only inside this
        // routine.
        const uint32_t salle = FBase.XiRessource()->NumeroArticleCourant();
        if (salle != ASauf)
          ASites.Add(FBase.XiRessource()->ArticleCourant.NumeroSite, FBase.XiRelationCours()->ArticleCourant.DomaineRelation,
                     FBase.XiRelationCours()->NumeroArticleCourant(), salle);
        // False lets the walk go on to the next room; true would stop it at the first.
        return false;
      },
      ADomaine, false, &FBase);
}

bool TSites::GetNumeroSiteDeCoursCourant(uint32_t& ANumeroSiteCours, TypeTableauIndices* ATableauSitesSalles,
                                         const TypeDomaine& ADomaineTraitement) const {
  const TypeCours* c = CoursCourant(FBase);
  ANumeroSiteCours = c ? c->NumeroSite : 0;
  // A course's own site settles the matter: its rooms are not looked at and the table of sites is
  // left untouched. No current course also counts as coherent, with site 0.
  if (!c || ANumeroSiteCours != 0) return true;
  // Normalising 0 makes rooms without site count as being on the main site, so they can collide
  // with rooms elsewhere.
  TUsedSites salles(*this, true, 0, ADomaineTraitement);
  AjouterSitesDesSallesDuCoursCourant(salles, ADomaineTraitement, 0);
  uint32_t site = 0;
  TypeDomaine semaines;
  bool coherent = true;
  // Called only for its coherence. ANumeroSiteCours stays 0 even when all the rooms are on one
  // site; the rooms' sites are reported through the table alone.
  salles.GetNumeroSite(site, semaines, coherent);
  if (ATableauSitesSalles) salles.NumerosDeSite(*ATableauSitesSalles);
  return coherent;
}

bool TSites::GetNumeroSiteDeCoursNumero(uint32_t ANumeroCours, uint32_t& ANumeroSiteCours,
                                        TypeTableauIndices* ATableauSitesSalles,
                                        const TypeDomaine& ADomaineTraitement) const {
  TCurseurSauve curseur(FBase.XiCours());
  ANumeroSiteCours = 0;
  // A missing course answers like a course without site or rooms: 0 and coherent.
  if (!FBase.XiCours()->AccederParNumero(ANumeroCours)) return true;
  return GetNumeroSiteDeCoursCourant(ANumeroSiteCours, ATableauSitesSalles, ADomaineTraitement);
}

// The first two genres just read a number and always answer true. Only the third walks the rooms,
// and only for a course without site; ANumeroSite is then 0, AbSitesDesSalles tells whether a room
// is used in the weeks, and the result whether the rooms are coherent.
bool TSites::GetNumeroSiteDeCourant(TypeGenreSiteDeCourant AGenre, uint32_t& ANumeroSite, bool& AbSitesDesSalles,
                                    const TypeDomaine& ADomaineTraitement) const {
  ANumeroSite = 0;
  AbSitesDesSalles = false;
  const TypeCours* c = CoursCourant(FBase);
  switch (AGenre) {
    case TypeGenreSiteDeCourant::SiteDeCoursCourant:
      ANumeroSite = c ? c->NumeroSite : 0;
      return true;
    case TypeGenreSiteDeCourant::SiteDeSalleCourante:
      ANumeroSite = NumeroSiteDeSalle(FBase.XiRessource()->NumeroArticleCourant());
      return true;
    case TypeGenreSiteDeCourant::SiteDeCoursCourantEtVerifieSitesSallesDeCours: {
      ANumeroSite = c ? c->NumeroSite : 0;
      if (!c || ANumeroSite != 0) return true;
      TUsedSites salles(*this, true, 0, ADomaineTraitement);
      AjouterSitesDesSallesDuCoursCourant(salles, ADomaineTraitement, 0);
      AbSitesDesSalles = salles.GetNombre() > 0;
      uint32_t site = 0;
      TypeDomaine semaines;
      bool coherent = true;
      salles.GetNumeroSite(site, semaines, coherent);
      return coherent;
    }
  }
  return true;
}

bool TSites::GetUsedSitesDeCoursCourant(uint32_t& ANumeroSite, std::unique_ptr<TUsedSites>& ASalles,
                                        const TypeDomaine& ADomaineTraitement) const {
  // Cleared first, so that a nil set afterwards means that the rooms were not examined, whereas an
  // empty set means that no room was found in the weeks.
  ASalles.reset();
  const TypeCours* c = CoursCourant(FBase);
  ANumeroSite = c ? c->NumeroSite : 0;
  if (!c || ANumeroSite != 0) return true;
  ASalles = std::make_unique<TUsedSites>(*this, true, 0, ADomaineTraitement);
  AjouterSitesDesSallesDuCoursCourant(*ASalles, ADomaineTraitement, 0);
  uint32_t site = 0;
  TypeDomaine semaines;
  bool coherent = true;
  ASalles->GetNumeroSite(site, semaines, coherent);
  return coherent;
}

bool TSites::GetUsedSitesDeCoursCourant(std::unique_ptr<TUsedSites>& ASallesOuCours,
                                        const TypeDomaine& ADomaineTraitement, bool AAvecUtilisateurs,
                                        bool AAvecDomaineCours) const {
  if (AAvecUtilisateurs)
    ASallesOuCours = std::make_unique<TUsedSitesAvecUtilisateurs>(*this, true, 0, ADomaineTraitement);
  else
    ASallesOuCours = std::make_unique<TUsedSites>(*this, true, 0, ADomaineTraitement);
  if (const TypeCours* c = CoursCourant(FBase)) {
    // Both cases fill the same set, so callers need not tell a course's own site from its rooms'
    // sites. The own site has no relation or resource, hence the zeros, and Add still cuts its
    // weeks to the treatment.
    if (c->NumeroSite == 0)
      AjouterSitesDesSallesDuCoursCourant(*ASallesOuCours, ADomaineTraitement, 0);
    else
      ASallesOuCours->Add(c->NumeroSite, AAvecDomaineCours ? c->DomaineCours : c->DomainePotentiel, 0, 0);
  }
  uint32_t site = 0;
  TypeDomaine semaines;
  bool coherent = true;
  ASallesOuCours->GetNumeroSite(site, semaines, coherent);
  return coherent;
}

bool TSites::GetUsedSitesDeCoursNumero(uint32_t ANumeroCours, std::unique_ptr<TUsedSites>& ASallesOuCours,
                                       const TypeDomaine& ADomaineTraitement, bool AAvecUtilisateurs,
                                       bool AAvecDomaineCours) const {
  TCurseurSauve curseur(FBase.XiCours());
  FBase.XiCours()->AccederParNumero(ANumeroCours);
  return GetUsedSitesDeCoursCourant(ASallesOuCours, ADomaineTraitement, AAvecUtilisateurs, AAvecDomaineCours);
}

std::unique_ptr<TUsedSites> TSites::CreateAUsedSites(const TypeDomaine& ADomaineTraitement,
                                                     const TCardinalDynArray* ACours, uint32_t ASaufSalleNumero) const {
  auto sites = std::make_unique<TUsedSites>(*this, true, 0, ADomaineTraitement);
  if (!ACours) return sites;
  TCurseurSauve curseur(FBase.XiCours());
  // The rooms of all the courses go into one set, where a site met in several courses has its
  // weeks united. Courses with their own site are passed over, as their rooms do not decide.
  for (uint32_t c : *ACours)
    if (FBase.XiCours()->AccederParNumero(c) && FBase.XiCours()->ArticleCourant.NumeroSite == 0)
      AjouterSitesDesSallesDuCoursCourant(*sites, ADomaineTraitement, ASaufSalleNumero);
  // Nil here differs from the empty set answered without a list, so callers must test for nil
  // whenever they pass one, even an empty one.
  if (sites->GetNombre() == 0) sites.reset();
  return sites;
}

void TSites::NomsEtCouleursSitesDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                        std::vector<TypeNomEtCouleur>& ANomsEtCouleurs, bool& ASiteIncoherent,
                                        bool& AAvecChevrons) const {
  ANomsEtCouleurs.clear();
  ASiteIncoherent = false;
  AAvecChevrons = false;
  TCurseurSauve curseur(FBase.XiCours());
  if (!FBase.XiCours()->AccederParNumero(ANumeroCours)) return;
  // A copy, so that these values remain those of the requested course whatever the calls below do
  // with the current article.
  const TypeCours c = FBase.XiCours()->ArticleCourant;
  uint32_t site = 0;
  bool avecSalles = false;
  ASiteIncoherent = !GetNumeroSiteDeCourant(TypeGenreSiteDeCourant::SiteDeCoursCourantEtVerifieSitesSallesDeCours,
                                            site, avecSalles, ADomaine);
  // The ordered set removes duplicates and gives the ascending order: three rooms on sites 4, 2
  // and 4 give two entries, 2 then 4.
  std::set<uint32_t> sites;
  if (ASiteIncoherent) {
    // Number 0 stands for no single site and comes out below as one blank entry, so an incoherent
    // course does not show one of its sites as if it were the right one.
    sites.insert(0);
  } else if (c.NumeroSite == 0) {
    // A mobile course is looked up on all the requested weeks, any other only on those that it
    // also has in DomaineCours.
    const TypeDomaine semaines = c.CoursMobile ? ADomaine : ADomaine * c.DomaineCours;
    const auto* requetes = static_cast<TRequetesCours*>(FBase.RequetesCours());
    for (uint32_t salle : requetes->ListeRessourcesDeCoursNumero(ANumeroCours, semaines, TypeListeGenreRessource{G::Salle}))
      if (const auto* r = FBase.XiRessource()->GetArticle(salle)) sites.insert(r->FContenu.NumeroSite);
    AAvecChevrons = true;
  } else {
    sites.insert(c.NumeroSite);
  }
  for (uint32_t s : sites)
    ANomsEtCouleurs.push_back(s == 0 ? TypeNomEtCouleur{} : TypeNomEtCouleur{GetNomSite(s), GetCouleurSite(s)});
}
