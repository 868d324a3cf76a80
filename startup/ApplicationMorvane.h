// The application class chain: the one application object of the process.
//
// The program's entry creates the object, declares it as the process's
// application instance and asks it to `Execute`; everything the program does
// happens inside that call. The chain fixes the start-up sequence as virtual
// operations that every level overrides and chains to its base:
// `TraiterLigneDeCommande`, `Initialize`, `LancerApplication`, `Run`,
// `Finalize`. `Initialize` and `LancerApplication` call their base first,
// `Finalize` calls it last; `Finalize` runs whatever happened before it.
//
// `TApplicationMorvane` is the root of the chain: the start-up sequence, the
// message loop with its application services, idle processing, per-user
// folders and the closing notification.
//
// Thread contract: the main thread only.
#pragma once

#include <functional>

#include "foundation/object/ClassesStatiques.h"
#include "foundation/object/MulticastEvent.h"
#include "foundation/object/Possede.h"
#include "foundation/object/TObjetInterfacable.h"
#include "platform/app/Application.h"

// Fired by `Finalize` as the application closes.
struct TNotifFermetureApplication : TMulticastEvent<void()> {};

// The program's own idle handler: the sender and `Done` by reference.
using TIdleProc = std::function<void(TObject* ASender, bool& Done)>;

class TApplicationMorvane : public TObjetInterfacable {
 public:
  TApplicationMorvane();
  ~TApplicationMorvane() override;

  void AfterConstruction() override;

  // The class name of the application object, as the per-user folders use it.
  virtual Chaine NomClasse() const { return u"TApplicationMorvane"; }

  virtual void InitialiserParametresServiceNT() {}
  virtual void AfficherMessageSimple(const Chaine& ATitre, const Chaine& AMessage);
  virtual void AfficherMessage(const Chaine& ATitre, const Chaine& AMessage);
  virtual void AfficherAide(const Chaine& AIdentifiant) {}
  virtual Chaine TitreAide(const Chaine& AIdentifiant) { return Chaine(); }
  // Non-zero: the command line was handled and nothing else runs.
  virtual int32_t TraiterLigneDeCommande() { return 0; }
  // The whole life of the program; never raises.
  virtual void Execute();
  virtual void Initialize();
  virtual void LancerApplication();
  virtual void Finalize();
  virtual void Run();

  // Makes this object the process's application instance unless one is
  // declared already.
  void DeclarerInstance();

  // The per-user folders of the application, each ending with "/":
  // <base>/Morvane/<Nom>-<version number>-<class name>/, created when
  // missing. The base is the user's data folder ($XDG_DATA_HOME, else
  // ~/.local/share) for the first, the user's runtime or cache folder for
  // the second; a lone "/" when there is none.
  Chaine RepertoireUserApplicationData();
  Chaine RepertoireUserTemp();

  // The system service of the program (forwarded to the process-wide
  // service object).
  Chaine IdentifiantServiceNT() const;
  void SetIdentifiantServiceNT(const Chaine& AValeur);
  Chaine TitreServiceNT() const;
  void SetTitreServiceNT(const Chaine& AValeur);
  Chaine DescriptionServiceNT() const;
  void SetDescriptionServiceNT(const Chaine& AValeur);
  Chaine ParametresLigneDeCommandeServiceNT() const;
  void SetParametresLigneDeCommandeServiceNT(const Chaine& AValeur);
  // The process runs as a system service.
  bool EstLanceCommeServiceNT() const;
  bool InstallerServiceNT();
  bool DesinstallerServiceNT();
  bool ServiceNTEstInstalle();
  int EtatDuServiceNT();

  const Chaine& Nom() const { return FNom; }
  void SetNom(Chaine ANom) { FNom = std::move(ANom); }
  bool OnIdleActif() const { return FOnIdleActif; }
  void SetOnIdleActif(bool v) { FOnIdleActif = v; }
  const TIdleProc& OnIdleProc() const { return FOnIdleProc; }
  void SetOnIdleProc(TIdleProc p) { FOnIdleProc = std::move(p); }
  bool EstLanceSurDisqueDistant() const { return FEstLanceSurDisqueDistant; }
  int32_t CompteurInitialisations() const { return FCompteurInitialisations; }

  TMulticastEventsManager& GestionnaireEvenements() { return *FMulticastEventsManager; }
  TNotifFermetureApplication& GetNotifFermetureApplication();

  // Hook of the main window: true (consumed) exactly for the end-of-session
  // message.
  static constexpr int WM_ENDSESSION = 22;
  bool Event(int AMessage) { return AMessage == WM_ENDSESSION; }

  // The idle handler installed on the platform application: the program's
  // own handler, then the services of kind `S_OnIdle`.
  void TraiterIdle(TObject* ASender, bool& Done);

 protected:
  // The platform application (nil when the process has none).
  static plat::Application* ApplicationPlateforme() { return plat::Application::Instance(); }
  // The application's major version number, as the per-user folders name it.
  virtual uint32_t NoVersionApplication() { return 0; }
  // Reports an exception that `Execute` drops.
  virtual void SignalerExceptionDemarrage(const char* AEtape, std::exception_ptr AException);

 private:
  Chaine FNom;
  int32_t FCompteurInitialisations = 0;
  bool FEstLanceSurDisqueDistant = false;
  bool FOnIdleActif = true;
  TIdleProc FOnIdleProc;
  TPossede<TMulticastEventsManager> FMulticastEventsManager;
};

// The process's application instance.
// It is freed by the finalisation of the chain's unit, the first unit to be
// finalised at exit.
struct TInstanceApplicationMorvane {
  // Raises "Morvane : Application non initialisée" when none was declared.
  static TApplicationMorvane& Instance();
  static bool Existe();
  // Declares the instance unless one exists; the first declared stays.
  static void Declarer(TApplicationMorvane* AApplication);
  // Frees the instance (the last step of the program).
  static void Finaliser();
};

TApplicationMorvane& ApplicationMorvane();

// Checked cast of the declared instance to a level of the chain; raises the
// invalid-cast error when the instance is not of that class.
template <class T>
T& InstanceApplicationDe() {
  auto* a = dynamic_cast<T*>(&TInstanceApplicationMorvane::Instance());
  if (!a) throw EInvalidCast(MessageInterfaceNonSupportee());
  return *a;
}
