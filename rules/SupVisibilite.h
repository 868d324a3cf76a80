// Visibility per user group: which data of the working copy the connected
// user wants to see.
//
// A preference table says, for each user group of the user database (and
// for the supervisor user), whether the data its members own interest the
// connected user. Six visibility tables hold, for each student, subject,
// resource, course model, module and curriculum, whether it is visible; an
// object's default comes from the preference of its owner's group. The
// tables hold persistent idents (never article numbers), so they survive a
// renumbering. Each table is one process-wide local table, private to the
// connected user: created when the user's settings are opened, read from
// and written to the user's settings data, kept up to date by the net
// tables' hooks (rules/ReglesZV.h), freed when the settings close.
//
// The filter applies only while the user's data filtering is on; then the
// visibility flags of the resource relations and of the courses
// (`EstVisualisable`) follow these tables.
//
// Settings blocks: a Cardinal count N, a Cardinal record size S (12 for the
// preferences, 8 for the others), then N records, written in the order of
// the table's unique index. Through a formatter: preference = genre
// (enumeration), ident (Cardinal), flag (Boolean); resource = ident,
// genre, flag; the others = ident, flag. Through a raw stream (older
// data): N and S as 4 bytes each, then N records as the product's older
// programs kept them in memory: preference = genre byte, 3 padding bytes,
// ident, flag byte, 3 padding bytes; student, subject = ident, flag byte,
// 3 padding bytes; resource = ident, genre byte, flag byte, 2 padding
// bytes. A block of another record size reads none of its records and is
// skipped whole (N x S bytes), so the next block reads right; a record
// whose object (or group, or user) is gone is dropped.
//
// Thread contract: main thread; the tables are process-wide and unlocked.
#pragma once

#include <cstdint>
#include <vector>

#include "data/xi/TXiC.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/serial/BinaryFormatter.h"
#include "model/types/GenresZV.h"
#include "users/parametres/SectionsParametresUtilisateur.h"

// --- Preferences ---

struct TypePreferenceVisibilite {
  TypeGenreAdministre GenreAdministre;
  uint32_t IdentAdministre;  // the group's or user's ident in the user database
  bool EstInteressant;
};
ZV_ENREGISTREMENT(TypePreferenceVisibilite, (GenreAdministre), (IdentAdministre), (EstInteressant))

class TXiPreferenceVisibilite : public TXiC<TypePreferenceVisibilite> {
 public:
  static TPossede<TXiPreferenceVisibilite> CreerTableIndexee();
  // A user group was created / deleted in the user database (its article
  // number there).
  void SurCreationGroupeUtilisateurs(uint32_t ANumeroGroupe);
  void SurSuppressionGroupeUtilisateurs(uint32_t ANumeroGroupe);

  // Unique: the genre, then the ident (level 1: the genre only).
  TIndexComparaisonRTTI<TypePreferenceVisibilite>* FIndexParGenreAdministreEtIdentAdministre = nullptr;
};

// The process-wide table (nil when none).
TXiPreferenceVisibilite* TablePreferencesVisibilite();
void CreerTablePreferencesVisibilite();
void LibererTablePreferencesVisibilite();
bool LirePreferencesVisibilite(TStream* AStream);
bool LirePreferencesVisibilite(IBinaryFormatter* AFormatter);
void EcrirePreferencesVisibilite(IBinaryFormatter* AFormatter);
// ANumero: the article number of the group or the user in the user
// database; false when it is missing or the article is not created.
bool CreerPreferenceVisibilite(TypeGenreAdministre AGenre, uint32_t ANumero, bool AEstInteressant);
// Positions the table on that preference; when absent the cursor stays.
bool AccederPreferenceVisibilite(TypeGenreAdministre AGenre, uint32_t ANumero);
// Only while the main net base is loaded.
bool SupprimerPreferenceVisibilite(TypeGenreAdministre AGenre, uint32_t ANumero);
// False when there is none.
bool EstInteressantPourAdministre(TypeGenreAdministre AGenre, uint32_t ANumero);
// Every group without preference, in name order: interesting when the
// connected user has no group of his own in the current server profile
// (or is the supervisor), or it is his group; then the supervisor,
// interesting.
void InitialiserPreferencesVisibilite();

// --- The six visibility tables ---

