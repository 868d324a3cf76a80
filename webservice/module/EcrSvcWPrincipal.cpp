/*
 * Runs the SOAP web service inside the program: it reads the settings, starts and stops the HTTP
 * server and answers its requests. A POST is first checked for credentials and size, refused
 * attempts being slowed down; its body is then collected, and the request moves through the states
 * guarded by `ChangerEtatSoap`, which lets one request at a time hold the invoker. Processing
 * happens at once or in steps posted to the event loop. The server can also listen before the
 * service is started, a state kept in `FEcouteAvantDemarrage` that start, stop and the request
 * path consult. Commands reach the rest of the program through the optional functions of `FLiens`.
 */
#include "webservice/module/EcrSvcWPrincipal.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <limits>
#include <system_error>
#include <utility>

#include "app/crypto/Brouillage.h"
#include "app/runtime/OptionsWrappers.h"
#include "app/system/Registre.h"
#include "app/system/TextesServiceNT.h"
#include "foundation/object/Ressources.h"
#include "platform/text/Format.h"
#include "rules/requetes/Requetes_AdministreUtilisateur.h"
#include "ui/I_GestionSkin.h"
#include "ui/base/Forms.h"
#include "ui/saisie/ChampsSaisie.h"
#include "users/connexion/GestionUtilisateurConnecte.h"
#include "users/connexion/IdentifiantsHttp.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/gestion/GestionBaseUtilisateurs.h"
#include "users/login/LoginUtilisateur.h"
#include "webservice/services/SupSvcWInterfaces.h"
#include "webservice/soap/PortTypeSoap.h"

namespace {

ZV_RESSOURCE(EcrSvcWPrincipalErreur401, u"Identifiants HTTP manquants : le service web demande une authentification "
                                        u"HTTP Basic avec le login et le mot de passe de l'utilisateur connecté.");
ZV_RESSOURCE(EcrSvcWPrincipalErreur403, u"Identifiants HTTP refusés : ce ne sont pas ceux de l'utilisateur connecté.");
// The letters ending such a name follow the placeholders in order: `_D` takes one integer, `_SD` a
// text then an integer. A translation must keep the same ones.
ZV_RESSOURCE(EcrSvcWPrincipalErreur413_D, u"Requête trop volumineuse : la taille limite est de %d Ko.");
ZV_RESSOURCE(EcrSvcWPrincipalErreur500,
             u"Le service web n'est connecté à aucun serveur de données : la requête ne peut pas être traitée.");
ZV_RESSOURCE(RS_LangueMessageErreur, u"fr");
ZV_RESSOURCE(SupRessourceSuppressionImpossibleDroitUtilisateur,
             u"Vos droits d'utilisateur ne vous permettent pas d'effectuer cette opération.");
ZV_RESSOURCE(EcrSvcWPrincipalActiver, u"Activer");
ZV_RESSOURCE(EcrSvcWPrincipalDesactiver, u"Désactiver");
ZV_RESSOURCE(EcrSvcWPrincipalServiceWeb, u"Service web");
ZV_RESSOURCE(SupConstZentavio2, u"ZENTAVIO");
ZV_RESSOURCE(EcrSvcWPrincipalBasePubliee, u"Base publiée par");
ZV_RESSOURCE(EcrHttpPrincipalServiceArrete, u"Service arrêté");
ZV_RESSOURCE(EcrSvcWPrincipalEcoute_SD, u"Service web : http://%s:%d/");
ZV_RESSOURCE(EcrSvcWPrincipalAdresseWsdl_SD, u"WSDL : http://%s:%d/wsdl");
ZV_RESSOURCE(EcrSvcWPrincipalIdentifiantsDemo_SS, u"Identifiants de démonstration : %s / %s");
ZV_RESSOURCE(EcrSvcWPrincipalAdministrateurDemo_SS,
             u"Identifiants de démonstration de l'administrateur du profil : %s / %s");
ZV_RESSOURCE(EcrSvcWPrincipalNonAdministrateurDemo_SS,
             u"Identifiants de démonstration de l'utilisateur qui n'administre pas le profil : %s / %s");
ZV_RESSOURCE(EcrSvcWPrincipalIdentifiantsDemoSansMotDePasse_SSSS,
             u"%slogin %s, mot de passe du réglage « %s » (%s)");
ZV_RESSOURCE(EcrSvcWPrincipalIdentifiantsDemoEnVigueur_S,
             u"Identifiants de démonstration en vigueur pour le login %s (le mot de passe n'est affiché que sur le "
             u"terminal)");
ZV_RESSOURCE(EcrSvcWPrincipalDemarrageImpossible_DS, u"Le service web ne peut pas écouter sur le port %d : %s");
ZV_RESSOURCE(EcrSvcWPrincipalFreinageLogin_DDSSD,
             u"Identifiants HTTP refusés %d fois en moins de %d s pour le login %s depuis l'adresse %s : ses requêtes "
             u"POST sont retardées (jusqu'à %d s par requête), ses bons identifiants restent acceptés.");
ZV_RESSOURCE(EcrSvcWPrincipalFreinageAdresse_DDSD,
             u"Identifiants HTTP refusés %d fois en moins de %d s depuis l'adresse %s, tous logins confondus : ses "
             u"requêtes POST sont retardées (jusqu'à %d s par requête), les bons identifiants restent acceptés.");

ZV_RESSOURCE(EcrSvcWPrincipalServiceInstallationImpossible,
             u"Le service systemd ne peut être créé que lorsque le service web est connecté à son serveur de "
             u"données.");
ZV_RESSOURCE(EcrSvcWPrincipalServiceInstallationEnDoubleImpossible,
             u"Un service systemd du service web existe déjà sur cet ordinateur : supprimez-le avant d'en créer "
             u"un autre.");
ZV_RESSOURCE(EslPrincipalVosDroitsInsuff, u"Vos droits sont insuffisants pour effectuer cette opération.");
ZV_RESSOURCE(EslPrincipalAccesImpossible, u"Accès impossible");

// The settings, each stored as a 32-bit integer (Booleans as 0 or 1), in
// the order in which `SauverParametres` writes them.
struct TypeParametreSvcW {
  // The name of the registry value, identical to the field's name.
  const char16_t* Nom;
  int32_t (*Lire)(const TypeParametresSvcW&);
  // Converts back to the field's own type; for a Boolean a stored value other than 0 reads as
  // true.
  void (*Ecrire)(TypeParametresSvcW&, int32_t);
};
// One table row from one field name. Because the name is also the registry value's, renaming a
// field would make its stored setting unreachable. The macro serves the two tables below and is
// undefined after them.
#define ZV_PARAMETRE_SVCW(Champ)                                                              \
  TypeParametreSvcW {                                                                         \
    u## #Champ, [](const TypeParametresSvcW& p) { return static_cast<int32_t>(p.Champ); },    \
        [](TypeParametresSvcW& p, int32_t v) { p.Champ = static_cast<decltype(p.Champ)>(v); } \
  }
// Read at construction and written back by `SauverParametres`, unlike the second table, whose
// values are left as found in the registry.
const TypeParametreSvcW KParametresSvcW[] = {
    ZV_PARAMETRE_SVCW(PortIp),
    ZV_PARAMETRE_SVCW(AppliquerTailleLimite),
    ZV_PARAMETRE_SVCW(TailleLimite),
    ZV_PARAMETRE_SVCW(DiffererTraitementSoap),
    ZV_PARAMETRE_SVCW(DiffererErreur401),
};
// Read, never written.
const TypeParametreSvcW KParametresLusSvcW[] = {
    ZV_PARAMETRE_SVCW(TailleMaximaleCorps),     ZV_PARAMETRE_SVCW(EssaisRefusesMax),
    ZV_PARAMETRE_SVCW(EssaisRefusesAdresseMax), ZV_PARAMETRE_SVCW(FenetreEssaisRefuses),
    ZV_PARAMETRE_SVCW(DelaiFreinageInitial),    ZV_PARAMETRE_SVCW(DelaiFreinageMax),
    ZV_PARAMETRE_SVCW(TailleSansIdentifiants),  ZV_PARAMETRE_SVCW(ConnexionsParAdresse),
    ZV_PARAMETRE_SVCW(PartageSansProxiesNiBoucle),
};
// Handled apart from the tables because it is a text, while their rows carry 32-bit integers.
constexpr char16_t KParametreProxiesDeConfiance[] = u"ProxiesDeConfiance";
#undef ZV_PARAMETRE_SVCW

// A registry object rooted at the web service's key.
struct TRegistreSvcW : TRegistre {
  // Rooting in the constructor lets the functions below name a value alone, without repeating the
  // key.
  TRegistreSvcW() { SetRacine(Chaine(KCleServiceWeb)); }
};

// Kilobytes of 1024 bytes in bytes, a negative count as none.
int64_t OctetsDeKo(int32_t AKo) { return static_cast<int64_t>(std::max<int32_t>(AKo, 0)) * 1024; }

// Equal texts, in a time that depends on their lengths only.
bool EgalEnTempsConstant(std::string_view a, std::string_view b) {
  // Texts of different lengths differ whatever their bytes; the bytes the
  // two have in common are all looked at.
  unsigned difference = a.size() == b.size() ? 0u : 1u;
  const size_t n = std::min(a.size(), b.size());
  // No early exit: a mismatch in the first byte costs as much as one in the last, so the time
  // taken does not tell how much of a credential was right.
  for (size_t i = 0; i < n; ++i)
    difference |= static_cast<unsigned>(static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]));
  return difference == 0;
}

