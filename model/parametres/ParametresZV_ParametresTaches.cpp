/*
 * Keeps the settings of the scheduled tasks as records and treats them through the field list each
 * record type offers in PourChaqueChamp. A setter goes through ModifierTache, which sends the
 * fields that differ; a received order is laid over a copy of the record by AppliquerParametres
 * and then given to the same setter. One macro list describes the SQL table and is expanded twice,
 * for the declarations and for the values. Initialiser derives folders from the base's file name,
 * so the persistence should be attached before it is called.
 */
#include "model/parametres/ParametresZV_ParametresTaches.h"

#include <boost/describe/enum_to_string.hpp>

#include <string>

#include "app/runtime/JournalEvenements.h"
#include "app/runtime/OptionsWrappers.h"
#include "app/translation/Traduction.h"
#include "model/parametres/SupNomFichierComplet.h"
#include "platform/text/Format.h"

namespace {

// A field's key, followed by the record's number when it has one.
Chaine NomCle(const char16_t* ACle, int32_t ANumero) {
  // A negative number marks a record that exists once and keeps the plain key. Numbered records
  // start at 0, so the first one has "0" after its key.
  return ANumero < 0 ? Chaine(ACle) : Chaine(ACle) + plat::FromUtf8(std::to_string(ANumero));
}

// The kind's name cut to 10 characters in a column prefix ("EXPORAUTO%.10s_").
Chaine PrefixeGenre(const char16_t* ADebut, uint32_t AGenre) {
  return Chaine(ADebut) + Chaine(KGenresImportExportASCII[AGenre]).substr(0, 10) + u"_";
}

// Times of day are fractions of a day: 18 / 24 = 0.75 is six in the evening.
constexpr double KDixHuitHeures = 18.0 / 24;
constexpr double KHuitHeures = 8.0 / 24;

}  // namespace

// Code 0 and any code above 5 give one hour, so the result is never 0 and a next run always lies
// ahead.
uint32_t ConvertirFrequenceEnNbHeures(uint32_t AFrequence) {
  switch (AFrequence) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 6;
    case 4: return 12;
    case 5: return 24;
    default: return 1;
  }
}

// Without a persistence the name is empty, and the folders derived from it then have no directory
// in front.
Chaine TParametresParametresTaches::NomFichierBase() const {
  const TRef<IPersistanceParametresBase>& p = PersistanceParametresBase();
  return p ? p->GetNomFichier() : Chaine();
}

void TParametresParametresTaches::Initialiser() {
  // The values of each record are given by position, so they have to follow the order its type
  // expects.
  FExportationAutoSolvarin = {Chaine(), false, FE_Fermeture, TDateTime{KDixHuitHeures}, 12,
                              GGES_ConservationDansListeGroupe};
  // Each kind gets its own name after "EXPAUTO_", which tells apart exports that share the other
  // defaults.
  for (uint32_t i = 0; i < KNombreExportsASCII; ++i)
    FExportAutoASCII[i] = {u"ExportAuto.XML", Chaine(), Chaine(u"EXPAUTO_") + KGenresImportExportASCII[i], u".TXT",
                           false, FE_Fermeture, TDateTime{KDixHuitHeures}, 12};
  for (TParametresImportAutoASCII& r : FImportAutoASCII)
    r = {u"ImportAuto.XML", Chaine(), false, FE_Fermeture, TDateTime{KDixHuitHeures}, 12};
  // The iCal folder is the one the product's other clients of the base
  // know; it is kept as they write it.
  for (TParametresExportAutoICAL& r : FExportAutoICAL)
    r = {u"C:\\ICAL", Chaine(), u".ics", false, FE_Fermeture, TDateTime{KDixHuitHeures}, 12, false, true};

  InitialiserSauvegardeArchivage(NomFichierBase());
  InitialiserSauvegardeAutomatique(NomFichierBase());
  FExportAutoSQL = {Chaine(), false, FE_Fermeture, TDateTime{KDixHuitHeures}, 12, FSSQL_Aucun, u"_ZV_SQL.SQL"};
}

