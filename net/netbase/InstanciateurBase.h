// Base instanciators: each creates, for a base number, the pair Xi base and
// net base that the list of net bases keeps (net/netbase/ListeNetBases.h),
// and customises every net base it created: it gives the formatter classes
// of its files, publishes the main base (number 0, the one objects received
// from the server are attached to) and equips it with its proxy lists.
//
// At most one base is published at a time. Publishing gives the server
// interlocutor a serialisation context on the base, so that objects read
// from the server's orders find the base's net data by name; unpublishing
// clears it. `GetNetBasePubliee` raises "Aucune base n'est publiée" before
// the first publication; publishing a second base raises "Impossible de
// publier deux bases".
//
// Thread contract: main thread.
#pragma once

#include "data/netbase/ContexteSerialisation.h"
#include "net/netbase/NetBaseTrans.h"

class TInterlocuteur;

struct IInstanciateurBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{9D3F6A21-4B7C-4E85-8F10-6A2C5E9B7D43}");
  // The pair of that number, owned by the caller (the list of net bases).
  virtual void InstancierBase(int32_t ARangBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) = 0;
  virtual TNetBase* GetNetBasePubliee() = 0;
  virtual void SetNetBasePubliee(TNetBase* AValeur) = 0;
};

inline constexpr char16_t SAucuneBasePubliee[] = u"Aucune base n'est publiée";
inline constexpr char16_t SDeuxBasesPubliees[] = u"Impossible de publier deux bases";

class TCustomInstanciateurBase : public TObjetInterfacable,
                                 public virtual IPersonnalisationNetBase,
                                 public virtual IInstanciateurBase {
  ZV_INTERFACES(TObjetInterfacable, IPersonnalisationNetBase, IInstanciateurBase)
 public:
  // Self-freeing.
  TCustomInstanciateurBase() : TObjetInterfacable(true) {}

  void InstancierBase(int32_t ARangBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override = 0;
  // At an opening that is not a load from the stream: nothing here.
  void SurOuvertureBase(TNetBase* ANetBase) override {}
  // Publishes the base of number 0 (only that one).
  void PublierSiBasePrincipale(TNetBase* ANetBase) override;
  // Publishes nil when the base is the published one.
  void DepublierBase(TNetBase* ANetBase) override;
  // None here: the base keeps its own.
  TRef<TListeNetFormatterClass> DonnerListeNetFormatterClass() override { return nullptr; }
  // The interlocutor whose serialisation context follows the published
  // base (nil: none).
  virtual TInterlocuteur* GetInterlocuteurServeur() = 0;

  TNetBase* GetNetBasePubliee() override;
  void SetNetBasePubliee(TNetBase* AValeur) override;
  // Without raising: nil when none.
  TNetBase* NetBasePubliee() const { return FNetBasePubliee; }

 private:
  TNetBase* FNetBasePubliee = nullptr;  // not owned
};

// The context of what is read for a base: a name is first the base's net
// datum of that name, then what the context was told.
class TContexteSerialisationNetBase : public TContexteSerialisation {
 public:
  explicit TContexteSerialisationNetBase(TNetBase* ANetBase) : FNetBase(ANetBase) {}
  TObject* ObjetConnu(const Chaine& ANom) override;
  TNetBase* NetBase() const { return FNetBase; }

 private:
  TNetBase* FNetBase;  // not owned
};
