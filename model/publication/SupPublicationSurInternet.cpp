/*
 * Reads and writes typed publication settings through the single cursor of the publication table.
 * A lookup saves the cursor, moves it to the article of a given parent, name and index, takes the
 * article's text and restores the cursor; THttpChaine converts between text and value. Writes do
 * not touch the stored article: they go to the publication service with the number of the article
 * under the cursor. Without a base or table, reads give neutral or default values and writes
 * answer false.
 */
#include "model/publication/SupPublicationSurInternet.h"

#include <exception>

#include "app/runtime/JournalEvenements.h"
#include "model/base/BaseXiZV.h"
#include "model/publication/ServicePublicationSurInternet.h"
#include "model/publication/SupHttpChaine.h"
#include "platform/text/Format.h"

namespace {

constexpr char16_t KEspace[] = u"Espace";

// Nil as long as there is no base, so callers must test it.
TXiPublicationSurInternet* TablePublication() {
  TBaseXiZV* base = BaseXiZV();
  return base ? base->XiPublicationSurInternet() : nullptr;
}

// The table's cursor, saved for the time of one lookup.
class TCurseurSauve {
 public:
  // The destructor restores the cursor on every way out, early returns and exceptions included.
  TCurseurSauve() { SauverCourantPublication(); }
  ~TCurseurSauve() { RestaurerCourantPublication(); }
  TCurseurSauve(const TCurseurSauve&) = delete;
  TCurseurSauve& operator=(const TCurseurSauve&) = delete;
};

// What qualifies an article reached by its key.
enum class TypeRecherche { Categorie, Lecture, Ecriture };

// Positions the cursor on the article that (AIdentPere, ANom, AIndice)
// designates and answers whether it qualifies. With a name or an index:
// the key on the unique index, the article reached holding exactly that
// key, of kind AType (a category for a category's lookup), and for a write
// a value other than AValeur. Without: the article of ident AIdentPere,
// whatever it is.
bool Positionner(TXiPublicationSurInternet& ATable, TypeRecherche ARecherche, TypeHttpVariable AType,
                 uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice, const Chaine& AValeur = {}) {
  // Here AIdentPere is the wanted article's own ident, not its parent's. Neither kind nor value is
  // checked, so a write reaches the service even when the value is unchanged.
  if (ANom.empty() && AIndice == 0) return AIdentPere != 0 && ATable.AccederParNumero(ATable.IdentEnNumero(AIdentPere));
  TypePublicationSurInternet& courant = ATable.ArticleCourant;
  // The key is placed in the current article itself, which the search then replaces. The fields
  // are therefore compared again afterwards, so that an article holding another key is not taken
  // for the one wanted.
  courant.IdentPere = AIdentPere;
  courant.Nom = ANom;
  courant.Indice = AIndice;
  ATable.ChercherCourant(ATable.FIndexParIdentPereNomEtIndice);
  if (ATable.NumeroArticleCourant() == 0 || courant.IdentPere != AIdentPere || courant.Nom != ANom ||
      courant.Indice != AIndice)
    return false;
  switch (ARecherche) {
    case TypeRecherche::Categorie:
      return courant.TypeVariable == TypeHttpCategorie;
    case TypeRecherche::Lecture:
      return courant.TypeVariable == AType;
    case TypeRecherche::Ecriture:
      // An unchanged value does not qualify: writing "12" over "12" stops here and no call is made
      // to the service.
      return courant.TypeVariable == AType && courant.Valeur != AValeur;
  }
  return false;
}

void JournaliserValeurIllisible(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice, const Chaine& AValeur,
                                const Chaine& AErreur) {
  TSingletonJournalEvenements::AjoutEvenement(
      u"Base", u"Anomalie", u"Paramètre de publication illisible",
      plat::Format(u"\"%s\" (catégorie %u, indice %u) : valeur \"%s\" ignorée, valeur par défaut prise (%s)",
                   {ANom, AIdentPere, AIndice, AValeur, AErreur}),
      1);
}

}  // namespace

void SauverCourantPublication() {
  if (TXiPublicationSurInternet* t = TablePublication()) t->SauverCourant();
}

void RestaurerCourantPublication() {
  if (TXiPublicationSurInternet* t = TablePublication()) t->RestaurerCourant();
}

// Gives 0 when no such category exists. Callers nest these calls to walk down the tree, each ident
// serving as the parent of the next lookup.
uint32_t IdentCategorie(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice) {
  TXiPublicationSurInternet* t = TablePublication();
  if (!t) return 0;
  TCurseurSauve curseur;
  if (!Positionner(*t, TypeRecherche::Categorie, TypeHttpCategorie, AIdentPere, ANom, AIndice)) return 0;
  // The ident is copied into the result before the cursor is restored.
  return t->ArticleCourant.Ident;
}

// AValeur is emptied first, so a missing article or one of another kind leaves the empty text,
// which the typed readers turn into their neutral value.
void LireValeurVariable(TypeHttpVariable AType, uint32_t AIdentPere, const Chaine& ANom, Chaine& AValeur,
                        uint32_t AIndice) {
  AValeur.clear();
  TXiPublicationSurInternet* t = TablePublication();
  if (!t) return;
  TCurseurSauve curseur;
  if (Positionner(*t, TypeRecherche::Lecture, AType, AIdentPere, ANom, AIndice)) AValeur = t->ArticleCourant.Valeur;
}

// A missing setting and a stored "0" both give 0; the caller cannot tell them apart.
uint32_t LireCardinalVariable(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice) {
  Chaine v;
  LireValeurVariable(TypeHttpCardinal, AIdentPere, ANom, v, AIndice);
  return THttpChaine::StringToCardinal(v);
}

