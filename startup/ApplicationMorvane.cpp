#include "startup/ApplicationMorvane.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "foundation/object/Ressources.h"
#include "app/runtime/JournalEvenements.h"
#include "startup/ServiceNTMorvane.h"
#include "app/system/Disques.h"
#include "foundation/object/ServicesApplication.h"
#include "startup/NiveauUniteApplication.h"
#include "startup/TerminalServiceWeb.h"

namespace {
ZV_RESSOURCE(SApplicationNonInitialisee, u"Morvane : Application non initialisée");

TPossede<TApplicationMorvane> GInstance;

ZV_UNITE(ApplicationMorvane, KNiveauUniteApplication, nullptr, &TInstanceApplicationMorvane::Finaliser);
}  // namespace

TApplicationMorvane& TInstanceApplicationMorvane::Instance() {
  if (!GInstance) throw Exception(LoadResString(SApplicationNonInitialisee));
  return *GInstance;
}

bool TInstanceApplicationMorvane::Existe() { return static_cast<bool>(GInstance); }

void TInstanceApplicationMorvane::Declarer(TApplicationMorvane* AApplication) {
  if (!GInstance) GInstance.Remplacer(AApplication);
}

void TInstanceApplicationMorvane::Finaliser() { GInstance.Remplacer(); }

TApplicationMorvane& ApplicationMorvane() { return TInstanceApplicationMorvane::Instance(); }

// ---------------------------------------------------------------------------

TApplicationMorvane::TApplicationMorvane()
    : TObjetInterfacable(false), FMulticastEventsManager(Creer<TMulticastEventsManager>()) {
  if (plat::Application* app = ApplicationPlateforme()) {
    // The program file's name without folder and extension.
    Chaine nom = app->ExeName();
    size_t barre = nom.find_last_of(u'/');
    if (barre != Chaine::npos) nom.erase(0, barre + 1);
    size_t point = nom.find_last_of(u'.');
    if (point != Chaine::npos && point > 0) nom.erase(point);
    FNom = nom;
  }
  FEstLanceSurDisqueDistant = TMVPartition::EstDisqueDistant(RepertoireApplication());
}

void TApplicationMorvane::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  // Once the whole chain is constructed, so that the program's own level
  // gives the names.
  InitialiserParametresServiceNT();
}

TApplicationMorvane::~TApplicationMorvane() {
  // Freed by another than Finaliser: the instance is no longer the program's.
  if (GInstance.get() == this) static_cast<void>(GInstance.Detacher());
}

void TApplicationMorvane::DeclarerInstance() { TInstanceApplicationMorvane::Declarer(this); }

Chaine TApplicationMorvane::IdentifiantServiceNT() const { return ServiceNTMorvane().Identifiant(); }
void TApplicationMorvane::SetIdentifiantServiceNT(const Chaine& v) { ServiceNTMorvane().SetIdentifiant(v); }
Chaine TApplicationMorvane::TitreServiceNT() const { return ServiceNTMorvane().Titre(); }
void TApplicationMorvane::SetTitreServiceNT(const Chaine& v) { ServiceNTMorvane().SetTitre(v); }
Chaine TApplicationMorvane::DescriptionServiceNT() const { return ServiceNTMorvane().Description(); }
void TApplicationMorvane::SetDescriptionServiceNT(const Chaine& v) { ServiceNTMorvane().SetDescription(v); }
Chaine TApplicationMorvane::ParametresLigneDeCommandeServiceNT() const {
  return ServiceNTMorvane().ParametresLigneDeCommande();
}
void TApplicationMorvane::SetParametresLigneDeCommandeServiceNT(const Chaine& v) {
  ServiceNTMorvane().SetParametresLigneDeCommande(v);
}
bool TApplicationMorvane::EstLanceCommeServiceNT() const { return ServiceNTMorvane().EstLance(); }
bool TApplicationMorvane::InstallerServiceNT() { return TServiceControlManager::InstallerServiceNT(ServiceNTMorvane()); }
bool TApplicationMorvane::DesinstallerServiceNT() {
  return TServiceControlManager::DesinstallerServiceNT(ServiceNTMorvane());
}
bool TApplicationMorvane::ServiceNTEstInstalle() {
  return TServiceControlManager::ServiceNTEstInstalle(ServiceNTMorvane());
}
int TApplicationMorvane::EtatDuServiceNT() { return TServiceControlManager::EtatDuServiceNT(ServiceNTMorvane()); }

namespace {
Chaine Variable(const char* ANom) {
  const char* v = std::getenv(ANom);
  return v ? plat::FromUtf8(v) : Chaine();
}

// <base>/Morvane/<nom>/ with both levels created when missing; "/" without
// a base.
Chaine DossierUtilisateur(const Chaine& ABase, const Chaine& ANomApplication) {
  if (ABase.empty()) return u"/";
  Chaine d = ABase;
  if (d.back() != u'/') d += u'/';
  d += u"Morvane";
  mkdir(plat::ToUtf8(d).c_str(), 0700);
  d += u"/" + ANomApplication;
  mkdir(plat::ToUtf8(d).c_str(), 0700);
  return d + u"/";
}
}  // namespace

