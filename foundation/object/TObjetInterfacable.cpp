#include "foundation/object/TObjetInterfacable.h"

#include <atomic>
#include <iostream>
#include <typeinfo>
#include <vector>

namespace {
void RapporterSurErreurStandard(const TObjetInterfacable* AObjet, int32_t AReferences) {
  std::cerr << "Libération d'un objet " << typeid(*AObjet).name() << " encore référencé (" << AReferences
            << " référence(s))" << std::endl;
}
TRapportLiberationReferencee GRapportLiberationReferencee = &RapporterSurErreurStandard;
}  // namespace

TRapportLiberationReferencee DefinirRapportLiberationReferencee(TRapportLiberationReferencee ARapport) {
  return std::exchange(GRapportLiberationReferencee, ARapport ? ARapport : &RapporterSurErreurStandard);
}

void TObjetInterfacable::SignalerDestruction() {
  for (TTemoinRelease* t = FTemoins; t; t = t->Precedent) t->Detruit = true;
}

void TObjetInterfacable::AfterConstruction() { FConstruit = true; }

void TObjetInterfacable::BeforeDestruction() {
#ifndef NDEBUG
  if (!FConteneur && FCompteurReferences > 0) GRapportLiberationReferencee(this, FCompteurReferences);
#endif
  FDestructionEnCours = true;
  FDetruireSiNonReference = false;
}

bool TObjetInterfacable::ChercherInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  return zv_detail::Chercher<IAvecConteneur, IInterface>(this, iid, obj);
}

HRESULT TObjetInterfacable::QueryInterface(const TGUID& iid, void** obj) {
  if (FConteneur) return FConteneur->QueryInterface(iid, obj);
  return ChercherInterface(iid, obj) ? S_OK : E_NOINTERFACE;
}

int32_t TObjetInterfacable::_AddRef() {
  if (FConteneur) return FConteneur->_AddRef();
  return ++FCompteurReferences;
}

int32_t TObjetInterfacable::_Release() {
  int32_t resultat;
  if (FConteneur) {
    TTemoinRelease temoin{false, FTemoins};
    FTemoins = &temoin;
    try {
      resultat = FConteneur->_Release();
    } catch (...) {
      // A release must not raise: a failing container counts as released.
      resultat = -1;
    }
    // The container's release may have freed this part with the container.
    if (temoin.Detruit) return resultat;
    FTemoins = temoin.Precedent;
    if (resultat == -1) return -1;
  } else {
    resultat = --FCompteurReferences;
  }
  if (resultat == 0) LibererSiSansReference();
  return resultat;
}

void TObjetInterfacable::LibererSiSansReference() {
  if (!FDetruireSiNonReference || !FConstruit || FLibereParConteneur) return;
  try {
    Free();
  } catch (...) {
    // A release must not raise: a destructor's error is dropped.
  }
}

int32_t TObjetInterfacablePartage::_AddRef() {
  return std::atomic_ref<int32_t>(FCompteurReferences).fetch_add(1, std::memory_order_relaxed) + 1;
}

int32_t TObjetInterfacablePartage::_Release() {
  const int32_t resultat = std::atomic_ref<int32_t>(FCompteurReferences).fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (resultat == 0) LibererSiSansReference();
  return resultat;
}

bool TObjetInterfacable::SetConteneur(IInterface* AConteneur) {
  if (FConteneur) return false;
  FConteneur = AConteneur;
  for (int32_t i = 0; i < FCompteurReferences; ++i) FConteneur->_AddRef();
  FCompteurReferences = 0;
  return true;
}

bool TObjetInterfacable::Attacher() {
  if (FConteneur) return false;
  FDetruireSiNonReference = false;
  return true;
}

void TObjetInterfacable::Detacher() {
  if (!FConteneur && FCompteurReferences == 0)
    Free();
  else
    FDetruireSiNonReference = true;
}

// ---------------------------------------------------------------------------

TListeObjetsInterfacable::TListeObjetsInterfacable(bool ATenirListe, IInterface* AConteneur)
    : TObjectList(ATenirListe), FConteneur(AConteneur) {}

TListeObjetsInterfacable::~TListeObjetsInterfacable() = default;

bool TListeObjetsInterfacable::ChercherInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  return zv_detail::Chercher<IInterface>(this, iid, obj);
}

HRESULT TListeObjetsInterfacable::QueryInterface(const TGUID& iid, void** obj) {
  if (FConteneur) return FConteneur->QueryInterface(iid, obj);
  return ChercherInterface(iid, obj) ? S_OK : E_NOINTERFACE;
}

