/*
 * Classifies port texts and keeps the client's connection parameters, moving them between the
 * settings store or command line and the network components. `Lire` fills the values through the
 * setters and then calls `Synchroniser`, which pushes ports, addresses and automatic TCP into the
 * components and hands on the profile. A setter stores its value and, for a port, address or
 * automatic TCP, also pushes it when the connection is synchronous. The settings reader falls back
 * on the values already held, so defaults from `Initialiser` must be in place before `Lire`.
 */
#include "net/client/ParametresConnexion.h"

#include "app/system/LigneDeCommande.h"
#include "app/system/Registre.h"
#include "platform/system/ServicePorts.h"
#include "platform/text/Format.h"
#include "platform/time/DateTimeText.h"
#include "ui/I_GestionSkin.h"

namespace {
void Afficher(const Chaine& AMessage) { AfficherMessageSkinne(true, AMessage); }

// A text of decimal digits only; its value, capped above any port.
bool EstNombreDecimal(const Chaine& ATexte, int64_t& AValeur) {
  // An empty text is not a number, so `AnalyserNumeroPort` goes on to treat it as a service name.
  if (ATexte.empty()) return false;
  AValeur = 0;
  for (char16_t c : ATexte) {
    if (c < u'0' || c > u'9') return false;
    // Growth stops once the value reaches 1000000, so a text of any length cannot overflow and
    // ends at 9999999 at most. The loop still runs to the end, so a letter after many digits is
    // still refused.
    if (AValeur < 1000000) AValeur = AValeur * 10 + (c - u'0');
  }
  return true;
}
}  // namespace

// `ANumeroPort` is written only when a number was found or looked up; on result 1 it keeps the
// caller's value. Examples: "0" gives 2, "80" gives 3, "49152" gives 0 and "65536" gives 2.
int AnalyserNumeroPort(const Chaine& APort, int AGenreProtocole, int& ANumeroPort) {
  int64_t port = 0;
  if (!EstNombreDecimal(APort, port)) {
    // Only a service name depends on the protocol. A decimal text is classified whatever
    // `AGenreProtocole` holds.
    if (AGenreProtocole != KGenreProtocoleUdp && AGenreProtocole != KGenreProtocoleTcp) return 1;
    const std::string nom = plat::ToUtf8(APort);
    const bool udp = AGenreProtocole == KGenreProtocoleUdp;
    std::optional<uint16_t> trouve = plat::LookUpServicePort(nom, udp ? "udp" : "tcp");
    // Second try with the protocol given by its number as text, for a service table that does not
    // answer to the protocol's name.
    if (!trouve) trouve = plat::LookUpServicePort(nom, udp ? "17" : "6");
    if (!trouve) return 1;
    port = *trouve;
  }
  ANumeroPort = static_cast<int>(port);
  if (port >= 1 && port <= 49151) return 3;
  if (port >= 49152 && port <= 65535) return 0;
  return 2;
}

// A true result does not mean the port can be used: an unknown service and a reserved port both
// show a message and still return true. `TParametresConnexionClient::Verifier` is stricter and
// refuses the unknown service.
bool VerifierNumeroPort(const Chaine& APort, int AGenreProtocole) {
  int port = 0;
  switch (AnalyserNumeroPort(APort, AGenreProtocole, port)) {
    case 0:
      return true;
    case 1:
      // `port` was not set in this case, so the message quotes the text as typed.
      Afficher(plat::Format(u"Impossible de trouver le service %s. Vérifier l'orthographe ou définir le service.",
                            {APort}));
      return true;
    case 2:
      Afficher(plat::Format(u"%d n'est pas un numéro de port valide.", {port}));
      return false;
    default:
      Afficher(plat::Format(u"%d est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de "
                            u"compatibilité avec d'autres applications.",
                            {port}));
      return true;
  }
}

// ---------------------------------------------------------------------------

TMultiParametresReseau::~TMultiParametresReseau() {
  // Freed in the order of their names.
  for (auto& [nom, jeu] : FJeuxParametresReseau) jeu.Remplacer();
}

// Ownership passes here in both outcomes, so the caller must not use or free `AJeu` after a false
// result. Adding a set does not make it current; `SetNomJeuCourant` has to follow.
bool TMultiParametresReseau::AjouterJeuParametresReseau(const Chaine& ANom, TParametresReseau* AJeu) {
  if (ANom.empty() || FJeuxParametresReseau.contains(ANom)) {
    Liberer(AJeu);
    return false;
  }
  FJeuxParametresReseau.emplace(ANom, TPossede<TParametresReseau>(AJeu));
  return true;
}

