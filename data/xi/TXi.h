// The Xi table: an in-memory table of numbered articles of one record type.
//
// Articles are numbered from 1; a new article takes the smallest hole left
// by a deletion, else the number after the last one, so a table that never
// had a deletion numbers its articles by creation rank. Every change is told
// to the table's hooks (its indexes and observers) in the order they were
// added; a hook may refuse a creation or a modification. Each operation
// leaves its result code in `Resultat()`:
//
//   CreerArticle_Untyped     1 created (the number is returned) | -2 refused by a hook (0 returned)
//   ModifierArticle_Untyped  0 done                            | -4 no such article, -5 refused by a hook
//   DetruireArticle          0 done                            | -3 no such article, -6 refused by a hook
//
// and `IndexErreur()` names the hook that refused the last operation.
//
// Transactions are lazy and nested: `InitTransaction` only counts a level;
// the first change after it opens the level (a saved shell of the table's
// counters, journal levels on the article list, the hole set and every
// index). `Commit` and `Rollback` end the innermost level. Inside a level an
// article is backed up before its first modification, and deleted articles
// stay alive until commit so that a rollback can put them back.
//
// Thread contract: a table belongs to the thread that owns its base;
// REQUIRES external synchronisation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/runtime/ArticleInexistant.h"
#include "data/xi/AllocateurObjets.h"
#include "data/xi/CollectionTransactionnelle.h"
#include "data/xi/DescriptionArticle.h"
#include "foundation/object/Possede.h"
#include "foundation/object/TObject.h"
#include "platform/exception/Exception.h"

class TXi;
class TIndexCreation_;
class TIndexComparaison_;
class TIndexXi;

// Result codes of the table operations.
enum : int32_t {
  RESULTAT_CREE = 1,
  RESULTAT_FAIT = 0,
  RESULTAT_CREATION_REFUSEE = -2,
  RESULTAT_SUPPRESSION_INEXISTANT = -3,
  RESULTAT_MODIFICATION_INEXISTANT = -4,
  RESULTAT_MODIFICATION_REFUSEE = -5,
  RESULTAT_SUPPRESSION_REFUSEE = -6,
};

// An observer of one table; every index is one. The "Avant" calls may
// refuse (false) the change they announce.
class THookXi : public TObject {
 public:
  virtual bool AvantCreation(uint32_t ANumero, const void* AContenu) { return true; }
  virtual void ApresCreation(uint32_t ANumero) {}
  virtual bool AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau) { return true; }
  virtual void ApresModification(uint32_t ANumero) {}
  virtual bool AvantSuppression(uint32_t ANumero, const void* AContenu) { return true; }
  virtual void ApresSuppression(uint32_t ANumero) {}
  virtual void AvantVidage() {}
  // About ANombre articles are about to be created (a table being read):
  // room for them may be made at once.
  virtual void ReserverCreations(uint32_t ANombre) {}
  // The creations announced are over (a table has been read): what the hook
  // kept only to take them quickly may go; its answers are unchanged.
  virtual void FinCreations() {}
  // At the opening of a transaction level: the hook's backup, or nullptr;
  // handed back, and then freed by the table, when the level ends.
  virtual TObject* HookInitTrans() { return nullptr; }
  virtual void HookRollback(TObject* ABackup) {}
  virtual void HookCommit(TObject* ABackup) {}
  virtual int32_t Identifiant() { return 0; }
};

// Slot N-1 holds the article numbered N, nullptr for a hole.
class TListeArticlesXi : public TListe_Transactionnelle<void*> {
 public:
  TArticleXi_* Article(int32_t APosition) const { return static_cast<TArticleXi_*>((*this)[APosition]); }
};

// What a table saves of itself when a transaction level opens, and takes
// back when it rolls back.
struct TCoquilleXi {
  class TInfosTransaction* FInfosTransaction = nullptr;  // the enclosing record
  uint32_t NBDemandesTransaction = 0;
  uint32_t FNombreArticles = 0;
  std::vector<uint32_t> FCompteurs;     // counters of derived tables
  std::vector<TPossede<TObject>> FBackupsHooks;  // one per hook
};

// The record of an open transaction level of one table.
class TInfosTransaction : public TObject {
 public:
  struct TypeBackup {
    TArticleXi_* FArticle;
    TArticleXi_* FBackup;  // its FTag keeps the article's former stamp
  };

  explicit TInfosTransaction(std::unique_ptr<TCoquilleXi> AAncienXi);
  ~TInfosTransaction() override;

