/*
 * Turns typed reads, writes and key deletions into calls on one of two hive files, then builds the
 * session store and the list of remembered bases on top. The public TRegistre methods choose the
 * hive with a boolean and end in Lire, Ecrire or Detruire, which clear the error state, build a
 * hive object and record a failure through Echec. The free functions share GRegistre and GRacine,
 * so InitialiserRegistre has to run before session values can be read or written. Of what is read
 * from a hive, only the count of remembered bases is kept here.
 */
#include "app/system/Registre.h"

#include <cstdlib>
#include <memory>

#include "app/system/Fichiers.h"
#include "app/runtime/JournalEvenements.h"
#include "foundation/object/Ressources.h"
#include "app/runtime/NiveauUniteServices.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace {

ZV_RESSOURCE(RS_OpenKeyEchec, u"OpenKey failed for path \"%s\"");
ZV_RESSOURCE(RS_CleIntrouvable, u"Key \"%s\" not found in path \"%s\"");
ZV_RESSOURCE(RS_CreateKeyEchec, u"CreateKey failed for path \"%s\"");
ZV_RESSOURCE(RS_SetValueEchec, u"RegSetValueEx failed for path \"%s\" key \"%s\"");

constexpr char16_t KNomFichierRuche[] = u"registre.reg";

Chaine GDossierMachine, GDossierUtilisateur;

// The environment is read again at each call while no folder is set, and a variable that is set
// but empty counts as unset.
Chaine DossierMachine() {
  if (!GDossierMachine.empty()) return IncludeTrailingPathDelimiter(GDossierMachine);
  const char* v = std::getenv("ZV_REGISTRE_MACHINE");
  return IncludeTrailingPathDelimiter(v && *v ? plat::FromUtf8(v) : Chaine(u"/etc/morvane"));
}

Chaine DossierUtilisateur() {
  if (!GDossierUtilisateur.empty()) return IncludeTrailingPathDelimiter(GDossierUtilisateur);
  const Chaine config = RepertoireConfigurationUtilisateur();
  return config.empty() ? Chaine() : config + u"morvane/";
}

// A hive object is built for each operation, so new folders take effect at the next one. The
// boolean passed on makes the user's hive private (file mode 0600, new folder 0700), while the
// machine's gets 0644 and 0755.
TRucheRegistre Ruche(bool AMachine) {
  return AMachine ? TRucheRegistre(FichierRegistreMachine(), false)
                  : TRucheRegistre(FichierRegistreUtilisateur(), true);
}

}  // namespace

void DefinirDossiersRegistre(const Chaine& ADossierMachine, const Chaine& ADossierUtilisateur) {
  GDossierMachine = ADossierMachine;
  GDossierUtilisateur = ADossierUtilisateur;
}

Chaine FichierRegistreMachine() { return DossierMachine() + KNomFichierRuche; }

Chaine FichierRegistreUtilisateur() {
  // An empty folder must give an empty file name, not a bare "registre.reg" that would land in the
  // current directory. The hive code refuses an empty name, so operations on a named key then end
  // in WasError.
  const Chaine d = DossierUtilisateur();
  return d.empty() ? d : d + KNomFichierRuche;
}

// TRegistre

TRegistre::TRegistre(int ACapaciteLecture) : FCapaciteLecture(ACapaciteLecture) {}

// Lire has already reset the state when LireTexte and LireEntier call this, so a value that was
// found but is unusable still leaves an error behind.
void TRegistre::Echec(Chaine AMessage) {
  fWasError = true;
  fErrorMessage = std::move(AMessage);
}

std::optional<TValeurRegistre> TRegistre::Lire(bool AMachine, const Chaine& AChemin, const Chaine& ANom) {
  fWasError = false;
  fErrorMessage.clear();
  const TRucheRegistre ruche = Ruche(AMachine);
  // Testing the key first separates the two failures: a missing path gives the OpenKey message, a
  // missing value in an existing key gives the "not found" one.
  if (!ruche.CleExiste(AChemin)) {
    Echec(plat::Format(LoadResString(RS_OpenKeyEchec), {AChemin}));
    return std::nullopt;
  }
  auto v = ruche.LireValeur(AChemin, ANom);
  if (!v) Echec(plat::Format(LoadResString(RS_CleIntrouvable), {ANom, AChemin}));
  return v;
}

