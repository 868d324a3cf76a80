/*
 * Builds, for each settings call, one record from the arguments and hands it whole to the task
 * block that Bloc() returns. The SQL, Solvarin, backup and archiving settings have one record
 * each, while the ICAL and ASCII calls also pass their kind as an index that picks the entry to
 * replace. Nothing is read back or compared here, so a caller that changes one field must pass the
 * present values of the others. Only the two server folders go through SansBlancsAutour; the
 * import and export folders are passed on as received.
 */
#include "services/ImplServiceZV_ParametresTaches.h"

#include "foundation/text/MethodesChaine.h"

namespace {

// Takes the string by value because the trimming works in place: the copy is altered and the
// caller's const folder is left as it was.
Chaine SansBlancsAutour(Chaine ARepertoire) {
  // Whatever the call returns is not used; the result is the changed ARepertoire.
  TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(ARepertoire);
  return ARepertoire;
}

}  // namespace

void TServiceParametresTaches::ModifierParametresExportAutoSQL(const Chaine& ARepertoire, bool AActif,
                                                               TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                                               int32_t AIntervalle, TypeFormatSpecifiqueSQL AFormat,
                                                               const Chaine& ANomFichier) {
  // Designated initializers must follow the order in which the record declares its fields. A field
  // left out would take its default, not the value the block holds, and so could be stored as a
  // change nobody asked for.
  Bloc()->SetExportAutoSQL({.Repertoire = ARepertoire, .Actif = AActif, .Frequence = AFrequence, .Heure = AHeure,
                           .Intervalle = AIntervalle, .Format = AFormat, .NomFichier = ANomFichier});
}

// The hour and the interval are both stored whatever AFrequence is; no check ties either of them
// to the chosen frequency.
void TServiceParametresTaches::ModifierParametresExportationSolvarin(
    const Chaine& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure,
    int32_t AIntervalle, TypeGestionGroupeExportVersSolvarin AGestionGroupe) {
  Bloc()->SetExportationAutoSolvarin({.Repertoire = ARepertoire, .Actif = AActif, .Frequence = AFrequence, .Heure = AHeure,
                                      .Intervalle = AIntervalle, .GestionGroupe = AGestionGroupe});
}

// ATypeExport is not a field of the record: it selects the entry that the record replaces, so each
// kind keeps its own folder, file name and schedule.
void TServiceParametresTaches::ModifierParametresExportICAL(TypeGenreRessourceGrilleImp ATypeExport,
                                                            const Chaine& ARepertoire, const Chaine& ANomFichier,
                                                            const Chaine& AExtension, bool AActif,
                                                            TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                                            int32_t AIntervalle, bool ANomFichierAvecUID,
                                                            bool ANomFichierAvecCleUnique) {
  // The two file name flags are neighbouring bools, so swapped arguments would still compile;
  // naming the fields keeps each one in its place.
  Bloc()->SetParametresExportICAL(static_cast<uint32_t>(ATypeExport),
                                  {.Repertoire = ARepertoire, .NomFichier = ANomFichier, .Extension = AExtension,
                                   .Actif = AActif, .Frequence = AFrequence, .Heure = AHeure,
                                   .Intervalle = AIntervalle, .NomFichierAvecUID = ANomFichierAvecUID,
                                   .NomFichierAvecCleUnique = ANomFichierAvecCleUnique});
}

// AFormat is the name of a format, stored as text in NomFormat, unlike the enumerated Format of
// the SQL export.
void TServiceParametresTaches::ModifierParametresExportASCII(TypeExportAsciiAutomatique ATypeExport,
                                                             const Chaine& AFormat, const Chaine& ARepertoire,
                                                             const Chaine& ANomFichier, const Chaine& AExtension,
                                                             bool AActif, TypeFrequenceImportExport AFrequence,
                                                             TDateTime AHeure, int32_t AIntervalle) {
  Bloc()->SetParametresExportASCII(static_cast<uint32_t>(ATypeExport), {.NomFormat = AFormat, .Repertoire = ARepertoire, .NomFichier = ANomFichier,
                                    .Extension = AExtension, .Actif = AActif, .Frequence = AFrequence,
                                    .Heure = AHeure, .Intervalle = AIntervalle});
}

// An import record has a folder but neither file name nor extension, so it cannot share the record
// type of the ASCII export.
void TServiceParametresTaches::ModifierParametresImportASCII(TypeImportAsciiAutomatique ATypeImport,
                                                             const Chaine& AFormat, const Chaine& ARepertoire,
                                                             bool AActif, TypeFrequenceImportExport AFrequence,
                                                             TDateTime AHeure, int32_t AIntervalle) {
  Bloc()->SetParametresImportASCII(static_cast<uint32_t>(ATypeImport),
                                   {.NomFormat = AFormat, .Repertoire = ARepertoire, .Actif = AActif, .Frequence = AFrequence,
                                    .Heure = AHeure, .Intervalle = AIntervalle});
}

// AFrequence is a plain number here, not a TypeFrequenceImportExport, and no range is checked. The
// next date comes from the caller; it is not derived from the frequency.
void TServiceParametresTaches::ModifierParametresSauvegardeServeur(bool AActive, uint32_t AFrequence,
                                                                   const Chaine& ARepertoire,
                                                                   TDateTime ADateProchaine) {
  Bloc()->SetSauvegardeServeur({.SauvegardeActive = AActive, .FrequenceSauvegarde = AFrequence,
                                .RepertoireSauvegarde = SansBlancsAutour(ARepertoire),
                                .DateProchaineSauvegarde = ADateProchaine});
}

void TServiceParametresTaches::ModifierParametresArchivageServeur(bool AActive, TDateTime AHeure,
                                                                  uint32_t ANombreArchives, const Chaine& ARepertoire,
                                                                  TDateTime ADateProchaine, bool AAvecFichierExterne) {
  // AAvecFichierExterne is the last parameter but the second initializer, because the initializers
  // follow the record's declaration order and not the call's.
  Bloc()->SetArchivageServeur({.ArchivageActif = AActive, .AvecFichierExterne = AAvecFichierExterne,
                               .HeureArchivage = AHeure, .NombreArchives = ANombreArchives,
                               .RepertoireArchivage = SansBlancsAutour(ARepertoire),
                               .DateProchainArchivage = ADateProchaine});
}
