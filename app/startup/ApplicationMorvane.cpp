/*
 * Holds the program's single application object and drives its life from command line to shutdown.
 * Execute runs Initialize, LancerApplication, Run and Finalize in that order and reports what they
 * throw on the standard error. Initialize and Finalize share a counter, so that nested calls only
 * count and the outermost pair does the work. Run alternates the registered services with the
 * platform's messages until the application is told to terminate.
 */
#include "app/startup/ApplicationMorvane.h"

#include <cstdio>
#include <memory>

#include "foundation/object/Ressources.h"
#include "foundation/object/ServicesApplication.h"
#include "platform/init/Unites.h"

namespace {
ZV_RESSOURCE(SApplicationNonInitialisee, u"Morvane : Application non initialisée");

// Set by the first Declarer and owned from then on: Finaliser frees it. The destructor clears it
// as well, for an object destroyed by another path.
TApplicationMorvane* GInstance = nullptr;

ZV_UNITE(ApplicationMorvane, plat::NiveauUnite::Application, nullptr, &TInstanceApplicationMorvane::Finaliser);
}  // namespace

// Throws when no application has been declared; Existe lets a caller check first.
TApplicationMorvane& TInstanceApplicationMorvane::Instance() {
  if (!GInstance) throw Exception(LoadResString(SApplicationNonInitialisee));
  return *GInstance;
}

bool TInstanceApplicationMorvane::Existe() { return GInstance != nullptr; }

void TInstanceApplicationMorvane::Declarer(TApplicationMorvane* AApplication) {
  // The first declaration wins, and a later one is ignored without an error.
  if (!GInstance) GInstance = AApplication;
}

void TInstanceApplicationMorvane::Finaliser() { LibererEtVider(GInstance); }

TApplicationMorvane& ApplicationMorvane() { return TInstanceApplicationMorvane::Instance(); }

// ---------------------------------------------------------------------------

TApplicationMorvane::TApplicationMorvane()
    : TObjetInterfacable(false), FMulticastEventsManager(Creer<TMulticastEventsManager>()) {
  if (plat::Application* app = ApplicationPlateforme()) {
    // The program file's name without folder and extension.
    Chaine nom = app->ExeName();
    // Keeps what follows the last slash, then cuts at the last dot: "/opt/zv/web.1.bin" gives
    // "web.1". A dot in first place is kept, so ".web" does not become an empty name.
    size_t barre = nom.find_last_of(u'/');
    if (barre != Chaine::npos) nom.erase(0, barre + 1);
    size_t point = nom.find_last_of(u'.');
    if (point != Chaine::npos && point > 0) nom.erase(point);
    FNom = nom;
  }
  // A program file on a network file system has no special meaning here:
  // the flag stays false.
  InitialiserParametresServiceNT();
}

TApplicationMorvane::~TApplicationMorvane() {
  // Tested because an object that was not the declared one must not clear the other's pointer.
  if (GInstance == this) GInstance = nullptr;
  Liberer(FMulticastEventsManager);
}

void TApplicationMorvane::DeclarerInstance() { TInstanceApplicationMorvane::Declarer(this); }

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

// Rethrows the stored exception to recover its type: a std::exception gives its text, anything
// else only the step's name. AException must not be null.
void TApplicationMorvane::SignalerExceptionDemarrage(const char* AEtape, std::exception_ptr AException) {
  try {
    std::rethrow_exception(AException);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", AEtape, e.what());
  } catch (...) {
    std::fprintf(stderr, "%s: exception\n", AEtape);
  }
}

void TApplicationMorvane::Execute() {
  try {
    // A result other than 0 ends the program here, before Initialize, so Finalize is not called
    // either.
    if (TraiterLigneDeCommande() != 0) return;
    try {
      Initialize();
      LancerApplication();
    } catch (...) {
      // The failure does not leave Execute: control goes on to Run, which stops the services, and
      // to Finalize, which brings the counter back down.
      SignalerExceptionDemarrage("start-up", std::current_exception());
      // A failed start ends the program with a failure status.
      if (plat::Application* app = ApplicationPlateforme()) app->Terminate(1);
    }
    try {
      Run();
    } catch (...) {
      SignalerExceptionDemarrage("run", std::current_exception());
    }
    Finalize();
  } catch (...) {
    SignalerExceptionDemarrage("finalisation", std::current_exception());
  }
}

void TApplicationMorvane::Initialize() {
  // Counted before any early return, so that each call is matched by the decrement in Finalize,
  // even without a platform application.
  ++FCompteurInitialisations;
  if (FCompteurInitialisations != 1) return;
  plat::Application* app = ApplicationPlateforme();
  if (!app) return;
  // The handler captures this; Finalize removes it again.
  app->SetOnIdle([this](bool& done) { TraiterIdle(this, done); });
  app->Initialize();
}

void TApplicationMorvane::LancerApplication() {}

void TApplicationMorvane::Run() {
  plat::Application* app = ApplicationPlateforme();
  if (!app) return;
  // Clears the running flag on every way out, including an exception from the service calls after
  // the loop.
  struct TMarqueExecution {
    plat::Application* app;
    TMarqueExecution(plat::Application* a) : app(a) { app->SetRunning(true); }
    ~TMarqueExecution() { app->SetRunning(false); }
  } marque(app);
  while (!app->Terminated()) {
    try {
      // The services that run whenever the queue is empty, then one message
      // (which calls the idle handler when nothing is waiting).
      if (!app->MessageWaiting()) TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
      app->HandleMessage();
    } catch (...) {
      // Caught inside the loop: an exception from one turn is handed to the platform and the next
      // turn still runs.
      app->HandleException(std::current_exception(), this);
    }
  }
  // One last turn for the default services before they are stopped.
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  TServicesApplication::Arreter();
}

void TApplicationMorvane::TraiterIdle(TObject* ASender, bool& Done) {
  // Switches off both the program's idle procedure and the idle services.
  if (!FOnIdleActif) return;
  if (FOnIdleProc) FOnIdleProc(ASender, Done);
  TServicesApplication::Invoquer(TServicesApplication::S_OnIdle);
}

void TApplicationMorvane::Finalize() {
  // After two Initialize calls, the first Finalize sees 2 and only counts down; the second sees 1
  // and shuts down. The closing event goes out before the idle handler is removed.
  if (FCompteurInitialisations == 1) {
    if (plat::Application* app = ApplicationPlateforme()) {
      GetNotifFermetureApplication().Invoke();
      app->SetOnIdle(nullptr);
    }
  }
  --FCompteurInitialisations;
}