namespace {

// The folder of a base file (with its final separator) and its bare name.
struct TypeDossierEtNomBase {
  Chaine Repertoire, Nom;
};

TypeDossierEtNomBase DossierEtNomBase(const Chaine& ANomBase) {
  const TNomFichierComplet fichier(ANomBase);
  TypeDossierEtNomBase r;
  // The separator is added only behind a real folder; otherwise a bare file name would turn into a
  // path from the root.
  r.Repertoire = fichier.Repertoire().empty() ? Chaine() : fichier.Repertoire() + u"\\";
  // Relies on the full name starting with the folder and one separator: for the folder D:\Bases, 9
  // characters are taken off.
  r.Nom = fichier.NomComplet().substr(r.Repertoire.size());
  r.Nom.resize(r.Nom.size() - fichier.Extension().size());
  return r;
}

}  // namespace

void TParametresParametresTaches::InitialiserSauvegardeArchivage(const Chaine& ANomBase) {
  // Read once, so the backup and archive dates below are reckoned from the same moment.
  const TDateTime maintenant = plat::Now();
  const TypeDossierEtNomBase base = DossierEtNomBase(ANomBase);
  // The folder, the translated text and the base's name are joined as they are; a separator
  // between the last two has to come from the translation. Adding 4.0 / 24 sets the date four
  // hours ahead.
  FSauvegardeServeur = {true, 4, base.Repertoire + Traduction(u"EcrArchivageEtSauvegardeRepSauvegarde") + base.Nom,
                        maintenant + 4.0 / 24};
  TDateTime archivage = plat::Date() + KHuitHeures;
  // Today at eight, or tomorrow if that moment has passed or is exactly now: at 7 h 30 the archive
  // is due the same day, at 8 h 00 the next.
  if (!(archivage.Value > maintenant.Value)) archivage = archivage + 1;
  FArchivageServeur = {true, false, TDateTime{KHuitHeures}, 15,
                       base.Repertoire + Traduction(u"EcrArchivageEtSauvegardeRepArchive") + base.Nom, archivage};
}

void TParametresParametresTaches::InitialiserSauvegardeAutomatique(const Chaine& ANomBase) {
  // The debug option counts the backup's frequency in minutes.
  const double unite = OptionsDebug.SauvegardeEnMinutes ? 1.0 / (24 * 60) : 1.0 / 24;
  // Code 0 converts to 1, so the first backup falls one hour from now, or one minute with the
  // debug option.
  FSauvegardeAutomatique = {true, DossierEtNomBase(ANomBase).Repertoire, 0,
                            plat::Now() + ConvertirFrequenceEnNbHeures(0) * unite};
}

// The record is stored whole but sent in part. Method numbers and keys are shared with
// TraiterCommandeModification, so a change to either must be made on both sides.
template <class R>
void TParametresParametresTaches::ModifierTache(R& AChamp, const R& AValeur, int32_t AMethode, int32_t ANumero) {
  if (AChamp == AValeur) return;
  VerifierTransaction();
  TTableauParametres parametres;
  // Under local management no parameter is created, the list stays empty and the last line sends
  // nothing.
  if (!GestionLocale())
    R::PourChaqueChamp([&](const char16_t* ACle, const char16_t*, int32_t, auto AMembre) {
      // The old and new fields are compared here, so the assignment of the record has to come
      // after this loop; before it, no difference would be found.
      if (ChampsTacheEgaux(AChamp.*AMembre, AValeur.*AMembre)) return;
      TCustomParametre* p = ParametreDeValeur(AValeur.*AMembre);
      p->SetNom(NomCle(ACle, ANumero));
      parametres.push_back(p);
    });
  AChamp = AValeur;
  if (!parametres.empty()) NetModifier(AMethode, parametres, false);
}

// Works on a copy, passed by value, that starts from the current record, because an order carries
// only the fields that changed. The block itself is untouched until the setter has compared the
// two.
template <class R>
R TParametresParametresTaches::AppliquerParametres(R AValeur, const TDictionnaireParametres& AParametres,
                                                   int32_t ANumero) {
  R::PourChaqueChamp([&](const char16_t* ACle, const char16_t*, int32_t, auto AMembre) {
    LireParametre(AParametres, NomCle(ACle, ANumero), AValeur.*AMembre);
  });
  return AValeur;
}

