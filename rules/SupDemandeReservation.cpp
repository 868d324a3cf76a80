/*
 * Answers questions about booking requests straight from the tables, keeping no state between
 * calls. Single requests are read through Demande, which raises on an unknown number instead of
 * skipping it. Recipients come from the protections and owners of the rooms, while the right to
 * change a request is left to the request queries.
 */
#include "rules/SupDemandeReservation.h"

#include <algorithm>

#include "model/base/BaseXiZV.h"
#include "rules/SupParenteCours.h"
#include "rules/requetes/Requetes_DemandeReservation.h"

namespace {
TBaseXiZV& Base() { return *BaseXiZV(); }

TCardinalDynArray ToutesLesCopiesDeGroupe(TBaseXiZV& B) { return B.XiCopieGroupeUtilisateur()->NumerosArticles(); }

// The reference leads into the table's article, so a caller that wants to change a field takes a
// copy first.
const TypeDemandeReservation& Demande(uint32_t ANumero) {
  return Base().XiDemandeReservation()->GetArticleEx(ANumero)->FContenu;
}
}  // namespace

bool TDemandeReservation::DetermineListeDestinatairePourLesSalles(const TCardinalDynArray& AListeSalle,
                                                                  TCardinalDynArray& AListeNoCopieGroupe,
                                                                  TCardinalDynArray& AListeNoCopieUser,
                                                                  TBaseXiZV* ABase) {
  TBaseXiZV& b = ABase ? *ABase : Base();
  if (AListeSalle.empty()) AListeNoCopieGroupe = ToutesLesCopiesDeGroupe(b);
  for (uint32_t salle : AListeSalle) {
    const TypeRessource& r = b.XiRessource()->GetArticleEx(salle)->FContenu;
    if (r.Protection == AccesLibre) {
      // This replaces the groups gathered so far, but a protected room later in the list still
      // appends its own: a free room then one protected for g2 gives g1, g2, g2. The free room's
      // owner is not added.
      AListeNoCopieGroupe = ToutesLesCopiesDeGroupe(b);
      continue;
    }
    const TCardinalDynArray groupes = NumerosProtectionsDeRessource(salle, TypeGenreAdministre::Grp, &b);
    const TCardinalDynArray utilisateurs = NumerosProtectionsDeRessource(salle, TypeGenreAdministre::User, &b);
    AListeNoCopieGroupe.insert(AListeNoCopieGroupe.end(), groupes.begin(), groupes.end());
    AListeNoCopieUser.insert(AListeNoCopieUser.end(), utilisateurs.begin(), utilisateurs.end());
    // Added even when the room has no protection, so one protected room is enough for a true
    // result.
    AListeNoCopieUser.push_back(r.Proprietaire);
  }
  return !AListeNoCopieGroupe.empty() || !AListeNoCopieUser.empty();
}

TCardinalDynArray TDemandeReservation::FiltreEstModifiablePar(const TCardinalDynArray& AListeDemande,
                                                              uint32_t ANoCopieUtilisateur) {
  auto* requetes = static_cast<TRequetesDemandeReservation*>(Base().RequetesDemandeReservation());
  TCardinalDynArray demandes;
  // The query gives one answer for the whole list it receives, so each request is put to it alone.
  for (uint32_t d : AListeDemande)
    if (requetes->EstModifiablePar(1, {d}, 0, ANoCopieUtilisateur)) demandes.push_back(d);
  // std::unique drops only equal neighbours, hence the sort first: 7, 3, 7 becomes 3, 7.
  std::sort(demandes.begin(), demandes.end());
  demandes.erase(std::unique(demandes.begin(), demandes.end()), demandes.end());
  return demandes;
}

bool TDemandeReservation::IlYAAuMoinsUnEtat(const TCardinalDynArray& ADemandes,
                                            TypeEnsembleEtatDemandeReservation AEtats) {
  // False for an empty list. The search stops at the first match, so a missing number after it is
  // not noticed.
  return std::any_of(ADemandes.begin(), ADemandes.end(),
                     [&](uint32_t d) { return AEtats.Contient(Demande(d).EtatDemande); });
}

void TDemandeReservation::ExtraireNumero(uint32_t ANumeroDemande, bool AEstExtrait) {
  TypeDemandeReservation d = Demande(ANumeroDemande);
  d.EstExtrait = AEstExtrait;
  Base().XiDemandeReservation()->ModifierArticle(ANumeroDemande, d);
}

void TDemandeReservation::ExtraireListeNumero(const TCardinalDynArray& AListeDemande, bool AEstExtrait) {
  for (uint32_t d : AListeDemande) ExtraireNumero(d, AEstExtrait);
}

uint32_t TDemandeReservation::GetNumeroCours(uint32_t ANumeroDemande) { return Demande(ANumeroDemande).NumeroCours; }

TypeNumeroEtGenreDemandeurs TDemandeReservation::GetlisteDemandeurDeListeDemandesReservation(
    const TCardinalDynArray& AListeDemandes, TypeEnsemble<TypeDemandeurDemandeReservation> AGenresDemandeur) {
  TypeNumeroEtGenreDemandeurs demandeurs;
  for (uint32_t n : AListeDemandes) {
    const TypeDemandeReservation& d = Demande(n);
    if (!AGenresDemandeur.Contient(d.GenreDemandeur)) continue;
    // Room is made ten places at a time: 25 requesters grow the list at 0, 10 and 20, and the
    // spare places are given back at the end.
    if (demandeurs.size() == demandeurs.capacity()) demandeurs.reserve(demandeurs.size() + 10);
    demandeurs.push_back({d.NumeroDemandeur, d.GenreDemandeur});
  }
  demandeurs.shrink_to_fit();
  return demandeurs;
}
