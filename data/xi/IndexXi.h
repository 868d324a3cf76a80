// Indexes of an Xi table and the searches that walk them.
//
// An index is a hook of its table (`THookXi`): told of every change, it
// keeps, transactionally, the article numbers in its order. Every table has
// a creation-order index (`TIndexCreation_`: ascending numbers, derived from
// the table's count and holes, storing nothing). Comparison indexes
// (`TIndexComparaison_`) keep the numbers sorted by a key comparison; each
// article has a mode: left out (`modeNonIndexe`), unique (`modeUnique`: a
// create or modify that would duplicate its key is refused) or non-unique
// (`modeNonUnique`: placed lazily, in one pass at the next query). Among
// equal keys unique articles come first, then non-unique ones, each group by
// ascending article number. Ranks are 1-based.
//
// A unique article created outside a transaction whose key does not go
// after every placed one waits too, in a sorted set ordered by key
// (`TSuiteTriee`: short sorted arrays; for a
// key of integer fields within 64 bits, in an array beside a set of the
// keys' images): its
// duplicate is still refused at its creation (the waiting and the placed
// articles are searched), and it is placed with the non-unique ones, in the
// same merge. Loading n articles thus costs O(n log n) under every index,
// whatever the order of the keys. Inside a transaction unique articles are
// placed as they are created (journaled); a modification, a deletion or the
// opening of a level places the waiting unique articles first.
//
// A key comparison over record fields named once (`TIndexComparaisonRTTI<T>`,
// "!" before a name for a descending field) comes from the record's
// description (data/xi/DescriptionArticle.h).
//
// Searching by key is a binary search over the sorted numbers: O(log n)
// comparisons, no allocation. Where the searched leading fields are plain
// integers held whole by the key's image, the images alone compare them.
//
// Thread contract: as the table's.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "data/xi/TXi.h"
#include "foundation/containers/SuiteTriee.h"
#include "platform/locale/Collation.h"

class TIndexXi : public THookXi {
 public:
  explicit TIndexXi(TXi* ATable) : FXi(ATable) {}

  TXi* TableXi() const { return FXi; }

  // Consistency check (only comparison indexes check, with xi.checkIndexes).
  virtual void VerifierIndex() {}
  // Forgets every article.
  virtual void Vider() {}
  // < 0, 0, > 0; level 0: every key field, n > 0: the first n.
  virtual int32_t ComparaisonArticles_(const void* A, const void* B, int32_t ANiveau) const { return 0; }
  // 0 when out of range.
  virtual uint32_t NumeroDuRang(uint32_t ARang) = 0;
  // 0 when the article is not in the index.
  virtual uint32_t RangDuNumero(uint32_t ANumero) = 0;
  virtual uint32_t RangArticle(const void* AMasque, uint32_t ANumero, int32_t ANiveau) = 0;
  virtual std::vector<uint32_t> NumerosArticles() = 0;
  // How many articles the index holds.
  virtual uint32_t NombreArticles() = 0;

  void AvantVidage() override { Vider(); }

  std::vector<uint32_t> ListeArticles() { return NumerosArticles(); }
  // The ranks of the numbers, ascending, without repetition.
  std::vector<uint32_t> RangDesNumeros(const std::vector<uint32_t>& ANumeros);
  // The numbers in this index's order (ties by ascending number); numbers of
  // missing articles are dropped.
  std::vector<uint32_t> TrierNumeros(const std::vector<uint32_t>& ANumeros) const;

  uint32_t DernierRangTrouve = 0;

 protected:
  TXi* FXi;
};

class TIndexCreation_ : public TIndexXi {
 public:
  explicit TIndexCreation_(TXi* ATable) : TIndexXi(ATable) {}
  // The class reference a table is built with.
  static TIndexCreation_* Create(TXi* ATable) { return Creer<TIndexCreation_>(ATable); }