Chaine TRegistre::LireTexte(bool AMachine, const Chaine& AChemin, const Chaine& ANom, const Chaine& ADefaut) {
  auto v = Lire(AMachine, AChemin, ANom);
  if (!v) return ADefaut;
  // The length is counted in char16_t units and the limit itself is accepted: with a capacity of
  // 255, a text of 255 is returned and one of 256 gives the default. A value of the wrong type or
  // too long is reported as not found.
  if (v->Type != TValeurRegistre::Texte || static_cast<int>(v->ValeurTexte.size()) > FCapaciteLecture) {
    Echec(plat::Format(LoadResString(RS_CleIntrouvable), {ANom, AChemin}));
    return ADefaut;
  }
  return v->ValeurTexte;
}

int32_t TRegistre::LireEntier(bool AMachine, const Chaine& AChemin, const Chaine& ANom, int32_t ADefaut) {
  auto v = Lire(AMachine, AChemin, ANom);
  if (!v) return ADefaut;
  if (v->Type != TValeurRegistre::Entier) {
    Echec(plat::Format(LoadResString(RS_CleIntrouvable), {ANom, AChemin}));
    return ADefaut;
  }
  return v->ValeurEntiere;
}

void TRegistre::Ecrire(bool AMachine, const Chaine& AChemin, const Chaine& ANom, const TValeurRegistre& AValeur) {
  fWasError = false;
  fErrorMessage.clear();
  const TRucheRegistre ruche = Ruche(AMachine);
  // EcrireValeur would add a missing section by itself; creating the key beforehand is what lets a
  // failure there carry its own message.
  if (!ruche.CreerCle(AChemin))
    Echec(plat::Format(LoadResString(RS_CreateKeyEchec), {AChemin}));
  else if (!ruche.EcrireValeur(AChemin, ANom, AValeur))
    Echec(plat::Format(LoadResString(RS_SetValueEchec), {AChemin, ANom}));
}

// The path must exist, but a missing sub-key under it is not an error. An empty name targets the
// path's own key: its values and sub-keys go, and the key is put back empty. Path and name both
// empty are refused.
void TRegistre::Detruire(bool AMachine, const Chaine& AChemin, const Chaine& ANom) {
  fWasError = false;
  fErrorMessage.clear();
  const TRucheRegistre ruche = Ruche(AMachine);
  if (!ruche.CleExiste(AChemin) || !ruche.SupprimerCle(AChemin, ANom))
    Echec(plat::Format(LoadResString(RS_OpenKeyEchec), {AChemin}));
}

namespace {
// Type is left at its default, which has to remain Texte for LireTexte to accept the value when it
// is read back.
TValeurRegistre Texte(const Chaine& s) {
  TValeurRegistre v;
  v.ValeurTexte = s;
  return v;
}
TValeurRegistre Entier(int32_t n) {
  TValeurRegistre v;
  v.Type = TValeurRegistre::Entier;
  v.ValeurEntiere = n;
  return v;
}
}  // namespace

// With an empty default, an absent value and a stored empty text look the same; WasError tells
// them apart.
Chaine TRegistre::LireMachineClef(const Chaine& AChemin, const Chaine& ANom) { return LireTexte(true, AChemin, ANom, {}); }
Chaine TRegistre::LireUserClef(const Chaine& AChemin, const Chaine& ANom) { return LireTexte(false, AChemin, ANom, {}); }
Chaine TRegistre::LireMachineClefStr(const Chaine& ANom, const Chaine& ADefaut) {
  return LireTexte(true, FPath, ANom, ADefaut);
}
Chaine TRegistre::LireUserClefStr(const Chaine& ANom, const Chaine& ADefaut) {
  return LireTexte(false, FPath, ANom, ADefaut);
}
int32_t TRegistre::LireMachineClefInt(const Chaine& ANom, int32_t ADefaut) { return LireEntier(true, FPath, ANom, ADefaut); }
int32_t TRegistre::LireUserClefInt(const Chaine& ANom, int32_t ADefaut) { return LireEntier(false, FPath, ANom, ADefaut); }