// The action parameter of a content type: what follows action="
// up to the next double quote.
std::string ActionDuTypeContenu(std::string_view ATypeContenu) {
  constexpr std::string_view marque = "action=\"";
  const size_t debut = ATypeContenu.find(marque);
  if (debut == std::string_view::npos) return {};
  const std::string_view reste = ATypeContenu.substr(debut + marque.size());
  // `application/soap+xml; action="urn:x"` gives `urn:x`. Without a closing quote `find` returns
  // `npos`, and the minimum keeps the rest of the text.
  return std::string(reste.substr(0, std::min(reste.find('"'), reste.size())));
}

// Prepares a text for the inside of an element: "a<b & c" becomes "a&lt;b &amp; c". Quotes are
// left as they are, so the result does not suit an attribute value.
std::string EchapperXml(std::string_view t) {
  std::string r;
  r.reserve(t.size());
  for (const char c : t) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      default: r += c;
    }
  }
  return r;
}

std::string Utf8(const TChaineRessource& r) { return plat::ToUtf8(LoadResString(r)); }

// The format is filled in UTF-16 and converted once at the end, so header arguments must be given
// as `Chaine` or numbers.
std::string EnTete(std::u16string_view AFormat, std::initializer_list<plat::FormatArg> AArgs) {
  return plat::ToUtf8(plat::Format(AFormat, AArgs));
}

}  // namespace

// --- TSvcWConnexion ------------------------------------------------------

void TSvcWConnexion::EnvoyerEnTeteEtCorps(std::string_view AEnTete, std::string_view ACorps, bool AKeepAlive) {
  // Header and body are joined in the connection's document stream. The stream is cleared first,
  // so neither view may point into it. Keep-alive is set before the sending starts.
  std::string& flux = FluxDocument();
  flux.clear();
  flux.reserve(AEnTete.size() + ACorps.size());
  flux.append(AEnTete).append(ACorps);
  SetKeepAlive(AKeepAlive);
  SendStream();
}

void TSvcWConnexion::RepondreSucces(std::string_view ATexte, std::string_view AMime) {
  // Every SOAP answer and document goes through here: the header is joined
  // in place, in the document stream, rather than formatted.
  std::string& flux = FluxDocument();
  flux.clear();
  // 160 bytes are set aside for the header, to spare a reallocation; a longer header still fits,
  // since the string can grow.
  flux.reserve(160 + AMime.size() + ATexte.size());
  AjouterEnTete200SvcW(flux, Requete().FVersion, AMime, ATexte.size());
  flux.append(ATexte);
  FixerStatut(200);
  SetKeepAlive(false);
  SendStream();
}

namespace {
// The suite of a SOAP answer as the connection's source.
class TSourceSuiteSoap final : public ISourceReponseHttp {
 public:
  // Takes ownership, because the rest of the answer is produced after `RepondreSuite` has
  // returned.
  explicit TSourceSuiteSoap(std::unique_ptr<TSuiteReponseSoap> ASuite) : FSuite(std::move(ASuite)) {}
  // Passes the result through: true says that the answer is complete, as `RepondreSuite` reads it.
  bool Produire(std::string& ASortie, std::size_t ALimite) override { return FSuite->Produire(ASortie, ALimite); }

 private:
  std::unique_ptr<TSuiteReponseSoap> FSuite;
};
}  // namespace

void TSvcWConnexion::RepondreSuite(std::unique_ptr<TSuiteReponseSoap> ASuite, std::string_view AMime) {
  // The head of the answer without a length, then as much of the body as
  // the buffer takes beside it: an answer that ends there is sent with
  // its length instead.
  std::string entete;
  AjouterEnTete200SvcW(entete, Requete().FVersion, AMime, std::nullopt);
  const size_t tampon = FReglages ? FReglages->FTailleTamponReponse : size_t{64 * 1024};
  // Header and first piece share one buffer: with 65536 bytes and a header of 200, the body gets
  // 65336. A header larger than the buffer leaves 0 rather than a wrapped-around size.
  const size_t place = tampon > entete.size() ? tampon - entete.size() : 0;
  std::string debut;
  debut.reserve(place);
  // True means the body ended within the first piece, so its length is known: the header built
  // above is dropped and `RepondreSucces` writes one with the length.
  if (ASuite->Produire(debut, place)) {
    RepondreSucces(debut, AMime);
    return;
  }
  entete.reserve(tampon);
  entete.append(debut);
  // Swapping with an empty string frees the memory, which `clear` would keep; the piece now lives
  // in `entete`.
  std::string().swap(debut);
  FixerStatut(200);
  SetKeepAlive(false);
  EnvoyerSource(entete, std::make_unique<TSourceSuiteSoap>(std::move(ASuite)));
}

// The answer already contains its header. Passing the shared pointer on keeps the text alive
// without a copy for this connection.
void TSvcWConnexion::RepondreSuccesPartage(std::shared_ptr<const std::string> AReponse) {
  FixerStatut(200);
  SetKeepAlive(false);
  EnvoyerReponsePartagee(std::move(AReponse));
}

void TSvcWConnexion::Reserver(std::shared_ptr<int64_t> ATotal, int64_t AOctets) {
  // An earlier reservation is returned first, so a connection holds one at a time and the total is
  // not counted twice.
  LibererReserve();
  FReserve = std::move(ATotal);
  FOctetsReserves = AOctets;
  *FReserve += AOctets;
}

void TSvcWConnexion::LibererReserve() {
  // The pointer is reset afterwards, so a second call takes nothing off. `TraiterPostDocument`
  // relies on this and calls it without knowing whether something was reserved.
  if (FReserve) *FReserve -= FOctetsReserves;
  FReserve.reset();
  FOctetsReserves = 0;
}

// With `ADelai` 0 the answer closes the connection; otherwise it stays open for the client to ask
// again with its credentials, and the delay, in seconds, is announced in "Keep-Alive".
void TSvcWConnexion::RepondreErreur401(int32_t ADelai) {
  const std::string corps = Utf8(EcrSvcWPrincipalErreur401) + "\r\n";
  const Chaine version = plat::FromUtf8(Requete().FVersion);
  // Counted on the UTF-8 text with its final line break: an accented letter counts for two bytes,
  // as "Content-Length" requires.
  const auto longueur = static_cast<int64_t>(corps.size());
  // The debt is paid: the flag is cleared so that the next request on a kept connection is not
  // taken for one without credentials.
  Erreur401 = false;
  FixerStatut(401);
  if (ADelai == 0) {
    EnvoyerEnTeteEtCorps(EnTete(u"%0:s 401 Unauthorized\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                                u"Content-Length: %1:d\r\nConnection: Close\r\nProxy-Connection: Close\r\n"
                                u"WWW-Authenticate: Basic realm=\"ZvSvcW\"\r\n\r\n",
                                {version, longueur}),
                         corps, false);
  } else {
    EnvoyerEnTeteEtCorps(EnTete(u"%0:s 401 Unauthorized\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                                u"Content-Length: %1:d\r\nConnection: keep-alive\r\nProxy-Connection: keep-alive\r\n"
                                u"Keep-Alive: %2:d\r\nWWW-Authenticate: Basic realm=\"ZvSvcW\"\r\n\r\n",
                                {version, longueur, ADelai}),
                         corps, true);
  }
}

