// The help and formatted-message service, registered in the extension
// registry by the application; the toolkit's title bands show help through
// it.
//
// Thread contract: main thread only.
#pragma once

#include "foundation/object/Interface.h"
#include "platform/text/Text.h"

struct IMonsieurFiche : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{DA2A1438-2E27-402D-9781-EA0A61FE00FE}");
  virtual void AfficherMessageFormate(const Chaine& AIdentifiant) = 0;
  virtual Chaine TitreMessageFormate(const Chaine& AIdentifiant) = 0;
  // Shows the help of that identifier.
  virtual void AfficherAide(const Chaine& AIdentifiant) = 0;
  // The title of that help (a help button's hint).
  virtual Chaine TitreAide(const Chaine& AIdentifiant) = 0;
};

// The registered service; nil when none is registered.
TRef<IMonsieurFiche> GetMonsieurFiche();
