// The curricula that resources (their promotions) follow: a resource
// follows one curriculum through at most one `RessourceCursus` article, in
// one period of a calendar; each `PersonnalisationCursus` article says that
// one resource-curriculum article follows one contribution of the
// curriculum, so that the hours a resource takes are those of the
// contributions it follows. No rule beyond the references.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Calendrier.h"
#include "model/tables/TableZV_Cursus.h"
#include "model/tables/TableZV_MatiereCursus.h"
#include "model/tables/TableZV_Ressource.h"

// Links one resource to one curriculum. The period and calendar describe the link but do not
// identify it: the same pair cannot be entered again for another period.
struct TypeRessourceCursus {
  uint32_t Ident;
  uint32_t NumeroRessource;
  uint32_t NumeroCursus;
  uint32_t NumeroCalendrier;   // 0: none
  uint32_t PeriodeCalendrier;  // the ordinal of TypeGenreCalendrier (0 = P1 ... 4 = P5)
};
// The false given to a Reference makes it mandatory: 0 is refused for the resource and the
// curriculum but accepted for the calendar. A nonzero number must exist in the table named.
ZV_ENREGISTREMENT(TypeRessourceCursus, (Ident, EstIdent()),
                  (NumeroRessource, Reference(u"TXiRessource", false)),
                  (NumeroCursus, Reference(u"TXiCursus", false)), (NumeroCalendrier, Reference(u"TXiCalendrier")),
                  (PeriodeCalendrier))

class TXiRessourceCursus_Base : public TXiTableZV<TypeRessourceCursus> {
 public:
  TXiRessourceCursus_Base(TXiCalendrier* ATableCalendrier, TXiCursus* ATableCursus, TXiRessource* ATableRessource)
      : FTableCalendrier(ATableCalendrier), FTableCursus(ATableCursus), FTableRessource(ATableRessource) {
    // The true makes the pair unique, so a second article for it is refused. The resource comes
    // first so that the index also serves lookups by resource alone.
    FIndexParRessourceEtCursus = CreerIndex(true, {u"NumeroRessource", u"NumeroCursus"}, 2);
    FIndexParRessource = CreerIndex(false, {u"NumeroRessource"}, 3);
    // The period is in second place to order a resource's articles; the calendar is not part of
    // the key.
    FIndexParRessourceEtPeriode = CreerIndex(false, {u"NumeroRessource", u"PeriodeCalendrier"}, 4);
  }
  // Both fields of a unique key are given, so at most one article matches; the result is 0 when
  // there is none.
  uint32_t NumeroArticleDeRessourceEtCursus(uint32_t ANumeroRessource, uint32_t ANumeroCursus) {
    return NumeroDe(ParIndex(FIndexParRessourceEtCursus), Cle(&TypeRessourceCursus::NumeroRessource, ANumeroRessource),
                    Cle(&TypeRessourceCursus::NumeroCursus, ANumeroCursus));
  }
  // By period.
  std::vector<uint32_t> NumerosArticlesDeRessourceNumero(uint32_t ANumero) {
    // The key stops after the first field, so the second sets the order: articles entered for
    // periods 2, 0 and 1 come out as 0, 1, 2, whatever their calendars.
    return NumerosDe(ParIndex(FIndexParRessourceEtPeriode, 1), Cle(&TypeRessourceCursus::NumeroRessource, ANumero));
  }
  // In creation order.
  std::vector<uint32_t> NumerosArticlesDeCursusNumero(uint32_t ANumero) {
    // No index starts with the curriculum, so the articles are walked; the cost grows with the
    // table, not with the result.
    return NumerosDe(ParParcoursCreation(), Cle(&TypeRessourceCursus::NumeroCursus, ANumero));
  }
  // In creation order.
  std::vector<uint32_t> NumerosArticlesDeCalendrierNumero(uint32_t ANumero) {
    // 0 is a usable argument here and lists the articles that have no calendar.
    return NumerosDe(ParParcoursCreation(), Cle(&TypeRessourceCursus::NumeroCalendrier, ANumero));
  }
  // Ascending.
  std::vector<uint32_t> NumerosCursusDeRessourceNumero(uint32_t ANumero) {
    // Reads the second field of index 2 for a fixed first field, which gives the ascending order.
    // As the pair is unique, no curriculum appears twice.
    return ValeursDe(&TypeRessourceCursus::NumeroCursus, ParIndex(FIndexParRessourceEtCursus, 1),
                     Cle(&TypeRessourceCursus::NumeroRessource, ANumero));
  }

  TXiCalendrier* FTableCalendrier;
  TXiCursus* FTableCursus;
  TXiRessource* FTableRessource;
  TIndex* FIndexParRessourceEtCursus;
  TIndex* FIndexParRessource;
  TIndex* FIndexParRessourceEtPeriode;
};

