// The product's network form of a base-parameter block: the stored form of
// one block of the product base, read and written in a fixed order through
// the base's formatter.
//
// `TNetParametresBaseZV` is created with (net base, block) and keeps the
// product base (`FBaseXiZV`, nil when the net base holds another base). It
// writes the block's name then its values (`EcrireValeurs`, always the
// current layout); it reads by the version of the base being read
// (`LireSelonVersion`, also callable with any version), which each block
// compares on three components unless it says otherwise. Without a net base
// that answers its version, the current layouts are read.
//
// While a block is read it is handled locally: the setters the values go
// through store them and send nothing, open no transaction backup and mark
// no work session modified (the values are the base's own).
//
// Reading a value that fails raises `EExceptionLectureFichier`, writing one
// `EExceptionEcritureFichier` (the formatter's own stream errors pass as they
// are); a name or a check value out of step raises as `TNetParametresBase`
// says. An enumeration read out of its type's bounds keeps the block's value
// and is logged in the events journal: the values after it are still in step.
//
// Thread contract: as the base's.
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>

#include <type_traits>

#include "app/system/Version.h"
#include "data/netbase/NetParametresBase.h"
#include "model/parametres/ParametresBaseZV.h"
#include "platform/text/Format.h"

class TBaseXiZV;

// Which of a value's encodings the stream holds: an enumeration as its
// ordinal in 4 bytes (Cardinal) or in 1 byte (ShortInt).
enum class TypeCodageEnumere { Cardinal, Octet };

// The time grid a base's stored places lie on, while the base is read with
// its grid converted (states with ebEnConversionGrilleHoraire); the net
// base that converts answers it. The time block holds the grid converted to.
struct IGrilleHoraireConvertieZV : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{8AA24D9B-A528-4894-808D-D6A5EFD312C1}");
  virtual uint32_t GetAnciennesPlacesParJour() = 0;
  virtual uint32_t GetAnciennesHeuresParJour() = 0;
};

class TNetParametresBaseZV : public TNetParametresBase {
 public:
  TNetParametresBaseZV(TObjetInterfacable* ANetBase, TParametresBaseZV* AParametresBase);

  // The block as the base being read holds it.
  void Lire(IFormatter* AFormatter) final;
  // The name, then the values in the current layout.
  void Ecrire(IFormatter* AFormatter) final;
  // The block as a base of AVersion holds it.
  void LireSelonVersion(IFormatter* AFormatter, const TypeVersion& AVersion);

  // The version the blocks are read by: the net base's version of the base
  // being read, or the current one without a net base that answers it.
  TypeVersion VersionLecture() const;
  // The states of the net base (none without one).
  TypeEtatsBase EtatsBase() const;

  // Local, and without transaction backup, while the block is read.
  bool GestionLocale() override;
  void CheckInitTransaction() override;

  TBaseXiZV* FBaseXiZV;

  // Handled locally while it lives (see the head of this file): also for
  // values that a reader of old files gives the block itself.
  class TLectureEnCours {
   public:
    explicit TLectureEnCours(TNetParametresBaseZV& ANet) : FDrapeau(ANet.FEnLecture), FAvant(FDrapeau) { FDrapeau = true; }
    ~TLectureEnCours() { FDrapeau = FAvant; }
    TLectureEnCours(const TLectureEnCours&) = delete;
    TLectureEnCours& operator=(const TLectureEnCours&) = delete;

   private:
    bool& FDrapeau;
    const bool FAvant;
  };


 protected:
  // The block's reading and writing after (for reading: with) its name.
  virtual void LireBloc(IFormatter* AFormatter, const TypeVersion& AVersion) = 0;
  virtual void EcrireValeurs(IFormatter* AFormatter) = 0;
  // The name, checked (TNetParametresBase::Lire).
  void LireNom(IFormatter* AFormatter) { TNetParametresBase::Lire(AFormatter); }

  // One value in the encoding of its type: Boolean, ShortInt and Byte 1 byte,
  // Word 2, Integer and Cardinal 4, Int64, Double and date 8, a text its
  // byte count then its bytes.
  template <class T>
  T LireValeur(IFormatter* AFormatter) const {
    T v{};
    if (AFormatter->Read(v) < 0) ErreurLecture();
    return v;
  }
  template <class T>
  void EcrireValeur(IFormatter* AFormatter, const T& AValeur) const {
    if (AFormatter->Write(AValeur) < 0) ErreurEcriture();
  }
  // The text without its surrounding blanks (characters up to the space).
  static Chaine Elaguer(const Chaine& ATexte);
  // An enumeration: AActuel when the ordinal read is outside E's bounds
  // (logged with AQuoi).
  template <class E>
  E LireEnumere(IFormatter* AFormatter, TypeCodageEnumere ACodage, E AActuel, const char16_t* AQuoi) const;
  template <class E>
  void EcrireEnumere(IFormatter* AFormatter, TypeCodageEnumere ACodage, E AValeur) const {
    if (ACodage == TypeCodageEnumere::Cardinal)
      EcrireValeur(AFormatter, static_cast<uint32_t>(AValeur));
    else
      EcrireValeur(AFormatter, static_cast<int8_t>(AValeur));
  }
  // ATaille raw bytes (the formatter must be a binary one).
  void LireBrut(IFormatter* AFormatter, void* AOctets, int ATaille) const;
  void EcrireBrut(IFormatter* AFormatter, const void* AOctets, int ATaille) const;

  [[noreturn]] void ErreurLecture(const Chaine& ADetail = Chaine()) const;
  [[noreturn]] void ErreurEcriture() const;
  // A line of the events journal about this block.
  void Journaliser(const Chaine& ADetail) const;

 private:
  bool FEnLecture = false;
};

template <class E>
E TNetParametresBaseZV::LireEnumere(IFormatter* AFormatter, TypeCodageEnumere ACodage, E AActuel,
                                     const char16_t* AQuoi) const {
  uint32_t ordinal = 0;
  if (ACodage == TypeCodageEnumere::Cardinal)
    ordinal = LireValeur<uint32_t>(AFormatter);
  else
    ordinal = static_cast<uint8_t>(LireValeur<int8_t>(AFormatter));
  bool valide = false;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
      [&](auto D) { valide = valide || static_cast<uint32_t>(D.value) == ordinal; });
  if (valide) return static_cast<E>(ordinal);
  Journaliser(plat::Format(u"%s : valeur hors limites %u, conservée à %u",
                           {Chaine(AQuoi), ordinal, static_cast<uint32_t>(AActuel)}));
  return AActuel;
}
