/*
 * Runs checks over a tree of verifiables and gathers what they find into one error. A base
 * verifier calls its table verifiers, which call their article checks on one article after
 * another; each level narrows the caller's options by its own and returns when none is left. A
 * child asks for a stop by setting FStopperVerifications in the options object it was handed.
 * Table and base verifiers move the tables' current article, so they save it first and restore it
 * afterwards. The service does the same narrowing for the verifiables registered by the current
 * thread, and the singleton creates that service on demand.
 */
#include "data/verification/Verification.h"

#include <atomic>

#include "foundation/object/Possede.h"
#include "foundation/object/Ressources.h"

namespace {
ZV_RESSOURCE(SCustomVerifiable, u"TCustomVerifiable.Verifier");
ZV_RESSOURCE(SAvantVerifier, u"TVerificateurBase.Verifier : TraiterAvantVerifier");
ZV_RESSOURCE(SErreurVerification, u"TVerificateurBase.Verifier : Erreur de vérification");
ZV_RESSOURCE(SApresVerifier, u"TVerificateurBase.Verifier : TraiterApresVerifier");
ZV_RESSOURCE(SErreurStandard, u"%s (Table %s ArticleNumero %d)");
ZV_RESSOURCE(SSuppressionEffectuee, u"Suppression article effectuée");
ZV_RESSOURCE(SSuppressionImpossible, u"Suppression article impossible");
ZV_RESSOURCE(SModificationEffectuee, u"Modification article effectuée");
ZV_RESSOURCE(SModificationImpossible, u"Modification article impossible");
ZV_RESSOURCE(SNumeroArticleCourant, u" Numero = %d");
ZV_RESSOURCE(SServiceVerifiables, u"TServiceVerifiables.Verifier");

// Shared by all base verifiers. While it is empty, no verification is interrupted for the user.
std::function<bool()> GEntreeUtilisateurEnAttente;

// Indexed by option number: entry n names bit n of an option set, so the order must follow the
// option values.
const char16_t* const NOMS_OPTIONS[] = {u"OV_AvecCorrection", u"OV_ArretSurErreur", u"OV_AvecTrace", u"OV_AvecMessage",
                                        u"OV_InvocationManuelle"};

void AjouterTexte(Chaine& ATexte, const Chaine& AMessage) {
  // The separator goes in only between messages, so a single message keeps its exact text.
  if (!ATexte.empty()) ATexte += u"\r\n";
  ATexte += AMessage;
}
}  // namespace

// --- Verifiable ---

TCustomVerifiable::~TCustomVerifiable() {
  ViderDansLOrdre(FEnfants);
}

int32_t TCustomVerifiable::Add(TCustomVerifiable* AVerifiable) {
  // A null verifiable is refused with -1. Otherwise the result is the position of the new child:
  // the third one added returns 2.
  if (!AVerifiable) return -1;
  FEnfants.emplace_back(AVerifiable);
  return static_cast<int32_t>(FEnfants.size()) - 1;
}

void TCustomVerifiable::SetVerificationActive(bool AValeur) {
  // Setting the value already held raises no change event.
  if (AValeur == FVerificationActive) return;
  FVerificationActive = AValeur;
  if (OnVerificationActiveChange) OnVerificationActiveChange(this);
}

Chaine TCustomVerifiable::TracerAttributs(TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return {};
  TCustomTraceur* t = TraceurOuDefaut(ATraceur);
  Chaine r = t->TracerAttribut(u"VerificationActive", FVerificationActive ? u"true" : u"false");
  for (int32_t m = OV_Globale; m <= OV_Partielle; ++m)
    r += t->TracerAttribut(u"Options [" + TChaineVerification::StrModeVerification(m) + u"]",
                           TChaineVerification::StrOptionsVerification(FOptionsVerification[m]));
  return r;
}

Chaine TCustomVerifiable::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return {};
  Chaine r;
  for (const auto& e : FEnfants) r += e->Tracer(AComplet, ATraceur);
  return r;
}