// Called by the setters of numbered records before they index their array; a number too large is
// logged and the change dropped.
bool TParametresParametresTaches::NumeroValide(uint32_t ANumero, uint32_t ANombre, int32_t AMethode) {
  if (ANumero < ANombre) return true;
  TSingletonJournalEvenements::AjoutEvenement(u"Base", u"Anomalie", u"Tâches : numéro hors limites",
                                              plat::Format(u"méthode %d, numéro %u", {AMethode, ANumero}), 1);
  return false;
}

void TParametresParametresTaches::SetExportationAutoSolvarin(const TParametresExportAutoSolvarin& AValeur) {
  // -1 stands for a record without a number, so its keys get no suffix.
  ModifierTache(FExportationAutoSolvarin, AValeur, 0, -1);
}
void TParametresParametresTaches::SetSauvegardeServeur(const TypeParametresSauvegarde& AValeur) {
  ModifierTache(FSauvegardeServeur, AValeur, 1, -1);
}
void TParametresParametresTaches::SetArchivageServeur(const TypeParametresArchivage& AValeur) {
  ModifierTache(FArchivageServeur, AValeur, 2, -1);
}
void TParametresParametresTaches::SetExportAutoSQL(const TParametresExportAutoSQL& AValeur) {
  ModifierTache(FExportAutoSQL, AValeur, 5, -1);
}

// The numbered records: their getter and setter, from their array, count and method.
#define ZV_PP_TACHES_NUMEROTEES(F)                                                     \
  F(ParametresExportASCII, TParametresExportAutoASCII, FExportAutoASCII, KNombreExportsASCII, 3) \
  F(ParametresImportASCII, TParametresImportAutoASCII, FImportAutoASCII, KNombreImportsASCII, 4) \
  F(ParametresExportICAL, TParametresExportAutoICAL, FExportAutoICAL, KNombreExportsICAL, 6)
// The getter answers a number out of range with a default record and logs nothing, while the
// setter logs it and changes nothing. The test comes first in both, before the array is indexed.
#define ZV_PP_TACHE_NUMEROTEE_ACCES(N, R, C, Nb, M)                                       \
  R TParametresParametresTaches::Get##N(uint32_t ANumero) const {                         \
    return ANumero < Nb ? C[ANumero] : R{};                                               \
  }                                                                                       \
  void TParametresParametresTaches::Set##N(uint32_t ANumero, const R& AValeur) {          \
    if (NumeroValide(ANumero, Nb, M)) ModifierTache(C[ANumero], AValeur, M, static_cast<int32_t>(ANumero)); \
  }
// Adding a numbered kind of record takes one line in the list above: its accessors and its
// handling in received orders both come from it.
ZV_PP_TACHES_NUMEROTEES(ZV_PP_TACHE_NUMEROTEE_ACCES)
#undef ZV_PP_TACHE_NUMEROTEE_ACCES

void TParametresParametresTaches::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                              const TDictionnaireParametres& AParametres) {
  // The records without a number return from here. Methods 3, 4 and 6 leave the switch and are
  // handled by the loops below; other numbers match nothing.
  switch (AIdentifiantMethode) {
    case 0: return SetExportationAutoSolvarin(AppliquerParametres(FExportationAutoSolvarin, AParametres, -1));
    case 1: return SetSauvegardeServeur(AppliquerParametres(FSauvegardeServeur, AParametres, -1));
    case 2: return SetArchivageServeur(AppliquerParametres(FArchivageServeur, AParametres, -1));
    case 5: return SetExportAutoSQL(AppliquerParametres(FExportAutoSQL, AParametres, -1));
    default: break;
  }
// The record's number is not a parameter of its own but the suffix of the keys, so each record is
// tried with its suffix. Those that come out unchanged are stopped by the comparison in
// ModifierTache.
#define ZV_PP_TACHE_NUMEROTEE_RECUE(N, R, C, Nb, M)                                                   \
  if (AIdentifiantMethode == M)                                                                       \
    for (uint32_t n = 0; n < Nb; ++n)                                                                 \
      Set##N(n, AppliquerParametres(C[n], AParametres, static_cast<int32_t>(n)));
  ZV_PP_TACHES_NUMEROTEES(ZV_PP_TACHE_NUMEROTEE_RECUE)
#undef ZV_PP_TACHE_NUMEROTEE_RECUE
}

