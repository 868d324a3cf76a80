// What each kind of timetable shows in its course boxes, and in which
// order: a per-user choice kept in one process-wide local table while the
// user's settings are open, stored in the user's settings data.
//
// Defaults (hidden rows are listed but not shown):
//   ProfesseurEx: subject, teachers (hidden), classes, rooms, site,
//     weighting, memo, typology;
//   GroupeEx, ClasseEx, EleveEx: classes, subject, teachers, rooms, site,
//     weighting, memo, typology, and for ClasseEx and EleveEx the other
//     audience (hidden);
//   SalleEx: subject, teachers, classes, rooms (hidden), site, weighting,
//     memo, typology.
// A part's timetable (PartieEx) shows what a class's shows; InvalideEx
// has no rows.
//
// Block: a Cardinal count N, a Cardinal record size 8, then N records.
// Through a formatter: genre (the enumeration of resource genres, whose
// ordinal is the timetable kind's; files older than 8.0.4.0 hold a
// resource genre, converted), the information (enumeration), visible
// (Boolean), rank (Cardinal), written in (genre, rank) order. Through a
// raw stream (older data): genre byte, information byte, visible byte, a
// padding byte, rank as 4 bytes. A record read replaces the row of the
// same (genre, information) or is added.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>
#include <vector>

#include <boost/describe/enum.hpp>

#include "app/system/Version.h"
#include "data/xi/TXiC.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/serial/BinaryFormatter.h"
#include "model/types/Type_RessourceEx.h"
#include "users/parametres/SectionsParametresUtilisateur.h"

enum TypeGenreAAfficher : uint8_t {
  AffMatiere,
  AffProf,
  AffClasse,
  AffSalle,
  AffPond,
  AffMemo,
  AffTypo,
  AffSite,
  AffAutrePublic
};
BOOST_DESCRIBE_ENUM(TypeGenreAAfficher, AffMatiere, AffProf, AffClasse, AffSalle, AffPond, AffMemo, AffTypo, AffSite,
                    AffAutrePublic)
using TypeArrayOfGenreAAfficher = std::vector<TypeGenreAAfficher>;

struct TypeInfoAfficheePlanning {
  TypeGenreRessourceEx GenreRessource;
  TypeGenreAAfficher GenreAffiche;
  bool Visible;
  uint32_t RangAffiche;  // from 1
};
ZV_ENREGISTREMENT(TypeInfoAfficheePlanning, (GenreRessource), (GenreAffiche), (Visible), (RangAffiche))

class TXiInfoAfficheePlanning : public TXiC<TypeInfoAfficheePlanning> {
 public:
  static TPossede<TXiInfoAfficheePlanning> CreerTableIndexee();

  // The kinds shown, in rank order; the site only while the site rules are
  // active.
  TypeArrayOfGenreAAfficher ListeGenreAfficher(TypeGenreRessourceEx AGenreRessourceEx);
  // N = 0 in the stream form rebuilds the defaults; the formatter form
  // answers false for it.
  bool Lire(TStream* AFichier, const TypeVersion& AVersion);
  bool Lire(IBinaryFormatter* AFormatter, const TypeVersion& AVersion);
  bool Ecrire(IBinaryFormatter* AFormatter);

  // Unique on (genre, information); on (genre, rank).
  TIndexComparaisonRTTI<TypeInfoAfficheePlanning>* FIndexParGenreRessourceEtGenreAffiche = nullptr;
  TIndexComparaisonRTTI<TypeInfoAfficheePlanning>* FIndexParGenreRessourceEtRangAffiche = nullptr;

 private:
  // Replaces the row of the same (genre, information) or adds it.
  bool Stocker(const TypeInfoAfficheePlanning& ALigne);
};

// The process-wide table (nil when none).
TXiInfoAfficheePlanning* TableInfosAfficheesPlanning();
void CreerTableInfosAfficheesPlanning();
void LibererTableInfosAfficheesPlanning();
// The table made again with the default rows.
void InitialiserInfosAfficheesPlanningParDefaut();

// The section of the settings data; reading fails: the defaults.
TSectionParametresUtilisateur SectionInfosAfficheesPlanning();