void TCustomVerifiable::VerifierInstance(TObject* AInstance, TOptionsVerification* AOptions, TRef<IErreur>& AErreur) {
  // An instance that does not offer IVerifiable is skipped, and AErreur stays as it was.
  if (auto* o = dynamic_cast<TObjetInterfacable*>(AInstance))
    if (TRef<IVerifiable> v = Supports<IVerifiable>(o)) v->Verifier(AOptions, AErreur);
}

bool TCustomVerifiable::InstanceVerifiable(TObject* AInstance) {
  auto* o = dynamic_cast<TObjetInterfacable*>(AInstance);
  return o && Supports<IVerifiable>(o);
}

void TCustomVerifiable::ActiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) {
  // The change is applied to the children as well, so a subtree gains the option together and the
  // narrowing in Verifier does not drop it lower down.
  FOptionsVerification[AMode] |= AOptions;
  for (const auto& e : FEnfants) e->ActiverOptionsVerification(AMode, AOptions);
}

void TCustomVerifiable::DesactiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) {
  // The complement keeps the other bits: 0b0111 without 0b0010 leaves 0b0101. The cast is needed
  // because ~ works on a promoted integer.
  FOptionsVerification[AMode] &= static_cast<TypeOptionsVerification>(~AOptions);
  for (const auto& e : FEnfants) e->DesactiverOptionsVerification(AMode, AOptions);
}

void TCustomVerifiable::Verifier(TOptionsVerification* AOptions, TRef<IErreur>& AErreur) {
  if (!FVerificationActive || !AOptions || AOptions->FStopperVerifications) return;
  const TypeOptionsVerification options = Intersection(AOptions);
  if (!options) return;
  // The children get a separate options object, so the narrowed set does not leak into the
  // caller's. Only the stop flag is copied back after the loop.
  TOptionsVerification locales(AOptions->FModeVerification, options);
  for (const auto& e : FEnfants) {
    TRef<IErreur> erreur;
    e->Verifier(&locales, erreur);
    EncapsulerErreur(TRef<IResultat>(erreur), AErreur, LoadResString(SCustomVerifiable));
    // Two things end the loop: an error when OV_ArretSurErreur is set, or a stop asked for by the
    // child, even one that reported no error.
    if ((erreur && locales.Avec(OV_ArretSurErreur)) || locales.FStopperVerifications) break;
  }
  AOptions->FStopperVerifications = locales.FStopperVerifications;
  if (AErreur) DesactiverSurErreur(AOptions, AErreur.get());
}

// --- Article check ---

TRef<IErreur> TVerificationArticle::GenerationErreurStandard(const Chaine& AInfos, uint32_t ANumeroArticle) const {
  // Zero stands for the current article of the table.
  const uint32_t numero = ANumeroArticle ? ANumeroArticle : FXiObj->NumeroArticleCourant();
  return NouvelleErreurNet(plat::Format(LoadResString(SErreurStandard), {AInfos, FXiObj->NomClasse(), numero}));
}

Chaine TVerificationArticle::StrNumeroArticleCourant() const {
  return plat::Format(LoadResString(SNumeroArticleCourant), {FXiObj->NumeroArticleCourant()});
}

void TVerificationArticle::ChainerErreurEtDetruireErreurFille(Chaine& ATexte, TRef<IErreur>& AErreurFille) {
  if (!AErreurFille) return;
  AjouterTexte(ATexte, AErreurFille->GetMessage());
  // Once its message is in the text the child error is dropped, so the same reference can serve
  // again without reporting twice.
  AErreurFille = nullptr;
}

bool TVerificationArticle::GetArticle(void* AContenu) const {
  return FXiObj->GetContenuArticle_(FXiObj->NumeroArticleCourant(), AContenu);
}

bool TVerificationArticle::DetruireArticle() { return FXiObj->DetruireArticleCourant(); }

bool TVerificationArticle::ModifierArticle() { return FXiObj->ModifierArticleCourant(); }

void TVerificationArticle::SuppressionArticle(TRef<IErreur>& AErreur) {
  // The number is read before the deletion, because the message needs it after the article has
  // gone.
  const uint32_t numero = FXiObj->NumeroArticleCourant();
  bool ok = false;
  try {
    ok = DetruireArticle();
  } catch (Exception&) {
    // An exception counts as a refusal: it becomes the "impossible" message and does not end the
    // verification.
    ok = false;
  }
  // Success is reported through AErreur too, so an error here does not mean that the deletion
  // failed.
  AErreur = GenerationErreurStandard(LoadResString(ok ? SSuppressionEffectuee : SSuppressionImpossible), numero);
}

