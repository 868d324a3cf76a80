#include "data/verification/Verification.h"

#include "foundation/object/Ressources.h"

namespace {
ZV_RESSOURCE(SCustomVerifiable, u"TCustomVerifiable.Verifier");
ZV_RESSOURCE(SAvantVerifier, u"TVerificateurBase.Verifier : TraiterAvantVerifier");
ZV_RESSOURCE(SErreurVerification, u"TVerificateurBase.Verifier : Erreur de vérification");
ZV_RESSOURCE(SApresVerifier, u"TVerificateurBase.Verifier : TraiterApresVerifier");
ZV_RESSOURCE(SErreurStandard, u"%s (Table %s ArticleNumero %d)");
ZV_RESSOURCE(SSuppressionEffectuee, u"Suppression article effectuée");
ZV_RESSOURCE(SSuppressionImpossible, u"Suppression article impossible");

const char16_t* const NOMS_OPTIONS[] = {u"OV_AvecCorrection", u"OV_ArretSurErreur", u"OV_AvecTrace", u"OV_AvecMessage",
                                        u"OV_InvocationManuelle"};

void AjouterTexte(Chaine& ATexte, const Chaine& AMessage) {
  if (!ATexte.empty()) ATexte += u"\r\n";
  ATexte += AMessage;
}
}  // namespace

// --- Verifiable ---

TCustomVerifiable::~TCustomVerifiable() {
  for (TCustomVerifiable* e : FEnfants) Liberer(e);
}

int32_t TCustomVerifiable::Add(TCustomVerifiable* AVerifiable) {
  if (!AVerifiable) return -1;
  FEnfants.push_back(AVerifiable);
  return static_cast<int32_t>(FEnfants.size()) - 1;
}

void TCustomVerifiable::ActiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) {
  FOptionsVerification[AMode] |= AOptions;
  for (TCustomVerifiable* e : FEnfants) e->ActiverOptionsVerification(AMode, AOptions);
}

void TCustomVerifiable::DesactiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) {
  FOptionsVerification[AMode] &= static_cast<TypeOptionsVerification>(~AOptions);
  for (TCustomVerifiable* e : FEnfants) e->DesactiverOptionsVerification(AMode, AOptions);
}

void TCustomVerifiable::Verifier(TOptionsVerification* AOptions, TRef<IErreur>& AErreur) {
  if (!FVerificationActive || !AOptions || AOptions->FStopperVerifications) return;
  const TypeOptionsVerification options = Intersection(AOptions);
  if (!options) return;
  TOptionsVerification locales(AOptions->FModeVerification, options);
  for (TCustomVerifiable* e : FEnfants) {
    TRef<IErreur> erreur;
    e->Verifier(&locales, erreur);
    EncapsulerErreur(TRef<IResultat>(erreur), AErreur, LoadResString(SCustomVerifiable));
    if ((erreur && locales.Avec(OV_ArretSurErreur)) || locales.FStopperVerifications) break;
  }
  AOptions->FStopperVerifications = locales.FStopperVerifications;
  if (AErreur) DesactiverSurErreur();
}

// --- Article check ---

TRef<IErreur> TVerificationArticle::GenerationErreurStandard(const Chaine& AInfos, uint32_t ANumeroArticle) const {
  const uint32_t numero = ANumeroArticle ? ANumeroArticle : FXiObj->NumeroArticleCourant();
  return NouvelleErreurNet(plat::Format(LoadResString(SErreurStandard), {AInfos, FXiObj->NomClasse(), numero}));
}

void TVerificationArticle::SuppressionArticle(TRef<IErreur>& AErreur) {
  const uint32_t numero = FXiObj->NumeroArticleCourant();
  bool ok = false;
  try {
    ok = FXiObj->DetruireArticleCourant();
  } catch (Exception&) {
    ok = false;
  }
  AErreur = GenerationErreurStandard(LoadResString(ok ? SSuppressionEffectuee : SSuppressionImpossible), numero);
}

void TVerificationArticle::Verifier(TOptionsVerification* AOptions, TRef<IErreur>& AErreur) {
  auto* options = dynamic_cast<TOptionsVerificationArticle*>(AOptions);
  if (!GetVerificationActive() || !options || !Intersection(options)) return;
  options->FNumeroCorrection = 0;
  options->FVerifierCorrection = true;
  const uint32_t numero = FXiObj->NumeroArticleCourant();
  Chaine texte;
  while (options->FVerifierCorrection && !options->FStopperVerifications && FXiObj->Existe(numero)) {
    TRef<IErreur> erreur;
    VerifierArticle(options, erreur);
    if (!erreur) break;
    AjouterTexte(texte, erreur->GetMessage());
    if (options->Avec(OV_ArretSurErreur)) {
      options->FStopperVerifications = true;
      break;
    }
    if (!options->Avec(OV_AvecCorrection)) {
      options->FVerifierCorrection = false;
      break;
    }
    ++options->FNumeroCorrection;
    TRef<IErreur> correction;
    CorrigerArticle(options, correction);
    if (correction) AjouterTexte(texte, correction->GetMessage());
  }
  if (!texte.empty()) AErreur = NouvelleErreurNet(texte);
}

