// The client/server table: the table class of the data model.
//
// On top of the cursor table it keeps, for every article, a persistent
// ident (the Cardinal field "ident" of the record, shared with the server
// and the other clients, with a unique index and a counter) and translates
// between idents and the local article numbers; it declares references from
// its fields to other tables (by number, by ident, or to the table that a
// genre field designates) and keeps the reverse lists that let a table find
// who references one of its articles; and it checks a creation,
// modification or deletion before handing it to its persistence (its net
// table) or, for a local table, applying it directly.
//
// Every product table is a `TXiClientServeur<T>` for its record type T:
// its constructor builds the table, then its indexes by field names.
//
// Thread contract: as the table's.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "data/xi/IPersistanceXi.h"
#include "data/xi/IndexXi.h"
#include "data/xi/TXiCourant.h"
#include "foundation/object/Possede.h"

class TXiClientServeur_;
class TNumerosParIdent;

// The base's association of genre values to tables: per enumeration type,
// one table slot per value.
class TAssocParGenreValeurEtTable : public TObject {
 public:
  void Declarer(PTypeInfo AEnumeration, int64_t AValeur, TXiClientServeur_* ATable);
  template <class E>
  void Declarer(E AValeur, TXiClientServeur_* ATable) {
    Declarer(TypeInfo<E>(), static_cast<int64_t>(AValeur), ATable);
  }
  // Indexed by value - lowest value; empty when the type has no declaration.
  const std::vector<TXiClientServeur_*>& TablesDeGenre(PTypeInfo AEnumeration) const;
  TXiClientServeur_* TableDuGenre(PTypeInfo AEnumeration, int64_t AValeur) const;

 private:
  std::map<PTypeInfo, std::vector<TXiClientServeur_*>> FAssoc;
};

// A reference from a Cardinal field of a table to another table.
class TReferencement : public TObject {
 public:
  TReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp, bool ANullAutorise, bool AParIdent);

  // The table a content's reference points to, nullptr when none.
  virtual TXiClientServeur_* TableReferencee(const void* AContenu) const = 0;
  virtual void EnregistrerReferenceInverse() = 0;
  virtual bool EstAutoReference() const = 0;
  virtual Chaine NomTableReferencee() const = 0;
  // The reference's key fields hold the same values in both contents.
  bool MemeValeur(const void* A, const void* B) const;
  // The articles of the owner that reference article ANumero of ATable.
  virtual void ListeNumerosReferencant(TXiClientServeur_* ATable, uint32_t ANumero, std::vector<uint32_t>& AListe,
                                       bool AIgnorerAutoReference) const = 0;
  // Forgets a table that is going away.
  virtual void OublierTable(TXiClientServeur_* ATable) = 0;
  bool ReferenceValide(const void* AContenu) const;

  // "TXiLieu : (null_ok) NumeroPays -> TXiPays".
  Chaine ToString() const;
  Chaine ToStringAvecNumeros(const std::vector<uint32_t>& ANumeros) const;

  TXiClientServeur_* FOwner;
  TInfoChamp* FChamp;
  bool FNullAutorise;
  bool FParIdent;
  TypeComparateurChamps FComparateur;
  TIndexComparaison_* FIndexRecherche_ = nullptr;

 protected:
  // Builds the comparator on the key fields and finds an owner index.
  void PreparerRecherche(const std::vector<TInfoChamp*>& AChamps);
  // The owner's articles whose key equals the scratch record's.
  void ChercherReferencants(const void* AMasque, uint32_t AExclu, std::vector<uint32_t>& AListe) const;
  uint32_t ValeurCherchee(TXiClientServeur_* ATable, uint32_t ANumero) const;
};

