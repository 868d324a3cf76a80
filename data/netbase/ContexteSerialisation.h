// The serialisation context: objects and interfaces known to a reader by
// name, that what is being read may refer to without carrying them (a
// modification command stores only the name of its datum and finds the
// datum through the context). It travels with the formatter
// (`IFormatter::SetContexte`). Names are compared exactly; objects are not
// owned, interfaces are held by a counted reference.
//
// Thread contract: a context belongs to the thread of its reader.
#pragma once

#include <map>

#include "foundation/object/TObjetInterfacable.h"

struct IContexteSerialisation : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{665A926C-FCCC-4A68-93AB-744271BB08A1}");
  // Raises EListError for an unknown name.
  virtual TObject* ObjetConnu(const Chaine& ANom) = 0;
  // Registers or replaces; nil removes the name.
  virtual void DeclarerObjetConnu(const Chaine& ANom, TObject* AObjet) = 0;
  virtual void InterfaceConnue(const Chaine& ANom, TRef<IInterface>& AInterface) = 0;
  virtual void DeclarerInterfaceConnue(const Chaine& ANom, const TRef<IInterface>& AInterface) = 0;
};

class TContexteSerialisation : public TObjetInterfacable, public virtual IContexteSerialisation {
  ZV_INTERFACES(TObjetInterfacable, IContexteSerialisation)
 public:
  explicit TContexteSerialisation(bool ADetacher = true) : TObjetInterfacable(ADetacher) {}
  TObject* ObjetConnu(const Chaine& ANom) override;
  void DeclarerObjetConnu(const Chaine& ANom, TObject* AObjet) override;
  void InterfaceConnue(const Chaine& ANom, TRef<IInterface>& AInterface) override;
  void DeclarerInterfaceConnue(const Chaine& ANom, const TRef<IInterface>& AInterface) override;

 private:
  std::map<Chaine, TObject*> FObjetsConnus;
  std::map<Chaine, TRef<IInterface>> FInterfacesConnues;
};
