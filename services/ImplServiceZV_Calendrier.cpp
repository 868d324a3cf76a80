/*
 * Creates, edits and deletes calendars while keeping track of which one is the default. Each
 * public operation starts with the check of the editing right; a refusal is raised through
 * DeclencherResultat, so the code after it does not run. Creer may set the default mark, Modifier
 * carries the stored one over, and ModifierCalendrierParDefaut moves it. The two deletions share
 * SupprimerSansDroit, which leaves the right to its callers.
 */
#include "services/ImplServiceZV_Calendrier.h"

#include "users/connexion/GestionUtilisateurConnecte.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/gestion/GestionBaseUtilisateurs.h"

namespace {
void VerifierDroitEdition() {
  if (!DroitAutoriserEditionCalendrier()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
}
}  // namespace

void TServiceCalendrier::DefinirProxies() {
  TXiCalendrier* t = Table();
  DeclarerProxyService<IServiceCalendrier>({
      Numeros(u"Creer", u"ANumeroModele", t),
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"Modifier", u"ANumeroCalendrier", t),
      Article(u"Modifier", u"ACalendrier", t),
      Numeros(u"ModifierLibelle", u"ANumeroCalendrier", t),
      Numeros(u"ModifierCalendrierParDefaut", u"ANumeroCalendrier", t),
      Numeros(u"Supprimer", u"ANumeroCalendrier", t),
      Numeros(u"SupprimerTableau", u"ATableauCalendriers.Elements", t),
  });
}

TRef<IResultat> TServiceCalendrier::Creer(const Chaine& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut,
                                          uint32_t& ANumeroCree) {
  VerifierDroitEdition();
  if (ALibelle.empty()) DeclencherResultat<TResultatBaseContexteIncorrect>();
  // An empty table accepts a default at once, and so does a filled one that answers 0 for its
  // default's number; a filled table that already has a default refuses a second.
  if (AEstParDefaut && Table()->NombreArticles() > 0 && Table()->NumeroDuCalendrierParDefaut() != 0)
    DeclencherResultat<TResultatBaseModificationElementImpossible>();
  // The label and the mark are written over what the model supplies, so a copy of the default
  // calendar made with AEstParDefaut false keeps the model's periods but not its mark.
  ANumeroCree = CreerArticle(Table(), ANumeroModele, [&](TypeCalendrier& c) {
    c.Libelle = ALibelle;
    c.EstParDefaut = AEstParDefaut;
  });
  return nullptr;
}

TRef<IResultat> TServiceCalendrier::Modifier(uint32_t ANumeroCalendrier, TypeCalendrier& ACalendrier) {
  VerifierDroitEdition();
  TypeCalendrier stocke;
  Table()->Get(ANumeroCalendrier, stocke);
  // ACalendrier is the caller's own object: after the call it holds the stored ident and mark,
  // whatever the caller had put there.
  ACalendrier.Ident = stocke.Ident;
  ACalendrier.EstParDefaut = stocke.EstParDefaut;
  Table()->ModifierCS(ANumeroCalendrier, ACalendrier);
  return nullptr;
}

TRef<IResultat> TServiceCalendrier::ModifierLibelle(uint32_t ANumeroCalendrier, const Chaine& ALibelle) {
  VerifierDroitEdition();
  ModifierArticle(Table(), ANumeroCalendrier, [&](TypeCalendrier& c) { c.Libelle = ALibelle; });
  return nullptr;
}

TRef<IResultat> TServiceCalendrier::ModifierCalendrierParDefaut(uint32_t ANumeroCalendrier) {
  VerifierDroitEdition();
  const TRef<IGestionUtilisateurConnecte> connecte = GetGestionUtilisateurConnecte();
  // Without a connected user the answer is the same refusal, and the null test must stay first
  // because the second half uses the pointer.
  if (!connecte || !connecte->EstAdministrateurDuProfil(NumeroProfilServeurCourant()))
    DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  TypeCalendrier nouveau;
  Table()->Get(ANumeroCalendrier, nouveau);
  // Past this line the given calendar is not the default, so the exchange below does not clear and
  // set the mark on the same article.
  if (nouveau.EstParDefaut) return TRef<IResultat>(static_cast<IResultat*>(::Creer<TResultatBaseAffectationCalendrierParDefaut>()));
  // Both marks in one transaction: the table never keeps no default.
  return DansTransaction([&]() -> TRef<IResultat> {
    const uint32_t ancien = Table()->NumeroDuCalendrierParDefaut();
    TypeCalendrier defaut;
    Table()->Get(ancien, defaut);
    // The old mark is cleared before the new one is written, so the two calendars are not both
    // marked in between.
    defaut.EstParDefaut = false;
    Table()->ModifierCS(ancien, defaut);
    nouveau.EstParDefaut = true;
    Table()->ModifierCS(ANumeroCalendrier, nouveau);
    return nullptr;
  });
}

// The function passed in only refuses a calendar still in use by a resource or a curriculum. The
// default calendar is not tested here; its refusal comes from the calls underneath.
TRef<IResultat> TServiceCalendrier::SupprimerSansDroit(uint32_t ANumeroCalendrier) {
  return SupprimerArticle(Table(), ANumeroCalendrier, [&] {
    if (!BaseXiZV()->XiRessource()->NumerosArticlesDeCalendrierNumero(ANumeroCalendrier).empty() ||
        !BaseXiZV()->XiRessourceCursus()->NumerosArticlesDeCalendrierNumero(ANumeroCalendrier).empty())
      DeclencherResultat<TResultatBaseElementAffecteAAutreElement>();
  });
}

TRef<IResultat> TServiceCalendrier::Supprimer(uint32_t ANumeroCalendrier) {
  VerifierDroitEdition();
  return SupprimerSansDroit(ANumeroCalendrier);
}

TRef<IResultat> TServiceCalendrier::SupprimerTableau(const TCardinalDynArray& ATableauCalendriers,
                                                     TypeOptionOperationTableau AOption) {
  VerifierDroitEdition();
  // Goes to SupprimerSansDroit and not to Supprimer, which would ask for the right again at each
  // number.
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Table(), ATableauCalendriers, AOption, [this](uint32_t n) { return SupprimerSansDroit(n); });
}
