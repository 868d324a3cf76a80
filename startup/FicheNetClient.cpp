/*
 * Turns the events of two network links, one to a controller and one to a data server, into state
 * requests, base loading and failure reports. The constructor fills the hooks, reads the
 * connection settings and binds the link events last; the handlers then pass the wanted state to
 * the state machine through `Demander`. A base stream that reads well leads to a request for the
 * user information stream, and that second one leads to `EHC_BaseChargee`. `FBaseRecue` ties
 * login, loading and loss together, so whatever closes the base must clear it. Several failing
 * handlers leave their text in `FMessageDeconnexion`, which `AfficherMessageDeconnexion` shows
 * later and empties.
 */
#include "startup/FicheNetClient.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

#include "foundation/object/Possede.h"
#include "app/runtime/OptionsWrappers.h"
#include "startup/ApplicationCommuneMorvane.h"
#include "startup/ImplMachineEtatClient.h"
#include "app/translation/Traduction.h"
#include "foundation/object/Ressources.h"
#include "internet/MajLogicielSW.h"
#include "net/orders/Interlocuteur.h"
#include "platform/app/Application.h"
#include "platform/text/Format.h"
#include "platform/time/DateTimeText.h"
#include "ui/I_GestionSkin.h"
#include "ui/base/Forms.h"
#include "ui/saisie/ChampsSaisie.h"
#include "startup/UtilisateurConnecteClient.h"
#include "users/gestion/GestionBaseUtilisateurs.h"
#include "users/tables/TablesUtilisateurs.h"
#include "webservice/module/EcrSvcWPrincipal.h"

// Null until assigned from elsewhere: `CreerFicheNetClient` returns the object without storing it
// here, and the destructor does not reset this pointer. Readers must test it, as
// `NetBaseCouranteDuModule` does.
TFicheNetClient* FicheNetClient = nullptr;

// Gives null in two cases besides a product without a base: no module yet, or a product of another
// kind supplied through `ProcCreerProduitNetClient`, for which the cast fails.
TNetBase* NetBaseCouranteDuModule() {
  auto* produit = FicheNetClient ? dynamic_cast<TProduitNetClientServiceWeb*>(&FicheNetClient->Produit()) : nullptr;
  // Without a base of its own, the product's base is the main one of the
  // list of net bases, as the product reads it.
  return produit ? produit->BaseCourante() : nullptr;
}
// Must be set before `CreerFicheNetClient` is called, which otherwise gives up and returns null.
// It has to fill both links, the data server's first.
TypeCreerLiensClient ProcCreerLiensClient;
std::function<std::unique_ptr<IProduitNetClient>()> ProcCreerProduitNetClient;

// Returns null when the links cannot be made, so the caller must test the result.
// `AFicheSvcWPrincipal` is kept as a plain pointer, is not deleted here and may be null, since the
// handlers test it before use; when given, it must outlive the module.
TFicheNetClient* CreerFicheNetClient(IFicheSvcWPrincipal* AFicheSvcWPrincipal) {
  if (!ProcCreerLiensClient) return nullptr;
  std::unique_ptr<ILienClient> donnees, controleur;
  ProcCreerLiensClient(donnees, controleur);
  if (!donnees || !controleur) return nullptr;
  // The product hook is optional, unlike the links' hook: without it the web service's own product
  // is used, the one kind `NetBaseCouranteDuModule` recognises.
  std::unique_ptr<IProduitNetClient> produit =
      ProcCreerProduitNetClient ? ProcCreerProduitNetClient() : std::make_unique<TProduitNetClientServiceWeb>();
  return Creer<TFicheNetClient>(std::move(donnees), std::move(controleur), AFicheSvcWPrincipal, std::move(produit));
}

namespace {
// Where a name ends in S and D after an underscore, the letters follow the placeholders in order:
// `_SDD` takes one text and two integers. A change to a text's placeholders must go with the
// argument list of its `plat::Format` call.
ZV_RESSOURCE(SMessageDuServeur, u"Message du serveur");
ZV_RESSOURCE(SErreurReseauFormat, u"Une erreur réseau est survenue (\"%s\" sur le socket \"%s\").");
ZV_RESSOURCE(SConnexionImpossible, u"Connexion impossible");
ZV_RESSOURCE(SVerifierParametresCommunication,
             u"Vérifier les paramètres de communication et l'état des applications.");
ZV_RESSOURCE(SModeExclusifImpossible,
             u"Impossible de passer en mode exclusif pour l'instant. Veuillez réitérer votre demande un peu plus "
             u"tard.");
ZV_RESSOURCE(SErreurLectureBase, u"Erreur lecture base");
ZV_RESSOURCE(SServeurInjoignable_SS,
             u"Le serveur de données %s est injoignable : %s. Vérifiez qu'il tourne à cette adresse (options -SA et -ST, "
             u"ou les paramètres de connexion).");
ZV_RESSOURCE(SControleurIntrouvable_SD,
             u"Aucun contrôleur n'a répondu à la recherche sur le port UDP %s en %d s. Vérifiez qu'il tourne sur ce "
             u"réseau, ou donnez son adresse (-CA, -CT) ou celle du serveur de données (-SA, -ST).");
ZV_RESSOURCE(SMemeVersion, u"Installez la même version du serveur de données et de ce programme.");
ZV_RESSOURCE(SServeurPerdu_S, u"La connexion au serveur de données %s est perdue.");
ZV_RESSOURCE(SServeurPerduCause_SS, u"La connexion au serveur de données %s est perdue : %s.");
ZV_RESSOURCE(SServeurSansProfil_S, u"Le serveur de données %s n'a aucune base en service.");
ZV_RESSOURCE(SBaseIllisible_S,
             u"La base envoyée par le serveur de données %s est illisible : elle n'est pas publiée. Vérifiez que le "
             u"serveur et ce programme sont de la même version.");
ZV_RESSOURCE(SLoginRefuse_SDD, u"Le serveur de données refuse le login « %s » (essai %d sur %d) : mot de passe "
                               u"incorrect ou login inconnu.");
ZV_RESSOURCE(SLoginRefuseAbandon,
             u"Vérifiez le login et le mot de passe (option -L, faite par --crypter-login, ou les réglages de "
             u"démonstration).");

constexpr const char16_t* KSeparateurDeLigne = u"\r\n";

// The texts of the socket error events.
Chaine TexteErreurSocket(TErrorEvent AEvenement) {
  switch (AEvenement) {
    case eeGeneral: return u"Erreur générale";
    case eeSend: return u"Erreur d'envoi";
    case eeReceive: return u"Erreur de lecture";
    case eeConnect: return LoadResString(SConnexionImpossible);
    case eeDisconnect: return u"Erreur fermeture de connexion";
    case eeAccept: return u"Problème acceptation connexion cliente";
    default: return u"Erreur inconnue";
  }
}

// The version this program compares and displays as its own. It falls back on the product's
// version when no application information is registered, so the callers need no test.
TypeVersion VersionDuProgramme() {
  TRef<IInformationApplication> info = InformationApplication();
  return info ? info->GetVersion() : VersionProduitZV();
}

// The name of the server profile of that ident, empty when the user
// database has none.
Chaine NomProfilServeur(uint32_t AIdent) {
  // The tests run from cheapest to last: a zero ident or a missing table stops before `TryGet`,
  // and `p` is read only once `TryGet` has filled it.
  TXiProfilServeur* profils = GetXiProfilServeur();
  TypeProfilServeur p;
  if (!AIdent || !profils || !profils->TryGet(profils->IdentEnNumero(AIdent), p)) return Chaine();
  return p.Nom;
}

// `AGenre` counts only when the application information exists; the plain conversion used
// otherwise has no place for it.
Chaine TexteVersion(const TypeVersion& AVersion, TypeApplicationReseau AGenre) {
  TRef<IInformationApplicationZV> info = InformationApplicationZV();
  return info ? info->StrVersionZV(AVersion, 4, true, true, AGenre) : VersionEnChaine(AVersion, true, 4, Chaine());
}
}  // namespace