  uint32_t NumeroDuRang(uint32_t ARang) override;
  uint32_t RangDuNumero(uint32_t ANumero) override;
  uint32_t RangArticle(const void* AMasque, uint32_t ANumero, int32_t ANiveau) override { return RangDuNumero(ANumero); }
  std::vector<uint32_t> NumerosArticles() override { return FXi->NumerosArticles(); }
  uint32_t NombreArticles() override { return FXi->NombreArticles(); }
};

enum TypeModeIndexation : uint8_t { modeNonIndexe, modeUnique, modeNonUnique };
enum TypeGestionAncienArticle : uint8_t { opNone, opLazyAvant, opAbsentAvant, opPresentAvant };

// The mode of an article's content in a non-uniform index.
using TProcModeIndex_ = std::function<TypeModeIndexation(const void* AContenu)>;

class TListeTrieeParNumeros : public TListe_Transactionnelle<uint32_t> {};

class TIndexComparaison_ : public TIndexXi {
 public:
  // A uniform index (every article unique, or every article non-unique), or
  // with AProcMode a non-uniform one. Once built (Creer), it takes in every
  // live article of the table, then adds itself as the table's last hook
  // and, for ANumero > 0, as its comparison index ANumero; the table owns it
  // from then on. Two unique articles of the same key among those already
  // there raise EExceptionErreurCreationIndex naming their numbers (the
  // clash a creation in number order would meet first), and the index is
  // not added.
  TIndexComparaison_(TXi* ATable, uint32_t ANumero, bool AUnique, TProcModeIndex_ AProcMode = nullptr);
  void AfterConstruction() override;

  uint32_t Numero() const { return FNum; }
  bool Uniforme() const { return !FProcModeIndexation_; }
  bool UniformementUnique() const { return Uniforme() && FModeUniforme == modeUnique; }
  TypeModeIndexation ModeIndexationArticle_(const void* AContenu) const {
    return FProcModeIndexation_ ? FProcModeIndexation_(AContenu) : FModeUniforme;
  }
  // The key fields (none when the comparison is not by fields).
  virtual std::vector<TInfoChamp*> ChampsIndex() const { return {}; }
  virtual Chaine ToString() const;

  uint32_t NumeroDuRang(uint32_t ARang) override;
  uint32_t RangDuNumero(uint32_t ANumero) override;
  // The rank of the first placed article whose key on ANiveau fields is >=
  // the mask; count + 1 when every key is smaller.
  uint32_t RangArticle(const void* AMasque, uint32_t ANumero, int32_t ANiveau) override;
  std::vector<uint32_t> NumerosArticles() override;
  uint32_t NombreArticles() override;
  // The first / every article whose key equals the mask on ANiveau fields.
  uint32_t TrouverNumero_(const void* AMasque, int32_t ANiveau);
  std::vector<uint32_t> TrouverNumeros_(const void* AMasque, int32_t ANiveau);
  uint32_t NombreArticlesEgaux_(const void* AMasque, int32_t ANiveau);

  // Places the articles waiting in the non-unique set.
  void MettreAJourEnAttente();
  // Raises "Erreur de tri !" and its variants when two neighbours are out of
  // order; only with the option xi.checkIndexes.
  void VerifierIndex() override;
  void Vider() override;

  // The placed articles (the unique ones waiting are placed first; the
  // non-unique ones waiting stay in `ArticlesModifies`).
  const TListeTrieeParNumeros& ArticlesTries() {
    PlacerUniquesEnAttente();
    return FArticlesTries;
  }
  const TEnsemble_Transactionnel& ArticlesModifies() const { return FArticlesModifies; }
  // Whether no unique article waits to be placed (nothing is placed to
  // tell it).
  bool UniquesPlaces() const { return !UniquesAttendent(); }

