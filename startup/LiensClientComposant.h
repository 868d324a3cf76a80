// The program's two client links over the client component: the data link
// over a `TMvClientDonnees`, the controller link over a `TMvClient`, both on
// the program's event loop.
//
// `TLienClientComposant` owns its component, forwards each call of
// `ILienClient` to it and raises each event field of `Evenements` when the
// component raises its event of the same name. The fields are looked up at
// the moment the component raises its event, so the network data module
// may fill them after the link is made. Besides forwarding, the link:
// - asks the server for a connection ident as soon as the TCP connection is
//   open (the component waits for that ident before it sends its host
//   record and asks for the version);
// - tells one disconnection for each connection, also when the link was
//   switched off here (after CM_DECONNEXION, a failed load, a socket error)
//   and no socket closing reported it;
// - gives the login answer the server profile in use as its profile ident;
// - hands the streams over as bytes (what the module reads and writes).
//
// `CreerLiensClientComposant` has the shape of `ProcCreerLiensClient`; the
// data link's component becomes the application's data client (the net
// base's update switch locks through it) for as long as it lives.
//
// Thread contract: main thread only; the events arrive on the loop.
#pragma once

#include <memory>

#include "foundation/object/Possede.h"
#include "startup/LiensClientServiceWeb.h"
#include "net/client/MvClient.h"

class TLienClientComposant : public ILienClient {
 public:
  explicit TLienClientComposant(TPossede<TMvClient> AComposant);
  ~TLienClientComposant() override;
  TLienClientComposant(const TLienClientComposant&) = delete;
  TLienClientComposant& operator=(const TLienClientComposant&) = delete;

  TMvClient& Composant() override { return *FComposant; }
  bool Activer(uint8_t AProtos) override { return FComposant->Activer(AProtos); }
  void Desactiver(TypeModeDeconnexionApplicatif AMotif, uint8_t AProtos, bool AForcer) override {
    FComposant->Desactiver(AMotif, AProtos, AForcer);
  }
  bool GetActif() override { return FComposant->Actif(); }
  bool GetActifTcp() override { return FComposant->ActifTcp(); }
  uint32_t GetIdentProfilServeur() override { return FComposant->IdentProfilServeur(); }
  void SetIdentProfilServeur(uint32_t AIdent) override { FComposant->SetIdentProfilServeur(AIdent); }
  void SetNomApplication(const Chaine& ANom) override;
  void SetGenreApplication(TypeGenreProcess AGenre) override { FComposant->SetGenreApplication(AGenre); }
  void SetKeepSocketTcpAlive(bool AValeur) override { FComposant->SetKeepSocketTcpAlive(AValeur); }
  bool GetModeExclusifVerrouille() override { return FComposant->ModeExclusifVerrouille(); }
  bool GetModeExclusifServeurVerrouille() override { return FComposant->ModeExclusifServeurVerrouille(); }
  bool DemanderInfosProfilsServeurs() override { return FComposant->DemanderInfosProfilsServeurs(); }
  bool CompleterInfosUtilisateurs() override { return FComposant->CompleterInfosUtilisateurs(); }
  void DemanderStream(TypeGenreStream AGenre) override;
  void AnnulerLogin(int32_t AIdentConnexion) override { FComposant->AnnulerLogin(AIdentConnexion); }
  TypeStatutConnection GetStatutDemande() override { return FComposant->StatutDemande; }
  void SetStatutDemande(TypeStatutConnection AStatut) override { FComposant->StatutDemande = AStatut; }
  int32_t GetIdentClient() override { return FComposant->IdentClient(); }
  Chaine GetAdresseIpServeur() override { return FComposant->AdresseIpServeur(); }
  bool DemanderIdentification(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasseEtendu,
                              const TypeLoginCrypte& ALoginEtendu, const TypeMotDePasseCrypte& AMotDePasse) override;
  // No window shows the connections here.
  void AfficherLeSuiviDesConnexions() override {}
  void DeconnecterSocket() override { FComposant->Desactiver(MDA_Aucun, 2, true); }

 private:
  void LierEvenements();
  // The disconnection of the connection open, once.
  void SignalerDeconnexion();

  TPossede<TMvClient> FComposant;
  bool FConnecte = false;
};

// The data link (over a `TMvClientDonnees`, default ports "49300") and the
// controller link (over a `TMvClient`, default ports "49300") on ABoucle.
std::unique_ptr<ILienClient> CreerLienClientDonnees(plat::EventLoop* ABoucle = plat::EventLoop::Current());
std::unique_ptr<ILienClient> CreerLienClientControleur(plat::EventLoop* ABoucle = plat::EventLoop::Current());
// Both, on the current loop: the value the program gives
// `ProcCreerLiensClient`.
void CreerLiensClientComposant(std::unique_ptr<ILienClient>& AClientDonnees,
                               std::unique_ptr<ILienClient>& AClientControleur);
