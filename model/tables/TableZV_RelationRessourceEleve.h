// The students of the resources: a student belongs to a resource (a class,
// a TD group, an option, or a resource of another genre). `GenreRessource`
// is a copy of the resource's genre, kept so that the indexes are searched
// by genre; the queries by resource read the resource's own genre.
#pragma once

#include <cstdint>

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Eleve.h"
#include "model/types/Type_GenreRessource.h"

class TXiRessource;

struct TypeRelationRessourceEleve {
  uint32_t Ident;
  TypeGenreRessource GenreRessource;
  uint32_t NumeroRessource;
  uint32_t NumeroEleve;
};
ZV_ENREGISTREMENT(TypeRelationRessourceEleve, (Ident, EstIdent()), (GenreRessource),
                  (NumeroRessource, Reference(u"TXiRessource", false)), (NumeroEleve, Reference(u"TXiEleve", false)))

class TXiRelationRessourceEleve_Base : public TXiTableZV<TypeRelationRessourceEleve> {
 public:
  TXiRelationRessourceEleve_Base(TXiEleve* ATableEleve, TXiRessource* ATableRessource)
      : FTableEleve(ATableEleve), FTableRessource(ATableRessource) {
    FIndexParGenreRessourceEtEleve = CreerIndex(true, {u"GenreRessource", u"NumeroRessource", u"NumeroEleve"}, 2);
    FIndexParEleveGenreEtRessource = CreerIndex(false, {u"NumeroEleve", u"GenreRessource", u"NumeroRessource"}, 3);
    FIndexParGenreEtEleve = CreerIndex(false, {u"GenreRessource", u"NumeroEleve"}, 4);
  }
  uint32_t NumeroArticleDeGenreRessourceEtEleve(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                uint32_t ANumeroEleve) {
    return NumeroDe(ParIndex(FIndexParGenreRessourceEtEleve), Cle(&TypeRelationRessourceEleve::GenreRessource, AGenre),
                    Cle(&TypeRelationRessourceEleve::NumeroRessource, ANumeroRessource),
                    Cle(&TypeRelationRessourceEleve::NumeroEleve, ANumeroEleve));
  }
  // In genre, then resource order.
  TCardinalDynArray NumerosArticlesDEleveNumero(uint32_t ANumeroEleve) {
    return NumerosDe(ParIndex(FIndexParEleveGenreEtRessource, 1),
                     Cle(&TypeRelationRessourceEleve::NumeroEleve, ANumeroEleve));
  }
  // Whatever the genre, in creation order.
  TCardinalDynArray NumerosArticlesDeRessourceNumero(uint32_t ANumeroRessource) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeRelationRessourceEleve::NumeroRessource, ANumeroRessource));
  }

  TXiEleve* FTableEleve;
  TXiRessource* FTableRessource;
  TIndex* FIndexParGenreRessourceEtEleve;
  TIndex* FIndexParEleveGenreEtRessource;
  TIndex* FIndexParGenreEtEleve;
};

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base {
 public:
  using TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base;
  // Cleared, then of genre Classe.
  void InitialiserArticle(TypeRelationRessourceEleve& ARecord) override;
  // The resources of the student's classes, TD groups and options (every
  // genre for the second), once each, in the order of index 3.
  TCardinalDynArray NumerosArticlesClassesTdsEtOptionsDEleveNumero(uint32_t ANumeroEleve);
  TCardinalDynArray NumerosRessourcesDEleveNumero(uint32_t ANumeroEleve);
  // The students of a resource, in ascending number, looked up with the
  // resource's own genre; a missing resource raises EExceptionArticleInexistant.
  TCardinalDynArray NumerosElevesDeRessourceNumero(uint32_t ANumeroRessource);
  // The student's classes, TD groups, options: AListe emptied, then filled.
  void ListeClassesDeLEleve(uint32_t ANumeroEleve, EnsembleCardinal& AListe) {
    ListeDuGenreDeLEleve(ANumeroEleve, TypeGenreRessource::Classe, AListe);
  }
  void ListeTDDeLEleve(uint32_t ANumeroEleve, EnsembleCardinal& AListe) {
    ListeDuGenreDeLEleve(ANumeroEleve, TypeGenreRessource::TD, AListe);
  }
  void ListeOptionsDeLEleve(uint32_t ANumeroEleve, EnsembleCardinal& AListe) {
    ListeDuGenreDeLEleve(ANumeroEleve, TypeGenreRessource::Option, AListe);
  }
  int32_t NombreClassesDeLEleve(uint32_t ANumeroEleve) {
    return NombreDuGenreDeLEleve(ANumeroEleve, TypeGenreRessource::Classe);
  }
  int32_t NombreTDsDeLEleve(uint32_t ANumeroEleve) { return NombreDuGenreDeLEleve(ANumeroEleve, TypeGenreRessource::TD); }
  int32_t NombreOptionsDeLEleve(uint32_t ANumeroEleve) {
    return NombreDuGenreDeLEleve(ANumeroEleve, TypeGenreRessource::Option);
  }

 private:
  // The resources of the relations of index 3 from (student, genre,
  // resource 0) while both stay the same.
  void ListeDuGenreDeLEleve(uint32_t ANumeroEleve, TypeGenreRessource AGenre, EnsembleCardinal& AListe);
  int32_t NombreDuGenreDeLEleve(uint32_t ANumeroEleve, TypeGenreRessource AGenre) {
    EnsembleCardinal l;
    ListeDuGenreDeLEleve(ANumeroEleve, AGenre, l);
    return l.Count();
  }
  // The resources of the student's relations whose genre is in AGenres.
  TCardinalDynArray RessourcesDEleveDeGenres(uint32_t ANumeroEleve, const TypeListeGenreRessource& AGenres);
};