class TReferencementSimple : public TReferencement {
 public:
  TReferencementSimple(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TXiClientServeur_* ATableDest,
                       bool ANullAutorise, bool AParIdent);
  TXiClientServeur_* TableReferencee(const void*) const override { return FTableDest; }
  void EnregistrerReferenceInverse() override;
  bool EstAutoReference() const override;
  Chaine NomTableReferencee() const override;
  void ListeNumerosReferencant(TXiClientServeur_* ATable, uint32_t ANumero, std::vector<uint32_t>& AListe,
                               bool AIgnorerAutoReference) const override;
  void OublierTable(TXiClientServeur_* ATable) override;

  TXiClientServeur_* FTableDest;
};

class TReferencementParGenre : public TReferencement {
 public:
  TReferencementParGenre(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TInfoChamp* AChampGenre,
                         std::vector<TXiClientServeur_*> ATables, bool ANullAutorise, bool AParIdent);
  TXiClientServeur_* TableReferencee(const void* AContenu) const override;
  void EnregistrerReferenceInverse() override;
  bool EstAutoReference() const override;
  Chaine NomTableReferencee() const override;
  void ListeNumerosReferencant(TXiClientServeur_* ATable, uint32_t ANumero, std::vector<uint32_t>& AListe,
                               bool AIgnorerAutoReference) const override;
  void OublierTable(TXiClientServeur_* ATable) override;

  int32_t FMaxValGenre;
  TInfoChamp* FChampGenre;
  PTypeInfo FTypeInfoChampGenre;
  std::vector<TXiClientServeur_*> FTables;
};

using TReferencements = std::vector<TReferencement*>;
// The references a table declares, which it owns.
using TReferencementsPossedes = std::vector<TPossede<TReferencement>>;

// "Erreur de référencement", then " :" and each failing reference.
class EExceptionReferencementInvalide : public Exception {
 public:
  explicit EExceptionReferencementInvalide(TReferencements AReferencements);
  TReferencements FReferencements;
};
// "Tentative de suppression d'un article référencé"; with the option debug,
// the referencing articles follow.
class EExceptionReferencementArticleSurSuppression : public Exception {
 public:
  EExceptionReferencementArticleSurSuppression(TXiClientServeur_* ATable, uint32_t ANumeroArticle);
  TReferencements FReferencements;
  TXiClientServeur_* FTable;
  uint32_t FNumeroArticle;
};
// "Tentative de modification d'un champ protégé (ident)".
// A reference declared on a record's field that cannot be made.
class EExceptionReferenceDeclaree : public Exception {
 public:
  using Exception::Exception;
};

class EExceptionModificationIdent : public Exception {
 public:
  EExceptionModificationIdent();
};
// "Erreur : modification de l'article impossible".
class EExceptionModificationImpossible : public Exception {
 public:
  EExceptionModificationImpossible();
};
// "Suppression impossible": a hook of the table refused the deletion.
class EExceptionSuppressionImpossible : public Exception {
 public:
  EExceptionSuppressionImpossible();
};

enum TypeOptionVerificationXiCS : uint8_t { autoriserModifReferencement, autoriserModifIdent };
using TypeOptionsVerificationXiCS = uint8_t;  // set of TypeOptionVerificationXiCS

class TXiClientServeur_ : public TXiCourant, public IAccesPersistanceXi {
 public:
  // AModeIndexIdent: 0 no ident index, 1 a unique one, 2 a non-unique one.
  TXiClientServeur_(TClasseArticle AClasseArticle, TClasseIndexCreation AClasseIndexCreation,
                    int32_t AModeIndexIdent = 1);
  ~TXiClientServeur_() override;

  // IInterface without reference counting: the base owns its tables.
  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  int32_t _AddRef() override { return -1; }
  int32_t _Release() override { return -1; }
  TRef<IPersistanceXi> GetPersistance() override { return FPersistance; }
  void SetPersistance(const TRef<IPersistanceXi>& APersistance) override { FPersistance = APersistance; }

