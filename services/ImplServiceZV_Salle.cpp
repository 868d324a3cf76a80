/*
 * Carries out the changes to rooms: count, site, group membership, label, e-mail and reservation
 * access. The usual path is to check the right and the kind, change a copy of the resource record
 * and write it back through `ModifierCS`; group membership lives in resource relations and the
 * label in its own table. Refusals leave as exceptions raised by `DeclencherResultat`, so the
 * lines after a check can rely on it, and a plain success answers nullptr. Most array variants
 * hand their single-room method to `OperationTableau`, while changes that touch several records
 * run inside `DansTransaction`. No state is kept here between calls.
 */
#include "services/ImplServiceZV_Salle.h"

#include "data/xi/TXi.h"
#include "rules/SupFicheCours.h"
#include "rules/SupParenteCours.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupRessource.h"

namespace {

using G = TypeGenreRessource;
using D = TypeDroitsFonctionnels;

// The refusal of each answer of ControlerNombreSalles that refuses.
constexpr struct {
  uint32_t Code;
  // A result type cannot be stored as data, so each row holds a pointer to the
  // `DeclencherResultat` instance that raises its type.
  void (*Refuser)();
} KRefusNombreSalles[] = {
    {KNombreSallesDansUnGroupe, &DeclencherResultat<TResultatBaseRessourceDansGroupe>},
    {KNombreSallesRessourceErronee, &DeclencherResultat<TResultatBaseRessourceErronnee>},
    {KNombreSallesTropFaible, &DeclencherResultat<TResultatBaseNombreSallesTropFaible>},
    {KNombreSallesPlusDUneUtilisee, &DeclencherResultat<TResultatBasePlusDUneSalleUtilisee>},
    {KNombreSallesPlusDUneSimultanee, &DeclencherResultat<TResultatBasePlusDUneSalleSimultanee>},
    {KNombreSallesGroupeNonVide, &DeclencherResultat<TResultatBaseGroupeDeSalleNonVide>},
};

}  // namespace

void TServiceSalle::RefuserNombreSalles(uint32_t ACode) {
  // A code missing from the table falls through without effect, which is how the accepting codes
  // return to the caller. A new refusing code therefore needs its own row, or it passes silently.
  for (const auto& r : KRefusNombreSalles)
    if (r.Code == ACode) r.Refuser();
}

// --- Proxy ---

void TServiceSalle::DefinirProxies() {
  std::vector<TDeclarationParametreService> d = DeclarerProxiesRessource();
  TBaseXiZV* b = BaseXiZV();
  TXiClientServeur_* ressources = Ressources();
  TXiClientServeur_* sites = b->XiSite();
  // One row per number parameter: the method, the path to the parameter and the table its numbers
  // belong to. The names are plain strings, so renaming a method or parameter in the interface
  // means changing its row too. A method with two numbers has two rows, as `ModifierSite` does for
  // the room and the site.
  const struct {
    const char16_t* Methode;
    const char16_t* Chemin;
    TXiClientServeur_* Table;
  } numeros[] = {
      {u"Creer", u"ANumeroCree", ressources},
      {u"ModifierNBSalleDuTableau", u"ATableauRessources.Elements", ressources},
      {u"ModifierNombreSalles", u"ANumeroRessource", ressources},
      {u"ModifierSite", u"ANumeroRessource", ressources},
      {u"ModifierSite", u"ANumeroSite", sites},
      {u"ModifierSiteDuTableau", u"ATableauRessources.Elements", ressources},
      {u"ModifierSiteDuTableau", u"ANumeroSite", sites},
      {u"ModifierGroupeDeSalleDuTableau", u"ATableauSalles.Elements", ressources},
      {u"ModifierGroupeDeSalleDuTableau", u"ANumeroGroupe", ressources},
      {u"DissocierLesSallesDuGroupe", u"ANumeroGroupeDeSalles", ressources},
      {u"AjouterLibelleSalle", u"ANumeroRessource", ressources},
      {u"AjouterLibelleSalle", u"ANumeroCree", b->XiLibelleSalle()},
      {u"EffacerLibelleSalle", u"ANumeroRessource", ressources},
      {u"GenererSallesDuGroupe", u"ANumeroGroupeDeSalles", ressources},
      {u"GenererSallesDuGroupe", u"ASallesChoisies.Elements", ressources},
      {u"ModifierEmailResponsable", u"ANumeroRessource", ressources},
      {u"ModifierAccessibleALaReservationTableau", u"ATableauRessources.Elements", ressources},
  };
  // The rows are added after the declarations common to resources, so the proxy is declared with
  // both sets.
  for (const auto& n : numeros) d.push_back(Numeros(n.Methode, n.Chemin, n.Table));
  DeclarerProxyService<IServiceSalle>(d);
}

// --- Shared shapes ---

TypeRessource TServiceSalle::Salle(uint32_t ANumeroRessource) const {
  // The caller gets a copy; a change to it counts only once written back with `ModifierCS`.
  TypeRessource r = Lire(ANumeroRessource);
  if (r.Genre != G::Salle) DeclencherResultat<TResultatBaseContexteIncorrect>();
  return r;
}

