// Network objects: serialisable objects known process-wide by an
// identifier.
//
// A `TObjetReseau` carries a GUID (`IdentifiantReseau`) and is listed under
// it, from its construction to its destruction, in the one process-wide
// dictionary of `TGestionnaireIdentificationReseau`; its declaration form
// (`TFSDeclarationObjet`) is that identifier alone, 16 raw bytes. The proxy
// lists of the invocable services are network objects.
//
// The dictionary holds at most one entry per live object, always under its
// current identifier: replacing the identifier of a listed object moves its
// entry, and its destruction removes it, so an identifier never answers an
// object that is gone.
//
// Thread contract: main thread; the dictionary is not locked.
#pragma once

#include "foundation/object/Serializable.h"

struct IObjetReseau : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{ACD3522B-93E2-47D4-8BCB-BB7F0700DB82}");
  virtual TGUID GetIdentifiantReseau() = 0;
  virtual void SetIdentifiantReseau(const TGUID& AValeur) = 0;
};

class TObjetReseau : public TSerializable, public virtual IObjetReseau, public virtual ISerialisableDeclarationObjet {
  ZV_INTERFACES(TSerializable, IObjetReseau, ISerialisableDeclarationObjet)
  ZV_CLASSE_SERIALISABLE(TClasseDe<TObjetReseau, TClasseSerializable>)
 public:
  explicit TObjetReseau(bool ADetacher = false) : TSerializable(ADetacher) {}
  ~TObjetReseau() override;
  // Declares itself to the manager (a new identifier when it has none).
  void AfterConstruction() override;

  TGUID GetIdentifiantReseau() override { return FIdentifiant; }
  // A listed object's entry moves to the new identifier; raises `EListError`
  // "L'identifiant réseau %s est déjà celui d'un autre objet", the object
  // unchanged, when another object is listed under it. An object that is not
  // listed (before its construction ends, or taken out) only changes its
  // identifier.
  void SetIdentifiantReseau(const TGUID& AValeur) override;
  void SerialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Takes the identifier read; one that another live object holds is refused
  // with the same error, nothing replaced.
  void DeserialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  TGUID FIdentifiant{};
};

// The process-wide dictionary identifier -> network object. The null GUID
// is never a key.
struct TGestionnaireIdentificationReseau {
  static const TClasseFinalisable Classe;

  // A null identifier is first replaced by a new GUID. False when the
  // object is not a network object or its identifier is taken (it then
  // keeps it but cannot be reached by it).
  static bool DeclarerObjetReseau(IInterface* AObjet);
  // False, nothing changed, when the GUID is taken or null. A network
  // object takes AGuid as its identifier (and leaves the entry of its former
  // one), so that its destruction removes it.
  static bool DeclarerObjetReseau(IInterface* AObjet, const TGUID& AGuid);
  // Removes the entry only when it maps to this very object (true), and in
  // every case but a missing dictionary or interface resets the object's
  // identifier to null.
  static bool EnleverObjetReseau(IInterface* AObjet);
  static void EnleverObjetReseau(const TGUID& AGuid);
  // Before an object's identifier changes from AAncien to ANouveau: when the
  // object is listed under AAncien its entry moves to ANouveau (none for a
  // null one). Raises `EListError`, nothing changed, when ANouveau is listed
  // for another object.
  static void DeplacerObjetReseau(IInterface* AObjet, const TGUID& AAncien, const TGUID& ANouveau);
  // The object listed under the GUID, nil when none.
  static IInterface* AccederObjetReseau(const TGUID& AGuid);
  static void Finaliser();
};
