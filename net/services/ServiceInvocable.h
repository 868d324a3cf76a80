// Invocable services, their proxies and the proxy lists.
//
// A service is an interface whose operations return an `IResultat`. A
// caller asks a proxy list for it by the interface's GUID (`GetService`)
// and calls what it gets back: the implementation itself when the proxy is
// local, or the proxy, which sends each call through its invoker (a remote
// proxy, net/services/OrdreInvocationService.h). A service interface is
// declared once with `ZV_INTERFACE_SERVICE` (ProxyGenerique.h).
//
// Special authorisation bits carried by every call: 1 = processed with the
// primary server interlocutor, 2 = with the active one, 4 = allowed in
// temporary consultation, 8 = allowed in exclusive mode, 16 = user base.
//
// Thread contract: main thread.
#pragma once

#include <cstring>
#include <map>
#include <vector>

#include "data/netbase/TransactionBase.h"
#include "foundation/object/IResultat.h"
#include "foundation/object/Serialisable.h"
#include "foundation/serial/Streams.h"
#include "net/orders/ObjetReseau.h"

class TBaseXi;
class TXiClientServeur_;


inline constexpr int32_t KAutorisationServeurPrincipal = 1;
inline constexpr int32_t KAutorisationServeurActif = 2;
inline constexpr int32_t KAutoriseeEnConsultTemporaire = 4;
inline constexpr int32_t KAutoriseeEnModeExclusif = 8;
inline constexpr uint32_t KVisibiliteTous = 0xFFFFFFFFu;

// The sender of remote calls.
struct IInvocateurService : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{CE9E0713-0EB7-4B55-BEE5-1635DC1EADD8}");
  // Sends one call: the stream holds the inputs from its start; on return
  // it holds the outputs from its start. A failure raises.
  virtual void Invoquer(const TGUID& AService, int32_t AIndiceMethode, int32_t AAutorisationsSpeciales,
                        TMemoryStream* ADonnees) = 0;
  virtual uint32_t GetTypeDeClient() = 0;
  virtual int32_t GetAutorisationsDeBase() = 0;
  virtual void SetAutorisationsDeBase(int32_t AValeur) = 0;
  virtual TRef<IInterface> GetContexteSerialisation() = 0;
};

struct IProxyServiceInvocable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{B670E164-117C-42AD-A167-7BED7ED77EDA}");
  virtual TGUID GetService() = 0;
  virtual void SetService(const TGUID& AValeur) = 0;
  virtual TRef<IInterface> GetServiceImpl() = 0;
  virtual void SetServiceImpl(const TRef<IInterface>& AValeur) = 0;
  virtual uint32_t GetVisibilite() = 0;
  virtual void SetVisibilite(uint32_t AValeur) = 0;
  virtual TRef<IInvocateurService> GetInvocateur() = 0;
  virtual void SetInvocateur(const TRef<IInvocateurService>& AValeur) = 0;
  // Runs one call described by the stream against the implementation and
  // replaces the stream's content by the outputs.
  virtual void InvoquerLocalement(int32_t AIndiceMethode, const TRef<IInterface>& AContexte,
                                  TMemoryStream* ADonnees) = 0;
};

// The optional extension of the connected users: for a user number,
// whether that user is connected. Nobody in this program registers it; the
// accessor answers nil then, and its callers compare with the connected
// user instead.
struct IExtensionUtilisateursConnus : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{4BB83311-72B8-4400-A065-56720087C40D}");
  virtual bool UtilisateurConnu(uint32_t ANumeroUtilisateur) = 0;
};
TRef<IExtensionUtilisateursConnus> GetExtensionUtilisateursConnus();

// The base of proxies: always self-freeing. Written whole, a proxy is its
// service GUID (16 raw bytes) after the inherited part.
class TProxyServiceInvocable : public TObjetSerialisable, public virtual IProxyServiceInvocable {
  ZV_INTERFACES(TObjetSerialisable, IProxyServiceInvocable)
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  TProxyServiceInvocable() : TObjetSerialisable(true) {}

  TGUID GetService() override { return FService; }
  void SetService(const TGUID& AValeur) override { FService = AValeur; }
  TRef<IInterface> GetServiceImpl() override { return FServiceImpl; }
  void SetServiceImpl(const TRef<IInterface>& AValeur) override { FServiceImpl = AValeur; }
  uint32_t GetVisibilite() override { return FVisibilite; }
  void SetVisibilite(uint32_t AValeur) override { FVisibilite = AValeur; }
  TRef<IInvocateurService> GetInvocateur() override { return FInvocateur; }
  void SetInvocateur(const TRef<IInvocateurService>& AValeur) override { FInvocateur = AValeur; }

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  // Sends a call through the invoker.
  void Invoquer(int32_t AIndiceMethode, int32_t AAutorisationsSpeciales, TMemoryStream* ADonnees);

