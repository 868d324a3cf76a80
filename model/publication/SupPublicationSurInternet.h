// Reading and writing web-publication settings by their path in the
// settings tree of the working copy (the product base of rank 0,
// BaseXiZV()).
//
// A path is followed by nesting: the category at the root is
// IdentCategorie(0, name, index), a category inside it
// IdentCategorie(that ident, name, index), and a setting is read or
// written with the last category's ident as parent. A missing category
// gives 0, so the next step searches the root.
//
// An article qualifies when the unique index (parent ident, name, index)
// reaches it and it has exactly that parent, that name (case included),
// that index and the kind asked (a category for IdentCategorie). With an
// empty name and index 0, the parent ident designates the article itself,
// whatever its kind. Lookups save and restore the table's cursor, so they
// never move the table's current article.
//
// Reading goes through the working copy; writing goes only through the
// service `IServicePublicationSurInternet` of the base's proxy list, so that
// the data server makes the change and sends it back to every client: a
// refused or failed write answers false and leaves the working copy as the
// server has it.
//
// The typed readers never raise: a damaged value (a colour that is not
// hexadecimal, stored by another program or sent by the server) answers the
// reader's default and is written to the event journal, so that no such
// fault reaches a caller (a SOAP operation, a service).
//
// Thread contract: main thread (the working copy's).
#pragma once

#include <cstdint>
#include <map>

#include "model/types/Type_Couleur.h"
#include "model/types/Type_HttpVariable.h"
#include "platform/text/Text.h"

// The settings the product's services read.
class THttpParametres {
 public:
  THttpParametres() = delete;
  // The teachers' space ("Espace", index 0, at the root): the setting
  // "LongueurMotDePasse" as a Cardinal; 0 when the space or the setting is
  // missing (the teacher service then makes passwords of 12 characters).
  static uint32_t GetLongueurMotDePasseProfesseur();
  static void SetLongueurMotDePasseProfesseur(uint32_t ALongeur);
  // The setting "AutoriserJourFerieInvalide" of the category
  // "ReservationDeSalle" (index 0) of the teachers' space; false when missing.
  static bool AutoriserJourFerieInvalide();
};

// The ident of the category; 0 when none qualifies (always 0 for parent 0
// with an empty name and index 0).
uint32_t IdentCategorie(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice = 0);
// The value text of the setting of kind AType; empty when none qualifies.
void LireValeurVariable(TypeHttpVariable AType, uint32_t AIdentPere, const Chaine& ANom, Chaine& AValeur,
                        uint32_t AIndice = 0);
// The setting of that kind, converted; a missing one reads as its empty
// text (0, false).
uint32_t LireCardinalVariable(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice = 0);
bool LireBooleanVariable(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice = 0);
double LireDoubleVariable(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice = 0);
// The colour setting; ADefaut when it is missing or its text is damaged
// (that one journaled).
TColor LireColorVariable(uint32_t AIdentPere, const Chaine& ANom, TColor ADefaut, uint32_t AIndice = 0);

// Changes the value text of the setting through the service, marking it as
// set by a user (its default text kept); the answer is the service's.
// Nothing is done, and the answer is false, for an empty text to a setting
// other than a string one, for no qualifying setting, and for the text the
// setting already holds. With an empty name and index 0 the article of
// ident AIdentPere is written whatever its kind and its current text.
bool EcrireValeurVariable(const Chaine& AValeur, TypeHttpVariable AType, uint32_t AIdentPere, uint32_t AIndice,
                          const Chaine& ANom);
// The Cardinal in decimal, without padding.
bool EcrireCardinalVariable(uint32_t AValeur, uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice = 0);
// The service's ModifierValeur on the settings table's current article.
bool ModifierValeurArticleCourant(const Chaine& AValeur, bool AModifie);
// The service's ModifierValeur: true when it answers no result or one that
// is no error; false for an error, for no service and for any exception.
bool ServicePublicationSurInternetModifierValeur(uint32_t ANumero, const Chaine& AValeur, bool AModifie);

// The mapping of created settings: the idents of the settings the
// publication service created in this process, each with the value true.
// It lives as long as the process (main thread only).
std::map<uint32_t, bool>& PublicationsSurInternetCreees();

// The settings table's cursor, saved and restored around the lookups.
void SauverCourantPublication();
void RestaurerCourantPublication();

// The suffix of a category's translation keys, when the settings tree is
// built: "PageAccueil" for "PageAccueil", "Plannings" for "PlanningGeneral",
// for "Ressource" by genre 0 to 3 "Enseignants", "Diplomes", "Etudiants",
// "Salles", for "Espace" by genre 0 to 2 "EspaceEnseignants",
// "EspaceEtudiants", "EspaceInvites"; any other name or genre leaves
// AResultat as it was.
void SuffixeTraductionCategorie(const Chaine& ANom, int32_t AGenre, Chaine& AResultat);
// The tab of a resource genre index: 1 gives 3, 2 gives 4, 3 gives 5, any
// other 2.
uint8_t NumeroOngletDeGenre(int32_t AGenre);