// An unknown name leaves the previous choice in place without notice. As sets are not removed
// before destruction, a name once accepted keeps resolving.
void TMultiParametresReseau::SetNomJeuCourant(const Chaine& ANom) {
  if (FJeuxParametresReseau.contains(ANom)) FNomJeuCourant = ANom;
}

// An empty name finds nothing because `AjouterJeuParametresReseau` refuses to store one; that is
// also why `Courants` gives nil until a current name is chosen.
TParametresReseau* TMultiParametresReseau::ParametresReseau(const Chaine& ANom) const {
  const auto it = FJeuxParametresReseau.find(ANom);
  return it == FJeuxParametresReseau.end() ? nullptr : it->second.get();
}

// An unknown name does nothing; it does not fall back on the current set.
void TMultiParametresReseau::Synchroniser(const Chaine& ANom) {
  if (TParametresReseau* jeu = ANom.empty() ? Courants() : ParametresReseau(ANom)) jeu->Synchroniser();
}

// Having no current set counts as a failed check.
bool TMultiParametresReseau::Verifier() {
  TParametresReseau* jeu = Courants();
  return jeu && jeu->Verifier();
}

// ---------------------------------------------------------------------------

void TParametresConnexion::SetPortUdpServeur(const Chaine& AValeur) {
  // The text is kept even when it is not pushed, so a later `Synchroniser` can deliver it.
  FPortUdpServeur = AValeur;
  if (FSynchrone && FClientServeur) FClientServeur->SetPortUdpServeur(AValeur);
}

void TParametresConnexion::SetPortTcpServeur(const Chaine& AValeur) {
  FPortTcpServeur = AValeur;
  if (FSynchrone && FClientServeur) FClientServeur->SetPortTcpServeur(AValeur);
}

// Goes through the setters, so a synchronous connection also pushes the defaults back into its
// component. Without a component the ports keep their values.
void TParametresConnexion::Initialiser() {
  if (!FClientServeur) return;
  SetPortUdpServeur(FClientServeur->PortUdpParDefaut());
  SetPortTcpServeur(FClientServeur->PortTcpParDefaut());
}

// Pushes whether or not `FSynchrone` is set; this is how values stored while it was off reach the
// component.
void TParametresConnexion::Synchroniser() {
  if (!FClientServeur) return;
  FClientServeur->SetPortUdpServeur(FPortUdpServeur);
  FClientServeur->SetPortTcpServeur(FPortTcpServeur);
}

void TParametresConnexionClient::SetAdresseIpServeur(const Chaine& AValeur) {
  FAdresseIpServeur = AValeur;
  if (Synchrone() && FClient) FClient->SetAdresseIpServeur(AValeur);
}

void TParametresConnexionClient::SetConnexionTcpAutomatique(bool AValeur) {
  FConnexionTcpAutomatique = AValeur;
  if (Synchrone() && FClient) FClient->SetConnexionTcpAutomatique(AValeur);
}

// Automatic TCP is left as it was.
void TParametresConnexionClient::Initialiser() {
  TParametresConnexion::Initialiser();
  FRechercheUdpActivee = true;
  SetAdresseIpServeur(u"localhost");
}

// The base call delivers the ports, then the client's own values follow. `FRechercheUdpActivee` is
// not pushed; it stays a choice held in the parameters.
void TParametresConnexionClient::Synchroniser() {
  TParametresConnexion::Synchroniser();
  if (!FClient) return;
  FClient->SetAdresseIpServeur(FAdresseIpServeur);
  FClient->SetConnexionTcpAutomatique(FConnexionTcpAutomatique);
}

// Checks only the port the connection would use, and shows no message. With UDP search on, a UDP
// port "80" passes as reserved and "0" fails, whatever the TCP port holds.
bool TParametresConnexionClient::Verifier() {
  int port = 0;
  const int r = FRechercheUdpActivee ? AnalyserNumeroPort(PortUdpServeur(), KGenreProtocoleUdp, port)
                                     : AnalyserNumeroPort(PortTcpServeur(), KGenreProtocoleTcp, port);
  return r == 0 || r == 3;
}

// ---------------------------------------------------------------------------

