// The common form of the product's net tables.
//
// Every product table has a net table that reads its articles from the data
// server's stream or from a base file, writes them back and applies the
// orders the server pushes. They are built once here:
//
// - `TNetXiZV`, over the engine's single-file net table, keeps the product
//   base; its articles carry the check value before them from bases of
//   8.0.2 on (the writer always writes it); it warns of an ident counter
//   behind the idents read for bases read from 6.0.99.0 on.
// - `TNetXiZVType<TX, TNetX>`: the generic member on the pair in-memory
//   record TX, stored record TNetX (the generic `TNetXiTypeSur` over the
//   product layer; the tables common to the maker's products have it over
//   their own layer, nettables/NetXiCommunProduits.h). The stored record is
//   declared once (docs/Declarations.md): with ZV_ENREGISTREMENT_FIXE it is a fixed block
//   of its declared size, each field at its declared offset, bytes not
//   declared written as zeros and never read (a packed block is a struct
//   declared under #pragma pack(1)); with ZV_ENREGISTREMENT it is written field by
//   field through the formatter (a Boolean as one byte, an enumeration as
//   its ordinal on four bytes). Its references are
//   declared on its fields (`ReferenceStricte`, `ReferenceOptionnelle`,
//   `ReferenceSouple`, with the target table and the record's field of the
//   article number), and its other fields are copied by name: the generic
//   `DeserialiserArticle` / `SerialiserArticle` follow that declaration, and
//   a member overrides them only for what they do not say. Written field
//   by field, a Boolean is one byte and an enumeration a Cardinal, or one
//   byte where the record's layout says so (`EnumeresSurUnOctetZV`). The
//   command of a received order (C, M, S) reaches the typed conversion; an
//   article read is a creation. Every
//   enumeration and set read (from a file, the stream or an order) is
//   checked against its type; a value out of range drops the article
//   ("LireArticle %s : Erreur de convertion") and the reading goes on.
// - The choice of a table's class by the base's version comes from a table
//   of thresholds declared as data (`TypeDispositionNetXi`), never from a
//   class's name: the first threshold (strictly lower, three numbers) that
//   the version passes gives its layout, none gives the current one.
// - `TNetXiZVMinimale`: the least form of a table whose own unit comes
//   later: it reads and writes an empty datum (ident counter and count 0)
//   and refuses, by the table's name, one that holds articles.
//
// Thread contract: as the base's.
#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <map>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/system/Version.h"
#include "data/netbase/NetXi.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/text/ChaineCompacte.h"
#include "nettables/StructureNetXiZV.h"
#include "users/netbase/ConversionsIdent.h"

class TBaseXiZV;
class TNetBase;

// --- Versions ---

// A layout of a table older than its current one: used for the bases
// strictly lower than Version.SousVersion.Release; its class's name.
struct TypeDispositionNetXi {
  uint32_t Version = 0, SousVersion = 0, Release = 0;
  std::u16string_view Classe;
};

// The index of the first older layout the version passes, or -1 for the
// current layout.
int ChoisirDisposition(const TypeVersion& AVersion, std::span<const TypeDispositionNetXi> ADispositions);

// --- Product layer over the engine's net table ---

// The structure description that a net table gives of its table (its SQL
// form): nothing in the common form, each member its own.
// GetInfosStructure: the description, false when the table gives none;
// AStructures holds the descriptions already made, by Xi class name.
// GetValeursStructure: the column values of one stored record (the table's
// stored record type).
struct IStructureNetXi : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{D3C39B7E-2FAF-490F-A76D-29348C0BE22B}");
  virtual bool GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) = 0;
  virtual void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) = 0;
};

class TNetXiZV : public TNetXiMonoFichier, public virtual IStructureNetXi {
  ZV_INTERFACES(TNetXiMonoFichier, IStructureNetXi)
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  TNetXiZV(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV);

  TBaseXiZV* BaseXiZV() const { return FBaseXiZV; }
  // The version of the base being read or written, and the version read.
  TypeVersion VersionBase() const;
  TypeVersion VersionLue() const;

