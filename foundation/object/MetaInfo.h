// Class references, the class registry and its instanciators.
//
// A class reference (`TClass`) is a pointer to the one `TClasse` descriptor
// of a class: its declared name and its parent class. The descriptor is
// written beside the class and carries the name that goes on the wire, so
// that peers and files keep reading it whatever the C++ type is called; a
// class's class-level virtual operations (virtual constructors, declarations)
// live on a descriptor subclass, the "metaclass".
//
// The class registry keeps one meta-information entry per class that has
// been asked for and per non-class type that has been declared ("BOOLEAN",
// "CARDINAL" with its aliases ...). Entries are found by class, by name
// (case-insensitive, aliases included) or by GUID. An entry is an extensible
// object: the factories of a class (`IInstanciateur` ...) and other per-class
// services are attached to it under their GUIDs and live as long as it.
// Entries are created on first request and kept until the end of the
// program.
//
// Thread contract: the process-wide registry is reached through
// `TSingletonMetaInfo`, whose operations each take the registry's global
// critical section (recursive for its owner), so they may be called from any
// thread; callers that chain several operations bracket them with
// `EntrerSectionCritique` / `SortirSectionCritique`. `TListeMetaInfo` itself
// does not lock.
#pragma once

#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/object/ClassesStatiques.h"
#include "foundation/object/TObjetInterfacable.h"

// ---------------------------------------------------------------------------
// Class references

struct TInfoProprietePubliee;  // foundation/object/Proprietes.h

class TClasse {
 public:
  constexpr TClasse(const char16_t* ANom, const TClasse* AMere) : FNom(ANom), FMere(AMere) {}
  // A class that publishes properties lists them here, in declaration order
  // (its ancestors' come from their own descriptors).
  template <size_t N>
  constexpr TClasse(const char16_t* ANom, const TClasse* AMere, const TInfoProprietePubliee (&AProprietes)[N])
      : FNom(ANom), FMere(AMere), FProprietes(AProprietes), FNombreProprietes(static_cast<int>(N)) {}
  TClasse(const TClasse&) = delete;
  TClasse& operator=(const TClasse&) = delete;
  virtual ~TClasse() = default;

  // The class name as declared ("TResultat"); its entry's name is its upper
  // case form ("TRESULTAT").
  std::u16string_view ClassName() const { return FNom; }
  // The parent class, nil for the root class.
  const TClasse* ClassParent() const { return FMere; }
  // True when this class is AClasse or descends from it.
  bool InheritsFrom(const TClasse* AClasse) const;
  // The properties this class itself publishes (not its ancestors').
  const TInfoProprietePubliee* ProprietesDeclarees() const { return FProprietes; }
  int NombreProprietesDeclarees() const { return FNombreProprietes; }

 private:
  const char16_t* FNom;
  const TClasse* FMere;
  const TInfoProprietePubliee* FProprietes = nullptr;
  int FNombreProprietes = 0;
};
using TClass = const TClasse*;

// The descriptors of the object model's own classes, ancestors of every
// registered class.
extern const TClasse ClasseTObject;
extern const TClasse ClasseTObjetInterfacable;
extern const TClasse ClasseTObjetInterfacableExtensible;
extern const TClasse ClasseTObjetTemporaire;

// Upper case of a class or type name as the registry keys it (names are
// letters, digits and underscores; Latin-1 letters are converted too).
Chaine NomMetaInfoMajuscules(std::u16string_view ANom);

// ---------------------------------------------------------------------------
// Interfaces

// An entry is extensible: its `AjouterInterface` is that of
// `IInterfaceExtensible`, which every entry also answers.
struct IMetaInfo : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}");
  virtual bool AjouterInterface(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
  virtual Chaine GetNom() = 0;
};

struct IMetaInfoClasse : virtual IMetaInfo {
  static constexpr TGUID IID = TGUID::Parse("{1032C9E9-1AF3-4EB9-BB34-476839E930CA}");
  using Parent = IMetaInfo;
  virtual TClass GetClasse() = 0;
  virtual TRef<IMetaInfoClasse> GetMetaInfoClasseMere() = 0;
};

struct IMetaInfoGuid : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}");
  virtual TGUID GetGuid() = 0;
  virtual void SetGuid(const TGUID& AGuid) = 0;
  virtual bool GetGuidAffecte() = 0;
  virtual void SetGuidAffecte(bool AValeur) = 0;
};

struct IAvecMetaInfoClasse : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{754F21B9-99BF-4CA4-99E3-26A933E11CAA}");
  virtual TRef<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

struct IInstanciateur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}");
  // A new object, owned by the caller (or self-freeing, as its class says).
  virtual TObject* Instancier() = 0;
  // The new object's root interface, nil when nothing was created.
  virtual TRef<IInterface> InstancierInterface() = 0;
};

struct IInstanciateurAvecDetacher : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{A664AAF8-770B-407F-A93F-BDA33DEF5137}");
  virtual TObject* InstancierAvecDetacher(bool ADetacher) = 0;
};

// The root interface of an object created by an instanciator: every
// instantiable class of the system implements IInterface.
IInterface* InterfaceDeObjet(TObject* AObjet);

// ---------------------------------------------------------------------------
// Entries

