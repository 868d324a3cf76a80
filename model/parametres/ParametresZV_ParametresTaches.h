// The base's scheduled tasks ("PT"): the automatic export toward the
// sibling grades product, the server's backup and archiving, eleven
// automatic ASCII exports, twelve automatic ASCII imports, eight automatic
// iCal exports, the local automatic backup and the automatic SQL export.
// The block only holds the settings; the tasks run elsewhere.
//
// A task record is changed as a whole: its setter compares it field by
// field and sends only the changed fields, each as a parameter named by
// the field's key (followed by the record's number for the numbered
// records: "REP7"). The automatic backup is a local setting: its setters
// store and send nothing.
//
// Thread contract: a block belongs to the thread of its base.
#pragma once

#include <boost/describe/enum.hpp>

#include <array>

#include "model/parametres/ParametresBaseZV.h"
#include "model/structure/Type_FormatSQL.h"

enum TypeFrequenceImportExport : uint8_t { FE_Fermeture, FE_Enregistrement, FE_HeureFixe, FE_IntervalleRegulier };
BOOST_DESCRIBE_ENUM(TypeFrequenceImportExport, FE_Fermeture, FE_Enregistrement, FE_HeureFixe, FE_IntervalleRegulier)
enum TypeGestionGroupeExportVersSolvarin : uint8_t { GGES_Suppression, GGES_ConservationDansListeGroupe };
BOOST_DESCRIBE_ENUM(TypeGestionGroupeExportVersSolvarin, GGES_Suppression, GGES_ConservationDansListeGroupe)

inline constexpr uint32_t KNombreExportsASCII = 11;
inline constexpr uint32_t KNombreImportsASCII = 12;
inline constexpr uint32_t KNombreExportsICAL = 8;
// The kinds of the ASCII exports (0 to 10) and imports (0 to 11).
inline constexpr const char16_t* KGenresImportExportASCII[KNombreImportsASCII] = {
    u"Matieres", u"Enseignant", u"Groupes", u"Promotions", u"Salles",   u"Etudiants",
    u"Cursus",   u"Cours",      u"Calendrier", u"BaseStat", u"MatPerso", u"LiensTDOpt"};

// Each record's fields, in order: F(Name, Type, Key, Column suffix, Length)
// (Column nullptr: none; Length: of a text column, 50 for an enumeration's
// identifier).
#define ZV_TACHE_EXPORT_SOLVARIN(F)                                                                            \
  F(Repertoire, Chaine, u"REP", u"REPERTOIRE", 255) F(Actif, bool, u"AC", u"ACTIF", 0)                         \
  F(Frequence, TypeFrequenceImportExport, u"FR", u"FREQUENCE", 50) F(Heure, TDateTime, u"H", u"HEURE", 0)      \
  F(Intervalle, int32_t, u"INT", u"INTERVALLE", 0)                                                             \
  F(GestionGroupe, TypeGestionGroupeExportVersSolvarin, u"GG", u"GESTIONGP", 50)
#define ZV_TACHE_SAUVEGARDE_SERVEUR(F)                                                                         \
  F(SauvegardeActive, bool, u"AC", u"SAUVEGARDEACTIVE", 0)                                                     \
  F(FrequenceSauvegarde, uint32_t, u"FREQ", u"FREQUENCESAUV", 0)                                               \
  F(RepertoireSauvegarde, Chaine, u"REP", u"REPERTOIRESAUV", 255)                                              \
  F(DateProchaineSauvegarde, TDateTime, u"DATE", u"DATEPROCHAINESAUV", 0)