void TVerificationArticle::ModifierArticle(uint32_t ANumero, const void* AContenu, TRef<IErreur>& AErreur) {
  bool ok = false;
  try {
    ok = FXiObj->ModifierArticle_Untyped(ANumero, AContenu);
  } catch (Exception&) {
    ok = false;
  }
  // As for a deletion, both outcomes produce an error object; only its text tells them apart.
  AErreur = GenerationErreurStandard(LoadResString(ok ? SModificationEffectuee : SModificationImpossible), ANumero);
}

void TVerificationArticle::Verifier(TOptionsVerification* AOptions, TRef<IErreur>& AErreur) {
  // The options must be of the article kind, as TVerificateurTable creates them. With another
  // kind, or null, the cast gives null and nothing is checked.
  auto* options = dynamic_cast<TOptionsVerificationArticle*>(AOptions);
  if (!GetVerificationActive() || !options || !Intersection(options)) return;
  // The correction state is reset for each check, since one options object serves all the articles
  // of a table run.
  options->FNumeroCorrection = 0;
  options->FVerifierCorrection = true;
  const uint32_t numero = FXiObj->NumeroArticleCourant();
  if (FIgnorerVerificationArticle &&
      FIgnorerVerificationArticle->IgnorerVerificationArticle(numero, FXiObj->PointeurFenetre()))
    return;
  Chaine texte;
  // Each pass checks the article, then corrects it and checks again. If the first pass finds an
  // error and the correction cures it, FNumeroCorrection is 1 on the second pass, which finds
  // nothing and ends the loop; the first error is still reported. Existe is tested each time
  // because a correction may delete the article.
  while (options->FVerifierCorrection && !options->FStopperVerifications && FXiObj->Existe(numero)) {
    TRef<IErreur> erreur;
    VerifierArticle(options, erreur);
    if (!erreur) break;
    ChainerErreurEtDetruireErreurFille(texte, erreur);
    // This test comes before the correction one: with both options set, the check stops at the
    // first error and corrects nothing.
    if (options->Avec(OV_ArretSurErreur)) {
      options->FStopperVerifications = true;
      break;
    }
    if (!options->Avec(OV_AvecCorrection)) {
      options->FVerifierCorrection = false;
      break;
    }
    ++options->FNumeroCorrection;
    // A correction reports what it did through an error of its own, which is added after the
    // message that led to it.
    TRef<IErreur> correction;
    CorrigerArticle(options, correction);
    ChainerErreurEtDetruireErreurFille(texte, correction);
  }
  // AErreur is written only when there is a text, so an article without errors leaves it
  // untouched.
  if (!texte.empty()) AErreur = NouvelleErreurNet(texte);
}

// --- Table verifier ---

void TVerificateurTable::AjouterVerificationArticle(TVerificationArticle* AVerification) {
  // The check joins the children before Init gives it the base and the table it will work on.
  Add(AVerification);
  AVerification->Init(FBaseXi, FXiObj);
}

