// Fakes of the client links and of the product's operations for the
// start-up's tests: each call they receive is written to the journal the
// test gives (`GJournal`), as one short line.
#pragma once

#include <string>
#include <vector>

#include "startup/LiensClientServiceWeb.h"
#include "net/client/MvClientServeur.h"
#include "platform/text/Encodings.h"

namespace TestStartup {

// Not owned: the test keeps the vector alive while calls can arrive and sets this back to null
// before the vector goes. While it is null, calls leave no line.
inline std::vector<std::string>* GJournal = nullptr;
inline void Noter(std::string s) {
  if (GJournal) GJournal->push_back(std::move(s));
}

// Commands such as Activer only leave a line that starts with `nom`, so several links can share
// one journal and still be told apart; queries answer from the public fields or with constants,
// and leave none.
class TLienEssai : public ILienClient {
 public:
  TMvClient composant{u"49300", u"49300"};
  // Set by the test alone: Activer and Desactiver do not change it. It answers both activity
  // queries and decides whether DemanderIdentification succeeds.
  bool actifTcp = true;
  uint32_t identProfil = 0;
  TypeStatutConnection statut = DemandeModif;
  std::string nom;

  TMvClient& Composant() override { return composant; }
  bool Activer(uint8_t p) override {
    // The number is written in decimal: a link named "A" activated with 2 gives "A activer 2".
    Noter(nom + " activer " + std::to_string(p));
    return true;
  }
  void Desactiver(TypeModeDeconnexionApplicatif m, uint8_t p, bool f) override {
    Noter(nom + " desactiver " + std::to_string(m) + " " + std::to_string(p) + (f ? " force" : ""));
  }
  bool GetActif() override { return actifTcp; }
  bool GetActifTcp() override { return actifTcp; }
  uint32_t GetIdentProfilServeur() override { return identProfil; }
  void SetIdentProfilServeur(uint32_t i) override { identProfil = i; }
  void SetNomApplication(const Chaine& n) override { Noter(nom + " nom " + plat::ToUtf8(n)); }
  void SetGenreApplication(TypeGenreProcess g) override { Noter(nom + " genre " + std::to_string(g)); }
  void SetKeepSocketTcpAlive(bool v) override { Noter(nom + (v ? " keepalive" : " no keepalive")); }
  bool GetModeExclusifVerrouille() override { return false; }
  bool GetModeExclusifServeurVerrouille() override { return false; }
  bool DemanderInfosProfilsServeurs() override { return true; }
  bool CompleterInfosUtilisateurs() override { return true; }
  void DemanderStream(TypeGenreStream g) override { Noter(nom + " stream " + std::to_string(g)); }
  void AnnulerLogin(int32_t i) override { Noter(nom + " annuler login " + std::to_string(i)); }
  TypeStatutConnection GetStatutDemande() override { return statut; }
  // Silent, unlike most setters here: a test checks the new status by reading `statut`, not the
  // journal.
  void SetStatutDemande(TypeStatutConnection s) override { statut = s; }
  int32_t GetIdentClient() override { return 5; }
  Chaine GetAdresseIpServeur() override { return u"127.0.0.1"; }
  bool DemanderIdentification(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte&, const TypeLoginCrypte&,
                              const TypeMotDePasseCrypte&) override {
    // Recorded before the answer, so a login tried while `actifTcp` is false is kept too. The
    // passwords and the second login are ignored.
    loginsEnvoyes.push_back(plat::ToUtf8(ConvertirLoginCrypteEnChaine(ALogin)));
    return actifTcp;
  }
  // The logins sent, in clear, in order.
  std::vector<std::string> loginsEnvoyes;
  void AfficherLeSuiviDesConnexions() override {}
  void DeconnecterSocket() override { Noter(nom + " deconnecter socket"); }
};

class TProduitEssai : public IProduitNetClient {
 public:
  // The result of both reads. Their bytes are not looked at, and the call is noted even when the
  // read is made to fail.
  bool lectureReussie = true;
  bool modeModification = false;
  bool LireBase(TOctetsFlux) override {
    Noter("lire base");
    return lectureReussie;
  }
  bool LireInfosUtilisateur(TOctetsFlux) override {
    Noter("lire infos");
    return lectureReussie;
  }
  // The buffer is left as the caller passed it, so an empty one stays empty.
  void EcrireBase(std::vector<uint8_t>&) override { Noter("ecrire base"); }
  void EcrireInfosUtilisateur(std::vector<uint8_t>&) override { Noter("ecrire infos"); }
  void FermerBaseDansInterface() override { Noter("fermer base"); }
  void InitialiserColonnesParDefaut() override { Noter("colonnes"); }
  void ReparerCoursApresChargement() override { Noter("reparer cours"); }
  void TraiterApresLectureInfosUtilisateur() override { Noter("apres lecture"); }
  // Only the size is kept: an order of 12 bytes gives "ordre 12".
  void TraiterOrdreModificationRecu(const uint8_t*, uint32_t t) override { Noter("ordre " + std::to_string(t)); }
  void MettreAJourAutorisation(bool m) override {
    // Kept so that ModeModification answers the last mode given; it is false before the first
    // call.
    modeModification = m;
    Noter(m ? "modification" : "consultation");
  }
  bool ModeModification() override { return modeModification; }
  void SetIdentProfilServeurCourant(uint32_t i) override { Noter("profil courant " + std::to_string(i)); }
  // The same answer for every pair of arguments, until the test changes it.
  uint8_t autorisations = 2;
  uint8_t AutorisationsDeLUtilisateurPourLeProfil(uint32_t, uint32_t) override { return autorisations; }
};

}  // namespace TestStartup
