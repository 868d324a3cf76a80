// Verification of tables and bases: a tree of verifiable objects.
//
// A base verifier holds one table verifier per table class, a table
// verifier holds article checks, and each article check examines the
// current article of its table and may correct it. Every verifiable has its
// options per mode (with correction, stop at the first error, with trace,
// with message, manual invocation), intersected with the options of the
// request: an empty intersection verifies nothing. A verifiable that found
// an error switches itself off until `SetVerificationActive(true)`.
//
// Errors are chained under fixed texts ("TCustomVerifiable.Verifier",
// "TVerificateurBase.Verifier : Erreur de vérification" ...); an article
// check reports "<text> (Table <class> ArticleNumero <n>)".
//
// `TServiceVerifiables` is the application service that keeps the
// verifiables of each thread (`TStockageVerifiablesParThread`), verifies
// those of the calling thread when invoked and fires the
// `TErreurVerificationEvent` of the services' events manager with what was
// found; `TSingletonVerifiables` reaches the one service of the process.
//
// A base verification without correction and without manual invocation
// gives way between two tables when the application says user input is
// waiting (`DefinirEntreeUtilisateurEnAttente`; by default it never is:
// the web service has no user-input queue).
//
// Thread contract: a verification runs on the thread of its base; the
// service verifies the calling thread's verifiables.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "data/base/BaseXi.h"
#include "data/netbase/NetDonnee.h"
#include "foundation/object/Possede.h"
#include "foundation/object/ServicesApplication.h"
#include "foundation/object/Traceur.h"

enum TypeModeVerification : uint8_t { OV_Globale, OV_Partielle };
enum TypeOptionVerification : uint8_t {
  OV_AvecCorrection,
  OV_ArretSurErreur,
  OV_AvecTrace,
  OV_AvecMessage,
  OV_InvocationManuelle,
};
using TypeOptionsVerification = uint8_t;  // bit N for option N
constexpr TypeOptionsVerification OptionVerification(TypeOptionVerification AOption) {
  return static_cast<TypeOptionsVerification>(1u << AOption);
}
inline constexpr TypeOptionsVerification OPTIONS_VERIFICATION_DEFAUT = 13;  // correction, trace, message

class TOptionsVerification : public TObject {
 public:
  TOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions)
      : FModeVerification(AMode), FOptionsVerification(AOptions) {}
  bool Avec(TypeOptionVerification AOption) const { return (FOptionsVerification & OptionVerification(AOption)) != 0; }
  TypeModeVerification FModeVerification;
  TypeOptionsVerification FOptionsVerification;
  bool FStopperVerifications = false;
};

class TOptionsVerificationArticle : public TOptionsVerification {
 public:
  using TOptionsVerification::TOptionsVerification;
  int32_t FNumeroCorrection = 0;
  bool FVerifierCorrection = true;
  bool FVerifierArticleSuivant = true;
};

class TOptionsVerificationBase : public TOptionsVerification {
 public:
  TOptionsVerificationBase(TBaseXi* ABaseXi, TypeModeVerification AMode, TypeOptionsVerification AOptions)
      : TOptionsVerification(AMode, AOptions), FBaseXi(ABaseXi) {}
  void SetTableEnErreur(int32_t ATable) { FTablesEnErreur.push_back(ATable); }
  TBaseXi* FBaseXi;
  std::vector<int32_t> FTablesEnErreur;
};

struct IVerifiable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{8DA79C1D-901D-4D7B-A53C-B7C615F57A0A}");
  // Switches the verifiable off after an error.
  virtual void DesactiverSurErreur(TOptionsVerification* AOptions, IErreur* AErreur) = 0;
  virtual TypeOptionsVerification GetOptionsVerification(TypeModeVerification AMode) = 0;
  virtual void SetOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) = 0;
  virtual bool GetVerificationActive() = 0;
  virtual void SetVerificationActive(bool AValeur) = 0;
  virtual void ActiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) = 0;
  virtual void DesactiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) = 0;
  virtual void Verifier(TOptionsVerification* AOptions, TRef<IErreur>& AErreur) = 0;
};

// Called when a verifiable's active flag changes.
using TOnVerificationActiveChange = std::function<void(IVerifiable* Sender)>;

