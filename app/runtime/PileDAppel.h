// Call stacks for diagnostics: the chain of calls that led to the current
// point, rendered one numbered line per call with the module, line and
// routine of each return address when the debug information knows them.
//
// The debug information here is the program's own symbol tables (routine
// names of the symbols the executable exports); source lines are not known.
// Parameter dumps of call frames are not made.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/app/Application.h"
#include "platform/text/Text.h"

// What the debug information knows of one address.
struct TInfosDebugAdresse {
  Chaine Unite;    // source unit, empty when unknown
  Chaine Ligne;    // line number text, empty when unknown
  Chaine Routine;  // routine name, empty when unknown
};

// The source of debug information; the default one reads the program's own
// symbols. Tests and programs may install another (nil: none at all).
class ISourceInfosDebug {
 public:
  virtual ~ISourceInfosDebug() = default;
  // False when the address lies outside the program's code.
  virtual bool Decrire(uintptr_t AAdresse, TInfosDebugAdresse& AInfos) = 0;
};
void InstallerSourceInfosDebug(std::shared_ptr<ISourceInfosDebug> ASource);
std::shared_ptr<ISourceInfosDebug> SourceInfosDebug();

class TAppel {
 public:
  explicit TAppel(uintptr_t AAdresse) : FAdresse(AAdresse) {}
  uintptr_t Adresse() const { return FAdresse; }
  Chaine StrInfosAppel(int AMaxTailleModules, int AMaxTailleLignes, bool AAvecParametres) const;

 private:
  uintptr_t FAdresse;  // the return address minus 4: inside the calling instruction
};

class TPileDAppel {
 public:
  // Captures the current chain, without the innermost ANombreAppelsAIgnorer
  // calls (this constructor itself is never part of it).
  explicit TPileDAppel(int ANombreAppelsAIgnorer);
  // A chain of given addresses (already return address minus 4).
  explicit TPileDAppel(std::vector<uintptr_t> AAdresses);
  int CompteurAppels() const { return static_cast<int>(FAppels.size()); }
  const TAppel& Appel(int i) const { return FAppels[static_cast<size_t>(i)]; }
  Chaine StrPileDAppel() const;

 private:
  std::vector<TAppel> FAppels;
};

using TExceptionProc = std::function<void(const void* ASender, std::exception_ptr AException)>;

// Takes over the platform application's handler of unhandled exceptions
// while active: they go to the procedure when one is set, else to the
// handler that was in place before; switching off puts that handler back.
class TErreurDExecution {
 public:
  ~TErreurDExecution() { SetActif(false); }
  bool Actif() const { return FActif; }
  void SetActif(bool AActif);
  void SetSurErreurDExecution(TExceptionProc p) { FSurErreurDExecution = std::move(p); }

 private:
  bool FActif = false;
  std::function<void(std::exception_ptr, const void*)> FAncienException;
  TExceptionProc FSurErreurDExecution;
};
