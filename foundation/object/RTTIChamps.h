// The field catalogue of a record type and the multi-field key comparator.
//
// `CreerInfosChamps` walks a record's description once and lists every
// field: top fields, the fields of nested records ("b.c") and the cells of
// arrays indexed by an enumeration ("t[X]", "t[X].d"), each with its offset
// from the start of the top record, its size, kind, comparer and text form.
// The data engine builds one catalogue per table; its indexes order records
// with a `TypeComparateurChamps` built from field names ("!" before a name
// makes that key descending); its debug views print records field by field.
//
// Thread contract: a catalogue is built and read by one thread at a time.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/object/RTTIComparateurs.h"
#include "foundation/object/TObject.h"
#include "foundation/object/TypeInfo.h"
#include "foundation/serial/Streams.h"

class TInfosChamps;
TInfosChamps* CreerInfosChamps(PTypeInfo ATypeInfo);

// One field of a catalogue; owned by its catalogue.
class TInfoChamp : public TObject {
 public:
  TInfoChamp(Chaine ANomChamp, TInfoChamp* AParent, int32_t AOffset, PTypeInfo ATypeInfo, int32_t ASize);

  // The full name: "a", "b.c", "t[X]", "t[X].d".
  const Chaine& NomChamp() const { return FNomChamp; }
  // The nested record or the array this field belongs to, or nullptr.
  TInfoChamp* Parent() const { return FParent; }
  // From the start of the top record.
  int32_t Offset() const { return FOffset; }
  // In bytes; -1 when the field has no type information.
  int32_t Size() const { return FSize; }
  PTypeInfo GetTypeInfo() const { return FTypeInfo; }
  TTypeKind TypeKind() const { return FTypeKind; }
  TComparateur_ Comparateur() const { return FComparateur; }
  void SetComparateur(TComparateur_ c) { FComparateur = c; }
  TClassStringReprDecl StringRepr() const { return FStringRepr; }
  // For an array indexed by an enumeration: the index values' names.
  const std::vector<Chaine>& ValeursEnum() const { return FValeursEnum; }
  // What the record's declaration says of this field (kept only in memory,
  // ident, referenced table, SQL column); none for array cells.
  const TAttributsChamp& Attributs() const { return FAttributs; }

  // The content of this field in the record at AData: by the field's text
  // form, else by the generic text of its type; any failure gives
  // "<Invalide, exception dans TInfoChamp.StrContenuChamp>".
  Chaine StrContenuChamp(const void* AData) const;
  // "Numero @4 : tkInteger".
  Chaine ToString() const;
  // True when an ancestor (parent, grandparent ...) has a text form.
  bool Parent_Has_Repr() const;
  // True when this field or an ancestor is declared `Secret()`.
  bool EstSecret() const;
  // The content for a listing: StrContenuChamp, or "***" for a secret field.
  Chaine StrContenuAffiche(const void* AData) const;

 private:
  friend class TInfosChamps;
TInfosChamps* CreerInfosChamps(PTypeInfo ATypeInfo);
  Chaine FNomChamp;
  TInfoChamp* FParent;
  int32_t FOffset;
  int32_t FSize;
  PTypeInfo FTypeInfo;
  TTypeKind FTypeKind;
  TComparateur_ FComparateur;
  TClassStringReprDecl FStringRepr;
  std::vector<Chaine> FValeursEnum;
  TAttributsChamp FAttributs;
};

// Which fields a listing shows: every field, or the fields a reader sees
// (a field covered by an ancestor's text form is left out, and so is a
// nested record without a text form of its own, whose fields are listed).
enum TypeModeFiltreChamps : uint8_t { mfRaw, mfStd };

// A memory stream of texts, each a 32-bit little-endian signed byte count
// followed by that many bytes of UTF-8.
class TDebugStream : public TMemoryStream {
 public:
  // Writes one entry at the stream's position.
  void AjouterChaine(const Chaine& AChaine);
  // Reads entries from the start of the ATaille bytes at ABytes while at
  // least two bytes remain and the count read is not negative; an entry
  // whose count or bytes would reach past ATaille ends the reading.
  static std::vector<Chaine> Decoder(const void* ABytes, int64_t ATaille);
};

class TInfosChamps : public TObject {
 public:
  TInfosChamps();