Chaine TApplicationMorvane::RepertoireUserApplicationData() {
  Chaine base = Variable("XDG_DATA_HOME");
  if (base.empty() && !Variable("HOME").empty()) base = Variable("HOME") + u"/.local/share";
  if (!base.empty()) {
    // The base itself may not exist yet on a fresh account.
    Chaine chemin;
    for (char16_t c : base) {
      chemin += c;
      if (c == u'/' && chemin.size() > 1) mkdir(plat::ToUtf8(chemin).c_str(), 0700);
    }
    mkdir(plat::ToUtf8(base).c_str(), 0700);
  }
  return DossierUtilisateur(base, FNom + u"-" + plat::FromUtf8(std::to_string(NoVersionApplication())) + u"-" +
                                      NomClasse());
}

Chaine TApplicationMorvane::RepertoireUserTemp() {
  Chaine base = Variable("XDG_RUNTIME_DIR");
  if (base.empty()) base = Variable("XDG_CACHE_HOME");
  if (base.empty() && !Variable("HOME").empty()) {
    base = Variable("HOME") + u"/.cache";
    mkdir(plat::ToUtf8(base).c_str(), 0700);
  }
  return DossierUtilisateur(base, FNom + u"-" + plat::FromUtf8(std::to_string(NoVersionApplication())) + u"-" +
                                      NomClasse());
}

TNotifFermetureApplication& TApplicationMorvane::GetNotifFermetureApplication() {
  return FMulticastEventsManager->Event<TNotifFermetureApplication>();
}

void TApplicationMorvane::AfficherMessageSimple(const Chaine& ATitre, const Chaine& AMessage) {
  // No desktop here: the plain message goes to the standard error.
  std::fprintf(stderr, "%s: %s\n", plat::ToUtf8(ATitre).c_str(), plat::ToUtf8(AMessage).c_str());
}

void TApplicationMorvane::AfficherMessage(const Chaine& ATitre, const Chaine& AMessage) {
  AfficherMessageSimple(ATitre, AMessage);
}

void TApplicationMorvane::SignalerExceptionDemarrage(const char* AEtape, std::exception_ptr AException) {
  // One line, in the program's words: the stage, then what went wrong.
  Chaine ligne = plat::FromUtf8(AEtape) + u" : ";
  try {
    std::rethrow_exception(AException);
  } catch (const std::exception& e) {
    ligne += plat::FromUtf8(e.what());
  } catch (...) {
    // Whatever was thrown is reported.
    ligne += u"erreur inattendue";
  }
  if (!ligne.empty() && ligne.back() != u'.') ligne += u'.';
  EcrireTerminal(LT_Erreur, ligne);
}

void TApplicationMorvane::Execute() {
  try {
    if (TraiterLigneDeCommande() != 0) return;
    try {
      Initialize();
      LancerApplication();
    } catch (...) {
      // A failed start is reported and ends the program.
      SignalerExceptionDemarrage("Démarrage impossible", std::current_exception());
      // A failed start ends the program with a failure status.
      if (plat::Application* app = ApplicationPlateforme()) app->Terminate(1);
    }
    try {
      Run();
    } catch (...) {
      // A failure of the run is reported, then the program finalises.
      SignalerExceptionDemarrage("Erreur pendant l'exécution", std::current_exception());
    }
    Finalize();
  } catch (...) {
    // A failure of the finalisation is reported.
    SignalerExceptionDemarrage("Erreur à l'arrêt", std::current_exception());
  }
}

void TApplicationMorvane::Initialize() {
  ++FCompteurInitialisations;
  if (FCompteurInitialisations != 1) return;
  plat::Application* app = ApplicationPlateforme();
  if (!app) return;
  // The event journal keeps its files under the per-user folders.
  DefinirRepertoiresUtilisateurJournal(RepertoireUserApplicationData(), RepertoireUserTemp());
  app->SetOnIdle([this](bool& done) { TraiterIdle(this, done); });
  // As a service, the program reports itself running to the service
  // manager; the manager stops it with SIGTERM, which ends the loop.
  if (EstLanceCommeServiceNT()) ServiceNTMorvane().Demarrer();
  app->Initialize();
}

void TApplicationMorvane::LancerApplication() {}

void TApplicationMorvane::Run() {
  plat::Application* app = ApplicationPlateforme();
  if (!app) return;
  struct TMarqueExecution {
    plat::Application* app;
    TMarqueExecution(plat::Application* a) : app(a) { app->SetRunning(true); }
    ~TMarqueExecution() { app->SetRunning(false); }
  } marque(app);
  // At least one turn: a quit asked during the start-up ends the loop at its
  // first turn, after the services and one message have run once.
  do {
    try {
      // The services that run whenever the queue is empty, then one message
      // (which calls the idle handler when nothing is waiting).
      if (!app->MessageWaiting()) TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
      app->HandleMessage();
    } catch (...) {
      // A message's failure goes to the application's handler; the loop goes on.
      app->HandleException(std::current_exception(), this);
    }
  } while (!app->Terminated());
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  TServicesApplication::Arreter();
}

void TApplicationMorvane::TraiterIdle(TObject* ASender, bool& Done) {
  if (!FOnIdleActif) return;
  if (FOnIdleProc) FOnIdleProc(ASender, Done);
  TServicesApplication::Invoquer(TServicesApplication::S_OnIdle);
}

void TApplicationMorvane::Finalize() {
  if (FCompteurInitialisations == 1) {
    if (plat::Application* app = ApplicationPlateforme()) {
      GetNotifFermetureApplication().Invoke();
      if (EstLanceCommeServiceNT()) ServiceNTMorvane().Arreter();
      SetDescriptionServiceNT(Chaine());
      app->SetOnIdle(nullptr);
    }
  }
  --FCompteurInitialisations;
}