// Both links must be non-null, as they are used at once. The order matters: default hooks first,
// then settings and interlocutors, and the events last, so that a handler finds everything it uses
// in place.
TFicheNetClient::TFicheNetClient(std::unique_ptr<ILienClient> AClientDonnees,
                                 std::unique_ptr<ILienClient> AClientControleur,
                                 IFicheSvcWPrincipal* AFicheSvcWPrincipal, std::unique_ptr<IProduitNetClient> AProduit)
    : FClientDonnees(std::move(AClientDonnees)),
      FClientControleur(std::move(AClientControleur)),
      FFicheSvcWPrincipal(AFicheSvcWPrincipal),
      FProduit(std::move(AProduit)) {
  // `Existe()` is asked first so that the application object is not reached for when there is
  // none, as in a test; the answer is then false. The hooks below follow the same pattern.
  EstLanceCommeServiceNT = [] {
    return TInstanceApplicationMorvane::Existe() && ApplicationMorvane().EstLanceCommeServiceNT();
  };
  EstLanceSurDisqueDistant = [] {
    return TInstanceApplicationMorvane::Existe() && ApplicationMorvane().EstLanceSurDisqueDistant();
  };
  TerminerApplication = [] {
    if (plat::Application* app = plat::Application::Instance()) app->Terminate();
  };
  // Without an application object the result is an empty reference, meaning no error.
  // `TcpIpDebutRequete` and `TcpIpFinRequete` ignore the result in either case.
  TraiterDebutTraitementServeur = [] {
    return TInstanceApplicationMorvane::Existe() ? ApplicationCommuneMorvane().TraiterDebutTraitementServeur()
                                                 : TRef<IErreur>();
  };
  TraiterFinTraitementServeur = [] {
    return TInstanceApplicationMorvane::Existe() ? ApplicationCommuneMorvane().TraiterFinTraitementServeur()
                                                 : TRef<IErreur>();
  };
  // Asks for exactly the version the server announced: its four parts are passed on one by one,
  // and the search option is an element number turned into its bit by the shift, since the
  // parameter is a set. The result tells `VerifierVersion` whether the update was launched.
  LancerMiseAJour = [](const TypeVersion& AVersion) {
    TRef<IInformationApplication> info = InformationApplication();
    const Chaine logiciel = info ? info->GetNomLogicielMajFtp() : Chaine();
    const Chaine langue = info ? info->GetLangueMaj() : Chaine();
    // The file-transfer update is not part of this program: both roads go
    // to the automatic update.
    return TMajLogicielSW::MAJAuto(true, true, logiciel, langue, static_cast<uint16_t>(AVersion.NoVersion),
                                   static_cast<uint16_t>(AVersion.NoSousVersion),
                                   static_cast<uint16_t>(AVersion.NoRelease),
                                   static_cast<uint16_t>(AVersion.NoSousRelease),
                                   static_cast<TypeEnsMajOptionRecherche>(1u << MajOR_VersionExacte));
  };
  // The leading `::` picks the free function; without it the name would mean the member being
  // assigned here.
  TerminerSaisieEnCours = [](bool AAnnuler) { return ::TerminerSaisieEnCours(AAnnuler); };
  // The toolkit's: every shown form but the client screen's, when it has one.
  FermerFenetresSecondaires = [](bool) {
    // Read at each call and not once at construction, because the screen may be set or replaced
    // later. With no module or no `FormePrincipale` link, null is passed and no form is spared.
    TCustomForm* garder = ::FicheSvcWPrincipal && ::FicheSvcWPrincipal->Liens().FormePrincipale
                              ? ::FicheSvcWPrincipal->Liens().FormePrincipale()
                              : nullptr;
    return ::FermerFenetresSecondaires(garder);
  };
  SurEchec = &SignalerEchecServiceWeb;

  // 1. Names and genres of both links; the settings path.
  for (ILienClient* lien : {FClientDonnees.get(), FClientControleur.get()}) {
    lien->SetNomApplication(u"ZV");
    lien->SetGenreApplication(GP_ServiceWeb);
  }
  // The root has to be set before the first `LireClefsInt`, since the settings below are read
  // relative to it.
  FRegistres.SetRacine(RacineRegistre() + u"Service web");
  // Off unless the setting holds a non-zero value; `VerifierVersion` then never launches an
  // update.
  FMiseAJourAutomatique = FRegistres.LireClefsInt(u"MiseAJourAutomatique", 0, OLC_MachineUser) != 0;
  // 2 and 3. The interlocutors: the controller's is the primary, the data
  // server's the secondary (the user database reaches them in that order).
  FInterlocuteurControleur = Creer<TInterlocuteurServeur>(
      TRef<ICommuniquantReseau>(static_cast<ICommuniquantReseau*>(&FClientControleur->Composant())), 0);
  // The manager is shared by the whole process, so this registration outlives the constructor and
  // has to be withdrawn in the destructor.
  TGestionnaireInterlocuteurs::DefinirInterlocuteurServeurPrincipal(FInterlocuteurControleur);
  FInterlocuteurDonnees = Creer<TInterlocuteurServeur>(
      TRef<ICommuniquantReseau>(static_cast<ICommuniquantReseau*>(&FClientDonnees->Composant())), 0);
  TGestionnaireInterlocuteurs::DefinirInterlocuteurServeurSecondaire(FInterlocuteurDonnees);
  // 4. The parameter sets.
  FParametresReseau = CreerPossede<TMultiParametresReseau>();
  // The parameter sets receive the addresses of `FRegistres` and of both link components, so they
  // must be gone before those are; the destructor empties `FParametresReseau` for that reason.
  auto* registre = Creer<TParametresReseauClientZvRegistre>(&FRegistres, &FClientControleur->Composant(),
                                                            &FClientDonnees->Composant());
  registre->Initialiser();
  registre->Lire();
  FParametresReseau->AjouterJeuParametresReseau(u"Registre", registre);
  auto* ligne = Creer<TParametresReseauClientZvLigneDeCommande>(&FClientControleur->Composant(),
                                                                &FClientDonnees->Composant());
  // The registry's values are copied first and the command line is read over them. In the other
  // order the copy would overwrite what the options gave.
  ligne->CopierDepuis(*registre);
  ligne->Lire();
  // Tells whether the command line carries connection parameters. If it does, that set becomes the
  // current one; otherwise it stays available by name and the registry's is used.
  const bool parLigne = ligne->PrmCnxPresent();
  FParametresReseau->AjouterJeuParametresReseau(u"LigneDeCommande", ligne);
  FParametresReseau->SetNomJeuCourant(parLigne ? u"LigneDeCommande" : u"Registre");
  // 5. Flags cleared (members), the TCP socket kept alive.
  FClientDonnees->SetKeepSocketTcpAlive(true);
  // Every step of the handshake and of the load has its deadline: a server
  // that falls silent before the web service serves is a lost server
  // ("DelaiReponseServeur", milliseconds, 0 for none).
  if (TCommunicationTcpClient* tcp = FClientDonnees->Composant().SocketTcp())
    tcp->DelaiReponseServeur =
        std::chrono::milliseconds(std::max(0, FRegistres.LireClefsInt(u"DelaiReponseServeur", 60000, OLC_MachineUser)));
  // Bound only now, so that an event cannot find the interlocutors or the parameter sets half
  // built.
  LierEvenementsDonnees(*FClientDonnees);
  LierEvenementsControleur(*FClientControleur);
}

