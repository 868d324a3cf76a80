// Reference-counted interfaced objects and aggregation.
//
// `TObjetInterfacable` is the base of every object handed around through
// interfaces. It lives either alone, with its own count (owned by its creator,
// or self-freeing on its last release), or aggregated into a container: once a
// container is set, every query, every reference taken and every reference
// dropped goes to the container, so that the aggregate lives and dies as one.
//
// A class lists the interfaces it implements with `ZV_INTERFACES(Base, I...)`
// in its body; queries look there first, then in the base classes.
//
// Freeing an object alone (not aggregated) while counted references to it
// are still held leaves those references dangling. Debug builds (NDEBUG not
// defined) report it as the object is freed, through the hook below (by
// default a line on the standard error); release builds do not check.
//
// Thread contract: none. Counts are plain integers; an object and everything
// aggregated into it are used by one thread at a time, except a
// `TObjetInterfacablePartage`, whose count is atomic. The report hook is set
// by the main thread (tests).
#pragma once

#include <memory>
#include <unordered_map>

#include "foundation/object/TObject.h"

struct IAvecConteneur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{9F05F894-1D75-4419-9290-49726A62FAA8}");
  virtual bool SetConteneur(IInterface* AConteneur) = 0;
};

namespace zv_detail {
template <class I, class = void>
struct ParentDe {
  using type = void;
};
template <class I>
struct ParentDe<I, std::void_t<typename I::Parent>> {
  using type = typename I::Parent;
};

// Finds iid among I and the interfaces it extends; fills *obj with the
// matching interface pointer of `self` (not yet counted).
template <class I, class T>
bool CorrespondA(T* self, const TGUID& iid, void** obj) {
  if (iid == I::IID) {
    *obj = static_cast<I*>(self);
    return true;
  }
  using P = typename ParentDe<I>::type;
  if constexpr (!std::is_void_v<P>) {
    return CorrespondA<P>(static_cast<I*>(self), iid, obj);
  } else {
    return false;
  }
}

template <class... I, class T>
bool Chercher(T* self, const TGUID& iid, void** obj) {
  if ((CorrespondA<I>(self, iid, obj) || ...)) {
    static_cast<IInterface*>(self)->_AddRef();
    return true;
  }
  return false;
}
}  // namespace zv_detail

#define ZV_INTERFACES(Base, ...)                                                      \
 protected:                                                                           \
  bool ChercherInterface(const TGUID& iid, void** obj) override {                     \
    if (::zv_detail::Chercher<__VA_ARGS__>(this, iid, obj)) return true;              \
    return Base::ChercherInterface(iid, obj);                                         \
  }                                                                                   \
                                                                                      \
 public:

class TObjetInterfacable;
// Called, in debug builds, when an object is freed with AReferences counted
// references still held.
using TRapportLiberationReferencee = void (*)(const TObjetInterfacable* AObjet, int32_t AReferences);
// Installs the hook (nil gives back the default one); answers the previous.
TRapportLiberationReferencee DefinirRapportLiberationReferencee(TRapportLiberationReferencee ARapport);

class TObjetInterfacable : public TObject, public IAvecConteneur {
 public:
  // ADetacher true: the object frees itself on its last release; false: its
  // creator frees it.
  // Inline, as the destructor: objects are made and freed by the hundred
  // thousand when a stream is read.
  explicit TObjetInterfacable(bool ADetacher = false) : FDetruireSiNonReference(ADetacher) {}
  TObjetInterfacable(IInterface* AConteneur, bool ADetacher)  // CreateAvecConteneur
      : FConteneur(AConteneur), FDetruireSiNonReference(ADetacher) {}
  ~TObjetInterfacable() override {
    if (FTemoins) SignalerDestruction();
  }

  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  int32_t _AddRef() override;
  int32_t _Release() override;
  bool SetConteneur(IInterface* AConteneur) override;

  // The creator gives up its ownership: freed at once when nothing refers to
  // it, otherwise by its last release.
  void Detacher();
  // The opposite (see TObject): false for a part aggregated into a
  // container, which lives and dies with it.
  bool Attacher() override;

  bool DestructionEnCours() const { return FDestructionEnCours; }
  IInterface* Conteneur() const { return FConteneur; }
  int32_t CompteurReferences() const { return FCompteurReferences; }
  IInterface* AsIInterface() { return static_cast<IInterface*>(this); }

  void AfterConstruction() override;
  void BeforeDestruction() override;

 protected:
  // The lookup among the interfaces this object itself implements; fills
  // *obj with a counted reference when found.
  virtual bool ChercherInterface(const TGUID& iid, void** obj);
  // After a release that brought the object's own count to 0: frees a
  // self-freeing object once constructed.
  void LibererSiSansReference();

