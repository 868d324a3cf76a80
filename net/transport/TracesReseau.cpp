/*
 * Creates the network traces, holds the broadcast address and filters trace lines.
 */
#include "net/transport/TracesReseau.h"

#include "net/transport/RegistreOrdres.h"

void InitialiserTracesReseau() {
  // The static's initialiser runs the lambda on the first call alone; a trace already present
  // under its name is kept.
  static const bool faite = [] {
    if (!TTraceSimple::Trouver(NomTraceReseau)) CreerTraceSysteme(ttsReseau);
    if (!TTraceSimple::Trouver(NomTraceTempsTransfertFlux)) CreerTraceSysteme(ttsTempsTransfertFlux);
    TTraceProtocole::Instance();
    AdresseDiffusion();
    return true;
  }();
  (void)faite;
}

const TIPAddress& AdresseDiffusion() {
  static const TIPAddress adresse = *TIPAddress::Parse(u"255.255.255.255");
  return adresse;
}

void TracerReseau(std::u16string_view AFormat, std::initializer_list<plat::FormatArg> AArgs, int32_t ANiveau) {
  // The level is tested first, so a trace that is off costs no formatting.
  if (TTraceSimple* t = TTraceSimple::Trouver(NomTraceReseau); t && t->Niveau() > 0)
    t->FormatterEtTracer(AFormat, AArgs, ANiveau);
}