// Withdraws everything that could still call into this object or point to it, before the members
// are destroyed: the timer, the link events, the parameter sets, then the interlocutors.
TFicheNetClient::~TFicheNetClient() {
  // The timer's function captures `this`; left running, it would fire on a destroyed object.
  ArreterTimerRecherche();
  // The links are members and outlive this body, so an event raised during their own destruction
  // would otherwise reach handlers of an object already half gone.
  FClientDonnees->Evenements = {};
  FClientControleur->Evenements = {};
  // Emptied while the links and the registry access still exist, as the sets were built on their
  // addresses.
  FParametresReseau.Remplacer();
  // Withdrawn only if still this object's: another module may have registered its own interlocutor
  // since, and that one must stay.
  if (TGestionnaireInterlocuteurs::InterlocuteurServeurSecondaire() == FInterlocuteurDonnees)
    TGestionnaireInterlocuteurs::DefinirInterlocuteurServeurSecondaire(nullptr);
  if (TGestionnaireInterlocuteurs::InterlocuteurServeurPrincipal() == FInterlocuteurControleur)
    TGestionnaireInterlocuteurs::DefinirInterlocuteurServeurPrincipal(nullptr);
}

// The controller's link needs fewer events than the data server's, because no base passes through
// it. The functions capture `this` and are cleared in the destructor.
void TFicheNetClient::LierEvenementsControleur(ILienClient& ALien) {
  TEvenementsLienClient& e = ALien.Evenements;
  e.SurReceptionHostServeur = [this](int32_t c, const TypeEnvoiHostServeur& h) {
    return ClientControleurSurReceptionHostServeur(c, h);
  };
  e.SurConnexionServeur = [this](int32_t c, int32_t s) { ClientControleurSurConnexionServeur(c, s); };
  e.SurCommunicationPrete = [this](int32_t i) { ClientControleurSurCommunicationPrete(i); };
  e.SurReponseLogin = [this](int32_t c, uint8_t g, uint32_t u, uint32_t p, TypeStatutConnection s, uint8_t r) {
    ClientControleurSurReponseLogin(c, g, u, p, s, r);
  };
  e.SurDeconnexionServeur = [this](int32_t c, int32_t s) { ClientControleurSurDeconnexionServeur(c, s); };
  e.RemplirHost = [this](int32_t c, TypeEnvoiHostClient& h) { ClientRemplirHost(c, h); };
  // The code is set to zero, as the data link's handler does, but nothing is stored or shown: a
  // controller that does not answer a UDP search is reported by the search timer.
  e.SurErreurSocketTcp = [](TErrorEvent, int32_t& code) { code = 0; };
}

// Binds the whole life of the data link: connection, version check, login, streams, exclusive mode
// and errors. The host, version, stream and message handlers return a value to the link, so their
// functions must keep the `return`.
void TFicheNetClient::LierEvenementsDonnees(ILienClient& ALien) {
  TEvenementsLienClient& e = ALien.Evenements;
  e.SurConnexionServeur = [this](int32_t c, int32_t s) { ClientDonneesSurConnexionServeur(c, s); };
  e.SurDeconnexionServeur = [this](int32_t c, int32_t s) { ClientDonneesSurDeconnexionServeur(c, s); };
  e.SurCommunicationPrete = [this](int32_t i) { ClientDonneesSurCommunicationPrete(i); };
  e.DeconnexionApplicatif = [this](int32_t c, TypeModeDeconnexionApplicatif m, TDateTime d) {
    ClientDonneesDeconnexionApplicatif(c, m, d);
  };
  e.SurDesactivationTcp = [this] { ClientDonneesDesactivationTcp(); };
  e.SurReceptionHostServeur = [this](int32_t c, const TypeEnvoiHostServeur& h) {
    return ClientDonneesSurReceptionHostServeur(c, h);
  };
  e.RemplirHost = [this](int32_t c, TypeEnvoiHostClient& h) { ClientRemplirHost(c, h); };
  e.SurReponseLogin = [this](int32_t c, uint8_t g, uint32_t u, uint32_t p, TypeStatutConnection s,
                             uint8_t r) { ClientDonneesSurReponseLogin(c, g, u, p, s, r); };
  e.OnVerifierVersionServeur = [this](const TypeVersion& v) { return ClientDonneesVerifierVersionServeur(v); };
  e.SurPreparerStream = [this](std::vector<uint8_t>& f, uint8_t k, uint8_t g, uint32_t u) {
    return ClientDonneesSurPreparerStream(f, k, g, u);
  };
  e.SurLireStream = [this](TOctetsFlux f, uint8_t k, uint8_t g, uint32_t u) {
    return ClientDonneesSurLireStream(f, k, g, u);
  };
  e.SurProgressionStream = [this](uint8_t k, int32_t p, int32_t t) { ClientDonneesSurProgressionStream(k, p, t); };
  e.SurChangementModeExclusif = [this](bool on, TypeGenreProcess g, int32_t c, bool v, TypeActionExclusive a,
                                       int32_t d) { ClientDonneesSurChangementModeExclusif(on, g, c, v, a, d); };
  e.SurReponseDemandeModeExclusif = [this](bool r) { ClientDonneesSurReponseDemandeModeExclusif(r); };
  e.OnReceptionMessage = [this](TypeMessageStr& m) { return ClientDonneesSurReceptionMessage(m); };
  e.TraiterOrdreModif = [this](const uint8_t* p, uint32_t t) { ClientDonneesTraiterOrdreModif(p, t); };
  e.TraiterDebutRequete = [this] { TcpIpDebutRequete(); };
  e.TraiterFinRequete = [this] { TcpIpFinRequete(); };
  e.SurErreurSocketTcp = [this](TErrorEvent ev, int32_t& code) { ClientDonneesSurErreurSocketTcp(ev, code); };
  e.ExecuterRequete = [this](int32_t c, int32_t r) { ClientDonneesExecuterRequete(c, r); };
}

