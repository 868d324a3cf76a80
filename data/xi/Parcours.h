// Walk support: the routines a walk over a table calls for each article.
//
// A walk routine takes its parameter and answers a Boolean (an action that
// answers true stops the walk; a filter that answers true keeps the
// article). `TypeProcedureParcoursObject` is the callable form, which also
// holds a plain routine.
#pragma once

#include <functional>

using TypeProcedureParcours = bool (*)(void* AParametre);
using TypeProcedureParcoursObject = std::function<bool(void* AParametre)>;

// Wraps a plain routine as the callable form.
class TAppelRoutine {
 public:
  explicit TAppelRoutine(TypeProcedureParcours ARoutine) : FRoutine(ARoutine) {}
  TypeProcedureParcoursObject ProcedureParcoursObjet() const {
    TypeProcedureParcours r = FRoutine;
    return [r](void* p) { return r(p); };
  }

 private:
  TypeProcedureParcours FRoutine;
};

// Stock routines: always true; add 1 to the Integer the parameter points to
// and answer false (a counter).
bool ParcoursToujoursVrai(void* AParametre);
bool ParcoursCompter(void* AParametre);
