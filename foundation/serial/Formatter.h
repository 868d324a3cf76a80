// The typed serialisation interface and its common base.
//
// Every value that goes on the wire, into a base file, a settings file or a
// trace passes through an `IFormatter`: one write and one read per basic
// type, named blocks, class references, and whole objects and interfaces.
// An object goes on the stream as the name of its class's entry in the class
// registry followed by what the serialisation strategy (a class reference,
// `TypeClasseFormatSerialisation`) writes of it; reading looks the name up,
// creates the object through the entry's instanciator and lets the strategy
// read its content. A reader calls the reads in exactly the order and with
// exactly the types of the writes.
//
// Result convention: every typed operation answers the number of bytes it
// moved, or -1 when it failed with the exception mode (`WithExceptions`) off.
// The exception mode governs only stream errors (short reads and writes) and
// the size checks of the sized formatter; every other failure raises.
//
// Reading is driven by data from peers and files: sizes and counts read are
// checked against the bytes that remain before anything is allocated
// (`ControlerNombre` lets the objects being read do the same for their own
// counts), and objects nest at most `ProfondeurMaximale` levels deep.
//
// Thread contract: one formatter serves one stream on one thread at a time;
// its uses of the class registry take the registry's critical section.
#pragma once

#include <cstdint>

#include "foundation/object/Possede.h"
#include "foundation/object/MetaInfo.h"
#include "foundation/object/TypeInfo.h"
#include "foundation/serial/Streams.h"
#include "platform/text/Encodings.h"
#include "platform/time/DateTime.h"

using TEncoding = plat::TextEncoding;
using Extended = long double;  // x87 80-bit extended precision on this platform

struct IFormatter;
struct IClassesAdmises;
class TCustomFormatSerialisation;
using TypeClasseFormatSerialisation = const TCustomFormatSerialisation*;

// The base of the serialisation strategies. A strategy is never
// instantiated: it is a class reference whose class-level operations decide
// what is written and read of an object (see FormatSerialisation.h).
class TCustomFormatSerialisation : public TClasse {
 public:
  using TClasse::TClasse;

  virtual void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const = 0;
  virtual void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const = 0;
  // The object's root interface handed to the operations above; an object
  // without one is passed over.
  void SerialiserObjet(TObject* AObjet, IFormatter* AFormatter) const;
  void DeserialiserObjet(TObject* AObjet, IFormatter* AFormatter) const;
};

struct IFormatter : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");

  // The serialisation context of the data being read (the readers of data
  // files query it for their own interface); the formatter only stores it.
  virtual TRef<IInterface> GetContexte() = 0;
  virtual void SetContexte(const TRef<IInterface>& AContexte) = 0;

  // The class name of the object's entry, then its content as AFormat
  // decides; nil as "NIL". An interface without class information writes
  // nothing.
  virtual void SerialiserInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat) = 0;
  // A new object of the class named on the stream, its content read by
  // AFormat; nil for "NIL" or a class without instanciator. A counted
  // object is freed with its last reference.
  virtual TRef<IInterface> DeserialiserInterface(TypeClasseFormatSerialisation AFormat) = 0;
  virtual void SerialiserObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
  // The object read belongs to the caller, who frees it with `Liberer`
  // (even an object that otherwise frees itself with its last reference).
  virtual TObject* DeserialiserObjet(TypeClasseFormatSerialisation AFormat) = 0;

  virtual int Write(bool AValeur) = 0;
  virtual int Read(bool& AValeur) = 0;
  virtual int Write(char16_t AValeur) = 0;
  virtual int Read(char16_t& AValeur) = 0;
  virtual int Write(int8_t AValeur) = 0;  // ShortInt
  virtual int Read(int8_t& AValeur) = 0;
  virtual int Write(int16_t AValeur) = 0;  // SmallInt
  virtual int Read(int16_t& AValeur) = 0;
  virtual int Write(int32_t AValeur) = 0;  // Integer
  virtual int Read(int32_t& AValeur) = 0;
  virtual int Write(int64_t AValeur) = 0;
  virtual int Read(int64_t& AValeur) = 0;
  virtual int Write(uint8_t AValeur) = 0;  // Byte
  virtual int Read(uint8_t& AValeur) = 0;
  virtual int Write(uint16_t AValeur) = 0;  // Word
  virtual int Read(uint16_t& AValeur) = 0;
  virtual int Write(uint32_t AValeur) = 0;  // Cardinal
  virtual int Read(uint32_t& AValeur) = 0;
  virtual int Write(float AValeur) = 0;  // Single
  virtual int Read(float& AValeur) = 0;
  virtual int Write(double AValeur) = 0;
  virtual int Read(double& AValeur) = 0;
  virtual int Write(Extended AValeur) = 0;
  virtual int Read(Extended& AValeur) = 0;
  virtual int Write(TDateTime AValeur) = 0;
  virtual int Read(TDateTime& AValeur) = 0;
  virtual int Write(const Chaine& AValeur) = 0;
  virtual int Read(Chaine& AValeur) = 0;
  virtual int Write(TClass AValeur) = 0;
  virtual int Read(TClass& AValeur) = 0;
  virtual int Write(const TGUID& AValeur) = 0;
  virtual int Read(TGUID& AValeur) = 0;

  // A value known by its address and its type description: integers of
  // every width, floats, class references, 64-bit integers and texts (the
  // binary formatter adds enumerations, sets and dynamic arrays, the text
  // formatter enumerations and sets); static arrays element by element;
  // records field by field in declaration order (fields kept only in memory
  // left out), a record that is one value as its text form (a short string
  // read from a text longer than its capacity raises the range error "Erreur
  // de lecture du flux"; the binary formatter writes a week set as its
  // layout). Another kind raises "<formatter>.Write () ne sait pas écrire une
  // donnée de type <kind>" ("... .Read () ne sait pas lire ..."). PrmRead
  // empties a text first.
  virtual int PrmWrite(const void* AValeur, PTypeInfo APtrTypeInfo) = 0;
  virtual int PrmRead(void* AValeur, PTypeInfo APtrTypeInfo) = 0;

  virtual int WriteStartingBlock(const Chaine& ANom) = 0;
  virtual int ReadStartingBlock(const Chaine& ANom) = 0;
  virtual int WriteEndingBlock() = 0;
  virtual int ReadEndingBlock() = 0;

  virtual TStream* GetStream() = 0;
  virtual TEncoding GetEncodage() = 0;
  virtual void SetEncodage(TEncoding AEncodage) = 0;
  virtual bool GetWithExceptions() = 0;
  virtual void SetWithExceptions(bool AValeur) = 0;

  // Checks a count read from the stream before anything is sized by it:
  // ANombre elements of at least ATailleMinimale bytes each must fit in what
  // remains. Answers 0 when they do; otherwise raises the read error in the
  // exception mode, else answers -1. A negative count is accepted (it reads
  // as nothing).
  virtual int ControlerNombre(int64_t ANombre, int64_t ATailleMinimale) = 0;

  // A literal is a text, not a Boolean.
  int Write(const char16_t* AValeur) { return Write(Chaine(AValeur)); }
};