class TMetaInfo : public TObjetInterfacableExtensible,
                  public virtual IMetaInfoGuid,
                  public virtual IAvecMetaInfoClasse,
                  public virtual IMetaInfo {
  ZV_INTERFACES(TObjetInterfacableExtensible, IMetaInfoGuid, IAvecMetaInfoClasse, IMetaInfo)
 public:
  static const TClasse Classe;

  explicit TMetaInfo(Chaine ANom) : TObjetInterfacableExtensible(true), FNom(std::move(ANom)) {}

  Chaine GetNom() override { return FNom; }
  TGUID GetGuid() override { return FGuid; }
  void SetGuid(const TGUID& AGuid) override { FGuid = AGuid; }
  bool GetGuidAffecte() override { return FGuidAffecte; }
  void SetGuidAffecte(bool AValeur) override { FGuidAffecte = AValeur; }
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override;
  bool AjouterInterface(const TGUID& AGuid, IAvecConteneur* AExtension) override {
    return TObjetInterfacableExtensible::AjouterInterface(AGuid, AExtension);
  }

 protected:
  virtual TClass ClassType() const { return &Classe; }

 private:
  TGUID FGuid;
  bool FGuidAffecte = false;
  Chaine FNom;
};

class TMetaInfoClasse : public TMetaInfo, public virtual IMetaInfoClasse {
  ZV_INTERFACES(TMetaInfo, IMetaInfoClasse)
 public:
  static const TClasse Classe;

  TMetaInfoClasse(Chaine ANom, TClass AClasse, TRef<IMetaInfoClasse> AMere)
      : TMetaInfo(std::move(ANom)), FClasse(AClasse), FMetaInfoClasseMere(std::move(AMere)) {}

  TClass GetClasse() override { return FClasse; }
  TRef<IMetaInfoClasse> GetMetaInfoClasseMere() override { return FMetaInfoClasseMere; }

 protected:
  TClass ClassType() const override { return &Classe; }

 private:
  TClass FClasse;
  TRef<IMetaInfoClasse> FMetaInfoClasseMere;
};

// ---------------------------------------------------------------------------
// The registry

class TListeMetaInfo : public TObject {
 public:
  TListeMetaInfo() = default;
  ~TListeMetaInfo() override;

  // The entry registered under AGuid; when there is none, a new entry named
  // ANom registered under AGuid, under ANom and under every alias. An
  // existing entry is returned unchanged.
  TRef<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const Chaine& ANom, std::initializer_list<const char16_t*> AAlias = {});
  // The entry of a class, created (with the entries of its ancestors) on
  // first request; nil for no class.
  TRef<IMetaInfoClasse> GetMetaInfoClasse(TClass AClasse);
  // The one entry registered under the name (any case); nil when none or
  // several have it.
  TRef<IMetaInfo> GetMetaInfoParNom(std::u16string_view ANom);
  // The entry's GUID; an entry without one gets a new random GUID, keeps it
  // and is registered under it.
  TGUID GetGuidMetaInfo(const TRef<IMetaInfo>& AMetaInfo);
  // Every entry, once each, in the order of their names.
  std::vector<TRef<IMetaInfo>> Entrees() const;

 private:
  std::vector<TRef<IMetaInfo>>& ListePourNom(const Chaine& ACle);

  std::unordered_map<Chaine, std::vector<TRef<IMetaInfo>>> FAssocStringInterface;
  std::unordered_map<TGUID, TRef<IMetaInfo>, HashGUID> FAssocGuidInterface;
  std::unordered_map<TClass, IMetaInfoClasse*> FAssocClasse;  // fast path, entries held above
};

// A critical section that needs no initialisation: it can live in
// zero-initialised process-wide storage. The section is created by the first
// thread that enters, and deleted by the last one leaving after deletion was
// requested.
struct TypeSectionCritiqueGlobale {
  alignas(std::max_align_t) unsigned char Section[64];  // a recursive mutex, built in place
  std::atomic<uint32_t> Etat;
  bool FinalisationDemandee;
};
void EntrerSectionCritiqueGlobale(TypeSectionCritiqueGlobale& ASection);
void SortirSectionCritiqueGlobale(TypeSectionCritiqueGlobale& ASection);
void FinaliserSectionCritiqueGlobale(TypeSectionCritiqueGlobale& ASection);

struct TSingletonMetaInfo {
  static const TClasseFinalisable Classe;

  static TListeMetaInfo& GetListeMetaInfo();
  static TRef<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const Chaine& ANom,
                                     std::initializer_list<const char16_t*> AAlias = {});
  static TRef<IMetaInfoClasse> GetMetaInfoClasse(TClass AClasse);
  static TRef<IMetaInfo> GetMetaInfoParNom(std::u16string_view ANom);
  static TGUID GetGuidMetaInfo(const TRef<IMetaInfo>& AMetaInfo);
  static std::vector<TRef<IMetaInfo>> Entrees();

  static void EntrerSectionCritique();
  static void SortirSectionCritique();
  static void FinaliserSectionCritique();
  static void Finaliser();
};

// Holds the registry's critical section for a scope.
class TVerrouMetaInfo {
 public:
  TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
  TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

// The entry of a class whose class reference declares its instanciators
// (`DeclarerInstanciateurs`): registered on first use, the instanciators
// attached once.
template <class M>
TRef<IMetaInfoClasse> DeclarerEntreeEtInstanciateurs(const M* AClasse) {
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> m = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
  if (!Supports<IInstanciateur>(m)) AClasse->DeclarerInstanciateurs(m);
  return m;
}

// "Les méta-informations de nom "%s" sont incomplètes ou manquantes."
[[noreturn]] void ErreurMetaInfoManquante(std::u16string_view ANom);

// ---------------------------------------------------------------------------
// Instanciators

class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur {
  ZV_INTERFACES(TObjetInterfacable, IInstanciateur)
 public:
  explicit TCustomInstanciateur(TClass AClasse) : TObjetInterfacable(true), FClasse(AClasse) {}

  TObject* Instancier() override = 0;
  TRef<IInterface> InstancierInterface() override;
  TClass Classe() const { return FClasse; }

 protected:
  TClass FClasse;
};