void TRegistre::EcrireMachineClef(const Chaine& AChemin, const Chaine& ANom, const Chaine& AValeur) {
  Ecrire(true, AChemin, ANom, Texte(AValeur));
}
void TRegistre::EcrireUserClef(const Chaine& AChemin, const Chaine& ANom, const Chaine& AValeur) {
  Ecrire(false, AChemin, ANom, Texte(AValeur));
}
void TRegistre::EcrireMachineClefStr(const Chaine& ANom, const Chaine& AValeur) { Ecrire(true, FPath, ANom, Texte(AValeur)); }
void TRegistre::EcrireUserClefStr(const Chaine& ANom, const Chaine& AValeur) { Ecrire(false, FPath, ANom, Texte(AValeur)); }
void TRegistre::EcrireMachineClefInt(const Chaine& ANom, int32_t AValeur) { Ecrire(true, FPath, ANom, Entier(AValeur)); }
void TRegistre::EcrireUserClefInt(const Chaine& ANom, int32_t AValeur) { Ecrire(false, FPath, ANom, Entier(AValeur)); }

void TRegistre::DetruireMachineClef(const Chaine& AChemin, const Chaine& ANom) { Detruire(true, AChemin, ANom); }
void TRegistre::DetruireUserClef(const Chaine& AChemin, const Chaine& ANom) { Detruire(false, AChemin, ANom); }

// The result of the first read is the default of the second, so the second hive wins when it has a
// usable value. WasError describes the second read alone: a value present just in the first hive
// is returned with WasError true.
Chaine TRegistre::LireClefsStr(const Chaine& ANom, const Chaine& ADefaut, TypeOrdreLectureClefs AOrdre) {
  const bool machineDAbord = AOrdre == OLC_MachineUser;
  const Chaine premier = LireTexte(machineDAbord, FPath, ANom, ADefaut);
  return LireTexte(!machineDAbord, FPath, ANom, premier);
}

int32_t TRegistre::LireClefsInt(const Chaine& ANom, int32_t ADefaut, TypeOrdreLectureClefs AOrdre) {
  const bool machineDAbord = AOrdre == OLC_MachineUser;
  const int32_t premier = LireEntier(machineDAbord, FPath, ANom, ADefaut);
  return LireEntier(!machineDAbord, FPath, ANom, premier);
}

void TRegistre::EcrireClefsStr(const Chaine& ANom, const Chaine& AValeur) {
  EcrireUserClefStr(ANom, AValeur);
  EcrireMachineClefStr(ANom, AValeur);
}

void TRegistre::EcrireClefsInt(const Chaine& ANom, int32_t AValeur) {
  EcrireUserClefInt(ANom, AValeur);
  EcrireMachineClefInt(ANom, AValeur);
}

void TRegistre::DetruireClefs(const Chaine& ANom) {
  DetruireUserClef(ANom);
  DetruireMachineClef(ANom);
}

// The application root and the session store.

namespace {

// The custom deleter pairs Liberer with the Creer used in InitialiserRegistre. A unique_ptr does
// not call its deleter on null, so resetting an empty one does nothing.
std::unique_ptr<TRegistre, void (*)(TRegistre*)> GRegistre{nullptr, [](TRegistre* r) { Liberer(r); }};
Chaine GRacine;
int GNombreBasesMemorisees = 0;

constexpr char16_t KSession[] = u"Session";
constexpr char16_t KNombreBases[] = u"NombreBasesMemorisees";

ZV_UNITE(Registre, KNiveauUniteServices, nullptr, &LibererRegistre);

// GRacine ends with a backslash, so the name can be appended directly.
Chaine CleSession() { return GRacine + KSession; }

// The session value and whether the last read failed.
Chaine LireSession(const Chaine& ANom, bool& AEchec) {
  // Starts as a failure so that a call without a registry object reports one. Afterwards the flag
  // is that of the last read made: a value found in the machine's hive skips the user's, and an
  // empty one there counts as absent.
  AEchec = true;
  if (!GRegistre) return {};
  Chaine v = GRegistre->LireMachineClef(CleSession(), ANom);
  if (v.empty()) v = GRegistre->LireUserClef(CleSession(), ANom);
  AEchec = GRegistre->WasError();
  return AEchec ? Chaine() : v;
}

Chaine NomBase(int ANumero) { return u"Base " + plat::IntToStr(ANumero); }

}  // namespace