  bool AvantCreation(uint32_t ANumero, const void* AContenu) override;
  void ApresCreation(uint32_t ANumero) override;
  // Room for ANombre creations: in the placed articles when every article
  // is unique (placed as it is created), in the waiting ones when every
  // article is non-unique, and for the unique articles that come to wait.
  void ReserverCreations(uint32_t ANombre) override;
  // Outside a transaction, places the unique articles waiting (their sorted set
  // or their array and set of images go) and forgets the announced count.
  void FinCreations() override;
  bool AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau) override;
  void ApresModification(uint32_t ANumero) override;
  bool AvantSuppression(uint32_t ANumero, const void* AContenu) override;
  void ApresSuppression(uint32_t ANumero) override;
  TObject* HookInitTrans() override;
  void HookRollback(TObject* ABackup) override;
  void HookCommit(TObject* ABackup) override;

 protected:
  // The 1-based insertion rank of a content (see the order above); AMode 0
  // and ANumero 0 land on the first equal key.
  uint32_t RangInsertion(const void* AContenu, uint32_t ANumero, int32_t ANiveau, TypeModeIndexation AMode) {
    return RangInsertion(AContenu, ANumero, ANiveau, AMode, ImageValable(ANiveau) ? Image(AContenu) : 0);
  }
  // The same with the content's image already made (any value when the
  // images do not serve on ANiveau fields).
  uint32_t RangInsertion(const void* AContenu, uint32_t ANumero, int32_t ANiveau, TypeModeIndexation AMode,
                         uint64_t AImage);
  // The rank of article ANumero of that content and mode, 0 when not placed.
  uint32_t RangExact(const void* AContenu, TypeModeIndexation AMode, uint32_t ANumero) const;
  void LocaliserAncien(uint32_t ANumero, const void* AAncien, TypeModeIndexation AMode);
  void Regler() {
    if (FArticlesModifies.Count() > 0 || UniquesAttendent()) MettreAJourEnAttente();
  }
  // Places the unique articles waiting in the index (not the non-unique ones).
  void PlacerUniquesEnAttente();
  const void* Contenu(uint32_t ANumero) const { return FXi->GetContenu_(ANumero); }
  void VerifierSiOption();
  // Places the articles already in the table (see the constructor).
  void PrendreArticlesPresents();

  uint32_t FNum;
  TListeTrieeParNumeros FArticlesTries;
  TypeModeIndexation FModeIndexation = modeNonIndexe;
  TypeGestionAncienArticle FHintOpAncienArticle = opNone;
  TProcModeIndex_ FProcModeIndexation_;
  TypeModeIndexation FModeUniforme;
  bool FDoublonTrouve = false;
  uint32_t FAncienRang = 0;
  uint32_t FNouveauRang = 0;
  TEnsemble_Transactionnel FArticlesModifies;

 private:
  struct TypeEnAttente {
    const void* Contenu;
    uint32_t Numero;
    TypeModeIndexation Mode;
    uint64_t Cle;  // the key's image (see Image), or its leading texts' (see ImageTextes)
  };
  TypeEnAttente EnAttente(const void* AContenu, uint32_t ANumero, TypeModeIndexation AMode) const {
    return {AContenu, ANumero, AMode, FNbTextes == 0 ? Image(AContenu) : CalculerImageTextes(AContenu)};
  }
  // The order of two articles by their images alone: -1 or 1, or 2 when
  // the keys must be compared (equal images, or texts the image leaves).
  int OrdreDesImages(const TypeEnAttente& A, const TypeEnAttente& B) const {
    if (A.Cle == B.Cle) return 2;
    if (FNbTextes > 0) return plat::CompareImagesAscii(A.Cle, B.Cle);
    return A.Cle < B.Cle ? -1 : 1;
  }
  // The index's order between two articles (key, then mode, then number).
  bool Avant(const TypeEnAttente& A, const TypeEnAttente& B) const;
  // Merges articles sorted in the index's order with the placed ones.
  void Fusionner(const std::vector<TypeEnAttente>& AAttente);
  // Sorts waiting articles in the index's order: by image in linear time,
  // then each run of equal images by the comparison (images of texts: by
  // the order of the images where it decides, else by the comparison). The
  // articles come by ascending number or with distinct images.
  void Trier(std::vector<TypeEnAttente>& AAttente) const;
  // The waiting unique articles in the index's order.
  std::vector<TypeEnAttente> UniquesEnAttente();
  bool UniquesAttendent() const { return !FUniquesEnAttente.Vide() || !FUniquesParImage.empty(); }
  void OublierUniques();

  // Orders waiting unique articles by key, their images first. The set
  // keeps each article's content address (articles do not move while they
  // wait: a modification or a deletion places them first).
  struct TypeOrdreCle {
    const TIndexComparaison_* FIndex;
    bool operator()(const TypeEnAttente& AGauche, const TypeEnAttente& ADroite) const {
      if (const int r = FIndex->OrdreDesImages(AGauche, ADroite); r != 2) return r < 0;
      return FIndex->ComparaisonArticles_(AGauche.Contenu, ADroite.Contenu, 0) < 0;
    }
  };
  using TypeUniquesEnAttente = TSuiteTriee<TypeEnAttente, TypeOrdreCle>;
  // Unique articles created and not yet placed; their keys are distinct.
  TypeUniquesEnAttente FUniquesEnAttente{TypeOrdreCle{this}};
  // Where the article announced by AvantCreation goes among them, and
  // whether it waits there.
  TypeUniquesEnAttente::TypePlace FPlaceAttente;
  bool FAttendUnique = false;
  // The image of the key of the article announced to wait.
  uint64_t FCleAnnoncee = 0;

  // Where the key's image is the whole key (one integer field), two keys are
  // equal exactly when their images are: the waiting unique articles then
  // go, unsorted, in a plain array, their duplicates found by a set of
  // images, and are sorted once when placed (no tree node per article).
  // While the images span few values for their count, the set is a bitmap
  // over that span (a large load of compact keys then finds each key in a
  // small array that stays in the cache); beyond, a hash set.
  class TEnsembleImages {
   public:
    bool Contient(uint64_t AImage) const;
    void Ajouter(uint64_t AImage);
    // Room for ANombre more images in the hash set, once it is one.
    void Reserver(size_t ANombre) { FReserve = ANombre; }
    void Vider();

   private:
    static constexpr uint64_t LIBRE = ~uint64_t{0};  // an empty slot
    size_t Case(uint64_t AImage) const { return static_cast<size_t>((AImage * 0x9E3779B97F4A7C15u) >> FDecalage); }
    bool ContientHache(uint64_t AImage) const;
    void AjouterHache(uint64_t AImage);
    // Makes the bitmap cover AImage, or leaves it for the hash set (false)
    // when it would grow past the hash set's size.
    bool EtendreBits(uint64_t AImage);
    void PasserAuHachage();

    size_t FNombre = 0;
    size_t FReserve = 0;
    // The bitmap: bit b of word m for the image 64 × (FPremierMot + m) + b;
    // the images lie in the words FMotMin .. FMotMax.
    bool FBitmap = true;
    std::vector<uint64_t> FMots;
    uint64_t FPremierMot = 0, FMotMin = 0, FMotMax = 0;
    // The hash set, at most half full.
    std::vector<uint64_t> FCases;
    int32_t FDecalage = 64;
    bool FLibrePresent = false;  // the image equal to LIBRE, held apart
  };
  std::vector<TypeEnAttente> FUniquesParImage;
  TEnsembleImages FImagesEnAttente;
  // Creations announced by ReserverCreations: the room the waiting unique
  // articles take when the first one waits.
  uint32_t FCreationsAnnoncees = 0;
  // During a load announced into an empty uniformly unique index whose
  // images are its keys, the set of images holds the placed keys too (the
  // last one's image in FCleDernierPlace): a creation looks only there. It
  // ends at the end of the load, at the placing of the waiting articles,
  // at any other change and at the opening of a transaction level.
  bool FEnsembleComplet = false;
  uint64_t FCleDernierPlace = 0;
  void FinEnsembleComplet();
  // While every key of such a load has come after the one before (idents
  // read in ascending order), the set stays empty: a key after the last
  // placed one is no duplicate and goes at the end, which the last key
  // alone tells. The first key that does not come after fills the set with
  // the placed keys, and the load goes on as above.
  bool FClesEnOrdre = false;
  void QuitterClesEnOrdre();

 protected:
  // An image of the key in 64 bits that orders as the key does: two
  // different images order two articles without reading them again, equal
  // ones leave it to the comparison. Sorting and searching the waiting
  // articles by their images keeps those reads, scattered over the table's
  // memory, off the path of a large load. The image is the key's leading
  // integer fields (`SetImage`), each as an unsigned integer of its width
  // that orders as its comparer does, written one after the other from the
  // first (the most significant) and cut after 64 bits; indexes whose first
  // key field is no plain integer answer 0 for every article.
  struct TypePartieImage {
    int32_t Offset = 0;
    uint8_t Octets = 0;  // 1, 2, 4 or 8
    bool Signe = false;
    bool Inverse = false;  // a descending field
  };
  // AExacte: the parts are the whole key (equal images, equal keys).
  void SetImage(const std::vector<TypePartieImage>& AParties, bool AExacte);
  uint64_t Image(const void* AContenu) const {
    uint64_t r = 0;
    for (uint32_t i = 0; i < FNbParties; ++i) {
      const TypePartieCompilee& p = FParties[i];
      const char* champ = static_cast<const char*>(AContenu) + p.Offset;
      uint64_t v;
      switch (p.Octets) {
        case 1: v = *reinterpret_cast<const uint8_t*>(champ); break;
        case 2: v = LireBrut<uint16_t>(champ); break;
        case 4: v = LireBrut<uint32_t>(champ); break;
        default: v = LireBrut<uint64_t>(champ); break;
      }
      // Shifted in two steps: a part kept whole over 64 bits (the first)
      // leaves nothing of r, where one shift by 64 would be undefined.
      r = ((r << (p.Garde - 1)) << 1) | ((v ^ p.Masque) >> p.Decalage);
    }
    return r;
  }
  // Whether the comparison on ANiveau fields is decided by the images where
  // they differ (every key field compared).
  bool ImageValable(int32_t ANiveau) const { return FNbParties > 0 && ANiveau == 0; }
  // Where the image holds the first ANiveau key fields whole (0: every key
  // field, for an exact image), how far it is shifted right to keep just
  // them: two contents order on those fields as their shifted images do.
  // -1 where the image does not decide alone.
  int32_t DecalageExact(int32_t ANiveau) const {
    return ANiveau >= 0 && ANiveau <= static_cast<int32_t>(MAX_PARTIES) ? FDecalagesExacts[ANiveau] : -1;
  }
  // The comparison of two contents on ANiveau fields by their images, where
  // DecalageExact(ANiveau) is ADecalage >= 0.
  int32_t ComparerImages(const void* A, const void* B, int32_t ADecalage) const {
    const uint64_t a = Image(A) >> ADecalage, b = Image(B) >> ADecalage;
    return a == b ? 0 : (a < b ? -1 : 1);
  }

  // Where the key starts with texts (compact texts in ascending order, no
  // leading integer), the waiting articles' image is that of those texts'
  // first characters by the collator's ranks of ASCII
  // (plat::ImageTextesAscii), which orders two keys only where it decides
  // (plat::CompareImagesAscii): two keys it orders are not read again,
  // which keeps the searches of a large load's set of waiting names, and the
  // sorts of waiting names, off the records' scattered memory. Such images
  // are sorted by that order alone, never by their bits.
  struct TypeTexteImage {
    int32_t Offset = 0;
    plat::CaseMode Mode = plat::CaseMode::Insensitive;
  };
  void SetTextesImage(const std::vector<TypeTexteImage>& ATextes);

 private:
  template <class I>
  static I LireBrut(const char* AChamp) {
    I v;
    std::memcpy(&v, AChamp, sizeof v);
    return v;
  }
  uint64_t CalculerImageTextes(const void* AContenu) const;
  static constexpr uint32_t MAX_PARTIES = 8;
  static constexpr uint32_t MAX_TEXTES = 4;
  TypeTexteImage FTextes[MAX_TEXTES];
  uint32_t FNbTextes = 0;
  // A part as the image reads it: its field's unsigned value, flipped by
  // Masque (the sign bit for a signed field, every bit of its width for a
  // descending one: both orders then follow the unsigned one), of which the
  // Garde high bits are written (its width but for a last one cut).
  struct TypePartieCompilee {
    int32_t Offset = 0;
    uint8_t Octets = 0;
    uint8_t Garde = 0;     // 1 to 64
    uint8_t Decalage = 0;  // the width less Garde
    uint64_t Masque = 0;
  };
  TypePartieCompilee FParties[MAX_PARTIES];
  uint32_t FNbParties = 0;
  bool FImageExacte = false;
  int8_t FDecalagesExacts[MAX_PARTIES + 1] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
};