// Adds counts, a second name for the pair lookup and the queries by period and by curriculum;
// construction and indexes are those of the base.
class TXiRessourceCursus : public TXiRessourceCursus_Base {
 public:
  using TXiRessourceCursus_Base::TXiRessourceCursus_Base;
  uint32_t NumeroArticleDeNumeroRessourceEtNumeroCursus(uint32_t ANumeroRessource, uint32_t ANumeroCursus) {
    return NumeroArticleDeRessourceEtCursus(ANumeroRessource, ANumeroCursus);
  }
  // The counts build the full list and take its size, so they cost as much as the listing. Keep
  // the list if both are needed.
  int32_t NombreArticlesDeRessourceNumero(uint32_t ANumeroRessource) {
    return static_cast<int32_t>(NumerosArticlesDeRessourceNumero(ANumeroRessource).size());
  }
  // Walks the articles like the listing it calls; with 0 it counts those without a calendar.
  int32_t NombreArticlesDeCalendrierNumero(uint32_t ANumeroCalendrier) {
    return static_cast<int32_t>(NumerosArticlesDeCalendrierNumero(ANumeroCalendrier).size());
  }
  int32_t NombreArticlesDeCursusNumero(uint32_t ANumeroCursus) {
    return static_cast<int32_t>(NumerosArticlesDeCursusNumero(ANumeroCursus).size());
  }
  // The curriculum the resource follows in that period of that calendar
  // (the first of its articles, in the order of index 3); 0 when none.
  uint32_t NumeroCursusDeLaRessourceSurLaPeriodeDuCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier,
                                                             uint32_t APeriodeCalendrier);
  // The resources that follow the curriculum, ascending, each once (the
  // whole table walked by ident).
  std::vector<uint32_t> NumerosPromotionsDeCursus(uint32_t ANumeroCursus);
};

// Hangs on a resource-curriculum article, not on a resource: the same resource following two
// curricula has separate choices for each.
struct TypePersonnalisationCursus {
  uint32_t Ident;
  // The number of a TypeRessourceCursus article; the resource itself is found through that
  // article.
  uint32_t NoRessourceCursus;
  uint32_t NoApportCursus;
};
// Both references are mandatory, so 0 is refused for either. While such an article exists, the two
// articles it names cannot be deleted.
ZV_ENREGISTREMENT(TypePersonnalisationCursus, (Ident, EstIdent()),
                  (NoRessourceCursus, Reference(u"TXiRessourceCursus", false)),
                  (NoApportCursus, Reference(u"TXiApportCursus", false)))

class TXiPersonnalisationCursus_Base : public TXiTableZV<TypePersonnalisationCursus> {
 public:
  TXiPersonnalisationCursus_Base(TXiApportCursus* ATableApportCursus, TXiRessourceCursus* ATableRessourceCursus)
      : FTableApportCursus(ATableApportCursus), FTableRessourceCursus(ATableRessourceCursus) {
    // Unique, so a contribution is followed at most once per resource-curriculum article; a repeat
    // is refused.
    FIndexParRessourceCursusEtApportCursus = CreerIndex(true, {u"NoRessourceCursus", u"NoApportCursus"}, 2);
    // Needed for searches by contribution alone, which index 2 cannot serve because the
    // contribution is its second field.
    FIndexParApportCursus = CreerIndex(false, {u"NoApportCursus"}, 3);
  }
  // Gives 0 when this resource-curriculum article does not follow the contribution.
  uint32_t NumeroArticleDeRessourceCursusEtApportCursus(uint32_t ANoRessourceCursus, uint32_t ANoApportCursus) {
    return NumeroDe(ParIndex(FIndexParRessourceCursusEtApportCursus),
                    Cle(&TypePersonnalisationCursus::NoRessourceCursus, ANoRessourceCursus),
                    Cle(&TypePersonnalisationCursus::NoApportCursus, ANoApportCursus));
  }
  // By contribution number.
  std::vector<uint32_t> NumerosArticlesDeRessourceCursusNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParRessourceCursusEtApportCursus, 1),
                     Cle(&TypePersonnalisationCursus::NoRessourceCursus, ANumero));
  }
  // The key holds nothing but the contribution, so callers should not count on an order by
  // resource among the articles returned.
  std::vector<uint32_t> NumerosArticlesDApportCursusNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParApportCursus, 1), Cle(&TypePersonnalisationCursus::NoApportCursus, ANumero));
  }
  // Ascending.
  std::vector<uint32_t> NumerosApportCursusDeRessourceCursusNumero(uint32_t ANumero) {
    // The contributions come straight from the index order, and the unique pair rules out repeats.
    return ValeursDe(&TypePersonnalisationCursus::NoApportCursus, ParIndex(FIndexParRessourceCursusEtApportCursus, 1),
                     Cle(&TypePersonnalisationCursus::NoRessourceCursus, ANumero));
  }
  // In the order of index 3.
  std::vector<uint32_t> NumerosRessourcesCursusDApportCursusNumero(uint32_t ANumero) {
    // Returns numbers of resource-curriculum articles, not of resources. Each occurs once, thanks
    // to the unique pair.
    return ValeursDe(&TypePersonnalisationCursus::NoRessourceCursus, ParIndex(FIndexParApportCursus, 1),
                     Cle(&TypePersonnalisationCursus::NoApportCursus, ANumero));
  }

  TXiApportCursus* FTableApportCursus;
  TXiRessourceCursus* FTableRessourceCursus;
  TIndex* FIndexParRessourceCursusEtApportCursus;
  TIndex* FIndexParApportCursus;
};

// Adds no behaviour to the base; it is the type that the mandatory constructor and index logic
// above is used through.
class TXiPersonnalisationCursus : public TXiPersonnalisationCursus_Base {
 public:
  using TXiPersonnalisationCursus_Base::TXiPersonnalisationCursus_Base;
};