 private:
  friend class TObjetInterfacablePartage;
  int32_t FCompteurReferences = 0;
  IInterface* FConteneur = nullptr;  // not counted
  bool FDetruireSiNonReference;
  bool FConstruit = false;
  bool FDestructionEnCours = false;
  // Set while an extensible container holds this object as one of its
  // extensions: the container frees it with itself, so no release frees it,
  // even one that brings the container's count to 0 (an owned container
  // lives on at 0).
  bool FLibereParConteneur = false;
  // The releases of this part that are waiting on the container: the
  // container's release may free this part (a container that frees its
  // parts), which the destructor tells each of them.
  struct TTemoinRelease {
    bool Detruit;
    TTemoinRelease* Precedent;
  };
  TTemoinRelease* FTemoins = nullptr;
  // Tells the releases waiting on the container that this part is gone.
  void SignalerDestruction();

  friend class TObjetInterfacableExtensible;
};

// An object that several threads reference at once, such as a process-wide
// registered object that every base takes: its count is atomic, so that
// references taken and dropped on different threads neither free it early
// nor keep it for ever. It lives alone; it is never aggregated.
class TObjetInterfacablePartage : public TObjetInterfacable {
 public:
  explicit TObjetInterfacablePartage(bool ADetacher = false) : TObjetInterfacable(ADetacher) {}
  int32_t _AddRef() override;
  int32_t _Release() override;
  bool SetConteneur(IInterface*) override { return false; }
};

// An object list answering interface queries without counting references:
// its lifetime is its owner's.
class TListeObjetsInterfacable : public TObjectList, public virtual IInterface {
 public:
  TListeObjetsInterfacable(bool ATenirListe, IInterface* AConteneur);
  ~TListeObjetsInterfacable() override;

  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }

 protected:
  virtual bool ChercherInterface(const TGUID& iid, void** obj);

 private:
  TRef<IInterface> FConteneur;  // counted
};

struct IInterfaceExtensible : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{E9500582-8844-43F5-AF12-3923B0E5892D}");
  virtual bool AjouterInterface(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
};

// A container that accepts further parts at run time, each under a GUID.
//
// Extensions live as long as the container: a release through an extension
// counts on the container and never frees the extension, so an owned
// container that nothing references keeps its extensions. The container's
// destructor frees each self-freeing extension once; an owned extension is
// handed back to its owner, without container and with a count of 0.
class TObjetInterfacableExtensible : public TObjetInterfacable, public IInterfaceExtensible {
 public:
  using TObjetInterfacable::TObjetInterfacable;
  ~TObjetInterfacableExtensible() override;

  bool AjouterInterface(const TGUID& AGuid, IAvecConteneur* AExtension) override;
  int NombreExtensions() const { return FAssociations ? static_cast<int>(FAssociations->size()) : 0; }

 protected:
  // Its own interfaces first, then the registered extensions.
  bool ChercherInterface(const TGUID& iid, void** obj) override;

 private:
  struct TExtension {
    void* Interface;                // the extension's pointer for the GUID, not counted
    IInterface* Racine;             // its root part, used to release it
    TObjetInterfacable* Partie;     // the extension as an object of this model, or nil
  };
  // Gives back one counted reference held on this container without ever
  // freeing it.
  void RendreReference();
  std::unique_ptr<std::unordered_map<TGUID, TExtension, HashGUID>> FAssociations;
};

struct ILienInterfaces : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{AD4279C9-5EB6-4632-A027-22506A81D04F}");
  virtual TRef<IInterface> GetSource() = 0;
  virtual void SetSource(IInterface* ASource) = 0;
  virtual TRef<IInterface> GetSourceLien(const TGUID& AGuid) = 0;
  virtual void SetSourceLien(const TGUID& AGuid, IInterface* ASource) = 0;
};

class TLienInterfaces;

// A shared registry of weak links through which two objects reach each other
// without a reference cycle. Each link holds it counted: it is freed with its
// last link.
class TReferencementMutuelDInterfaces : public TObjetInterfacable {
 public:
  TReferencementMutuelDInterfaces() : TObjetInterfacable(true) {}
  TRef<ILienInterfaces> GetLien(const TGUID& AGuid);
  // Registers a link (raises "Doublons non autorisés" when the GUID is taken)
  // or, with nil, removes the GUID's entry.
  void SetLien(const TGUID& AGuid, TLienInterfaces* ALien);
  int NombreLiens() const { return static_cast<int>(FAssociations.size()); }

 private:
  std::unordered_map<TGUID, TLienInterfaces*, HashGUID> FAssociations;  // not counted
};

class TLienInterfaces : public TObjetInterfacable, public ILienInterfaces {
  ZV_INTERFACES(TObjetInterfacable, ILienInterfaces)
 public:
  TLienInterfaces(TReferencementMutuelDInterfaces* AReferencementMutuel, const TGUID& AGuid);
  ~TLienInterfaces() override;

  TRef<IInterface> GetSource() override { return TRef<IInterface>(FSource); }
  void SetSource(IInterface* ASource) override { FSource = ASource; }
  TRef<IInterface> GetSourceLien(const TGUID& AGuid) override;
  void SetSourceLien(const TGUID& AGuid, IInterface* ASource) override;

 private:
  TRef<TReferencementMutuelDInterfaces> FReferencementMutuel;
  TGUID FGuid;
  IInterface* FSource = nullptr;  // not counted
};