  // The record's identity T: articles created in it carry T + 1, articles
  // backed up in it T + 2.
  int32_t TagTransactionCourante() const { return FTag; }
  void DeclarerCreationLocale(TArticleXi_* AArticle);
  void SetBackupModif(TArticleXi_* AArticle, TArticleXi_* ABackup);
  bool ArticleCreeOuModifieLocalement(const TArticleXi_* AArticle) const {
    return AArticle->FTag == FTag + 1 || AArticle->FTag == FTag + 2;
  }
  bool CreationEnTransaction(const TArticleXi_* AArticle) const { return AArticle->FTag == FTag + 1; }
  static bool ArticleSupprime(const TArticleXi_* AArticle) { return AArticle->FTag == TAG_LIBERE; }
  // Every backup's article carries T + 2, once.
  bool Check() const;

  std::unique_ptr<TCoquilleXi> FAncienXi;
  std::vector<TypeBackup> FBackupsARestaurerSurRollback;
  std::vector<TArticleXi_*> FArticlesCreesEnLocal;
  std::vector<TArticleXi_*> FArticlesADetruireSurCommit;

 private:
  int32_t FTag;
};

// Undo information that another component attaches to a base-wide
// transaction, called by name when it ends.
class TInfosTransactionSupplementaire : public TObject {
 public:
  explicit TInfosTransactionSupplementaire(Chaine ANom) : FNom(std::move(ANom)) {}
  const Chaine& Nom() const { return FNom; }
  virtual void Rollback() = 0;
  virtual void Commit() {}

 private:
  Chaine FNom;
};

// The level one table was asked for by a base-wide transaction.
struct TypeTransactionXi {
  TXi* FXi = nullptr;
  void Commit();
  void Rollback();
};


class TXi : public TObject {
 public:
  using TClasseArticle = void (*)(TypeGestionContenuArticle&);
  using TClasseIndexCreation = TIndexCreation_* (*)(TXi*);

  TXi(TClasseArticle AClasseArticle, TClasseIndexCreation AClasseIndexCreation);
  ~TXi() override;

  // The class name of the table without its namespace ("TXiCours").
  virtual Chaine NomClasse() const;

  virtual uint32_t CreerArticle_Untyped(const void* AContenu);
  // As CreerArticle_Untyped, the record's contents moved into the article
  // instead of copied (a record read only to be created: its texts are not
  // copied once more); once created, the record is left with its texts and
  // lists empty. A refused creation leaves it whole.
  uint32_t CreerArticleEnPrenant_Untyped(void* AContenu);
  virtual bool ModifierArticle_Untyped(uint32_t ANumero, const void* AContenu);
  virtual bool DetruireArticle(uint32_t ANumero);
  // Copies the content into ARecord; for a missing number clears ARecord
  // and answers false.
  virtual bool GetContenuArticle_(uint32_t ANumero, void* ARecord) const;
  virtual void Vider();

  virtual TXi* InitTransaction();
  virtual void Commit();
  virtual void Rollback();
  bool EnTransaction() const { return FNBDemandesTransaction > 0 || FInfosTransaction; }

  // nullptr for 0, a number beyond the table or a hole.
  TArticleXi_* GetArticle_(uint32_t ANumero) const {
    return ANumero == 0 || ANumero > static_cast<uint32_t>(FArticles.Count()) ? nullptr
                                                                               : FArticles.Article(static_cast<int32_t>(ANumero - 1));
  }
  // The record of an article, nullptr when missing.
  const void* GetContenu_(uint32_t ANumero) const {
    TArticleXi_* a = GetArticle_(ANumero);
    return a ? ContenuArticle(a, FGestionContenu.FOffsetContenu) : nullptr;
  }
  bool Existe(uint32_t ANumero) const { return GetArticle_(ANumero) != nullptr; }
  bool ExisteOuNul(uint32_t ANumero) const { return ANumero == 0 || Existe(ANumero); }
  // Raises EExceptionArticleInexistant unless the number exists (0 accepted
  // with AZeroAutorise); a nil table raises too.
  static void VerifierReference(const TXi* ATable, uint32_t ANumero, bool AZeroAutorise);
  // Live numbers, ascending.
  std::vector<uint32_t> NumerosArticles() const;
  // 0 for an empty table, else the article at a uniformly drawn rank.
  uint32_t NumeroDArticleAleatoire() const;

  TClasseArticle ClasseArticle() const { return FClasseArticle; }
  void VideArticle_(void* ARecord) const { FGestionContenu.FProcFinalise(ARecord, true); }
  void* AllouerBufferTmp(bool AZeroFill);
  void LibererBufferTmp(void* ABuffer, bool AFinaliser);

