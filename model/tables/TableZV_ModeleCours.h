// The course models: named sets of course settings (mobility, splitting,
// typology, weighting, site, headcount, memo, access protection), each owned
// by a user copy. A new model takes the connected user's copy as owner, the
// "Aucun" typology, the default weighting and the main site.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_CopieUtilisateur.h"
#include "model/tables/TableZV_Ponderation.h"
#include "model/tables/TableZV_Site.h"
#include "model/tables/TableZV_TypologieCours.h"
#include "model/types/TypesCours.h"

struct TypeModeleCours {
  uint32_t Ident;
  ChaineCompacte Nom;  // unique, without regard to case
  uint32_t ProprietaireModele;  // a user copy; 0: none
  bool CoursMobile;
  TypeGenreFractionnement Fractionnement;
  uint32_t NumeroTypologie;
  uint32_t NumeroPonderation;
  uint32_t NumeroSite;  // 0: no site
  uint32_t Effectif;
  ChaineCompacte Memo;
  TypeProtectionAcces ProtectionCours;
  bool AccesLimiteUtilProfil;
};
ZV_ENREGISTREMENT(TypeModeleCours, (Ident, EstIdent()), (Nom),
                  (ProprietaireModele, Reference(u"TXiCopieUtilisateur")), (CoursMobile), (Fractionnement),
                  (NumeroTypologie, Reference(u"TXiTypologieCours", false)),
                  (NumeroPonderation, Reference(u"TXiPonderation", false)), (NumeroSite, Reference(u"TXiSite")),
                  (Effectif), (Memo), (ProtectionCours), (AccesLimiteUtilProfil))

class TXiModeleCours_Base : public TXiTableZV<TypeModeleCours> {
 public:
  TXiModeleCours_Base(TXiCopieUtilisateur* ATableCopieUtilisateur, TXiPonderation* ATablePonderation,
                      TXiSite* ATableSite, TXiTypologieCours* ATableTypologieCours)
      : FTableCopieUtilisateur(ATableCopieUtilisateur),
        FTablePonderation(ATablePonderation),
        FTableSite(ATableSite),
        FTableTypologieCours(ATableTypologieCours) {
    FIndexParNom = CreerIndex(true, {u"Nom"}, 2);
  }
  uint32_t NumeroArticleDeNom(const Chaine& ANom) {
    return NumeroDe(ParIndex(FIndexParNom), Cle(&TypeModeleCours::Nom, ANom));
  }
  // By a walk of the creation index, in creation order.
  TCardinalDynArray NumerosArticlesDeProprietaireModeleNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeModeleCours::ProprietaireModele, ANumero));
  }
  TCardinalDynArray NumerosArticlesDePonderationNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeModeleCours::NumeroPonderation, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeSiteNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeModeleCours::NumeroSite, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeTypologieNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeModeleCours::NumeroTypologie, ANumero));
  }

  TXiCopieUtilisateur* FTableCopieUtilisateur;
  TXiPonderation* FTablePonderation;
  TXiSite* FTableSite;
  TXiTypologieCours* FTableTypologieCours;
  TIndex* FIndexParNom;
};

class TXiModeleCours : public TXiModeleCours_Base {
 public:
  using TXiModeleCours_Base::TXiModeleCours_Base;
  // Cleared (free access, no name, no memo, headcount 0, not mobile, not
  // split), then owned by the connected user's copy, with the "Aucun"
  // typology, the default weighting and the main site: each 0 while that
  // table does not know it yet.
  void InitialiserArticle(TypeModeleCours& ARecord) override;
};