void InitialiserRegistre(const TypeVersion& AVersion, int ANombreParDefaut) {
  // The object and the root must both be in place before the count is read, because that read and
  // its write-back go through the session key. The object's own FPath is not set here and stays
  // empty until SetRacine.
  GRegistre.reset(Creer<TRegistre>());
  GRacine = u"Software\\Morvane\\" + NomApplicationVersion(AVersion) + u"\\" + plat::UIntToStr(AVersion.NoVersion) +
            u"." + plat::UIntToStr(AVersion.NoSousVersion) + u"\\";
  LireNombreBasesMemorisees(ANombreParDefaut);
}

void LibererRegistre() {
  GRegistre.reset();
  GRacine.clear();
}

Chaine RacineRegistre() { return GRacine; }
TRegistre* RegistreApplication() { return GRegistre.get(); }

void EcrireValeurSession(const Chaine& ANom, const Chaine& AValeur) {
  if (GRegistre) GRegistre->EcrireMachineClef(CleSession(), ANom, AValeur);
}

Chaine LireValeurSession(const Chaine& ANom) {
  bool echec;
  return LireSession(ANom, echec);
}

Chaine LireBaseMemorisee(int ANumero) { return LireValeurSession(NomBase(ANumero)); }

void MemoriserBase(const Chaine& ANomFichier) {
  const Chaine nouveau = MinusculesSansCasse(ANomFichier);
  Chaine precedente;
  // Each entry is read before its slot is overwritten with the one above it. Storing B in A, B, C
  // reads A, then reads B and writes A in slot 2, and stops on the match; slot 1 then takes B,
  // giving B, A, C. A failed read marks the first free slot, which receives the last entry.
  for (int n = 1;; ++n) {
    bool echec;
    const Chaine entree = LireSession(NomBase(n), echec);
    if (n > 1) EcrireValeurSession(NomBase(n), precedente);
    if (echec || MinusculesSansCasse(entree) == nouveau || n == NombreMaximalBasesMemorisees) break;
    precedente = entree;
  }
  // Slot 1 is written last, with the name in its given case; the folded form serves for comparison
  // only.
  EcrireValeurSession(NomBase(1), ANomFichier);
}

void LireNombreBasesMemorisees(int ANombreParDefaut) {
  bool echec;
  const Chaine v = LireSession(KNombreBases, echec);
  int32_t n;
  // The short circuit keeps n from being read unless the text parsed. A default of 10 gives 5, and
  // the division rounds down, so 7 gives 3.
  GNombreBasesMemorisees = !echec && plat::TryStrToInt(v, n) ? n : ANombreParDefaut / 2;
  EcrireNombreBasesMemorisees();
}

void EcrireNombreBasesMemorisees() { EcrireValeurSession(KNombreBases, plat::IntToStr(GNombreBasesMemorisees)); }

int NombreBasesMemorisees() { return GNombreBasesMemorisees; }

Chaine NomFichierDerniereBase(const Chaine& AExtension, const Chaine& ADossier, bool AVideSiNonTrouve) {
  const Chaine extension = (!AExtension.empty() && AExtension[0] == u'.') ? AExtension : u"." + AExtension;
  bool echec;
  Chaine r = LireSession(NomBase(1), echec);
  bool nonTrouve = false;
  if (echec) {
    // ADossier is joined as it stands, so a non-empty one has to bring its own trailing separator.
    r = RepertoireApplication() + ADossier + u"*" + extension;
    nonTrouve = true;
  } else if (!MemeTexteSansCasse(ExtractFileExt(r), extension) && !TFile::Exists(r)) {
    r = ExtractFilePath(r) + u"*" + extension;
    nonTrouve = true;
  }
  // This check covers all the branches above, including the pattern just built: if the folder does
  // not exist, the pattern is reduced to the bare "*.ext".
  if (!TDirectory::Exists(ExtractFilePath(r))) {
    r = u"*" + extension;
    nonTrouve = true;
  }
  return AVideSiNonTrouve && nonTrouve ? Chaine() : r;
}