// The declarations of the typed operations that every concrete formatter
// implements, one write and one read per basic type.
#define ZV_OPERATIONS_TYPEES_FORMATTER                             \
  int Write(bool AValeur) override;                                \
  int Read(bool& AValeur) override;                                \
  int Write(char16_t AValeur) override;                            \
  int Read(char16_t& AValeur) override;                            \
  int Write(int8_t AValeur) override;                              \
  int Read(int8_t& AValeur) override;                              \
  int Write(int16_t AValeur) override;                             \
  int Read(int16_t& AValeur) override;                             \
  int Write(int32_t AValeur) override;                             \
  int Read(int32_t& AValeur) override;                             \
  int Write(int64_t AValeur) override;                             \
  int Read(int64_t& AValeur) override;                             \
  int Write(uint8_t AValeur) override;                             \
  int Read(uint8_t& AValeur) override;                             \
  int Write(uint16_t AValeur) override;                            \
  int Read(uint16_t& AValeur) override;                            \
  int Write(uint32_t AValeur) override;                            \
  int Read(uint32_t& AValeur) override;                            \
  int Write(float AValeur) override;                               \
  int Read(float& AValeur) override;                               \
  int Write(double AValeur) override;                              \
  int Read(double& AValeur) override;                              \
  int Write(Extended AValeur) override;                            \
  int Read(Extended& AValeur) override;                            \
  int Write(TDateTime AValeur) override;                           \
  int Read(TDateTime& AValeur) override;                           \
  int Write(const Chaine& AValeur) override;                       \
  int Read(Chaine& AValeur) override;                              \
  int Write(const TGUID& AValeur) override;                        \
  int Read(TGUID& AValeur) override;

class TCustomFormatter : public TObjetInterfacable, public virtual IFormatter {
  ZV_INTERFACES(TObjetInterfacable, IFormatter)
 public:
  static constexpr int ProfondeurMaximale = 256;

  // A nil stream gives a memory stream owned by the formatter. The formatter
  // is owned by its creator (not freed by its last release).
  TCustomFormatter(TEncoding AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                   IInterface* AConteneur = nullptr);
  ~TCustomFormatter() override;

  TRef<IInterface> GetContexte() override { return FContexte; }
  void SetContexte(const TRef<IInterface>& AContexte) override { FContexte = AContexte; }

