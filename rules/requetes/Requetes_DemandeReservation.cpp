/*
 * Finds reservation requests by recipient, date or state, lists the resources they ask for, and
 * decides who may change them. The resource lists all pass through ParcourirRelationsRessource,
 * which filters a request's lines by kind and state and hands the rest to a visitor. The searches
 * by recipient build on ListeDemandeReservation, which marks requests in a table indexed by their
 * number, and then narrow its result by state, weeks and date. Most lists of numbers are sorted
 * before they are returned, since the walks follow an index and not the numbers. The display
 * queries at the end turn recipients into names and colours.
 */
#include "rules/requetes/Requetes_DemandeReservation.h"

#include <algorithm>

#include "model/SupJour.h"
#include "rules/requetes/ParcoursIndex.h"
#include "rules/requetes/Requetes_AdministreUtilisateur.h"
#include "rules/requetes/Requetes_Cours.h"
#include "rules/requetes/Requetes_Seance.h"
#include "users/gestion/GestionBaseUtilisateurs.h"
#include "users/tables/TablesUtilisateurs.h"

namespace {
using TDemande = TypeDemandeReservation;
using TLigne = TypeDemandeReservationRessource;
using TDestinataire = TypeDemandeReservationDestinataire;

// Shared by the right to modify and by both display queries, so that the recipients shown are of
// the same kinds as those who may act.
const TypeEnsembleGenreAdministre KGenresDestinataires{TypeGenreAdministre::Grp, TypeGenreAdministre::User};

// The sort must come first, as std::unique removes only neighbouring duplicates: {7, 3, 7} becomes
// {3, 7, 7}, then {3, 7}.
void TrierSansDoublons(TCardinalDynArray& ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

// True when the two domains have at least one week in common; an empty domain meets nothing.
bool Rencontre(const TypeDomaine& A, const TypeDomaine& B) { return !(A * B).EstVide(); }

// Whether the users and groups of the copies are still in the user base,
// each copy asked once (a missing copy raises, as the query does).
class TPresencesDansTableUtilisateur {
 public:
  explicit TPresencesDansTableUtilisateur(const TRequetesAdministreUtilisateur& ARequetes) : FRequetes(ARequetes) {}
  bool Existe(const TypeAdministre& AAdministre) {
    // Users and groups have separate tables because the same number can denote one of each.
    std::vector<uint8_t>& connues = AAdministre.Genre == TypeGenreAdministre::Grp ? FGroupes : FUtilisateurs;
    const uint32_t n = AAdministre.NumeroAdministre;
    if (n < connues.size() && connues[n] != KInconnue) return connues[n] == KPresente;
    // The query comes before the table is touched, so if it raises, nothing is recorded and the
    // next call asks again.
    const bool existe = FRequetes.AdministreExisteDansTableUtilisateur(AAdministre);
    // At least doubling keeps growth cheap when numbers arrive in rising order: from 11 entries,
    // number 11 asks for max(12, 22) = 22. New entries start as KInconnue, so a gap is not
    // mistaken for an absence.
    if (n >= connues.size()) connues.resize(std::max<size_t>(n + 1, 2 * connues.size()), KInconnue);
    connues[n] = existe ? KPresente : KAbsente;
    return existe;
  }

 private:
  // Three values are needed, as "not asked yet" must differ from "absent".
  enum : uint8_t { KInconnue, KPresente, KAbsente };
  const TRequetesAdministreUtilisateur& FRequetes;
  std::vector<uint8_t> FGroupes, FUtilisateurs;
};
}  // namespace

// A request may span several weeks; its date is that of its day in the last of them. With weeks 3,
// 4 and 7 the date falls in week 7, so a request is before a limit only once its last week is.
TDateTime TRequetesDemandeReservation::DateDemande(const TDemande& ADemande) const {
  const int32_t jour = FRequetesParametresTemps->PlaceDansLaGrilleEnJourZV(ADemande.Place);
  return TJourZV::DateDuJourZVEtDeLaSemaineNumero(static_cast<uint8_t>(jour),
                                                  static_cast<int32_t>(ADemande.DomaineDemande.ChercherLaDerniereSemaine()),
                                                  FParametresTemps->PremiereDate());
}

template <class V>
void TRequetesDemandeReservation::ParcourirRelationsRessource(uint32_t ADemande, TypeListeGenreRessource AGenres,
                                                              TypeEnsembleEtatRessourceReservation AEtats,
                                                              V&& AVisiter) const {
  ParcourirCle(FXiDemandeReservationRessource->FIndexParNumeroDemande, &TLigne::NumeroDemandeReservation, ADemande,
               [&](uint32_t ANumero, const TLigne& l) {
                 // The kind is read from the resource, not from the line, and passed on to the
                 // visitor to spare it a second lookup.
                 const TypeGenreRessource genre = FXiRessource->GenreRessourceNumero(l.NumeroRessource);
                 if (AGenres.Contient(genre) && AEtats.Contient(l.EtatRessourceDemande)) AVisiter(ANumero, l, genre);
               });
}

TCardinalDynArray TRequetesDemandeReservation::ListeRelationRessource(
    uint32_t ANumeroDemandeReservation, TypeListeGenreRessource AListeGenreRessource,
    TypeEnsembleEtatRessourceReservation AListeEnsembleEtat) const {
  TCardinalDynArray lignes;
  ParcourirRelationsRessource(ANumeroDemandeReservation, AListeGenreRessource, AListeEnsembleEtat,
                              [&](uint32_t ANumero, const TLigne&, TypeGenreRessource) { lignes.push_back(ANumero); });
  // Puts the lines in order of number, which ListeRessourceExAvecEtat takes over for its two
  // arrays.
  std::sort(lignes.begin(), lignes.end());
  return lignes;
}

TCardinalDynArray TRequetesDemandeReservation::ListeRessource(uint32_t ANumeroDemandeReservation,
                                                              TypeListeGenreRessource AListeGenreRessource,
                                                              TypeEnsembleEtatRessourceReservation AListeEnsembleEtat) const {
  TCardinalDynArray ressources;
  ParcourirRelationsRessource(ANumeroDemandeReservation, AListeGenreRessource, AListeEnsembleEtat,
                              [&](uint32_t, const TLigne& l, TypeGenreRessource) { ressources.push_back(l.NumeroRessource); });
  // Two lines of a request may name the same resource, which is returned once.
  TrierSansDoublons(ressources);
  return ressources;
}

TypeRessourceExDomaineDynArray TRequetesDemandeReservation::ListeRessourceExDomaine(
    uint32_t ANumeroDemandeReservation, TypeListeGenreRessource AListeGenreRessource,
    TypeEnsembleEtatRessourceReservation AListeEnsembleEtat) const {
  EnsembleRessourceExDomaine ensemble;
  ParcourirRelationsRessource(ANumeroDemandeReservation, AListeGenreRessource, AListeEnsembleEtat,
                              [&](uint32_t, const TLigne& l, TypeGenreRessource AGenre) {
                                // The weeks are part of what is collected, so each resource comes
                                // with the domain of its line, unlike in ListeRessource.
                                ensemble.Ajouter(TypeRessourceExDomaine{
                                    TypeRessourceEx{GenreRessourceEnGenreRessourceEx(AGenre), l.NumeroRessource},
                                    l.DomaineRessource});
                              });
  return ensemble.VersTableau();
}

void TRequetesDemandeReservation::ListeRessourceExAvecEtat(uint32_t ANumeroDemandeReservation,
                                                           TypeListeGenreRessource AListeGenreRessource,
                                                           TypeEnsembleEtatRessourceReservation AListeEnsembleEtat,
                                                           std::vector<TypeRessourceEx>& AListeRessource,
                                                           TCardinalDynArray& AListeEtatRessource) const {
  // The two arrays are filled in step: entry i of one describes entry i of the other. Both are
  // emptied first, or what the caller left in them would shift the pairs. A resource on two lines
  // appears twice, each time with its own state.
  AListeRessource.clear();
  AListeEtatRessource.clear();
  for (uint32_t n : ListeRelationRessource(ANumeroDemandeReservation, AListeGenreRessource, AListeEnsembleEtat)) {
    const TLigne& l = FXiDemandeReservationRessource->GetArticleEx(n)->FContenu;
    AListeRessource.push_back(TypeRessourceEx{
        GenreRessourceEnGenreRessourceEx(FXiRessource->GenreRessourceNumero(l.NumeroRessource)), l.NumeroRessource});
    AListeEtatRessource.push_back(static_cast<uint32_t>(l.EtatRessourceDemande));
  }
}

bool TRequetesDemandeReservation::IlExisteAuMoinsUneRelationRessource(
    const TCardinalDynArray& AListeDemandeReservation, TypeListeGenreRessource AListeGenreRessource,
    TypeEnsembleEtatRessourceReservation AListeEnsembleEtat) const {
  // Stops at the first request with a matching line; an empty list of requests gives false.
  return std::any_of(AListeDemandeReservation.begin(), AListeDemandeReservation.end(), [&](uint32_t d) {
    return !ListeRelationRessource(d, AListeGenreRessource, AListeEnsembleEtat).empty();
  });
}

TCardinalDynArray TRequetesDemandeReservation::ListeDemandeReservation(const TypeAdministre& AAdministre) const {
  // Two walks of the recipient lines instead of two searches a request:
  // the lines of AAdministre mark the requests addressed to him; then the
  // lines by request mark, request after request, those one of whose
  // recipients is still in the user base, each request's walk stopping at
  // the first such recipient, as a request judged alone would. A person's
  // presence in the user base is asked once a call.
  enum : uint8_t { KNonMarquee, KAdressee, KUnDestinataireReste };
  // One entry more than the highest number, so that the number itself is a valid index: with a
  // maximum of 6 there are 7 entries, and entry 0 is not used.
  std::vector<uint8_t> marques(FXiDemandeReservation->NumeroMaximal() + 1, KNonMarquee);
  // A recipient line may name a request number beyond the table; it gives null and both walks
  // ignore it.
  auto marque = [&](uint32_t ADemande) -> uint8_t* {
    return ADemande < marques.size() ? &marques[ADemande] : nullptr;
  };
  ParcourirCle(FXiDemandeReservationDestinataire->FIndexParDestinataireEtNumeroDemande, &TDestinataire::Destinataire,
               AAdministre, [&](uint32_t, const TDestinataire& d) {
                 // This walk must come first: a request already marked KAdressee is skipped by the
                 // second walk and cannot be turned down by it.
                 if (uint8_t* m = marque(d.NumeroDemandeReservation)) *m = KAdressee;
               });
  TPresencesDansTableUtilisateur presences(*FRequetesAdministreUtilisateur);
  ParcourirIndexEntier(FXiDemandeReservationDestinataire->FIndexParNumeroDemande,
                       [&](uint32_t, const TDestinataire& d) {
                         uint8_t* m = marque(d.NumeroDemandeReservation);
                         // The mark is tested before the presence, so the user base is asked only
                         // while the request is still undecided.
                         if (m && *m == KNonMarquee && presences.Existe(d.Destinataire)) *m = KUnDestinataireReste;
                       });
  TCardinalDynArray demandes;
  // Only requests that another remaining recipient answers for are left out. If 4 is addressed to
  // AAdministre, 5 has only vanished recipients and 6 has another one still present, the result is
  // 4 and 5. A request without recipient lines is kept too. Existe drops the numbers in the range
  // that no request bears.
  for (uint32_t n = 1; n < marques.size(); ++n)
    if (marques[n] != KUnDestinataireReste && FXiDemandeReservation->Existe(n)) demandes.push_back(n);
  return demandes;
}

TCardinalDynArray TRequetesDemandeReservation::ListeDemandeReservationParDate(TDateTime ADateBorneSuperieure,
                                                                              TypeEnsembleEtatDemandeReservation AEtats,
                                                                              const TypeDomaine& ADomaine) const {
  TCardinalDynArray demandes;
  ParcourirIndexEntier(FXiDemandeReservation->FIndexParIdent, [&](uint32_t ANumero, const TDemande& d) {
    // The order of the tests counts: the date is computed last, once the domain is known to share
    // a week with ADomaine and so has a last week to look for. The upper limit itself is excluded.
    if (AEtats.Contient(d.EtatDemande) && Rencontre(d.DomaineDemande, ADomaine) && DateDemande(d) < ADateBorneSuperieure)
      demandes.push_back(ANumero);
  });
  std::sort(demandes.begin(), demandes.end());
  return demandes;
}

TCardinalDynArray TRequetesDemandeReservation::ListeDemandeReservationParDestinataire(
    const TypeTableauAdministre& ADestinataires, bool AEstExtrait, TypeEnsembleEtatDemandeReservation AEtats,
    const TypeDomaine& ADomaine, TDateTime ADateBorneSuperieure) const {
  TCardinalDynArray demandes;
  // No state can match an empty set, so the index walks made for each recipient are avoided.
  if (AEtats.EstVide()) return demandes;
  for (const TypeAdministre& a : ADestinataires) {
    for (uint32_t n : ListeDemandeReservation(a)) {
      const TDemande& d = FXiDemandeReservation->GetArticleEx(n)->FContenu;
      if (AEtats.Contient(d.EtatDemande) && Rencontre(d.DomaineDemande, ADomaine) && d.EstExtrait == AEstExtrait &&
          (ADateBorneSuperieure.Value == 0 || DateDemande(d) < ADateBorneSuperieure))
        demandes.push_back(n);
    }
  }
  // The same request can come from several recipients, notably one whose recipients have all
  // vanished, which is returned for each of them.
  TrierSansDoublons(demandes);
  return demandes;
}

bool TRequetesDemandeReservation::EstModifiablePar(int32_t AMode, const TCardinalDynArray& ADemandes,
                                                   uint32_t AProfesseur, uint32_t ACopieUtilisateur) const {
  // Mode 0 asks whether the person made the request, as a teacher or as a user. The two kinds of
  // number are compared only under their own GenreDemandeur, since teacher 12 and user 12 are
  // different people. One matching request is enough for the whole list.
  if (AMode == 0) {
    bool resultat = false;
    for (uint32_t n : ADemandes) {
      const auto* a = FXiDemandeReservation->GetArticle(n);
      if (!a) continue;
      const TDemande& d = a->FContenu;
      if ((d.GenreDemandeur == ddrProfesseur && d.NumeroDemandeur == AProfesseur) ||
          (d.GenreDemandeur == ddrUtilisateur && d.NumeroDemandeur == ACopieUtilisateur))
        resultat = true;
    }
    return resultat;
  }
  // Mode 1 asks whether the person may act on a request as an administrator or a recipient. Other
  // modes give false.
  if (AMode != 1) return false;
  for (uint32_t n : ADemandes) {
    const auto* a = FXiDemandeReservation->GetArticle(n);
    if (!a) continue;
    // Read only after a request has been found, so a list with none needs no valid user copy.
    const TypeCopieUtilisateur& copie = FXiCopieUtilisateur->GetArticleEx(ACopieUtilisateur)->FContenu;
    // Only a pending request gives this right; the others are passed over and the search
    // continues.
    if (a->FContenu.EtatDemande != tdrDemandeAttente) continue;
    TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
    // An administrator of the current server profile needs no place among the recipients. When
    // there is no assignment table, the decision rests on the recipients alone.
    if (affectations && affectations->LUtilisateurEstAdministrateurDuProfilServeur(
                            copie.NoOriginal, Requetes_AdministreUtilisateur::NumeroProfilServeurCourant()))
      return true;
    for (const TypeAdministre& d : FXiDemandeReservationDestinataire->ListeDestinataire(n, KGenresDestinataires)) {
      // A person is a recipient directly or through their group. A NoCopieGroupe of 0 means no
      // group and is excluded, so that it cannot match a recipient numbered 0.
      if ((d.Genre == TypeGenreAdministre::User && d.NumeroAdministre == ACopieUtilisateur) ||
          (d.Genre == TypeGenreAdministre::Grp && copie.NoCopieGroupe != 0 && d.NumeroAdministre == copie.NoCopieGroupe))
        return true;
    }
  }
  return false;
}

TCardinalDynArray TRequetesDemandeReservation::FiltreDemandeModifiable(const TCardinalDynArray& ADemandes,
                                                                       TypeEnsembleEtatDemandeReservation AEtats,
                                                                       uint32_t ACopieUtilisateur) const {
  TCardinalDynArray demandes;
  for (uint32_t n : ADemandes) {
    const TDemande& d = FXiDemandeReservation->GetArticleEx(n)->FContenu;
    // Requests are put one at a time because EstModifiablePar answers for the list as a whole:
    // given {4, 9} it would not tell which one matched. The state is tested first, as it costs
    // less.
    if (AEtats.Contient(d.EtatDemande) && EstModifiablePar(0, {n}, 0, ACopieUtilisateur)) demandes.push_back(n);
  }
  TrierSansDoublons(demandes);
  return demandes;
}

bool TRequetesDemandeReservation::UneDesRessourcesEstDansLaDemandeDuCours(const TCardinalDynArray& ARessources,
                                                                          uint32_t ANumeroCours) const {
  // Receives the request number from the call below and is meaningful only when that call returns
  // true.
  uint32_t demande = 0;
  if (!FRequetesCours->EstLieAUneDemandeDeReservation(ANumeroCours, demande)) return false;
  const TypeListeGenreRessource genres{TypeGenreRessource::Professeur, TypeGenreRessource::Groupe,
                                       TypeGenreRessource::Classe,     TypeGenreRessource::TD,
                                       TypeGenreRessource::Option,     TypeGenreRessource::Salle};
  const TypeEnsembleEtatRessourceReservation etats{erd_InitialLibre, erd_InitialProblemes, erd_Affectes};
  // ARessources must be sorted in ascending order for the binary search; an unsorted list can miss
  // a resource that is in it.
  for (uint32_t r : ListeRessource(demande, genres, etats))
    if (std::binary_search(ARessources.begin(), ARessources.end(), r)) return true;
  return false;
}

// --- Display ---

void TRequetesVisuDemandeReservation::ListeChaineDestinataireCouleur(uint32_t ANumeroDemandeReservation,
                                                                     ListeNomEtCouleur& AListe) const {
  AListe.Vider();
  for (const TypeAdministre& d : FXiDemandeReservationDestinataire->ListeDestinataire(ANumeroDemandeReservation,
                                                                                       KGenresDestinataires)) {
    // A recipient no longer in the user base keeps its name and is shown in
    // KCouleurDestinataireSupprime; the others get colour 0.
    AListe.Ajouter(TypeNomEtCouleur{
        FRequetesAdministreUtilisateur->NomAdministre(d),
        FRequetesAdministreUtilisateur->AdministreExisteDansTableUtilisateur(d) ? 0u : KCouleurDestinataireSupprime});
  }
}

Chaine TRequetesVisuDemandeReservation::ChaineDestinataire(uint32_t ANumeroDemandeReservation) const {
  Chaine texte;
  for (const TypeAdministre& d : FXiDemandeReservationDestinataire->ListeDestinataire(ANumeroDemandeReservation,
                                                                                       KGenresDestinataires)) {
    // The separator goes before a name, and only once there is text, so none is left at either
    // end: two names A and B give "A, B".
    if (!texte.empty()) texte += u", ";
    // The number refers to a different table for a group and for a user, so the kind must be
    // settled before the lookup.
    texte += d.Genre == TypeGenreAdministre::Grp
                 ? FXiCopieGroupeUtilisateur->GetArticleEx(d.NumeroAdministre)->FContenu.Nom.EnChaine()
                 : FXiCopieUtilisateur->GetArticleEx(d.NumeroAdministre)->FContenu.Nom.EnChaine();
  }
  return texte;
}
