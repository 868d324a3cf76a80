// An observer of the reading of bases, for measurements: told after each
// datum of a base file or a base stream is read (its initial articles
// handled), with the base and the datum's name. None by default; the load
// benchmark times each table with it.
//
// Thread contract: set it while no base is being read; it is called on the
// thread that reads.
#pragma once

#include <functional>

#include "platform/text/Text.h"

class TNetBase;

using TObservateurLectureNetDonnee = std::function<void(TNetBase*, const Chaine&)>;
// Replaces the observer (nil: none).
void DefinirObservateurLectureNetDonnee(TObservateurLectureNetDonnee AObservateur);
