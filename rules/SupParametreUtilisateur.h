// The block of display settings of older per-user parameter files: its
// bytes are consumed so that the rest of the file can be read, into the
// users layer's process-wide list and print values
// (ValeursFichierParametres), which nothing else reads.
//
// Thread contract: main thread.
#pragma once

#include <functional>

#include "app/system/Version.h"
#include "foundation/serial/Streams.h"

// Nine one-byte settings, a tenth from version 7.0.99 and an eleventh from
// 8.0.5, read in that order; false at the first byte the stream lacks. The
// progress is not reported.
bool LireReglagesAffichageFichierParametres(TStream* AFlux, const TypeVersion& AVersionFichier,
                                            const std::function<void(int)>& AProgression = {});