namespace {
// The closing error answers: status, reason, body.
// With ANouvelEssai (seconds, above 0), "Retry-After" says when to ask again.
void RepondreErreurFermante(TSvcWConnexion& AConnexion, int AStatut, std::u16string_view ARaison,
                            const std::string& ACorps, int32_t ANouvelEssai = 0) {
  // The status is recorded on the connection besides being written in the header text, so the two
  // must receive the same number.
  AConnexion.FixerStatut(AStatut);
  // The extra line carries its own line break, so leaving it empty removes it from the header
  // without a blank line, which would end the header early.
  const Chaine nouvelEssai =
      ANouvelEssai > 0 ? u"Retry-After: " + plat::FromUtf8(std::to_string(ANouvelEssai)) + u"\r\n" : Chaine();
  AConnexion.EnvoyerEnTeteEtCorps(
      EnTete(u"%0:s %1:d %2:s\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Length: %3:d\r\n"
             u"%4:sConnection: Close\r\nProxy-Connection: Close\r\n\r\n",
             {plat::FromUtf8(AConnexion.Requete().FVersion), AStatut, Chaine(ARaison),
              static_cast<int64_t>(ACorps.size()), nouvelEssai}),
      ACorps, false);
}
}  // namespace

void TSvcWConnexion::RepondreErreur403() {
  RepondreErreurFermante(*this, 403, u"Forbidden", Utf8(EcrSvcWPrincipalErreur403) + "\r\n");
}

void TSvcWConnexion::RepondreErreur413(int64_t ALimiteKo) {
  RepondreErreurFermante(*this, 413, u"Request Entity Too Large",
                         plat::ToUtf8(plat::Format(LoadResString(EcrSvcWPrincipalErreur413_D), {ALimiteKo})) + "\r\n");
}

void TSvcWConnexion::RepondreErreur500(int32_t ANouvelEssai) {
  RepondreErreurFermante(*this, 500, u"Internal Server Error", Utf8(EcrSvcWPrincipalErreur500) + "\r\n",
                         ANouvelEssai);
}

std::string TSvcWConnexion::HoteServeur() const {
  const std::string& adresse = AdresseLocale();
  // A colon occurs in an IPv6 address but not in an IPv4 one: "::1" on port 8080 becomes
  // "[::1]:8080", where the brackets keep the port apart.
  const bool ipv6 = adresse.find(':') != std::string::npos;
  return (ipv6 ? "[" + adresse + "]" : adresse) + ":" + PortServeur();
}

// Builds the fault that `TraiterRequeteSoap` sends when an exception is caught. The message is
// escaped because it may quote the request; the language tag comes from a resource, so that it
// follows the texts' translation.
std::string EnveloppeFauteSvcW(std::string_view AMessage) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
         "<soapenv:Envelope xmlns:soapenv=\"http://www.w3.org/2003/05/soap-envelope\">\r\n"
         "  <soapenv:Body>\r\n"
         "    <soapenv:Fault>\r\n"
         "      <soapenv:Code>\r\n"
         "        <soapenv:Value>soapenv:Receiver</soapenv:Value>\r\n"
         "      </soapenv:Code>\r\n"
         "      <soapenv:Reason>\r\n"
         "        <soapenv:Text xml:lang=\"" +
         Utf8(RS_LangueMessageErreur) + "\">" + EchapperXml(AMessage) +
         "</soapenv:Text>\r\n"
         "      </soapenv:Reason>\r\n"
         "    </soapenv:Fault>\r\n"
         "  </soapenv:Body>\r\n"
         "</soapenv:Envelope>";
}

// --- Demonstration user ----------------------------------------------------

TypeIdentifiantsDemoSvcW LireIdentifiantsDemoSvcW() {
  TRegistreSvcW registre;
  // Both defaults apply separately: a login set alone in the registry goes with the default
  // password.
  return {registre.LireUserClefStr(u"LoginDemonstration", u"DEMO"),
          registre.LireUserClefStr(u"MotDePasseDemonstration", u"DEMO")};
}

TypeUtilisateursDemoSvcW LireUtilisateursDemoSvcW() {
  TRegistreSvcW registre;
  TypeUtilisateursDemoSvcW r;
  r.Administrateur = {registre.LireUserClefStr(u"LoginAdministrateurDemonstration", u"ADMIN"),
                      registre.LireUserClefStr(u"MotDePasseAdministrateurDemonstration", u"ADMIN"),
                      u"MotDePasseAdministrateurDemonstration"};
  r.Utilisateur = LireIdentifiantsDemoSvcW();
  TypeLoginCrypte service, administrateur;
  // The logins are compared in their converted form, the one used for the connection, not as typed
  // in the registry.
  ConvertirChaineEnLoginCrypte(service, r.Utilisateur.Login);
  ConvertirChaineEnLoginCrypte(administrateur, r.Administrateur.Login);
  r.ServiceAdministrateur = LoginsCryptesEgaux(service, administrateur);
  if (r.ServiceAdministrateur) r.Utilisateur.Login = u"DEMO";
  return r;
}

TypeLignesIdentifiantsDemoSvcW LignesIdentifiantsDemoSvcW(const TypeIdentifiantsDemoSvcW& AIdentifiants,
                                                          TypeRoleDemoSvcW ARole) {
  const TChaineRessource* modele = ARole == RDS_Administrateur      ? &EcrSvcWPrincipalAdministrateurDemo_SS
                                : ARole == RDS_NonAdministrateur ? &EcrSvcWPrincipalNonAdministrateurDemo_SS
                                                                 : &EcrSvcWPrincipalIdentifiantsDemo_SS;
  TypeLignesIdentifiantsDemoSvcW r;
  // This line holds the password. The two others are made for places where it must not appear: one
  // names the login alone, the other the registry setting in which the password is found.
  r.Terminal = plat::Format(LoadResString(*modele), {AIdentifiants.Login, AIdentifiants.MotDePasse});
  r.Journal = plat::Format(LoadResString(EcrSvcWPrincipalIdentifiantsDemoEnVigueur_S), {AIdentifiants.Login});
  // The same line up to its colon, then the login and the setting.
  const Chaine debut = r.Terminal.substr(0, r.Terminal.find(u" : ") + 3);
  r.SansMotDePasse = plat::Format(LoadResString(EcrSvcWPrincipalIdentifiantsDemoSansMotDePasse_SSSS),
                                  {debut, AIdentifiants.Login, AIdentifiants.ReglageMotDePasse, Chaine(KCleServiceWeb)});
  return r;
}

// Returns the exact "Authorization" value that clients will have to send, or nothing when there is
// no user manager or the login is refused.
std::optional<std::string> ConnecterUtilisateurSvcW(const Chaine& ALogin, const Chaine& AMotDePasse) {
  TRef<IGestionUtilisateurConnecte> connecte = GetGestionUtilisateurConnecte();
  if (!connecte) return std::nullopt;
  TypeLoginCrypte login;
  TypeMotDePasseCrypte motDePasse;
  ConvertirChaineEnLoginCrypte(login, ALogin);
  ConvertirChaineEnMotDePasseCrypte(motDePasse, AMotDePasse);
  TypeResultatReponseLogin cause = LoginOk;
  uint32_t numero = 0;
  if (!connecte->VerifierUtilisateurPourConnexion(login, motDePasse, cause, numero)) return std::nullopt;
  // Done after the check has succeeded, so a refused login leaves the connected user as it was.
  connecte->SetLogin(login);
  return IdentifiantsHttpBasic(login, motDePasse);
}

// --- TFicheSvcWPrincipal ---------------------------------------------------

TFicheSvcWPrincipal* FicheSvcWPrincipal = nullptr;

