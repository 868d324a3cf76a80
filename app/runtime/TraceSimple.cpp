/*
 * Appends lines to trace files and lets callers reach a trace by its name. Messages pass a level
 * check and end in `EcrireLigne`, which opens, locks, extends and closes the file for each line.
 * The constructor enters the trace in a shared list and the destructor takes it out; the static
 * overloads search that list and forward to the trace they find. A finaliser, registered when the
 * list is first made, frees the traces that remain. `CreerTraceSysteme` builds a trace from a
 * fixed table, then sets its level.
 */
#include "app/runtime/TraceSimple.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "app/runtime/JournalEvenements.h"
#include "app/runtime/OptionsWrappers.h"
#include "app/system/Fichiers.h"
#include "app/system/LigneDeCommande.h"
#include "app/system/Registre.h"
#include "foundation/object/ClassesStatiques.h"
#include "foundation/object/Ressources.h"
#include "platform/time/DateTimeText.h"

namespace {

ZV_RESSOURCE(RS_TraceActivee, u"Trace activée (%d).");
ZV_RESSOURCE(RS_TraceDesactivee, u"Trace désactivée.");
ZV_RESSOURCE(RS_CreationTrace, u"Création de la trace ...");

// The traces alive, in order of creation (not owned).
std::vector<TTraceSimple*>* GListeTraces = nullptr;

void FinaliserListeTraces() {
  if (GListeTraces) {
    // The traces still alive when the program ends are taken over, then
    // freed last made first; each leaves the list as it goes.
    std::vector<TPossede<TTraceSimple>> restantes;
    // A second vector is needed because each destructor erases its trace from `GListeTraces`,
    // which would upset a loop running over that same list.
    restantes.reserve(GListeTraces->size());
    for (TTraceSimple* t : *GListeTraces) restantes.emplace_back(t);
    ViderALEnvers(restantes);
  }
  // Only after the traces are gone, since their destructors still use the list. The null pointer
  // then tells any later destructor or search that there is no list.
  delete GListeTraces;
  GListeTraces = nullptr;
}

const TClasseFinalisable CListeTraces{"ListeTraces", &FinaliserListeTraces};

// Makes the list on first use and registers its finaliser in the same step, so a program without
// traces has nothing to finalise.
std::vector<TTraceSimple*>& ListeTraces() {
  if (!GListeTraces) {
    GListeTraces = new std::vector<TTraceSimple*>();
    TClasseFinalisable::AjouterClasse(&CListeTraces);
  }
  return *GListeTraces;
}

// `write` may take only part of the data: if 4 of 10 bytes go in, the next turn starts at offset 4
// with 6 left. A call interrupted by a signal is repeated; any other error, or a count of 0, ends
// with false.
bool EcrireTout(int fd, const std::string& AOctets) {
  size_t ecrit = 0;
  while (ecrit < AOctets.size()) {
    const ssize_t n = ::write(fd, AOctets.data() + ecrit, AOctets.size() - ecrit);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    ecrit += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

TTraceSimple::TTraceSimple(const Chaine& aNomTrace, const Chaine& aNomFichier, bool aTraceDatee, int32_t aNbNiveaux,
                           bool aTracesDeControle, uint32_t aTailleMaximalMo)
    : TObjetInterfacable(true),
      FNomTrace(aNomTrace),
      FNomFichierTrace(aNomFichier),
      FNbNiveaux(aNbNiveaux),
      FTraceDatee(aTraceDatee),
      FTracesControle(aTracesDeControle),
      FTailleMaximalMo(aTailleMaximalMo) {
  ListeTraces().push_back(this);
  TracerSi(LoadResString(RS_CreationTrace), FTracesControle, 1);
}

TTraceSimple::~TTraceSimple() {
  // Traces destroyed by the finaliser still find the list here; the test is for those destroyed
  // after it has gone.
  if (GListeTraces) {
    auto& l = *GListeTraces;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
  }
}

void TTraceSimple::EcrireLigne(const Chaine& aTrace) {
  try {
    const std::string chemin = plat::ToUtf8(GetNomFichierCourant());
    if (chemin.empty()) return;
    // First tried without `O_CREAT`, so that a missing file is noticed and `AvantCreationFichier`
    // can run before the file is made.
    int fd = ::open(chemin.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
      const Chaine dossier = ExtractFilePath(GetNomFichierCourant());
      if (!dossier.empty() && !TDirectory::Exists(dossier) && !TDirectory::CreateDirectory(dossier)) return;
      AvantCreationFichier();
      fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
      if (fd < 0) return;
    }
    // Other writers are kept out while the line goes in.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lseek(fd, 0, SEEK_END) >= 0) {
      // Reached only with the lock held and the position at the end of the file. With `LOCK_NB` a
      // file locked elsewhere is not waited for: the line is dropped. Closing the descriptor
      // releases the lock.
      Chaine ligne;
      if (FTraceDatee) ligne = plat::FormatDateTime(u"dd/mm/yyyy hh:nn:ss:zzz", plat::Now()) + u" : ";
      // The lower bound matters because a negative count converted to `size_t` would ask for a
      // huge string.
      ligne += Chaine(static_cast<size_t>(std::max(FNiveauIndentation, 0)), u' ');
      ligne += aTrace;
      ligne += u"\r\n";
      EcrireTout(fd, plat::ToUtf8(ligne));
    }
    ::close(fd);
  } catch (...) {
    // Tracing never raises: the line is lost.
  }
}

void TTraceSimple::Activer(int32_t aNiveau) {
  if (aNiveau == FNiveauActivation) return;
  FNiveauActivation = aNiveau;
  if (!FTracesControle) return;
  // Calls `EcrireLigne` directly, since `Tracer` would filter out the line that announces level 0.
  EcrireLigne(aNiveau <= 0 ? LoadResString(RS_TraceDesactivee)
                           : plat::Format(LoadResString(RS_TraceActivee), {aNiveau}));
}

void TTraceSimple::Desactiver() {
  if (FNiveauActivation == 0) return;
  // Must come before the level is reset: the line has level 1, and `Tracer` would drop it once the
  // level is 0.
  TracerSi(LoadResString(RS_TraceDesactivee), FTracesControle, 1);
  FNiveauActivation = 0;
}

void TTraceSimple::Indenter() { FNiveauIndentation += 2; }

void TTraceSimple::Desindenter() {
  // Starting at 0 and moving by 2, the indentation stays even and never goes negative; an
  // unmatched call at 0 changes nothing.
  if (FNiveauIndentation > 1) FNiveauIndentation -= 2;
}

void TTraceSimple::Tracer(const Chaine& aTrace, int32_t aNiveau) {
  // At level 2, messages of levels 1 and 2 are written and those of level 3 are dropped.
  if (FNiveauActivation >= aNiveau) EcrireLigne(aTrace);
}

void TTraceSimple::TracerSi(const Chaine& aTrace, bool aCond, int32_t aNiveau) {
  if (aCond) Tracer(aTrace, aNiveau);
}

void TTraceSimple::FormatterEtTracer(std::u16string_view aFormat, std::initializer_list<plat::FormatArg> aArgs,
                                     int32_t aNiveau) {
  // Tested before formatting, so a filtered message costs no formatting work.
  if (FNiveauActivation < aNiveau) return;
  try {
    EcrireLigne(plat::Format(aFormat, aArgs));
  } catch (...) {
    // A format that does not fit its arguments loses the line.
  }
}

void TTraceSimple::Effacer() { TFile::Delete(GetNomFichierCourant()); }

void TTraceSimple::SetActif(bool aActif) {
  if (aActif) {
    // Sets level 1 whatever the level was, so a trace running at 5 drops to 1.
    Activer(1);
  } else {
    Desactiver();
  }
}

Chaine TTraceSimple::GetNomFichier(const Chaine& ANomFichier) {
  const Chaine courant = GetNomFichierCourant();
  const Chaine extension = ExtractFileExt(courant);
  // For a current file "/t/App.Reseau.traces" and the name "x", this gives
  // "/t/App.Reseau/x.traces". The extension is added here, so the name must come without it.
  return IncludeTrailingPathDelimiter(ChangeFileExt(courant, Chaine())) + ANomFichier + extension;
}

std::vector<Chaine> TTraceSimple::GetFichiers() {
  const Chaine courant = GetNomFichierCourant();
  std::vector<Chaine> r =
      TDirectory::GetFiles(ChangeFileExt(courant, Chaine()), u"*" + ExtractFileExt(courant), true);
  // `std::unique` removes only neighbouring duplicates, hence the sort first.
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

void TTraceSimple::EffacerFichier(const Chaine& ANomFichier) { TFile::Delete(GetNomFichier(ANomFichier)); }

// ---------------------------------------------------------------------------
// By name

TTraceSimple* TTraceSimple::Trouver(const Chaine& aNomTrace) {
  // Searching does not create the list. Otherwise the oldest trace of that name wins, and the
  // pointer returned stays owned elsewhere.
  if (!GListeTraces) return nullptr;
  for (TTraceSimple* t : *GListeTraces) {
    if (t->FNomTrace == aNomTrace) return t;
  }
  return nullptr;
}

void TTraceSimple::Activer(const Chaine& aNomTrace, int32_t aNiveau) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Activer(aNiveau);
}
void TTraceSimple::Desactiver(const Chaine& aNomTrace) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Desactiver();
}
void TTraceSimple::Indenter(const Chaine& aNomTrace) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Indenter();
}
void TTraceSimple::Desindenter(const Chaine& aNomTrace) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Desindenter();
}
void TTraceSimple::Tracer(const Chaine& aNomTrace, const Chaine& aTrace, int32_t aNiveau) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Tracer(aTrace, aNiveau);
}
void TTraceSimple::TracerSi(const Chaine& aNomTrace, const Chaine& aTrace, bool aCond, int32_t aNiveau) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->TracerSi(aTrace, aCond, aNiveau);
}
void TTraceSimple::FormatterEtTracer(const Chaine& aNomTrace, std::u16string_view aFormat,
                                     std::initializer_list<plat::FormatArg> aArgs, int32_t aNiveau) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->FormatterEtTracer(aFormat, aArgs, aNiveau);
}
void TTraceSimple::Effacer(const Chaine& aNomTrace) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Effacer();
}
bool TTraceSimple::GetActif(const Chaine& aNomTrace) {
  TTraceSimple* t = Trouver(aNomTrace);
  // False both for an unknown name and for a trace that is off.
  return t && t->GetActif();
}
void TTraceSimple::SetActif(const Chaine& aNomTrace, bool aActif) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->SetActif(aActif);
}