// Looks at the relations where the room stands second, the group being first. With relations from
// groups 12, 12 and 15, the first sets 12, the second is skipped as the same group, and 15 makes
// the answer 0; with 12 and 12 alone the answer is 12.
uint32_t TServiceSalle::GroupeUniqueDeLaSalle(uint32_t ANumeroSalle) const {
  TXiRelationRessources* relations = BaseXiZV()->XiRelationRessources();
  uint32_t groupe = 0;
  for (uint32_t n : relations->NumerosArticlesDeRessource2Numero(ANumeroSalle)) {
    const TypeRelationRessources& x = relations->GetArticle(n)->FContenu;
    if (x.GenreRessource1 != G::Salle || x.NumeroRessource1 == ANumeroSalle || x.NumeroRessource1 == groupe) continue;
    if (groupe) return 0;  // several groups
    groupe = x.NumeroRessource1;
  }
  return groupe;
}

// --- Creation and room count ---

TRef<IResultat> TServiceSalle::Creer(const Chaine& ACode, const Chaine& ANom, uint32_t AEffectif,
                                     uint32_t& ANumeroCree) {
  CreerRessource(G::Salle, ACode, ANom, u"", 0, true, AEffectif, false, 0, ANumeroCree);
  return nullptr;
}

TRef<IResultat> TServiceSalle::ModifierNombreSalles(uint32_t ANumeroRessource, uint32_t ANombreSalles) {
  ExigerDroit(&D::ModificationDeSalle);
  if (RessourceProtegeePourUtilisateurConnecte(ANumeroRessource, BaseXiZV()))
    DeclencherResultat<TResultatBaseArticleProtege>();
  VerifierModifiable(Ressources(), ANumeroRessource);
  TypeRessource r = Lire(ANumeroRessource);
  // Tested before the kind, so a count of 0 gives this result even for a resource that is not a
  // room.
  if (ANombreSalles == 0) DeclencherResultat<TResultatBaseModificationImpossible>();
  if (r.Genre != G::Salle) DeclencherResultat<TResultatBaseContexteIncorrect>();
  const uint32_t code = ControlerNombreSalles(ANumeroRessource, ANombreSalles, BaseXiZV());
  RefuserNombreSalles(code);
  // The refusing codes have already raised above; this bound lets only the accepting ones reach
  // the write.
  if (code <= KNombreSallesDissociation) {
    r.NombreSalles = ANombreSalles;
    Ressources()->ModifierCS(ANumeroRessource, r);
  }
  return nullptr;
}

TRef<IResultat> TServiceSalle::ModifierNBSalleDuTableau(const TCardinalDynArray& ATableauRessources, uint32_t ANbSalle,
                                                        TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Ressources(), ATableauRessources, AOption, [&](uint32_t n) { return ModifierNombreSalles(n, ANbSalle); });
}

// --- Site ---

TRef<IResultat> TServiceSalle::ModifierSite(uint32_t ANumeroRessource, uint32_t ANumeroSite) {
  return DansTransaction([&]() -> TRef<IResultat> {
    ExigerDroit(&D::ModificationDeSalle);
    TXi::VerifierReference(BaseXiZV()->XiSite(), ANumeroSite, false);
    TypeRessource r = Salle(ANumeroRessource);
    // Also ends the call for a group already on the site, so its rooms are not gone through in
    // that case.
    if (r.NumeroSite == ANumeroSite) return nullptr;
    r.NumeroSite = ANumeroSite;
    // Written before the course domains are reapplied, because that rule receives only the number
    // and the base, not the changed copy.
    Ressources()->ModifierCS(ANumeroRessource, r);
    ReappliquerDomainesCoursSansSite(ANumeroRessource, BaseXiZV());
    if (TXiRessource::EstUnGroupeDeSalles(r)) {
      TCardinalDynArray salles;
      ListeSallesDuGroupe(ANumeroRessource, salles, BaseXiZV());
      // Each room takes the whole path again, rights and course domains included. A refusal on one
      // room is an exception that leaves the group's transaction as well.
      for (uint32_t s : salles) ModifierSite(s, ANumeroSite);
    }
    return nullptr;
  });
}

TRef<IResultat> TServiceSalle::ModifierSiteDuTableau(const TCardinalDynArray& ATableauRessources, uint32_t ANumeroSite,
                                                     TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Ressources(), ATableauRessources, AOption, [&](uint32_t n) { return ModifierSite(n, ANumeroSite); });
}

// --- Rooms of a group ---

