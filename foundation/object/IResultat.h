// The interfaces of result trees.
//
// Every operation whose outcome a caller must inspect reports an `IResultat`:
// nodes carrying a message, an error flag and a cancellation flag, whose
// children are the results of the sub-operations. Nil, or a tree without
// error, means success. The implementations (`TResultat`, `TErreur` ...) are
// in Resultat.h; the interfaces are declared apart because the object
// model's own services report through them and sit below the serialisable
// objects that the implementations are.
#pragma once

#include <vector>

#include "foundation/object/Interface.h"

struct IResultat;
using IResultats = std::vector<TRef<IResultat>>;

struct IResultat : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{AC15BF1D-9D54-4066-8558-52E28EF62EC8}");
  virtual Chaine GetMessage() = 0;
  virtual bool GetEstUneErreur() = 0;
  virtual bool GetEstAnnulation() = 0;
  virtual int NombreFils() = 0;
  virtual IResultats Fils() = 0;
  virtual IResultats Descendants() = 0;
  virtual void DeclencherException() = 0;  // raises the result as an exception
  virtual void Add(const TRef<IResultat>& AResultat) = 0;
  virtual void AddTo(const TRef<IResultat>& AResultat) = 0;
};

struct IErreur : virtual IResultat {
  static constexpr TGUID IID = TGUID::Parse("{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}");
  using Parent = IResultat;
  virtual void AjouterAErreur(TRef<IErreur>& AErreur, const Chaine& AMessage) = 0;
};

// True when the result is an error (nil is success).
inline bool EstUneErreur(const TRef<IResultat>& r) { return r && r->GetEstUneErreur(); }
