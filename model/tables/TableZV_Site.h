// The sites: the places where rooms stand and courses take place. One is
// the main site (found after loading, its number kept here): a new room is
// put on it, and it can be neither modified nor deleted while it is known.
// A course is created with no site.
#pragma once

#include "foundation/object/Enregistrement.h"
#include "foundation/text/Type_ChaineCourte.h"
#include "model/tables/TableZV.h"
#include "model/types/Type_Couleur.h"
#include "model/types/Type_Sites.h"

struct TypeSite {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  TColor Couleur;
  bool EstParDefaut;
};
ZV_ENREGISTREMENT(TypeSite, (Ident, EstIdent()), (Nom), (Couleur), (EstParDefaut))

class TXiSite_Base : public TXiTableZV<TypeSite> {
 public:
  TXiSite_Base() {
    FIndexParNom = CreerIndex(true, {u"Nom"}, 2);
    FIndexParEstParDefaut = CreerIndex(false, {u"EstParDefaut"}, 3);
  }
  uint32_t NumeroArticleDeNom(const TypeChaineCourte30& ANom) {
    return NumeroDe(ParIndex(FIndexParNom), Cle(&TypeSite::Nom, ANom));
  }
  TIndex* FIndexParNom;
  TIndex* FIndexParEstParDefaut;
};

class TXiSite : public TXiSite_Base {
 public:
  // No name, the button-face colour, not the default. The record is not
  // cleared first: its Ident stays as it was.
  void InitialiserArticle(TypeSite& ARecord) override;
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroSitePrincipal; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroSitePrincipal; }

  // The number that stands for no site, whatever the kind.
  static uint32_t GetNumeroSitePasDeSite(TypeGenreSiteDe) { return 0; }
  // A course's: no site; any other: the main site.
  uint32_t GetNumeroSiteParDefaut(TypeGenreSiteDe AGenreSiteDe) const {
    return AGenreSiteDe == TypeGenreSiteDe::SiteDeCours ? GetNumeroSitePasDeSite(AGenreSiteDe) : FNumeroSitePrincipal;
  }
  // The site's name; empty when the site does not exist.
  Chaine GetNom(uint32_t ANumeroSite) const;
  // The site's colour; the button-face colour when the site does not exist.
  TColor GetColCouleur(uint32_t ANumeroSite) const;

  // The main site, 0 while none is known.
  uint32_t FNumeroSitePrincipal = 0;
};