void TVerificateurTable::Verifier(TOptionsVerification* AOptions, TRef<IErreur>& AErreur) {
  if (FEnfants.empty() || !GetVerificationActive() || !AOptions) return;
  const TypeOptionsVerification intersection = Intersection(AOptions);
  // Returning here, or just above, leaves FAVerifier as it is, so the waiting articles are kept
  // for a later run.
  if (!intersection) return;
  // The numbers are held in a local list, so articles deleted by a correction do not disturb the
  // loop.
  const std::vector<uint32_t> numeros =
      FTous ? FXiObj->IndexCreation_()->NumerosArticles() : FAVerifier;
  TOptionsVerificationArticle options(AOptions->FModeVerification, intersection);
  Chaine texte;
  FXiObj->SauverCourant();
  for (uint32_t n : numeros) {
    // An article that can no longer be reached, for instance one deleted by an earlier correction,
    // is passed over.
    if (!FXiObj->AccederParNumero(n)) continue;
    // A stop raised on one article must not silence the checks of the next one.
    options.FStopperVerifications = false;
    for (const auto& v : FEnfants) {
      TRef<IErreur> erreur;
      v->Verifier(&options, erreur);
      if (erreur) AjouterTexte(texte, erreur->GetMessage());
      if (options.FStopperVerifications) break;
    }
    // Without OV_ArretSurErreur, a stop only ends the checks of the current article. With it, the
    // whole table run ends. A check can also end the run by clearing FVerifierArticleSuivant.
    if ((options.FStopperVerifications && options.Avec(OV_ArretSurErreur)) || !options.FVerifierArticleSuivant) break;
  }
  FXiObj->RestaurerCourant();
  // A stop that the caller's options already carried is kept.
  AOptions->FStopperVerifications = AOptions->FStopperVerifications || options.FStopperVerifications;
  // Global mode: all articles next time; partial mode: those added since.
  FAVerifier.clear();
  FTous = AOptions->FModeVerification == OV_Globale;
  if (!texte.empty()) {
    AErreur = NouvelleErreurNet(texte);
    DesactiverSurErreur(AOptions, AErreur.get());
  }
}

bool TVerificateurTable::EnleverEnfant(std::ptrdiff_t AIndice) {
  // The child is released before its slot is erased. AIndice must be a valid position, as it is
  // not tested here.
  FEnfants[static_cast<size_t>(AIndice)].Remplacer();
  FEnfants.erase(FEnfants.begin() + AIndice);
  return true;
}

void TVerificateurTable::VerifierUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* AXi, TRef<IErreur>& AErreur,
                                          TVerificationArticle* AVerificationArticle, TOptionsVerification* AOptions) {
  TPossede<TVerificateurTable> v = CreerPossede<TVerificateurTable>(ABaseXi, AXi);
  // The temporary verifier takes the check in as a child and releases it on return, so the caller
  // must not use it afterwards.
  v->AjouterVerificationArticle(AVerificationArticle);
  v->Verifier(AOptions, AErreur);
}

// --- Base verifier ---

void TVerificateurBase::AfterConstruction() {
  TCustomVerifiable::AfterConstruction();
  DeclarerVerificateursTables();
}

TVerificateurBase::~TVerificateurBase() {
  // Freed in the order of their names.
  for (auto& [nom, v] : FDictionnaireVerificateurTable) v.Remplacer();
}

void TVerificateurBase::DeclarerVerificateurTable(TVerificateurTable* AVerificateur) {
  // Verifiers are keyed by the class name of their table, so a second one declared for the same
  // class replaces the first.
  FDictionnaireVerificateurTable[AVerificateur->XiObj()->NomClasse()] = TPossede<TVerificateurTable>(AVerificateur);
}

TVerificateurTable* TVerificateurBase::VerificateurDe(const Chaine& ANomClasse) const {
  auto it = FDictionnaireVerificateurTable.find(ANomClasse);
  return it == FDictionnaireVerificateurTable.end() ? nullptr : it->second.get();
}

void TVerificateurBase::ActiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) {
  TCustomVerifiable::ActiverOptionsVerification(AMode, AOptions);
  // Table verifiers live in the dictionary and not among the children, so the inherited call does
  // not reach them.
  for (auto& [nom, v] : FDictionnaireVerificateurTable) v->ActiverOptionsVerification(AMode, AOptions);
}

void TVerificateurBase::DesactiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) {
  TCustomVerifiable::DesactiverOptionsVerification(AMode, AOptions);
  for (auto& [nom, v] : FDictionnaireVerificateurTable) v->DesactiverOptionsVerification(AMode, AOptions);
}