#define ZV_PP_VISIBILITE_IDENT(X)                                \
  struct TypeVisibilite##X {                                     \
    uint32_t Ident##X;                                           \
    bool EstVisible;                                             \
  };                                                             \
  ZV_ENREGISTREMENT(TypeVisibilite##X, (Ident##X), (EstVisible))
ZV_PP_VISIBILITE_IDENT(Eleve)
ZV_PP_VISIBILITE_IDENT(Matiere)
ZV_PP_VISIBILITE_IDENT(ModeleCours)
ZV_PP_VISIBILITE_IDENT(Module)
ZV_PP_VISIBILITE_IDENT(Cursus)
#undef ZV_PP_VISIBILITE_IDENT

struct TypeVisibiliteRessource {
  uint32_t IdentRessource;
  TypeGenreRessource GenreRessource;
  bool EstVisible;
};
ZV_ENREGISTREMENT(TypeVisibiliteRessource, (IdentRessource), (GenreRessource), (EstVisible))

// A visibility table with its unique index (the object's key), ordered by
// a routine: it is searched at every visibility question.
template <class T>
class TXiVisibilite : public TXiC<T> {
 public:
  TIndexComparaison<T>* FIndexUnique = nullptr;
};

// Each kind: its name and the fields of its unique index.
#define ZV_VISIBILITES(F)                               \
  F(Eleve, FIndexParIdentEleve)                         \
  F(Matiere, FIndexParIdentMatiere)                     \
  F(Ressource, FIndexParGenreEtIdentRessource)          \
  F(ModeleCours, FIndexParIdentModeleCours)             \
  F(Module, FIndexParIdentModule)                       \
  F(Cursus, FIndexParIdentCursus)

// The operations of each kind X. The object is named by its article
// number, except in CreerVisibiliteEleve, which takes the student's ident.
//   CreerVisibiliteX: false when the object is missing or the article is
//     not created (one article per object).
//   InitialiserVisibiliteX: the article with the default visibility; true
//     without creating anything while the main net base is loading.
//   InitialiserVisibilitesX: InitialiserVisibiliteX for every object, in
//     ident order; an object with an article keeps it.
//   EstXVisible: false when the object or its article is missing.
//   XVisibleSelonFiltrage: true while the user's filtering is off.
#define ZV_PP_VISIBILITE_OPERATIONS(X, INDEX)                                      \
  class TXiVisibilite##X : public TXiVisibilite<TypeVisibilite##X> {               \
   public:                                                                         \
    static TPossede<TXiVisibilite##X> CreerTableIndexee();                         \
    TIndexComparaison<TypeVisibilite##X>*& INDEX = FIndexUnique;                   \
  };                                                                               \
  TXiVisibilite##X* TableVisibilite##X();                                          \
  void CreerTableVisibilite##X();                                                  \
  void LibererTableVisibilite##X();                                                \
  bool LireVisibilites##X(IBinaryFormatter* AFormatter);                           \
  bool LireVisibilites##X(TStream* AStream);                                       \
  void EcrireVisibilites##X(IBinaryFormatter* AFormatter);                         \
  bool CreerVisibilite##X(uint32_t ANumeroOuIdent, bool AEstVisible);              \
  bool InitialiserVisibilite##X(uint32_t ANumero);                                 \
  void InitialiserVisibilites##X();                                                \
  bool SupprimerVisibilite##X(uint32_t ANumero);                                   \
  bool Est##X##Visible(uint32_t ANumero);                                          \
  bool X##VisibleSelonFiltrage(uint32_t ANumero);
ZV_VISIBILITES(ZV_PP_VISIBILITE_OPERATIONS)
#undef ZV_PP_VISIBILITE_OPERATIONS

// Every table created empty / freed (the settings open and close).
void CreerTablesVisibilite();
void LibererTablesVisibilite();
// Once the product base is loaded: the missing preferences, then every
// object's default visibility.
void InitialiserVisibilites();

// The sections of the settings data, in their order: subjects, resources,
// students; modules and curricula (from 8.0.4); course models (from
// 8.0.5); preferences. A section not read leaves its table empty.
std::vector<TSectionParametresUtilisateur> SectionsVisibilite();

// --- Resources, relations and courses ---

// The user's data filtering (false without settings).
bool FiltrageDonneesActif();
// The current resource (walk routine over a course's resources): true while
// filtering is off; else its visibility and, for a visible TD or option,
// its mother's too (the cursor restored).
bool RessourceCouranteVisibleSelonFiltrage();
// EstVisualisable of the resource relation recomputed and stored locally.
void MettreAJourVisibiliteRelationRessources(uint32_t ANumeroRelation, bool AFiltrer);
// The current course: its subject passes the filter, or one of its
// resources on the user's displayed weeks.
bool CoursCourantEstVisualisable();
// Written (locally) only when it changes.
void SetEstVisualisableCoursCourant(bool AValeur);
// A simple course: its own flag. A child: its parent's family. A parent:
// visible as soon as one child is (its own subject and resources are not
// looked at), the one value set on it and on every child. The course cursor
// is restored.
void MettreAJourVisibiliteCoursCourant();
// Every resource relation's flag recomputed with the user's filtering.
void RafraichirVisibiliteRessources();
