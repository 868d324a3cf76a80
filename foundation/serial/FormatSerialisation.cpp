#include "foundation/serial/FormatSerialisation.h"

#include <cstddef>
#include <typeinfo>

#include "foundation/object/NiveauUniteFondation.h"
#include "foundation/object/TObjetInterfacable.h"

constinit const TClasse ClasseTCustomFormatSerialisation{u"TCustomFormatSerialisation", &ClasseTObjetInterfacable};
constinit const TFSComplet TFSComplet::Classe{u"TFSComplet", &ClasseTCustomFormatSerialisation};
constinit const TFSTraceInfoInvocation TFSTraceInfoInvocation::Classe{u"TFSTraceInfoInvocation", &TFSComplet::Classe};
constinit const TFSDeclarationObjet TFSDeclarationObjet::Classe{u"TFSDeclarationObjet", &TFSComplet::Classe};
constinit const TFSElements TFSElements::Classe{u"TFSElements", &TFSComplet::Classe};
constinit const TFSFichierCommandes TFSFichierCommandes::Classe{u"TFSFichierCommandes", &TFSComplet::Classe};
constinit const TFSFichierCommandesPlusFormat TFSFichierCommandesPlusFormat::Classe{
    u"TFSFichierCommandesPlusFormat", &TFSFichierCommandes::Classe};
constinit const TFSFichierCommandesAvantArticleNetXiSerialise TFSFichierCommandesAvantArticleNetXiSerialise::Classe{
    u"TFSFichierCommandesAvantArticleNetXiSerialise", &TFSFichierCommandes::Classe};
constinit const TFSModeRequete TFSModeRequete::Classe{u"TFSModeRequete", &TFSComplet::Classe};
constinit const TFSModeReponse TFSModeReponse::Classe{u"TFSModeReponse", &TFSComplet::Classe};

namespace {
// The interface I of an object, as its QueryInterface answers it (a counted
// reference, or nil). An object answers the interfaces it implements itself
// from its class's table, at one distance from its root interface; only a
// part held by a container (whose queries go to the container) or an
// interface lent by another object answers otherwise. So once an object of
// a class has answered I with a part of itself, the next objects of that
// class (in a row on this thread) that have no container are answered at the
// same distance without the lookup. The key is the class and where this
// root interface lies in the whole object.
struct TCacheInterface {
  const std::type_info* Classe = nullptr;
  ptrdiff_t Partie = 0;
  bool Valable = false;
  ptrdiff_t Objet = 0;      // from the root interface to its TObjetInterfacable
  ptrdiff_t Interface = 0;  // from the root interface to I
};
template <class I>
TCacheInterface& CacheInterface() {
  thread_local TCacheInterface cache;
  return cache;
}

// I, uncounted, when the object is of the class last answered at a known
// distance, has no container and already counts a reference; nil otherwise
// (the caller then takes the lookup below).
template <class I>
I* InterfaceDejaComptee(IInterface* AInterface) {
  const TCacheInterface& cache = CacheInterface<I>();
  if (!AInterface || !cache.Valable || &typeid(*AInterface) != cache.Classe) return nullptr;
  char* racine = reinterpret_cast<char*>(AInterface);
  if (racine - static_cast<const char*>(dynamic_cast<const void*>(AInterface)) != cache.Partie) return nullptr;
  const auto* objet = reinterpret_cast<const TObjetInterfacable*>(racine + cache.Objet);
  if (objet->Conteneur() != nullptr || objet->CompteurReferences() <= 0) return nullptr;
  return reinterpret_cast<I*>(racine + cache.Interface);
}

template <class I>
TRef<I> InterfaceDe(IInterface* AInterface) {
  TCacheInterface& cache = CacheInterface<I>();
  TRef<I> r;
  if (!AInterface) return r;
  char* racine = reinterpret_cast<char*>(AInterface);
  const std::type_info* classe = &typeid(*AInterface);
  const ptrdiff_t partie = racine - static_cast<const char*>(dynamic_cast<const void*>(AInterface));
  const bool memeClasse = classe == cache.Classe && partie == cache.Partie;
  if (memeClasse && cache.Valable &&
      reinterpret_cast<TObjetInterfacable*>(racine + cache.Objet)->Conteneur() == nullptr) {
    AInterface->_AddRef();  // what the lookup does on finding it
    *r.Sortie() = reinterpret_cast<I*>(racine + cache.Interface);
    return r;
  }
  AInterface->QueryInterface(I::IID, r.Sortie());
  if (!memeClasse) {
    cache.Classe = classe;
    cache.Partie = partie;
    cache.Valable = false;
    auto* objet = dynamic_cast<TObjetInterfacable*>(AInterface);
    if (r && objet && objet->Conteneur() == nullptr &&
        dynamic_cast<const void*>(r.get()) == dynamic_cast<const void*>(AInterface)) {
      cache.Valable = true;
      cache.Objet = reinterpret_cast<char*>(objet) - racine;
      cache.Interface = reinterpret_cast<char*>(r.get()) - racine;
    }
  }
  return r;
}

// Calls the per-object method M of interface I when the object offers I.
// An object its caller already counts (the reader holds a reference for
// the whole reading) stays alive through the call without a reference of
// its own: the known distance gives I at once, with no count taken and
// given back.
template <class I, void (I::*M)(IFormatter*, TypeClasseFormatSerialisation)>
bool Appeler(IInterface* AInterface, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  if (I* p = InterfaceDejaComptee<I>(AInterface)) {
    (p->*M)(AFormatter, AFormat);
    return true;
  }
  TRef<I> i = InterfaceDe<I>(AInterface);
  if (!i) return false;
  (i.get()->*M)(AFormatter, AFormat);
  return true;
}

[[noreturn]] void ErreurAncienFormat() { throw Exception(u"L'écriture dans un ancien format n'est pas supportée"); }
}  // namespace