 private:
  TGUID FService{};
  TRef<IInterface> FServiceImpl;
  uint32_t FVisibilite = KVisibiliteTous;
  TRef<IInvocateurService> FInvocateur;
};

using TypeTableauProxies = std::vector<TRef<IProxyServiceInvocable>>;

// The proxies of a base by service GUID; a network object, so that calls
// arriving from a peer find it by its identifier.
class TListeProxiesServicesInvocables : public TObjetReseau {
 public:
  TListeProxiesServicesInvocables() : TObjetReseau(false) {}

  bool ProxyRecense(const TGUID& AGuid) const { return FProxies.count(AGuid) != 0; }
  // Raises "Service non recensé {GUID}" when none.
  TRef<IProxyServiceInvocable> ProxyDeService(const TGUID& AGuid) const;
  // Registers or replaces; nil removes the entry.
  void DefinirProxy(const TGUID& AGuid, const TRef<IProxyServiceInvocable>& AProxy);
  // The implementation of a local proxy, else the proxy itself.
  TRef<IInterface> GetService(const TGUID& AGuid) const;
  template <class I>
  TRef<I> Service() const {
    return As<I>(GetService(I::IID));
  }
  void Vider() { FProxies.clear(); }
  int NombreProxies() const { return static_cast<int>(FProxies.size()); }
  // The proxies whose visibility shares a bit with the client type, in
  // GUID order.
  TypeTableauProxies TableauProxies(uint32_t ATypeDeClient) const;

 private:
  struct TOrdreGuid {
    bool operator()(const TGUID& a, const TGUID& b) const { return std::memcmp(&a, &b, sizeof(TGUID)) < 0; }
  };
  std::map<TGUID, TRef<IProxyServiceInvocable>, TOrdreGuid> FProxies;
};

// The base of service implementations: its proxies are declared once, by
// `DefinirProxies`, when it is constructed.
class TServiceInvocable : public TObjetInterfacable {
 public:
  explicit TServiceInvocable(TListeProxiesServicesInvocables* AListe) : TObjetInterfacable(true), FListeProxies(AListe) {}
  void AfterConstruction() override;
  TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }

  static bool AutoriseeEnConsultTemporaire(int32_t AAutorisations) { return AAutorisations & KAutoriseeEnConsultTemporaire; }
  static bool AutoriseeEnModeExclusif(int32_t AAutorisations) { return AAutorisations & KAutoriseeEnModeExclusif; }

 protected:
  virtual void DefinirProxies() = 0;
  // Makes the proxy serve this service and registers it under AService.
  void DeclarerProxy(const TGUID& AService, const TRef<IProxyServiceInvocable>& AProxy, uint32_t AVisibilite);

 private:
  TListeProxiesServicesInvocables* FListeProxies;  // not owned
};

// A service over a working copy (not owned).
class TServicesBase : public TServiceInvocable {
 public:
  TServicesBase(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TServiceInvocable(AListe), FBaseXi(ABase) {}
  TBaseXi* BaseXi() const { return FBaseXi; }

  // The number must be an article of the table (EExceptionArticleInexistant
  // otherwise, 0 included); one the table protects raises the default-article
  // result ("Le traitement n'est pas autorisé sur un article par défaut").
  static void VerifierSupprimable(TXiClientServeur_* ATable, uint32_t ANumero);
  static void VerifierModifiable(TXiClientServeur_* ATable, uint32_t ANumero);
  // Raises the default-article result for the table, as EResultat.
  [[noreturn]] static void DeclencherExceptionArticleParDefaut(TXiClientServeur_* ATable);
  // A transaction of the base (nil when the base has no transactional side).
  TRef<ITransactionBase> CreerTransaction(bool APourSimulation);
  TRef<ITransactionBase> CreerTransactionSimulation() { return CreerTransaction(true); }

 private:
  TBaseXi* FBaseXi;
};

// A service whose operations run in transactions of the base.
class TServicesBaseTransactionnel : public TServicesBase {
 public:
  using TServicesBase::TServicesBase;
  // Commits when no exception is being handled and the result reports no
  // error; otherwise rolls back. Nothing for a nil transaction.
  static void CommitOuRollback(ITransactionBase* ATransaction, const TRef<IResultat>& AResultat);
};
