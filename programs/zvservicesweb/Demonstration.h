// The demonstration mode of the web-service program ("--demo"): our own data
// server over the demonstration base (the product base of a school of about
// 1 000 students, generated in memory at start: generation/GenerateurBase.h)
// runs in this process, on a loopback
// TCP port the system chooses (no controller), and the program reaches it
// on the direct road as any client would (the equivalent of "-SA 127.0.0.1
// -ST <port>"), logs in with the demonstration credentials, loads the base
// and starts its web service. The base is generated on a thread of the data
// server's while the program connects and logs in, and the web service
// listens from the start: GET answers its documents (the WSDL) at once,
// while a POST gets the answers of a service not started yet until the
// base is loaded and the service starts (its lines printed then, as
// always).
//
// Credentials: the data server's two demonstration users are those of the
// web service's settings under "Service web" (`LireUtilisateursDemoSvcW`):
// the administrator of the profile ("LoginAdministrateurDemonstration" /
// "MotDePasseAdministrateurDemonstration", "ADMIN" / "ADMIN" by default) and
// the user who does not administer it ("LoginDemonstration" /
// "MotDePasseDemonstration", "DEMO" / "DEMO"). The program logs in with
// "LoginDemonstration": as the administrator when that login names it,
// otherwise as that user (a login of neither is given to the data server
// as one more user who does not administer the profile), so the two always
// agree; both users' credentials are printed (on the terminal only, never
// in the journal), and the SOAP clients send those of the user logged in
// (upper-cased, as the client keeps logins and passwords).
//
// Options (OptionsProgramme.h):
//   --demo             the demonstration mode; when the command line names a
//                      data server itself (-ST), that one is used (a
//                      `zvserveur` has the same demonstration user) and none
//                      is started here
//   --port-http N      the web service's port for this run (0: one the
//                      system chooses); without it, the port of the
//                      settings (8080); never written into the settings
//   --adresse-http A   the address the web service listens on; on --demo,
//                      127.0.0.1 unless given, otherwise every interface
//   --journal          the in-process data server's journal on the standard
//                      error, one line per event
//
// Without the web-service module in the program, the main window's stand-in
// says on the standard output when the base is loaded ("Base chargée", then
// the demonstration credentials as the module would print them) and when
// the client leaves that state ("Base fermée").
//
// Thread contract: main thread only, on the program's loop.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/object/Possede.h"
#include "platform/loop/EventLoop.h"
#include "peers/BaseDemonstration.h"
#include "platform/text/Text.h"

class TNetBase;
class TNetBaseDemonstration;
class TServeurDemonstration;

struct TypeOptionsDemonstration {
  bool Demo = false;
  std::optional<int32_t> PortHttp;
  bool Journal = false;
  Chaine AdresseHttp;
  // The profile of the base the data server generates; empty: its small
  // base of rooms and subjects, loaded into a working copy of that base
  // (`CopieDeTravail`) instead of the program's product base.
  Chaine Profil = u"ecole";
};

class TDemonstrationServiceWeb {
 public:
  TDemonstrationServiceWeb(plat::EventLoop& ABoucle, TypeOptionsDemonstration AOptions);
  ~TDemonstrationServiceWeb();
  TDemonstrationServiceWeb(const TDemonstrationServiceWeb&) = delete;
  TDemonstrationServiceWeb& operator=(const TDemonstrationServiceWeb&) = delete;

  // Starts the data server; false, with the reason in AErreur, when it
  // cannot listen.
  bool Demarrer(Chaine& AErreur);
  // The program logs in with ALogin and AMotDePasse: the data server gets a
  // user holding them who does not administer the profile (unless one of
  // its two demonstration users is that one) and the main screen holds
  // them.
  void DonnerLogin(const Chaine& ALogin, const Chaine& AMotDePasse);
  void Arreter();
  uint16_t PortTcp() const;
  TServeurDemonstration* Serveur() const { return FServeur.get(); }
  // AParametres (the program's path first) followed by the options of the
  // direct road to the data server.
  std::vector<Chaine> ParametresDirects(std::vector<Chaine> AParametres) const;
  // The terminal line that tells where the data server listens.
  Chaine LigneTerminal() const;
  // The client's working copy of the base of rooms and subjects (made on
  // first use, owned), for a program without a net base of its own, when no
  // profile is generated.
  TNetBase* CopieDeTravail();
  // Loaded and not closed since (told by the main window's stand-in).
  bool FBaseChargee = false;

 private:
  plat::EventLoop& FBoucle;
  TypeOptionsDemonstration FOptions;
  std::unique_ptr<TServeurDemonstration> FServeur;
  TPossede<TNetBaseDemonstration> FCopieDeTravail;
  TypeUtilisateursServeurDemo FUtilisateursServeur;
};

// The client links of the program over the client component, for its
// launch; with the demonstration mode, also the server started and pointed
// at, the login given to the main screen and the web service's port and
// credentials to print; in every mode, the web service's listening of
// this run (AOptions' port and address). Returns the mode (nil without
// --demo); false in AEchec, with one line written on the standard error,
// when the mode cannot start.
std::unique_ptr<TDemonstrationServiceWeb> PreparerLancementServiceWeb(plat::EventLoop& ABoucle,
                                                                      const TypeOptionsDemonstration& AOptions,
                                                                      int argc, char** argv, bool& AEchec);