TRef<IResultat> TServiceSalle::ModifierGroupeDeSalleDuTableau(const TCardinalDynArray& ATableauSalles,
                                                              uint32_t ANumeroGroupe, TypeOptionOperationTableau) {
  return DansTransaction([&]() -> TRef<IResultat> {
    if (ANumeroGroupe) {
      const TypeRessource g = Salle(ANumeroGroupe);
      if (g.NombreSalles < 2) DeclencherResultat<TResultatBaseNombreSallesTropFaible>();
      // For a group of 5 rooms with 3 attached, 2 places are free: an array of 2 rooms passes and
      // one of 3 is refused before any relation is touched.
      const uint32_t attachees = NombreSallesDuGroupe(ANumeroGroupe, BaseXiZV());
      // A group that already holds more rooms than its count has no free place.
      const uint32_t libres = g.NombreSalles > attachees ? g.NombreSalles - attachees : 0;
      if (libres < ATableauSalles.size()) DeclencherResultat<TResultatBaseNombreSallesTropFaible>();
    }
    for (uint32_t salle : ATableauSalles) {
      // The old link goes before the new one is made, so a room with a single group does not end
      // up in two. A room in several groups yields 0 here and keeps those links.
      if (const uint32_t ancien = GroupeUniqueDeLaSalle(salle)) SupprimerRelationsEntreLesRessources(ancien, salle);
      if (ANumeroGroupe) {
        uint32_t cree = 0;
        CreerRelationRessources(ANumeroGroupe, salle, cree, false);
      }
    }
    return nullptr;
  });
}

TRef<IResultat> TServiceSalle::DissocierLesSallesDuGroupe(uint32_t ANumeroGroupeDeSalles) {
  return DansTransaction([&]() -> TRef<IResultat> {
    // A count of 1 is a single room, which has no rooms to detach.
    if (Salle(ANumeroGroupeDeSalles).NombreSalles == 1) DeclencherResultat<TResultatBaseModificationImpossible>();
    TCardinalDynArray salles;
    salles.reserve(100);
    // The rooms are listed in full first, so deleting relations does not disturb the loop.
    ListeSallesDuGroupe(ANumeroGroupeDeSalles, salles, BaseXiZV());
    for (uint32_t s : salles) SupprimerRelationsEntreLesRessources(ANumeroGroupeDeSalles, s);
    return nullptr;
  });
}

// --- Label, e-mail, reservations ---

TRef<IResultat> TServiceSalle::AjouterLibelleSalle(uint32_t ANumeroRessource, const Chaine& ALibelle,
                                                   bool APourCreation, uint32_t& ANumeroCree) {
  // Called only for its check: it raises when the resource is not a room.
  Salle(ANumeroRessource);
  ExigerDroit(APourCreation ? &D::CreationDeSalle : &D::ModificationDeSalle);
  TXiLibelleSalle* t = BaseXiZV()->XiLibelleSalle();
  // The number of the existing label decides between changing it and making a new one; it is 0
  // when the room has none.
  ANumeroCree = PoserLibelle(t, t->NumeroArticleDeSalleNumero(ANumeroRessource), &TypeLibelleSalle::NumeroSalle,
                             ANumeroRessource, ALibelle);
  return nullptr;
}

TRef<IResultat> TServiceSalle::EffacerLibelleSalle(uint32_t ANumeroRessource) {
  // Reads with `Lire` rather than `Salle`, so another kind of resource is not refused; the right
  // is asked for only when it is a room.
  if (Lire(ANumeroRessource).Genre == G::Salle) ExigerDroit(&D::ModificationDeSalle);
  TXiLibelleSalle* t = BaseXiZV()->XiLibelleSalle();
  if (const uint32_t n = t->NumeroArticleDeSalleNumero(ANumeroRessource)) t->DetruireCS(n);
  return nullptr;
}

TRef<IResultat> TServiceSalle::ModifierEmailResponsable(uint32_t ANumeroRessource, const Chaine& AEmail) {
  ExigerDroit(&D::ModificationDeSalle);
  if (RessourceProtegeePourUtilisateurConnecte(ANumeroRessource, BaseXiZV()))
    DeclencherResultat<TResultatBaseArticleProtege>();
  VerifierModifiable(Ressources(), ANumeroRessource);
  // Read after the protection and modifiable checks, then written back whole, so anything changing
  // this record between the read and the write would be overwritten.
  TypeRessource r = Salle(ANumeroRessource);
  r.EmailResponsable = AEmail;
  Ressources()->ModifierCS(ANumeroRessource, r);
  return nullptr;
}

TRef<IResultat> TServiceSalle::ModifierAccessibleALaReservation(uint32_t ANumeroRessource, bool AAccessible) {
  return DansTransaction([&]() -> TRef<IResultat> {
    ExigerDroit(&D::ModificationDeSalle);
    TypeRessource r = Salle(ANumeroRessource);
    // An unchanged flag causes no write, so setting a whole array to one value touches only the
    // rooms that differ.
    if (r.AccessibleALaReservation != AAccessible) {
      r.AccessibleALaReservation = AAccessible;
      Ressources()->ModifierCS(ANumeroRessource, r);
    }
    return nullptr;
  });
}

TRef<IResultat> TServiceSalle::ModifierAccessibleALaReservationTableau(const TCardinalDynArray& ATableauRessources,
                                                                       bool AAccessible,
                                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Ressources(), ATableauRessources, AOption,
      [&](uint32_t n) { return ModifierAccessibleALaReservation(n, AAccessible); });
}
