// A client for the tests of the peers, built from the client-side pieces of
// the networking layer (the TCP client link and the client/server
// component): it connects, takes its connection ident, identifies and
// authenticates itself with a login and a password, logs in, fetches the
// user base, reads streams, and notes every answer and pushed order it
// receives, in arrival order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/client/MvClientServeur.h"
#include "net/orders/Interlocuteur.h"
#include "net/transport/CommunicationTcp.h"
#include "users/gestion/TGestionBaseUtilisateurs.h"

namespace TestPairs {

class TClientEssai {
 public:
  TClientEssai(plat::EventLoop& ABoucle, uint16_t APort);
  ~TClientEssai();

  // Connects and takes its ident; false when either does not come.
  bool Connecter();
  // Identification, authentication and login (DemandeModif) on the
  // profile; true once the login answer came.
  bool Loguer(const Chaine& ALogin, const Chaine& AMotDePasse, uint32_t AIdentProfil);
  // Fetches the user base (partial or whole) into `Utilisateurs`.
  TRef<IResultat> RecupererBaseUtilisateurs(bool APartielle);
  // Asks for a stream; its inflated bytes, or nothing after a refusal.
  bool LireStream(uint8_t AGenre, std::vector<uint8_t>& AOctets);
  // Takes the stream's answers in place of the component, block by block:
  // the size the ready order announces goes to ATaille, each block sent to
  // ABloc (its header, its bytes and the size of its whole order).
  void CapterBlocsStream(
      uint32_t& ATaille,
      std::function<void(const TypeEnteteEnvoiStream& AEntete, const uint8_t* AOctets, uint32_t ATailleOrdre)> ABloc);
  // Asks for ALongueur bytes of the stream from APosition.
  void DemanderBloc(uint32_t APosition, uint32_t ALongueur);
  // Pumps the loop until AFin holds (at most 20 s).
  bool Attendre(const std::function<bool()>& AFin);

  plat::EventLoop& Boucle;
  TMvClientServeur Composant{u"0", u"0"};
  TCommunicationTcpClient* Lien;  // the component's
  TGestionBaseUtilisateurs Utilisateurs{modeCli};
  TInterlocuteurServeur* Interlocuteur = nullptr;  // owned; over the component

  // What came back.
  bool HostRecu = false;
  TypeEnvoiHostServeur Host;
  int StatutIdentification = -1, StatutAuthentification = -1;
  uint32_t IdentUtilisateur = 0;
  int StatutLogin = -1, ResultatLogin = -1;
  bool TramesCryptees = false;
  // Every order received of those noted: its name (orders by class name).
  std::vector<std::string> Recus;
  // The pushed network orders, as received.
  std::vector<std::vector<uint8_t>> OrdresPousses;

 private:
  // The key of the envelopes after the identification.
  Chaine Cle() const;
  TypeLoginCrypte FLogin{}, FEtendu{};
  TypeMotDePasseCrypte FMotDePasse{}, FMotDePasseEtendu{};
};

}  // namespace TestPairs
