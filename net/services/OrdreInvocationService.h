// Remote service invocation: one call on a remote proxy travels as one
// request, and its sender.
//
// `TOrdreInvocationService` names the proxy list that serves the call on
// the executing side (by its network identifier), the service (GUID), the
// method (its index in the interface table, the first of a service being
// 3) and carries the call's inputs as an opaque byte block; its answer
// carries the outputs. In request mode, after the flag of every order:
// the target GUID (16 bytes), the service GUID (16 bytes), the index
// (Integer), the block's size (Integer) and its bytes. In answer mode,
// after `ResultatTraiter`: the size and the bytes of the outputs.
//
// `TNetInvocateurService` sends each call synchronously to its
// interlocutor and raises the result of a failed call (a remote exception,
// a failed sending); the caller's stream is then left as it was.
//
// Thread contract: main thread; each call has its own order.
#pragma once

#include <functional>

#include "foundation/serial/Streams.h"
#include "net/orders/OrdreReseau.h"
#include "net/services/ServiceInvocable.h"

class TOrdreInvocationService : public TRequeteReseau {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TOrdreInvocationService, TClasseOrdreReseau>)
 public:
  explicit TOrdreInvocationService(TInterlocuteur* AInterlocuteur = nullptr) : TRequeteReseau(AInterlocuteur) {}

  const TGUID& IdentifiantCible() const { return FIdentifiantCible; }
  void SetIdentifiantCible(const TGUID& AValeur) { FIdentifiantCible = AValeur; }
  const TGUID& Service() const { return FService; }
  void SetService(const TGUID& AValeur) { FService = AValeur; }
  int32_t IndiceMethode() const { return FIndiceMethode; }
  void SetIndiceMethode(int32_t AValeur) { FIndiceMethode = AValeur; }
  // The inputs in a request, the outputs in an answer.
  TMemoryStream* Donnees() { return &FDonnees; }

  // Runs the call against the proxy of the service in the proxy list
  // registered under the target; the outputs replace the block. An unknown
  // list or service raises ("Service non recensé {GUID}").
  void TraiterOrdre(TRef<IResultat>& AResultat) override;
  // A request read appends its block; an answer read replaces it.
  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  TGUID FIdentifiantCible{};
  TGUID FService{};
  int32_t FIndiceMethode = 0;
  TMemoryStream FDonnees;
};

class TNetInvocateurService : public TObjetInterfacable, public virtual IInvocateurService {
  ZV_INTERFACES(TObjetInterfacable, IInvocateurService)
 public:
  // Self-freeing: it lives as long as references to it.
  TNetInvocateurService(TInterlocuteur* AInterlocuteur, const TGUID& AIdentifiantCible, uint32_t ATypeDeClient)
      : TObjetInterfacable(true),
        FInterlocuteur(AInterlocuteur),
        FIdentifiantCible(AIdentifiantCible),
        FTypeDeClient(ATypeDeClient) {}

  TInterlocuteur* Interlocuteur() const { return FInterlocuteur; }
  const TGUID& IdentifiantCible() const { return FIdentifiantCible; }

  // Sends the call with the base authorisations OR the given ones.
  void Invoquer(const TGUID& AService, int32_t AIndiceMethode, int32_t AAutorisationsSpeciales,
                TMemoryStream* ADonnees) override;
  uint32_t GetTypeDeClient() override { return FTypeDeClient; }
  int32_t GetAutorisationsDeBase() override { return FAutorisationsDeBase; }
  void SetAutorisationsDeBase(int32_t AValeur) override { FAutorisationsDeBase = AValeur; }
  // The interlocutor's serialisation context.
  TRef<IInterface> GetContexteSerialisation() override;

 private:
  TInterlocuteur* FInterlocuteur;  // not owned
  TGUID FIdentifiantCible;
  uint32_t FTypeDeClient;
  int32_t FAutorisationsDeBase = 0;
};

// The identifier of the proxy list that manages the proxies of a peer.
inline constexpr TGUID KIdentifiantGestionProxies = TGUID::Parse("{B4FEE8AA-5808-40FE-8EDE-5ABFC6984C61}");

TRef<IInvocateurService> CreerInvocateurService(TInterlocuteur* AInterlocuteur, const TGUID& AIdentifiantCible,
                                                uint32_t ATypeDeClient);
TRef<IInvocateurService> CreerInvocateurGestionProxies(TInterlocuteur* AInterlocuteur, uint32_t ATypeDeClient);

// What the caller of a remote invocation does when its answer has arrived
// and before its outputs are read (an output article number is read as the
// article's ident, so its article must already be in the base): nil for
// nothing. Set for the time of one call by whoever needs it (the web
// service, to play the data server's changes it holds back); answers the
// one it replaces.
using TReponseInvocationRecue = std::function<void()>;
TReponseInvocationRecue DefinirReponseInvocationRecue(TReponseInvocationRecue AAction);

// Declares the invocation order as a class a peer may send.
void DeclarerClassesInvocationService();