// A comparison index over named record fields.
class TIndexComparaisonRTTI_ : public TIndexComparaison_ {
 public:
  // Raises EExceptionErreurCreationIndex for an unknown field or a field
  // without comparer (the index is not added to the table then).
  TIndexComparaisonRTTI_(TXi* ATable, const std::vector<Chaine>& AChamps, uint32_t ANumero, bool AUnique,
                         TProcModeIndex_ AProcMode = nullptr);
  int32_t ComparaisonArticles_(const void* A, const void* B, int32_t ANiveau) const override {
    if (const int32_t d = DecalageExact(ANiveau >= FComparateur.FNbChamps ? 0 : ANiveau); d >= 0)
      return ComparerImages(A, B, d);
    return FComparateur.Comparer(A, B, ANiveau);
  }
  std::vector<TInfoChamp*> ChampsIndex() const override { return FComparateur.GetChamps(); }
  // The class name, a blank and "[a, !b]".
  Chaine ToString() const override;
  const TypeComparateurChamps& Comparateur() const { return FComparateur; }

 private:
  TypeComparateurChamps FComparateur;
};

// The comparison index of the table whose first k key fields are exactly
// AChamps (any order): the first uniformly unique one, else the first
// uniform non-unique one, else nullptr.
TIndexComparaison_* ChercherIndexSurChamps(const TXi* ATable, const std::vector<TInfoChamp*>& AChamps);

