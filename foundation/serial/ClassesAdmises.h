// The classes that a stream from a source that is not trusted may name.
//
// A formatter recreates every object it reads from the class named on the
// stream. Reading what a peer sends (or a file another program wrote), it
// must recreate only the classes registered for that purpose: a formatter
// given a set of admitted classes (`TCustomFormatter::SetClassesAdmises`)
// treats any other name as unknown ("Les méta-informations de nom "%s" sont
// incomplètes ou manquantes."), before anything of it is created. Without a
// set, every class of the registry that has an instanciator can be read.
//
// Thread contract: a set is filled at start-up (unit initialisations),
// under the registry's lock, and read afterwards from any thread.
#pragma once

#include <unordered_set>

#include "foundation/object/MetaInfo.h"

struct IClassesAdmises : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{0F6B5E0C-2D7A-4C55-9C1E-6A3B8E2F4D17}");
  // True when an object of exactly this class may be created from a stream.
  virtual bool Admet(TClass AClasse) = 0;
};

class TClassesAdmises : public TObjetInterfacable, public virtual IClassesAdmises {
  ZV_INTERFACES(TObjetInterfacable, IClassesAdmises)
 public:
  TClassesAdmises() : TObjetInterfacable(true) {}
  // Admits the class itself (not its subclasses: each is admitted by name).
  void Admettre(TClass AClasse);
  bool Admet(TClass AClasse) override;

 private:
  std::unordered_set<TClass> FClasses;
};