// The settings are read before being applied to the HTTP server, and the handlers are wired before
// a start is possible. Nothing listens at the end of the constructor.
TFicheSvcWPrincipal::TFicheSvcWPrincipal(plat::EventLoop& ALoop, TypeLiensSvcW ALiens, bool AModeServiceNT)
    : FLoop(ALoop), FLiens(std::move(ALiens)), FLoginAutomatique(AModeServiceNT), FServeurHttp(ALoop) {
  LireParametres();
  AppliquerParametresClients();
  // The documents, the variants and their filters; clients built on the
  // 2009 documents are served like rpc/encoded clients.
  FDocuments.Preparer(FCompatibilite);
  FCompatibilite.AjouterFiltreDeVersion("ZvSvcW2009", FCompatibilite.FiltreDeVersion("ZvSvcW2010_RpcEncoded"));

  TypeReglagesHttp& reglages = FServeurHttp.Reglages();
  // The system's listen queue: the product's queue of 5 fills as soon as
  // more than five clients connect at once, one connection per request, and
  // Linux then drops their handshakes, which come back only on the
  // retransmission (hundreds of milliseconds later).
  reglages.FBacklog = SOMAXCONN;
  reglages.FAdresse = "0.0.0.0";
  reglages.FDossierDocuments = "/var/empty/zvsvcw";
  reglages.FDelaiKeepAlive = std::chrono::seconds(10);
  reglages.FDelaiLinger = std::chrono::seconds(10);
  reglages.FMaxRequetes = 100;
  // The request handlers cast their connection to `TSvcWConnexion` without a test; this factory is
  // what makes that cast valid.
  FServeurHttp.SetClasseClient([] { return std::make_unique<TSvcWConnexion>(); });
  TypeEvenementsHttp& ev = FServeurHttp.Evenements();
  ev.FSurGetDocument = [this](TMvHttpConnection& c, TypeFlagHttp& f) { TraiterGetDocument(c, f); };
  ev.FSurPostDocument = [this](TMvHttpConnection& c, TypeFlagHttp& f) { TraiterPostDocument(c, f); };
  ev.FSurDonneesPostees = [this](TMvHttpConnection& c) { TraiterPostedData(c); };
  FServeurHttp.FSurServeurDemarre = [this] { TraiterServerStarted(); };
  FServeurHttp.FSurServeurArrete = [this] { TraiterServerStopped(); };
}

TFicheSvcWPrincipal::~TFicheSvcWPrincipal() {
  // Withdrawn only if it is still this module's: another one may have registered its own since.
  if (FCopieDeTravail && CopieDeTravailSvcW() == FCopieDeTravail) DefinirCopieDeTravailSvcW(nullptr);
  *FVivant = false;
  // Removed before the stop, which would otherwise call `TraiterServerStopped` and refresh a
  // screen from a module being destroyed.
  FServeurHttp.FSurServeurArrete = nullptr;
  FServeurHttp.Stop();
}

void TFicheSvcWPrincipal::SetCopieDeTravail(ICopieDeTravailSvcW* ACopie) {
  FCopieDeTravail = ACopie;
  DefinirCopieDeTravailSvcW(ACopie);
}

void TFicheSvcWPrincipal::LireParametres() {
  TRegistreSvcW registre;
  using TListe = std::span<const TypeParametreSvcW>;
  // The field's present value is passed as the default, so a setting absent from the registry
  // keeps the value the structure was built with.
  for (const TListe liste : {TListe(KParametresSvcW), TListe(KParametresLusSvcW)})
    for (const TypeParametreSvcW& p : liste) p.Ecrire(FParametres, registre.LireUserClefInt(p.Nom, p.Lire(FParametres)));
  // Converted to UTF-16 for the registry call and back, as the field is kept in UTF-8.
  FParametres.ProxiesDeConfiance = plat::ToUtf8(
      registre.LireUserClefStr(KParametreProxiesDeConfiance, plat::FromUtf8(FParametres.ProxiesDeConfiance)));
}

void TFicheSvcWPrincipal::AppliquerParametresClients() {
  // A positional list: its order must stay that of the brake's settings structure.
  FFrein.Reglages() = {FParametres.EssaisRefusesMax, FParametres.EssaisRefusesAdresseMax,
                       FParametres.FenetreEssaisRefuses, FParametres.DelaiFreinageInitial, FParametres.DelaiFreinageMax};
  TypeReglagesHttp& reglages = FServeurHttp.Reglages();
  // Brought up to at least 1 before the cast: -1 would become a huge unsigned number and lift the
  // limit, and 0 would shut everybody out.
  reglages.FMaxClientsParAdresse = static_cast<size_t>(std::max<int32_t>(FParametres.ConnexionsParAdresse, 1));
  reglages.FPartageSansProxiesNiBoucle = FParametres.PartageSansProxiesNiBoucle;
  reglages.FProxiesDeConfiance = ListeAdressesHttp(FParametres.ProxiesDeConfiance);
}

void TFicheSvcWPrincipal::SauverParametres() {
  TRegistreSvcW registre;
  for (const TypeParametreSvcW& p : KParametresSvcW) registre.EcrireUserClefInt(p.Nom, p.Lire(FParametres));
}

void TFicheSvcWPrincipal::LigneTerminal(const Chaine& ALigne) const {
  if (FLiens.Terminal) FLiens.Terminal(ALigne);
}

// Called before each start, so settings changed while the service was stopped take effect.
void TFicheSvcWPrincipal::ReglerEcoute() {
  AppliquerParametresClients();
  // A port given for this run goes before the stored one and is not written to the settings.
  FServeurHttp.Reglages().FPort = std::to_string(FPortExecution.value_or(FParametres.PortIp));
  FServeurHttp.Reglages().FAdresse = FAdresseExecution.empty() ? TypeReglagesHttp{}.FAdresse : FAdresseExecution;
}

// Opens the port ahead of the service. Until `DemarrerServeurHttp` is called, requests with
// credentials get a 500 that says when to come back.
bool TFicheSvcWPrincipal::EcouterAvantDemarrage() {
  // Already listening: true if it is this early listening, false if the service proper is running.
  if (FServeurHttp.Actif()) return FEcouteAvantDemarrage;
  ReglerEcoute();
  // Set before `Start`, because `TraiterServerStarted` looks at it to tell this listening from a
  // real start. The failure path below takes it back.
  FEcouteAvantDemarrage = true;
  try {
    FServeurHttp.Start();
  } catch (const std::exception&) {
    FEcouteAvantDemarrage = false;
    return false;
  }
  return true;
}

bool TFicheSvcWPrincipal::DemarrerServeurHttp() {
  if (!DroitActivationServiceWeb()) {
    // Nothing is served without the right.
    if (FEcouteAvantDemarrage) {
      // The flag is still set during the stop, so `TraiterServerStopped` stays silent: the service
      // had not started, and the screen has nothing to change.
      FServeurHttp.Stop();
      FEcouteAvantDemarrage = false;
    }
    AfficherMessageSkinne(true, LoadResString(SupRessourceSuppressionImpossibleDroitUtilisateur));
    return false;
  }
  SauverParametres();
  // Done before a request can be taken, since the types and services must be known when the first
  // one is invoked.
  EnregistrerTypesEtServicesSvcW();
  // The exchange clears the flag before `TraiterServerStarted` runs; with the flag still set it
  // would return at once and the service would stay unstarted.
  if (std::exchange(FEcouteAvantDemarrage, false) && FServeurHttp.Actif()) {
    // Listening already: the service starts on it.
    TraiterServerStarted();
  } else {
    // Kept for the error message, with the same choice as in `ReglerEcoute`.
    const int32_t port = FPortExecution.value_or(FParametres.PortIp);
    ReglerEcoute();
    try {
      FServeurHttp.Start();
    } catch (const std::exception& e) {
      LigneTerminal(plat::Format(LoadResString(EcrSvcWPrincipalDemarrageImpossible_DS),
                                 {port, plat::FromUtf8(e.what())}));
      return false;
    }
  }
  // Emptied first, so the name of an earlier profile does not remain when there is no current
  // profile or it cannot be read.
  FNomProfilACharger.clear();
  const uint32_t profil = NumeroProfilServeurCourant();
  if (TXiProfilServeur* profils = GetXiProfilServeur(); profil != 0 && profils) {
    TypeProfilServeur r;
    if (profils->TryGet(profil, r)) FNomProfilACharger = r.Nom;
  }
  return true;
}

