// Property trees: named, typed values reached by dotted paths.
//
// A `TProprietes` is the in-memory form of every settings file: the options
// file, the per-user settings, the print definitions. A saver
// (`TSauvegardeur`) writes a tree to a file or reads one back; the tree itself
// knows nothing of files.
//
// A tree holds entries, each with a name and one value of one of ten kinds,
// one kind being a nested tree. The path affichage.colonnes.largeur names the
// entry largeur of the sub-tree colonnes of the sub-tree affichage. Names
// ignore case and are kept sorted; every traversal follows that order.
//
// Ownership. A value stored in a tree is held by a `TValeurProp`, which owns
// its sub-tree or blob buffer; its record has `SeraFinalise` true. A record
// copied out of a tree (a lookup, `GetPropNumero`, the enumerator) also reads
// true: it is a view, what it refers to still belongs to the tree. A record
// made by a conversion from a plain value reads false: it owns its sub-tree or
// buffer until it is handed to a tree (`Ajouter`, `Affecter`), which takes it
// over; a record that is not handed over must be released with
// `LibererContenu`.
//
// Program variables are tied to paths by `Lier`, which copies in one
// direction: from the tree into the variable (`sLire`) or from the variable
// into a tree being built for saving (`sEcrire`).
//
// Thread contract: none; a tree is used by one thread at a time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/object/Possede.h"
#include "foundation/object/TObject.h"
#include "foundation/serial/Streams.h"
#include "platform/exception/Exception.h"
#include "platform/text/Text.h"
#include "platform/time/DateTime.h"

class EExceptionPropriete : public Exception {
 public:
  using Exception::Exception;
};
class EExceptionProprieteTypeMismatch : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionProprieteInexistante : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionProprietePathInvalide : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionSauvegardeur : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionSauvegardeurXML : public EExceptionSauvegardeur {
 public:
  using EExceptionSauvegardeur::EExceptionSauvegardeur;
};
class EExceptionSauvegardeurTLV : public EExceptionSauvegardeur {
 public:
  using EExceptionSauvegardeur::EExceptionSauvegardeur;
};

class TProprietes : public TObject {
 public:
  // The value kinds; the ordinal is stored in binary files and shown in
  // messages.
  enum TypeTypeProp : uint8_t {
    tvInteger = 0,
    tvCardinal = 1,
    tvInt64 = 2,
    tvExtended = 3,
    tvString = 4,
    tvBoolean = 5,
    tvProprietes = 6,
    tvSet = 7,
    tvBlob = 8,
    tvTDateTime = 9,
  };
  static constexpr int NbTypesProp = 10;

  // A set of byte values 0..255: member n is bit (n mod 8) of byte (n div 8).
  using TypeByteSet = std::array<uint8_t, 32>;

  // The value record passed in and out of every operation.
  struct TypeValeurProp {
    std::string VString;  // UTF-8 text of a tvString value
    bool SeraFinalise = false;
    TypeTypeProp TypeProp = tvInteger;
    // The value slot, by kind. Every member starts at the slot's first byte,
    // so the 32-bit integer slot is the first four bytes of the set.
    union {
      TypeByteSet VSet{};
      bool VBoolean;
      int32_t VInteger;
      uint32_t VCardinal;
      TProprietes* VProprietes;
      int64_t VInt64;
      long double VExtended;  // x87 extended precision
      double VTDateTime;
      uint8_t* VBuffer;
    };
    int32_t VTaille = 0;  // length of VBuffer

    // From a plain value: the kind, the value, and SeraFinalise false.
    static TypeValeurProp ImplicitDepuisInteger(int32_t v);
    static TypeValeurProp ImplicitDepuisCardinal(uint32_t v);
    static TypeValeurProp ImplicitDepuisInt64(int64_t v);
    static TypeValeurProp ImplicitDepuisExtended(long double v);
    static TypeValeurProp ImplicitDepuisDateTime(TDateTime v);
    static TypeValeurProp ImplicitDepuisChaine(const Chaine& v);
    static TypeValeurProp ImplicitDepuisBoolean(bool v);
    // The record takes the tree over.
    static TypeValeurProp ImplicitDepuisProprietes(TProprietes* v);

