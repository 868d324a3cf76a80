// The subjects of the resources: a subject belongs to a resource (by
// default a teacher), with, optionally, a personal subject that stands for
// it for that resource. A resource holds a subject once. `GenreRessource` is
// a copy of the resource's genre, kept so that the indexes are searched by
// genre.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Matiere.h"
#include "model/types/GenresZV.h"

class TXiRessource;

struct TypeRelationRessourceMatiere {
  uint32_t Ident;
  TypeGenreRessource GenreRessource;
  uint32_t NumeroRessource;
  uint32_t NumeroMatiere;
  uint32_t NumeroMatierePerso;  // 0: none
};
ZV_ENREGISTREMENT(TypeRelationRessourceMatiere, (Ident, EstIdent()), (GenreRessource),
                  (NumeroRessource, Reference(u"TXiRessource", false)),
                  (NumeroMatiere, Reference(u"TXiMatiere", false)), (NumeroMatierePerso, Reference(u"TXiMatiere")))

class TXiRelationRessourceMatiere_Base : public TXiTableZV<TypeRelationRessourceMatiere> {
 public:
  TXiRelationRessourceMatiere_Base(TXiMatiere* ATableMatiere, TXiRessource* ATableRessource)
      : FTableMatiere(ATableMatiere), FTableRessource(ATableRessource) {
    FIndexParGenreRessourceEtMatiere =
        CreerIndex(true, {u"GenreRessource", u"NumeroRessource", u"NumeroMatiere"}, 2);
    FIndexParMatiereGenreEtRessource =
        CreerIndex(false, {u"NumeroMatiere", u"GenreRessource", u"NumeroRessource"}, 3);
    FIndexParGenreEtMatiere = CreerIndex(false, {u"GenreRessource", u"NumeroMatiere"}, 4);
    FIndexParMatierePersoGenreEtRessource =
        CreerIndex(false, {u"NumeroMatierePerso", u"GenreRessource", u"NumeroRessource"}, 5);
  }
  uint32_t NumeroArticleDeGenreRessourceEtMatiere(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                  uint32_t ANumeroMatiere) {
    return NumeroDe(ParIndex(FIndexParGenreRessourceEtMatiere),
                    Cle(&TypeRelationRessourceMatiere::GenreRessource, AGenre),
                    Cle(&TypeRelationRessourceMatiere::NumeroRessource, ANumeroRessource),
                    Cle(&TypeRelationRessourceMatiere::NumeroMatiere, ANumeroMatiere));
  }
  // The subjects of that resource of that genre, ascending.
  std::vector<uint32_t> NumerosMatieresDeGenreEtRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource) {
    return ValeursDe(&TypeRelationRessourceMatiere::NumeroMatiere, ParIndex(FIndexParGenreRessourceEtMatiere, 2),
                     Cle(&TypeRelationRessourceMatiere::GenreRessource, AGenre),
                     Cle(&TypeRelationRessourceMatiere::NumeroRessource, ANumeroRessource));
  }
  // In genre, then resource order.
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumeroMatiere) {
    return NumerosDe(ParIndex(FIndexParMatiereGenreEtRessource, 1),
                     Cle(&TypeRelationRessourceMatiere::NumeroMatiere, ANumeroMatiere));
  }
  TCardinalDynArray NumerosArticlesDeMatierePersoNumero(uint32_t ANumeroMatiere) {
    return NumerosDe(ParIndex(FIndexParMatierePersoGenreEtRessource, 1),
                     Cle(&TypeRelationRessourceMatiere::NumeroMatierePerso, ANumeroMatiere));
  }
  // Whatever the genre, in creation order.
  TCardinalDynArray NumerosArticlesDeRessourceNumero(uint32_t ANumeroRessource) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeRelationRessourceMatiere::NumeroRessource, ANumeroRessource));
  }

  TXiMatiere* FTableMatiere;
  TXiRessource* FTableRessource;
  TIndex* FIndexParGenreRessourceEtMatiere;
  TIndex* FIndexParMatiereGenreEtRessource;
  TIndex* FIndexParGenreEtMatiere;
  TIndex* FIndexParMatierePersoGenreEtRessource;
};

class TXiRelationRessourceMatiere : public TXiRelationRessourceMatiere_Base {
 public:
  using TXiRelationRessourceMatiere_Base::TXiRelationRessourceMatiere_Base;
  // Cleared, then of genre Professeur.
  void InitialiserArticle(TypeRelationRessourceMatiere& ARecord) override;
  // The subjects of the resource's relations, in creation order.
  TCardinalDynArray NumerosMatieresDeRessourceNumero(uint32_t ANumeroRessource);
};
