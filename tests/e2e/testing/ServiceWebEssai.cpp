/*
 * Runs the web service's client side inside one process and drives its state machine from an event
 * loop. Rejoindre sets the command line, the base instanciator and the user base, and only then
 * calls Installer, which builds the machine, the data module and the login screen. Demarrer first
 * starts a server, then hands its port to Rejoindre. Much of the state sits in process-wide
 * variables and singletons, so two fixtures installed at once would overwrite each other's.
 */
#include "tests/e2e/testing/ServiceWebEssai.h"

#include <thread>

#include "app/crypto/Brouillage.h"
#include "app/system/LigneDeCommande.h"
#include "app/system/Registre.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "model/base/BaseXiZV.h"
#include "net/commandes/CommandeModification.h"
#include "net/netbase/ListeNetBases.h"
#include "net/orders/ClassesRecevables.h"
#include "nettables/NetBaseClientServeurZV.h"
#include "platform/text/Encodings.h"
#include "screens/EcrClientNouveau.h"
#include "startup/ActionsMachineEtatServiceWeb.h"
#include "startup/InstanciateurBaseServiceWeb.h"
#include "startup/LiensClientComposant.h"
#include "users/gestion/InstanciateurBaseUTI.h"
#include "users/gestion/LiensBaseUtilisateursClient.h"
#include "users/ordres/OrdresBaseUtilisateurs.h"

namespace TestPairs {

Chaine EcrireBaseGeneree(const TypeProfilBase& AProfil, const std::filesystem::path& ADossier,
                         std::string_view ANomFichier, const std::function<void(TBaseXiZV*)>& AAvantEcriture) {
  TPossede<TBaseXiZV> base(Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>()));
  TPossede<TNetBaseZV> net(Creer<TNetBaseZV>(0, base.get(), 0));
  GenererBaseProduit(net.get(), AProfil, 1);
  // Runs after generation, so it sees the filled base, and before the write, so its changes reach
  // the file.
  if (AAvantEcriture) AAvantEcriture(base.get());
  std::filesystem::create_directories(ADossier);
  const Chaine nom = plat::FromUtf8((ADossier / ANomFichier).string());
  EcrireBaseProduit(net.get(), nom);
  // The net was built on a raw pointer to the base, so it goes first; the order of declaration
  // gives the same result if an exception leaves earlier.
  net.Remplacer();
  return nom;
}

TEnvironnementEssai::TEnvironnementEssai(const std::filesystem::path& ADossier) {
  DefinirDossiersRegistre(plat::FromUtf8((ADossier / "machine").string()), plat::FromUtf8((ADossier / "user").string()));
  DeclarerClassesRecevablesDeBase();
  DeclarerClassesOrdresReseau();
  DeclarerCommandesModification();
  DeclarerOrdresBaseUtilisateurs();
}

TEnvironnementEssai::~TEnvironnementEssai() {
  // The constructor sets no parameters: this clears those that Rejoindre put there.
  TCmdLine::DefinirParametres(std::vector<Chaine>{});
  DefinirDossiersRegistre({}, {});
}

TServiceWebEssai::~TServiceWebEssai() { Desinstaller(); }

void TServiceWebEssai::Installer(const Chaine& ATraces) {
  ProcCreerLiensClient = CreerLiensClientComposant;
  machine = Creer<TImplMachineEtatServiceWeb>(std::make_unique<TActionsMachineEtatServiceWeb>(), ATraces);
  refMachine = TRef<IMachineEtatClient>(machine);
  EnregistrerExtension<IMachineEtatClient>(machine);
  FenetrePrincipaleSvcW = &fiche;
  module.Remplacer(CreerFicheNetClient(&fiche));
  // A plain alias: `module` keeps the ownership, which is why Desinstaller clears the global
  // before releasing the module.
  FicheNetClient = module.get();
  EcranClientNouveau = Creer<TEcranClientNouveau>();
  FInstalle = true;
}

void TServiceWebEssai::Desinstaller() {
  if (!FInstalle) return;
  // Cleared first, so a second call, such as the base destructor's after Arreter, returns at once.
  FInstalle = false;
  FicheNetClient = nullptr;
  module.Remplacer();
  LibererEtVider(EcranClientNouveau);
  TSingletonDictionnaireExtensions::SupprimerExtension(IMachineEtatClient::IID);
  FenetrePrincipaleSvcW = nullptr;
  ProcCreerLiensClient = nullptr;
  // Cleared too although Installer never sets it: a caller that installs again must set it again
  // beforehand.
  ProcCreerProduitNetClient = nullptr;
}