TParametresReseauClientZv::TParametresReseauClientZv(TypeGenreSupport ASupport, TMvClient* AClientControleur,
                                                     TMvClient* AClientDonnees)
    : TParametresReseau(ASupport),
      FParametresConnexionAuControleur(AClientControleur),
      FParametresConnexionAuServeur(AClientDonnees) {}

// The profile name and the automatic locking are not reset.
void TParametresReseauClientZv::Initialiser() {
  FParametresConnexionAuControleur.Initialiser();
  FParametresConnexionAuServeur.Initialiser();
  FModeConnexion = MC_Controleur;
}

bool TParametresReseauClientZv::Verifier() {
  return FModeConnexion == MC_Controleur ? FParametresConnexionAuControleur.Verifier()
                                         : FParametresConnexionAuServeur.Verifier();
}

// Copies through the setters, so a synchronous destination pushes the new values into its own
// components at once. The component pointers, the synchronous flags, the locking and
// `SurNomProfil` remain the destination's, and the profile callback is not called.
void TParametresReseauClientZv::CopierDepuis(const TParametresReseauClientZv& ASource) {
  const auto copier = [](TParametresConnexionClient& ADestination, const TParametresConnexionClient& AOrigine) {
    ADestination.SetRechercheUdpActivee(AOrigine.RechercheUdpActivee());
    ADestination.SetAdresseIpServeur(AOrigine.AdresseIpServeur());
    ADestination.SetConnexionTcpAutomatique(AOrigine.ConnexionTcpAutomatique());
    ADestination.SetPortUdpServeur(AOrigine.PortUdpServeur());
    ADestination.SetPortTcpServeur(AOrigine.PortTcpServeur());
  };
  copier(FParametresConnexionAuControleur, ASource.FParametresConnexionAuControleur);
  copier(FParametresConnexionAuServeur, ASource.FParametresConnexionAuServeur);
  FModeConnexion = ASource.FModeConnexion;
  FNomProfil = ASource.FNomProfil;
}

void TParametresReseauClientZv::Synchroniser() {
  // Must come before the push below, which then carries it. It replaces whatever was stored for
  // the controller; the data server's connection keeps its own setting.
  FParametresConnexionAuControleur.SetConnexionTcpAutomatique(true);
  FParametresConnexionAuControleur.Synchroniser();
  FParametresConnexionAuServeur.Synchroniser();
  // Calling an empty `std::function` would throw, hence the test.
  if (SurNomProfil) SurNomProfil(FNomProfil);
}

// Writes the options that `TParametresReseauClientZvLigneDeCommande::Lire` reads, so both must
// change together. In `MC_Serveur`, profile "A", port "5000" and address "localhost" give `-P "A"
// -ST "5000" -SA "localhost"`.
Chaine TParametresReseauClientZv::ConstruireParametresLigneDeCommande(const Chaine& ANomProfil) const {
  if (FModeConnexion == MC_Serveur)
    return plat::Format(u"-P \"%s\" -ST \"%s\" -SA \"%s\"",
                        {ANomProfil, FParametresConnexionAuServeur.PortTcpServeur(),
                         FParametresConnexionAuServeur.AdresseIpServeur()});
  if (FParametresConnexionAuControleur.RechercheUdpActivee())
    return plat::Format(u"-P \"%s\" -CU \"%s\"", {ANomProfil, FParametresConnexionAuControleur.PortUdpServeur()});
  return plat::Format(u"-P \"%s\" -CT \"%s\" -CA \"%s\"",
                      {ANomProfil, FParametresConnexionAuControleur.PortTcpServeur(),
                       FParametresConnexionAuControleur.AdresseIpServeur()});
}

// ---------------------------------------------------------------------------

