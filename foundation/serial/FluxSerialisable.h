// Raw binary payloads that travel inside serialised objects.
//
// `TFluxSerialisable` is a memory stream that is also a serialisable object:
// a formatter writes it as its class's entry name, the whole content (a
// 4-byte count, then the bytes from position 0) and its position as an
// Int64, and recreates it through the class registry. Its lifetime belongs
// to its owner: adding and releasing interface references do nothing.
//
// `TDictionnaireFlux` keeps named streams (names compared as exact UTF-16
// units, case counting, and kept in that order), owns them and writes them
// all in one go: its serialisable fields, the count, then for each name the
// name and the stream's content (not its position).
//
// Both need a binary formatter: any other formatter raises the platform's
// invalid-cast error. Stream errors follow the formatter's exception mode.
//
// Thread contract: none; an object belongs to one thread at a time. Their
// class declarations take the registry's critical section.
#pragma once

#include <cstdint>

#include "foundation/object/Possede.h"
#include "foundation/object/Serialisable.h"
#include "foundation/serial/Streams.h"

class TFluxSerialisable;
class TAssociationStringObject;

// The class reference of the serialisable streams: their virtual
// constructor and their registry declarations.
class TClasseFluxSerialisable : public TClasse {
 public:
  using TClasse::TClasse;

  virtual TFluxSerialisable* Create() const;
  // Attaches a TInstanciateurFluxSerialisable under IInstanciateur.
  virtual void DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const;
  // The class's entry, its instanciator declared on first use.
  virtual TRef<IMetaInfoClasse> DeclarerMetaInfoClasse() const;
};

class TFluxSerialisable : public TMemoryStream,
                          public virtual ISerialisableComplet,
                          public virtual IAvecMetaInfoClasse {
 public:
  static const TClasseFluxSerialisable Classe;

  TFluxSerialisable() = default;

  virtual const TClasseFluxSerialisable* ClassType() const { return &Classe; }

  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  int32_t _AddRef() override { return -1; }
  int32_t _Release() override { return -1; }

  // The whole content, then the position (kept unchanged, also when the
  // write fails).
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Appends the content read at the position, then takes the position read.
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override { return ClassType()->DeclarerMetaInfoClasse(); }
};

// Creates the streams of its class through the class's virtual constructor.
class TInstanciateurFluxSerialisable : public TCustomInstanciateur {
 public:
  explicit TInstanciateurFluxSerialisable(const TClasseFluxSerialisable* AClasse) : TCustomInstanciateur(AClasse) {}
  TObject* Instancier() override;
};

class TDictionnaireFlux : public TObjetSerialisable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TDictionnaireFlux>)
 public:
  explicit TDictionnaireFlux(bool ADetacher = false);
  ~TDictionnaireFlux() override;

  // With ADevientProprietaire the stream itself is kept and becomes the
  // dictionary's; otherwise a copy of its whole content (read from position
  // 0, which leaves the caller's stream at its end). A name already present
  // gets the new stream; the stream it held is freed.
  void Ajouter(const Chaine& ANom, TFluxSerialisable* AStream, bool ADevientProprietaire);
  // Removes the name and frees its stream; an absent name changes nothing.
  void Supprimer(const Chaine& ANom);
  // The stream of that name, nil when absent; it stays the dictionary's.
  TFluxSerialisable* Get(const Chaine& ANom) const;
  // The sum of the sizes of the streams.
  int64_t GetTaille() const;
  int NombreFlux() const;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Empties the dictionary, then reads the fields, the count and each named
  // stream (positioned at 0). A count beyond what the stream holds, or a
  // failed read in the quiet mode, ends the reading.
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  void Stocker(const Chaine& ANom, TFluxSerialisable* AStream);

  TPossede<TAssociationStringObject> FAssociationNomFlux;
};

// Declares both classes in the registry (done at start-up, so that a stream
// named in a file is found).
void DeclarerFluxSerialisables();