// Null when there is no current set or when it is not a client's, so each caller tests it.
TParametresReseauClientZv* TFicheNetClient::ParametresCourants() const {
  return dynamic_cast<TParametresReseauClientZv*>(FParametresReseau->Courants());
}

// Direct means that the data server is addressed from the settings, without going through a
// controller. Having no parameter set counts as not direct.
bool TFicheNetClient::ModeDirect() const {
  const TParametresReseauClientZv* p = ParametresCourants();
  return p && p->ModeConnexion() == MC_Serveur;
}

// Stricter than `FBaseRecue` alone, which stays true until the handler of the loss has run.
bool TFicheNetClient::BaseEnService() const {
  // A connection that ended since the link was activated has a cause, even
  // before its loss is handled (posted by the link).
  const TCommunicationTcpClient* tcp = FClientDonnees->Composant().SocketTcp();
  // For example, with a base received and a non-empty cause on the socket the answer is already
  // false, although `ClientDonneesSurDeconnexionServeur` has not yet cleared the flag. Without a
  // TCP socket object the flag alone decides.
  return FBaseRecue && (!tcp || tcp->CauseDeconnexion().empty());
}

bool TFicheNetClient::RechercheUdp() const {
  TParametresReseauClientZv* p = ParametresCourants();
  return p && p->ParametresConnexionAuControleur().RechercheUdpActivee();
}

// The address shown in failure messages. In direct mode it comes from the settings, as address and
// port joined by a colon; otherwise from the link, without the port, because the settings do not
// name that server.
Chaine TFicheNetClient::AdresseServeurDonnees() const {
  const TParametresReseauClientZv* p = ParametresCourants();
  if (!ModeDirect() || !p) return FClientDonnees->GetAdresseIpServeur();
  // The cast is there because the set is held as const while its accessor is not; the result is
  // only read.
  const TParametresConnexionClient& serveur = const_cast<TParametresReseauClientZv*>(p)->ParametresConnexionAuServeur();
  return serveur.AdresseIpServeur() + u":" + serveur.PortTcpServeur();
}

// The single way out for failures, so that replacing `SurEchec` redirects them all; with the hook
// empty, a failure is dropped.
void TFicheNetClient::Echouer(TypeEchecServiceWeb AEchec, const Chaine& ALigne) {
  if (SurEchec) SurEchec(AEchec, ALigne);
}

// `Machine` has priority over the process's state machine, which lets a caller put its own in
// place. With neither, the request is lost silently, so the handlers may run before a machine
// exists.
void TFicheNetClient::Demander(TypeEtatClient AEtat) {
  TRef<IMachineEtatClient> m = Machine ? Machine : GetMachineEtatClient();
  if (m) m->DemanderChangementEtat(AEtat);
}

void TFicheNetClient::MessageDiffere(const Chaine& AMessage, const Chaine& ATitre, uint32_t ADelai) {
  AfficherMessageSkinneAvecDelai(AMessage, ATitre, ADelai);
}

// ---------------------------------------------------------------------------
// Operations

bool TFicheNetClient::VerifierParametresConnexion() {
  // A missing set is treated like a wrong one. The reason is only stored: the caller has to call
  // `AfficherMessageDeconnexion` for it to be seen.
  TParametresReseau* p = FParametresReseau->Courants();
  if (p && p->Verifier()) return true;
  FMessageDeconnexion = Traduction(u"EcrNetClientParametresErrones");
  FTitreMessageDeconnexion = Traduction(u"EcrNetClientTitreParametresErrones");
  return false;
}

// Shows the stored reason once. A service gets the timed message, so that it does not wait for an
// answer; otherwise the ordinary message box is used.
void TFicheNetClient::AfficherMessageDeconnexion() {
  if (FMessageDeconnexion.empty()) return;
  if (EnService())
    MessageDiffere(FMessageDeconnexion, FTitreMessageDeconnexion, 10000);
  else
    AfficherMessageSkinne(true, FMessageDeconnexion, FTitreMessageDeconnexion, 0);
  // Both texts are emptied together, so that a second call shows nothing and an old title is not
  // attached to a later message.
  FMessageDeconnexion.clear();
  FTitreMessageDeconnexion.clear();
}

// Clears the marks left by refused addresses, refused versions, failed connections and fruitless
// searches. The end of a blacklisting, `FProchaineCnxServeur`, is kept, since it is a date and not
// an error.
void TFicheNetClient::ReinitialiserErreurs() {
  FErreurCnxServeur = false;
  FErreurCnxClientControleur = false;
}

void TFicheNetClient::AfficherLeSuiviDesConnections() { FClientDonnees->AfficherLeSuiviDesConnexions(); }

// One lock is enough to refuse, whether it is the server's exclusive mode or this client's.
bool TFicheNetClient::GetAutoriserModificationMode() {
  return !FClientDonnees->GetModeExclusifServeurVerrouille() && !FClientDonnees->GetModeExclusifVerrouille();
}

// Accepts every request without acting on it: the parameters are unnamed because none is read, and
// the caller's message text is left as it was.
bool TFicheNetClient::ChangerDeModeDeFonctionnement(TypeModeFonctionnement, TypeActionExclusive, bool, Chaine&,
                                                    bool) {
  return true;
}

// Ends the session while leaving the TCP link itself up: the entry in progress is cancelled and
// the windows closed first, while the base is still open, then `AnnulerLogin` closes it. Nothing
// happens when the link is inactive.
void TFicheNetClient::DeconnecterDuServeur(const Chaine& AMessage) {
  if (!FClientDonnees->GetActifTcp()) return;
  // Stays set until the next stream is received, at the end of `ClientDonneesSurLireStream`.
  FDeconnexionEnCours = true;
  TerminerSaisieEnCours(true);
  FermerFenetresSecondaires(true);
  AnnulerLogin(true);
  MessageDiffere(AMessage, Chaine(), 5000);
}

// Returns to the state before login over a link that stays active. The parameter has no effect on
// the result.
void TFicheNetClient::AnnulerLogin(bool aChangementDePlanning) {
  if (!FClientDonnees->GetActifTcp()) return;
  FProduit->FermerBaseDansInterface();
  // Cleared with the base, so that the next accepted login asks for `EHC_Logue` and not for
  // `EHC_BaseChargee` with no base behind it.
  FBaseRecue = false;
  FClientDonnees->AnnulerLogin(0);
  Demander(EHC_ConnexionServeurPrete);
}

