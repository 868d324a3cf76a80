// Temporary objects and their deferred destruction.
//
// An object handed around without a clear last owner can be marked
// temporary: it is then owned by the collector, which frees every temporary
// object of the thread at the next collection, last marked first.
// Collections run on the main thread whenever the message queue is empty
// (the collector is an application service of kind `S_Defaut`), so a
// temporary object survives at least until control returns to the loop.
// Clearing the mark takes the object back from the collector, whichever
// operation clears it; freeing a temporary object directly is allowed too.
//
// Thread contract: each thread marks into its own list; the objects of a
// thread that has ended are freed by the next collection of the main thread.
//
// The collector itself (`TSingletonRamasseMiettes`) is declared in
// foundation/object/RamasseMiettes.h.
#pragma once

#include "foundation/object/TObjetInterfacable.h"

struct IAffectationTemporaire : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{8638122B-7032-4D53-891D-9CAB88D654E1}");
  virtual void AffecterEstTemporaire(bool Value) = 0;
};

struct IObjetTemporaire : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{397ECA05-205C-468F-B884-4B81E979DA40}");
  virtual bool GetEstTemporaire() = 0;
  virtual void SetEstTemporaire(bool Value) = 0;
};

class TObjetTemporaire : public TObjetInterfacable,
                         public virtual IAffectationTemporaire,
                         public virtual IObjetTemporaire {
  ZV_INTERFACES(TObjetInterfacable, IAffectationTemporaire, IObjetTemporaire)
 public:
  explicit TObjetTemporaire(bool ADetacher = false) : TObjetInterfacable(ADetacher) {}
  TObjetTemporaire(IInterface* AConteneur, bool ADetacher) : TObjetInterfacable(AConteneur, ADetacher) {}
  ~TObjetTemporaire() override {
    if (FRecense) QuitterRamasseMiettes();
  }

  // Stores the flag (the collector calls it as it takes or gives back the
  // object); composite objects override it to mark their parts too.
  // Clearing the flag of an object the collector holds first takes it back
  // from the collector, so no entry outlives the object.
  void AffecterEstTemporaire(bool Value) override;
  bool GetEstTemporaire() override { return FEstTemporaire; }
  // True hands the object to the collector, false takes it back.
  void SetEstTemporaire(bool Value) override;
  bool EstTemporaire() const { return FEstTemporaire; }

 private:
  friend class TServiceRamasseMiettes;
  bool FEstTemporaire = false;
  bool FRecense = false;  // listed by the collector (set by it alone)
  void QuitterRamasseMiettes();
};