// A verifiable and its children (owned). Created by its owner, which frees
// it: references counted through its interfaces never free it.
class TCustomVerifiable : public TTracableParDelegue<TObjetInterfacable>, public virtual IVerifiable {
  ZV_INTERFACES(TTracableParDelegue<TObjetInterfacable>, IVerifiable)
 public:
  TCustomVerifiable() : TTracableParDelegue<TObjetInterfacable>(false) {}
  ~TCustomVerifiable() override;
  // Appends a child (owned); -1 for nil.
  int32_t Add(TCustomVerifiable* AVerifiable);
  void DesactiverSurErreur(TOptionsVerification*, IErreur*) override { SetVerificationActive(false); }
  TypeOptionsVerification GetOptionsVerification(TypeModeVerification AMode) override { return FOptionsVerification[AMode]; }
  void SetOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) override {
    FOptionsVerification[AMode] = AOptions;
  }
  bool GetVerificationActive() override { return FVerificationActive; }
  // On a change: stores it and calls OnVerificationActiveChange.
  void SetVerificationActive(bool AValeur) override;
  // Adds (removes) the options to the mode, then to every child.
  void ActiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) override;
  void DesactiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) override;
  // Every child with the intersected options, errors under
  // "TCustomVerifiable.Verifier".
  void Verifier(TOptionsVerification* AOptions, TRef<IErreur>& AErreur) override;

  // Tracing (while it is active): "VerificationActive" and, per mode,
  // "Options [<mode>]" with the options' text; then every child.
  Chaine TracerAttributs(TCustomTraceur* ATraceur) override;
  Chaine TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;

  // Verifier of the instance when it is verifiable; no error otherwise.
  static void VerifierInstance(TObject* AInstance, TOptionsVerification* AOptions, TRef<IErreur>& AErreur);
  static bool InstanceVerifiable(TObject* AInstance);

  TOnVerificationActiveChange OnVerificationActiveChange;

 protected:
  TypeOptionsVerification Intersection(const TOptionsVerification* AOptions) const {
    return AOptions ? static_cast<TypeOptionsVerification>(AOptions->FOptionsVerification &
                                                           FOptionsVerification[AOptions->FModeVerification])
                    : 0;
  }
  std::vector<TPossede<TCustomVerifiable>> FEnfants;

 private:
  bool FVerificationActive = true;
  TypeOptionsVerification FOptionsVerification[2] = {OPTIONS_VERIFICATION_DEFAUT, OPTIONS_VERIFICATION_DEFAUT};
};

// Tells an article check which articles to leave alone.
struct IIgnorerVerificationArticle : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{4CD7DDB9-6E99-4A28-A9FA-7992ECB3C195}");
  // True when the article must not be checked.
  virtual bool IgnorerVerificationArticle(uint32_t ANumero, const void* AContenu) = 0;
};

// One check of the articles of one table: it examines the table's current
// article.
class TVerificationArticle : public TCustomVerifiable {
 public:
  explicit TVerificationArticle(TRef<IIgnorerVerificationArticle> AIgnorerVerificationArticle = {})
      : FIgnorerVerificationArticle(std::move(AIgnorerVerificationArticle)) {}
  void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi) {
    FBaseXi = ABaseXi;
    FXiObj = AXi;
  }
  // The check itself: no error here.
  virtual void VerifierArticle(TOptionsVerificationArticle* AOptions, TRef<IErreur>& AErreur) {}
  // Here: no error, and no second check.
  virtual void CorrigerArticle(TOptionsVerificationArticle* AOptions, TRef<IErreur>& AErreur) {
    AOptions->FVerifierCorrection = false;
  }
  // The loop of checks and corrections of the current article.
  void Verifier(TOptionsVerification* AOptions, TRef<IErreur>& AErreur) override;
  void DesactiverSurErreur(TOptionsVerification*, IErreur*) override {}
  // "%s (Table %s ArticleNumero %d)": the text, the table's class, the
  // number (the current article's for 0).
  TRef<IErreur> GenerationErreurStandard(const Chaine& AInfos, uint32_t ANumeroArticle = 0) const;
  // " Numero = %d" with the current article's number.
  Chaine StrNumeroArticleCourant() const;
  // Appends the child's message to the text (CR LF between messages) and
  // releases the child.
  static void ChainerErreurEtDetruireErreurFille(Chaine& ATexte, TRef<IErreur>& AErreurFille);
  // The current article's record.
  bool GetArticle(void* AContenu) const;
  // Deletes, or modifies from the cursor's record window, the current
  // article.
  bool DetruireArticle();
  bool ModifierArticle();
  // Deletes the current article: "Suppression article effectuée" or
  // "Suppression article impossible".
  virtual void SuppressionArticle(TRef<IErreur>& AErreur);
  // Modifies article N from the record: "Modification article effectuée"
  // or "Modification article impossible".
  virtual void ModifierArticle(uint32_t ANumero, const void* AContenu, TRef<IErreur>& AErreur);

 protected:
  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXiObj = nullptr;
  TRef<IIgnorerVerificationArticle> FIgnorerVerificationArticle;
};

// The article checks of one table.
class TVerificateurTable : public TCustomVerifiable {
 public:
  TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* AXi) : FBaseXi(ABaseXi), FXiObj(AXi) {}
  void AjouterVerificationArticle(TVerificationArticle* AVerification);
  // For the partial mode: an article to verify next time.
  void AjouterAVerifier(uint32_t ANumero) { FAVerifier.push_back(ANumero); }
  // Each article (all of them, or those added since in partial mode), each
  // check in order; the texts found are joined with CR LF.
  void Verifier(TOptionsVerification* AOptions, TRef<IErreur>& AErreur) override;
  TXiClientServeur_* XiObj() const { return FXiObj; }
  // Removes, and frees, the first check of that class; false when none.
  template <class T>
  bool EnleverVerificationArticle() {
    for (auto it = FEnfants.begin(); it != FEnfants.end(); ++it)
      if (dynamic_cast<T*>(it->get())) return EnleverEnfant(it - FEnfants.begin());
    return false;
  }
  // A table verifier holding only that check (owned by the call) verifies
  // once with the options.
  static void VerifierUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* AXi, TRef<IErreur>& AErreur,
                               TVerificationArticle* AVerificationArticle, TOptionsVerification* AOptions);

 private:
  bool EnleverEnfant(std::ptrdiff_t AIndice);
  TBaseXi* FBaseXi;
  TXiClientServeur_* FXiObj;
  std::vector<uint32_t> FAVerifier;
  bool FTous = true;
};