// Tells whether the server's version suits this program and may launch an update on the way. The
// result is the comparison alone: an update that was launched does not turn a refusal into an
// acceptance.
bool TFicheNetClient::VerifierVersion(const TypeVersion& aVersion, TypeApplicationReseau aGenreApplication) {
  const bool resultat = VersionEgaleAuTableau(aVersion, {8, 0, 6});
  const TypeVersion propre = VersionDuProgramme();
  // An update is offered by a newer server of the same edition; it is
  // taken only when allowed, and never by a service.
  if (VersionInferieure(propre, aVersion, 4) && VersionsEgales(propre, aVersion, 2) && !FVerificationFtpEnCours &&
      !(EstLanceSurDisqueDistant && EstLanceSurDisqueDistant()) && FMiseAJourAutomatique && !EnService()) {
    // Raised for the length of the call, so that a version check arriving meanwhile does not
    // launch a second update.
    FVerificationFtpEnCours = true;
    bool lancee = false;
    try {
      lancee = LancerMiseAJour && LancerMiseAJour(aVersion);
    } catch (...) {
      // The check may run again; the error goes on.
      FVerificationFtpEnCours = false;
      throw;
    }
    FVerificationFtpEnCours = false;
    if (lancee) {
      // The program is about to end for its update, so the incompatibility message below is
      // skipped. When the update was not launched, the method goes on to that message.
      if (TerminerApplication) TerminerApplication();
      return resultat;
    }
  }
  if (!resultat)
    MessageDiffere(plat::Format(Traduction(u"EcrNetClientVersionServeurIncompatibleFormat"),
                                {TexteVersion(propre, AR_Defaut), TexteVersion(aVersion, aGenreApplication)}),
                   Traduction(u"EcrNetClientConnexionImpossibleTitre"), 5000);
  return resultat;
}

// ---------------------------------------------------------------------------
// Handlers

void TFicheNetClient::ClientDonneesSurConnexionServeur(int32_t, int32_t) { Demander(EHC_ConnecteAuServeur); }

// Undoes what the link had brought, then reports. A direct connection suspends the search, and so
// does a controller reached without UDP; only with the UDP search active does the machine go back
// to `EHC_DeconnecteDuControleur`. The reports come last, once the base is closed and the web
// server stopped.
void TFicheNetClient::ClientDonneesSurDeconnexionServeur(int32_t, int32_t) {
  // Without a desktop the main screen is never shown: the machine is asked
  // in every case, so that it leaves the working state with the link.
  Demander(ModeDirect() ? EHC_SuspendreRechercheControleur
                        : (RechercheUdp() ? EHC_DeconnecteDuControleur : EHC_SuspendreRechercheControleur));
  FProduit->FermerBaseDansInterface();
  FProduit->SetIdentProfilServeurCourant(0);
  FBaseRecue = false;
  // Stopped here, on the loss itself, before the early return below: a refused version must stop
  // the web server as well.
  if (FFicheSvcWPrincipal) FFicheSvcWPrincipal->ArreterServeurHttp();
  // Reads the mark and clears it in one step: the cut that follows a version refusal is passed
  // over once, and a later loss is reported as usual.
  if (std::exchange(FVersionRefusee, false)) return;
  const TCommunicationTcpClient* tcp = FClientDonnees->Composant().SocketTcp();
  // The cause is empty when there is no socket or the socket gives none; the message without a
  // cause is then used instead of one ending on an empty part.
  const Chaine cause = tcp ? tcp->CauseDeconnexion() : Chaine();
  Echouer(ESW_ServeurPerdu, cause.empty() ? plat::Format(LoadResString(SServeurPerdu_S), {AdresseServeurDonnees()})
                                          : plat::Format(LoadResString(SServeurPerduCause_SS),
                                                         {AdresseServeurDonnees(), cause}));
}

// Goes through the manager's active interlocutor, which need not be the one created here. When
// there is none, or it is of another kind, the ident is ignored.
void TFicheNetClient::ClientDonneesSurCommunicationPrete(int32_t AIdent) {
  if (auto* i = dynamic_cast<TInterlocuteurServeur*>(TGestionnaireInterlocuteurs::InterlocuteurServeurActif()))
    i->SetIdentConnexion(AIdent);
}

// The server ends the session and says why. The base is dropped and a message prepared according
// to the cause, but no state is requested and the web server is not stopped here: the
// disconnection handler does both.
void TFicheNetClient::ClientDonneesDeconnexionApplicatif(int32_t, TypeModeDeconnexionApplicatif ACause,
                                                         TDateTime aDelaiBlackList) {
  // Ended without the cancel flag, unlike in `DeconnecterDuServeur`, and before the base is
  // closed.
  TerminerSaisieEnCours(false);
  FProduit->FermerBaseDansInterface();
  FProduit->SetIdentProfilServeurCourant(0);
  FBaseRecue = false;
  if (FFicheSvcWPrincipal) FFicheSvcWPrincipal->SortirDesFichesEtDesSaisies(true);
  // Shared by two causes: the blacklisting itself, and a forbidden address met while a
  // blacklisting is still running.
  auto blacklistage = [this] {
    FMessageDeconnexion = Traduction(u"EcrNetClientBlacklistageSurServeur");
    FTitreMessageDeconnexion = Traduction(u"EcrNetClientBlacklistageSurServeurTitre");
  };
  switch (ACause) {
    case MDA_DeconnexionParAdministrateur:
    case MDA_ArretFonctionServeur:
      FMessageDeconnexion = Traduction(u"EcrNetClientConnexionInterrompue");
      break;
    case MDA_AdresseIpInterdite:
      FErreurCnxServeur = true;
      // If a blacklisting at 14:00 came with a delay of 0.5, half a day, the limit is 02:00. A
      // refusal at 15:00 still gives the blacklisting text; one at 03:00 gives the text of an
      // address not allowed.
      if (plat::Now().Value >= FProchaineCnxServeur.Value) {
        FMessageDeconnexion = Traduction(u"EcrNetClientAdresseIpNonAutoriseeSurServeur");
        FTitreMessageDeconnexion = Traduction(u"EcrNetClientAdresseIpNonAutoriseeSurServeurTitre");
      } else {
        blacklistage();
      }
      break;
    case MDA_AdresseIpInterditeACeTypeDeClient:
      FErreurCnxServeur = true;
      FMessageDeconnexion = plat::Format(Traduction(u"EcrNetClientAdresseIpNonAutoriseeFormat"),
                                         {Traduction(u"EcrNetClientAdresseIpNonAutoriseeLeRelais")});
      break;
    case MDA_AdresseIpBlacklistee:
      FErreurCnxServeur = true;
      // Dates count in days, so the delay is added as a fraction of a day. The value outlives this
      // connection, because the next refusal is compared with it.
      FProchaineCnxServeur = TDateTime(plat::Now().Value + aDelaiBlackList.Value);
      blacklistage();
      break;
    // Other causes leave the stored message as it was, so an earlier text is not overwritten.
    default:
      break;
  }
}

// While the program is terminating there is no point in closing windows one by one, so nothing is
// done. Without an application object the work goes on.
void TFicheNetClient::ClientDonneesDesactivationTcp() {
  if (plat::Application* app = plat::Application::Instance(); app && app->Terminated()) return;
  TerminerSaisieEnCours(true);
  FermerFenetresSecondaires(false);
}

