// The resources of the courses: a resource (teacher, group, class, TD group,
// option or room) takes part in a course during a set of weeks. A resource
// may take part in one course through several relations. `Genre` is a copy
// of the resource's genre, kept so that the course's relations are searched
// by genre; the reference is the resource table's whatever the genre.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Cours.h"
#include "model/types/GenresZV.h"
#include "model/types/TypesCours.h"
#include "model/types/Type_GenreRessource.h"

struct TypeRelationCours {
  uint32_t Ident;
  uint32_t NumeroRessource;
  uint32_t NumeroCours;
  TypeGenreRessource Genre;
  TypePersistance Persistance;
  TypeDomaine DomaineRelation;  // the weeks (1 to 52) the resource takes part in
};
ZV_ENREGISTREMENT(TypeRelationCours, (Ident, EstIdent()), (NumeroRessource, Reference(u"TXiRessource", false)),
                  (NumeroCours, Reference(u"TXiCours", false)), (Genre), (DomaineRelation), (Persistance))

class TXiRelationCours_Base : public TXiTableZV<TypeRelationCours> {
 public:
  TXiRelationCours_Base(TXiCours* ATableCours, TXiRessource* ATableRessource)
      : FTableCours(ATableCours), FTableRessource(ATableRessource) {
    FIndexParRessourceEtCours = CreerIndex(false, {u"NumeroRessource", u"NumeroCours"}, 2);
    FIndexParCoursGenreEtRessource = CreerIndex(false, {u"NumeroCours", u"Genre", u"NumeroRessource"}, 3);
  }
  // In genre, then resource order.
  TCardinalDynArray NumerosArticlesDeCoursNumero(uint32_t ANumeroCours) {
    return NumerosDe(ParIndex(FIndexParCoursGenreEtRessource, 1), Cle(&TypeRelationCours::NumeroCours, ANumeroCours));
  }
  // In course order.
  TCardinalDynArray NumerosArticlesDeRessourceNumero(uint32_t ANumeroRessource) {
    return NumerosDe(ParIndex(FIndexParRessourceEtCours, 1),
                     Cle(&TypeRelationCours::NumeroRessource, ANumeroRessource));
  }
  // In resource order.
  TCardinalDynArray NumerosArticlesDeCoursEtGenre(uint32_t ANumeroCours, TypeGenreRessource AGenre) {
    return NumerosDe(ParIndex(FIndexParCoursGenreEtRessource, 2), Cle(&TypeRelationCours::NumeroCours, ANumeroCours),
                     Cle(&TypeRelationCours::Genre, AGenre));
  }
  // In creation order among equals.
  TCardinalDynArray NumerosArticlesDeCoursEtRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource) {
    return NumerosDe(ParIndex(FIndexParRessourceEtCours, 2), Cle(&TypeRelationCours::NumeroRessource, ANumeroRessource),
                     Cle(&TypeRelationCours::NumeroCours, ANumeroCours));
  }

  TXiCours* FTableCours;
  TXiRessource* FTableRessource;
  TIndex* FIndexParRessourceEtCours;
  TIndex* FIndexParCoursGenreEtRessource;
};

// A relation's weeks meet a week set when they share a week of 1 to 52.
class TXiRelationCours : public TXiRelationCours_Base {
 public:
  using TXiRelationCours_Base::TXiRelationCours_Base;
  // Cleared, then a relation of the base.
  void InitialiserArticle(TypeRelationCours& ARecord) override;
  // The course's relations of a genre of AGenres whose weeks meet
  // ADomaine, in genre then resource order.
  TCardinalDynArray ListeRelationsDuCours(uint32_t ANumeroCours, const TypeListeGenreRessource& AGenres,
                                          const TypeDomaine& ADomaine);
  // Every relation of the course, its weeks empty or not.
  int32_t NombreRelationsDuCours(uint32_t ANumeroCours) {
    return static_cast<int32_t>(NumerosArticlesDeCoursNumero(ANumeroCours).size());
  }
  // The resource's relations whose weeks meet ADomaine (by default weeks 1
  // to 52), in course order.
  TCardinalDynArray ListeRelationsDeRessource(uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
  TCardinalDynArray ListeRelationsDeRessource(uint32_t ANumeroRessource) {
    return ListeRelationsDeRessource(ANumeroRessource, DomaineComplet);
  }
  // The courses of the resource's relations, in course order, parent
  // courses left out; a course met through two relations is listed twice.
  TCardinalDynArray ListeCoursDeRessource(uint32_t ANumeroRessource);
};