void TVerificateurBase::Verifier(TOptionsVerification* AOptions, TRef<IErreur>& AErreur) {
  if (!AOptions || !GetVerificationActive()) return;
  const TypeOptionsVerification intersection = Intersection(AOptions);
  if (!intersection) return;
  TOptionsVerificationBase options(FBaseXi, AOptions->FModeVerification, intersection);
  // All tables are saved, not just the one being verified, because a check may move the current
  // article of another table.
  for (TXiClientServeur_* t : FBaseXi->Tables()) t->SauverCourant();
  struct TGarde {
    TBaseXi* FBase;
    // The destructor restores the tables on every way out, including an exception thrown by a
    // check.
    ~TGarde() {
      for (TXiClientServeur_* t : FBase->Tables()) t->RestaurerCourant();
    }
  } garde{FBaseXi};
  TRef<IErreur> e;
  TraiterAvantVerifier(&options, e);
  EncapsulerErreur(TRef<IResultat>(e), AErreur, LoadResString(SAvantVerifier));
  // The tables are verified in their rank order in the base, whatever the order of the dictionary.
  // A table without a verifier is skipped.
  for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i) {
    TVerificateurTable* v = VerificateurDe(FBaseXi->TableDuRang(i)->NomClasse());
    if (!v) continue;
    TRef<IErreur> erreur;
    v->Verifier(&options, erreur);
    if (erreur) {
      // The rank is recorded in the options, where TraiterApresVerifier can find it.
      options.SetTableEnErreur(i);
      EncapsulerErreur(TRef<IResultat>(erreur), AErreur, LoadResString(SErreurVerification));
      if (options.Avec(OV_ArretSurErreur)) break;
    }
    // A background verification gives way to the user.
    if (!options.Avec(OV_AvecCorrection) && !options.Avec(OV_InvocationManuelle) && GEntreeUtilisateurEnAttente &&
        GEntreeUtilisateurEnAttente())
      break;
  }
  // This part is reached after both early exits of the loop as well, so the closing step runs even
  // when some tables were not verified.
  e = nullptr;
  TraiterApresVerifier(&options, e);
  EncapsulerErreur(TRef<IResultat>(e), AErreur, LoadResString(SApresVerifier));
  // One error switches the verifier off: later calls return at once until it is made active again.
  // The change also fires OnVerificationActiveChange.
  if (AErreur) SetVerificationActive(false);
}

void TVerificateurBase::DefinirEntreeUtilisateurEnAttente(std::function<bool()> APredicat) {
  // An empty function removes the predicate, and verifications then run without giving way.
  GEntreeUtilisateurEnAttente = std::move(APredicat);
}

Chaine TVerificateurBase::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  Chaine r = TCustomVerifiable::TracerElements(AComplet, ATraceur);
  if (GetTraceActive())
    for (auto& [nom, v] : FDictionnaireVerificateurTable) r += v->Tracer(AComplet, ATraceur);
  return r;
}

// --- Per-thread store ---

namespace {
struct TRaccourciVerifiables {
  const TStockageVerifiablesParThread* stockage = nullptr;
  TObject* donnees = nullptr;
};
// Each thread remembers the last store it used and its own list there, which spares the inherited
// lookup on repeated calls.
thread_local TRaccourciVerifiables GRaccourciVerifiables;
// Bumped when a store is destroyed: a thread's remembered list is only used
// while the generation it was taken in is current.
std::atomic<uint32_t> GGenerationVerifiables{0};
thread_local uint32_t GGenerationRaccourci = 0;
}  // namespace

TStockageVerifiablesParThread::~TStockageVerifiablesParThread() {
  // Resetting the shortcut below clears it for this thread only. The new generation is what makes
  // the other threads drop theirs, even if a later store gets the same address.
  GGenerationVerifiables.fetch_add(1);
  GRaccourciVerifiables = {};
  LibererTout();
}

TObject* TStockageVerifiablesParThread::GetDonnees() {
  // Read before the lookup: if a store is destroyed in between, the older number is remembered and
  // the next call looks the list up again.
  const uint32_t generation = GGenerationVerifiables.load();
  if (GRaccourciVerifiables.stockage == this && GGenerationRaccourci == generation)
    return GRaccourciVerifiables.donnees;
  TObject* d = TStockageInterfacesParThread::GetDonnees();
  GRaccourciVerifiables = {this, d};
  GGenerationRaccourci = generation;
  return d;
}

// --- Service ---