// A server with a profile in service leads to the login; ident 0 means it has no base to offer,
// which is handled as a server that cannot be used. The answer to the link is true in both cases.
bool TFicheNetClient::ClientDonneesSurReceptionHostServeur(int32_t, const TypeEnvoiHostServeur& AHost) {
  if (AHost.IdentProfilServeur != 0) {
    Demander(EHC_ConnexionServeurPrete);
    return true;
  }
  // Requested before the link is cut, so that the machine is already told to suspend when the
  // disconnection takes place.
  Demander(EHC_SuspendreRechercheControleur);
  MessageDiffere(plat::Format(LoadResString(SErreurReseauFormat),
                              {LoadResString(SConnexionImpossible), FClientDonnees->GetAdresseIpServeur()}) +
                     KSeparateurDeLigne + Traduction(u"EcrNetClientVerifierParametresConnexion"),
                 Traduction(u"EcrNetClientParametresConnexionIncorrects"), 10000);
  FClientDonnees->Desactiver(MDA_Aucun, KProtosUdpTcp, false);
  Echouer(ESW_ServeurInjoignable, plat::Format(LoadResString(SServeurSansProfil_S), {AdresseServeurDonnees()}));
  return true;
}

// Serves both links with a fixed version, not the one of `VersionDuProgramme`. Its first three
// parts match the 8, 0, 6 that `VerifierVersion` expects of a server, so the two places should
// change together.
void TFicheNetClient::ClientRemplirHost(int32_t, TypeEnvoiHostClient& AHost) {
  AHost.Version.NoVersion = 8;
  AHost.Version.NoSousVersion = 0;
  AHost.Version.NoRelease = 6;
  AHost.Version.NoSousRelease = 7;
}

// The cases only decide on `succes` and on the messages; the end of the method then does the
// common work of an accepted or a refused login. A result not listed is a refusal without a
// message.
void TFicheNetClient::ClientDonneesSurReponseLogin(int32_t, uint8_t, uint32_t AIdentUtilisateur,
                                                   uint32_t AIdentProfil, TypeStatutConnection AStatut,
                                                   uint8_t AResultat) {
  bool succes = false;
  switch (AResultat) {
    case LoginOk:
      succes = true;
      // Only refusals in a row count towards the limit: one accepted login starts the count again.
      FLoginsRefuses = 0;
      // Asks for confirmation when an automatic login obtained consultation only and the user's
      // rights on that profile are below 2. A login asked for in another way is not questioned.
      if (FClientDonnees->GetStatutDemande() == DemandeAutomatique && AStatut == AutoriseConsult &&
          FProduit->AutorisationsDeLUtilisateurPourLeProfil(AIdentUtilisateur, AIdentProfil) < 2) {
        const TModalResult r =
            AfficherMessageSkinne(true, Traduction(u"EcrNetClientConfirmationEntreeEnConsultation"),
                                  Traduction(u"EcrNetClientTitreEntreeEnConsultation"), 1);
        // Any answer other than 6 gives the login up and follows the same end as a refusal by the
        // server.
        if (r != 6) {
          FClientDonnees->AnnulerLogin(0);
          succes = false;
        }
      }
      break;
    case UtilisateurDejaLogue:
      // Does not count as refused credentials: the same login may succeed once the other session
      // has ended.
      MessageDiffere(Traduction(u"EcrNetClientLoginDejaLogue"), Chaine(), 10000);
      break;
    case MotDePasseIncorrect:
    case LoginInconnu:
      MessageDiffere(Traduction(u"ZvServeurPrincipalNouveauLoginIncorrect"),
                     Traduction(u"EcrNetClientAccesBaseImpossible"), 10000);
      if (EnService()) MessageDiffere(Traduction(u"EcrNetClientServiceLoginIncorrect"), Chaine(), 10000);
      // Credentials refused stay refused: the automatic login stops after a
      // few attempts instead of asking the server again and again, and the
      // program says so.
      ++FLoginsRefuses;
      // Each refusal is journalled by its message above; the last one
      // allowed is also said on the terminal, and ends the program.
      if (FLoginsRefuses >= KLoginsRefusesMax) {
        // Switched off before the end of the method asks for `EHC_ConnexionServeurPrete`, the
        // state from which a login can be tried again.
        if (FFicheSvcWPrincipal) FFicheSvcWPrincipal->SetLoginAutomatique(false);
        Echouer(ESW_LoginRefuse, plat::Format(LoadResString(SLoginRefuse_SDD),
                                              {LoginUtilisateurConnecte(), FLoginsRefuses, KLoginsRefusesMax}) +
                                     u" " + LoadResString(SLoginRefuseAbandon));
      }
      break;
    case GroupeInconnu: {
      // The profile of the answer; without its name in the user database,
      // the one the program was asked to load.
      Chaine profil = NomProfilServeur(AIdentProfil);
      // Without the module the name stays empty and the message is still given, with a gap in
      // place of the profile.
      if (profil.empty() && FFicheSvcWPrincipal) profil = FFicheSvcWPrincipal->NomProfilACharger();
      MessageDiffere(plat::Format(Traduction(u"EcrLicencesGroupeInconnu1"), {LoginUtilisateurConnecte(), profil}) +
                         KSeparateurDeLigne + Traduction(u"EcrLicencesGroupeInconnu2"),
                     Traduction(u"EcrNetClientAccesBaseImpossible"), 10000);
      break;
    }
    default:
      break;
  }
  if (succes) {
    // Statuses ranked before `AutoriseConsult` give the right to modify; that one and those after
    // it do not. The comparison depends on the order of the enumeration.
    FProduit->MettreAJourAutorisation(AStatut < AutoriseConsult);
    DonnerUtilisateurConnecteAEcran();
    // A login renewed while the base is still held goes straight to the loaded state; otherwise
    // the machine goes to `EHC_Logue`, with the base still to be received.
    Demander(FBaseRecue ? EHC_BaseChargee : EHC_Logue);
  } else {
    FProduit->SetIdentProfilServeurCourant(0);
    AnnulerLogin(false);
    // Asked here as well because `AnnulerLogin` returns without a request when the TCP link is
    // inactive.
    Demander(EHC_ConnexionServeurPrete);
  }
}

// The returned value tells the link whether to go on. A refusal is reported here even when
// `VerifierVersion` has just launched an update, because its result remains the comparison.
bool TFicheNetClient::ClientDonneesVerifierVersionServeur(const TypeVersion& AVersionServeur) {
  const bool ok = VerifierVersion(AVersionServeur, AR_Serveur);
  if (!ok) {
    FErreurCnxServeur = true;
    // Said as what it is, with both versions; the link the refusal cuts
    // is not said again as lost.
    FVersionRefusee = true;
    Echouer(ESW_VersionRefusee,
            plat::Format(Traduction(u"EcrNetClientVersionServeurIncompatibleFormat"),
                         {TexteVersion(VersionDuProgramme(), AR_Defaut), TexteVersion(AVersionServeur, AR_Serveur)}) +
                u" " + LoadResString(SMemeVersion));
  }
  return ok;
}

// Fills the flux for the two kinds the product can write. Any other kind leaves it untouched and
// is still answered true.
bool TFicheNetClient::ClientDonneesSurPreparerStream(std::vector<uint8_t>& AFlux, uint8_t AGenreStream, uint8_t,
                                                     uint32_t) {
  if (AGenreStream == StreamBase)
    FProduit->EcrireBase(AFlux);
  else if (AGenreStream == StreamInfosUtilisateur)
    FProduit->EcrireInfosUtilisateur(AFlux);
  return true;
}

