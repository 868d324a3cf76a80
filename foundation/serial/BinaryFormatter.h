// The binary formatters: raw little-endian values without type tags.
//
// `TBinaryFormatter` carries the network orders, the base data files and the
// stream payloads of the user-information files. Layout: Boolean, ShortInt
// and Byte 1 byte; Char, SmallInt and Word 2; Integer, Cardinal and Single 4;
// Int64, Double and TDateTime 8; Extended 10 (x87 layout); TGUID 16 in memory
// order; a text is a 4-byte signed byte count then the bytes in the
// formatter's encoding (no byte-order mark); a whole stream is a 4-byte count
// then its bytes; class references and objects are their entry's name as a
// text ("NIL" for none), objects followed by what the strategy writes. Blocks
// write nothing.
//
// `TBinaryFormatterWithSize` puts a 4-byte size before every raw value (a
// Boolean is 5 bytes) and makes blocks size-prefixed: everything written
// between `WriteStartingBlock` and `WriteEndingBlock` is held in a buffer of
// its nesting level and written as one counted stream when the block ends,
// so the formatter's stream only ever receives complete blocks. A reader can
// check each value's width and skip what it does not expect: a stored size
// other than the expected one raises the read error in the exception mode,
// else answers -1 with the stored bytes skipped.
//
// Reading never trusts a count: a text, stream or block longer than what
// remains fails (-1 or the read error) after consuming what remains, and
// nothing of the claimed size is allocated. A block being read is read in
// place, through a window over the formatter's stream, not copied: blocks
// nested deep cost no memory of their own.
//
// Thread contract: one formatter, one stream, one thread at a time.
#pragma once

#include <optional>
#include <string_view>

#include "foundation/serial/Formatter.h"

class ChaineCompacte;
class TArrayOfObject;
class TFenetreFlux;

struct IBinaryFormatter : virtual IFormatter {
  static constexpr TGUID IID = TGUID::Parse("{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}");
  using Parent = IFormatter;

  using IFormatter::Read;
  using IFormatter::Write;
  // One raw value of ATaille bytes (size-prefixed by the sized formatter).
  virtual int Write(const void* AValeur, int ATaille) = 0;
  virtual int Read(void* AValeur, int ATaille) = 0;
  // A whole stream from its start, count-prefixed; reading appends the
  // counted bytes to AValeur at its position.
  virtual int Write(TStream* AValeur) = 0;
  virtual int Read(TStream* AValeur) = 0;
  // A value of fixed layout (TTypeInfo::DispositionFixe: a record of plain
  // data) as one raw value of its layout's bytes: each field little-endian
  // at its offset, padding and fields kept only in memory as zeros. Reading
  // checks the stored enumerations, sets and short string lengths against
  // their types (out of bounds: the range error "Erreur de lecture du
  // flux", the value untouched) and leaves the fields kept only in memory as
  // they were. A type without fixed layout raises the "ne sait pas" error.
  virtual int PrmWriteFixe(const void* AValeur, PTypeInfo APtrTypeInfo) = 0;
  virtual int PrmReadFixe(void* AValeur, PTypeInfo APtrTypeInfo) = 0;
};

class TBinaryFormatter : public TCustomFormatter, public virtual IBinaryFormatter {
  ZV_INTERFACES(TCustomFormatter, IBinaryFormatter)
 public:
  TBinaryFormatter(TEncoding AEncodage, bool AAvecExceptions, TStream* AStream = nullptr, bool AOwnedStream = false,
                   IInterface* AConteneur = nullptr)
      : TCustomFormatter(AEncodage, AAvecExceptions, AStream, AOwnedStream, AConteneur) {}

  std::u16string_view ClassName() const override { return u"TBinaryFormatter"; }

  using TCustomFormatter::Read;
  using TCustomFormatter::Write;
  ZV_OPERATIONS_TYPEES_FORMATTER

  // Enumerations (their ordinal as a Cardinal), sets (their storage bytes
  // from the lowest possible element's byte to the highest's), dynamic
  // arrays (an Integer count, then each element) and week sets (their
  // layout, PrmWriteFixe) come first. Values out of
  // the type's bounds raise the range error: on writing in the exception
  // mode ("Erreur d'écriture dans le flux"), on reading always ("Erreur de
  // lecture du flux").
  int PrmWrite(const void* AValeur, PTypeInfo APtrTypeInfo) override;
  int PrmRead(void* AValeur, PTypeInfo APtrTypeInfo) override;

  int WriteStartingBlock(const Chaine& ANom) override { return 0; }
  int ReadStartingBlock(const Chaine& ANom) override { return 0; }
  int WriteEndingBlock() override { return 0; }
  int ReadEndingBlock() override { return 0; }

  // Moves exactly ATaille bytes on GetStream(), or fails: -1, or the stream
  // error in the exception mode.
  virtual int EcrireDansFlux(const void* ABuffer, int ATaille);
  virtual int LireDansFlux(void* ABuffer, int ATaille);
  int Write(const void* AValeur, int ATaille) override { return EcrireDansFlux(AValeur, ATaille); }
  int Read(void* AValeur, int ATaille) override { return LireDansFlux(AValeur, ATaille); }
  int Write(TStream* AValeur) override;
  int Read(TStream* AValeur) override;
  int PrmWriteFixe(const void* AValeur, PTypeInfo APtrTypeInfo) override;
  int PrmReadFixe(void* AValeur, PTypeInfo APtrTypeInfo) override;