namespace {
// These value names are the storage format shared by `Lire` and `Ecrire`; renaming one makes
// settings already stored under it unreadable.
constexpr char16_t KDerniereSauvegarde[] = u"Derniere Sauvegarde";
constexpr char16_t KActiverRechercheUdp[] = u"Activer Recherche UDP";
constexpr char16_t KModeConnexionServeur[] = u"Mode Connexion Serveur";
constexpr char16_t KAdresseIpServeur[] = u"Adresse IP du Serveur";
constexpr char16_t KPortTcpServeur[] = u"Port TCP du Serveur";
constexpr char16_t KPortUdpControleur[] = u"Port UDP du Controleur";
constexpr char16_t KPortTcpControleur[] = u"Port TCP du Controleur";
constexpr char16_t KAdresseIpControleur[] = u"Adresse IP du Controleur";
constexpr char16_t KVerrouillageAutomatique[] = u"Verrouillage automatique actif";

// Day-first order and separators are fixed so that a stored date reads the same under any regional
// setting: "5/2/2007" is 5 February. Built once, on first use.
const TFormatSettings& FormatDateSauvegarde() {
  static const TFormatSettings f = [] {
    TFormatSettings r = plat::SystemFormatSettings();
    r.ShortDateFormat = u"dd/MM/yyyy";
    r.DateSeparator = u'/';
    r.TimeSeparator = u':';
    r.LongTimeFormat = u"hh:mm:ss";
    return r;
  }();
  return f;
}

// A save date as written; a text that is no date reads as the oldest one.
TDateTime DateSauvegarde(const Chaine& ATexte) {
  TDateTime d;
  if (plat::TryStrToDateTime(ATexte, d, FormatDateSauvegarde())) return d;
  // The same day as the default text in `Lire`, so a missing date and an unreadable one compare
  // equal.
  return plat::EncodeDate(2007, 2, 5);
}

// Puts the accessor on "Connexion" under its path for the scope.
class TSousCleConnexion {
 public:
  // The old path is copied before it changes, so the destructor can restore it on every way out of
  // the scope. A separator is added only where needed: "A" and "A\" both become "A\Connexion", and
  // an empty path becomes "Connexion".
  explicit TSousCleConnexion(TRegistre& ARegistre) : FRegistre(ARegistre), FAncien(ARegistre.GetRacine()) {
    Chaine chemin = FAncien;
    if (!chemin.empty() && chemin.back() != u'\\') chemin += u'\\';
    FRegistre.SetRacine(chemin + u"Connexion");
  }
  ~TSousCleConnexion() { FRegistre.SetRacine(FAncien); }

 private:
  TRegistre& FRegistre;
  Chaine FAncien;
};
}  // namespace

// Each value missing from the store falls back on the one already held. The profile name is not
// read here.
void TParametresReseauClientZvRegistre::Lire() {
  if (!FRegistre) return;
  {
    // The inner block ends before `Synchroniser`, so the accessor is back on its own path when the
    // components and the profile callback run.
    TSousCleConnexion cle(*FRegistre);
    const TDateTime machine = DateSauvegarde(FRegistre->LireMachineClefStr(KDerniereSauvegarde, u"5/2/2007 00:00:00"));
    const TDateTime utilisateur =
        DateSauvegarde(FRegistre->LireUserClefStr(KDerniereSauvegarde, u"5/2/2007 00:00:00"));
    // Only a strictly later user date selects `OLC_MachineUser`; equal dates, as when both are
    // missing, select `OLC_UserMachine`.
    const TypeOrdreLectureClefs ordre = utilisateur > machine ? OLC_MachineUser : OLC_UserMachine;

    // Serves only as the default for the mode below, and is read in a fixed order whatever the
    // dates say. `Ecrire` does not write it.
    const bool rechercheUdp = FRegistre->LireClefsInt(KActiverRechercheUdp, 1, OLC_MachineUser) != 0;
    const int32_t mode = FRegistre->LireClefsInt(KModeConnexionServeur, rechercheUdp ? 0 : 1, ordre);
    // The stored mode packs two choices: 0 is the controller by UDP search, 1 the controller by
    // TCP, 2 the data server. Anything above 1 reads as the data server; a negative value gives
    // the controller without search.
    SetModeConnexion(mode > 1 ? MC_Serveur : MC_Controleur);

    TParametresConnexionClient& serveur = ParametresConnexionAuServeur();
    // With search off, `Verifier` checks the TCP port, the one read just below.
    serveur.SetRechercheUdpActivee(false);
    serveur.SetAdresseIpServeur(FRegistre->LireClefsStr(KAdresseIpServeur, serveur.AdresseIpServeur(), ordre));
    serveur.SetPortTcpServeur(FRegistre->LireClefsStr(KPortTcpServeur, serveur.PortTcpServeur(), ordre));

    TParametresConnexionClient& controleur = ParametresConnexionAuControleur();
    controleur.SetRechercheUdpActivee(mode == 0);
    controleur.SetPortUdpServeur(FRegistre->LireClefsStr(KPortUdpControleur, controleur.PortUdpServeur(), ordre));
    controleur.SetPortTcpServeur(FRegistre->LireClefsStr(KPortTcpControleur, controleur.PortTcpServeur(), ordre));
    controleur.SetAdresseIpServeur(
        FRegistre->LireClefsStr(KAdresseIpControleur, controleur.AdresseIpServeur(), ordre));

    SetVerrouillageAutomatique(
        FRegistre->LireClefsInt(KVerrouillageAutomatique, VerrouillageAutomatique() ? 1 : 0, ordre) != 0);
  }
  Synchroniser();
}