// The SQL table, in order: R(record, column prefix) for each described
// record, V(value, column, length) for a column of its own, N(column,
// length) for a column declared and never given a value.
#define ZV_PP_TACHES_SQL(R, V, N)                                                                           \
  R(FExportationAutoSolvarin, u"EXPORTAUTOSOLVARIN_") R(FSauvegardeServeur, u"SAUVSERVEUR_")                 \
  R(FArchivageServeur, u"ARCHSERVEUR_") V(FArchivageServeur.AvecFichierExterne, u"ARCHSERVEUR_AVECFICHIEREXTERNE", 0) \
  for (uint32_t i = 0; i < KNombreExportsASCII; ++i) R(FExportAutoASCII[i], PrefixeGenre(u"EXPORAUTO", i))   \
  for (uint32_t i = 0; i < KNombreImportsASCII; ++i) R(FImportAutoASCII[i], PrefixeGenre(u"IMPORAUTO", i))   \
  R(FExportAutoSQL, u"EXPORTAUTOSQL_") N(u"EXPORTAUTOSQL_EXTENTION", 255)

// Serves both passes over the table: with AInfos the column is declared, and without it the value
// is given through AChamps, which must then not be null.
template <class T>
void TParametresParametresTaches::ColonneTache(TStructureTable* AInfos, const TDictionnaireStructureChamp* AChamps,
                                               const Chaine& ANom, int32_t ALongueur, const T& AValeur) {
  // An enumeration is turned into its name and treated as text, in the declaration as in the
  // value. A value with no described name gives an empty text.
  if constexpr (std::is_enum_v<T>)
    ColonneTache(AInfos, AChamps, ANom, ALongueur, plat::FromUtf8(boost::describe::enum_to_string(AValeur, "")));
  else if (AInfos)
    AjouterColonne<T>(*AInfos, ANom.c_str(), ALongueur);
  else
    ValeurColonne(*AChamps, ANom.c_str(), AValeur);
}

template <class R>
void TParametresParametresTaches::ColonnesTache(TStructureTable* AInfos, const TDictionnaireStructureChamp* AChamps,
                                                const Chaine& APrefixe, const R& AValeur) {
  R::PourChaqueChamp([&](const char16_t*, const char16_t* AColonne, int32_t ALongueur, auto AMembre) {
    // A field without a column name is left out of the table, but ModifierTache does not look at
    // the column and still sends it.
    if (AColonne) ColonneTache(AInfos, AChamps, APrefixe + AColonne, ALongueur, AValeur.*AMembre);
  });
}

bool TParametresParametresTaches::GetInfosStructure(const TStructuresTable&, TStructureTable& AInfos) {
  AInfos.NomTable = u"ZTV_PARAMETRESBASES_TACHES";
// The declaration pass: AInfos is set and the dictionary is null, so the values passed along serve
// only to give each column its type.
#define ZV_PP_R(E, P) ColonnesTache(&AInfos, nullptr, P, E);
#define ZV_PP_V(E, C, L) ColonneTache(&AInfos, nullptr, C, L, E);
#define ZV_PP_N(C, L) AjouterColonne<Chaine>(AInfos, C, L);
  ZV_PP_TACHES_SQL(ZV_PP_R, ZV_PP_V, ZV_PP_N)
#undef ZV_PP_R
#undef ZV_PP_V
#undef ZV_PP_N
  return true;
}

// The row number is ignored, as the block has a single set of values.
void TParametresParametresTaches::GetValeursStructure(const TDictionnaireStructureChamp& AChamps, uint32_t) {
#define ZV_PP_R(E, P) ColonnesTache(nullptr, &AChamps, P, E);
#define ZV_PP_V(E, C, L) ColonneTache(nullptr, &AChamps, C, L, E);
// Expands to nothing: such a column is declared in the table but gets no value here.
#define ZV_PP_N(C, L)
  // The same list as in GetInfosStructure, so the names given values match the names declared,
  // loops and prefixes included.
  ZV_PP_TACHES_SQL(ZV_PP_R, ZV_PP_V, ZV_PP_N)
#undef ZV_PP_R
#undef ZV_PP_V
#undef ZV_PP_N
}