  // The ATaille bytes Read(AValeur, ATaille) would read next, where the
  // formatter's own memory stream holds them (raw values go bare on it), the
  // position moved past them: a reader of many fixed-size values takes them
  // without a copy or a call each. nullptr, the position unchanged, when the
  // formatter does not read bare values from memory or fewer bytes remain;
  // Read then gives the usual answer and error.
  const uint8_t* LireBrutEnPlace(int ATaille) {
    TMemoryStream* m = FluxDirect();
    return m && ATaille >= 0 ? m->TMemoryStream::LireEnPlace(ATaille) : nullptr;
  }
  // The counted bytes Read(TStream*) would append next (a stream value: its
  // 4-byte count, then the bytes), where the stream read holds them in
  // memory, the position moved past them; a count of 0 or less gives no
  // bytes. False, the position unchanged, when the stream does not hold them
  // in memory or fewer bytes remain than counted: Read(TStream*) then gives
  // the usual answer and error. The bytes stay valid while the stream read
  // is unchanged.
  bool LireFluxEnPlace(const uint8_t*& AOctets, int32_t& ATaille);
  // The memory stream whose bytes LireBrutEnPlace takes (raw values go bare
  // on it), nullptr when there is none; the same for the formatter's life.
  TMemoryStream* FluxEnMemoire() { return FluxDirect(); }
  // A text into a compact text, as PrmRead reads one: from a stream in
  // memory in UTF-8, its bytes taken as they lie (no UTF-16 form made);
  // otherwise read as a Chaine.
  int LireTexteCompact(ChaineCompacte& AValeur);

 protected:
  // A 4-byte count then ATaille bytes, unsized; a size the format cannot
  // carry raises before anything is written.
  int EcrireCompte(const void* ABuffer, int64_t ATaille);
  // Reads a 4-byte count then that many bytes into AOctets. A count larger
  // than what remains reads what remains and fails (-1 or the read error);
  // a count of 0 or less reads nothing more.
  int LireOctets(std::string& AOctets);
  bool LireNomInstancie() override;
  void RetenirNomInstancie(const Chaine& ANom) override;

 private:
  // Read(AValeur, ATaille), taken straight from the stream's memory when the
  // formatter reads bare values from its own memory stream.
  int LireValeur(void* AValeur, int ATaille);
  // A record that is a group of fields, read from the formatter's own memory
  // stream M: its flattened values (TTypeInfo::ValeursAPlat) in turn, each
  // taken where the stream holds it without a call of its own; a value that
  // cannot be taken so (too few bytes left, a kind without a direct form, a
  // short string that does not fit as it lies) is read by PrmRead, as when
  // the record is read field by field, so answers and errors are the same.
  int LireValeursAPlat(uint8_t* AValeur, PTypeInfo t, TMemoryStream* m);
  // A text's UTF-8 bytes where they lie in the formatter's memory stream,
  // the stream then past the text (an empty view for the empty text); no
  // value, the stream untouched, when the text is not all in that stream or
  // the encoding is not UTF-8.
  std::optional<std::string_view> TexteEnPlace();
  // Read of a text that is not all in the formatter's memory stream, or of
  // another encoding than UTF-8.
  int LireTexteParLeFlux(Chaine& AValeur);
  // PrmReadFixe of a layout that is not all in the formatter's memory
  // stream.
  int LireDispositionParLeFlux(void* AValeur, PTypeInfo t);
  // PrmRead of every other value, by its kind.
  int PrmReadParGenre(void* AValeur, PTypeInfo t);
  // The next ATaille bytes where the stream holds them, the position moved
  // past them; nullptr, the position unchanged, when fewer remain or the
  // stream does not hold them in memory.
  const uint8_t* LireEnPlace(int ATaille) {
    if (TMemoryStream* m = FluxDirect()) return m->TMemoryStream::LireEnPlace(ATaille);
    return GetStream()->LireEnPlace(ATaille);
  }
  // The formatter's own stream when it is a plain memory stream that every
  // read goes to and raw values go bare on it (no preamble: the plain
  // formatter); nullptr otherwise. Worked out on first use.
  TMemoryStream* FluxDirect() { return FFluxDirectConnu ? FFluxDirect : ConnaitreFluxDirect(); }
  TMemoryStream* ConnaitreFluxDirect();

  TMemoryStream* FFluxDirect = nullptr;
  bool FFluxDirectConnu = false;
  // The class name whose instanciator the reader keeps, as its count and
  // bytes in FEncodageNomInstancie; empty when not known by its bytes.
  std::string FOctetsNomInstancie;
  TEncoding FEncodageNomInstancie = TEncoding::Utf8;
};

class TBinaryFormatterWithSize : public TBinaryFormatter {
 public:
  using TBinaryFormatter::TBinaryFormatter;
  ~TBinaryFormatterWithSize() override;

  std::u16string_view ClassName() const override { return u"TBinaryFormatterWithSize"; }

  TStream* GetStream() override;
  int GetTaillePreambule() const override { return 4; }

  using TBinaryFormatter::Read;
  using TBinaryFormatter::Write;
  int Write(const void* AValeur, int ATaille) override;
  int Read(void* AValeur, int ATaille) override;

  int WriteStartingBlock(const Chaine& ANom) override;
  int ReadStartingBlock(const Chaine& ANom) override;
  int WriteEndingBlock() override;
  int ReadEndingBlock() override;

  int NiveauBlocs() const { return FIndiceTampon; }

 private:
  // The stream of level ANiveau when it is a T, else a new T in its place.
  template <class T>
  T* Niveau(int ANiveau);
  // The emptied buffer of a level, for a block being written.
  TMemoryStream* TamponNiveau(int ANiveau);

  TPossede<TObject> FTampons;  // a TArrayOfObject, a class the source file alone knows
  int FIndiceTampon = 0;
};