    // To a plain value; each raises "Type mismatch : %d attendu %d trouvé"
    // when the kind differs.
    int32_t ImplicitEnInteger() const;
    uint32_t ImplicitEnCardinal() const;
    int64_t ImplicitEnInt64() const;
    long double ImplicitEnExtended() const;
    TDateTime ImplicitEnDateTime() const;
    Chaine ImplicitEnChaine() const;
    bool ImplicitEnBoolean() const;
    TProprietes* ImplicitEnProprietes() const;  // a view of the sub-tree
    TypeByteSet ImplicitEnSet() const;
    std::vector<int32_t> ImplicitEnIntegerDynArray() const;
    std::vector<Chaine> ImplicitEnStringDynArray() const;

    // Raises EExceptionProprieteTypeMismatch when the kinds differ.
    static void VerifierType(TypeTypeProp ATrouve, TypeTypeProp AAttendu);

    // Equality by kind. Afterwards each operand that is not a view
    // (SeraFinalise false) has its sub-tree or buffer released: such
    // operands are consumed.
    static bool Egal(TypeValeurProp A, TypeValeurProp B);

    // Destroys the sub-tree or frees the buffer (length set to 0).
    void LibererContenu();
  };

  // Holds one stored value and owns its sub-tree or buffer.
  class TValeurProp : public TObject {
   public:
    // A view of kind tvBlob has its bytes copied into a new buffer; any other
    // record is taken over. SeraFinalise is then true.
    explicit TValeurProp(const TypeValeurProp& AVal);
    ~TValeurProp() override;

    // A sub-tree whose entries "_0", "_1", ... hold the elements.
    static TValeurProp* CreateIntegers(const std::vector<int32_t>& AValeurs);
    static TValeurProp* CreateStrings(const std::vector<Chaine>& AValeurs);
    // The first ATaille bytes (at most 32) of ASet, the rest empty.
    static TValeurProp* CreateSet(const void* ASet, int32_t ATaille);
    // A copy of ATaille bytes.
    static TValeurProp* CreateBlob(const void* ABuffer, int32_t ATaille);
    // The stream's bytes from its position to its end.
    static TValeurProp* CreateBlob(TStream* AStream);
    static TValeurProp* CreateBlobVide();

    TypeValeurProp FValeur;
  };

  // A bulk load, for the readers of files: each store lands where
  // SetValeur(..., false) would put it, with the same errors, but costs
  // O(log n) whatever the order of the names. The trees it touches receive
  // their entries when the load ends (`Terminer`, or the loader's
  // destruction, also after an error); until then nothing else may use them.
  class TChargement {
   public:
    TChargement();
    ~TChargement();
    TChargement(const TChargement&) = delete;
    TChargement& operator=(const TChargement&) = delete;
    // Stores AValeur (taken over; destroyed when the store fails) at the
    // path of AArbre.
    void Ajouter(TProprietes* AArbre, const Chaine& APathProp, TValeurProp* AValeur);
    void Terminer();

   private:
    struct TEtat;
    std::unique_ptr<TEtat> FEtat;
  };

  struct TypeCoupleEnumere {
    Chaine PathProp;            // the full dotted path from the enumerated tree
    TypeValeurProp ValeurProp;  // a view
  };

  // Depth-first walk of the leaves, in name order at each level; owned by
  // the caller. An empty sub-tree yields nothing.
  class TEnumerateurProprietes : public TObject {
   public:
    TEnumerateurProprietes(const TProprietes* AProps, Chaine APrefixe);
    ~TEnumerateurProprietes() override;
    bool MoveNext();
    TypeCoupleEnumere GetCurrent() const;