TServiceVerifiables::TServiceVerifiables(Chaine ANom, TStockageDonnees* AStockageDonnees)
    : TServiceInterfaces(std::move(ANom), AStockageDonnees) {}

TServiceVerifiables::~TServiceVerifiables() = default;

TCustomVerifiable* TServiceVerifiables::Delegue() {
  // The delegate holds the service's own options and is created the first time they are needed.
  if (!FDelegueVerifiable) FDelegueVerifiable = CreerPossede<TCustomVerifiable>();
  return FDelegueVerifiable.get();
}

bool TServiceVerifiables::Ajouter(const TRef<IInterface>& AInterface) {
  // An interface that is not an IVerifiable is refused with false before it reaches the list.
  return Supports<IVerifiable>(AInterface) && TServiceInterfaces::Ajouter(AInterface);
}

bool TServiceVerifiables::Enlever(const TRef<IInterface>& AInterface) {
  return Supports<IVerifiable>(AInterface) && TServiceInterfaces::Enlever(AInterface);
}

std::vector<TRef<IVerifiable>> TServiceVerifiables::VerifiablesDuThread() {
  // A copy: a verifiable may leave the list while it is verified.
  std::vector<TRef<IVerifiable>> r;
  TInterfaceList& l = Interfaces();
  for (int i = 0; i < l.Count(); ++i)
    if (TRef<IVerifiable> v = Supports<IVerifiable>(l.Items(i))) r.push_back(v);
  return r;
}

void TServiceVerifiables::DesactiverSurErreur(TOptionsVerification* AOptions, IErreur* AErreur) {
  Delegue()->DesactiverSurErreur(AOptions, AErreur);
}

TypeOptionsVerification TServiceVerifiables::GetOptionsVerification(TypeModeVerification AMode) {
  return Delegue()->GetOptionsVerification(AMode);
}

void TServiceVerifiables::SetOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) {
  Delegue()->SetOptionsVerification(AMode, AOptions);
}

void TServiceVerifiables::ActiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) {
  // This acts on the verifiables of the calling thread and leaves the delegate's own options
  // alone, unlike SetOptionsVerification, which changes the delegate only.
  for (const TRef<IVerifiable>& v : VerifiablesDuThread()) v->ActiverOptionsVerification(AMode, AOptions);
}

void TServiceVerifiables::DesactiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) {
  for (const TRef<IVerifiable>& v : VerifiablesDuThread()) v->DesactiverOptionsVerification(AMode, AOptions);
}

void TServiceVerifiables::Verifier(TOptionsVerification* AOptions, TRef<IErreur>& AErreur) {
  if (!GetServiceActif() || !AOptions) return;
  const auto options = static_cast<TypeOptionsVerification>(AOptions->FOptionsVerification &
                                                            Delegue()->GetOptionsVerification(AOptions->FModeVerification));
  if (!options) return;
  // All verifiables share this object. When one sets the stop flag, a TCustomVerifiable that comes
  // after it returns at once, though the loop itself goes on.
  TOptionsVerification locales(AOptions->FModeVerification, options);
  bool signale = false;
  for (const TRef<IVerifiable>& v : VerifiablesDuThread()) {
    TRef<IErreur> e;
    v->Verifier(&locales, e);
    // Errors of this run are noted apart, since AErreur may already hold one from the caller,
    // which must not fire the event.
    signale = signale || e;
    EncapsulerErreur(TRef<IResultat>(e), AErreur, LoadResString(SServiceVerifiables));
  }
  if (!signale) return;
  if (TMulticastEventsManager* m = GestionnaireEvenementsServices())
    m->Event<TErreurVerificationEvent>().Invoke(this, AErreur.get());
}

TRef<IErreur> TServiceVerifiables::TraiterService() {
  // The options are those of the delegate for the mode, so the narrowing in Verifier leaves them
  // unchanged. With none set, the result is a null error.
  TOptionsVerification options(FModeVerification, Delegue()->GetOptionsVerification(FModeVerification));
  TRef<IErreur> e;
  Verifier(&options, e);
  return e;
}

// --- Singleton ---

const TClasseFinalisable TSingletonVerifiables::Classe{"TSingletonVerifiables",
                                                       [] { TSingletonVerifiables::Instance().Finaliser(); }};

