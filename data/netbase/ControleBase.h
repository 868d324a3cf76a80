// The control of a base, answered by the base's control file: whether that
// file is open, whether the server's updates are applied, and whether
// modifications are saved to the base's files.
#pragma once

#include "foundation/object/Interface.h"

struct IControleBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{C83D2A51-0B7E-4F96-A4E3-5D1B9C6F2E08}");
  virtual bool GetFichierControleOuvert() = 0;
  virtual bool GetMiseAJourActive() = 0;
  virtual void SetMiseAJourActive(bool AValeur) = 0;
  virtual bool GetSauverModifications() = 0;
  virtual void SetSauverModifications(bool AValeur) = 0;
};