  // The field whose full name equals ANomChamp ignoring case, or nullptr.
  TInfoChamp* GetInfoChamp(const Chaine& ANomChamp) const;
  // With "[*]": for each index value V of the array named before "[*]", the
  // field named with "[*]" replaced by "[V]" (nullptr where there is none);
  // empty when there is no such array indexed by an enumeration. Without
  // "[*]": one element, the field or nullptr.
  std::vector<TInfoChamp*> GetChamps(const Chaine& ANomChamp) const;
  // Every field, in creation order.
  std::vector<TInfoChamp*> GetListeChamps() const;
  int Count() const { return FChamps.Count(); }

  // The fields whose bytes differ between two records of the type, in
  // creation order; a field without type information is never reported,
  // and text fields compare by their texts.
  std::vector<TInfoChamp*> CompareContenus(const void* AContenu1, const void* AContenu2) const;
  // One text per field, its content, preceded by its full name and ":"
  // when AAvecNomChamp. In this listing and the next, a field declared
  // `Secret()`, or inside one, shows "***" in place of its content.
  std::vector<Chaine> StrContenu(const void* AData, bool AAvecNomChamp) const;
  // One entry per field that passes the filter: its ToString, its content,
  // or "<>" (the content of a record that does not exist).
  void AjouterNomsChamps(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;
  void AjouterStrContenu(const void* AData, TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;
  void AjouterContenuInexistant(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;
  // Every field's ToString followed by "; ".
  Chaine ToString() const;

  // Adds a field (the catalogue takes it); a full name already present
  // raises "Doublons non autorisés".
  void Ajouter(TInfoChamp* AChamp);

 private:
  friend TInfosChamps* CreerInfosChamps(PTypeInfo ATypeInfo);
  // Lists the fields of record type X under AParent, at ABase, named APrefixe + name.
  void Parcourir(PTypeInfo X, TInfoChamp* AParent, int32_t ABase, const Chaine& APrefixe);

  std::unordered_map<Chaine, TInfoChamp*> FChampsParNom;  // by lower-case full name
  TObjectList FChamps;                                     // creation order, owning
};

// Builds the catalogue of a record type (empty for any other type); the
// caller owns it (Liberer).
TInfosChamps* CreerInfosChamps(PTypeInfo ATypeInfo);

// Raised when a key comparator cannot be built.
class EExceptionErreurCreationIndex : public Exception {
 public:
  using Exception::Exception;
};

// Chooses the comparer of a key field in place of the field's own (a table
// whose indexes order by rules of their own); nullptr: the field's own.
using TChoixComparateurChamp = TComparateur_ (*)(const TInfoChamp& AChamp);

// One key field of a key comparator.
struct TypeComparateur {
  TInfoChamp* FField = nullptr;
  int32_t FOffset = 0;
  TComparateur_ FComparateur = nullptr;
  bool FInverse = false;  // descending
};

// An ordering of records by a list of key fields.
struct TypeComparateurChamps {
  std::vector<TypeComparateur> FComparateurs;
  int32_t FNbChamps = 0;  // key fields in use; 0 after a failed construction

  TypeComparateurChamps() = default;
  // Keys named in ANomsChamps, looked up in AInfos; see Initialiser.
  TypeComparateurChamps(const std::vector<Chaine>& ANomsChamps, const TInfosChamps* AInfos,
                        TChoixComparateurChamp AChoix = nullptr);
  // One ascending key per field (offset 0 and no comparer for a nullptr).
  explicit TypeComparateurChamps(const std::vector<TInfoChamp*>& AChamps);

  // Rebuilds the keys from names ("!" first: descending). An unknown field
  // raises EExceptionErreurCreationIndex "Erreur lors de la création de
  // l'index : Champ "<nom>" inexistant ou infos RTTI non renseignées ! : ",
  // a field without comparer "Erreur lors de la création de l'index : par de
  // comparateur pour le champ "<nom>""; either leaves no key field in use.
  // AChoix, when given, chooses each field's comparer.
  void Initialiser(const std::vector<Chaine>& ANomsChamps, const TInfosChamps* AInfos,
                   TChoixComparateurChamp AChoix = nullptr);

  // The first non-zero result of the key fields in order (negated when
  // descending), 0 when all are equal; only the first ANbChamps keys when
  // ANbChamps > 0.
  int32_t Comparer(const void* A, const void* B, int32_t ANbChamps = 0) const;
  // The key fields in use, in order.
  std::vector<TInfoChamp*> GetChamps() const;
  // "[a, !b, (nil)]".
  Chaine ToStr() const;
};