// Writes through the global login screen, so Installer must have run.
void TServiceWebEssai::DonnerLogin(const Chaine& ALogin, const Chaine& AMotDePasse) {
  ConvertirChaineEnLoginCrypte(EcranClientNouveau->Login, ALogin);
  ConvertirChaineEnMotDePasseCrypte(EcranClientNouveau->MotDePasse, AMotDePasse);
}

void TServiceWebEssai::SeConnecter() {
  fiche.FLoginAutomatique = true;
  // Only asks for the change: the login advances with the later FaireSelonEtat turns, hence the
  // pairing with TournerJusqua in Charger.
  machine->DemanderChangementEtat(EHC_DeconnecteDuControleur);
}

// Must run here, while the server and the environment members still exist; the base destructor
// then finds nothing installed.
TServiceWebSurServeur::~TServiceWebSurServeur() { Arreter(); }

void TServiceWebSurServeur::Preparer(const std::filesystem::path& ADossier) {
  // Kept for Rejoindre, which puts the state traces in this folder.
  FDossier = ADossier;
  FEnvironnement = std::make_unique<TEnvironnementEssai>(ADossier);
}

bool TServiceWebSurServeur::Demarrer(const Chaine& ABase, const Chaine& AProfil) {
  const bool parLeControleur = !AProfil.empty();
  TypeOptionsServeur o;
  // Port 0 lets the system pick a free port; the real one is read back from the server once it has
  // started.
  o.PortTcp = u"0";
  if (parLeControleur)
    o.PortUdp = u"0";
  else
    o.PortUdp.clear();
  o.BaseProduit = ABase;
  serveur = std::make_unique<TServeurDemonstration>(boucle, o);
  // Hooked before the start so that the lines of a failed start are kept too. It captures this
  // fixture, which must outlive the server.
  serveur->SurJournal = [this](const Chaine& l) { journal.push_back(plat::ToUtf8(l)); };
  if (!serveur->Demarrer()) return false;
  return Rejoindre(parLeControleur ? serveur->PortUdp() : serveur->PortTcp(), AProfil);
}

bool TServiceWebSurServeur::Rejoindre(uint16_t APort, const Chaine& AProfil) {
  const bool parLeControleur = !AProfil.empty();
  if (parLeControleur)
    TCmdLine::DefinirParametres(
        std::vector<Chaine>{u"zvservicesweb", u"-P", AProfil, u"-CU", plat::FromUtf8(std::to_string(APort))});
  else
    TCmdLine::DefinirParametres(std::vector<Chaine>{u"zvservicesweb", u"-SA", u"127.0.0.1", u"-ST",
                                                    plat::FromUtf8(std::to_string(APort))});
  // Must precede the Copie call below, whose result is dropped: it is made only so that the
  // instanciator builds the base now.
  ListeNetBases().SetInstanciateurBase(TRef<IInstanciateurBase>(Creer<TInstanciateurBaseServiceWeb>()));
  FInstanciateur = true;
  (void)Copie();
  // The client's user base as the program has it: empty until the
  // controller gives its server profiles, the links installed before any
  // client component exists.
  gestionUtilisateurs = TRef<TGestionBaseUtilisateurs>(Creer<TGestionBaseUtilisateurs>(
      TRef<TInstanciateurBaseUTI>(Creer<TInstanciateurBaseUTIZVClient>(modeCli)), Chaine()));
  gestionUtilisateurs->CreerBase();
  EnregistrerGestionBaseUtilisateurs(gestionUtilisateurs.get());
  InstallerLiensBaseUtilisateurs();
  ProcCreerProduitNetClient = nullptr;
  Installer(plat::FromUtf8((FDossier / "essai.Etats.traces").string()));
  if (parLeControleur) {
    // The search stays on loopback, and the profile asked for is the one
    // named after the base served.
    TCommunicationUdpClient* udp = module->ClientControleur().Composant().SocketUdpClient();
    // Everything is already installed at this point; after this false return, Arreter still has it
    // all to undo.
    if (!udp) return false;
    udp->AdresseLocal = u"127.0.0.1";
    udp->PortLocal = u"0";
    udp->AdresseDiffusion = u"127.0.0.1";
    fiche.FNomProfilACharger = AProfil;
  }
  DonnerLogin(u"DEMO", u"DEMO");
  return true;
}

