// The family table: the user-defined categories that classify subjects,
// teachers, classes, students, rooms, curricula and modules. A family says
// for which kinds of element it is offered; its values are its
// sub-families (TableZV_SousFamille.h). In apprenticeship-centre mode the
// family "CFA" is reserved (found or created after loading): it can then be
// neither modified nor deleted.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/parametres/ParametresZV_Configuration.h"
#include "model/tables/TableZV.h"
#include "model/types/Type_GenreFamilles.h"

struct TypeFamille {
  uint32_t Ident;
  TypeGenresFamilles Genres;  // the kinds of element the family is offered for
  ChaineCompacte Nom;                 // unique, without regard to case
};
ZV_ENREGISTREMENT(TypeFamille, (Ident, EstIdent()), (Genres), (Nom))

class TXiFamille_Base : public TXiTableZV<TypeFamille> {
 public:
  TXiFamille_Base() { FIndexParNom = CreerIndex(true, {u"Nom"}, 2); }
  // The family of that name; 0 when none.
  uint32_t NumeroArticleDeNom(const Chaine& ANom) {
    return NumeroDe(ParIndex(FIndexParNom), Cle(&TypeFamille::Nom, ANom));
  }
  TIndex* FIndexParNom;
};

class TXiFamille : public TXiFamille_Base {
 public:
  explicit TXiFamille(TParametresConfiguration* AParametresConfiguration)
      : FParametresConfiguration(AParametresConfiguration) {}

  // Empties the table and forgets the reserved family.
  void Vider() override;
  // False for the reserved family while apprenticeship-centre mode is on.
  bool EstModifiable(uint32_t ANumero) override { return !EstFamilleCFAProtegee(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstFamilleCFAProtegee(ANumero); }

  // The families offered for AGenre, in ascending number.
  TCardinalDynArray NumerosArticlesDuGenre(TypeGenreFamilles AGenre);
  // The ARang-th family (from 1), in name order, among those offered for
  // AGenre; 0 when there are fewer. The walk stops at the first family
  // without a name.
  uint32_t NumeroFamilleDuRangDansLeGenre(uint32_t ARang, TypeGenreFamilles AGenre);

  // Apprenticeship-centre mode (false without a configuration block).
  bool ModeCFA() const { return FParametresConfiguration && FParametresConfiguration->CFAActive(); }

  TParametresConfiguration* FParametresConfiguration;
  // The reserved family, 0 while none is known; set after loading.
  uint32_t FNumeroFamilleCFA = 0;

 private:
  bool EstFamilleCFAProtegee(uint32_t ANumero) const { return ANumero == FNumeroFamilleCFA && ModeCFA(); }
};
