// The work session of a base: told of every change of its net tables, so
// that the base knows it holds unsaved changes. Only the operations the net
// tables call are declared here; the work sessions implement them.
#pragma once

#include "foundation/object/Interface.h"

struct ISessionDeTravail : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{ABDCEADC-0EEF-4706-AD17-CE837023DE36}");
  virtual void ReInitialiserSession() = 0;
  virtual void DeclencherSessionModifiee() = 0;
  virtual bool GetSessionModifiee() = 0;
};