  // The check value from 8.0.2 on.
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override;
  // From bases read at 6.0.99.0 or later.
  bool AvertirDesynchronisationCompteur() override;
  // The table's header: the engine's 8 bytes (ident counter, count), except
  // in a table's own file of a multi-file base (a multi-file formatter),
  // where the first article-sized block of the table's data is its header
  // and the count is what follows divided by the article's size (a last
  // partial block is not an article); the ident counter is then rebuilt
  // from the idents read. A file shorter than that block raises the
  // engine's "%s : Erreur lecture entête".
  void LireEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  bool GetInfosStructure(const TStructuresTable&, TStructureTable&) override { return false; }
  void GetValeursStructure(const TDictionnaireStructureChamp&, const void*) override {}

  // The table of that class name in the base, nil when none.
  TXiClientServeur_* TableDeNom(std::u16string_view ANomClasse) const;

 private:
  TBaseXiZV* FBaseXiZV;
};

// Raised by a DeserialiserArticle: the article is dropped with AErreur as
// its cause.
[[noreturn]] void ErreurDeserialisationArticle(TNetXi* ATable, const Chaine& ATexte);
// Why the stored bytes of a fixed layout of type AType were refused: for a
// short string whose length exceeds its capacity, the short string's own
// conversion error ("Une chaîne courte ANSI de taille 26 ne peut être
// traitée en tant que TypeChaineCourte25Ansi"), the first in field order;
// else "Valeur hors bornes" (an enumeration or a set out of its type).
Chaine TexteDispositionRefusee(PTypeInfo AType, const uint8_t* AOctets);

// True for a stored record written field by field whose enumerations are
// one byte each in the product's files (specialised beside the record);
// otherwise an enumeration goes as a Cardinal.
template <class TNetX>
inline constexpr bool EnumeresSurUnOctetZV = false;

namespace DetailNetXiZV {
template <class T>
using Membres = boost::describe::describe_members<T, boost::describe::mod_public>;

template <class TNetX, class D>
inline constexpr TAttributsChamp Attributs = AttributsChampDeclares(static_cast<const TNetX*>(nullptr), D::name);

template <class T>
struct EstTableauOctets : std::false_type {};
template <size_t N>
struct EstTableauOctets<std::array<uint8_t, N>> : std::true_type {};

template <class T>
constexpr size_t IndexChamp(std::string_view ANom) {
  size_t i = 0, r = static_cast<size_t>(-1);
  boost::mp11::mp_for_each<Membres<T>>([&](auto d) {
    if (r == static_cast<size_t>(-1) && ANom == d.name) r = i;
    ++i;
  });
  return r;
}
// The offset of a field in T (a packed layout's fields included).
template <class T, class M>
size_t OffsetChamp(M T::*AMembre) {
  // The address arithmetic needs an object's storage, not a live object.
  union Stockage {
    Stockage() {}
    ~Stockage() {}
    char Octet;
    T Valeur;
  };
  static Stockage s;
  return static_cast<size_t>(reinterpret_cast<const char*>(&(s.Valeur.*AMembre)) -
                             reinterpret_cast<const char*>(&s.Valeur));
}
// AFaire(stored field, the record's field, attributes) for each field of
// the stored record that the record holds, by name or as the number of a
// reference, in the stored record's order. A stored record nested in the
// stored record (an address) stands for the record's field of the same
// name and another type: its own fields are walked the same way. Any other
// field of the same name whose value does not go over as it stands is the
// member's own to convert.
template <class TNetX, class TX, class FNet, class FX, class Fn>
void PourChaqueChamp(FNet& ANet, FX& AX, Fn AFaire) {
  boost::mp11::mp_for_each<Membres<TNetX>>([&](auto d) {
    constexpr TAttributsChamp a = AttributsChampDeclares(static_cast<const TNetX*>(nullptr), decltype(d)::name);
    constexpr size_t i = IndexChamp<TX>(a.TableNet.empty() ? std::string_view(decltype(d)::name) : a.ChampLocal);
    if constexpr (i != static_cast<size_t>(-1)) {
      using M = boost::mp11::mp_at_c<Membres<TX>, i>;
      using TChampNet = std::remove_cvref_t<decltype(ANet.*d.pointer)>;
      auto& champX = AX.*M::pointer;
      using TChampX = std::remove_cvref_t<decltype(champX)>;
      if constexpr (a.TableNet.empty() && !std::is_same_v<TChampX, TChampNet> && !std::is_trivially_copyable_v<TNetX> &&
                    boost::describe::has_describe_members<TChampNet>::value &&
                    boost::describe::has_describe_members<TChampX>::value) {
        PourChaqueChamp<TChampNet, TChampX>(ANet.*d.pointer, champX, AFaire);
      } else {
        static_assert(a.TableNet.empty() || (std::is_same_v<TChampX, uint32_t> && std::is_same_v<TChampNet, uint32_t>),
                      "a stored reference and its record's field are Cardinals");
        constexpr auto attributs =
            std::integral_constant<const TAttributsChamp*, &DetailNetXiZV::Attributs<TNetX, decltype(d)>>{};
        // A field whose value does not go over as it stands is the member's.
        if constexpr (std::is_assignable_v<TChampX&, const TChampNet&> && std::is_assignable_v<TChampNet&, const TChampX&>) {
          if constexpr (std::is_trivially_copyable_v<TNetX>) {
            // A packed layout puts fields at any offset: each value goes through
            // an aligned copy, never through a reference into the layout.
            using TOctet = std::conditional_t<std::is_const_v<FNet>, const unsigned char, unsigned char>;
            TOctet* octets = reinterpret_cast<TOctet*>(std::addressof(ANet)) + OffsetChamp<TNetX>(d.pointer);
            TChampNet champNet;
            std::memcpy(&champNet, octets, sizeof champNet);
            if constexpr (std::is_const_v<FNet>) {
              AFaire(static_cast<const TChampNet&>(champNet), champX, attributs);
            } else {
              AFaire(champNet, champX, attributs);
              std::memcpy(octets, &champNet, sizeof champNet);
            }
          } else {
            AFaire(ANet.*d.pointer, champX, attributs);
          }
        }
      }
    } else {
      static_assert(a.TableNet.empty(), "the record has no field for a stored reference's article number");
    }
  });
}
}  // namespace DetailNetXiZV