bool LireBooleanVariable(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice) {
  Chaine v;
  LireValeurVariable(TypeHttpBoolean, AIdentPere, ANom, v, AIndice);
  return THttpChaine::StringToBoolean(v);
}

double LireDoubleVariable(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice) {
  Chaine v;
  LireValeurVariable(TypeHttpDouble, AIdentPere, ANom, v, AIndice);
  return THttpChaine::StringToDouble(v);
}

TColor LireColorVariable(uint32_t AIdentPere, const Chaine& ANom, TColor ADefaut, uint32_t AIndice) {
  Chaine v;
  LireValeurVariable(TypeHttpColor, AIdentPere, ANom, v, AIndice);
  // A missing colour is an ordinary case and takes the default without a journal entry. Passed on,
  // the empty text would raise and be journaled as unreadable.
  if (v.empty()) return ADefaut;
  try {
    return THttpChaine::StringToTColor(v);
  } catch (const std::exception& e) {
    JournaliserValeurIllisible(AIdentPere, ANom, AIndice, v, plat::U(e.what()));
  } catch (...) {
    JournaliserValeurIllisible(AIdentPere, ANom, AIndice, v, u"erreur inconnue");
  }
  return ADefaut;
}

bool EcrireValeurVariable(const Chaine& AValeur, TypeHttpVariable AType, uint32_t AIdentPere, uint32_t AIndice,
                          const Chaine& ANom) {
  // Only a string setting may be emptied; for the other kinds an empty text is no value.
  if (AValeur.empty() && AType != TypeHttpString) return false;
  TXiPublicationSurInternet* t = TablePublication();
  if (!t) return false;
  TCurseurSauve curseur;
  if (!Positionner(*t, TypeRecherche::Ecriture, AType, AIdentPere, ANom, AIndice, AValeur)) return false;
  // Must run while the cursor is still on the article found, since the number sent is read from
  // it. The flag true marks the setting as modified and leaves its default value alone.
  return ModifierValeurArticleCourant(AValeur, true);
}

bool EcrireCardinalVariable(uint32_t AValeur, uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice) {
  return EcrireValeurVariable(THttpChaine::CardinalToString(AValeur, 0), TypeHttpCardinal, AIdentPere, AIndice, ANom);
}

bool ModifierValeurArticleCourant(const Chaine& AValeur, bool AModifie) {
  TXiPublicationSurInternet* t = TablePublication();
  return t && ServicePublicationSurInternetModifierValeur(t->NumeroArticleCourant(), AValeur, AModifie);
}

// Every failure becomes false: no service, a service the list does not hold (which raises), an
// exception from the call, or a result that is an error. A nil result counts as success.
bool ServicePublicationSurInternetModifierValeur(uint32_t ANumero, const Chaine& AValeur, bool AModifie) {
  try {
    TBaseXiZV* base = BaseXiZV();
    TRef<IServicePublicationSurInternet> service =
        AccederServicePublicationSurInternet(base ? base->ListeProxies() : nullptr);
    if (!service) return false;
    TRef<IResultat> r = service->ModifierValeur(ANumero, AValeur, AModifie);
    return !r || !r->GetEstUneErreur();
  } catch (...) {
    return false;
  }
}

uint32_t THttpParametres::GetLongueurMotDePasseProfesseur() {
  return LireCardinalVariable(IdentCategorie(0, KEspace, 0), u"LongueurMotDePasse", 0);
}

// Setting the length already stored sends nothing, and the outcome of the write is not reported.
void THttpParametres::SetLongueurMotDePasseProfesseur(uint32_t ALongeur) {
  EcrireCardinalVariable(ALongeur, IdentCategorie(0, KEspace, 0), u"LongueurMotDePasse", 0);
}

bool THttpParametres::AutoriserJourFerieInvalide() {
  // The inner call runs first: "Espace" under parent 0, then "ReservationDeSalle" under it.
  const uint32_t reservation = IdentCategorie(IdentCategorie(0, KEspace, 0), u"ReservationDeSalle", 0);
  return LireBooleanVariable(reservation, u"AutoriserJourFerieInvalide", 0);
}

// AResultat is left as it was when nothing matches. "Ressource" with genre 2 gives "Etudiants",
// while genre 4 changes nothing; the bounds must follow the sizes of the two arrays.
void SuffixeTraductionCategorie(const Chaine& ANom, int32_t AGenre, Chaine& AResultat) {
  static constexpr const char16_t* KRessources[] = {u"Enseignants", u"Diplomes", u"Etudiants", u"Salles"};
  static constexpr const char16_t* KEspaces[] = {u"EspaceEnseignants", u"EspaceEtudiants", u"EspaceInvites"};
  if (ANom == u"PageAccueil")
    AResultat = u"PageAccueil";
  else if (ANom == u"PlanningGeneral")
    AResultat = u"Plannings";
  else if (ANom == u"Ressource" && AGenre >= 0 && AGenre < 4)
    AResultat = KRessources[AGenre];
  else if (ANom == KEspace && AGenre >= 0 && AGenre < 3)
    AResultat = KEspaces[AGenre];
}

// Genres 1 to 3 give 3 to 5; any other, 0 and negatives included, gives 2.
uint8_t NumeroOngletDeGenre(int32_t AGenre) {
  switch (AGenre) {
    case 1:
      return 3;
    case 2:
      return 4;
    case 3:
      return 5;
    default:
      return 2;
  }
}

// Built on the first call and shared by all callers, who change the same map through the
// reference.
std::map<uint32_t, bool>& PublicationsSurInternetCreees() {
  static std::map<uint32_t, bool> creees;
  return creees;
}