void TParametresReseauClientZvRegistre::Ecrire() {
  if (!FRegistre) return;
  TSousCleConnexion cle(*FRegistre);
  // Day, month, year, as `FormatDateSauvegarde` expects, so the next `Lire` can compare the
  // stamps.
  FRegistre->EcrireClefsStr(KDerniereSauvegarde, plat::FormatDateTime(u"dd/mm/yyyy hh:nn:ss", plat::Now()));
  const TParametresConnexionClient& serveur = ParametresConnexionAuServeur();
  FRegistre->EcrireClefsStr(KAdresseIpServeur, serveur.AdresseIpServeur());
  FRegistre->EcrireClefsStr(KPortTcpServeur, serveur.PortTcpServeur());
  const TParametresConnexionClient& controleur = ParametresConnexionAuControleur();
  FRegistre->EcrireClefsStr(KPortUdpControleur, controleur.PortUdpServeur());
  FRegistre->EcrireClefsStr(KPortTcpControleur, controleur.PortTcpServeur());
  FRegistre->EcrireClefsStr(KAdresseIpControleur, controleur.AdresseIpServeur());
  // The reverse of the decoding in `Lire`. In `MC_Serveur` it is 2 whatever the controller's UDP
  // search says.
  FRegistre->EcrireClefsInt(KModeConnexionServeur,
                            ModeConnexion() == MC_Serveur ? 2 : (controleur.RechercheUdpActivee() ? 0 : 1));
  FRegistre->EcrireClefsInt(KVerrouillageAutomatique, VerrouillageAutomatique() ? 1 : 0);
}

void TParametresReseauClientZvLigneDeCommande::Lire() {
  // A lone argument is taken whole as the profile name and counts as connection parameters,
  // although the connections keep their current values.
  if (TCmdLine::ParamCount() == 1) {
    SetNomProfil(TCmdLine::ParamStr(1));
    FPrmCnxPresent = true;
  } else {
    Chaine valeur;
    if (TCmdLine::ValeurParam(u"P", valeur)) SetNomProfil(valeur);
    TParametresConnexionClient& controleur = ParametresConnexionAuControleur();
    TParametresConnexionClient& serveur = ParametresConnexionAuServeur();
    if (TCmdLine::ValeurParam(u"CU", valeur)) {
      controleur.SetPortUdpServeur(valeur);
      SetModeConnexion(MC_Controleur);
      controleur.SetRechercheUdpActivee(true);
      FPrmCnxPresent = true;
    }
    // A TCP port option selects its connection, without UDP search, at the
    // address of its companion option (default "localhost").
    const auto lireTcp = [&](const char16_t* AOptionPort, const char16_t* AOptionAdresse,
                             TParametresConnexionClient& AConnexion, TypeModeConnexionClient AMode) {
      Chaine port;
      if (!TCmdLine::ValeurParam(AOptionPort, port)) return;
      AConnexion.SetPortTcpServeur(port);
      SetModeConnexion(AMode);
      AConnexion.SetRechercheUdpActivee(false);
      Chaine adresse = u"localhost";
      TCmdLine::ValeurParam(AOptionAdresse, adresse);
      AConnexion.SetAdresseIpServeur(adresse);
      FPrmCnxPresent = true;
    };
    // Order matters when several options are given, as the last one read sets the mode: `-CT`
    // overrides the search chosen by `-CU`, and `-ST` overrides both.
    lireTcp(u"CT", u"CA", controleur, MC_Controleur);
    lireTcp(u"ST", u"SA", serveur, MC_Serveur);
    // An address given alone still counts as connection parameters.
    if (TCmdLine::ValeurParam(u"CA", valeur) || TCmdLine::ValeurParam(u"SA", valeur)) FPrmCnxPresent = true;
  }
  // With `-P` among several arguments but no connection option, the profile name is stored but
  // nothing is pushed and `SurNomProfil` is not called.
  if (FPrmCnxPresent) Synchroniser();
}
