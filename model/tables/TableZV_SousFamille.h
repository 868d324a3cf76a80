// The sub-family table: the values of each family, named uniquely within
// their family (without regard to case). In apprenticeship-centre mode some
// sub-families of the reserved family ("T1", "T2", "T3", "A1", "A2", found
// or created after loading) can be neither modified nor deleted.
#pragma once

#include <cstdint>

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/parametres/ParametresZV_Configuration.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Famille.h"

struct TypeSousFamille {
  uint32_t Ident;
  uint32_t NumeroFamille;
  ChaineCompacte Nom;  // unique within the family
};
ZV_ENREGISTREMENT(TypeSousFamille, (Ident, EstIdent()), (NumeroFamille, Reference(u"TXiFamille", false)), (Nom))

class TXiSousFamille_Base : public TXiTableZV<TypeSousFamille> {
 public:
  explicit TXiSousFamille_Base(TXiFamille* ATableFamille) : FTableFamille(ATableFamille) {
    FIndexParFamilleEtNom = CreerIndex(true, {u"NumeroFamille", u"Nom"}, 2);
  }
  // 0 when the family has no sub-family of that name.
  uint32_t NumeroArticleDeFamilleEtNom(uint32_t ANumeroFamille, const Chaine& ANom) {
    return NumeroDe(ParIndex(FIndexParFamilleEtNom), Cle(&TypeSousFamille::NumeroFamille, ANumeroFamille),
                    Cle(&TypeSousFamille::Nom, ANom));
  }
  // The sub-families of a family, in name order.
  TCardinalDynArray NumerosArticlesDeFamilleNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParFamilleEtNom, 1), Cle(&TypeSousFamille::NumeroFamille, ANumero));
  }
  TXiFamille* FTableFamille;
  TIndex* FIndexParFamilleEtNom;
};

class TXiSousFamille : public TXiSousFamille_Base {
 public:
  TXiSousFamille(TParametresConfiguration* AParametresConfiguration, TXiFamille* ATableFamille)
      : TXiSousFamille_Base(ATableFamille), FParametresConfiguration(AParametresConfiguration) {}

  // Empties the table and forgets the reserved sub-families.
  void Vider() override;
  // In apprenticeship-centre mode, false for a reserved sub-family of the
  // reserved family; the sub-family is read then, so a number that is no
  // sub-family raises EExceptionArticleInexistant. True otherwise.
  bool EstSupprimable(uint32_t ANumero) override;
  bool EstModifiable(uint32_t ANumero) override { return EstSupprimable(ANumero); }
  // Adds a reserved sub-family (nothing when it is there already).
  void AjouterSousFamilleCFA(uint32_t ANumero) { FArticlesCFA.Ajouter(ANumero); }

  TParametresConfiguration* FParametresConfiguration;
  // The reserved sub-families, rebuilt after each loading.
  EnsembleCardinal FArticlesCFA;
};