// The common end of a failed load, for either stream. The flag is cleared before the link is cut,
// so that `BaseEnService` already says no to whoever asks during the cut.
void TFicheNetClient::AbandonnerChargement() {
  FBaseRecue = false;
  FMessageDeconnexion = LoadResString(SErreurLectureBase);
  FTitreMessageDeconnexion = Traduction(u"EcrNetClientConnexionImpossibleTitre");
  FClientDonnees->Desactiver(MDA_Aucun, KProtosUdpTcp, false);
  Echouer(ESW_BaseIllisible, plat::Format(LoadResString(SBaseIllisible_S), {AdresseServeurDonnees()}));
}

// Loading takes two streams in a fixed order: the base, then the user information it asks for
// itself. A failure is not shown by the return value, which is true in every case, but by
// `AbandonnerChargement` cutting the link.
bool TFicheNetClient::ClientDonneesSurLireStream(TOctetsFlux AFlux, uint8_t AGenreStream, uint8_t,
                                                 uint32_t) {
  if (AGenreStream == StreamBase) {
    // A base may already be open, for instance when leaving exclusive mode asks for it again, so
    // the old one is closed before the new one is read.
    FProduit->FermerBaseDansInterface();
    // Set before the reading, not after; a reading that fails has it cleared again by
    // `AbandonnerChargement`.
    FBaseRecue = true;
    if (!FProduit->LireBase(AFlux)) {
      AbandonnerChargement();
    } else {
      if (SurBaseLue) SurBaseLue(AFlux.size());
      FProduit->InitialiserColonnesParDefaut();
      // The base is not announced as loaded yet: that waits for this second stream.
      FClientDonnees->DemanderStream(StreamInfosUtilisateur);
    }
  } else if (AGenreStream == StreamInfosUtilisateur) {
    // User information without a base is refused before it is read, since the product would have
    // nothing to attach it to.
    if (!FBaseRecue || !FProduit->LireInfosUtilisateur(AFlux)) {
      AbandonnerChargement();
    } else {
      FProduit->ReparerCoursApresChargement();
      FProduit->TraiterApresLectureInfosUtilisateur();
      // Loaded: from now on the server may stay silent (its loss still
      // stops the web service).
      if (TCommunicationTcpClient* tcp = FClientDonnees->Composant().SocketTcp()) tcp->FinAttenteServeur();
      // Asked last, once the base has been repaired and completed, because the machine may put it
      // to use from this state on.
      Demander(EHC_BaseChargee);
    }
  }
  // Reached for every stream, read or not: receiving one means that the disconnection begun by
  // `DeconnecterDuServeur` is over.
  FDeconnexionEnCours = false;
  return true;
}

void TFicheNetClient::ClientDonneesSurProgressionStream(uint8_t AGenreStream, int32_t APosition, int32_t ATaille) {
  // No progress window without a desktop: only whoever follows the loading.
  if (AGenreStream == StreamBase && SurProgressionBase) SurProgressionBase(APosition, ATaille);
}

// True when there was nothing to close, false when an entry or a window has just been told to
// close and the caller has to wait. The two calls have their own variables because joining them
// with `||` would skip the second whenever the first returned true.
bool TFicheNetClient::EntreeOuFenetresFermees(bool AAnnuler) {
  const bool saisie = TerminerSaisieEnCours(AAnnuler);
  const bool fenetres = FermerFenetresSecondaires(false);
  return !(saisie || fenetres);
}

void TFicheNetClient::ClientDonneesSurChangementModeExclusif(bool AOn, TypeGenreProcess AGenreProcess,
                                                             int32_t AIdentClient, bool AValider,
                                                             TypeActionExclusive AAction, int32_t AIdentDemandeur) {
  // A change this client asked for itself is ignored here: it must not close its own windows for
  // it.
  if (AIdentDemandeur == FClientDonnees->GetIdentClient()) return;
  // The whole request is stored before anything else, because it may be applied in a later turn,
  // when the parameters are gone. A new request replaces one still waiting.
  FCMEModeExclusif = AOn;
  FCMEGenreProcess = AGenreProcess;
  FCMEIdentClient = AIdentClient;
  FCMEValider = AValider;
  FCMEAction = AAction;
  FCMEIdentDemandeur = AIdentDemandeur;
  if (!EntreeOuFenetresFermees(true)) {
    // Something was still open, so the change is put off; `FChangementDiffere` makes the later
    // call check again before it applies anything.
    FChangementModeEnCours = true;
    FChangementDiffere = true;
  } else {
    AppliquerChangementModeExclusif();
  }
}

// Applies the stored request, either at once or from a later turn. The user's right to modify is
// put aside on entry into exclusive mode and given back on exit.
void TFicheNetClient::AppliquerChangementModeExclusif() {
  // On a deferred run with something still open, it returns with both flags set, so that the next
  // turn tries again. On a direct call the check has just been made and is not repeated.
  if (FChangementDiffere && !EntreeOuFenetresFermees(true)) return;
  FChangementDiffere = false;
  FChangementModeEnCours = false;
  if (FCMEModeExclusif) {
    TerminerSaisieEnCours(true);
    // If the right was true on entry, it is kept as true and withdrawn; the exit then restores
    // true. If it was false, nothing is withdrawn and the exit restores false.
    FAncienModeModification = FProduit->ModeModification();
    if (FAncienModeModification) FProduit->MettreAJourAutorisation(false);
  } else {
    // A validated change means that the server's base may differ, so it is requested again; it
    // comes back through `ClientDonneesSurLireStream`.
    if (FCMEValider) FClientDonnees->DemanderStream(StreamBase);
    FProduit->MettreAJourAutorisation(FAncienModeModification);
    FAncienModeModification = false;
  }
}

// Only a refusal needs words; an acceptance changes nothing here.
void TFicheNetClient::ClientDonneesSurReponseDemandeModeExclusif(bool ARetour) {
  if (!ARetour) AfficherMessageSkinne(true, LoadResString(SModeExclusifImpossible), Chaine(), 0);
}

// The two controller messages also update `FErreurCnxClientControleur`; any other kind is shown
// with the text it carries. The message is answered true in every case.
bool TFicheNetClient::ClientDonneesSurReceptionMessage(TypeMessageStr& AMessage) {
  Chaine texte;
  switch (AMessage.Genre) {
    case GM_PerteCnxControleur: {
      FErreurCnxClientControleur = true;
      // The parameter is a number of minutes and dates count in days: 30 minutes give 30 / 1440,
      // so a message of 10:00 announces 10:30. The factors are floating so that the division does
      // not fall to zero.
      const TDateTime heure(AMessage.Heure + AMessage.PrmCard1 / (24.0 * 60.0));
      texte = plat::Format(Traduction(u"ZVServeurPrincipalNouveauAvertissementPerteConnexionControleur"),
                           {AMessage.PrmCard1, plat::FormatDateTime(u"h:nn", heure)});
      break;
    }
    case GM_RetablissementCnxControleur:
      FErreurCnxClientControleur = false;
      texte = Traduction(u"ZVServeurPrincipalNouveauConnexionContoleurRetablie");
      break;
    default:
      texte = AMessage.Msg.EnChaine();
      break;
  }
  AfficherMessageSkinne(true, texte, LoadResString(SMessageDuServeur), 0);
  return true;
}