// A walk over an index from a rank.
struct TypeXiSearch_ {
  enum TypeEtatRecherche : uint8_t { Initial, EnCours, Termine };
  TypeEtatRecherche FEtatRecherche = Termine;
  uint32_t FRang = 0;
  uint32_t FNumero = 0;
  TIndexXi* FIndex = nullptr;
  TXi* FTableXi = nullptr;

  // From the first key >= the mask on ANiveau fields (the mask is not kept:
  // the walk goes on to the end of the index).
  void InitialiserRecherche(TIndexXi* AIndex, const void* AMasque, int32_t ANiveau);
  void InitialiserDebut(TIndexXi* AIndex);
  // True while an article is reached (its number in FNumero); the first call
  // answers for the start article itself.
  bool Suivant();
  bool SuivantAvecArticle(void* ARecord);
};

// --- Typed forms over a record type T ---

template <class T>
struct TypeIter {
  TypeXiSearch_ FSearch;
  TArticleXi<T>* FArticle = nullptr;

  bool Suivant() {
    bool ok = FSearch.Suivant();
    FArticle = ok ? static_cast<TArticleXi<T>*>(FSearch.FTableXi->GetArticle_(FSearch.FNumero)) : nullptr;
    return ok;
  }
  // Advances as Suivant and copies the reached article's record into
  // AContenu (left as it was when nothing is reached).
  bool SuivantArticle(T& AContenu) {
    bool ok = FSearch.SuivantAvecArticle(&AContenu);
    FArticle = ok && FSearch.FNumero ? static_cast<TArticleXi<T>*>(FSearch.FTableXi->GetArticle_(FSearch.FNumero))
                                     : nullptr;
    return ok;
  }
  uint32_t Numero() const { return FSearch.FNumero; }
  const T& Article() const { return FArticle->FContenu; }
};