  // Each table declares its references here, once all tables of its base
  // exist, and calls the inherited one.
  virtual void DeclarerReferences() {}
  virtual TIndexComparaison_* CreerIndexIdent(bool AUnique) = 0;
  int32_t ModeIndexIdent() const { return FModeIndexIdent; }
  virtual void InitialiserArticle_(void* AContenu) {}
  virtual bool EstModifiable(uint32_t ANumero) { return true; }
  virtual bool EstSupprimable(uint32_t ANumero) { return true; }

  // --- Idents ---
  uint32_t GetIdent_(const void* AContenu) const;
  void SetIdent_(void* AContenu, uint32_t AIdent) const;
  uint32_t IdentEnNumero(uint32_t AIdent);
  uint32_t NumeroEnIdent(uint32_t ANumero) const;
  std::vector<uint32_t> NumerosEnIdent(const std::vector<uint32_t>& ANumeros) const;
  // 0 for 0; raises EExceptionArticleInexistant when not found.
  uint32_t IdentEnNumeroEx(uint32_t AIdent);
  uint32_t NumeroEnIdentEx(uint32_t ANumero) const;
  // The next ident; it comes back when the transaction rolls back.
  uint32_t GetIdentValide();
  uint32_t CompteurIdent() const { return FCompteurIdent; }
  void SetCompteurIdent(uint32_t AValeur) { FCompteurIdent = AValeur; }
  std::vector<uint32_t> ListeArticlesParIdent();
  TIndexComparaison_* IndexParIdent_() const { return FIndexParIdent_; }
  TInfoChamp* InfochampIdent() const { return FInfochampIdent; }

  // --- References ---
  void SetInfoParGenre(TAssocParGenreValeurEtTable* AInfo) { FInfoParGenre = AInfo; }
  // The references the record declares on its fields (`Reference(u"TXiPays")`,
  // `ReferenceParIdent(...)`, foundation/object/Enregistrement.h), each
  // toward the table of that class name that ATableDeNom finds. Raises
  // EExceptionReferenceDeclaree, naming this table, the field and the
  // table named, for a table not found or a field that is not a Cardinal.
  void DeclarerReferencesDesAttributs(const std::function<TXiClientServeur_*(std::u16string_view)>& ATableDeNom);
  void DeclarerReference(const Chaine& ANomChamp, TXiClientServeur_* ATable, bool ANullAutorise);
  void DeclarerReferenceParIdent(const Chaine& ANomChamp, TXiClientServeur_* ATable, bool ANullAutorise);
  void DeclarerReferenceParGenre(PTypeInfo AEnumeration, bool AParIdent, bool ANullAutorise,
                                 const Chaine& ANomChampGenre, const Chaine& ANomChamp);
  template <class E>
  void DeclarerReferenceDuGenre(bool ANullAutorise, const Chaine& ANomChampGenre, const Chaine& ANomChamp) {
    DeclarerReferenceParGenre(TypeInfo<E>(), false, ANullAutorise, ANomChampGenre, ANomChamp);
  }
  template <class E>
  void DeclarerReferenceParIdentDuGenre(bool ANullAutorise, const Chaine& ANomChampGenre, const Chaine& ANomChamp) {
    DeclarerReferenceParGenre(TypeInfo<E>(), true, ANullAutorise, ANomChampGenre, ANomChamp);
  }
  const TReferencementsPossedes& Referencements() const { return FReferencements; }
  const TReferencements& ReferencementsInverses() const { return FReferencementsInverses; }
  bool AutoriserTousReferencementsNuls() const { return FAutoriserTousReferencementsNuls; }

  // These four ignore a reference of an article to itself.
  bool ArticleEstReference(uint32_t ANumero);
  bool ArticleEstReferencePar(uint32_t ANumero, TXiClientServeur_* ATable);
  uint32_t NombreReferencantsPourArticle(uint32_t ANumero);
  void NumerosReferencantsPourArticle(uint32_t ANumero, TXiClientServeur_* ATable, std::vector<uint32_t>& AListe);
  bool ReferencesExternesValides(uint32_t ANumero);
  TReferencements ReferencementsInvalides(const void* AContenu) const;
  void VerifierReferencements(const void* AContenu) const;