  void SerialiserInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat) override;
  TRef<IInterface> DeserialiserInterface(TypeClasseFormatSerialisation AFormat) override;
  void SerialiserObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) override;
  TObject* DeserialiserObjet(TypeClasseFormatSerialisation AFormat) override;

  using IFormatter::Read;
  using IFormatter::Write;
  int Write(TClass AValeur) override;
  int Read(TClass& AValeur) override;
  int PrmWrite(const void* AValeur, PTypeInfo APtrTypeInfo) override;
  int PrmRead(void* AValeur, PTypeInfo APtrTypeInfo) override;

  // Writes the entry's name, "NIL" for none.
  virtual int EcrireMetaInfo(const TRef<IMetaInfo>& AMetaInfo);
  // Reads a name: "NIL" gives no entry; an unknown name raises the
  // meta-information error whatever the exception mode.
  virtual int LireMetaInfo(TRef<IMetaInfo>& AMetaInfo);
  // Bytes the formatter puts before and after each raw value.
  virtual int GetTaillePreambule() const { return 0; }
  virtual int GetTailleConclusion() const { return 0; }

  TStream* GetStream() override { return FStream; }
  // Final, so that the formatters' hot paths know it without a call.
  TEncoding GetEncodage() final { return FEncodage; }
  void SetEncodage(TEncoding AEncodage) override { FEncodage = AEncodage; }
  bool GetWithExceptions() override { return FWithExceptions; }
  void SetWithExceptions(bool AValeur) override { FWithExceptions = AValeur; }
  int ControlerNombre(int64_t ANombre, int64_t ATailleMinimale) override;

  // The classes that objects read may be of (foundation/serial/ClassesAdmises.h);
  // nil, the default, admits every class of the registry.
  void SetClassesAdmises(const TRef<IClassesAdmises>& AClasses);
  const TRef<IClassesAdmises>& GetClassesAdmises() const { return FClassesAdmises; }

  // The formatter's class name, for messages.
  virtual std::u16string_view ClassName() const { return u"TCustomFormatter"; }

 protected:
  // -1, or the read error in the exception mode.
  int EchecLecture();
  // Static arrays and records, through PrmWrite / PrmRead of their parts;
  // -2 when the type has no parts to go through (no element type, a one
  // value record without text form).
  int PrmWriteComposee(const void* AValeur, PTypeInfo APtrTypeInfo);
  int PrmReadComposee(void* AValeur, PTypeInfo APtrTypeInfo);
  // The stream given at construction (GetStream() may answer another one,
  // a block's).
  TStream* FluxPropre() const { return FStream; }
  // Reads the next class name when its bytes on the stream are those of the
  // class whose instanciator is kept (see RetenirNomInstancie), and answers
  // true; otherwise reads nothing and answers false. None here.
  virtual bool LireNomInstancie() { return false; }
  // Told the name of the class whose instanciator is now kept.
  virtual void RetenirNomInstancie(const Chaine& ANom) {}

 private:
  // Reads a name and creates the object of its entry (nil when none).
  TObject* LireEtInstancier();
  TObject* Deserialiser(TypeClasseFormatSerialisation AFormat, TRef<IInterface>* AInterface);

  bool FWithExceptions;
  TStream* FStream;
  TPossede<TStream> FFluxPossede;  // FStream when the formatter owns it
  TEncoding FEncodage;
  TRef<IInterface> FContexte;
  TRef<IClassesAdmises> FClassesAdmises;
  int FProfondeur = 0;
  // The last class name read and its entry and instanciator: a stream
  // usually holds many objects of one class in a row. Entries are never
  // unregistered while the program runs.
  Chaine FNomLu;
  TRef<IMetaInfo> FMetaInfoLue;
  TRef<IInstanciateur> FInstanciateurLu;
  // The text form of the last one-value record read.
  Chaine FTexteValeur;
};

// Drops an interface read from a stream that the reader does not keep: a
// counted object goes with its last reference, an uncounted one (an
// exception) is freed here.
void AbandonnerInterfaceLue(TRef<IInterface>& AInterface);

// The largest size the format carries: counts and sizes go on the stream as
// signed 32-bit integers, and operations answer their sizes as such.
constexpr int64_t KTailleMaximaleFormat = INT32_MAX;

// "La taille de %d octets dépasse ce que le format peut porter": a value,
// stream or composite operation larger than KTailleMaximaleFormat bytes.
[[noreturn]] void ErreurTailleHorsFormat(int64_t ATaille);

// Sums the results of a composite operation: -1 as soon as one part is -1.
// The sum is taken in 64 bits; one that the format cannot carry raises.
inline int SommeTailles(int ATotal, int APartie) {
  if (ATotal < 0 || APartie < 0) return -1;
  const int64_t s = static_cast<int64_t>(ATotal) + APartie;
  if (s > KTailleMaximaleFormat) ErreurTailleHorsFormat(s);
  return static_cast<int>(s);
}
