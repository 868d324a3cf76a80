/*
 * Keeps the process's registry of classes and declared types, finds the root interface of an
 * object, and implements the lazily built critical section that guards the registry. A call on
 * TSingletonMetaInfo takes the section, obtains the single TListeMetaInfo (built on first demand)
 * and passes the request on. Inside the list, one map by name and one by GUID hold counted
 * references, while the map by class is only a shortcut to the same entries. Finaliser frees the
 * list and then lets the section delete its own mutex.
 */
#include "foundation/object/MetaInfo.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <thread>
#include <typeinfo>
#include <unordered_set>

#include "platform/text/Format.h"

// constinit makes these descriptors constants, so static initialisers elsewhere can use them
// whatever order they run in.
constinit const TClasse ClasseTObject{u"TObject", nullptr};
constinit const TClasse ClasseTObjetInterfacable{u"TObjetInterfacable", &ClasseTObject};
constinit const TClasse ClasseTObjetInterfacableExtensible{u"TObjetInterfacableExtensible",
                                                           &ClasseTObjetInterfacable};
constinit const TClasse ClasseTObjetTemporaire{u"TObjetTemporaire", &ClasseTObjetInterfacable};
constinit const TClasse TMetaInfo::Classe{u"TMetaInfo", &ClasseTObjetInterfacableExtensible};
constinit const TClasse TMetaInfoClasse::Classe{u"TMetaInfoClasse", &TMetaInfo::Classe};

bool TClasse::InheritsFrom(const TClasse* AClasse) const {
  // The walk starts at this class, so a class inherits from itself; a nil AClasse gives false,
  // because the loop stops before comparing nil.
  for (const TClasse* c = this; c; c = c->FMere)
    if (c == AClasse) return true;
  return false;
}

Chaine NomMetaInfoMajuscules(std::u16string_view ANom) {
  Chaine r(ANom);
  for (char16_t& c : r) {
    // In Latin-1 a lower-case letter lies 32 above its capital (é 0xE9 gives É 0xC9). 0xF7 is the
    // division sign and must stay; ÿ (0xFF) has its capital outside Latin-1, at 0x178.
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c = static_cast<char16_t>(c - 32);
    else if (c == 0xFF) c = 0x178;
  }
  return r;
}

IInterface* InterfaceDeObjet(TObject* AObjet) {
  if (!AObjet) return nullptr;
  // Objects of one class have their interface at one distance from their
  // TObject part: the cross cast, slow through virtual bases, is made once
  // per class in a row on this thread.
  // The key is the class and where this TObject part lies in the whole
  // object (a class may hold several).
  thread_local const std::type_info* classe = nullptr;
  thread_local ptrdiff_t partie = 0;
  thread_local ptrdiff_t distance = 0;
  thread_local bool sans = false;
  const std::type_info* t = &typeid(*AObjet);
  // dynamic_cast to void* gives the start of the whole object, so p is the offset of this TObject
  // part within it.
  const ptrdiff_t p = reinterpret_cast<const char*>(AObjet) - static_cast<const char*>(dynamic_cast<const void*>(AObjet));
  if (t != classe || p != partie) {
    IInterface* i = dynamic_cast<IInterface*>(AObjet);
    classe = t;
    partie = p;
    // The absence of an interface is cached apart from the distance, since 0 is also a possible
    // real distance.
    sans = i == nullptr;
    distance = sans ? 0 : reinterpret_cast<const char*>(i) - reinterpret_cast<const char*>(AObjet);
  }
  return sans ? nullptr : reinterpret_cast<IInterface*>(reinterpret_cast<char*>(AObjet) + distance);
}