  // --- Checks and client/server operations ---
  void VerifierAvantCreation(const void* AContenu) const { VerifierReferencements(AContenu); }
  void VerifierAvantModification(uint32_t ANumero, const void* AContenu) const;
  void VerifierAvantSuppression(uint32_t ANumero);
  uint32_t CreerCS_(const void* AContenu);
  void ModifierCS_(uint32_t ANumero, const void* AContenu);
  void DetruireCS(uint32_t ANumero);

 protected:
  void SauverCompteurs(std::vector<uint32_t>& ACompteurs) const override { ACompteurs.push_back(FCompteurIdent); }
  void RestaurerCompteurs(const std::vector<uint32_t>& ACompteurs) override { FCompteurIdent = ACompteurs.at(0); }
  // Called by the typed table's constructor.
  void CreerIndexIdentSelonMode();
  void AjouterReferencement(TPossede<TReferencement> AReferencement);

  int32_t FOffsetIdent = -1;
  uint32_t FCompteurIdent = 0;
  TIndexComparaison_* FIndexParIdent_ = nullptr;
  TAssocParGenreValeurEtTable* FInfoParGenre = nullptr;
  bool FAutoriserTousReferencementsNuls = false;
  TReferencementsPossedes FReferencements;
  TReferencements FReferencementsInverses;
  TRef<IPersistanceXi> FPersistance;
  TInfoChamp* FInfochampIdent = nullptr;

 private:
  // Where an ident's article was last seen (a hook of the table, with a
  // uniformly unique ident index only): IdentEnNumero answers from it when
  // the article there still has that ident, and searches the index
  // otherwise.
  TNumerosParIdent* FNumerosParIdent = nullptr;
  void Declarer(const Chaine& ANomChamp, TXiClientServeur_* ATable, bool ANullAutorise, bool AParIdent);
  int32_t FModeIndexIdent;
  friend class TReferencement;
  friend class TReferencementSimple;
  friend class TReferencementParGenre;
};

// The window of a typed table: the table, then the current record.
template <class T>
struct TypeFenetreXi {
  TXiCourant* FTable = nullptr;
  T ArticleCourant{};
};

template <class T>
class TXiClientServeur : public TXiClientServeur_ {
  static_assert(alignof(T) <= alignof(void*), "the window must follow its table reference");

 public:
  // CreerTable; AUnique is not used.
  // AChoix chooses the comparers of every field-named index of the table,
  // the ident index included (nullptr: each field's own).
  explicit TXiClientServeur(bool AUnique = true, int32_t AModeIndexIdent = 1, TChoixComparateurChamp AChoix = nullptr)
      : TXiClientServeur_(&TArticleXi<T>::RemplirGestionContenu, &TIndexCreation<T>::Create, AModeIndexIdent),
        ArticleCourant(FFenetre.ArticleCourant) {
    FChoixComparateur = AChoix;
    FIndexCreation = static_cast<TIndexCreation<T>*>(IndexCreation_());
    FFenetre.FTable = this;
    FixerFenetre(&FFenetre.ArticleCourant);
    CreerIndexIdentSelonMode();
  }

  TIndexComparaison_* CreerIndexIdent(bool AUnique) override {
    if (!FInfochampIdent) return nullptr;
    FIndexParIdent = Creer<TIndexComparaisonRTTI<T>>(this, std::vector<Chaine>{u"ident"}, 1, AUnique);
    return FIndexParIdent;
  }
  void InitialiserArticle_(void* AContenu) override { InitialiserArticle(*static_cast<T*>(AContenu)); }
  // Clears the record; tables give their own defaults.
  virtual void InitialiserArticle(T& ARecord) { ViderArticle(ARecord); }

