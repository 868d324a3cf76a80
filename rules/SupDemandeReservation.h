// The rules of room booking requests that the booking-request service and
// the network table of requests share: who must receive a request for
// given rooms, which requests a user may change as a recipient, states,
// this client's selection flags, requesters and the invalid slot. Class
// methods over the working copy (BaseXiZV()). And the search over a key of
// an index by which the protections of a room are read.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>
#include <vector>

#include "data/xi/IndexXi.h"
#include "foundation/containers/TypesUtiles.h"
#include "model/tables/TableZV_DemandeReservation.h"
#include "model/types/Type_Administre.h"
#include "model/types/Type_DemandeurDemandeReservation.h"
#include "model/types/Type_EtatDemandeReservation.h"
#include "rules/SupParcours.h"

class TBaseXiZV;

struct TypeNumeroEtGenreDemandeur {
  uint32_t NumeroDemandeur = 0;
  TypeDemandeurDemandeReservation GenreDemandeur = ddrProfesseur;
  friend bool operator==(const TypeNumeroEtGenreDemandeur&, const TypeNumeroEtGenreDemandeur&) = default;
};
using TypeNumeroEtGenreDemandeurs = std::vector<TypeNumeroEtGenreDemandeur>;

class TDemandeReservation {
 public:
  // The recipients of a request for those rooms, appended to the lists
  // (not emptied; a number may come more than once). No room, or a room of
  // free access: the group list becomes every user-group copy. A protected
  // room: the group copies of its protections, then its user copies and
  // its owner. True when the lists together are not empty. Over ABase,
  // the working copy when nil.
  static bool DetermineListeDestinatairePourLesSalles(const TCardinalDynArray& AListeSalle,
                                                      TCardinalDynArray& AListeNoCopieGroupe,
                                                      TCardinalDynArray& AListeNoCopieUser,
                                                      TBaseXiZV* ABase = nullptr);
  // The requests, each once and ascending, that the user copy may change
  // as a recipient.
  static TCardinalDynArray FiltreEstModifiablePar(const TCardinalDynArray& AListeDemande, uint32_t ANoCopieUtilisateur);
  // One of the requests is in one of the states (a missing one raises).
  static bool IlYAAuMoinsUnEtat(const TCardinalDynArray& ADemandes, TypeEnsembleEtatDemandeReservation AEtats);
  // This client's selection flag, changed locally: nothing is sent.
  static void ExtraireNumero(uint32_t ANumeroDemande, bool AEstExtrait);
  static void ExtraireListeNumero(const TCardinalDynArray& AListeDemande, bool AEstExtrait);
  static uint32_t GetNumeroCours(uint32_t ANumeroDemande);
  // The requester of each request whose requester genre is in the set, in
  // the order of the list, duplicates kept.
  static TypeNumeroEtGenreDemandeurs GetlisteDemandeurDeListeDemandesReservation(
      const TCardinalDynArray& AListeDemandes, TypeEnsemble<TypeDemandeurDemandeReservation> AGenresDemandeur);
  static constexpr uint32_t GetValeurCreneauInvalide() { return KPlaceCreneauInvalide; }
  static bool EstUnCreneauValide(const TypeDemandeReservation& ADemande) {
    return ADemande.Place != GetValeurCreneauInvalide();
  }
};

// A search over the articles of an index whose first key fields equal a
// key's: the index's walk from the first of them, the key, how many of its
// fields count, and the article reached (nil before the first step and at
// the end). The table's cursor is never moved.
template <class T>
struct TypeIterateurArticle {
  TypeIter<T> FIterateur;
  const TIndexXi* FIndex = nullptr;
  T FCle{};
  int32_t FNiveau = 0;
  const TArticleXi<T>* FArticle = nullptr;
};

// Positions the search on the first article whose first ANiveau key fields
// (every one for 0) equal ACle's; no article is reached yet.
template <class T, class B>
void InitialiserIterateurArticle(TypeIterateurArticle<T>& AIterateur, TIndexComparaison<T, B>* AIndex, const T& ACle,
                                 int32_t ANiveau) {
  AIterateur.FIterateur = AIndex->InitSearch(ACle, ANiveau);
  AIterateur.FIndex = AIndex;
  AIterateur.FCle = ACle;
  AIterateur.FNiveau = ANiveau;
  AIterateur.FArticle = nullptr;
}

// The next article of the search (the first on the first call): true with
// FArticle on it, false with FArticle nil once the key no longer matches.
template <class T>
bool AvancerIterateurArticle(TypeIterateurArticle<T>& AIterateur) {
  if (IterateurSuivantAvecArticle(AIterateur.FIterateur, AIterateur.FArticle) &&
      AIterateur.FIndex->ComparaisonArticles_(&AIterateur.FArticle->FContenu, &AIterateur.FCle,
                                              AIterateur.FNiveau) == 0)
    return true;
  AIterateur.FArticle = nullptr;
  return false;
}

// The numbers of every article whose first ANiveau key fields (every one
// for 0) equal ACle's, in index order.
template <class T, class B>
TCardinalDynArray NumerosArticlesDeCle(TIndexComparaison<T, B>* AIndex, const T& ACle, int32_t ANiveau) {
  return AIndex->TrouverNumeros(ACle, ANiveau);
}