// The column of AvecFichierExterne comes last (ZV_TACHES_COLONNES_EN_PLUS).
#define ZV_TACHE_ARCHIVAGE_SERVEUR(F)                                                                          \
  F(ArchivageActif, bool, u"AC", u"ARCHIVAGEACTIF", 0) F(AvecFichierExterne, bool, u"Ext", nullptr, 0)        \
  F(HeureArchivage, TDateTime, u"H", u"HEUREARCHIVAGE", 0) F(NombreArchives, uint32_t, u"NB", u"NOMBREARCHIVES", 0) \
  F(RepertoireArchivage, Chaine, u"REP", u"REPERTOIREARCH", 255)                                               \
  F(DateProchainArchivage, TDateTime, u"DATE", u"DATEPROCHAINARCH", 0)
#define ZV_TACHE_EXPORT_ASCII(F)                                                                               \
  F(NomFormat, Chaine, u"FMT", u"FORMAT", 255) F(Repertoire, Chaine, u"REP", u"REPERTOIRE", 255)               \
  F(NomFichier, Chaine, u"NF", u"NOMFICHIER", 255) F(Extension, Chaine, u"EXT", u"EXTENSION", 255)             \
  F(Actif, bool, u"AC", u"ACTIF", 0) F(Frequence, TypeFrequenceImportExport, u"FR", u"FREQUENCE", 50)          \
  F(Heure, TDateTime, u"H", u"HEURE", 0) F(Intervalle, int32_t, u"INT", u"INTERVALLE", 0)
#define ZV_TACHE_IMPORT_ASCII(F)                                                                               \
  F(NomFormat, Chaine, u"FMT", u"FORMAT", 255) F(Repertoire, Chaine, u"REP", u"REPERTOIRE", 255)               \
  F(Actif, bool, u"AC", u"ACTIF", 0) F(Frequence, TypeFrequenceImportExport, u"FR", u"FREQUENCE", 50)          \
  F(Heure, TDateTime, u"H", u"HEURE", 0) F(Intervalle, int32_t, u"INT", u"INTERVALLE", 0)
#define ZV_TACHE_EXPORT_ICAL(F)                                                                                \
  F(Repertoire, Chaine, u"REP", nullptr, 0) F(NomFichier, Chaine, u"NF", nullptr, 0)                           \
  F(Extension, Chaine, u"EXT", nullptr, 0) F(Actif, bool, u"AC", nullptr, 0)                                   \
  F(Frequence, TypeFrequenceImportExport, u"FR", nullptr, 0) F(Heure, TDateTime, u"H", nullptr, 0)             \
  F(Intervalle, int32_t, u"INT", nullptr, 0) F(NomFichierAvecUID, bool, u"UID", nullptr, 0)                    \
  F(NomFichierAvecCleUnique, bool, u"CLE", nullptr, 0)
#define ZV_TACHE_EXPORT_SQL(F)                                                                                 \
  F(Repertoire, Chaine, u"REP", u"REPERTOIRE", 255) F(Actif, bool, u"AC", u"ACTIF", 0)                         \
  F(Frequence, TypeFrequenceImportExport, u"FR", u"FREQUENCE", 50) F(Heure, TDateTime, u"H", u"HEURE", 0)      \
  F(Intervalle, int32_t, u"INT", u"INTERVALLE", 0) F(Format, TypeFormatSpecifiqueSQL, u"FO", u"FORMAT", 50)    \
  F(NomFichier, Chaine, u"FI", u"NOMFICHIER", 255)
// The local automatic backup: never sent, not described.
#define ZV_TACHE_SAUVEGARDE_AUTOMATIQUE(F)                                                                     \
  F(Active, bool, nullptr, nullptr, 0) F(Repertoire, Chaine, nullptr, nullptr, 0)                              \
  F(Frequence, uint32_t, nullptr, nullptr, 0) F(DateProchaine, TDateTime, nullptr, nullptr, 0)

// Two values of a task field: texts compared exactly, dates as numbers.
template <class T>
bool ChampsTacheEgaux(const T& A, const T& B) {
  return A == B;
}
inline bool ChampsTacheEgaux(TDateTime A, TDateTime B) { return A.Value == B.Value; }

