// The service interface IServiceParametresTaches: its procedures in interface order,
// which fixes their indexes on the wire (from 3).
#pragma once

#include "model/parametres/ParametresZV_ParametresTaches.h"
#include "model/services/AccesServicesZV.h"
#include "model/types/Type_TachesAutomatiques.h"
#include "platform/time/DateTime.h"

// Carries the settings of the automatic tasks, with one procedure per family of task and the whole
// group of settings sent in each call. A caller that wants to change only the time must therefore
// still supply the directory, the active flag, the frequency and the rest. The iCalendar and ASCII
// procedures serve several tasks each, and their first argument says which kind is being set. The
// server backup differs from the exports: its AFrequence is a plain uint32_t, not a
// TypeFrequenceImportExport. Indexes run from 3 for the SQL export to 9 for the server archiving.
ZV_INTERFACE_SERVICE(
    IServiceParametresTaches, "{EE6C9E3E-A405-45F4-8A54-FDC794D72136}",
    (void, ModifierParametresExportAutoSQL, (const Chaine&, ARepertoire), (bool, AActif),
     (TypeFrequenceImportExport, AFrequence), (TDateTime, AHeure), (int32_t, AIntervalle),
     (TypeFormatSpecifiqueSQL, AFormat), (const Chaine&, ANomFichier)),
    (void, ModifierParametresExportationSolvarin, (const Chaine&, ARepertoire), (bool, AActif),
     (TypeFrequenceImportExport, AFrequence), (TDateTime, AHeure), (int32_t, AIntervalle),
     (TypeGestionGroupeExportVersSolvarin, AGestionGroupe)),
    (void, ModifierParametresExportICAL, (TypeGenreRessourceGrilleImp, ATypeExport), (const Chaine&, ARepertoire),
     (const Chaine&, ANomFichier), (const Chaine&, AExtension), (bool, AActif), (TypeFrequenceImportExport, AFrequence),
     (TDateTime, AHeure), (int32_t, AIntervalle), (bool, ANomFichierAvecUID), (bool, ANomFichierAvecCleUnique)),
    (void, ModifierParametresExportASCII, (TypeExportAsciiAutomatique, ATypeExport), (const Chaine&, AFormat),
     (const Chaine&, ARepertoire), (const Chaine&, ANomFichier), (const Chaine&, AExtension), (bool, AActif),
     (TypeFrequenceImportExport, AFrequence), (TDateTime, AHeure), (int32_t, AIntervalle)),
    (void, ModifierParametresImportASCII, (TypeImportAsciiAutomatique, ATypeImport), (const Chaine&, AFormat),
     (const Chaine&, ARepertoire), (bool, AActif), (TypeFrequenceImportExport, AFrequence), (TDateTime, AHeure),
     (int32_t, AIntervalle)),
    (void, ModifierParametresSauvegardeServeur, (bool, AActive), (uint32_t, AFrequence), (const Chaine&, ARepertoire),
     (TDateTime, ADateProchaine)),
    (void, ModifierParametresArchivageServeur, (bool, AActive), (TDateTime, AHeure), (uint32_t, ANombreArchives),
     (const Chaine&, ARepertoire), (TDateTime, ADateProchaine), (bool, AAvecFichierExterne)))
ZV_ACCESSEUR_SERVICE(ParametresTaches)

// One kind per entry of the task block.
static_assert(NbValeursEnum<TypeGenreRessourceGrilleImp>() == KNombreExportsICAL);
// Adding an export kind without changing KNombreExportsASCII stops the build here, before a kind
// can exist with no entry to hold its settings.
static_assert(NbValeursEnum<TypeExportAsciiAutomatique>() == KNombreExportsASCII);
// Imports are counted separately from exports, so a new import kind needs KNombreImportsASCII
// changed and leaves KNombreExportsASCII alone.
static_assert(NbValeursEnum<TypeImportAsciiAutomatique>() == KNombreImportsASCII);