   private:
    const TProprietes* Props;
    int32_t Indice = -1;
    Chaine Prefixe;
    TPossede<TEnumerateurProprietes> Fils;
  };

  enum TypeSensLiaison : uint8_t {
    sLire = 0,    // tree to variable
    sEcrire = 1,  // variable to tree
  };

  TProprietes() = default;
  ~TProprietes() override;

  // Destroys every entry's value and empties the list.
  void Vider();
  // A new tree owning copies of every sub-tree and blob.
  TProprietes* CreerCopie() const;

  // Stores a value object at a path, creating the missing sub-trees on the
  // way; the tree takes AValeur over (it is destroyed when the store fails).
  // AModifiable false refuses an existing name with the list's duplicate
  // error; true replaces the entry's value.
  void SetValeur(const Chaine& APathProp, TValeurProp* AValeur, bool AModifiable);
  void Ajouter(const Chaine& APathProp, const TypeValeurProp& AVal);
  void Affecter(const Chaine& APathProp, const TypeValeurProp& AVal);
  void AjouterIntegers(const Chaine& APathProp, const std::vector<int32_t>& AValeurs);
  void AffecterIntegers(const Chaine& APathProp, const std::vector<int32_t>& AValeurs);
  void AjouterStrings(const Chaine& APathProp, const std::vector<Chaine>& AValeurs);
  void AffecterStrings(const Chaine& APathProp, const std::vector<Chaine>& AValeurs);
  void AjouterSet(const Chaine& APathProp, const void* ASet, int32_t ATaille);
  void AffecterSet(const Chaine& APathProp, const void* ASet, int32_t ATaille);
  void AjouterBlob(const Chaine& APathProp, const void* ABuffer, int32_t ATaille);
  void AffecterBlob(const Chaine& APathProp, const void* ABuffer, int32_t ATaille);
  void AjouterBlob(const Chaine& APathProp, TStream* AStream);
  void AffecterBlob(const Chaine& APathProp, TStream* AStream);

  // The converted stored value when the path exists (a kind mismatch
  // raises), else ADefault. The sub-tree form returns a view.
  int32_t Get(const Chaine& APathProp, int32_t ADefault) const;
  uint32_t Get(const Chaine& APathProp, uint32_t ADefault) const;
  int64_t Get(const Chaine& APathProp, int64_t ADefault) const;
  long double Get(const Chaine& APathProp, long double ADefault) const;
  TDateTime Get(const Chaine& APathProp, TDateTime ADefault) const;
  Chaine Get(const Chaine& APathProp, const Chaine& ADefault) const;
  Chaine Get(const Chaine& APathProp, const char16_t* ADefault) const { return Get(APathProp, Chaine(ADefault)); }
  bool Get(const Chaine& APathProp, bool ADefault) const;
  TProprietes* Get(const Chaine& APathProp, TProprietes* ADefault) const;
  std::vector<int32_t> GetIntegers(const Chaine& APathProp, const std::vector<int32_t>& ADefault) const;
  std::vector<Chaine> GetStrings(const Chaine& APathProp, const std::vector<Chaine>& ADefault) const;
  // When the path exists: copies the first ATaille bytes (at most 32) of the
  // stored set and returns true; else false and ASet untouched.
  bool GetSet(const Chaine& APathProp, void* ASet, int32_t ATaille) const;
  // The stored bytes; empty when absent or not a blob.
  std::vector<uint8_t> GetBlob(const Chaine& APathProp) const;
  // When the path exists, writes the stored bytes to ACible, then sets
  // ACible's position to 0.
  void BlobToStream(const Chaine& APathProp, TStream* ACible) const;
  // A view; absent: EExceptionProprieteInexistante "Propriété non trouvée : %s".
  TypeValeurProp GetAvecException(const Chaine& APathProp) const;
  bool ProprieteExiste(const Chaine& APathProp) const;
  // Removes the entry; with ASupprimerPropsVide, sub-trees emptied by the
  // removal go too. False when nothing was removed.
  bool Supprimer(const Chaine& APathProp, bool ASupprimerPropsVide);
  // Takes the sub-tree at the path out of the tree; the caller owns it.
  // Nil when the path is absent or its entry is not a sub-tree.
  TProprietes* DetacherSousPropriete(const Chaine& APathProp);
  int32_t NbProprietes() const { return static_cast<int32_t>(FProps.size()); }
  // Name and view of the direct entry ANumero (from 0, in name order).
  void GetPropNumero(int32_t ANumero, Chaine& ANom, TypeValeurProp& AValeur) const;
  // For each leaf path of this tree that ASource holds, takes ASource's value
  // (and removes it from ASource when APurgerSource).
  void Update(TProprietes* ASource, bool APurgerSource);
  TEnumerateurProprietes* GetEnumerator() const;

