// The sites and journeys of older bases (rows 21 and 22): read only,
// written back in the current layouts. Unlike most layouts of bases below
// 6.0.99, these keep the stored idents, and the old journeys name their
// sites by ident.
//
// Sites: none of the older layouts has the main-site flag; the site named
// exactly by the text of "SupEtatNomSiteDefaut" becomes the main site.
// - Below 6.0.99 (`TNetSiteAvant7_0_0`), 40 bytes: Ident (0), Nom (ANSI
//   short string of 30, 4), one byte of padding, Couleur (36).
// - Below 7.0.99 (`TNetSiteAvant8_0_0`), 39 packed bytes: Ident (0), Nom
//   (ANSI short string of 30, 4), Couleur (35).
// - Below 8.0.6 (`TNetSiteAvant8_0_6`), 70 packed bytes: Ident (0), Nom
//   (wide short string of 30, 4), Couleur (66).
// Journeys below 6.0.99 (`TNetTrajetSiteAvant7_0_0`): the current 16-byte
// layout, read the same way.
//
// Thread contract: as the base's.
#pragma once

#include <cstddef>
#include <cstring>

#include "nettables/NetTableZV_Site.h"
#include "nettables/NetTableZV_TrajetSite.h"
#include "nettables/NetXiAncienZV.h"

struct TypeNetSiteAvant7_0_0 {
  uint32_t Ident;
  TypeChaineCourte30Ansi Nom;
  TColor Couleur;
};
#pragma pack(push, 1)
struct TypeNetSiteAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourte30Ansi Nom;
  TColor Couleur;
};
struct TypeNetSiteAvant8_0_6 {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  TColor Couleur;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetSiteAvant7_0_0, 40, (Ident, 0), (Nom, 4), (Couleur, 36))
ZV_ENREGISTREMENT_FIXE(TypeNetSiteAvant8_0_0, 39, (Ident, 0), (Nom, 4), (Couleur, 35))
ZV_ENREGISTREMENT_FIXE(TypeNetSiteAvant8_0_6, 70, (Ident, 0), (Nom, 4), (Couleur, 66))

struct TypeNetTrajetSiteAvant7_0_0 {
  uint32_t Ident;
  uint32_t IdentSiteA;
  uint32_t IdentSiteB;
  int32_t DureeTrajet;
};
ZV_ENREGISTREMENT_FIXE(TypeNetTrajetSiteAvant7_0_0, 16, (Ident, 0), (IdentSiteA, 4), (IdentSiteB, 8),
                       (DureeTrajet, 12))

// True when the name is exactly the translated default site's.
bool EstNomSiteParDefautAncien(const TypeChaineCourte30& ANom);

template <class TNetAncien>
class TNetSiteAncien : public TNetXiAncienne<TNetSite, TNetAncien> {
 public:
  using TNetXiAncienne<TNetSite, TNetAncien>::TNetXiAncienne;
  void ConvertirAncien(const TNetAncien& AAncien, TypeNetSite& ACourant, TRef<IErreur>&) override {
    // Each value through an aligned copy: the packed layouts put fields at
    // any offset.
    const uint32_t ident = AAncien.Ident;
    const TColor couleur = AAncien.Couleur;
    TypeChaineCourte30 nom;
    const char* octetsNom = reinterpret_cast<const char*>(&AAncien) + offsetof(TNetAncien, Nom);
    if constexpr (std::is_same_v<decltype(TNetAncien::Nom), TypeChaineCourte30>) {
      std::memcpy(static_cast<void*>(&nom), octetsNom, sizeof nom);
    } else {
      decltype(TNetAncien::Nom) ansi;
      std::memcpy(static_cast<void*>(&ansi), octetsNom, sizeof ansi);
      nom = ansi;
    }
    ACourant.Ident = ident;
    ACourant.Couleur = couleur;
    ACourant.Nom = nom;
    ACourant.EstParDefaut = EstNomSiteParDefautAncien(nom);
  }
};

class TNetSiteAvant7_0_0 : public TNetSiteAncien<TypeNetSiteAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetSiteAncien::TNetSiteAncien;
};
class TNetSiteAvant8_0_0 : public TNetSiteAncien<TypeNetSiteAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetSiteAncien::TNetSiteAncien;
};
class TNetSiteAvant8_0_6 : public TNetSiteAncien<TypeNetSiteAvant8_0_6> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetSiteAncien::TNetSiteAncien;
};

class TNetTrajetSiteAvant7_0_0 : public TNetXiAncienne<TNetTrajetSite, TypeNetTrajetSiteAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
};
