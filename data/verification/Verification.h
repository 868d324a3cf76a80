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
// Thread contract: a verification runs on the thread of its base.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/base/BaseXi.h"
#include "data/netbase/NetDonnee.h"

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

class TCustomVerifiable : public TObject {
 public:
  ~TCustomVerifiable() override;
  // Appends a child (owned); -1 for nil.
  int32_t Add(TCustomVerifiable* AVerifiable);
  virtual void DesactiverSurErreur() { SetVerificationActive(false); }
  TypeOptionsVerification GetOptionsVerification(TypeModeVerification AMode) const { return FOptionsVerification[AMode]; }
  void SetOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions) {
    FOptionsVerification[AMode] = AOptions;
  }
  bool GetVerificationActive() const { return FVerificationActive; }
  void SetVerificationActive(bool AValeur) { FVerificationActive = AValeur; }
  // Adds (removes) the options to the mode, then to every child.
  virtual void ActiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions);
  virtual void DesactiverOptionsVerification(TypeModeVerification AMode, TypeOptionsVerification AOptions);
  // Every child with the intersected options, errors under
  // "TCustomVerifiable.Verifier".
  virtual void Verifier(TOptionsVerification* AOptions, TRef<IErreur>& AErreur);

 protected:
  TypeOptionsVerification Intersection(const TOptionsVerification* AOptions) const {
    return AOptions ? static_cast<TypeOptionsVerification>(AOptions->FOptionsVerification & FOptionsVerification[AOptions->FModeVerification]) : 0;
  }
  std::vector<TCustomVerifiable*> FEnfants;

 private:
  bool FVerificationActive = true;
  TypeOptionsVerification FOptionsVerification[2] = {OPTIONS_VERIFICATION_DEFAUT, OPTIONS_VERIFICATION_DEFAUT};
};

// One check of the articles of one table: it examines the table's current
// article.
class TVerificationArticle : public TCustomVerifiable {
 public:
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
  void DesactiverSurErreur() override {}
  // "%s (Table %s ArticleNumero %d)": the text, the table's class, the
  // number (the current article's for 0).
  TRef<IErreur> GenerationErreurStandard(const Chaine& AInfos, uint32_t ANumeroArticle = 0) const;
  // Deletes the current article: "Suppression article effectuée" or
  // "Suppression article impossible".
  void SuppressionArticle(TRef<IErreur>& AErreur);

 protected:
  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXiObj = nullptr;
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

 private:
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

 protected:
  virtual void DeclarerVerificateursTables() = 0;
  virtual void TraiterAvantVerifier(TOptionsVerificationBase* AOptions, TRef<IErreur>& AErreur) {}
  virtual void TraiterApresVerifier(TOptionsVerificationBase* AOptions, TRef<IErreur>& AErreur) {}
  void DeclarerVerificateurTable(TVerificateurTable* AVerificateur);
  TBaseXi* FBaseXi;

 private:
  std::map<Chaine, TVerificateurTable*> FDictionnaireVerificateurTable;  // owned
};

// Texts of modes and options.
struct TChaineVerification {
  static Chaine StrModeVerification(int32_t AMode);
  static Chaine StrOptionVerification(int32_t AOption);
  static Chaine StrOptionsVerification(TypeOptionsVerification AOptions);
};