// ---------------------------------------------------------------------------

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() {
  if (!FAssociations) return;
  std::vector<TGUID> guids;
  guids.reserve(FAssociations->size());
  for (const auto& [guid, ext] : *FAssociations) guids.push_back(guid);
  for (const TGUID& guid : guids) {
    auto it = FAssociations->find(guid);
    if (it == FAssociations->end()) continue;
    const TExtension ext = it->second;
    FAssociations->erase(it);  // a query made while the extension goes no longer finds it
    if (TObjetInterfacable* partie = ext.Partie) {
      partie->FLibereParConteneur = false;
      if (partie->FDetruireSiNonReference) {
        partie->Free();
      } else {
        // An owned extension goes back to its owner, alone and unreferenced.
        partie->FConteneur = nullptr;
        partie->FCompteurReferences = 0;
      }
    } else {
      // An extension of another model: the reference taken first keeps the
      // count of this object where it was, and the release, which counts on
      // this container, lets a self-freeing extension free itself.
      _AddRef();
      ext.Racine->_Release();
    }
  }
  FAssociations.reset();
}

void TObjetInterfacableExtensible::RendreReference() {
  if (FConteneur)
    FConteneur->_Release();
  else
    --FCompteurReferences;
}

bool TObjetInterfacableExtensible::ChercherInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  if (zv_detail::Chercher<IInterfaceExtensible>(this, iid, obj)) return true;
  if (TObjetInterfacable::ChercherInterface(iid, obj)) return true;
  if (FAssociations) {
    auto it = FAssociations->find(iid);
    if (it != FAssociations->end()) {
      *obj = it->second.Interface;
      it->second.Racine->_AddRef();  // counts on this container
      return true;
    }
  }
  return false;
}

bool TObjetInterfacableExtensible::AjouterInterface(const TGUID& AGuid, IAvecConteneur* AExtension) {
  if (!FAssociations) FAssociations = std::make_unique<std::unordered_map<TGUID, TExtension, HashGUID>>();
  if (!AExtension) return false;
  void* pointeur = nullptr;
  if (AExtension->QueryInterface(AGuid, &pointeur) != S_OK || !pointeur) return false;
  // The query took a reference on the extension; it is given back once the
  // extension has (or has not) accepted this object as its container.
  IInterface* racine = static_cast<IInterface*>(AExtension);
  const bool accepte = !FAssociations->count(AGuid) && AExtension->SetConteneur(AsIInterface());
  if (!accepte) {
    racine->_Release();  // still the extension's own count
    return false;
  }
  auto* partie = dynamic_cast<TObjetInterfacable*>(AExtension);
  if (partie && partie->FConteneur != AsIInterface()) partie = nullptr;
  FAssociations->emplace(AGuid, TExtension{pointeur, racine, partie});
  if (partie) {
    // The extension handed its references over to this container, the
    // query's among them: that one is given back here, where it frees
    // nothing, whatever the count of this container.
    partie->FLibereParConteneur = true;
    RendreReference();
  } else {
    racine->_Release();
  }
  return true;
}

// ---------------------------------------------------------------------------

TRef<ILienInterfaces> TReferencementMutuelDInterfaces::GetLien(const TGUID& AGuid) {
  auto it = FAssociations.find(AGuid);
  if (it != FAssociations.end()) return TRef<ILienInterfaces>(it->second);
  return TRef<ILienInterfaces>(Creer<TLienInterfaces>(this, AGuid));
}

void TReferencementMutuelDInterfaces::SetLien(const TGUID& AGuid, TLienInterfaces* ALien) {
  if (!ALien) {
    FAssociations.erase(AGuid);
    return;
  }
  if (FAssociations.count(AGuid)) ErreurDoublonsNonAutorises();
  FAssociations.emplace(AGuid, ALien);
}

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* AReferencementMutuel, const TGUID& AGuid)
    : TObjetInterfacable(true), FReferencementMutuel(AReferencementMutuel), FGuid(AGuid) {
  FReferencementMutuel->SetLien(FGuid, this);
}

TLienInterfaces::~TLienInterfaces() {
  FReferencementMutuel->SetLien(FGuid, nullptr);
}

TRef<IInterface> TLienInterfaces::GetSourceLien(const TGUID& AGuid) {
  return FReferencementMutuel->GetLien(AGuid)->GetSource();
}

void TLienInterfaces::SetSourceLien(const TGUID& AGuid, IInterface* ASource) {
  FReferencementMutuel->GetLien(AGuid)->SetSource(ASource);
}