template <class T>
class TIndexCreation : public TIndexCreation_ {
 public:
  using TIndexCreation_::TIndexCreation_;
  static TIndexCreation_* Create(TXi* ATable) { return Creer<TIndexCreation<T>>(ATable); }
  uint32_t ArticleDuRang(uint32_t ARang, T& ARecord) {
    uint32_t n = NumeroDuRang(ARang);
    FXi->GetContenuArticle_(n, &ARecord);
    return n;
  }
  TypeIter<T> FromStart() {
    TypeIter<T> it;
    it.FSearch.InitialiserDebut(this);
    return it;
  }
};

// The typed helpers of a comparison index; B is the untyped comparison
// index it extends.
template <class T, class B = TIndexComparaison_>
class TIndexComparaison : public B {
 public:
  using B::B;
  uint32_t ArticleDuRang(uint32_t ARang, T& ARecord) {
    uint32_t n = this->NumeroDuRang(ARang);
    this->FXi->GetContenuArticle_(n, &ARecord);
    return n;
  }
  TypeIter<T> InitSearch(const T& AMasque, int32_t ANiveau = 0) {
    TypeIter<T> it;
    it.FSearch.InitialiserRecherche(this, &AMasque, ANiveau);
    return it;
  }
  TypeIter<T> FromStart() {
    TypeIter<T> it;
    it.FSearch.InitialiserDebut(this);
    return it;
  }
  uint32_t TrouverNumero(const T& AMasque, int32_t ANiveau = 0) { return this->TrouverNumero_(&AMasque, ANiveau); }
  std::vector<uint32_t> TrouverNumeros(const T& AMasque, int32_t ANiveau = 0) {
    return this->TrouverNumeros_(&AMasque, ANiveau);
  }
  uint32_t NombreArticlesEgaux(const T& AMasque, int32_t ANiveau = 0) {
    return this->NombreArticlesEgaux_(&AMasque, ANiveau);
  }
  // The number found; on success ARecord receives the whole article.
  uint32_t TrouverArticle(T& ARecord, int32_t ANiveau = 0) {
    uint32_t n = this->TrouverNumero_(&ARecord, ANiveau);
    if (n) this->FXi->GetContenuArticle_(n, &ARecord);
    return n;
  }
};