TSingletonVerifiables& TSingletonVerifiables::Instance() {
  // Kept to the end of the process: what it holds is freed by Finaliser only.
  static TSingletonVerifiables& instance = *new TSingletonVerifiables;
  return instance;
}

TRef<IServiceMorvane> TSingletonVerifiables::GetService(bool ACreer) {
  // Without ACreer, a service not yet created gives a null reference.
  if (!FService && ACreer) {
    // The store comes first because the service is built on it. Finalisation is registered here
    // too, so it is asked for only once there is something to free.
    FStockage = CreerPossede<TStockageVerifiablesParThread>(nullptr);
    FService = CreerPossede<TServiceVerifiables>(u"TSingletonVerifiables", FStockage.get());
    TServicesApplication::Ajouter(TRef<IServiceMorvane>(FService.get()), TServicesApplication::S_Defaut,
                                  TServicesApplication::PS_1, true);
    TClasseFinalisable::AjouterClasse(&Classe);
  }
  return TRef<IServiceMorvane>(FService.get());
}

TServiceVerifiables* TSingletonVerifiables::Service() {
  GetService(true);
  return FService.get();
}

void TSingletonVerifiables::Finaliser() {
  // Nothing happens if no service was created or it has already been freed.
  if (!FService) return;
  // The service leaves the application's list before it is destroyed, so that list does not keep a
  // reference to a freed object.
  TServicesApplication::Enlever(TRef<IServiceMorvane>(FService.get()));
  // The service first: it empties the store as it goes.
  FService.Remplacer();
  FStockage.Remplacer();
}

// This accessor and those below go through Service, so even reading a setting creates and
// registers the service if it does not exist yet.
TypeModeVerification TSingletonVerifiables::GetModeVerification() { return Instance().Service()->ModeVerification(); }
void TSingletonVerifiables::SetModeVerification(TypeModeVerification AMode) {
  Instance().Service()->SetModeVerification(AMode);
}
TypeOptionsVerification TSingletonVerifiables::GetOptionsVerification(TypeModeVerification AMode) {
  return Instance().Service()->GetOptionsVerification(AMode);
}
void TSingletonVerifiables::SetOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) {
  Instance().Service()->SetOptionsVerification(AMode, AOptions);
}
void TSingletonVerifiables::ActiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) {
  Instance().Service()->ActiverOptionsVerification(AMode, AOptions);
}
void TSingletonVerifiables::DesactiverOptionsVerification(TypeModeVerification AMode,
                                                          TypeOptionsVerification AOptions) {
  Instance().Service()->DesactiverOptionsVerification(AMode, AOptions);
}

// --- Texts ---

Chaine TChaineVerification::StrModeVerification(int32_t AMode) {
  return AMode == OV_Globale ? u"OV_Globale" : AMode == OV_Partielle ? u"OV_Partielle" : u"Inconnu";
}

Chaine TChaineVerification::StrOptionVerification(int32_t AOption) {
  // The range test comes first, so a number outside the name table gives "Inconnu" and is not used
  // as an index.
  return AOption >= 0 && AOption <= OV_InvocationManuelle ? NOMS_OPTIONS[AOption] : u"Inconnu";
}

Chaine TChaineVerification::StrOptionsVerification(TypeOptionsVerification AOptions) {
  Chaine r = u"[";
  bool premier = true;
  // Neighbouring options are written as a range. Bits 0, 1, 2 and 4 give
  // "[OV_AvecCorrection..OV_AvecTrace,OV_InvocationManuelle]", and an empty set gives "[]".
  for (int32_t o = 0; o <= OV_InvocationManuelle; ++o) {
    if (!(AOptions & (1u << o))) continue;
    int32_t fin = o;
    while (fin < OV_InvocationManuelle && (AOptions & (1u << (fin + 1)))) ++fin;
    if (!premier) r += u",";
    premier = false;
    r += NOMS_OPTIONS[o];
    if (fin > o) r += Chaine(u"..") + NOMS_OPTIONS[fin];
    // Jumps to the end of the run, so the options inside a range are not written again.
    o = fin;
  }
  return r + u"]";
}
