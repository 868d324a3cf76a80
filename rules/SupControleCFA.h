// The control of apprenticeship hours for one teacher: the yearly totals
// the teacher's courses put into the "T1" and "T3" rubrics and into the
// "CFA" family itself, and the minutes that remain available in the
// teacher's weekly quotas once the rubrics are counted, read from the
// totals by family of subjects (SupCumulFamille.h).
//
// The results are one state of the process: a computation replaces them,
// and a computation that does not apply (apprenticeship mode off, current
// resource not a teacher) leaves them as they were; the texts read them.
//
// Thread contract: main thread only.
#pragma once

#include "platform/text/Text.h"

class TBaseXiZV;

// Computes the state for the current resource of the base (the working
// copy when none is given); with AReinitialiser the state is emptied and
// the week totals are read again first. The quota and status tables'
// cursors are restored.
void CalculerControleCFA(bool AReinitialiser, TBaseXiZV* ABase = nullptr);
// Empties every week array and total.
void ReinitialiserControleCFA();

// The totals as durations ("1h05"), empty when 0 or negative: the "T1"
// rubric, the family's own row, the available minutes, the "T3" rubric.
Chaine StrTotalT1ControleCFA();
Chaine StrTotalT2ConvControleCFA();
Chaine StrTotalT2RealControleCFA();
Chaine StrTotalT3ControleCFA();