// --- Table verifier ---

void TVerificateurTable::AjouterVerificationArticle(TVerificationArticle* AVerification) {
  Add(AVerification);
  AVerification->Init(FBaseXi, FXiObj);
}

void TVerificateurTable::Verifier(TOptionsVerification* AOptions, TRef<IErreur>& AErreur) {
  if (FEnfants.empty() || !GetVerificationActive() || !AOptions) return;
  const TypeOptionsVerification intersection = Intersection(AOptions);
  if (!intersection) return;
  const std::vector<uint32_t> numeros =
      FTous ? FXiObj->IndexCreation_()->NumerosArticles() : FAVerifier;
  TOptionsVerificationArticle options(AOptions->FModeVerification, intersection);
  Chaine texte;
  FXiObj->SauverCourant();
  for (uint32_t n : numeros) {
    if (!FXiObj->AccederParNumero(n)) continue;
    options.FStopperVerifications = false;
    for (TCustomVerifiable* v : FEnfants) {
      TRef<IErreur> erreur;
      v->Verifier(&options, erreur);
      if (erreur) AjouterTexte(texte, erreur->GetMessage());
      if (options.FStopperVerifications) break;
    }
    if ((options.FStopperVerifications && options.Avec(OV_ArretSurErreur)) || !options.FVerifierArticleSuivant) break;
  }
  FXiObj->RestaurerCourant();
  AOptions->FStopperVerifications = AOptions->FStopperVerifications || options.FStopperVerifications;
  // Global mode: all articles next time; partial mode: those added since.
  FAVerifier.clear();
  FTous = AOptions->FModeVerification == OV_Globale;
  if (!texte.empty()) {
    AErreur = NouvelleErreurNet(texte);
    DesactiverSurErreur();
  }
}

// --- Base verifier ---

void TVerificateurBase::AfterConstruction() {
  TCustomVerifiable::AfterConstruction();
  DeclarerVerificateursTables();
}

TVerificateurBase::~TVerificateurBase() {
  for (auto& [nom, v] : FDictionnaireVerificateurTable) Liberer(v);
}

void TVerificateurBase::DeclarerVerificateurTable(TVerificateurTable* AVerificateur) {
  TVerificateurTable*& place = FDictionnaireVerificateurTable[AVerificateur->XiObj()->NomClasse()];
  if (place) Liberer(place);
  place = AVerificateur;
}

TVerificateurTable* TVerificateurBase::VerificateurDe(const Chaine& ANomClasse) const {
  auto it = FDictionnaireVerificateurTable.find(ANomClasse);
  return it == FDictionnaireVerificateurTable.end() ? nullptr : it->second;
}

void TVerificateurBase::ActiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) {
  TCustomVerifiable::ActiverOptionsVerification(AMode, AOptions);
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
  for (TXiClientServeur_* t : FBaseXi->Tables()) t->SauverCourant();
  struct TGarde {
    TBaseXi* FBase;
    ~TGarde() {
      for (TXiClientServeur_* t : FBase->Tables()) t->RestaurerCourant();
    }
  } garde{FBaseXi};
  TRef<IErreur> e;
  TraiterAvantVerifier(&options, e);
  EncapsulerErreur(TRef<IResultat>(e), AErreur, LoadResString(SAvantVerifier));
  for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i) {
    TVerificateurTable* v = VerificateurDe(FBaseXi->TableDuRang(i)->NomClasse());
    if (!v) continue;
    TRef<IErreur> erreur;
    v->Verifier(&options, erreur);
    if (erreur) {
      options.SetTableEnErreur(i);
      EncapsulerErreur(TRef<IResultat>(erreur), AErreur, LoadResString(SErreurVerification));
      if (options.Avec(OV_ArretSurErreur)) break;
    }
  }
  e = nullptr;
  TraiterApresVerifier(&options, e);
  EncapsulerErreur(TRef<IResultat>(e), AErreur, LoadResString(SApresVerifier));
  if (AErreur) SetVerificationActive(false);
}

// --- Texts ---

Chaine TChaineVerification::StrModeVerification(int32_t AMode) {
  return AMode == OV_Globale ? u"OV_Globale" : AMode == OV_Partielle ? u"OV_Partielle" : u"Inconnu";
}

Chaine TChaineVerification::StrOptionVerification(int32_t AOption) {
  return AOption >= 0 && AOption <= OV_InvocationManuelle ? NOMS_OPTIONS[AOption] : u"Inconnu";
}

Chaine TChaineVerification::StrOptionsVerification(TypeOptionsVerification AOptions) {
  Chaine r = u"[";
  bool premier = true;
  for (int32_t o = 0; o <= OV_InvocationManuelle; ++o) {
    if (!(AOptions & (1u << o))) continue;
    int32_t fin = o;
    while (fin < OV_InvocationManuelle && (AOptions & (1u << (fin + 1)))) ++fin;
    if (!premier) r += u",";
    premier = false;
    r += NOMS_OPTIONS[o];
    if (fin > o) r += Chaine(u"..") + NOMS_OPTIONS[fin];
    o = fin;
  }
  return r + u"]";
}