// ---------------------------------------------------------------------------
// The traces of the system

int32_t NiveauTraceRegistre(const Chaine& ANomValeur) {
  TRegistre r;
  r.SetRacine(u"Software\\Morvane\\Traces");
  return r.LireMachineClefInt(ANomValeur, 0);
}

Chaine NomFichierTraceProgramme(const Chaine& AFin) {
  // The folder and the file name are joined without a separator, so the folder must already end
  // with one. A program "serveur.exe" with ".Reseau.traces" gives "serveur.Reseau.traces".
  return ChangeFileExt(RepertoireApplication() + ExtractFileName(TCmdLine::ParamStr(0)), AFin);
}

TTraceSimple* CreerTraceSysteme(TypeTraceSysteme ATrace) {
  struct Description {
    const char16_t* Nom;
    const char16_t* Fin;
    int32_t NbNiveaux;
    bool LignesDeControle;
  };
  // Indexed by `TypeTraceSysteme`, so the rows must keep the order of that enumeration, and a new
  // value needs its row at the same place.
  static constexpr Description CTraces[] = {
      {u"Reseau", u".Reseau.traces", 9, true},
      {u"EtatsClient", u".Etats.traces", 2, false},
      {u"TraceTempsTransfertFlux", u".TempsTransfertFlux.traces", 2, true},
  };
  const Description& d = CTraces[ATrace];
  TTraceSimple* t = Creer<TTraceSimple>(d.Nom, NomFichierTraceProgramme(d.Fin), true, d.NbNiveaux, d.LignesDeControle, 0);
  // The level is read once, here; later changes to the setting or option do not reach the trace by
  // themselves. The new trace is at 0, so a level of 0 returns at once and writes nothing, while 3
  // with control lines on writes "Trace activée (3)." as its first line.
  t->Activer(ATrace == ttsTempsTransfertFlux ? static_cast<int32_t>(OptionsLibrairies.TraceChargementBase)
                                             : NiveauTraceRegistre(d.Nom));
  return t;
}