void TFSComplet::EcrireComplet(IInterface* AInterface, IFormatter* AFormatter) const {
  Appeler<ISerialisableComplet, &ISerialisableComplet::SerialiserTout>(AInterface, AFormatter, this);
}
void TFSComplet::LireComplet(IInterface* AInterface, IFormatter* AFormatter) const {
  Appeler<ISerialisableComplet, &ISerialisableComplet::DeserialiserTout>(AInterface, AFormatter, this);
}
void TFSComplet::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  EcrireComplet(AInterface, AFormatter);
}
void TFSComplet::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  LireComplet(AInterface, AFormatter);
}

#define ZV_STRATEGIE_PAR_INTERFACE(S, I, Ecrire, Lire)                                               \
  void S::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {                \
    if (!Appeler<I, &I::Ecrire>(AInterface, AFormatter, this)) EcrireComplet(AInterface, AFormatter); \
  }                                                                                                  \
  void S::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {              \
    if (!Appeler<I, &I::Lire>(AInterface, AFormatter, this)) LireComplet(AInterface, AFormatter);     \
  }

ZV_STRATEGIE_PAR_INTERFACE(TFSDeclarationObjet, ISerialisableDeclarationObjet, SerialiserDeclaration,
                           DeserialiserDeclaration)
ZV_STRATEGIE_PAR_INTERFACE(TFSElements, ISerialisableElements, SerialiserElements, DeserialiserElements)
ZV_STRATEGIE_PAR_INTERFACE(TFSFichierCommandes, ISerialisableFichierCommandes, SerialiserFichierCommandes,
                           DeserialiserFichierCommandes)
ZV_STRATEGIE_PAR_INTERFACE(TFSModeRequete, ISerialisableModeRequete, SerialiserRequete, DeserialiserRequete)
ZV_STRATEGIE_PAR_INTERFACE(TFSModeReponse, ISerialisableModeReponse, SerialiserReponse, DeserialiserReponse)
#undef ZV_STRATEGIE_PAR_INTERFACE

void TFSTraceInfoInvocation::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (!Appeler<ISerialisableTraceInfoInvocation, &ISerialisableTraceInfoInvocation::SerialiserTraceInfoInvocation>(
          AInterface, AFormatter, this))
    EcrireComplet(AInterface, AFormatter);
}
void TFSTraceInfoInvocation::DeserialiserInterface(IInterface*, IFormatter*) const {}

void TFSFichierCommandesPlusFormat::SerialiserInterface(IInterface*, IFormatter*) const { ErreurAncienFormat(); }
void TFSFichierCommandesPlusFormat::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  using I = ISerialisableFichierCommandesPlusFormat;
  if (!Appeler<I, &I::DeserialiserFichierCommandesPlusFormat>(AInterface, AFormatter, this))
    TFSFichierCommandes::DeserialiserInterface(AInterface, AFormatter);
}

void TFSFichierCommandesAvantArticleNetXiSerialise::SerialiserInterface(IInterface*, IFormatter*) const {
  ErreurAncienFormat();
}
void TFSFichierCommandesAvantArticleNetXiSerialise::DeserialiserInterface(IInterface* AInterface,
                                                                          IFormatter* AFormatter) const {
  using I = ISerialisableFichierCommandesAvantArticleNetXiSerialise;
  if (!Appeler<I, &I::DeserialiserFichierCommandesAvantArticleNetXiSerialise>(AInterface, AFormatter, this))
    TFSFichierCommandes::DeserialiserInterface(AInterface, AFormatter);
}

void DeclarerStrategiesSerialisation() {
  for (TClass c : {static_cast<TClass>(&TFSComplet::Classe), static_cast<TClass>(&TFSTraceInfoInvocation::Classe),
                   static_cast<TClass>(&TFSDeclarationObjet::Classe), static_cast<TClass>(&TFSElements::Classe),
                   static_cast<TClass>(&TFSFichierCommandes::Classe),
                   static_cast<TClass>(&TFSFichierCommandesPlusFormat::Classe),
                   static_cast<TClass>(&TFSFichierCommandesAvantArticleNetXiSerialise::Classe),
                   static_cast<TClass>(&TFSModeRequete::Classe), static_cast<TClass>(&TFSModeReponse::Classe)})
    TSingletonMetaInfo::GetMetaInfoClasse(c);
}

ZV_UNITE(FormatSerialisation, KNiveauUniteFondation, &DeclarerStrategiesSerialisation, nullptr);