template <class T>
using TProcModeIndex = std::function<TypeModeIndexation(const T&)>;
template <class T>
using TMethodeComparaisonXi = std::function<int32_t(const T& A, const T& B, int32_t ANiveau)>;

template <class T>
inline TProcModeIndex_ ModeIndexNonType(TProcModeIndex<T> AProc) {
  if (!AProc) return nullptr;
  return [p = std::move(AProc)](const void* c) { return p(*static_cast<const T*>(c)); };
}

// Ordered by a comparison method.
template <class T>
class TIndexComparaisonMethode : public TIndexComparaison<T> {
 public:
  TIndexComparaisonMethode(TXi* ATable, uint32_t ANumero, bool AUnique, TMethodeComparaisonXi<T> AMethode,
                           TProcModeIndex<T> AProcMode = nullptr)
      : TIndexComparaison<T>(ATable, ANumero, AUnique, ModeIndexNonType<T>(std::move(AProcMode))),
        FMethodeComparaison(std::move(AMethode)) {}
  int32_t ComparaisonArticles_(const void* A, const void* B, int32_t ANiveau) const override {
    return FMethodeComparaison(*static_cast<const T*>(A), *static_cast<const T*>(B), ANiveau);
  }

 private:
  TMethodeComparaisonXi<T> FMethodeComparaison;
};

// Ordered by named fields of T.
template <class T>
class TIndexComparaisonRTTI : public TIndexComparaison<T, TIndexComparaisonRTTI_> {
 public:
  TIndexComparaisonRTTI(TXi* ATable, const std::vector<Chaine>& AChamps, uint32_t ANumero, bool AUnique,
                        TProcModeIndex<T> AProcMode = nullptr)
      : TIndexComparaison<T, TIndexComparaisonRTTI_>(ATable, AChamps, ANumero, AUnique,
                                                     ModeIndexNonType<T>(std::move(AProcMode))) {}
};