// The product base's table of that class name, nil when none (or no base).
TXiClientServeur_* TableZVDeNom(TBaseXiZV* ABaseXiZV, std::u16string_view ANomClasse);

// The conversions a stored record's declaration gives, for any pair of
// stored record and record (a whole article, or a part of one as an
// address): references translated in the tables ATableDeNom(class name)
// gives, on behalf of ATableAppelante (errors added to AErreur, never
// cleared), fields of the same name copied, the record's other fields left
// as they are.
template <class TNetX, class TX, class FTableDeNom>
void DeserialiserChampsDeclares(const TNetX& ANet, TX& AX, FTableDeNom ATableDeNom, TXiClientServeur_* ATableAppelante,
                                TRef<IErreur>& AErreur) {
  DetailNetXiZV::PourChaqueChamp<TNetX, TX>(ANet, AX, [&](const auto& AChampNet, auto& AChampX, auto AAttributs) {
    constexpr const TAttributsChamp& a = *decltype(AAttributs)::value;
    if constexpr (!a.TableNet.empty())
      AChampX = IdentEnNumeroOuErreur(ATableDeNom(a.TableNet), AChampNet, a.ZeroManquant,
                                      ATableAppelante, AErreur, a.AvecDefaut, 0);
    else
      AChampX = AChampNet;
  });
}
template <class TNetX, class TX, class FTableDeNom>
void SerialiserChampsDeclares(const TX& AX, TNetX& ANet, FTableDeNom ATableDeNom, TXiClientServeur_* ATableAppelante,
                              TRef<IErreur>& AErreur) {
  DetailNetXiZV::PourChaqueChamp<TNetX, TX>(ANet, AX, [&](auto& AChampNet, const auto& AChampX, auto AAttributs) {
    constexpr const TAttributsChamp& a = *decltype(AAttributs)::value;
    if constexpr (!a.TableNet.empty())
      AChampNet = NumeroEnIdentOuErreur(ATableDeNom(a.TableNet), AChampX,
                                        a.EcritureDistincte ? a.EcritureZeroManquant : a.ZeroManquant,
                                        ATableAppelante, AErreur,
                                        a.EcritureDistincte ? a.EcritureAvecDefaut : a.AvecDefaut, 0);
    else
      AChampNet = AChampX;
  });
}

