// Globals that follow the bases: much code reaches its tables and its base
// through process-wide arrays indexed by the base's rank. Each global is
// registered once; whenever the list of net bases creates or frees the base
// of a rank, `MettreAJourGlobales` writes that base's tables (or nil) into
// every registered global of that rank.
//
// Thread contract: main thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "data/base/BaseXi.h"

struct IMajGlobalesTablesXi : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{0F706D64-6695-40D3-A789-D96FBB88AADE}");
  virtual void MettreAJourGlobales(uint32_t ARang, TBaseXi* ABase) = 0;
};

// Infos: -1 a table global (array by rank), -2 a base global (array by
// rank), R >= 0 a base global for rank R only.
struct TypeGlobaleXi {
  int32_t Infos = 0;
  const std::type_info* ClasseXi = nullptr;
  void* Pointeur = nullptr;
  size_t Taille = 0;  // elements of an array by rank
};

class TMajGlobalesTablesXi : public TObjetInterfacable, public virtual IMajGlobalesTablesXi {
  ZV_INTERFACES(TObjetInterfacable, IMajGlobalesTablesXi)
 public:
  explicit TMajGlobalesTablesXi(bool ADetacher = true) : TObjetInterfacable(ADetacher) {}
  // Registers the globals (AjouterGlobalesAGerer).
  void AfterConstruction() override;
  // A rank beyond an array leaves that array alone.
  void MettreAJourGlobales(uint32_t ARang, TBaseXi* ABase) override;

  template <class T, size_t N>
  void AjouterObjetXi(T* (&ATableau)[N]) {
    FListeTypeGlobaleXi.push_back({-1, &typeid(T), ATableau, N});
  }
  template <size_t N>
  void AjouterBaseXi(TBaseXi* (&ATableau)[N]) {
    FListeTypeGlobaleXi.push_back({-2, nullptr, ATableau, N});
  }
  void AjouterBaseXi(uint32_t ARang, TBaseXi** AVariable) {
    FListeTypeGlobaleXi.push_back({static_cast<int32_t>(ARang), nullptr, AVariable, 1});
  }
  const std::vector<TypeGlobaleXi>& Globales() const { return FListeTypeGlobaleXi; }

 protected:
  virtual void AjouterGlobalesAGerer() = 0;

 private:
  std::vector<TypeGlobaleXi> FListeTypeGlobaleXi;
};
