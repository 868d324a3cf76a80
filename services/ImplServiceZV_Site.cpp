/*
 * Keeps the sites and the trip durations between them, along with the settings for activation,
 * pauses and site changes. Creating a site links it to each existing site by two trips, one per
 * direction. Deleting one first moves its courses and rooms to default sites through their own
 * services, then removes its trips and finally the site. Both run in a transaction, because they
 * write several rows that must stay consistent.
 */
#include "services/ImplServiceZV_Site.h"

#include "foundation/text/MethodesChaine.h"
#include "model/services/ServiceZV_Cours.h"
#include "model/services/ServiceZV_Salle.h"
#include "rules/SupSites.h"

namespace {
// Shared by creation and renaming, so that both cut a long name to the same stored capacity.
Chaine NomDeSite(const Chaine& ANom) { return TMethodesChaine::CouperA(ANom, TypeChaineCourte30::Capacite); }
}  // namespace

// Ties each number parameter to the table it refers to. ModifierDureeTrajet takes a trip number
// despite being a site operation, hence Trajets(). The names are plain strings, so the compiler
// will not notice one that no longer matches.
void TServiceSite::DefinirProxies() {
  TXiSite* t = Table();
  DeclarerProxyService<IServiceSite>({
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"ModifierNom", u"ANumeroSite", t),
      Numeros(u"ModifierCouleur", u"ANumeroSite", t),
      Numeros(u"Supprimer", u"ANumeroSite", t),
      Numeros(u"ModifierDureeTrajet", u"ANumeroTrajetSite", Trajets()),
  });
}

// Makes one direction only, from ASiteA to ASiteB; the caller adds the return trip. Both sites are
// checked before the row is written.
uint32_t TServiceSite::CreerTrajetSite(uint32_t ASiteA, uint32_t ASiteB, int32_t ADuree) {
  TXi::VerifierReference(Table(), ASiteA, false);
  TXi::VerifierReference(Table(), ASiteB, false);
  return CreerArticle(Trajets(), 0, [&](TypeTrajetSite& t) {
    t.NumeroSiteA = ASiteA;
    t.NumeroSiteB = ASiteB;
    t.DureeTrajet = ADuree;
  });
}

TRef<IResultat> TServiceSite::SupprimerTrajetSite(uint32_t ANumeroTrajetSite) {
  TXi::VerifierReference(Trajets(), ANumeroTrajetSite, false);
  Trajets()->DetruireCS(ANumeroTrajetSite);
  return nullptr;
}

// The array's table is the site table, as the product's other programs read
// these results.
TRef<IResultat> TServiceSite::SupprimerTrajetsSiteTableau(const TCardinalDynArray& ATableauTrajets,
                                                          TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Table(), ATableauTrajets, AOption, [this](uint32_t n) { return SupprimerTrajetSite(n); });
}

// With sites 1 and 2 present, creating 3 adds the trips 1 to 3, 3 to 1, 2 to 3 and 3 to 2, all
// with duration 0. The very first site gets none.
TRef<IResultat> TServiceSite::Creer(const Chaine& ANom, TColor ACouleur, uint32_t& ANumeroCree) {
  return DansTransaction([&]() -> TRef<IResultat> {
    const uint32_t cree = CreerArticle(Table(), 0, [&](TypeSite& s) {
      s.Nom = NomDeSite(ANom);
      s.Couleur = ACouleur;
    });
    ANumeroCree = cree;
    for (uint32_t site : Table()->NumerosArticles()) {
      // The new site is already in the table, and would otherwise get trips to itself.
      if (site == cree) continue;
      CreerTrajetSite(site, cree, 0);
      CreerTrajetSite(cree, site, 0);
    }
    return nullptr;
  });
}

TRef<IResultat> TServiceSite::ModifierNom(uint32_t ANumeroSite, const Chaine& ANom) {
  ModifierArticle(Table(), ANumeroSite, [&](TypeSite& s) { s.Nom = NomDeSite(ANom); });
  return nullptr;
}

TRef<IResultat> TServiceSite::ModifierCouleur(uint32_t ANumeroSite, TColor ACouleur) {
  ModifierArticleSansVerification(Table(), ANumeroSite, [&](TypeSite& s) { s.Couleur = ACouleur; });
  return nullptr;
}

// Writes this one row, so the way back, which is a separate trip, can have another duration.
TRef<IResultat> TServiceSite::ModifierDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet) {
  ModifierArticleSansVerification(Trajets(), ANumeroTrajetSite,
                                  [&](TypeTrajetSite& t) { t.DureeTrajet = ADureeTrajet; });
  return nullptr;
}

TRef<IResultat> TServiceSite::Supprimer(uint32_t ANumeroSite) {
  return DansTransaction([&]() -> TRef<IResultat> {
    // Checked first, before any course or room is moved.
    VerifierSupprimable(Table(), ANumeroSite);
    TBaseXiZV* b = BaseXiZV();
    // Courses and rooms hold the site's number, so they must leave it before its row is destroyed.
    Cascader(b->XiCours()->NumerosArticlesDeSiteNumero(ANumeroSite),
             [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
               // Filled for the call's sake and not read afterwards.
               TCardinalDynArray destinations;
               return AccederServiceCours(ListeProxies())
                   ->ModifierSiteTableau(n, Table()->GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeCours),
                                         DomaineComplet, destinations, o);
             });
    // The default is asked for by kind, so rooms may go to another site than courses.
    Cascader(b->XiRessource()->NumerosArticlesDeSiteNumero(ANumeroSite),
             [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
               return AccederServiceSalle(ListeProxies())
                   ->ModifierSiteDuTableau(n, Table()->GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeSalle), o);
             });
    // Trips refer to the site at either end, so they go before it.
    TRef<IResultat> r = SupprimerTrajetsSiteTableau(Trajets()->NumerosArticlesDeSiteNumero(ANumeroSite),
                                                     OOT_AnnulerSiErreur);
    Table()->DetruireCS(ANumeroSite);
    return r;
  });
}

void TServiceSite::ModifierActivation(TypeGenreActivation AGenreActivation) {
  Sites(BaseXiZV()).SetGenreActivation(AGenreActivation, true);
}

void TServiceSite::ModifierActivationPause(uint32_t ANumeroPause, bool AActivation) {
  Sites(BaseXiZV()).SetActivationPause(ANumeroPause, AActivation, true);
}

void TServiceSite::ModifierPositionPause(uint32_t ANumeroPause, uint32_t APosition) {
  Sites(BaseXiZV()).SetPlacePause(ANumeroPause, APosition, true);
}

void TServiceSite::ModifierMaxChangementsProf(uint32_t AMaxChangement) {
  Sites(BaseXiZV()).SetMaxChangements(TypeGenreRessource::Professeur, AMaxChangement, true);
}

// The limit for pupils is stored under the class kind, next to the teachers' limit in the same
// setting.
void TServiceSite::ModifierMaxChangementsEleves(uint32_t AMaxChangement) {
  Sites(BaseXiZV()).SetMaxChangements(TypeGenreRessource::Classe, AMaxChangement, true);
}