void TFicheNetClient::ClientDonneesTraiterOrdreModif(const uint8_t* AParametre, uint32_t ATaille) {
  FProduit->TraiterOrdreModificationRecu(AParametre, ATaille);
}

// The error the hook may return is not used: the request goes on whatever it says.
void TFicheNetClient::TcpIpDebutRequete() {
  if (TraiterDebutTraitementServeur) TraiterDebutTraitementServeur();
}

void TFicheNetClient::TcpIpFinRequete() {
  if (TraiterFinTraitementServeur) TraiterFinTraitementServeur();
}

// Stores a message for every socket error, but reports a failure only for a connection that could
// not be made; the loss of an established link is reported by the disconnection handler.
void TFicheNetClient::ClientDonneesSurErreurSocketTcp(TErrorEvent AEvenement, int32_t& ACodeErreur) {
  // A failed send leaves the socket as it is; the other errors close it before the message is
  // built.
  if (AEvenement != eeSend) FClientDonnees->DeconnecterSocket();
  // Kept before the parameter is set to zero, because the failure text needs it: a positive code
  // is turned into the system's own words, while zero or less falls back on the text of the event.
  const int32_t code = ACodeErreur;
  ACodeErreur = 0;
  Chaine secondePartie;
  if (AEvenement == eeConnect) {
    if (!EnService()) FErreurCnxClientControleur = true;
    // The advice on configuring the server connection concerns an address obtained through a
    // controller; in direct mode it would mislead, so it is left out.
    if (!ModeDirect())
      secondePartie = KSeparateurDeLigne + plat::Format(Traduction(u"EcrNetClientFormatConfigurerCnxServeur"),
                                                        {Traduction(u"EcrNetClientServiceWeb")});
  }
  FMessageDeconnexion = plat::Format(LoadResString(SErreurReseauFormat),
                                     {TexteErreurSocket(AEvenement), FClientDonnees->GetAdresseIpServeur()}) +
                        KSeparateurDeLigne + LoadResString(SVerifierParametresCommunication) + secondePartie;
  // The link is down and no event of it follows: the failure is said here.
  if (AEvenement == eeConnect)
    Echouer(ESW_ServeurInjoignable,
            plat::Format(LoadResString(SServeurInjoignable_SS),
                         {AdresseServeurDonnees(), code > 0 ? plat::FromUtf8(std::strerror(code))
                                                            : TexteErreurSocket(AEvenement)}));
}

void TFicheNetClient::ClientDonneesExecuterRequete(int32_t, int32_t AIdentRequete) { FIdentRequete = AIdentRequete; }

// The controller has answered the search. The deadline is stopped first, since firing now it would
// cut the very link being established.
bool TFicheNetClient::ClientControleurSurReceptionHostServeur(int32_t, const TypeEnvoiHostServeur&) {
  ArreterTimerRecherche();
  // The component connects by TCP to the controller it found.
  Demander(EHC_ControleurTrouve);
  Demander(EHC_EnCoursDeConnexionAuControleur);
  return true;
}

void TFicheNetClient::ClientControleurSurConnexionServeur(int32_t, int32_t) { Demander(EHC_ConnecteAuControleur); }

// Unlike the data link's handler, this one names its own interlocutor directly and asks for the
// next state. The ident is set first, so that it is known when the machine reacts.
void TFicheNetClient::ClientControleurSurCommunicationPrete(int32_t AIdent) {
  if (FInterlocuteurControleur) FInterlocuteurControleur->SetIdentConnexion(AIdent);
  Demander(EHC_ConnexionControleurPrete);
}

// A refusal leads back to the state in which the controller login is to be made, without a message
// and without counting attempts.
void TFicheNetClient::ClientControleurSurReponseLogin(int32_t, uint8_t, uint32_t, uint32_t, TypeStatutConnection,
                                                      uint8_t AResultat) {
  Demander(AResultat == LoginOk ? EHC_LoginControleurAccepte : EHC_ALoguerAuControleur);
}

void TFicheNetClient::ClientControleurSurDeconnexionServeur(int32_t, int32_t) {
  // A link the machine switched off itself (states 0 and 1) is not lost.
  TRef<IMachineEtatClient> m = Machine ? Machine : GetMachineEtatClient();
  if (!m) return;
  // The state is read from the same machine that will receive the request, which is why `Demander`
  // is not used here. Without a machine there is nothing to decide.
  const TypeEtatClient etat = m->GetEtatCourant();
  if (etat != EHC_SuspendreRechercheControleur && etat != EHC_RechercheControleurSuspendue)
    m->DemanderChangementEtat(EHC_DeconnecteDuControleur);
}

// Gives up the search by switching both protocols of the controller's link off; the stop comes
// first so that no deadline is left for a link that is down.
void TFicheNetClient::TimerRechercheTimer() {
  ArreterTimerRecherche();
  FClientControleur->Desactiver(MDA_Aucun, KProtosUdpTcp, false);
}

// May be called at any time and more than once: without a timer nothing is cancelled, and the
// handle is emptied in every case so that it is not cancelled twice.
void TFicheNetClient::ArreterTimerRecherche() {
  if (FTimerRecherche)
    if (plat::Application* app = plat::Application::Instance()) app->Loop().CancelTimer(*FTimerRecherche);
  FTimerRecherche.reset();
}

// Starts the controller's link and, for a search by UDP, the deadline after which it is given up.
// A former deadline is cancelled first, otherwise it would cut short the new search.
void TFicheNetClient::ActiverRechercheControleur(uint8_t AProtos) {
  ArreterTimerRecherche();
  FClientControleur->Activer(AProtos);
  plat::Application* app = plat::Application::Instance();
  if (!(AProtos & KProtoUdp) || !app) return;  // no search by UDP, or no loop
  // In milliseconds, 10000 by default. A zero or negative setting is raised to 1, so the search
  // always has a deadline.
  const int32_t delai = std::max(1, FRegistres.LireClefsInt(u"DelaiRechercheControleur", 10000, OLC_MachineUser));
  FTimerRecherche = app->Loop().AddTimer(
      std::chrono::milliseconds(delai),
      [this, delai] {
        // The timer is already firing, so its handle is dropped before `TimerRechercheTimer` tries
        // to cancel it.
        FTimerRecherche.reset();
        TimerRechercheTimer();
        // Not again at once: the machine waits for the next try.
        FErreurCnxClientControleur = true;
        const TParametresReseauClientZv* p = ParametresCourants();
        const Chaine port =
            p ? const_cast<TParametresReseauClientZv*>(p)->ParametresConnexionAuControleur().PortUdpServeur() : Chaine();
        // The delay is told in seconds, rounded up: 10000 ms gives 10, 1500 gives 2, and 1 gives 1
        // instead of 0. The port is empty when there is no parameter set.
        Echouer(ESW_ControleurIntrouvable,
                plat::Format(LoadResString(SControleurIntrouvable_SD), {port, (delai + 999) / 1000}));
      },
      false);
}
