// The product's print definitions: the application-wide object through which
// reports find their page layouts and options. Registered at start-up under
// both of its interfaces.
#pragma once

#include "foundation/object/TObjetInterfacable.h"

struct IDefinitionImpression : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{21DC3C27-800B-4C83-B8F7-6B8CA58AEEC0}");
};

struct IDefinitionImpressionZV : virtual IDefinitionImpression {
  static constexpr TGUID IID = TGUID::Parse("{954377C1-EB20-4818-A0EB-B252057FC69A}");
  using Parent = IDefinitionImpression;
};

class TDefinitionImpressionZV : public TObjetInterfacable, public virtual IDefinitionImpressionZV {
  ZV_INTERFACES(TObjetInterfacable, IDefinitionImpressionZV)
 public:
  TDefinitionImpressionZV() : TObjetInterfacable(true) {}
};

TRef<IDefinitionImpressionZV> GetDefinitionImpressionZV();
