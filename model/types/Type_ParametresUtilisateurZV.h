// The small types of the user settings: service dates, the views of the
// mail and SMS archives (sort columns, expansion levels, periods) and the
// automatic creation of option groups, with the initialisers of their
// defaults.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/containers/LongSet.h"
#include "platform/text/Text.h"
#include "platform/time/DateTime.h"

struct TypeDateService {
  TDateTime DateDebutService;
  TDateTime DateFinService;
  void SetDateDebutService(TDateTime AValeur) { DateDebutService = AValeur; }
  void SetDateFinService(TDateTime AValeur) { DateFinService = AValeur; }
};
using TypeTableDateService = std::array<TypeDateService, 4>;

using TypeOccupation = std::vector<BitSet>;

enum TypeGenreArchivageCourriers : uint8_t {
  gacLettreEnseignant,
  gacLettreEtudiant,
  gacLettreParent,
  gacSMSEnseignant,
  gacSMSEtudiant,
  gacSMSParent,
};
inline constexpr size_t KNombreGenresArchivageCourriers = gacSMSParent + 1;

// The first and second sort column of an archive view.
struct TypeTrisArchivageCourriers {
  Chaine NomColTri1;
  Chaine NomColTri2;
};
using TypeTableTrisArchivageCourriers = std::array<TypeTrisArchivageCourriers, KNombreGenresArchivageCourriers>;

struct TypeNiveauDeploiementArchivageCourriers {
  uint32_t Niveau = 0;
};
using TypeTableDeploiementsArchivageCourriers =
    std::array<TypeNiveauDeploiementArchivageCourriers, KNombreGenresArchivageCourriers>;

struct TypeDateArchivageCourriers {
  TDateTime DateDebut;
  TDateTime DateFin;
  void SetDateDebut(TDateTime AValeur) { DateDebut = AValeur; }
  void SetDateFin(TDateTime AValeur) { DateFin = AValeur; }
};
using TypeTableDatesArchivageCourriers = std::array<TypeDateArchivageCourriers, KNombreGenresArchivageCourriers>;

// Whether an archive view shows a period.
using TypeTableAffSurPeriodeArchivageCourriers = std::array<bool, KNombreGenresArchivageCourriers>;

enum TypeParametreCreationAutoTDOpt : uint8_t {
  PrefixeParCodePromo,
  PrefixeParNomPromo,
  PrefixeParNomPartition,
  HorsDecomptesHoraires,
};
// A set of TypeParametreCreationAutoTDOpt: bit p for the value p.
using TypeParametresCreationAutoTDOpt = uint8_t;

// Letters by recipient, then SMS by date and class.
void InitialiserTrisArchivageCourriers(TypeTableTrisArchivageCourriers& ATris);
// Every level 0.
void InitialiserDeploiementsArchivageCourriers(TypeTableDeploiementsArchivageCourriers& ADeploiements);
// Both dates of every view the current date and time.
void InitialiserDatesArchivageCourriers(TypeTableDatesArchivageCourriers& ADates);
// Every view shows a period.
void InitialiserAffSurPeriodeArchivageCourriers(TypeTableAffSurPeriodeArchivageCourriers& AAffichages);