void TFicheSvcWPrincipal::ArreterServeurHttp() {
  FServeurHttp.Stop();
  // Cleared after the stop: an early listening is closed silently, while the stop of a started
  // service still refreshes the screen.
  FEcouteAvantDemarrage = false;
}

// Stops the service but keeps its port, so that another program cannot take it in the meantime.
// Without an active server there is nothing to keep, and this is an ordinary stop.
void TFicheSvcWPrincipal::SuspendreServeurHttp() {
  if (!FServeurHttp.Actif()) {
    ArreterServeurHttp();
    return;
  }
  // The listening stays, its port with it: the service is as before its
  // start, until `DemarrerServeurHttp` starts it on that listening again.
  const bool demarre = std::exchange(FServeurDemarre, false);
  FEcouteAvantDemarrage = true;
  // `TraiterServerStopped` is not called here, as the server goes on listening; the screen is
  // refreshed directly, and only if it showed a started service.
  if (demarre && FLiens.RafraichirEcran)
    FLiens.RafraichirEcran(LoadResString(EcrSvcWPrincipalActiver),
                           LoadResString(EcrSvcWPrincipalServiceWeb) + u" " + LoadResString(SupConstZentavio2) +
                               u" - " + LoadResString(EcrHttpPrincipalServiceArrete));
}

void TFicheSvcWPrincipal::TraiterServerStarted() {
  // Listening before the start: the service is not started yet.
  if (FEcouteAvantDemarrage) return;
  FServeurDemarre = true;
  // Asked of the server, not read from the settings: with a configured port of 0 the system has
  // chosen one.
  const int port = FServeurHttp.PortEcoute();
  // The address listened on; on every interface, this machine's name for
  // itself.
  const std::string& adresse = FServeurHttp.Reglages().FAdresse;
  const Chaine hote = adresse == "0.0.0.0" || adresse == "::" ? Chaine(u"localhost")
                      : adresse.find(':') != std::string::npos ? u"[" + plat::FromUtf8(adresse) + u"]"
                                                               : plat::FromUtf8(adresse);
  LigneTerminal(plat::Format(LoadResString(EcrSvcWPrincipalEcoute_SD), {hote, port}));
  LigneTerminal(plat::Format(LoadResString(EcrSvcWPrincipalAdresseWsdl_SD), {hote, port}));
  // With `TerminalSecret` the receiver gets three versions of the line and can keep the password
  // out of what it stores; otherwise the full line goes to the terminal.
  const auto montrer = [this](const TypeIdentifiantsDemoSvcW& AIdentifiants, TypeRoleDemoSvcW ARole) {
    const TypeLignesIdentifiantsDemoSvcW l = LignesIdentifiantsDemoSvcW(AIdentifiants, ARole);
    if (FLiens.TerminalSecret)
      FLiens.TerminalSecret(l.Terminal, l.Journal, l.SansMotDePasse);
    else
      LigneTerminal(l.Terminal);
  };
  if (FIdentifiantsDemo) montrer(*FIdentifiantsDemo, RDS_Service);
  if (FAutreUtilisateurDemo)
    montrer(*FAutreUtilisateurDemo, FAutreEstAdministrateur ? RDS_Administrateur : RDS_NonAdministrateur);
  if (FLiens.RafraichirEcran) {
    Chaine login;
    if (TRef<IGestionUtilisateurConnecte> c = GetGestionUtilisateurConnecte())
      login = ConvertirLoginCrypteEnChaine(c->GetLogin());
    FLiens.RafraichirEcran(LoadResString(EcrSvcWPrincipalDesactiver),
                           LoadResString(EcrSvcWPrincipalServiceWeb) + u" " + LoadResString(SupConstZentavio2) +
                               u" - " + LoadResString(EcrSvcWPrincipalBasePubliee) + u" " + login);
  }
}

void TFicheSvcWPrincipal::TraiterServerStopped() {
  // Silent in one case: an early listening that closes without the service having started. The
  // exchange also resets the started state, so a second call does not find it set.
  if (!std::exchange(FServeurDemarre, false) && FEcouteAvantDemarrage) return;
  if (FLiens.RafraichirEcran) {
    FLiens.RafraichirEcran(LoadResString(EcrSvcWPrincipalActiver),
                           LoadResString(EcrSvcWPrincipalServiceWeb) + u" " + LoadResString(SupConstZentavio2) +
                               u" - " + LoadResString(EcrHttpPrincipalServiceArrete));
  }
}

// --- The road of a request ---------------------------------------------------

void TFicheSvcWPrincipal::TraiterGetDocument(TMvHttpConnection& AClient, TypeFlagHttp& AFlag) {
  // Tells the server that the answer is sent from here, so that it does not look for a file.
  AFlag = hgWillSendMySelf;
  auto& connexion = static_cast<TSvcWConnexion&>(AClient);
  // The whole answer is kept with the documents and sent from there.
  const TypeRequeteHttp& requete = connexion.Requete();
  // The host is passed as a function, so the server's own address is worked out only if the
  // documents ask for it.
  connexion.RepondreSuccesPartage(FDocuments.ReponseGet(requete.FChemin, requete.FHost,
                                                        [&connexion] { return connexion.HoteServeur(); },
                                                        requete.FVersion, OptionsDebug.PageDebogageServiceWeb));
}