void ErreurMetaInfoManquante(std::u16string_view ANom) {
  throw Exception(plat::Format(u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.", {ANom}));
}

// ---------------------------------------------------------------------------

TRef<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() { return TSingletonMetaInfo::GetMetaInfoClasse(ClassType()); }

// ---------------------------------------------------------------------------

TListeMetaInfo::~TListeMetaInfo() {
  // The class entries hold their parents: the maps go first, then the
  // entries go with their last reference.
  FAssocClasse.clear();
  FAssocGuidInterface.clear();
  FAssocStringInterface.clear();
}

// ACle must already be in upper case. An unknown key gains an empty list, which GetMetaInfoParNom
// treats like a missing one.
std::vector<TRef<IMetaInfo>>& TListeMetaInfo::ListePourNom(const Chaine& ACle) { return FAssocStringInterface[ACle]; }

TRef<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& AGuid, const Chaine& ANom,
                                            std::initializer_list<const char16_t*> AAlias) {
  auto it = FAssocGuidInterface.find(AGuid);
  if (it != FAssocGuidInterface.end()) return it->second;
  TMetaInfo* m = Creer<TMetaInfo>(ANom);
  TRef<IMetaInfo> r(static_cast<IMetaInfo*>(m));
  m->SetGuid(AGuid);
  // Without this flag GetGuidMetaInfo would replace AGuid with a random GUID.
  m->SetGuidAffecte(true);
  FAssocGuidInterface.emplace(AGuid, r);
  ListePourNom(NomMetaInfoMajuscules(ANom)).push_back(r);
  // An alias must differ from ANom beyond case: the entry listed twice under one key makes two
  // items, and GetMetaInfoParNom then answers nil.
  for (const char16_t* a : AAlias) ListePourNom(NomMetaInfoMajuscules(a)).push_back(r);
  return r;
}

TRef<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(TClass AClasse) {
  if (!AClasse) return nullptr;
  auto rapide = FAssocClasse.find(AClasse);
  if (rapide != FAssocClasse.end()) return TRef<IMetaInfoClasse>(rapide->second);
  const Chaine cle = NomMetaInfoMajuscules(AClasse->ClassName());
  // Classes and declared types share the name lists, so a name alone is not enough: the entry must
  // be a class entry for this very descriptor.
  for (const TRef<IMetaInfo>& m : ListePourNom(cle)) {
    TRef<IMetaInfoClasse> mc = Supports<IMetaInfoClasse>(m);
    if (mc && mc->GetClasse() == AClasse) return mc;
  }
  // The recursion ends at the root, whose parent is nil. Asking first for TObjetTemporaire creates
  // TOBJECT, then TOBJETINTERFACABLE, then TOBJETTEMPORAIRE.
  TRef<IMetaInfoClasse> mere = GetMetaInfoClasse(AClasse->ClassParent());
  TMetaInfoClasse* m = Creer<TMetaInfoClasse>(cle, AClasse, mere);
  TRef<IMetaInfoClasse> r(static_cast<IMetaInfoClasse*>(m));
  ListePourNom(cle).push_back(TRef<IMetaInfo>(r));
  // This pointer is not counted; it stays valid because the name list filled just above holds the
  // entry until the destructor, which empties this map first.
  FAssocClasse.emplace(AClasse, r.get());
  return r;
}

TRef<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(std::u16string_view ANom) {
  auto it = FAssocStringInterface.find(NomMetaInfoMajuscules(ANom));
  if (it == FAssocStringInterface.end() || it->second.size() != 1) return nullptr;
  return it->second.front();
}

TGUID TListeMetaInfo::GetGuidMetaInfo(const TRef<IMetaInfo>& AMetaInfo) {
  TRef<IMetaInfoGuid> g = Supports<IMetaInfoGuid>(AMetaInfo);
  // A nil entry, or one that does not answer IMetaInfoGuid, gives the zero GUID.
  if (!g) return TGUID{};
  if (!g->GetGuidAffecte()) {
    const TGUID n = plat::NewGuid();
    g->SetGuid(n);
    g->SetGuidAffecte(true);
    FAssocGuidInterface.emplace(n, AMetaInfo);
  }
  return g->GetGuid();
}

std::vector<TRef<IMetaInfo>> TListeMetaInfo::Entrees() const {
  // Every entry is listed under its own name (aliases list it again).
  std::vector<std::pair<Chaine, IMetaInfo*>> noms;
  for (const auto& [cle, liste] : FAssocStringInterface)
    for (const TRef<IMetaInfo>& m : liste) noms.emplace_back(m->GetNom(), m.get());
  std::sort(noms.begin(), noms.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TRef<IMetaInfo>> r;
  std::unordered_set<IMetaInfo*> vus;
  // An entry with one alias was collected twice under the same GetNom; only its first occurrence
  // is kept.
  for (const auto& [nom, m] : noms)
    if (vus.insert(m).second) r.emplace_back(m);
  return r;
}

// ---------------------------------------------------------------------------

namespace {
// Etat packs four things: bits 0-19 count entries not yet left, bits 20-29 count threads trying to
// initialise, bit 30 says the mutex exists, and bit 31 that its deletion was requested.
constexpr uint32_t UnInitialiseur = 0x00100000;
constexpr uint32_t MasqueInitialiseurs = 0x3FF00000;
constexpr uint32_t Initialisee = 0x40000000;
constexpr uint32_t SuppressionDemandee = 0x80000000;

static_assert(sizeof(std::recursive_mutex) <= sizeof(TypeSectionCritiqueGlobale::Section));
std::recursive_mutex& Mutex(TypeSectionCritiqueGlobale& s) {
  return *std::launder(reinterpret_cast<std::recursive_mutex*>(s.Section));
}
}  // namespace

void EntrerSectionCritiqueGlobale(TypeSectionCritiqueGlobale& s) {
  // Counted before the mutex is looked at, so that a thread leaving at the same time sees a
  // non-zero count and does not destroy it.
  s.Etat.fetch_add(1);
  while (!(s.Etat.load() & Initialisee)) {
    // Only a thread that finds neither another initialiser nor the mutex builds it. On a first
    // entry Etat goes 0, 1, 0x00100001, 0x40100001, then 0x40000001.
    const uint32_t avant = s.Etat.fetch_add(UnInitialiseur);
    if (avant & MasqueInitialiseurs) {
      std::this_thread::yield();
    } else if (!(avant & Initialisee)) {
      new (s.Section) std::recursive_mutex;
      s.Etat.fetch_add(Initialisee);
    }
    s.Etat.fetch_sub(UnInitialiseur);
  }
  Mutex(s).lock();
}

void SortirSectionCritiqueGlobale(TypeSectionCritiqueGlobale& s) {
  // Unlocking comes before the count drops; in the other order another thread could destroy the
  // mutex while it is being unlocked.
  Mutex(s).unlock();
  s.Etat.fetch_sub(1);
  uint32_t attendu = Initialisee | SuppressionDemandee;
  // Succeeds only when the count is zero and deletion was requested: 0xC0000000 becomes
  // 0x80100000. The initialiser slot taken here makes entering threads wait until the destructor
  // is done.
  if (s.Etat.compare_exchange_strong(attendu, SuppressionDemandee | UnInitialiseur)) {
    Mutex(s).~recursive_mutex();
    s.Etat.fetch_sub(UnInitialiseur);
  }
}

void FinaliserSectionCritiqueGlobale(TypeSectionCritiqueGlobale& s) {
  // A second addition would carry out of bit 31 and erase the request. The flag is a plain bool,
  // so call this with the section held; the deletion itself happens on leaving.
  if (s.FinalisationDemandee) return;
  s.Etat.fetch_add(SuppressionDemandee);
  s.FinalisationDemandee = true;
}

// ---------------------------------------------------------------------------

namespace {
TypeSectionCritiqueGlobale GSectionMetaInfo{};
TListeMetaInfo* GListeMetaInfo = nullptr;
}  // namespace

const TClasseFinalisable TSingletonMetaInfo::Classe{"TSingletonMetaInfo", [] { TSingletonMetaInfo::Finaliser(); }};

TListeMetaInfo& TSingletonMetaInfo::GetListeMetaInfo() {
  // The callers below already hold the section, so this relies on the mutex being recursive. The
  // reference returned outlives this lock: whoever uses it directly must hold the section.
  TVerrouMetaInfo verrou;
  if (!GListeMetaInfo) {
    GListeMetaInfo = Creer<TListeMetaInfo>();
    TClasseFinalisable::AjouterClasse(&Classe);
  }
  return *GListeMetaInfo;
}

TRef<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, const Chaine& ANom,
                                                std::initializer_list<const char16_t*> AAlias) {
  TVerrouMetaInfo verrou;
  return GetListeMetaInfo().GetMetaInfo(AGuid, ANom, AAlias);
}

TRef<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(TClass AClasse) {
  TVerrouMetaInfo verrou;
  return GetListeMetaInfo().GetMetaInfoClasse(AClasse);
}

TRef<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(std::u16string_view ANom) {
  TVerrouMetaInfo verrou;
  return GetListeMetaInfo().GetMetaInfoParNom(ANom);
}

TGUID TSingletonMetaInfo::GetGuidMetaInfo(const TRef<IMetaInfo>& AMetaInfo) {
  TVerrouMetaInfo verrou;
  return GetListeMetaInfo().GetGuidMetaInfo(AMetaInfo);
}

std::vector<TRef<IMetaInfo>> TSingletonMetaInfo::Entrees() {
  TVerrouMetaInfo verrou;
  return GetListeMetaInfo().Entrees();
}

void TSingletonMetaInfo::EntrerSectionCritique() { EntrerSectionCritiqueGlobale(GSectionMetaInfo); }
void TSingletonMetaInfo::SortirSectionCritique() { SortirSectionCritiqueGlobale(GSectionMetaInfo); }
void TSingletonMetaInfo::FinaliserSectionCritique() { FinaliserSectionCritiqueGlobale(GSectionMetaInfo); }

void TSingletonMetaInfo::Finaliser() {
  EntrerSectionCritique();
  TListeMetaInfo* l = GListeMetaInfo;
  // Cleared before the release, so that code run by the release cannot reach a list being
  // destroyed.
  GListeMetaInfo = nullptr;
  Liberer(l);
  // Requested while still inside, so that the leave that follows can delete the mutex if no other
  // thread has entered.
  FinaliserSectionCritique();
  SortirSectionCritique();
}

// ---------------------------------------------------------------------------

TRef<IInterface> TCustomInstanciateur::InstancierInterface() {
  TObject* o = Instancier();
  // The TRef constructor counts a reference, so the new object is held by the result.
  return TRef<IInterface>(o ? InterfaceDeObjet(o) : nullptr);
}
