// Interlocutors: the parties that execute orders, and the process-wide ones
// that orders fall back on.
//
// An order (net/orders/OrdreReseau.h) is addressed to an interlocutor, which
// holds the serialisation context used for its orders and its default
// behaviour. A network interlocutor carries orders through a network
// component (`ICommuniquantReseau`, implemented by the client/server
// component); a server interlocutor is the network interlocutor of one
// server link; the local interlocutor processes orders in place.
//
// Interlocutors are owned by whoever creates them (the process-wide slots
// own theirs and free the previous one when replaced); an order never owns
// its interlocutor.
//
// Thread contract: main thread; the process-wide slots are not locked.
#pragma once

#include <cstdint>

#include "net/orders/ComportementCS.h"
#include "net/transport/InfosEchange.h"

// The network component that carries orders (the client/server component).
struct ICommuniquantReseau : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{9ED433DF-DEEB-47A2-A762-50FB163D5590}");
  virtual void EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre,
                                           TRef<IResultat>& AResultat, int32_t AAutorisationsSpeciales) = 0;
  virtual void EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre,
                                            TRef<IResultat>& AResultat, int32_t AAutorisationsSpeciales) = 0;
  virtual bool GetActifUdp() = 0;
  virtual bool GetActifTcp() = 0;
  virtual bool GetModeExclusif() = 0;
};

class TInterlocuteur : public TObjetInterfacable {
 public:
  explicit TInterlocuteur(TypeClasseComportementCS AComportementParDefaut)
      : TObjetInterfacable(false), FComportementParDefaut(AComportementParDefaut) {}

  TypeClasseComportementCS ComportementParDefaut() const { return FComportementParDefaut; }
  // The context handed to the formatter that writes or reads this
  // interlocutor's orders; may be nil.
  const TRef<IInterface>& ContexteSerialisation() const { return FContexteSerialisation; }
  void SetContexteSerialisation(const TRef<IInterface>& AValeur) { FContexteSerialisation = AValeur; }

 private:
  TRef<IInterface> FContexteSerialisation;
  TypeClasseComportementCS FComportementParDefaut;
};

// Sends through its component; a component whose TCP link is down gives the
// error "Tentative d'envoi sur connexion close" and nothing is sent.
class TInterlocuteurReseau : public TInterlocuteur,
                             public virtual ITraitementSynchrone,
                             public virtual ITraitementAsynchrone {
  ZV_INTERFACES(TInterlocuteur, ITraitementSynchrone, ITraitementAsynchrone)
 public:
  TInterlocuteurReseau(TypeClasseComportementCS AComportementParDefaut, const TRef<ICommuniquantReseau>& AComposant)
      : TInterlocuteur(AComportementParDefaut), FCommuniquantReseau(AComposant) {}

  // The component's TCP link is active.
  bool EstActif() const;
  // The component is in exclusive mode.
  bool EstEnModeExclusif() const;
  const TRef<ICommuniquantReseau>& CommuniquantReseau() const { return FCommuniquantReseau; }
  virtual TypeInfosEchange ConstruireInfosEchange() = 0;

  void TraiterSynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales, TRef<IResultat>& AResultat) override;
  void TraiterAsynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales, TRef<IResultat>& AResultat) override;

 private:
  void Envoyer(bool ASynchrone, TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales, TRef<IResultat>& AResultat);

  TRef<ICommuniquantReseau> FCommuniquantReseau;
};

// The interlocutor of one server link: synchronous by default, its orders
// addressed to that one connection (`GE_Unique`).
class TInterlocuteurServeur : public TInterlocuteurReseau {
 public:
  TInterlocuteurServeur(const TRef<ICommuniquantReseau>& AComposant, int32_t AIdentConnexion);
  int32_t IdentConnexion() const { return FIdentConnexion; }
  void SetIdentConnexion(int32_t AValeur) { FIdentConnexion = AValeur; }
  TypeInfosEchange ConstruireInfosEchange() override;

 private:
  int32_t FIdentConnexion;
};

// Processes orders in place (`TraiterLocalement`).
class TInterlocuteurLocal : public TInterlocuteur, public virtual ITraitementSynchrone {
  ZV_INTERFACES(TInterlocuteur, ITraitementSynchrone)
 public:
  TInterlocuteurLocal();
  void TraiterSynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales, TRef<IResultat>& AResultat) override;
};

// The process-wide interlocutors. The slots own their interlocutors: a new
// one frees the previous one; the end of the program frees them all.
struct TGestionnaireInterlocuteurs {
  // The one local interlocutor, created on first use.
  static TInterlocuteur* InterlocuteurLocal();
  // The interlocutor of all connected clients: only a server program sets
  // it, so in a client it stays nil.
  static TInterlocuteur* InterlocuteurClients();
  static void DefinirInterlocuteurClients(TInterlocuteur* AInterlocuteur);
  static TInterlocuteurReseau* InterlocuteurServeurPrincipal();
  static void DefinirInterlocuteurServeurPrincipal(TInterlocuteurReseau* AInterlocuteur);
  static TInterlocuteurReseau* InterlocuteurServeurSecondaire();
  static void DefinirInterlocuteurServeurSecondaire(TInterlocuteurReseau* AInterlocuteur);
  // The local interlocutor when there is no primary server interlocutor or
  // it is in exclusive mode; else the primary server interlocutor.
  static TInterlocuteur* InterlocuteurParDefaut();
  // With both server interlocutors, the secondary one while its TCP link is
  // active, else the primary one; with one, that one; with none, the local
  // interlocutor.
  static TInterlocuteur* InterlocuteurServeurActif();
  // Frees every slot.
  static void Finaliser();
};