  // Room for ANombre more articles in the article list, in the article
  // storage (its next block holds them all) and in the hooks that keep
  // articles, so that creating them moves nothing; the articles and the
  // results are unchanged.
  void ReserverCreations(uint32_t ANombre);
  // The creations announced are over: tells every hook (see
  // THookXi::FinCreations).
  void FinCreations();

  void AjouterHook(THookXi* AHook);
  // Removes its last occurrence (the table no longer owns it).
  void EnleverHook(THookXi* AHook);
  // The hooks in their order (the table keeps them).
  std::vector<THookXi*> Hooks() const;

  uint32_t NombreArticles() const { return FNombreArticles; }
  int32_t TailleArticle() const { return FGestionContenu.FTailleContenu; }
  int32_t Resultat() const { return FResultat; }
  THookXi* IndexErreur() const { return FIndexErreur; }
  TIndexCreation_* IndexCreation_() const { return FIndexCreation_.get(); }
  const TypeGestionContenuArticle& GestionContenu() const { return FGestionContenu; }
  const TEnsemble_Transactionnel& TableauTrous() const { return FTableauTrous; }
  // The highest number in use (0 for an empty table).
  uint32_t NumeroMaximal() const { return FNombreArticles + static_cast<uint32_t>(FTableauTrous.Count()); }
  TInfosChamps* GetInfosChamps() const;
  // How the table's field-named indexes choose their fields' comparers
  // (nullptr: each field's own), fixed before its first index.
  TChoixComparateurChamp ChoixComparateur() const { return FChoixComparateur; }
  TInfosTransaction* InfosTransaction() const { return FInfosTransaction; }
  uint32_t NBDemandesTransaction() const { return FNBDemandesTransaction; }
  int32_t NbElemsAllouesArticles() const { return FAllocateurArticles.NbElemsAlloues(); }
  int32_t NbElementsProchaineAllocArticles() const { return FAllocateurArticles.NbElementsProchaineAlloc(); }

  // Comparison index number N (1 ..), nullptr when none.
  TIndexComparaison_* IndexComparaison(uint32_t ANumero) const;
  void EnregistrerIndexComparaison(uint32_t ANumero, TIndexComparaison_* AIndex);
  // Index number 0 is the creation index, N the comparison index N.
  TIndexXi* IndexDeNumero(uint32_t ANumero) const;

  // Debug dumps: the Cardinal 0xDEADBEEF, the byte length of the text, then
  // the text in UTF-8; empty on any error or when ANombre <= 0.
  virtual std::vector<uint8_t> DebugNomsChamps() const;
  virtual std::vector<uint8_t> DebugArticles(TIndexXi* AIndex, uint32_t APremierRang, int32_t ANombre) const;

 protected:
  // The counters a derived table keeps across a rolled-back transaction.
  virtual void SauverCompteurs(std::vector<uint32_t>& ACompteurs) const {}
  virtual void RestaurerCompteurs(const std::vector<uint32_t>& ACompteurs) {}
  void OuvrirTransactionSiDemandee() {
    if (FNBDemandesTransaction > 0) OuvrirTransaction();
  }
  int32_t FResultat = 0;
  // Set by CreerArticleEnPrenant_Untyped while it creates.
  bool FPrendreContenu = false;
  TChoixComparateurChamp FChoixComparateur = nullptr;

 private:
  void OuvrirTransaction();
  // Ends a level requested and never opened (nullptr), else the open record.
  TInfosTransaction* NiveauAvecChangements();
  // Releases an article under the rules of the given record (nullptr:
  // outside any transaction).
  void LibererArticle(TInfosTransaction* AInfos, TArticleXi_* AArticle);
  void DetruireObjetArticle(TArticleXi_* AArticle);
  void AppliquerModifs(TInfosTransaction* AInfos, TInfosTransaction* AEnglobant);
  void UndoModifs(TInfosTransaction* AInfos);
  void TerminerHooks(TCoquilleXi* ACoquille, bool ACommit);

  TInfosTransaction* FInfosTransaction = nullptr;
  TClasseArticle FClasseArticle;
  TypeGestionContenuArticle FGestionContenu;
  TAllocateurBackups FAllocateurBackups;
  TAllocateurArticlesXi FAllocateurArticles;
  TAllocateurBufferTmp FAllocateurBufferTmp;
  uint32_t FNombreArticles = 0;
  std::vector<TPossede<THookXi>> FHooks;
  TListeArticlesXi FArticles;
  TEnsemble_Transactionnel FTableauTrous;
  mutable TPossede<TInfosChamps> FInfosChamps;
  TPossede<TIndexCreation_> FIndexCreation_;
  THookXi* FIndexErreur = nullptr;
  uint32_t FNBDemandesTransaction = 0;
  std::vector<TIndexComparaison_*> FIndexesComparaison;
};
