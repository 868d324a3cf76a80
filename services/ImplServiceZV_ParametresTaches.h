// The scheduled-task settings service over the working copy's task block,
// in the shape of services/ImplServiceZV_ParametresBase.h: each operation
// copies its arguments field by field into a fresh record and hands the
// record to the block, which sends only the fields that changed. The
// folders of the server's backup and archiving are stored without their
// surrounding blanks. A kind of export or import beyond the block's entries
// changes nothing (the block logs it).
//
// Our data server keeps these settings for the product's other programs;
// it runs no task from them.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_ParametresTaches.h"
#include "services/ImplServiceZV_ParametresBase.h"

class TServiceParametresTaches
    : public TServiceParametres_<IServiceParametresTaches, TParametresParametresTaches, &TBaseXiZV::ParametresTaches> {
 public:
  using TServiceParametres_::TServiceParametres_;

  void ModifierParametresExportAutoSQL(const Chaine& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence,
                                       TDateTime AHeure, int32_t AIntervalle, TypeFormatSpecifiqueSQL AFormat,
                                       const Chaine& ANomFichier) override;
  void ModifierParametresExportationSolvarin(const Chaine& ARepertoire, bool AActif,
                                             TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                             int32_t AIntervalle,
                                             TypeGestionGroupeExportVersSolvarin AGestionGroupe) override;
  void ModifierParametresExportICAL(TypeGenreRessourceGrilleImp ATypeExport, const Chaine& ARepertoire,
                                    const Chaine& ANomFichier, const Chaine& AExtension, bool AActif,
                                    TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle,
                                    bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique) override;
  void ModifierParametresExportASCII(TypeExportAsciiAutomatique ATypeExport, const Chaine& AFormat,
                                     const Chaine& ARepertoire, const Chaine& ANomFichier, const Chaine& AExtension,
                                     bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                     int32_t AIntervalle) override;
  void ModifierParametresImportASCII(TypeImportAsciiAutomatique ATypeImport, const Chaine& AFormat,
                                     const Chaine& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence,
                                     TDateTime AHeure, int32_t AIntervalle) override;
  void ModifierParametresSauvegardeServeur(bool AActive, uint32_t AFrequence, const Chaine& ARepertoire,
                                           TDateTime ADateProchaine) override;
  void ModifierParametresArchivageServeur(bool AActive, TDateTime AHeure, uint32_t ANombreArchives,
                                          const Chaine& ARepertoire, TDateTime ADateProchaine,
                                          bool AAvecFichierExterne) override;
};
