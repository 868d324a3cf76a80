/*
 * Keeps a list of subscribers for each table type and passes changes on to them. The public
 * functions are thin: each hands its argument to a template helper, and the table type deduced
 * from that argument picks the list. Adding, removing, notifying and counting for one table
 * therefore meet in the same static vector, while the other tables' vectors stay untouched.
 */
#include "users/ordres/NotificationsBaseUtilisateurs.h"

#include <algorithm>
#include <vector>

namespace {

// One list per table, for the whole process.
template <class TTable>
std::vector<TypeNotifierChangement<TTable>>& Liste() {
  // Built on the first call, so a subscription made during static initialisation finds a
  // constructed list.
  static std::vector<TypeNotifierChangement<TTable>> liste;
  return liste;
}

template <class TTable>
void Ajouter(const TypeNotifierChangement<TTable>& ANotifier) {
  // No check for duplicates: a handler added twice is called twice per change and needs two
  // removals.
  Liste<TTable>().push_back(ANotifier);
}

template <class TTable>
void Enlever(const TypeNotifierChangement<TTable>& ANotifier) {
  auto& liste = Liste<TTable>();
  // Equality covers both Objet and Methode. From a, b, a, removing a leaves b, a.
  const auto it = std::find(liste.begin(), liste.end(), ANotifier);
  if (it != liste.end()) liste.erase(it);
}

template <class TTable>
void Notifier(TypeGenreModif ACommande, uint32_t AIdent, TTable* ATable) {
  // A copy: a handler may subscribe or unsubscribe while it is called.
  const std::vector<TypeNotifierChangement<TTable>> liste = Liste<TTable>();
  // The copy fixes who is called in this round: a handler added meanwhile waits for the next
  // change, and one removed meanwhile is still called, so its object must outlive the round.
  for (const auto& n : liste)
    if (n.Methode) n.Methode(n.Objet, ACommande, AIdent, ATable);
}

}  // namespace

void AjouterNotifierChangementUtilisateurs(const TypeNotifierChangementUtilisateurs& ANotifier) { Ajouter(ANotifier); }
void EnleverNotifierChangementUtilisateurs(const TypeNotifierChangementUtilisateurs& ANotifier) { Enlever(ANotifier); }
void NotifierChangementUtilisateurs(TypeGenreModif ACommande, uint32_t AIdentUtil, TXiUtilisateur* AUtil) {
  Notifier(ACommande, AIdentUtil, AUtil);
}

void AjouterNotifierChangementGroupesUtilisateurs(const TypeNotifierChangementGroupesUtilisateurs& ANotifier) {
  Ajouter(ANotifier);
}
void EnleverNotifierChangementGroupesUtilisateurs(const TypeNotifierChangementGroupesUtilisateurs& ANotifier) {
  Enlever(ANotifier);
}
// The list follows from the static type of the pointer, so a null AGroupeUtilisateur still reaches
// the group subscribers, who receive the null.
void NotifierChangementGroupesUtilisateurs(TypeGenreModif ACommande, uint32_t AIdentGroupe,
                                           TXiGroupeUtilisateurs* AGroupeUtilisateur) {
  Notifier(ACommande, AIdentGroupe, AGroupeUtilisateur);
}

void AjouterNotifierChangementProfilsServeurs(const TypeNotifierChangementProfilsServeurs& ANotifier) {
  Ajouter(ANotifier);
}
void EnleverNotifierChangementProfilsServeurs(const TypeNotifierChangementProfilsServeurs& ANotifier) {
  Enlever(ANotifier);
}
void NotifierChangementProfilsServeurs(TypeGenreModif ACommande, uint32_t AIdentProfil, TXiProfilServeur* AProfil) {
  Notifier(ACommande, AIdentProfil, AProfil);
}

void AjouterNotifierChangementAffectationsUtilisateurs(
    const TypeNotifierChangementAffectationsUtilisateurs& ANotifier) {
  Ajouter(ANotifier);
}
void EnleverNotifierChangementAffectationsUtilisateurs(
    const TypeNotifierChangementAffectationsUtilisateurs& ANotifier) {
  Enlever(ANotifier);
}
void NotifierChangementAffectationsUtilisateurs(TypeGenreModif ACommande, uint32_t AIdentAffectation,
                                                TXiAffectationUtilisateur* AAffectation) {
  Notifier(ACommande, AIdentAffectation, AAffectation);
}

// The argument is unnamed and serves overload selection alone; a typed null pointer is enough.
int NombreNotifierChangement(const TXiUtilisateur*) { return static_cast<int>(Liste<TXiUtilisateur>().size()); }
int NombreNotifierChangement(const TXiGroupeUtilisateurs*) {
  return static_cast<int>(Liste<TXiGroupeUtilisateurs>().size());
}
int NombreNotifierChangement(const TXiProfilServeur*) { return static_cast<int>(Liste<TXiProfilServeur>().size()); }
int NombreNotifierChangement(const TXiAffectationUtilisateur*) {
  return static_cast<int>(Liste<TXiAffectationUtilisateur>().size());
}