// A record of its list L: its fields, the walk over them (AVisiteur(key,
// column, length, pointer to member)), equality field by field.
#define ZV_PP_TACHE_CHAMP(N, T, K, C, L) T N{};
#define ZV_PP_TACHE_VISITE(N, T, K, C, L) AVisiteur(K, C, L, &TypeEnregistrement::N);
#define ZV_PP_TACHE_EGAL(N, T, K, C, L) &&ChampsTacheEgaux(A.N, B.N)
#define ZV_DECLARER_ENREGISTREMENT_TACHE(R, L)                                  \
  struct R {                                                                    \
    L(ZV_PP_TACHE_CHAMP)                                                        \
    template <class V>                                                          \
    static void PourChaqueChamp(V&& AVisiteur) {                                \
      using TypeEnregistrement = R;                                             \
      L(ZV_PP_TACHE_VISITE)                                                     \
    }                                                                           \
    friend bool operator==(const R& A, const R& B) { return true L(ZV_PP_TACHE_EGAL); } \
  };

ZV_DECLARER_ENREGISTREMENT_TACHE(TParametresExportAutoSolvarin, ZV_TACHE_EXPORT_SOLVARIN)
ZV_DECLARER_ENREGISTREMENT_TACHE(TypeParametresSauvegarde, ZV_TACHE_SAUVEGARDE_SERVEUR)
ZV_DECLARER_ENREGISTREMENT_TACHE(TypeParametresArchivage, ZV_TACHE_ARCHIVAGE_SERVEUR)
ZV_DECLARER_ENREGISTREMENT_TACHE(TParametresExportAutoASCII, ZV_TACHE_EXPORT_ASCII)
ZV_DECLARER_ENREGISTREMENT_TACHE(TParametresImportAutoASCII, ZV_TACHE_IMPORT_ASCII)
ZV_DECLARER_ENREGISTREMENT_TACHE(TParametresExportAutoICAL, ZV_TACHE_EXPORT_ICAL)
ZV_DECLARER_ENREGISTREMENT_TACHE(TParametresExportAutoSQL, ZV_TACHE_EXPORT_SQL)
ZV_DECLARER_ENREGISTREMENT_TACHE(TypeSauvegardeAutomatique, ZV_TACHE_SAUVEGARDE_AUTOMATIQUE)

// The hours of an automatic backup's frequency code: 1 gives 2, 2 gives 4,
// 3 gives 6, 4 gives 12, 5 gives 24, any other 1.
uint32_t ConvertirFrequenceEnNbHeures(uint32_t AFrequence);

class TParametresParametresTaches : public TParametresBaseZV {
 public:
  TParametresParametresTaches() : TParametresBaseZV(u"PT") {}

