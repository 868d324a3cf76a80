#include "app/startup/ApplicationZVBase.h"

void TApplicationZVBase::Initialize() {
  TApplicationZV::Initialize();
  // Here, as their subsystems come: the updater of global tables on the list
  // of net bases, the news-feed manager (IGestionInfosDynamiques) and the
  // subscription to the authorisation-change event.
}

void TApplicationZVBase::Finalize() {
  // Here, in reverse: the updater cleared, the subscription dropped,
  // IGestionInfosDynamiques removed.
  TApplicationZV::Finalize();
}

TApplicationZVBase& TApplicationZVBase::GetApplicationZVBase() { return InstanceApplicationDe<TApplicationZVBase>(); }
TApplicationZVBase& ApplicationZVBase() { return TApplicationZVBase::GetApplicationZVBase(); }
