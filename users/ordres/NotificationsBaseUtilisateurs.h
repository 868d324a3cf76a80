// The four process-wide notification lists of the user database, one per
// table: a client that applies a change pushed by the controller tells the
// subscribers of the table concerned.
//
//   AjouterNotifierChangementUtilisateurs(
//       NotifierChangement<TFenetre, &TFenetre::SurUtilisateur>(fenetre));
//   NotifierChangementUtilisateurs(GM_Modification, ident, table);
//
// A handler is a method and its object; subscribing appends it, notifying
// calls every handler in subscription order, unsubscribing removes the
// first entry with the same method and object (the later ones move down)
// and leaves the list as it was when none matches.
//
// Thread contract: main thread only; the lists are not locked.
#pragma once

#include <cstdint>

#include "users/tables/TablesUtilisateurs.h"

enum TypeGenreModif : uint8_t { GM_Creation, GM_Modification, GM_Suppression };

template <class TTable>
struct TypeNotifierChangement {
  using TMethode = void (*)(void* AObjet, TypeGenreModif ACommande, uint32_t AIdent, TTable* ATable);
  void* Objet = nullptr;
  TMethode Methode = nullptr;
  bool operator==(const TypeNotifierChangement&) const = default;
};

using TypeNotifierChangementUtilisateurs = TypeNotifierChangement<TXiUtilisateur>;
using TypeNotifierChangementGroupesUtilisateurs = TypeNotifierChangement<TXiGroupeUtilisateurs>;
using TypeNotifierChangementProfilsServeurs = TypeNotifierChangement<TXiProfilServeur>;
using TypeNotifierChangementAffectationsUtilisateurs = TypeNotifierChangement<TXiAffectationUtilisateur>;

// The handler that calls AMethode on AObjet.
template <class O, class TTable, void (O::*AMethode)(TypeGenreModif, uint32_t, TTable*)>
TypeNotifierChangement<TTable> NotifierChangementDe(O* AObjet) {
  return {AObjet, [](void* o, TypeGenreModif c, uint32_t i, TTable* t) { (static_cast<O*>(o)->*AMethode)(c, i, t); }};
}

void AjouterNotifierChangementUtilisateurs(const TypeNotifierChangementUtilisateurs& ANotifier);
void EnleverNotifierChangementUtilisateurs(const TypeNotifierChangementUtilisateurs& ANotifier);
void NotifierChangementUtilisateurs(TypeGenreModif ACommande, uint32_t AIdentUtil, TXiUtilisateur* AUtil);

void AjouterNotifierChangementGroupesUtilisateurs(const TypeNotifierChangementGroupesUtilisateurs& ANotifier);
void EnleverNotifierChangementGroupesUtilisateurs(const TypeNotifierChangementGroupesUtilisateurs& ANotifier);
void NotifierChangementGroupesUtilisateurs(TypeGenreModif ACommande, uint32_t AIdentGroupe,
                                           TXiGroupeUtilisateurs* AGroupeUtilisateur);

void AjouterNotifierChangementProfilsServeurs(const TypeNotifierChangementProfilsServeurs& ANotifier);
void EnleverNotifierChangementProfilsServeurs(const TypeNotifierChangementProfilsServeurs& ANotifier);
void NotifierChangementProfilsServeurs(TypeGenreModif ACommande, uint32_t AIdentProfil, TXiProfilServeur* AProfil);

void AjouterNotifierChangementAffectationsUtilisateurs(const TypeNotifierChangementAffectationsUtilisateurs& ANotifier);
void EnleverNotifierChangementAffectationsUtilisateurs(const TypeNotifierChangementAffectationsUtilisateurs& ANotifier);
void NotifierChangementAffectationsUtilisateurs(TypeGenreModif ACommande, uint32_t AIdentAffectation,
                                                TXiAffectationUtilisateur* AAffectation);

// The count of handlers of each list (for checks).
int NombreNotifierChangement(const TXiUtilisateur*);
int NombreNotifierChangement(const TXiGroupeUtilisateurs*);
int NombreNotifierChangement(const TXiProfilServeur*);
int NombreNotifierChangement(const TXiAffectationUtilisateur*);