// One table verifier per table class name.
class TVerificateurBase : public TCustomVerifiable {
 public:
  explicit TVerificateurBase(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
  void AfterConstruction() override;
  ~TVerificateurBase() override;
  void Verifier(TOptionsVerification* AOptions, TRef<IErreur>& AErreur) override;
  TVerificateurTable* VerificateurDe(const Chaine& ANomClasse) const;
  // Also on every table verifier.
  void ActiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) override;
  void DesactiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) override;
  Chaine TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;

  // Whether user input is waiting (nil: never). A background verification
  // (neither correction nor manual invocation) stops between two tables
  // when it answers true.
  static void DefinirEntreeUtilisateurEnAttente(std::function<bool()> APredicat);

 protected:
  virtual void DeclarerVerificateursTables() = 0;
  virtual void TraiterAvantVerifier(TOptionsVerificationBase* AOptions, TRef<IErreur>& AErreur) {}
  virtual void TraiterApresVerifier(TOptionsVerificationBase* AOptions, TRef<IErreur>& AErreur) {}
  void DeclarerVerificateurTable(TVerificateurTable* AVerificateur);
  TBaseXi* FBaseXi;

 private:
  std::map<Chaine, TPossede<TVerificateurTable>> FDictionnaireVerificateurTable;
};

// The verifiables of each thread.
class TStockageVerifiablesParThread : public TStockageInterfacesParThread {
 public:
  using TStockageInterfacesParThread::TStockageInterfacesParThread;
  ~TStockageVerifiablesParThread() override;
  // The calling thread's list, remembered per thread until the store is
  // destroyed.
  TObject* GetDonnees() override;
};

// The application service that verifies the calling thread's verifiables.
class TServiceVerifiables : public TServiceInterfaces, public virtual IVerifiable {
  ZV_INTERFACES(TServiceInterfaces, IVerifiable)
 public:
  TServiceVerifiables(Chaine ANom, TStockageDonnees* AStockageDonnees);
  ~TServiceVerifiables() override;

  // Only interfaces that are verifiable (false and nothing done otherwise).
  bool Ajouter(const TRef<IInterface>& AInterface) override;
  bool Enlever(const TRef<IInterface>& AInterface) override;

  void DesactiverSurErreur(TOptionsVerification* AOptions, IErreur* AErreur) override;
  TypeOptionsVerification GetOptionsVerification(TypeModeVerification AMode) override;
  void SetOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) override;
  bool GetVerificationActive() override { return GetServiceActif(); }
  void SetVerificationActive(bool AValeur) override { SetServiceActif(AValeur); }
  // On every registered verifiable of the calling thread.
  void ActiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) override;
  void DesactiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) override;
  // Every registered verifiable of the calling thread, errors under
  // "TServiceVerifiables.Verifier"; the error event is fired when anything
  // was reported.
  void Verifier(TOptionsVerification* AOptions, TRef<IErreur>& AErreur) override;

  TypeModeVerification ModeVerification() const { return FModeVerification; }
  void SetModeVerification(TypeModeVerification AMode) { FModeVerification = AMode; }

 protected:
  // Verifies with the service's mode and its own options of that mode.
  TRef<IErreur> TraiterService() override;

 private:
  TCustomVerifiable* Delegue();
  std::vector<TRef<IVerifiable>> VerifiablesDuThread();
  TPossede<TCustomVerifiable> FDelegueVerifiable;
  TypeModeVerification FModeVerification = OV_Globale;
};

// The one verification service of the process, created on first use
// (registered among the application services and freed at finalisation).
class TSingletonVerifiables : public TSingletonServiceInterfaces {
 public:
  static const TClasseFinalisable Classe;
  static TSingletonVerifiables& Instance();

  TRef<IServiceMorvane> GetService(bool ACreer) override;
  void Finaliser() override;
  TServiceVerifiables* Service();

  static TypeModeVerification GetModeVerification();
  static void SetModeVerification(TypeModeVerification AMode);
  static TypeOptionsVerification GetOptionsVerification(TypeModeVerification AMode);
  static void SetOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions);
  static void ActiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions);
  static void DesactiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions);

 private:
  TPossede<TServiceVerifiables> FService;
  TPossede<TStockageVerifiablesParThread> FStockage;
};

// Texts of modes and options.
struct TChaineVerification {
  static Chaine StrModeVerification(int32_t AMode);
  static Chaine StrOptionVerification(int32_t AOption);
  static Chaine StrOptionsVerification(TypeOptionsVerification AOptions);
};
