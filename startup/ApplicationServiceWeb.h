// The last level of the application chain: the web-service program's own
// application-wide objects and windows. With the rest of startup/ it is the
// program's composition root, the one place that knows every layer: it
// creates the network data module and the state machine, links them to the
// client component and hands the web service its way onto the working copy.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <set>

#include "startup/ApplicationZVBase.h"

// Called once the program's windows exist, before the launch looks at the
// main screen's login (the demonstration mode gives its login there); none
// by default.
extern std::function<void()> ProcFenetresServiceWebCreees;

// The number, in the user database, of the server profile the data link is
// connected to; 0 without that link or profile. The current server profile
// of the users layer's rights in this program.
uint32_t NumeroProfilDuLienDonnees();

// The reading of the base received, table by table, as the terminal tells
// it: "Lecture de la base : n / N tables", at most every 0.5 s.
class TSuiviLectureTables {
 public:
  // The names of the tables of the base about to be read; none read yet.
  void Commencer(std::set<Chaine> ATables);
  // A data read at that time: the line to show when it is a table and the
  // last line is 0.5 s old or more (or none was shown); nothing otherwise.
  std::optional<Chaine> TableLue(const Chaine& ANom, std::chrono::steady_clock::time_point AMaintenant);

 private:
  std::set<Chaine> FTables;
  std::set<Chaine> FLues;
  std::optional<std::chrono::steady_clock::time_point> FDernierAffichage;
};

class TApplicationServiceWeb : public TApplicationZVBase {
 public:
  Chaine NomClasse() const override { return u"TApplicationServiceWeb"; }
  Chaine GetNomCommercial() override;
  void InitialiserParametresServiceNT() override;
  // The service commands of the main window, given on the command line
  // (CommandesServiceNT.h): run, and nothing else runs.
  int32_t TraiterLigneDeCommande() override;
  void Initialize() override;
  void LancerApplication() override;
  void Finalize() override;
  TRef<IInformationApplicationZV> CreerInformationApplicationZV() override;
  void TypeUtilisateursInfosDynamiques(TypeEnsCibleInfosDyn& ATypeUsers, TypeLoginCrypte& ALogin) override;

  // Creates the program's windows into their process-wide references, and
  // frees them (each reference cleared first).
  void CreerFenetresServiceWeb();
  void LibererFenetresServiceWeb();

  // The login and the password carried, in clear, by the service's command
  // line: the decimal length N of the login, a blank, the login, then the
  // password (at most 255 characters).
  static void AnalyserLoginServiceNT(const Chaine& AClair, Chaine& ALogin, Chaine& AMotDePasse);
  // The login and password of the command line ("-L", or the credential
  // file of "-LF") into the main screen, in a terminal as under the service
  // manager; a refused credential file leaves the empty login.
  void LireLoginDuServiceNT();
  // That login taken (`LireLoginDuServiceNT`); as a service, the data link
  // asks for modification; the program logs in by itself when it holds a
  // login, never with an empty one.
  void PrendreLoginDeLaLigneDeCommande();
};