  // Defaults; the server backup, the archiving and the automatic backup
  // take their folders from the base file the persistence reports.
  void Initialiser() override;
  // The server backup and archiving, resp. the automatic backup, at their
  // defaults for the base file ANomBase (its folder and bare name); nothing
  // is sent.
  void InitialiserSauvegardeArchivage(const Chaine& ANomBase);
  void InitialiserSauvegardeAutomatique(const Chaine& ANomBase);
  // Methods 0 to 6: each record starts from the current one, every field
  // whose key is present is overridden, then the setter is called (once
  // per number for 3, 4 and 6).
  void TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override;
  // "ZTV_PARAMETRESBASES_TACHES", one row; the iCal exports and the
  // automatic backup are not described.
  bool GetInfosStructure(const TStructuresTable& AStructuresTable, TStructureTable& AInfos) override;
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, uint32_t ANoEnregistrement) override;

  // Methods 0, 1, 2, 5.
  const TParametresExportAutoSolvarin& ExportationAutoSolvarin() const { return FExportationAutoSolvarin; }
  void SetExportationAutoSolvarin(const TParametresExportAutoSolvarin& AValeur);
  const TypeParametresSauvegarde& SauvegardeServeur() const { return FSauvegardeServeur; }
  void SetSauvegardeServeur(const TypeParametresSauvegarde& AValeur);
  const TypeParametresArchivage& ArchivageServeur() const { return FArchivageServeur; }
  void SetArchivageServeur(const TypeParametresArchivage& AValeur);
  const TParametresExportAutoSQL& ExportAutoSQL() const { return FExportAutoSQL; }
  void SetExportAutoSQL(const TParametresExportAutoSQL& AValeur);
  // Methods 3, 4, 6, for numbers 0 to 10, 11 and 7 (another number: the
  // getter answers an empty record, the setter does nothing but log).
  TParametresExportAutoASCII GetParametresExportASCII(uint32_t ANumero) const;
  void SetParametresExportASCII(uint32_t ANumero, const TParametresExportAutoASCII& AValeur);
  TParametresImportAutoASCII GetParametresImportASCII(uint32_t ANumero) const;
  void SetParametresImportASCII(uint32_t ANumero, const TParametresImportAutoASCII& AValeur);
  TParametresExportAutoICAL GetParametresExportICAL(uint32_t ANumero) const;
  void SetParametresExportICAL(uint32_t ANumero, const TParametresExportAutoICAL& AValeur);

  // The local automatic backup: each setter stores its field when it
  // differs; nothing is sent.
  const TypeSauvegardeAutomatique& SauvegardeAutomatique() const { return FSauvegardeAutomatique; }
#define ZV_PP_TACHE_SAUVEGARDE_AUTO(N, T, K, C, L)                                     \
  const T& SauvegardeAutomatique##N() const { return FSauvegardeAutomatique.N; }        \
  void SetSauvegardeAutomatique##N(const T& AValeur) {                                  \
    if (!ChampsTacheEgaux(FSauvegardeAutomatique.N, AValeur)) FSauvegardeAutomatique.N = AValeur; \
  }
  ZV_TACHE_SAUVEGARDE_AUTOMATIQUE(ZV_PP_TACHE_SAUVEGARDE_AUTO)
#undef ZV_PP_TACHE_SAUVEGARDE_AUTO

 private:
  // Stores and sends the record when a field differs (ANumero < 0: not a
  // numbered record).
  template <class R>
  void ModifierTache(R& AChamp, const R& AValeur, int32_t AMethode, int32_t ANumero);
  // The record with every field whose key (and number) is present overridden.
  template <class R>
  static R AppliquerParametres(R AValeur, const TDictionnaireParametres& AParametres, int32_t ANumero);
  // True for a number below ANombre; otherwise logged.
  static bool NumeroValide(uint32_t ANumero, uint32_t ANombre, int32_t AMethode);
  Chaine NomFichierBase() const;
  // Adds to AInfos, or sets in AChamps, the column ANom of a value (an
  // enumeration as its identifier), or the columns of a record under
  // APrefixe.
  template <class T>
  static void ColonneTache(TStructureTable* AInfos, const TDictionnaireStructureChamp* AChamps, const Chaine& ANom,
                           int32_t ALongueur, const T& AValeur);
  template <class R>
  static void ColonnesTache(TStructureTable* AInfos, const TDictionnaireStructureChamp* AChamps,
                            const Chaine& APrefixe, const R& AValeur);

  TParametresExportAutoSQL FExportAutoSQL;
  TParametresExportAutoSolvarin FExportationAutoSolvarin;
  std::array<TParametresExportAutoASCII, KNombreExportsASCII> FExportAutoASCII{};
  std::array<TParametresExportAutoICAL, KNombreExportsICAL> FExportAutoICAL{};
  std::array<TParametresImportAutoASCII, KNombreImportsASCII> FImportAutoASCII{};
  TypeParametresSauvegarde FSauvegardeServeur;
  TypeParametresArchivage FArchivageServeur;
  TypeSauvegardeAutomatique FSauvegardeAutomatique;
};
