// The two availability tables: for one resource (DisponibiliteRessource)
// or one course (DisponibiliteCours), a range of places of the week grid
// (`PlaceDebut` to `PlaceFin` included, possibly over several days) during
// a set of weeks, as a wish or an unavailability of the element. Both have
// one record shape, declared once by ZV_TABLES_DISPONIBILITE_ZV; the
// resource table adds the queries of the scheduling side.
//
// A place is the grid column of the working day (from 0) times the places
// per day, plus the place in the day. An article meets a week set when its
// weeks, the set and weeks 1 to 52 have a week in common.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Cours.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/types/Type_GenreDisponibilite.h"

// Each availability table: its name and the table of its elements.
#define ZV_TABLES_DISPONIBILITE_ZV(F) F(DisponibiliteRessource, Ressource) F(DisponibiliteCours, Cours)

#define ZV_PP_TABLE_DISPONIBILITE(X, C)                                                                        \
  struct Type##X {                                                                                             \
    uint32_t Ident;                                                                                            \
    TypeGenreDisponibilite Genre;                                                                              \
    uint32_t NumeroArticle; /* the element */                                                                 \
    uint32_t PlaceDebut;                                                                                       \
    uint32_t PlaceFin; /* included */                                                                         \
    TypeDomaine DomaineDisponibilite;                                                                          \
  };                                                                                                           \
  ZV_ENREGISTREMENT(Type##X, (Ident, EstIdent()), (Genre), (NumeroArticle, Reference(u"TXi" #C, false)),       \
                    (PlaceDebut), (PlaceFin), (DomaineDisponibilite))                                          \
  class TXi##X##_Base : public TXiTableZV<Type##X> {                                                           \
   public:                                                                                                     \
    explicit TXi##X##_Base(TXi##C* ATable##C) : FTable##C(ATable##C) {                                         \
      FIndexParNumero##C##EtGenre = CreerIndex(false, {u"NumeroArticle", u"Genre"}, 2);                         \
    }                                                                                                          \
    /* The articles of one element, wishes before unavailabilities. */                                        \
    TCardinalDynArray NumerosArticlesDArticleNumero(uint32_t ANumero) {                                        \
      return NumerosDe(ParIndex(FIndexParNumero##C##EtGenre, 1), Cle(&Type##X::NumeroArticle, ANumero));       \
    }                                                                                                          \
    TXi##C* FTable##C;                                                                                         \
    TIndex* FIndexParNumero##C##EtGenre;                                                                       \
  };
ZV_TABLES_DISPONIBILITE_ZV(ZV_PP_TABLE_DISPONIBILITE)
#undef ZV_PP_TABLE_DISPONIBILITE

class TXiDisponibiliteRessource : public TXiDisponibiliteRessource_Base {
 public:
  using TXiDisponibiliteRessource_Base::TXiDisponibiliteRessource_Base;

  // The articles of one resource that meet ADomaine, in the order of index
  // 2 (its wishes, then its unavailabilities).
  TCardinalDynArray ListeDisponibilitesDeRessource(uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
  // Those of every resource of the list, ascending, each once.
  TCardinalDynArray ListeDisponibilitesDeRessources(const TCardinalDynArray& ARessources,
                                                    const TypeDomaine& ADomaine);
  // The weeks in which the resources are unavailable (ADomaineIndipo) or
  // wish (ADomaineVoeux) to be at place APlace: the whole weeks 1 to 52 of
  // every article of theirs that meets ADomaineRecherche and whose range
  // covers APlace (ADomaineRecherche only selects the articles).
  void GetDomaineIndipoVoeuxRessources(const TCardinalDynArray& ARessources, uint32_t APlace,
                                       const TypeDomaine& ADomaineRecherche, TypeDomaine& ADomaineIndipo,
                                       TypeDomaine& ADomaineVoeux);

 private:
  void GetDomaineIndipoVoeuxRessource(uint32_t ANumeroRessource, uint32_t APlace, TypeDomaine& ADomaineVoeux,
                                      TypeDomaine& ADomaineIndipo, const TypeDomaine& ADomaineRecherche);
};

class TXiDisponibiliteCours : public TXiDisponibiliteCours_Base {
 public:
  using TXiDisponibiliteCours_Base::TXiDisponibiliteCours_Base;
};