void TFicheSvcWPrincipal::TraiterPostDocument(TMvHttpConnection& AClient, TypeFlagHttp& AFlag) {
  AFlag = hgWillSendMySelf;
  auto& connexion = static_cast<TSvcWConnexion&>(AClient);
  connexion.QuitterModeLigne();
  // A new request: nothing of the previous one on this connection stays.
  connexion.LibererReserve();
  // Setting the number to 0 also cancels a delayed answer still scheduled for the previous
  // request: `Freiner` will no longer find its number.
  connexion.NumeroFrein = 0;
  connexion.CorpsRecuPendantFrein = false;
  connexion.CorpsRequete.clear();
  connexion.ActionSoap.clear();
  connexion.VersionSvcW.clear();
  const TypeRequeteHttp& requete = connexion.Requete();
  const int64_t longueur = requete.FLongueurContenu;
  // Two limits in bytes: the ceiling applies in every case, the other one when
  // `AppliquerTailleLimite` is set. A `TailleLimite` of 100 gives 102400.
  const int64_t plafond = OctetsDeKo(FParametres.TailleMaximaleCorps);
  const int64_t limite = OctetsDeKo(FParametres.TailleLimite);

  // 1. Credentials present; without them, 401 now or once the body has
  // arrived (a body that would not be taken anyway is not waited for). The
  // deferred 401 keeps the connection alive: a client that asked to close
  // (HTTP/1.1 "Connection: close", HTTP/1.0 without keep-alive) gets the
  // closing one at once, its body unread.
  const std::optional<std::string_view> autorisation = connexion.VueEnTete("Authorization");
  // Remembered on the connection, because the deferred 401 is sent by `TraiterRequeteSoap` after
  // the body has arrived.
  connexion.Erreur401 = !autorisation;
  if (!autorisation) {
    // The bodies awaited so are bounded in all: one client without a
    // password cannot make the program hold what it likes.
    if (FParametres.DiffererErreur401 && connexion.KeepAlive() && longueur <= std::min(limite, plafond) &&
        *FOctetsSansIdentifiants + longueur <= OctetsDeKo(FParametres.TailleSansIdentifiants)) {
      // Counted in full before the first byte arrives. With a total of 1024 KB, 1000 KB already
      // held and 30 KB announced, the request is not accepted here and gets its 401 at once.
      connexion.Reserver(FOctetsSansIdentifiants, longueur);
      AFlag = hgAcceptData;
    } else {
      connexion.RepondreErreur401(0);
    }
    return;
  }
  // The brake of the client's address and login: whatever follows is
  // answered after its delay (the login is read only when some client is
  // braked, or when the credentials are refused; so is the client's
  // address).
  std::string login;
  // Stays at zero for a client that is not braked, and the answer then leaves at once.
  std::chrono::milliseconds delai{0};
  if (!FFrein.Vide()) {
    login = LoginDesIdentifiantsHttp(*autorisation);
    delai = FFrein.Delai(connexion.AdresseClient(), login);
  }
  // 2. A client logged in to the data server (and, listening before the
  // start, none is served yet).
  std::function<void(TSvcWConnexion&)> refus;
  // Asked again for each request, so a change of connected user or the loss of the data server
  // counts from the next one.
  const std::optional<std::string> attendue = FLiens.AutorisationHttp ? FLiens.AutorisationHttp() : std::nullopt;
  if (FEcouteAvantDemarrage || !attendue || attendue->empty()) {
    // Not started yet, or waiting for its data server again: worth asking
    // again later.
    refus = [nouvelEssai = FEcouteAvantDemarrage ? KDelaiNouvelEssaiSvcW : 0](TSvcWConnexion& c) {
      c.RepondreErreur500(nouvelEssai);
    };
  } else if (!EgalEnTempsConstant(*autorisation, *attendue)) {
    // 3. The connected user's credentials, exactly.
    if (FFrein.Vide()) login = LoginDesIdentifiantsHttp(*autorisation);
    // Counted after `delai` was read, so the refusal that engages a brake still leaves with the
    // earlier delay; the next request feels the new one.
    CompterRefus(connexion.AdresseClient(), login);
    refus = [](TSvcWConnexion& c) { c.RepondreErreur403(); };
  } else if (FParametres.AppliquerTailleLimite && limite < longueur) {
    // 4. The size limit, when applied; the ceiling always.
    refus = [ko = std::max<int32_t>(FParametres.TailleLimite, 0)](TSvcWConnexion& c) { c.RepondreErreur413(ko); };
  } else if (plafond < longueur) {
    // The strict comparison lets a body of exactly the limit through: with 100 KB, 102400 bytes
    // pass and 102401 are refused.
    refus = [ko = std::max<int32_t>(FParametres.TailleMaximaleCorps, 0)](TSvcWConnexion& c) { c.RepondreErreur413(ko); };
  }
  // The flag is still `hgWillSendMySelf`, so the body of a refused request is not taken in, even
  // while the answer waits.
  if (refus) {
    if (delai.count() > 0)
      Freiner(connexion, delai, std::move(refus));
    else
      refus(connexion);
    return;
  }
  // 5-6. The SOAP action, from its header or from the content type.
  const std::optional<std::string_view> enTeteAction = connexion.VueEnTete("SOAPAction");
  // The header wins when both are present, even if it is empty; the content type is the place
  // where SOAP 1.2 carries the action.
  const std::string action = enTeteAction ? std::string(*enTeteAction) : ActionDuTypeContenu(requete.FTypeContenu);
  if (!action.empty()) FCompatibilite.DecoderEnteteActionSoap(action, connexion.ActionSoap, connexion.VersionSvcW);
  // 7. The body; braked, its processing waits for the delay too.
  if (delai.count() > 0) {
    // The body is received during the delay. Whichever ends last starts the processing: this
    // function if the body is there, otherwise `TraiterPostedData` when it completes.
    Freiner(connexion, delai, [this](TSvcWConnexion& c) {
      if (std::exchange(c.CorpsRecuPendantFrein, false)) CorpsComplet(c);
    });
  }
  AFlag = hgAcceptData;
}

void TFicheSvcWPrincipal::CompterRefus(const std::string& AAdresse, const std::string& ALogin) {
  const TypeFreinsEngagesSvcW engages = FFrein.CompterEchec(AAdresse, ALogin);
  // The setting is in milliseconds and the message in seconds: 30000 is shown as 30, a negative
  // setting as 0.
  const int32_t maximum = std::max<int32_t>(FParametres.DelaiFreinageMax, 0) / 1000;
  // The login as the journal may show it: no control character.
  std::string login = ALogin;
  // The login comes from the client: a line break in it could otherwise forge a line of the
  // journal. Bytes of 0x80 and above are kept, since they belong to UTF-8 letters.
  for (char& c : login)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  if (engages.Login)
    LigneTerminal(plat::Format(LoadResString(EcrSvcWPrincipalFreinageLogin_DDSSD),
                               {FParametres.EssaisRefusesMax, FParametres.FenetreEssaisRefuses, plat::FromUtf8(login),
                                plat::FromUtf8(AAdresse), maximum}));
  if (engages.Adresse)
    LigneTerminal(plat::Format(LoadResString(EcrSvcWPrincipalFreinageAdresse_DDSD),
                               {FParametres.EssaisRefusesAdresseMax, FParametres.FenetreEssaisRefuses,
                                plat::FromUtf8(AAdresse), maximum}));
}

void TFicheSvcWPrincipal::Freiner(TSvcWConnexion& AConnexion, std::chrono::milliseconds ADelai,
                                  std::function<void(TSvcWConnexion&)> AReponse) {
  // The counter is raised before use, so 0 is left to mean "not braked". The number distinguishes
  // this wait from a later one on the same connection.
  const uint64_t numero = AConnexion.NumeroFrein = ++FDernierFrein;
  AConnexion.CorpsRecuPendantFrein = false;
  // Used for comparison until the server confirms that the connection is still open; it may have
  // closed during the delay.
  TSvcWConnexion* cible = &AConnexion;
  auto suite = [this, vivant = std::weak_ptr<bool>(FVivant), cible, numero, reponse = std::move(AReponse)] {
    if (vivant.expired()) return;
    // Still open (the server knows it) and still waiting for this answer.
    FServeurHttp.PourChaqueClient([&](TMvHttpConnection& c) {
      // Both tests are needed: a new connection may have been given the address of a closed one,
      // but it does not carry this number.
      if (&c != cible || cible->NumeroFrein != numero) return false;
      // Cleared before the answer, so that a body completing from now on is processed without
      // waiting.
      cible->NumeroFrein = 0;
      reponse(*cible);
      return true;
    });
  };
  // A scheduler, when set, takes the place of the loop's timer, for instance to control the time
  // in a test.
  if (FPlanificateur)
    FPlanificateur(ADelai, std::move(suite));
  else
    FLoop.AddTimer(ADelai, std::move(suite), false);
}

void TFicheSvcWPrincipal::TraiterPostedData(TMvHttpConnection& AClient) {
  auto& connexion = static_cast<TSvcWConnexion&>(AClient);
  const int64_t attendu = connexion.Requete().FLongueurContenu;
  const std::string morceau = connexion.RecevoirChaine();
  // With 10 bytes announced, 8 held and 5 received, 2 are taken and the rest is dropped, so the
  // body does not exceed its announced length.
  const auto manque = static_cast<size_t>(std::max<int64_t>(attendu - static_cast<int64_t>(connexion.CorpsRequete.size()), 0));
  connexion.CorpsRequete.append(morceau, 0, std::min(manque, morceau.size()));
  // A body arrives in several pieces; the steps below run once, when the last one completes it.
  if (static_cast<int64_t>(connexion.CorpsRequete.size()) != attendu) return;
  connexion.SignalerFinDonneesPostees();
  // A braked request is processed once its delay is over.
  if (connexion.NumeroFrein != 0) {
    // Leaves a note for the function given to `Freiner`, which will call `CorpsComplet` when the
    // delay ends.
    connexion.CorpsRecuPendantFrein = true;
    return;
  }
  CorpsComplet(connexion);
}

void TFicheSvcWPrincipal::CorpsComplet(TSvcWConnexion& connexion) {
  // Fails if the connection was not waiting for data, so one body is not handed on twice.
  if (!ChangerEtatSoap(connexion, esAttenteTraitement)) return;
  // Immediate processing runs inside the server's callback. The deferred form returns first and
  // lets the loop choose the moment.
  if (!FParametres.DiffererTraitementSoap) {
    TraiterRequeteSoap(connexion);
  } else {
    PosterEtapeDifferee();
  }
}