  TArticleXi<T>* GetArticle(uint32_t ANumero) const { return static_cast<TArticleXi<T>*>(GetArticle_(ANumero)); }
  TArticleXi<T>* GetArticleEx(uint32_t ANumero) const {
    if (auto* a = GetArticle(ANumero)) return a;
    throw EExceptionArticleInexistant(this, ANumero);
  }
  void Get(uint32_t ANumero, T& ARecord) const { ARecord = GetArticleEx(ANumero)->FContenu; }
  // A missing article leaves ARecord cleared (managed fields released,
  // zero-filled), never as it was.
  bool TryGet(uint32_t ANumero, T& ARecord) const {
    auto* a = GetArticle(ANumero);
    if (a)
      ARecord = a->FContenu;
    else
      ViderArticle(ARecord);
    return a != nullptr;
  }
  uint32_t CreerArticle(const T& ARecord) { return CreerArticle_Untyped(&ARecord); }
  bool ModifierArticle(uint32_t ANumero, const T& ARecord, TypeOptionsVerificationXiCS = 0) {
    return ModifierArticle_Untyped(ANumero, &ARecord);
  }
  void ViderArticle(T& ARecord) const { VideArticle_(&ARecord); }

  TIndexComparaison<T>* CreerIndex(bool AUnique, uint32_t ANumero, TMethodeComparaisonXi<T> AMethode) {
    return Creer<TIndexComparaisonMethode<T>>(this, ANumero, AUnique, std::move(AMethode));
  }
  TIndexComparaisonRTTI<T>* CreerIndex(bool AUnique, const std::vector<Chaine>& AChamps, uint32_t ANumero = 0) {
    return Creer<TIndexComparaisonRTTI<T>>(this, AChamps, ANumero, AUnique);
  }
  // Each article's mode comes from AFiltre; without a filter every article
  // is non-unique.
  TIndexComparaisonRTTI<T>* CreerIndexNonUniforme(const std::vector<Chaine>& AChamps, uint32_t ANumero,
                                                  TProcModeIndex<T> AFiltre) {
    return Creer<TIndexComparaisonRTTI<T>>(this, AChamps, ANumero, false, std::move(AFiltre));
  }

  uint32_t CreerCS(const T& ARecord) { return CreerCS_(&ARecord); }
  void ModifierCS(uint32_t ANumero, const T& ARecord) { ModifierCS_(ANumero, &ARecord); }

  TIndexCreation<T>* FIndexCreation = nullptr;
  TIndexComparaison<T, TIndexComparaisonRTTI_>* FIndexParIdent = nullptr;

 private:
  TypeFenetreXi<T> FFenetre;

 public:
  T& ArticleCourant;
};

// A table whose cursor is not used: calling a cursor operation on it does
// not compile.
template <class T>
class TXiClientServeurSansCourant : public TXiClientServeur<T> {
  struct TypeDebugInterdit {};

 public:
  using TXiClientServeur<T>::TXiClientServeur;
  void SauverCourant(TypeDebugInterdit) = delete;
  void RestaurerCourant(TypeDebugInterdit) = delete;
  void ChercherCourant(TypeDebugInterdit) = delete;
  void CreerArticleCourant(TypeDebugInterdit) = delete;
  void ModifierArticleCourant(TypeDebugInterdit) = delete;
  void DetruireArticleCourant(TypeDebugInterdit) = delete;
  void AccederParNumero(TypeDebugInterdit) = delete;
  void AccederParRang(TypeDebugInterdit) = delete;
  void RangArticleCourant(TypeDebugInterdit) = delete;
  void ParcourirCourant(TypeDebugInterdit) = delete;
};

// Declares the references of the tables of one base, once they all exist:
// each table's from its record's attributes (a table named there is looked
// for among ATables by class name), then its own (DeclarerReferences).
void DeclarerReferencesDesTables(const std::vector<TXiClientServeur_*>& ATables);
