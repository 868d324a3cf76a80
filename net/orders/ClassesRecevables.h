// The classes a peer may name, and the formatters that read what peers
// send.
//
// Whatever a peer sends is read by a formatter that recreates objects only
// of the classes registered here for that purpose: network orders (each
// order class declares itself), results and errors, the serialisable
// exceptions, and the values that orders carry. Any other class name reads
// as an unknown class and the reading stops with its error, before anything
// of it is created.
//
// Thread contract: registration at start-up (unit initialisations) or on
// the main thread; reading from any thread.
#pragma once

#include "foundation/object/Resultat.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/ClassesAdmises.h"

// The process-wide set of classes a peer may name.
const TRef<TClassesAdmises>& ClassesRecevables();
// Admits the class (and declares its entry, so that it is found by name).
void DeclarerClasseRecevable(const TClasseObjetSerialisable* AClasse);
void DeclarerClasseRecevable(const TClasseExceptionSerialisable* AClasse);

// A binary formatter in UTF-8 over AStream for what a peer sent or is
// sent, that admits only the classes above. The caller owns it.
TBinaryFormatter* CreerFormatterPair(TStream* AStream, bool AOwnedStream);

// Admits the results, errors, exceptions and order values known below the
// networking (done by the unit's initialisation).
void DeclarerClassesRecevablesDeBase();
