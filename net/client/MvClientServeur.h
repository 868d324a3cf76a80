// The client/server component and the client component, as far as their
// connection parameters go.
//
// `TMvClientServeur` is the component that carries orders, messages and
// block streams to a server; `TMvClient` adds the client's links (UDP
// discovery, TCP) and the handshake. Only what the connection parameters
// push into them is declared here: the default and current ports (texts:
// a number or a service name), the server's address and the automatic TCP
// connection once the server is found.
//
// Thread contract: main thread.
#pragma once

#include "foundation/object/TObjetInterfacable.h"

class TMvClientServeur : public TObjetInterfacable {
 public:
  TMvClientServeur(Chaine APortUdpParDefaut, Chaine APortTcpParDefaut)
      : TObjetInterfacable(false),
        FPortUdpParDefaut(std::move(APortUdpParDefaut)),
        FPortTcpParDefaut(std::move(APortTcpParDefaut)),
        FPortUdpServeur(FPortUdpParDefaut),
        FPortTcpServeur(FPortTcpParDefaut) {}

  const Chaine& PortUdpParDefaut() const { return FPortUdpParDefaut; }
  const Chaine& PortTcpParDefaut() const { return FPortTcpParDefaut; }
  const Chaine& PortUdpServeur() const { return FPortUdpServeur; }
  void SetPortUdpServeur(const Chaine& AValeur) { FPortUdpServeur = AValeur; }
  const Chaine& PortTcpServeur() const { return FPortTcpServeur; }
  void SetPortTcpServeur(const Chaine& AValeur) { FPortTcpServeur = AValeur; }

 private:
  Chaine FPortUdpParDefaut;
  Chaine FPortTcpParDefaut;
  Chaine FPortUdpServeur;
  Chaine FPortTcpServeur;
};

class TMvClient : public TMvClientServeur {
 public:
  using TMvClientServeur::TMvClientServeur;

  const Chaine& AdresseIpServeur() const { return FAdresseIpServeur; }
  void SetAdresseIpServeur(const Chaine& AValeur) { FAdresseIpServeur = AValeur; }
  // Connect by TCP as soon as the UDP discovery finds a server.
  bool ConnexionTcpAutomatique() const { return FConnexionTcpAutomatique; }
  void SetConnexionTcpAutomatique(bool AValeur) { FConnexionTcpAutomatique = AValeur; }

 private:
  Chaine FAdresseIpServeur;
  bool FConnexionTcpAutomatique = true;
};
