// The family relation table: one element (a subject, a resource, a student,
// a curriculum or a module, as its genre says) attached to one sub-family
// of one family. The element is a reference by genre: the product base
// associates each genre with its element table.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Cursus.h"
#include "model/tables/TableZV_Eleve.h"
#include "model/tables/TableZV_Famille.h"
#include "model/tables/TableZV_Matiere.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/tables/TableZV_SousFamille.h"
#include "model/types/Type_GenreFamilles.h"

struct TypeRelationFamille {
  uint32_t Ident;
  uint32_t NumeroElement;  // an article of the table GenreFamille designates
  TypeGenreFamilles GenreFamille;
  uint32_t NumeroFamille;
  uint32_t NumeroSousFamille;
};
ZV_ENREGISTREMENT(TypeRelationFamille, (Ident, EstIdent()), (NumeroElement), (GenreFamille),
                  (NumeroFamille, Reference(u"TXiFamille", false)),
                  (NumeroSousFamille, Reference(u"TXiSousFamille", false)))

class TXiRelationFamille_Base : public TXiTableZV<TypeRelationFamille> {
 public:
  TXiRelationFamille_Base(TXiCursus* ATableCursus, TXiEleve* ATableEleve, TXiFamille* ATableFamille,
                          TXiMatiere* ATableMatiere, TXiModule* ATableModule, TXiRessource* ATableRessource,
                          TXiSousFamille* ATableSousFamille);

  // The element, by genre; null refused.
  void DeclarerReferences() override;

  // 0 when none.
  uint32_t NumeroArticleDElementFamilleGenreEtSousFamille(uint32_t ANumeroElement, uint32_t ANumeroFamille,
                                                          TypeGenreFamilles AGenreFamille, uint32_t ANumeroSousFamille) {
    return NumeroDe(ParIndex(FIndexParElementFamilleGenreEtSousFamille),
                    Cle(&TypeRelationFamille::NumeroElement, ANumeroElement),
                    Cle(&TypeRelationFamille::NumeroFamille, ANumeroFamille),
                    Cle(&TypeRelationFamille::GenreFamille, AGenreFamille),
                    Cle(&TypeRelationFamille::NumeroSousFamille, ANumeroSousFamille));
  }
  // The relations of one element of one genre, in the order of index 6.
  TCardinalDynArray NumerosArticlesDElementNumeroEtGenre(uint32_t ANumero, TypeGenreFamilles AGenre) {
    return NumerosDe(ParIndex(FIndexParElementEtGenre, 2), Cle(&TypeRelationFamille::NumeroElement, ANumero),
                     Cle(&TypeRelationFamille::GenreFamille, AGenre));
  }
  // The relations of one family, by sub-family (index 5).
  TCardinalDynArray NumerosArticlesDeFamilleNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParFamilleEtSousFamille, 1), Cle(&TypeRelationFamille::NumeroFamille, ANumero));
  }
  // The relations of one sub-family, in creation order.
  TCardinalDynArray NumerosArticlesDeSousFamilleNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeRelationFamille::NumeroSousFamille, ANumero));
  }

  TXiCursus* FTableCursus;
  TXiEleve* FTableEleve;
  TXiFamille* FTableFamille;
  TXiMatiere* FTableMatiere;
  TXiModule* FTableModule;
  TXiRessource* FTableRessource;
  TXiSousFamille* FTableSousFamille;
  TIndex* FIndexParElementFamilleGenreEtSousFamille;
  TIndex* FIndexParFamilleEtElement;
  TIndex* FIndexParFamilleGenreEtElement;
  TIndex* FIndexParFamilleEtSousFamille;
  TIndex* FIndexParElementEtGenre;
};

class TXiRelationFamille : public TXiRelationFamille_Base {
 public:
  using TXiRelationFamille_Base::TXiRelationFamille_Base;

  // The relations of one family for one genre, by element (index 4).
  TCardinalDynArray NumerosArticlesDeFamilleNumeroDuGenre(uint32_t ANumero, TypeGenreFamilles AGenre) {
    return NumerosDe(ParIndex(FIndexParFamilleGenreEtElement, 2), Cle(&TypeRelationFamille::NumeroFamille, ANumero),
                     Cle(&TypeRelationFamille::GenreFamille, AGenre));
  }
  // The relations of one element of one genre in one family (index 4).
  TCardinalDynArray NumerosArticlesDeFamilleEtDElementNumeroEtGenre(uint32_t ANumeroFamille, uint32_t ANumeroElement,
                                                                    TypeGenreFamilles AGenre) {
    return NumerosDe(ParIndex(FIndexParFamilleGenreEtElement, 3),
                     Cle(&TypeRelationFamille::NumeroFamille, ANumeroFamille),
                     Cle(&TypeRelationFamille::GenreFamille, AGenre),
                     Cle(&TypeRelationFamille::NumeroElement, ANumeroElement));
  }
  // 0 when the element is not in that sub-family of that family.
  uint32_t NumeroArticleDeSousFamilleEtDElementNumeroEtGenre(uint32_t ANumeroFamille, uint32_t ANumeroSousFamille,
                                                             uint32_t ANumeroElement, TypeGenreFamilles AGenre) {
    return NumeroArticleDElementFamilleGenreEtSousFamille(ANumeroElement, ANumeroFamille, AGenre,
                                                          ANumeroSousFamille);
  }
  // The sub-families an element of one genre is attached to, each once, in
  // the order met on index 6.
  TCardinalDynArray NumerosSousFamillesDElementNumeroEtGenre(uint32_t ANumero, TypeGenreFamilles AGenre) {
    return SansDoublons(
        ValeursDe(&TypeRelationFamille::NumeroSousFamille, ParIndex(FIndexParElementEtGenre, 2),
                  Cle(&TypeRelationFamille::NumeroElement, ANumero), Cle(&TypeRelationFamille::GenreFamille, AGenre)));
  }
  // The same within one family, in the order met on index 4.
  TCardinalDynArray NumerosSousFamillesDeFamilleDElementNumeroEtGenre(uint32_t ANumeroFamille, uint32_t ANumeroElement,
                                                                      TypeGenreFamilles AGenre) {
    return SansDoublons(ValeursDe(&TypeRelationFamille::NumeroSousFamille, ParIndex(FIndexParFamilleGenreEtElement, 3),
                                  Cle(&TypeRelationFamille::NumeroFamille, ANumeroFamille),
                                  Cle(&TypeRelationFamille::GenreFamille, AGenre),
                                  Cle(&TypeRelationFamille::NumeroElement, ANumeroElement)));
  }

 private:
  // The first occurrence of each value, in order.
  static TCardinalDynArray SansDoublons(const TCardinalDynArray& AValeurs);
};