  void Lier(const Chaine& APathProp, int32_t& AVal, TypeSensLiaison AMode);
  void Lier(const Chaine& APathProp, uint32_t& AVal, TypeSensLiaison AMode);
  void Lier(const Chaine& APathProp, int64_t& AVal, TypeSensLiaison AMode);
  void Lier(const Chaine& APathProp, long double& AVal, TypeSensLiaison AMode);
  void Lier(const Chaine& APathProp, TDateTime& AVal, TypeSensLiaison AMode);
  void Lier(const Chaine& APathProp, Chaine& AVal, TypeSensLiaison AMode);
  void Lier(const Chaine& APathProp, bool& AVal, TypeSensLiaison AMode);
  // sEcrire hands the caller's tree over to this tree; sLire gives a view.
  void Lier(const Chaine& APathProp, TProprietes*& AVal, TypeSensLiaison AMode);
  void Lier(const Chaine& APathProp, std::vector<int32_t>& AVal, TypeSensLiaison AMode);
  void Lier(const Chaine& APathProp, std::vector<Chaine>& AVal, TypeSensLiaison AMode);
  // A one-byte enumeration: sLire takes the low byte of the entry's 32-bit
  // integer slot without a kind check; sEcrire adds it as tvInteger.
  void LierEnum(const Chaine& APathProp, uint8_t& AVal, TypeSensLiaison AMode);
  void LierSet(const Chaine& APathProp, void* AVal, int32_t ATaille, TypeSensLiaison AMode);
  // sLire: BlobToStream; sEcrire: AffecterBlob from the stream's position.
  void LierBlob(const Chaine& APathProp, TStream* AVal, TypeSensLiaison AMode);

  // Cuts a path at its first ".": a path beginning with "." raises
  // "Séparateur "." mal placé dans "<path>"".
  static void SeparerPath(const Chaine& APathProp, Chaine& ATete, Chaine& AReste);

 protected:
  // Called after each change of the entries made through this tree, deeper
  // paths included: a value stored or replaced, an entry removed or
  // detached, the tree emptied. A sub-tree changed through a view of it
  // signals only itself.
  virtual void Changement() {}

 private:
  using TypeEntree = std::pair<Chaine, TPossede<TValeurProp>>;

  // Position of the name, or -(insertion point + 1).
  int32_t Chercher(const Chaine& ANom) const;
  bool ChercherValeur(const Chaine& APathProp, TypeValeurProp& AValeur) const;
  void Inserer(const Chaine& ANom, TPossede<TValeurProp> AValeur);
  // Removes the direct entry ANumero and frees its value.
  void RetirerEntree(int32_t ANumero);
  // The walk of SetValeur over the entries as AAcces reaches them: the
  // sorted list itself, or the index of a bulk load.
  struct TAccesListe;
  template <class TAcces>
  static void Ranger(TProprietes* ARacine, const Chaine& APathProp, TPossede<TValeurProp> AValeur, bool AModifiable,
                     TAcces& AAcces);

  std::vector<TypeEntree> FProps;
};
