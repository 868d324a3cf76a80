// Simple traces: named, levelled trace files.
//
// A `TTraceSimple` appends lines to its file when its level (0 = off) is at
// least the message's; a message of level 0 is always written. The file is
// opened, appended to and closed for every line, so other programs can read
// it between writes and a deleted file is simply made again. Lines are UTF-8
// (no byte-order mark), ended by CR LF; a dated trace starts each line with
// "dd/mm/yyyy hh:nn:ss:zzz : ". Tracing never raises: a line that cannot be
// written is lost.
//
// Every trace enters a process-wide list when created and leaves it when
// destroyed; the operations by name act on the first trace of that name
// (case counts) and do nothing when there is none. Traces still listed when
// the program ends are destroyed.
//
// The traces of the system each sit beside the program, named after it with
// its extension replaced (`CreerTraceSysteme`); their levels come from the
// machine-wide settings under "Software\Morvane\Traces" or from an option.
//
// Thread contract: none, no lock; traces belong to the main thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "foundation/object/TObjetInterfacable.h"
#include "platform/text/Format.h"

// The files of a trace, as the debug pages list and serve them.
struct IFichiersTrace : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{3D3B7DF5-EEE6-4505-8581-F4B51070238A}");
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AActif) = 0;
  virtual Chaine GetNom() = 0;
  virtual Chaine GetTypeMime() = 0;
  virtual std::vector<Chaine> GetFichiers() = 0;
  virtual Chaine GetNomFichier(const Chaine& ANomFichier) = 0;
  virtual Chaine GetNomFichierCourant() = 0;
  virtual void EffacerFichier(const Chaine& ANomFichier) = 0;
  virtual void SetTailleMaximal(uint32_t ATailleMaxMo) = 0;
};

class TTraceSimple : public TObjetInterfacable, public IFichiersTrace {
  ZV_INTERFACES(TObjetInterfacable, IFichiersTrace)
 public:
  // Level 0, indentation 0. Frees itself on its last release.
  TTraceSimple(const Chaine& aNomTrace, const Chaine& aNomFichier, bool aTraceDatee, int32_t aNbNiveaux,
               bool aTracesDeControle, uint32_t aTailleMaximalMo);
  ~TTraceSimple() override;

  // A new level; with level-change lines on, writes "Trace désactivée." (0
  // or less) or "Trace activée (<n>).", whatever the level.
  void Activer(int32_t aNiveau);
  // Writes "Trace désactivée." (with level-change lines on) and turns the
  // trace off.
  void Desactiver();
  // Indentation plus 2; minus 2 when above 1.
  void Indenter();
  void Desindenter();
  void Tracer(const Chaine& aTrace, int32_t aNiveau);
  void TracerSi(const Chaine& aTrace, bool aCond, int32_t aNiveau);
  void FormatterEtTracer(std::u16string_view aFormat, std::initializer_list<plat::FormatArg> aArgs, int32_t aNiveau);
  // Deletes the current trace file.
  void Effacer();

  // The same, by name.
  static TTraceSimple* Trouver(const Chaine& aNomTrace);
  static void Activer(const Chaine& aNomTrace, int32_t aNiveau);
  static void Desactiver(const Chaine& aNomTrace);
  static void Indenter(const Chaine& aNomTrace);
  static void Desindenter(const Chaine& aNomTrace);
  static void Tracer(const Chaine& aNomTrace, const Chaine& aTrace, int32_t aNiveau);
  static void TracerSi(const Chaine& aNomTrace, const Chaine& aTrace, bool aCond, int32_t aNiveau);
  static void FormatterEtTracer(const Chaine& aNomTrace, std::u16string_view aFormat,
                                std::initializer_list<plat::FormatArg> aArgs, int32_t aNiveau);
  static void Effacer(const Chaine& aNomTrace);
  static bool GetActif(const Chaine& aNomTrace);
  static void SetActif(const Chaine& aNomTrace, bool aActif);

  const Chaine& NomTrace() const { return FNomTrace; }
  Chaine NomFichier() { return GetNomFichierCourant(); }
  int32_t Niveau() const { return FNiveauActivation; }
  int32_t NbNiveaux() const { return FNbNiveaux; }
  int32_t NiveauIndentation() const { return FNiveauIndentation; }
  bool TraceDatee() const { return FTraceDatee; }
  void SetTraceDatee(bool v) { FTraceDatee = v; }
  uint32_t TailleMaximalMo() const { return FTailleMaximalMo; }

  // IFichiersTrace
  bool GetActif() override { return FNiveauActivation > 0; }
  void SetActif(bool aActif) override;
  Chaine GetNom() override { return FNomTrace; }
  Chaine GetTypeMime() override { return u"text/plain"; }
  // The names of the files "*<extension>" of the folder named after the
  // trace's path without its extension, sorted, without duplicates.
  std::vector<Chaine> GetFichiers() override;
  // That folder, joined with ANomFichier and the trace's extension.
  Chaine GetNomFichier(const Chaine& ANomFichier) override;
  Chaine GetNomFichierCourant() override { return FNomFichierTrace; }
  void EffacerFichier(const Chaine& ANomFichier) override;
  void SetTailleMaximal(uint32_t ATailleMaxMo) override { FTailleMaximalMo = ATailleMaxMo; }

 protected:
  // Called just before a new trace file is created.
  virtual void AvantCreationFichier() {}

 private:
  void EcrireLigne(const Chaine& aTrace);

  Chaine FNomTrace;
  Chaine FNomFichierTrace;
  int32_t FNbNiveaux;
  int32_t FNiveauActivation = 0;
  int32_t FNiveauIndentation = 0;
  bool FTraceDatee;
  bool FTracesControle;
  uint32_t FTailleMaximalMo;
};

// The level of a trace kept in the machine-wide settings: the integer value
// ANomValeur of "Software\Morvane\Traces"; 0 when absent.
int32_t NiveauTraceRegistre(const Chaine& ANomValeur);

// The traces of the system.
enum TypeTraceSysteme : uint8_t {
  ttsReseau,                   // "Reseau": 9 levels, level from the settings value "Reseau"
  ttsEtatsClient,              // "EtatsClient": 2 levels, no level-change lines, value "EtatsClient"
  ttsTempsTransfertFlux,       // "TraceTempsTransfertFlux": 2 levels, option reseau.TraceChargementBase
};
// The program's path with its extension replaced by AFin (".Reseau.traces").
Chaine NomFichierTraceProgramme(const Chaine& AFin);
// Creates the trace (dated, maximum size 0, beside the program) and gives
// it its level.
TTraceSimple* CreerTraceSysteme(TypeTraceSysteme ATrace);