bool TFicheSvcWPrincipal::ChangerEtatSoap(TSvcWConnexion& AConnexion, TypeEtatSoap AEtat) {
  // Recursive, so that a thread already inside the section can enter it again.
  std::lock_guard<std::recursive_mutex> verrou(FSectionCritique);
  const TypeEtatSoap courant = AConnexion.EtatSoap;
  // States advance one step at a time, and the one way back is from the answer to waiting for
  // data. Skipping a state or repeating one is refused.
  bool permis = AEtat == courant + 1 || (courant == esReponse && AEtat == esAttenteDonnees);
  if (permis && !AConnexion.Erreur401) {
    if (AEtat == esTraitementEnCours) {
      // One request holds the invoker at a time. A second one is refused here and stays in
      // `esAttenteTraitement`, from which `TraiterPremiereRequeteEnAttente` can take it up later.
      if (FInvocateurUtilise)
        permis = false;
      else
        FInvocateurUtilise = true;
    } else if (AEtat == esReponse) {
      FInvocateurUtilise = false;
    }
  }
  if (permis) AConnexion.EtatSoap = AEtat;
  return permis;
}

bool TFicheSvcWPrincipal::TraiterRequeteSoap(TSvcWConnexion& AConnexion) {
  // Does the sorting for the callers: a connection without a complete body, already answered, or
  // facing a busy invoker returns false untouched.
  if (!ChangerEtatSoap(AConnexion, esTraitementEnCours)) return false;
  if (AConnexion.Erreur401) {
    // Must come before `RepondreErreur401`, which clears the flag: without the flag this step
    // would release an invoker held by another request.
    ChangerEtatSoap(AConnexion, esReponse);
    // Assigning a new string frees the memory, so the reservation returned on the next line no
    // longer stands for bytes still held.
    AConnexion.CorpsRequete = std::string();
    AConnexion.LibererReserve();
    AConnexion.RepondreErreur401(static_cast<int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(FServeurHttp.Reglages().FDelaiLinger).count()));
    // The kept connection goes back to waiting for data, ready for the same request with
    // credentials.
    if (AConnexion.KeepAlive()) ChangerEtatSoap(AConnexion, esAttenteDonnees);
    return true;
  }
  std::string reponse;
  std::unique_ptr<TSuiteReponseSoap> suite;
  // The options the answer is written with tell its content type: the
  // filter's, but for a VersionMismatch fault (SOAP 1.1, "text/xml").
  TOptionsConversionSoap options = 0;
  try {
    const TypeFiltreMessagesSvcW filtre = FCompatibilite.FiltreDeVersion(AConnexion.VersionSvcW);
    // Set before the conversion and the call, so that a value is ready if the invoker does not
    // change it.
    options = filtre.OptionsConversion;
    // Without conversion the body is read where it is.
    const std::string convertie = filtre.ConversionRequete ? ConvertirRequeteSvcW(filtre, AConnexion.CorpsRequete) : std::string();
    // A view, so its source must outlive the call: `convertie` is a local of this block and the
    // body stays on the connection.
    const std::string_view requete = filtre.ConversionRequete ? std::string_view(convertie) : std::string_view(AConnexion.CorpsRequete);
    if (FLiens.InvocateurSoap) {
      FLiens.InvocateurSoap(AConnexion.ActionSoap, requete, options, reponse);
    } else {
      suite = std::make_unique<TSuiteReponseSoap>(filtre.OptionsConversion, EspaceDeNomsSvcW());
      // `options` is passed by address because the invoker may correct it for the answer; the
      // content type below is chosen from that result.
      InvoquerSoap(InvRegistry(), AConnexion.ActionSoap, requete, filtre.OptionsConversion, EspaceDeNomsSvcW(),
                   *suite, &options);
      // A conversion of the answer reads it whole.
      if (filtre.ConversionReponse || !suite->Differee()) {
        // A deferred answer is drawn out whole by asking for it without a limit; otherwise the
        // finished text is moved out without a copy.
        if (suite->Differee())
          suite->Produire(reponse, std::numeric_limits<size_t>::max());
        else
          reponse = std::move(suite->Texte());
        suite.reset();
      }
    }
    // Releases the invoker before the answer is converted and sent, since those steps no longer
    // use it.
    ChangerEtatSoap(AConnexion, esReponse);
    if (filtre.ConversionReponse) reponse = ConvertirReponseSvcW(filtre, reponse);
  } catch (const std::exception& e) {
    // The exception may come from converting the answer, after the state had already moved on; a
    // second step would then be refused, hence the test.
    if (AConnexion.EtatSoap == esTraitementEnCours) ChangerEtatSoap(AConnexion, esReponse);
    AConnexion.RepondreSucces(EnveloppeFauteSvcW(e.what()), "application/soap+xml");
    return true;
  }
  const std::string_view mime = (options & soSOAP12) ? "application/soap+xml" : "text/xml";
  // Still set only for a deferred answer without conversion, which is then sent piece by piece.
  if (suite)
    AConnexion.RepondreSuite(std::move(suite), mime);
  else
    AConnexion.RepondreSucces(reponse, mime);
  return true;
}

bool TFicheSvcWPrincipal::TraiterPremiereRequeteEnAttente() {
  bool traitee = false;
  // The function returns true at the first request processed, so one call handles one request;
  // connections that have nothing ready answer false.
  FServeurHttp.PourChaqueClient([this, &traitee](TMvHttpConnection& c) {
    traitee = TraiterRequeteSoap(static_cast<TSvcWConnexion&>(c));
    return traitee;
  });
  return traitee;
}

// The idle pass: it handles one waiting request, then brings the commands and the menu up to date.
// The result tells the caller whether a request was served.
bool TFicheSvcWPrincipal::MettreAJourMenu() {
  const bool traitee = TraiterPremiereRequeteEnAttente();
  MettreAJourCommandesServicesNT();
  if (FLiens.MiseAJourMenu) FLiens.MiseAJourMenu();
  return traitee;
}

void TFicheSvcWPrincipal::PosterEtapeDifferee() {
  // One step at most is in the queue; ten bodies completed in a row share it, and the step posts
  // itself again while it finds work.
  if (FEtapePostee) return;
  FEtapePostee = true;
  FLoop.Post([this, vivant = FVivant] {
    // The destructor sets this shared flag to false. The lambda holds its own reference, so it can
    // be read after the module is gone, before a member is touched.
    if (!*vivant) return;
    FEtapePostee = false;
    // Only at the outer level and while the client is in edition, as the
    // idle pass would; one request per step, so the loop turns in between.
    if (FLoop.NestingDepth() != 0 || (FLiens.EnEdition && !FLiens.EnEdition())) return;
    if (TraiterPremiereRequeteEnAttente()) PosterEtapeDifferee();
  }, plat::EventLoop::NotNestable);
}

// --- The screen commands -------------------------------------------------------

namespace {

bool DialogueLoginParDefaut(const Chaine& ALogin, bool AMotDePasseSeul, uint32_t& ANumero) {
  return LoginDialog(LoadResString(EcrSvcWPrincipalServiceWeb), ALogin, false, false, AMotDePasseSeul, ANumero) != 0;
}

// The login dialog in force, created on first use; `DefinirDialogueLoginSvcW` can replace it so
// that no window opens.
TypeDialogueLoginSvcW& DialogueLogin() {
  static TypeDialogueLoginSvcW d = DialogueLoginParDefaut;
  return d;
}

// The answer of a question of the links; false when it is unset.
bool Vrai(const std::function<bool()>& AQuestion) { return AQuestion && AQuestion(); }
void Faire(const std::function<void()>& AAction) {
  if (AAction) AAction();
}

// The connected user's stored login (an empty one without connected user).
TypeLoginCrypte LoginConnecte() {
  if (TRef<IGestionUtilisateurConnecte> c = GetGestionUtilisateurConnecte()) return c->GetLogin();
  // Converted from an empty text rather than left zeroed, so it has the same form as a stored
  // login when it is compared.
  TypeLoginCrypte vide{};
  ConvertirChaineEnLoginCrypte(vide, Chaine());
  return vide;
}

void Message(const Chaine& ATexte, const Chaine& ATitre = {}) { AfficherMessageSkinne(true, ATexte, ATitre); }

}  // namespace