// The client side goes before the server it talks to, and the environment last. Each step checks
// its own state, so this also works after a partial start or a second time.
void TServiceWebSurServeur::Arreter() {
  Desinstaller();
  if (gestionUtilisateurs) {
    // The extension was registered from a raw pointer, so it is withdrawn before the reference is
    // dropped.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    gestionUtilisateurs = nullptr;
    DesinstallerLiensBaseUtilisateurs();
  }
  if (FInstanciateur) {
    FInstanciateur = false;
    ListeNetBases().Vider();
    ListeNetBases().SetInstanciateurBase(nullptr);
  }
  serveur.reset();
  FEnvironnement.reset();
}

bool TServiceWebEssai::TournerJusqua(plat::EventLoop& ABoucle, const std::function<bool()>& AFin,
                                     std::chrono::milliseconds ADelai) {
  // The loop never re-enters a repeating timer's callback.
  const auto tour = [&] { machine->FaireSelonEtat(); };
  // A first turn without waiting for the timer; if AFin already holds, no timer is created.
  tour();
  if (AFin()) return true;
  const plat::EventLoop::TimerId pas = ABoucle.AddTimer(std::chrono::milliseconds(10), tour, true);
  const bool fini = ABoucle.RunUntil([&] { return AFin(); }, ADelai);
  // The callback refers to this call's locals, so the timer must not survive the return.
  ABoucle.CancelTimer(pas);
  return fini;
}

// Does not call FaireSelonEtat itself. AFin is tested before the deadline, so a condition already
// true succeeds even with a zero delay, while one long message can overrun it.
bool TServiceWebSurServeur::PomperJusqua(const std::function<bool()>& AFin, std::chrono::milliseconds ADelai) {
  const auto fin = std::chrono::steady_clock::now() + ADelai;
  while (!AFin()) {
    if (std::chrono::steady_clock::now() >= fin) return false;
    if (boucle.HasPending())
      boucle.HandleMessage();
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool TServiceWebSurServeur::Charger(std::chrono::milliseconds ADelai) {
  SeConnecter();
  return TournerJusqua([&] { return EnEdition(); }, ADelai);
}

TSupNetBaseServiceWeb* TServiceWebSurServeur::Copie() {
  // Null when the current base is of another type, or when there is none.
  return dynamic_cast<TSupNetBaseServiceWeb*>(NetBaseCourante());
}

std::string TServiceWebSurServeur::Journal() const {
  std::string r;
  // Lines "a" and "b" give "a | b | ", with the separator kept at the end; an empty journal gives
  // an empty string.
  for (const std::string& l : journal) r += l + " | ";
  return r;
}

namespace {
// Appeler writes the same text out in its envelope for the prefix e: the two must change together.
constexpr std::string_view KEspaceEssai = "urn:ZvSvcWEssai";
}

TPortTypeEssai::TPortTypeEssai(const TPortTypePublie& APublie, std::string_view AInterface) : FInterface(AInterface) {
  FRegistre.EnregistrerInterface(*APublie.PortType, KEspaceEssai, "UTF-8");
  // For interface IEssai and operation Lire, the pattern yields urn:IEssai#Lire, the very action
  // that Appeler builds.
  FRegistre.EnregistrerActionParDefaut(FInterface, "urn:" + FInterface + "#%operationName%");
  FRegistre.EnregistrerClasse(FInterface, APublie.NomClasse, APublie.Fabrique);
}

// ACorps is inserted as it stands, so it must be well-formed XML with its special characters
// already escaped.
bool TPortTypeEssai::Appeler(std::string_view AOperation, const std::string& ACorps, std::string& AReponse) const {
  const std::string operation(AOperation);
  const std::string requete =
      "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\" "
      "xmlns:e=\"urn:ZvSvcWEssai\"><soap:Body><e:" + operation + ">" + ACorps + "</e:" + operation +
      "></soap:Body></soap:Envelope>";
  AReponse.clear();
  return InvoquerSoap(FRegistre, "urn:" + FInterface + "#" + operation, requete,
                      soTryAllSchema | soUTF8InHeader | soSOAP12 | soLiteralArray, KEspaceEssai, AReponse);
}

}  // namespace TestPairs