// The generic member over its layer TBase (the product's `TNetXiZV`, or the
// layer of the tables common to the maker's products): TBase gives the
// table's own Xi table and `TableDeNom`. TNetX's layout is read and written
// whole here; a member overrides the typed operations below for what its
// declaration does not say (defaults of fields the stored record lacks,
// derived fields).
template <class TBase, class TX, class TNetX>
class TNetXiTypeSur : public TBase {
 public:
  using TBase::TBase;
  using TypeX = TX;
  using TypeNetX = TNetX;
  // The layer below the generic member (the engine's steps a member that
  // reads another stored record goes back to).
  using Couche = TBase;
  static constexpr bool KFixe = std::is_trivially_copyable_v<TNetX>;

  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override {
    TBase::InitialiserInfosArticle(AInfos);
    AInfos.TailleNetArticle = KFixe ? TypeInfo<TNetX>()->Taille : static_cast<int32_t>(sizeof(TNetX));
    AInfos.TailleMinimaleNetArticle = KFixe ? 0 : TailleMinimaleChampParChamp(TypeInfo<TNetX>());
    AInfos.TailleNetArticlePersistanteFixe = KFixe;
    AInfos.NetArticleAvecFinalisation = !KFixe;
  }

  // --- SQL description ---
  // The description declared with ZV_STRUCTURE_NET_ZV (nettables/StructureNetXiZV.h);
  // none: the table gives no description.
  virtual const TStructureNetZV* StructureNet() const { return nullptr; }
  bool GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) override {
    const TStructureNetZV* s = StructureNet();
    return s && DecrireStructureNetZV(*s, AStructures, AInfos);
  }
  // ANetArticle: a TNetX.
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override {
    if (const TStructureNetZV* s = StructureNet()) ValeursStructureNetZV(*s, AChamps, ANetArticle);
  }

  // --- Typed steps ---
  // Stored record -> record: references translated, fields of the same name
  // copied; the others as the table initialised them.
  virtual void DeserialiserArticle(const TNetX& ANet, TX& AX, TRef<IErreur>& AErreur, T_NetCommande ACommande) {
    DeserialiserChampsDeclares(
        ANet, AX, [this](std::u16string_view ANom) { return this->TableReferencee(ANom); }, this->FXi, AErreur);
  }
  virtual void SerialiserArticle(const TX& AX, TNetX& ANet, TRef<IErreur>& AErreur, uint32_t ANumero) {
    SerialiserChampsDeclares(
        AX, ANet, [this](std::u16string_view ANom) { return this->TableReferencee(ANom); }, this->FXi, AErreur);
  }
  // The stored record field by field (a record holding texts).
  virtual void LireNetArticle(IFormatter* AFormatter, TNetX& ANet) {
    if constexpr (!KFixe) LireChampParChamp(AFormatter, ANet);
  }
  virtual void EcrireNetArticle(IFormatter* AFormatter, const TNetX& ANet) {
    if constexpr (!KFixe) EcrireChampParChamp(AFormatter, ANet);
  }

  // --- Engine's steps ---
  // A record written field by field is not its bytes: the engine's buffer
  // of an article that is not the table's own (a received or sent order's)
  // holds a handle to the record read or converted for it, so that each
  // order carries its own article however many are read before they are
  // carried out. The table's own buffer (one article at a time) uses the
  // table's slot, unless it holds an order's handle copied into it.
  // The command of the order being carried out reaches the conversion (M
  // for a modification order); an article read from a file or a stream is
  // a load (C), whatever order came before.
  void FaireAvantTraitementCommande(T_NetCommande ACommande, uint32_t ANumero) override {
    FCommandeRecue = ACommande;
    TBase::FaireAvantTraitementCommande(ACommande, ANumero);
  }
  void LireNetArticle_(IFormatter* AFormatter, std::vector<uint8_t>& ANetArticle) override {
    FCommandeRecue = C;
    TBase::LireNetArticle_(AFormatter, ANetArticle);
    if constexpr (!KFixe) {
      TArticleNetLu& a = PlacePour(ANetArticle.data());
      a = TArticleNetLu{};
      FHorsBornes = false;
      LireNetArticle(AFormatter, a.Net);
      a.HorsBornes = FHorsBornes;
    }
  }
  // A fixed stored record is read where it lies.
  const uint8_t* NetArticleEnPlace_(IFormatter* AFormatter) override {
    if constexpr (!KFixe) return nullptr;
    const uint8_t* o = this->NetArticleFixeEnPlace(AFormatter);
    if (o) FCommandeRecue = C;
    return o;
  }
  void EcrireNetArticle_(IFormatter* AFormatter, const std::vector<uint8_t>& ANetArticle) override {
    TBase::EcrireNetArticle_(AFormatter, ANetArticle);
    if constexpr (!KFixe) {
      const TArticleNetLu* a = Trouver(ANetArticle.data());
      EcrireNetArticle(AFormatter, a ? a->Net : TNetX{});
    }
  }
  void DeserialiserArticle_(const uint8_t* ANetArticle, void* AXiArticle, TRef<IErreur>& AErreur,
                            TObject*) override {
    const T_NetCommande commande = std::exchange(FCommandeRecue, C);
    if constexpr (KFixe) {
      TNetX net{};
      // The declared layout, each value checked against its type.
      if (!TypeInfo<TNetX>()->LireDisposition(ANetArticle, &net))
        ErreurDeserialisationArticle(this, TexteDispositionRefusee(TypeInfo<TNetX>(), ANetArticle));
      AErreur = nullptr;
      DeserialiserArticle(net, *static_cast<TX*>(AXiArticle), AErreur, commande);
    } else {
      // The record read is converted where it is kept, without a copy.
      const TArticleNetLu* a = Trouver(ANetArticle);
      if (!a || a->HorsBornes) ErreurDeserialisationArticle(this, u"Valeur hors bornes");
      AErreur = nullptr;
      DeserialiserArticle(a->Net, *static_cast<TX*>(AXiArticle), AErreur, commande);
    }
  }
  void SerialiserArticle_(const void* AXiArticle, uint8_t* ANetArticle, TRef<IErreur>& AErreur,
                          uint32_t ANumero) override {
    TNetX net{};
    AErreur = nullptr;
    SerialiserArticle(*static_cast<const TX*>(AXiArticle), net, AErreur, ANumero);
    if constexpr (KFixe)
      TypeInfo<TNetX>()->EcrireDisposition(&net, ANetArticle);
    else
      PlacePour(ANetArticle) = TArticleNetLu{std::move(net), false};
  }
  void FinaliserNetArticle(std::vector<uint8_t>& ANetArticle) override {
    if constexpr (!KFixe) {
      if (ANetArticle.size() < sizeof(uint64_t)) return;
      if (ANetArticle.data() == this->BufferNetArticle().data()) {
        // The table's own buffer: an order's handle copied into it stays
        // the order's.
        FArticleNet = TArticleNetLu{};
      } else if (const uint64_t p = Poignee(ANetArticle.data())) {
        FArticlesNet.erase(p);
      }
      std::memset(ANetArticle.data(), 0, sizeof(uint64_t));
    }
  }

 protected:
  // Each field in the declared order: a Boolean as 1 byte, a static array
  // of bytes (a scrambled password) as its raw bytes, a nested stored record
  // field by field, any other value by its type (a string as its 4-byte
  // byte count and its text, an enumeration as its 4-byte ordinal, checked).
  void LireChampParChamp(IFormatter* AFormatter, TNetX& ANet) { LireValeurNet(AFormatter, ANet); }
  void EcrireChampParChamp(IFormatter* AFormatter, const TNetX& ANet) { EcrireValeurNet(AFormatter, ANet); }
  // A record whose layout has its enumerations in one byte each
  // (EnumeresSurUnOctetZV) has them so on a binary formatter, checked on
  // reading.
  // TEnr: the stored record the value belongs to (an older layout's own
  // record has its own encoding of enumerations).
  template <class T, class TEnr = TNetX>
  static constexpr bool KUnOctet = EnumeresSurUnOctetZV<TEnr> && std::is_enum_v<T> && sizeof(T) == 1;
  // The integers and floating-point numbers (characters and bool apart).
  template <class T>
  static constexpr bool KNombreBrut =
      (std::is_integral_v<T> || std::is_floating_point_v<T>) && !std::is_same_v<T, bool> &&
      !std::is_same_v<T, char> && !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
      !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t> && (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8);
  template <class T, class TEnr = TNetX>
  void LireValeurNet(IFormatter* AFormatter, T& AValeur) {
    int r = 0;
    if constexpr (KUnOctet<T, TEnr>) {
      if (this->Binaire(AFormatter)) {
        uint8_t o = 0;
        if (!this->LireOctetsDonnee(AFormatter, &o, 1)) throw EExceptionLectureFichier(TRef<IResultat>());
        // Its byte is read: out of its type, the article is dropped.
        if (o < TypeInfo<T>()->MinValue || o > TypeInfo<T>()->MaxValue)
          FHorsBornes = true;
        else
          std::memcpy(static_cast<void*>(&AValeur), &o, 1);
        return;
      }
    }
    if constexpr (std::is_same_v<T, bool>) {
      // One byte, as the binary formatter's Read(bool&) takes it.
      if (const uint8_t* o = this->OctetsEnPlace(AFormatter, 1)) {
        AValeur = *o != 0;
        return;
      }
      r = AFormatter->Read(AValeur);
    } else if constexpr (DetailNetXiZV::EstTableauOctets<T>::value) {
      IBinaryFormatter* b = this->Binaire(AFormatter);
      r = b ? b->Read(static_cast<void*>(AValeur.data()), static_cast<int>(AValeur.size())) : -1;
    } else if constexpr (KNombreBrut<T>) {
      // A number is its raw bytes on a binary formatter, as its type's read
      // takes them; read here without the walk through its type.
      if (const uint8_t* o = this->OctetsEnPlace(AFormatter, sizeof(T))) {
        std::memcpy(&AValeur, o, sizeof(T));
        return;
      }
      if (this->Binaire(AFormatter)) {
        if (!this->LireOctetsDonnee(AFormatter, &AValeur, sizeof(T))) throw EExceptionLectureFichier(TRef<IResultat>());
        return;
      }
      r = AFormatter->PrmRead(&AValeur, TypeInfo<T>());
    } else {
      if constexpr (boost::describe::has_describe_members<T>::value) {
        if (TypeInfo<T>()->FormeSimple == fsAucune) {
          boost::mp11::mp_for_each<DetailNetXiZV::Membres<T>>([&](auto d) {
            using TChamp = std::remove_cvref_t<decltype(AValeur.*d.pointer)>;
            this->template LireValeurNet<TChamp, TEnr>(AFormatter, AValeur.*d.pointer);
          });
          return;
        }
      }
      try {
        // A compact text's UTF-8 bytes are taken as they lie on the stream
        // being read, without going through UTF-16; any other formatter
        // reads it as its type says.
        if constexpr (std::is_same_v<T, ChaineCompacte>) {
          if (this->FBrutEnCours && AFormatter == this->FFormatterEnCours)
            r = this->FBrutEnCours->LireTexteCompact(AValeur);
          else
            r = AFormatter->PrmRead(&AValeur, TypeInfo<T>());
        } else {
          r = AFormatter->PrmRead(&AValeur, TypeInfo<T>());
        }
      } catch (const ERangeError&) {
        // Its bytes are read: the article is dropped, the next read in step.
        FHorsBornes = true;
      }
    }
    if (r < 0) throw EExceptionLectureFichier(TRef<IResultat>());
  }
  template <class T>
  void EcrireValeurNet(IFormatter* AFormatter, const T& AValeur) {
    int r = 0;
    if constexpr (KUnOctet<T>) {
      if (IBinaryFormatter* b = this->Binaire(AFormatter)) {
        uint8_t o = 0;
        std::memcpy(&o, static_cast<const void*>(&AValeur), 1);
        if (b->Write(&o, 1) < 0) throw EExceptionEcritureFichier(TRef<IResultat>());
        return;
      }
    }
    if constexpr (std::is_same_v<T, bool>) {
      r = AFormatter->Write(AValeur);
    } else if constexpr (DetailNetXiZV::EstTableauOctets<T>::value) {
      IBinaryFormatter* b = this->Binaire(AFormatter);
      r = b ? b->Write(static_cast<const void*>(AValeur.data()), static_cast<int>(AValeur.size())) : -1;
    } else {
      if constexpr (boost::describe::has_describe_members<T>::value) {
        if (TypeInfo<T>()->FormeSimple == fsAucune) {
          boost::mp11::mp_for_each<DetailNetXiZV::Membres<T>>(
              [&](auto d) { EcrireValeurNet(AFormatter, AValeur.*d.pointer); });
          return;
        }
      }
      r = AFormatter->PrmWrite(&AValeur, TypeInfo<T>());
    }
    if (r < 0) throw EExceptionEcritureFichier(TRef<IResultat>());
  }

  // The table a declared reference names (TableDeNom), looked up once per
  // name: the names are the declarations' own texts, so the cache goes by
  // their address; it is kept while the base holds as many tables as when
  // it was filled (a base only ever gains tables).
  TXiClientServeur_* TableReferencee(std::u16string_view ANom) {
    const int32_t tables = this->FBaseXi ? this->FBaseXi->NombreTables() : -1;
    if (tables != FNombreTablesReferencees) {
      FTablesReferencees.clear();
      FNombreTablesReferencees = tables;
    }
    for (const TTableReferencee& t : FTablesReferencees)
      if (t.Nom.data() == ANom.data() && t.Nom.size() == ANom.size()) return t.Table;
    TXiClientServeur_* table = this->TableDeNom(ANom);
    FTablesReferencees.push_back({ANom, table});
    return table;
  }

  // The stored record of a layout written field by field, between its
  // reading and its conversion (and its conversion and its writing): the
  // table's own slot, and those of the orders' buffers by their handle.
  struct TArticleNetLu {
    TNetX Net{};
    bool HorsBornes = false;
  };
  TArticleNetLu FArticleNet;
  std::map<uint64_t, TArticleNetLu> FArticlesNet;
  uint64_t FDernierePoignee = 0;
  // Set by LireChampParChamp for the article being read.
  bool FHorsBornes = false;
  // The command of the order whose article is converted next.
  T_NetCommande FCommandeRecue = C;
  struct TTableReferencee {
    std::u16string_view Nom;
    TXiClientServeur_* Table;
  };
  std::vector<TTableReferencee> FTablesReferencees;
  int32_t FNombreTablesReferencees = -2;

 private:
  static uint64_t Poignee(const uint8_t* AOctets) {
    uint64_t p;
    std::memcpy(&p, AOctets, sizeof p);
    return p;
  }
  // The record a buffer holds, nil when none.
  const TArticleNetLu* Trouver(const uint8_t* AOctets) const {
    static_assert(KFixe || sizeof(TNetX) >= sizeof(uint64_t), "the buffer holds a handle");
    if (const uint64_t p = Poignee(AOctets)) {
      auto it = FArticlesNet.find(p);
      if (it != FArticlesNet.end()) return &it->second;
    }
    return AOctets == const_cast<TNetXiTypeSur*>(this)->BufferNetArticle().data() ? &FArticleNet : nullptr;
  }
  // The record a buffer is to hold: the table's own slot for its own
  // buffer, else the buffer's handle (a new one when it holds none).
  TArticleNetLu& PlacePour(uint8_t* AOctets) {
    if (AOctets == this->BufferNetArticle().data()) {
      std::memset(AOctets, 0, sizeof(uint64_t));
      return FArticleNet;
    }
    uint64_t p = Poignee(AOctets);
    if (p) {
      auto it = FArticlesNet.find(p);
      if (it != FArticlesNet.end()) return it->second;
    }
    p = ++FDernierePoignee;
    std::memcpy(AOctets, &p, sizeof p);
    return FArticlesNet[p];
  }
};