TypeDialogueLoginSvcW DefinirDialogueLoginSvcW(TypeDialogueLoginSvcW ADialogue) {
  // Same exchange as for the program launcher: the old dialog is returned, and a null argument
  // restores the default one.
  TypeDialogueLoginSvcW ancien = std::move(DialogueLogin());
  DialogueLogin() = ADialogue ? std::move(ADialogue) : TypeDialogueLoginSvcW(DialogueLoginParDefaut);
  return ancien;
}

void TFicheSvcWPrincipal::cmdActiverDesactiverClick() {
  // A command from the user ends the automatic login of the service mode.
  FLoginAutomatique = false;
  // Asked for stopping as well as for starting.
  if (!VerifierLogin(true)) return;
  if (FServeurDemarre) {
    ArreterServeurHttp();
    FNomProfilACharger.clear();
  } else {
    DemarrerServeurHttp();
  }
}

// Checks that the person at the screen is the connected user. If a user is already set on the
// screen, the logins are compared without a question; otherwise the dialog is shown and its user
// becomes the screen's.
bool TFicheSvcWPrincipal::VerifierLogin(bool AMotDePasseSeul) {
  const TypeLoginCrypte connecte = LoginConnecte();
  if (const uint32_t ecran = FLiens.UtilisateurEcran ? FLiens.UtilisateurEcran() : 0; ecran != 0) {
    TypeUtilisateur utilisateur;
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    // A user who cannot be found is treated like another user: message and refusal.
    if (utilisateurs && utilisateurs->TryGet(ecran, utilisateur) &&
        LoginsCryptesEgaux(utilisateur.LoginUtilisateur, connecte))
      return true;
    Message(LoadResString(EslPrincipalVosDroitsInsuff), LoadResString(EslPrincipalAccesImpossible));
    return false;
  }
  uint32_t numero = 0;
  if (!DialogueLogin()(ConvertirLoginCrypteEnChaine(connecte), AMotDePasseSeul, numero)) return false;
  if (FLiens.SetUtilisateurEcran) FLiens.SetUtilisateurEcran(numero);
  Faire(FLiens.RafraichirAffichageCourant);
  return true;
}

void TFicheSvcWPrincipal::MettreAJourCommandesServicesNT() {
  if (!FLiens.CommandesServiceNT) return;
  const bool profil = Requetes_AdministreUtilisateur::GetIdentProfilServeurCourant() != 0;
  const bool installe = Vrai(FLiens.EstInstalleCommeServiceNT);
  const bool services = FLiens.IlExisteUnServiceMorvane && FLiens.IlExisteUnServiceMorvane(Chaine());
  // In order: creating is offered with a profile and no installed service, removing with a profile
  // and an installed one, and removing the maker's services when such a service exists.
  FLiens.CommandesServiceNT(profil && !installe, installe && profil, services);
}

void TFicheSvcWPrincipal::CmdEnregistrerServiceNTClick() {
  const Chaine impossible = LoadResString(RS_CreationServiceImpossible);
  // The checks go from the connection to the existing service, then to the right; the first that
  // fails gives the message, and the installation is tried only after them.
  if (!Vrai(FLiens.ActifTcp)) {
    Message(LoadResString(EcrSvcWPrincipalServiceInstallationImpossible), impossible);
  } else if (FLiens.IlExisteUnServiceMorvane && FLiens.IlExisteUnServiceMorvane(KTitreServiceNTSvcW)) {
    Message(LoadResString(EcrSvcWPrincipalServiceInstallationEnDoubleImpossible), impossible);
  } else if (!DroitActivationServiceWeb()) {
    Message(LoadResString(SupRessourceSuppressionImpossibleDroitUtilisateur));
  } else if (Vrai(FLiens.InstallerServiceNT)) {
    Message(plat::Format(LoadResString(RS_ServiceAuProchainDemarrage_S), {FLiens.NomCommercial ? FLiens.NomCommercial() : Chaine()}),
            LoadResString(RS_CreationServiceTerminee));
  } else {
    Message(LoadResString(RS_RenouvelerPlusTard), impossible);
  }
  // Run after success and failure alike, since the attempt may have changed what is installed.
  MettreAJourCommandesServicesNT();
}

void TFicheSvcWPrincipal::CmdDesenregistrerServiceNTClick() {
  const Chaine nom = FLiens.NomCommercial ? FLiens.NomCommercial() : Chaine();
  const Chaine impossible = LoadResString(RS_SuppressionServicesImpossible);
  // A program running as the service may not remove itself; the command has to come from an
  // ordinary run.
  if (Vrai(FLiens.EstLanceCommeServiceNT)) {
    Message(plat::Format(LoadResString(RS_CommandeHorsService_S), {nom}), impossible);
  } else if (Vrai(FLiens.DesinstallerServiceNT)) {
    Message(plat::Format(LoadResString(RS_PlusServiceAuProchainDemarrage_S), {nom}),
            LoadResString(RS_SuppressionServicesTerminee));
  } else {
    Message(LoadResString(RS_RenouvelerPlusTard), impossible);
  }
  MettreAJourCommandesServicesNT();
}

void TFicheSvcWPrincipal::CmdDesenregistrerServicesNTZVClick() {
  // The same rule as above, for the removal of several services.
  if (Vrai(FLiens.EstLanceCommeServiceNT)) {
    Message(plat::Format(LoadResString(RS_CommandeHorsService_S), {FLiens.NomCommercial ? FLiens.NomCommercial() : Chaine()}),
            LoadResString(RS_SuppressionServicesImpossible));
  } else if (FLiens.DesinstallerServicesMorvane) {
    // Only the units of the maker's programs: each one's state is said.
    (void)FLiens.DesinstallerServicesMorvane([](const Chaine& ATitre, const Chaine& AMessage) { Message(AMessage, ATitre); });
  }
  MettreAJourCommandesServicesNT();
}

bool TFicheSvcWPrincipal::SortirDesFichesEtDesSaisies(bool AQuitterMaintenant) {
  // Called from the idle pass with false, it does something only if an earlier exit request is
  // still unfinished.
  if (!AQuitterMaintenant && !FSortiePendante) return false;
  FSortiePendante = FermerFenetresSecondaires(FLiens.FormePrincipale ? FLiens.FormePrincipale() : nullptr);
  // Both closings are attempted, whatever the first gives. An entry still open is enough to keep
  // the exit pending, even if the windows have closed.
  if (TerminerSaisieEnCours(true)) FSortiePendante = true;
  return true;
}

void TFicheSvcWPrincipal::Idle(bool& Done) {
  // Without a client screen the pass leaves `Done` as the caller set it.
  if (!Vrai(FLiens.EcranClientExiste)) return;
  if (FSortiePendante) {
    // The windows that remained are asked again on the next pass.
    SortirDesFichesEtDesSaisies(false);
    // Asks for another pass, so the exit is tried again without waiting for an event.
    Done = false;
    return;
  }
  Faire(FLiens.MettreAJourMenuAssistance);
  if (FLiens.EtapeMachineEtat) Done = FLiens.EtapeMachineEtat();
}

void TFicheSvcWPrincipal::FormShow() {
  // Without the link the profile is set to 0, the value that `MettreAJourCommandesServicesNT`
  // reads as no profile.
  Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(FLiens.IdentProfilServeurClient ? FLiens.IdentProfilServeurClient()
                                                                                            : 0);
}

bool TFicheSvcWPrincipal::FormCloseQuery() {
  // A stopped service closes without a question. While it runs, the full login is asked for, since
  // closing would cut its clients off.
  if (!FServeurDemarre) return true;
  uint32_t numero = 0;
  return DialogueLogin()(ConvertirLoginCrypteEnChaine(LoginConnecte()), false, numero);
}

void TFicheSvcWPrincipal::FormClose() {
  // The server stops first, so that no request arrives while the client is shut down and the
  // database closed.
  ArreterServeurHttp();
  Faire(FLiens.DesactiverClient);
  Faire(FLiens.FermerBaseDansInterface);
}

bool TFicheSvcWPrincipal::WMQueryEndSession() {
  // As a service the program outlives the user's session.
  return Vrai(FLiens.EstLanceCommeServiceNT);
}
