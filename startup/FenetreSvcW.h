// The web-service module as the client's start-up reaches it: the main
// window of the program (`IFicheSvcWPrincipal`) over `TFicheSvcWPrincipal`,
// which it owns, with the module's hooks filled from this program:
// - the expected credentials are those the network data module keeps
//   (`FicheNetClient->AutorisationHttp()`; unset without that module);
// - the client is in edition when the client state machine is in
//   `EHC_EnEdition`;
// - the menu turn also runs the network data module's deferred
//   exclusive-mode change;
// - the module's lines (the address served, the WSDL's, the demonstration
//   credentials; why it cannot listen) go to the terminal, the credentials
//   as a line with a secret (the journal gets the login alone), and where
//   no secret may be shown, as a line with the login and the setting of the
//   password instead. A start that
//   fails writes its lines as the reason, and one of its own when the
//   module gave none (the connected user may not activate the web service);
//   a stop of a started server says so, and keeps its listening (the
//   module's `SuspendreServeurHttp`): the port stays open and answers as
//   before the start until the base is loaded again.
// - the module answers its port types from the working copy through a
//   `TCopieDeTravailServiceWeb` (the network data module's current base);
// There is no client screen: the screen's refreshes do nothing.
//
// While it lives, the adapter's module is the process's `FicheSvcWPrincipal`.
//
// Thread contract: main thread only.
#pragma once

#include <memory>
#include <vector>

#include "foundation/object/Possede.h"
#include "startup/CopieDeTravailServiceWeb.h"
#include "startup/LiensClientServiceWeb.h"
#include "startup/TerminalServiceWeb.h"
#include "webservice/module/EcrSvcWPrincipal.h"

class TFenetreSvcW : public IFicheSvcWPrincipal {
 public:
  // The module on that loop; AModeServiceNT: the program runs as a service.
  TFenetreSvcW(plat::EventLoop& ALoop, bool AModeServiceNT);
  ~TFenetreSvcW() override;

  TFicheSvcWPrincipal& Fiche() const { return *FFiche; }

  Chaine NomProfilACharger() override { return FFiche->NomProfilACharger(); }
  bool LoginAutomatique() override { return FFiche->LoginAutomatique(); }
  void SetLoginAutomatique(bool AValeur) override { FFiche->SetLoginAutomatique(AValeur); }
  void DemarrerServeurHttp() override;
  void ArreterServeurHttp() override;
  void MettreAJourMenu(bool& Done) override;
  bool SortirDesFichesEtDesSaisies(bool AValider) override { return FFiche->SortirDesFichesEtDesSaisies(AValider); }

 private:
  struct TLigne {
    TypeLigneTerminal Genre;
    Chaine Texte;
  };
  void Ligne(TLigne ALigne);

  // The working copy the module publishes; declared first, so that it
  // outlives the module.
  TCopieDeTravailServiceWeb FCopieDeTravail;
  TPossede<TFicheSvcWPrincipal> FFiche;
  // The module's lines while a start is under way, written once its
  // outcome is known.
  std::vector<TLigne>* FLignesDemarrage = nullptr;
};

// The hooks of the module in this program (the terminal's excepted, which
// the adapter sets).
TypeLiensSvcW LiensSvcWDuProgramme();
// Those of the screen commands: the client screen (`EcranClientNouveau`:
// its connected user is the user identified on it), the network data
// module's data client and product, the client state machine, the
// process's service object and the system-service manager (the commands of
// CommandesServiceNT.h), the application's commercial name. The screen's
// refreshes and items, which this program does not show, stay unset.
void LierCommandesSvcW(TypeLiensSvcW& ALiens);