// The product's generic member.
template <class TX, class TNetX>
class TNetXiZVType : public TNetXiTypeSur<TNetXiZV, TX, TNetX> {
 public:
  using TNetXiTypeSur<TNetXiZV, TX, TNetX>::TNetXiTypeSur;
};

// --- Least form ---

class TNetXiZVMinimale : public TNetXiZV {
 public:
  // AClasse: the class name the table's row gives its current layout.
  TNetXiZVMinimale(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV,
                   Chaine AClasse);
  const TClasseObjetSerialisable* ClassType() const override { return &FClasse; }
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override;
  // A datum that holds articles: EExceptionLectureFichier naming the table.
  void LireDonnee(IFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  // A table that holds articles: EExceptionEcritureFichier naming it.
  void EcrireEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  void DeserialiserArticle_(const uint8_t*, void*, TRef<IErreur>&, TObject*) override;
  void SerialiserArticle_(const void*, uint8_t*, TRef<IErreur>&, uint32_t) override;

 private:
  Chaine FNomClasse;
  TClasseAbstraite<> FClasse;
};

// --- Initial articles ---

class TGestionnaireArticlesInitiauxZV : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxZV(TBaseXiZV* ABaseXiZV) : FBaseXiZV(ABaseXiZV) {}
  TBaseXiZV* BaseXiZV() const { return FBaseXiZV; }

 private:
  TBaseXiZV* FBaseXiZV;
};
